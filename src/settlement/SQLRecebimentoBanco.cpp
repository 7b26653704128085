/*
 * Looks up the account, history, species and permissions of a bank receipt, reads the stored
 * receipt and writes it back. The readers look at the first row of a query and return none when
 * there is no row, so where several rows fit, the ORDER BY decides which one counts. The three
 * lookup texts are only returned, with their parameters left to be bound. GravaRecebimento is the
 * one writer here and commits by itself.
 */
#include "src/settlement/SQLRecebimentoBanco.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::banco::sql {

namespace ks = korva::sql;

// Of several active accounts with the same number, the one with the lowest key is returned. The
// currency is not tested here but handed back in the result, unlike TextoPesquisaConta, which
// filters by :INDICE.
std::optional<ContaLida> ProcuraConta(const QString& numero, qint64 tipoBaixa, qint64 empresa, bool utilizaEmpresaLocal)
{
    // With :LOCAL 0 the company condition holds for accounts of whatever company; with 1 it admits
    // the company itself and the companies that have it as a branch in filial. An account without
    // an agency is still found, but with null labels, because || with a null gives null; agency 12
    // without a name gives '12 - '.
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT c.sequencial_conta_corrente, c.numero_conta, c.nome, c.codigo_indice,
       a.codigo_agencia || ' - ' || coalesce(a.nome, '') agencia, b.codigo_banco || ' - ' || coalesce(b.nome, '') banco
  FROM korva_fin.conta_corrente c
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.numero_conta = :NUMERO
   AND c.ativa = 'S'
   AND (CAST(:LOCAL AS integer) <> 1 OR c.codigo_empresa = :EMPRESA
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :EMPRESA))
   AND pkg_tipo_baixa.permissao_conta_corrente(:TIPO, c.sequencial_conta_corrente) = 1
 ORDER BY c.sequencial_conta_corrente)SQL"),
                      {{"NUMERO", numero}, {"LOCAL", utilizaEmpresaLocal ? 1 : 0}, {"EMPRESA", empresa}, {"TIPO", tipoBaixa}});
    if (q->Eof())
        return std::nullopt;
    return ContaLida{q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt(), q->FieldByName("NUMERO_CONTA")->AsString(),
                     q->FieldByName("NOME")->AsString(), q->FieldByName("BANCO")->AsString(),
                     q->FieldByName("AGENCIA")->AsString(), q->FieldByName("CODIGO_INDICE")->AsLargeInt()};
}

QString TextoPesquisaConta()
{
    // The inner join leaves out accounts without an agency. The company and permission conditions
    // repeat those of ProcuraConta and must change together with them, or the lookup would offer
    // accounts that the search by number refuses.
    return QStringLiteral(R"SQL(SELECT c.numero_conta "Conta", c.nome "Nome", c.codigo_empresa "Código da Empresa",
       a.codigo_agencia || ' - ' || coalesce(a.nome, '') "Agência"
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE c.ativa = 'S'
   AND c.codigo_indice = :INDICE
   AND (CAST(:LOCAL AS integer) <> 1 OR c.codigo_empresa = :EMPRESA
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :EMPRESA))
   AND pkg_tipo_baixa.permissao_conta_corrente(:TIPO, c.sequencial_conta_corrente) = 1
   AND c.nome LIKE :WordSearch
 ORDER BY c.nome)SQL");
}

QString TextoPesquisaHistorico()
{
    // A null credit flag counts as 0, so such a history is offered; one without a species is
    // dropped by the inner join.
    return QStringLiteral(R"SQL(SELECT h.codigo_historico_bancario "Código", h.descricao "Descrição"
  FROM korva_fin.historico_bancario h
  JOIN korva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE e.tipo = 'C'
   AND coalesce(h.gera_credito_indefinido, 0) = 0
   AND h.descricao LIKE :WordSearch
 ORDER BY h.descricao)SQL");
}

QString TextoPesquisaEspecie()
{
    return QStringLiteral(R"SQL(SELECT e.codigo_especie_movimento "Espécie", e.tipo "Tipo"
  FROM korva_fin.especie_movimento e
 WHERE e.tipo = 'C'
 ORDER BY e.codigo_especie_movimento)SQL");
}

