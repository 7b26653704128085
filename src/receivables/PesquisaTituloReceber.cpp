/*
 * Turns the search controls of the titles-receivable list into a ready query: criterion blocks of
 * the SQL text are switched on, operator placeholders are replaced and parameters bound.
 * PreparaAbertura runs the whole sequence before the list opens, using the other functions for the
 * blocks, the value and the text changes. A field's position in CamposPesquisa ties the parts
 * together: it is the index in the field box, selects parameter and type, and gives the number of
 * the CRITERIO block. Apart from constant tables nothing is kept here between calls; the state
 * lives in the query.
 */
#include "src/receivables/PesquisaTituloReceber.h"

#include "platform/core/Decimal.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/receivables/SQLTituloReceber.h"

namespace korva::titulo_receber {

// The order matters to the SQL text as well as to the screen: position n is searched through the
// block CRITERIO-n, so a field inserted in the middle shifts the later ones onto a neighbour's
// block. CHAVE has to stay at position 1, because a search by key uses CRITERIO-01 too.
const QList<CampoPesquisa>& CamposPesquisa()
{
    static const QList<CampoPesquisa> campos{
        {"Numero Titulo", "NUMERO_TITULO", TipoCampo::Texto},
        {"Chave", "CHAVE", TipoCampo::Numero},
        {"Codigo Especie", "CODIGO_ESPECIE", TipoCampo::Texto},
        {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", TipoCampo::Texto},
        {"Favorecido", "FAVORECIDO", TipoCampo::Texto},
        {"Nome Fantasia Cliente", "NOME_FANTAZIA", TipoCampo::Texto},
        {"Nota Saida", "NOTA_SAIDA", TipoCampo::Numero},
        {"Data Emissao", "DATA_EMISSAO", TipoCampo::Data},
        {"Data Vencimento", "DATA_VENCIMENTO", TipoCampo::Data},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", TipoCampo::Data},
        {"Data Baixa", "DATA_BAIXA", TipoCampo::Data},
        {"Valor", "VALOR", TipoCampo::Numero},
        {"Agente", "AGENTE", TipoCampo::Texto},
        {"Conta Contabil - Empenho", "EMPENHO", TipoCampo::Texto},
        {"Borderô", "BORDERO", TipoCampo::NumeroOuZero},
        {"Código Cliente", "CODIGO_CLIENTE", TipoCampo::Texto},
        {"Invoice", "NUMERO_INVOICE", TipoCampo::Texto},
        {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", TipoCampo::NumeroOuZero},
        {"No. Referência Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", TipoCampo::Texto},
        {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", TipoCampo::Texto},
    };
    return campos;
}

QStringList ItensCampoPesquisa()
{
    QStringList itens;
    for (const CampoPesquisa& c : CamposPesquisa())
        itens << QString::fromUtf8(c.item);
    return itens;
}

// An index outside the table, such as -1, gets the full list like a text field. Numbers and dates
// go without the wildcard operators because the added % would keep the text from converting.
QStringList OperadoresDoCampo(int indice)
{
    static const QStringList comparacoes{"=", "<", "<=", ">", ">=", "<>"};
    if (indice >= 0 && indice < CamposPesquisa().size() && CamposPesquisa()[indice].tipo != TipoCampo::Texto)
        return comparacoes;
    return QStringList{"Contendo", "Iniciado", "Finalizado"} + comparacoes;
}

// The boxes are matched as combinations and do not simply add up: open alone gives A and B, open
// with overdue gives A, overdue alone gives A and C. All three ticked, or none, falls through to
// an empty list, which puts no situation limit on the query.
QStringList BlocosSituacao(const QString& aberto, const QString& liquidado, const QString& vencido, qint64 chave)
{
    if (chave != 0)
        return {QStringLiteral("CRITERIO-01")};
    const bool a = aberto == QLatin1String("S");
    const bool l = liquidado == QLatin1String("S");
    const bool v = vencido == QLatin1String("S");
    if (a && !l && !v)
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    if (a && l && !v)
        return {QStringLiteral("CRITERIO-F")};
    if (a && !l && v)
        return {QStringLiteral("CRITERIO-A")};
    if (!a && l && !v)
        return {QStringLiteral("CRITERIO-D")};
    if (!a && l && v)
        return {QStringLiteral("CRITERIO-C")};
    if (!a && !l && v)
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    return {};
}

// Trimming comes before the wildcards, so blanks typed around the text stay out of the pattern: "
// silva " with Maiusculas gives %SILVA% for Contendo and SILVA% for Iniciado. A comparison
// operator gets the trimmed text alone.
QString TextoDaPesquisa(const QString& digitado, Caixa caixa, const QString& operador)
{
    QString texto = caixa == Caixa::Maiusculas   ? digitado.toUpper()
                    : caixa == Caixa::Minusculas ? digitado.toLower()
                                                 : digitado;
    texto = texto.trimmed();
    if (operador == QLatin1String("Contendo"))
        return QLatin1Char('%') + texto + QLatin1Char('%');
    if (operador == QLatin1String("Iniciado"))
        return texto + QLatin1Char('%');
    if (operador == QLatin1String("Finalizado"))
        return QLatin1Char('%') + texto;
    return texto;
}

// The index must be a valid position, since at() accepts no other; PreparaAbertura tests the range
// before calling.
QVariant ValorDoParametro(int indice, const QString& texto)
{
    const CampoPesquisa& campo = CamposPesquisa().at(indice);
    switch (campo.tipo) {
    case TipoCampo::Texto:
        return texto;
    case TipoCampo::Data:
        return StrToDate(texto);
    case TipoCampo::Numero:
        // The double is discarded: the call serves to reject text that is not a number. The value
        // bound is parsed as a decimal from the text itself, 12,50 being read as 12.50, so it does
        // not pass through binary rounding.
        StrToFloat(texto);  // raises the conversion error
        return platform::Decimal::Parse(QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')))
            .ToString();
    case TipoCampo::NumeroOuZero: {
        double valor = 0;
        if (!TryStrToFloat(texto, valor))
            return QStringLiteral("0");
        return platform::Decimal::Parse(QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')))
            .ToString();
    }
    }
    return texto;
}

QString AplicaOperador(const QString& sql, const QString& bloco, const QString& operador)
{
    const bool texto = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                       operador == QLatin1String("Finalizado");
    // The work goes line by line because the block's name marks its own line: name and == must
    // share a line, or the placeholder stays. On such a line FAVORECIDO == :FAVORECIDO becomes
    // FAVORECIDO LIKE :FAVORECIDO for Contendo.
    QStringList linhas = sql.split(QLatin1Char('\n'));
    for (QString& linha : linhas)
        if (linha.contains(bloco))
            linha.replace(QStringLiteral("=="), texto ? QStringLiteral("LIKE") : operador);
    return linhas.join(QLatin1Char('\n'));
}

// Text without the mark is given one first, in place of everything from its first ORDER BY on, or
// at the end if it has none. An order put in by an earlier call is therefore cut and replaced.
// With an empty ordenacao the mark remains as a plain SQL comment.
QString AplicaOrdenacao(const QString& sql, const QString& ordenacao)
{
    QString texto = sql;
    if (!texto.contains(QLatin1String("/*ORDENACAO*/"))) {
        const qsizetype ordem = texto.indexOf(QLatin1String("ORDER BY"));
        if (ordem >= 0)
            texto = texto.left(ordem) + QStringLiteral("\n\n/*ORDENACAO*/");
        else
            texto += QStringLiteral("\n/*ORDENACAO*/");
    }
    if (!ordenacao.isEmpty())
        texto.replace(QStringLiteral("/*ORDENACAO*/"), QStringLiteral(" ORDER BY ") + ordenacao);
    return texto;
}

// Keeps one box ticked, because BlocosSituacao answers three empty boxes with no situation limit.
// The box proposed is never the one clicked: 0 gives 1, while 1 and 2 give 0.
int CaixaAMarcar(bool aberto, bool liquidado, bool vencido, int clicada)
{
    if (aberto || liquidado || vencido)
        return -1;
    return clicada == 0 ? 1 : 0;
}

// An invalid result counts as no restriction; the user is limited when a valid value reads as 0.
bool SomenteTitulosDoUsuario(const QString& usuario)
{
    const QVariant visualizar = sql::Valor(
        QStringLiteral("SELECT visualizar_titulo_receber FROM korva_rh.funcionario WHERE username = trim(:usuario)"),
        {{"usuario", usuario}});
    return visualizar.isValid() && visualizar.toInt() == 0;
}

void PreparaAbertura(platform::db::Query& q, const PesquisaLivre& pesquisa)
{
    // Clearing comes first, so that blocks switched on by an earlier opening do not go on
    // filtering this one.
    AtivaBlocoSQL(q, BlocosCriterio(), false);
    auto parametro = [&q](const QString& nome) { return q.ParamByName(nome); };
    // The server's date at midnight keeps the time of day, and the workstation's clock, out of
    // comparisons with HOJE.
    parametro(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
    const QString usuario = RetornaUsuario().trimmed();
    parametro(QStringLiteral("USUARIO"))->SetAsString(usuario);

    QStringList blocos;
    if (SomenteTitulosDoUsuario(usuario))
        blocos << QStringLiteral("CRITERIO-U");
    if (parametro(QStringLiteral("EMPRESA"))->AsInteger() != 0)
        blocos << QStringLiteral("CRITERIO-E");
    // A key replaces the situation blocks only; the user and company blocks added above still
    // narrow the result.
    const qint64 chave = parametro(QStringLiteral("CHAVE"))->AsInteger();
    blocos << BlocosSituacao(parametro(QStringLiteral("ABERTO"))->AsString(),
                             parametro(QStringLiteral("LIQUIDADO"))->AsString(),
                             parametro(QStringLiteral("VENCIDO"))->AsString(), chave);
    if (chave != 0)
        q.SQL().SetText(AplicaOperador(q.SQL().Text(), QStringLiteral("CRITERIO-01"), QStringLiteral("=")));

    QVariant valorLivre;
    QString blocoLivre;
    if (!pesquisa.texto.isEmpty() && pesquisa.campo >= 0 && pesquisa.campo < CamposPesquisa().size()) {
        // Converted first: a refused text leaves the list as it was.
        valorLivre = ValorDoParametro(pesquisa.campo, TextoDaPesquisa(pesquisa.texto, pesquisa.caixa, pesquisa.operador));
        // Two digits, zero-padded: campo 3 gives CRITERIO-03. Campo 1 gives CRITERIO-01, which a
        // key has already added, hence the test for a duplicate.
        blocoLivre = QStringLiteral("CRITERIO-%1").arg(pesquisa.campo, 2, 10, QLatin1Char('0'));
        if (!blocos.contains(blocoLivre))
            blocos << blocoLivre;
    }
    AtivaBlocoSQL(q, blocos, true);
    if (!blocoLivre.isEmpty()) {
        q.SQL().SetText(AplicaOperador(q.SQL().Text(), blocoLivre, pesquisa.operador));
        platform::db::Param* p = parametro(QLatin1String(CamposPesquisa()[pesquisa.campo].parametro));
        // A date is bound at midnight; the other types go in as strings, numbers included.
        if (valorLivre.typeId() == QMetaType::QDate)
            p->SetAsDateTime(QDateTime(valorLivre.toDate(), QTime(0, 0)));
        else
            p->SetAsString(valorLivre.toString());
    }
    q.SQL().SetText(AplicaOrdenacao(q.SQL().Text(), pesquisa.ordenacao));
}

}  // namespace korva::titulo_receber
