#pragma once

#include "platform/dotmatrix/PrintDialogs.h"

namespace platform::dotmatrix {

// The printer dialogs for people: modal Qt windows listing the CUPS queues.
class QtPrintDialogs : public PrintDialogs {
public:
    bool Setup(const QString& caption, PrintOptions& options) override;
    bool Preview(const QStringList& pages) override;
};

}  // namespace platform::dotmatrix
