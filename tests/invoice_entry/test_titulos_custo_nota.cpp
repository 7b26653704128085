// Titles payable of an invoice, its carrier instalments, advances and
// offsets, cost distribution and equipment notes, through their rules.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/AdiantamentosNotaEntrada.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"
#include "src/invoice_entry/HistoricoEquipamentoNotaEntrada.h"
#include "src/invoice_entry/TitulosNotaEntrada.h"

using namespace korva::nota_entrada;
using platform::Decimal;

namespace {

// Parses exact decimal text, so expected amounts never pass through binary floating point:
// D("1000.01") is 1000.01 to the last digit when compared with a computed value.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromUtf8(texto)); }

// Reference rows of the money side: a freight category, a carrier with a
// 30 % / 70 % plan, species, tax types and the titles' tables emptied.
const char kDadosFinanceiro[] = R"SQL(
TRUNCATE korva_fin.titulo_pagar, korva_mat.vencimentos_nota, korva_fin.custo_titulo_pagar, korva_mat.nota_entrada_custo,
         korva_mat.nota_entrada_compensacao, korva_fin.titulo_receber, korva_ven.transportadora,
         korva_ven.transp_parametros_parcelas, korva_ven.transp_parametros_regras, korva_fis.tipo_imposto, korva_fis.tipo_imposto_titulo,
         korva_mat.tributacao_entrada, korva_fin.especie_titulo CASCADE;
TRUNCATE korva_fin.adiantamento_fornecedor, korva_fin.adiantamento_resarcimento, korva_fin.pagamento_tit_com_adiantamento, korva_mat.objeto_custo_item_entrada,
         korva_fis.bem, korva_mat.historico_nota_equipamento, korva_rh.funcionario, korva_fis.filial,
         korva_ven.relacionamento_entidade, korva_ven.tipo_entidade, korva_ger.grupo_empenho;
UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao, frete,
                                              sequencial_especie_titulo, objeto_custo_item_nota_entrada)
    VALUES (20, 'Frete', 1, 0, 1, 1, 0), (21, 'Material com rateio', 1, 0, 0, 1, 1);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie) VALUES (1, 'DUP');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES');
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, complemento_titulo, sequencial_especie_default) VALUES (1, 'F', 1);
INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao, criterio_aprovacao_parcelas)
    VALUES (5, '30/70', 'S');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras)
    VALUES (1, 'Transportes Goiás', 13, 5);
INSERT INTO korva_ven.transp_parametros_parcelas VALUES (5, 1, 30, 10), (5, 2, 70, 40);
)SQL";

// The database tests below share this fixture. SetUp empties the title tables before each test, so
// assertions may count or aggregate korva_fin.titulo_pagar without a filter and see no rows but
// the test's own. A table left out of that TRUNCATE would let one test's rows change another's
// totals.
class FinanceiroNotaTest : public teste_nota_entrada::NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        // Must follow the base SetUp: the seed updates korva.config_korva without inserting a row,
        // and an UPDATE over an empty table changes nothing, which would leave the freight closing
        // flag unset and PlanoDaTransportadora without its precondition. Supplier 103 is likewise
        // used by the tests but not created by this seed.
        Executa(QString::fromUtf8(kDadosFinanceiro));
    }

    // An invoice stored as the list reads it, then changed by the assignments.
    void GravaNotaCom(qint64 chave, const QString& atribuicoes)
    {
        // The row has to exist before the UPDATE below, which would otherwise match no row and
        // pass silently.
        GravaNota(chave);
        // The assignments are pasted in as raw SQL, several separated by commas if needed.
        // Successive arg calls fill the lowest marker still present, so the assignments must come
        // before the key.
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1 WHERE sequencial_nota_entrada = %2")
                    .arg(atribuicoes)
                    .arg(chave));
    }

    // A freight invoice of the carrier (supplier 103).
    void GravaNotaFrete(qint64 chave, const char* total)
    {
        // Category 20 is the seeded one with frete = 1, and supplier 103 leads to the carrier with
        // the 30/70 plan. Both are needed for PlanoDaTransportadora to report an automatic plan.
        GravaNotaCom(chave, QStringLiteral("sequencial_categoria_entrada = 20, codigo_fornecedor = 103, valor_total = %1")
                                .arg(QLatin1String(total)));
    }

    // Stores a title directly, bypassing the rules under test, always for company 1 and supplier
    // 100 and due on 20 March 2026. It carries no invoice unless extras names one. The parameter
    // extras has the form "columns=values" and is split at the first equals sign.
    void GravaTitulo(qint64 chave, const QString& origem, const char* valor, const QString& extras = {})
    {
        // With extras "sequencial_nota_entrada, situacao_aprovacao=780042, 'A'" the part before
        // the equals sign extends the column list and the part after it extends the values, so
        // both sides must hold the same number of entries in the same order. Empty extras add
        // neither text nor comma. The marker %2 occurs twice, so key 7810 also yields the number
        // T7810.
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                               "codigo_fornecedor, numero_titulo, origem, valor, data_vencimento%1) VALUES "
                               "(%2, 1, 100, 'T%2', '%3', %4, DATE '2026-03-20'%5)")
                    .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras.section(u'=', 0, 0))
                    .arg(chave)
                    .arg(origem)
                    .arg(QLatin1String(valor))
                    .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras.section(u'=', 1)));
    }

    // Builds the title generator's input in memory, without reading the stored invoice. The caller
    // must therefore have stored an invoice with the same key, and the payee here matches the
    // supplier that GravaNotaFrete writes.
    NotaParaTitulos Nota(qint64 chave)
    {
        NotaParaTitulos n;
        n.nota = chave;
        n.empresa = 1;
        // Instalment due dates are counted from this day: the seeded 10 and 40 days give 11 March
        // and 10 April, the dates expected further down. Changing it breaks those expectations.
        n.dataEntrada = QDate(2026, 3, 1);
        n.favorecido = 103;
        n.empresaLocal = 1;
        return n;
    }
};

