/*
 * Runs a window where billing instructions are gathered in a pending list for open receivable
 * titles and then written to the database together. Titles come from Q_Titulo; adding copies the
 * current or selected ones, with the instruction typed in the window, into the in-memory set
 * Q_Instrucao, which the lines grid and the detail dialog share. valor_total follows that set line
 * by line, and AtualizaTotais shows it and switches the buttons. Confirming hands the lines to
 * ConfirmaInstrucoes, empties the list and reopens the titles without those already instructed.
 * When devolucao is set, the window also proposes complements, picks the instruction from the
 * finance parameters and compares totals before closing.
 */
#include "src/receivables/U_Instrucao_Titulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/ControlFocus.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/RegrasInstrucaoTitulo.h"
#include "src/receivables/SQLInstrucaoDevolucao.h"
#include "src/receivables/TContaCorrente.h"
#include "src/receivables/U_Instrucao_Titulo_Detalhe.h"

#include "ui_U_Instrucao_Titulo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

using namespace platform::ui;
using namespace korva::titulo_receber;
using platform::Decimal;
using platform::db::FieldType;

namespace {

const QString kAtencao = QStringLiteral(".:: Atenção ::.");
// Shown in place of a description while no code has been resolved.
const QString kNenhum = QStringLiteral("< Nenhum >");

// Turns typed text into a code and keeps "no code" apart from code 0: " 12 " gives 12, while ""
// and "12a" give an invalid QVariant. Callers bind the result to queries or test isValid(), so
// returning 0 for bad text would change their meaning.
QVariant Codigo(const QString& texto)
{
    bool numero = false;
    const qint64 valor = texto.trimmed().toLongLong(&numero);
    return numero ? QVariant(valor) : QVariant();
}

// Today at midnight: QDateTime replaces an invalid time with 00:00 when the date is valid. Pending
// lines therefore start with a date that has no time of day.
QDateTime Hoje() { return QDateTime(platform::Clock::Now().date(), QTime()); }

void Aviso(const QString& texto, unsigned icone = MB_ICONWARNING) { MessageBox(texto, kAtencao, icone); }

}  // namespace

// How a new pending line is typed (step 3 of adding).
struct ModoLinha {
    // Comes from ComplementoDoTipo: whether the complement can be edited, its input mask and, for
    // some kinds, a fixed text. It is worked out once per click and reused for each line prepared
    // in that click.
    ModoComplemento complemento;
};

// What a pending line gets from its title and the window.
struct ValoresLinha {
    QDateTime data;
    // Unset means "leave what the line already holds", such as a fixed or proposed complement. An
    // empty string is a value and overwrites it.
    std::optional<QString> complemento;
    // Follows the same rule as complemento: unset leaves the field alone.
    std::optional<QString> observacao;
};

