#include "src/settlement/SQLLiquidacaoTituloDetalhe.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::sql {

QString TextoTransacaoLiquidacao()
{
    return QStringLiteral(R"SQL(SELECT t.*, cc.numero_conta, cc.nome nome_conta, cc.codigo_indice indice_conta,
       a.codigo_agencia agencia, b.codigo_banco || ' - ' || b.nome banco,
       i.descricao descricao_indice, i.mascara, i.cifra,
       (SELECT k.moeda_estrangeira1 FROM korva.config_korva k LIMIT 1) moeda_estrangeira1
  FROM korva_fin.transacao_liquidacao t
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
 WHERE t.id_transacao_liquidacao = :id_transacao_liquidacao)SQL");
}

QString TextoTransacaoTituloReceber()
{
    return QStringLiteral(R"SQL(SELECT tr.*, r.numero_titulo, r.data_vencimento, r.valor, r.codigo_empresa, r.codigo_indice,
       r.codigo_cliente, r.codigo_empenho, r.codigo_representante, r.id_especie_cobranca, e.codigo_especie,
       ca1.conta conta_ca1, ca2.conta conta_ca2, cd1.conta conta_cd1, cd2.conta conta_cd2,
       ca1.descricao descricao_ca1, ca2.descricao descricao_ca2, cd1.descricao descricao_cd1, cd2.descricao descricao_cd2,
       coalesce(tr.acrescimo1, 0) + coalesce(tr.acrescimo2, 0) acrescimos,
       coalesce(tr.desconto1, 0) + coalesce(tr.desconto2, 0) descontos,
       pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber) valor_aberto,
       pkg_titulo_receber.valor_atualizado(r.sequencial_titulo_receber, t.data_baixa) valor_atualizado,
       pkg_titulo_receber.valor_liquidado(r.sequencial_titulo_receber) valor_liquidado_titulo,
       i.mascara, i.cifra,
       (SELECT count(DISTINCT i2.cifra)
          FROM korva_fin.transacao_titulo_receber x
          JOIN korva_fin.titulo_receber r2 ON r2.sequencial_titulo_receber = x.sequencial_titulo_receber
          LEFT JOIN korva_fin.indice i2 ON i2.codigo_indice = r2.codigo_indice
         WHERE x.id_transacao_liquidacao = tr.id_transacao_liquidacao) cifras_selecionadas,
       coalesce(p.utiliza_compensacao_financeira, 0) utiliza_compensacao_financeira,
       substr(coalesce(c.razao_social, g.descricao), 1, 40) descricao_titulo
  FROM korva_fin.transacao_titulo_receber tr
  JOIN korva_fin.transacao_liquidacao t ON t.id_transacao_liquidacao = tr.id_transacao_liquidacao
  JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = tr.sequencial_titulo_receber
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = r.sequencial_especie_titulo
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = tr.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = tr.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = tr.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = tr.conta_desconto2
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = r.codigo_indice
  LEFT JOIN korva_fin.parametros p ON p.codigo_empresa = r.codigo_empresa
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente
  LEFT JOIN korva_ger.empenho g ON g.codigo_empenho = r.codigo_empenho
 WHERE tr.id_transacao_liquidacao = :id_transacao_liquidacao
 ORDER BY tr.id_transacao_titulo_receber)SQL");
}

QString TextoTotalTitulos()
{
    return QStringLiteral("SELECT coalesce(sum(tr.valor_liquido), 0) total FROM korva_fin.transacao_titulo_receber tr "
                          "WHERE tr.id_transacao_liquidacao = :id_transacao_liquidacao");
}

ConfiguracaoDetalhe LeConfiguracao()
{
    auto q = korva::sql::Abre(QStringLiteral(
        "SELECT coalesce(k.utiliza_empresa_local, 0) uel, coalesce(k.gera_doc_sequencial_bancario, 0) gds, "
        "coalesce(k.utiliza_caixa_financeira, 0) ucf, coalesce(k.autentica_documento_liquidacao, 0) adl, "
        "coalesce(k.permite_alterar_data_baixa, 0) pad FROM korva.config_korva k LIMIT 1"));
    ConfiguracaoDetalhe c;
    if (q->IsEmpty())
        return c;
    c.utilizaEmpresaLocal = q->FieldByName(QStringLiteral("UEL"))->AsInteger();
    c.geraDocSequencialBancario = q->FieldByName(QStringLiteral("GDS"))->AsInteger();
    c.utilizaCaixaFinanceira = q->FieldByName(QStringLiteral("UCF"))->AsInteger();
    c.autenticaDocumentoLiquidacao = q->FieldByName(QStringLiteral("ADL"))->AsInteger() == 1;
    c.permiteAlterarDataBaixa = q->FieldByName(QStringLiteral("PAD"))->AsInteger() == 1;
    return c;
}

SaldoConta Saldo(qint64 contaCorrente, const QDate& data)
{
    auto q = korva::sql::Abre(QStringLiteral(
        "SELECT korva_fin.saldo_anterior(CAST(:conta AS numeric), CAST(:data AS timestamp)) saldo_anterior, "
        "coalesce((SELECT sum(s.valor_debito) FROM korva_fin.saldo_conta s WHERE s.sequencial_conta_corrente = :conta "
        "AND s.data = CAST(:data AS date)), 0) valor_debito, "
        "coalesce((SELECT sum(s.valor_credito) FROM korva_fin.saldo_conta s WHERE s.sequencial_conta_corrente = :conta "
        "AND s.data = CAST(:data AS date)), 0) valor_credito"),
        {{"conta", contaCorrente}, {"data", data}});
    return {q->FieldByName(QStringLiteral("SALDO_ANTERIOR"))->AsDecimal(),
            q->FieldByName(QStringLiteral("VALOR_DEBITO"))->AsDecimal(),
            q->FieldByName(QStringLiteral("VALOR_CREDITO"))->AsDecimal()};
}

QString CodigoPaisEmpresa(qint64 empresa)
{
    return korva::sql::Valor(QStringLiteral("SELECT p.codigo_pais FROM korva_fis.empresa e "
                                "JOIN korva_fis.pais p ON p.id_pais = e.id_pais WHERE e.codigo_empresa = :empresa"),
                 {{"empresa", empresa}})
        .toString();
}

platform::Decimal ValorBrutoGravado(qint64 idTransacaoTituloReceber)
{
    const QVariant valor = korva::sql::Valor(QStringLiteral("SELECT coalesce(valor_bruto, 0)::text FROM korva_fin.transacao_titulo_receber "
                                                "WHERE id_transacao_titulo_receber = :id"),
                                 {{"id", idTransacaoTituloReceber}});
    return valor.isNull() ? platform::Decimal() : platform::Decimal::Parse(valor.toString());
}

}  // namespace korva::liquidacao::sql
