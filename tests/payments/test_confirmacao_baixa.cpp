/*
 * Presses confirm and cancel on the payables write-off logic against a real database and checks
 * the dialogs shown, the outcome returned and the rows left behind. The fixture empties the
 * payment tables and adds header 900, a helper creates a title and its payment row, and another
 * wraps such rows into complete, valid dialog data that a test then bends in one respect. Answers
 * are queued on the scripted dialogs before the confirmation runs, because it asks its questions
 * while running. Outside work such as printing and cheque totals enters through callbacks. Rows
 * survive between rounds of a loop, so looping tests clear them or use new keys. A derived fixture
 * adds receivables for offsetting.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "platform/core/Exceptions.h"
#include "src/payments/ConfirmacaoBaixa.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <functional>
#include <vector>

namespace {

using namespace korva::pagamento;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;
namespace ui = platform::ui;

// Seeing this question means the checks made before it have passed, so tests compare the dialog
// texts with it to tell an accepted amount from a refused one.
const QString kConfirma = QStringLiteral("Confirma baixa do título!");

// The four cancels keep their work and also note that they were called.
const char* const kCancelasAnotadas = R"SQL(
CREATE TABLE IF NOT EXISTS public.teste_chamadas (ordem serial, rotina text, transacao numeric);
TRUNCATE public.teste_chamadas;
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.cancela_transacao_pagamento(p_id_transacao_pagamento numeric) LANGUAGE plpgsql AS $$
BEGIN INSERT INTO public.teste_chamadas (rotina, transacao) VALUES ('CANCELA_TRANSACAO_PAGAMENTO', p_id_transacao_pagamento);
      CALL pkg_transacao_pagamento.descarta_preparo(p_id_transacao_pagamento); END $$;
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.cancela_transacao_pagamento_ch(p_id_transacao_pagamento numeric) LANGUAGE plpgsql AS $$
BEGIN INSERT INTO public.teste_chamadas (rotina, transacao) VALUES ('CANCELA_TRANSACAO_PAGAMENTO_CH', p_id_transacao_pagamento);
      CALL pkg_transacao_pagamento.descarta_preparo(p_id_transacao_pagamento); END $$;
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.cancela_transacao_pagto_adto(p_id_transacao_pagamento numeric) LANGUAGE plpgsql AS $$
BEGIN INSERT INTO public.teste_chamadas (rotina, transacao) VALUES ('CANCELA_TRANSACAO_PAGTO_ADTO', p_id_transacao_pagamento);
      CALL pkg_transacao_pagamento.descarta_preparo(p_id_transacao_pagamento); END $$;
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.cancela_transacao_pag_comp(p_id_transacao_pagamento numeric) LANGUAGE plpgsql AS $$
BEGIN INSERT INTO public.teste_chamadas (rotina, transacao) VALUES ('CANCELA_TRANSACAO_PAG_COMP', p_id_transacao_pagamento);
      CALL pkg_transacao_pagamento.descarta_preparo(p_id_transacao_pagamento); END $$;
)SQL";

// Holds the starting state and the builders shared by the tests. The data built here would be
// accepted as it stands, so a refusal can be put down to the one thing a test changed.
class ConfirmacaoBaixaTest : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        // CASCADE also empties tables that reference these through foreign keys, which PostgreSQL
        // would otherwise refuse to leave dangling. Tables reached in neither way keep their rows,
        // so tests that reuse a title key within a loop delete titulo_pagar themselves.
        Executa(QStringLiteral(
            "TRUNCATE korva_fin.transacao_pagamento, korva_fin.transacao_titulo_pagar, korva_fin.pagamento_titulo, "
            "korva_fin.transacao_pagar_efetuada, korva_fin.temp_transacao_titulo_pagar_dados, "
            "korva_fis.comprovante_retencao_iva, korva_fis.relacionamento_comprovante, korva_fin.pagamento_fatura, "
            "korva_fin.transacao_receber_pagar, korva_fin.transacao_liquidacao, korva_fin.titulo_receber, korva_fin.cliente CASCADE"));
        // Replaces the cancel procedures again for each test, which CREATE OR REPLACE allows, and
        // empties the call log, so Chamadas starts from an empty list.
        Executa(QString::fromUtf8(kCancelasAnotadas));
        // Dados points at this header by its id, 900. The document and account stay null here, so
        // a later test can tell from a filled document that the confirmation wrote to the header.
        Executa(QStringLiteral("INSERT INTO korva_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, "
                               "codigo_empresa_local, data, codigo_tipo_baixa) VALUES (900, 1, 1, '2024-06-03', 1)"));
    }

    // A title of `valor` reais and its row in the payment, paid in full.
    TituloConfirmacao Pago(qint64 chave, const QString& valor, const QString& pago = {})
    {
        // The title in the database is worth valor whatever is being paid. Pago(1, "1000", "600")
        // therefore gives a title of 1000 with a write-off of 600, and Pago(5, "1000", "1000.01")
        // one that is a cent too high.
        Titulo(chave, QStringLiteral("2024-06-03"), QStringLiteral("valor = %1").arg(valor));
        TituloConfirmacao t;
        // The row id follows from the title key: title 1 gets 5001, which is the id the offsetting
        // fixture gives its work row. Changing the 5000 here means changing it there too.
        t.idTransacaoTituloPagar = 5000 + chave;
        t.sequencialTituloPagar = chave;
        t.numeroTitulo = QString::number(chave);
        t.codigoIndice = 1;
        t.codigoEmpresa = t.codigoEmpresaLocal = 1;
        t.codigoTipoBaixa = 1;
        // All four amounts take the paid value, or the title's value when none is given. A test
        // that needs them to differ changes the field afterwards, as the zero net value test does.
        t.valorBruto = t.valorLiquido = t.valorAberto = t.valorBruto2 = Decimal::Parse(pago.isEmpty() ? valor : pago);
        t.acrescimo1 = t.acrescimo2 = t.desconto1 = t.desconto2 = Decimal(0);
        return t;
    }

    // Fills in whatever a bank payment needs to pass: account, dates, species, history and a
    // nonblank document. The titles come in by value and are moved into the result, so later edits
    // must go through d.titulos.
    DadosConfirmacaoBaixa Dados(std::vector<TituloConfirmacao> titulos)
    {
        DadosConfirmacaoBaixa d;
        d.tipoBaixa = QStringLiteral("B");
        auto& c = d.cabecalho;
        c.idTransacaoPagamento = 900;
        c.codigoEmpresa = c.codigoEmpresaLocal = 1;
        c.data = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
        c.sequencialContaCorrente = 7;
        c.numeroConta = QStringLiteral("12345-6");
        c.dataBaixa = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
        c.codigoHistoricoBancario = 1;
        c.textoHistorico = QStringLiteral("PAGAMENTO FORNECEDOR");
        c.codigoEspecieMovimento = QStringLiteral("1");
        c.siglaEspecie = QStringLiteral("DEB");
        c.documento = QStringLiteral("DOC-1");
        Decimal total;
        // Summed before the move below, since the vector holds nothing dependable once it has been
        // moved from.
        for (const auto& t : titulos)
            total += t.valorLiquido;
        d.titulos = std::move(titulos);
        // The labels carry the total as display text, fixed at this point. A test that changes
        // amounts afterwards must also set the label if it matters, as Compensacao does with
        // "0,00".
        d.label9 = d.lblLiquidoValor = korva::FormatFloat(QStringLiteral("#,##0.00"), total);
        d.dataBase = QDate(2024, 6, 3);
        d.indiceContaDefault = 1;
        d.moedaEstrangeira1 = 2;
        d.codigoFornecedor = 100;
        d.empresaQLocal = 1;
        return d;
    }

    // An aggregate over no rows yields null, which arrives as an empty string. Skipping empty
    // parts turns that into an empty list instead of a list holding one empty name, so isEmpty
    // means that no cancel ran.
    QStringList Chamadas() { return Valor(QStringLiteral("SELECT string_agg(rotina, ',' ORDER BY ordem) FROM public.teste_chamadas")).split(QLatin1Char(','), Qt::SkipEmptyParts); }
    // The argument is pasted in right after FROM, so callers may add a condition to the table
    // name, as in "korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL".
    int Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(tabela)).toInt(); }
};

// Every refusal shows its message, keeps the dialog open and writes nothing.
struct CasoRecusa {
    const char* nome;
    // Spoils one aspect of data that is otherwise valid. It runs after Dados, so the totals and
    // labels already computed keep their values.
    std::function<void(DadosConfirmacaoBaixa&)> prepara;
    QString mensagem;
    ui::MsgDlgType tipo;
    // The field expected to receive the focus; empty means the focus callback must not be called
    // at all.
    QString foco;
};

// No answer is queued in this test, because a refusal comes before the confirmation question. If a
// check stopped working, the question itself would turn up in place of the expected message and
// fail the comparison.
TEST_F(ConfirmacaoBaixaTest, CadaRecusaMostraSuaMensagemENadaGrava)
{
    // Shared ending of the messages about an account that was not filled in. It opens with a
    // carriage return because the message goes on in a new line of the dialog.
    const QString cauda = QStringLiteral("\rVerifique os Parâmetros Financeiro da Empresa (1), na aba \"Liquidação "
                                         "Título\", ou clique em Modifica e informe a Conta.");
    const std::vector<CasoRecusa> casos = {
        {"retenção sem comprovante",
         [](auto& d) { d.retencao = true; d.comprovante = ComprovanteConfirmacao{}; },
         QStringLiteral("ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado, portanto é "
                        "obrigatório informar o comprovante de retenção!"),
         ui::mtWarning, QStringLiteral("dbComprovanteRetencao")},
        {"adiantamentos diferentes no centavo",
         [](auto& d) { d.modoAdiantamento = true; d.totalAdiantamento = Decimal::Parse(u"999.99"); d.totalLiquido = Decimal::Parse(u"1000"); },
         QStringLiteral("ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por favor verifique."),
         ui::mtWarning, {}},
        {"cheques recebidos ausentes", [](auto& d) { d.tipoBaixa = QStringLiteral("T"); },
         QStringLiteral("ATENÇÃO! Nenhum Cheque foi informado. Por favor verifique."), ui::mtWarning, {}},
        {"cheques recebidos que não fecham",
         [](auto& d) { d.tipoBaixa = QStringLiteral("T"); d.chequesSelecionados = 1; d.totalValorCheques = Decimal::Parse(u"900"); },
         QStringLiteral("Operação não permitida! O valor líquido total do(s) título(s) R$1.000,00 não confere com o valor "
                        "total R$ 900,00 do(s) cheque(s)."),
         ui::mtError, {}},
        {"documento em branco", [](auto& d) { d.cabecalho.documento = QStringLiteral("   "); },
         QStringLiteral("É necessário informar o Documento !"), ui::mtError, QStringLiteral("dbDocumento")},
        {"pré-datado sem vencimento", [](auto& d) { d.chequePreDatado = true; },
         QStringLiteral("É necessário informar a data vencimento !"), ui::mtError, QStringLiteral("dbdVencimento")},
        {"recibo zero", [](auto& d) { d.numeroReciboMarcado = true; d.textoNumeroRecibo = QStringLiteral("0"); },
         QStringLiteral("É necessário informar o número do recibo !"), ui::mtError, QStringLiteral("dbNumeroRecibo")},
        {"sem conta", [](auto& d) { d.cabecalho.numeroConta.clear(); },
         QStringLiteral("Verifique se foram informados os dados da conta, do histórico, da espécie ou da data !"), ui::mtError, {}},
        {"data de baixa do ano 1", [](auto& d) { d.cabecalho.dataBaixa = QDateTime(QDate(1, 1, 1), QTime(0, 0)); },
         QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."), ui::mtError,
         QStringLiteral("dbdDataBaixa")},
        {"pré-datado para 2100", [](auto& d) { d.chequePreDatado = true; d.cabecalho.dataVencimento = QDate(2100, 1, 1); },
         QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."), ui::mtError,
         QStringLiteral("dbdVencimento")},
        {"sem data de baixa", [](auto& d) { d.cabecalho.dataBaixa = {}; },
         QStringLiteral("Verifique se foram informados os dados da conta, do histórico, da espécie ou da data !"), ui::mtError, {}},
        // The first title lacks its account, not only the last row.
        {"acréscimo 2 do primeiro título sem conta", [](auto& d) { d.titulos[0].acrescimo2 = Decimal::Parse(u"5"); },
         QStringLiteral("Falta digitar Conta Acréscimo 2 !") + cauda, ui::mtError, {}},
        {"desconto 1 vazio sem conta", [](auto& d) { d.titulos[1].desconto1.reset(); },
         QStringLiteral("Falta digitar Conta Desconto 1 !") + cauda, ui::mtError, {}},
    };
    for (const CasoRecusa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Titles 1 and 2 are created again for each case, so those of the previous case have to go
        // first.
        Executa(QStringLiteral("DELETE FROM korva_fin.titulo_pagar"));
        // The titles sum to 1000, which is the R$1.000,00 quoted in the case where the received
        // cheques add up to 900. Two titles also let one case spoil the first row and another the
        // last.
        auto d = Dados({Pago(1, QStringLiteral("600")), Pago(2, QStringLiteral("400"))});
        caso.prepara(d);
        QStringList focos;
        ServicosConfirmacaoBaixa servicos;
        servicos.foco = [&focos](const QString& campo) { focos << campo; };
        ScriptedDialogs dialogs;
        const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
        EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Recusada);
        // Stops the test here when the count is wrong, since indexing Shown() below would
        // otherwise read past its end. The remaining cases are then not run either.
        ASSERT_EQ(dialogs->Shown().size(), 1u);
        EXPECT_EQ(dialogs->Shown()[0].text, caso.mensagem);
        EXPECT_EQ(dialogs->Shown()[0].type, caso.tipo);
        // Compares the whole list, so a second focus change or one on the wrong field fails as
        // well.
        EXPECT_EQ(focos, caso.foco.isEmpty() ? QStringList() : QStringList{caso.foco});
        EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_titulo_pagar")), 0);
        // The header starts with a null document, and Qt treats a null and an empty string as
        // equal. Had the refusal come after the header was saved, DOC-1 would appear here.
        EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(documento, '') FROM korva_fin.transacao_pagamento")), QString());
        EXPECT_TRUE(Chamadas().isEmpty());
    }
}

// The amount is rounded to cents before it is compared with the open value. With 100.00 open,
// 100.006 becomes 100.01 and is refused, while 100.004 becomes 100.00 and reaches the question.
TEST_F(ConfirmacaoBaixaTest, ValorAcimaDoAbertoArredondadoEmDuasCasas)
{
    struct Caso {
        const char* bruto;
        bool recusa;
    };
    for (const Caso caso : {Caso{"100.006", true}, Caso{"100.004", false}}) {
        SCOPED_TRACE(caso.bruto);
        // Both cases use title 77, and the accepted one ends in a cancel that is logged, so titles
        // and log are cleared before each round.
        Executa(QStringLiteral("DELETE FROM korva_fin.titulo_pagar; TRUNCATE public.teste_chamadas"));
        // Paid before: 900 of 1000, 100 open.
        auto t = Pago(77, QStringLiteral("1000"), QString::fromLatin1(caso.bruto));
        // Pago creates the title with nothing paid. Setting 900 of 1000 as paid leaves the 100,00
        // that the refusal quotes.
        Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET valor_pago = 900 WHERE sequencial_titulo_pagar = 77"));
        auto d = Dados({t});
        ScriptedDialogs dialogs;
        // Only the accepted amount gets as far as a question. Answering No ends the run there,
        // because this test is about the check and not about the settlement.
        if (!caso.recusa)
            dialogs->Answer(ui::mrNo);
        ConfirmacaoBaixa().Confirma(d);
        if (caso.recusa)
            EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("O Valor da Baixa do Título 77 ultrapassa o Valor "
                                                                   "Aberto! O Saldo disponível é R$ 100,00")});
        else
            EXPECT_EQ(dialogs->Texts(), QStringList{kConfirma});
    }
}

// A dollar title paid from a real account at 5,00: its 200,00 open are 1.000,00.
TEST_F(ConfirmacaoBaixaTest, AbertoConvertidoParaAMoedaDaConta)
{
    struct Caso {
        const char16_t* bruto;
        bool recusa;
    };
    for (const Caso caso : {Caso{u"1000.00", false}, Caso{u"1000.01", true}}) {
        Executa(QStringLiteral("DELETE FROM korva_fin.titulo_pagar; TRUNCATE public.teste_chamadas"));
        // The title is worth 200 in its own currency, while the amount paid is given in the
        // currency of the account, so the two cannot be compared until one is converted.
        auto t = Pago(8, QStringLiteral("200"), QString::fromUtf16(caso.bruto));
        // The currency is set both in the dialog row and, just below, in the stored title, so the
        // two sides agree that this title is in currency 2 and the account in currency 1.
        t.codigoIndice = 2;
        Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_indice = 2"));
        auto d = Dados({t});
        // At a rate of 5 the open 200 become 1000.00, so paying 1000.00 passes and 1000.01 is
        // refused.
        d.valorIndiceConta = Decimal(5);
        ScriptedDialogs dialogs;
        if (!caso.recusa)
            dialogs->Answer(ui::mrNo);
        ConfirmacaoBaixa().Confirma(d);
        // The refusal quotes the balance in the title's own currency, 200,00, and not the
        // converted 1.000,00 it was compared with.
        EXPECT_EQ(dialogs->Texts().first(), caso.recusa ? QStringLiteral("O Valor da Baixa do Título 8 ultrapassa o Valor "
                                                                       "Aberto! O Saldo disponível é R$ 200,00")
                                                        : kConfirma);
    }
}

// A title without earlier payments has a null valor_pago. In SQL, subtracting null gives null and
// a comparison with null is not true, so the open value has to count it as zero for this extra
// cent to be refused.
TEST_F(ConfirmacaoBaixaTest, TituloNuncaPagoTambemNaoPassaDoAberto)
{
    auto d = Dados({Pago(5, QStringLiteral("1000"), QStringLiteral("1000.01"))});
    ScriptedDialogs dialogs;
    EXPECT_EQ(ConfirmacaoBaixa().Confirma(d).desfecho, DesfechoConfirmacao::Recusada);
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("O Valor da Baixa do Título 5 ultrapassa o Valor Aberto! O "
                                                           "Saldo disponível é R$ 1.000,00")});
}

// The plain bank payment from start to end: one movement for the sum, one payment row per title,
// both titles closed on the write-off date, and the header filled with document and account.
TEST_F(ConfirmacaoBaixaTest, DoisTitulosPeloBancoUmMovimentoDuasBaixas)
{
    auto d = Dados({Pago(1, QStringLiteral("600")), Pago(2, QStringLiteral("400"))});
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    const auto r = ConfirmacaoBaixa().Confirma(d);
    EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Fechada);
    EXPECT_TRUE(r.sucesso);
    // Count and sum are checked together: two movements of 600 and 400 would also sum to 1000.00,
    // but would read "2 1000.00".
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || ' ' || sum(valor) FROM korva_fin.movimento_bancario "
                                   "WHERE sequencial_conta_corrente = 7")),
              QStringLiteral("1 1000.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar || ':' || valor_pago, ',' ORDER BY 1) "
                                   "FROM korva_fin.pagamento_titulo")),
              QStringLiteral("1:600.00,2:400.00"));
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_pagar_efetuada WHERE id_transacao_pagamento = 900")), 2);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa = DATE '2024-06-03'")), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT documento || '/' || sequencial_conta_corrente FROM korva_fin.transacao_pagamento")),
              QStringLiteral("DOC-1/7"));
    // The cancels belong to a payment given up or to cheque mode. An ordinary payment that was
    // settled must not run one.
    EXPECT_TRUE(Chamadas().isEmpty());
}

// Every title is put in the paying account's currency before its open value
// is checked, the titles of a refused press too.
TEST_F(ConfirmacaoBaixaTest, CadaTituloNaMoedaDaContaAntesDaVerificacao)
{
    // Title 2 is worth 400 but is paid with 401, so the press ends in a refusal at the second
    // title.
    auto d = Dados({Pago(1, QStringLiteral("600")), Pago(2, QStringLiteral("400"), QStringLiteral("401"))});
    d.indiceContaDefault = 1;
    std::vector<std::pair<qint64, qint64>> moedas;
    ServicosConfirmacaoBaixa servicos;
    // Records the calls in order, as pairs of title and currency, without converting anything.
    servicos.atualizaMoeda = [&moedas](qint64 titulo, qint64 moeda) { moedas.emplace_back(titulo, moeda); };
    ScriptedDialogs dialogs;
    const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
    EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Recusada);
    // Each title is converted once and in list order, to currency 1, the account's default set
    // above. Title 2 must be here even though it is the one refused.
    EXPECT_EQ(moedas, (std::vector<std::pair<qint64, qint64>>{{1, 1}, {2, 1}}));
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.pagamento_titulo")), 0);
}

// Paying 600 of 1000 leaves 400.00 open, and the title must keep a null data_baixa so that the
// rest can still be paid.
TEST_F(ConfirmacaoBaixaTest, PagamentoParcialDeixaOResto)
{
    auto d = Dados({Pago(1, QStringLiteral("1000"), QStringLiteral("600"))});
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    EXPECT_TRUE(ConfirmacaoBaixa().Confirma(d).sucesso);
    // PostgreSQL writes a boolean joined to text as true or false, hence "400.00 true" for a title
    // that is still open.
    EXPECT_EQ(Valor(QStringLiteral("SELECT pkg_titulo_pagar.valor_aberto(1, DATE '2024-06-03') || ' ' || "
                                   "(data_baixa IS NULL) FROM korva_fin.titulo_pagar")),
              QStringLiteral("400.00 true"));
}

TEST_F(ConfirmacaoBaixaTest, TituloDeLiquidoZeroNaoTemLinhaOsOutrosSeLiquidam)
{
    auto zero = Pago(2, QStringLiteral("400"));
    // Only the net value is zero; the gross value stays at 400. The row is skipped on its net
    // value and the payment carries on with title 1.
    zero.valorLiquido = Decimal(0);
    auto d = Dados({Pago(1, QStringLiteral("600")), zero});
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    EXPECT_TRUE(ConfirmacaoBaixa().Confirma(d).sucesso);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar::text, ',') FROM korva_fin.transacao_titulo_pagar")),
              QStringLiteral("1"));
    // The movement carries the 600 of the title that was settled, so the skipped title adds
    // nothing to it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT sum(valor) FROM korva_fin.movimento_bancario")), QStringLiteral("600.00"));
}

// Covers the rollback of a settlement that breaks halfway. The retention receipt is included so
// that its tables have to be undone together with the payment's.
TEST_F(ConfirmacaoBaixaTest, FalhaNaLiquidacaoDesfazTudoEMostraOErro)
{
    auto d = Dados({Pago(1, QStringLiteral("600")), Pago(2, QStringLiteral("400"))});
    d.retencao = true;
    d.comprovante = ComprovanteConfirmacao{};
    d.comprovante->numero = QStringLiteral("001-001-0000001");
    d.comprovante->novo = true;
    d.comprovante->codigoEmpresa = 1;
    bool armazenou = false;
    ServicosConfirmacaoBaixa servicos;
    servicos.armazenaPropriedades = [&armazenou] { armazenou = true; };
    // The failure strikes at the second row of pagamento_titulo, when the first title's payment
    // has already been written. A failure on the first row would leave less to undo and prove
    // less.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.pagamento_titulo"), korva::test::NaEnesimaLinha(2));
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
    EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Recusada);
    // The question comes first and the error second. The size is asserted because the next lines
    // index the second dialog.
    ASSERT_EQ(dialogs->Shown().size(), 2u);
    EXPECT_EQ(dialogs->Shown()[1].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(dialogs->Shown()[1].text.contains(falha.Mensagem())) << dialogs->Shown()[1].text.toStdString();
    // Confirma writes back into the caller's data, so after a failure the fields of d matter as
    // well as the database, because the dialog stays open with them.
    EXPECT_FALSE(d.verificaExcecao);
    EXPECT_TRUE(armazenou);
    // The receipt's row was rolled back, so its id must not stay in the dialog data, where a
    // second press could take it for a stored receipt.
    EXPECT_EQ(d.comprovante->idRelacionamentoRetencaoIva, 0);
    // The last entry is a condition and not a bare table: the titles themselves remain, but none
    // may keep a paid value.
    for (const char* tabela : {"korva_fin.movimento_bancario", "korva_fin.pagamento_titulo", "korva_fin.transacao_titulo_pagar",
                               "korva_fin.transacao_pagar_efetuada", "korva_fis.comprovante_retencao_iva",
                               "korva_fis.relacionamento_comprovante", "korva_fin.titulo_pagar WHERE valor_pago IS NOT NULL"})
        EXPECT_EQ(Conta(QString::fromLatin1(tabela)), 0) << tabela;
    // The header edits are undone with the rest.
    EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(documento, '-') FROM korva_fin.transacao_pagamento")), QStringLiteral("-"));
}

// Two write-offs of one 1,000.00 title, each in a payment transaction of its
// own: in even rounds the other clerk's settlement is held open while this
// dialog confirms (its own check, before the question, still saw the title
// open), in odd rounds this one is held open (inside its cheque printing)
// while the other settles. The title is paid once by one movement; the
// second write-off is refused with the open balance, nothing of it written.
TEST_F(ConfirmacaoBaixaTest, DuasBaixasDoMesmoTituloPagamUmaVez)
{
    // A second database session is needed because locks held by a transaction do not block that
    // same session.
    korva::test::SessaoConcorrente outro;
    // The backend process of the connection the confirmation uses. The other session needs it to
    // recognise when this one is waiting for a lock or holding one.
    const int pid = korva::test::PidDe(korva::BancoCompartilhado());
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        // Keys differ in each round, so nothing has to be cleared. Round 3 uses title 103,
        // transaction 1006 for the other clerk and 1007 for this one; titles stop at 119, well
        // below the transaction ids.
        const qint64 titulo = 100 + rodada, dele = 1000 + 2 * rodada, meu = dele + 1;
        const QString recusa =
            QStringLiteral("O Valor da Baixa do Título NF-%1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 0,00").arg(titulo);
        auto d = Dados({Pago(titulo, QStringLiteral("1000"))});
        d.titulos[0].numeroTitulo = QStringLiteral("NF-%1").arg(titulo);
        d.cabecalho.idTransacaoPagamento = meu;
        // The other clerk's payment is ready to settle, with account, date and title row in place.
        // This one is a bare header whose remaining fields and title row are left for Confirma to
        // write.
        Executa(QStringLiteral(
                    "INSERT INTO korva_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, codigo_empresa_local, "
                    "data, codigo_tipo_baixa, sequencial_conta_corrente, data_baixa, documento) VALUES "
                    "(%1, 1, 1, '2024-06-03', 1, 7, '2024-06-03', 'OUTRO'), (%2, 1, 1, '2024-06-03', 1, NULL, NULL, NULL);"
                    "INSERT INTO korva_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, "
                    "sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto, valor_liquido, data, valor_cotacao) VALUES "
                    "(%1, %1, %3, 1, 1000, 1000, '2024-06-03', 1)")
                    .arg(dele)
                    .arg(meu)
                    .arg(titulo));
        const std::string liquidaDele = QStringLiteral("CALL pkg_transacao_pagamento.liquidacao_titulos(%1)").arg(dele).toStdString();
        ScriptedDialogs dialogs;
        dialogs->Answer(ui::mrYes);
        if (rodada % 2 == 0) {
            // The transaction stays open after the settlement, so its lock on the title is still
            // held when the confirmation below gets there.
            outro.Executa("BEGIN; " + liquidaDele);
            // Has to be arranged before Confirma, which blocks this thread while it waits for the
            // title. Without a commit triggered from elsewhere, neither side could go on.
            outro.AoBloquear(pid, "COMMIT");
            const auto r = ConfirmacaoBaixa().Confirma(d);
            // Aguarda gives the other session's error text, so an empty string means its commit
            // went through.
            EXPECT_EQ(outro.Aguarda(), "");
            // Without this check the round could pass merely because the two settlements ran one
            // after the other and never met.
            EXPECT_TRUE(outro.ViuBloqueio()) << "the write-off did not wait for the title";
            EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Recusada);
            ASSERT_EQ(dialogs->Shown().size(), 2u);
            EXPECT_EQ(dialogs->Shown()[0].text, kConfirma);
            EXPECT_EQ(dialogs->Shown()[1].caption, QStringLiteral(".:: Advertência ::."));
            EXPECT_EQ(dialogs->Shown()[1].text, recusa);
        } else {
            // Turns on cheque printing, which runs inside the settlement. Its callback is the
            // point where this transaction can be held open with the title already locked.
            d.imprimeChequeAvulso = 1;
            d.cabecalho.siglaEspecie = QStringLiteral("CHE");
            dialogs->Answer(ui::mrYes);  // print the cheque
            ServicosConfirmacaoBaixa servicos;
            servicos.imprimeCheque = [&](qint64) {
                // Must run in the background. In the foreground it would wait for this
                // transaction, which cannot commit until the callback returns, and both would
                // hang.
                outro.EmSegundoPlano("BEGIN; " + liquidaDele + "; COMMIT");
                EXPECT_TRUE(outro.EsperaBloqueadaPor(pid)) << "the other write-off did not wait";
            };
            EXPECT_TRUE(ConfirmacaoBaixa(servicos).Confirma(d).sucesso);
            // Once this side has committed, the other settlement resumes, sees the title fully
            // paid and fails with the same text this dialog shows in even rounds.
            EXPECT_EQ(QString::fromStdString(outro.Aguarda()), recusa);
            // The error cut the batch short before its COMMIT and left the session in an aborted
            // transaction, which accepts no further work until it is rolled back.
            outro.Executa("ROLLBACK");
        }
        // The left join keeps the title's row even when it has no payment, so a lost write-off
        // would show counts of 0 instead of an empty result. Paid twice, the title would show a
        // payment count of 2.
        EXPECT_EQ(Valor(QStringLiteral("SELECT t.valor_pago || ' ' || (t.data_baixa IS NOT NULL) || ' ' || count(p.*) || ' ' "
                                       "|| count(DISTINCT p.sequencial_movimento_bancario) FROM korva_fin.titulo_pagar t "
                                       "LEFT JOIN korva_fin.pagamento_titulo p USING (sequencial_titulo_pagar) "
                                       "WHERE t.sequencial_titulo_pagar = %1 GROUP BY t.valor_pago, t.data_baixa")
                            .arg(titulo)),
                  QStringLiteral("1000.00 true 1 1"));
        // Counted over both transactions, because the winner changes from round to round while the
        // total must stay at one.
        EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_pagar_efetuada WHERE id_transacao_pagamento IN (%1, %2)")
                            .arg(dele)
                            .arg(meu)),
                  1);
    }
}

// A cheque number typed for a cheque of account 7 that another cheque there
// holds (compared as a number) is refused at confirmation and nothing is
// written; a free number, or one held on another account, goes through.
TEST_F(ConfirmacaoBaixaTest, NumeroDeChequeDigitadoQueJaExisteNaContaERecusado)
{
    // Account 7 already holds cheque 55 and account 8 holds cheque 56, so 56 is taken in the
    // database but free on the account that pays.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, numero_conta) "
        "VALUES (7, 1, '12345-6'), (8, 1, '888');"
        "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, "
        "data, codigo_especie_movimento, documento, valor) VALUES (70, 7, 1, DATE '2024-05-02', 'CHE', '55', 10), "
        "(80, 8, 1, DATE '2024-05-02', 'CHE', '56', 10)"));
    // A null recusa marks a number that is accepted. In the second case the message drops the
    // leading blank but keeps the zeros, although 0055 is compared as 55.
    const struct {
        const char* documento;
        const char* recusa;
    } casos[] = {
        {"55", "O número de cheque 55 já existe na conta 12345-6!"},
        {" 0055", "O número de cheque 0055 já existe na conta 12345-6!"},
        {"56", nullptr},
    };
    qint64 titulo = 1;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.documento);
        auto d = Dados({Pago(titulo, QStringLiteral("600"))});
        // Each case has its own title and payment transaction, 901 to 903, so a settled case
        // cannot affect the next.
        d.cabecalho.idTransacaoPagamento = 900 + titulo;
        d.cabecalho.codigoEspecieMovimento = QStringLiteral("CHE");
        d.cabecalho.documento = QString::fromLatin1(caso.documento);
        Executa(QStringLiteral("INSERT INTO korva_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, "
                               "codigo_empresa_local, data, codigo_tipo_baixa) VALUES (%1, 1, 1, '2024-06-03', 1)")
                    .arg(900 + titulo));
        // The movements inserted above are already there, so a refusal is proved by an unchanged
        // count and not by zero.
        const QString movimentos = Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario"));
        ScriptedDialogs dialogs;
        dialogs->Answer(ui::mrYes);
        const auto r = ConfirmacaoBaixa().Confirma(d);
        if (caso.recusa) {
            EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Recusada);
            // The number is checked after the user has said yes, which is why the refusal is the
            // second dialog and not the first.
            ASSERT_EQ(dialogs->Shown().size(), 2u);
            EXPECT_EQ(dialogs->Shown()[1].caption, QStringLiteral(".:: Advertência ::."));
            EXPECT_EQ(dialogs->Shown()[1].text, QString::fromUtf8(caso.recusa));
            EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario")), movimentos);
            EXPECT_EQ(Conta(QStringLiteral("korva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = %1").arg(titulo)), 0);
        } else {
            EXPECT_TRUE(r.sucesso);
            // Restricted to account 7, because account 8 has a cheque 56 of its own from the
            // start.
            EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_conta_corrente = 7 "
                                           "AND documento = '56' AND codigo_especie_movimento = 'CHE'")),
                      QStringLiteral("1"));
        }
        ++titulo;
    }
}

// Answering No runs exactly one cancel routine, chosen by mode: one for an ordinary payment, one
// for cheques and one for advances.
TEST_F(ConfirmacaoBaixaTest, NaoNaConfirmacaoCancelaUmaVez)
{
    struct Caso {
        const char* nome;
        bool cheque, adiantamento;
        QString rotina;
    };
    for (const Caso& caso : {Caso{"comum", false, false, QStringLiteral("CANCELA_TRANSACAO_PAGAMENTO")},
                             Caso{"cheque", true, false, QStringLiteral("CANCELA_TRANSACAO_PAGAMENTO_CH")},
                             Caso{"adiantamento", false, true, QStringLiteral("CANCELA_TRANSACAO_PAGTO_ADTO")}}) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("DELETE FROM korva_fin.titulo_pagar; TRUNCATE public.teste_chamadas"));
        auto d = Dados({Pago(1, QStringLiteral("600"))});
        d.modoCheque = caso.cheque;
        d.modoAdiantamento = caso.adiantamento;
        // Equal totals let the advance mode pass its comparison and reach the question; the other
        // two modes ignore them here.
        d.totalAdiantamento = d.totalLiquido = Decimal(600);
        ScriptedDialogs dialogs;
        dialogs->Answer(ui::mrNo);
        const auto r = ConfirmacaoBaixa().Confirma(d);
        // desfecho and sucesso answer different questions. Giving up closes the dialog, so the
        // outcome is Fechada, but nothing was settled and sucesso is false.
        EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Fechada);
        EXPECT_FALSE(r.sucesso);
        EXPECT_EQ(Chamadas(), QStringList{caso.rotina});
        EXPECT_EQ(Conta(QStringLiteral("korva_fin.movimento_bancario")), 0);
    }
}

// Cancelling directly in cheque mode runs three routines, while answering No to the confirmation
// in the same mode runs just the first. The log is compared as an ordered list, so a change of
// order fails too.
TEST_F(ConfirmacaoBaixaTest, CancelaEmModoChequeChamaTresRotinasEmOrdem)
{
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.modoCheque = true;
    ConfirmacaoBaixa().Cancela(d);
    EXPECT_EQ(Chamadas(), (QStringList{QStringLiteral("CANCELA_TRANSACAO_PAGAMENTO_CH"),
                                       QStringLiteral("CANCELA_TRANSACAO_PAG_COMP"),
                                       QStringLiteral("CANCELA_TRANSACAO_PAGAMENTO")}));
    // Nothing was settled: the prepared header is gone.
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_pagamento")), 0);
}

TEST_F(ConfirmacaoBaixaTest, RetencaoContadaUmaVezELigadaAoPagamento)
{
    // The country code is set because the receipt rows depend on it; the cancel test further down
    // uses the same code to have them deleted.
    Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = 5860"));
    auto t1 = Pago(1, QStringLiteral("600"));
    // Retentions of 18 and 12 make the 30 expected below, both in the dialog data and in the
    // stored receipt.
    t1.descontos = Decimal::Parse(u"18");
    auto t2 = Pago(2, QStringLiteral("400"));
    t2.descontos = Decimal::Parse(u"12");
    auto d = Dados({t1, t2});
    d.retencao = true;
    d.comprovante = ComprovanteConfirmacao{};
    d.comprovante->numero = QStringLiteral("001-001-0000002");
    d.comprovante->novo = true;
    d.comprovante->codigoEmpresa = 1;
    // Provokes a refused first press. If the second press added to what the first had left in d,
    // the retention would come out as 60 instead of 30.
    d.cabecalho.documento.clear();
    {
        // The block ends this script before the next one is created, so the texts and answers of
        // the two presses stay apart.
        ScriptedDialogs dialogs;
        EXPECT_EQ(ConfirmacaoBaixa().Confirma(d).desfecho, DesfechoConfirmacao::Recusada);
    }
    d.cabecalho.documento = QStringLiteral("DOC-2");
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    dialogs->Answer(ui::mrNo);  // the receipt print question
    const auto r = ConfirmacaoBaixa().Confirma(d);
    EXPECT_TRUE(r.sucesso);
    EXPECT_EQ(dialogs->Texts().last(), QStringLiteral("Deseja Imprimir o Comprovante de Retenção?"));
    EXPECT_EQ(d.valorRetencao, Decimal(30));
    // The receipt holds the retention of 30.00, supplier 100, payment 900 and the titles' total of
    // 600 + 400. It belongs to the payment as a whole, and the titles are listed in a table of
    // their own.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor_transacao || ' ' || codigo_fornecedor || ' ' || id_transacao_pagamento "
                                   "|| ' ' || valor_total_transacao FROM korva_fis.comprovante_retencao_iva")),
              QStringLiteral("30.00 100 900 1000.00"));
    EXPECT_EQ(Conta(QStringLiteral("korva_fis.relacionamento_comprovante WHERE id_transacao_pagamento = 900")), 1);
    EXPECT_EQ(Conta(QStringLiteral("korva_fis.comprovante_retencao_iva_titulo")), 2);
}

TEST_F(ConfirmacaoBaixaTest, ChequeImpressoDentroDaLiquidacao)
{
    // Switches on the payment receipt, which adds the third question answered below.
    Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_recibo_liq_pagar = 1"));
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.modoCheque = true;
    d.imprimeChequeAvulso = 1;
    d.cabecalho.siglaEspecie = QStringLiteral("CHE");
    std::vector<qint64> impressos;
    bool recibo = false;
    ServicosConfirmacaoBaixa servicos;
    // In cheque mode a false from this callback would stop the confirmation before its question.
    servicos.confereTotalCheques = [] { return true; };
    servicos.imprimeCheque = [&impressos](qint64 movimento) { impressos.push_back(movimento); };
    servicos.imprimeReciboBaixa = [&recibo] { recibo = true; };
    ScriptedDialogs dialogs;
    // Answers are taken in the order they are queued, so these lines must follow the order in
    // which the questions appear.
    dialogs->Answer(ui::mrYes);  // confirm
    dialogs->Answer(ui::mrYes);  // print the cheque
    dialogs->Answer(ui::mrYes);  // the payment receipt
    const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
    EXPECT_TRUE(r.sucesso);
    EXPECT_EQ(impressos.size(), 1u);
    EXPECT_TRUE(recibo);
    // The movement carries "-" and not the DOC-1 typed in the header. The printing callback only
    // notes the call, so nothing gives the cheque a number here.
    EXPECT_EQ(Valor(QStringLiteral("SELECT especie || documento FROM korva_fin.movimento_bancario")), QStringLiteral("CHE-"));
    // The cancel after a cheque settlement keeps what was settled.
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("CANCELA_TRANSACAO_PAGAMENTO")});
    // Unlike a cancel before settlement, which removes the header, this one must leave it in
    // place, since payments now rest on it.
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_pagamento")), 1);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")), 1);
}

// An ordinary payment books its one movement in the header's species: a
// cheque for the sum is a cheque movement, unnumbered until it is printed.
TEST_F(ConfirmacaoBaixaTest, PagamentoComumNaEspecieDoCabecalho)
{
    struct Caso {
        qint64 titulo;
        const char* especie;
        const char* documento;
        const char* movimento;
    };
    // The expected text is species, species code and document. The cheque stays unnumbered with
    // "-", while species 7731 keeps the DOC-1 that was typed.
    const Caso casos[] = {{1, "CHE", "-", "CHE|CHE|-"}, {2, "7731", "DOC-1", "7731|7731|DOC-1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        // Both cases settle transaction 900, so the first one's movement and payments are removed.
        // Its title stays settled, which is why the second case pays title 2.
        Executa(QStringLiteral("TRUNCATE korva_fin.movimento_bancario, korva_fin.pagamento_titulo, "
                               "korva_fin.transacao_pagar_efetuada, korva_fin.transacao_titulo_pagar CASCADE"));
        auto d = Dados({Pago(c.titulo, QStringLiteral("600"))});
        d.cabecalho.codigoEspecieMovimento = d.cabecalho.siglaEspecie = QString::fromLatin1(c.especie);
        d.cabecalho.documento = QString::fromLatin1(c.documento);
        ScriptedDialogs dialogs;
        dialogs->Answer(ui::mrYes);
        EXPECT_TRUE(ConfirmacaoBaixa().Confirma(d).sucesso);
        EXPECT_EQ(Valor(QStringLiteral("SELECT especie || '|' || codigo_especie_movimento || '|' || documento "
                                       "FROM korva_fin.movimento_bancario")),
                  QString::fromLatin1(c.movimento));
    }
}

// Cheque mode with three own cheques in the session's split: the settlement
// books one cheque movement per cheque, and they print one by one in number
// order, each but the last followed by its question.
TEST_F(ConfirmacaoBaixaTest, ChequesDoRateioLiquidamEImprimemUmAUm)
{
    // The ids run against the cheque numbers: id 3 is cheque 11 and id 1 is cheque 13. Printing by
    // id would give 13, 12, 11, so the expected order proves that the number decides.
    NaSessao(QStringLiteral("INSERT INTO korva_fin.temp_pag_cheques (id_temp_pag_cheques, valor, documento, nominal, "
                            "data_vencimento) VALUES (3, 400, '11', 'Fazenda Boa Vista', DATE '2024-07-01'), "
                            "(2, 400, '12', 'Fazenda Boa Vista', DATE '2024-07-01'), (1, 200, '13', 'Fazenda Boa Vista', "
                            "DATE '2024-07-01')"));
    // The cheques, 400 + 400 + 200, cover the titles, 600 + 400, in turn. Cheque 11 pays 400 of
    // title 1, cheque 12 its last 200 and 200 of title 2, and cheque 13 the remaining 200.
    auto d = Dados({Pago(1, QStringLiteral("600")), Pago(2, QStringLiteral("400"))});
    d.modoCheque = true;
    d.imprimeChequeAvulso = 1;
    d.cabecalho.siglaEspecie = QStringLiteral("CHE");
    std::vector<qint64> impressos;
    ServicosConfirmacaoBaixa servicos;
    servicos.confereTotalCheques = [] { return true; };
    servicos.imprimeCheque = [&impressos](qint64 movimento) { impressos.push_back(movimento); };
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);  // confirm
    dialogs->Answer(ui::mrYes);  // print the cheques
    dialogs->Answer(ui::mrOk);   // next after 11
    dialogs->Answer(ui::mrOk);   // next after 12
    const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
    EXPECT_TRUE(r.sucesso) << dialogs->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(especie || documento || ':' || valor || ':' || "
                                   "to_char(data_vencimento, 'DD/MM/YYYY'), ' ' ORDER BY documento) FROM korva_fin.movimento_bancario")),
              QStringLiteral("CHE11:400.00:01/07/2024 CHE12:400.00:01/07/2024 CHE13:200.00:01/07/2024"));
    QStringList chaves;
    for (qint64 movimento : impressos)
        chaves << QString::number(movimento);
    // Turns the printed movement ids back into cheque numbers. WITH ORDINALITY keeps each id's
    // place in the array, so the result shows the printing order and not the table's.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(m.documento, ' ' ORDER BY i.n) FROM unnest(CAST('{%1}' AS numeric[])) "
                                   "WITH ORDINALITY i(mov, n) JOIN korva_fin.movimento_bancario m ON "
                                   "m.sequencial_movimento_bancario = i.mov")
                        .arg(chaves.join(QLatin1Char(',')))),
              QStringLiteral("11 12 13"));
    // Leaves out the other questions. Two texts for three cheques show that nothing is asked after
    // the last one.
    EXPECT_EQ(dialogs->Texts().filter(QStringLiteral("impresso!")),
              (QStringList{QStringLiteral("Cheque n°11 impresso!\rPressione \"OK\" para imprimir o próximo ou \"Cancelar\" "
                                          "para interromper a impressão."),
                           QStringLiteral("Cheque n°12 impresso!\rPressione \"OK\" para imprimir o próximo ou \"Cancelar\" "
                                          "para interromper a impressão.")}));
    // Title 1 by cheques 11 and 12, title 2 by 12 and 13; both settled.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(m.documento || '>' || p.sequencial_titulo_pagar || ':' || p.valor_pago, ' ' "
                                   "ORDER BY m.documento, p.sequencial_titulo_pagar) FROM korva_fin.pagamento_titulo p "
                                   "JOIN korva_fin.movimento_bancario m USING (sequencial_movimento_bancario)")),
              QStringLiteral("11>1:400.00 12>1:200.00 12>2:200.00 13>2:200.00"));
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")), 2);
}

// Cheques that do not add up to the payment are refused by the settlement
// itself: the error is shown and nothing is written.
TEST_F(ConfirmacaoBaixaTest, ChequesDoRateioQueNaoFechamSaoRecusadosNaLiquidacao)
{
    // The cheques sum to 500 while the title is worth 600, so the settlement has a difference to
    // find.
    NaSessao(QStringLiteral("INSERT INTO korva_fin.temp_pag_cheques (id_temp_pag_cheques, valor, documento) "
                            "VALUES (2, 400, '11'), (1, 100, '12')"));
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.modoCheque = true;
    ServicosConfirmacaoBaixa servicos;
    // Lets the earlier check pass on purpose, so that the settlement's own comparison is the one
    // put to work.
    servicos.confereTotalCheques = [] { return true; };
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
    EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Recusada);
    ASSERT_EQ(dialogs->Shown().size(), 2u);
    EXPECT_EQ(dialogs->Shown()[1].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(dialogs->Shown()[1].text.contains(QStringLiteral("A soma dos cheques (500.00) difere")))
        << dialogs->Shown()[1].text.toStdString();
    for (const char* tabela : {"korva_fin.movimento_bancario", "korva_fin.pagamento_titulo", "korva_fin.transacao_pagar_efetuada",
                               "korva_fin.titulo_pagar WHERE valor_pago IS NOT NULL"})
        EXPECT_EQ(Conta(QString::fromLatin1(tabela)), 0) << tabela;
}

// When the callback reports that the cheques do not match, the outcome is Parada and not Recusada,
// and Confirma itself shows no message and asks nothing.
TEST_F(ConfirmacaoBaixaTest, ChequesQueNaoFechamParamSemFechar)
{
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.modoCheque = true;
    ServicosConfirmacaoBaixa servicos;
    servicos.confereTotalCheques = [] { return false; };
    ScriptedDialogs dialogs;
    EXPECT_EQ(ConfirmacaoBaixa(servicos).Confirma(d).desfecho, DesfechoConfirmacao::Parada);
    EXPECT_TRUE(dialogs->Shown().empty());
}

// The totals are rounded to cents before being compared: 600.004 and 599.996 both become 600.00.
// The refusal table has the opposite case, 999.99 against 1000.
TEST_F(ConfirmacaoBaixaTest, AdiantamentosIguaisNoCentavoPassam)
{
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.modoAdiantamento = true;
    d.totalAdiantamento = Decimal::Parse(u"600.004");
    d.totalLiquido = Decimal::Parse(u"599.996");
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    const auto r = ConfirmacaoBaixa().Confirma(d);
    EXPECT_TRUE(r.sucesso);
    // Against advances: the titles are settled without a bank movement.
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.movimento_bancario")), 0);
    // The payment row still exists, with a null movement, so queries that join payments to
    // movements must allow for that.
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.pagamento_titulo WHERE sequencial_movimento_bancario IS NULL")), 1);
}

TEST_F(ConfirmacaoBaixaTest, ChequesRecebidosSeguemSemPerguntaNemRecibo)
{
    // The receipt is switched on so that its absence means something: with the setting off, no
    // question would be expected anyway.
    Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_recibo_liq_pagar = 1"));
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.tipoBaixa = QStringLiteral("T");
    d.chequesSelecionados = 2;
    // Matches the title's 600. A different sum would be refused, as the refusal table shows with
    // 900 against 1000.
    d.totalValorCheques = Decimal(600);
    int continuou = 0;
    ServicosConfirmacaoBaixa servicos;
    // For received cheques, Confirma runs its checks and then hands the settlement to this
    // callback, once.
    servicos.liquidaChequesRecebidos = [&continuou](DadosConfirmacaoBaixa&) { ++continuou; };
    ScriptedDialogs dialogs;
    const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
    EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Fechada);
    // The dialog closes but sucesso stays false, because Confirma has not settled anything itself;
    // callers must not read this as a cancelled payment.
    EXPECT_FALSE(r.sucesso);
    EXPECT_EQ(continuou, 1);
    EXPECT_TRUE(dialogs->Shown().empty());
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_titulo_pagar")), 0);
}

TEST_F(ConfirmacaoBaixaTest, EmpresaLocalDaContaPassaAoTitulo)
{
    auto t = Pago(1, QStringLiteral("600"));
    // The title starts in local company 2, both here and in the stored row, while the account is
    // in 1. The final 1 can therefore come only from the confirmation.
    t.codigoEmpresaLocal = 2;
    auto d = Dados({t});
    d.utilizaEmpresaLocalConformeContaCorrente = 1;
    d.empresaQEmpresa = 0;
    d.empresaQLocal = 1;
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_empresa_local = 2"));
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    EXPECT_TRUE(ConfirmacaoBaixa().Confirma(d).sucesso);
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_empresa_local FROM korva_fin.titulo_pagar")), QStringLiteral("1"));
}

// A second cheque of the transaction (as a split payment leaves); its
// document 123 sorts, zero-padded, before the header's "DOC-1".
const char* const kSegundoCheque = R"SQL(
CREATE OR REPLACE FUNCTION public.teste_segundo_cheque() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, especie, documento, valor)
    VALUES (99999, 7, 'CHE', '123', 1);
    INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagamento, sequencial_titulo_pagar, sequencial_movimento_bancario)
    VALUES (NEW.id_transacao_pagamento, NEW.sequencial_titulo_pagar, 99999);
    RETURN NEW;
END $$;
CREATE TRIGGER teste_segundo_cheque AFTER INSERT ON korva_fin.transacao_pagar_efetuada
    FOR EACH ROW WHEN (NEW.sequencial_movimento_bancario IS DISTINCT FROM 99999) EXECUTE FUNCTION public.teste_segundo_cheque();
)SQL";

TEST_F(ConfirmacaoBaixaTest, CancelarAposOPrimeiroChequeDeixaORestoSemImprimir)
{
    // The trigger adds its cheque when the settlement records a paid title. Its WHEN condition
    // skips rows of movement 99999, so its own insert does not fire it again.
    Executa(QString::fromUtf8(kSegundoCheque));
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.imprimeChequeAvulso = 1;
    d.cabecalho.siglaEspecie = QStringLiteral("CHE");
    std::vector<qint64> impressos;
    ServicosConfirmacaoBaixa servicos;
    servicos.imprimeCheque = [&impressos](qint64 movimento) { impressos.push_back(movimento); };
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);     // confirm
    dialogs->Answer(ui::mrYes);     // print the cheques
    dialogs->Answer(ui::mrCancel);  // stop after the first
    const auto r = ConfirmacaoBaixa(servicos).Confirma(d);
    // Dropped before the first assertion, because a failed ASSERT returns at once and would leave
    // the trigger in the database for later tests.
    Executa(QStringLiteral("DROP TRIGGER teste_segundo_cheque ON korva_fin.transacao_pagar_efetuada"));
    // Stopping the printing is not an error: the settlement is kept, and the cheques not yet
    // printed simply stay that way.
    EXPECT_TRUE(r.sucesso);
    ASSERT_EQ(impressos.size(), 1u);
    // Cheque 123 comes from the trigger and is written after the payment's own movement, yet
    // prints first, so the order follows the document and not the insertion.
    EXPECT_EQ(impressos[0], 99999);
    EXPECT_EQ(dialogs->Texts().last(), QStringLiteral("Cheque n°123 impresso!\rPressione \"OK\" para imprimir o "
                                                      "próximo ou \"Cancelar\" para interromper a impressão."));
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")), 1);
}

// Printing happens within the settlement's transaction, so an exception from the printer callback
// takes the movement and the paid title back with it.
TEST_F(ConfirmacaoBaixaTest, FalhaAoImprimirOChequeDesfazALiquidacao)
{
    auto d = Dados({Pago(1, QStringLiteral("600"))});
    d.imprimeChequeAvulso = 1;
    d.cabecalho.siglaEspecie = QStringLiteral("CHE");
    ServicosConfirmacaoBaixa servicos;
    servicos.imprimeCheque = [](qint64) { throw platform::Exception(QStringLiteral("Impressora de cheques desligada.")); };
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    dialogs->Answer(ui::mrYes);
    EXPECT_EQ(ConfirmacaoBaixa(servicos).Confirma(d).desfecho, DesfechoConfirmacao::Recusada);
    // The exception's text reaches the user unchanged, as the last dialog.
    EXPECT_EQ(dialogs->Texts().last(), QStringLiteral("Impressora de cheques desligada."));
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.movimento_bancario")), 0);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")), 0);
}

// With this country code, cancelling also deletes the retention receipts, but just those of the
// cancelled transaction: A belongs to 900 and goes, B belongs to 901 and stays.
TEST_F(ConfirmacaoBaixaTest, CancelaNoPais5860ApagaOsComprovantesDaTransacao)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = 5860"));
    Executa(QStringLiteral("INSERT INTO korva_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, "
                           "numero_comprovante_retencao, id_transacao_pagamento) VALUES (1, 'A', 900), (2, 'B', 901)"));
    ConfirmacaoBaixa().Cancela(Dados({Pago(1, QStringLiteral("600"))}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero_comprovante_retencao, ',') FROM korva_fis.comprovante_retencao_iva")),
              QStringLiteral("B"));
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("CANCELA_TRANSACAO_PAGAMENTO")});
}

// Adds what is needed to offset a payable against a receivable: a client that is the same entity
// as the supplier, one that is not, and a receivable of 1000 for each.
class EncontroContasTest : public ConfirmacaoBaixaTest {
protected:
    void SetUp() override
    {
        // Must come first, because the base SetUp truncates cliente and titulo_receber and would
        // wipe out the rows inserted below.
        ConfirmacaoBaixaTest::SetUp();
        // Supplier 100 and client 300 share entity 50, which is what allows the offset. Client 301
        // is entity 51, so its receivable 71 must be refused.
        Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET id_entidade = 50 WHERE codigo_fornecedor = 100"));
        Executa(QStringLiteral("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade) VALUES (300, 50), (301, 51)"));
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
                               "codigo_empresa, codigo_cliente, valor) VALUES (70, 'R-70', 1, 300, 1000), "
                               "(71, 'R-71', 1, 301, 1000)"));
        // The work row is the library session's own.
        NaSessao(QStringLiteral("INSERT INTO korva_fin.temp_transacao_titulo_pagar (id_transacao_titulo_pagar, "
                                "sequencial_titulo_pagar, id_transacao_pagamento) VALUES (5001, 1, 900)"));
    }

    // Builds a payment of 1000 that the chosen receivable covers in full: 70 for the permitted
    // offset, 71 for the refused one.
    DadosConfirmacaoBaixa Compensacao(qint64 receber)
    {
        auto d = Dados({Pago(1, QStringLiteral("1000"))});
        d.tipoBaixa = QStringLiteral("CD");
        d.painelCompensacao = true;
        d.totalCompensar = Decimal(1000);
        d.titulosReceberCompensacao = {receber};
        // Replaces the 1.000,00 set by Dados, since nothing is left to pay once the whole amount
        // is offset.
        d.lblLiquidoValor = QStringLiteral("0,00");
        return d;
    }
};

TEST_F(EncontroContasTest, SomenteCompensacaoDoMesmoCadastro)
{
    auto d = Compensacao(70);
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    const auto r = ConfirmacaoBaixa().Confirma(d);
    EXPECT_TRUE(r.sucesso);
    EXPECT_EQ(dialogs->Texts(), QStringList{kConfirma});
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")), 1);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_receber WHERE data_baixa IS NOT NULL")), 1);
    // Follows the link from the settlement of the receivable back to payment 900, which ties the
    // two sides of the offset together.
    EXPECT_EQ(Valor(QStringLiteral("SELECT l.origem_lancamento || ' ' || r.id_transacao_pagamento FROM "
                                   "korva_fin.transacao_receber_pagar r JOIN korva_fin.transacao_liquidacao l USING "
                                   "(id_transacao_liquidacao)")),
              QStringLiteral("LTP 900"));
    // No money moves through the bank when both titles cancel each other out.
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.movimento_bancario")), 0);
}

TEST_F(EncontroContasTest, RecebivelDeOutroCadastroRecusado)
{
    auto d = Compensacao(71);
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    EXPECT_EQ(ConfirmacaoBaixa().Confirma(d).desfecho, DesfechoConfirmacao::Recusada);
    ASSERT_EQ(dialogs->Shown().size(), 2u);
    // Looks for the receivable's number alone, so the wording around it may change without
    // breaking the test.
    EXPECT_TRUE(dialogs->Shown()[1].text.contains(QStringLiteral("R-71")));
    // The payable must stay open too: closing one side without the other would leave the two
    // accounts out of balance.
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")), 0);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_liquidacao")), 0);
}

// Answering No to an offset of type CD runs no cancel routine and leaves the header in place,
// unlike the ordinary, cheque and advance modes tested above.
TEST_F(EncontroContasTest, NaoNaCompensacaoDeixaATransacao)
{
    auto d = Compensacao(70);
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrNo);
    EXPECT_EQ(ConfirmacaoBaixa().Confirma(d).desfecho, DesfechoConfirmacao::Fechada);
    EXPECT_TRUE(Chamadas().isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_pagamento")), 1);
}

TEST_F(EncontroContasTest, PagamentoComumCobertoPelaCompensacaoNaoLiquida)
{
    auto d = Compensacao(70);
    // Back to an ordinary bank payment, but with the offset still covering the full amount, so
    // there is no remainder for the bank to pay.
    d.tipoBaixa = QStringLiteral("B");
    ScriptedDialogs dialogs;
    dialogs->Answer(ui::mrYes);
    const auto r = ConfirmacaoBaixa().Confirma(d);
    EXPECT_EQ(r.desfecho, DesfechoConfirmacao::Fechada);
    // The offset goes through and closes the title, as the last check shows, yet sucesso is false
    // because no payment was settled. Callers cannot take false to mean that nothing was written.
    EXPECT_FALSE(r.sucesso);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.transacao_titulo_pagar")), 0);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.movimento_bancario")), 0);
    EXPECT_EQ(Conta(QStringLiteral("korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")), 1);
}

}  // namespace
