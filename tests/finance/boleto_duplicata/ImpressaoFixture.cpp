/*
 * Gives each printing test a known database state and the helpers to run SQL, read one value and
 * compare output with stored files. SetUp opens the connection, empties the tables and leaves one
 * configuration row, so a derived SetUp has to call it before inserting rows of its own. Exec and
 * Valor both work on the shared `banco` connection and need it open. Grade turns a printed
 * document into text, which ComparaComArquivo then checks byte by byte.
 */
#include "tests/finance/boleto_duplicata/ImpressaoFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <libpq-fe.h>

#include <stdexcept>
#include <string>

namespace korva::test {

void ImpressaoFixture::SetUp()
{
    banco.SetConnInfo(QString::fromStdString(ConnInfo()));
    banco.Open();
    // The row with id 1 is the whole configuration table, which is why tests can change a setting
    // with an UPDATE that has no WHERE. Its code 0 and 'A' are the starting values that tests
    // override.
    Exec(QStringLiteral(
        "DELETE FROM korva_fin.titulo_receber_observacao; DELETE FROM korva_fin.relacionamento_titulo_receber;"
        "DELETE FROM korva_fin.titulo_receber; DELETE FROM korva_fin.cliente; DELETE FROM korva_fin.cep;"
        "DELETE FROM korva_fin.cidade; DELETE FROM korva_fin.representante; DELETE FROM korva_fin.banco;"
        "DELETE FROM korva_fin.especie_cobranca; DELETE FROM korva_mat.nota_saida; DELETE FROM korva_ven.item_pedido;"
        "DELETE FROM korva_ven.pedido; DELETE FROM korva_fin.venda_pdv; DELETE FROM korva_coop.propriedade_rural;"
        "DELETE FROM korva_fin.instrucao_titulo; DELETE FROM korva_fin.instrucao_cobranca;"
        "DELETE FROM korva.clausula_in; DELETE FROM korva.config_korva;"
        "INSERT INTO korva.config_korva (id, codigo_cooperativa, impressao_vencimento_fat) VALUES (1, 0, 'A')"));
}

void ImpressaoFixture::TearDown()
{
    banco.Close();
}

void ImpressaoFixture::Exec(const QString& sql)
{
    // Several statements at once: the simple query protocol.
    PGresult* resultado = PQexec(banco.Handle(), sql.toUtf8().constData());
    const auto status = PQresultStatus(resultado);
    // The message belongs to the result, so it is copied before PQclear frees it. PQexec hands
    // back the last statement's result, or the error at which the run stopped.
    const std::string erro = PQresultErrorMessage(resultado);
    PQclear(resultado);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(erro + " in: " + sql.toStdString());
}

QString ImpressaoFixture::Valor(const QString& sql)
{
    const auto resultado = banco.Execute(sql);
    // No row and a NULL value both come back as an empty text, so a caller cannot tell them apart.
    if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
}

void ImpressaoFixture::InsereClientes()
{
    // Client 10 has a billing address whose postal code leads to the second city, while its main
    // address leads to the first. Client 20 has NULL in the billing fields and in the
    // neighbourhood.
    Exec(QStringLiteral(
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cuiabá', 'MT'), (2, 'Várzea Grande', 'MT');"
        "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78000-000', 1), ('78110-000', 2);"
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, inscricao_estadual,"
        "  endereco, numero, bairro, cep, endereco_cobranca, numero_cobranca, bairro_cobranca, cep_cobranca) VALUES"
        " (10, 'Açougue São João Ltda', '1.222.333/0001-81', 'J', '13.123.456-7', 'Rua das Flores', '120',"
        "  'Centro', '78000-000', 'Av. Brasil', '45', 'Jardim Itália', '78110-000'),"
        " (20, 'José da Silva', '123.456.789-09', 'F', 'ISENTO', 'Rua B', '7', NULL, '78000-000',"
        "  NULL, NULL, NULL, NULL)"));
}

QString ImpressaoFixture::Grade(const platform::dotmatrix::Document& documento)
{
    QString texto;
    int numero = 1;
    for (const platform::dotmatrix::Page& pagina : documento.Pages()) {
        texto += QStringLiteral("--- página %1 ---\n").arg(numero++);
        for (const QString& linha : pagina.Lines())
            texto += linha + u'\n';
    }
    return texto;
}

void ImpressaoFixture::ComparaComArquivo(const QString& nome, const QByteArray& atual)
{
    QFile esperado(QStringLiteral(KORVA_FIXTURES_DIR "/boleto_duplicata/") + nome);
    // An expected file that cannot be opened reads as empty, so non-empty output then counts as a
    // difference and is written out.
    const QByteArray conteudo = esperado.open(QIODevice::ReadOnly) ? esperado.readAll() : QByteArray();
    if (conteudo == atual)
        return;
    QFile saida(QDir(QCoreApplication::applicationDirPath()).filePath(nome + QStringLiteral(".actual")));
    if (saida.open(QIODevice::WriteOnly))
        saida.write(atual);
    // ADD_FAILURE does not stop the test, so a later comparison in the same test still runs.
    ADD_FAILURE() << "differs from " << esperado.fileName().toStdString() << "; actual in "
                  << saida.fileName().toStdString();
}

}  // namespace korva::test