// Builds the window and wires its events but opens no data set; that waits for FormCreate and
// FormShow. The order matters inside: widgets before the member pointers, and the fields of
// Q_Instrucao before their labels and formats.
TF_Instrucao_Titulo::TF_Instrucao_Titulo(QObject* owner)
    : TF_Single_Form(owner), Q_Titulo(&Data_Base()), Q_Empresa(&Data_Base()),
      ui_(std::make_unique<Ui::TF_Instrucao_Titulo>())
{
    SetName(QStringLiteral("F_Instrucao_Titulo"));
    SetCaption(QStringLiteral("Instruções"));
    // Has to run before the assignments below, which copy the widget pointers as they stand at
    // that moment.
    MontaCorpo(*this, *ui_);
    ComboBox1 = ui_->ComboBox1;
    ComboBox2 = ui_->ComboBox2;
    CheckBox1 = ui_->CheckBox1;
    DBLookupComboBox1 = ui_->DBLookupComboBox1;
    B_Pesquisa = ui_->B_Pesquisa;
    b_seleciona = ui_->b_seleciona;
    Edit_Instrucao = ui_->Edit_Instrucao;
    b_instrucao = ui_->b_instrucao;
    Lb_Instrucao = ui_->Lb_Instrucao;
    Edit_Especie = ui_->Edit_Especie;
    b_especie = ui_->b_especie;
    Lb_Especie = ui_->Lb_Especie;
    pnlContaCorrente = ui_->pnlContaCorrente;
    EdtEmpresaLocal = ui_->EdtEmpresaLocal;
    b_pesquisaEmpresaLocal = ui_->b_pesquisaEmpresaLocal;
    lblDescricaoEmpresaLocal = ui_->lblDescricaoEmpresaLocal;
    EdtContaCorrente = ui_->EdtContaCorrente;
    b_pesquisaContaCorrente = ui_->b_pesquisaContaCorrente;
    lblDescricaoContaCorrente = ui_->lblDescricaoContaCorrente;
    lblDescricaoBanco = ui_->lblDescricaoBanco;
    lblDescricaoAgencia = ui_->lblDescricaoAgencia;
    DBGrid1 = ui_->DBGrid1;
    DBGrid2 = ui_->DBGrid2;
    b_adiciona = ui_->b_adiciona;
    b_remove = ui_->b_remove;
    b_confirmar = ui_->b_confirmar;
    Label6 = ui_->Label6;

    // This is a default text. FormShow takes whatever the query holds at that moment as its base,
    // so the creator can put another query here before showing the window.
    Q_Titulo.SQL().SetText(SqlTitulosAbertosDoPedido());
    Q_Titulo.BeforeOpen = [this](platform::db::DataSet&) { Q_TituloBeforeOpen(); };
    Q_Titulo.AfterOpen = [this](platform::db::DataSet&) { Q_TituloAfterOpen(); };
    // The extra row with code 0 means all companies, and FormCreate looks for that 0 to preselect
    // it. ORDER BY 2 sorts the whole union by name, not just its second half.
    Q_Empresa.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #5123*/ codigo_empresa, razao_social
  FROM korva_fis.empresa
 WHERE korva.permissao_empresa(codigo_empresa) = 1
UNION ALL
SELECT 0, '<Todas>'
 ORDER BY 2)SQL"));

    // Layout of a pending line: field name, type and, for text, the maximum size; 0 where a size
    // does not apply. PreencheLinha and b_confirmarClick reach the fields by these names, so a
    // rename has to be made in all three places.
    const std::pair<const char*, std::pair<FieldType, int>> campos[] = {
        {"SEQUENCIAL_TITULO_RECEBER", {FieldType::LargeInt, 0}}, {"NUMERO_TITULO", {FieldType::String, 30}},
        {"NUMERO_TITULO_BANCO", {FieldType::String, 30}},        {"DATA_VENCIMENTO", {FieldType::DateTime, 0}},
        {"VALOR", {FieldType::BCD, 0}},                          {"FAVORECIDO", {FieldType::String, 40}},
        {"CODIGO_INSTRUCAO_COBRANCA", {FieldType::LargeInt, 0}}, {"DATA", {FieldType::DateTime, 0}},
        {"USUARIO", {FieldType::String, 30}},                    {"COMPLEMENTO", {FieldType::String, 30}},
        {"DESCRICAO_INSTRUCAO", {FieldType::String, 40}},        {"ID_ESPECIE_COBRANCA", {FieldType::LargeInt, 0}},
        {"OBSERVACAO", {FieldType::String, 1024}},               {"SEQUENCIAL_CONTA_CORRENTE", {FieldType::LargeInt, 0}}};
    for (const auto& [nome, tipo] : campos)
        Q_Instrucao.AddField(QLatin1String(nome), tipo.first, tipo.second);
    Q_Instrucao.FieldByName("VALOR")->DisplayFormat = QStringLiteral(",0.00");
    // The lines grid shows what the user reads; the keys it carries stay hidden.
    const std::pair<const char*, const char*> legendas[] = {
        {"NUMERO_TITULO", "Título"},          {"NUMERO_TITULO_BANCO", "Nosso Número"},
        {"DATA_VENCIMENTO", "Vencimento"},    {"VALOR", "Valor"},
        {"FAVORECIDO", "Favorecido"},         {"DESCRICAO_INSTRUCAO", "Instrução"},
        {"COMPLEMENTO", "Complemento"},       {"DATA", "Data"},
        {"USUARIO", "Usuário"},               {"OBSERVACAO", "Observação"}};
    // Field names are plain ASCII and go through QLatin1String, but the captions carry accents and
    // have to be decoded as UTF-8.
    for (const auto& [nome, legenda] : legendas)
        Q_Instrucao.FieldByName(QLatin1String(nome))->SetDisplayLabel(QString::fromUtf8(legenda));
    for (const char* chave : {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_INSTRUCAO_COBRANCA", "ID_ESPECIE_COBRANCA",
                              "SEQUENCIAL_CONTA_CORRENTE"})
        Q_Instrucao.FieldByName(QLatin1String(chave))->Visible = false;

    DBGrid1->SetDataSource(&DS_Titulo);
    // MultiSelect is what lets b_adicionaClick treat several titles in one go. The lines grid
    // below goes without it because b_removeClick deletes just the current line.
    DBGrid1->SetOptions(DBGrid::RowSelect | DBGrid::MultiSelect | DBGrid::AlwaysShowSelection);
    DBGrid1->SetReadOnly(true);
    DBGrid1->OnTitleClick = [this](GridColumn& coluna) { DBGrid1TitleClick(coluna.FieldName()); };
    DBGrid2->SetDataSource(&DS_Instrucao);
    DBGrid2->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    DBGrid2->SetReadOnly(true);

    On(b_instrucao, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_instrucaoClick);
    On(b_especie, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_especieClick);
    On(b_pesquisaEmpresaLocal, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_pesquisaEmpresaLocalClick);
    On(b_pesquisaContaCorrente, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_pesquisaContaCorrenteClick);
    On(b_adiciona, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_adicionaClick);
    On(b_remove, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_removeClick);
    On(b_confirmar, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_confirmarClick);
    On(b_seleciona, &QPushButton::clicked, this, &TF_Instrucao_Titulo::b_selecionaClick);
    // Leaving one of these fields validates its code and refreshes the labels that depend on it.
    // The search buttons reach the same checks by calling them directly, as setting the text in
    // code moves no focus.
    const std::pair<QLineEdit*, void (TF_Instrucao_Titulo::*)()> saidas[] = {
        {Edit_Instrucao, &TF_Instrucao_Titulo::Edit_InstrucaoExit},
        {Edit_Especie, &TF_Instrucao_Titulo::Edit_EspecieExit},
        {EdtEmpresaLocal, &TF_Instrucao_Titulo::EdtEmpresaLocalExit},
        {EdtContaCorrente, &TF_Instrucao_Titulo::EdtContaCorrenteExit}};
    const std::pair<QLineEdit*, QPushButton*> f3[] = {{Edit_Instrucao, b_instrucao},
                                                      {Edit_Especie, b_especie},
                                                      {EdtEmpresaLocal, b_pesquisaEmpresaLocal},
                                                      {EdtContaCorrente, b_pesquisaContaCorrente}};
    for (const auto& [campo, handler] : saidas) {
        // A plain copy is needed because a structured binding cannot be captured directly by a
        // lambda before C++20. The init capture b = botao further down serves the same purpose.
        const auto saida = handler;
        OnEvent(campo, QEvent::FocusOut, [this, saida](QEvent& evento) {
            // A message box or a look-up taking the focus is no exit.
            if (IsControlExit(static_cast<QFocusEvent&>(evento)))
                (this->*saida)();
            return false;
        });
    }
    for (const auto& [campo, botao] : f3) {
        auto* tecla = new QAction(campo);
        tecla->setShortcut(QKeySequence(Qt::Key_F3));
        // The four fields share the F3 key. Limiting each action to its own widget makes the
        // focused field answer, where a window-wide context would leave the key ambiguous.
        tecla->setShortcutContext(Qt::WidgetShortcut);
        campo->addAction(tecla);
        On(tecla, &QAction::triggered, [b = botao] {
            if (b->isEnabled())
                b->click();
        });
    }
    // Insert in the titles grid adds, Ctrl+Del in the lines grid removes.
    auto* adiciona = new QAction(DBGrid1);
    adiciona->setShortcut(QKeySequence(Qt::Key_Insert));
    adiciona->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(adiciona);
    On(adiciona, &QAction::triggered, [this] {
        // The handler is called directly, not through the button, so the button's disabled state
        // has to be tested here. Without the test, Insert would go on to the add steps with an
        // empty title list.
        if (b_adiciona->isEnabled())
            b_adicionaClick();
    });
    auto* remove = new QAction(DBGrid2);
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    remove->setShortcutContext(Qt::WidgetShortcut);
    DBGrid2->addAction(remove);
    On(remove, &QAction::triggered, [this] {
        // Same reason as for Insert: a direct call does not pass through the button's own disabled
        // check.
        if (b_remove->isEnabled())
            b_removeClick();
    });
    resize(1000, 640);
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() { FormDestroy(); }

