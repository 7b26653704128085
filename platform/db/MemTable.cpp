/*
 * Turns the data fields defined on the table into its columns at opening, and copies rows in from
 * another dataset. Each loaded row is a list of stored values, one per data slot. Loading appends
 * the rows first, then calls RowsLoaded once and moves to the first row.
 */
#include "platform/db/MemTable.h"

#include "platform/db/Conversions.h"

namespace platform::db {

void MemTable::InternalOpen()
{
    std::vector<ColumnDef> columns;
    for (int i = 0; i < FieldCount(); ++i) {
        const Field* f = Fields(i);
        if (f->Kind() == FieldKind::Data)
            columns.push_back({f->FieldName(), f->DataType(), f->Size()});
    }
    BindFields(columns);
    SetRows(nullptr);
}

void MemTable::EmptyTable()
{
    if (Active())
        ClearRows();
}

void MemTable::SetIndexFieldNames(const QString& names)
{
    if (names == indexFieldNames_)
        return;
    indexFieldNames_ = names;
    if (Active()) {
        CheckBrowseMode();
        Resort();
    }
}

void MemTable::LoadFromDataSet(DataSet& source, LoadMode mode)
{
    // Copy drops this table's rows and fields before it reads the source, so the source must be
    // another dataset.
    if (mode == LoadMode::Copy) {
        Close();
        RemoveFields();
        for (int i = 0; i < source.FieldCount(); ++i) {
            const Field* f = source.Fields(i);
            if (f->Kind() == FieldKind::Data)
                AddField(f->FieldName(), f->DataType(), f->Size());
        }
    }
    if (!Active())
        Open();
    CheckBrowseMode();
    // Source field for each of our data slots (null when the source lacks it).
    std::vector<std::pair<Field*, const Field*>> pairs;
    // Fields are matched by name once, before the row loop. With slots B and C and source fields A
    // and B, B is copied, C stays null and A is ignored.
    for (int slot = 0; slot < DataFieldCount(); ++slot) {
        Field* mine = DataField(slot);
        pairs.emplace_back(mine, source.FindField(mine->FieldName()));
    }
    const int count = source.RecordCount();
    // Record numbers start at 1.
    for (int recNo = 1; recNo <= count; ++recNo) {
        Values values(DataFieldCount());
        for (int slot = 0; slot < DataFieldCount(); ++slot) {
            const auto& [mine, theirs] = pairs[slot];
            if (!theirs)
                continue;
            const QVariant stored = source.RecordValue(recNo, *theirs);
            values[slot] = theirs->DataType() == mine->DataType()
                               ? stored
                               : convert::ToStored(mine->DataType(), convert::ToVariant(theirs->DataType(), stored));
        }
        AppendLoadedRow(std::move(values));
    }
    RowsLoaded();
    First();
}

}  // namespace platform::db
