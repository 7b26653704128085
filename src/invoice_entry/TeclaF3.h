#pragma once

#include "src/foundation/forms/TeclaF3.h"

namespace korva::nota_entrada {
using korva::LigaF3;
}  // namespace korva::nota_entrada
