// The rules of a title's modality rows without a window: the amount still to
// launch, a new row's proposal and the checks before a row is posted.
#include "src/payables/RegrasModalidade.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// Feeds plain structs to the modality rules, with neither fixture nor database, and compares exact
// decimal amounts. The posting cases follow one path: Linha builds a row that passes, the case
// changes what it is about, and ConfereModalidadeAntesDeGravar receives that row with the title
// and a context. It returns a refusal with message, box and focus, or nothing when the row may be
// posted. The same call also adjusts columns of the row it is given, so the caller must go on with
// that row and not with an earlier copy.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// Shared by the editing and the inserting checks, which must refuse with the same text.
const QString kValorMaior = QStringLiteral("O valor a pagar não pode ser maior que o valor do título!");

TEST(SaldoModalidades, TituloDeMilProporMilDepoisQuatrocentosDepoisFechaOAdiciona)
{
    const Decimal mil = D("1000.00");
    TotaisModalidade totais;
    // The totals start at zero, so the first row is offered the full value of the title.
    EXPECT_EQ(ValorPropostoNovaModalidade(mil, totais), mil);
    SaldoModalidades saldo = CalculaSaldoModalidades(mil, {}, false, false, false);
    EXPECT_TRUE(saldo.adicionaHabilitado);
    EXPECT_EQ(saldo.valorCarteira, mil);

    // With 600.00 launched, the proposal and the open balance must agree: 1000.00 - 600.00 =
    // 400.00.
    totais.valorTotal = D("600.00");
    EXPECT_EQ(ValorPropostoNovaModalidade(mil, totais), D("400.00"));
    saldo = CalculaSaldoModalidades(mil, D("600.00"), true, false, false);
    EXPECT_TRUE(saldo.adicionaHabilitado);
    EXPECT_EQ(saldo.valorCarteira, D("400.00"));

    // A fully launched title closes the add button, yet the balance is still returned, as zero and
    // not as a missing value.
    saldo = CalculaSaldoModalidades(mil, D("1000.00"), true, false, false);
    EXPECT_FALSE(saldo.adicionaHabilitado);
    EXPECT_EQ(saldo.valorCarteira, D("0"));
}

TEST(SaldoModalidades, LinhaRejeitadaVoltaASerOferecidaEBaixadoNaoMexeNaCarteira)
{
    // 600 launched, 600 of it rejected: the totals leave it out.
    TotaisModalidade totais{D("0"), D("0")};
    // With both totals at zero the proposal is the full 1000.00. In the paid case below, the first
    // amount is the launched total and the second the paid part of it: 1000 - (600 - 600) = 1000.
    EXPECT_EQ(ValorPropostoNovaModalidade(D("1000.00"), totais), D("1000.00"));
    EXPECT_TRUE(CalculaSaldoModalidades(D("1000.00"), D("0"), true, false, false).adicionaHabilitado);
    // Paid rows are covered already: only live unpaid rows reduce the proposal.
    EXPECT_EQ(ValorPropostoNovaModalidade(D("1000.00"), {D("600.00"), D("600.00")}), D("1000.00"));

    // Differs from the call that allowed adding just in the fourth argument, which closes the
    // button although the whole 1000.00 is open.
    EXPECT_FALSE(CalculaSaldoModalidades(D("1000.00"), D("0"), true, true, false).adicionaHabilitado);
    // The balance is optional. With the fifth argument set no balance is returned, while the same
    // figures without it give 1000.00.
    EXPECT_FALSE(CalculaSaldoModalidades(D("1000.00"), D("0"), false, false, true).valorCarteira);
    EXPECT_FALSE(CalculaSaldoModalidades(D("-5"), D("0"), true, false, false).valorCarteira);
    // A negative title value gives zero when the third argument is false, and no balance at all
    // when it is true.
    EXPECT_EQ(CalculaSaldoModalidades(D("-5"), D("0"), false, false, false).valorCarteira, D("0"));
}

