#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// What the settlement detail window reads of the window that opened it,
// while it is open: the local company, the company (0 = all), the base
// date, the current title's rate and the default printer's name.
namespace korva::liquidacao {

class OrigemLiquidacao {
public:
    virtual ~OrigemLiquidacao() = default;
    virtual qint64 EmpresaLocal() const = 0;
    virtual qint64 Empresa() const = 0;
    virtual QDate DataBase() const = 0;
    virtual platform::Decimal TcValor() const = 0;
    virtual QString ImpressoraPadrao() const = 0;
    // A title joined the settlement from the detail: the opener reads its
    // list (with the titles' currencies) again. Nothing by default.
    virtual void AtualizaSelecao() {}
};

// The printer name as the detail window compares it ("bematech"): right
// aligned and cut to 8 characters; empty without a default printer.
QString ImpressoraPadrao(const QString& nomeImpressora);

}  // namespace korva::liquidacao
