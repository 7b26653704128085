// The observation dialog of the e-document window.
#include "src/edocs/U_eDocObservacao.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/SQLEDocObservacao.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "ui_U_eDocObservacao.h"

#include "platform/ui/data/DBMemo.h"

#include <QLabel>
#include <QTextCursor>
#include <QToolButton>

using namespace korva::edoc::observacao;

// Edits the observation text held by the window's Q_Observacoes and writes it to the selected
// documents. The memo is bound to the window's data source, but saving does not post that row:
// B_GravaClick checks the length, gravaObservacoes picks the document kind from TIPO, and Grava
// sends the memo's plain text to the collected ids. FormClose then cancels the edit still pending
// in the shared query, so the window gets it back in browse state.
TF_eDocObservacao::TF_eDocObservacao(TF_eDoc& Janela)
    : TF_DetailGrid5(&Janela), janela_(Janela), ui_(std::make_unique<Ui::TF_eDocObservacao>())
{
    SetName(QStringLiteral("F_eDocObservacao"));
    SetCaption(QStringLiteral("Observações"));
    MontaCorpo(*this, *ui_);
    Label1 = ui_->Label1;
    DBMemo1 = ui_->DBMemo1;
    DBMemo1->SetDataSource(&janela_.DS_Observacoes);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
    B_Novo->hide();
    FirstTabField = DBMemo1;
    resize(640, 360);
}

// Defaulted here because the Ui class is complete only in this file, and unique_ptr needs that to
// delete it.
TF_eDocObservacao::~TF_eDocObservacao() = default;

void TF_eDocObservacao::FormShow()
{
    TF_DetailGrid5::FormShow();
    // A cancelled first invoice is shown, not edited.
    platform::db::Query& notas = janela_.selecionarNFe();
    // Only the first row decides, whatever the situation of the others; an empty selection leaves
    // the memo editable.
    notas.First();
    const bool cancelada =
        !notas.IsEmpty() && notas.FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("C");
    // Both the data-aware lock and the Qt widget's own are set, and both from the same value, so
    // showing the dialog again for another document also unlocks it.
    DBMemo1->SetReadOnly(cancelada);
    DBMemo1->setReadOnly(cancelada);
    DBMemo1->moveCursor(QTextCursor::End);
}

void TF_eDocObservacao::FormClose(platform::ui::CloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
    // The query only shows the text: what was typed is never written through it.
    platform::db::Query& q = janela_.Q_Observacoes;
    if (q.Active() && q.State() != platform::db::DataSetState::Browse)
        q.Cancel();
}

void TF_eDocObservacao::B_GravaClick()
{
    // Too long a text stays in the dialog to be shortened: nothing written.
    platform::db::Query& q = janela_.Q_Observacoes;
    const QString tipo = q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("TIPO"))->AsString() : QString();
    // The limit depends on the document kind, so TIPO is read here the same way as in
    // gravaObservacoes; the two must agree or the text would be checked against another kind's
    // limit.
    if (const auto recusa = RecusaTamanho(DocumentoDoTipo(tipo), DBMemo1->toPlainText())) {
        platform::ui::MessageDlg(*recusa, platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    gravaObservacoes();
    Close();
}

// Entry and exit invoices share the window's NF-e selection and differ only in the kind passed to
// Grava, while CT-e has a selection of its own.
void TF_eDocObservacao::gravaObservacoes()
{
    platform::db::Query& q = janela_.Q_Observacoes;
    const QString tipo = q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("TIPO"))->AsString() : QString();
    switch (DocumentoDoTipo(tipo)) {
    case Documento::NotaEntrada:
        gravarObservacaoEntrada(janela_.selecionarNFe());
        break;
    case Documento::CTe:
        gravarObservacaoCTe(janela_.selecionarCTe());
        break;
    case Documento::MDFe:
        gravarObservacaoMDFe();
        break;
    case Documento::NotaSaida:
        gravarObservacaoSaida(janela_.selecionarNFe());
        break;
    }
}

// Walks the whole query, so it moves the cursor of the window's selection and puts it back on the
// first row, not on the row it was on. A closed query gives an empty list.
QList<qint64> TF_eDocObservacao::Ids(platform::db::Query& Q_Notas, const QString& Chave)
{
    QList<qint64> ids;
    if (!Q_Notas.Active())
        return ids;
    for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next())
        ids << Q_Notas.FieldByName(Chave)->AsInteger();
    Q_Notas.First();
    return ids;
}

void TF_eDocObservacao::gravarObservacaoSaida(platform::db::Query& Q_Notas)
{
    Grava(Documento::NotaSaida, Ids(Q_Notas, QStringLiteral("id_nota_fiscal")));
}

void TF_eDocObservacao::gravarObservacaoEntrada(platform::db::Query& Q_Notas)
{
    Grava(Documento::NotaEntrada, Ids(Q_Notas, QStringLiteral("id_nota_fiscal")));
}

void TF_eDocObservacao::gravarObservacaoCTe(platform::db::Query& Q_Notas)
{
    Grava(Documento::CTe, Ids(Q_Notas, QStringLiteral("id_cte")));
}

void TF_eDocObservacao::gravarObservacaoMDFe()
{
    platform::db::Query& q = janela_.Q_Observacoes;
    // The manifest's id is read from the ID_NOTA_FISCAL column. The list holds one id, so Grava
    // does not ask here.
    Grava(Documento::MDFe, {q.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger()});
}

void TF_eDocObservacao::Grava(Documento Doc, const QList<qint64>& Ids)
{
    // One id is written without a question; with 3 the user must answer yes, and the preselected
    // button is no. Refusing writes nothing, yet B_GravaClick still closes the dialog.
    if (Ids.size() > 1
        && platform::ui::MessageBox(PerguntaVariosDocumentos(Doc), QStringLiteral("Atenção"),
                                    platform::ui::MB_YESNO | platform::ui::MB_ICONWARNING | platform::ui::MB_DEFBUTTON2)
               != platform::ui::IDYES)
        return;
    try {
        GravaObservacoes(Data_Base(), Doc, Ids, DBMemo1->toPlainText());
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(FalhaAoGravar(korva::edoc::TextoDoErro(erro)), platform::ui::mtError,
                                 platform::ui::mbOK);
    }
}
