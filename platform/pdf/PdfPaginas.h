#pragma once

#include <QByteArray>

namespace platform::pdf {

// The pages of a PDF held in memory, read by qpdf; raises when the bytes are
// no PDF it can read.
int ContaPaginas(const QByteArray& pdf);

}  // namespace platform::pdf
