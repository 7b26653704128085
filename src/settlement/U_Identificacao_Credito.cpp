/*
 * Lists the credits of one company, account and period, coloured by state, and lets the user
 * create, change, delete, reverse and print them. A search first resolves the account typed in
 * Edit2 and then reopens a cached-update query; moving between rows resets the delete and reversal
 * buttons. Hooks on that query fill a new row, refuse bad ones, make the return movement and hand
 * the movement data to the database, and the detail window works on the same data source. The
 * resolved account is shared state: an account's key, 0 for no account filter, -1 when the typed
 * number was not found.
 */
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/U_Identificacao_Credito.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/settlement/CreditoUnico.h"
#include "src/settlement/RelatoriosIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/SQLLiquidacaoTitulo.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe.h"
#include "src/settlement/U_Identificacao_Credito_Por_Titulo.h"
#include "src/settlement/U_Rel_Identificacao_credito.h"

#include "ui_U_Identificacao_Credito.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <exception>

using namespace korva::liquidacao::credito;
using platform::db::DataSet;
using platform::db::DataSetState;

TF_Identificacao_Credito* F_Identificacao_Credito = nullptr;

namespace {

// Key column of a credit; the reversal, the identified total and the refresh of a saved row go by
// it.
const QString kChave = QStringLiteral("SEQUENCIAL_CREDITO_INDEFINIDO");

void Erro(const QString& texto) { platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK}); }

// What a label shows, as the value of a field ("-" and blank: none).
QVariant DoRotulo(const QLabel* rotulo)
{
    const QString t = rotulo->text().trimmed();
    // Edit2Exit writes "-" into the labels when it has no account to present, and that dash must
    // not end up in a row as data.
    return t.isEmpty() || t == QLatin1String("-") ? QVariant() : QVariant(t);
}

// Gives a null for an empty string as well as for a null field, so AposGravar sends the database
// one form of "not filled in".
QVariant Texto(const DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(campo);
    return f->IsNull() || f->AsString().isEmpty() ? QVariant() : QVariant(f->AsString());
}

// What the identification by title or cheque knows of this list.
class ListaParaPorTitulo final : public ListaDaIdentificacaoPorTitulo {
public:
    explicit ListaParaPorTitulo(TF_Identificacao_Credito& lista) : lista_(lista) {}
    qint64 EmpresaDaLista() const override { return lista_.CodigoEmpresa(); }
    // Goes through the button: click() does nothing while the button is disabled, which a direct
    // call of b_executaClick would not respect.
    void ExecutaLista() override { lista_.b_executa->click(); }

private:
    // Not owned. The adapter must not outlive the list window; btnPorTituloClick keeps it on the
    // stack while its dialog is open.
    TF_Identificacao_Credito& lista_;
};

}  // namespace