std::optional<HistoricoLido> LeHistorico(qint64 codigo)
{
    // The left join keeps a history whose species is missing, so none means an unknown code and
    // nothing else.
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT h.descricao, h.codigo_especie_movimento, e.tipo,
       coalesce(h.gera_credito_indefinido, 0) gera_credito_indefinido,
       coalesce(h.permite_alterar_especie, 0) permite_alterar_especie
  FROM korva_fin.historico_bancario h
  LEFT JOIN korva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE h.codigo_historico_bancario = :CODIGO)SQL"),
                      {{"CODIGO", codigo}});
    if (q->Eof())
        return std::nullopt;
    // The two flags are read differently: the credit flag counts only when it is exactly 1, the
    // species flag with any value but 0. A 2 is false for the first and true for the second.
    return HistoricoLido{q->FieldByName("DESCRICAO")->AsString(), q->FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString().trimmed(),
                         q->FieldByName("TIPO")->AsString(), q->FieldByName("GERA_CREDITO_INDEFINIDO")->AsLargeInt() == 1,
                         q->FieldByName("PERMITE_ALTERAR_ESPECIE")->AsLargeInt() != 0};
}

std::optional<QString> TipoEspecie(const QString& codigo)
{
    auto q = ks::Abre(QStringLiteral("SELECT tipo FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = :C"),
                      {{"C", codigo}});
    if (q->Eof())
        return std::nullopt;
    return q->FieldByName("TIPO")->AsString();
}

std::optional<PermissoesPadrao> LePermissoesPadrao(qint64 tipoBaixa, qint64 empresa)
{
    // NULLS LAST puts the company's own row before the general one. With one row for company 3 and
    // one without company, company 3 gets its own and company 5 the general one. A permission left
    // null counts as granted.
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT coalesce(permite_alterar_conta, 1) permite_alterar_conta,
       coalesce(permite_alterar_historico, 1) permite_alterar_historico
  FROM korva_fin.tipo_baixa_conta_default
 WHERE codigo_tipo_baixa = :TIPO
   AND coalesce(codigo_empresa, :EMPRESA) = :EMPRESA
 ORDER BY codigo_empresa NULLS LAST)SQL"),
                      {{"TIPO", tipoBaixa}, {"EMPRESA", empresa}});
    if (q->Eof())
        return std::nullopt;
    return PermissoesPadrao{q->FieldByName("PERMITE_ALTERAR_CONTA")->AsLargeInt() != 0,
                            q->FieldByName("PERMITE_ALTERAR_HISTORICO")->AsLargeInt() != 0};
}

std::optional<RecebimentoLido> LeRecebimento(qint64 idTransacaoTipoBaixa)
{
    // Should the kind's row have several receipts, the one with the lowest key is read.
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT r.id_transacao_recebimento, r.sequencial_conta_corrente, c.numero_conta,
       r.codigo_historico_bancario, r.codigo_especie_movimento, r.sequencial_movimento_bancario, r.documento, r.valor,
       r.valor_credito_indefinido
  FROM korva_fin.transacao_recebimento r
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = r.sequencial_conta_corrente
 WHERE r.id_transacao_tipo_baixa = :ID
 ORDER BY r.id_transacao_recebimento)SQL"),
                      {{"ID", idTransacaoTipoBaixa}});
    if (q->Eof())
        return std::nullopt;
    RecebimentoLido lido;
    registros::liquidacao::RecebimentoBanco& r = lido.linha;
    r.id = q->FieldByName("ID_TRANSACAO_RECEBIMENTO")->AsLargeInt();
    r.tipoBaixa = idTransacaoTipoBaixa;
    r.conta = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt();
    r.historico = q->FieldByName("CODIGO_HISTORICO_BANCARIO")->AsLargeInt();
    r.especie = q->FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString().trimmed();
    r.movimentoBancario = q->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsLargeInt();
    r.documento = q->FieldByName("DOCUMENTO")->AsString();
    r.valor = q->FieldByName("VALOR")->AsDecimal();
    r.creditoIndefinido = q->FieldByName("VALOR_CREDITO_INDEFINIDO")->AsDecimal();
    lido.numeroConta = q->FieldByName("NUMERO_CONTA")->AsString();
    return lido;
}

void GravaRecebimento(const registros::liquidacao::RecebimentoBanco& recebimento)
{
    // Commit is reached only when the write throws nothing.
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::liquidacao::GravaRecebimentoBanco(transacao, recebimento);
    transacao.Commit();
}

}  // namespace korva::liquidacao::banco::sql
