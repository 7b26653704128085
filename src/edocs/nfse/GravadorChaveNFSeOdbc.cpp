#include "src/edocs/nfse/GravadorChaveNFSeOdbc.h"

#include "src/edocs/nfse/RegrasNFSe.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>

namespace korva::edoc::nfse {

namespace {

[[noreturn]] void Falha(const QString& Passo, const QSqlError& Erro)
{
    throw std::runtime_error((Passo + QStringLiteral(": ") + Erro.text()).toStdString());
}

}  // namespace

GravadorChaveNFSeOdbc::GravadorChaveNFSeOdbc(QString Conexao)
    : conexao_(std::move(Conexao)),
      nomeConexao_(QStringLiteral("EdocNFSe-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

GravadorChaveNFSeOdbc::~GravadorChaveNFSeOdbc()
{
    if (QSqlDatabase::contains(nomeConexao_))
        QSqlDatabase::removeDatabase(nomeConexao_);
}

int GravadorChaveNFSeOdbc::GravaChave(const QString& Chave, const QString& Numero, const QDate& Hoje)
{
    int linhas = 0;
    {
        QSqlDatabase banco = QSqlDatabase::contains(nomeConexao_)
                                 ? QSqlDatabase::database(nomeConexao_, false)
                                 : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nomeConexao_);
        if (!banco.isValid())
            throw std::runtime_error("O driver ODBC do Qt não está instalado.");
        banco.setDatabaseName(conexao_);
        if (!banco.isOpen() && !banco.open())
            Falha(QStringLiteral("Não foi possível conectar à fonte de dados EdocNFSe"), banco.lastError());
        if (!banco.transaction())
            Falha(QStringLiteral("Não foi possível iniciar a transação na fonte EdocNFSe"), banco.lastError());
        QSqlQuery q(banco);
        q.prepare(QStringLiteral(
            "UPDATE \"TspdNFSe\" SET nprotocolo = ?, dtautorizacao = ?, nnota = ?, codverificacao = ?, situacao = ? "
            "WHERE nrps = ? AND situacao = ?"));
        q.addBindValue(ProtocoloChaveNFSe(Chave, Hoje));
        q.addBindValue(Hoje);
        q.addBindValue(Numero);
        q.addBindValue(QString(QLatin1String("")));
        q.addBindValue(QStringLiteral("ENVIADA"));
        q.addBindValue(Numero);
        q.addBindValue(QStringLiteral("REJEITADA"));
        if (!q.exec()) {
            const QSqlError erro = q.lastError();
            banco.rollback();
            Falha(QStringLiteral("Não foi possível gravar a chave da NFS-e"), erro);
        }
        linhas = q.numRowsAffected();
        if (!banco.commit()) {
            const QSqlError erro = banco.lastError();
            banco.rollback();
            Falha(QStringLiteral("Não foi possível gravar a chave da NFS-e"), erro);
        }
        q.finish();
        banco.close();
    }
    return linhas;
}

QString ConexaoOdbcEdocNFSe()
{
    const QString conexao = QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
                                .value(QStringLiteral("EdocNFSe/Conexao"))
                                .toString()
                                .trimmed();
    return conexao.isEmpty() ? QStringLiteral("DSN=EdocNFSe") : conexao;
}

}  // namespace korva::edoc::nfse
