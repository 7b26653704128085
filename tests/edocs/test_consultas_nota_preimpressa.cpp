// The pre-printed layouts' data on the real database: the derived fields of
// the invoice header and of its items, per group of fields. The masks' decimal
// mark is the session's (a point here).
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Field.h"
#include "src/edocs/api/ConsultasNotaPreImpressa.h"

namespace {

// Outgoing invoice 801 of company 2: order 70 (condition 3 in instalments of
// 30/60 days, load 40 driven by employee 7), carrier 5, items at IVA 5 % (in KG), 10 % and exempt.
// Incoming invoice 802 of a return bulletin of order 70, in cash condition 4.
class ConsultasNotaPreImpressaTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the rows below are added to what it prepares, such as
        // company 2, which is updated and not inserted here.
        EDocFixture::SetUp();
        // The fixed ids are deleted before they are inserted, so earlier rows cannot clash.
        // Invoice 801 reaches order 70 and load 40 through nota_saida 91; invoice 802 reaches
        // order 71 through nota_entrada 95 and bulletin 90. The three items add up to 510 + 301.50
        // + 423 = 1234.50, the total of 801, while its nota_saida says 1200.5 for products, so the
        // two sources can be told apart.
        Executa(QStringLiteral(R"SQL(
DELETE FROM korva_ven.entidade WHERE id_entidade IN (61, 62, 63);
DELETE FROM korva_ven.categoria_pedido WHERE sequencial_categoria_pedido = 21;
DELETE FROM korva_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = 22;
DELETE FROM korva_ven.parcela_condicao WHERE codigo_condicao_pagamento IN (3, 4);
DELETE FROM korva_ven.condicao_pagamento WHERE codigo_condicao_pagamento IN (3, 4);
DELETE FROM korva_ven.pedido WHERE sequencial_pedido IN (70, 71);
DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = 40;
DELETE FROM korva_ven.transportadora WHERE sequencial_transportadora = 5;
DELETE FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 90;
DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 95;
DELETE FROM korva_ven.item_saida_produto WHERE sequencial_nota_saida = 91;
DELETE FROM korva_nfe.item_nota WHERE id_nota_fiscal IN (801, 802);
UPDATE korva_fis.empresa SET endereco = 'Rua do Frigorífico', numero = '100' WHERE codigo_empresa = 2;
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, logradouro, numero_endereco, municipio,
                                inscricao_estadual) VALUES
    (61, '12345678000195', 'Mercado Sul', 'PR', 'Av. Brasil', '55', 'Curitiba', NULL),
    (62, '99887766000110', 'Transportes Rápidos', 'SC', 'Rua do Porto', '7', 'Itajaí', '2550'),
    (63, '11122233344', 'João Motorista', 'SC', 'Rua das Flores', '12', 'Blumenau', NULL);
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (7, 'João Motorista', 63);
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)
VALUES (21, 'VENDA EXTERNA', 8);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_layout_nota_fiscal)
VALUES (22, 'DEVOLUÇÃO', 9);
INSERT INTO korva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao, sequencial_condicao_pagamento,
                                          tipo_condicao) VALUES (3, '30/60', 33, 1), (4, 'À VISTA', 44, 0);
INSERT INTO korva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias)
VALUES (3, 1, 30), (3, 2, 60), (4, 1, 0);
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_condicao_pagamento, sequencial_romaneio)
VALUES (70, 'P-70', 3, 40), (71, 'P-71', 4, NULL);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, data_saida, codigo_motorista)
VALUES (40, TIMESTAMP '2024-05-11 06:30:00', 7);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade)
VALUES (5, 'Transportes Rápidos', '99887766000110', 62);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, origem, valor_total, categoria,
                                   id_entidade_destino, sequencial_transportadora, natureza_operacao) VALUES
    (801, 0, 'D', 1, 2, '1', 8001, '1', DATE '2024-05-10', 'A', 1234.50, 21, 61, 5, '5101VENDA DE PRODUCAO'),
    (802, 0, 'D', 1, 2, '0', 8002, '1', DATE '2024-05-10', 'A', 80.05, 22, 61, NULL, '1201DEVOLUCAO');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido,
                                  sequencial_romaneio, codigo_indice, total_produtos, frete, despesas_acessorias,
                                  peso_bruto, peso_liquido, observacoes_corpo)
