// The modality window's screen: the configuration of the paying bank's page
// from the row's modality, and the choices of the bank tabs beside the launch
// form (layout groups, FGTS boxes, bill blocks, clearing house, bar-code type
// and INSS code lookups, the older tabs' option groups).
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/ControlFocus.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/payables/CodigoBarraArrecadacao.h"
#include "src/payables/ConfiguracaoModalidadeBanco.h"
#include "src/payables/EscolhasBancoModalidade.h"
#include "src/payables/FormasLancamentoBancos.h"
#include "src/payables/LinhaDoDataSet.h"
#include "src/payables/TelaModalidade.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "ui_U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace korva::titulo_pagar;
using platform::db::DataSetState;
using platform::db::Query;
using platform::ui::DBCheckBox;
using platform::ui::DBComboBox;
using platform::ui::DBEdit;

namespace {

// The bill entry of a paying bank.
struct EntradaConta {
    // Matched against BancoPagador() by ContaDoBanco. A bank without a row here has no such bill
    // entry, and the methods that look it up leave their controls alone.
    int banco;
    // The combo that chooses how the bill is entered: item 0 is the bar code, item 1 the typed
    // line. ConfiguraModalidade and SaidaBlocoLinhaDigitavel both test for item 1, so the order of
    // its items is part of the logic.
    const char* grupo;
    const char* codigoBarra;
    // The four edits of the typed line, in reading order. The position matters twice: it is the
    // index handed to VerificaBlocoLinha, and position i is stored in LINHA_DIGITAVEL_BLOCO(i+1),
    // so the third edit fills LINHA_DIGITAVEL_BLOCO3.
    const char* blocos[4];
    const char* vencimento;
    const char* valor;
    bool focoNoCodigoBarra;  // Sofisa and Banrisul send a refused block elsewhere
};

// Object names are matched exactly, upper and lower case included, and the spelling differs from
// bank to bank ("edtLinDig1..." beside "EdtLinDig1..."). The code that uses a row takes the
// controls without a null test, so each name has to exist in the window with the widget type asked
// for.
const EntradaConta kContas[] = {
    {237, "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra", false},
    {33, "rgTipoLayoutSantanderCtaTriComCodigoBarra", "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra", false},
    {756, "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra", false},
    {637, "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra", true},
    {41, "RdGTipoLayoutTributosBanrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra", true},
};

// Returns a pointer into the static table, valid for as long as the program runs, or null for a
// bank without a bill entry. Callers test for null before they touch a control.
const EntradaConta* ContaDoBanco(int banco)
{
    for (const EntradaConta& conta : kContas)
        if (conta.banco == banco)
            return &conta;
    return nullptr;
}

// The bar-code type lookup of each boleto entry; `mostraErro`: a failed read
// of the type's name reaches the user.
struct TipoCodBar {
    // The lookup button; F3 in the code edit clicks it too.
    const char* botao;
    // Serves as the focus target when the payee bank is blank, and as the key by which
    // SaidaTipoCodigoBarraDoBanco finds the row, so it has to stay unique in the table.
    const char* bancoFornecedor;  // the page's payee-bank edit
    const char* edit;
    // The label beside the edit that receives the type's description once the code has been read.
    const char* rotulo;
    bool mostraErro;
};

// The handlers connected in LigaTiposCodigoBarra keep references to these rows, which holds
// because the table has static storage. Copying the rows into a local container would leave those
// references dangling.
const TipoCodBar kTiposCodBar[] = {
    {"psqTipoCodBarBB", "dbtCodBancoFornBB", "dbtTipoCodBarBB", "lblTipoCodBarBB", false},
    {"psqTipoCodBar", "edBanco", "dbtTipoCodBar", "lblTipoCodBar", false},
    {"psqTipoCodBarHSBC", "DBEdit13", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", false},
    {"psqTipoCodBarReal", "dbtCodBancoFornReal", "dbtTipoCodBarReal", "lblTipoCodBarReal", false},
    {"psqTipoCodBarUnb", "dbtCodBancoFornUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb", false},
    {"psqTipoCodBarCtb", "dbtCodBancoFornCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb", false},
    {"psqTipoCodBarItau", "dbtCodBancoFornItau", "dbtTipoCodBarItau", "lblTipoCodBarItau", false},
    {"psqTipoCodBarSantander", "dbtCodBancoFornSantander", "dbtTipoCodBarSantander", "lblTipoCodBarSantander", false},
    {"psqTipoCodBarbradesco", "dbtCodBancoFornBradesco", "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco", false},
    {"btnBanrisulTipoCodigoBarra", "edtBanrisulBancoFornecedorTT", "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul", true},
    {"btnSafraTipoCodigoBarra", "edtSafraBancoFornecedorTT", "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra", true},
    {"btnSofisaTipoCodigoBarra", "edtSofisaBancoFornecedorTT", "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa", true},
    {"SpBTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob", true},
};

// Pairs of lookup button and code edit. Whichever pair is used, the choice goes to the same
// column, CODIGO_PARAMETRO_PAG_INSS; the edit serves for focus, exit and F3.
const std::pair<const char*, const char*> kCodigosInss[] = {
    {"psqCodigoPagamentoItau", "dbtCodigoPagamentoItau"},
    {"psqCodigoPagamentoBradesco", "dbtCodigoPagamentoBradesco"},
    {"btnBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento"},
    {"btnSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento"},
    {"SpBCodigoPagamentoSicoob", "Edt_CodigoPagamentoSicoob"},
};

// The option groups of the tabs: their entries and the values stored.
struct GrupoOpcoes {
    // The object name of the combo; LigaEscolhasBanco looks it up as a DBComboBox.
    const char* nome;
    QStringList itens;
    // Runs parallel to itens: the value at a position is what the row stores for the text at that
    // position, so both lists need the same length and order.
    QStringList valores;
};

// The account types of the older Bradesco pages.
const QStringList& TiposContaBradesco()
{
    // Paired by position with ValoresTiposContaBradesco. The fourth text, "Conta Corrente
    // Conjunta", goes with the fourth value, "11", so a text inserted here needs its code inserted
    // at the same place there.
    static const QStringList tipos{
        QStringLiteral("Conta Corrente Individual"), QStringLiteral("Conta Poupança Individual"),
        QStringLiteral("Cota Depósito judicial/Dep. consignação Individual"), QStringLiteral("Conta Corrente Conjunta"),
        QStringLiteral("Conta Poupança Conjunta"), QStringLiteral("Conta depósito judicial/Dep. consignação conjunta")};
    return tipos;
}

const QStringList& ValoresTiposContaBradesco()
{
    static const QStringList valores{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                     QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")};
    return valores;
}

// The shared lists are built once, on the first call, and later calls return the same object.
// Texts and values pair by position: in rgTipoServicoBB item 1, "Pagamento de Salários", stores
// "30".
const QList<GrupoOpcoes>& GruposOpcoes()
{
    static const QStringList servicosBoleto{QStringLiteral("Pagamento Fornecedores"),
                                            QStringLiteral("Pagamentos Diversos"), QStringLiteral("Tributos")};
    static const QStringList valoresServicosBoleto{QStringLiteral("20"), QStringLiteral("98"), QStringLiteral("22")};
    static const QStringList servicosItau{
        QStringLiteral("Dividendos"), QStringLiteral("Debêntures "), QStringLiteral("Fornecedores"),
        QStringLiteral("Tributos"), QStringLiteral("Salários"), QStringLiteral("Fundos De Investimentos"),
        QStringLiteral("Sinistros De Seguros"), QStringLiteral("Despesas Viajante Em Trânsito"),
        QStringLiteral("Representantes Autorizados"), QStringLiteral("Benefícios"), QStringLiteral("Diversos")};
    // Eleven codes for the eleven texts above, with gaps in the numbering: "60" is followed by
    // "80", so a code cannot be worked out from its position.
    static const QStringList valoresServicosItau{
        QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("30"),
        QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("80"), QStringLiteral("90"),
        QStringLiteral("98")};
    // Bradesco's purposes "01" to "13" and "16" to "19"; only the first has a
    // name of its own, the others show their code.
    static const QStringList valoresServicosBradesco = [] {
        QStringList v;
        // Gives seventeen two-digit codes. Up to 13 the position is the code less one, so "01" is
        // at 0 and "13" at 12; the skip then puts "16" at 13 and "19" at 16.
        for (int codigo = 1; codigo <= 19; ++codigo)
            if (codigo != 14 && codigo != 15)
                v << QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
        return v;
    }();
    static const QStringList servicosBradesco = [] {
        // Starts from the codes, so this list has to be initialised after valoresServicosBradesco.
        // The copy is detached when its first entry changes, and the stored value stays "01" while
        // the user reads the name.
        QStringList t = valoresServicosBradesco;
        t[0] = QStringLiteral(" Crédito em Conta");
        return t;
    }();
    // Some positions are tested elsewhere: item 2 of rgpBanrisulCamaraCompensacao is taken as PIX
    // and item 1 of VarezuRadioGroup2 as the same holder. Codes also differ between groups: "DOC
    // para Depósito Judicial" stores "12" as the twelfth item of VarezuRadioGroup3 and as the
    // second of VarezuRadioGroup4, and DOC is "700" for Banrisul but "01" for Safra.
    static const QList<GrupoOpcoes> grupos{
        {"rgTipoServicoItau", servicosItau, valoresServicosItau},
        {"cxDBRG_itau_pix", servicosItau, valoresServicosItau},
        {"rgTipoServicoBradesco", servicosBradesco, valoresServicosBradesco},
        {"cxDBRG_tipo_do_pagamento", servicosBradesco, valoresServicosBradesco},
        {"rgTipoServicoBB",
         {QStringLiteral("Pagamento Fornecedor"), QStringLiteral("Pagamento de Salários"),
          QStringLiteral("Pagamentos Diversos")},
         {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("98")}},
        {"rgTipoServicoDupBB", servicosBoleto, valoresServicosBoleto},
        {"rgTipoServicoDupReal", servicosBoleto, valoresServicosBoleto},
        {"rgTipoServicoUnb",
         {QStringLiteral("Pagamento Salários"), QStringLiteral("Pagamento de Fornecedores"),
          QStringLiteral("Pagamento de Terceiros"), QStringLiteral("Seviços"), QStringLiteral("Ordem de Pagamento"),
          QStringLiteral("Cheque Administrativo")},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7"),
          QStringLiteral("8")}},
        {"ckb_sofisa_tipo_do_pagamento", servicosBradesco, valoresServicosBradesco},
        {"ckb_Banrisul_tipo_conta_pix",
         {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Pagamento"), QStringLiteral("Conta Poupança")},
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}},
        // Only the first and last document types are named; the others show their code.
        {"cxDBRadioGroup18",
         {QStringLiteral("01- Nota Fiscal / Fatura"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
          QStringLiteral("05 - Outros")},
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")}},
        // Safra's document type and occurrence: only the item each page sets is named.
        {"rgSafraTipoDocumento", {QStringLiteral("Outros")}, {QStringLiteral("OUT")}},
        {"rgSafraTipoDocumentoTT", {QStringLiteral("Outros")}, {QStringLiteral("OUT")}},
        {"rgSafraCodigoOcorrencia", {QStringLiteral("Inclusão")}, {QStringLiteral("01")}},
        {"rgSafraCodigoOcorrenciaTT", {QStringLiteral("Inclusão")}, {QStringLiteral("01")}},
        {"rgCamaraCompensacaoUnb",
         {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("TED Especial")},
         {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("8")}},
        {"rgTipoServicoDupItau", servicosBoleto, valoresServicosBoleto},
        {"rgTipoServicoDupBradesco", servicosBoleto, valoresServicosBoleto},
        {"VarezuRadioGroup2",
         {QStringLiteral("C (Outra Titularidade)"), QStringLiteral("D (Mesma Titularidade)")},
         {QStringLiteral("C"), QStringLiteral("D")}},
        {"VarezuRadioGroup3",
         {QStringLiteral("Crédito em Conta Corrente"), QStringLiteral("Pagamento de Aluguel/Condomínios"),
          QStringLiteral("Pagamento de Duplicatas/Títulos"), QStringLiteral("Pagamento de Dividendos"),
          QStringLiteral("Pagamento de Mensalidades Escolares"), QStringLiteral("Pagamento de Salários"),
          QStringLiteral("Pagamento a Fornecedores/Honorários"),
          QStringLiteral("Operações de Câmbios/Fundos/Bolsa de Valores"),
          QStringLiteral("Repasse de Arrecadação/Pagamento de Tributos"),
          QStringLiteral("Transferência Internacional em Real"), QStringLiteral("DOC para Poupança"),
          QStringLiteral("DOC para Depósito Judicial"), QStringLiteral("Pensão Alimentícia"),
          QStringLiteral("Restituição de Imposto de Renda"), QStringLiteral("Outros")},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
          QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
          QStringLiteral("99")}},
        {"VarezuRadioGroup4",
         {QStringLiteral("Crédito em Conta Corrente"), QStringLiteral("DOC para Depósito Judicial")},
         {QStringLiteral("1"), QStringLiteral("12")}},
        {"VarezuDBRadioGroup1", TiposContaBradesco(), ValoresTiposContaBradesco()},
        {"cxDBRadioGroup10", TiposContaBradesco(), ValoresTiposContaBradesco()},
        {"VarezuDBRadioGroup6",
         {QStringLiteral("1 - Conta Corrente"), QStringLiteral("2 - Poupança")},
         {QStringLiteral("1"), QStringLiteral("2")}},
        {"rgpBanrisulCamaraCompensacao",
         {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("PIX")},
         {QStringLiteral("700"), QStringLiteral("018"), QStringLiteral("009")}},
        {"rgpSofisaCamaraCompensacao",
         {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("PIX")},
         {QStringLiteral("700"), QStringLiteral("018"), QStringLiteral("009")}},
        {"cxDBRadioGroup28", {QStringLiteral("DOC"), QStringLiteral("TED")}, {QStringLiteral("700"), QStringLiteral("018")}},
        {"rgpSafraCamaraCompensacao",
         {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("CC")},
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}},
    };
    return grupos;
}

// The payee account edits of the credit pages carry the layout's generic
// names; the configuration names them as the bank tables do.
const QHash<QString, QString>& NomesDaConta()
{
    // Built once by the lambda called on the spot. AplicaTela turns to this map only for the
    // enabled states, and only after a search for the table's own name has found no widget.
    static const QHash<QString, QString> nomes = [] {
        QHash<QString, QString> n;
        // Adds one bank's names by joining prefix and suffix: with "Itau" and "TabCreditoCCItau",
        // "dbAgForn" gives the key "dbAgFornItau" and the value "edtAgencia_TabCreditoCCItau".
        const auto conta = [&n](const QString& sufixo, const QString& pagina, bool comRotulos) {
            const std::pair<const char*, const char*> campos[] = {
                {"dbAgForn", "edtAgencia_"}, {"dbDigAgForn", "edtDigAgencia_"}, {"dbCcForn", "edtConta_"},
                {"dbDigCcForn", "edtDigConta_"}};
            for (const auto& [tabela, layout] : campos)
                n.insert(QLatin1String(tabela) + sufixo, QLatin1String(layout) + pagina);
            // Without labels the bank gets its four account edits alone. An enabled state that
            // names one of its labels then finds no entry here and changes nothing.
            if (!comRotulos)
                return;
            const std::pair<const char*, const char*> rotulos[] = {
                {"lblAgForn", "lblAgencia_"}, {"lblDigAgForn", "lblDigAgencia_"}, {"lblContaForn", "lblConta_"},
                {"lblDigContaForn", "lblDigConta_"}};
            for (const auto& [tabela, layout] : rotulos)
                n.insert(QLatin1String(tabela) + sufixo, QLatin1String(layout) + pagina);
        };
        conta(QStringLiteral("BB"), QStringLiteral("TabCreditoCCBB"), false);
        conta(QStringLiteral("Itau"), QStringLiteral("TabCreditoCCItau"), true);
        conta(QStringLiteral("Bradesco"), QStringLiteral("TabCreditoCCBradesco"), true);
        conta(QStringLiteral("Real"), QStringLiteral("TabCreditoCCReal"), false);
        // The bank-code edits do not follow the pattern above: Banco do Brasil's key has no suffix
        // at all, and Santander has this one edit mapped and none of its account edits, so they
        // are entered one by one.
        n.insert(QStringLiteral("dbeCodBancoForn"), QStringLiteral("edtBanco_TabCreditoCCBB"));
        n.insert(QStringLiteral("dbeCodBancoFornReal"), QStringLiteral("edtBanco_TabCreditoCCReal"));
        n.insert(QStringLiteral("dbeCodBancoFornSantander"), QStringLiteral("edtBanco_TabCreditoCCSantander"));
        return n;
    }();
    return nomes;
}

// Returns the nearest tab control around a page, or null when the page is null or lies in none.
// With nested tabs that is the inner control, the one whose indexOf knows the page.
QTabWidget* ControleDaPagina(QWidget* pagina)
{
    // The search climbs because QTabWidget keeps its pages in an internal stacked widget, so a
    // page's direct parent is not the tab control. It starts at the parent, so a page that is a
    // tab control itself still yields the one around it.
    for (QWidget* w = pagina ? pagina->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* paginas = qobject_cast<QTabWidget*>(w))
            return paginas;
    return nullptr;
}

// Shows the message and returns without throwing. Whether the operation stops is up to the caller:
// SaidaBlocoLinhaDigitavel returns false, SaidaCodigoInss simply ends.
void MostraRecusaDe(const RecusaModalidade& recusa)
{
    platform::ui::MessageDlg(recusa.mensagem,
                             recusa.caixa == RecusaModalidade::Caixa::Erro ? platform::ui::mtError
                                                                           : platform::ui::mtWarning,
                             {platform::ui::mbOK});
}

// Runs `passo` when the edit is left by the user (not by the window closing).
void AoSair(QWidget* edit, std::function<void()> passo)
{
    // The handler keeps its own copy of the step, since it runs long after this function has
    // returned. What the step captures must therefore outlive the edit, which holds for the window
    // pointer and the static tables used here.
    platform::ui::OnEvent(edit, QEvent::FocusOut, [passo](QEvent& evento) {
        if (!platform::ui::IsControlExit(static_cast<QFocusEvent&>(evento)))
            return false;
        // A refusal has shown its message; the exit just stops.
        try {
            // EAbort is the one exception absorbed. Any other failure in the step, such as a
            // database error, goes on out of the handler.
            passo();
        } catch (const platform::EAbort&) {
        }
        return false;
    });
}

// F3 in a code edit runs its lookup button.
void F3Clica(QWidget* edit, QToolButton* botao)
{
    platform::ui::OnEvent(edit, QEvent::KeyPress, [botao](QEvent& evento) {
        // isHidden() reports the button's own hidden state, where isVisible() would also be false
        // for a button whose page is not on screen. A disabled or hidden button leaves F3
        // unhandled, so the key cannot open a lookup the screen has closed.
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || !botao->isEnabled() || botao->isHidden())
            return false;
        try {
            // click() runs the connected slots before it returns, so the abort of a lookup without
            // a payee bank belongs inside this try. The key counts as handled even then.
            botao->click();
        } catch (const platform::EAbort&) {
        }
        return true;
    });
}

}  // namespace