// Wires the query, its hooks, the grid and the shortcuts, but opens nothing. The company list, the
// detail window and the parameter values wait for FormCreate, and the first search for FormShow.
TF_Identificacao_Credito::TF_Identificacao_Credito(QObject* owner)
    : TF_EntryGrid2(owner), ui_(std::make_unique<Ui::TF_Identificacao_Credito>())
{
    SetName(QStringLiteral("F_Identificacao_Credito"));
    SetCaption(QStringLiteral("Identificação de Créditos"));
    resize(1000, 560);
    F_Identificacao_Credito = this;

    Q_Identificao_Credito.SetDatabase(&Data_Base());
    Q_Identificao_Credito.Name = QStringLiteral("Q_Identificao_Credito");
    // A text has to be in place this early because FormCreate sets its parameters by name.
    // b_executaClick replaces it with one built from the ticked boxes.
    Q_Identificao_Credito.SQL().SetText(sql::TextoConsultaCreditos(CaixasSituacao{}));
    Upd_Credito.InsertSQL.SetText(sql::SQLInsereCredito());
    Upd_Credito.ModifySQL.SetText(sql::SQLModificaCredito());
    Upd_Credito.DeleteSQL.SetText(sql::SQLExcluiCredito());
    Q_Identificao_Credito.UpdateObject = &Upd_Credito;
    // A post stays in the cache until the updates are applied with the three statements of
    // Upd_Credito. The UpdatesPending tests in B_NovoClick and B_AlteraClick rely on this.
    Q_Identificao_Credito.SetCachedUpdates(true);
    DataSource1.SetDataSet(&Q_Identificao_Credito);
    Q_Identificao_Credito.AfterOpen = [](DataSet& d) {
        for (const char* campo : {"VALOR", "VL_PENDENTE"})
            d.FieldByName(campo)->DisplayFormat = QStringLiteral(",0.00");
    };
    Q_Identificao_Credito.AfterScroll = [this](DataSet&) { AposRolar(); };
    Q_Identificao_Credito.AfterInsert = [this](DataSet&) { AposInserir(); };
    Q_Identificao_Credito.BeforePost = [this](DataSet&) { AntesDeGravar(); };
    Q_Identificao_Credito.AfterPost = [this](DataSet&) { AposGravar(); };
    // Once the credit's row is written its stored value and return movement count.
    Q_Identificao_Credito.AposEscrever = [](qint64 credito) { sql::AtualizaDataIdentificacao(credito); };

    // Fills the pointers in ui_, so the copies into the members below have to come after it.
    MontaCorpo(*this, *ui_);
    DBLookupComboBox1 = ui_->DBLookupComboBox1;
    Edit2 = ui_->Edit2;
    b_Conta = ui_->b_Conta;
    Label14 = ui_->Label14;
    LabelCodigoBanco = ui_->LabelCodigoBanco;
    LabelNomeBanco = ui_->LabelNomeBanco;
    LabelCodigoAgencia = ui_->LabelCodigoAgencia;
    LabelNomeAgencia = ui_->LabelNomeAgencia;
    DateEdit1 = ui_->DateEdit1;
    DateEdit2 = ui_->DateEdit2;
    cbPendentes = ui_->cbPendentes;
    cbIdentificados = ui_->cbIdentificados;
    cbEstornados = ui_->cbEstornados;
    b_executa = ui_->b_executa;
    btnPorTitulo = ui_->btnPorTitulo;
    bEstornar = ui_->bEstornar;
    DBGrid1 = ui_->DBGrid1;

    korva::MontaGradeSomenteLeitura(*DBGrid1, DataSource1,
                                    {{"ORIGEM", "Origem"},
                                     {"NUMERO_CONTA", "Conta"},
                                     {"DATA", "Data"},
                                     {"DESCRICAO_HISTORICO", "Histórico"},
                                     {"DOCUMENTO", "Documento"},
                                     {"CODIGO_CLIENTE", "Cliente"},
                                     {"RAZAO_SOCIAL_CLIENTE", "Razão Social"},
                                     {"VALOR", "Valor"},
                                     {"DATA_IDENTIFICACAO", "Data Identificação"},
                                     {"VL_TOTAL_REC_TITULO", "Valor Identificado"},
                                     {"VL_PENDENTE", "Valor Pendente"}});
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& coluna) { OnCliqueTitulo(coluna); };
    DBGrid1->OnDrawColumnCell = [](const platform::ui::GridCell& celula, platform::ui::CellStyle& estilo) {
        // White text for the selected cell while the grid has the focus. Such a cell skips the
        // state colours; once the focus leaves the grid it shows them again.
        if (celula.Selected && celula.GridFocused) {
            estilo.Foreground = QColor(Qt::white);
            return;
        }
        // The state rests on two columns, whether there is an identification date and whether a
        // reversal user is filled in. AposRolar uses the same test, so the colour and the reversal
        // button agree. Reversed rows are grey, pending ones red and the rest blue.
        const Situacao s = SituacaoDoCredito(!celula.FieldValue(QStringLiteral("DATA_IDENTIFICACAO")).isNull(),
                                             !celula.FieldText(QStringLiteral("USUARIO_ESTORNO")).isEmpty());
        estilo.Foreground = s == Situacao::Estornado ? QColor(0x40, 0x40, 0x40)
                            : s == Situacao::Pendente ? QColor(Qt::red)
                                                      : QColor(Qt::blue);
    };
    // A double click takes the way of the change button, so it does nothing while that button is
    // disabled.
    platform::ui::On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });
    // No listing grid: printing opens the credit reports instead.
    B_Print->setEnabled(true);
    Imprime1->setEnabled(true);

    platform::ui::On(b_executa, &QToolButton::clicked, [this] { b_executaClick(); });
    platform::ui::On(b_Conta, &QToolButton::clicked, [this] { b_ContaClick(); });
    platform::ui::On(bEstornar, &QPushButton::clicked, [this] { bEstornarClick(); });
    // Connected to clicked rather than toggled: CliqueCheck calls setChecked on the three boxes,
    // which emits toggled but not clicked, so it does not call itself again.
    for (QCheckBox* caixa : {cbPendentes, cbIdentificados, cbEstornados})
        platform::ui::On(caixa, &QCheckBox::clicked, [this, caixa] { CliqueCheck(caixa); });
    // Routes the field's F3 key and its loss of focus to eventFilter.
    Edit2->installEventFilter(this);
    Executar1 = new QAction(QStringLiteral("Executar"), this);
    Executar1->setShortcut(QKeySequence(Qt::Key_F9));
    // F9 runs the search from whichever control of this window has the focus.
    Executar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Executar1);
    platform::ui::On(Executar1, &QAction::triggered, [this] { b_executa->click(); });
    platform::ui::On(btnPorTitulo, &QPushButton::clicked, [this] { btnPorTituloClick(); });
}

