#pragma once

#include "platform/dotmatrix/PrintSink.h"

namespace platform::dotmatrix {

// Writes a job to a file (a printer device such as /dev/usb/lp0 is a file
// too), once per copy, replacing what the file held.
class FileSink : public PrintSink {
public:
    explicit FileSink(QString path);
    void Send(const PrintJob& job) override;

    const QString& Path() const { return path_; }

private:
    QString path_;
};

}  // namespace platform::dotmatrix
