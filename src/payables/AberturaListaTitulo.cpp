/*
 * Decides which optional criterion blocks of the titles-payable query are active and prepares the
 * query for opening. PreparaAbertura copies the query's parameters and the user's viewing right
 * into a ParametrosAbertura, BlocosDaAbertura turns that into block names, and those blocks are
 * switched on. The caller must have filled in the parameters beforehand, since they are read here
 * and not defaulted.
 */
#include "src/payables/AberturaListaTitulo.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/payables/SQLTituloPagar.h"

namespace korva::titulo_pagar {

QStringList BlocosDaAbertura(const ParametrosAbertura& p)
{
    QStringList blocos{QStringLiteral("CRITERIO-U2")};
    if (p.somenteProprios)
        blocos << QStringLiteral("CRITERIO-U");
    if (p.empresa != 0)
        blocos << QStringLiteral("CRITERIO-E");
    if (p.retornoPagfor == 1)
        blocos << QStringLiteral("CRITERIO-R");
    // A key skips the status boxes, but the owner, company and return blocks added above still
    // narrow the result.
    if (p.chave != 0)
        return blocos << QStringLiteral("CRITERIO-01");

    // Only an exact "S" counts as ticked; an empty or lower-case value is the same as "N".
    const bool aberto = p.aberto == QLatin1String("S");
    const bool liquidado = p.liquidado == QLatin1String("S");
    const bool vencido = p.vencido == QLatin1String("S");
    // Open and overdue ticked without settled gives CRITERIO-A alone. All three ticked, or none,
    // matches no branch and adds no status block.
    if (aberto && !liquidado && !vencido)
        blocos << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-B");
    else if (aberto && liquidado && !vencido)
        blocos << QStringLiteral("CRITERIO-F");
    else if (aberto && !liquidado && vencido)
        blocos << QStringLiteral("CRITERIO-A");
    else if (!aberto && liquidado && !vencido)
        blocos << QStringLiteral("CRITERIO-D");
    else if (!aberto && liquidado && vencido)
        blocos << QStringLiteral("CRITERIO-C");
    else if (!aberto && !liquidado && vencido)
        blocos << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-C");
    return blocos;
}

bool SomenteTitulosProprios(const QString& usuario)
{
    const QVariant visualizar = sql::Valor(
        QStringLiteral("SELECT coalesce(visualizar_titulo_pagar, 0) FROM korva_rh.funcionario WHERE username = :usuario"),
        {{"usuario", usuario}});
    // The coalesce turns a null column into 0, so both a null right and a missing row end in the
    // restricted view.
    return !visualizar.isValid() || visualizar.toInt() == 0;
}

void PreparaAbertura(platform::db::Query& q)
{
    // BlocosDaAbertura names only the blocks to switch on, so blocks left active by an earlier
    // open must be cleared first.
    AtivaBlocoSQL(q, BlocosCriterio(), false);
    const QString usuario = RetornaUsuario().trimmed();
    // The time is set to midnight, so HOJE stays the same for every open on one server day.
    q.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
    q.ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario);

    ParametrosAbertura p;
    p.aberto = q.ParamByName(QStringLiteral("ABERTO"))->AsString();
    p.liquidado = q.ParamByName(QStringLiteral("LIQUIDADO"))->AsString();
    p.vencido = q.ParamByName(QStringLiteral("VENCIDO"))->AsString();
    p.chave = q.ParamByName(QStringLiteral("CHAVE"))->AsInteger();
    p.empresa = q.ParamByName(QStringLiteral("EMPRESA"))->AsInteger();
    p.retornoPagfor = q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->AsInteger();
    p.somenteProprios = SomenteTitulosProprios(usuario);
    AtivaBlocoSQL(q, BlocosDaAbertura(p), true);
}

}  // namespace korva::titulo_pagar