// --- carrier instalments -------------------------------------------------------------

struct CasoParcelas {
    const char* restante;
    const char* retido;
    // Whole percentages in instalment order. They add up to 100 in each case, though the last one
    // does not decide its amount, since the last instalment takes what is left.
    std::vector<int> percentuais;
    // Expected amounts, one per percentage and in the same order. They add up to the remaining
    // amount less the withheld one, rounded to cents.
    std::vector<const char*> esperado;
};

TEST(ParcelasTransportadora, PercentuaisSobreORestanteMenosORetidoEAUltimaLevaOResto)
{
    // Traced for the first row: 30 % of 1000.01 is 300.003, rounded to 300.00, and the last
    // instalment gets 1000.01 - 300.00 = 700.01. In the second, 1000 - 100 = 900 is split into 270
    // and 630. In the third, 899.996 becomes 900.00. In the fourth, half of 0.05 is 0.025, a tie
    // that goes to 0.02 and leaves 0.03.
    const CasoParcelas casos[] = {
        {"1000.01", "0", {30, 70}, {"300.00", "700.01"}},
        // The withheld amount comes off once, not once per instalment.
        {"1000.00", "100.00", {30, 70}, {"270.00", "630.00"}},
        {"1000.00", "100.004", {100}, {"900.00"}},
        // Ties of the percentage go to the even cent.
        {"0.05", "0", {50, 50}, {"0.02", "0.03"}},
        {"100.00", "0", {33, 33, 34}, {"33.00", "33.00", "34.00"}},
    };
    for (const auto& c : casos) {
        std::vector<RegraParcela> regras;
        // Incremented before use, so instalments are numbered from 1, as in the seeded plan.
        int numero = 0;
        for (int p : c.percentuais)
            regras.push_back({++numero, Decimal(p), 0});
        const auto valores = ValoresParcelas(D(c.restante), D(c.retido), regras);
        // Stops the test on a size mismatch, because the loop below indexes the expected list by
        // the positions of the computed one and could otherwise read past its end.
        ASSERT_EQ(valores.size(), c.esperado.size()) << c.restante;
        for (std::size_t i = 0; i < valores.size(); ++i)
            EXPECT_EQ(valores[i], D(c.esperado[i])) << c.restante << " parcela " << i + 1;
    }
}

TEST_F(FinanceiroNotaTest, PlanoDaTransportadoraCriaAsParcelasComVencimentosEAprovaSoAPrimeira)
{
    GravaNotaFrete(780001, "1000.01");
    // The two rows add up to the invoice total, 600.01 + 400 = 1000.01. That lets the distribution
    // of both titles together cover the whole invoice, so each title's cost rows can be compared
    // with its amount.
    Executa("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "valor, origem) VALUES (1, 780001, '4.1', 600.01, 'M'), (2, 780001, '4.2', 400, 'M')");
    const PlanoTransportadora plano = PlanoDaTransportadora(780001);
    ASSERT_TRUE(plano.geraAutomatico);
    // The amounts and titles that follow are computed from these parcels, so a wrong count ends
    // the test here instead of showing up as a confusing text difference.
    ASSERT_EQ(plano.parcelas.size(), 2u);
    // The amounts are computed first and handed over with the plan they came from, one amount per
    // parcel. The return value is the key of the last title created, checked below against the
    // highest key in the table.
    const QVariant ultimo = GeraTitulosTransportadora(Nota(780001), plano, ValoresParcelas(D("1000.01"), {}, plano.parcelas));
    // Collapses all titles into one text ordered by due date, so a missing, extra or swapped title
    // fails the same comparison. The suffix F comes from the seeded complemento_titulo; the second
    // instalment also gets /2, while the first has no number.
    EXPECT_EQ(Valor("SELECT string_agg(valor || ' ' || to_char(data_vencimento, 'DD/MM') || ' ' || situacao_aprovacao "
                    "|| ' ' || numero_titulo, '; ' ORDER BY data_vencimento) FROM korva_fin.titulo_pagar"),
              QStringLiteral("300.00 11/03 A 780001F; 700.01 10/04 N 780001F/2"));
    EXPECT_EQ(Valor("SELECT max(sequencial_titulo_pagar) FROM korva_fin.titulo_pagar"), ultimo.toString());
    // Each title carries the invoice's distribution pro rata, adding up to its amount.
    EXPECT_EQ(Valor("SELECT string_agg(t.valor || '=' || (SELECT sum(c.valor) FROM korva_fin.custo_titulo_pagar c "
                    "WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar), ' ' ORDER BY t.valor) "
                    "FROM korva_fin.titulo_pagar t"),
              QStringLiteral("300.00=300.00 700.01=700.01"));
}

