/*
 * Checks two lookups on accounts payable: the open advances an invoice may use, and the
 * instalments a carrier's rule gives for freight. The first fixture sets up a group of suppliers
 * and a group of companies, then adds one title per case and compares key and open value in a
 * single list. The second links a supplier to a carrier and its rule through their common entity,
 * then changes category, setting and rule one at a time. Both build the source on the connection
 * banco_ and depend on what the tables hold at the moment of the call.
 */
#include "src/xml_import/FonteTitulosCargaBanco.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using platform::Decimal;

namespace {

// Writes each title as key=open value, such as "9511=100.00", so one list comparison checks which
// titles came, in what order and with what amount.
QStringList Chaves(const std::vector<TituloAdiantamento>& titulos)
{
    QStringList chaves;
    for (const TituloAdiantamento& t : titulos)
        chaves << QString::number(t.sequencialTituloPagar) + QLatin1Char('=') + t.valorAberto.ToString();
    return chaves;
}

}  // namespace

// Issuer 11... is a branch of head office 22...; 33... is another branch of
// that head office and 44... a stranger. Company 1 is a branch of head office 5,
// which also has branch 6; company 7 is outside the group.
class AdiantamentosAbertosTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // FILIAL A names its head office in cgc_matriz, while MATRIZ has NULL there. To cover the
        // group, a search from 9501 has to match 22222222000122 against cgc, which gives 9502, and
        // against cgc_matriz, which gives 9503.
        korva::xml::teste::ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES
  (9501, 'FILIAL A', '11111111000111', '22222222000122'),
  (9502, 'MATRIZ', '22222222000122', NULL),
  (9503, 'FILIAL B', '33333333000133', '22222222000122'),
  (9504, 'OUTRO', '44444444000144', NULL);
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (5, 1), (5, 6);
)SQL"));
    }

    // Inserts one title payable. The due day comes from the key, chave % 28 + 1, which stays
    // within 1 to 28 and so is valid in March: 9521 leaves 1 and falls due on 2 March. nota goes
    // into the SQL without quotes, so its default becomes a real NULL, whereas origem and
    // aprovacao are quoted.
    void Titulo(int chave, int fornecedor, int empresa, const char* origem, const char* valor,
                const char* nota = "NULL", const char* aprovacao = "N")
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, "
                               "codigo_empresa, origem, valor, data_vencimento, sequencial_nota_entrada, situacao_aprovacao) "
                               "VALUES (%1, 'AD%1', %2, %3, '%4', %5, DATE '2024-03-%6', %7, '%8')")
                    .arg(chave)
                    .arg(fornecedor)
                    .arg(empresa)
                    .arg(QLatin1String(origem), QLatin1String(valor))
                    .arg(chave % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(QLatin1String(nota), QLatin1String(aprovacao)));
    }

    std::vector<TituloAdiantamento> Abertos(int empresa = 1)
    {
        return FonteTitulosCargaBanco(banco_).AdiantamentosAbertos(QStringLiteral("11111111000111"), empresa);
    }
};

TEST_F(AdiantamentosAbertosTest, ListsTheAdvancesOfTheIssuersGroupInTheCompanysGroup)
{
    Titulo(9511, 9501, 1, "A", "100");  // the issuer itself
    Titulo(9512, 9502, 5, "A", "200");  // its head office, in the company's head office
    Titulo(9513, 9503, 6, "T", "300");  // a sibling branch's contract, in a sibling company
    Titulo(9514, 9504, 1, "A", "400");  // a stranger
    Titulo(9515, 9501, 7, "A", "500");  // a company outside the group
    Titulo(9516, 9501, 1, "M", "600");  // an invoice title, not an advance
    // Each title left out breaks one condition alone: 9514 the supplier, 9515 the company, 9516
    // the origin. Keys and due dates rise together here, so the expected order fits either of
    // them.
    EXPECT_EQ(Chaves(Abertos()), (QStringList{"9511=100.00", "9512=200.00", "9513=300.00"}));
    EXPECT_TRUE(FonteTitulosCargaBanco(banco_).AdiantamentosAbertos(QStringLiteral("11' OR '1'='1"), 1).empty());
}

TEST_F(AdiantamentosAbertosTest, OpenValueIsWhatInvoicesOffsetsAndReimbursementsLeft)
{
    // 1000 of which 600 went to other invoices: 400 open.
    Titulo(9521, 9501, 1, "A", "1000", "9600");
    // The row ties invoice 9600 to title 9521 with 600 used, and the title itself names that
    // invoice, so 1000 - 600 leaves 400.
    Executa(QStringLiteral("INSERT INTO korva_mat.vencimentos_nota VALUES (9600, 9521, 600)"));
    // Fully consumed: not listed.
    Titulo(9522, 9501, 1, "A", "300", "9601");
    Executa(QStringLiteral("INSERT INTO korva_mat.vencimentos_nota VALUES (9601, 9522, 300)"));
    // 500 less 150 offset against another title and 100 paid back: 250 open.
    Titulo(9523, 9501, 1, "A", "500");
    // Reimbursements reach title 9523 through advance 9530. Receivable 9532 has no data_baixa, so
    // its 70 must not count: 500 - 150 - 100 gives 250, where counting it would give 180.
    korva::xml::teste::ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fin.pagamento_tit_com_adiantamento VALUES (9599, 9523, 150, DATE '2024-02-01');
INSERT INTO korva_fin.adiantamento_fornecedor VALUES (9530, 9523, 500, DATE '2024-01-10');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor, data_baixa) VALUES
  (9531, 100, TIMESTAMP '2024-02-10 00:00:00'), (9532, 70, NULL);
