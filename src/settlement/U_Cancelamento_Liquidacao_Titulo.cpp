/*
 * Lists settled transactions by account, period and company, and cancels the selected one in full
 * or in part. The filter controls feed b_executaClick, which replaces the query behind the grid;
 * each row change then recomputes which buttons are allowed. A full cancellation runs here and
 * reports its failure in message boxes, while a partial one makes a mirror transaction and passes
 * it to a registered opener. Both ask first, keep cancelando_ as a guard against a second start,
 * and read the list again afterwards. LinhaAtual turns the current row into the plain values these
 * steps use.
 */
#include "src/settlement/U_Cancelamento_Liquidacao_Titulo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/settlement/PostagemEmCurso.h"
#include "src/settlement/CaixaCancelamento.h"
#include "src/settlement/CaixaLiquidacao.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/SQLCancelamentoLiquidacao.h"
#include "src/settlement/SQLLiquidacaoTitulo.h"
#include "src/settlement/U_Cancelamento_DetalhesLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"
#include "src/settlement/U_Reabertura_Caixa.h"

#include "ui_U_Cancelamento_Liquidacao_Titulo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPrinterInfo>
#include <QPushButton>

using namespace korva::liquidacao::cancelamento;
using platform::ui::On;

// The destructor sets this back to null when the window it points to goes away.
TF_Cancelamento_Liquidacao_Titulo* F_Cancelamento_Liquidacao_Titulo = nullptr;

namespace {

// The static sits inside a function so that it exists on first use, even if registration happens
// during program start-up. It is empty until RegistraDetalhe is called, which
// CancelaParcialDaLinha tests before using it.
TF_Cancelamento_Liquidacao_Titulo::AbreDetalhe& DetalheRegistrado()
{
    static TF_Cancelamento_Liquidacao_Titulo::AbreDetalhe abre;
    return abre;
}

// Order matters: b_executaClick renames the columns at positions 1 and 2, ID_TRANSACAO_LIQUIDACAO
// and DATA, counting from 0.
const struct {
    const char* campo;
    const char* titulo;
} kColunas[] = {
    {"DATA_BAIXA", "Data"},
    {"ID_TRANSACAO_LIQUIDACAO", "Código Transação"},
    {"DATA", "Data Transação"},
    {"USUARIO", "Usuário"},
    {"TOTAL_LIQUIDO", "Total Líquido"},
    {"TOTAL_BRUTO", "Total Bruto"},
    {"QUANTIDADE_TITULO", "Quantidade"},
};

const QString kMascara = QStringLiteral("##,###,##0.00");

// Only an explicit yes counts; any other way of leaving the box is a no.
bool Sim(const QString& pergunta, platform::ui::MsgDlgType tipo)
{
    return platform::ui::MessageDlg(pergunta, tipo, {platform::ui::mbYes, platform::ui::mbNo}) == platform::ui::mrYes;
}

const QString kAvisoPlugBoleto = QStringLiteral(
    "Atenção! Essa Liquidação foi realizada automaticamente pelo PlugBoleto. Se ela for cancelada, somente será "
    "possível refazê-la manualmente, pois o processo de Liquidação Automática ocorre uma única vez! Deseja continuar?");

}  // namespace

void TF_Cancelamento_Liquidacao_Titulo::RegistraDetalhe(AbreDetalhe abre) { DetalheRegistrado() = std::move(abre); }