// Creates what the other methods use without testing for null: the detail dialog and
// contaCorrenteSelecionada. It must therefore run before lines are added or LimpaEspecie is
// called.
void TF_Instrucao_Titulo::FormCreate()
{
    TF_Single_Form::FormCreate();
    F_Instrucao_Titulo_Detalhe = CreateForm<TF_Instrucao_Titulo_Detalhe>(this);
    // Binds the dialog to the same data source as the lines grid, so the dialog edits the current
    // pending record itself and its answers can be read back from Q_Instrucao.
    F_Instrucao_Titulo_Detalhe->Vincula(DS_Instrucao);
    Q_Empresa.Open();
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        DBLookupComboBox1->addItem(Q_Empresa.FieldByName("RAZAO_SOCIAL")->AsString(),
                                   Q_Empresa.FieldByName("CODIGO_EMPRESA")->AsLargeInt());
    // Selects the "<Todas>" row through its code 0, because its position depends on how the names
    // sort. If the code were not found, index -1 would leave the box without a selection.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(qint64(0)));
    contaCorrenteSelecionada = std::make_unique<TContaCorrente>();
}

void TF_Instrucao_Titulo::FormDestroy()
{
    TF_Single_Form::FormDestroy();
    contaCorrenteSelecionada.reset();
}

// Puts the window in its starting state at each showing: pending set reopened, total at zero, no
// ordering, and no exclusion of instructed titles. It also loads the finance parameters that the
// later handlers read.
void TF_Instrucao_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    pnlContaCorrente->hide();
    korva::LimpaClausulaIn(0);
    korva::LimpaClausulaIn(5);
    Lb_Especie->setText(kNenhum);
    Q_Instrucao.Close();
    Q_Instrucao.Open();
    // The total is kept by adding and subtracting, not recomputed from the lines, so it has to be
    // zeroed wherever the pending set is reopened. Atualiza_Dados does the same pair of steps.
    valor_total = Decimal();
    AtualizaTotais();
    const QVariant empresa = korva::RetornaEmpresa();
    // Stays open after this method: Edit_EspecieExit and FormCloseQuery read its columns later.
    // The company may have no row, which is why readers test IsEmpty first. A column that
    // ColunaInstrucaoDaEspecie can name must also be in this SELECT.
    parametrosFinanceiro_ = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #5123*/ codigo_instrucao_cobranca,
       codigo_instrucao_parcial, codigo_instrucao_integral, instrucao_parcial_deposito, instrucao_integral_deposito,
       classificacao_sem_envio, classificacao_com_envio, devolucao_outra_venda_c_envio, devolucao_outra_venda_s_envio
  FROM korva_fin.parametros
 WHERE codigo_empresa = :empresa)SQL"),
                                             {{"empresa", empresa}});
    // With no parameter row this stays invalid, and b_instrucaoClick then lists instructions
    // without an upper limit on the code.
    codigoInstrucaoCobrancaMaximo_ = parametrosFinanceiro_->IsEmpty()
                                         ? QVariant()
                                         : parametrosFinanceiro_->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value();
    // The creator's text, kept so that the window's own condition and
    // ordering are added to it and never to each other.
    sqlBaseTitulos_ = Q_Titulo.SQL().Text();
    ordemTitulos_.clear();
    excluiInstruidos_ = false;
    // The titles may already have been opened before the window is shown, so the test of
    // Q_TituloAfterOpen is repeated here, with Active checked first.
    b_adiciona->setEnabled(Q_Titulo.Active() && !Q_Titulo.IsEmpty());
}

// Fills the local company at each opening, including those that follow a sort or a confirmation.
// The parameter is looked up with FindParam because the query text can vary and need not contain
// it.
void TF_Instrucao_Titulo::Q_TituloBeforeOpen()
{
    if (platform::db::Param* local = Q_Titulo.Params().FindParam(QStringLiteral("codigo_empresa_local")))
        local->SetValue(Codigo(EdtEmpresaLocal->text()));
}

// Runs after each opening, so captions and formats also survive a new ordering. Columns are found
// with FindField because the title query can vary: one that is absent is skipped instead of
// raising an error.
void TF_Instrucao_Titulo::Q_TituloAfterOpen()
{
    if (platform::db::Field* valor = Q_Titulo.FindField(QStringLiteral("VALOR")))
        valor->DisplayFormat = QStringLiteral(",0.00");
    // The return's query names these columns in lower case: captions of their own.
    const std::pair<const char*, const char*> legendas[] = {
        {"NUMERO_TITULO_BANCO", "Nosso Número"}, {"ABATIMENTO", "Abatimento"}, {"VALOR_ABERTO", "Valor Aberto"}};
    for (const auto& [nome, legenda] : legendas)
        if (platform::db::Field* campo = Q_Titulo.FindField(QLatin1String(nome))) {
            campo->SetDisplayLabel(QString::fromUtf8(legenda));
            // A format already set is kept, and the bank's title number is left out because it is
            // an identifier, not an amount.
            if (campo->DisplayFormat.isEmpty() && QLatin1String(nome) != QLatin1String("NUMERO_TITULO_BANCO"))
                campo->DisplayFormat = QStringLiteral(",0.00");
        }
    b_adiciona->setEnabled(!Q_Titulo.IsEmpty());
}

