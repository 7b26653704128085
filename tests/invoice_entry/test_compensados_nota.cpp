// What the settlement of each offset receivable of an invoice received.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/AdiantamentosNotaEntrada.h"

using namespace korva::nota_entrada;

namespace {

// Invoice 7870 offsets receivable 7870 in settlement 7871 and receivable 7874
// in no settlement yet. Settlement 7871 wrote off receipt 7871 (40.00) twice
// over and a receipt of receivable 7872; receipt 7873 of 7870 belongs to
// another settlement.
const char kCompensacoes[] = R"SQL(
TRUNCATE korva_fin.titulo_receber, korva_mat.nota_entrada_compensacao, korva_fin.transacao_receber_pagar,
         korva_fin.transacao_titulo_receber, korva_fin.recebimento_fatura, korva_fin.transacao_baixas_efetuadas,
         korva_fin.transacao_liquidacao CASCADE;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
                                      data_vencimento, multa)
    VALUES (7870, 1, 200, 'R1', 100, DATE '2026-04-01', 2.5), (7872, 1, 200, 'R2', 99, DATE '2026-04-02', NULL),
           (7874, 1, 200, 'R3', 50, DATE '2026-04-03', NULL);
INSERT INTO korva_mat.nota_entrada_compensacao (sequencial_nota_entrada, sequencial_titulo_receber, id_transacao_liquidacao)
    VALUES (7870, 7870, 7871), (7870, 7874, NULL);
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, liquidada) VALUES (7871, 1), (7873, 1);
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao) VALUES (7871), (7873);
INSERT INTO korva_fin.transacao_titulo_receber VALUES (1, 7871, 7870), (2, 7871, 7872), (3, 7873, 7870);
INSERT INTO korva_fin.recebimento_fatura VALUES (7871, 7870, 40), (7872, 7872, 99), (7873, 7870, 10);
INSERT INTO korva_fin.transacao_baixas_efetuadas VALUES (1, 1, 7871), (2, 1, 7871), (3, 2, 7872), (4, 3, 7873);
)SQL";

class CompensadosNotaTest : public teste_nota_entrada::NotaEntradaFixture {};

TEST_F(CompensadosNotaTest, ValorCompensadoSomaOsRecebimentosDaLiquidacaoDaCompensacao)
{
    // The offset rows of the script refer to invoice 7870, so it is written first.
    GravaNota(7870);
    Executa(QString::fromUtf8(kCompensacoes));
    auto q = korva::sql::Abre(SQLCompensadosNota(), {{"SEQUENCIAL_NOTA_ENTRADA", 7870}});
    QStringList receber;
    // The amount is read as an exact decimal and the fine as text, so that a missing fine shows up
    // as an empty string instead of a figure.
    std::vector<platform::Decimal> compensado;
    QStringList multas;
    for (q->First(); !q->Eof(); q->Next()) {
        receber << q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
        compensado.push_back(q->FieldByName(QStringLiteral("VALOR_COMPENSADO"))->AsDecimal());
        multas << q->FieldByName(QStringLiteral("MULTA"))->AsString();
    }
    // The rows are compared in the order the query returns them. Receivable 7874 must appear
    // although it has no settlement, while 7872, which only shares the settlement, must not.
    EXPECT_EQ(receber, (QStringList{QStringLiteral("7870"), QStringLiteral("7874")}));
    // The grid shows each receivable's own fine.
    EXPECT_EQ(multas, (QStringList{QStringLiteral("2.50"), QString()}));
    // Receivable 7870 received 40.00 in its settlement. Counting receipt 7871 once per write-off
    // would give 80.00, adding receipt 7873 of the other settlement 50.00, and adding the 99.00 of
    // receivable 7872 would give 139.00. Receivable 7874 has no settlement yet and reads as zero.
    EXPECT_EQ(compensado, (std::vector{platform::Decimal::FromCents(4000), platform::Decimal()}));
}

}  // namespace
