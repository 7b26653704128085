#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// Rules of the "Títulos Pagos" tab that need no window: which buttons a
// payment row allows and how a row is cancelled.
namespace korva::pagamento {

inline const char* const kPerguntaCancelarBaixa = "Você deseja realmente cancelar a baixa ?";
inline const char* const kMovimentoConciliado =
    "ATENÇÃO: Este pagamento está vinculado à um movimento bancário que esta conciliado! Para cancelar o pagamento é "
    "necessário desfazer a conciliação.";
inline const char* const kCancelarTodosTitulos =
    "ATENÇÃO: Para o cancelamento deste movimento é necessário cancelar todos os títulos que estão nos detalhes abaixo!";
inline const char* const kPagamentoEletronico =
    "ATENÇÃO: Este pagamento está vinculado à um pagamento eletrônico e não poderá ser cancelado !";
inline const char* const kBaixaConversao =
    "Atenção! Baixas realizadas atraves do processo de conversão não podem ser canceladas. A conversão deverá ser "
    "desfeita e a baixa será cancelada automaticamente.";
inline const char* const kRetencaoParcial =
    "ATENÇÃO! Não é permitido fazer cancelamento ou modificação de titulos parcial quando houver retenção.";
inline const char* const kTrocaConciliado =
    "Atenção! Não é possível fazer a troca do Cheque pois o movimento já está conciliado! Verifique!";
inline const char* const kOperacaoCancelada = "Operação cancelada!";
// Refusals of our own (no text of the original covers them).
inline const char* const kSemPermissaoCancelar =
    "ATENÇÃO: O usuário não tem permissão para cancelar ou estornar pagamentos!";
inline const char* const kEspeciesNaoPermitidas =
    "ATENÇÃO: Este movimento também paga títulos de espécies não liberadas ao usuário e não pode ser cancelado!";
// The payment was cancelled by another clerk since the list was read.
inline const char* const kBaixaJaCancelada = "A baixa deste título já foi cancelada por outro usuário.";

// One row of Q_Cheque.
struct LinhaPagamento {
    qint64 movimento = 0;  // 0: a payment without bank movement
    qint64 contaCorrente = 0;
    QDate data;
    QString especie;  // "CHE": a company cheque
    std::optional<qint64> codigoTipoBaixa;
    QString tipo;  // write-off kind: 'T' received cheques, 'CD' offset, ...
    QString documento, nominal, situacao;
    platform::Decimal valor;
    qint64 titulo = 0;             // single invoice payment only
    qint64 idPagamentoFatura = 0;  // payment key, or transaction key for 'T' and 'CD'
    QString origem;                // ORIGEM_LANCAMENTO ('LTP' an offset)

    bool Bancario() const { return movimento != 0; }
    bool Transacao() const { return tipo == QLatin1String("T"); }
    bool Compensacao() const { return origem == QLatin1String("LTP"); }
};

struct BotoesTitulosPagos {
    bool cancelarMovimento = false;  // SpeedButton2
    bool modifica = false;           // b_modifica
    bool cancelarTitulo = false;     // SpeedButton4
    bool estornar = false;           // b_estornar
    bool trocar = false;             // b_trocar
    bool detalheVisivel = false;     // b_DetalheLiquidacao
    bool painelCheques = false;      // Pn_Cheques
    bool operator==(const BotoesTitulosPagos&) const = default;
};

// The buttons after the tab's search and its row change; no row: all off.
// `tipoBaixaPermitido`: the row's write-off kind exists and the user may use it.
BotoesTitulosPagos BotoesDaLinha(const LinhaPagamento* linha, int permiteCancelar, bool tipoBaixaPermitido);

// How a row is cancelled.
enum class FormaCancelamento {
    Movimento,   // a bank movement with its title
    Fatura,      // a single invoice payment (origin 'LTP': its offsets first)
    Compensacao, // an offset transaction ('CD'): its offsets, no single payment
    Transacao,   // a payment with received cheques ('T')
};
FormaCancelamento FormaDoCancelamento(const LinhaPagamento& linha);

// The text a failed cancellation raises.
QString MensagemCancelamento(const QString& falha);

}  // namespace korva::pagamento