TEST(NovaModalidade, TipoContaDoFornecedor)
{
    EXPECT_EQ(TipoContaNovaModalidade(QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(TipoContaNovaModalidade(QStringLiteral("1")), QStringLiteral("1"));
    // Blank falls back to account type 1, while a type the supplier does have is kept.
    EXPECT_EQ(TipoContaNovaModalidade(QString()), QStringLiteral("1"));
}

// A row that passes every check: Itaú credit, no document check asked.
LinhaModalidade Linha(int banco, const char* modalidade, const char* valor = "400.00")
{
    LinhaModalidade linha;
    linha.bancoPagador = banco;
    linha.modalidade = QString::fromLatin1(modalidade);
    linha.valor = D(valor);
    // The payee's bank is 341 unless a case changes it. A row paid by another bank is therefore a
    // payment between different banks, which several of the bank rules depend on.
    linha.bancoFornecedor = QStringLiteral("341");
    return linha;
}

// All four amounts are 1000.00, so the limit in these cases is the same whichever of them a check
// reads.
const TituloDaModalidade kTitulo{D("1000.00"), D("1000.00"), D("1000.00"), D("1000.00")};

// Describes a row that is already stored. The total includes that row's old amount, so the check
// has to take it out before adding the new one.
ContextoGravacaoModalidade Editando(const char* anterior, const char* total)
{
    ContextoGravacaoModalidade contexto;
    contexto.editando = true;
    contexto.valorAnterior = D(anterior);
    contexto.totais.valorTotal = D(total);
    return contexto;
}

// No refusal reads as an empty text, so a case that expects an empty message is a case that must
// pass.
QString Mensagem(const TalvezRecusa& recusa) { return recusa ? recusa->mensagem : QString(); }

TEST(GravacaoModalidade, ValorAlemDoTituloERecusadoComFocoNoValor)
{
    // The old 400.00 leaves the total and 500.00 enters: 1000 - 400 + 500 = 1100, which is more
    // than the title's 1000.
    LinhaModalidade linha = Linha(341, "01", "500.00");
    const TalvezRecusa recusa = ConfereModalidadeAntesDeGravar(linha, kTitulo, Editando("400.00", "1000.00"));
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->mensagem, kValorMaior);
    EXPECT_EQ(recusa->caixa, RecusaModalidade::Caixa::Advertencia);
    EXPECT_EQ(recusa->foco, RecusaModalidade::Foco::ValorBradesco);

    // 1000 - 400 + 399.99 = 999.99, which fits. Without taking out the old amount, even this
    // smaller value would be refused.
    linha.valor = D("399.99");
    EXPECT_FALSE(ConfereModalidadeAntesDeGravar(linha, kTitulo, Editando("400.00", "1000.00")));

    // A new row has no old amount to take out, so its value is added straight to the 600.00
    // already launched.
    ContextoGravacaoModalidade inserindo;
    inserindo.totais.valorTotal = D("600.00");
    // Rounded to cents, 600.00 + 400.01 = 1000.01, one cent over the title.
    linha.valor = D("400.005");  // rounds to 400.01
    EXPECT_EQ(Mensagem(ConfereModalidadeAntesDeGravar(linha, kTitulo, inserindo)), kValorMaior);
}

struct CasoRegra {
    const char* nome;
    LinhaModalidade linha;
    // Passed into the context for each case. The same invalid CPF is refused with it on and
    // accepted with it off.
    bool validarCnpjCpf;
    QString esperado;  // empty: passes
};

// Receives the row by value, changes that copy and returns it, so calls can be nested inside the
// table. The change is a plain function pointer, which means a lambda passed here cannot capture
// anything.
LinhaModalidade Com(LinhaModalidade linha, void (*muda)(LinhaModalidade&))
{
    muda(linha);
    return linha;
}

TEST(GravacaoModalidade, RegrasPorBancoPagador)
{
    // Messages are compared as whole texts, with their spaces, punctuation and line breaks, so
    // rewording one in the rules also means changing it here.
    const QString mesmo = QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
    const QString diferentes =
        QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    const QString unibanco =
        QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
    const QString cpf = QStringLiteral("CPF do Favorecido inválido !");
    const QString pixItau = QStringLiteral(
        "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!");
    auto favorecidoF = [](LinhaModalidade& l) {
        l.razaoSocialFavorecido = QStringLiteral("Fulano");
        l.tipoPessoaFavorecido = QStringLiteral("F");
        // The check digits for 123456789 are 09, not 00, which makes this CPF invalid. With 11
        // digits it cannot be a CNPJ either, as the J case expects.
        l.cnpjCpfFavorecido = QStringLiteral("12345678900");
    };
    // Neighbouring cases mostly differ in one thing, which shows what triggers each rule. At HSBC,
    // mode 03 needs a payee at another bank and 01 one at the same bank. For bank 1, the document
    // is checked on credit 01 but not on mode 16. The order of the checks matters too: a key type
    // without a key, or a badly formed key, is reported before the missing service. The 12-digit
    // key is counted without its outer spaces, and a payee at bank 033 skips the comparison with
    // the bill's value.
    const CasoRegra casos[] = {
        {"HSBC DOC a favorecido do 399", Com(Linha(399, "03"), [](LinhaModalidade& l) { l.bancoFornecedor = "399"; }),
         false, diferentes},
        {"HSBC DOC a outro banco", Linha(399, "03"), false, {}},
        {"HSBC crédito a favorecido do 237", Com(Linha(399, "01"), [](LinhaModalidade& l) { l.bancoFornecedor = "237"; }),
         false, mesmo},
        {"HSBC crédito no mesmo banco", Com(Linha(399, "01"), [](LinhaModalidade& l) { l.bancoFornecedor = "399"; }),
         false, {}},
        {"Unibanco 02 a outro banco", Linha(409, "02"), false, unibanco},
        {"Unibanco 04 a outro banco", Linha(409, "04"), false, unibanco},
        {"Unibanco 01 a outro banco", Linha(409, "01"), false, {}},
        {"sem banco pagador", Linha(0, "01"), false, QStringLiteral("É necessário informar o Banco! ")},
        {"BB crédito a CPF inválido", Com(Linha(1, "01"), favorecidoF), true, cpf},
        {"BB DARF a CPF inválido", Com(Linha(1, "16"), favorecidoF), true, {}},
        {"BB crédito sem validar documento", Com(Linha(1, "01"), favorecidoF), false, {}},
        {"BB crédito a CPF válido",
         Com(Com(Linha(1, "01"), favorecidoF), [](LinhaModalidade& l) { l.cnpjCpfFavorecido = "529.982.247-25"; }),
         true, {}},
        {"BB crédito a CNPJ inválido",
         Com(Com(Linha(1, "01"), favorecidoF), [](LinhaModalidade& l) { l.tipoPessoaFavorecido = "J"; }), true,
         QStringLiteral("CNPJ do Favorecido inválido !")},
        {"Sicoob a CPF inválido", Com(Linha(756, "01"), favorecidoF), true, cpf},
        {"Bradesco PIX chave sem tipo de conta",
         Com(Linha(237, "45"), [](LinhaModalidade& l) { l.tipoChave = "01"; l.chavePix = "11999999999"; l.finalidadeDoc = "01"; }),
         false,
         QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                        "modalidade 45.\r\nFavor Verificar!")},
        {"Itaú PIX chave sem tipo de conta",
         Com(Linha(341, "45"), [](LinhaModalidade& l) { l.tipoChave = "01"; l.chavePix = "11999999999"; l.finalidadeDoc = "01"; }),
         false, {}},
        {"Itaú PIX chave sem tipo de serviço",
         Com(Linha(341, "45"), [](LinhaModalidade& l) { l.tipoChave = "01"; l.chavePix = "11999999999"; }), false,
         pixItau},
        {"Itaú PIX chave sem tipo de chave",
         Com(Linha(341, "45"), [](LinhaModalidade& l) { l.chavePix = "11999999999"; l.finalidadeDoc = "01"; }), false,
         pixItau},
        {"Itaú PIX sem chave nem tipo", Com(Linha(341, "45"), [](LinhaModalidade& l) { l.finalidadeDoc = "01"; }), false,
         pixItau},
        // The payee's document is checked before the key.
        {"Itaú PIX sem serviço a CPF inválido",
         Com(Com(Linha(341, "45"), favorecidoF), [](LinhaModalidade& l) { l.tipoChave = "01"; l.chavePix = "11999999999"; }),
         true, cpf},
        {"PIX tipo marcado sem chave", Com(Linha(341, "45"), [](LinhaModalidade& l) { l.tipoChave = "01"; }), false,
         QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix.")},
        {"PIX e-mail sem arroba",
         Com(Linha(237, "45"), [](LinhaModalidade& l) { l.tipoChave = "02"; l.chavePix = "fulano.exemplo.com"; }), false,
         QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.")},
        {"PIX CPF/CNPJ com 12",
         Com(Linha(341, "45"), [](LinhaModalidade& l) { l.tipoChave = "03"; l.chavePix = " 123456789012 "; }), false,
         QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.")},
        {"Bradesco QR-code sem tipo de conta",
         Com(Linha(237, "47"), [](LinhaModalidade& l) { l.pixQrcode = "000201"; l.finalidadeDoc = "01"; }), false,
         QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
                        "47.\r\nFavor Verificar!")},
        {"Itaú QR-code sem serviço", Com(Linha(341, "47"), [](LinhaModalidade& l) { l.pixQrcode = "000201"; }), false,
         QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
                        "Verificar!")},
        {"Bradesco conta com traço",
         Com(Linha(341, "31"), [](LinhaModalidade& l) { l.bancoFornecedor = "237"; l.contaFornecedor = "12345-6"; }),
         false,
         QStringLiteral("Atenção! A Conta Corrente informada(12345-6) possui caracteres especiais. Verifique o cadastro "
                        "de Entidades!")},
        {"boleto de outro valor",
         Com(Linha(341, "31"), [](LinhaModalidade& l) { l.valorDocumento = D("999.99"); }), false,
         QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
                        "Verifique!")},
        {"boleto de outro valor do Santander",
         Com(Linha(341, "31"), [](LinhaModalidade& l) { l.valorDocumento = D("999.99"); l.bancoFornecedor = "033"; }),
         false, {}},
        {"boleto do valor do título",
         Com(Linha(341, "31"), [](LinhaModalidade& l) { l.valorDocumento = D("1000"); }), false, {}},
    };
    for (const CasoRegra& caso : casos) {
        // The check writes to the row, so it gets a copy and the table stays as declared.
        LinhaModalidade linha = caso.linha;
        // A default context means a new row with nothing launched yet, so Linha's 400.00 is well
        // within the title and only the rule under test can refuse.
        ContextoGravacaoModalidade contexto;
        contexto.validarCnpjCpf = caso.validarCnpjCpf;
        EXPECT_EQ(Mensagem(ConfereModalidadeAntesDeGravar(linha, kTitulo, contexto)), caso.esperado) << caso.nome;
    }
}

