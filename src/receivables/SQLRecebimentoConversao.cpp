/*
 * Converts the titles in korva_fin.work_recebimento into new ones and supplies the checks and
 * look-ups for entering the new titles. GravaConversao records the link between origins and
 * targets, then writes a receipt for each origin, all in one transaction. The targets reach it as
 * keys, while the origins are read from the work table, which must therefore be filled first.
 * PesquisaDoCampo, DescricaoDoCampoConversao and MascaraDoIndice serve the entry by field name or
 * code: the first gives a search text to run, the others query at once.
 */
#include "src/receivables/SQLRecebimentoConversao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/receivables/ConversaoTituloReceber.h"
#include "src/records/receivables/RecebimentoFatura.h"

namespace korva::recebimento {

// Returns the key of the conversion, not of a title. The work rows are read once and walked twice,
// first for the keys of the origins and then for their receipts.
qint64 GravaConversao(platform::db::Database& banco, const QDate& data, qint64 cliente,
                      const std::vector<qint64>& destinos)
{
    platform::db::Transaction transacao(banco);
    // The third member, the origins, starts empty and is filled by the loop below; it has to be
    // complete before the conversion is inserted.
    registros::ConversaoTituloReceber conversao{data, cliente, {}, destinos};
    auto origens = sql::Abre(QStringLiteral(R"SQL(SELECT sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto,
       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2,
       conta_desconto1, conta_desconto2, observacao
  FROM korva_fin.work_recebimento
 ORDER BY sequencial_titulo_receber)SQL"));
    for (origens->First(); !origens->Eof(); origens->Next())
        conversao.origens.push_back(origens->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt());
    const qint64 chave = registros::InsereConversaoTituloReceber(transacao, conversao);
    // Each origin is received by the conversion (its row of the work), so it
    // leaves the open titles: what is owed now are the new titles.
    const auto decimal = [&](const char* campo) {
        // Reads whichever row the set stands on, so it is valid only inside the loop. A null
        // amount becomes a default Decimal instead of reaching the receipt as null.
        const platform::db::Field* f = origens->FieldByName(QLatin1String(campo));
        return f->IsNull() ? platform::Decimal() : f->AsDecimal();
    };
    // A null account stays absent, so it is not mistaken for key 0.
    const auto chaveConta = [&](const char* campo) -> std::optional<qint64> {
        const platform::db::Field* f = origens->FieldByName(QLatin1String(campo));
        return f->IsNull() ? std::nullopt : std::optional<qint64>(f->AsLargeInt());
    };
    // The first loop left the set at its end; First takes it back to the start for the second
    // pass.
    for (origens->First(); !origens->Eof(); origens->Next()) {
        registros::RecebimentoFatura r;
        r.sequencialTituloReceber = origens->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        if (!origens->FieldByName("CODIGO_TIPO_BAIXA")->IsNull())
            r.codigoTipoBaixa = origens->FieldByName("CODIGO_TIPO_BAIXA")->AsLargeInt();
        // The receipt is dated with the conversion, not with the DATA of the work row.
        r.data = data;
        r.valorBruto = decimal("VALOR_BRUTO");
        r.valorLiquido = decimal("VALOR_LIQUIDO");
        r.acrescimo1 = decimal("ACRESCIMO1");
        r.acrescimo2 = decimal("ACRESCIMO2");
        r.desconto1 = decimal("DESCONTO1");
        r.desconto2 = decimal("DESCONTO2");
        r.contaAcrescimo1 = chaveConta("CONTA_ACRESCIMO1");
        r.contaAcrescimo2 = chaveConta("CONTA_ACRESCIMO2");
        r.contaDesconto1 = chaveConta("CONTA_DESCONTO1");
        r.contaDesconto2 = chaveConta("CONTA_DESCONTO2");
        r.observacao = origens->FieldByName("OBSERVACAO")->AsString();
        registros::InsereRecebimentoFatura(transacao, r);
    }
    // Conversion and receipts take effect together: were only the first stored, the origins would
    // still be open beside the titles that replace them.
    transacao.Commit();
    return chave;
}

// The filter on -1 opens the set without rows as long as no title has that key. t.* brings all
// title columns for the new rows, and the joins add the names shown beside the codes.
QString SQLTitulosDestino()
{
    return QStringLiteral(R"SQL(SELECT t.*, e.codigo_especie, e.descricao AS descricao_especie_titulo,
       cl.razao_social AS razao_social_cliente, em.razao_social AS razao_social_empresa_origem
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_fis.empresa em ON em.codigo_empresa = t.codigo_empresa
 WHERE t.sequencial_titulo_receber = -1)SQL");
}

// A code shared by several species resolves to the lowest key; outer blanks in the typed code do
// not matter.
std::optional<EspecieTitulo> LeEspecieTitulo(const QString& codigo)
{
    auto q = sql::Abre(QStringLiteral("SELECT sequencial_especie_titulo, descricao FROM korva_fin.especie_titulo"
                                      " WHERE codigo_especie = :codigo ORDER BY sequencial_especie_titulo LIMIT 1"),
                       {{"codigo", codigo.trimmed()}});
    if (q->IsEmpty())
        return std::nullopt;
    return EspecieTitulo{q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsLargeInt(),
                         q->FieldByName("DESCRICAO")->AsString()};
}

// Only the group's type decides, R or I. A cost without a matching group drops out of the join and
// gives false.
bool EmpenhoDeReceita(const QVariant& empenho)
{
    return sql::Existe(QStringLiteral("SELECT 1 FROM korva_ger.empenho e"
                                      " JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho"
                                      " WHERE e.codigo_empenho = :empenho AND g.tipo IN ('R', 'I')"),
                       {{"empenho", empenho.toString()}});
}

// The link between cost and ledger is the code itself: an account must exist whose number equals
// the cost's code. It must belong to the company or to one that has it as a branch, and
// possui_filhos must give 0 for it. The group's type is not looked at here; EmpenhoDeReceita tests
// that.
bool ContaContabilValida(const QVariant& empenho, const QVariant& empresa)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_ger.empenho e
  JOIN korva_fis.conta_contabil c ON c.conta = e.codigo_empenho
 WHERE e.codigo_empenho = :empenho
   AND e.ativo = 1
   AND e.tipo_empenho_financeiro = 1
   AND (c.codigo_empresa = :empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
   AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0)SQL"),
                       {{"empenho", empenho.toString()}, {"empresa", empresa}});
}

