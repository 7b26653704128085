#pragma once

#include <initializer_list>
#include <utility>

class QLineEdit;
class QWidget;

namespace platform::db {
class DataSource;
}
namespace platform::ui {
class DBGrid;
}

// Small set-up helpers of windows laid out in Designer.
namespace korva {

// Binds every data-aware control under `raiz` whose Designer property
// "campo" names a field to that field of `fonte`. A check box stores "1"
// when ticked and "0" when not.
void VinculaCampos(QWidget& raiz, platform::db::DataSource& fonte);

// A read-only grid over `fonte` with one column per (field, caption), whole
// rows selected.
void MontaGradeSomenteLeitura(platform::ui::DBGrid& grade, platform::db::DataSource& fonte,
                              std::initializer_list<std::pair<const char*, const char*>> colunas);

// What is typed into `edit` is turned into upper or lower case.
void ForcaCaixa(QLineEdit& edit, bool maiuscula);

}  // namespace korva
