#pragma once

// A company on the layout-"X" monitoring service with one load list: two
// orders of one client (the first to a delivery place), their items, the
// vehicle with its type and owner, two authorised NF-e (the first with a
// CT-e) and their items; and a fake service on 127.0.0.1.
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

namespace teste_integracoes {

// Derived fixtures that override SetUp must call this one first, since their own rows can then
// refer to load 910, orders 9101 and 9102 and the others created here.
class RavexFixture : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // Clears rows that would clash with the fixed ids below. CASCADE also empties the tables
        // that reference these, so rows the base fixture put there are gone as well.
        Executa("TRUNCATE korva_fin.tipo_cliente, korva_fin.local_entrega, korva_fin.cidade, korva_ven.romaneio, "
                "korva_mat.nota_saida, korva_nfe.nota_fiscal, korva_nfe.item_nota, korva_fis.cte, korva_fis.cte_viagem, "
                "korva_fis.cte_viagem_pedido, korva_fro.equipamento, korva_fro.tipo_frota, korva_fro.proprietario, "
                "korva_ven.pedido_integracao, korva_mat.nota_devolucao CASCADE");
        // The 7 in id_api_ravex is the key of the integracao_api row inserted next, and the same
        // number ties every resource to it.
        Executa("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, "
                "id_api_ravex, id_empresa_ravex, id_embarcador_ravex) VALUES (1, 1, 'X', 7, 55, 66)");
        // The address is read from the running server, which is why servidor has to be ready
        // before SetUp: as a member it is constructed earlier.
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (7, 'RAVEX', '%1', 'usu', 'senha')")
                    .arg(QString::fromStdString(servidor.Url())));
        // Pairs the name of each call with its path. Parts starting with a colon are parameters to
        // be replaced by values, for instance :id_pedido in the items path. The path is kept in
        // the column stored_procedure.
        const char* recursos[][2] = {
            {"Authenticate", "/token"},
            {"enviarGrupoReferencia", "/grupos"},
            {"obterEstado", "/estados?sigla=:sigla&pais=:pais"},
            {"obterCidade", "/cidades/:estadoId/:nome"},
            {"enviarPontoReferencia", "/pontos"},
            {"enviarProdutos", "/produtos"},
            {"enviarPedido", "/pedidos"},
            {"enviarItensPedido", "/pedidos/:id_pedido/itens"},
            {"localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
            {"enviarViagemFaturada", "/viagens"},
            {"localizarEntrega", "/viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido"},
            {"enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
            {"enviarNotasFiscais", "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
            {"enviarItensNotasFiscais", "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/"
                                        ":id_integracao_monitoramento_nota/itens"},
            {"cancelarViagemFaturada", "/viagens/:id_viagem_monitoramento/cancelar"},
            {"enviarTipoVeiculo", "/tipos-veiculo"},
            {"localizarTransportadora", "/transportadoras/"},
            {"enviarVeiculo", "/veiculos"}};
        // Numbers the 18 resources from 70 to 87 in list order. A new entry in the middle shifts
        // the ids after it, so refer to a resource by name.
        int id = 70;
        for (const auto& r : recursos)
            Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                            "nome_recurso, stored_procedure) VALUES (%1, 7, '%2', '%3')")
                        .arg(id++)
                        .arg(r[0], r[1]));
        Executa("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (10, 'São Paulo', 'SP')");
        Executa("INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (3, 'VAREJO')");
        Executa("INSERT INTO korva_ven.entidade (id_entidade, nome, fone) VALUES (5, 'MERCADO BOM', '(11) 5555-1234')");
        // Coordinates are text with a decimal comma and the postal code has a hyphen, so code that
        // sends them as numbers has to convert them first.
        Executa("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, e_mail, "
                "sequencial_tipo_cliente, id_entidade, endereco, numero, bairro, cep, id_cidade, uf, latitude, "
                "longitude) VALUES (61, 'MERCADO BOM', '12345678000190', '110042490114', 'compras@bom.com.br', 3, 5, "
                "'RUA A', '10', 'CENTRO', '01001-000', 10, 'SP', '-23,5', '-46,6')");
        Executa("INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, bairro, id_cidade, "
                "uf) VALUES (2, 61, 'RUA B', 'BRÁS', 10, 'SP')");
        // Only P1 has an average weight; the null in P2 exercises the case without one.
        Executa("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
                "peso_bruto, peso_liquido, peso_medio_estoque) VALUES "
                "(44, 'P2', 'PICANHA', 'KG', 1.2, 1, NULL), (45, 'P1', 'ALCATRA', 'UN', 3, 2, 2.5)");
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, km_final) "
                "VALUES (910, 1, 12, 320)");
        // Both orders belong to client 61 and load 910, but only 9101 has a delivery place and a
        // note. Order 9102 leaves both null, and its delivery date is a day later.
        Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, "
                "ordem_carregamento, id_local_entrega, data_emissao, data_entrega, observacao) VALUES "
                "(9101, 1, 61, 910, 1, 2, '2024-03-01 07:00', '2024-03-02 10:00', 'PORTÃO 2'), "
                "(9102, 1, 61, 910, 2, NULL, '2024-03-01 08:00', '2024-03-03 10:00', NULL)");
        // Item 1 is the only one marked as shipped, and its weight, 10.5, differs from the ordered
        // quantity, 10. A test can therefore tell which of the two was used.
        Executa("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                "quantidade, valor_unitario, expedido, quantidade_peso, tipo_unidade_medida) VALUES "
                "(1, 9101, 44, 10, 20.5, 1, 10.5, 'K'), (2, 9101, 45, 4, 12, 0, NULL, 'U'), "
                "(3, 9102, 44, 2, 20.5, 0, NULL, 'K')");
        Executa("INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) "
                "VALUES (4, 'TRUCK', 40, 14000)");
        Executa("INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) "
                "VALUES (8, 'TRANSPORTES SUL', '98765432000110')");
        // Load 910 uses vehicle 12. Vehicle 13 differs in plate, tare and wheel type, so a mix-up
        // between them shows.
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, codigo_tipo, codigo_proprietario, "
                "numero_patrimonio, tara_kg, tipo_rodado) VALUES (12, 1, 'ABC1D23', 4, 8, 'F12', 7000, '02'), "
                "(13, 1, 'XYZ9A87', 4, 8, 'F13', 7500.5, '01')");
        Executa("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie) VALUES "
                "(30, 'A', 1500, '1'), (31, 'A', 1501, '1'), (32, 'C', 1502, '1')");
        // Order 9102 has two outgoing notes, and the second points to NF-e 32, whose status is 'C'
        // and not 'A'. A query that joins by order without looking at the status would return
        // three notes for the load instead of two.
        Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, sequencial_pedido, "
                "id_nota_fiscal, peso_bruto, peso_liquido, valor_total, quantidade_volumes) VALUES "
                "(1, 910, 9101, 30, 100.5, 98, 10.04, 5), (2, 910, 9102, 31, 20, 19.5, 10.04, 2), "
                "(3, 910, 9102, 32, 1, 1, 1, 1)");
        // The first quantity, 10.5, is the shipped weight of order item 1 and not its ordered 10.
        // NF-e 32 gets no items.
        Executa("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, "
                "descricao, unidade, quantidade, valor_unitario) VALUES "
                "(300, 30, 1, 'P2', 'PICANHA', 'KG', 10.5, 20.5), (301, 30, 2, 'P1', 'ALCATRA', 'UN', 4, 12), "
                "(310, 31, 1, 'P2', 'PICANHA', 'KG', 2, 20.5)");
        // The CT-e reaches its NF-e in steps: 70 to trip 71, then to outgoing note 1, which
        // belongs to NF-e 30. NF-e 31 has no such link and covers the case without a CT-e.
        Executa("INSERT INTO korva_fis.cte (id_cte, numero_documento, situacao, data_emissao, valor_total_carga) "
                "VALUES (70, 88, 'A', '2024-03-01', 500.5)");
        Executa("INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (71, 70)");
        Executa("INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) "
                "VALUES (72, 71, 1)");
    }

    // Each test gets its own server, which lives until the fixture is destroyed, after the test
    // body has ended.
    ServidorFalso servidor;
};

}  // namespace teste_integracoes
