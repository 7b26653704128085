/*
 * Lists supplier credits for a period and opens the chosen one in the detail window, which the
 * list owns. The period, supplier and situation boxes become parameters and optional blocks of one
 * statement, Q_Credito, and the run button rebuilds that statement from its base text before each
 * search. The print path derives a summary query from the text and parameters the list currently
 * has. A consultation of a single credit takes the same query with a key and goes straight to the
 * read-only detail.
 */
#include "src/payments/U_IdentificacaoCreditoPagar.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/CriterioLivre.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/payments/RelatorioCreditoPagar.h"
#include "src/payments/SQLCreditoPagar.h"
#include "src/payments/U_IdentificacaoCreditoPagarDetalhe.h"

#include "ui_U_IdentificacaoCreditoPagar.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <memory>

using namespace platform::ui;
namespace credito = korva::pagamento::credito;

namespace {

// Names of the optional parts of the list statement. AtivaBlocos switches them by these names, so
// they have to match the ones used in the statement text.
const QStringList kBlocoPendente{QStringLiteral("PENDENTE")};
const QStringList kBlocoIdentificado{QStringLiteral("IDENTIFICADO")};

}  // namespace

// Builds the window around the list query. The detail form waits for FormCreate, because it binds
// its fields to DS_Credito, which is set up here.
TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(QObject* owner) : TF_EntryGrid2(owner)
{
    SetName(QStringLiteral("F_IdentificacaoCreditoPagar"));
    SetCaption(QStringLiteral("Identificação Crédito Fornecedor"));
    resize(1000, 560);

    Q_Credito.SetDatabase(&Data_Base());
    Q_Credito.Name = QStringLiteral("Q_Credito");
    Q_Credito.SQL().SetText(credito::sql::TextoListaCreditos());
    // The list writes no credit: the detail keeps the stamp itself.
    Upd_Credito.ModifySQL.SetText(QStringLiteral(
        "UPDATE korva_fin.credito_pagar SET id_credito_pagar = id_credito_pagar WHERE id_credito_pagar = :OLD_ID_CREDITO_PAGAR"));
    Q_Credito.UpdateObject = &Upd_Credito;
    Q_Credito.SetCachedUpdates(true);
    // Formats are set on the fields after every open, since a run replaces the statement text and
    // opens the query anew.
    Q_Credito.AfterOpen = [](platform::db::DataSet& d) {
        for (const char* campo : {"VALOR", "VALOR_PENDENTE"})
            d.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Credito.SetDataSet(&Q_Credito);
    Q_Resumo.SetDatabase(&Data_Base());

    // The ui object ends with this constructor while the widgets live on in the window, so the
    // pointers used later are copied to members.
    Ui::TF_IdentificacaoCreditoPagar ui;
    MontaCorpo(*this, ui);
    DateEdit1 = ui.DateEdit1;
    DateEdit2 = ui.DateEdit2;
    EdFornecedor = ui.EdFornecedor;
    EdFornecedor->SetDecimals(0);
    b_fornecedor = ui.b_fornecedor;
    lbRazaoFornecedor = ui.lbRazaoFornecedor;
    cbPendentes = ui.cbPendentes;
    cbIdentificados = ui.cbIdentificados;
    b_executa = ui.b_executa;
    DBGrid1 = ui.DBGrid1;
    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Credito,
                                    {{"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"}, {"DATA", "Data"}, {"DOCUMENTO", "Documento"},
                                     {"CIFRA_INDICE", "Moeda"}, {"VALOR", "Valor"}, {"VALOR_PENDENTE", "Pendente"},
                                     {"SITUACAO", "Situação"}, {"DATA_USUARIO_IDENTIFICACAO", "Identificação"},
                                     {"DESCRICAO_TIPO_BAIXA", "Tipo Baixa"}});
    DBGrid1->OnTitleClick = [this](GridColumn& coluna) { OnCliqueTitulo(coluna); };
    // Red while pending, blue once identified; white on the focused selection.
    DBGrid1->OnDrawColumnCell = [](const GridCell& celula, CellStyle& estilo) {
        if (celula.Selected && celula.GridFocused)
            estilo.Foreground = Qt::white;
        else
            estilo.Foreground = celula.FieldValue(QStringLiteral("DATA_IDENTIFICACAO")).isNull() ? Qt::red : Qt::blue;
    };
    // A double click obeys the button's enabled state, so it cannot open a credit while
    // "&Detalhes" is off.
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick();
    });
    Grid = nullptr;  // the report is this window's own

    On(b_executa, &QToolButton::clicked, [this] { b_executaClick(); });
    On(cbPendentes, &QCheckBox::clicked, [this] { ClickCheck(true); });
    On(cbIdentificados, &QCheckBox::clicked, [this] { ClickCheck(false); });
    On(b_fornecedor, &QToolButton::clicked, [this] { b_fornecedorClick(); });
    EdFornecedor->OnExit = [this] { EdFornecedorExit(); };
    // F3 opens the supplier search. Returning true consumes the key; false passes other keys on to
    // the field.
    OnEvent(EdFornecedor, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        b_fornecedor->click();
        return true;
    });

    B_Altera->setText(QStringLiteral("&Detalhes"));
    B_Altera->setToolTip(QStringLiteral("Exibe detalhes do registro corrente"));
    // Credits are neither created nor deleted from this list, so the buttons go here and the
    // matching menu actions just below.
    for (QToolButton* b : {B_Novo, B_Exclui}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (QAction* a : {Novo1, Exclui1}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    B_Print->setEnabled(true);
    Executar1 = PopupMenu1->addAction(QStringLiteral("Executar"));
    Executar1->setShortcut(QKeySequence(Qt::Key_F9));
    Executar1->setShortcutContext(Qt::WindowShortcut);
    // The action belongs to a popup menu; adding it to the window as well lets F9 work while that
    // menu is closed.
    addAction(Executar1);
    On(Executar1, &QAction::triggered, [this] {
        if (b_executa->isEnabled())
            b_executaClick();
    });
}

TF_IdentificacaoCreditoPagar::~TF_IdentificacaoCreditoPagar() { FormDestroy(); }

// MainTable is set before the detail is created and also tells FormDestroy that the base part
// still has to be undone.
void TF_IdentificacaoCreditoPagar::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    MainTable = &Q_Credito;
    F_Detalhe = CreateForm<TF_IdentificacaoCreditoPagarDetalhe>(DS_Credito, this);
}