// Needs the complete control tree. The option groups are looked up by name and used at once, and
// ckb_Banrisul_tipo_conta_pix, for one, sits in the PIX panel that MontaGruposEPaineis moves into
// the window, so that method has to run first.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEscolhasBanco()
{
    for (DBCheckBox* caixa : findChildren<DBCheckBox*>()) {
        // The column comes from the dynamic property "campo" set in the layout. A box without it
        // is left unbound, so a new box needs the property and no code here.
        const QString campo = caixa->property("campo").toString();
        if (campo.isEmpty())
            continue;
        caixa->SetDataSource(&detalhe_.DS_Modalidade);
        caixa->SetDataField(campo);
        // The column holds the texts "1" and "0", not a boolean; both have to be set for the box
        // to read and write the row's values.
        caixa->SetValueChecked(QStringLiteral("1"));
        caixa->SetValueUnchecked(QStringLiteral("0"));
        // The FGTS box alone changes which fields the screen needs, so it gets a click handler;
        // the other boxes just store their value.
        if (campo == u"PAGAMENTO_FGTS")
            caixa->OnClick = [this] { MudaFgts(); };
    }
    for (const GrupoOpcoes& grupo : GruposOpcoes()) {
        auto* combo = findChild<DBComboBox*>(QLatin1String(grupo.nome));
        combo->SetStyle(DBComboBox::DropDownList);
        combo->SetItems(grupo.itens);
        combo->SetValues(grupo.valores);
    }
    // A tab change configures the bank shown again.
    platform::ui::On(PageControl1, &QTabWidget::currentChanged, [this] {
        // AplicaTela itself hides and selects tabs, which emits this signal. Without the flag each
        // such change would start another configuration in the middle of the one being applied. A
        // closed row has nothing to configure.
        if (Linha().Active() && !aplicandoTela_)
            ConfiguraModalidade();
    });
    LigaLeiautesCodigoBarra();
    LigaBlocosLinhaDigitavel();
    LigaTiposCodigoBarra();
    LigaCodigosInss();
    LigaGruposOpcoes();
}

