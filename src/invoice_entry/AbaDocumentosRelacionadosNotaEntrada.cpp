/*
 * Keeps the list of documents an incoming invoice refers to, from query and grid to the dialog
 * that edits one row. The constructor wires query events, grid, menu and buttons; Abre then binds
 * the rules and the dialog to the header query and loads the rows, so it has to run before a row
 * is inserted or posted. Adding, changing and deleting, once carried through, end in
 * AposAlteracao, which reloads the list and decides whether the kind and the manual apportionment
 * can still be chosen. Those two choices are fields of the invoice header, not of the rows, and
 * are written through DefineNoCabecalho.
 */
#include "src/invoice_entry/AbaDocumentosRelacionadosNotaEntrada.h"

#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/invoice_entry/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QToolButton>

using platform::db::DataSet;

namespace korva::nota_entrada {

namespace {

// Field and caption pairs in the order the columns appear. MostraColuna looks some of them up
// again by field name and does nothing when there is no match, so a field renamed only here would
// leave its column permanently in view.
const std::pair<const char*, const char*> kColunas[] = {
    {"VALOR_RATEIO", "Rateio"},
    {"ESPECIE", "Espécie"},
    {"SERIE", "Série"},
    {"NUMERO_DOCUMENTO", "Documento"},
    {"DATA_ENTRADA", "Data Entrada"},
    {"DATA_EMISSAO", "Data Emissão"},
    {"CLIENTE_FORNECEDOR", "Cliente/Fornecedor"},
    {"VALOR_TOTAL", "Valor Documento"},
    {"VALOR_FRETE", "Valor Frete"},
    {"SEQUENCIAL_ROMANEIO", "Romaneio"},
};

// The grid's menu: each item clicks its button, so a disabled button does nothing.
void ItemDoMenu(platform::ui::DBGrid* grade, const QString& texto, const QKeySequence& atalho, QToolButton* botao)
{
    // The grid is the Qt parent of the action and deletes it.
    auto* item = new QAction(texto, grade);
    item->setShortcut(atalho);
    // The key works only while the grid itself has the focus, so Insert or Ctrl+Delete typed in
    // another control of the window does not reach this list.
    item->setShortcutContext(Qt::WidgetShortcut);
    grade->addAction(item);
    platform::ui::On(item, &QAction::triggered, [botao] { botao->click(); });
}

// The 44 digits of an NF-e/CT-e access key in groups; saved as digits only.
const char kMascaraChaveAcesso[] = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

}  // namespace

// The detail is held by reference and the controls by pointer, so both have to outlive this
// object.
AbaDocumentosRelacionadosNotaEntrada::AbaDocumentosRelacionadosNotaEntrada(QWidget& Janela, DetalheDasAbas& Detalhe,
                                                                           const Controles& controles)
    : q_DocumentosRelacionados(&BancoCompartilhado()), detalhe_(Detalhe), controles_(controles)
{
    PreparaListaDocumentos(q_DocumentosRelacionados, UPD_DocumentosRelacionados);
    ds_DocumentosRelacionados.SetDataSet(&q_DocumentosRelacionados);
    // regras_ is still null here. The handlers capture this and read the member when the event
    // runs, which lets Abre create or replace the rules without wiring the events again. The same
    // goes for Dialogo, created at the end of this constructor.
    q_DocumentosRelacionados.AfterInsert = [this](DataSet& q) { regras_->NovaLinha(q); };
    q_DocumentosRelacionados.BeforePost = [this](DataSet& q) { regras_->AntesDeGravar(q, *Dialogo); };
    q_DocumentosRelacionados.AfterOpen = [](DataSet& q) {
        for (const char* campo : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
            q.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("0.00");
        q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->EditMask = QLatin1String(kMascaraChaveAcesso);
    };

    auto* grade = controles_.grade;
    grade->SetDataSource(&ds_DocumentosRelacionados);
    grade->SetReadOnly(true);
    grade->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    for (const char* soma : {"VALOR_RATEIO", "VALOR_TOTAL", "VALOR_FRETE"})
        grade->Footer().SetAggregate(QLatin1String(soma), platform::ui::GridFooter::Aggregate::Sum,
                                     QStringLiteral(" ,0.00;- ,0.00"));
    // Going through the button keeps its state in force: click() on a disabled button does
    // nothing, so a double click cannot get round it.
    platform::ui::On(grade, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) { controles_.modifica->click(); });
    // "Modifica" of the menu starts a new document too, as the list's add does.
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    ItemDoMenu(grade, QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), controles_.adiciona);
    ItemDoMenu(grade, QStringLiteral("Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), controles_.adiciona);
    ItemDoMenu(grade, QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), controles_.exclui);
    controles_.adiciona->setToolTip(QStringLiteral("Adiciona registro "));
    controles_.modifica->setToolTip(QStringLiteral("Modifica registro "));
    controles_.exclui->setToolTip(QStringLiteral("Exclui registro "));
    platform::ui::On(controles_.adiciona, &QToolButton::clicked, [this] { Adiciona(); });
    platform::ui::On(controles_.modifica, &QToolButton::clicked, [this] { Modifica(); });
    platform::ui::On(controles_.exclui, &QToolButton::clicked, [this] { Exclui(); });

    // The combo shows the description and carries the code as item data. Abre finds the entry by
    // that code and the handler below writes it to the header, so the codes have to match what
    // TIPO_DOCUMENTOS_RELACIONADOS stores, such as NE or CT.
    for (const auto& tipo : kTiposDocumentosRelacionados)
        controles_.tipo->addItem(QString::fromUtf8(tipo.descricao), QString::fromLatin1(tipo.codigo));
    // activated comes from a choice by the user, not from setCurrentIndex, so showing an invoice
    // in Abre does not write to its header. The check box uses clicked for the same reason:
    // setChecked does not emit it.
    platform::ui::On(controles_.tipo, &QComboBox::activated, [this](int) {
        DefineNoCabecalho("TIPO_DOCUMENTOS_RELACIONADOS", controles_.tipo->currentData());
        AplicaTipo();
    });
    platform::ui::On(controles_.rateioManual, &QCheckBox::clicked, [this](bool marcado) {
        DefineNoCabecalho("RATEIO_MANUAL", marcado ? 1 : 0);
        MostraColuna("VALOR_RATEIO", marcado);
    });

    // The dialog has no data yet; Abre hands it the list and the header through Vincula.
    Dialogo = platform::ui::CreateForm<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(&Janela);
}

AbaDocumentosRelacionadosNotaEntrada::~AbaDocumentosRelacionadosNotaEntrada() = default;

// Compares as text first, so choosing the value already there does not put the header into edit. A
// null RATEIO_MANUAL reads as empty text, which differs from "0", so switching the apportionment
// off still writes the 0.
void AbaDocumentosRelacionadosNotaEntrada::DefineNoCabecalho(const char* Campo, const QVariant& Valor)
{
    platform::db::Query& cabecalho = detalhe_.CabecalhoNota();
    platform::db::Field* campo = cabecalho.FieldByName(QLatin1String(Campo));
    if (campo->Value().toString() == Valor.toString())
        return;
    // Only a header in Browse needs Edit; one being inserted or edited takes the value as it is.
    // Nothing is posted here, so the change is kept or dropped together with the header.
    if (cabecalho.State() == platform::db::DataSetState::Browse)
        cabecalho.Edit();
    campo->SetValue(Valor);
}

void AbaDocumentosRelacionadosNotaEntrada::MostraColuna(const char* Campo, bool Visivel)
{
    if (auto* coluna = controles_.grade->Columns().ColumnByFieldName(QLatin1String(Campo)))
        coluna->SetVisible(Visivel);
}

// Reads the key from the header on each call, because the header query may stand on another
// invoice since the last load. The parameter takes effect only with the Open that follows the
// Close.
void AbaDocumentosRelacionadosNotaEntrada::Reabre()
{
    q_DocumentosRelacionados.Close();
    q_DocumentosRelacionados.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetValue(detalhe_.CabecalhoNota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    q_DocumentosRelacionados.Open();
}

void AbaDocumentosRelacionadosNotaEntrada::Abre()
{
    // The header is the list's query, known once the detail shows an invoice.
    platform::db::Query& cabecalho = detalhe_.CabecalhoNota();
    // The rules hold on to the header query, so they are rebuilt only when the detail hands over a
    // different query object; another row of the same query keeps them. The dialog is bound in the
    // same step, so both work on the same header.
    if (!regras_ || &regras_->Cabecalho() != &cabecalho) {
        regras_ = std::make_unique<RegrasDocumentosRelacionados>(cabecalho);
        Dialogo->Vincula(ds_DocumentosRelacionados, cabecalho);
    }
    Reabre();
    const QString tipo = cabecalho.FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"))->AsString();
    // findData gives -1 for an empty or unknown code, and the combo then shows no choice.
    controles_.tipo->setCurrentIndex(controles_.tipo->findData(tipo));
    const bool rateioManual = cabecalho.FieldByName(QStringLiteral("RATEIO_MANUAL"))->AsInteger() == 1;
    controles_.rateioManual->setChecked(rateioManual);
    MostraColuna("VALOR_RATEIO", rateioManual);
    const bool vazia = q_DocumentosRelacionados.IsEmpty();
    controles_.tipo->setEnabled(vazia);
    // An empty list of kind NE shows the check box and lets it be changed; an empty list of
    // another kind hides it. Once rows exist it is shown for any kind, but locked.
    const bool disponivel = vazia && tipo == u"NE";
    controles_.rateioManual->setVisible(disponivel || !vazia);
    controles_.rateioManual->setEnabled(disponivel);
}

void AbaDocumentosRelacionadosNotaEntrada::AoEntrar()
{
    const platform::db::Query& cabecalho = detalhe_.CabecalhoNota();
    // Read for the company now on the header and kept for AplicaTipo, which runs later from the
    // combo. Until the tab is first entered it stays false.
    fechamentoFreteFaturamento_ = FechamentoFreteFaturamento(cabecalho.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    const QString tipo = cabecalho.FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"))->AsString();
    if (!q_DocumentosRelacionados.IsEmpty()) {
        controles_.tipo->setEnabled(false);
        controles_.rateioManual->setEnabled(false);
    }
    const bool frete = cabecalho.FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1;
    MostraColuna("VALOR_FRETE", ExibicaoDoTipo(tipo, frete, fechamentoFreteFaturamento_).colunaFrete);
    // CT shows the emission date and any other kind the entry date, so exactly one of the two date
    // columns is visible after entering.
    MostraColuna("DATA_EMISSAO", tipo == u"CT");
    MostraColuna("DATA_ENTRADA", tipo != u"CT");
}

void AbaDocumentosRelacionadosNotaEntrada::AplicaTipo()
{
    const platform::db::Query& cabecalho = detalhe_.CabecalhoNota();
    const QString tipo = controles_.tipo->currentData().toString();
    const bool frete = cabecalho.FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1;
    const ExibicaoTipoDocumento exibicao = ExibicaoDoTipo(tipo, frete, fechamentoFreteFaturamento_);
    controles_.rateioManual->setVisible(exibicao.rateioManualDisponivel);
    controles_.rateioManual->setEnabled(exibicao.rateioManualDisponivel);
    // Header field, check box and column are switched off together. Hiding the check box alone
    // would leave RATEIO_MANUAL at 1 with nothing on screen to show it, and setChecked does not
    // run the clicked handler that would do the rest.
    if (!exibicao.rateioManualDisponivel) {
        DefineNoCabecalho("RATEIO_MANUAL", 0);
        controles_.rateioManual->setChecked(false);
        MostraColuna("VALOR_RATEIO", false);
    }
    MostraColuna("VALOR_FRETE", exibicao.colunaFrete);
}

// Rows lock the kind and the apportionment. When the last row is deleted the kind opens again, and
// AplicaTipo works out from it whether the apportionment does too.
void AbaDocumentosRelacionadosNotaEntrada::AposAlteracao()
{
    Reabre();
    if (!q_DocumentosRelacionados.IsEmpty()) {
        controles_.tipo->setEnabled(false);
        controles_.rateioManual->setEnabled(false);
        return;
    }
    controles_.tipo->setEnabled(true);
    AplicaTipo();
}

void AbaDocumentosRelacionadosNotaEntrada::Adiciona()
{
    if (!controles_.adiciona->isEnabled())
        return;
    // Runs before the list is touched, so if it throws no row has been started.
    detalhe_.GravaAntesDaAba();
    if (!q_DocumentosRelacionados.Active())
        Reabre();
    // The list is reloaded on failure too, so the grid goes back to the stored rows before the
    // exception travels on.
    try {
        Dialogo->NovoRegistro(q_DocumentosRelacionados);
    } catch (...) {
        AposAlteracao();
        throw;
    }
    AposAlteracao();
}

void AbaDocumentosRelacionadosNotaEntrada::Modifica()
{
    if (!controles_.modifica->isEnabled() || !q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty())
        return;
    // Such a row is refused only while the header is in Edit; with the header in another state the
    // dialog opens.
    if (q_DocumentosRelacionados.FieldByName(QStringLiteral("TIPO"))->AsString() == u"Inconsistência"
        && detalhe_.CabecalhoNota().State() == platform::db::DataSetState::Edit) {
        platform::ui::MessageDlg(
            QStringLiteral("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema "
                           "após a importação!Por favor, exclua e lance-o novamente!"),
            platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    detalhe_.GravaAntesDaAba();
    try {
        Dialogo->AlteraRegistro(q_DocumentosRelacionados);
    } catch (...) {
        AposAlteracao();
        throw;
    }
    AposAlteracao();
}

void AbaDocumentosRelacionadosNotaEntrada::Exclui()
{
    if (!controles_.exclui->isEnabled() || !q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty())
        return;
    if (platform::ui::MessageDlg(QStringLiteral("Confirma exclusão do registro?"), platform::ui::mtConfirmation,
                                 platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    platform::db::Transaction transacao(BancoCompartilhado());
    // Deletes by the stored id and record version rather than through the query, so the grid still
    // shows the row until AposAlteracao reloads it. If this throws, neither the commit nor the
    // reload is reached.
    registros::ExcluiDocumentoReferenciado(
        transacao, registros::InteiroDe(q_DocumentosRelacionados.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"))->Value())
                       .value_or(0),
        q_DocumentosRelacionados.FieldByName(QStringLiteral("VERSAO_REGISTRO"))->AsLargeInt());
    transacao.Commit();
    AposAlteracao();
}

}  // namespace korva::nota_entrada
