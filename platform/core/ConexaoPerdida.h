#pragma once

#include "platform/core/Exceptions.h"

namespace platform {

// The session with the server is gone (ended by the server, the network, a
// restart): nothing more can be read or written on it until the connection
// is made again. Its message is the one text the user sees for it.
class EConexaoPerdida : public EDatabaseError {
public:
    // What the server or the network said, for the technical details.
    explicit EConexaoPerdida(const QString& detalhe = {});
    const QString& Detalhe() const { return detalhe_; }
    static QString Mensagem();

private:
    QString detalhe_;
};

}  // namespace platform
