#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// Root of the system's exceptions; carries the user-facing text as a QString.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// The silent abort: ends an action after the window has shown its own message.
// The application's exception handler never shows it.
class EAbort : public Exception {
public:
    EAbort();
};

[[noreturn]] void Abort();

// A text that does not hold the number, date or code the routine expects.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Any failure reported by the database or the data-access layer.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString& message, const QString& sqlState = {});
    const QString& SqlState() const { return sqlState_; }

private:
    QString sqlState_;
};

}  // namespace platform