TF_Identificacao_Credito::~TF_Identificacao_Credito()
{
    // FormDestroy may have run already; it copes with a second call through its null checks and
    // cleared pointers.
    FormDestroy();
    // Another instance created later has taken the global pointer over, and then it must stay as
    // it is.
    if (F_Identificacao_Credito == this)
        F_Identificacao_Credito = nullptr;
}

void TF_Identificacao_Credito::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    for (const auto& [codigo, texto] : korva::liquidacao::sql::Empresas(false))
        DBLookupComboBox1->addItem(texto, codigo);
    // A company missing from the list gives index -1, which leaves the combo without a selection
    // and makes CodigoEmpresa return 0.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(korva::RetornaEmpresa().toLongLong()));
    MainTable = &Q_Identificao_Credito;
    // The detail window shares DataSource1, so inserts and posts made there run this window's
    // hooks on the query.
    F_Identificacao_Credito_Detalhe = platform::ui::CreateForm<TF_Identificacao_Credito_Detalhe>(DataSource1, this);
    // A caller that wants this flag has to raise it after creation. It keeps FormShow from moving
    // the focus to Edit2 and makes AposInserir write type "A" instead of "I".
    chamadaDoAcertoPasta = false;
    // The base's first open needs values for every parameter.
    const QDate hoje = korva::RetornaDataServidor().date();
    DateEdit1->SetDate(hoje);
    DateEdit2->SetDate(hoje);
    Q_Identificao_Credito.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(CodigoEmpresa());
    Q_Identificao_Credito.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetValue(qint64(0));
    Q_Identificao_Credito.ParamByName(QStringLiteral("data_inicial"))->SetValue(hoje);
    Q_Identificao_Credito.ParamByName(QStringLiteral("data_final"))->SetValue(hoje);
    Q_Identificao_Credito.ParamByName(QStringLiteral("chave"))->SetValue(qint64(0));
}

void TF_Identificacao_Credito::FormShow()
{
    TF_EntryGrid2::FormShow();
    // Drops the account of an earlier showing. The search below resolves Edit2 again, and if that
    // fails the value stays -1 and no query runs.
    sequencial_conta_corrente = -1;
    const QDate hoje = korva::RetornaDataServidor().date();
    DateEdit1->SetDate(hoje);
    DateEdit2->SetDate(hoje);
    b_executaClick();
    if (!chamadaDoAcertoPasta)
        Edit2->setFocus(Qt::OtherFocusReason);
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
}

void TF_Identificacao_Credito::FormDestroy()
{
    // MainTable doubles as the mark that the base still has to be torn down. It is cleared right
    // after, so a second call, such as the destructor's, skips the base part.
    if (MainTable)
        TF_EntryGrid2::FormDestroy();
    MainTable = nullptr;
    // The reports hold the query and a function that captures this window, so they go while both
    // still exist.
    relatorios_.reset();
    // Deleted here although this window is its owner, because it works on DataSource1, a member
    // that is destroyed before Qt deletes the remaining children.
    delete F_Identificacao_Credito_Detalhe;
    F_Identificacao_Credito_Detalhe = nullptr;
}

bool TF_Identificacao_Credito::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Edit2 && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        b_Conta->click();
        // F3 is consumed here; the loss of focus below is handled and still passed on, since the
        // field needs it for its own state.
        return true;
    }
    // Edit2Exit queries the database and may throw, and Qt does not support exceptions leaving an
    // event handler, so the call is guarded.
    if (objeto == Edit2 && evento->type() == QEvent::FocusOut)
        platform::ui::RunGuarded(Edit2, [this] { Edit2Exit(); });
    return TF_EntryGrid2::eventFilter(objeto, evento);
}

// Returns 0 when no company is selected, because an empty item converts to 0.
qint64 TF_Identificacao_Credito::CodigoEmpresa() const { return DBLookupComboBox1->currentData().toLongLong(); }

