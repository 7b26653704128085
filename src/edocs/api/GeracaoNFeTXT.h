#pragma once

#include "platform/core/Exceptions.h"

#include <QList>
#include <QString>

class QObject;

// The NF-e text file for the outside emitter as the incoming-invoice lists
// reach it: their print of an invoice the company issues itself calls
// gerarNFe with that one invoice, kind "ES", no forced first number (-1) and
// the interactive mode (1). A window per call, owned by Dono and released
// afterwards; failures reach the caller with their step's message.
namespace korva::edoc {

class GeracaoNFeTXT {
public:
    virtual ~GeracaoNFeTXT() = default;
    virtual void gerarNFe(QObject* Dono, const QList<qint64>& nronf, int count, const QString& tpnf, double nfini,
                          int funcaoEmissor) = 0;
};

namespace registro {
inline GeracaoNFeTXT* geracaoNFeTXT = nullptr;
}

inline void RegistraGeracaoNFeTXT(GeracaoNFeTXT* g) { registro::geracaoNFeTXT = g; }

inline GeracaoNFeTXT& GeracaoNFeTXTRegistrada()
{
    if (!registro::geracaoNFeTXT)
        throw platform::Exception(QStringLiteral("A geração do arquivo NF-e não está disponível nesta instalação."));
    return *registro::geracaoNFeTXT;
}

}  // namespace korva::edoc
