/*
 * Follows an invoice's complement reference from one stored invoice to the next until no further
 * one is found. One query is prepared once and run again with the company, number, series and
 * partner of the current record; each row found becomes the current record for the next run. The
 * set of visited keys guarantees an end when references form a circle.
 */
#include "src/invoice_entry/RetornoNFOrigem.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <set>

namespace korva::nota_entrada {

namespace {

// The DEVOLUCAO parameter belongs to the referring invoice and decides whether the supplier or the
// client is compared, while the selected COD_CLI_FOR follows the found invoice's own category.
// Only the first row is read, so the ORDER BY makes the lowest key win when several invoices
// match.
const char kSQLBuscaNFOrigem[] =
    "SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,\n"
    "       NE.NOTA_COMPLEMENTO, NE.SERIE_COMPLEMENTO,\n"
    "       CASE WHEN C.DEVOLUCAO = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END COD_CLI_FOR,\n"
    "       C.DEVOLUCAO\n"
    "  FROM KORVA_MAT.NOTA_ENTRADA NE\n"
    "  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    " WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND NE.NOTA_ENTRADA = :NOTA_COMPLEMENTO\n"
    "   AND NE.SERIE = :SERIE_COMPLEMENTO\n"
    "   AND CASE WHEN CAST(:DEVOLUCAO AS NUMERIC) = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END = :COD_CLI_FOR\n"
    " ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA";

}  // namespace

TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& Registro)
{
    platform::db::Query Q_BuscaNFOrigem(&BancoCompartilhado());
    Q_BuscaNFOrigem.SQL().SetText(QString::fromUtf8(kSQLBuscaNFOrigem));

    TRetornoNFOrigem atual = Registro;
    // The starting invoice counts as visited, so a chain leading back to it stops there as well.
    std::set<qint64> visitadas{Registro.sequencial_nota_entrada};
    for (;;) {
        // Closed first so that the new parameter values take effect in a fresh run.
        Q_BuscaNFOrigem.Close();
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(atual.codigo_empresa);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("NOTA_COMPLEMENTO"))->SetAsInteger(atual.Nota_Complemento);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("SERIE_COMPLEMENTO"))->SetAsString(atual.Serie_Complemento);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("DEVOLUCAO"))->SetAsInteger(atual.devolucao);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("COD_CLI_FOR"))->SetAsInteger(atual.cod_cli_for);
        Q_BuscaNFOrigem.Open();
        if (Q_BuscaNFOrigem.IsEmpty())
            return atual;
        const qint64 chave = Q_BuscaNFOrigem.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
        // Invoices that complement each other in a circle: stop at the repetition.
        if (!visitadas.insert(chave).second)
            return atual;
        auto campo = [&Q_BuscaNFOrigem](const char* nome) { return Q_BuscaNFOrigem.FieldByName(QLatin1String(nome)); };
        // Number, complement, partner and DEVOLUCAO have to move together, since the next search
        // uses them. If 30 complements 20 and 20 complements 10, the record goes from 30 to 20 to
        // 10, and 10 is returned once its own search is empty.
        atual.sequencial_nota_entrada = chave;
        atual.codigo_empresa = campo("CODIGO_EMPRESA")->AsLargeInt();
        atual.Nota_Entrada = campo("NOTA_ENTRADA")->AsLargeInt();
        atual.Serie = campo("SERIE")->AsString();
        atual.Nota_Complemento = campo("NOTA_COMPLEMENTO")->AsLargeInt();
        atual.Serie_Complemento = campo("SERIE_COMPLEMENTO")->AsString();
        atual.cod_cli_for = campo("COD_CLI_FOR")->AsLargeInt();
        atual.devolucao = campo("DEVOLUCAO")->AsInteger();
    }
}

}  // namespace korva::nota_entrada
