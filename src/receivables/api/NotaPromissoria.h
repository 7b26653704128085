#pragma once

#include "platform/core/Exceptions.h"

#include <QtGlobal>

// What other subsystems reach of the promissory note: the cash register's
// settlement detail prints the note of one of its receipt transactions.
namespace korva::titulo_receber {

class NotaPromissoria {
public:
    virtual ~NotaPromissoria() = default;
    // The note of the receipt transaction (KORVA_FIN.TRANSACAO_RECEBIMENTO),
    // previewed modally.
    virtual void ImprimeNotaDaTransacao(qint64 idTransacaoRecebimento) = 0;
};

namespace registro {
inline NotaPromissoria* notaPromissoria = nullptr;
}  // namespace registro

inline void RegistraNotaPromissoria(NotaPromissoria* nota) { registro::notaPromissoria = nota; }

inline NotaPromissoria& NotaPromissoriaRegistrada()
{
    if (!registro::notaPromissoria)
        throw platform::Exception(QStringLiteral("A nota promissória não está disponível nesta instalação."));
    return *registro::notaPromissoria;
}

}  // namespace korva::titulo_receber