VALUES (91, 8001, 2, 801, 70, 40, 3, 1200.5, 30, 4, 150.456, 140, 'Corpo da nota');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, id_nota_fiscal, total_produtos,
                                    id_boletim_ocorrencia_dev, codigo_indice)
VALUES (95, 2, 802, 80.05, 90, 3);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada)
VALUES (90, 71, 95);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, unidade,
                                 quantidade, valor_unitario, valor_total, cst_icms, base_icms, aliquota_icms,
                                 valor_icms) VALUES
    (8011, 801, 1, 'P1', 'COSTELA', '02011000', 'KG', 25.5, 20, 510, '0', 510, 5, 25.50),
    (8012, 801, 2, 'P2', 'CAIXA', '48191000', 'UN', 3, 100.5, 301.5, '41', 301.5, 10, 30.15),
    (8013, 801, 3, 'P3', 'OSSO', '05069000', 'kg', 10, 42.3, 423, '040', 0, 0, 0);
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, id_item_nota, peso)
VALUES (91, 1, 12, 8011, 25.5), (91, 3, 4, 8013, 10);
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, id_item_nota, peso)
VALUES (91, 2, 3, 8012, 7.25);
)SQL"));
    }

    // Every row of the query for the invoice, as text by field name.
    QList<QHash<QString, QString>> Linhas(const korva::edoc::ConsultaImpressaoEDoc& c, int id)
    {
        // Runs the statement as the application would receive it, with the invoice id as its
        // parameter. The query object is local, so each call reads the database afresh.
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(c.sql);
        q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(id);
        q.Open();
        QList<QHash<QString, QString>> linhas;
        for (; !q.Eof(); q.Next()) {
            QHash<QString, QString> l;
            // Names are put in upper case so lookups do not depend on how the statement writes
            // them. A null becomes "<nulo>", which keeps it distinct from an empty text. Two
            // columns with the same name would leave only the last one.
            for (int i = 0; i < q.FieldCount(); ++i)
                l.insert(q.Fields(i)->FieldName().toUpper(), q.Fields(i)->IsNull() ? QStringLiteral("<nulo>")
                                                                                     : q.Fields(i)->AsString());
            linhas << l;
        }
        return linhas;
    }
    // Compares just the fields listed, so each test can look at one group of columns. The presence
    // check comes first because value() gives an empty text for an unknown name, which would hide
    // a misspelt column. Its ASSERT leaves this method only; the calling test goes on.
    void Confere(const QHash<QString, QString>& linha, const QList<QPair<const char*, QString>>& casos, int id)
    {
        for (const auto& [campo, esperado] : casos) {
            ASSERT_TRUE(linha.contains(QString::fromLatin1(campo))) << campo;
            EXPECT_EQ(linha.value(QString::fromLatin1(campo)), esperado) << id << " " << campo;
        }
    }
};

TEST_F(ConsultasNotaPreImpressaTest, DestinatarioEmitenteEValoresComMascara)
{
    const auto l = Linhas(korva::edoc::ConsultaNotaFiscalPreImpressa(), 801);
    // One row, although 801 has three items and its payment condition two instalments: joining
    // those tables must not multiply the header.
    ASSERT_EQ(l.size(), 1);
    // The ICMS figures are sums over the items: base 510 + 301.50 + 0 = 811.50 and tax 25.50 +
    // 30.15 = 55.65. TOTAL_PRODUTOS is the 1200.5 of nota_saida, not the invoice total. The gross
    // weight 150.456 is rounded to 150.46. The recipient's document only gets a dash before its
    // last digit.
    Confere(l[0],
            {{"NUMERO_DOCUMENTO", "8001"},
             {"SEL", "0"},
             {"CNPJ_CPF_DEST", "1234567800019-5"},
             {"MUNICIPIO_DEST", "Curitiba"},
             {"ENDERECO_DEST", "Av. Brasil, 55"},
             {"TOTAL_PRODUTOS", "1200.50"},
             {"BASE_CALCULO_ICMS", "811.50"},
             {"VALOR_ICMS", "55.65"},
             {"VALOR_FRETE", "30.00"},
             {"DESPESAS_ACESSORIAS", "4.00"},
             {"PESO_BRUTO", "150.46"},
             {"PESO_LIQUIDO", "140.00"},
             {"CNPJ_EMIT", "55.444.333/0001-22"},
             {"PONTO_PARTIDA", "Rua do Frigorífico, 100 - Cuiabá"},
             {"PONTO_CHEGADA", "Av. Brasil, 55 - Curitiba"}},
            801);
}

