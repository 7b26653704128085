/*
 * Reads and writes the settlement kinds of a transaction, with the receipts, totals, default
 * account and currency filter that go with them. TextoTiposBaixa lists the kinds with the amount
 * stored for each; a kind used in the transaction has a row id, by which its receipts, cheques and
 * converted titles are read. The writers each open and commit a unit of work of their own. Two
 * statements take their titles from korva.clausula_in, under keys 5 and 99, so that table must be
 * filled before they are opened.
 */
#include "src/settlement/SQLTipoBaixaLiquidacao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/settlement/RecebimentoBanco.h"
#include "src/records/settlement/TransacaoLiquidacao.h"

namespace korva::liquidacao::tipos::sql {

namespace ks = korva::sql;
using platform::Decimal;

namespace {

// A null variant becomes a default Decimal instead of being parsed; other values go through their
// text.
Decimal ComoDecimal(const QVariant& valor)
{
    return valor.isNull() ? Decimal() : Decimal::Parse(valor.toString());
}

}  // namespace

// The transaction's condition stands in the ON clause, so a kind not yet used in it stays in the
// list with value 0 and a null row id; in the WHERE it would remove those kinds.
QString TextoTiposBaixa()
{
    return QStringLiteral(R"SQL(SELECT t.codigo_tipo_baixa, t.descricao, t.tipo,
       coalesce(tr.valor, 0) valor, tr.id_transacao_tipo_baixa,
       coalesce(tr.valor_troco_cheque, 0) valor_troco_cheque,
       t.recebimento_graos, tr.id_armazem, t.exibir_alerta_adiantamento,
       tr.numero_comprovante_retencao, tr.data_pagamento, tr.numero_fatura
  FROM korva_fin.tipo_baixa t
  LEFT JOIN korva_fin.transacao_tipo_baixa tr ON tr.codigo_tipo_baixa = t.codigo_tipo_baixa
                                             AND tr.id_transacao_liquidacao = :id_transacao_liquidacao
 WHERE coalesce(t.gerar_estorno_comissao, 0) < 2
   AND t.receber = 1
   AND (pkg_tipo_baixa.permissao_usuario(t.codigo_tipo_baixa) = 1
        OR t.codigo_tipo_baixa IN (SELECT p.tipo_baixa_compen_dev_receber
                                     FROM korva_ven.parametros p
                                     JOIN korva_fin.tipo_baixa c ON c.codigo_tipo_baixa = p.tipo_baixa_compen_dev_receber
                                    WHERE p.codigo_empresa = :codigo_empresa
                                      AND c.receber = 1
                                      AND c.tipo = 'CD'))
   AND NOT EXISTS (SELECT 1
                     FROM korva_fin.tipo_baixa_especie_cobranca e
                     JOIN korva_fin.titulo_receber tit ON tit.id_especie_cobranca = e.id_especie_cobranca
                    WHERE e.codigo_tipo_baixa = t.codigo_tipo_baixa
                      AND tit.sequencial_titulo_receber IN (SELECT l.numero FROM korva.clausula_in l WHERE l.chave = 5))
   /*FILTRO*/
 ORDER BY t.codigo_tipo_baixa)SQL");
}

// Adds up valor_liquido, where TotalTiposBaixa adds up valor. A transaction without titles gives
// 0, because a sum over no rows is null and coalesce replaces it.
Decimal TotalTitulos(qint64 idTransacaoLiquidacao)
{
    return ComoDecimal(ks::Valor(QStringLiteral("SELECT coalesce(sum(valor_liquido), 0) FROM korva_fin.transacao_titulo_receber "
                                                "WHERE id_transacao_liquidacao = :ID"),
                                 {{"ID", idTransacaoLiquidacao}}));
}

Decimal TotalTiposBaixa(qint64 idTransacaoLiquidacao)
{
    return ComoDecimal(ks::Valor(QStringLiteral("SELECT coalesce(sum(valor), 0) FROM korva_fin.transacao_tipo_baixa "
                                                "WHERE id_transacao_liquidacao = :ID"),
                                 {{"ID", idTransacaoLiquidacao}}));
}

// The change is taken off the sum once, not per receipt: receipts of 300 and 200 with change of 50
// give 450, and with no receipts the result is -50. It is bound as text and cast to numeric in the
// statement.
Decimal TotalRecebimento(qint64 idTransacaoTipoBaixa, const Decimal& trocoCheque)
{
    return ComoDecimal(ks::Valor(QStringLiteral("SELECT coalesce(sum(valor), 0) - CAST(:TROCO AS numeric) "
                                                "FROM korva_fin.transacao_recebimento WHERE id_transacao_tipo_baixa = :ID"),
                                 {{"ID", idTransacaoTipoBaixa}, {"TROCO", trocoCheque.ToString()}}));
}

void GeraTransacaoTipoBaixa(const LancamentoTipoBaixa& l)
{
    // Its own unit of work: a failure stores nothing; on success the kind is
    // kept at once, as typed.
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::liquidacao::ValorTipoBaixa valor;
    valor.id = l.idTransacaoTipoBaixa;
    valor.transacao = l.idTransacaoLiquidacao;
    valor.tipoBaixa = l.codigoTipoBaixa;
    valor.valor = l.valor;
    valor.trocoCheque = l.trocoCheque;
    valor.comprovanteRetencao = l.numeroComprovanteRetencao;
    // An invalid QDate, such as a default one, is not passed on, and dataPagamento keeps its
    // default.
    if (l.dataPagamento.isValid())
        valor.dataPagamento = l.dataPagamento;
    valor.numeroFatura = l.numeroFatura;
    // The full namespace tells the record's writer from this function of the same name.
    registros::liquidacao::GeraTransacaoTipoBaixa(transacao, valor);
    transacao.Commit();
}

// An unknown history and a history without a species both give an empty text.
QString EspecieDoHistorico(qint64 codigoHistorico)
{
    return ks::Valor(QStringLiteral("SELECT codigo_especie_movimento FROM korva_fin.historico_bancario "
                                    "WHERE codigo_historico_bancario = :H"),
                     {{"H", codigoHistorico}})
        .toString()
        .trimmed();
}

// Runs the same steps as GravaRecebimento in banco::sql, so a change to how the receipt is stored
// belongs in the record function that both call.
void GravaRecebimentoBanco(const registros::liquidacao::RecebimentoBanco& recebimento)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::liquidacao::GravaRecebimentoBanco(transacao, recebimento);
    transacao.Commit();
}