TF_Cancelamento_Liquidacao_Titulo::TF_Cancelamento_Liquidacao_Titulo(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_Cancelamento_Liquidacao_Titulo"));
    SetCaption(QStringLiteral("Cancelamento de Liquidação de Título"));
    // Lets the form see keys before the focused control does, which the F9 handling in FormKeyDown
    // relies on.
    SetKeyPreview(true);

    Ui::TF_Cancelamento_Liquidacao_Titulo ui;
    MontaCorpo(*this, ui);
    DBLookupComboBox1 = ui.DBLookupComboBox1;
    DBLookupComboBox3 = ui.DBLookupComboBox3;
    E_Caixa = ui.E_Caixa;
    b_caixa = ui.b_caixa;
    L_Caixa = ui.L_Caixa;
    L_Banco = ui.L_Banco;
    L_Agencia = ui.L_Agencia;
    CheckBox1 = ui.CheckBox1;
    CheckBox2 = ui.CheckBox2;
    DataInicial = ui.DataInicial;
    DataFinal = ui.DataFinal;
    b_executa = ui.b_executa;
    grdTransacao = ui.grdTransacao;
    L_TotalQuantidade = ui.L_TotalQuantidade;
    L_TotalLiquido = ui.L_TotalLiquido;
    L_TotalBruto = ui.L_TotalBruto;
    b_CancelamentoParcial = ui.b_CancelamentoParcial;
    b_CancelamentoIntegral = ui.b_CancelamentoIntegral;
    b_DetalhesLiquidacao = ui.b_DetalhesLiquidacao;
    // An account number, not an amount: shown as typed ("33100").
    E_Caixa->SetDecimals(0);
    E_Caixa->SetShowSeparator(false);

    grdTransacao->SetDataSource(&DS_Transacao);
    grdTransacao->SetReadOnly(true);
    grdTransacao->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    auto& colunas = grdTransacao->Columns();
    colunas.Clear();
    for (const auto& [campo, titulo] : kColunas) {
        auto* coluna = colunas.Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    grdTransacao->OnTitleClick = [this](platform::ui::GridColumn& coluna) { OrdenaGrid(*grdTransacao, coluna); };
    // Blue while the cash register of the transaction is not closed.
    grdTransacao->OnDrawColumnCell = [this](const platform::ui::GridCell& celula, platform::ui::CellStyle& estilo) {
        // White is for text on the highlight of the focused grid; without focus the selected row
        // goes back to the colours below, so its register state can be read again.
        if (celula.Selected && celula.GridFocused) {
            estilo.Foreground = QColor(Qt::white);
            return;
        }
        estilo.Foreground = celula.FieldText(QStringLiteral("ID_CAIXA_FECHAMENTO")).isEmpty()
            ? QColor(Qt::blue)
            : grdTransacao->palette().color(QPalette::WindowText);
    };

    E_Caixa->OnExit = [this] { platform::ui::RunGuarded(E_Caixa, [this] { E_CaixaExit(); }); };
    // The activated signal comes from user choices and not from setCurrentIndex, so filling the
    // combo in FormShow does not trigger it; FormShow calls SugereConta itself.
    On(DBLookupComboBox1, &QComboBox::activated, this, &TF_Cancelamento_Liquidacao_Titulo::SugereConta);
    // Moving through "&Local" with the arrows suggests that company's account too.
    platform::ui::OnEvent(DBLookupComboBox1, QEvent::KeyRelease, [this](QEvent& evento) {
        // The combo moves on the key press, so by the release EmpresaLocal() already reads the new
        // company. Returning false lets the event go on to the combo.
        const int tecla = static_cast<QKeyEvent&>(evento).key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down)
            platform::ui::RunGuarded(DBLookupComboBox1, [this] { SugereConta(); });
        return false;
    });
    // The clicked signal is used because CheckBoxClick unticks the other box with setChecked,
    // which emits toggled but not clicked; the handler therefore does not run a second time for
    // that box.
    On(CheckBox1, &QCheckBox::clicked, [this] { platform::ui::RunGuarded(CheckBox1, [this] { CheckBoxClick(CheckBox1); }); });
    On(CheckBox2, &QCheckBox::clicked, [this] { platform::ui::RunGuarded(CheckBox2, [this] { CheckBoxClick(CheckBox2); }); });
    On(b_executa, &QToolButton::clicked, this, &TF_Cancelamento_Liquidacao_Titulo::b_executaClick);
    On(b_CancelamentoIntegral, &QPushButton::clicked, this, &TF_Cancelamento_Liquidacao_Titulo::b_CancelamentoIntegralClick);
    On(b_CancelamentoParcial, &QPushButton::clicked, this, &TF_Cancelamento_Liquidacao_Titulo::b_CancelamentoParcialClick);
    On(b_DetalhesLiquidacao, &QPushButton::clicked, this, &TF_Cancelamento_Liquidacao_Titulo::b_DetalhesLiquidacaoClick);
    On(b_caixa, &QToolButton::clicked, this, &TF_Cancelamento_Liquidacao_Titulo::b_caixaClick);
    // F4 in the account searches while the button is enabled.
    platform::ui::OnEvent(E_Caixa, QEvent::KeyPress, [this](QEvent& evento) {
        const auto& tecla = static_cast<QKeyEvent&>(evento);
        // Only a plain F4 is taken, so Alt+F4 still reaches the window. Returning true at the end
        // marks the key as used.
        if (tecla.key() != Qt::Key_F4 || tecla.modifiers() != Qt::NoModifier || !b_caixa->isEnabled())
            return false;
        platform::ui::RunGuarded(E_Caixa, [this] { b_caixaClick(); });
        return true;
    });
    b_reabertura_caixa = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_reabertura_caixa"),
                                          QStringLiteral("Reabertura de Caixa"));
    On(b_reabertura_caixa, &QToolButton::clicked, this, &TF_Cancelamento_Liquidacao_Titulo::b_reabertura_caixaClick);
}

