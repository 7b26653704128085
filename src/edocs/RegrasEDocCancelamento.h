#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The rules of the e-document cancellation dialog, apart from its window:
// which panels show, the justification, the destination-order answers and
// the checks before confirming.
namespace korva::edoc::cancelamento {

enum class Motivo { Desistencia, NovoFaturamento };

// "D" for a withdrawal of the sale, "N" for a new billing.
QString CodigoMotivo(Motivo motivo);

inline constexpr int TamanhoMinimoJustificativa = 15;
// The most a reason typed in the dialog takes.
inline constexpr int TamanhoMaximoJustificativa = 60;

QString MensagemJustificativa();
// The message when the justification is shorter than 15 characters.
std::optional<QString> ValidaJustificativa(const QString& justificativa);

// What decides the panels.
struct Situacao {
    bool datasetAberto = false;
    bool notaFaturamento = false;      // the manager shows its load tab
    bool exigeRecepcao = false;        // EXIGE_RECEPCAO_CANCELAMENTO = 1
    bool recepcaoAutomatica = false;   // REALIZA_RECEPCAO_AUTO = 1
    int qtdComLeitor = 0;              // selected documents with reader items
    Motivo motivo = Motivo::Desistencia;
};

struct Paineis {
    bool motivo = false;
    bool recepcao = false;
    bool recepcaoHabilitada = false;
    bool pedidoDestino = false;
    bool pedidoDestinoHabilitado = false;
    bool grade = false;
    bool colunaRecepcao = false;
    bool colunaRecepcaoEditavel = false;
    bool colunaPedidoDestino = false;
    // The transfer button with its check box, or the grid's transfer columns.
    bool botaoTransferencia = false;
    bool colunasTransferencia = false;
};

// At show: the parameters' panels, then the motive and the transfer controls.
Paineis PaineisAoMostrar(const Situacao& situacao);
// On a motive click: the panels as they were, changed for the new motive.
void AplicaMotivo(Paineis& paineis, const Situacao& situacao);
void AplicaTransferencia(Paineis& paineis, const Situacao& situacao);

// The order query of a destination order.
struct PedidoDestino {
    int total = 0;                  // approved with a load
    int expedido = 0;               // the load's EXPEDIDO
    int expedidoPedido = 0;         // batches of the load's other orders
    int expedidoPedidoAtual = 0;    // batches of this order
    bool itemGrupoProduto = false;  // an item is in a product group
    bool primeiroItemComposicao = false;
};

struct Recusa {
    QString mensagem;
    bool limpaDestino = false;  // the typed destination is cleared
};

// The destination-order check on an order already read.
std::optional<Recusa> AvaliaPedidoDestino(const PedidoDestino& pedido);

QString MensagemMesmoPedido();
// ValidaPedido: the destination typed for the single document.
// `expedidoPedidoAtual` reads the batches of an order (asked only when needed).
std::optional<QString> ValidaPedido(qint64 origem, qint64 destino, qint64 destinoAnterior,
                                    const std::function<int(qint64)>& expedidoPedidoAtual);

QString MensagemRecepcaoNaoEncerrada(bool gradeEmUso, const QString& documento);

// A row of the per-document grid.
struct LinhaDocumento {
    QString documento;
    qint64 recepcao = 0;
    qint64 pedidoDestino = 0;
    int finalizada = 0;
};

enum class Foco { Nenhum, Recepcao, PedidoDestino };

struct Impedimento {
    QString mensagem;
    Foco foco = Foco::Nenhum;
    bool erro = false;  // shown as an error, not a warning
};

struct Confirmacao {
    QString justificativa;
    bool notaFaturamento = false;
    bool motivoEscolhido = true;
    Motivo motivo = Motivo::Desistencia;
    bool gradeEmUso = false;
    bool existeLeitor = false;
    bool exigeRecepcao = false;
    QString recepcao;        // the reception edit
    QString pedidoDestino;   // the destination edit
    bool painelTransferencia = false;  // the check box's panel is shown
    bool transferenciaFeita = false;   // the check box
    std::vector<LinhaDocumento> linhas;  // the grid's rows, when in use
};

QString MensagemTransferenciaPendente();
QString MensagemTransferenciaIncompleta();
// Why "&OK" cannot confirm yet, or nothing. The finished-transfer check
// holds for a new billing only: a withdrawal moves no goods.
std::optional<Impedimento> ValidaConfirmacao(const Confirmacao& confirmacao);

// The number typed in an edit; 0 when empty.
qint64 NumeroDigitado(const QString& texto);

struct Dados {
    QString motivo;
    qint64 recepcao = 0;
    qint64 pedidoDestino = 0;
};
// lerDadosCancelamento: the reception only for a withdrawal, the destination
// only for a new billing.
Dados LeDados(Motivo motivo, const QString& recepcao, const QString& pedidoDestino);


}  // namespace korva::edoc::cancelamento