// Itaú's PIX by key asks the key type, the key and the service, not the
// account type; the refusal is a warning.
TEST(GravacaoModalidade, PixPorChaveDoItauSemServicoEAdvertencia)
{
    LinhaModalidade linha = Linha(341, "45");
    // Type 03 asks for 11 or 14 characters, and this key has 11. The format check passes, which
    // leaves the missing service as the reason for the refusal.
    linha.tipoChave = QStringLiteral("03");
    linha.chavePix = QStringLiteral("52998224725");
    linha.tipoConta = QStringLiteral("1");
    const TalvezRecusa recusa = ConfereModalidadeAntesDeGravar(linha, kTitulo, ContextoGravacaoModalidade{});
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->mensagem, QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                                               "para a modalidade 45.\r\nFavor Verificar!"));
    EXPECT_EQ(recusa->caixa, RecusaModalidade::Caixa::Advertencia);

    linha.finalidadeDoc = QStringLiteral("20");
    // Clearing the account type while the service is present proves that it is not required for
    // this bank.
    linha.tipoConta.clear();
    EXPECT_FALSE(ConfereModalidadeAntesDeGravar(linha, kTitulo, ContextoGravacaoModalidade{}));
    linha.tipoConta = QStringLiteral("1");
    EXPECT_FALSE(ConfereModalidadeAntesDeGravar(linha, kTitulo, ContextoGravacaoModalidade{}));
    // The check pads the account type to two digits on a row that passes, turning 1 into 01.
    EXPECT_EQ(linha.tipoConta, QStringLiteral("01"));
}

