#pragma once

#include "platform/dotmatrix/PrintSink.h"

namespace platform::dotmatrix {

// Appends each job to a printer device (/dev/usb/lp0, /dev/lp0) or to a
// plain file that stands in for one. A path under /dev/ that names no device
// is refused rather than created.
class DeviceSink : public PrintSink {
public:
    explicit DeviceSink(QString path);
    void Send(const PrintJob& job) override;
    const QString& Path() const { return path_; }

private:
    QString path_;
};

}  // namespace platform::dotmatrix
