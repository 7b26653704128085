/*
 * Puts the database, the library and both clocks into one known state before a test of receivable
 * titles runs. SetUp opens a connection, starts the library, hands it the connection, prepares the
 * session and then loads kDadosBase, whose TRUNCATE clears what an earlier test left in those
 * tables. TearDown winds down the library, the clock and the connection but leaves the rows. In
 * between, a test adds titles with GravaTitulo, runs SQL with Executa or NaSessao and reads a
 * single result back with Valor. Session settings have to go through NaSessao, because they belong
 * to the connection that Data_Base() holds.
 */
#pragma once

#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

namespace teste_titulo_receber {

// Companies 1 and 2; reais (1) and dollars (2, 5.00 a unit); customers of an
// active and of an inactive entity; a revenue and an expense commitment;
// Itaú (341) and a bank collecting through Itaú (1); accounts of Itaú for
// companies 1 and 2, two accounts of Itaú numbered 777, one of bank 1 numbered
// like an Itaú account and answered by Itaú's; a "CO" species (0.033, 2);
// the issue-day window of 5 days; the user may see and change every title.
inline const char* const kDadosBase = R"SQL(
TRUNCATE korva_fin.titulo_receber, korva_fin.especie_titulo, korva_fin.parametros, korva_fin.indice_valor,
         korva_fin.indice, korva_fis.empresa, korva_fin.cliente, korva_ven.entidade, korva_rh.funcionario,
         korva.permissao_usuario_empresa, korva_fis.parametro_contabil, korva_fin.banco, korva_fin.agencia,
         korva_fin.conta_corrente, korva_fin.especie_cobranca, korva_ger.empenho, korva_ger.grupo_empenho,
         korva_fin.representante, korva_fin.adiantamento_resarcimento, korva_fin.adiantamento_fornecedor,
         korva_mat.vencimentos_nota, korva_fin.recebimento_fatura, korva_fin.bordero,
         korva_fin.cliente_representante, korva_fin.titulo_receber_anexo CASCADE;
DELETE FROM korva.config_korva;
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, plano_contas_unificado, utiliza_empresa_local,
                                conta_corrente_titulo_receber, calculo_mora, calculo_multa)
     VALUES (1, 1, 2, 0, 1, 1, 'METODO_C', 'METODO_C');
INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
    (1, 'Real', ',0.00', 'R$'), (2, 'Dólar', ',0.00', 'US$');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2024-05-01', 5.000000);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
    (1, 'Frigorífico Teste Ltda', 1), (2, 'Frigorífico Oriental SA', 1);
INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (10, 1), (11, 0);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade, cgc) VALUES
    (100, 'SILVA CARNES LTDA', 'Silva', 10, '11222333000181'),
    (101, 'Açougue Inativo', 'Inativo', 11, NULL),
    (102, 'MERCADO DA SILVA', 'Mercado', 10, NULL);
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) VALUES (200, 'Agente Ativo', 10);
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R'), (2, 'Despesas', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('3101', 'Venda de carnes', 1, 1, 1), ('4101', 'Compra de gado', 1, 1, 2);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DM', 'Duplicata Mercantil'), (2, 'DP', 'Duplicata');
INSERT INTO korva_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (341, 'Itaú', 0), (1, 'Banco Parceiro', 1);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0001'), (2, 1, '0002');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      seq_conta_correspondente, ativa) VALUES
    (10, 1, 1, '12345', 'Itaú Movimento', NULL, 'S'),
    (11, 2, 1, '555', 'Parceiro Cobrança', 10, 'S'),
    (12, 1, 2, '999', 'Itaú Oriental', NULL, 'S'),
    (13, 1, 1, '777', 'Itaú Sete A', NULL, 'S'),
    (14, 1, 1, '777', 'Itaú Sete B', NULL, 'S'),
    (15, 2, 1, '12345', 'Parceiro Mesmo Número', NULL, 'N');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)
     VALUES (1, 'Cobrança Itaú', 'CO', 341, 0.033, 2), (2, 'Carteira', 'CT', NULL, 0, 0);
INSERT INTO korva_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrigatorio_objeto_custo,
                                  obrig_aprov_receber_manuais) VALUES (1, 1, 0, 1), (2, 0, 0, 0);
INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5);
INSERT INTO korva_rh.funcionario (username, visualizar_titulo_receber, alterar_titulo, codigo_funcionario)
     VALUES ('POSTGRES', 1, '1', 1);
SELECT setval('korva_fin.sq_titulo_receber', 5000);
)SQL";

// The library attached to a connection of the test's own, with the
// reference rows in place and both clocks pinned to Friday 10/05/2024.
class TituloReceberFixture : public ::testing::Test {
protected:
    // The order counts: LibInit runs before Data_Base() is touched, and the handle is in place
    // before the first NaSessao, which executes over it.
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        NaSessao("CALL korva.set_nls_parameters()");
        // The last argument, false, makes the setting last for the whole session instead of the
        // current transaction, so later statements on this connection still see it.
        NaSessao("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)");
        NaSessao("CALL pkg_korva.set_empresa(1)");
        // The same instant as korva.agora above, so C++ code and SQL agree on what today is.
        // GravaTitulo's issue date of 01/05/2024 is nine days back, outside the 5-day issue
        // window.
        platform::Clock::Pin(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
        // CASCADE also empties tables that refer to the listed ones. The closing setval makes 5001
        // the next key drawn from the title sequence, so keys below that are free for GravaTitulo.
        Executa(kDadosBase);
    }

    // GoogleTest calls this even when SetUp failed. The library goes first because it still holds
    // the handle that PQfinish frees, and the clock is unpinned so that the fixed date doesn't
    // leak into other tests of the process.
    void TearDown() override
    {
        frame::LibExit();
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    // Takes SQL text without a connection, and one string may carry several statements, as
    // kDadosBase does.
    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }
    // The result comes back as text, so a count is compared with "0" or "1" and a numeric with its
    // decimals as PostgreSQL prints them.
    QString Valor(const QString& sql) { return QString::fromStdString(korva::test::QueryValue(sql.toStdString())); }

    // A stored manual title of company 1, customer 100, revenue commitment,
    // species DM, in reais, issued on 01/05/2024.
    void GravaTitulo(qint64 chave, const QString& vencimento, const QString& baixa = QStringLiteral("NULL"),
                     const QString& extras = {})
    {
        // vencimento and baixa are spliced in as SQL expressions, so a date is passed as DATE
        // '2024-05-20' and no date as NULL. Key 7 gives title 7 numbered 'T7', and %2 fills both
        // the due date and the original due date.
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
                               "codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_empenho, "
                               "sequencial_especie_titulo, codigo_indice, valor, data_emissao, data_vencimento, "
                               "data_vencimento_original, data_baixa, origem, manual, situacao_aprovacao, "
                               "usuario_criacao, valor_recebido) VALUES (%1, 'T%1', 1, 1, 100, '3101', 1, 1, 1000, "
                               "DATE '2024-05-01', %2, %2, %3, 'D', 1, 'P', 'POSTGRES', 0)")
                    .arg(chave)
                    .arg(vencimento, baixa));
        // extras is the body of a SET clause, for example "valor = 500, manual = 0", and overrides
        // the defaults above. It is inserted before the key is, so it must not contain a percent
        // sign followed by a digit.
        if (!extras.isEmpty())
            Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2")
                        .arg(extras)
                        .arg(chave));
    }

    // Opened in SetUp, lent to Data_Base() and closed in TearDown; tests must not close it.
    PGconn* conexao_ = nullptr;
};

}  // namespace teste_titulo_receber