// --- configuration ----------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe_Modalidade::VisivelMarcado(const QString& controle) const
{
    // The mark wins over the widget because it exists even for names that have no widget in the
    // window, and it holds the state last decided for that name.
    if (marcados_.contains(controle))
        return marcados_.value(controle);
    // A control on a tab that is not in front is not visible to Qt, yet it is not hidden either.
    // Testing isHidden() keeps such a control counted as shown.
    if (auto* widget = findChild<QWidget*>(controle))
        return !widget->isHidden();
    // A name with neither mark nor widget counts as visible.
    return true;
}

// Works in three steps: collects the bank, the row state and the title's data, lets
// DerivaTelaModalidade work out the screen from them, and hands the result to AplicaTela. It runs
// again after tab changes and FGTS changes, so it has to give a complete result from any earlier
// state.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidade()
{
    if (!Linha().Active())
        return;
    const int banco = BancoPagador();
    Query& titulo = Titulo();
    // A column the title query does not carry gives an empty text instead of an error, so queries
    // with fewer columns can still feed the screen.
    const auto doTitulo = [&titulo](const char* coluna) {
        platform::db::Field* campo = titulo.FindField(QLatin1String(coluna));
        return campo ? campo->AsString() : QString();
    };
    EntradaTela entrada;
    entrada.banco = banco;
    entrada.bradescoCnab240 = BradescoCnab240();
    // The order of the tests matters: a new row counts as an insertion even if Editando() is true
    // for it as well. A row that is neither new nor being edited is a consultation.
    entrada.estado = LinhaNova() ? EstadoLinha::Insercao : Editando() ? EstadoLinha::Edicao : EstadoLinha::Consulta;
    // Read for whichever bank is paying, so this combo has to exist in the window even when its
    // tab is not in use.
    entrada.textoFormaLancamento = findChild<QComboBox*>(QStringLiteral("dbFormaLancamentoSantander"))->currentText();
    // Filled in for the banks of kContas; for the others the member keeps its default.
    if (const EntradaConta* conta = ContaDoBanco(banco))
        entrada.linhaDigitavelNaConta = findChild<QComboBox*>(QLatin1String(conta->grupo))->currentIndex() == 1;
    entrada.abaBanco = TabDoBanco(banco);
    TituloDaTela& t = entrada.titulo;
    // An empty or non-numeric code becomes 0, the result of a failed toLongLong().
    t.codigoFavorecido = doTitulo("CODIGO_FAVORECIDO").toLongLong();
    t.razaoSocialFornecedor = doTitulo("RAZAO_SOCIAL_FORNECEDOR");
    t.tipoPessoaFornecedor = doTitulo("TIPO_PESSOA_FORNECEDOR");
    t.cgcFornecedor = doTitulo("CGC_FORNECEDOR");
    t.cgcFavorecido = doTitulo("CGC_FAVORECIDO");
    t.razaoFavorecido = doTitulo("RAZAO_FAVORECIDO");
    t.bancoFavorecido = doTitulo("CODIGO_BANCO_FAVORECIDO_CCE");
    t.agenciaFavorecido = doTitulo("AGENCIA_FAVORECIDO_CCE");
    t.digitoAgenciaFavorecido = doTitulo("DIGITO_AGENCIA_CCE");
    t.contaFavorecido = doTitulo("CONTA_FAVORECIDO_CCE");
    t.digitoContaFavorecido = doTitulo("DIGITO_CONTA_FAVORECIDO_CCE");
    const QString empresa = doTitulo("CODIGO_EMPRESA_LOCAL");
    // Answers with the state before this configuration: AplicaTela writes the new marks only after
    // the derivation has returned.
    entrada.visivelAntes = [this](const QString& controle) { return VisivelMarcado(controle); };
    // The company is read when the derivation calls this, not before, so a screen that does not
    // need it costs no query. The code is captured by value, and a blank one is bound as 0.
    entrada.empresaLocal = [empresa]() -> std::optional<EmpresaLocal> {
        const auto q = korva::sql::Abre(QStringLiteral("SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa "
                                                       "FROM korva_fis.empresa WHERE codigo_empresa = :codigo_empresa"),
                                        {{"codigo_empresa", empresa.toLongLong()}});
        // No such company is reported as an absent value, distinct from a company whose fields are
        // blank.
        if (q->Eof())
            return std::nullopt;
        return EmpresaLocal{q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString(),
                            q->FieldByName(QStringLiteral("TIPO_PESSOA"))->AsString(),
                            q->FieldByName(QStringLiteral("CGC"))->AsString()};
    };
    entrada.doFornecedor = [this](const QString& coluna) { return ColunaDoFornecedor(coluna); };
    // Passed by address, so the derivation works on the window's own member and not on a copy.
    entrada.modalidadeAnterior = &V_ModalidadePagamento;
    LinhaDoDataSet linha(Linha());
    AplicaTela(DerivaTelaModalidade(entrada, linha));
}