TF_Cancelamento_Liquidacao_Titulo::~TF_Cancelamento_Liquidacao_Titulo()
{
    FormDestroy();
    // Detached while the query still exists, because the source only points at it.
    DS_Transacao.SetDataSet(nullptr);
    // Another instance may have taken the global pointer by now; it is cleared only when it still
    // names this one.
    if (F_Cancelamento_Liquidacao_Titulo == this)
        F_Cancelamento_Liquidacao_Titulo = nullptr;
}

// With nothing selected, currentData() is an invalid QVariant and both functions give 0.
qint64 TF_Cancelamento_Liquidacao_Titulo::Empresa() const { return DBLookupComboBox3->currentData().toLongLong(); }
qint64 TF_Cancelamento_Liquidacao_Titulo::EmpresaLocal() const { return DBLookupComboBox1->currentData().toLongLong(); }

// A null date stands for no current row.
QDate TF_Cancelamento_Liquidacao_Titulo::DataBaixaAtual() const
{
    return HaLinha() ? Q_Transacao->FieldByName("DATA_BAIXA")->AsDateTime().date() : QDate();
}

// The query pointer is null before the first listing and after a listing that failed, so it is
// tested before IsEmpty().
bool TF_Cancelamento_Liquidacao_Titulo::HaLinha() const { return Q_Transacao && !Q_Transacao->IsEmpty(); }

// Call only when HaLinha() is true: the query is dereferenced without a test.
LinhaCancelamento TF_Cancelamento_Liquidacao_Titulo::LinhaAtual() const
{
    LinhaCancelamento l;
    auto& q = *Q_Transacao;
    l.tipo = q.FieldByName("TIPOBAIXA")->AsString().at(0);
    // The ID_TRANSACAO_LIQUIDACAO column carries a transaction key only on rows of type 'O'. On
    // other rows transacao keeps the default of its struct, so a number of another kind is not
    // mistaken for a key.
    if (l.tipo == QLatin1Char('O'))
        l.transacao = q.FieldByName("ID_TRANSACAO_LIQUIDACAO")->AsString().toLongLong();
    l.movimentoBancario = q.FieldByName("MOVIMENTO_BANCARIO")->AsLargeInt();
    l.tituloReceber = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
    l.dataBaixa = q.FieldByName("DATA_BAIXA")->AsDateTime().date();
    // Read as a variant because the difference between null and a number is what counts: a null
    // closing id means the register is not closed yet.
    l.caixaFechado = !q.FieldByName("ID_CAIXA_FECHAMENTO")->AsVariant().isNull();
    return l;
}