// Rebuilds the title query from the saved base each time, so repeated sorts do not pile up. The
// condition joins the base first and the result is then wrapped: ordering by Valor gives SELECT *
// FROM (base plus condition) X ORDER BY "Valor".
void TF_Instrucao_Titulo::AbreTitulosComFiltro()
{
    QString texto = sqlBaseTitulos_;
    // The condition is added as raw text straight after the base, so a base query must end where a
    // condition can follow, with no ORDER BY of its own at the end.
    if (excluiInstruidos_)
        texto += QLatin1Char('\n') + CondicaoSemTitulosInstruidos();
    if (!ordemTitulos_.isEmpty()) {
        QString campo = ordemTitulos_;
        // Inside a quoted SQL identifier a double quote is written twice: a"b becomes "a""b".
        // Quoting also keeps accents, spaces and letter case, so the name must match the column
        // exactly.
        campo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        texto = QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X\n/* Clausula ORDER BY T */\nORDER BY \"") +
                campo + QLatin1Char('"');
    }
    // The text is replaced while the query is closed. Opening it then fires both handlers, which
    // fill the local company parameter, restore the captions and decide whether b_adiciona is
    // enabled.
    Q_Titulo.Close();
    Q_Titulo.SQL().SetText(texto);
    Q_Titulo.Open();
}

void TF_Instrucao_Titulo::ReabreTitulos() { AbreTitulosComFiltro(); }

// Stores the column before reopening, so the order also holds for later reopenings after a
// confirmation or a withdrawal. The order is ascending; a second click on the same title builds
// the same query again.
void TF_Instrucao_Titulo::DBGrid1TitleClick(const QString& campo)
{
    platform::ui::WaitCursor espera;
    ordemTitulos_ = campo;
    AbreTitulosComFiltro();
}

// Marks the rows by zero-based position. b_adicionaClick adds 1 to such a position to get the
// record number.
void TF_Instrucao_Titulo::b_selecionaClick()
{
    for (int linha = 0; linha < Q_Titulo.RecordCount(); ++linha)
        DBGrid1->SelectRow(linha);
}

// Clears the charge kind together with what hangs on it: local company, account, their labels and
// the loaded account. It does not touch whether Edit_Especie is enabled, nor the instruction code;
// Edit_InstrucaoExit decides the former.
void TF_Instrucao_Titulo::LimpaEspecie()
{
    for (QLineEdit* campo : {Edit_Especie, EdtEmpresaLocal, EdtContaCorrente})
        campo->clear();
    Lb_Especie->setText(kNenhum);
    for (QLabel* rotulo : {lblDescricaoEmpresaLocal, lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia})
        rotulo->clear();
    pnlContaCorrente->hide();
    contaCorrenteSelecionada->limpaDados();
}

// Resolves the typed instruction and decides whether the charge kind can be changed. The label is
// reset first, so a refused code leaves "< Nenhum >" and not the previous description.
void TF_Instrucao_Titulo::Edit_InstrucaoExit()
{
    Lb_Instrucao->setText(kNenhum);
    bool alteraEspecie = false;
    if (!Edit_Instrucao->text().trimmed().isEmpty()) {
        const TipoInstrucao tipo = LeTipoInstrucao(Codigo(Edit_Instrucao->text()));
        if (!tipo.existe) {
            MessageDlg(QStringLiteral("Instrução cobrança inválida !"), mtError, {mbOK});
            Edit_Instrucao->setFocus();
            // Abort has to leave the method here: the steps below take for granted that tipo was
            // found and is permitted.
            platform::Abort();
        }
        if (!tipo.permitido) {
            MessageDlg(MensagemSemPermissaoNoTipo(tipo.descricao), mtInformation, {mbOK});
            platform::Abort();
        }
        Lb_Instrucao->setText(tipo.descricao);
        // Just the kinds marked "I" change the charge kind. For the others, and for an empty
        // field, the charge fields are disabled and emptied, so no leftover code can reach a
        // pending line.
        alteraEspecie = tipo.campoModificacao == QLatin1String("I");
    }
    Edit_Especie->setEnabled(alteraEspecie);
    b_especie->setEnabled(alteraEspecie);
    if (alteraEspecie)
        Edit_Especie->setFocus();
    else
        LimpaEspecie();
}

void TF_Instrucao_Titulo::b_instrucaoClick()
{
    QString texto = QStringLiteral(R"SQL(SELECT /*PRG #5123*/ upper(descricao) "Descrição", codigo_instrucao_cobranca "Código"
  FROM korva_fin.instrucao_cobranca
 WHERE pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1)SQL");
    TF_PesquisaGlobal2::ValoresParametros valores;
    // The condition and its value are added under one test, so the query has no parameter without
    // a value and no value without a parameter.
    if (codigoInstrucaoCobrancaMaximo_.isValid() && !codigoInstrucaoCobrancaMaximo_.isNull()) {
        texto += QStringLiteral("\n   AND codigo_instrucao_cobranca <= :maximo");
        valores << qMakePair(QStringLiteral("maximo"), codigoInstrucaoCobrancaMaximo_);
    }
    const QVariant escolhido = F_PesquisaGlobal2->Open(texto, valores, 2, 1, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Edit_Instrucao->setText(escolhido.toString());
    // Setting the text does not count as leaving the field, so the check is called by hand to fill
    // the description and to enable or clear the charge fields.
    Edit_InstrucaoExit();
}

void TF_Instrucao_Titulo::b_especieClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT /*PRG #5123*/ id_especie_cobranca "Código", descricao "Descrição"
  FROM korva_fin.especie_cobranca)SQL"),
        1, 2, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Edit_Especie->setText(escolhido.toString());
    Edit_EspecieExit();
}

