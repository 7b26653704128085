/*
 * Holds the receipt kinds of one settlement transaction as rows in memory, takes the edits typed
 * into them and posts them one at a time. Abre must run first, as it sets the transaction and the
 * rows that the other methods work on. The edit methods change memory only; Posta checks the row,
 * hands it to the injected writer, refreshes the totals from the database and then keeps the bank
 * receipt in step for kinds of the bank panel. Failures caught while posting are returned in the
 * result.
 */
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/TiposBaixaLiquidacao.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

#include <exception>

namespace korva::liquidacao::tipos {

using platform::Decimal;

TiposBaixaLiquidacao::TiposBaixaLiquidacao(Gravador gravador) : gravador_(std::move(gravador)) {}

// Rebuilds the rows from the database, so edits not yet posted are dropped and row indexes
// obtained earlier may no longer fit.
void TiposBaixaLiquidacao::Abre(const TransacaoDosTipos& transacao, FiltroTipos filtro)
{
    // The first filter given is kept for the life of the object; a later call reloads with it and
    // ignores its own argument.
    if (!filtro_)
        filtro_ = filtro;
    transacao_ = transacao;
    QString texto = sql::TextoTiposBaixa();
    // The window is statement text and not a value, so it replaces the marker before opening while
    // the two ids are bound.
    texto.replace(QLatin1String(sql::kMarcadorFiltro), TextoFiltro(*filtro_));
    auto q = korva::sql::Abre(texto, {{"id_transacao_liquidacao", transacao.idTransacaoLiquidacao},
                                      {"codigo_empresa", transacao.codigoEmpresa}});
    linhas_.clear();
    for (; !q->Eof(); q->Next()) {
        LinhaTipoBaixa l;
        l.codigo = q->FieldByName("CODIGO_TIPO_BAIXA")->AsLargeInt();
        l.descricao = q->FieldByName("DESCRICAO")->AsString();
        l.tipo = q->FieldByName("TIPO")->AsString();
        l.valor = q->FieldByName("VALOR")->AsDecimal();
        l.idTransacaoTipoBaixa = q->FieldByName("ID_TRANSACAO_TIPO_BAIXA")->AsLargeInt();
        l.trocoCheque = q->FieldByName("VALOR_TROCO_CHEQUE")->AsDecimal();
        l.recebimentoGraos = q->FieldByName("RECEBIMENTO_GRAOS")->AsLargeInt() == 1;
        l.idArmazem = q->FieldByName("ID_ARMAZEM")->AsLargeInt();
        l.exibirAlertaAdiantamento = q->FieldByName("EXIBIR_ALERTA_ADIANTAMENTO")->AsLargeInt() == 1;
        l.numeroComprovanteRetencao = q->FieldByName("NUMERO_COMPROVANTE_RETENCAO")->AsString();
        l.dataPagamento = q->FieldByName("DATA_PAGAMENTO")->AsDateTime().date();
        l.numeroFatura = q->FieldByName("NUMERO_FATURA")->AsString();
        linhas_.push_back(l);
    }
    AtualizaTotais();
}

// Gives the index that the edit methods and Posta expect. Check for -1 before passing it on: their
// at() throws std::out_of_range for it.
int TiposBaixaLiquidacao::Procura(qint64 codigoTipoBaixa) const
{
    for (int i = 0; i < int(linhas_.size()); ++i)
        if (linhas_[i].codigo == codigoTipoBaixa)
            return i;
    return -1;
}

// The new amount stays in memory, flagged as being edited, until Posta stores it; the totals don't
// move before then.
void TiposBaixaLiquidacao::AlteraValor(int linha, const Decimal& valor)
{
    linhas_.at(linha).valor = valor;
    linhas_.at(linha).emEdicao = true;
}

void TiposBaixaLiquidacao::AlteraTroco(int linha, const Decimal& troco)
{
    linhas_.at(linha).trocoCheque = troco;
    linhas_.at(linha).emEdicao = true;
}

void TiposBaixaLiquidacao::AlteraRetencao(int linha, const QString& comprovante, const QDate& dataPagamento,
                                          const QString& fatura)
{
    LinhaTipoBaixa& l = linhas_.at(linha);
    l.numeroComprovanteRetencao = comprovante;
    l.dataPagamento = dataPagamento;
    l.numeroFatura = fatura;
    l.emEdicao = true;
}

// The query for other currencies runs only when the kind, amount and transaction call for the
// check. On a mismatch the typed amount is reset to zero in the row, so the caller has to show the
// row again along with the message.
std::optional<QString> TiposBaixaLiquidacao::ConfereMoedaDaLinha(int linha)
{
    LinhaTipoBaixa& l = linhas_.at(linha);
    if (!ConfereMoeda(l.tipo, l.valor, transacao_.temMoedaEstrangeira1))
        return std::nullopt;
    if (!sql::ExisteTituloDeOutraMoeda(transacao_.idTransacaoLiquidacao, transacao_.codigoIndice))
        return std::nullopt;
    l.valor = Decimal();
    return MensagemMoedaDiferente();
}

// Both totals come from stored data, not from the rows in memory, so this has to run after a write
// for the new amount to count.
void TiposBaixaLiquidacao::AtualizaTotais()
{
    totalTitulos_ = sql::TotalTitulos(transacao_.idTransacaoLiquidacao);
    totalRecebido_ = sql::TotalTiposBaixa(transacao_.idTransacaoLiquidacao);
}

NovoRecebimentoBanco TiposBaixaLiquidacao::RecebimentoBancoPara(const LinhaTipoBaixa& linha) const
{
    NovoRecebimentoBanco r;
    r.idTransacaoTipoBaixa = linha.idTransacaoTipoBaixa;
    r.valor = linha.valor;
    const bool sequencial = sql::GeraDocSequencialBancario();
    // Taken before the document is built, because the document number may be made from it.
    if (sequencial)
        r.sequencialMovimentoBancario = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_MOVIMENTO_BANCARIO"));
    r.documento = DocumentoRecebimentoBanco(sequencial, r.sequencialMovimentoBancario, transacao_.quantidadeTitulos,
                                            transacao_.numeroUltimoTitulo);
    const std::optional<Conta> padrao =
        sql::ContaPadrao(linha.codigo, transacao_.codigoEmpresa, transacao_.codigoIndice);
    std::optional<Conta> daTransacao;
    if (transacao_.contaTransacao != 0)
        daTransacao = Conta{transacao_.numeroContaTransacao, transacao_.contaTransacao, 0};
    r.conta = ContaRecebimentoBanco(padrao, daTransacao, sql::MoedaDaConta(transacao_.contaTransacao),
                                    transacao_.codigoIndice);
    r.codigoHistorico = r.conta ? r.conta->codigoHistorico : 0;
    // The chosen account's history comes first and the company's is the fallback, also when there
    // is no account. If both are 0, the species is left unset.
    if (r.codigoHistorico == 0)
        r.codigoHistorico = sql::HistoricoRecebimentoEmpresa(transacao_.codigoEmpresa);
    if (r.codigoHistorico != 0)
        r.codigoEspecieMovimento = sql::EspecieDoHistorico(r.codigoHistorico);
    return r;
}

void TiposBaixaLiquidacao::GravaRecebimentoBanco(NovoRecebimentoBanco& r) const
{
    registros::liquidacao::RecebimentoBanco linha;
    linha.id = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TRANSACAO_RECEBIMENTO"));
    linha.tipoBaixa = r.idTransacaoTipoBaixa;
    linha.conta = r.conta ? r.conta->sequencial : 0;
    linha.historico = r.codigoHistorico;
    linha.especie = r.codigoEspecieMovimento;
    linha.movimentoBancario = r.sequencialMovimentoBancario;
    linha.documento = r.documento;
    linha.valor = r.valor;
    sql::GravaRecebimentoBanco(linha);
    // Set only after the save, so a receipt whose save threw doesn't carry the id of a row that
    // was never stored.
    r.idTransacaoRecebimento = linha.id;
}

ResultadoPostagem TiposBaixaLiquidacao::Posta(int linha)
{
    ResultadoPostagem resultado;
    LinhaTipoBaixa& l = linhas_.at(linha);
    // Refused as typed, nothing stored.
    if (auto recusa = PrimeiraRecusa({RecusaNegativo(l.valor, QStringLiteral("do tipo de baixa")),
                                      RecusaNegativo(l.trocoCheque, QStringLiteral("do troco")),
                                      RecusaDatas({l.dataPagamento})})) {
        resultado.erro = recusa;
        return resultado;
    }
    if (auto recusa = ConfereMoedaDaLinha(linha)) {
        resultado.erro = recusa;
        return resultado;
    }
    // Decided from the row's old id and the amount as the checks left it, before a new id is drawn
    // for a kind without a row.
    resultado.lancamento = ClassificaLancamento(l.idTransacaoTipoBaixa, l.valor);
    try {
        sql::LancamentoTipoBaixa lancamento{l.idTransacaoTipoBaixa, transacao_.idTransacaoLiquidacao, l.codigo, l.valor,
                                            l.trocoCheque, l.numeroComprovanteRetencao, l.dataPagamento, l.numeroFatura};
        if (resultado.lancamento == Lancamento::Novo)
            lancamento.idTransacaoTipoBaixa = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TRANSACAO_TIPO_BAIXA"));
        gravador_(lancamento);
        // Reached only when the writer succeeded, so a failed post keeps the old id and the
        // editing flag and can be posted again. A removed kind goes back to id 0: a row stored
        // under id 50 and then dropped is classified next time as one without a row.
        l.idTransacaoTipoBaixa = resultado.lancamento == Lancamento::Removido ? 0 : lancamento.idTransacaoTipoBaixa;
    } catch (const platform::Exception& e) {
        resultado.erro = e.Message();
        return resultado;
    } catch (const std::exception& e) {
        resultado.erro = QString::fromUtf8(e.what());
        return resultado;
    }
    l.emEdicao = false;
    // Marks the kind itself as stored. A receipt failure further down adds an error but leaves
    // this true, so the caller must read both.
    resultado.gravado = true;
    AtualizaTotais();
    if (resultado.lancamento == Lancamento::Novo) {
        const Painel painel = PainelDoTipo(l.tipo, l.recebimentoGraos);
        resultado.destravaPainel = painel == Painel::Banco || painel == Painel::Cheque || painel == Painel::Conversao
            || painel == Painel::Graos || painel == Painel::Retencao;
        if (painel == Painel::Banco) {
            try {
                // Needs the id given to the row above, since the receipt refers to its kind by it.
                // The result is filled before saving, so the proposed receipt is still there for
                // the caller when the save fails.
                resultado.recebimentoBanco = RecebimentoBancoPara(l);
                GravaRecebimentoBanco(*resultado.recebimentoBanco);
            } catch (const platform::Exception& e) {
                // the kind is stored; its bank receipt is not
                resultado.erro = e.Message();
            }
        }
    } else if (resultado.lancamento == Lancamento::Alterado && PainelDoTipo(l.tipo, l.recebimentoGraos) == Painel::Banco) {
        try {
            // Only the amount follows the change; account, history and document of the existing
            // receipt are not worked out again.
            sql::AtualizaValorRecebimentoBanco(l.idTransacaoTipoBaixa, l.valor);
        } catch (const platform::Exception& e) {
            resultado.erro = e.Message();
        }
    }
    return resultado;
}

}  // namespace korva::liquidacao::tipos
