#include "src/receivables/SQLRecebimentoConversao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/receivables/ConversaoTituloReceber.h"

namespace korva::recebimento {

qint64 GravaConversao(platform::db::Database& banco, const QDate& data, qint64 cliente,
                      const std::vector<qint64>& destinos)
{
    platform::db::Transaction transacao(banco);
    registros::ConversaoTituloReceber conversao{data, cliente, {}, destinos};
    auto origens = sql::Abre(QStringLiteral("SELECT sequencial_titulo_receber FROM work_recebimento"
                                            " ORDER BY sequencial_titulo_receber"));
    for (origens->First(); !origens->Eof(); origens->Next())
        conversao.origens.push_back(origens->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt());
    const qint64 chave = registros::InsereConversaoTituloReceber(transacao, conversao);
    transacao.Commit();
    return chave;
}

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

bool EmpenhoDeReceita(const QVariant& empenho)
{
    return sql::Existe(QStringLiteral("SELECT 1 FROM korva_ger.empenho e"
                                      " JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho"
                                      " WHERE e.codigo_empenho = :empenho AND g.tipo IN ('R', 'I')"),
                       {{"empenho", empenho.toString()}});
}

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

int ClientesDosTitulos()
{
    return sql::Valor(QStringLiteral("SELECT count(DISTINCT t.codigo_cliente) FROM work_recebimento w"
                                     " JOIN korva_fin.titulo_receber t"
                                     "   ON t.sequencial_titulo_receber = w.sequencial_titulo_receber"))
        .toInt();
}

}  // namespace korva::recebimento
