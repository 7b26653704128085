/*
 * Keeps the attachment list of an incoming invoice and its commands. One query feeds the grid and
 * the edit dialog, and the buttons, the grid's menu and the mouse all lead to the same few
 * methods. The constructor hangs the rules on the query: keys for a new record, a check before
 * posting and a fresh look at the buttons on each scroll. Abre reads the list for the invoice in
 * the detail's header, and the editing commands call the detail's GravaAntesDaAba before they
 * touch a record.
 */
#include "src/invoice_entry/AbaAnexosNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/invoice_entry/AnexosNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include <QAction>
#include <QToolButton>

using platform::db::DataSet;

namespace korva::nota_entrada {

namespace {

const std::pair<const char*, const char*> kColunas[] = {
    {"ORIGEM", "Origem"}, {"DESCRICAO", "Descrição"}, {"NOME_ARQUIVO", "Arquivo"}};
// Position of NOME_ARQUIVO in kColunas, counted from 0: ORIGEM 0, DESCRICAO 1, NOME_ARQUIVO 2. A
// column inserted before it has to move this number too, or a click on the file name stops opening
// the file.
constexpr int kColunaArquivo = 2;

// The grid's menu: each item clicks its button.
void AdicionaItem(platform::ui::DBGrid* grade, const QString& texto, const QKeySequence& atalho, QToolButton* botao)
{
    auto* item = new QAction(texto, grade);
    item->setShortcut(atalho);
    // The shortcut works only while the grid has the focus, so Insert or Ctrl+Delete typed in
    // another control does not reach the attachments.
    item->setShortcutContext(Qt::WidgetShortcut);
    grade->addAction(item);
    // click() does nothing on a disabled button, so menu and shortcuts follow the enabling done in
    // HabilitaAlteracao.
    platform::ui::On(item, &QAction::triggered, [botao] { botao->click(); });
}

}  // namespace

// Detalhe is kept by reference and must outlive this object; of controles only the pointers are
// copied.
AbaAnexosNotaEntrada::AbaAnexosNotaEntrada(QWidget& Janela, DetalheDasAbas& Detalhe, const Controles& controles)
    : Q_NotaEntradaAnexos(&BancoCompartilhado()), detalhe_(Detalhe), controles_(controles)
{
    PreparaListaAnexos(Q_NotaEntradaAnexos, UPD_NotaEntradaAnexos);
    DS_NotaEntradaAnexos.SetDataSet(&Q_NotaEntradaAnexos);
    // One sequence number serves as the record's own key and as ID_ANEXO, the id AbreAtual opens
    // by. The invoice number comes from the header at this moment, so the header must already have
    // it.
    Q_NotaEntradaAnexos.AfterInsert = [this](DataSet& q) {
        const QVariant id = RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_ANEXOS"));
        q.FieldByName("ID_NOTA_ENTRADA_ANEXOS")->SetValue(id);
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(detalhe_.CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        q.FieldByName("TIPO")->SetAsString(QStringLiteral("N"));
        q.FieldByName("ORIGEM")->SetAsString(QStringLiteral("Nota Entrada"));
        q.FieldByName("ID_ANEXO")->SetValue(id);
    };
    // An empty text from RecusaAnexo means the record is accepted. Otherwise Abort, after the
    // message, keeps the post from going on.
    Q_NotaEntradaAnexos.BeforePost = [](DataSet& q) {
        const QString recusa = RecusaAnexo(q.FieldByName("NOME_ARQUIVO")->AsString(), q.FieldByName("DESCRICAO")->AsString());
        if (recusa.isEmpty())
            return;
        platform::ui::MessageDlg(recusa, platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    };
    Q_NotaEntradaAnexos.AfterScroll = [this](DataSet&) { HabilitaAlteracao(false); };

    auto* grade = controles_.grade;
    grade->SetDataSource(&DS_NotaEntradaAnexos);
    grade->SetReadOnly(true);
    grade->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    AdicionaItem(grade, QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), controles_.adiciona);
    AdicionaItem(grade, QStringLiteral("Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), controles_.modifica);
    AdicionaItem(grade, QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), controles_.exclui);
    // Goes through the button rather than straight to Modifica, so a double click obeys the same
    // enabling.
    platform::ui::On(grade, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) { controles_.modifica->click(); });
    platform::ui::On(grade, &QAbstractItemView::clicked, [this](const QModelIndex& indice) {
        if (indice.column() == kColunaArquivo)
            AbreAtual();
    });
    controles_.adiciona->setToolTip(QStringLiteral("Adiciona Anexo"));
    controles_.modifica->setToolTip(QStringLiteral("Modifica Anexo"));
    controles_.exclui->setToolTip(QStringLiteral("Exclui Anexo"));
    platform::ui::On(controles_.adiciona, &QToolButton::clicked, [this] { Adiciona(); });
    platform::ui::On(controles_.modifica, &QToolButton::clicked, [this] { Modifica(); });
    platform::ui::On(controles_.exclui, &QToolButton::clicked, [this] { Exclui(); });

    // Created once and bound to the list's data source; the commands reuse it for whichever record
    // is current.
    Dialogo = platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Anexos_Novo>(&Janela);
    Dialogo->Vincula(DS_NotaEntradaAnexos);
}

// An empty status counts as 'A'; otherwise only the first letter is used.
QChar AbaAnexosNotaEntrada::Situacao() const
{
    const QString s = detalhe_.CabecalhoNota().FieldByName("SITUACAO")->AsString();
    return s.isEmpty() ? QChar(u'A') : s.at(0);
}

// Closed first so that the new invoice number applies to a fresh reading.
void AbaAnexosNotaEntrada::Abre()
{
    Q_NotaEntradaAnexos.Close();
    Q_NotaEntradaAnexos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetValue(detalhe_.CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    Q_NotaEntradaAnexos.Open();
    HabilitaAlteracao(false);
}

void AbaAnexosNotaEntrada::AoEntrar() { HabilitaAlteracao(true); }

// Sets Modifica and Exclui for the current record. With a closed or empty list, or when
// AnexoAlteravel gives no answer, the buttons stay as they were; the two commands test for an
// empty list themselves. Entering the tab passes true, while opening and scrolling pass false.
void AbaAnexosNotaEntrada::HabilitaAlteracao(bool AnaliseComoFechada)
{
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    const QString tipo = Q_NotaEntradaAnexos.FieldByName("TIPO")->AsString();
    const std::optional<bool> alteravel =
        AnexoAlteravel(tipo.isEmpty() ? QChar() : tipo.at(0), Situacao(), AnaliseComoFechada);
    if (!alteravel)
        return;
    controles_.modifica->setEnabled(*alteravel);
    controles_.exclui->setEnabled(*alteravel);
}

// The button state is tested again because the method is public and can be called without a click.
// GravaAntesDaAba comes before Abre and the insert, as both take the invoice number from the
// header.
void AbaAnexosNotaEntrada::Adiciona()
{
    if (!controles_.adiciona->isEnabled())
        return;
    detalhe_.GravaAntesDaAba();
    if (!Q_NotaEntradaAnexos.Active())
        Abre();
    Dialogo->NovoRegistro(Q_NotaEntradaAnexos);
}

// The tests come before GravaAntesDaAba, so nothing is saved when there is no record to edit.
void AbaAnexosNotaEntrada::Modifica()
{
    if (!controles_.modifica->isEnabled() || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    detalhe_.GravaAntesDaAba();
    Dialogo->AlteraRegistro(Q_NotaEntradaAnexos);
}

void AbaAnexosNotaEntrada::Exclui()
{
    if (!controles_.exclui->isEnabled() || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    detalhe_.GravaAntesDaAba();
    Dialogo->ExcluiRegistro(Q_NotaEntradaAnexos, true, 0);
}

// Type and id go together because the list mixes the invoice's attachments with those of its
// titles, and an id alone would not tell which kind is meant. An empty type is passed as a null
// character.
void AbaAnexosNotaEntrada::AbreAtual()
{
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    const QString tipo = Q_NotaEntradaAnexos.FieldByName("TIPO")->AsString();
    AbreAnexo(tipo.isEmpty() ? QChar() : tipo.at(0), Q_NotaEntradaAnexos.FieldByName("ID_ANEXO")->Value());
}

}  // namespace korva::nota_entrada