// The order matters. The combos are filled and positioned first because the settings and the
// suggested account depend on EmpresaLocal(); the account and the user's permission must be in
// place before the closing b_executaClick, which filters by one and sets the buttons by the other.
void TF_Cancelamento_Liquidacao_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    b_CancelamentoParcial->setText(QStringLiteral("Cancelar\r&Parcial"));
    b_CancelamentoIntegral->setText(QStringLiteral("Cancelar\r&Integral"));
    for (const auto& [codigo, texto] : korva::liquidacao::sql::Empresas(false))
        DBLookupComboBox1->addItem(texto, codigo);
    for (const auto& [codigo, texto] : korva::liquidacao::sql::Empresas(true))
        DBLookupComboBox3->addItem(texto, codigo);
    // findData gives -1 for a company that is not in the list; the combo then has no selection and
    // EmpresaLocal() is 0.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(korva::RetornaEmpresa().toLongLong()));
    DBLookupComboBox3->setCurrentIndex(DBLookupComboBox3->findData(0));

    utiliza_empresa_local = korva::RetornaConfig(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1;
    configuracao.utilizaCaixaFinanceira = korva::RetornaConfig(QStringLiteral("UTILIZA_CAIXA_FINANCEIRA")).toInt() == 1;
    // Printer and line of business are read before the authentication setting, which is worked out
    // from both.
    v_impressora_padrao = korva::liquidacao::ImpressoraPadrao(QPrinterInfo::defaultPrinterName());
    v_ramo_atividade = korva::RetornaRamoAtividade(EmpresaLocal());
    // A school authenticates only on its "bematech" printer.
    configuracao.autenticaDocumento = korva::liquidacao::AutenticaDocumento(
        korva::RetornaConfig(QStringLiteral("AUTENTICA_DOCUMENTO_LIQUIDACAO")).toInt() == 1, v_ramo_atividade,
        v_impressora_padrao);
    configuracao.empresaLocal = EmpresaLocal();
    // The period starts as today by the server's clock, so a workstation with a wrong date still
    // lists the right day.
    const QDate hoje = korva::RetornaDataServidor().date();
    DataInicial->SetDate(hoje);
    DataFinal->SetDate(hoje);
    SugereConta();
    cancelar_liquidacao = sql::PodeCancelarLiquidacao();
    b_reabertura_caixa->setEnabled(cancelar_liquidacao);
    b_reabertura_caixa->setVisible(configuracao.utilizaCaixaFinanceira);
    b_executaClick();
}

void TF_Cancelamento_Liquidacao_Titulo::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // The base form handles the key first and receives it by reference, so the test below sees
    // whatever value it left.
    TF_Single_Form::FormKeyDown(key, shift);
    if (key == Qt::Key_F9 && DataFinal->hasFocus())
        b_executaClick();

}

void TF_Cancelamento_Liquidacao_Titulo::SugereConta()
{
    // The cancellation receives configuracao, so its company has to follow the combo each time the
    // choice changes.
    configuracao.empresaLocal = EmpresaLocal();
    E_Caixa->SetValue(double(sql::ContaSugerida(EmpresaLocal())));
    // Setting the value from code does not make the field lose focus, so the lookup that normally
    // runs on exit is called directly.
    E_CaixaExit();
}

void TF_Cancelamento_Liquidacao_Titulo::E_CaixaExit()
{
    const auto conta = sql::ProcuraConta(qint64(E_Caixa->Value()), EmpresaLocal(), utiliza_empresa_local);
    // The list filters by this internal key, not by the number typed. A number that is not found
    // gives 0, and the labels fall back to "Nenhum" and "-", so no data of the former account
    // stays on screen.
    v_sequencial_conta_corrente = conta ? conta->sequencial : 0;
    L_Caixa->setText(conta ? conta->nome : QStringLiteral("Nenhum"));
    L_Agencia->setText(conta ? conta->agencia : QStringLiteral("-"));
    L_Banco->setText(conta ? conta->banco : QStringLiteral("-"));
}