// May run more than once: the destructor calls it too. The base part runs only while MainTable is
// set, and deleting a null F_Detalhe does nothing, so a second call has no effect.
void TF_IdentificacaoCreditoPagar::FormDestroy()
{
    if (MainTable)
        TF_EntryGrid2::FormDestroy();
    MainTable = nullptr;
    delete F_Detalhe;
    F_Detalhe = nullptr;
}

// Starts with today's date on the server, not the workstation's, and with zero for supplier and
// key. The parameters get their values before the base class shows the window; the date fields are
// filled afterwards to match them.
void TF_IdentificacaoCreditoPagar::FormShow()
{
    AtivaBlocos({false, false});
    const QDate hoje = korva::RetornaDataServidor().date();
    Q_Credito.ParamByName(QStringLiteral("data_inicial"))->SetValue(hoje);
    Q_Credito.ParamByName(QStringLiteral("data_final"))->SetValue(hoje);
    Q_Credito.ParamByName(QStringLiteral("codigo_fornecedor"))->SetValue(0);
    Q_Credito.ParamByName(QStringLiteral("chave"))->SetValue(0);
    TF_EntryGrid2::FormShow();
    B_Altera->setText(QStringLiteral("&Detalhes"));
    DateEdit1->SetDate(hoje);
    DateEdit2->SetDate(hoje);
}

credito::CaixasSituacao TF_IdentificacaoCreditoPagar::Caixas() const
{
    return {cbPendentes->isChecked(), cbIdentificados->isChecked()};
}

// Both blocks are set on each call, on or off, so no state from an earlier search survives in the
// statement.
void TF_IdentificacaoCreditoPagar::AtivaBlocos(const credito::CaixasSituacao& caixas)
{
    korva::AtivaBlocoSQL(Q_Credito, kBlocoPendente, credito::BlocoPendente(caixas));
    korva::AtivaBlocoSQL(Q_Credito, kBlocoIdentificado, credito::BlocoIdentificado(caixas));
}

// Returns the filter condition, or an empty string when there is none or it is blank. A refused
// condition shows the problem and aborts the caller's action.
QString TF_IdentificacaoCreditoPagar::CriterioDoFiltro()
{
    const QString criterio = GetCriterioFiltro();
    if (criterio.trimmed().isEmpty())
        return QString();
    // Passed by the filter dialog already; held to the same check again,
    // since it goes into statements of this window's own.
    const QString problema = korva::ProblemaCriterioLivre(criterio, korva::NomesColunasServidor(Q_Credito));
    if (!problema.isEmpty()) {
        MessageDlg(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + problema,
                   mtError, {mbOK});
        platform::Abort();
    }
    return criterio;
}

void TF_IdentificacaoCreditoPagar::b_executaClick()
{
    // Fetched before the list is closed, so a refused condition leaves the current list open.
    const QString criterio = CriterioDoFiltro();
    Q_Credito.Close();
    if (!criterio.trimmed().isEmpty())
        Q_Credito.SQL().SetText(QStringLiteral("select * from ( ") + GetSQLPrincipal() + QStringLiteral(") C ") +
                                QStringLiteral(" WHERE (") + criterio + QStringLiteral(")"));
    else
        Q_Credito.SQL().SetText(GetSQLPrincipal());
    // Follows SetText because the blocks are switched in the text just set. The parameters come
    // next, and Open last.
    AtivaBlocos(Caixas());
    Q_Credito.ParamByName(QStringLiteral("codigo_fornecedor"))->SetValue(qint64(EdFornecedor->Value()));
    Q_Credito.ParamByName(QStringLiteral("data_inicial"))->SetValue(DateEdit1->Date());
    Q_Credito.ParamByName(QStringLiteral("data_final"))->SetValue(DateEdit2->Date());
    Q_Credito.ParamByName(QStringLiteral("chave"))->SetValue(0);
    Q_Credito.Open();
}

