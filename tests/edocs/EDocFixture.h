/*
 * Gives each test a known company database, an open library and a fake manager, with time standing
 * still. SetUp opens the connection, hands it to the library, fixes the clocks, seeds the rows and
 * registers the manager's answers; TearDown undoes the process-wide parts. The seeded parameters
 * carry the fake manager's port, which is how code reading them reaches it. Derived fixtures run
 * this SetUp before their own and this TearDown after it.
 */
#pragma once

#include "platform/core/Clock.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/GerenciadorFalso.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it sits in the global namespace beside
// QString and not in teste_edoc. Failed comparisons then show the text in quotes.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace teste_edoc {

// Company 1 issues NF-e through the fake manager (SP: SVC-AN; printers
// "A;;B"); company 2 has its settings but no NF-e (UTILIZA_NFE 0). NF-e 501
// typed (D), 502 authorised (A) with a boleto, 503 of company 2, 504 issued
// by a supplier. The connected user is the employee of entity 10. The
// server's clock is pinned to 10/05/2024 10:00.
class EDocFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: NaSessao runs on Data_Base(), so the library must be open and hold
        // the handle before the session calls below.
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        NaSessao("CALL korva.set_nls_parameters()");
        NaSessao("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)");
        // The server's clock and the program's are pinned to the same instant, so dates computed
        // in SQL and in C++ agree.
        platform::Clock::Pin(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
        // CASCADE also empties the tables that reference the listed ones, so extra rows a test
        // needs must be inserted after this. The port replaces both '%1'; a percent sign followed
        // by a digit anywhere else in this text would be taken as a placeholder too. The
        // contingency reasons and printers of company 1 contain empty pieces between semicolons.
        // Of the three titles of NF-e 502, the first is settled and the other two are open, due
        // after the pinned date.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.empresa, korva_nfe.parametros, korva_ven.parametros, korva_nfe.nota_fiscal, korva_rh.funcionario,
         korva.usuario_preferencias, korva_mat.nota_saida, korva_fin.titulo_receber, korva_fin.parametros,
         korva_mat.nota_entrada_ordem_compra_gado, korva_pec.acerto, korva_pec.lote_abate, korva_pec.acerto_lote,
         korva_pcp.sigsif_apuracao_abate, korva_pcp.sigsif_apuracao_abate_lote CASCADE;
DELETE FROM korva.config_korva;
INSERT INTO korva.config_korva (id, codigo_pais_empresa) VALUES (1, 1058);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
    (1, 'Frigorífico Teste Ltda', '99.888.777/0001-66', 'SP', 'São Paulo'),
    (2, 'Frigorífico Formulário', '55.444.333/0001-22', 'MT', 'Cuiabá');
INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha,
                                  edoc_delimitador, edoc_motivos_contingencia, impressoras_edoc,
                                  ativa_controle_epec, controle_epec_intervalo) VALUES
    (1, '127.0.0.1', '%1', 'grupo1', 'admin', 'segredo', '|', 'Queda da SEFAZ; ;Sem internet;', 'A;;B', 1, 5),
    (2, '127.0.0.1', '%1', 'grupo2', 'admin', 'segredo', '|', NULL, NULL, 0, 0);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda) VALUES (1, 1, 1), (2, 0, 1);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, id_entidade) VALUES ('POSTGRES', 1, 10);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, origem, valor_total,
                                   nome_destinatario, protocolo, data_autorizacao) VALUES
    (501, 0, 'D', 1, 1, '1', 1001, '1', DATE '2024-05-10', NULL, 'A', 1500.00, 'Mercado Central', NULL, NULL),
    (502, 0, 'A', 1, 1, '1', 1002, '1', DATE '2024-05-09', '35240599888777000166550010000010021000010020', 'A',
     2500.00, 'Açougue Boi Gordo', '135240000012345', TIMESTAMP '2024-05-09 15:30:00'),
    (503, 0, 'D', 1, 2, '1', 2001, '1', DATE '2024-05-10', NULL, 'A', 99.00, 'Cliente', NULL, NULL),
    (504, 1, 'A', 1, 1, '0', 3001, '1', DATE '2024-05-10', NULL, 'FE', 10.00, 'Fornecedor', NULL, NULL);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal) VALUES (900, 1002, 1, 502);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, data_vencimento,
                                      linha_digitavel_boleto, data_baixa) VALUES
    (1, 900, TIMESTAMP '2024-05-01 00:00:00', '00190.00009 01111.111111 11111.111111 1 11110000010000',
     TIMESTAMP '2024-05-02 00:00:00'),
    (2, 900, TIMESTAMP '2024-06-09 00:00:00', '34191.09008 00000.000000 00000.000000 2 99990000250000', NULL),
    (3, 900, TIMESTAMP '2024-07-09 00:00:00', '34191.09008 00000.000000 00000.000000 3 99990000250000', NULL);
)SQL")
                    .arg(manager_.Porta()));
        RespondeNormal();
    }

    void TearDown() override
    {
        // The library closes while its connection is still alive. The pinned clock is shared by
        // the whole process and would carry over into later tests if it were not released here.
        frame::LibExit();
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    // A manager in Normal mode whose certificate expires in 200 days.
    void RespondeNormal()
    {
        manager_.Responde("/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        // The same path without the query answers with a date, 365 days after the pinned clock.
        manager_.Responde("/ManagerAPIWeb/nfe/modo", "10/05/2025 10:00:00");
    }

    // Takes no part in the library's session: the SQL goes to the test helper, not to Data_Base().
    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    QString Valor(const QString& sql) { return QString::fromStdString(korva::test::QueryValue(sql.toStdString())); }
    // Runs on the library's own connection, where session settings such as korva.agora must be
    // made for code using Data_Base() to see them.
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }

    // Built with the test object, so its port is already known when SetUp writes the parameters,
    // and replies registered by one test do not reach the next.
    korva::test::GerenciadorFalso manager_;
    // Owned by the fixture: Data_Base() is given the handle, but TearDown closes it.
    PGconn* conexao_ = nullptr;
};

}  // namespace teste_edoc