TEST_F(FinanceiroNotaTest, PlanoDeUmaParcelaNaoNasceAprovado)
{
    // Removes the second instalment and raises the first to 100 %, so the plan still covers the
    // whole amount. The approval criterion stays as seeded, which shows that the difference from
    // the two-instalment case comes from the number of parcels alone.
    Executa("DELETE FROM korva_ven.transp_parametros_parcelas WHERE numero = 2; "
            "UPDATE korva_ven.transp_parametros_parcelas SET percentual = 100");
    GravaNotaFrete(780002, "500");
    const PlanoTransportadora plano = PlanoDaTransportadora(780002);
    GeraTitulosTransportadora(Nota(780002), plano, ValoresParcelas(D("500"), {}, plano.parcelas));
    EXPECT_EQ(Valor("SELECT valor || ' ' || situacao_aprovacao FROM korva_fin.titulo_pagar"), QStringLiteral("500.00 N"));
}

TEST_F(FinanceiroNotaTest, FalhaNaSegundaParcelaNaoDeixaTitulo)
{
    // Proves that the instalments are written as one unit: an error in the second must also take
    // back the first, or the invoice would keep a title for only part of its amount.
    GravaNotaFrete(780003, "1000");
    // The second instalment's key is already taken.
    const qint64 proxima = Valor("SELECT nextval('korva_fin.sq_titulo_pagar')").toLongLong();
    // The nextval above used up one key, so the first instalment gets proxima + 1 and the second
    // collides at proxima + 2. This relies on the generator drawing one key per title from a
    // sequence that steps by one. The blocking row names no invoice, so the count at the end does
    // not include it.
    GravaTitulo(proxima + 2, QStringLiteral("D"), "1");
    const PlanoTransportadora plano = PlanoDaTransportadora(780003);
    EXPECT_ANY_THROW(GeraTitulosTransportadora(Nota(780003), plano, ValoresParcelas(D("1000"), {}, plano.parcelas)));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = 780003"), QStringLiteral("0"));
}

TEST_F(FinanceiroNotaTest, SemPlanoOuSemFechamentoDeFreteNaoGeraAutomatico)
{
    // Two separate reasons for having no automatic plan: first a plain invoice while the freight
    // closing is on, then a carrier's invoice with its plan while the closing is off. Either one
    // is enough.
    GravaNota(780004);
    EXPECT_FALSE(PlanoDaTransportadora(780004).geraAutomatico);
    GravaNotaFrete(780005, "10");
    Executa("UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 0");
    EXPECT_FALSE(PlanoDaTransportadora(780005).geraAutomatico);
}

