/*
 * Prepares a database in which one customer, agent, sales team, category, price table and payment
 * condition fit together, and starts the library on it for each test. Session settings go through
 * the library's own connection with NaSessao, while the shared rows are loaded with Executa. A
 * second agent, team, category, price table and condition exist without the links of the first, so
 * a check that ignores a link lets them through and fails its test.
 */
#pragma once

#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

namespace teste_pedido_devolucao {

// Company 1; customer 100 (entity code 510) of agent 200 (entity code 620),
// situation 1, region 5; the user's one sales team (code 11); category 1 of
// the agent; price table 10 (key 1) of the agent; condition code 30 (key 1)
// allowed for situation 1; species 1 of the agent; the parameters type by
// team with the agent's categories; occurrences counted; a limit of 3 items.
// Entity codes differ from customer and agent codes, so a check that binds
// the wrong one fails.
inline const char* const kDadosPedido = R"SQL(
TRUNCATE korva_fis.empresa, korva_ven.parametros, korva_ven.entidade, korva_fin.situacao_cliente,
         korva_fin.regiao_venda, korva_fin.cliente, korva_fin.representante, korva_fin.cliente_representante,
         korva_ven.equipe_venda, korva_ven.equipe_venda_usuario, korva_ven.equipe_venda_membro,
         korva_ven.categoria_pedido, korva_ven.categoria_pedido_representante, korva_ven.categoria_pedido_cliente,
         korva_ven.categoria_pedido_empresa, korva_ven.tabela_preco, korva_ven.tabela_preco_representante,
         korva_ven.condicao_pagamento, korva_fin.condicao_situacao, korva_fin.especie_cobranca,
         korva_fin.especie_cobranca_repres, korva_fin.especie_cobranca_cliente, korva_rh.funcionario,
         korva_ven.pedido, korva_ven.item_pedido, korva_ven.item_pedido_lote, korva_ven.ocorrencia_pedido,
         korva_ven.devolucao_pedido_refaturado, korva_fin.historico_bloqueio_cliente, korva_ven.secao_comercial,
         korva_ven.secao_comercial_cliente, korva_fin.regiao_representante, korva_fin.regiao_usuario,
         korva_ven.produto, korva_ven.item_preco, korva_ven.composicao, korva_ven.romaneio, korva_fin.tipo_comissao,
         korva_fin.titulo_receber, korva_fin.relacionamento_titulo_receber, korva_mat.nota_saida,
         korva_ven.motivo_devolucao_venda, korva_fin.conta_corrente_agente, korva_fin.instrucao_cobranca,
         korva_fin.instrucao_titulo, korva_fin.cheque_pre CASCADE;
DROP SEQUENCE IF EXISTS korva_ven.sq_pedido_empresa_dois;
DELETE FROM korva.config_korva;
INSERT INTO korva.config_korva (id, controla_numeracao_pedido, limite_itens_pedido, utiliza_tabela_preco,
                                valor_unitario_tabela_preco)
     VALUES (1, 1, 3, 1, 'T');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste Ltda'), (2, 'Frigorífico Dois');
INSERT INTO korva_ven.parametros (codigo_empresa, filtro_categoria_pedido, filtro_digitacao_pedido,
                                  tabela_preco_descentralizada, sq_pedido)
     VALUES (1, 0, 'E', 0, NULL), (2, 0, 'E', 0, 'korva_ven.sq_pedido_empresa_dois');
CREATE SEQUENCE korva_ven.sq_pedido_empresa_dois START 7000;
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, nome, nome_fantasia) VALUES
    (10, 1, 510, 'SILVA CARNES LTDA', 'Silva'), (20, 1, 620, 'AGENTE SUL', 'Agente Sul'),
    (21, 1, 621, 'AGENTE NORTE', 'Agente Norte');
INSERT INTO korva_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (1, 'Normal');
INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (5, 'Sul');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade, cgc,
                               sequencial_situacao_cliente, sequencial_regiao_venda)
     VALUES (100, 'SILVA CARNES LTDA', 'Silva', 10, '11222333000181', 1, 5);
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade, venda_padrao)
     VALUES (200, 'Agente Sul', 20, 'VP'), (201, 'Agente Norte', 21, 'VN');
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (100, 200);
INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (1, 11, 'Equipe Sul'),
    (2, 12, 'Equipe Norte');
INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (1, 'POSTGRES');
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permissao_empresa)
     VALUES (1, 'Venda', 0), (2, 'Bonificação', 0);
INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)
     VALUES (1, 200);
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa)
     VALUES (1, 10, 'Tabela Sul', 1), (2, 20, 'Tabela Norte', 1);
INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (1, 200);
INSERT INTO korva_ven.condicao_pagamento (codigo_condicao_pagamento, sequencial_condicao_pagamento, descricao)
     VALUES (30, 1, '30 dias'), (60, 2, '60 dias');
INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (1, 1);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Carteira', 'CA'),
    (2, 'Cobrança', 'CO');
INSERT INTO korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
     VALUES (200, 1, 50);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, visualizar_pedidos) VALUES ('POSTGRES', 1, 0);
)SQL";

// The library on a connection of the test's own, the rows above in place and
// both clocks pinned to Friday 10/05/2024.
class PedidoDevolucaoFixture : public ::testing::Test {
protected:
    // The order matters: Data_Base() needs the started library and the open connection before
    // NaSessao can run anything, and the session settings come before the rows are loaded.
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        // Session settings count only for the connection they are made on, so this and the next
        // two calls must use the library's connection and not Executa.
        NaSessao("CALL korva.set_nls_parameters()");
        // SQL code that reads this setting and C++ code that reads the clock pinned below must see
        // the same instant; change both together.
        NaSessao("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)");
        // Selects the company whose rows the data describes most fully; company 2 serves for
        // contrast.
        NaSessao("CALL pkg_korva.set_empresa(1)");
        platform::Clock::Pin(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
        // Company 2 names a sequence for its order numbers, while company 1 has none. The script
        // drops and creates that sequence, so its first number is 7000 again in each test. Codes
        // and keys differ on purpose: condition code 30 has key 1 and price table number 10 has
        // key 1, so a lookup that takes the code for the key finds nothing.
        Executa(kDadosPedido);
        // Empties the table as the library's own connection sees it, so a test starts without list
        // values left in it.
        NaSessao("DELETE FROM korva.clausula_in");
    }

    void TearDown() override
    {
        // Ends the library while its connection is still open; PQfinish must come last, since the
        // handle is not valid after it.
        frame::LibExit();
        // The pinned time is shared by the whole process and would otherwise carry over into the
        // next test.
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    // For rows and tables that do not depend on session settings; it goes through the test helper.
    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    // For whatever must happen in the library's session, such as its settings. It works only after
    // SetUp has handed over the connection.
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }
    // Reads one value back as text, again through the helper and not through the library's
    // connection.
    QString Valor(const QString& sql) { return QString::fromStdString(korva::test::QueryValue(sql.toStdString())); }
    // Meant for count queries: text that is not a whole number becomes 0, so a query returning
    // something else looks like a count of none.
    int Conta(const QString& sql) { return Valor(sql).toInt(); }

    // The fixture owns this connection from SetUp to TearDown; a test must not close it.
    PGconn* conexao_ = nullptr;
};

}  // namespace teste_pedido_devolucao
