/*
 * Runs GeraDadosSafeTrace on the scenario's rows and compares the loaded structure with exact
 * values. A test may first change a few rows by SQL; it then loads one order, or with order 0 the
 * whole load list 77, and looks at the boxes (caixas) and slaughter entries (entradas) of the
 * result. Dates are expected as text ending in UTC, weights as text with three decimals, and CNPJ
 * and CPF as plain numbers without their punctuation.
 */
#include "tests/integrations/shipping/traceability/TextoTeste.h"
#include "src/integrations/shipping/traceability/CargaSafeTrace.h"
#include "tests/integrations/shipping/traceability/RastreabilidadeFixture.h"

namespace {

using namespace korva::integracoes::rastreabilidade;
using teste_rastreabilidade::RastreabilidadeFixture;

class CargaSafeTraceTest : public RastreabilidadeFixture {
protected:
    // Loads one order and checks that the other order of the list was left out. ASSERT can't be
    // used in a function that returns a value, so the empty pedido keeps front() from being called
    // on an empty vector after a failed check.
    pedido Pedido(double sequencialPedido)
    {
        romaneio r = GeraDadosSafeTrace(sequencialPedido, 77);
        EXPECT_EQ(r.pedidos.size(), 1u);
        return r.pedidos.empty() ? pedido{} : r.pedidos.front();
    }
    QString ErroDeCarga(double sequencialPedido)
    {
        try {
            GeraDadosSafeTrace(sequencialPedido, 77);
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        // Stands for a load that went through, which the tests of this helper don't expect.
        return QStringLiteral("<sem erro>");
    }
};

TEST_F(CargaSafeTraceTest, PedidoComUmaCaixaEASuaOrigem)
{
    const pedido p = Pedido(500);
    EXPECT_EQ(p.numeroPedido, "500");
    EXPECT_EQ(p.sifFrigorifico, "1234");
    EXPECT_EQ(p.emailRetorno, "qualidade@frigo.com.br");
    EXPECT_EQ(p.siglaWebService, "SAFETRACE");
    EXPECT_EQ(p.tipoProteina, "BOVINA");
    ASSERT_EQ(p.caixas.size(), 1u);
    const caixa& c = p.caixas[0];
    EXPECT_EQ(c.numeroPedido, "500");
    EXPECT_EQ(c.codigoProduto, 7891234567);  // first 13 characters of the bar code, zeros lost
    // The name is cut after 25 characters and the blank in the last place stays: 7 + 1 + 6 + 1 + 9
    // + 1 = 25.
    EXPECT_EQ(c.nomeProduto, "PICANHA BOVINA RESFRIADA ");
    EXPECT_EQ(c.pesoLiquidoProduto, "1,234.500");
    EXPECT_EQ(c.idCaixa, "123456");
    EXPECT_EQ(c.dataDesossa, "2026-12-01 08:30:00 UTC");
    EXPECT_EQ(c.loteDesossa.inter, "2026-11-30 UTC");
    EXPECT_EQ(c.sifFrigorifico, "1234");
    EXPECT_EQ(c.numeroNota, "4321");  // the latest of the order's two invoices
    EXPECT_EQ(c.palete, "55");
    // The digits of 11.111.111/0001-11 as one number, too large for a 32-bit integer.
    EXPECT_EQ(c.cnpjDestino, 11111111000111);
    ASSERT_EQ(p.entradas.size(), 1u);
    const entrada& e = p.entradas[0];
    // In an entry this is the production table, not the sales order 500 that the box carries.
    EXPECT_EQ(e.numeroPedido, "300");
    EXPECT_EQ(e.dataAbate, "2026-11-30 05:00:00 UTC");
    EXPECT_EQ(e.loteAbate, "3");
    EXPECT_EQ(e.sequencialAbateLote, "17");
    EXPECT_EQ(e.sexo, "M");
    EXPECT_EQ(e.idBanda, "1");
    EXPECT_EQ(e.qtdeDentes, 4);
    EXPECT_EQ(e.acabamento, "MEDIANA");
    // Band 1 takes peso1 (130.5); band 2 takes peso2, as the test of the earlier production shows
    // with 128.250.
    EXPECT_EQ(e.pesoCarcacaQuente, "130.500");
    EXPECT_EQ(e.dataDesossa, "2026-12-01 06:00:00 UTC");
    EXPECT_EQ(e.loteDesossa, "320");
    EXPECT_EQ(e.nomeQuarto, "DIANTEIRO");
    EXPECT_EQ(e.sifFrigorifico, "1234");
    EXPECT_EQ(e.razaosocialFrigorifico, "FRIGORIFICO TESTE LTDA");
    EXPECT_EQ(e.cnpjFrigorifico, 12345678000190);
    EXPECT_EQ(e.ufFrigorifico, "MS");
    EXPECT_EQ(e.municipioFrigorifico, "CAMPO GRANDE");
    EXPECT_EQ(e.nomePropriedade, "FAZENDA BOA VISTA");
    EXPECT_EQ(e.razaoSocialPropriedade, "JOSE PECUARISTA");
    // The farm has no CNPJ of its own, so name and number come from entity 440, here the eleven
    // digits of a CPF.
    EXPECT_EQ(e.cnpjPropriedade, 12345678901);
    EXPECT_EQ(e.ufPropriedade, "MS");
    EXPECT_EQ(e.nirfPropriedade, "N1");
    EXPECT_EQ(e.municipioPropriedade, "CAMPO GRANDE");
    EXPECT_EQ(e.latitudePropriedade, "-20.4");
    EXPECT_EQ(e.longitudePropriedade, "-54.6");
    EXPECT_EQ(e.CAR, "CAR-1");
    EXPECT_EQ(e.codPropriedade, "430");
    // Receipt 450 has the producer invoices 88 and 91, of which one is delivered.
    EXPECT_EQ(e.nfPropriedade, "91");
    EXPECT_EQ(e.GTA, "1001");
    EXPECT_EQ(e.sifDesossa, "1234");
}

TEST_F(CargaSafeTraceTest, CodigoDoProdutoPeloEAN13DaEmpresaDoPedido)
{
    // Three candidates for product 900: the first belongs to company 2, the second has padrao 14,
    // and only the third fits company 1 with padrao 13. It goes before the product's own bar code
    // and loses its leading zero as a number.
    Executa(R"SQL(INSERT INTO korva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, codigo_ean, padrao)
VALUES (1, 900, 2, '1111111111111', '13'), (2, 900, 1, '2222222222222', '14'), (3, 900, 1, '0789000000017', '13'))SQL");
    EXPECT_EQ(Pedido(500).caixas.at(0).codigoProduto, 789000000017);
}

TEST_F(CargaSafeTraceTest, PropriedadeComCNPJPropriaDaONomeDaPropriedade)
{
    Executa("UPDATE korva_pec.propriedade_rural SET cnpj_propriedade = '22.333.444/0001-55'");
    const entrada e = Pedido(500).entradas.at(0);
    EXPECT_EQ(e.razaoSocialPropriedade, "FAZENDA BOA VISTA");
    EXPECT_EQ(e.cnpjPropriedade, 22333444000155);
}

TEST_F(CargaSafeTraceTest, PedidoSemCaixasTemListasVazias)
{
    const pedido p = Pedido(501);
    // Order 501 has no items, so there is no box to start from; the entries and the protein type
    // come out empty without an error.
    EXPECT_TRUE(p.caixas.empty());
    EXPECT_TRUE(p.entradas.empty());
    EXPECT_TRUE(p.tipoProteina.isEmpty());
}

TEST_F(CargaSafeTraceTest, PedidosDoRomaneioPeloGrupoAtivoDoCliente)
{
    // 501 goes to a branch whose head office is active; 502 to a customer of
    // no active group; 503 to a company that does not integrate.
    Executa(R"SQL(INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz)
VALUES (11, 'CLIENTE A FILIAL', '11.111.111/0002-22', '11.111.111/0001-11'), (12, 'OUTRO', '99.999.999/0001-99', NULL);
UPDATE korva_ven.pedido SET codigo_cliente = 11 WHERE sequencial_pedido = 501;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (502, 1, 12, 77);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'SEM INTEGRACAO');
INSERT INTO korva_ven.parametros (codigo_empresa, integra_safe_trace) VALUES (3, 0);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (503, 3, 10, 77))SQL");
    const romaneio r = GeraDadosSafeTrace(0, 77);
    ASSERT_EQ(r.pedidos.size(), 2u);
    EXPECT_EQ(r.pedidos[0].numeroPedido, "500");
    EXPECT_EQ(r.pedidos[1].numeroPedido, "501");
}

TEST_F(CargaSafeTraceTest, SemAbateProprioADataESIFVemDaMateriaPrima)
{
    // Takes away both the animal and the batch's own date. Order 305 then supplies date and SIF
    // for production table 300, as order 310 has neither. Batch 8000 still holds codigo_sif 1234,
    // so 777 shows that the order's SIF goes first in this case.
    Executa(R"SQL(DELETE FROM korva_pec.registro_abate;
UPDATE korva_pcp.lote_entrada SET data_abate = NULL WHERE id_lote_entrada = 8000;
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, sif) VALUES (305, 300, '2026-11-29', '777'))SQL");
    // Its production order's date and SIF for a batch made here...
    caixa c = Pedido(500).caixas.at(0);
    EXPECT_EQ(c.loteDesossa.inter, "2026-11-29 UTC");
    EXPECT_EQ(c.sifFrigorifico, "777");
    // ...its reception item's for a batch received.
    Executa(R"SQL(INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material,
  data_abate, sif) VALUES (9000, 1, 1, '2026-11-20', '555');
UPDATE korva_pcp.lote_entrada SET id_item_recepcao_produto = 9000 WHERE id_lote_entrada = 8000)SQL");
    // The reception item wins although order 305 still has its date and SIF.
    c = Pedido(500).caixas.at(0);
    EXPECT_EQ(c.loteDesossa.inter, "2026-11-20 UTC");
    EXPECT_EQ(c.sifFrigorifico, "555");
}

