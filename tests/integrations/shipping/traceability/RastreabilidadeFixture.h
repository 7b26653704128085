/*
 * Fills the test database with one fixed scenario before each test, so that the tests can state
 * exact values and change single rows to reach a special case. SetUp lets the base fixture prepare
 * the database, empties the further tables the scenario needs and then runs the SQL that
 * CenarioBasico returns. The rows hang together by their ids from box to farm, and the test suites
 * name those ids directly, so a number or text changed here shows up as failed expectations there.
 */
#pragma once

#include "tests/integrations/IntegracoesFixture.h"

// A load list (77) of company 1 with two invoiced orders (500 with one box of
// product 900 and its slaughter chain, 501 without boxes) of customer 10,
// whose group is active for traceability.
namespace teste_rastreabilidade {

// GoogleTest builds a new object and runs SetUp for each test, so rows changed by one test are
// back in place for the next. A derived fixture that adds rows referring to the scenario has to
// call this SetUp first.
class RastreabilidadeFixture : public teste_integracoes::IntegracoesFixture {
protected:
    void SetUp() override
    {
        // The base has to run first: the scenario also inserts into tables that the list below
        // leaves out, such as korva_ven.pedido and korva_fin.cliente, and counts on finding them
        // empty.
        IntegracoesFixture::SetUp();
        // One statement names them together because PostgreSQL refuses to truncate a table that
        // another one references by foreign key, unless both are in the same command or CASCADE is
        // given.
        Executa(R"SQL(TRUNCATE korva_ven.safetrace, korva_ven.safetrace_pedido, korva_ven.produto_ean,
  korva_ven.consistencia_item_recepcao, korva.unidade, korva_pcp.quarteio, korva_pcp.familia,
  korva_pec.registro_abate, korva_pec.carcaca_pesagem, korva_pec.qualidade_carcaca, korva_pec.gta,
  korva_pec.item_recebimento_gado, korva_pec.especie_gado, korva_pec.grupo_especie, korva_pec.lote_abate,
  korva_pec.ordem_compra_gado, korva_pec.propriedade_rural, korva_pec.recebimento_gado,
  korva_pec.nota_fiscal_produtor, korva_fis.empresa, korva_mat.nota_saida, korva_fin.cep, korva_fin.cidade)SQL");
        Executa(CenarioBasico());
    }

    static QString CenarioBasico()
    {
        // The chain runs from box 7000 to batch 8000, whose item 3000 belongs to production table
        // 300. Production order 310 of that table has weighing 320, which took batch 8100 with
        // animal 400; the animal leads to slaughter lot 410, purchase order 420, farm 430 and
        // entity 440. Receipt 450 of the same purchase brings the producer invoices and the GTA.
        // The blanks around user and password, the leading zeros of the bar code and the second
        // invoice of order 500 are input for expectations in the tests, so they have to stay.
        return QStringLiteral(R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, sif)
VALUES (1, 'FRIGORIFICO TESTE LTDA', '12.345.678/0001-90', 'MS', 'CAMPO GRANDE', '1234');
INSERT INTO korva_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, usuario_safe_trace,
  senha_safe_trace, destinatario_safe_trace)
VALUES (1, 1, 'https://st.example/ws', ' usuario ', ' senha ', 'qualidade@frigo.com.br');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace)
VALUES (10, 'CLIENTE A', '11.111.111/0001-11', 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, situacao)
VALUES (500, 1, 10, 77, 'F'), (501, 1, 10, 77, 'F');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, data_saida)
VALUES (1, 4300, 500, '2026-12-05'), (2, 4321, 500, '2026-12-10'), (3, 4400, 501, '2026-12-10');
INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_barra)
VALUES (900, 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO', '0007891234567890');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
VALUES (5000, 500, 900);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso)
VALUES (7000, 5000, 123456, 1234.5);
INSERT INTO korva_pcp.familia (id_familia, descricao) VALUES (1, 'DIANTEIRO');
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, id_familia) VALUES (300, 1), (299, NULL);
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp) VALUES (3000, 300), (3100, 299);
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_item_pedido_lote, numero_caixa,
  data_producao, data_abate, codigo_sif, id_pallet_expedicao)
VALUES (8000, 3000, 7000, 123456, '2026-12-01 08:30:00', '2026-11-30', '1234', 55);
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (310, 300);
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, codigo_sif) VALUES (8100, 3100, '1234');
INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento,
  id_registro_abate)
VALUES (320, 310, 8100, '2026-12-01 06:00:00', 400);
INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (1, 8100, 400, '1');
INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'MEDIANA');
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate, sexo,
  numero_dentes, id_qualidade_carcaca)
VALUES (400, 410, 1, 17, 'M', 4, 1);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) VALUES (1, 400, 130.5, 128.25);
INSERT INTO korva_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado)
VALUES (410, '2026-11-30 05:00:00', 3, 420);
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (420, 430);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_entidade, nirf, numero_car)
VALUES (430, 'FAZENDA BOA VISTA', '79000-000', 440, 'N1', 'CAR-1');
INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (440, 'JOSE PECUARISTA', '123.456.789-01');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, latitude, longitude) VALUES (1, 'CAMPO GRANDE', 'MS', '-20.4', '-54.6');
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (450, 420);
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, numero_nota_fiscal_produtor)
VALUES (1, 450, 88), (2, 450, 91);
INSERT INTO korva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (1, 450, 1001);
INSERT INTO korva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'BOVINA');
INSERT INTO korva_pec.especie_gado (id_especie_gado, id_grupo_especie, descricao) VALUES (1, 1, 'BOVINO MACHO');
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado)
VALUES (1, 450, 1);
)SQL");
    }
};

}  // namespace teste_rastreabilidade