TEST_F(FinanceiroNotaTest, ExcluirTitulosDeFreteApagaTodosEDesvinculaOAdiantamento)
{
    GravaNotaFrete(780006, "1000");
    const PlanoTransportadora plano = PlanoDaTransportadora(780006);
    GeraTitulosTransportadora(Nota(780006), plano, ValoresParcelas(D("1000"), {}, plano.parcelas));
    // A settled advance that exists independently of the invoice. Deleting the invoice's titles
    // must treat it differently from the generated instalments, because it records money already
    // paid.
    GravaTitulo(7801, QStringLiteral("A"), "200", QStringLiteral("data_baixa=DATE '2026-02-01'"));
    // Has to run before the deletion. It writes the vencimentos_nota row with the amount still
    // open, here the full 200, which the assertion below confirms so that the later zero count
    // means something.
    VinculaAdiantamento(780006, 7801);
    ASSERT_EQ(Valor("SELECT valor_pago FROM korva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 7801"),
              QStringLiteral("200.00"));
    ExcluiTitulosDaNota(780006);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = 780006"), QStringLiteral("0"));
    // The first count takes every row, the second skips rows whose invoice is null. The result "1
    // 0" therefore means that the advance survived and no longer points to the invoice, while both
    // instalments are gone.
    EXPECT_EQ(Valor("SELECT count(*) || ' ' || count(sequencial_nota_entrada) FROM korva_fin.titulo_pagar"),
              QStringLiteral("1 0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.vencimentos_nota"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.custo_titulo_pagar"), QStringLiteral("0"));
}

// --- checks before a title ---------------------------------------------------------------

TEST_F(FinanceiroNotaTest, RestanteParaTitulos)
{
    // What is left for new titles is the invoice total less what its linked titles already take:
    // 200 - 150 = 50. A total of zero is refused outright, and so is 100 against 150, where the
    // result would be negative.
    GravaNota(780010);
    GravaTitulo(7810, QStringLiteral("A"), "150", QStringLiteral("data_baixa=DATE '2026-02-01'"));
    struct Caso {
        const char* total;
        bool comAdiantamento;
        // Null marks a case that must be refused, so exactly one of restante and recusa is set in
        // each row.
        const char* restante;
        const char* recusa;
    } casos[] = {
        {"0", false, nullptr, "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"},
        {"100", false, "100", nullptr},
        {"200", true, "50.00", nullptr},
        {"100", true, nullptr,
         "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"},
    };
    for (const auto& c : casos) {
        // The cases share one invoice, so the link left by the previous one must go first, or the
        // advance of 150 would also count where none is meant.
        Executa("DELETE FROM korva_mat.vencimentos_nota");
        if (c.comAdiantamento)
            Executa("INSERT INTO korva_mat.vencimentos_nota VALUES (780010, 7810, 150)");
        const SaldoParaTitulos saldo = RestanteParaTitulos(780010, D(c.total));
        if (c.restante) {
            // Must be an ASSERT, since the next line dereferences the optional.
            ASSERT_TRUE(saldo.restante) << c.total;
            EXPECT_EQ(*saldo.restante, D(c.restante));
            EXPECT_TRUE(saldo.recusa.isEmpty());
        } else {
            EXPECT_FALSE(saldo.restante) << c.total;
            EXPECT_EQ(saldo.recusa, QString::fromUtf8(c.recusa));
        }
    }
}

TEST_F(FinanceiroNotaTest, ImpostoRetidoSemParametroDeTituloEListadoERetidoSomaSoOQueOTituloNaoPaga)
{
    GravaNota(780011);
    // Each type covers one combination of flags. IRRF and INSS are withheld and produce a title,
    // ISS is withheld without one, and ICMS is not withheld at source, so its 99 must not appear
    // in any result.
    Executa("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar, "
            "considera_valor_financeiro) VALUES (10, 'IRRF', 1, 1, 1), (11, 'INSS', 1, 1, 0), (12, 'ISS', 1, 0, 0), "
            "(13, 'ICMS', 0, 0, 0);"
            "INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, imposto_creditado) VALUES (1, 780011, 10, 15), (2, 780011, 11, 20), "
            "(3, 780011, 12, 5), (4, 780011, 13, 99)");
    // Only types that are withheld and produce a title need parameters, so 10 and 11 are listed
    // while 12 and 13 are not. Adding their rows for the company clears the refusal.
    EXPECT_EQ(RecusaImpostosRetidos(780011, 1),
              QStringLiteral("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo "
                             "Imposto!\rTipo Imposto: \r10-IRRF\r11-INSS"));
    Executa("INSERT INTO korva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa) VALUES (10, 1), (11, 1)");
    EXPECT_TRUE(RecusaImpostosRetidos(780011, 1).isEmpty());
    // IRRF counted by the supplier's title, ISS without a title of its own.
    EXPECT_EQ(RetidoDaNota(780011), D("20"));
}

TEST_F(FinanceiroNotaTest, ClienteSoRecebeTituloQuandoEFornecedor)
{
    // The customer's entity starts with the customer relationship alone. The supplier relationship
    // is added later, so the same call can be seen giving first no payee and then customer 200.
    Executa("INSERT INTO korva_ven.tipo_entidade VALUES (1, 3, 'Fornecedor'), (2, 1, 'Cliente');"
            "INSERT INTO korva_ven.relacionamento_entidade VALUES (12, 2)");
    // A supplier on the invoice wins without a look at the customer. Null and 0 both count as no
    // supplier, and only then does the customer come into question. An empty optional means that
    // no title can be made out.
    EXPECT_EQ(FavorecidoDoTitulo(100, 200), std::optional<QVariant>(100));
    EXPECT_FALSE(FavorecidoDoTitulo(QVariant(), 200));
    EXPECT_FALSE(FavorecidoDoTitulo(0, 200));
    Executa("INSERT INTO korva_ven.relacionamento_entidade VALUES (12, 1)");
    EXPECT_EQ(FavorecidoDoTitulo(0, 200), std::optional<QVariant>(200));
}

TEST(BotoesTitulos, TituloDeImpostoRetidoSoSeModifica)
{
    // The cases show the order of restrictions: without a selected row nothing is allowed,
    // approval or a credit blocks both buttons, and a withheld tax title blocks deletion only.
    struct Caso {
        bool linha, retido, aprovacao;
        int credito;
        bool modifica, exclui;
    } casos[] = {
        {true, false, false, 0, true, true},   {true, true, false, 0, true, false},
        {true, false, true, 0, false, false},  {true, false, false, 1, false, false},
        {false, false, false, 0, false, false},
    };
    for (const auto& c : casos) {
        const BotoesTitulo b = BotoesDoTitulo(c.linha, c.retido, c.aprovacao, c.credito);
        EXPECT_EQ(b.modifica, c.modifica) << c.linha << c.retido << c.aprovacao << c.credito;
        EXPECT_EQ(b.exclui, c.exclui) << c.linha << c.retido << c.aprovacao << c.credito;
    }
}

// --- advances and offsets -----------------------------------------------------------------------

TEST_F(FinanceiroNotaTest, AdiantamentosOferecidosComOQueAindaEstaAberto)
{
    // Supplier 103 gets the tax number the list is opened with, so its title can appear beside
    // those of supplier 100. The branch row ties companies 1 and 3, which lets a title of company
    // 3 show up in a list opened for company 1.
    Executa("UPDATE korva_mat.fornecedor SET cgc_matriz = '22333444000190' WHERE codigo_fornecedor = 103;"
            "INSERT INTO korva_fis.filial VALUES (1, 3)");
    GravaNotaCom(780020, QStringLiteral("valor_total = 5000"));
    GravaNota(780021);
    const QString baixa = QStringLiteral("data_baixa=DATE '2026-02-01'");
    GravaTitulo(7820, QStringLiteral("A"), "1000", baixa);   // 600 taken by another invoice
    GravaTitulo(7821, QStringLiteral("A"), "500", baixa);    // taken whole
    GravaTitulo(7822, QStringLiteral("M"), "300", baixa);    // not an advance
    GravaTitulo(7823, QStringLiteral("T"), "250", baixa);    // contract title of a branch supplier
    // Title 7823 is moved to supplier 103 and company 3, since GravaTitulo can write only 100 and
    // 1. The links then leave 1000 - 600 = 400 open on 7820 and 500 - 500 = 0 on 7821, which drops
    // out of the list.
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_fornecedor = 103, codigo_empresa = 3 WHERE sequencial_titulo_pagar = 7823;"
            "INSERT INTO korva_mat.vencimentos_nota VALUES (780021, 7820, 600), (780021, 7821, 500)");
    const auto q = korva::sql::Abre(SQLTitulosAdiantamento(), {{"CGC_FORNECEDOR", "22333444000190"}, {"CODIGO_EMPRESA", 1}});
    QStringList linhas;
    for (; !q->Eof(); q->Next())
        linhas << q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() + u' ' + q->FieldByName("VALOR_ABERTO")->AsString()
                      + u' ' + q->FieldByName("DESCRICAO_ORIGEM")->AsString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("7820 400.00 Adiantamento"), QStringLiteral("7823 250.00 Contratos")}));

    // Linked: the invoice takes what is open of it, and it leaves the list.
    VinculaAdiantamento(780020, 7820);
    EXPECT_EQ(Valor("SELECT valor_pago FROM korva_mat.vencimentos_nota WHERE sequencial_nota_entrada = 780020"),
              QStringLiteral("400.00"));
    // An open query keeps the rows it has read, so it is reopened to see the new link. Title 7820
    // now has 600 + 400 = 1000 taken, which leaves 7823 as the single row.
    q->Close();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
}

