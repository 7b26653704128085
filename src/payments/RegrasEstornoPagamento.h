#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// Rules of the payments' reversal, its undo and the paid cheque's
// cancellation and swap, apart from their dialogs.
namespace korva::pagamento {

// A bank history as the reversal reads it; flags stored empty count as 0.
struct HistoricoEstorno {
    QString tipo;  // the species' TIPO
    int gerarMovimentoBancario = 0;
    int transferencia = 0;
    int transferenciaAutomatica = 0;
    int geraMovimentoContrapartida = 0;
    int geraCreditoIndefinido = 0;
};

// Why the history cannot book a reversal, in the order checked; empty when
// it can. Only a flag of 1 refuses.
QString RecusaHistoricoEstorno(const std::optional<HistoricoEstorno>& historico);

// Why the typed species cannot book a reversal (tipo: the species' TIPO,
// none when it does not exist); empty when it can.
QString RecusaEspecieEstorno(const QString& especie, const std::optional<QString>& tipo);

// The question before the reversal: a cheque reverses every title it paid.
QString PerguntaEstorno(bool pagamentoPorCheque);

// The reversal date must be given before the server is called.
QString RecusaDataEstorno(const QDate& data);

// Length of a memo's text as the swap counts it: every line break is the
// two characters CR LF.
int ComprimentoJustificativa(const QString& texto);

// The swap's checks in order (justification, its length, new number, its
// form, the same number as the current document); empty when it may go on.
QString RecusaTrocaCheque(const QString& justificativa, const QString& numeroNovo, const QString& documentoAtual);

// The new cheque number as stored: the typed whole number without leading
// zeros; none when it is no whole number.
std::optional<qint64> NumeroCheque(const QString& texto);

// The period of the reversals' tab.
QString RecusaPeriodoEstornos(const QDate& inicial, const QDate& final_);

// The undo's question for the counter-movement's key.
QString PerguntaDesfazerEstorno(qint64 movimento);

// The undo's failure as the user reads it.
QString ErroDesfazerEstorno(const QString& motivo);

// A cancellation or swap that failed and was rolled back.
QString ErroOperacaoCancelada(const QString& motivo);

// One supplier's line in the advance warning.
QString LinhaAvisoAdiantamento(const QString& razaoSocial, const platform::Decimal& saldo);

inline constexpr const char* kSemPermissaoDesfazer = "Usuário sem permissão para desfazer o estorno da baixa!";
inline constexpr const char* kJustificativaCancelamento = "ATENÇÃO: É necessário informar a justificativa !";
inline constexpr const char* kMovimentoConciliadoTroca =
    "Atenção! Não é possível fazer a troca do Cheque pois o movimento já está conciliado! Verifique!";
inline constexpr const char* kPerguntaImprimirCheque = "Deseja imprimir o Cheque?";

}  // namespace korva::pagamento
