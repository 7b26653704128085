/*
 * Prepares the database and the program's surroundings for the boleto tests, and gives them short
 * helpers to run SQL and fill the selection list. SetUp opens the connection, puts the recording
 * shell in place, pins the clock and rewrites the tables; TearDown undoes the first three in
 * reverse order and leaves the rows for the next SetUp to clear. Exec is the common path for
 * writes and throws on an error, so a broken statement stops the test at its source.
 */
#include "tests/printing/BoletoFixture.h"

#include "platform/core/Clock.h"

#include <libpq-fe.h>

#include <stdexcept>
#include <string>

namespace korva::test {

// The rows go in as one PQexec call, which PostgreSQL runs as a single transaction, so an error
// leaves none of them. TRUNCATE has no CASCADE: a new table with a foreign key to one listed must
// join the list. The figures agree with each other: three titles of 1234.50 make the invoice's
// 3703.50, and the pinned day, 20 February 2024, lies after their issue on the 15th and before the
// first due date.
void BoletoFixture::SetUp()
{
    banco.SetConnInfo(QString::fromStdString(ConnInfo()));
    banco.Open();
    escopoShell_ = std::make_unique<korva::ShellScope>(shell);
    platform::Clock::Pin(QDateTime(QDate(2024, 2, 20), QTime(9, 30)));
    // Each test starts from the same rows: what an earlier one wrote goes.
    Exec(QStringLiteral(R"SQL(
SELECT set_config('korva.agora', '', false);
DELETE FROM korva.clausula_in;
TRUNCATE korva.config_korva, korva_fis.empresa, korva_fin.cidade, korva_fin.cep, korva_fin.cliente, korva_fin.banco,
         korva_fin.agencia, korva_fin.conta_corrente, korva_fin.carteira, korva_fin.especie_cobranca,
         korva_mat.nota_saida, korva_fin.titulo_receber, korva_fin.relacionamento_titulo_receber,
         korva_fin.titulo_receber_boleto, korva_fin.serasa_pefin_item, korva_fin.parametros, korva_rh.funcionario,
         korva_ven.pedido, korva.permissao_usuario_empresa;
DELETE FROM korva_fin.recebimento_titulo;
INSERT INTO korva.config_korva (id) VALUES (1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cidade, uf, cep, fone,
                               inscricao_estadual)
VALUES (1, 'Frigorífico Modelo Ltda', '11.222.333/0001-81', 'Rod. BR 364', 'km 5', 'Distrito Industrial', 'Cuiabá', 'MT',
        '78000-000', '(65) 3333-4444', '13.000.000-1');
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cuiabá', 'MT');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78000-000', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, inscricao_estadual, endereco, numero,
                               bairro, cep)
VALUES (10, 'Açougue São João Ltda', '01.222.333/0001-81', 'J', '13.123.456-7', 'Rua das Flores', '120', 'Centro',
        '78000-000');
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, sequencial_conta_corrente)
VALUES (341, 'ITAU', 'B', 100, 1);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES (1, 341, '0057', NULL);
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, codigo_cedente, digito_cedente)
VALUES (1, 1, 1, '12345', '7', 'CONTA MOVIMENTO', '12345', '7');
INSERT INTO korva_fin.carteira (codigo_carteira, descricao, carteira_impressao, especie_boleto, tipo_cobranca, dias_protesto)
VALUES (1, 'Simples', '109', 'DM', 1, 5);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, multa, percentual_mora_diaria)
VALUES (1, 'COBRANÇA BANCÁRIA', 'CO', 1, 2, 0.033);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, valor_total)
VALUES (500, 5120, 1, 10, 3703.50);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento,
                                      valor, multa, mora_diaria, sequencial_nota_saida)
VALUES (501, 1, 1, 10, 341, 1, '5120/1', '2024-02-15', '2024-03-15', 1234.50, 2, 0.41, 500),
       (502, 1, 1, 10, 341, 1, '5120/2', '2024-02-15', '2024-04-15', 1234.50, 2, 0.41, 500),
       (503, 1, 1, 10, 341, 1, '5120/3', '2024-02-15', '2024-05-15', 1234.50, 2, 0.41, 500);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
VALUES (1, 501, 500), (2, 502, 500), (3, 503, 500);
)SQL"));
}

void BoletoFixture::TearDown()
{
    platform::Clock::Unpin();
    escopoShell_.reset();
    banco.Close();
}

// Accepts both success states, since a script may end in a command or in a SELECT. A null result
// from PQexec reads as a fatal error in PQresultStatus, so it throws too.
void BoletoFixture::Exec(const QString& sql)
{
    PGresult* resultado = PQexec(banco.Handle(), sql.toUtf8().constData());
    const auto status = PQresultStatus(resultado);
    // Copied into a string before PQclear, which frees the memory the message points to.
    const std::string erro = PQresultErrorMessage(resultado);
    PQclear(resultado);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(erro + " in: " + sql.toStdString());
}

// Returns the first column of the first row as text. No row and an SQL NULL both give a null
// QString, which Conta turns into 0.
QString BoletoFixture::Valor(const QString& sql)
{
    const auto resultado = banco.Execute(sql);
    if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
}

// Uses the invoice's key, 500, not its printed number, 5120. Clearing the table first means a
// later call replaces the earlier list.
void BoletoFixture::ListaNota()
{
    Exec(QStringLiteral("DELETE FROM korva.clausula_in; INSERT INTO korva.clausula_in (chave, numero) VALUES (9, 500)"));
}

// Writes one row per title: {501, 503} leaves (10, 501) and (10, 503). An empty list just clears
// the table.
void BoletoFixture::ListaTitulos(const QList<qint64>& titulos)
{
    Exec(QStringLiteral("DELETE FROM korva.clausula_in"));
    for (qint64 t : titulos)
        Exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (10, %1)").arg(t));
}

}  // namespace korva::test