TEST_F(FinanceiroNotaTest, AdiantamentoNaoLiquidadoERecusado)
{
    // A null settlement date means the advance is not settled and gives a message naming the
    // title; with a date the text is empty, which stands for acceptance here as in the other
    // checks.
    EXPECT_EQ(RecusaAdiantamento(QVariant(), QStringLiteral("AD-9")),
              QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (AD-9) para poder "
                             "inclui-lo nos Vencimentos desta Nota!"));
    EXPECT_TRUE(RecusaAdiantamento(QDate(2026, 1, 2), QStringLiteral("AD-9")).isEmpty());
}

TEST_F(FinanceiroNotaTest, CompensacoesSoSeVinculamATituloQueExiste)
{
    GravaNota(780030);
    Executa("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, valor, data_vencimento) "
            "VALUES (91, 200, 50, DATE '2026-04-01'), (92, 200, 70, DATE '2026-03-15')");
    // Passed as 91, 92 but stored as 92, 91: title 92 falls due on 15 March, before 91 on 1 April,
    // and receives the lower id.
    GravaCompensacoes(780030, {91, 92});
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY id_nota_entrada_compensacao) "
                    "FROM korva_mat.nota_entrada_compensacao"),
              QStringLiteral("92,91"));
    // A manual title the user gave up links nothing.
    VinculaCompensacoes(780030, 99999, true);
    // Counting the column instead of the rows skips nulls, so 0 says that both offsets are still
    // there but unlinked.
    EXPECT_EQ(Valor("SELECT count(sequencial_titulo_pagar) FROM korva_mat.nota_entrada_compensacao"), QStringLiteral("0"));
    GravaTitulo(7830, QStringLiteral("M"), "100");
    // With true the existing offset rows themselves receive the title. With false, used further
    // down, the rows are repeated for another title, and a second identical call adds nothing, so
    // the count stays at 2 and not 4.
    VinculaCompensacoes(780030, 7830, true);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_compensacao WHERE sequencial_titulo_pagar = 7830"),
              QStringLiteral("2"));
    // A second title repeats the offsets already there, once.
    GravaTitulo(7831, QStringLiteral("M"), "100");
    VinculaCompensacoes(780030, 7831, false);
    VinculaCompensacoes(780030, 7831, false);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_compensacao WHERE sequencial_titulo_pagar = 7831"),
              QStringLiteral("2"));
}

// --- cost distribution ----------------------------------------------------------------------------

TEST_F(FinanceiroNotaTest, NovaDistribuicaoSemSaldoERecusada)
{
    GravaNotaCom(780040, QStringLiteral("valor_total = 1000"));
    EXPECT_TRUE(RecusaNovaDistribuicao(LeTotaisDistribuicao(780040)).isEmpty());
    EXPECT_EQ(LeTotaisDistribuicao(780040).aDistribuir, D("1000"));
    // One row typed by hand (M) and one coming from the items (A). Both count towards what is
    // distributed, 600 + 400 = 1000, which uses up the balance.
    Executa("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "valor, origem) VALUES (1, 780040, '4.1', 600, 'M'), (2, 780040, '4.2', 400, 'A')");
    const TotaisDistribuicao totais = LeTotaisDistribuicao(780040);
    EXPECT_EQ(totais.distribuido, D("1000"));
    EXPECT_EQ(RecusaNovaDistribuicao(totais), QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
    // An invoice of total 0 without rows may still take one.
    GravaNotaCom(780041, QStringLiteral("valor_total = 0"));
    EXPECT_TRUE(RecusaNovaDistribuicao(LeTotaisDistribuicao(780041)).isEmpty());

    // The origin decides whether a row may be edited here: M passes, A is refused because it
    // follows from the item's distribution. Only the start of that message is compared.
    EXPECT_TRUE(RecusaAlteracaoOrigemItem(780040, QStringLiteral("4.1"), QStringLiteral("M")).isEmpty());
    EXPECT_TRUE(RecusaAlteracaoOrigemItem(780040, QStringLiteral("4.2"), QStringLiteral("A")).startsWith(
        QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do "
                       "item.\rCaso deseje")));
}

