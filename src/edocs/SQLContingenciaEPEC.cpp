/*
 * Lists the invoices for the EPEC contingency and regenerates one of them from its source
 * document. RegeraNFe wraps Regera, which reads the invoice's origin, rebuilds the header and then
 * each item that SQLItensDaOrigem finds for that origin, all in one transaction. Replication mode
 * is on during that work, and both the success and the failure path ask for it to be switched off.
 */
#include "src/edocs/SQLContingenciaEPEC.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/edocs/RegrasContingenciaEPEC.h"

#include <QList>
#include <QVariantMap>

namespace korva::edoc::epec {

QString SQLNotasEPEC()
{
    // The window counts repeat the same totals on each row and are taken after the WHERE. Rows in
    // P, R, D and A give qtd_erros 2, qtd_autorizados 1 and qtd_total 4, while sel marks three,
    // because D is preselected but not counted as an error. D and A rows get in only through list
    // key 2.
    return QStringLiteral(R"SQL(SELECT CASE WHEN n.situacao IN ('P', 'D', 'R') THEN 1 ELSE 0 END AS sel,
       coalesce(m.codigo, '55') AS modelo, n.especie, n.serie, n.numero_documento,
       substr(korva_nfe.descricao_situacao(n.situacao, 'NF'), 1, 100) AS situacao_nota,
       substr(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) AS modo,
       n.categoria, n.id_entidade_destino AS id_entidade_dest, d.codigo_entidade AS codigo_entidade_dest,
       coalesce(d.nome, n.nome_destinatario) AS nome_dest, n.data_emissao, n.data_saida_entrada, n.valor_total,
       n.usuario_criacao || ' ' || to_char(n.data_criacao, 'DD/MM/YYYY HH24:MI:SS') AS criacao,
       n.id_nota_fiscal, n.chave_acesso, n.situacao, n.codigo_empresa, n.tipo_documento, n.forma_emissao,
       0::numeric AS peso_bruto, d.nome AS razao,
       count(*) FILTER (WHERE n.situacao IN ('R', 'P')) OVER () AS qtd_erros,
       count(*) FILTER (WHERE n.situacao = 'A') OVER () AS qtd_autorizados,
       count(*) OVER () AS qtd_total
  FROM korva_nfe.nota_fiscal n
  LEFT JOIN korva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = n.id_modelo_documento_efd
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
 WHERE (n.forma_emissao = 4 AND n.situacao IN ('P', 'R'))
    OR n.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 2)
 ORDER BY n.numero_documento, n.id_nota_fiscal)SQL");
}

// Whatever the origin, the statement returns one column named item and takes one parameter name,
// which is what lets Regera run them all with the same code. Origin codes are compared exactly.
QString SQLItensDaOrigem(const QString& Origem)
{
    // Kept without ORDER BY because FE uses this text as a subquery; the branches that use it
    // alone add their own order.
    const QString especie = QStringLiteral(
        "SELECT i.id_item_especie_nota AS item FROM korva_pec.item_especie_nota i "
        "WHERE i.sequencial_nota_entrada = :SEQUENCIAL_NOTA");
    const QString descricao = QStringLiteral(
        "SELECT i.id_item_descricao_nota AS item FROM korva_pec.item_descricao_nota i "
        "WHERE i.sequencial_nota_entrada = :SEQUENCIAL_NOTA");
    if (Origem == QLatin1String("F"))
        return QStringLiteral("SELECT i.id_item_saida_produto AS item FROM korva_ven.item_saida_produto i "
                              "WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA ORDER BY i.id_item_saida_produto");
    if (Origem == QLatin1String("A"))
        return QStringLiteral("SELECT i.sequencial_item_nota_servico AS item FROM korva_mat.item_nota_servico i "
                              "WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA ORDER BY i.sequencial_item_nota_servico");
    if (Origem == QLatin1String("ES"))
        return QStringLiteral("SELECT i.sequencial_item_entrada AS item FROM korva_mat.item_entrada i "
                              "WHERE i.sequencial_nota_entrada = :SEQUENCIAL_NOTA ORDER BY i.sequencial_item_entrada");
    if (Origem == QLatin1String("FEA"))
        return especie + QStringLiteral(" ORDER BY 1");
    if (Origem == QLatin1String("FEM"))
        return descricao + QStringLiteral(" ORDER BY 1");
    // FE walks both: the species items first, then the described lines.
    if (Origem == QLatin1String("FE"))
        return QStringLiteral("SELECT item FROM (SELECT 1 AS grupo, e.item FROM (%1) e "
                              "UNION ALL SELECT 2, d.item FROM (%2) d) t ORDER BY grupo, item")
            .arg(especie, descricao);
    // The sequence here is that of the entry invoice, so the items are reached from the customer
    // return through its invoices.
    if (Origem == QLatin1String("DS"))
        return QStringLiteral("SELECT i.id_devolucao_cliente_item AS item FROM korva_ven.devolucao_cliente_item i "
                              "JOIN korva_ven.devolucao_cliente_nota dn "
                              "ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota "
                              "JOIN korva_ven.devolucao_cliente d ON d.id_devolucao_cliente = dn.id_devolucao_cliente "
                              "WHERE d.sequencial_nota_entrada = :SEQUENCIAL_NOTA ORDER BY i.id_devolucao_cliente_item");
    // The sequence here is that of the outgoing invoice. The link table is joined on both the
    // entry and the return invoice, since one of them alone could bring in items of another pair.
    if (Origem == QLatin1String("DE"))
        return QStringLiteral("SELECT i.id_item_nota_devolucao AS item FROM korva_pec.item_nota_devolucao i "
                              "JOIN korva_mat.entrada_nota_devolucao e "
                              "ON e.sequencial_nota_entrada = i.sequencial_nota_entrada "
                              "AND e.sequencial_nota_devolucao = i.sequencial_nota_devolucao "
                              "JOIN korva_mat.nota_devolucao d ON d.sequencial_nota_devolucao = e.sequencial_nota_devolucao "
                              "WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA ORDER BY i.id_item_nota_devolucao");
    // Regera does not test for this empty text; it relies on RegeraItensDaOrigem having refused
    // the origin. An origin accepted there needs a branch here as well.
    return {};
}

