#pragma once

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>

class QToolButton;

namespace platform::ui {
class DBGrid;
}

// Link rows an incoming invoice keeps apart from its header (cattle orders,
// freight links, export invoices): each one reaches its table the moment it
// is posted or deleted.
namespace korva::nota_entrada {

// Cached updates through `upd`, applied in a transaction of their own after
// every post and delete.
void GravaAoPostar(platform::db::Query& vinculos, platform::db::UpdateSQL& upd);
// Applies the cached change of `vinculos` and clears the cache.
void AplicaVinculo(platform::db::DataSet& vinculos);

// The grid's pop-up items "Adiciona" (Ins), "Modifica" (hidden when there is
// no button) and "Exclui" (Ctrl+Del), each clicking its button.
void MenuDaGrade(platform::ui::DBGrid* grade, QToolButton* adiciona, QToolButton* modifica, QToolButton* exclui,
                 bool comModifica = true);

// True when the value is Null or empty text.
inline bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace korva::nota_entrada
