#pragma once

#include "platform/core/Decimal.h"
#include "src/records/cash/CaixaFinanceira.h"

#include <QDate>
#include <QString>

#include <optional>

namespace korva::liquidacao {

class ImpressoraAutenticacao;

inline const QString kContaCaixaInvalida = QStringLiteral("Número de Conta Corrente Inválido !");
inline const QString kSenhaInvalida = QStringLiteral("Senha inválida !");
inline const QString kTransacaoNaoEncontrada = QStringLiteral("Transação não encontrada!");
inline const QString kCaixaNaoFechado = QStringLiteral("Caixa referente a esta transação ainda não foi fechado!");
inline const QString kCaixaReaberto = QStringLiteral("Caixa reaberto com sucesso!");

// Refusals of an operation or a posting that the cash's state, read under its
// lock, does not allow: nothing is written.
QString MensagemCaixaJaAberto(const QString& numeroConta);
QString MensagemCaixaFechado(const QString& numeroConta);

// The operations of the cash window, in the order of its radio group.
enum class OperacaoCaixa { Abertura = 0, Transferencia = 1, Fechamento = 2, FechamentoParcial = 3 };

// Which operations the state of the cash allows, and the one then selected.
struct OperacoesPermitidas {
    bool abertura = false, transferencia = false, fechamento = false, fechamentoParcial = false;
    OperacaoCaixa selecionada = OperacaoCaixa::Abertura;
};
OperacoesPermitidas PermitidasPelaSituacao(const QString& situacao, OperacaoCaixa selecionada);

// "Transferência Automática" is offered for a transfer and a total closing.
bool OfereceTransferencia(OperacaoCaixa operacao);

// The row a cash operation writes: kind, title, amount and number.
struct LinhaOperacao {
    QString tipo;
    QString titulo;
    platform::Decimal valor;      // amount printed
    platform::Decimal valorLinha;  // VALOR stored
    qint64 sequencial = 0;         // SEQUENCIAL stored
};
// valorTransferencia and enviar matter only for a transfer.
LinhaOperacao LinhaDaOperacao(OperacaoCaixa operacao, const registros::EstadoCaixa& estado,
                              const platform::Decimal& valorTransferencia, bool enviar);

// A cash operation asked for by the cash window.
struct PedidoOperacaoCaixa {
    OperacaoCaixa operacao = OperacaoCaixa::Abertura;
    qint64 empresa = 0;            // the chosen company, as the line prints it (0: all)
    qint64 empresaDasContas = 0;   // whose accounts the cash account is checked among
    bool utilizaEmpresaLocal = false;
    QString numeroConta;
    bool imprime = false;  // the print switch
    bool transferir = false;  // "Transferência Automática" ticked and enabled
    registros::TransferenciaCaixa transferencia;  // origin filled from numeroConta
    QString usuario;
    QDate data;
};

// What a cash operation came to: the message to show, or none; refused when
// nothing was done and the window stays for another try.
struct ResultadoOperacaoCaixa {
    std::optional<QString> mensagem;
    bool recusada = false;
};

// Runs the operation: checks the account, locks its cash and holds the
// operation to the state read under the lock (an opening of an open cash,
// or any other operation on a closed one, is refused), resets the printer
// (a printer that cannot be reached stops everything), commits the transfer
// and the row together, then prints the line (and a total closing's
// summaries).
ResultadoOperacaoCaixa ExecutaOperacaoCaixa(const PedidoOperacaoCaixa& pedido, ImpressoraAutenticacao& impressora);

// Reopens the cash of a settlement transaction (the password already
// proved); the message to show.
QString ReabreCaixaDaTransacao(const QString& transacaoDigitada);

}  // namespace korva::liquidacao
