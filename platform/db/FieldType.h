#pragma once

#include <QString>

namespace platform::db {

enum class FieldType {
    Unknown,
    String,
    Memo,
    Integer,
    LargeInt,
    Float,
    BCD,  // exact decimal (PostgreSQL numeric): kept as decimal text, never as a binary float
    Boolean,
    Date,
    Time,
    DateTime,
    Blob,
};

enum class FieldKind { Data, Calculated, Lookup };

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields, Filter };

enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum class UpdateKind { Modify, Insert, Delete };

enum class ParamDirection { Unknown, Input, Output, InputOutput, Result };

struct LocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false;
};

QString FieldTypeName(FieldType type);

// Numbers of every kind: shown right-aligned, summed, compared as numbers.
constexpr bool IsNumeric(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::BCD:
        return true;
    default:
        return false;
    }
}

}  // namespace platform::db
