#pragma once

#include "platform/report/PageItems.h"

#include <QByteArray>
#include <QPageLayout>

#include <optional>
#include <vector>

namespace platform::report {

// Laid-out pages written as a PDF in the standard fonts every reader has
// (Helvetica, Times, Courier), not embedded: the pages are painted with the
// same calls as on any other device, and each text run is written at the
// place Qt laid it out. Only pages whose texts are all in fonts drawn on a
// standard font's metrics (Arial and Liberation Sans, Liberation Serif and
// Times New Roman, Liberation Mono and Courier New) without kerning, in
// characters of WinAnsiEncoding, and whose other items are lines, plain
// rectangles and one-bit pictures can be written so; for any other the
// result is none and the caller writes the PDF the usual way. A page of such
// a file holds a few kilobytes and is written in a fraction of the time.
std::optional<QByteArray> StandardFontsPdf(const std::vector<const LaidOutPage*>& pages, const QSizeF& sheetUnits,
                                           const QPageLayout& layout);

}  // namespace platform::report