// The new state is worked out from both boxes together and written back to both, so a click on one
// box may also change the other.
void TF_IdentificacaoCreditoPagar::ClickCheck(bool clicouPendentes)
{
    const credito::CaixasSituacao caixas = credito::AposClique(Caixas(), clicouPendentes);
    cbPendentes->setChecked(caixas.pendentes);
    cbIdentificados->setChecked(caixas.identificados);
    b_executaClick();
}

void TF_IdentificacaoCreditoPagar::b_fornecedorClick()
{
    EdFornecedor->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT razao_social \"Razão Social\", codigo_fornecedor \"Código\", cgc \"CGC\", "
                       "nome_fantasia \"Fantasia\" FROM KORVA_MAT.Fornecedor"),
        2, 1, 1, pgWordSearch);
    // Without a chosen supplier the field and the name beside it stay as they were.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    EdFornecedor->SetValue(escolhido.toDouble());
    // Setting the value in code does not leave the field, so the name is refreshed by a direct
    // call.
    EdFornecedorExit();
}

// Shows the name for the typed code. Zero stands for every supplier and is answered without a
// database lookup; code 37, say, reads razao_social of supplier 37.
void TF_IdentificacaoCreditoPagar::EdFornecedorExit()
{
    const qint64 codigo = qint64(EdFornecedor->Value());
    lbRazaoFornecedor->setText(codigo == 0 ? QStringLiteral("< Todos >")
                                           : korva::RetornaValorCampo(QStringLiteral("korva_mat.fornecedor"),
                                                                      QStringLiteral("razao_social"),
                                                                      QStringLiteral("codigo_fornecedor"), QString(), codigo)
                                                 .toString());
}

void TF_IdentificacaoCreditoPagar::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    if (!Q_Credito.Active() || Q_Credito.IsEmpty())
        return;
    // The detail writes payments and the identification stamp through its own statements, so the
    // row held here can be out of date when it returns. That is why the key is passed on for a
    // refresh next.
    F_Detalhe->MostraCredito(Q_Credito);
    AtualizaValueFields(QStringLiteral("ID_CREDITO_PAGAR"));
}

// Uses the statement text as it stands, with a one-day period and a real key where the normal list
// passes zero. When no credit matches, it returns without opening the detail.
void TF_IdentificacaoCreditoPagar::ConsultaCredito(qint64 chave, qint64 fornecedor, const QDate& data)
{
    Q_Credito.Close();
    AtivaBlocos({false, false});
    Q_Credito.ParamByName(QStringLiteral("codigo_fornecedor"))->SetValue(fornecedor);
    Q_Credito.ParamByName(QStringLiteral("data_inicial"))->SetValue(data);
    Q_Credito.ParamByName(QStringLiteral("data_final"))->SetValue(data);
    Q_Credito.ParamByName(QStringLiteral("chave"))->SetValue(chave);
    Q_Credito.Open();
    if (Q_Credito.IsEmpty())
        return;
    F_Detalhe->MostraSomenteLeitura(Q_Credito);
}

void TF_IdentificacaoCreditoPagar::B_PrintClick()
{
    TF_EntryGrid2::B_PrintClick();
    if (!Q_Credito.Active())
        return;
    const QString criterio = CriterioDoFiltro();
    Q_Resumo.Close();
    Q_Resumo.SQL().SetText(credito::sql::TextoResumo(Q_Credito.SQL().Text(), criterio));
    // The summary is built from the list's text and so shares its parameters. They are copied by
    // name, and one that the summary lacks is skipped.
    for (int i = 0; i < Q_Credito.Params().Count(); ++i) {
        const platform::db::Param* origem = Q_Credito.Params().Items(i);
        if (platform::db::Param* destino = Q_Resumo.Params().FindParam(origem->Name()))
            destino->SetValue(origem->Value());
    }
    Q_Resumo.Open();
    const QString periodo = QStringLiteral("Período: ") + DateEdit1->text() + QStringLiteral(" a ") + DateEdit2->text();
    // Declared before the preview, so it is destroyed after it and the report stays valid for as
    // long as the preview exists.
    credito::RelatorioCreditoPagar relatorio(Q_Credito, Q_Resumo, periodo, credito::TextoSituacao(Caixas()));
    const std::unique_ptr<TF_Preview> preview(CreateForm<TF_Preview>(this));
    preview->Execute(relatorio.Relatorio());
}

// The list window itself is not shown by this function; it supplies the query and the detail form
// for the consultation.
void ConsultaCreditoPagar(QObject* dono, qint64 chave, qint64 fornecedor, const QDate& data)
{
    const std::unique_ptr<TF_IdentificacaoCreditoPagar> lista(CreateForm<TF_IdentificacaoCreditoPagar>(dono));
    lista->ConsultaCredito(chave, fornecedor, data);
}