void TF_Cancelamento_Liquidacao_Titulo::b_caixaClick()
{
    if (!b_caixa->isEnabled())
        return;
    E_Caixa->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaConta());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("uel"))->SetValue(utiliza_empresa_local ? 1 : 0);
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("local"))->SetValue(EmpresaLocal());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // A search that returns nothing leaves the account and its labels as they were.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    E_Caixa->SetValue(escolhido.toString().toDouble());
    E_CaixaExit();
}

// Keeps at most one of the two boxes ticked, yet allows none: ticking one clears the other, and
// unticking the ticked one hides the account fields.
void TF_Cancelamento_Liquidacao_Titulo::CheckBoxClick(QCheckBox* marcado)
{
    QCheckBox* outro = marcado == CheckBox1 ? CheckBox2 : CheckBox1;
    if (marcado->isChecked())
        outro->setChecked(false);
    const bool conta = CheckBox1->isChecked() || CheckBox2->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{E_Caixa, b_caixa, L_Caixa})
        w->setVisible(conta);
    if (conta)
        E_Caixa->setFocus();
    // The button rules look at CheckBox2 itself, so they change at once, before the list is read
    // again.
    AtualizaBotoes();
}

void TF_Cancelamento_Liquidacao_Titulo::b_executaClick()
{
    sql::FiltroCancelamento f;
    f.contaCorrente = v_sequencial_conta_corrente;
    f.dataInicial = DataInicial->Date();
    f.dataFinal = DataFinal->Date();
    f.empresa = Empresa();
    f.local = EmpresaLocal();
    f.caixa = CheckBox1->isChecked();
    f.retorno = CheckBox2->isChecked();
    // The source is detached before the query it points to is destroyed. If AbreLista then throws,
    // Q_Transacao stays null and HaLinha() answers false, so no cancellation can start from an old
    // row.
    DS_Transacao.SetDataSet(nullptr);
    Q_Transacao.reset();
    b_DetalhesLiquidacao->hide();
    auto lista = sql::AbreLista(f);
    Q_Transacao = std::move(lista);
    // Remembers the mode the visible rows were read in. The box may be ticked or cleared later
    // without a new listing, and AtualizaBotoes needs both facts.
    listadoComRetorno_ = f.retorno;
    auto& q = *Q_Transacao;
    for (const char* campo : {"TOTAL_LIQUIDO", "TOTAL_BRUTO"})
        q.FieldByName(campo)->DisplayFormat = kMascara;
    // In the return mode the same two fields hold other data, so only the captions change and the
    // columns stay.
    grdTransacao->Columns().Items(1)->Title().SetCaption(f.retorno ? QStringLiteral("Número do Título")
                                                                     : QStringLiteral("Código Transação"));
    grdTransacao->Columns().Items(2)->Title().SetCaption(f.retorno ? QStringLiteral("Data Baixa")
                                                                     : QStringLiteral("Data Transação"));
    DS_Transacao.SetDataSet(Q_Transacao.get());
    // Attached after the query was opened, so the first row has not passed through it; the
    // AtualizaBotoes call at the end covers that row. From then on, each move in the grid
    // recomputes the buttons.
    q.AfterScroll = [this](platform::db::DataSet&) { platform::ui::RunGuarded(grdTransacao, [this] { AtualizaBotoes(); }); };
    // The totals come as columns of the list itself, so one row is enough and nothing is summed
    // here. With no rows the labels are blanked instead of keeping the former totals.
    const bool linhas = !q.IsEmpty();
    L_TotalQuantidade->setText(linhas ? q.FieldByName("TOTAL_QUANTIDADE_TITULO")->AsString() : QString());
    L_TotalLiquido->setText(linhas ? korva::FormatFloat(kMascara, q.FieldByName("TOTAL_LIQUIDO_TOTAL")->AsDecimal())
                                   : QString());
    L_TotalBruto->setText(linhas ? korva::FormatFloat(kMascara, q.FieldByName("TOTAL_BRUTO_TOTAL")->AsDecimal())
                                 : QString());
    AtualizaBotoes();
}

