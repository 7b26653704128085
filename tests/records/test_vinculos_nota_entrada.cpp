// The rows an imported invoice hangs on itself: its items' cost split and its
// links to referenced documents, cattle orders and delivered purchase orders.
#include "src/records/invoice/RegistroCustosNotaEntrada.h"
#include "src/records/invoice/VinculosNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "tests/records/RegistroFixture.h"
#include "tests/support/FalhaInjetada.h"

using namespace korva::registros;
using korva::test::FalhaInjetada;

namespace {

// Builds cost rows that differ just in id, cost object and value. The tests write them and the
// invoice's links inside one transaction, then read the tables back as joined text or row counts,
// filtered by the ids used here.
class VinculosNotaEntradaTest : public RegistroFixture {
protected:
    // An empty objeto stands for a row without a cost object, expected in the table as NULL. The
    // invoice number is fixed at 9870, which the row counts of the refusal test filter on.
    static CustoItemImportado Custo(qint64 id, std::optional<platform::Decimal> objeto, const char* valor)
    {
        CustoItemImportado c;
        c.idObjetoCustoItemEntrada = id;
        c.sequencialNotaEntrada = 9870;
        c.codigoMaterial = D("9871");
        c.codigoAlmoxarifado = D("3");
        c.codigoObjetoCusto = objeto;
        c.codigoEmpenho = QStringLiteral("311");
        c.valor = D(valor);
        return c;
    }
};

}  // namespace

TEST_F(VinculosNotaEntradaTest, AnImportedItemsCostRowRoundTripsToTheCent)
{
    platform::db::Transaction transacao(banco_);
    InsereCustoItemImportado(transacao, Custo(9872, D("77"), "1234.57"));
    InsereCustoItemImportado(transacao, Custo(9873, std::nullopt, "0.01"));
    transacao.Commit();
    // concat_ws skips NULL arguments, so without the coalesce a missing cost object would silently
    // shorten the text instead of showing as 'null' in its place.
    const QString consulta = QStringLiteral(
        "SELECT concat_ws('/', sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
        "coalesce(codigo_objeto_custo::text, 'null'), codigo_empenho, valor) FROM korva_mat.objeto_custo_item_entrada "
        "WHERE id_objeto_custo_item_entrada = %1");
    EXPECT_EQ(Valor(consulta.arg(9872)), QStringLiteral("9870/9871/3/77/311/1234.57"));
    EXPECT_EQ(Valor(consulta.arg(9873)), QStringLiteral("9870/9871/3/null/311/0.01"));
}

// Writes one document linked by access key and one described by number, series and date, each
// leaving the other's fields unset, plus one cattle order and one purchase order.
TEST_F(VinculosNotaEntradaTest, TheInvoicesLinksAreWrittenAsGiven)
{
    platform::db::Transaction transacao(banco_);
    DocumentoReferenciadoNota encontrado;
    encontrado.idNotaEntradaDocumentos = 9874;
    encontrado.sequencialNotaEntrada = 9870;
    encontrado.notaSaidaRelacionada = 9875;
    encontrado.chaveAcesso = QStringLiteral("51260200000000000000550010000001231000001230");
    encontrado.tipo = QStringLiteral("S");
    encontrado.modelo = QStringLiteral("NFE");
    InsereDocumentoReferenciado(transacao, encontrado);
    DocumentoReferenciadoNota papel;
    papel.idNotaEntradaDocumentos = 9876;
    papel.sequencialNotaEntrada = 9870;
    papel.tipo = QStringLiteral("I");
    papel.modelo = QStringLiteral("NFP");
    papel.numeroDocumento = QStringLiteral("78");
    papel.serie = QStringLiteral("1");
    papel.dataEmissao = QDate(2024, 1, 3);
    InsereDocumentoReferenciado(transacao, papel);
    InsereOrdemCompraGadoNota(transacao, 9870, 9877);
    // The braces fill the order's sequence, the invoice, the year and the order number, in that
    // order, as the last query below shows.
    InsereOrdemCompraEntregue(transacao, {9878, 9870, D("2024"), D("85")});
    transacao.Commit();

    // Only the two related-invoice columns get a '-' when NULL; the other columns vanish from the
    // text. The first row therefore ends at its access key, which also proves that its unset
    // number and series were stored as NULL: empty strings would leave extra bars.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('|', tipo, modelo, coalesce(nota_saida_relacionada::text, '-'), "
                                   "coalesce(nota_entrada_relacionada::text, '-'), chave_acesso, numero_documento, serie, "
                                   "data_emissao), ', ' ORDER BY id_nota_entrada_documentos) "
                                   "FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 9870")),
              QStringLiteral("S|NFE|9875|-|51260200000000000000550010000001231000001230, I|NFP|-|-|78|1|2024-01-03"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_ordem_compra_gado FROM korva_mat.nota_entrada_ordem_compra_gado "
                                   "WHERE sequencial_nota_entrada = 9870")),
              QStringLiteral("9877"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', sequencial_ordem_compra, ano_ordem_compra, numero_ordem_compra) "
                                   "FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 9870")),
              QStringLiteral("9878/2024/85"));
}

// The failure is set on the table written last, so the cost row and the cattle order link have
// already been inserted when the save is refused.
TEST_F(VinculosNotaEntradaTest, ARefusedLinkTakesTheRowsOfItsSaveWithIt)
{
    FalhaInjetada falha(banco_, QStringLiteral("korva_mat.ordem_compra_entregue"));
    try {
        // Declared inside the try so that it is destroyed, uncommitted, while the exception
        // unwinds and before the counts below run. falha sits outside because the catch still
        // needs its message.
        platform::db::Transaction transacao(banco_);
        InsereCustoItemImportado(transacao, Custo(9879, std::nullopt, "10.00"));
        InsereOrdemCompraGadoNota(transacao, 9870, 9877);
        InsereOrdemCompraEntregue(transacao, {9878, 9870, D("2024"), D("85")});
        transacao.Commit();
        // Reached only if no insert and no commit threw; without it a save that went through would
        // skip the message check in the catch.
        ADD_FAILURE() << "the refused link was written";
    } catch (const platform::Exception& erro) {
        EXPECT_TRUE(erro.Message().contains(falha.Mensagem())) << erro.Message().toStdString();
    }
    // The counts cover the refused table as well as the two written before it, and rely on no
    // other rows existing for invoice 9870.
    for (const char* tabela : {"korva_mat.objeto_custo_item_entrada", "korva_mat.nota_entrada_ordem_compra_gado",
                               "korva_mat.ordem_compra_entregue"})
        EXPECT_EQ(Conta(QString::fromLatin1(tabela), QStringLiteral("sequencial_nota_entrada = 9870")), 0) << tabela;
}
