#pragma once

class QWidget;

namespace platform::db {
class DataSource;
}

namespace korva::titulo_pagar {

// Binds every data-aware control under `raiz` whose Designer property
// "campo" names a field to that field of `fonte`. A check box stores "1"
// when ticked and "0" when not.
void VinculaCampos(QWidget& raiz, platform::db::DataSource& fonte);

}  // namespace korva::titulo_pagar

#include <initializer_list>
#include <utility>

namespace platform::ui {
class DBGrid;
}

namespace korva::titulo_pagar {

// A read-only grid over `fonte` with one column per (field, caption), whole
// rows selected.
void MontaGradeSomenteLeitura(platform::ui::DBGrid& grade, platform::db::DataSource& fonte,
                              std::initializer_list<std::pair<const char*, const char*>> colunas);

}  // namespace korva::titulo_pagar

class QLineEdit;

namespace korva::titulo_pagar {

// What is typed into `edit` is turned into upper or lower case.
void ForcaCaixa(QLineEdit& edit, bool maiuscula);

}  // namespace korva::titulo_pagar