CaixasSituacao TF_Identificacao_Credito::Caixas() const
{
    return {cbPendentes->isChecked(), cbIdentificados->isChecked(), cbEstornados->isChecked()};
}

void TF_Identificacao_Credito::ApresentaConta(const QString& nome, const QString& banco, const QString& nomeBanco,
                                              const QString& agencia, const QString& nomeAgencia)
{
    Label14->setText(nome);
    LabelCodigoBanco->setText(banco);
    LabelNomeBanco->setText(nomeBanco);
    LabelCodigoAgencia->setText(agencia);
    LabelNomeAgencia->setText(nomeAgencia);
}

// Turns the text of Edit2 into the shared account state and the labels. Blank text means no
// account filter, a found number sets account, agency and index, and an unknown one sets -1, shows
// the message and returns false. It runs when the field loses the focus, before a search, after a
// pick and on insert.
bool TF_Identificacao_Credito::Edit2Exit()
{
    const QString numero = Edit2->text().trimmed();
    // new_value is the text as last resolved. With "123" resolved and left alone, a key picked in
    // the search still goes to ResolveConta beside the number; once the text becomes "124" that
    // key is dropped.
    if (Edit2->text() != new_value)
        v_sequencialConta.reset();  // a typed number replaces a picked account
    if (numero.isEmpty()) {
        const QString traco = QStringLiteral("-");
        ApresentaConta(QStringLiteral("< Todas >"), traco, traco, traco, traco);
        sequencial_conta_corrente = 0;
        sequencial_agencia = 0;
    } else if (const auto conta = sql::ResolveConta(CodigoEmpresa(), numero, v_sequencialConta)) {
        sequencial_conta_corrente = conta->sequencial;
        sequencial_agencia = conta->agencia;
        indice_conta = conta->indice;
        indice_descr = conta->descricaoIndice;
        ApresentaConta(conta->nome, conta->codigoBanco, conta->nomeBanco, conta->codigoAgencia, conta->nomeAgencia);
    } else {
        // -1 keeps "not found" apart from 0, "no account filter"; b_executaClick stops on the
        // false returned below, and B_NovoClick hands the value to RecusaNovo.
        sequencial_conta_corrente = -1;
        sequencial_agencia = 0;
        const QString traco = QStringLiteral("-");
        ApresentaConta(traco, traco, traco, traco, traco);
        // The message is modal and runs its own event loop, so the account state and labels are
        // settled before it appears.
        Erro(kContaInvalida);
        Edit2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Not reached after an unknown number: the old text is kept, so the rejected number still
    // counts as newly typed the next time.
    new_value = Edit2->text();
    return true;
}

void TF_Identificacao_Credito::b_ContaClick()
{
    Edit2->setFocus(Qt::OtherFocusReason);
    if (!F_PesquisaGlobal)
        return;
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaConta());
    // FindParam is used with a null check, so the search text may do without a company parameter.
    if (platform::db::Param* empresa = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("empresa")))
        empresa->SetValue(CodigoEmpresa());
    // What Open returns is kept below as the account's key, while result 1 becomes the number
    // shown in the field.
    F_PesquisaGlobal->ResultField = 4;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // A search closed without a choice leaves the field, the picked key and the resolved account
    // as they were.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    v_sequencialConta.reset();
    Edit2->setText(F_PesquisaGlobal->GetResults(1).toString());
    v_sequencialConta = escolhido.toLongLong();
    // Has to be set before the call below. Otherwise Edit2Exit would see a text that differs from
    // new_value and throw away the key just picked.
    new_value = Edit2->text();
    Edit2Exit();
}

void TF_Identificacao_Credito::CliqueCheck(QCheckBox* clicada)
{
    const Caixa caixa = clicada == cbPendentes ? Caixa::Pendentes
                        : clicada == cbIdentificados ? Caixa::Identificados
                                                     : Caixa::Estornados;
    // Qt changes a box before it emits clicked, so Caixas() already includes this click.
    // AposClique decides which combination may stand, and the three boxes are set to it.
    const CaixasSituacao depois = AposClique(Caixas(), caixa);
    cbPendentes->setChecked(depois.pendentes);
    cbIdentificados->setChecked(depois.identificados);
    cbEstornados->setChecked(depois.estornados);
}

