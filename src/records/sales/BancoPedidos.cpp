/*
 * Builds SQL text that works on the sales orders of either side, with the branch taken on Remoto()
 * in each method. PeloLink looks the server up in the catalogue, and the name it finds becomes the
 * schema prefix that Nome puts before remote objects. ProximoLote, ChamaRotinaLote and
 * ModoReplicacao go through Nome on the remote side, where a routine call turns into an INSERT.
 * The statements run on the caller's Database and Transaction in both cases.
 */
#include "src/records/sales/BancoPedidos.h"

#include "src/records/tabela/ComandoRegistro.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace korva::registros {

namespace {

// Doubles inner quotes, so a"b becomes "a""b" and stays one SQL identifier.
QString Aspas(const QString& nome)
{
    QString r = nome;
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// Routine names are the program's own constants; anything else is refused.
void ExigeNomeSimples(const QString& nome)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!simples.match(nome).hasMatch())
        throw platform::Exception(QStringLiteral("Nome de objeto inválido: ") + nome);
}

}  // namespace

std::optional<BancoPedidos> BancoPedidos::PeloLink(platform::db::Database& banco, const QString& link)
{
    platform::db::Query q(&banco);
    // Only the parameter is lowered, so a server registered with capitals is not found.
    q.SQL().SetText(QStringLiteral("SELECT srvname::text AS nome FROM pg_foreign_server WHERE srvname = lower(:link)"));
    q.ParamByName(QStringLiteral("link"))->SetAsString(link);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return BancoPedidos(q.FieldByName("nome")->AsString());
}

QString BancoPedidos::Nome(const QString& objeto) const
{
    if (!Remoto())
        return objeto;
    // The split is at the first dot; a second one stays in the object part and fails
    // ExigeNomeSimples. With server central, KORVA_VEN.ITEM_PEDIDO gives
    // "central_korva_ven".item_pedido.
    const qsizetype ponto = objeto.indexOf(QLatin1Char('.'));
    const QString esquema = objeto.left(ponto).toLower();
    const QString nome = objeto.mid(ponto + 1).toLower();
    ExigeNomeSimples(esquema);
    ExigeNomeSimples(nome);
    return Aspas(servidor_ + QLatin1Char('_') + esquema) + QLatin1Char('.') + nome;
}

QString BancoPedidos::ProximoLote() const
{
    // Both results are expressions to embed in a larger statement, hence the parentheses around
    // the remote SELECT.
    if (!Remoto())
        return QStringLiteral("nextval('korva_ven.sq_item_pedido_lote')");
    return QStringLiteral("(SELECT valor FROM %1)").arg(Nome(QStringLiteral("KORVA_VEN.PROXIMO_ITEM_PEDIDO_LOTE")));
}

void BancoPedidos::ChamaRotinaLote(platform::db::Database& banco, platform::db::Transaction& transacao,
                                   const QString& rotina, qint64 argumento) const
{
    // The routine name is spliced into the SQL, as a literal or a function name, so it is checked
    // first; the argument is bound.
    ExigeNomeSimples(rotina);
    const QString sql = Remoto()
                            ? QStringLiteral("INSERT INTO %1 (rotina, argumento) VALUES ('%2', :argumento)")
                                  .arg(Nome(QStringLiteral("PKG_ITEM_PEDIDO_LOTE.CHAMADA_REMOTA")), rotina.toUpper())
                            : QStringLiteral("SELECT pkg_item_pedido_lote.%1(:argumento)").arg(rotina.toLower());
    Comando(banco, sql).Inteiro(QStringLiteral("argumento"), argumento).Executa(transacao);
}

void BancoPedidos::ChamaRotinaLote(platform::db::Database& banco, platform::db::Transaction& transacao,
                                   const QString& rotina, const std::vector<qint64>& argumentos) const
{
    // An empty list runs no statement, and the routine name is not checked either.
    if (argumentos.empty())
        return;
    ExigeNomeSimples(rotina);
    QStringList textos;
    for (qint64 argumento : argumentos)
        textos << QString::number(argumento);
    // The arguments 7 and 9 travel as the text {7,9} and unnest into one row each, duplicates
    // included. ORDER BY n inserts the remote calls in list order. Locally, count() folds the
    // calls into a single result row.
    const QString sql =
        Remoto() ? QStringLiteral("INSERT INTO %1 (rotina, argumento)\n"
                                  "SELECT '%2', a FROM unnest(CAST(:argumentos AS numeric[])) WITH ORDINALITY AS t(a, n) ORDER BY n")
                       .arg(Nome(QStringLiteral("PKG_ITEM_PEDIDO_LOTE.CHAMADA_REMOTA")), rotina.toUpper())
                 : QStringLiteral("SELECT count(pkg_item_pedido_lote.%1(a))\n"
                                  "  FROM unnest(CAST(:argumentos AS numeric[])) WITH ORDINALITY AS t(a, n)")
                       .arg(rotina.toLower());
    Comando(banco, sql)
        .Texto(QStringLiteral("argumentos"), QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}'))
        .Executa(transacao);
}

void BancoPedidos::ModoReplicacao(platform::db::Database& banco, platform::db::Transaction& transacao,
                                  bool ligado) const
{
    // Nothing here is bound: the flag picks the literal 1 or 0 remotely, and one of two functions
    // locally.
    const QString sql =
        Remoto() ? QStringLiteral("INSERT INTO %1 (modo) VALUES (%2)")
                       .arg(Nome(QStringLiteral("PKG_RPL.CHAMADA_REMOTA")), ligado ? QStringLiteral("1") : QStringLiteral("0"))
                 : (ligado ? QStringLiteral("SELECT pkg_rpl.enable_replication_mode()")
                           : QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
    Comando(banco, sql).Executa(transacao);
}

}  // namespace korva::registros
