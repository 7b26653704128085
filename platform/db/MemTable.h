#pragma once

#include "platform/db/DataSet.h"

namespace platform::db {

// A dataset held in memory: fields defined in code (AddField), rows added with
// Insert/Append/Post or loaded from another dataset. Closing drops the rows.
class MemTable : public DataSet {
public:
    MemTable() = default;

    void CreateDataSet() { Open(); }
    void EmptyTable();

    // Orders the rows by fields separated by ';', each optionally followed by
    // ":D" (descending) and/or ":N" (ignoring case). Empty: insertion order.
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);

    enum class LoadMode {
        Copy,    // take the source's data fields as structure, then its rows
        Append,  // add the source's rows to the rows held, matching fields by name
    };
    // Copies the visible rows of `source` in its order, without moving its cursor.
    void LoadFromDataSet(DataSet& source, LoadMode mode = LoadMode::Copy);

protected:
    void InternalOpen() override;
};

}  // namespace platform::db