// Runs the search: resolve the account, rebuild the text for the ticked boxes, fill the
// parameters, open. When the account does not resolve, the method ends before Close and the
// previous rows remain listed.
void TF_Identificacao_Credito::b_executaClick()
{
    if (!Edit2Exit())
        return;  // an account that does not resolve runs no query
    Q_Identificao_Credito.Close();
    Q_Identificao_Credito.SQL().SetText(sql::TextoConsultaCreditos(Caixas()));
    // Keeps the text just built as the starting point for filters. AbreUmCredito does the same, so
    // the two ways of opening the list leave it in step with the query.
    SQL_INICIAL_Filtro = Q_Identificao_Credito.SQL().Text();
    Q_Identificao_Credito.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(CodigoEmpresa());
    // Any negative account goes as 0, the value for no account filter: 57 is sent as 57, -1 as 0.
    Q_Identificao_Credito.ParamByName(QStringLiteral("sequencial_conta_corrente"))
        ->SetValue(qMax<qint64>(sequencial_conta_corrente, 0));
    Q_Identificao_Credito.ParamByName(QStringLiteral("data_inicial"))->SetValue(DateEdit1->Date());
    Q_Identificao_Credito.ParamByName(QStringLiteral("data_final"))->SetValue(DateEdit2->Date());
    Q_Identificao_Credito.ParamByName(QStringLiteral("chave"))->SetValue(qint64(0));
    Q_Identificao_Credito.Open();
    // Called outright so that an empty result also resets the buttons, without depending on a
    // scroll event.
    AposRolar();
}

// Opens the list on a single credit, bypassing Edit2. The field keeps its text, so the next
// Edit2Exit, for instance on an insert, resolves that text and replaces the account set here.
void TF_Identificacao_Credito::AbreUmCredito(qint64 contaCorrente, const QDate& data, qint64 chave)
{
    sequencial_conta_corrente = contaCorrente;
    AbreCreditoUnico(Q_Identificao_Credito, CodigoEmpresa(), contaCorrente, data, chave);
    SQL_INICIAL_Filtro = Q_Identificao_Credito.SQL().Text();
    AposRolar();
}

// Brings the delete and reversal controls in line with the current row. It runs after scrolling
// and is called directly where rows change without a sure scroll.
void TF_Identificacao_Credito::AposRolar()
{
    auto& q = Q_Identificao_Credito;
    const bool temLinha = q.Active() && !q.IsEmpty();
    const bool exclui = temLinha && PodeExcluir(q.FieldByName("ORIGEM")->AsString(), !NO_Delete);
    B_Exclui->setEnabled(exclui);
    Exclui1->setEnabled(exclui);
    if (!temLinha) {
        bEstornar->setText(QStringLiteral("Esto&rnar"));
        bEstornar->setFixedWidth(72);
        bEstornar->setEnabled(false);
        // With no row the button returns to its starting look, and pEstornar must follow the
        // caption because bEstornarClick goes by it.
        pEstornar = true;
        return;
    }
    const Situacao s = SituacaoDoCredito(!q.FieldByName("DATA_IDENTIFICACAO")->IsNull(),
                                         !q.FieldByName("USUARIO_ESTORNO")->AsString().isEmpty());
    const qint64 id = q.FieldByName(kChave)->AsLargeInt();
    // The order of the tests matters: the database is asked about links only for a pending row
    // that is not being edited or inserted. Other rows scroll by without that query, and a new row
    // is not looked up before it is stored.
    const bool semVinculo = s == Situacao::Pendente && q.State() == DataSetState::Browse && sql::CreditoSemVinculo(id);
    const BotaoEstorno b = EstadoEstorno(s, semVinculo, !NO_Update);
    bEstornar->setText(b.estornar ? QStringLiteral("Esto&rnar") : b.legenda);
    bEstornar->setFixedWidth(b.largura);
    bEstornar->setEnabled(b.habilitado);
    // Remembers which of the two actions the caption now offers for this row.
    pEstornar = b.estornar;
}

void TF_Identificacao_Credito::bEstornarClick()
{
    auto& q = Q_Identificao_Credito;
    if (!q.Active() || q.IsEmpty())
        return;
    const qint64 id = q.FieldByName(kChave)->AsLargeInt();
    // pEstornar was set by AposRolar for the current row, so the click does what the caption says.
    // The update right goes along to both calls.
    if (pEstornar)
        sql::Estorna(id, !NO_Update);
    else
        sql::DesfazEstorno(id, !NO_Update);
    // The reversal is written straight to the database, not through the query, so the list is read
    // again to show the new state.
    b_executaClick();
}

