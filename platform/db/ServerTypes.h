#pragma once

#include "platform/db/FieldType.h"

#include <libpq-fe.h>

#include <QVariant>

#include <optional>

#include <memory>

// What PostgreSQL's column types become on our side, and how their text reads.
namespace platform::db {
class TextBlocks;
}

namespace platform::db::server {

using ResultPtr = std::shared_ptr<PGresult>;
ResultPtr Adopt(PGresult* result);

// Field type and size (characters of a varchar, 0 otherwise) of a result column.
FieldType FieldTypeOf(Oid type, int typmod, int* size);

// The stored form (see Conversions.h) of one value in the server's text format.
QVariant FromText(FieldType type, const char* text, int length);
// The text AsString gives for a value of the server's text form, written
// straight from it where no typed value is needed in between (texts, whole
// numbers, decimals, booleans, plain dates and moments, floats without an
// exponent); none for the rest, which go through FromText. The text is taken
// from the blocks given.
std::optional<QString> AsText(FieldType type, const char* text, int length, bool isNull, TextBlocks& blocks);

}  // namespace platform::db::server
