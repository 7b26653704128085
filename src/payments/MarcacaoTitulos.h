#pragma once

#include <QString>

namespace platform::db {
class DataSet;
}

namespace korva::pagamento {

// The mark buttons of the open-titles list.
enum class Marcacao { MarcaTodos = 0, DesmarcaTodos = 1, Inverte = 2 };

// Walks every row from the first and writes the mark column: all to 1, all
// to 0, or each row's opposite; each row is posted (into the cache only).
// Leaves the dataset on its last row, as the walk does.
void MarcaColunaTodos(platform::db::DataSet& dados, Marcacao valor, const QString& campo = QStringLiteral("SELECIONADO"));

}  // namespace korva::pagamento