// Applies the general maps first and the paying bank's own screen after them, then reloads the
// bill entry. A later step may override an earlier one, so the order of the blocks matters.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaTela(const TelaModalidade& tela)
{
    // Holds back the tab-change handler while tabs are hidden and selected here. The guard
    // restores the earlier value on every way out, an exception included, so tab changes do not
    // stay ignored afterwards.
    const QScopedValueRollback<bool> aplicando(aplicandoTela_, true);
    const auto pagina = [this](const QString& nome) { return findChild<QWidget*>(nome); };
    // A name that matches no widget, or a widget outside any tab control, is passed over, so the
    // derived screen may name pages this window does not have.
    for (auto it = tela.abaVisivel.cbegin(); it != tela.abaVisivel.cend(); ++it)
        if (QWidget* p = pagina(it.key()); QTabWidget* paginas = ControleDaPagina(p))
            paginas->setTabVisible(paginas->indexOf(p), it.value());
    for (auto it = tela.tituloAba.cbegin(); it != tela.tituloAba.cend(); ++it)
        if (QWidget* p = pagina(it.key()); QTabWidget* paginas = ControleDaPagina(p))
            paginas->setTabText(paginas->indexOf(p), it.value());
    // The key names a page, but what is shown or hidden is the whole tab control around it.
    for (auto it = tela.controleVisivel.cbegin(); it != tela.controleVisivel.cend(); ++it)
        if (QTabWidget* paginas = ControleDaPagina(pagina(it.key())))
            paginas->setVisible(it.value());
    // Selection follows the visibility changes because Qt moves to another tab by itself when the
    // current one is hidden; done earlier, the choice could be lost.
    for (const QString& nome : tela.paginasAtivas)
        if (QWidget* p = pagina(nome); QTabWidget* paginas = ControleDaPagina(p))
            paginas->setCurrentIndex(paginas->indexOf(p));
    for (auto it = tela.visivel.cbegin(); it != tela.visivel.cend(); ++it) {
        // Recorded before the widget is looked up, so names without a widget also have a mark that
        // VisivelMarcado can report to the next derivation.
        marcados_[it.key()] = it.value();
        if (QWidget* w = findChild<QWidget*>(it.key()))
            w->setVisible(it.value());
    }
    for (auto it = tela.habilitado.cbegin(); it != tela.habilitado.cend(); ++it) {
        QWidget* w = findChild<QWidget*>(it.key());
        // The window's own names come first and the translation is the fallback: "dbAgFornItau"
        // matches no widget under that name and ends at "edtAgencia_TabCreditoCCItau". A name
        // found neither way is skipped.
        if (!w && NomesDaConta().contains(it.key()))
            w = findChild<QWidget*>(NomesDaConta().value(it.key()));
        if (w)
            w->setEnabled(it.value());
    }
    for (auto it = tela.texto.cbegin(); it != tela.texto.cend(); ++it)
        if (auto* rotulo = findChild<QLabel*>(it.key()))
            rotulo->setText(it.value());
    for (auto it = tela.itemHabilitado.cbegin(); it != tela.itemHabilitado.cend(); ++it) {
        auto* combo = findChild<QComboBox*>(it.key());
        // Single items can be disabled only through the combo's item model. A combo with another
        // kind of model gives null here, and the loop below does not run.
        auto* modelo = combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
        // The inner keys are row numbers. A row beyond the end of the list gives a null item and
        // is skipped.
        for (auto item = it.value().cbegin(); modelo && item != it.value().cend(); ++item)
            if (QStandardItem* entrada = modelo->item(item.key()))
                entrada->setEnabled(item.value());
    }
    const int banco = BancoPagador();
    // Present for banks with a screen of their own; the defaults in padroes are applied inside
    // this branch alone.
    if (tela.tela) {
        AplicaTelaDoBanco(banco, *tela.tela);
        if (tela.padroes.limpaCodigoBarraDigitado)
            if (QLineEdit* edit = EditCodigoBarra(banco))
                edit->clear();
        // Drops the rows and keeps the columns with their headers.
        if (tela.padroes.fechaGrade)
            if (QTableWidget* grade = GradeDoBanco(banco))
                grade->setRowCount(0);
        // Comes after AplicaTelaDoBanco, which may also set the clearing house, so when both carry
        // a value this one stands. An absent value leaves the control as it is.
        if (tela.padroes.camaraHabilitada)
            if (QWidget* camara = CamaraDoBanco(banco))
                camara->setEnabled(*tela.padroes.camaraHabilitada);
    }
    // The reload comes once pages and controls are in their new state. The read-only rules that
    // follow then have the last word on the bill's edits.
    if (tela.carregaCamposCodigoBarra)
        CarregaCamposCodigoBarra();
    // Three cases: absent leaves the edits as they are, true opens the typed line, false the bar
    // code. The test is for presence, so false still makes the call.
    if (tela.contaPorLinhaDigitavel)
        HabilitaCamposCodigoBarra(*tela.contaPorLinhaDigitavel);
    if (tela.saiFilialCitibank)
        dbeFilialCitiBankExit();
}