TEST_F(FinanceiroNotaTest, AprovacaoDeQualquerTituloDaNotaSeguraADistribuicao)
{
    GravaNota(780042);
    // The employee is stored in lower case while the checks pass POSTGRES, so the lookup has to
    // ignore case. This employee may delete distributions but not change them, and the approval
    // rule is switched on for the first check.
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
            "INSERT INTO korva_rh.funcionario (username, permite_excluir_distrib_fin, alterar_distribuicao) "
            "VALUES ('postgres', 1, 0)");
    // The approved title falls before the others.
    GravaTitulo(7842, QStringLiteral("M"), "10", QStringLiteral("sequencial_nota_entrada, situacao_aprovacao=780042, 'A'"));
    GravaTitulo(7843, QStringLiteral("M"), "10", QStringLiteral("sequencial_nota_entrada=780042"));
    // The last argument tells deletion (true) from change (false). One approved title among the
    // invoice's titles is enough to protect the distribution.
    EXPECT_EQ(RecusaPermissaoDistribuicao(780042, QStringLiteral("POSTGRES"), false),
              QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados "
                             "ou Vistados !"));
    // Forecasts do not count.
    Executa("UPDATE korva_fin.titulo_pagar SET origem = 'P' WHERE sequencial_titulo_pagar = 7842");
    EXPECT_TRUE(RecusaPermissaoDistribuicao(780042, QStringLiteral("POSTGRES"), true).isEmpty());
    Executa("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0");
    EXPECT_EQ(RecusaPermissaoDistribuicao(780042, QStringLiteral("POSTGRES"), true),
              QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
    // A user without an employee row may not change it either.
    Executa("DELETE FROM korva_rh.funcionario");
    EXPECT_EQ(RecusaPermissaoDistribuicao(780042, QStringLiteral("POSTGRES"), false),
              QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !"));
}

TEST(DistribuicaoNota, EntradaAntesDoSistemaDeCustoNaoRecebeDistribuicao)
{
    const QString recusa = QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!");
    // The entry day itself is already covered by the cost system; only an earlier one is refused.
    // If either date is missing nothing is refused, yet the distribution does not count as in use,
    // so the two results are not simply opposites.
    struct Caso {
        QVariant sistema, entrada;
        bool recusada, emUso;
    } casos[] = {
        {QDate(2026, 3, 1), QDate(2026, 2, 28), true, false},
        {QDate(2026, 3, 1), QDate(2026, 3, 1), false, true},
        {QDate(2026, 3, 1), QDate(2026, 3, 2), false, true},
        {QVariant(), QDate(2026, 3, 2), false, false},
        {QDate(2026, 3, 1), QVariant(), false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sistema.toString().toStdString() + " / " + c.entrada.toString().toStdString());
        EXPECT_EQ(RecusaDataSistemaCusto(c.sistema, c.entrada), c.recusada ? recusa : QString());
        EXPECT_EQ(DistribuicaoEmUso(c.sistema, c.entrada), c.emUso);
    }
}

TEST_F(FinanceiroNotaTest, ContaComUmObjetoVinculadoImpoeETravaOObjeto)
{
    // The three accounts have one, two and no linked cost objects, which are the cases
    // RegraDaConta has to tell apart.
    Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
            "VALUES (1, 1, '4101', 1), (2, 1, '4102', 1), (3, 1, '4103', 0);"
            "INSERT INTO korva_ger.objeto_custo VALUES (7, 'Abate', 1), (8, 'Desossa', 1);"
            "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (1, 7), (2, 7), (2, 8)");
    const RegraContaObjeto um = RegraDaConta(QStringLiteral("4101"), 1);
    EXPECT_TRUE(um.objetoTravado);
    ASSERT_TRUE(um.objetoImposto);
    EXPECT_EQ(um.objetoImposto->toInt(), 7);
    EXPECT_EQ(um.descricaoObjetoUnico, QStringLiteral("Abate"));
    const RegraContaObjeto dois = RegraDaConta(QStringLiteral("4102"), 1);
    // With two objects the user must choose, so nothing is imposed and the field stays open.
    EXPECT_FALSE(dois.objetoTravado);
    EXPECT_FALSE(dois.objetoImposto);
    const RegraContaObjeto nenhum = RegraDaConta(QStringLiteral("4103"), 1);
    EXPECT_TRUE(nenhum.objetoTravado);
    // The optional holds a null value, which differs from the empty optional of the previous
    // account: here the object is imposed as blank and locked, there the choice is left alone.
    ASSERT_TRUE(nenhum.objetoImposto);
    EXPECT_TRUE(nenhum.objetoImposto->isNull());
}