// Commits apart from GeraTransacaoTipoBaixa, so a failure here does not take back the kind's value
// stored by an earlier call.
void AtualizaValorRecebimentoBanco(qint64 idTransacaoTipoBaixa, const Decimal& valor)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::liquidacao::AtualizaValorRecebimentoBanco(transacao, idTransacaoTipoBaixa, valor);
    transacao.Commit();
}

QString TextoChequesRecebidos()
{
    // Nothing here restricts the rows to cheques: whatever receipts hang on the kind's row are
    // listed, so the statement suits only a kind received in cheques. The left joins keep a
    // receipt whose bank, history or issuer is not found, with null descriptions.
    return QStringLiteral(R"SQL(SELECT r.id_transacao_recebimento, r.id_transacao_tipo_baixa, r.numero_conta, r.codigo_agencia,
       r.codigo_banco, b.nome nome_banco, r.codigo_historico_bancario, h.descricao descricao_historico_bancario,
       r.codigo_objeto_custo, o.descricao descricao_objeto_custo, r.valor, r.numero_cheque,
       r.data_vencimento_original, r.data_vencimento, r.portador, r.sequencial_especie_titulo, e.codigo_especie,
       e.descricao descricao_especie, r.codigo_barra, r.data_emissao, r.sequencial_agencia,
       r.codigo_cliente_emitente, c.razao_social razao_social_emitente
  FROM korva_fin.transacao_recebimento r
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = r.codigo_banco
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = r.codigo_historico_bancario
  LEFT JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = r.codigo_objeto_custo
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = r.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente_emitente
 WHERE r.id_transacao_tipo_baixa = :id_transacao_tipo_baixa
 ORDER BY r.id_transacao_recebimento)SQL");
}

