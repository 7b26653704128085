/*
 * Two lookups run here on the shared connection: where a workstation prints its cheques, and how a
 * title number is shown. Each function builds its own query, binds its arguments by name, opens it
 * and reads the first row, so nothing carries over between calls. An empty result turns into empty
 * strings.
 */
#include "src/foundation/data/RotinasFinanceiro.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva {

using platform::db::Query;

TParametrizacaoImpressoraCheque RetornaImpressoraCheque(const QString& EstacaoTrabalho)
{
    TParametrizacaoImpressoraCheque impressora;
    Query q(&BancoCompartilhado());
    // The constant prioridade sorts workstation rows (1) before the configuration row (2), so
    // taking the first row is enough to apply the fallback. Without the ORDER BY the server could
    // return the two branches in any order.
    q.SQL() << QStringLiteral("SELECT x.marca_impressora, x.porta_impressao")
            << QStringLiteral("  FROM (SELECT 1 AS prioridade, p.marca_impressora, p.porta_impressao")
            << QStringLiteral("          FROM korva_fin.parametro_impressao_cheque p")
            << QStringLiteral("         WHERE p.estacao_trabalho = :ESTACAO_TRABALHO")
            << QStringLiteral("        UNION ALL")
            << QStringLiteral("        SELECT 2, c.marca_impressora_cheque, c.porta_impressao_cheque")
            << QStringLiteral("          FROM korva.config_korva c) x")
            << QStringLiteral(" ORDER BY x.prioridade, x.marca_impressora, x.porta_impressao");
    // The column is compared for equality, so blanks around the name passed in are removed first.
    q.ParamByName(QStringLiteral("ESTACAO_TRABALHO"))->SetAsString(EstacaoTrabalho.trimmed());
    q.Open();
    if (!q.IsEmpty()) {
        impressora.MarcaImpressora = q.FieldByName("marca_impressora")->AsString();
        impressora.PortaImpressao = q.FieldByName("porta_impressao")->AsString();
    }
    return impressora;
}

QString FormataNumeroTituloReceber(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                                   double CodigoEmpresa, double Parcela)
{
    Query q(&BancoCompartilhado());
    // The function is evaluated from the configuration table, so a table without rows gives an
    // empty string. The casts fix the argument types, whatever type the parameters are sent with.
    q.SQL() << QStringLiteral("SELECT pkg_titulo_receber.formatanumerotituloreceber(")
            << QStringLiteral("         CAST(:p_codigo_empresa AS numeric), CAST(:p_numero_titulo AS varchar),")
            << QStringLiteral("         CAST(:p_parcela AS numeric), CAST(:p_separador AS varchar),")
            << QStringLiteral("         CAST(:p_formato AS varchar)) AS retorno")
            << QStringLiteral("  FROM korva.config_korva");
    q.ParamByName(QStringLiteral("p_codigo_empresa"))->SetAsFloat(CodigoEmpresa);
    q.ParamByName(QStringLiteral("p_numero_titulo"))->SetAsString(NumeroTitulo);
    q.ParamByName(QStringLiteral("p_parcela"))->SetAsFloat(Parcela);
    q.ParamByName(QStringLiteral("p_separador"))->SetAsString(Separador);
    q.ParamByName(QStringLiteral("p_formato"))->SetAsString(Formato);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("retorno")->AsString();
}

}  // namespace korva