// Shows the name of the charge kind, opens the account panel when the kind needs one and, for a
// return, replaces the instruction with the one from the finance parameters. Empty text is refused
// with a message and Abort; an unknown code just resets the label.
void TF_Instrucao_Titulo::Edit_EspecieExit()
{
    if (Edit_Especie->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), mtWarning, {mbOK});
        platform::Abort();
    }
    const auto especie = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #5123*/ descricao, tipo,
       coalesce(cobranca_eletronica, 0) AS cobranca_eletronica
  FROM korva_fin.especie_cobranca
 WHERE id_especie_cobranca = :especie)SQL"),
                                          {{"especie", Codigo(Edit_Especie->text())}});
    // Hidden before the result is examined, so an unknown code or another kind leaves it hidden.
    // The panel's visibility matters beyond display: b_adicionaClick and PreencheLinha read it as
    // "this line needs an account".
    pnlContaCorrente->hide();
    if (especie->IsEmpty()) {
        Lb_Especie->setText(kNenhum);
        return;
    }
    Lb_Especie->setText(especie->FieldByName("DESCRICAO")->AsString());
    // The type is trimmed before comparing, so a padded "CO  " matches as well.
    if (especie->FieldByName("TIPO")->AsString().trimmed() == QLatin1String("CO"))
        pnlContaCorrente->show();
    if (!devolucao || !parametrosFinanceiro_ || parametrosFinanceiro_->IsEmpty())
        return;
    // The rule returns the name of a parameter column, chosen from the return's context and from
    // whether the kind is charged electronically. The coalesce in the query makes a null flag
    // count as not electronic. An empty name means the instruction stays as it is.
    const QString coluna =
        ColunaInstrucaoDaEspecie(contextoDevolucao, especie->FieldByName("COBRANCA_ELETRONICA")->AsInteger() == 1);
    if (coluna.isEmpty())
        return;
    const QVariant codigo = parametrosFinanceiro_->FieldByName(coluna)->Value();
    // Edit_InstrucaoExit is deliberately not run: for a kind that does not change the charge it
    // would call LimpaEspecie and wipe the code just typed. A null parameter empties the field.
    Edit_Instrucao->setText(codigo.isValid() && !codigo.isNull() ? codigo.toString() : QString());
    Lb_Instrucao->setText(korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.INSTRUCAO_COBRANCA"),
                                                   QStringLiteral("DESCRICAO"),
                                                   QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), codigo)
                              .toString());
}

// With openLookUp the search comes first, but in both cases the code in the field is then checked
// by reading its name. A dismissed search keeps the previous text, which is still checked; an
// empty field ends without a message.
void TF_Instrucao_Titulo::SelecionaEmpresaLocal(bool openLookUp)
{
    if (openLookUp && b_pesquisaEmpresaLocal->isEnabled()) {
        const QVariant escolhida = F_PesquisaGlobal2->Open(
            QStringLiteral(R"SQL(SELECT /*PRG #5123*/ codigo_empresa "Código", razao_social "Razão Social"
  FROM korva_fis.empresa
 ORDER BY codigo_empresa)SQL"),
            1, 2, 1, pgWordSearch);
        if (escolhida.isValid() && !escolhida.isNull())
            EdtEmpresaLocal->setText(escolhida.toString());
    }
    if (EdtEmpresaLocal->text().trimmed().isEmpty())
        return;
    const QVariant nome = korva::sql::Valor(
        QStringLiteral("SELECT /*PRG #5123*/ razao_social FROM korva_fis.empresa WHERE codigo_empresa = :empresa"),
        {{"empresa", Codigo(EdtEmpresaLocal->text())}});
    if (nome.isValid() && !nome.isNull()) {
        lblDescricaoEmpresaLocal->setText(nome.toString());
        // The search itself does nothing for a return.
        return;
    }
    Aviso(QStringLiteral("Empresa Local não cadastrada!"));
    lblDescricaoEmpresaLocal->clear();
    EdtEmpresaLocal->setFocus();
}

