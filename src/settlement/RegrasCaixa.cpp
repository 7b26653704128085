/*
 * Decides which cash operations a situation allows and carries them out, from the account number
 * to the printed slip. ExecutaOperacaoCaixa finds the account, checks its state inside a
 * transaction and resets the printer; then it writes the transfer and the cash line, commits and
 * prints. LinhaDaOperacao gives the type, title and amounts of that line, and a total closing also
 * prints two summaries read from the database. ReabreCaixaDaTransacao goes the other way and
 * reopens the closed cash of a settlement transaction.
 */
#include "src/settlement/RegrasCaixa.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/settlement/ImpressoraAutenticacao.h"
#include "src/settlement/LinhaAutenticacao.h"
#include "src/settlement/SQLLiquidacaoTituloDetalhe.h"

namespace korva::liquidacao {

using platform::Decimal;

// Situation "F" allows only the opening, "A" only the other three, and any other value none. A
// selection that is not allowed is moved: "F" with Fechamento selected gives Abertura, "A" with
// Abertura gives Transferencia. With any other situation the selection stays, though nothing is
// allowed.
OperacoesPermitidas PermitidasPelaSituacao(const QString& situacao, OperacaoCaixa selecionada)
{
    OperacoesPermitidas p;
    const bool aberto = situacao == QLatin1String("A");
    p.abertura = situacao == QLatin1String("F");
    p.transferencia = p.fechamento = p.fechamentoParcial = aberto;
    p.selecionada = selecionada;
    if (p.abertura && selecionada != OperacaoCaixa::Abertura)
        p.selecionada = OperacaoCaixa::Abertura;
    if (aberto && selecionada == OperacaoCaixa::Abertura)
        p.selecionada = OperacaoCaixa::Transferencia;
    return p;
}

bool OfereceTransferencia(OperacaoCaixa operacao)
{
    return operacao == OperacaoCaixa::Transferencia || operacao == OperacaoCaixa::Fechamento;
}

// Amounts are taken without a change of sign: the direction of a transfer is in the type alone,
// "-" when sent and "+" when received. With a balance of 350,00 both closings carry 350,00 and
// differ in type, "F" or "P"; the opening carries zero. Only the transfer and the total closing
// take the last sequential, the others 0.
LinhaOperacao LinhaDaOperacao(OperacaoCaixa operacao, const registros::EstadoCaixa& estado,
                              const Decimal& valorTransferencia, bool enviar)
{
    LinhaOperacao l;
    switch (operacao) {
    case OperacaoCaixa::Abertura:
        l = {QStringLiteral("A"), QStringLiteral("**** ABERTURA LOCAL DE CAIXA ****"), Decimal(), Decimal(), 0};
        break;
    case OperacaoCaixa::Transferencia:
        l = {enviar ? QStringLiteral("-") : QStringLiteral("+"), QStringLiteral("**** TRANSFERENCIA DE CAIXA ****"),
             valorTransferencia, valorTransferencia, estado.ultimoSequencial};
        break;
    case OperacaoCaixa::Fechamento:
        l = {QStringLiteral("F"), QStringLiteral("**** FECHAMENTO TOTAL DE CAIXA ****"), estado.saldo, estado.saldo,
             estado.ultimoSequencial};
        break;
    case OperacaoCaixa::FechamentoParcial:
        l = {QStringLiteral("P"), QStringLiteral("**** FECHAMENTO PARCIAL DE CAIXA ****"), estado.saldo, estado.saldo, 0};
        break;
    }
    return l;
}

namespace {

// The first summary of a total closing: the settlement kinds of the
// period's transactions.
QString ResumoPorTipoDeBaixa(qint64 idAbertura)
{
    QString texto = AberturaResumo(QStringLiteral("RESUMO POR TIPO DE BAIXA"));
    Decimal total;
    auto tipos = korva::sql::Abre(QStringLiteral(
        "SELECT lpad(tb.codigo_tipo_baixa::text, 2, '0') codigo, coalesce(tb.descricao, '') descricao, sum(tr.valor) valor "
        "  FROM korva_fin.transacao_liquidacao t "
        "  JOIN korva_fin.transacao_tipo_baixa tr ON tr.id_transacao_liquidacao = t.id_transacao_liquidacao "
        "  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = tr.codigo_tipo_baixa "
        " WHERE t.id_caixa_abertura = CAST(:abertura AS numeric) "
        " GROUP BY tb.codigo_tipo_baixa, tb.descricao ORDER BY tb.codigo_tipo_baixa"),
        {{"abertura", idAbertura}});
    // With no rows the summary still gets its notice, a zero total and its closing.
    if (tipos->Eof())
        texto += LinhaResumoInexistente();
    for (; !tipos->Eof(); tipos->Next()) {
        const Decimal valor = tipos->FieldByName(QStringLiteral("valor"))->AsDecimal();
        total = total + valor;
        // Code 2, blank 1, description cut or filled to 30 and 9 blanks make 42 characters before
        // the amount, the same width as the 30 and 12 in ResumoDeTransferencias.
        texto += LinhaResumo(tipos->FieldByName(QStringLiteral("codigo"))->AsString() + u' '
                                 + tipos->FieldByName(QStringLiteral("descricao"))->AsString().left(30).leftJustified(30)
                                 + QString(9, u' '),
                             valor);
    }
    return texto + LinhaResumoTotal(total) + FechamentoResumo();
}

// The second: the period's transfers by history and destination.
QString ResumoDeTransferencias(qint64 conta, qint64 idAbertura)
{
    // EXISTS counts a transfer once even when several cash rows match it. The '%TRANSF%' filter
    // relies on the title LinhaDaOperacao gives a transfer, so the two must change together. The
    // grouping includes the destination, which is not printed: two destinations under one history
    // give two lines with the same description.
    QString texto = AberturaResumo(QStringLiteral("RESUMO DE TRANSFERENCIA POR DESTINO"));
    Decimal total;
    // The transfers from the account that a transfer row of this cash period
    // (newer than its opening, not the closing) matches by date and value.
    auto transf = korva::sql::Abre(QStringLiteral(
        "SELECT coalesce(h.descricao, '') descricao, sum(x.valor) valor "
        "  FROM korva_fin.transferencia_bancaria x "
        "  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = x.codigo_historico_bancario "
        " WHERE x.sequencial_conta_origem = CAST(:conta AS numeric) "
        "   AND EXISTS (SELECT 1 FROM korva_fin.caixa_financeira c "
        "                WHERE c.sequencial_conta_corrente = CAST(:conta AS numeric) "
        "                  AND c.id_caixa_financeira > CAST(:abertura AS numeric) AND c.tipo <> 'F' "
        "                  AND c.linha_impressa LIKE '%TRANSF%' "
        "                  AND CAST(c.data AS date) = CAST(x.data AS date) AND c.valor = x.valor) "
        " GROUP BY h.descricao, x.codigo_historico_bancario, x.sequencial_conta_destino ORDER BY 1, 2"),
        {{"conta", conta}, {"abertura", idAbertura}});
    if (transf->Eof())
        texto += LinhaResumoInexistente();
    for (; !transf->Eof(); transf->Next()) {
        const Decimal valor = transf->FieldByName(QStringLiteral("valor"))->AsDecimal();
        total = total + valor;
        texto += LinhaResumo(transf->FieldByName(QStringLiteral("descricao"))->AsString().left(30).leftJustified(30)
                                 + QString(12, u' '),
                             valor);
    }
    return texto + LinhaResumoTotal(total) + FechamentoResumo();
}

}  // namespace

QString MensagemCaixaJaAberto(const QString& numeroConta)
{
    return QStringLiteral("Operação não permitida: o caixa da conta %1 já está aberto.").arg(numeroConta);
}

QString MensagemCaixaFechado(const QString& numeroConta)
{
    return QStringLiteral("Operação não permitida: o caixa da conta %1 está fechado.").arg(numeroConta);
}

// The flag beside the message is true when the account or its state refuses the operation and
// false when the printer fails. An empty result means done. Other exceptions pass to the caller.
ResultadoOperacaoCaixa ExecutaOperacaoCaixa(const PedidoOperacaoCaixa& pedido, ImpressoraAutenticacao& impressora)
{
    const auto conta = sql::ContaRecebedoraPorNumero(pedido.numeroConta, pedido.utilizaEmpresaLocal, pedido.empresaDasContas);
    if (!conta)
        return {kContaCaixaInvalida, true};
    registros::CaixaFinanceira caixa(BancoCompartilhado());
    platform::db::Transaction t(BancoCompartilhado());
    // The window showed the state as it was when the account was read; the
    // operation goes by the state another cashier may have changed since.
    const registros::EstadoCaixa estado = caixa.TravaEstado(t, conta->sequencial);
    // Only "A" counts as open; any other situation takes an opening and refuses the rest.
    const bool aberto = estado.situacao == QLatin1String("A");
    if (pedido.operacao == OperacaoCaixa::Abertura && aberto)
        return {MensagemCaixaJaAberto(conta->numero), true};
    if (pedido.operacao != OperacaoCaixa::Abertura && !aberto)
        return {MensagemCaixaFechado(conta->numero), true};
    try {
        // The printer before anything is written: one that cannot be reached
        // leaves nothing.
        if (pedido.imprime)
            impressora.Imprime(controle::kReset);
    } catch (const ErroImpressora& e) {
        return {QString::fromUtf8(e.what()), false};
    }
    if (pedido.imprime)
        impressora.AguardaReset();
    // Shares the transaction with the cash line below, so both are committed or neither. The
    // origin is the account just checked, whatever the request carried.
    if (pedido.transferir) {
        registros::TransferenciaCaixa tr = pedido.transferencia;
        tr.numeroContaOrigem = conta->numero;
        caixa.Transferencia(t, tr);
    }
    // A tipo of 0 is a sending: a transfer of 200,00 gives type "-" with 200,00, and any other
    // tipo gives "+".
    const LinhaOperacao op = LinhaDaOperacao(pedido.operacao, estado, pedido.transferencia.valor,
                                             pedido.transferencia.tipo == 0);
    CamposAutenticacao campos;
    campos.empresa = pedido.empresa;
    // The printed text gets the last sequential for every operation, while the row takes
    // op.sequencial: with 57 as the last, a partial closing passes 57 to the text and 0 to the
    // row.
    campos.numero = estado.ultimoSequencial;
    campos.data = pedido.data;
    campos.usuario = pedido.usuario;
    campos.valor = op.valor;
    campos.tipo = op.tipo;
    registros::LinhaCaixaFinanceira linha;
    linha.sequencialContaCorrente = conta->sequencial;
    linha.tipo = op.tipo;
    linha.valor = op.valorLinha;
    linha.sequencial = op.sequencial;
    linha.linhaImpressa = LinhaOperacaoCaixa(op.titulo, campos);
    // The cash period: from this user's newest opening of the account.
    const qint64 idAbertura = korva::sql::Valor(QStringLiteral(
        "SELECT max(id_caixa_financeira) FROM korva_fin.caixa_financeira WHERE sequencial_conta_corrente = "
        "CAST(:conta AS numeric) AND tipo = 'A' AND usuario = trim(korva.usuario())"),
        {{"conta", conta->sequencial}}).toLongLong();
    // idAbertura was read before this call, so an opening registered here is not taken for the
    // start of the period. With no opening by this user the null became 0.
    caixa.Registra(t, linha);
    // From here the operation stands. A printer failure below returns its message but undoes
    // nothing, so that message does not mean the operation was refused.
    t.Commit();
    if (!pedido.imprime)
        return {};
    try {
        impressora.Imprime(linha.linhaImpressa);
        // Each summary in an opening of its own.
        if (pedido.operacao == OperacaoCaixa::Fechamento) {
            impressora.Imprime(ResumoPorTipoDeBaixa(idAbertura));
            impressora.Imprime(ResumoDeTransferencias(conta->sequencial, idAbertura));
        }
    } catch (const ErroImpressora& e) {
        return {QString::fromUtf8(e.what()), false};
    }
    return {};
}

QString ReabreCaixaDaTransacao(const QString& transacaoDigitada)
{
    // A text that is no whole number raises the field's refusal.
    const std::optional<qint64> id = registros::InteiroDe(transacaoDigitada.trimmed());
    if (!id)
        return kTransacaoNaoEncontrada;
    // A null situation is read as "F", so a null value here can only mean that no transaction has
    // this id.
    const QVariant situacao = korva::sql::Valor(
        QStringLiteral("SELECT coalesce(pkg_caixa_financeira.situacao(t.sequencial_conta_corrente), 'F') "
                       "FROM korva_fin.transacao_liquidacao t WHERE t.id_transacao_liquidacao = CAST(:id AS numeric)"),
        {{"id", *id}});
    if (situacao.isNull())
        return kTransacaoNaoEncontrada;
    if (situacao.toString() != QLatin1String("F"))
        return kCaixaNaoFechado;
    // Started only after the checks, so a refusal leaves nothing to undo. An exception from Reabre
    // passes to the caller with the commit not reached.
    platform::db::Transaction t(BancoCompartilhado());
    registros::CaixaFinanceira(BancoCompartilhado()).Reabre(t, *id);
    t.Commit();
    return kCaixaReaberto;
}

}  // namespace korva::liquidacao
