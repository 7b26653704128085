/*
 * Cleans a title's number character by character through a fixed substitution table, and answers
 * whether a title's approval rows forbid deleting it. The two rules are independent: the first
 * works on the text alone, the second reads the configuration and then the database. A refusal
 * comes back as text for the caller to act on; nothing is deleted here.
 */
#include "src/records/payables/RegrasTituloPagar.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QHash>

namespace korva::registros::pagar {

namespace {

// Built on the first call and shared by later ones; the lambda lets the table be const once
// filled.
const QHash<QChar, QChar>& Substituicoes()
{
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        for (QChar c : QStringLiteral("$@^`~ª´º"))
            t.insert(c, QLatin1Char('.'));
        const auto vogal = [&t](const QString& acentuadas, char base) {
            for (QChar c : acentuadas)
                t.insert(c, QLatin1Char(base));
        };
        vogal(QStringLiteral("ÀÁÂÃÄ"), 'A');
        vogal(QStringLiteral("ÈÉÊË"), 'E');
        vogal(QStringLiteral("ÌÍÎÏ"), 'I');
        vogal(QStringLiteral("ÒÓÔÕÖ"), 'O');
        vogal(QStringLiteral("ÙÚÛÜ"), 'U');
        vogal(QStringLiteral("àáâãä"), 'a');
        vogal(QStringLiteral("èéêë"), 'e');
        vogal(QStringLiteral("ìíîï"), 'i');
        vogal(QStringLiteral("òóôõö"), 'o');
        vogal(QStringLiteral("ùúûü"), 'u');
        return t;
    }();
    return tabela;
}

}  // namespace

QString NormalizaNumeroTitulo(const QString& numero)
{
    QString resultado = numero;
    // One character replaces one, so the length never changes; a character absent from the table
    // falls back to itself. "Nº 12-É" becomes "N. 12-E".
    for (QChar& c : resultado)
        c = Substituicoes().value(c, c);
    return resultado;
}

QString RecusaExclusaoTitulo(qint64 titulo)
{
    if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return {};
    // An aggregate without GROUP BY yields one row even for a title with no approval rows, so the
    // counts are read without an empty check.
    const auto tipos = sql::Abre(QStringLiteral(R"SQL(SELECT count(*) FILTER (WHERE tipo = 'A'),
       count(*) FILTER (WHERE tipo = 'V'), count(*) FILTER (WHERE tipo = 'R')
  FROM korva_fin.titulo_pagar_aprovacao
 WHERE sequencial_titulo_pagar = :chave)SQL"),
                                 {{"chave", titulo}});
    // The order picks the message: a title both visa'd and approved is reported as approved.
    if (tipos->Fields(0)->AsInteger() > 0)
        return QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!");
    if (tipos->Fields(1)->AsInteger() > 0)
        return QStringLiteral("Atenção! Não é permitido excluir um título já vistado!");
    if (tipos->Fields(2)->AsInteger() > 0)
        return QStringLiteral("Atenção! Não é permitido excluir um título reprovado!");
    return {};
}

}  // namespace korva::registros::pagar