void TF_Identificacao_Credito::B_NovoClick()
{
    // Refused before the detail window opens, so no row is inserted and no number is drawn from
    // the sequence.
    if (auto recusa = RecusaNovo(sequencial_conta_corrente)) {
        Erro(*recusa);
        return;
    }
    F_Identificacao_Credito_Detalhe->NovoRegistro(Q_Identificao_Credito);
    // The row is read back only when nothing is being edited or still waits in the cache, so
    // values that were not saved are not overwritten. The list may also be empty if the insert was
    // given up.
    if (Q_Identificao_Credito.State() == DataSetState::Browse && !Q_Identificao_Credito.IsEmpty() &&
        !Q_Identificao_Credito.UpdatesPending())
        AtualizaValueFields(kChave);
}

void TF_Identificacao_Credito::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    auto& q = Q_Identificao_Credito;
    const bool estornado = q.Active() && !q.IsEmpty() && !q.FieldByName("USUARIO_ESTORNO")->AsString().isEmpty();
    // An empty or closed list is passed as -1, the same value as an unresolved account, so one
    // check covers both cases.
    if (auto recusa = RecusaAltera(q.Active() && !q.IsEmpty() ? sequencial_conta_corrente : -1, estornado)) {
        Erro(*recusa);
        return;
    }
    F_Identificacao_Credito_Detalhe->AlteraRegistro(q);
    if (q.State() == DataSetState::Browse && !q.UpdatesPending())
        AtualizaValueFields(kChave);
}

void TF_Identificacao_Credito::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    auto& q = Q_Identificao_Credito;
    // The test AposRolar uses to enable the button, repeated so that a deletion does not depend on
    // the button's state alone.
    if (!q.Active() || q.IsEmpty() || !PodeExcluir(q.FieldByName("ORIGEM")->AsString(), !NO_Delete))
        return;  // only manual credits, with the delete right
    F_Identificacao_Credito_Detalhe->ExcluiRegistro(q);
    // The deletion puts another row, or none, in place, and the buttons must follow it.
    AposRolar();
}

void TF_Identificacao_Credito::B_PrintClick()
{
    TF_EntryGrid2::B_PrintClick();
    // Created for one use: the pointer destroys the window when the click ends, while the reports
    // behind it stay with this form.
    std::unique_ptr<TF_Rel_Identificacao_credito> janela(
        platform::ui::CreateForm<TF_Rel_Identificacao_credito>(Relatorios(), this));
    janela->ShowModal();
}

RelatoriosIdentificacaoCredito& TF_Identificacao_Credito::Relatorios()
{
    // Built at the first use and kept until FormDestroy. The header is handed over as a function,
    // so it reads the filters as they are when it is called, not as they were at creation.
    if (!relatorios_)
        relatorios_ = std::make_unique<RelatoriosIdentificacaoCredito>(Q_Identificao_Credito, [this] {
            CabecalhoRelatorio c;
            // Takes what follows the first ") ", so "3) Loja (A) Centro" gives "Loja (A) Centro".
            // A text without that separator gives an empty name.
            c.empresa = DBLookupComboBox1->currentText().section(QStringLiteral(") "), 1);
            c.conta = Edit2->text() + QStringLiteral(" - ") + Label14->text();
            c.banco = LabelCodigoBanco->text() + QStringLiteral(" - ") + LabelNomeBanco->text();
            c.agencia = LabelCodigoAgencia->text() + QStringLiteral(" - ") + LabelNomeAgencia->text();
            c.periodo = DateEdit1->text() + QStringLiteral(" à ") + DateEdit2->text();
            return c;
        });
    return *relatorios_;
}