// Finds one account for the charge kind's bank and the local company, and loads it into
// contaCorrenteSelecionada. With openLookUp the user picks from a list; without it the typed
// number is used. It returns true just when the account was loaded and its labels filled, which
// b_adicionaClick relies on.
bool TF_Instrucao_Titulo::SelecionaContaCorrente(bool openLookUp)
{
    if (Edit_Especie->text().trimmed().isEmpty()) {
        Aviso(QStringLiteral("Informe a Epécie de Cobrança!"));
        Edit_Especie->setFocus();
        return false;
    }
    const auto especie = korva::sql::Abre(
        QStringLiteral("SELECT /*PRG #5123*/ codigo_banco FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = :especie"),
        {{"especie", Codigo(Edit_Especie->text())}});
    if (especie->IsEmpty()) {
        Aviso(QStringLiteral("Espécie de Cobrança não cadastrada!"));
        return false;
    }
    if (especie->FieldByName("CODIGO_BANCO")->IsNull()) {
        Aviso(QStringLiteral("Banco não informado na Epécie de Cobrança!"));
        return false;
    }
    const QVariant banco = especie->FieldByName("CODIGO_BANCO")->AsLargeInt();
    const QVariant empresaLocal = Codigo(EdtEmpresaLocal->text());
    // Invalid for empty and for non-numeric text alike, so both get the same message.
    if (!empresaLocal.isValid()) {
        Aviso(QStringLiteral("Informe a Empresa Local!"), MB_ICONINFORMATION);
        return false;
    }
    // Accepts accounts of the local company and of companies that list it as a branch. If 12 is a
    // branch of 3, choosing 12 offers the accounts of both. The quoted aliases are used as column
    // names by the outer query below, so they must be changed together.
    const QString candidatas = QStringLiteral(R"SQL(SELECT /*PRG #5123*/ c.numero_conta "Número", c.nome "Descrição",
       b.codigo_banco "Banco", b.nome "Nome Banco", a.codigo_agencia "Agência", a.nome "Nome Agência",
       c.sequencial_conta_corrente "Chave"
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE b.codigo_banco = :banco
   AND (c.codigo_empresa = :empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
 ORDER BY b.codigo_banco, c.numero_conta)SQL");
    const TF_PesquisaGlobal2::ValoresParametros valores{qMakePair(QStringLiteral("banco"), banco),
                                                           qMakePair(QStringLiteral("empresa"), empresaLocal)};
    // 0 stands for "no key chosen": an invalid or null search result also becomes 0 through
    // toLongLong, and no key condition is then added.
    qint64 chave = 0;
    if (openLookUp && b_pesquisaContaCorrente->isEnabled())
        chave = F_PesquisaGlobal2->Open(candidatas, valores, 7, 1, 1, pgWordSearch).toLongLong();
    if (EdtContaCorrente->text().trimmed().isEmpty() && !openLookUp) {
        Aviso(QStringLiteral("Conta Corrente não Informada!") + QLatin1Char('\r') +
              QStringLiteral("Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."));
        EdtContaCorrente->setFocus();
        return false;
    }
    // WHERE 1 = 1 lets each optional condition start with AND. The tests that add a condition are
    // repeated where its parameter is bound, here and for the search further down; they must stay
    // identical. A typed number with no key adds just the :numero condition.
    QString restrita = QStringLiteral("SELECT * FROM (") + candidatas + QStringLiteral(") X WHERE 1 = 1");
    auto contas = std::make_unique<platform::db::Query>(&Data_Base());
    if (!openLookUp)
        restrita += QStringLiteral(" AND X.\"Número\" = :numero");
    if (chave != 0)
        restrita += QStringLiteral(" AND X.\"Chave\" = :chave");
    contas->SQL().SetText(restrita);
    contas->ParamByName(QStringLiteral("banco"))->SetValue(banco);
    contas->ParamByName(QStringLiteral("empresa"))->SetValue(empresaLocal);
    // Compared as text, so leading zeros count: "00123" and "123" are different account numbers.
    if (!openLookUp)
        contas->ParamByName(QStringLiteral("numero"))->SetAsString(EdtContaCorrente->text().trimmed());
    if (chave != 0)
        contas->ParamByName(QStringLiteral("chave"))->SetAsInteger(chave);
    contas->Open();
    if (contas->IsEmpty()) {
        for (QLabel* rotulo : {lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia})
            rotulo->clear();
        Aviso(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
        EdtContaCorrente->setFocus();
        return false;
    }
    // A single match is taken without asking. The same number can exist at several agencies, and
    // then the user chooses from a list narrowed by the same conditions.
    if (contas->RecordCount() == 1) {
        chave = contas->FieldByName("Chave")->AsLargeInt();
    } else {
        TF_PesquisaGlobal2::ValoresParametros todos = valores;
        if (!openLookUp)
            todos << qMakePair(QStringLiteral("numero"), QVariant(EdtContaCorrente->text().trimmed()));
        if (chave != 0)
            todos << qMakePair(QStringLiteral("chave"), QVariant(chave));
        chave = F_PesquisaGlobal2->Open(restrita, todos, 7, 1, 1, pgWordSearch).toLongLong();
    }
    if (!contaCorrenteSelecionada->carregaDados(chave))
        return false;
    lblDescricaoContaCorrente->setText(contaCorrenteSelecionada->descricaoConta);
    lblDescricaoBanco->setText(QString::number(contaCorrenteSelecionada->codigoBanco) + QStringLiteral(" - ") +
                               contaCorrenteSelecionada->nomeBanco);
    lblDescricaoAgencia->setText(contaCorrenteSelecionada->codigoAgencia + QStringLiteral(" - ") +
                                 contaCorrenteSelecionada->nomeAgencia);
    // Writes back the number of the account really loaded. After a search the field may still hold
    // older text, and b_adicionaClick looks the account up again by this number.
    EdtContaCorrente->setText(contaCorrenteSelecionada->numeroConta);
    return true;
}

// Starts a new record in Q_Instrucao and sets up the dialog's complement field for the instruction
// kind. It leaves the set in insert state, so each call must be followed by Post or Cancel.
void TF_Instrucao_Titulo::PreparaLinha(const ModoLinha& modo)
{
    Q_Instrucao.Append();
    platform::ui::DBEdit* complemento = F_Instrucao_Titulo_Detalhe->DBEdit1;
    // A line edit with an input mask forces its text into that mask, so the one left by the
    // previous kind is dropped before the field is set up and the new one applied.
    complemento->setInputMask(QString());
    QPalette cores = complemento->palette();
    // A disabled complement gets the button colour as background, so it looks locked; the window's
    // normal base colour returns for a kind that allows typing.
    cores.setColor(QPalette::Base, modo.complemento.habilitado ? palette().color(QPalette::Base)
                                                               : palette().color(QPalette::Button));
    complemento->setPalette(cores);
    complemento->setEnabled(modo.complemento.habilitado);
    complemento->SetReadOnly(modo.complemento.somenteLeitura);
    complemento->setInputMask(modo.complemento.mascara);
    // Written to the record, not to the edit, so the value is there even when the dialog is never
    // opened. PreencheLinha or the return's proposal may replace it later.
    if (modo.complemento.fixo)
        Q_Instrucao.FieldByName("COMPLEMENTO")->SetAsString(*modo.complemento.fixo);
}

// Copies the current title of Q_Titulo and the window's instruction into the record being
// inserted. The caller must have placed Q_Titulo on the right title and called PreparaLinha first.
void TF_Instrucao_Titulo::PreencheLinha(const ValoresLinha& valores)
{
    auto campo = [this](const char* nome) { return Q_Instrucao.FieldByName(QLatin1String(nome)); };
    campo("SEQUENCIAL_TITULO_RECEBER")->SetValue(Q_Titulo.FieldByName("Chave")->Value());
    campo("CODIGO_INSTRUCAO_COBRANCA")->SetValue(Codigo(Edit_Instrucao->text()));
    campo("DATA")->SetAsDateTime(valores.data);
    campo("USUARIO")->SetAsString(korva::RetornaUsuario());
    campo("DESCRICAO_INSTRUCAO")->SetAsString(Lb_Instrucao->text());
    // The enabled state tells whether the instruction changes the charge kind, as set by
    // Edit_InstrucaoExit. Otherwise the key is cleared, so the line carries no charge kind.
    if (Edit_Especie->isEnabled())
        campo("ID_ESPECIE_COBRANCA")->SetValue(Codigo(Edit_Especie->text()));
    else
        campo("ID_ESPECIE_COBRANCA")->Clear();
    campo("NUMERO_TITULO")->SetAsString(Q_Titulo.FieldByName("Numero")->AsString());
    campo("NUMERO_TITULO_BANCO")->SetAsString(Q_Titulo.FieldByName("numero_titulo_banco")->AsString());
    campo("DATA_VENCIMENTO")->SetValue(Q_Titulo.FieldByName("Vencimento")->Value());
    campo("VALOR")->SetAsDecimal(Q_Titulo.FieldByName("Valor")->AsDecimal());
    campo("FAVORECIDO")->SetAsString(Q_Titulo.FieldByName("Favorecido")->AsString());
    // isVisibleTo asks whether the panel itself was hidden, whatever the state of the window
    // around it. b_adicionaClick uses the same test to load the account, so the key written here
    // belongs to an account just checked.
    if (pnlContaCorrente->isVisibleTo(this))
        campo("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(contaCorrenteSelecionada->getSequencialContaCorrente());
    else
        campo("SEQUENCIAL_CONTA_CORRENTE")->Clear();
    if (valores.complemento)
        campo("COMPLEMENTO")->SetAsString(*valores.complemento);
    if (valores.observacao)
        campo("OBSERVACAO")->SetAsString(*valores.observacao);
}

// Adds a pending line for the current title, or one for each selected title. The checks that can
// refuse come before PreparaLinha, so a refusal leaves no half-made record behind.
void TF_Instrucao_Titulo::b_adicionaClick()
{
    const bool comConta = pnlContaCorrente->isVisibleTo(this);
    if (comConta && !SelecionaContaCorrente(false))
        return;
    // Checked again although leaving the field checks it too: Edit_EspecieExit can put in a code
    // from the parameters without running that check.
    const TipoInstrucao tipo = LeTipoInstrucao(Codigo(Edit_Instrucao->text()));
    if (!tipo.existe) {
        MessageDlg(QStringLiteral("Instrução cobrança inválida !"), mtError, {mbOK});
        Edit_Instrucao->setFocus();
        platform::Abort();
    }
    if (!tipo.permitido) {
        MessageDlg(MensagemSemPermissaoNoTipo(tipo.descricao), mtInformation, {mbOK});
        platform::Abort();
    }
    if (Q_Titulo.IsEmpty())
        return;
    const ModoLinha modo{ComplementoDoTipo(tipo)};
    const bool alteraEspecie = Edit_Especie->isEnabled();
    PreparaLinha(modo);
    // The return proposes its complement for every kind: the closing check
    // sums the complements of the full-return kind, whose own may be fixed.
    if (devolucao) {
        const TituloProposta titulo{Q_Titulo.FieldByName("Valor")->AsDecimal(),
                                    Q_Titulo.FieldByName("abatimento")->AsDecimal(),
                                    Q_Titulo.FieldByName("VALOR_ABERTO")->AsDecimal()};
        Q_Instrucao.FieldByName("COMPLEMENTO")->SetAsString(
            TextoComplemento(ComplementoProposto(contextoDevolucao, titulo)));
    }
    F_Instrucao_Titulo_Detalhe->tipoComplemento = tipo.tipoComplemento;
    const QList<int> selecionados = DBGrid1->SelectedRows();
    // With no row marked, or just one, the line is made from the title on which Q_Titulo stands,
    // so adding works without an explicit selection.
    if (selecionados.size() <= 1) {
        ValoresLinha valores{Hoje(), {}, {}};
        if (alteraEspecie) {
            // A change of charge kind needs no dialog: the new code itself is the complement. With
            // kind 7 typed, the line gets complement "7" and observation ".".
            valores.complemento = Edit_Especie->text().trimmed();
            valores.observacao = QStringLiteral(".");
        }
        PreencheLinha(valores);
        if (!alteraEspecie) {
            F_Instrucao_Titulo_Detalhe->variosTitulos = false;
            if (F_Instrucao_Titulo_Detalhe->ShowModal() != mrOk) {
                // Drops the record opened by PreparaLinha. The total has not been raised yet, so
                // there is nothing to undo there.
                Q_Instrucao.Cancel();
                AtualizaTotais();
                return;
            }
        }
        Q_Instrucao.Post();
        // Added after Post, so a line that fails to post is not counted. With 100.00 pending, a
        // title of 250.50 brings the total to 350.50.
        valor_total = valor_total + Q_Instrucao.FieldByName("VALOR")->AsDecimal();
        AtualizaTotais();
        return;
    }
    ValoresLinha comuns{Hoje(), {}, {}};
    if (alteraEspecie) {
        comuns.complemento = Edit_Especie->text().trimmed();
        comuns.observacao = QStringLiteral(".");
    } else {
        // For several titles the dialog opens once, on the line already prepared. Its date,
        // complement and observation are then read back and written to the line of each selected
        // title.
        F_Instrucao_Titulo_Detalhe->variosTitulos = true;
        if (F_Instrucao_Titulo_Detalhe->ShowModal() != mrOk) {
            Q_Instrucao.Cancel();
            AtualizaTotais();
            return;
        }
        comuns.data = Q_Instrucao.FieldByName("DATA")->AsDateTime();
        comuns.complemento = Q_Instrucao.FieldByName("COMPLEMENTO")->AsString();
        comuns.observacao = Q_Instrucao.FieldByName("OBSERVACAO")->AsString();
    }
    // Keeps the grid from following each move through the titles. Both the normal and the failing
    // path must call EnableControls, or the grid would stop updating.
    Q_Titulo.DisableControls();
    try {
        // Rows count from 0 and records from 1. With rows 0 and 2 selected, record 1 fills the
        // line prepared above and is posted, a new line is prepared, record 3 fills that one, and
        // the line prepared after it is cancelled.
        for (int linha : selecionados) {
            Q_Titulo.SetRecNo(linha + 1);
            PreencheLinha(comuns);
            Q_Instrucao.Post();
            valor_total = valor_total + Q_Instrucao.FieldByName("VALOR")->AsDecimal();
            PreparaLinha(modo);
        }
        // The line prepared after the last title stays empty.
        Q_Instrucao.Cancel();
    } catch (...) {
        Q_Titulo.EnableControls();
        // Lines posted before the failure stay in the list and are already in the total. Just an
        // unfinished insert is cancelled; the state is tested because the failure may come when no
        // insert is open.
        if (Q_Instrucao.State() == platform::db::DataSetState::Insert)
            Q_Instrucao.Cancel();
        AtualizaTotais();
        throw;
    }
    Q_Titulo.EnableControls();
    AtualizaTotais();
}

// Shows valor_total as it stands, without summing the lines, and enables remove and confirm when
// there are lines. It must be called after each change to the pending set; Active is tested before
// the set is read.
void TF_Instrucao_Titulo::AtualizaTotais()
{
    Label6->setText(korva::FormatFloat(QStringLiteral(",0.00"), valor_total));
    const bool temLinhas = Q_Instrucao.Active() && !Q_Instrucao.IsEmpty();
    b_remove->setEnabled(temLinhas);
    b_confirmar->setEnabled(temLinhas);
}

// Moves the titles grid to the title of the current pending line, matching by key. It does nothing
// when there is no line or the titles are closed.
void TF_Instrucao_Titulo::PosicionaTituloDaLinha()
{
    if (Q_Instrucao.IsEmpty() || !Q_Titulo.Active())
        return;
    Q_Titulo.Locate(QStringLiteral("Chave"), Q_Instrucao.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
}

void TF_Instrucao_Titulo::b_removeClick()
{
    if (Q_Instrucao.IsEmpty())
        return;
    // Must come before Delete, after which the current record is another line. With 100.00 and
    // 250.50 pending, removing the first takes the total from 350.50 to 250.50.
    valor_total = valor_total - Q_Instrucao.FieldByName("VALOR")->AsDecimal();
    // Only the current line goes; the title of the line that becomes current
    // is shown, its line kept.
    Q_Instrucao.Delete();
    if (devolucao)
        PosicionaTituloDaLinha();
    AtualizaTotais();
}

// Empties the list and the charge fields after a confirmation but keeps the instruction code for
// the next titles. The label and buttons are not refreshed here; the caller follows with
// AtualizaTotais.
void TF_Instrucao_Titulo::Atualiza_Dados()
{
    Q_Instrucao.Close();
    Q_Instrucao.Open();
    valor_total = Decimal();
    LimpaEspecie();
}

// Gathers the pending lines in their order and passes them on in one call. The steps after that
// call count on a failure leaving by exception; otherwise the list would be emptied without having
// been written.
void TF_Instrucao_Titulo::b_confirmarClick()
{
    std::vector<InstrucaoPendente> linhas;
    for (Q_Instrucao.First(); !Q_Instrucao.Eof(); Q_Instrucao.Next()) {
        // Created anew in each pass, so a line without an account does not inherit the one from
        // the line before.
        InstrucaoPendente linha;
        linha.sequencialTitulo = Q_Instrucao.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        linha.codigoInstrucao = Q_Instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsLargeInt();
        linha.data = Q_Instrucao.FieldByName("DATA")->AsDateTime();
        linha.complemento = Q_Instrucao.FieldByName("COMPLEMENTO")->AsString();
        linha.observacao = Q_Instrucao.FieldByName("OBSERVACAO")->AsString();
        if (!Q_Instrucao.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->IsNull())
            linha.contaCorrente = Q_Instrucao.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt();
        linhas.push_back(linha);
    }
    // A failure writes nothing and keeps the pending lines for another try.
    {
        // The inner block ends the busy state before AtualizaTotais sets the enabled state of this
        // same button.
        const BotaoOcupado ocupado(b_confirmar);
        ConfirmaInstrucoes(linhas, contextoDevolucao.idDevolucaoPedido);
    }
    Atualiza_Dados();
    AtualizaTotais();
    // From here on each reopening, sorting included, leaves out instructed titles, until FormShow
    // resets the flag.
    excluiInstruidos_ = true;
    ReabreTitulos();
    MessageDlg(QStringLiteral("Operação confirmada !"), mtInformation, {mbOK});
}

// For a return, compares the complements recorded for the order with the discount total before
// letting the window close. Lines still pending in the grid are not passed to the comparison. Yes
// closes despite the difference; No withdraws the return's instructions and keeps the window open.
void TF_Instrucao_Titulo::FormCloseQuery(bool& canClose)
{
    TF_Single_Form::FormCloseQuery(canClose);
    if (!canClose || !devolucao || !ConfereTotalAoFechar(contextoDevolucao))
        return;
    // The code given by the return's context wins; the finance parameters are the fallback. With
    // neither, toLongLong turns the empty value into 0.
    QVariant integral = contextoDevolucao.codigoInstrucaoIntegral;
    if ((!integral.isValid() || integral.isNull()) && parametrosFinanceiro_ && !parametrosFinanceiro_->IsEmpty())
        integral = parametrosFinanceiro_->FieldByName("CODIGO_INSTRUCAO_INTEGRAL")->Value();
    const Decimal soma = SomaComplementosDoPedido(integral.toLongLong(), contextoDevolucao.sequencialPedido);
    // An empty text means the totals agree. Otherwise the text itself is put to the user as the
    // Yes/No question.
    const QString divergencia = DivergenciaTotalDevolucao(soma, contextoDevolucao.totalDesconto);
    if (divergencia.isEmpty())
        return;
    if (MessageDlg(divergencia, mtInformation, {mbYes, mbNo}) == mrYes)
        return;
    RemoveInstrucoesDaDevolucao(contextoDevolucao.idDevolucaoPedido, contextoDevolucao.sequencialPedido);
    // The withdrawn titles can be listed again. Reopening is needed just when the list was built
    // with the exclusion, that is, after a confirmation in this showing.
    if (excluiInstruidos_)
        ReabreTitulos();
    canClose = false;
}
