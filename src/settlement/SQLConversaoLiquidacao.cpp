/*
 * Reads what a conversion title needs about species, commitments and the names shown beside codes,
 * and builds the lookup texts. Each read runs one bound query through korva::sql and keeps no
 * state, so the order of calls does not matter. Numeric codes go through Numero and
 * TextoPorNumero, which skip the query when the text is no whole number; species and commitment
 * codes are compared as trimmed text. The TextoPesquisa functions run nothing: they return SQL
 * whose placeholders, where it has them, are left for the caller to bind.
 */
#include "src/settlement/SQLConversaoLiquidacao.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::conversao::sql {

namespace ks = korva::sql;

namespace {

// A code typed into a field: a whole number or nothing.
std::optional<qint64> Numero(const QString& codigo)
{
    // " 12 " gives 12, while "", "12a" and a number too large for 64 bits leave ok false and give
    // nothing. 0 is a valid number here, so failure is told by the empty optional and not by the
    // value.
    bool ok = false;
    const qint64 n = codigo.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The statement must select a single value and name its parameter :C. A text that is no number
// gives an empty string without a query, the same answer as a code that is not found.
QString TextoPorNumero(const QString& sql, const QString& codigo)
{
    const auto n = Numero(codigo);
    if (!n)
        return {};
    return ks::Valor(sql, {{"C", *n}}).toString();
}

}  // namespace

EspeciesDaEmpresa EspeciesParametrizadas(qint64 empresa)
{
    auto q = ks::Abre(QStringLiteral("SELECT especie_titulo_conversao, especie_titulo_promissoria "
                                     "FROM korva_fin.parametros WHERE codigo_empresa = :E"),
                      {{"E", empresa}});
    // A company without a parameters row gets 0 for both species.
    if (q->Eof())
        return {};
    return {q->FieldByName("ESPECIE_TITULO_CONVERSAO")->AsLargeInt(),
            q->FieldByName("ESPECIE_TITULO_PROMISSORIA")->AsLargeInt()};
}

std::optional<Especie> EspeciePorSequencial(qint64 sequencial)
{
    auto q = ks::Abre(QStringLiteral("SELECT codigo_especie, descricao FROM korva_fin.especie_titulo "
                                     "WHERE sequencial_especie_titulo = :S"),
                      {{"S", sequencial}});
    if (q->Eof())
        return std::nullopt;
    // The key is the argument itself, since the row was found by it.
    return Especie{sequencial, q->FieldByName("CODIGO_ESPECIE")->AsString(), q->FieldByName("DESCRICAO")->AsString()};
}

// A missing code yields a null value, which converts to 0; test for 0 before using the result as a
// key.
qint64 SequencialDaEspecie(const QString& codigo)
{
    return ks::Valor(QStringLiteral("SELECT sequencial_especie_titulo FROM korva_fin.especie_titulo WHERE codigo_especie = :C"),
                     {{"C", codigo.trimmed()}})
        .toLongLong();
}

// The join is an inner one, so a commitment whose group does not exist fails just like one of
// another group type.
bool EmpenhoDeReceita(const QString& codigoEmpenho)
{
    return ks::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.codigo_empenho = :C AND g.tipo IN ('R', 'I'))SQL"),
                      {{"C", codigoEmpenho.trimmed()}});
}

// With a branch row that ties company 1 to branch 5, a call for company 5 accepts leaf accounts of
// company 5 and of company 1. The reverse does not hold: a call for company 1 does not look at the
// accounts of 5.
bool EmpenhoEmContaValida(const QString& codigoEmpenho, qint64 empresa)
{
    return ks::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_ger.empenho e
 WHERE e.codigo_empenho = :C AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil cc
                WHERE cc.conta = e.codigo_empenho
                  AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
                  AND (cc.codigo_empresa = :E
                       OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                 WHERE f.codigo_empresa_filial = :E))))SQL"),
                      {{"C", codigoEmpenho.trimmed()}, {"E", empresa}});
}

QString RazaoSocialEmpresa(const QString& codigo)
{
    return TextoPorNumero(QStringLiteral("SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = :C"), codigo);
}

