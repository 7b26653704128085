#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/SqlLines.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace platform::db {

class Database;

// The statements that write a cached or edited row back: `:X` is the new
// value of field X, `:OLD_X` its value as read from the database.
class UpdateSQL {
public:
    SqlLines ModifySQL;
    SqlLines InsertSQL;
    SqlLines DeleteSQL;

    SqlLines& SQL(UpdateKind kind);

    // A field's value in the stored form of its type.
    struct Value {
        FieldType type = FieldType::Unknown;
        QVariant stored;
    };
    // Gives the value for a parameter name (`old` for OLD_ names); throws when
    // the name is no field.
    using Resolver = std::function<Value(const QString& fieldName, bool old)>;

    // Runs the statement of `kind`; it must change exactly one row, else
    // EDatabaseError (a row no longer stored, or more than one row).
    void Apply(Database& database, UpdateKind kind, const Resolver& resolve);
};

}  // namespace platform::db