// The two values after the text follow the query: the first is the column holding the code, the
// second is false where the text has no :wordsearch. Where they are left out, the code is in
// column 2 and the text has :wordsearch. A change to a query's columns or parameters must be
// matched there. The field name is compared in upper case, and a name not listed falls through to
// the index look-up at the end.
PesquisaTituloConversao PesquisaDoCampo(const QString& campo, bool planoContasUnificado)
{
    const QString c = campo.toUpper();
    if (c == u"CODIGO_EMPRESA_LOCAL" || c == u"CODIGO_EMPRESA")
        return {QStringLiteral(R"SQL(SELECT e.razao_social AS "Empresa", e.codigo_empresa AS "Código"
  FROM korva_fis.empresa e
 WHERE korva.permissao_empresa(e.codigo_empresa) = 1
   AND e.razao_social LIKE :wordsearch
 ORDER BY e.razao_social)SQL")};
    if (c == u"CODIGO_ESPECIE")
        return {QStringLiteral(R"SQL(SELECT descricao AS "Descrição", codigo_especie AS "Código"
  FROM korva_fin.especie_titulo
 ORDER BY descricao)SQL"),
                2, false};
    if (c == u"CODIGO_REPRESENTANTE")
        return {QStringLiteral(R"SQL(SELECT razao_social AS "Razão Social", codigo_representante AS "Código"
  FROM korva_fin.representante
 WHERE razao_social LIKE :wordsearch
 ORDER BY razao_social)SQL")};
    if (c == u"CODIGO_EMPENHO") {
        // With the unified chart of accounts, a cost is offered only if a ledger account carries
        // its code, under the company and possui_filhos tests of ContaContabilValida. Only this
        // variant contains :empresa, so the caller has to bind it in this case and not in the
        // next.
        if (planoContasUnificado)
            return {QStringLiteral(R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Código"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
  JOIN korva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho
 WHERE g.tipo IN ('R', 'I')
   AND e.descricao LIKE :wordsearch
   AND (cc.codigo_empresa = :empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
   AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
 ORDER BY e.codigo_empenho)SQL")};
        return {QStringLiteral(R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Código"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE g.tipo IN ('R', 'I')
   AND e.descricao LIKE :wordsearch
 ORDER BY e.codigo_empenho)SQL")};
    }
    // The code stands in the first column here, unlike in the other look-ups, hence the 1.
    if (c == u"ID_ESPECIE_COBRANCA")
        return {QStringLiteral(R"SQL(SELECT id_especie_cobranca AS "Código", descricao AS "Descrição"
  FROM korva_fin.especie_cobranca
 WHERE descricao LIKE :wordsearch
 ORDER BY descricao)SQL"),
                1, true};
    if (c == u"CODIGO_BANCO")
        return {QStringLiteral(R"SQL(SELECT nome AS "Nome", codigo_banco AS "Código"
  FROM korva_fin.banco
 WHERE nome LIKE :wordsearch
 ORDER BY nome)SQL")};
    // CODIGO_INDICE
    return {QStringLiteral(R"SQL(SELECT descricao AS "Descricao", codigo_indice AS "Código"
  FROM korva_fin.indice
 ORDER BY descricao)SQL"),
            2, false};
}

// Titles of customers 5, 5 and 9 give 2. count(DISTINCT) skips null customers, and an empty work
// table gives 0.
int ClientesDosTitulos()
{
    return sql::Valor(QStringLiteral("SELECT count(DISTINCT t.codigo_cliente) FROM korva_fin.work_recebimento w"
                                     " JOIN korva_fin.titulo_receber t"
                                     "   ON t.sequencial_titulo_receber = w.sequencial_titulo_receber"))
        .toInt();
}

// An empty answer has several causes: a blank value, a field not in the table, a code of the wrong
// form or one that is not on file.
QString DescricaoDoCampoConversao(const QString& campo, const QVariant& valor)
{
    // Names are compared whole, so CODIGO_EMPRESA does not catch CODIGO_EMPRESA_LOCAL. Each query
    // takes its code as :v; a new entry with a numeric key needs the same CAST, since the value is
    // bound as text.
    static const std::pair<const char*, const char*> consultas[] = {
        {"CODIGO_EMPRESA_LOCAL", "SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = CAST(:v AS numeric)"},
        {"CODIGO_EMPRESA", "SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = CAST(:v AS numeric)"},
        {"CODIGO_EMPENHO", "SELECT descricao FROM korva_ger.empenho WHERE codigo_empenho = :v"},
        {"CODIGO_BANCO", "SELECT nome FROM korva_fin.banco WHERE codigo_banco = CAST(:v AS numeric)"},
        {"CODIGO_REPRESENTANTE",
         "SELECT razao_social FROM korva_fin.representante WHERE codigo_representante = CAST(:v AS numeric)"},
        {"ID_ESPECIE_COBRANCA",
         "SELECT descricao FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = CAST(:v AS numeric)"},
        {"CODIGO_INDICE", "SELECT descricao FROM korva_fin.indice WHERE codigo_indice = CAST(:v AS numeric)"}};
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    if (texto.isEmpty())
        return {};
    bool numero = false;
    // Only the success flag is wanted; the converted number is dropped and the text itself is
    // bound.
    texto.toDouble(&numero);
    for (const auto& [nome, consulta] : consultas)
        if (campo.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) {
            // CODIGO_EMPENHO is the one text code and skips the test. For the others "12a" stops
            // here, as the CAST to numeric in the query would raise an error on it.
            if (!numero && campo.compare(QLatin1String("CODIGO_EMPENHO"), Qt::CaseInsensitive) != 0)
                return {};  // a code that is no number names nothing
            return sql::Valor(QString::fromLatin1(consulta), {{"v", texto}}).toString();
        }
    return {};
}

QString MascaraDoIndice(const QVariant& codigoIndice)
{
    const QString texto = codigoIndice.isNull() ? QString() : codigoIndice.toString().trimmed();
    bool numero = false;
    texto.toDouble(&numero);
    // An empty text fails the conversion as well, so null, blank and non-numeric codes all end
    // here before the CAST.
    if (!numero)
        return {};
    return sql::Valor(QStringLiteral("SELECT mascara FROM korva_fin.indice WHERE codigo_indice = CAST(:v AS numeric)"),
                      {{"v", texto}})
        .toString();
}

}  // namespace korva::recebimento
