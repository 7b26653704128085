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

// Runs the operation: checks the account, resets the printer (a printer that
// cannot be reached stops everything), commits the transfer and the row
// together, then prints the line (and a total closing's summaries). The
// message to show, or none.
std::optional<QString> ExecutaOperacaoCaixa(const PedidoOperacaoCaixa& pedido, ImpressoraAutenticacao& impressora);

// Reopens the cash of a settlement transaction (the password already
// proved); the message to show.
QString ReabreCaixaDaTransacao(const QString& transacaoDigitada);

}  // namespace korva::liquidacao
