#pragma once

#include "platform/dotmatrix/PrintSink.h"

#include <QStringList>

namespace platform::dotmatrix {

// Sends a job to a CUPS queue as a raw job, so the printer gets the bytes as
// they are. The queue name is an argument of the request, never part of a
// command line; an empty name means the system's default printer.
class CupsSink : public PrintSink {
public:
    explicit CupsSink(QString printer = {});
    void Send(const PrintJob& job) override;

    // Names of the queues known to CUPS, for the set-up dialog.
    static QStringList PrinterNames();

private:
    QString printer_;
};

}  // namespace platform::dotmatrix