// The code is bound as text, so "007" and "7" are different species; a numeric lookup would treat
// them as one.
QString DescricaoEspecie(const QString& codigo)
{
    return ks::Valor(QStringLiteral("SELECT descricao FROM korva_fin.especie_titulo WHERE codigo_especie = :C"),
                     {{"C", codigo.trimmed()}})
        .toString();
}

QString RazaoSocialRepresentante(const QString& codigo)
{
    return TextoPorNumero(
        QStringLiteral("SELECT razao_social FROM korva_fin.representante WHERE codigo_representante = :C"), codigo);
}

QString DescricaoEmpenho(const QString& codigo)
{
    return ks::Valor(QStringLiteral("SELECT descricao FROM korva_ger.empenho WHERE codigo_empenho = :C"),
                     {{"C", codigo.trimmed()}})
        .toString();
}

QString DescricaoEspecieCobranca(const QString& codigo)
{
    return TextoPorNumero(
        QStringLiteral("SELECT descricao FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = :C"), codigo);
}

QString NomeBanco(const QString& codigo)
{
    return TextoPorNumero(QStringLiteral("SELECT nome FROM korva_fin.banco WHERE codigo_banco = :C"), codigo);
}

QString RazaoSocialCliente(const QString& codigo)
{
    return TextoPorNumero(QStringLiteral("SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = :C"), codigo);
}

QString DescricaoIndice(const QString& codigo)
{
    return TextoPorNumero(QStringLiteral("SELECT descricao FROM korva_fin.indice WHERE codigo_indice = :C"), codigo);
}

QString MascaraIndice(const QString& codigo)
{
    return TextoPorNumero(QStringLiteral("SELECT mascara FROM korva_fin.indice WHERE codigo_indice = :C"), codigo);
}

QString TextoPesquisaEmpresas()
{
    return QStringLiteral(R"SQL(SELECT e.razao_social "Empresa", e.codigo_empresa "Código"
  FROM korva_fis.empresa e
 WHERE korva.permissao_empresa(e.codigo_empresa) = 1
   AND e.razao_social LIKE :WordSearch)SQL");
}

// This lookup has no :WordSearch; it returns the whole list, already sorted by description.
QString TextoPesquisaEspecies()
{
    return QStringLiteral(R"SQL(SELECT descricao "Descrição", codigo_especie "Código"
  FROM korva_fin.especie_titulo ORDER BY descricao)SQL");
}

QString TextoPesquisaRepresentantes()
{
    return QStringLiteral(R"SQL(SELECT razao_social "Razão Social", codigo_representante "Código"
  FROM korva_fin.representante WHERE razao_social LIKE :WordSearch)SQL");
}

QString TextoPesquisaEmpenhos(bool planoContasUnificado)
{
    QString texto = QStringLiteral(R"SQL(SELECT e.descricao "Descrição", e.codigo_empenho "Código"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE g.tipo IN ('R', 'I') AND e.descricao LIKE :WordSearch)SQL");
    // :empresa appears in the text only in this branch, so it may be bound only when the flag is
    // set. The condition extends the WHERE clause and has to be added before the ORDER BY.
    if (planoContasUnificado)
        texto += QStringLiteral(R"SQL(
   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil cc
                WHERE cc.conta = e.codigo_empenho AND cc.ativa = 1
                  AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
                  AND (cc.codigo_empresa = :empresa
                       OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                 WHERE f.codigo_empresa_filial = :empresa))))SQL");
    // Column 2 is the code, so the list is sorted by code and not by description.
    return texto + QStringLiteral("\n ORDER BY 2");
}

// The code is the first column here, while the other lookups put the description first; this
// matters to whoever reads the result by position.
QString TextoPesquisaEspeciesCobranca()
{
    return QStringLiteral(R"SQL(SELECT id_especie_cobranca "Código", descricao "Descrição"
  FROM korva_fin.especie_cobranca WHERE descricao LIKE :WordSearch)SQL");
}

QString TextoPesquisaBancos()
{
    return QStringLiteral(R"SQL(SELECT nome "Nome", codigo_banco "Código" FROM korva_fin.banco WHERE nome LIKE :WordSearch)SQL");
}

QString TextoPesquisaClientes()
{
    return QStringLiteral(R"SQL(SELECT razao_social "Razão Social", codigo_cliente "Código" FROM korva_fin.cliente WHERE razao_social LIKE :WordSearch)SQL");
}

}  // namespace korva::liquidacao::conversao::sql
