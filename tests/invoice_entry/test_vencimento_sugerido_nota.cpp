// The due date suggested to a manual title of an incoming invoice and the
// commercial agreement's discount rate.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "src/invoice_entry/VencimentoSugeridoNota.h"

using namespace korva::nota_entrada;

namespace {

// Invoices issued on 2026-02-28 (the fixture's date):
//   7860 has a bulletin of sales order 7861, whose condition pays in 30 and 15 days;
//   7863 delivered purchase order 2026/7863 of process 2026/7863, whose payment
//        lines are due 2026-04-10 (20 days), 2026-03-20 (45 days) and 2026-03-01
//        (-5 days, before the issue: dropped);
//   7864 delivered an order whose process has no payment lines (company minimum: 10 days);
//   7865 has neither.
const char kDocumentos[] = R"SQL(
TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_ven.boletim_ocorrencia_dev_item, korva_ven.item_pedido,
         korva_mat.ordem_compra_entregue, korva_mat.ordem_compra, korva_mat.pagamento_compra, korva_mat.forma_pagamento,
         korva_ven.parcela_condicao, korva_ven.condicao_pagamento, korva_ven.pedido CASCADE;
INSERT INTO korva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao) VALUES (7862, '15/30');
INSERT INTO korva_ven.parcela_condicao VALUES (7862, 1, 30), (7862, 2, 15);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_condicao_pagamento) VALUES (7861, 7862);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, sequencial_nota_entrada)
    VALUES (7860, 7861, 'P', 7860);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto)
    VALUES (7860, 7860, 5);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, desconto_contratual)
    VALUES (7860, 7861, 5, 2.5), (7861, 7861, 6, 4);
INSERT INTO korva_mat.forma_pagamento (id_forma_pagamento, descricao, dias) VALUES (1, '20', 20), (2, '45', 45), (3, '-5', -5);
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, ano_ordem_compra, numero_ordem_compra,
                                    codigo_fornecedor, ano_processo, numero_processo)
    VALUES (7863, 1, 2026, 7863, 100, 2026, 7863), (7864, 1, 2026, 7864, 100, 2026, 7864);
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra,
                                             numero_ordem_compra)
    VALUES (7863, 7863, 2026, 7863), (7864, 7864, 2026, 7864);
INSERT INTO korva_mat.pagamento_compra (id_pagamento_compra, ano_processo, numero_processo, codigo_fornecedor,
                                        id_forma_pagamento, data_vencimento)
    VALUES (1, 2026, 7863, 100, 1, DATE '2026-04-10'), (2, 2026, 7863, 100, 2, DATE '2026-03-20'),
           (3, 2026, 7863, 100, 3, DATE '2026-03-01'), (4, 2026, 7863, 999, 1, DATE '2026-02-01');
INSERT INTO korva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 10)
    ON CONFLICT (codigo_empresa) DO UPDATE SET dias_minimo_vencimento = 10;
INSERT INTO korva_ven.parametros (codigo_empresa, gera_desc_tit_acordo_comercial) VALUES (1, 1)
    ON CONFLICT (codigo_empresa) DO UPDATE SET gera_desc_tit_acordo_comercial = 1;
)SQL";

class VencimentoSugeridoTest : public teste_nota_entrada::NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        for (qint64 nota : {7860, 7863, 7864, 7865})
            GravaNota(nota);
        Executa(QString::fromUtf8(kDocumentos));
    }
};

TEST_F(VencimentoSugeridoTest, SugestaoVemDosDocumentosDaNota)
{
    struct Caso {
        qint64 nota;
        QList<QVariant> pedidos;
        bool ordens;
        QString sugestao;
    };
    const Caso casos[] = {
        {7860, {7861}, false, QStringLiteral("15/03/2026")},  // shortest instalment of the order's condition
        {7860, {7861}, true, QStringLiteral("15/03/2026")},   // bulletins come before purchase orders
        {7863, {}, true, QStringLiteral("14/04/2026")},       // earliest payment line, counted from the issue date
        {7864, {}, true, QStringLiteral("10/03/2026")},       // no payment line: the company's minimum days
        {7865, {}, false, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        EXPECT_EQ(VencimentoSugeridoDaNota(caso.nota, caso.pedidos, caso.ordens), caso.sugestao);
    }
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET dias_minimo_vencimento = 0"));
    EXPECT_EQ(VencimentoSugeridoDaNota(7864, {}, true), QString());
}

TEST_F(VencimentoSugeridoTest, SugestaoSoAdiaOVencimento)
{
    const QDate padrao(2026, 3, 11), hoje(2026, 3, 20);
    EXPECT_EQ(VencimentoComSugestao(padrao, QString(), hoje), padrao);
    EXPECT_EQ(VencimentoComSugestao(padrao, QStringLiteral("15/03/2026"), hoje), QDate(2026, 3, 15));
    EXPECT_EQ(VencimentoComSugestao(padrao, QStringLiteral("01/03/2026"), hoje), padrao);
    EXPECT_EQ(VencimentoComSugestao(padrao, QStringLiteral("xx"), hoje), hoje);
}

TEST_F(VencimentoSugeridoTest, DescontoDoAcordoComercialDosItensDosBoletins)
{
    // Only the order item of the bulletin's product counts.
    const auto taxa = TaxaDescontoContratual(7860, 1);
    ASSERT_TRUE(taxa.has_value());
    EXPECT_EQ(*taxa, platform::Decimal::FromCents(250));
    EXPECT_FALSE(TaxaDescontoContratual(7865, 1).has_value());
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET gera_desc_tit_acordo_comercial = 0"));
    EXPECT_FALSE(TaxaDescontoContratual(7860, 1).has_value());
}

}  // namespace
