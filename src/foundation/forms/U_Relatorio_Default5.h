#pragma once

#include "src/foundation/forms/U_Relatorio_Default.h"

// The base report of the newer windows: the bands of TF_Relatorio_Default,
// printed also for an empty dataset, the logo loaded before the page header
// as well.
class TF_Relatorio_Default5 : public TF_Relatorio_Default {
public:
    TF_Relatorio_Default5();

    platform::report::ShapeElement* ShapeRodape = nullptr;  // the footer's rule
};