TEST(GravacaoModalidade, ColunasQueAGravacaoAjusta)
{
    // One default context serves all the rows, since none of these adjustments depends on an
    // option being set.
    ContextoGravacaoModalidade contexto;

    // The payee is at bank 237 and both digits are left blank, because the check is expected to
    // work them out from the branch and the account.
    LinhaModalidade bradesco = Linha(341, "31");
    bradesco.bancoFornecedor = QStringLiteral("237");
    bradesco.agenciaFornecedor = QStringLiteral("1234");
    bradesco.contaFornecedor = QStringLiteral("123456");
    ASSERT_FALSE(ConfereModalidadeAntesDeGravar(bradesco, kTitulo, contexto));
    // 0001234: 5 + 8 + 9 + 8 = 30 -> r 8 -> 3; 0123456: 77 -> r 0 -> 0.
    EXPECT_EQ(bradesco.digitoAgenciaFornecedor, QStringLiteral("3"));
    // The digits are weighted 2 to 7 from the right: 6, 5, 4, 3, 2 and 1 give 12 + 15 + 16 + 15 +
    // 12 + 7 = 77. That is a multiple of 11, so the digit is 0, not 11.
    EXPECT_EQ(bradesco.digitoContaFornecedor, QStringLiteral("0"));

    // QR code, account type and service are all required for bank 237 in mode 47. They are filled
    // in so that the row passes and the padding of the account type can be seen.
    LinhaModalidade pix = Linha(237, "47");
    pix.pixQrcode = QStringLiteral("000201");
    pix.tipoConta = QStringLiteral("2");
    pix.finalidadeDoc = QStringLiteral("01");
    ASSERT_FALSE(ConfereModalidadeAntesDeGravar(pix, kTitulo, contexto));
    EXPECT_EQ(pix.tipoConta, QStringLiteral("02"));

    // Both rows start with the same tax columns, so only the mode can explain why one keeps them
    // and the other loses them.
    auto sicoob = [](const char* modalidade) {
        LinhaModalidade l = Linha(756, modalidade);
        l.numeroReferenciaTributo = QStringLiteral("REF-1");
        l.codigoParametroPagInss = QStringLiteral("2100");
        l.descricaoParametroPagInss = QStringLiteral("Empresas");
        l.idParametroPagamentoInss = QStringLiteral("7");
        return l;
    };
    LinhaModalidade darf = sicoob("16");
    ASSERT_FALSE(ConfereModalidadeAntesDeGravar(darf, kTitulo, contexto));
    EXPECT_EQ(darf.numeroReferenciaTributo, QStringLiteral("REF-1"));
    // Linha does not fill this column; the check writes the paying bank's code into it.
    EXPECT_EQ(darf.codigoBanco, QStringLiteral("756"));
    // Mode 01 is no tax payment, so the four tax columns are emptied. Otherwise values filled in
    // for another mode would be posted with a plain credit.
    LinhaModalidade credito = sicoob("01");
    ASSERT_FALSE(ConfereModalidadeAntesDeGravar(credito, kTitulo, contexto));
    EXPECT_TRUE(credito.numeroReferenciaTributo.isEmpty());
    EXPECT_TRUE(credito.codigoParametroPagInss.isEmpty());
    EXPECT_TRUE(credito.descricaoParametroPagInss.isEmpty());
    EXPECT_TRUE(credito.idParametroPagamentoInss.isEmpty());

    // A credit paid by bank 33 has no use for a bar code, so the one on the row is dropped instead
    // of being refused.
    LinhaModalidade santander = Linha(33, "01");
    santander.codigoBarraBoleto = QStringLiteral("2379");
    ASSERT_FALSE(ConfereModalidadeAntesDeGravar(santander, kTitulo, contexto));
    EXPECT_TRUE(santander.codigoBarraBoleto.isEmpty());
}