// Null for a bank without a clearing-house control in this table; the callers test for it.
QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::CamaraDoBanco(int banco) const
{
    switch (banco) {
    case 41: return ui_->rgpBanrisulCamaraCompensacao;
    case 422: return ui_->rgpSafraCamaraCompensacao;
    case 637: return ui_->rgpSofisaCamaraCompensacao;
    case 756: return ui_->cxDBRadioGroup28;
    default: return nullptr;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaTelaDoBanco(int banco, const TelaModalidadeBanco& tela)
{
    QTabWidget* paginas = PaginasDoBanco(banco);
    // Closes the tabs first, so the page of an earlier modality does not stay open beside the one
    // shown below.
    for (int i = 0; i < paginas->count(); ++i)
        paginas->setTabVisible(i, false);
    // Without a page for the modality the bank's tab control disappears altogether, instead of
    // standing there with no tab.
    paginas->setVisible(!tela.pagina.isEmpty());
    if (!tela.pagina.isEmpty())
        MostraPagina(banco, tela.pagina, tela.tituloPagina);
    static const QHash<int, QString> kPainelNome{{41, QStringLiteral("PnlBanrisulFavorecido")},
                                                 {422, QStringLiteral("PnlSafraFavorecido")},
                                                 {637, QStringLiteral("pnlSofisaFavorecido")},
                                                 {756, QStringLiteral("PnlFavorecidoCPF_CNPJSicoob")}};
    // This records the state for VisivelMarcado and does not show or hide the panel itself.
    marcados_[kPainelNome.value(banco)] = tela.painelNomeVisivel;
    if (tela.camaraHabilitada)
        if (QWidget* camara = CamaraDoBanco(banco))
            camara->setEnabled(*tela.camaraHabilitada);
    // Tax pages: the exercise's format, and the reference and payment code only for code 16.
    static const QHash<int, QStringList> kTributo{
        {41, {QStringLiteral("LblExercicioBanrisul"), QStringLiteral("edtExercicioBanrisul"),
              QStringLiteral("lblBanrisulTributoNumeroReferencia"), QStringLiteral("edtBanrisulTributoNumeroReferencia"),
              QStringLiteral("lblBanrisulTributoCodPagamento"), QStringLiteral("edtBanrisulTributoCodPagamento"),
              QStringLiteral("btnBanrisulTributoCodPagamento"), QStringLiteral("ettBanrisulTributoCodPagamento")}},
        {637, {QStringLiteral("LblExercicioSofisa"), QStringLiteral("edtExercicioSofisa"),
               QStringLiteral("lblSofisaTributoNumeroReferencia"), QStringLiteral("edtSofisaTributoNumeroReferencia"),
               QStringLiteral("lblSofisaTributoCodPagamento"), QStringLiteral("edtSofisaTributoCodPagamento"),
               QStringLiteral("btnSofisaTributoCodPagamento"), QStringLiteral("ettSofisaTributoCodPagamento")}},
        {756, {QStringLiteral("LblExercicioSicoob"), QStringLiteral("DBEditExercicioSicoob"), QStringLiteral("Label310"),
               QStringLiteral("DBEdit189"), QStringLiteral("Label320"), QStringLiteral("Edt_CodigoPagamentoSicoob"),
               QStringLiteral("SpBCodigoPagamentoSicoob"), QStringLiteral("DBText25")}}};
    // An empty label means the modality is not a tax page: the exercise, reference and payment
    // code controls are then left as they were.
    if (!tela.rotuloExercicio.isEmpty() && kTributo.contains(banco)) {
        // Positions carry the meaning: 0 is the exercise label, 1 its edit, and from 2 on come the
        // reference and payment code controls, shown or hidden together. A name added at the front
        // would shift the first two roles.
        const QStringList& nomes = kTributo.value(banco);
        findChild<QLabel*>(nomes[0])->setText(tela.rotuloExercicio);
        findChild<QLineEdit*>(nomes[1])->setMaxLength(tela.tamanhoExercicio);
        for (int i = 2; i < nomes.size(); ++i)
            findChild<QWidget*>(nomes[i])->setVisible(tela.referenciaTributoVisivel);
    }
    if (banco == 422)
        ui_->rgpSafraCamaraCompensacao->setVisible(tela.camaraVisivel);
    if (banco == 41) {
        // The PIX fields of the credit page are open only for a PIX transfer.
        HabilitaPixBanrisul(tela.pixHabilitado);
        // Qt emits activated for a choice made by the user, not for an index set from code or
        // data. Emitting it by hand runs the handlers of the key type for the current item.
        if (tela.clicaTipoChave)
            emit ui_->ckb_Banrisul_tipo_chave_pix->activated(ui_->ckb_Banrisul_tipo_chave_pix->currentIndex());
    } else if (banco == 637 && tela.pagina == u"tabSofisaPIX") {
        // Reached for Sofisa's PIX page alone; on its other pages these three controls keep their
        // state. The key and the QR code have separate flags, so one can be open while the other
        // is closed.
        ui_->ckb_Sofisa_tipo_chave_pix->setEnabled(tela.chavePixHabilitada);
        ui_->edt_Sofisa_chave_pix->setEnabled(tela.chavePixHabilitada);
        findChild<QWidget*>(QStringLiteral("edt_sofisa_pix_qrcode"))->setEnabled(tela.qrcodePixHabilitado);
    }
}

// Serves two layouts: bank 399 is dealt with first and returns, and what follows works on the
// older Bradesco pages. The named controls are used without a null test, so the names here have to
// match the layout.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaAntiga(int banco, const PaginaFormaLancamento& pagina)
{
    MostraPagina(banco, pagina.pagina, pagina.titulo, true);
    const auto mostra = [this](std::initializer_list<const char*> nomes, bool visivel) {
        for (const char* nome : nomes)
            findChild<QWidget*>(QLatin1String(nome))->setVisible(visivel);
    };
    // Read-only edits are greyed, as the older tabs show them.
    const auto edita = [this](std::initializer_list<const char*> nomes, bool editavel) {
        // Each edit gets both the look and the lock from the same flag, so a greyed edit cannot be
        // typed in and an open one does not look closed.
        for (const char* nome : nomes) {
            auto* edit = findChild<DBEdit*>(QLatin1String(nome));
            korva::HabilitaCampoLogico(edit, editavel);
            edit->SetReadOnly(!editavel);
        }
    };
    if (banco == 399) {
        // An absent value means the modality says nothing about the amount, and the edit keeps its
        // state.
        if (pagina.valorEditavel)
            edita({"edtValor_TabHSBC"}, *pagina.valorEditavel);
        if (pagina.pagina != u"TabSheet1")
            return;
        edita({"edtAgencia_TabSheet1", "edtDigAgencia_TabSheet1"}, pagina.agenciaEditavel);
        edita({"edtConta_TabSheet1", "edtDigConta_TabSheet1"}, pagina.contaEditavel);
        edita({"VarezuDBRadioGroup12"}, pagina.finalidadeEditavel);
        mostra({"Label17", "DBEdit11", "DBText4"}, pagina.inssVisivel);
        return;
    }
    if (pagina.valorEditavel)
        edita({"edtValor_TabBradesco"}, *pagina.valorEditavel);
    if (pagina.pagina == u"TabSheet_cc") {
        mostra({"Label45", "VarezuRadioGroup5"}, pagina.tipoDocumentoVisivel);
        mostra({"Label3", "VarezuDBDateTimeEdit1"}, pagina.consultaSaldoVisivel);
    } else if (pagina.pagina == u"TabSheet_doc") {
        mostra({"Label2", "VarezuDBDateTimeEdit4"}, pagina.consultaSaldoVisivel);
        for (QWidget* grupo : std::initializer_list<QWidget*>{ui_->VarezuRadioGroup2, ui_->VarezuRadioGroup3,
                                                               ui_->VarezuRadioGroup4})
            grupo->setEnabled(pagina.gruposDocHabilitados);
        // Enabling the groups does not settle which purpose list belongs to the kind chosen.
        // Emitting the signal runs mostraFinalidades from LigaGruposOpcoes, which leaves one of
        // the two visible.
        if (pagina.gruposDocHabilitados)
            emit ui_->VarezuRadioGroup2->activated(ui_->VarezuRadioGroup2->currentIndex());
    } else if (pagina.pagina == u"TabDDA") {
        mostra({"Panel14"}, pagina.painelOutrosBancosVisivel);
    }
}

// The DOC purposes, service complements and TED purposes of the paying bank
// (41, 422, 637, 756) on its credit page.
void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaListasPagamento()
{
    struct Lista {
        // The last part of the combo's name: "cmb", the bank's name and this suffix give, for bank
        // 422, "cmbSafraFinalidadeDoc".
        const char* sufixo;
        const char* visao;
        const char* codigo;
        const char* descricao;
    };
    static const Lista kListas[] = {
        {"FinalidadeDoc", "v_finalidade_doc_pagto", "finalidade_doc", "descricao_finalidade_doc"},
        {"TipoServico", "v_comp_tipo_servico_pagto", "comp_tipo_servico", "descricao_comp_tipo_servico"},
        {"FinalidadeTed", "v_finalidade_ted_pagto", "finalidade_ted", "descricao_finalidade_ted"},
    };
    static const QHash<int, QString> kBancos{{41, QStringLiteral("Banrisul")},
                                             {422, QStringLiteral("Safra")},
                                             {637, QStringLiteral("Sofisa")},
                                             {756, QStringLiteral("Sicoob")}};
    const int banco = BancoPagador();
    // Other banks have no such combos, so nothing is queried for them.
    if (!kBancos.contains(banco))
        return;
    // One query per list. View and column names cannot be bound as parameters, so they come from
    // the constant table above, while the bank is bound. The aliases codigo and descricao let the
    // same loop read all three views.
    for (const Lista& lista : kListas) {
        const auto q = korva::sql::Abre(QStringLiteral("SELECT /*PRG #6018 */ %1 AS codigo, %2 AS descricao "
                                                       "FROM korva_fin.%3 WHERE codigo_banco = :codigo_banco")
                                            .arg(QLatin1String(lista.codigo), QLatin1String(lista.descricao),
                                                 QLatin1String(lista.visao)),
                                        {{"codigo_banco", banco}});
        // Both lists grow by one entry per record, so the text at a position keeps its code. A
        // view without records for the bank leaves the combo empty.
        QStringList textos;
        QStringList codigos;
        for (; !q->Eof(); q->Next()) {
            textos << q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
            codigos << q->FieldByName(QStringLiteral("CODIGO"))->AsString();
        }
        auto* combo = findChild<DBComboBox*>(QStringLiteral("cmb") + kBancos.value(banco) + QLatin1String(lista.sufixo));
        combo->SetStyle(DBComboBox::DropDownList);
        combo->SetItems(textos);
        combo->SetValues(codigos);
    }
}

// --- bill entries -----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaCamposCodigoBarra(bool porLinhaDigitavel)
{
    // Sets which edits of the paying bank's bill can be typed in. The rules come from the function
    // of the same name in korva::titulo_pagar; the call is qualified because the unqualified name
    // would find this member.
    const int banco = BancoPagador();
    const EntradaConta* conta = ContaDoBanco(banco);
    const QDate emissao = Titulo().FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
    // The row's stored bar code and the title's issue date take part in the decision along with
    // the way of entry, so the result can differ between two bills of the same bank.
    const std::optional<CamposContaCodigoBarra> campos = korva::titulo_pagar::HabilitaCamposCodigoBarra(
        banco, porLinhaDigitavel, Linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->AsString(), emissao);
    // Either lookup may come back empty for a bank without this entry; nothing is changed then.
    if (!conta || !campos)
        return;
    // Mind the two senses: the flags for the bar code and the blocks say editable and are negated,
    // those for due date and amount already say read-only and are passed on as they are.
    findChild<QLineEdit*>(QLatin1String(conta->codigoBarra))->setReadOnly(!campos->codigoBarraEditavel);
    for (const char* bloco : conta->blocos)
        findChild<DBEdit*>(QLatin1String(bloco))->SetReadOnly(!campos->blocosEditaveis);
    findChild<DBEdit*>(QLatin1String(conta->vencimento))->SetReadOnly(campos->vencimentoSomenteLeitura);
    findChild<DBEdit*>(QLatin1String(conta->valor))->SetReadOnly(campos->valorSomenteLeitura);
}

// Passing false opens the due date again, so the same call serves for a bar code with a date and
// one without. Banks outside kContas are ignored.
void TF_Titulo_Pagar_Detalhe_Modalidade::TravaVencimentoConta(int banco, bool vencimentoLido)
{
    // A due date read from the bar code is not retyped.
    if (const EntradaConta* conta = ContaDoBanco(banco))
        findChild<DBEdit*>(QLatin1String(conta->vencimento))->SetReadOnly(vencimentoLido);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaBlocosLinhaDigitavel()
{
    // The handlers keep a reference to the row, good because kContas is static, and their own copy
    // of the block number.
    for (const EntradaConta& conta : kContas) {
        auto* grupo = findChild<QComboBox*>(QLatin1String(conta.grupo));
        // Connected to activated, so it answers the user's choice and not an index set while a row
        // is loaded. Item 0 opens the bar code, any other the typed line.
        platform::ui::On(grupo, &QComboBox::activated,
                [this](int item) { HabilitaCamposCodigoBarra(item != 0); });
        for (int i = 0; i < 4; ++i) {
            auto* bloco = findChild<DBEdit*>(QLatin1String(conta.blocos[i]));
            // Four blocks of twelve make the 48 digits of the typed line. SaidaBlocoLinhaDigitavel
            // compares with the same 12 to see whether the first block is complete.
            bloco->setMaxLength(12);
            AoSair(bloco, [this, &conta, i] { SaidaBlocoLinhaDigitavel(conta.banco, i); });
        }
    }
}

// Checks the block just left and, once the four form a bar code, stores them and goes on as if
// that bar code had been typed. Returns false after a refusal, otherwise true or the result of the
// bar code's own exit.
bool TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBlocoLinhaDigitavel(int banco, int indice)
{
    const EntradaConta* conta = ContaDoBanco(banco);
    // Nothing is checked while the bill is entered by bar code or the row is not being edited, so
    // merely passing through the blocks gives no messages.
    if (!conta || findChild<QComboBox*>(QLatin1String(conta->grupo))->currentIndex() != 1 || !Editando())
        return true;
    // All four texts go to the check together with the index of the block left, since the bar code
    // depends on the whole line and not on one block.
    std::array<QString, 4> blocos;
    for (int i = 0; i < 4; ++i)
        blocos[i] = findChild<DBEdit*>(QLatin1String(conta->blocos[i]))->text();
    const SaidaBlocoLinha saida = VerificaBlocoLinha(blocos, indice);
    if (saida.recusa) {
        MostraRecusaDe(*saida.recusa);
        QWidget* foco = findChild<QWidget*>(QLatin1String(conta->blocos[indice]));
        if (conta->focoNoCodigoBarra) {
            // Worked through for Sofisa and Banrisul: leaving the third block refused while the
            // first has 5 digits sends the focus to the bar code edit; with 12 digits in the
            // first, or when the first itself is refused, it goes to the first block.
            const bool blocoUmIncompleto = indice != 0 && blocos[0].size() < 12;
            foco = blocoUmIncompleto ? findChild<QWidget*>(QLatin1String(conta->codigoBarra))
                                     : findChild<QWidget*>(QLatin1String(conta->blocos[0]));
        }
        // The focus is still changing hands while this exit runs, so a direct setFocus() could be
        // undone by the change in progress. Queued, it takes effect once the event is over, and it
        // is dropped if the edit is destroyed before then.
        QMetaObject::invokeMethod(foco, [foco] { foco->setFocus(); }, Qt::QueuedConnection);
        return false;
    }
    // Accepted, but no bar code came out of the blocks, so neither the blocks nor a bar code are
    // written to the row here.
    if (saida.codigoBarra.isEmpty())
        return true;
    // The four blocks make the bar code; its own exit fills the rest.
    for (int i = 0; i < 4; ++i)
        Linha().FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1))->SetAsString(blocos[i]);
    // Row and edit both receive the bar code before its exit is called, so that routine finds the
    // same value whichever of the two it reads.
    Linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->SetAsString(saida.codigoBarra);
    auto* codigoBarra = findChild<QLineEdit*>(QLatin1String(conta->codigoBarra));
    codigoBarra->setText(saida.codigoBarra);
    return SaidaCodigoBarraConta(codigoBarra);
}

// --- layout groups, FGTS and option groups ----------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaLeiautesCodigoBarra()
{
    // One handler serves all these combos; each finds its label from its own position in the form,
    // so a bank is added by its combo's name alone.
    for (const QString& banco : {QStringLiteral("rgTipoLayoutBB"), QStringLiteral("rgTipoLayoutSantander"),
                                 QStringLiteral("rgpBanrisulTipoLayout"), QStringLiteral("rgTipoLayoutBradesco"),
                                 QStringLiteral("rgTipoLayoutItau"), QStringLiteral("rgTipoLayoutReal"),
                                 QStringLiteral("rgTipoLayoutHSBC"), QStringLiteral("rgTipoLayoutUnb"),
                                 QStringLiteral("rgpSafraTipoLayout"), QStringLiteral("rgpSofisaTipoLayout"),
                                 QStringLiteral("rgTipoLayoutCtb"), QStringLiteral("RdGTipoLayoutSicoob"),
                                 QStringLiteral("rg_Linha_Barra")}) {
        auto* grupo = findChild<QComboBox*>(banco);
        // The entry's own label names what is typed; the grid follows the kind.
        platform::ui::On(grupo, &QComboBox::activated, [this, grupo] {
            auto* forma = qobject_cast<QFormLayout*>(grupo->parentWidget()->layout());
            const int linha = forma ? [&] {
                int r = -1;
                QFormLayout::ItemRole papel;
                // The entry is expected in the row right under the combo, hence the plus one: a
                // combo in row 2 renames the label of row 3. A row put between the two in the
                // layout would take the text instead.
                forma->getWidgetPosition(grupo, &r, &papel);
                return r + 1;
            }() : -1;
            // The label takes the text of the chosen item. A row without a label, or with
            // something other than a QLabel there, is left as it is.
            if (QLayoutItem* rotulo = forma && linha >= 0 ? forma->itemAt(linha, QFormLayout::LabelRole) : nullptr)
                if (auto* texto = qobject_cast<QLabel*>(rotulo->widget()))
                    texto->setText(grupo->currentText());
            // The older Bradesco page goes through its payee bank's exit, which
            // names the bank and its type before it rebuilds the grid.
            if (grupo->objectName() == u"rg_Linha_Barra"
                && !Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString().trimmed().isEmpty())
                SaidaBancoFornecedorBoleto(QStringLiteral("TabSheet_terceiro"));
            else
                CarregaCamposCodigoBarra();
        });
    }
}

// The rule may change the row through the adapter, and the screen is worked out again only when it
// returns true, so a click without effect does not rebuild the pages.
void TF_Titulo_Pagar_Detalhe_Modalidade::MudaFgts()
{
    LinhaDoDataSet linha(Linha());
    const EstadoLinha estado =
        LinhaNova() ? EstadoLinha::Insercao : Editando() ? EstadoLinha::Edicao : EstadoLinha::Consulta;
    if (MudaPagamentoFgts(linha, estado))
        ConfiguraModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaGruposOpcoes()
{
    // A function and not a stored value: the handlers live as long as the window, while the row
    // may go from consultation to editing between two clicks.
    const auto estado = [this] {
        return LinhaNova() ? EstadoLinha::Insercao : Editando() ? EstadoLinha::Edicao : EstadoLinha::Consulta;
    };
    // DOC/TED kind: the purpose group of the kind chosen.
    const auto mostraFinalidades = [this] {
        // Item 1 is "D (Mesma Titularidade)", with the short purpose list in VarezuRadioGroup4.
        // Any other index, the -1 of an empty choice included, shows the full list in
        // VarezuRadioGroup3.
        const bool mesmaTitularidade = ui_->VarezuRadioGroup2->currentIndex() == 1;
        ui_->VarezuRadioGroup3->setVisible(!mesmaTitularidade);
        ui_->VarezuRadioGroup4->setVisible(mesmaTitularidade);
    };
    // Also reached from MostraPaginaAntiga, which emits the signal by hand when it enables the
    // groups.
    platform::ui::On(ui_->VarezuRadioGroup2, &QComboBox::activated, mostraFinalidades);
    AoSair(ui_->VarezuRadioGroup2, [this] {
        LinhaDoDataSet linha(Linha());
        // The default purpose is tried only while editing. When FinalidadePadraoDoc returns true,
        // the focus goes to whichever list mostraFinalidades left showing, since a hidden control
        // cannot take it.
        if (Editando() && FinalidadePadraoDoc(linha))
            (ui_->VarezuRadioGroup3->isHidden() ? ui_->VarezuRadioGroup4 : ui_->VarezuRadioGroup3)->setFocus();
    });
    AoSair(ui_->VarezuRadioGroup3, [this] { VarezuRadioGroup3Exit(); });
    AoSair(findChild<QWidget*>(QStringLiteral("cxDBRadioGroup10")), [this] { cxDBRadioGroup10Exit(); });
    AoSair(ui_->VarezuDBRadioGroup6, [this] {
        LinhaDoDataSet linha(Linha());
        if (Editando())
            FinalidadePadraoHsbc(linha);
    });
    for (DBComboBox* grupo : {ui_->rgpBanrisulCamaraCompensacao, ui_->rgpSafraCamaraCompensacao})
        platform::ui::On(grupo, &QComboBox::activated, [this, estado] {
            LinhaDoDataSet linha(Linha());
            const CliqueCamaraCompensacao clique =
                ClicaCamaraCompensacao(ui_->rgpBanrisulCamaraCompensacao->isEnabled(),
                                       ui_->rgpBanrisulCamaraCompensacao->currentIndex() == 2, linha, estado());
            // Applied before a refusal is shown, so the PIX fields already match the answer when
            // the message appears. An absent value leaves them alone.
            if (clique.pixHabilitado)
                HabilitaPixBanrisul(*clique.pixHabilitado);
            if (clique.recusa) {
                platform::ui::MessageBox(clique.recusa->mensagem, QStringLiteral(".:: Opção Não Disponível ::."),
                                         platform::ui::MB_ICONINFORMATION);
                // Raises EAbort after the message, so whatever would follow the click does not run
                // and no second error text is shown.
                platform::Abort();
            }
        });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaPixBanrisul(bool habilitado)
{
    // The panel holds the key type, the key and the account type.
    findChild<QWidget*>(QStringLiteral("pnlBanrisulPix"))->setEnabled(habilitado);
    // A control inside a disabled panel is disabled too, but one that was disabled on its own
    // stays so when the panel opens again. Panel and controls are therefore switched together, in
    // both directions.
    ui_->ckb_Banrisul_tipo_chave_pix->setEnabled(habilitado);
    findChild<QWidget*>(QStringLiteral("ckb_Banrisul_tipo_conta_pix"))->setEnabled(habilitado);
    ui_->edt_Banrisul_chave_pix->setReadOnly(!habilitado);
}

// Supplies the document type when the user leaves the account type without one. True means that
// the default was written and the focus moved; in every other case nothing changed.
bool TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit()
{
    QWidget* tipoDocumento = findChild<QWidget*>(QStringLiteral("cxDBRadioGroup18"));
    // A hidden document type does not belong to the current modality, so no value is stored for it
    // unseen.
    if (!Editando() || tipoDocumento->isHidden())
        return false;
    platform::db::Field* campo = Linha().FieldByName(QStringLiteral("TIPO_DOCUMENTO"));
    // A type already chosen is kept; the default fills an empty column alone.
    if (!campo->AsString().isEmpty())
        return false;
    // The first item of cxDBRadioGroup18, "01- Nota Fiscal / Fatura"; the text has to be one of
    // that group's stored values for the combo to show it.
    campo->SetAsString(QStringLiteral("01"));
    tipoDocumento->setFocus();
    return true;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::VarezuRadioGroup3Exit()
{
    if (!Editando())
        return false;
    LinhaDoDataSet linha(Linha());
    // When the rule leaves the account type alone the focus follows the user's own move; otherwise
    // it goes to the account type, so that the change is seen.
    if (!AjustaTipoContaDoc(linha))
        return false;
    ui_->VarezuDBRadioGroup1->setFocus();
    return true;
}

// --- bar-code type and INSS code lookups -------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaTiposCodigoBarra()
{
    // Button, exit and F3 share one table row, and the button's path ends in the same
    // SaidaTipoCodigoBarra as the edit's exit, so a code typed and a code picked are treated
    // alike.
    for (const TipoCodBar& tipo : kTiposCodBar) {
        auto* botao = findChild<QToolButton*>(QLatin1String(tipo.botao));
        auto* edit = findChild<DBEdit*>(QLatin1String(tipo.edit));
        platform::ui::On(botao, &QToolButton::clicked, [this, &tipo] {
            PesquisaTipoCodigoBarra(tipo.edit, tipo.bancoFornecedor, tipo.rotulo, tipo.mostraErro);
        });
        AoSair(edit, [this, &tipo] { SaidaTipoCodigoBarra(tipo.rotulo, tipo.mostraErro, tipo.bancoFornecedor); });
        F3Clica(edit, botao);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodigoBarra(const char* edit, const char* bancoFornecedor,
                                                                 const char* rotulo, bool mostraErro)
{
    // Without a payee bank the focus goes straight to it: passing through the
    // type edit would run its exit and warn a second time.
    platform::db::Field* banco = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // The types are listed per bank, so the lookup cannot be built without a payee bank. Blanks
    // alone count as no bank.
    if (banco->AsString().trimmed().isEmpty()) {
        if (QWidget* payee = findChild<QWidget*>(QLatin1String(bancoFornecedor)))
            payee->setFocus();
        platform::Abort();
    }
    findChild<QWidget*>(QLatin1String(edit))->setFocus();
    // The search window and its query are shared with the INSS lookup, so each use closes the
    // query and sets its text, result column and word search anew; a setting left out would carry
    // over from the last search.
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
        "SELECT /*PRG #6018 */ descricao AS \"Descrição\", id_tipo_codbar AS \"Código\" FROM korva_fin.tipo_codbar "
        "WHERE codigo_banco = :codigo_banco AND descricao    like :wordsearch"));
    // Bound after the text is set, because the parameter belongs to that text.
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("codigo_banco"))->SetAsInteger(banco->AsString().trimmed().toLongLong());
    // Columns count from 1: this query selects the description first and the code second, so 2
    // returns the code. EscolheCodigoInss selects the code first and uses 1. Swapping the columns
    // means changing this number.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // A search closed without a choice leaves the row and the label untouched.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsInteger(escolhido.toLongLong());
    // A value set from code does not make the user leave the edit, so the exit is called directly
    // to refresh the description and the bill grid.
    SaidaTipoCodigoBarra(rotulo, mostraErro, bancoFornecedor);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaTipoCodigoBarra(const char* rotulo, bool mostraErro,
                                                              const char* bancoFornecedor)
{
    // Read from the row and not from the edit, so one routine serves every boleto page.
    const QString banco = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString().trimmed();
    if (banco.isEmpty()) {
        platform::ui::MessageBox(kInformeBancoFornecedor, QStringLiteral(".:: Advertência ::."),
                                 platform::ui::MB_ICONWARNING);
        // A caller may pass a null name; the warning and the abort then come without a change of
        // focus.
        if (QWidget* payee = bancoFornecedor ? findChild<QWidget*>(QLatin1String(bancoFornecedor)) : nullptr)
            payee->setFocus();
        platform::Abort();
    }
    auto* nome = findChild<QLabel*>(QLatin1String(rotulo));
    try {
        nome->setText(DescricaoTipoCodBar(Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsInteger(),
                                          banco.toLongLong()));
    } catch (const platform::EAbort&) {
        // Caught ahead of the general handler, so an abort is passed on even for the pages that
        // keep failed reads to themselves.
        throw;
    } catch (const std::exception&) {
        // With mostraErro false the label keeps its former text and the grid is still loaded
        // below; with it true the error leaves the method and the grid is not reloaded.
        if (mostraErro)
            throw;
    }
    CarregaCamposCodigoBarra();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaTipoCodigoBarraDoBanco(const QString& bancoFornecedor)
{
    // For callers that know just the payee-bank edit. The first row with that name supplies the
    // label and the error rule: "edBanco" leads to lblTipoCodBar.
    for (const TipoCodBar& tipo : kTiposCodBar)
        if (bancoFornecedor == QLatin1String(tipo.bancoFornecedor)) {
            SaidaTipoCodigoBarra(tipo.rotulo, tipo.mostraErro, tipo.bancoFornecedor);
            return;
        }
    // A page without a type lookup still needs its grid to follow the payee bank.
    CarregaCamposCodigoBarra();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCodigosInss()
{
    for (const auto& [botaoNome, editNome] : kCodigosInss) {
        auto* botao = findChild<QToolButton*>(QLatin1String(botaoNome));
        auto* edit = findChild<DBEdit*>(QLatin1String(editNome));
        platform::ui::On(botao, &QToolButton::clicked, [this, edit] {
            // The exit runs only after a choice, so a cancelled search neither checks the code nor
            // shows a message.
            if (EscolheCodigoInss(edit))
                SaidaCodigoInss();
        });
        AoSair(edit, [this] { SaidaCodigoInss(); });
        F3Clica(edit, botao);
    }
}

// Returns true when a code was chosen and written to the row. The edit passed in just receives the
// focus; the value goes to the column, whichever bank's page asked for it.
bool TF_Titulo_Pagar_Detalhe_Modalidade::EscolheCodigoInss(QWidget* edit)
{
    edit->setFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
        "SELECT /*PRG #6018 */ codigo AS \"Código\", substr(descricao, 1, 250) AS \"Descrição\" "
        "FROM korva_rh.parametro_pagamento_inss WHERE descricao Like :WordSearch"));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return false;
    // The choice passes through an integer and back to text, so the column receives plain decimal
    // digits.
    Linha().FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"))->SetAsString(QString::number(escolhido.toLongLong()));
    return true;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaCodigoInss()
{
    // Outside editing the code is not checked, so moving through a row on display brings no
    // refusal.
    if (!Editando())
        return;
    LinhaDoDataSet linha(Linha());
    // The refusal is shown and the method ends normally: no abort is raised and the focus is not
    // sent back, unlike the exit of the bar-code type.
    if (const TalvezRecusa recusa = SaiCodigoPagamentoInss(linha))
        MostraRecusaDe(*recusa);
}
