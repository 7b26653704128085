#pragma once

#include "platform/core/Exceptions.h"

#include <QString>
#include <QThread>

#include <functional>
#include <memory>

namespace korva::liquidacao {

inline const QString kErroComunicacaoImpressora = QStringLiteral("Erro na comunicação com a impressora!");

// The printer could not be reached: nothing was printed.
class ErroImpressora : public platform::Exception {
public:
    ErroImpressora() : platform::Exception(kErroComunicacaoImpressora) {}
};

// The cash register's authentication printer. Every Imprime is one opening
// of the printer: the text (with its control characters) goes out whole, or
// ErroImpressora is thrown and nothing is printed.
class ImpressoraAutenticacao {
public:
    virtual ~ImpressoraAutenticacao() = default;
    virtual void Imprime(const QString& texto) = 0;
    // After a reset: the printer's time to take it before the next opening.
    virtual void AguardaReset() { QThread::msleep(500); }
};

// The installation's printer: the setting Autenticacao/Impressora of
// QSettings("Marvessa", "preferencias"), or the environment variable
// KORVA_IMPRESSORA_AUTENTICACAO over it. A value starting with "/" is a
// device path (or a file standing in for one), anything else a CUPS queue
// printed raw; empty is the default CUPS queue. Text goes out in Windows-1252.
std::unique_ptr<ImpressoraAutenticacao> ImpressoraDaInstalacao();

// Where the windows get their printer from; tests put their doubles here.
using FabricaImpressora = std::function<std::unique_ptr<ImpressoraAutenticacao>()>;
std::unique_ptr<ImpressoraAutenticacao> AbreImpressoraAutenticacao();
void DefineImpressoraAutenticacao(FabricaImpressora fabrica);  // empty: the installation's

}  // namespace korva::liquidacao