TEST_F(CargaSafeTraceTest, CorteDeUmaProducaoAnteriorVemDaquelaProducao)
{
    // Weighing 321 of order 310 takes batch 8200, which is itself an output of production table
    // 298. The trace goes on from there through order 330 and weighing 340 to batch 8300 and band
    // 2 of animal 400. The last two statements give the purchase an owner of its own, entity 441.
    Executa(R"SQL(INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, id_familia) VALUES (298, 1);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp) VALUES (3200, 298), (3300, 297);
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, codigo_sif) VALUES (8200, 3200, '4321'), (8300, 3300, '1');
INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento)
VALUES (321, 310, 8200, '2026-12-01 07:00:00');
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (330, 298);
INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento, id_registro_abate)
VALUES (340, 330, 8300, '2026-11-30 20:00:00', 400);
INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (2, 8300, 400, '2');
INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (441, 'MARIA PROPRIETARIA', '987.654.321-00');
UPDATE korva_pec.ordem_compra_gado SET id_entidade_proprietario = 441)SQL");
    const pedido p = Pedido(500);
    ASSERT_EQ(p.entradas.size(), 2u);
    const entrada& corte = p.entradas[0];  // ordered by production table
    EXPECT_EQ(corte.numeroPedido, "298");
    EXPECT_EQ(corte.loteDesossa, "340");
    EXPECT_EQ(corte.dataDesossa, "2026-11-30 20:00:00 UTC");
    EXPECT_EQ(corte.idBanda, "2");
    EXPECT_EQ(corte.pesoCarcacaQuente, "128.250");
    // The SIF of batch 8200, the cut that entered production 300, and not that of batch 8300
    // behind it, which is 1.
    EXPECT_EQ(corte.sifDesossa, "4321");
    // The owner named by the purchase order goes before the farm's entity 440.
    EXPECT_EQ(corte.razaoSocialPropriedade, "MARIA PROPRIETARIA");
    EXPECT_EQ(corte.cnpjPropriedade, 98765432100);
    EXPECT_EQ(p.entradas[1].numeroPedido, "300");
}

