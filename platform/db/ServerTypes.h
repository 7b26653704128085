#pragma once

#include "platform/db/FieldType.h"

#include <libpq-fe.h>

#include <QVariant>

#include <memory>

// What PostgreSQL's column types become on our side, and how their text reads.
namespace platform::db::server {

using ResultPtr = std::shared_ptr<PGresult>;
ResultPtr Adopt(PGresult* result);

// Field type and size (characters of a varchar, 0 otherwise) of a result column.
FieldType FieldTypeOf(Oid type, int typmod, int* size);

// The stored form (see Conversions.h) of one value in the server's text format.
QVariant FromText(FieldType type, const char* text, int length);

}  // namespace platform::db::server