TEST(RateioItem, DivergenciaSeComparaPeloTextoFormatado)
{
    ItemRateio item;
    item.valorTotal = D("100");
    item.descontoNota = D("10");
    item.valorFrete = D("5.001");
    // The item's value is 100 - 10 + 5.001 = 95.001 with the discount and 105.001 without it. Both
    // sides are formatted to two decimals before comparing, so 95.001 equals 95.00 but differs
    // from 95.01.
    struct Caso {
        bool desconto;
        const char* rateio;
        bool diverge;
    } casos[] = {
        {true, "95.00", false},  // 0.001 apart, same text
        {false, "105.00", false},
        {true, "105.00", true},
        {true, "95.01", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoValorItemRateio(item, c.desconto, false) != TextoRateio(D(c.rateio)), c.diverge) << c.rateio;
    // An item of value 0 never matches its split.
    item.valorTotal = Decimal();
    EXPECT_NE(TextoValorItemRateio(item, false, false), TextoRateio(Decimal()));
    EXPECT_EQ(TextoRateio(D("1234567.5")), QStringLiteral("1.234.567,50"));
}

TEST_F(FinanceiroNotaTest, ItensDivergentesDaNotaEMensagem)
{
    // Category 21 is the seeded one that asks for a cost split per item.
    GravaNotaCom(780050, QStringLiteral("sequencial_categoria_entrada = 21"));
    // Item 501 is split into 60 + 40 = 100 and agrees, 502 reaches 79.99 of 80, and 503 has
    // neither value nor split and is still reported, as zero never matches.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, valor_total) VALUES (1, 780050, 501, 1, 100), (2, 780050, 502, 1, 80), "
            "(3, 780050, 503, 1, 0);"
            "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, valor) VALUES (1, 780050, 501, 1, 60), (2, 780050, 501, 1, 40), "
            "(3, 780050, 502, 1, 79.99)");
    const QStringList divergentes = ItensDivergentesRateio(780050, false);
    EXPECT_EQ(divergentes, (QStringList{QStringLiteral("502"), QStringLiteral("503")}));
    EXPECT_EQ(MensagemDivergenciaRateio(divergentes),
              QStringLiteral("Existem os itens (502,503) com divergência de rateio de custo. Necessário ajustar antes de "
                             "adicionar os títulos a pagar!"));
    EXPECT_TRUE(MensagemDivergenciaRateio({}).isEmpty());
}

TEST_F(FinanceiroNotaTest, RateioDoItemNoFormularioDoItem)
{
    GravaNota(780052);
    // Item 601 has value 0 but a split of 12.50, 602 is one short of its 100, and 603 agrees in
    // value while its service orders cover 1.5 of a quantity of 2.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, valor_total, valor_mercadoria, quantidade_conversao) VALUES "
            "(1, 780052, 601, 1, 0, 0, 1), (2, 780052, 602, 1, 100, 100, 3), (3, 780052, 603, 1, 50, 50, 2);"
            "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, valor, quantidade_os_manutencao) VALUES "
            "(1, 780052, 601, 1, 12.5, 0), (2, 780052, 602, 1, 99, 0), (3, 780052, 603, 1, 50, 1.5)");
    // A difference in value only warns and the item is still accepted, whereas a difference in
    // service order quantity is an error that refuses it. That quantity is compared only when
    // exigeOs is 1 and not in situation F. Refusal with both texts empty is the silent case.
    struct Caso {
        int item;
        bool xmlNaTela;
        bool importada;
        int exigeOs;
        const char* situacao;
        bool aceito;
        const char* aviso;
        const char* erro;
    } casos[] = {
        {1, false, false, 0, "A", true, "O total do rateio custo ( 12,50 ) não confere com o \r\nvalor da nota ( 0,00 ) !", ""},
        {2, false, false, 0, "A", true, "O total do rateio custo ( 99,00 ) não confere com o \r\nvalor da nota ( 100,00 ) !", ""},
        {2, true, true, 0, "A", true, "O total do rateio custo ( 99,00 ) não confere com o \r\nvalor da nota ( 100,00 ) !", ""},
        // The import's dialog on screen: the item form stays open without a message.
        {2, true, false, 0, "A", false, "", ""},
        {3, false, false, 0, "A", true, "", ""},
        {3, false, false, 1, "A", false, "",
         "A quantidade ( 1,5 ) da ordem de serviço na distribuição não confere com a \r\nquantidade do item ( 2 ) ! Por Favor verifique!"},
        {3, false, false, 1, "F", true, "", ""},
    };
    for (const auto& c : casos) {
        const auto item = korva::sql::Abre(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = :ITEM"),
                                           {{"ITEM", c.item}});
        ContextoRateioItem contexto;
        contexto.dialogoXmlNaTela = c.xmlNaTela;
        contexto.notaImportadaXml = c.importada;
        contexto.exigeOsAplicacaoDireta = c.exigeOs;
        contexto.situacao = QString::fromUtf8(c.situacao);
        const ResultadoRateioItem r = VerificaRateioDoItem(*item, contexto);
        SCOPED_TRACE(c.item);
        EXPECT_EQ(r.aceito, c.aceito);
        EXPECT_EQ(r.aviso, QString::fromUtf8(c.aviso));
        EXPECT_EQ(r.erro, QString::fromUtf8(c.erro));
    }
}

