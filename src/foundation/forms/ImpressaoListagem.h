#pragma once

#include "src/foundation/forms/U_Listagem5.h"

#include <QString>

namespace platform::ui {
class DBGrid;
}

// How the list windows print their grid: the listing is built from the
// grid, titled, shown in the preview and freed (also when the preview fails).
namespace korva {

// The older listing: the grid's visible columns.
void ImprimeListagem(platform::ui::DBGrid& grade, const QString& titulo);
// The cx listing, by the kind of view the grid stands for.
void ImprimeListagem5(platform::ui::DBGrid& grade, TVisaoListagem visao, const QString& titulo);

}  // namespace korva
