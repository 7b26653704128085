/*
 * Runs each test on a fresh set of orders, invoices, titles and return reasons, with the library
 * on a connection opened for that test. SetUp connects, starts the library, hands it the
 * connection, fixes the time and then loads the rows; TearDown stops the library before it closes
 * the connection. Executa and Valor use the test helpers and not the library's Data_Base().
 */
#pragma once

#include "tests/receivables/ContextoDevolucaoDuplo.h"
#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

// GoogleTest finds this through the argument's namespace. QString is a global type, so the
// function must stay outside teste_devolucao or failures would not use it.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace teste_devolucao {

// The library on a connection of its own: order 500 (invoice 5001, category 1)
// with products 11 and 12, grouped through distribution 1 into main order 600
// (invoices 6002 and 6001, a title receivable); order 700 of the same customer
// and representative with an open title (a rebate on another sale); reasons
// 1 "Avaria" and 2 "Quebra de peso" (a weight break); instructions 31-35.
class DevolucaoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        // The false keeps the setting for the whole session, not just one transaction. It must
        // name the same instant as the pinned clock below, or SQL and C++ would disagree on the
        // current day.
        Data_Base().Execute(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
        platform::Clock::Pin(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
        // Order 500 has no title of its own. It is reached through its distribution item,
        // distribution 1, main order 600 and so title 9600. Invoice 6002 goes in before 6001, so
        // insert order and key order differ. Order 800 has the same customer but representative 8,
        // and reason 3 is inactive: both are there to be left out. CASCADE also empties tables
        // that refer to the listed ones.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.pedido, korva_ven.item_pedido, korva_mat.nota_saida, korva_ven.categoria_pedido,
         korva_ven.distribuicao_pedido, korva_ven.item_distribuicao_pedido, korva_fin.relacionamento_titulo_receber,
         korva_fin.titulo_receber, korva_ven.motivo_devolucao_venda, korva_ven.devolucao_pedido,
         korva_ven.devolucao_pedido_pagar, korva_fin.instrucao_cobranca, korva_ven.setor_ocorrencia_devolucao CASCADE;
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) VALUES
    (1, 'Venda', 'V'), (2, 'Bonificação', 'B');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido) VALUES
    (500, 1, 100, 7, 1), (600, 1, 100, 7, 1), (700, 1, 100, 7, 1), (800, 1, 100, 8, 1);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   desconto) VALUES
    (5011, 500, 11, 10, 0), (5012, 500, 12, 5, 0);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido) VALUES
    (5001, 1001, 1, 500), (6002, 1003, 1, 600), (6001, 1002, 1, 600);
INSERT INTO korva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (1, 600);
INSERT INTO korva_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, id_distribuicao_pedido,
                                                sequencial_pedido) VALUES (1, 1, 500);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa) VALUES (9600, 1), (9700, 1), (9800, 1);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido) VALUES
    (1, 9600, 600), (2, 9700, 700), (3, 9800, 800);
INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, ativo) VALUES
    (1, 'Avaria', 0, 1), (2, 'Quebra de peso', 1, 1), (3, 'Antigo', 0, 0);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES
    (31, 'ABATIMENTO PARCIAL'), (32, 'DEVOLUCAO INTEGRAL'), (33, 'BONIFICACAO'), (34, 'CLASSIFICACAO'),
    (35, 'ABATIMENTO OUTRA VENDA');
INSERT INTO korva_ven.setor_ocorrencia_devolucao VALUES (1, 'Logística'), (2, 'Comercial');
)SQL"));
    }
    void TearDown() override
    {
        // The library goes first because it still holds the connection that PQfinish frees.
        // Unpinning keeps the fixed time from reaching later tests.
        frame::LibExit();
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }
    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    QString Valor(const QString& sql) { return QString::fromStdString(korva::test::QueryValue(sql.toStdString())); }

    // Opened in SetUp and closed in TearDown by the fixture; the library only uses it in between.
    PGconn* conexao_ = nullptr;
};

}  // namespace teste_devolucao