TEST_F(ConsultasNotaPreImpressaTest, DirecaoCategoriaCondicaoEExtensos)
{
    struct Caso {
        int id;
        QList<QPair<const char*, QString>> campos;
    };
    // Direction decides where the category is looked up: 801 takes layout 8 from categoria_pedido,
    // and 802 takes layout 9 from categoria_nota_entrada. Condition type 1 reads CREDITO and type
    // 0 CONTADO. PRAZO is the longer of the 30 and 60 days. The leading four digits of the
    // operation text are split from its description. Cents keep two digits, so 80.05 gives
    // "05/100". Order 71 has no load, which leaves the number in the footer of 802 blank, with two
    // spaces.
    const Caso casos[] = {
        {801,
         {{"TIPO", "Saída"},
          {"SAIDA", "X"},
          {"ENTRADA", "<nulo>"},
          {"ID_LAYOUT_NOTA_FISCAL", "8"},
          {"DESC_CATEGORIA", "VENDA EXTERNA"},
          {"CONDICAO_VENDA", "CREDITO"},
          {"SEQUENCIAL_CONDICAO_PAGAMENTO", "33"},
          {"PRAZO", "60"},
          {"VALOR_TOTAL_EXTENSO", "1234 CON 50/100"},
          {"VALOR_TOTAL_EXTENSO_INGLES", "1234 AND 50/100"},
          {"VALOR_LIQUIDO", "1234.50"},
          {"OBSERVACOES_CORPO", "Corpo da nota"},
          {"NATUREZA_OPERACAO", "5101"},
          {"CODIGO_NATUREZA_OPERACAO", "5101"},
          {"DESC_NATUREZA_OPERACAO", "VENDA DE PRODUCAO"},
          {"HORA_EMISSAO", "10:00:00"}}},
        // Incoming: through the return bulletin's order; its body notes are not printed.
        {802,
         {{"TIPO", "Entrada"},
          {"SAIDA", "<nulo>"},
          {"ENTRADA", "X"},
          {"ID_LAYOUT_NOTA_FISCAL", "9"},
          {"DESC_CATEGORIA", "DEVOLUÇÃO"},
          {"CONDICAO_VENDA", "CONTADO"},
          {"PRAZO", "0"},
          {"VALOR_TOTAL_EXTENSO", "80 CON 05/100"},
          {"VALOR_TOTAL_EXTENSO_INGLES", "80 AND 05/100"},
          {"OBSERVACOES_CORPO", "<nulo>"},
          {"RODAPE", "EMBARQUE No.:  Pedido: P-71 NF: 8002"},
          {"TOTAL_PRODUTOS", "80.05"}}},
    };
    for (const Caso& c : casos) {
        const auto l = Linhas(korva::edoc::ConsultaNotaFiscalPreImpressa(), c.id);
        // The row is indexed right after, so an invoice that gives no row has to stop the test
        // here.
        ASSERT_EQ(l.size(), 1) << c.id;
        Confere(l[0], c.campos, c.id);
    }
}

TEST_F(ConsultasNotaPreImpressaTest, IvaCargaMotoristaETransportador)
{
    const auto l = Linhas(korva::edoc::ConsultaNotaFiscalPreImpressa(), 801);
    ASSERT_EQ(l.size(), 1);
    // The IVA of each rate is the tax of the items at that rate: 25.50 from P1, 30.15 from P2,
    // together 55.65. The carrier's address comes from entity 62, behind carrier 5. The driver's
    // comes from entity 63, by way of load 40 and employee 7.
    Confere(l[0],
            {{"VALOR_IVA_5", "25.50"},
             {"VALOR_IVA_10", "30.15"},
             {"VALOR_IVA", "55.65"},
             {"RODAPE", "EMBARQUE No.: 40 Pedido: P-70 NF: 8001"},
             {"RAZAO_SOCIAL_TRANSP", "Transportes Rápidos"},
             {"CNPJ_TRANSP", "99887766000110"},
             {"XENDER_TRANS", "Rua do Porto, 7"},
             {"XMUN_TRANS", "Itajaí"},
             {"UF_TRANS", "SC"},
             {"IE_TRANS", "2550"},
             {"CPF_CNPJ_TRANS", "99887766000110"},
             {"NOME_MOTORISTA", "João Motorista"},
             {"ENDERECO_MOTORISTA", "Rua das Flores, 12 - Blumenau"}},
            801);
    // Only the day is compared; the departure in the data also has a time, 06:30, whose format is
    // left open.
    EXPECT_TRUE(l[0].value(QStringLiteral("DATA_SAIDA_ROMANEIO")).startsWith(QStringLiteral("11/05/2024")))
        << l[0].value(QStringLiteral("DATA_SAIDA_ROMANEIO")).toStdString();
}

