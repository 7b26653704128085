#pragma once

class QTabWidget;

namespace korva {

// A tab widget as tall as its current page asks, not as its tallest page: the
// hidden pages give up their height, so a window with one tall tab does not
// scroll on the others. Kept as the user or the code changes the page.
void AlturaDaPaginaAtual(QTabWidget& abas);

}  // namespace korva
