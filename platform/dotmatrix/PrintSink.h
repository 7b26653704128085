#pragma once

#include <QByteArray>
#include <QString>

namespace platform::dotmatrix {

// A finished job: the printer's own bytes, sent unchanged.
struct PrintJob {
    QString title;
    QByteArray data;
    int copies = 1;
};

// Where finished jobs go: a file, a printer queue, or memory in tests.
// Send throws platform::Exception when the job cannot be delivered.
class PrintSink {
public:
    virtual ~PrintSink() = default;
    virtual void Send(const PrintJob& job) = 0;
};

// Sends a file's bytes unchanged as one raw job (text files made for the
// printer, such as duplicates and cheque copies).
void SendFile(const QString& path, PrintSink& sink, int copies = 1);

}  // namespace platform::dotmatrix