void TF_Cancelamento_Liquidacao_Titulo::AtualizaBotoes()
{
    const bool linha = HaLinha();
    LinhaCancelamento atual;
    if (linha)
        atual = LinhaAtual();
    // The conditions run from cheap to costly: the offset check is made only for a row that
    // carries a transaction key and was not listed in the return mode.
    const bool compensacao = linha && !listadoComRetorno_ && atual.transacao != 0 && VerificaCompensacao(atual.transacao);
    // The row goes in as a pointer, null when there is none, so atual with its defaults is not
    // taken for a real row.
    const Botoes b = EstadoBotoes(cancelar_liquidacao, CheckBox2->isChecked(), !listadoComRetorno_,
                                  linha ? &atual : nullptr, compensacao);
    b_CancelamentoParcial->setEnabled(b.parcial);
    b_CancelamentoIntegral->setEnabled(b.integral);
    b_DetalhesLiquidacao->setVisible(b.detalhe);
}

void TF_Cancelamento_Liquidacao_Titulo::b_CancelamentoIntegralClick()
{
    // cancelando_ is tested because message boxes keep processing events, and a second click could
    // otherwise arrive while the first cancellation is still running.
    if (!HaLinha() || !b_CancelamentoIntegral->isEnabled() || cancelando_)
        return;
    // A confirmed cancellation, done or failed, runs the list again: it shows
    // what the database holds and its rules give the buttons their state.
    if (CancelaIntegralDaLinha())
        b_executaClick();
}

// Returns false only when the user declines. A cancellation that failed also gives true, so that
// the caller lists again.
bool TF_Cancelamento_Liquidacao_Titulo::CancelaIntegralDaLinha()
{
    korva::liquidacao::PostagemEmCurso emCurso(cancelando_, {b_CancelamentoIntegral, b_CancelamentoParcial, b_reabertura_caixa});
    // The row and the box are copied before any question is asked, so what is cancelled stays what
    // was selected when the user clicked.
    const LinhaCancelamento linha = LinhaAtual();
    const bool retorno = CheckBox2->isChecked();
    // One question on either path: a title of the automatic type gets the longer warning in place
    // of the plain confirmation.
    if (RetornaTipoRemessa(linha.tituloReceber) == QLatin1String(TipoRemessaAutomatica)) {
        if (!Sim(kAvisoPlugBoleto, platform::ui::mtWarning))
            return false;
    } else if (!Sim(QStringLiteral("Confirma o cancelamento?"), platform::ui::mtConfirmation)) {
        return false;
    }
    // The default register works for the selected local company and authenticates the cancelled
    // titles with this window as owner. It is used only when caixa_ is not set; the cast below
    // gives both branches of the conditional the same type.
    CaixaCancelamento caixaPadrao(EmpresaLocal(),
                                  [this](qint64 id) { korva::liquidacao::AutenticaTitulosCancelados(this, id); });
    try {
        CancelaIntegral(linha, retorno, configuracao, caixa_ ? *caixa_ : static_cast<CaixaDoCancelamento&>(caixaPadrao));
    } catch (const CancelamentoInterrompido& parada) {
        // Shown once everything is undone; then the failure of the stop.
        MostraParada(parada);
        platform::ui::MessageDlg(MensagemFalha(parada.Message()), platform::ui::mtError, {platform::ui::mbOK});
    } catch (const platform::EAbort& e) {
        platform::ui::MessageDlg(MensagemFalha(e.Message()), platform::ui::mtError, {platform::ui::mbOK});
    } catch (const std::exception& e) {
        // A platform exception carries its text as a QString; any other standard exception has
        // only what(), read here as UTF-8.
        const auto* erro = dynamic_cast<const platform::Exception*>(&e);
        platform::ui::MessageDlg(MensagemFalha(erro ? erro->Message() : QString::fromUtf8(e.what())),
                                 platform::ui::mtError, {platform::ui::mbOK});
    }
    return true;
}

