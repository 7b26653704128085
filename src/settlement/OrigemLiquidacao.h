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
    // The company whose accounts (and its branches') the account checks and
    // look-ups take: the chosen one, or the local company when every company
    // ("<Todas>", 0) is chosen, which has no account of its own.
    qint64 EmpresaDasContas() const { return Empresa() != 0 ? Empresa() : EmpresaLocal(); }
    // A title joined the settlement from the detail: the opener reads its
    // list (with the titles' currencies) again. Nothing by default.
    virtual void AtualizaSelecao() {}
};

// The printer name as the detail window compares it ("bematech"): right
// aligned and cut to 8 characters; empty without a default printer.
QString ImpressoraPadrao(const QString& nomeImpressora);

}  // namespace korva::liquidacao
