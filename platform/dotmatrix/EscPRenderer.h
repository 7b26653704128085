#pragma once

#include "platform/dotmatrix/Fonte.h"
#include "platform/dotmatrix/Page.h"
#include "platform/dotmatrix/TextEncoder.h"

#include <QByteArray>

#include <span>

namespace platform::dotmatrix {

// What the renderer needs to know of a job's page set-up.
struct PageLayout {
    FonteTamanho fonte = FonteTamanho::S10cpp;
    int linhas = 66;
    QteLPP lpp = QteLPP::Seis;
    TextEncoder encoder;
};

// Renders pages as Epson ESC/P bytes: a reset and the page set-up (line
// spacing, page length, default pitch), then each page row by row with CR LF,
// each page closed by a form feed. A styled text switches its style on before
// and off after itself, so every text starts from the default state.
class EscPRenderer {
public:
    explicit EscPRenderer(PageLayout layout);

    QByteArray Render(std::span<const Page> pages) const;

private:
    void RenderRow(const Page::Row& cells, QByteArray& out) const;

    PageLayout layout_;
};

}  // namespace platform::dotmatrix