std::vector<ChequeRecebido> ChequesRecebidos(qint64 idTransacaoTipoBaixa)
{
    auto q = ks::Abre(TextoChequesRecebidos(), {{"id_transacao_tipo_baixa", idTransacaoTipoBaixa}});
    std::vector<ChequeRecebido> cheques;
    // The values go in by position, so their order must follow the fields of ChequeRecebido;
    // swapping two texts such as agency and account would still compile.
    for (; !q->Eof(); q->Next())
        cheques.push_back({q->FieldByName("ID_TRANSACAO_RECEBIMENTO")->AsLargeInt(),
                           q->FieldByName("CODIGO_BANCO")->AsLargeInt(), q->FieldByName("NOME_BANCO")->AsString(),
                           q->FieldByName("CODIGO_AGENCIA")->AsString(), q->FieldByName("NUMERO_CONTA")->AsString(),
                           q->FieldByName("NUMERO_CHEQUE")->AsString(), q->FieldByName("VALOR")->AsDecimal()});
    return cheques;
}

QString TextoConversoesRecebidas()
{
    // Reads the same table as TextoChequesRecebidos, but by the columns of a title. empresa is
    // joined twice, as emp for the company and as loc for the local company, and codigo_banco must
    // be asked for in the result as codigo_banco_portador.
    return QStringLiteral(R"SQL(SELECT r.id_transacao_recebimento, r.id_transacao_tipo_baixa, r.sequencial_titulo_receber,
       r.sequencial_especie_titulo, e.codigo_especie, e.descricao descricao_especie_titulo,
       r.codigo_empresa, emp.razao_social razao_social_empresa,
       r.codigo_empresa_local, loc.razao_social razao_social_empresa_local, r.codigo_empresa_origem,
       r.numero_titulo, r.codigo_representante, rep.razao_social razao_social_representante,
       r.codigo_empenho, emn.descricao descricao_empenho, r.id_especie_cobranca, ec.descricao descricao_especie_cobranca,
       r.codigo_banco codigo_banco_portador, b.nome nome_banco_portador, r.data_emissao, r.data_vencimento_original,
       r.data_vencimento, r.codigo_indice, i.descricao descricao_indice, r.valor, r.multa, r.mora_diaria, r.desconto,
       r.data_desconto, r.despesas, r.observacao, r.numero_titulo_banco, r.origem,
       r.codigo_cliente_emitente, c.razao_social razao_social_emitente
  FROM korva_fin.transacao_recebimento r
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = r.sequencial_especie_titulo
  LEFT JOIN korva_fis.empresa emp ON emp.codigo_empresa = r.codigo_empresa
  LEFT JOIN korva_fis.empresa loc ON loc.codigo_empresa = r.codigo_empresa_local
  LEFT JOIN korva_fin.representante rep ON rep.codigo_representante = r.codigo_representante
  LEFT JOIN korva_ger.empenho emn ON emn.codigo_empenho = r.codigo_empenho
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = r.id_especie_cobranca
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = r.codigo_banco
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = r.codigo_indice
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente_emitente
 WHERE r.id_transacao_tipo_baixa = :id_transacao_tipo_baixa
 ORDER BY r.id_transacao_recebimento)SQL");
}

std::vector<ConversaoRecebida> ConversoesRecebidas(qint64 idTransacaoTipoBaixa)
{
    auto q = ks::Abre(TextoConversoesRecebidas(), {{"id_transacao_tipo_baixa", idTransacaoTipoBaixa}});
    std::vector<ConversaoRecebida> titulos;
    // As with the cheques, the values go in by position; date() cuts the time off the due date.
    for (; !q->Eof(); q->Next())
        titulos.push_back({q->FieldByName("ID_TRANSACAO_RECEBIMENTO")->AsLargeInt(),
                           q->FieldByName("CODIGO_EMPRESA")->AsLargeInt(), q->FieldByName("NUMERO_TITULO")->AsString(),
                           q->FieldByName("CODIGO_ESPECIE")->AsString(),
                           q->FieldByName("DATA_VENCIMENTO")->AsDateTime().date(), q->FieldByName("VALOR")->AsDecimal()});
    return titulos;
}

