#pragma once

#include "platform/core/Clock.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <libpq-fe.h>

namespace teste_integracoes {

// Library loaded and attached to a connection of the test's own.
class IntegracoesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        NaSessao("CALL korva.set_nls_parameters()");
        // The program's tests share its database: each starts from empty tables.
        Executa(R"SQL(TRUNCATE korva.notificacao, korva.notificacao_anexo, korva.processo_notificacao, korva.auto_texto,
  korva_ven.entidade, korva_ven.entidade_email, korva_rh.funcionario, korva_mat.integracao_api,
  korva_mat.integracao_recurso, korva_mat.integracao_log, korva_fis.tipo_item_efd, korva_mat.material,
  korva_ven.produto, korva_ven.composicao, korva_mat.tipo_movimentacao, korva_ven.conta_corrente_produto,
  korva_ven.pedido, korva_ven.item_pedido, korva_ven.item_pedido_lote, korva_pcp.tabela_pcp, korva_pcp.ordem_producao,
  korva_pcp.item_tabela_pcp, korva_pcp.lote_entrada, korva_pec.pesagem_desossa, korva_fin.especie_cobranca,
  korva_fin.cliente, korva_ven.historico_transacao_cartao, korva_fin.titulo_receber,
  korva_fin.relacionamento_titulo_receber, korva_fin.titulo_receber_boleto, korva_fin.parametros, korva_ven.parametros,
  korva_mat.nota_entrada, korva_mat.fornecedor, korva_mat.item_entrada, korva_ven.recepcao_produto,
  korva_ven.item_recepcao_produto)SQL");
    }

    void TearDown() override
    {
        frame::LibExit();
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    // Rows set up by a connection of its own, committed at once.
    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    // A statement on the library's own session.
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }

    QString Valor(const QString& sql)
    {
        const auto resultado = Data_Base().Execute(sql);
        if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
            return {};
        return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
    }

private:
    PGconn* conexao_ = nullptr;
};

}  // namespace teste_integracoes
