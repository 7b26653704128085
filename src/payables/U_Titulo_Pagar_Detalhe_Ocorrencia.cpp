/*
 * Edits one occurrence row through data-bound controls plus a complement box that is kept in step
 * by hand. Vincula supplies the dataset and the rule callback, and has to run before the kind is
 * left or looked up, because those paths use MainTable directly. Leaving the kind and picking one
 * from the search both end in DBEdit1Exit, which runs the callback and then sets the complement's
 * mask, text and enabled state from the kind's settings. Edits to the complement flow back to the
 * row through its textChanged handler.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/OcorrenciasTitulo.h"

#include "ui_U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <QAction>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

using namespace platform::ui;
using namespace korva::titulo_pagar;

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Ocorrencia>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    SetCaption(QStringLiteral("Detalhes Ocorrências"));
    MontaCorpo(*this, *ui_);
    DBDateEdit1 = ui_->DBDateEdit1;
    DBEdit1 = ui_->DBEdit1;
    DBText1 = ui_->DBText1;
    DBMemo1 = ui_->DBMemo1;
    edtComplemento = ui_->edtComplemento;
    b_ocorrencia = ui_->b_ocorrencia;
    DBText1->SetReadOnly(true);
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    On(b_ocorrencia, &QToolButton::clicked, [this] { b_ocorrenciaClick(); });
    // F3 in the kind runs the lookup while it is enabled.
    auto* f3 = new QAction(QStringLiteral("F3"), DBEdit1);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // The shortcut fires only while DBEdit1 itself has focus, so F3 elsewhere in the window does
    // not open the search.
    f3->setShortcutContext(Qt::WidgetShortcut);
    DBEdit1->addAction(f3);
    On(f3, &QAction::triggered, [this] {
        if (b_ocorrencia->isEnabled())
            b_ocorrencia->click();
    });
    // The complement box is not bound: what is typed goes to the row as typed.
    On(edtComplemento, &QLineEdit::textChanged, [this] {
        // Text also changes from code, as in FormShow, possibly before Vincula or while the row is
        // only being browsed; neither case may write to the row.
        if (!MainTable || MainTable->State() == platform::db::DataSetState::Browse)
            return;
        QString texto = edtComplemento->text();
        // Under the date mask text() keeps the separators, so 05/03/2024 is stored as 05032024 and
        // an untouched "//" becomes empty. Without a mask, slashes are part of the text and stay.
        if (!edtComplemento->inputMask().isEmpty())
            texto.remove(QLatin1Char('/'));
        MainTable->FieldByName("COMPLEMENTO")->SetAsString(texto.trimmed());
    });
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() = default;

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Vincula(platform::db::DataSource& DS_Ocorrencia, std::function<void()> escolhida)
{
    DBDateEdit1->SetDataSource(&DS_Ocorrencia);
    DBDateEdit1->SetDataField(QStringLiteral("DATA"));
    DBEdit1->SetDataSource(&DS_Ocorrencia);
    DBEdit1->SetDataField(QStringLiteral("CODIGO_OCORRENCIA"));
    DBText1->SetDataSource(&DS_Ocorrencia);
    DBText1->SetDataField(QStringLiteral("DESCRICAO"));
    DBMemo1->SetDataSource(&DS_Ocorrencia);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // The cast is unchecked: the source must already hold a Query. The pointer is taken once, so a
    // dataset swapped in later is not followed.
    MainTable = static_cast<platform::db::Query*>(DS_Ocorrencia.GetDataSet());
    escolhida_ = std::move(escolhida);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    DBDateEdit1->setEnabled(false);
    edtComplemento->setInputMask(QString());
    edtComplemento->clear();
    HabilitaComplemento(true);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::HabilitaComplemento(bool habilitado)
{
    edtComplemento->setEnabled(habilitado);
    QPalette cores = edtComplemento->palette();
    // The box has its own palette, so its background is set by hand to match the enabled state.
    cores.setColor(QPalette::Base, habilitado ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    edtComplemento->setPalette(cores);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit()
{
    // Runs before COMPLEMENTO is read below, since the callback may give it a starting value.
    if (escolhida_)
        escolhida_();
    const TipoOcorrencia tipo = LeTipoOcorrencia(MainTable->FieldByName("CODIGO_OCORRENCIA")->Value());
    if (!tipo.existe)
        return;
    const QString inicial = MainTable->FieldByName("COMPLEMENTO")->AsString();
    // Kinds with no complement, or of type V, show the row's value but do not let it be typed.
    if (!tipo.temComplemento || tipo.tipoComplemento == QLatin1String("V")) {
        edtComplemento->setText(inicial);
        HabilitaComplemento(false);
        return;
    }
    HabilitaComplemento(true);
    if (tipo.tipoComplemento == QLatin1String("D")) {
        edtComplemento->setInputMask(QStringLiteral("99/99/9999"));
    } else if (tipo.tipoComplemento == QLatin1String("C")) {
        edtComplemento->setInputMask(QString());
        edtComplemento->setText(inicial);
        // A type C complement whose campoModificacao is G is displayed but locked.
        if (tipo.campoModificacao == QLatin1String("G"))
            HabilitaComplemento(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick()
{
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT descricao "Descrição", codigo_ocorrencia "Código"
  FROM korva_fin.ocorrencia_pagar
 WHERE upper(descricao) LIKE :WordSearch
   AND pkg_ocorrencia_pagar.permissao_usuario(codigo_ocorrencia) = 1
 ORDER BY descricao)SQL"));
    // Column 2 of the select is the code, which is what goes into CODIGO_OCORRENCIA.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // A row already being inserted or edited keeps its state; only a browsed one is switched to
    // edit before the assignment.
    if (MainTable->State() == platform::db::DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName("CODIGO_OCORRENCIA")->SetValue(escolhido);
    DBEdit1Exit();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick()
{
    DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick();
}