// Items: the KG swap of quantity and weight, the IVA bases by rate, the CST in
// three digits, the item description and the invoice's sums.
TEST_F(ConsultasNotaPreImpressaTest, ItensTrocaKgBasesDoIvaESomas)
{
    // The rows are matched by position with the cases below, so the statement has to return the
    // items in their order on the invoice.
    const auto l = Linhas(korva::edoc::ConsultaItemNotaPreImpressa(), 801);
    ASSERT_EQ(l.size(), 3);
    struct Caso {
        QList<QPair<const char*, QString>> campos;
    };
    // These sums belong to the invoice and are repeated on every item row. The quantity is 12 + 3
    // + 4 = 19 and the weight 25.5 + 7.25 + 10 = 42.75, both taken after the swap; adding the
    // invoice's own quantities would give 38.5.
    const QList<QPair<const char*, QString>> somas = {
        {"TOTAL_IVA_ISENTAS", "423.00"}, {"TOTAL_IVA_5", "510.00"},     {"TOTAL_IVA_10", "301.50"},
        {"QUANTIDADE_TOTAL", "19.0000"},  {"PESO_TOTAL", "42.7500"}};
    // P1 is invoiced as 25.5 KG but went out as 12 pieces, so QUANTIDADE shows 12, and 25.5
    // appears as weight and commercial quantity. P2, in UN, keeps its quantity of 3. An item fills
    // the base of its own rate and leaves the others null. The CST is padded on the left: "0"
    // gives "000", "41" gives "041", and "040" stays. DESC_ITEM writes the weight with a comma,
    // unlike the numeric columns.
    const Caso casos[] = {
        {{{"CODIGO_PRODUTO", "P1"},
          {"QUANTIDADE", "12.0000"},
          {"PESO", "25.5000"},
          {"QUANTIDADECOMERCIAL", "25.5000"},
          {"VALOR_UNITARIO", "20.00"},
          {"BASE_IVA_5", "510.00"},
          {"BASE_IVA_10", "<nulo>"},
          {"BASE_IVA_ISENTAS", "<nulo>"},
          {"DESC_ITEM", "12 UNID. COSTELA 25,50 KG."},
          {"UNIDADE_MEDIDA", "KG"},
          {"TOTAL_ITEM", "510.00000"},
          {"CLASSIFICACAO_FISCAL", "02011000"},
          {"SITUACAO_TRIBUTARIA", "000"},
          {"VALOR_TOTAL_ITEM", "510.00"}}},
        {{{"CODIGO_PRODUTO", "P2"},
          {"QUANTIDADE", "3.0000"},
          {"PESO", "7.2500"},
          {"BASE_IVA_10", "301.50"},
          {"DESC_ITEM", "3 UNID. CAIXA 7,25 KG."},
          {"SITUACAO_TRIBUTARIA", "041"}}},
        // A lower-case unit is still KG; rate 0 is exempt.
        {{{"CODIGO_PRODUTO", "P3"},
          {"QUANTIDADE", "4.0000"},
          {"PESO", "10.0000"},
          {"BASE_IVA_ISENTAS", "423.00"},
          {"SITUACAO_TRIBUTARIA", "040"}}},
    };
    // The bound matches the size asserted above. The item number, from 1, goes along so that a
    // failure names its row.
    for (int i = 0; i < 3; ++i) {
        Confere(l[i], casos[i].campos, i + 1);
        Confere(l[i], somas, i + 1);
    }
}

}  // namespace