bool TemRecebimentos(qint64 idTransacaoTipoBaixa)
{
    return ks::Existe(QStringLiteral("SELECT 1 FROM korva_fin.transacao_recebimento WHERE id_transacao_tipo_baixa = :ID"),
                      {{"ID", idTransacaoTipoBaixa}});
}

bool ExisteTituloDeOutraMoeda(qint64 idTransacaoLiquidacao, qint64 codigoIndice)
{
    // IS DISTINCT FROM counts a title without a currency as one of another currency. For currency
    // 1, titles in 1 and in null give true; with <> the null title would be passed over.
    return ks::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.transacao_titulo_receber ttr
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ttr.sequencial_titulo_receber
 WHERE ttr.id_transacao_liquidacao = :ID
   AND t.codigo_indice IS DISTINCT FROM CAST(:INDICE AS numeric))SQL"),
                      {{"ID", idTransacaoLiquidacao}, {"INDICE", codigoIndice}});
}

std::optional<Conta> ContaPadrao(qint64 codigoTipoBaixa, qint64 empresa, qint64 codigoIndice)
{
    // The conditions on cc make the left join act as an inner one: a default row without an
    // account, or whose account is inactive or in another currency, yields nothing. Rows of the
    // company and rows without company compete alike, and the lowest account key wins.
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT cc.numero_conta, t.sequencial_conta_corrente, t.codigo_historico_bancario
  FROM korva_fin.tipo_baixa_conta_default t
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
 WHERE t.codigo_tipo_baixa = :TIPO
   AND coalesce(t.codigo_empresa, :EMPRESA) = :EMPRESA
   AND cc.ativa = 'S'
   AND cc.codigo_indice = :INDICE
 ORDER BY t.sequencial_conta_corrente)SQL"),
                      {{"TIPO", codigoTipoBaixa}, {"EMPRESA", empresa}, {"INDICE", codigoIndice}});
    if (q->Eof())
        return std::nullopt;
    return Conta{q->FieldByName("NUMERO_CONTA")->AsString(), q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt(),
                 q->FieldByName("CODIGO_HISTORICO_BANCARIO")->AsLargeInt()};
}

qint64 MoedaDaConta(qint64 sequencialContaCorrente)
{
    // An unknown account and one without a currency both give 0, since toLongLong of a null
    // variant is 0.
    return ks::Valor(QStringLiteral("SELECT codigo_indice FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = :C"),
                     {{"C", sequencialContaCorrente}})
        .toLongLong();
}

qint64 HistoricoRecebimentoEmpresa(qint64 empresa)
{
    // As in MoedaDaConta, 0 stands both for an unknown company and for one with no history set.
    return ks::Valor(QStringLiteral("SELECT codigo_historico_recebimento FROM korva_fis.empresa WHERE codigo_empresa = :E"),
                     {{"E", empresa}})
        .toLongLong();
}

QString TextoTitulosPagarSelecionados()
{
    // valor is what valor_aberto gives for :DATA_BASE, not a stored column. nota_devolucao is a
    // count and not a flag; it is 0 for a title without an entry note, since a null key matches no
    // row.
    return QStringLiteral(R"SQL(SELECT t.sequencial_especie_titulo, t.sequencial_titulo_pagar, t.numero_titulo,
       t.data_emissao, t.data_vencimento, f.razao_social favorecido,
       pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, CAST(:DATA_BASE AS date)) valor,
       (SELECT count(*) FROM korva_ven.boletim_ocorrencia_dev b
         WHERE b.sequencial_nota_entrada = t.sequencial_nota_entrada) nota_devolucao
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar IN (SELECT l.numero FROM korva.clausula_in l WHERE l.chave = 99)
 ORDER BY t.data_emissao, t.sequencial_titulo_pagar)SQL");
}