void TF_Identificacao_Credito::AposInserir()
{
    auto& q = Q_Identificao_Credito;
    // Resolves the field again, since the account, agency, index and labels copied into the row
    // below come from its last run.
    Edit2Exit();
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(sequencial_conta_corrente);
    q.FieldByName("SEQUENCIAL_AGENCIA")->SetAsInteger(sequencial_agencia);
    const QDateTime agora = korva::RetornaDataServidor();
    // The credit's date is stored at midnight, whereas DATA_DEVOLUCAO below keeps the server's
    // time of day.
    q.FieldByName("DATA")->SetAsDateTime(QDateTime(agora.date(), QTime()));
    q.FieldByName("NUMERO_CONTA")->SetAsString(Edit2->text());
    q.FieldByName("NOME_CONTA")->SetValue(DoRotulo(Label14));
    q.FieldByName("CODIGO_BANCO")->SetValue(DoRotulo(LabelCodigoBanco));
    q.FieldByName("NOME_BANCO")->SetValue(DoRotulo(LabelNomeBanco));
    q.FieldByName("CODIGO_AGENCIA")->SetValue(DoRotulo(LabelCodigoAgencia));
    q.FieldByName("NOME_AGENCIA")->SetValue(DoRotulo(LabelNomeAgencia));
    q.FieldByName("CODIGO_INDICE")->SetAsInteger(indice_conta);
    q.FieldByName("DESCRICAO_INDICE")->SetAsString(indice_descr);
    // The number is drawn at insert, not at save, so the row has its key while it is edited. An
    // insert that is given up leaves a gap in the sequence.
    q.FieldByName(kChave)->SetAsInteger(korva::RetornaSequencial(QStringLiteral("korva_fin.sq_credito_indefinido")));
    q.FieldByName("VALOR")->SetAsDecimal(platform::Decimal());
    // PodeExcluir reads this origin, which is what lets a credit entered here be deleted later.
    q.FieldByName("ORIGEM")->SetAsString(QStringLiteral("M"));
    q.FieldByName("TIPO")->SetAsString(chamadaDoAcertoPasta ? QStringLiteral("A") : QStringLiteral("I"));
    q.FieldByName("DATA_DEVOLUCAO")->SetAsDateTime(agora);
    q.FieldByName("CODIGO_CLIENTE")->SetValue(codigoCliente);
}

