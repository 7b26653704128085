/*
 * Keeps the message in two forms: UTF-8 for what() and the original QString for Message(), filled
 * by the root constructor.
 */
#include "platform/core/Exceptions.h"

namespace platform {

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

EAbort::EAbort() : Exception(QStringLiteral("Operação interrompida.")) {}

void Abort() { throw EAbort(); }

EDatabaseError::EDatabaseError(const QString& message, const QString& sqlState)
    : Exception(message), sqlState_(sqlState) {}

}  // namespace platform