TEST_F(CargaSafeTraceTest, CodigoOuCNPJQueNaoENumeroImpedeOsDados)
{
    const QString prefixo = QString::fromUtf8("Erro na geração dos dados de Integração Safe Trace: ");
    Executa("UPDATE korva_ven.produto SET codigo_barra = 'SEM-CODIGO'");
    EXPECT_TRUE(ErroDeCarga(500).startsWith(prefixo + QStringLiteral("\"SEM-CODIGO\""))) << ErroDeCarga(500).toStdString();
    Executa("UPDATE korva_ven.produto SET codigo_barra = NULL");
    EXPECT_TRUE(ErroDeCarga(500).startsWith(prefixo));
    // The bar code is made numeric again first; otherwise it would still be an error and the CNPJ
    // might not be the one reported.
    Executa("UPDATE korva_ven.produto SET codigo_barra = '789'; UPDATE korva_fin.cliente SET cgc = 'ISENTO'");
    EXPECT_TRUE(ErroDeCarga(500).contains(QString::fromUtf8("CNPJ do cliente")));
}

TEST_F(CargaSafeTraceTest, CaixaDeVariosLotesDaUmaLinhaPorLote)
{
    Executa(R"SQL(INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_item_pedido_lote, numero_caixa,
  data_producao, codigo_sif) VALUES (8001, 3000, 7000, 123456, '2026-12-02 09:00:00', '1234'))SQL");
    const pedido p = Pedido(500);
    ASSERT_EQ(p.caixas.size(), 2u);
    EXPECT_EQ(p.caixas[1].dataDesossa, "2026-12-02 09:00:00 UTC");
    // Batch 8001 has no slaughter date, and production order 310 has none to offer in its place,
    // so the text stays empty.
    EXPECT_EQ(p.caixas[1].loteDesossa.inter, "");
    EXPECT_EQ(p.entradas.size(), 1u);  // one production table
}

}  // namespace
