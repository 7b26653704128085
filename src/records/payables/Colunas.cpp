/*
 * Turns a list of column descriptions into the INSERT, UPDATE and DELETE text of one table. Each
 * column passes through Valor, which picks the SQL expression for its parameter, and Lista then
 * wraps the expressions into lines. PreparaAtualizacao hands the three texts to the update object,
 * so a column's rules are stated once and hold for both insert and update.
 */
#include "src/records/payables/Colunas.h"

#include <QStringList>

namespace korva::registros::pagar {

namespace {

// The blanks belong to the result: the templates put nothing between the keyword and %1, so an
// empty marker must still give one space.
QString Comentario(const QString& marcador)
{
    return marcador.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" /*%1*/ ").arg(marcador);
}

QString Parametro(const Coluna& c) { return c.campo.isEmpty() ? c.nome.toUpper() : c.campo.toUpper(); }

QString Valor(const Coluna& c, bool inclusao)
{
    const QString p = QLatin1Char(':') + Parametro(c);
    // The first rule that matches wins, so a column marked both zero-if-empty and `data` goes in
    // as numeric, without the date cast.
    if (c.regras & (inclusao ? ZeroSeVaziaNaInclusao : ZeroSeVaziaNaAlteracao))
        return QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p);
    if (c.regras & PontoSeVazia)
        return QStringLiteral("coalesce(%1, '.')").arg(p);
    if (c.data)
        return QStringLiteral("CAST(%1 AS date)").arg(p);
    // An unedited value assigns the column to itself. With 'ABCDEFGH' stored and 'ABCD' read, an
    // untouched 'ABCD' equals its :OLD_ value and the full text stays. IS NOT DISTINCT FROM also
    // counts two nulls as equal.
    if (!inclusao && (c.regras & SoSeAlterada))
        return QStringLiteral("CASE WHEN CAST(%1 AS text) IS NOT DISTINCT FROM CAST(:OLD_%2 AS text) THEN %3 ELSE %1 END")
            .arg(p, Parametro(c), c.nome);
    return p;
}

// Items joined by ", " in lines of about 100 characters.
QString Lista(const QStringList& itens, const QString& recuo)
{
    QString texto, linha;
    for (int i = 0; i < itens.size(); ++i) {
        const QString item = itens[i] + (i + 1 < itens.size() ? QStringLiteral(",") : QString());
        // The indent counts towards the 100, but the joining space does not.
        if (!linha.isEmpty() && linha.size() + item.size() > 100) {
            texto += linha + QLatin1Char('\n');
            linha = recuo;
        }
        linha += (linha.isEmpty() || linha == recuo ? QString() : QStringLiteral(" ")) + item;
    }
    return texto + linha;
}

}  // namespace

QString TextoInclusao(const QString& tabela, const QString& marcador, const std::vector<Coluna>& colunas)
{
    QStringList nomes, valores;
    for (const Coluna& c : colunas) {
        if (c.regras & ForaDaAtualizacao)
            continue;
        nomes << c.nome;
        valores << Valor(c, true);
    }
    const QString recuo(8, QLatin1Char(' '));
    return QStringLiteral("INSERT%1INTO %2\n       (%3)\nVALUES (%4)")
        .arg(Comentario(marcador), tabela, Lista(nomes, recuo), Lista(valores, recuo));
}

QString TextoAlteracao(const QString& tabela, const QString& marcador, const std::vector<Coluna>& colunas,
                       const QString& chave)
{
    QStringList atribuicoes;
    for (const Coluna& c : colunas)
        if (!(c.regras & (ForaDaAtualizacao | SoNaInclusao)))
            atribuicoes << c.nome + QStringLiteral(" = ") + Valor(c, false);
    return QStringLiteral("UPDATE%1%2\n   SET %3\n WHERE %4 = :OLD_%5")
        .arg(Comentario(marcador), tabela, Lista(atribuicoes, QString(7, QLatin1Char(' '))), chave, chave.toUpper());
}

QString TextoExclusao(const QString& tabela, const QString& marcador, const QString& chave)
{
    return QStringLiteral("DELETE%1FROM %2 WHERE %3 = :OLD_%4").arg(Comentario(marcador), tabela, chave, chave.toUpper());
}

void PreparaAtualizacao(platform::db::UpdateSQL& atualizacao, const QString& tabela, const QString& marcador,
                        const std::vector<Coluna>& colunas, const QString& chave)
{
    atualizacao.InsertSQL.SetText(TextoInclusao(tabela, marcador, colunas));
    atualizacao.ModifySQL.SetText(TextoAlteracao(tabela, marcador, colunas, chave));
    atualizacao.DeleteSQL.SetText(TextoExclusao(tabela, marcador, chave));
}

}  // namespace korva::registros::pagar
