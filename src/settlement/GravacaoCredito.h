#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The save of an unidentified credit from the list's dataset: in one
// transaction, the return movement of a 'V' credit (once), the checks, the
// movement data handed to the database and the credit row itself.
namespace korva::liquidacao::credito {

struct CreditoEditado {
    bool novo = false;
    qint64 id = 0;
    qint64 empresa = 0;
    // The movement data (the database makes or follows the movement).
    qint64 contaCorrente = 0;
    QDate data;
    std::optional<qint64> codigoHistorico;
    QString codigoEspecieMovimento, documento;
    std::optional<qint64> codigoTipoBaixa;
    platform::Decimal valor;
    QString origem = QStringLiteral("M");
    QString tipo = QStringLiteral("I");
    QString tipoCriacao;
    QDateTime dataAlteracaoTipo;
    std::optional<qint64> codigoCliente, clientePrimeiraIdentificacao;
    std::optional<qint64> historicoDevolucao;
    QString especieDevolucao, documentoDevolucao;
    QDateTime dataDevolucao;
    std::optional<qint64> movimentoDevolucao;
};

// The refusal shown to the user, nothing written; none when saved (the
// credit's return movement key is then filled in).
std::optional<QString> GravaCredito(CreditoEditado& c);

}  // namespace korva::liquidacao::credito