TEST(GravacaoModalidade, ContaComCodigoBarraNoBradescoCnab240ENoSicoob)
{
    // The two banks must ask for the same three fields, in the same order and with the same
    // messages.
    for (const int banco : {237, 756}) {
        ContextoGravacaoModalidade contexto;
        // For bank 237 this option turns the bill checks on; the last case runs the same kind of
        // row without it.
        contexto.bradescoCnab240 = true;
        LinhaModalidade linha = Linha(banco, "11");
        EXPECT_EQ(Mensagem(ConfereModalidadeAntesDeGravar(linha, kTitulo, contexto)),
                  QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
        // The fields are filled one at a time because just the first missing one is reported: bar
        // code, then due date, then payment date.
        linha.codigoBarraBoleto = QStringLiteral("85850000001234512342027011512345678901234567");
        EXPECT_EQ(Mensagem(ConfereModalidadeAntesDeGravar(linha, kTitulo, contexto)),
                  QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
        linha.vencimentoBoleto = QDate(2027, 1, 15);
        EXPECT_EQ(Mensagem(ConfereModalidadeAntesDeGravar(linha, kTitulo, contexto)),
                  QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
        // The payment date is the last field asked for, and paying a day before the due date is
        // accepted.
        linha.pagamentoBoleto = QDate(2027, 1, 14);
        EXPECT_FALSE(ConfereModalidadeAntesDeGravar(linha, kTitulo, contexto));
    }
    ContextoGravacaoModalidade pagFor;  // the older Bradesco layout asks nothing of a bill
    LinhaModalidade linha = Linha(237, "11");
    EXPECT_FALSE(ConfereModalidadeAntesDeGravar(linha, kTitulo, pagFor));
    // The paying bank's code is not written here, unlike the Sicoob row of the previous case,
    // which received 756.
    EXPECT_TRUE(linha.codigoBanco.isEmpty());
}

}  // namespace