namespace {

// Uses Open because the statements are SELECTs that call database functions for their effect; the
// returned row is ignored.
void Executa(platform::db::Database& Banco, const QString& Sql, const QVariantMap& Parametros = {})
{
    platform::db::Query q(&Banco);
    q.SQL().SetText(Sql);
    for (auto p = Parametros.cbegin(); p != Parametros.cend(); ++p)
        q.ParamByName(p.key())->SetValue(p.value());
    q.Open();
}

void DesligaReplicacao(platform::db::Database& Banco)
{
    Executa(Banco, QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
}

void Regera(platform::db::Database& Banco, qint64 IdNotaFiscal)
{
    // Opened before replication mode is switched on, so each throw below leaves the function
    // before Commit is reached.
    platform::db::Transaction transacao(Banco);
    Executa(Banco, QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"));
    platform::db::Query nota(&Banco);
    nota.SQL().SetText(QStringLiteral("SELECT n.sequencial_nota, n.origem FROM korva_nfe.nota_fiscal n "
                                      "WHERE n.id_nota_fiscal = :ID_NOTA_FISCAL"));
    nota.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(IdNotaFiscal);
    nota.Open();
    if (nota.IsEmpty())
        throw platform::Exception(QStringLiteral("NF-e %1 não encontrada.").arg(IdNotaFiscal));
    // Held as a variant and passed on as read, to the header call and to the item query alike.
    const QVariant sequencial = nota.FieldByName(QStringLiteral("sequencial_nota"))->Value();
    const QString origem = nota.FieldByName(QStringLiteral("origem"))->AsString();
    // Refused before anything is rebuilt: a header without its items would be half a regeneration.
    if (!RegeraItensDaOrigem(origem))
        throw platform::Exception(QStringLiteral("A regeração da NF-e %1 (origem %2) não é possível.")
                                      .arg(IdNotaFiscal)
                                      .arg(origem));
    Executa(Banco, QStringLiteral("SELECT pkg_nota_fiscal.gerar_nfe(:SEQUENCIAL_NOTA, :ORIGEM, 1)"),
            {{QStringLiteral("SEQUENCIAL_NOTA"), sequencial}, {QStringLiteral("ORIGEM"), origem}});
    platform::db::Query itens(&Banco);
    itens.SQL().SetText(SQLItensDaOrigem(origem));
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(sequencial);
    itens.Open();
    // One call per item, in the order the statement gives; a failing item throws and ends the
    // whole regeneration.
    for (itens.First(); !itens.Eof(); itens.Next())
        Executa(Banco, QStringLiteral("SELECT pkg_item_nota.gerar_item_nfe(:ITEM, :ORIGEM, 1)"),
                {{QStringLiteral("ITEM"), itens.FieldByName(QStringLiteral("item"))->Value()},
                 {QStringLiteral("ORIGEM"), origem}});
    // Switched off before the commit, so a failure here still prevents the commit and reaches the
    // handler in RegeraNFe.
    DesligaReplicacao(Banco);
    transacao.Commit();
}

}  // namespace

// The handler sits outside Regera so that, when it runs, the Transaction object has already been
// destroyed by unwinding. PostgreSQL refuses further statements in a failed transaction until it
// is rolled back, so switching the mode off inside it would fail too.
void RegeraNFe(platform::db::Database& Banco, qint64 IdNotaFiscal)
{
    try {
        Regera(Banco, IdNotaFiscal);
    } catch (...) {
        try {
            DesligaReplicacao(Banco);
        } catch (...) {
            // The regeneration's own error is the one the user sees.
        }
        // Rethrows the error of Regera, not one from the inner try, whose handler has already
        // ended.
        throw;
    }
}

}  // namespace korva::edoc::epec
