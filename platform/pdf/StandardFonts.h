#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <map>
#include <string>

namespace platform::pdf {

// Text a page shows in an embedded subset of a font drawn on the metrics of
// one of the PDF standard fonts (Liberation Sans on Helvetica's, Liberation
// Serif on Times', Liberation Mono on Courier's) is shown in that standard
// font instead, which every reader has and a file of many such pages holds
// once. The characters stay the same and each keeps its place; only where
// every character of every text of the page is in WinAnsiEncoding, and the
// page's contents could be read whole, is the page changed.
class StandardFonts {
public:
    explicit StandardFonts(QPDF& pdf) : pdf_(pdf) {}

    // Whether the page now shows its text in standard fonts.
    bool Apply(QPDFPageObjectHelper& page);

private:
    QPDFObjectHandle Font(const std::string& baseFont);

    QPDF& pdf_;
    std::map<std::string, QPDFObjectHandle> fonts_;
};

}  // namespace platform::pdf
