#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"
#include "src/settlement/SQLTipoBaixaLiquidacao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The receipt kinds of one settlement transaction as the detail window's
// kind panel shows them: one row per kind, each amount stored as soon as the
// row is posted.
namespace korva::liquidacao::tipos {

struct LinhaTipoBaixa {
    qint64 codigo = 0;
    QString descricao;
    QString tipo;
    platform::Decimal valor;
    qint64 idTransacaoTipoBaixa = 0;  // 0 while the kind has no row
    platform::Decimal trocoCheque;
    bool recebimentoGraos = false;
    qint64 idArmazem = 0;
    bool exibirAlertaAdiantamento = false;
    QString numeroComprovanteRetencao;
    QDate dataPagamento;
    QString numeroFatura;
    bool emEdicao = false;  // typed and not yet stored
};

// What the transaction being settled brings to its kinds.
struct TransacaoDosTipos {
    qint64 idTransacaoLiquidacao = 0;
    qint64 codigoEmpresa = 0;
    qint64 codigoIndice = 0;
    bool temMoedaEstrangeira1 = false;
    QString numeroContaTransacao;
    qint64 contaTransacao = 0;
    int quantidadeTitulos = 0;
    QString numeroUltimoTitulo;
};

// The first values of a bank receipt made for a new kind B.
struct NovoRecebimentoBanco {
    qint64 idTransacaoRecebimento = 0;  // the stored row; 0 when it could not be stored
    qint64 idTransacaoTipoBaixa = 0;
    platform::Decimal valor;
    QString documento;
    qint64 sequencialMovimentoBancario = 0;  // 0 unless numbered from the movements
    std::optional<Conta> conta;
    qint64 codigoHistorico = 0;
    QString codigoEspecieMovimento;  // the history's
};

struct ResultadoPostagem {
    bool gravado = false;
    Lancamento lancamento = Lancamento::Nenhum;
    std::optional<QString> erro;  // the message shown; the row stays in edit
    std::optional<NovoRecebimentoBanco> recebimentoBanco;
    bool destravaPainel = false;  // the kind's panel opens for its details
};

class TiposBaixaLiquidacao {
public:
    using Gravador = std::function<void(const sql::LancamentoTipoBaixa&)>;
    explicit TiposBaixaLiquidacao(Gravador gravador = sql::GeraTransacaoTipoBaixa);

    // Reads the kinds of the transaction. The first filter given stays in
    // force for the life of the list.
    void Abre(const TransacaoDosTipos& transacao, FiltroTipos filtro);
    const std::vector<LinhaTipoBaixa>& Linhas() const { return linhas_; }
    const TransacaoDosTipos& Transacao() const { return transacao_; }
    int Procura(qint64 codigoTipoBaixa) const;  // -1 when not listed

    // The cashier types an amount, change or voucher fields: the row is in edit.
    void AlteraValor(int linha, const platform::Decimal& valor);
    void AlteraTroco(int linha, const platform::Decimal& troco);
    void AlteraRetencao(int linha, const QString& comprovante, const QDate& dataPagamento, const QString& fatura);

    // The currency check run on every key and before posting: the message
    // when the row's kind must share the titles' currency and does not (the
    // amount is then set back to 0).
    std::optional<QString> ConfereMoedaDaLinha(int linha);

    // Stores the row through the server routine. A refusal or failure leaves
    // the row in edit with what was typed, its key as before and nothing stored.
    ResultadoPostagem Posta(int linha);

    platform::Decimal TotalRecebido() const { return totalRecebido_; }
    platform::Decimal TotalTitulos() const { return totalTitulos_; }
    void AtualizaTotais();
    bool OkHabilitado() const { return tipos::OkHabilitado(totalRecebido_, totalTitulos_); }
    bool MoedaRecebimentoEditavel() const { return tipos::MoedaRecebimentoEditavel(totalRecebido_); }

private:
    NovoRecebimentoBanco RecebimentoBancoPara(const LinhaTipoBaixa& linha) const;
    // Stores the new kind's bank receipt with its first values.
    void GravaRecebimentoBanco(NovoRecebimentoBanco& recebimento) const;

    Gravador gravador_;
    std::optional<FiltroTipos> filtro_;
    TransacaoDosTipos transacao_;
    std::vector<LinhaTipoBaixa> linhas_;
    platform::Decimal totalRecebido_, totalTitulos_;
};

}  // namespace korva::liquidacao::tipos