TEST_F(FinanceiroNotaTest, GeracaoDoFreteCopiaADistribuicaoDasNotasTransportadasEGuardaAsDigitadas)
{
    GravaNotaCom(780060, QStringLiteral("valor_total = 1000"));
    GravaNotaFrete(780061, "90");
    // The transported invoice splits its 1000 into 333.33 and 666.67. The freight invoice of 90
    // already has 30 typed by hand, so 60 remains to be copied in those proportions: 19.9998
    // becomes 20.00 and 40.0002 becomes 40.00.
    Executa("DELETE FROM korva_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = 1;"
            "DELETE FROM korva_mat.nota_entrada_custo WHERE id_nota_entrada_custo IN (9001, 9002, 9003);"
            "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, "
            "nota_entrada_relacionada) VALUES (1, 780061, 780060);"
            "INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "valor, origem) VALUES (9001, 780060, '4.1', 333.33, 'M'), (9002, 780060, '4.2', 666.67, 'M'), "
            "(9003, 780061, '4.9', 30, 'M')");
    NaSessao("CALL pkg_nota_entrada_custo.gera_custo_nota_frete(780061)");
    // The second run must give the same rows as the first. Generated rows (A) are replaced rather
    // than added again, and the typed row (M) stays untouched; otherwise the distribution would
    // exceed the invoice total.
    NaSessao("CALL pkg_nota_entrada_custo.gera_custo_nota_frete(780061)");
    EXPECT_EQ(Valor("SELECT string_agg(codigo_empenho || ' ' || valor || ' ' || origem, '; ' ORDER BY origem DESC, id_nota_entrada_custo) "
                    "FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 780061"),
              QStringLiteral("4.9 30.00 M; 4.1 20.00 A; 4.2 40.00 A"));
}

TEST_F(FinanceiroNotaTest, EmpenhoEObjetoDeCustoDoCabecalho)
{
    Executa("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES "
            "('5.1', 'Ativo', 1, 1), ('5.2', 'Inativo', 0, 1), ('5.3', 'Não financeiro', 1, 0);"
            "INSERT INTO korva_ger.objeto_custo VALUES (7, 'Abate', 1), (8, 'Antigo', 0)");
    struct Caso {
        const char* codigo;
        // Changes only the wording, from Empenho to Conta Contábil; the outcome for a given code
        // is the same.
        bool unificado;
        const char* recusa;
    } empenhos[] = {
        {"5.1", false, ""},
        {"5.2", false, "Empenho Desativado!!"},
        {"5.2", true, "Conta Contábil Desativada!!"},
        {"5.3", false, "Empenho não ativado para Financeiro!!"},
        {"5.3", true, "Conta Contábil não ativada para Financeiro!!"},
        {"9.9", false, ""},  // no row: passes
        {"", true, ""},
    };
    for (const auto& c : empenhos)
        EXPECT_EQ(RecusaEmpenhoCabecalho(QString::fromUtf8(c.codigo), c.unificado), QString::fromUtf8(c.recusa)) << c.codigo;
    // Unlike the codes above, where one without a row passes, a cost object must be found and
    // active: 8 is inactive, 99 has no row and "x" is not a number. An empty text still passes, as
    // the field may be left blank.
    for (const char* codigo : {"8", "99", "x"})
        EXPECT_EQ(RecusaObjetoCustoCabecalho(QString::fromUtf8(codigo)), QStringLiteral("Objeto de Custo não esta Ativo!!"))
            << codigo;
    EXPECT_TRUE(RecusaObjetoCustoCabecalho(QStringLiteral("7")).isEmpty());
    EXPECT_TRUE(RecusaObjetoCustoCabecalho(QString()).isEmpty());
}

// --- equipment history ---------------------------------------------------------------------------

TEST_F(FinanceiroNotaTest, BemSoValeQuandoLancadoNosItensDaNota)
{
    GravaNota(780070);
    GravaNota(780071);
    // Each piece of equipment is posted on one invoice only, and its code differs from its id.
    // This keeps apart the two lookups below: ProcuraBemDaNota takes the code as text,
    // BemLancadoNaNota takes the id.
    Executa("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (1, 10, 'Caldeira'), (2, 20, 'Serra');"
            "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "id_bem, valor) VALUES (1, 780070, 1, 10), (2, 780071, 2, 5)");
    const auto bem = ProcuraBemDaNota(780070, QStringLiteral("10"));
    ASSERT_TRUE(bem);
    EXPECT_EQ(bem->idBem.toInt(), 1);
    EXPECT_EQ(bem->descricao, QStringLiteral("Caldeira"));
    // Code 20 exists but belongs to the other invoice, so being registered is not enough. The
    // remaining texts are blank, not numeric or zero and must give no result rather than an error.
    for (const char* codigo : {"20", "", "abc", "0"})
        EXPECT_FALSE(ProcuraBemDaNota(780070, QString::fromUtf8(codigo))) << codigo;
    EXPECT_TRUE(BemLancadoNaNota(780070, 1));
    EXPECT_FALSE(BemLancadoNaNota(780070, 2));
}

}  // namespace