// A reconciled statement gets its own title and an error icon; every other stop is shown as a
// plain warning.
void TF_Cancelamento_Liquidacao_Titulo::MostraParada(const CancelamentoInterrompido& parada)
{
    if (parada.caixa == CancelamentoInterrompido::Caixa::ExtratoConciliado)
        platform::ui::Dialogs().MessageBox(parada.texto, QString::fromUtf8(TituloExtratoConciliado),
                                           platform::ui::MB_ICONERROR | platform::ui::MB_OK);
    else
        platform::ui::MessageDlg(parada.texto, platform::ui::mtWarning, {platform::ui::mbOK});
}

qint64 TF_Cancelamento_Liquidacao_Titulo::CriarEspelhoTransacao(qint64 idTransacaoLiquidacao)
{
    return CriaEspelho(idTransacaoLiquidacao, {Empresa(), EmpresaLocal()});
}

void TF_Cancelamento_Liquidacao_Titulo::b_CancelamentoParcialClick()
{
    if (!HaLinha() || !b_CancelamentoParcial->isEnabled() || cancelando_)
        return;
    // The inner block destroys emCurso before the list runs again, so the button states set by
    // AtualizaBotoes are the last ones applied.
    bool feito = false;
    {
        korva::liquidacao::PostagemEmCurso emCurso(cancelando_, {b_CancelamentoIntegral, b_CancelamentoParcial, b_reabertura_caixa});
        feito = CancelaParcialDaLinha();
    }
    if (feito)
        b_executaClick();
}

// Returns false when the user declines or the statement is reconciled, as nothing was changed and
// the list needs no new read.
bool TF_Cancelamento_Liquidacao_Titulo::CancelaParcialDaLinha()
{
    const LinhaCancelamento linha = LinhaAtual();
    // Unlike the full cancellation, an automatic title gets two questions here: this warning and
    // then the usual confirmation.
    if (RetornaTipoRemessa(linha.tituloReceber) == QLatin1String(TipoRemessaAutomatica)
        && !Sim(kAvisoPlugBoleto, platform::ui::mtWarning))
        return false;
    if (!Sim(QStringLiteral("Deseja iniciar o processo de cancelamento?"), platform::ui::mtConfirmation))
        return false;
    // Checked before list 2 is prepared and the mirror is created, so a reconciled statement stops
    // the process with neither of them done.
    if (const auto conciliado = VerificaExtratoConciliado(linha.transacao)) {
        MostraParada({CancelamentoInterrompido::Caixa::ExtratoConciliado, *conciliado});
        return false;
    }
    PreparaLista2(linha.transacao);
    // A mirror copied only in part is not kept: the error reaches the user
    // and no window opens.
    const qint64 espelho = CriarEspelhoTransacao(linha.transacao);
    // Without a mirror or a registered opener no window opens, yet the result is still true and
    // the list is read again.
    if (espelho != 0 && DetalheRegistrado()) {
        // Holds the key of the transaction being cancelled while the opener runs, and goes back to
        // 0 once it returns. The opener gets both keys: the mirror to work on and the transaction
        // it was copied from.
        transacaoCancelada_ = linha.transacao;
        DetalheRegistrado()(*this, espelho, linha.transacao);
        transacaoCancelada_ = 0;
    }
    return true;
}

void TF_Cancelamento_Liquidacao_Titulo::b_DetalhesLiquidacaoClick()
{
    if (!HaLinha())
        return;
    std::unique_ptr<TF_Cancelamento_DetalhesLiquidacao> detalhes(
        platform::ui::CreateForm<TF_Cancelamento_DetalhesLiquidacao>(this));
    // Must be set before ShowModal, because the details form runs its queries with this key as it
    // is shown. The unique_ptr destroys the form once the user closes it.
    detalhes->idTransacaoLiquidacao = LinhaAtual().transacao;
    detalhes->ShowModal();
}

void TF_Cancelamento_Liquidacao_Titulo::b_reabertura_caixaClick()
{
    // The button is enabled in FormShow only for users allowed to cancel settlements, and a call
    // that does not come from a click obeys the same rule.
    if (!b_reabertura_caixa->isEnabled())
        return;
    std::unique_ptr<TF_Reabertura_Caixa> reabertura(platform::ui::CreateForm<TF_Reabertura_Caixa>(this));
    reabertura->ShowModal();
}
