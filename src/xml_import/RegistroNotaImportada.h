#pragma once

#include <QString>
#include <QtGlobal>

#include "platform/core/Exceptions.h"

namespace korva::xml {

// The incoming-invoice register as the import's save reaches it: the import
// does not know the register's windows, the library wires them in.
class RegistroNotaImportada {
public:
    virtual ~RegistroNotaImportada() = default;
    // Whether the invoice list is open (the new invoice then opens in its detail).
    virtual bool ListaAberta() = 0;
    // The list reopened on the new invoice, which the detail takes as just imported.
    virtual void PosicionaNota(qint64 codigoEmpresa, qint64 sequencialNotaEntrada) = 0;
    // The detail's close action on that invoice; raises what it refuses.
    virtual void FechaNota() = 0;
    // The detail window opened modally on it.
    virtual void AbreNota() = 0;
    // The title number of the contract parcel chosen for the invoice, which
    // the detail takes when it next opens a contract-expense invoice.
    virtual void DefineNumeroTituloContrato(const QString& numeroTitulo) = 0;
};

// An unattended import (Multi CT-e) whose invoice was committed but whose close
// action refused: not a failure of the import.
class EImportadaComInconsistencias : public platform::Exception {
public:
    EImportadaComInconsistencias() : platform::Exception(QStringLiteral("Multi CTe importado com inconsistências")) {}
};

// The register the library wired (none: the save only writes and tells).
RegistroNotaImportada* RegistroNotasImportadas();
void DefineRegistroNotasImportadas(RegistroNotaImportada* registro);

}  // namespace korva::xml