INSERT INTO korva_fin.adiantamento_resarcimento VALUES (9530, 9531), (9530, 9532);
)SQL"));
    // Approved: offered approved.
    Titulo(9525, 9501, 1, "A", "90", "NULL", "A");

    const auto abertos = Abertos();
    EXPECT_EQ(Chaves(abertos), (QStringList{"9521=400.00", "9523=250.00", "9525=90.00"}));
    // Situation 'A' must come back as 1 and the default 'N' as 0.
    EXPECT_EQ(abertos.back().situacaoAprovacao, 1);
    EXPECT_EQ(abertos.front().situacaoAprovacao, 0);
    EXPECT_EQ(abertos.front().numeroTitulo, QStringLiteral("AD9521"));
    EXPECT_EQ(abertos.front().dataVencimento, QDate(2024, 3, 2));
}

TEST_F(AdiantamentosAbertosTest, LeavesOutTheAdvancesAlreadySetAsideInTheSession)
{
    Titulo(9541, 9501, 1, "A", "100");
    Titulo(9542, 9501, 1, "A", "200");
    // Both titles are in the table, but under different chave values. The one under 1 is left out
    // and the one under 2 is still offered, so the number alone must not exclude a title.
    Executa(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 9541), (2, 9542)"));
    EXPECT_EQ(Chaves(Abertos()), (QStringList{"9542=200.00"}));
}

class ParcelasTransportadoraTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // The instalments go in as 2, 1, 3, so the order expected later cannot come from the order
        // of insertion. Each row holds rule, number, percentage and days. The configuration row is
        // created only when the table is empty, and the update then switches the setting on either
        // way.
        korva::xml::teste::ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome) VALUES (9550, '55555555000155', 'TRANSPORTES');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade) VALUES (9551, '55555555000155', 9550);
INSERT INTO korva_ven.transp_parametros_regras VALUES (9552, 'TRINTA TRINTA QUARENTA', 'S');
INSERT INTO korva_ven.transp_parametros_parcelas VALUES (9552, 2, 30, 60), (9552, 1, 30, 30), (9552, 3, 40, 90);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras)
  VALUES (9553, 'TRANSPORTES', 9550, 9552);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete) VALUES
  (9554, 'FRETE', 1), (9555, 'COMPRA', 0);
INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;
)SQL"));
    }
};

TEST_F(ParcelasTransportadoraTest, GivesTheCarriersInstalmentsInOrderForAFreightCategory)
{
    const auto parcelas = FonteTitulosCargaBanco(banco_).ParcelasTransportadora(9551, 9554);
    ASSERT_EQ(parcelas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(parcelas[i].geraTituloFreteAuto);
        EXPECT_EQ(parcelas[i].numero, i + 1);
        EXPECT_EQ(parcelas[i].ultimaParcela, 3);
        EXPECT_EQ(parcelas[i].criterioAprovacao, QStringLiteral("S"));
    }
    EXPECT_EQ(parcelas[2].percentual, Decimal::Parse(u"40"));
    EXPECT_EQ(parcelas[1].diasVencimento, 60);
}

TEST_F(ParcelasTransportadoraTest, NoAutomaticTitlesUnlessCategoryRuleAndSettingAllAgree)
{
    // One source answers all the calls below while the tables change between them, so a setting or
    // rule remembered from an earlier call would fail the test.
    FonteTitulosCargaBanco fonte(banco_);
    EXPECT_FALSE(fonte.ParcelasTransportadora(9551, 9555).front().geraTituloFreteAuto) << "not a freight category";
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 0"));
    EXPECT_FALSE(fonte.ParcelasTransportadora(9551, 9554).front().geraTituloFreteAuto) << "setting off";
    // The setting goes back on so that the missing rule is the one remaining cause of the next
    // refusal.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1"));
    Executa(QStringLiteral("UPDATE korva_ven.transportadora SET id_transp_parametros_regras = NULL"));
    const auto semRegra = fonte.ParcelasTransportadora(9551, 9554);
    ASSERT_EQ(semRegra.size(), 1u) << "a carrier without a rule gives one empty row";
    EXPECT_FALSE(semRegra.front().geraTituloFreteAuto);
    EXPECT_EQ(semRegra.front().criterioAprovacao, QStringLiteral("T"));
    // No supplier 9599 exists. The result is an empty vector, unlike the single row of a carrier
    // without a rule, so front() may be used only in the latter case.
    EXPECT_TRUE(fonte.ParcelasTransportadora(9599, 9554).empty()) << "not a carrier";
}