std::vector<TituloPagarSelecionado> TitulosPagarSelecionados(const QDate& dataBase)
{
    // Only the base date is bound; the selection itself must already be in clausula_in under key
    // 99, and an empty one gives an empty vector.
    auto q = ks::Abre(TextoTitulosPagarSelecionados(), {{"DATA_BASE", dataBase}});
    std::vector<TituloPagarSelecionado> titulos;
    for (; !q->Eof(); q->Next())
        titulos.push_back({q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsLargeInt(),
                           q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt(),
                           q->FieldByName("NUMERO_TITULO")->AsString(),
                           q->FieldByName("DATA_EMISSAO")->AsDateTime().date(),
                           q->FieldByName("DATA_VENCIMENTO")->AsDateTime().date(),
                           q->FieldByName("FAVORECIDO")->AsString(),
                           q->FieldByName("VALOR")->AsDecimal(),
                           int(q->FieldByName("NOTA_DEVOLUCAO")->AsLargeInt())});
    return titulos;
}

// Looks at the kinds stored in the transaction, whatever their value, so a row with value 0 counts
// too. A null alert flag counts as no.
static bool ExisteAdiantamentoPedido(qint64 idTransacaoLiquidacao)
{
    return ks::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.transacao_tipo_baixa tr
  JOIN korva_fin.tipo_baixa t ON t.codigo_tipo_baixa = tr.codigo_tipo_baixa
 WHERE tr.id_transacao_liquidacao = :ID
   AND t.exibir_alerta_adiantamento = 1)SQL"),
                      {{"ID", idTransacaoLiquidacao}});
}

bool ExistemAdiantamentos(qint64 idTransacaoLiquidacao)
{
    // Without a kind that asks for the alert, the credits are not searched at all.
    if (!ExisteAdiantamentoPedido(idTransacaoLiquidacao))
        return false;
    // A credit counts while it has neither an identification nor a reversal date. It is matched by
    // client and not by title, so one open credit of a client with a title in the transaction is
    // enough; a transaction without titles gives false.
    return ks::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.credito_indefinido ci
 WHERE ci.tipo = 'A'
   AND ci.data_identificacao IS NULL
   AND ci.data_estorno IS NULL
   AND ci.codigo_cliente IN (SELECT t.codigo_cliente
                               FROM korva_fin.transacao_titulo_receber ttr
                               JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ttr.sequencial_titulo_receber
                              WHERE ttr.id_transacao_liquidacao = :ID))SQL"),
                      {{"ID", idTransacaoLiquidacao}});
}

FiltroTipos FiltroDaMoedaConfigurada(qint64 indiceTitulos)
{
    auto q = ks::Abre(QStringLiteral("SELECT moeda_nacional, moeda_estrangeira1, moeda_estrangeira2, "
                                     "conta_moeda_internacional FROM korva.config_korva LIMIT 1"));
    // Without a configuration row the decision still falls to FiltroDaMoeda, with the three
    // configured currencies as 0 and the last flag off.
    if (q->Eof())
        return FiltroDaMoeda(indiceTitulos, 0, 0, 0, false);
    return FiltroDaMoeda(indiceTitulos, q->FieldByName("MOEDA_NACIONAL")->AsLargeInt(),
                         q->FieldByName("MOEDA_ESTRANGEIRA1")->AsLargeInt(), q->FieldByName("MOEDA_ESTRANGEIRA2")->AsLargeInt(),
                         q->FieldByName("CONTA_MOEDA_INTERNACIONAL")->AsLargeInt() == 1);
}

QString ObservacaoTipoBaixa(qint64 idTransacaoTipoBaixa)
{
    // An unknown row and a null observation both give an empty text.
    return ks::Valor(QStringLiteral("SELECT observacao FROM korva_fin.transacao_tipo_baixa "
                                    "WHERE id_transacao_tipo_baixa = :ID"),
                     {{"ID", idTransacaoTipoBaixa}})
        .toString();
}

bool GeraDocSequencialBancario()
{
    // A null flag or a missing configuration row converts to 0 and so gives false.
    return ks::Valor(QStringLiteral("SELECT gera_doc_sequencial_bancario FROM korva.config_korva")).toInt() == 1;
}

}  // namespace korva::liquidacao::tipos::sql