// Every post, whoever posts: the checks first (a refusal leaves nothing made),
// then the return movement of a 'V' credit, inside the save's transaction,
// and the identification date the credit will have.
void TF_Identificacao_Credito::AntesDeGravar()
{
    auto& q = Q_Identificao_Credito;
    const bool novo = q.State() == DataSetState::Insert;
    CreditoAGravar conferir{novo,
                            q.FieldByName("TIPO")->AsString(),
                            q.FieldByName("TIPO_CRIACAO")->AsString(),
                            !q.FieldByName("DATA_ALTERACAO_TIPO")->IsNull(),
                            {},
                            std::nullopt};
    // The history and the kind of species are looked up for a new row only; for a changed one the
    // check receives them empty.
    if (novo) {
        const auto* historico = q.FieldByName("CODIGO_HISTORICO");
        conferir.historico = sql::LeHistorico(historico->IsNull() ? std::nullopt
                                                                  : std::optional<qint64>(historico->AsLargeInt()));
        conferir.tipoEspecie = sql::TipoEspecie(q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString());
    }
    const auto data = [&](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsDateTime().date(); };
    // The three checks are evaluated together, and a single refusal is shown to the user.
    const auto recusa = korva::liquidacao::PrimeiraRecusa(
        {RecusaAoGravar(conferir),
         korva::liquidacao::RecusaNegativo(q.FieldByName("VALOR")->AsDecimal(), QStringLiteral("do crédito")),
         korva::liquidacao::RecusaDatas({data("DATA"), data("DATA_ALTERACAO_TIPO"), data("DATA_DEVOLUCAO")})});
    if (recusa) {
        Erro(*recusa);
        // Ends the post after the message has been shown, before the movement calls below have
        // changed anything.
        platform::Abort();
    }

    // Removes movement data left by the AposGravar of an earlier save, so it cannot be taken for
    // this row's.
    korva::sql::Executa(QStringLiteral("CALL pkg_credito_indefinido.clear_movimento_bancario()"));
    // A credit that already carries a return movement key must not get a second movement when it
    // is posted again.
    if (PrecisaMovimentoDevolucao(conferir.tipo, !q.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO")->IsNull()))
        GeraMovimentoDevolucao();
    // Comes after the return movement because the decision looks at the key that
    // GeraMovimentoDevolucao has just put in the row.
    MostraDataIdentificacao();
}

// Makes the return movement from the row's own values and stores its key in the row. A failure
// rolls back, shows the message and aborts the post, so the credit is not posted without its
// movement.
void TF_Identificacao_Credito::GeraMovimentoDevolucao()
{
    auto& q = Q_Identificao_Credito;
    const auto* historico = q.FieldByName("HISTORICO_BANCARIO_DEVOLUCAO");
    sql::DevolucaoCredito d{q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt(),
                            CodigoEmpresa(),
                            q.FieldByName("DATA_DEVOLUCAO")->AsDateTime().date(),
                            historico->IsNull() ? std::nullopt : std::optional<qint64>(historico->AsLargeInt()),
                            q.FieldByName("ESPECIE_MOVIMENTO_DEVOLUCAO")->AsString(),
                            q.FieldByName("DOCUMENTO_DEVOLUCAO")->AsString(),
                            q.FieldByName("VALOR")->AsDecimal()};
    qint64 chave = 0;
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    try {
        chave = sql::GeraMovimentoDevolucao(transacao, d);
        transacao.Commit();
    } catch (const std::exception&) {
        transacao.Rollback();
        Erro(kFalhaMovimentoDevolucao);
        platform::Abort();
    }
    // Set after the commit, so the row never carries the key of a movement that was rolled back
    // here.
    q.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO")->SetAsInteger(chave);
    // Should the save be undone after this, the row must make its movement again.
    platform::db::Transaction desfazer(korva::BancoCompartilhado());
    // This transaction runs no statement of its own; it serves to register the undo action with
    // the save around it.
    desfazer.AoDesfazer([this] {
        auto& c = Q_Identificao_Credito;
        // The undo may come when the post is over and the row is back in browse state, where a
        // field cannot be changed without Edit.
        if (c.State() == DataSetState::Browse)
            c.Edit();
        c.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO")->Clear();
    });
    desfazer.Commit();
}

// The row shows the identification date the save gives the stored credit
// (written once its row is, AposEscrever): today when what is identified
// reaches the value being saved or a return movement is recorded, none
// otherwise.
void TF_Identificacao_Credito::MostraDataIdentificacao()
{
    auto& q = Q_Identificao_Credito;
    platform::db::Field* data = q.FieldByName("DATA_IDENTIFICACAO");
    // For example, a value of 100.00 with 100.00 identified gets today's date; with 60.00
    // identified and no return movement it gets none. The last argument tells whether the row
    // already has a date.
    const DataIdentificacao decisao = NovaDataIdentificacao(
        q.FieldByName("VALOR")->AsDecimal(), sql::TotalIdentificado(q.FieldByName(kChave)->AsLargeInt()),
        !q.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO")->IsNull(), !data->IsNull());
    // Any decision other than these two leaves the field as it stands.
    if (decisao == DataIdentificacao::Limpar)
        data->Clear();
    else if (decisao == DataIdentificacao::Marcar)
        data->SetAsDateTime(QDateTime(korva::RetornaDataServidor().date(), QTime(0, 0)));
}

// The movement data the database makes the new credit's movement from, or
// keeps a saved credit's movement in line with.
void TF_Identificacao_Credito::AposGravar()
{
    auto& q = Q_Identificao_Credito;
    const auto* historico = q.FieldByName("CODIGO_HISTORICO");
    // The post has only placed the row in the cache, so this data is in the database session
    // before the row itself is written.
    korva::sql::Executa(QStringLiteral("CALL pkg_credito_indefinido.set_movimento_bancario(:conta, :data, :historico,"
                                       " :especie, :documento, :empresa)"),
                        {{"conta", q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt()},
                         {"data", q.FieldByName("DATA")->AsDateTime().date()},
                         {"historico", historico->IsNull() ? QVariant() : QVariant(historico->AsLargeInt())},
                         {"especie", Texto(q, "CODIGO_ESPECIE_MOVIMENTO")},
                         {"documento", Texto(q, "DOCUMENTO")},
                         {"empresa", CodigoEmpresa()}});
}

void TF_Identificacao_Credito::btnPorTituloClick()
{
    // Declared before the window so that it is destroyed after it; the window uses it to read the
    // company and to run the list again.
    ListaParaPorTitulo lista(*this);
    TF_Identificacao_Credito_Por_Titulo janela(lista, this);
    janela.Edit_Conta->setText(Edit2->text());
    janela.DateEdit1->SetDate(DateEdit1->Date());
    janela.DateEdit2->SetDate(DateEdit2->Date());
    janela.Combo_Empresa->setCurrentIndex(janela.Combo_Empresa->findData(CodigoEmpresa()));
    // The date of the current credit serves as base date; without a row, the server's date does.
    janela.Data_Base = Q_Identificao_Credito.Active() && !Q_Identificao_Credito.IsEmpty()
                           ? Q_Identificao_Credito.FieldByName(QStringLiteral("DATA"))->AsDateTime().date()
                           : korva::RetornaDataServidor().date();
    // Company, account text and dates must be filled in before this. The account is resolved from
    // them and the search is then run, so the window already has its result when it is shown.
    janela.ContaExit();
    janela.b_executa->click();
    janela.ShowModal();
}
