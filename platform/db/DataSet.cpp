/*
 * Keeps a table of rows in memory with a cursor, editing, filtering, sorting and optional cached
 * updates. Rows sit in store_ and are known by their index there; order_ lists those indexes in
 * base order, view_ lists the ones that pass the filter, sorted, and cursor_ is a position in
 * view_. Field reads take the edited copy of a row first, then its base values, then the row
 * source. Moves finish a pending edit through CheckBrowseMode, then recalculate through Scrolled
 * and notify the data sources. To evaluate a row away from the cursor, methods switch overrideRow_
 * and overrideCalc_ for a moment.
 */
#include "platform/db/DataSet.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/FilterExpression.h"

#include <algorithm>
#include <utility>

namespace platform::db {

namespace {

// Restores a member on scope exit (states and contexts switched for a moment).
template <typename T>
class Restore {
public:
    // The old value is moved into saved_ before the body overwrites target_. The new value comes
    // in by value, so a caller can pass the member's own present value and change nothing, as
    // FindRow does.
    Restore(T& target, T value) : target_(target), saved_(std::move(target)) { target_ = std::move(value); }
    // Runs during stack unwinding too, so an exception from an event handler can't leave a
    // switched row, buffer or state behind.
    ~Restore() { target_ = std::move(saved_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    // Holds a reference, so the target must outlive the guard.
    T& target_;
    T saved_;
};

// Turns the value argument of Locate and Lookup into one entry per key. With one key, 5 becomes
// {5}, while a variant that already holds a list is used as it is. With two keys a plain 5
// converts to an empty list, which FindRow rejects because the sizes differ.
QVariantList ValueList(const QVariant& values, int count)
{
    if (count == 1 && values.metaType().id() != QMetaType::QVariantList)
        return {values};
    return values.toList();
}

}  // namespace

DataSet::DataSet() = default;

// Close is not called here, so BeforeClose and AfterClose don't run for a data set destroyed while
// open.
DataSet::~DataSet()
{
    for (DataSource* source : dataSources_)
        source->DataSetGone();
    if (database_)
        database_->UnregisterDataSet(this);
}

// An open data set is closed before the switch, so rows loaded through one database don't live on
// under another. Setting the same database again leaves it open. Null detaches it.
void DataSet::SetDatabase(Database* database)
{
    if (database == database_)
        return;
    if (Active())
        Close();
    if (database_)
        database_->UnregisterDataSet(this);
    database_ = database;
    if (database_)
        database_->RegisterDataSet(this);
}

// With Name "Orders" the message "x" becomes "Orders: x"; without a name it stays "x".
QString DataSet::ErrorPrefix() const
{
    return Name.isEmpty() ? QString() : Name + QStringLiteral(": ");
}

// Does not return. Callers rely on this: they go on to index or dereference without a second test.
void DataSet::Error(const QString& message) const
{
    throw EDatabaseError(ErrorPrefix() + message);
}

// --- fields ------------------------------------------------------------------

Field* DataSet::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        Error(QStringLiteral("Índice fora dos limites da lista (%1).").arg(index));
    return fields_[index].get();
}

Field* DataSet::FindField(const QString& name) const
{
    // Keys of fieldIndex_ are in upper case, so " name " and "NAME" find the same field. An
    // unknown name gives null; FieldByName is the variant that throws.
    return fieldIndex_.value(name.trimmed().toUpper(), nullptr);
}

Field* DataSet::FieldByName(const QString& name) const
{
    Field* field = FindField(name);
    if (!field)
        Error(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    return field;
}

// Defines a data field before opening. BindFields later demands a column of the same name for it
// and keeps the type and size given here.
Field* DataSet::AddField(const QString& name, FieldType type, int size)
{
    // Slots and row buffers are laid out for the fields known at opening, so the list must not
    // grow while rows exist.
    if (Active())
        Error(QStringLiteral("O campo '%1' não pode ser incluído com a consulta aberta.").arg(name));
    if (FindField(name))
        Error(QStringLiteral("Campo '%1' repetido.").arg(name));
    auto field = std::make_unique<Field>(this, name, type, size, FieldKind::Data);
    field->persistent_ = true;
    // The field lives on the heap, so this pointer stays valid when the vector moves its owners
    // around.
    Field* raw = field.get();
    // Data fields come before calculated and lookup ones.
    auto pos = std::find_if(fields_.begin(), fields_.end(),
                            [](const auto& f) { return f->Kind() != FieldKind::Data; });
    // With fields A, B and a calculated X, adding C gives A, B, C, X.
    fields_.insert(pos, std::move(field));
    fieldIndex_.insert(name.toUpper(), raw);
    return raw;
}

Field* DataSet::AddCalcField(const QString& name, FieldType type, int size)
{
    if (Active())
        Error(QStringLiteral("O campo '%1' não pode ser incluído com a consulta aberta.").arg(name));
    if (FindField(name))
        Error(QStringLiteral("Campo '%1' repetido.").arg(name));
    fields_.push_back(std::make_unique<Field>(this, name, type, size, FieldKind::Calculated));
    Field* raw = fields_.back().get();
    raw->persistent_ = true;
    // Calculated fields count their slots apart from data fields: the first one gets 0 and indexes
    // the calc buffer, not the row. BindFields numbers them again when it runs.
    raw->slot_ = calcFieldCount_++;
    fieldIndex_.insert(name.toUpper(), raw);
    return raw;
}

// A lookup field gets no slot: LookupValue works out its value at each read. The key and result
// names are kept as text and resolved then, so a wrong name shows up when the field is read, not
// here.
Field* DataSet::AddLookupField(const QString& name, FieldType type, int size, DataSet* lookupDataSet,
                               const QString& keyFields, const QString& lookupKeyFields,
                               const QString& lookupResultField)
{
    if (Active())
        Error(QStringLiteral("O campo '%1' não pode ser incluído com a consulta aberta.").arg(name));
    if (FindField(name))
        Error(QStringLiteral("Campo '%1' repetido.").arg(name));
    fields_.push_back(std::make_unique<Field>(this, name, type, size, FieldKind::Lookup));
    Field* raw = fields_.back().get();
    raw->persistent_ = true;
    raw->LookupDataSet = lookupDataSet;
    raw->KeyFields = keyFields;
    raw->LookupKeyFields = lookupKeyFields;
    raw->LookupResultField = lookupResultField;
    fieldIndex_.insert(name.toUpper(), raw);
    return raw;
}

// Destroys the fields of all kinds, including those defined in code, so pointers handed out by the
// Add methods are invalid afterwards.
void DataSet::RemoveFields()
{
    if (Active())
        Error(QStringLiteral("Os campos não podem ser retirados com a consulta aberta."));
    fields_.clear();
    fieldIndex_.clear();
    dataFieldCount_ = 0;
    calcFieldCount_ = 0;
}

// The slot is the column position in the result. Kind is tested as well because a calculated field
// can carry the same slot number.
Field* DataSet::DataField(int slot) const
{
    for (const auto& f : fields_)
        if (f->Kind() == FieldKind::Data && f->slot_ == slot)
            return f.get();
    return nullptr;
}

// Matches the fields to the columns of a result and gives each data field its column position as
// slot. Columns ID, NAME, NAME give fields ID, NAME, NAME_1 with slots 0, 1, 2. Calculated and
// lookup fields follow the data fields. Field objects that match are reused, so pointers to them
// stay good across openings.
void DataSet::BindFields(const std::vector<ColumnDef>& columns)
{
    // A field defined in code must find its column.
    for (const auto& f : fields_) {
        // This check comes before any change, so a missing column throws with the field list still
        // intact.
        if (f->Kind() != FieldKind::Data || !f->persistent_)
            continue;
        const bool found = std::any_of(columns.begin(), columns.end(), [&](const ColumnDef& c) {
            return c.name.compare(f->FieldName(), Qt::CaseInsensitive) == 0;
        });
        if (!found)
            Error(QStringLiteral("Campo '%1' não encontrado.").arg(f->FieldName()));
    }
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    fields_.clear();
    fieldIndex_.clear();
    // Hands over a field and leaves null in its place, so one field can't serve two columns. With
    // dataOnly, a calculated field of the same name isn't mistaken for the column's field.
    auto take = [&](const QString& name, bool dataOnly) -> std::unique_ptr<Field> {
        for (auto& f : old)
            if (f && (!dataOnly || f->Kind() == FieldKind::Data) &&
                f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                return std::move(f);
        return nullptr;
    };
    int slot = 0;
    for (const ColumnDef& column : columns) {
        // A repeated column name gets a suffix, as on the original platform: NAME_1, NAME_2.
        QString name = column.name;
        // The test is against names already given out: a third NAME finds NAME and NAME_1 taken
        // and becomes NAME_2.
        for (int n = 1; fieldIndex_.contains(name.toUpper()); ++n)
            name = column.name + QStringLiteral("_%1").arg(n);
        std::unique_ptr<Field> field = take(name, true);
        if (!field) {
            field = std::make_unique<Field>(this, name, column.type, column.size, FieldKind::Data);
        } else if (!field->persistent_) {
            // A field made by an earlier opening follows the new column. One defined in code keeps
            // its own type, which is then the type asked of the row source.
            field->type_ = column.type;
            field->size_ = column.size;
        }
        field->slot_ = slot++;
        fieldIndex_.insert(field->FieldName().toUpper(), field.get());
        fields_.push_back(std::move(field));
    }
    dataFieldCount_ = slot;
    // Caches the type per slot so SlotValue needn't search for the field. The loop relies on
    // fields_ holding data fields alone at this point; calculated and lookup ones are put back
    // afterwards.
    slotTypes_.assign(slot, FieldType::String);
    for (const auto& f : fields_)
        slotTypes_[f->slot_] = f->DataType();
    int calcSlot = 0;
    for (auto& f : old) {
        // Null entries were taken above. Data fields still here matched no column and are
        // destroyed together with old.
        if (!f || f->Kind() == FieldKind::Data)
            continue;
        if (f->Kind() == FieldKind::Calculated)
            f->slot_ = calcSlot++;
        fieldIndex_.insert(f->FieldName().toUpper(), f.get());
        fields_.push_back(std::move(f));
    }
    calcFieldCount_ = calcSlot;
}

// "ID; NAME" gives two fields in that order. Empty parts are skipped, an unknown name throws, and
// an empty text gives an empty list.
std::vector<Field*> DataSet::FieldList(const QString& names) const
{
    std::vector<Field*> list;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts))
        list.push_back(FieldByName(name.trimmed()));
    return list;
}

// --- record access -------------------------------------------------------------

DataSet::Values& DataSet::ActiveCalc()
{
    // While another row is being evaluated, writes go to its own buffer, so the calculated values
    // of the cursor row survive filtering and sorting.
    return overrideRow_ >= 0 ? overrideCalc_ : currentCalc_;
}

// Reads by store index with a fixed precedence. A fetched row has just its source index; Edit adds
// current, which then hides the rest; CommitRow turns current into base, which hides the source.
// With none of them the value is null, shown as an invalid variant.
QVariant DataSet::SlotValue(int row, int slot) const
{
    const Row& r = store_[row];
    if (r.current)
        return (*r.current)[slot];
    if (r.base)
        return (*r.base)[slot];
    if (r.source >= 0 && source_)
        return source_->Value(r.source, slot, slotTypes_[slot]);
    return {};
}

// Leaves current out, so it gives the value as loaded or last committed. For an inserted row not
// yet committed that is null.
QVariant DataSet::SlotOldValue(int row, int slot) const
{
    const Row& r = store_[row];
    if (r.base)
        return (*r.base)[slot];
    if (r.source >= 0 && source_)
        return source_->Value(r.source, slot, slotTypes_[slot]);
    return {};
}

// Copies the whole row. Edit needs each slot filled, because once current exists SlotValue no
// longer looks at base or source.
DataSet::Values DataSet::MaterializeRow(int row) const
{
    const Row& r = store_[row];
    if (r.current)
        return *r.current;
    if (r.base)
        return *r.base;
    Values values(dataFieldCount_);
    if (r.source >= 0 && source_)
        for (int slot = 0; slot < dataFieldCount_; ++slot)
            values[slot] = source_->Value(r.source, slot, slotTypes_[slot]);
    return values;
}

QVariant DataSet::FieldStored(const Field& field) const
{
    // While OnValidate runs, reading the field gives the proposed value, although the row still
    // holds the old one.
    if (validating_ == &field)
        return validatingValue_;
    switch (field.Kind()) {
    case FieldKind::Data: {
        const int row = ActiveRow();
        if (row < 0 || field.slot_ < 0)
            return {};
        const Row& r = store_[row];
        // Fast path for unchanged fetched rows: the field's type is at hand.
        if (!r.current && !r.base && r.source >= 0 && source_)
            return source_->Value(r.source, field.slot_, field.DataType());
        return SlotValue(row, field.slot_);
    }
    case FieldKind::Calculated: {
        const Values& calc = overrideRow_ >= 0 ? overrideCalc_ : currentCalc_;
        // The buffer is empty until a calculation has run, for instance after FreeRows, so a slot
        // beyond its end reads as null.
        return field.slot_ >= 0 && field.slot_ < int(calc.size()) ? calc[field.slot_] : QVariant();
    }
    case FieldKind::Lookup:
        return LookupValue(field);
    }
    return {};
}

// When FetchedRow gives a source row, the source is asked about null directly and no value has to
// be built.
bool DataSet::FieldIsNull(const Field& field) const
{
    const int row = FetchedRow(field);
    return row >= 0 ? source_->IsNull(row, field.slot_, field.DataType()) : !FieldStored(field).isValid();
}

QVariant DataSet::FieldOldStored(const Field& field) const
{
    // Calculated and lookup values have no stored earlier version, so the present one is returned.
    if (field.Kind() != FieldKind::Data)
        return FieldStored(field);
    const int row = ActiveRow();
    if (row < 0 || field.slot_ < 0)
        return {};
    // A record being inserted has no earlier values.
    if (state_ == DataSetState::Insert && row == CurrentRow())
        return {};
    return SlotOldValue(row, field.slot_);
}

// The one path for writing a field. The order is convert, validate, store, recalculate, OnChange,
// notify; an exception up to validation leaves the row as it was. Calculated fields skip the edit
// state checks, as they are not part of the record.
void DataSet::SetFieldStored(Field& field, const QVariant& value)
{
    CheckActive();
    if (field.Kind() == FieldKind::Lookup)
        Error(QStringLiteral("O campo '%1' não pode ser alterado.").arg(field.FieldName()));
    if (field.Kind() == FieldKind::Calculated) {
        Values& calc = ActiveCalc();
        // Makes room for all calculated fields at once if the buffer hasn't been filled yet.
        if (field.slot_ >= int(calc.size()))
            calc.resize(calcFieldCount_);
        calc[field.slot_] = convert::ToStored(field.DataType(), value);
        // No notice during OnCalcFields, or each recalculation would send one per assigned field.
        if (state_ != DataSetState::CalcFields)
            Notify(DataEvent::FieldChange, &field);
        return;
    }
    // The row has a current copy to write to in these two states. The test also stops OnCalcFields
    // and OnFilterRecord from changing data fields, since state_ has another value while they run.
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        Error(QStringLiteral("O registro não está em alteração nem em inclusão."));
    if (field.ReadOnly)
        Error(QStringLiteral("O campo '%1' não pode ser alterado.").arg(field.FieldName()));
    QVariant stored = convert::ToStored(field.DataType(), value);
    if (field.OnValidate) {
        validating_ = &field;
        validatingValue_ = stored;
        try {
            field.OnValidate(field);
        } catch (...) {
            // Without this reset FieldStored would go on returning the rejected value.
            validating_ = nullptr;
            throw;
        }
        validating_ = nullptr;
    }
    (*store_[CurrentRow()].current)[field.slot_] = std::move(stored);
    // CheckBrowseMode later uses this flag to choose between Post and Cancel.
    modified_ = true;
    // Recalculates before OnChange, so the handler sees calculated fields that match the new
    // value.
    Scrolled();
    if (field.OnChange)
        field.OnChange(field);
    Notify(DataEvent::FieldChange, &field);
}

// Reads the key fields of this data set's active row, finds the first record with those keys in
// the other data set and returns its result field. A missing or closed lookup data set, or no
// match, gives null. The search covers the other view, so records hidden by its filter aren't
// found.
QVariant DataSet::LookupValue(const Field& field) const
{
    DataSet* other = field.LookupDataSet;
    if (!other || !other->Active())
        return {};
    const std::vector<Field*> keys = FieldList(field.KeyFields);
    QVariantList values;
    for (Field* key : keys)
        values.append(key->AsVariant());
    const std::vector<Field*> otherKeys = other->FieldList(field.LookupKeyFields);
    if (otherKeys.size() != keys.size())
        Error(QStringLiteral("O campo de consulta '%1' tem listas de chaves de tamanhos diferentes.").arg(field.FieldName()));
    const int row = other->FindRow(otherKeys, values, {});
    if (row < 0)
        return {};
    // FindRow returns a store index taken from view_, so the search succeeds. Row 7 at view
    // position 2 becomes record number 3.
    const int recNo = int(std::find(other->view_.begin(), other->view_.end(), row) - other->view_.begin()) + 1;
    Field* result = other->FieldByName(field.LookupResultField);
    const QVariant value = other->RecordValue(recNo, *result);
    // Goes through the result field's own variant form because the two fields may have different
    // types.
    return convert::ToStored(field.DataType(), convert::ToVariant(result->DataType(), value));
}

// Reads a field of any record, counted from 1, without moving the cursor or sending events.
// Numbers outside the view give null.
QVariant DataSet::RecordValue(int recNo, const Field& field)
{
    if (recNo < 1 || recNo > int(view_.size()))
        return {};
    const int row = view_[recNo - 1];
    // The cursor row already has its calculated values in currentCalc_. The shortcut is closed
    // while an override is active, since FieldStored would then read the override row.
    if (row == CurrentRow() && overrideRow_ < 0)
        return FieldStored(field);
    Restore<int> keepRow(overrideRow_, row);
    Restore<Values> keepCalc(overrideCalc_, Values());
    // Lookup fields need this as well, as their key fields can be calculated.
    if (field.Kind() != FieldKind::Data)
        CalculateFields(overrideCalc_);
    return FieldStored(field);
}

// Takes a store index, not a record number, so it also reaches rows outside the view, such as
// those marked deleted.
QVariant DataSet::RowValue(int row, const Field& field)
{
    if (field.Kind() == FieldKind::Data)
        return SlotValue(row, field.slot_);
    Restore<int> keepRow(overrideRow_, row);
    Restore<Values> keepCalc(overrideCalc_, Values());
    CalculateFields(overrideCalc_);
    return FieldStored(field);
}

QVariant DataSet::RowOldValue(int row, const Field& field)
{
    if (field.Kind() == FieldKind::Data)
        return SlotOldValue(row, field.slot_);
    return RowValue(row, field);
}

// Fills the calculated values of the active row. The caller sets overrideRow_ first and passes the
// buffer that ActiveCalc will pick, because OnCalcFields writes through SetFieldStored and not
// through this parameter.
void DataSet::CalculateFields(Values& calc)
{
    if (calcFieldCount_ == 0 && calc.empty())
        return;
    // Cleared for each row, so a field the handler leaves unset is null and doesn't carry over the
    // value of the previous row.
    calc.assign(calcFieldCount_, QVariant());
    if (calcFieldCount_ == 0 || !OnCalcFields || ActiveRow() < 0)
        return;
    Restore<DataSetState> keepState(state_, DataSetState::CalcFields);
    OnCalcFields(*this);
}

// Refreshes the calculated values of the cursor row. Call it after the cursor or the data changes
// and before notifying, so listeners don't read values of the former row.
void DataSet::Scrolled()
{
    CalculateFields(currentCalc_);
}

// --- state and notifications ------------------------------------------------------

void DataSet::CheckActive() const
{
    if (!Active())
        Error(QStringLiteral("Operação não permitida com a consulta fechada."));
}

void DataSet::SetState(DataSetState state)
{
    // Setting the same state again sends nothing and leaves modified_ alone; a real change clears
    // the flag.
    if (state_ == state)
        return;
    state_ = state;
    modified_ = false;
    Notify(DataEvent::StateChange);
}

// While controls are disabled events are dropped, apart from a note that the state changed, which
// EnableControls passes on later.
void DataSet::Notify(DataEvent event, Field* field)
{
    if (disableCount_ > 0) {
        if (event == DataEvent::StateChange)
            stateChangedWhileDisabled_ = true;
        return;
    }
    if (dataSources_.empty())
        return;
    // Iterates over a copy, because a source may be added or removed while it handles the event.
    const auto sources = dataSources_;
    for (DataSource* source : sources)
        source->DataEvent(event, field);
}

void DataSet::AddDataSource(DataSource* source)
{
    // A source listed twice would get each event twice.
    if (std::find(dataSources_.begin(), dataSources_.end(), source) == dataSources_.end())
        dataSources_.push_back(source);
}

void DataSet::RemoveDataSource(DataSource* source)
{
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source), dataSources_.end());
}

// Calls nest: two calls here need two of EnableControls before events flow again. The outermost
// one starts with a clean state note.
void DataSet::DisableControls()
{
    if (disableCount_++ == 0)
        stateChangedWhileDisabled_ = false;
}

void DataSet::EnableControls()
{
    // A surplus call is ignored, so the counter can't become negative.
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0) {
        // The state change is reported first, then one DataSetChange stands in for all data events
        // missed meanwhile.
        if (stateChangedWhileDisabled_)
            Notify(DataEvent::StateChange);
        stateChangedWhileDisabled_ = false;
        Notify(DataEvent::DataSetChange);
    }
}

// Post and CheckBrowseMode send this before they look at the record, so that field values written
// in response still count as part of the edit.
void DataSet::UpdateRecord()
{
    Notify(DataEvent::UpdateRecord);
}

// --- open and close -------------------------------------------------------------------

void DataSet::Open()
{
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(*this);
    FreeRows();
    // Bookmarks from an earlier opening carry the old number and become invalid, although their
    // row index may exist again.
    ++generation_;
    try {
        InternalOpen();
    } catch (...) {
        // A failed opening leaves no rows and no source. The state is still unchanged at this
        // point, and the events after opening don't run.
        FreeRows();
        source_.reset();
        throw;
    }
    RebuildView(-1);
    cursor_ = view_.empty() ? -1 : 0;
    // The cursor stands on the first record with bof_ set, so Prior does nothing until a move
    // clears it.
    bof_ = true;
    eof_ = view_.empty();
    SetState(DataSetState::Browse);
    Scrolled();
    Notify(DataEvent::DataSetChange);
    if (AfterOpen)
        AfterOpen(*this);
    if (!view_.empty() && AfterScroll)
        AfterScroll(*this);
}

// Does not post a record in edit and does not send cached updates itself: FreeRows discards both.
void DataSet::Close()
{
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose(*this);
    InternalClose();
    FreeRows();
    source_.reset();
    // The rows are already gone when this change is announced, so listeners find an empty data
    // set.
    SetState(DataSetState::Inactive);
    if (AfterClose)
        AfterClose(*this);
}

// Drops rows, positions and edit state, but keeps the fields, filter, sort order and source_.
void DataSet::FreeRows()
{
    store_.clear();
    order_.clear();
    view_.clear();
    cursor_ = -1;
    eof_ = bof_ = true;
    modified_ = false;
    editBackup_.reset();
    currentCalc_.clear();
}

// Each row just records its index in the source, and values are read on demand. Three rows give
// sources 0, 1, 2 and order_ 0, 1, 2. The view isn't built here: Open or RowsLoaded does that.
void DataSet::SetRows(std::shared_ptr<RowSource> source)
{
    source_ = std::move(source);
    const int count = source_ ? source_->RowCount() : 0;
    store_.resize(count);
    order_.resize(count);
    for (int i = 0; i < count; ++i) {
        store_[i].source = i;
        order_[i] = i;
    }
}

// Adds a row whose values are held here and not in the source. They go in as base, so the row
// counts as unmodified. RowsLoaded must follow for it to appear in the view.
void DataSet::AppendLoadedRow(Values values)
{
    // Brings the row to one value per data slot, since reads index it without a bounds check.
    values.resize(dataFieldCount_);
    Row row;
    row.base = std::move(values);
    store_.push_back(std::move(row));
    order_.push_back(int(store_.size()) - 1);
}

void DataSet::ClearRows()
{
    CheckActive();
    // An open edit has to end first, because it refers to a row that is about to go.
    Cancel();
    store_.clear();
    order_.clear();
    view_.clear();
    cursor_ = -1;
    eof_ = bof_ = true;
    // Store indexes start again at 0, so older bookmarks would otherwise point at unrelated rows.
    ++generation_;
    Scrolled();
    Notify(DataEvent::DataSetChange);
}

// Call after adding rows. The cursor stays on the same row if that row is still in the view.
void DataSet::RowsLoaded()
{
    RebuildView(CurrentRow());
    if (cursor_ < 0 && !view_.empty())
        cursor_ = 0;
    eof_ = bof_ = view_.empty();
    Scrolled();
    Notify(DataEvent::DataSetChange);
}

// --- view: filter and order -----------------------------------------------------------

bool DataSet::Accepts(int row)
{
    // With filtering on but neither an expression nor a handler, there is nothing to test and the
    // row passes.
    if (!filtered_ || (!filterExpression_ && !OnFilterRecord))
        return true;
    Restore<int> keepRow(overrideRow_, row);
    Restore<Values> keepCalc(overrideCalc_, Values());
    CalculateFields(overrideCalc_);
    Restore<DataSetState> keepState(state_, DataSetState::Filter);
    // Both filters must accept. The expression goes first, so OnFilterRecord isn't called for rows
    // it has already refused.
    if (filterExpression_ && !filterExpression_->Matches(*this, FilterCaseInsensitive))
        return false;
    bool accept = true;
    if (OnFilterRecord)
        OnFilterRecord(*this, accept);
    return accept;
}

// Sorts by indexFieldNames_. "NAME:DN;ID" means NAME descending without regard to case, then ID
// ascending: D and N after the colon are the flags.
std::vector<int> DataSet::SortedView(const std::vector<int>& rows)
{
    struct Key {
        Field* field;
        bool descending;
        bool caseInsensitive;
    };
    std::vector<Key> keys;
    for (QString name : indexFieldNames_.split(u';', Qt::SkipEmptyParts)) {
        name = name.trimmed();
        Key key{nullptr, false, false};
        const qsizetype colon = name.indexOf(u':');
        if (colon >= 0) {
            const QString flags = name.mid(colon + 1).toUpper();
            key.descending = flags.contains(u'D');
            key.caseInsensitive = flags.contains(u'N');
            name = name.left(colon);
        }
        key.field = FieldByName(name);
        keys.push_back(key);
    }
    // Sort once on values read up front: reading through the fields per comparison is slow.
    std::vector<std::pair<int, Values>> items;
    items.reserve(rows.size());
    for (int row : rows) {
        Values values;
        // A calculated or lookup key needs the row set as active and its calculated values worked
        // out. Data keys can be read straight from their slots.
        if (std::any_of(keys.begin(), keys.end(), [](const Key& k) { return k.field->Kind() != FieldKind::Data; })) {
            Restore<int> keepRow(overrideRow_, row);
            Restore<Values> keepCalc(overrideCalc_, Values());
            CalculateFields(overrideCalc_);
            for (const Key& k : keys)
                values.push_back(FieldStored(*k.field));
        } else {
            for (const Key& k : keys)
                values.push_back(SlotValue(row, k.field->slot_));
        }
        items.emplace_back(row, std::move(values));
    }
    // The sort is stable, so rows with equal keys keep their order from order_. The first key that
    // differs decides.
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        for (size_t i = 0; i < keys.size(); ++i) {
            int c = convert::Compare(keys[i].field->DataType(), a.second[i], b.second[i], keys[i].caseInsensitive);
            if (keys[i].descending)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    std::vector<int> sorted;
    sorted.reserve(items.size());
    for (const auto& item : items)
        sorted.push_back(item.first);
    return sorted;
}

// Rebuilds view_ from order_: leaves out deleted rows, filters, sorts, then places the cursor.
// keepRow is the store index to stay on, or -1. Apart from an empty view, bof_ and eof_ are left
// to the caller.
void DataSet::RebuildView(int keepRow)
{
    const int oldCursor = cursor_;
    std::vector<int> rows;
    rows.reserve(order_.size());
    for (int row : order_)
        if (store_[row].status != UpdateStatus::Deleted && Accepts(row))
            rows.push_back(row);
    if (!indexFieldNames_.isEmpty())
        rows = SortedView(rows);
    // Replaced after filtering and sorting are done, so an exception from a handler leaves the old
    // view and cursor in place.
    view_ = std::move(rows);
    cursor_ = -1;
    if (keepRow >= 0) {
        const auto it = std::find(view_.begin(), view_.end(), keepRow);
        if (it != view_.end())
            cursor_ = int(it - view_.begin());
    }
    // When the wanted row is gone the cursor stays near its old position: 5 in a view now four
    // rows long becomes 3, and -1 becomes 0.
    if (cursor_ < 0 && !view_.empty())
        cursor_ = std::clamp(oldCursor, 0, int(view_.size()) - 1);
    if (view_.empty())
        eof_ = bof_ = true;
}

void DataSet::Resort()
{
    if (!Active())
        return;
    RebuildView(CurrentRow());
    Scrolled();
    Notify(DataEvent::DataSetChange);
}

void DataSet::SetFilter(const QString& expression)
{
    std::unique_ptr<FilterExpression> parsed;
    // Built into a local first, so if the expression throws, the old filter stays in force. Blank
    // text removes the expression.
    if (!expression.trimmed().isEmpty())
        parsed = std::make_unique<FilterExpression>(expression);
    filterText_ = expression;
    filterExpression_ = std::move(parsed);
    if (Active() && filtered_) {
        CheckBrowseMode();
        RebuildView(-1);
        First();
    }
}

void DataSet::SetFiltered(bool filtered)
{
    if (filtered == filtered_)
        return;
    // A pending edit ends while the old setting still applies.
    if (Active())
        CheckBrowseMode();
    filtered_ = filtered;
    if (Active()) {
        RebuildView(-1);
        First();
    }
}

// --- navigation -------------------------------------------------------------------------

int DataSet::RecordCount() const
{
    if (!Active())
        return 0;
    // A record being inserted is already in view_ but isn't counted until it is posted: four rows
    // in Insert state give 3.
    return int(view_.size()) - (state_ == DataSetState::Insert ? 1 : 0);
}

int DataSet::RecNo() const
{
    return Active() && cursor_ >= 0 ? cursor_ + 1 : 0;
}

// Shows the order all moves follow: end the edit, BeforeScroll, move, recalculate, notify,
// AfterScroll. An exception from BeforeScroll leaves the cursor where it was.
void DataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll)
        BeforeScroll(*this);
    cursor_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    Scrolled();
    Notify(DataEvent::DataSetScroll);
    if (AfterScroll)
        AfterScroll(*this);
}

void DataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll)
        BeforeScroll(*this);
    // For an empty view this gives -1, the value for no record.
    cursor_ = int(view_.size()) - 1;
    eof_ = true;
    bof_ = view_.empty();
    Scrolled();
    Notify(DataEvent::DataSetScroll);
    if (AfterScroll)
        AfterScroll(*this);
}

void DataSet::Next() { MoveBy(1); }

void DataSet::Prior() { MoveBy(-1); }

// Returns how far the cursor really moved. From position 2 of four rows, a distance of 5 aims at
// 7, stops at 3, sets eof_ and returns 1.
int DataSet::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll)
        BeforeScroll(*this);
    int moved = 0;
    if (distance > 0 && !eof_) {
        bof_ = false;
        int target = cursor_ + distance;
        // Reaching the last record leaves eof_ false; trying to go past it sets the flag. A loop
        // that calls Next until the end therefore still visits the last record.
        if (target >= int(view_.size())) {
            target = int(view_.size()) - 1;
            eof_ = true;
        }
        moved = target - cursor_;
        cursor_ = target;
    } else if (distance < 0 && !bof_) {
        eof_ = false;
        int target = cursor_ + distance;
        if (target < 0) {
            target = 0;
            bof_ = true;
        }
        moved = target - cursor_;
        cursor_ = target;
    }
    Scrolled();
    Notify(DataEvent::DataSetScroll);
    if (AfterScroll)
        AfterScroll(*this);
    return moved;
}

void DataSet::SetRecNo(int recNo)
{
    CheckActive();
    CheckBrowseMode();
    // Numbers out of range and the present number are ignored without events.
    if (recNo < 1 || recNo > int(view_.size()) || recNo == cursor_ + 1)
        return;
    if (BeforeScroll)
        BeforeScroll(*this);
    cursor_ = recNo - 1;
    // Both flags mean a move hit the edge, so landing on the first or last record this way leaves
    // them false.
    eof_ = bof_ = false;
    Scrolled();
    Notify(DataEvent::DataSetScroll);
    if (AfterScroll)
        AfterScroll(*this);
}

// Scans the view in order and returns the store index of the first match, or -1. Callers convert
// it to a position themselves. It doesn't move the cursor.
int DataSet::FindRow(const std::vector<Field*>& keys, const QVariantList& values, LocateOptions options) const
{
    if (int(values.size()) != int(keys.size()))
        Error(QStringLiteral("Número de valores de chave incorreto."));
    std::vector<QVariant> wanted;
    for (size_t i = 0; i < keys.size(); ++i) {
        const FieldType type = keys[i]->DataType();
        const bool text = type == FieldType::String || type == FieldType::Memo;
        // Partial keys compare text as it was given, not as a stored value.
        wanted.push_back(text ? (values[i].isNull() ? QVariant() : QVariant(values[i].toString()))
                              : convert::ToStored(type, values[i]));
        // Empty text is searched as null, so it matches records without a value.
        if (text && wanted.back().toString().isEmpty())
            wanted.back() = QVariant();
    }
    // Just the evaluation context changes, and the guards below put it back after each row.
    auto* self = const_cast<DataSet*>(this);
    const bool needsContext = std::any_of(keys.begin(), keys.end(), [](Field* f) { return f->Kind() != FieldKind::Data; });
    for (int row : view_) {
        bool match = true;
        Restore<int> keepRow(self->overrideRow_, needsContext ? row : self->overrideRow_);
        Restore<Values> keepCalc(self->overrideCalc_, Values());
        if (needsContext)
            self->CalculateFields(self->overrideCalc_);
        for (size_t i = 0; i < keys.size() && match; ++i) {
            const Field* key = keys[i];
            const QVariant have = needsContext ? FieldStored(*key) : SlotValue(row, key->slot_);
            const QVariant& want = wanted[i];
            if (!have.isValid() || !want.isValid()) {
                // Null matches null and nothing else. This holds for partial keys too, where an
                // empty prefix would otherwise match each text.
                match = !have.isValid() && !want.isValid();
                continue;
            }
            const FieldType type = key->DataType();
            if (type == FieldType::String || type == FieldType::Memo) {
                const Qt::CaseSensitivity cs = options.CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                const QString h = have.toString(), w = want.toString();
                // With PartialKey "Mar" finds "Maria". The option has no effect on keys that
                // aren't text.
                match = options.PartialKey ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
            } else {
                match = convert::Compare(type, have, want, false) == 0;
            }
        }
        if (match)
            return row;
    }
    return -1;
}

// Moves to the first matching record. Without a match the cursor stays, though a pending edit has
// been ended and BeforeScroll has run.
bool DataSet::Locate(const QString& keyFields, const QVariant& values, LocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    const std::vector<Field*> keys = FieldList(keyFields);
    const QVariantList list = ValueList(values, int(keys.size()));
    if (BeforeScroll)
        BeforeScroll(*this);
    const int row = FindRow(keys, list, options);
    if (row < 0)
        return false;
    cursor_ = int(std::find(view_.begin(), view_.end(), row) - view_.begin());
    eof_ = bof_ = false;
    Scrolled();
    Notify(DataEvent::DataSetScroll);
    if (AfterScroll)
        AfterScroll(*this);
    return true;
}

// Reads from the first matching record without moving the cursor. One result field gives its plain
// value, several give a list in the order named, and no match gives an invalid variant.
QVariant DataSet::Lookup(const QString& keyFields, const QVariant& values, const QString& resultFields)
{
    CheckActive();
    CheckBrowseMode();
    const std::vector<Field*> keys = FieldList(keyFields);
    const int row = FindRow(keys, ValueList(values, int(keys.size())), {});
    if (row < 0)
        return {};
    const int recNo = int(std::find(view_.begin(), view_.end(), row) - view_.begin()) + 1;
    const std::vector<Field*> results = FieldList(resultFields);
    if (results.size() == 1)
        return convert::ToVariant(results[0]->DataType(), RecordValue(recNo, *results[0]));
    QVariantList list;
    for (Field* f : results)
        list.append(convert::ToVariant(f->DataType(), RecordValue(recNo, *f)));
    return list;
}

// Stores the row index, which stays the same through sorting and filtering. Removed rows are
// marked dead and not erased from store_, so the index isn't reused within one generation.
Bookmark DataSet::GetBookmark() const
{
    return Bookmark{CurrentRow(), generation_};
}

bool DataSet::BookmarkValid(const Bookmark& bookmark) const
{
    if (!Active() || bookmark.row < 0 || bookmark.generation != generation_ || bookmark.row >= int(store_.size()))
        return false;
    // A row that is filtered out or deleted doesn't count as valid, since the cursor couldn't
    // stand on it.
    return std::find(view_.begin(), view_.end(), bookmark.row) != view_.end();
}

void DataSet::GotoBookmark(const Bookmark& bookmark)
{
    CheckActive();
    CheckBrowseMode();
    if (!BookmarkValid(bookmark))
        Error(QStringLiteral("Registro não encontrado."));
    if (BeforeScroll)
        BeforeScroll(*this);
    cursor_ = int(std::find(view_.begin(), view_.end(), bookmark.row) - view_.begin());
    eof_ = bof_ = false;
    Scrolled();
    Notify(DataEvent::DataSetScroll);
    if (AfterScroll)
        AfterScroll(*this);
}

// --- editing ------------------------------------------------------------------------------

void DataSet::CheckBrowseMode()
{
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    // Sent before modified_ is read, because values written in response set the flag. An untouched
    // record is cancelled, so Insert followed by Next with nothing entered drops the new row.
    UpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}

// Gives the row a private copy to change. On an empty view it starts an insert, and during an edit
// or insert it does nothing.
void DataSet::Edit()
{
    CheckActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    if (view_.empty()) {
        Insert();
        return;
    }
    if (BeforeEdit)
        BeforeEdit(*this);
    // Taken after BeforeEdit, since the handler may move the cursor.
    const int row = CurrentRow();
    Row& r = store_[row];
    Values copy = MaterializeRow(row);
    // Keeps the earlier copy, which exists when the row holds a cached change not yet committed.
    // Cancel returns to that change and not to the base values.
    editBackup_ = std::move(r.current);
    r.current = std::move(copy);
    SetState(DataSetState::Edit);
    Notify(DataEvent::RecordChange);
    if (AfterEdit)
        AfterEdit(*this);
}

void DataSet::Insert() { InsertRow(false); }

void DataSet::Append() { InsertRow(true); }

// Adds an empty row before the current one, or at the end. With view 0, 1, 2 and cursor 1 the new
// row 3 gives 0, 3, 1, 2 with the cursor still at 1; appending gives 0, 1, 2, 3 with the cursor at
// 3. Filter and sorting aren't applied until Post.
void DataSet::InsertRow(bool append)
{
    CheckActive();
    CheckBrowseMode();
    if (BeforeInsert)
        BeforeInsert(*this);
    if (BeforeScroll)
        BeforeScroll(*this);
    Row row;
    row.current.emplace(dataFieldCount_);
    store_.push_back(std::move(row));
    const int index = int(store_.size()) - 1;
    const int before = append ? -1 : CurrentRow();
    // Searched by row index, because positions in order_ and view_ differ once the view is
    // filtered or sorted.
    const auto orderPos = before < 0 ? order_.end() : std::find(order_.begin(), order_.end(), before);
    order_.insert(orderPos, index);
    const int viewPos = (append || cursor_ < 0) ? int(view_.size()) : cursor_;
    view_.insert(view_.begin() + viewPos, index);
    cursor_ = viewPos;
    eof_ = bof_ = false;
    SetState(DataSetState::Insert);
    // Comes before OnNewRecord, so the handler sees the defaults and can replace them.
    ApplyDefaults();
    Scrolled();
    try {
        if (OnNewRecord)
            OnNewRecord(*this);
    } catch (...) {
        // The row stays in store_ as dead, because erasing it could shift the indexes other lists
        // and bookmarks hold.
        store_[index].dead = true;
        order_.erase(std::find(order_.begin(), order_.end(), index));
        view_.erase(view_.begin() + cursor_);
        cursor_ = view_.empty() ? -1 : std::min(cursor_, int(view_.size()) - 1);
        SetState(DataSetState::Browse);
        Scrolled();
        throw;
    }
    // Defaults and values set in OnNewRecord don't count as changes, so a new record left
    // untouched is cancelled and not posted.
    modified_ = false;
    Notify(DataEvent::DataSetChange);
    if (AfterInsert)
        AfterInsert(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

// Bulk adding skips the events, defaults and checks of a normal insert and puts rows at the end of
// the view. It is therefore refused if a handler, default, filter or sort order would make the
// result differ.
bool DataSet::CanAppendRecords() const
{
    if (BeforeInsert || AfterInsert || OnNewRecord || BeforePost || AfterPost || BeforeScroll || AfterScroll)
        return false;
    if ((filtered_ && (filterExpression_ || OnFilterRecord)) || !indexFieldNames_.isEmpty())
        return false;
    for (const auto& f : fields_)
        if (f->Kind() != FieldKind::Data || !f->DefaultExpression.isEmpty() || f->OnValidate || f->OnChange
            || f->ReadOnly)
            return false;
    return true;
}

// Takes one list of values per record, in the order of the fields. Short lists are filled with
// nulls and surplus values dropped.
void DataSet::AppendRecords(std::vector<Values> records)
{
    CheckActive();
    if (!CanAppendRecords())
        Error(QStringLiteral("Esta consulta não aceita a inclusão de vários registros de uma vez."));
    CheckBrowseMode();
    const int fieldCount = FieldCount();
    bool slotsInOrder = true;
    // True when field order and slot order agree, so each list can be converted in place.
    // Otherwise values move: if the first field has slot 1, its value goes to stored[1].
    for (int i = 0; i < fieldCount; ++i)
        slotsInOrder = slotsInOrder && fields_[size_t(i)]->slot_ == i;
    // Every record is converted and checked before the first one is added.
    for (Values& values : records) {
        values.resize(size_t(fieldCount));
        Values reordered;
        if (!slotsInOrder)
            reordered.resize(size_t(dataFieldCount_));
        Values& stored = slotsInOrder ? values : reordered;
        for (int i = 0; i < fieldCount; ++i) {
            const Field& f = *fields_[size_t(i)];
            QVariant& value = values[size_t(i)];
            QVariant& slot = stored[size_t(f.slot_)];
            // Values already in stored form stay where they are.
            if (!convert::IsStored(f.DataType(), value))
                slot = convert::ToStored(f.DataType(), std::as_const(value));
            else if (!slotsInOrder)
                slot = std::move(value);
            if (f.Required && !slot.isValid())
                Error(QStringLiteral("O campo '%1' precisa ser preenchido.").arg(f.DisplayLabel()));
        }
        if (!slotsInOrder)
            values = std::move(reordered);
    }
    if (records.empty())
        return;
    store_.reserve(store_.size() + records.size());
    order_.reserve(order_.size() + records.size());
    view_.reserve(view_.size() + records.size());
    for (Values& values : records) {
        Row row;
        row.current.emplace(std::move(values));
        store_.push_back(std::move(row));
        const int index = int(store_.size()) - 1;
        order_.push_back(index);
        view_.push_back(index);
        // Cached rows are just marked here; ApplyUpdates sends them later.
        if (cachedUpdates_) {
            store_[size_t(index)].status = UpdateStatus::Inserted;
        } else {
            // The cursor stands on the row while it is sent, so fields read during ApplyRow show
            // its values.
            cursor_ = int(view_.size()) - 1;
            try {
                ApplyRow(UpdateKind::Insert, index);
            } catch (...) {
                // The rows sent before stay; the one refused is dropped.
                store_[size_t(index)].dead = true;
                order_.pop_back();
                view_.pop_back();
                cursor_ = int(view_.size()) - 1;
                eof_ = bof_ = view_.empty();
                Scrolled();
                Notify(DataEvent::DataSetChange);
                throw;
            }
            CommitRow(index);
        }
    }
    cursor_ = int(view_.size()) - 1;
    eof_ = bof_ = false;
    modified_ = false;
    Scrolled();
    // One notice covers the whole batch.
    Notify(DataEvent::DataSetChange);
}

// Writes into the row directly, so OnValidate, OnChange and ReadOnly play no part and modified_
// stays as it is.
void DataSet::ApplyDefaults()
{
    Values& values = *store_[CurrentRow()].current;
    for (const auto& f : fields_)
        if (f->Kind() == FieldKind::Data && !f->DefaultExpression.isEmpty())
            values[f->slot_] = f->DefaultStored();
}

// Saves the record. Until the status or ApplyRow step nothing is final, so an exception from a
// handler, a required field or ApplyRow leaves the record in edit with its values.
void DataSet::Post()
{
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        Error(QStringLiteral("O registro não está em alteração nem em inclusão."));
    UpdateRecord();
    if (BeforePost)
        BeforePost(*this);
    // Checked after BeforePost, so the handler can still fill in required fields.
    for (const auto& f : fields_)
        if (f->Kind() == FieldKind::Data && f->Required && f->IsNull())
            Error(QStringLiteral("O campo '%1' precisa ser preenchido.").arg(f->DisplayLabel()));
    const int row = CurrentRow();
    const bool inserting = state_ == DataSetState::Insert;
    Row& r = store_[row];
    if (cachedUpdates_) {
        // An inserted row that is edited again stays Inserted, so ApplyUpdates sends one insert
        // with the final values and no separate change.
        if (inserting)
            r.status = UpdateStatus::Inserted;
        else if (r.status == UpdateStatus::Unmodified)
            r.status = UpdateStatus::Modified;
    } else {
        ApplyRow(inserting ? UpdateKind::Insert : UpdateKind::Modify, row);
        // Reached after ApplyRow has succeeded, so base values don't claim something that was
        // refused.
        CommitRow(row);
    }
    editBackup_.reset();
    SetState(DataSetState::Browse);
    // The saved values can change the row's place or hide it. If it is hidden, the cursor goes to
    // the nearest position.
    if (filtered_ || !indexFieldNames_.isEmpty())
        RebuildView(row);
    Scrolled();
    Notify(DataEvent::DataSetChange);
    if (AfterPost)
        AfterPost(*this);
}

// Drops a new row, or puts an edited one back as it was before Edit. Outside an edit it does
// nothing.
void DataSet::Cancel()
{
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    if (BeforeCancel)
        BeforeCancel(*this);
    const int row = CurrentRow();
    if (state_ == DataSetState::Insert) {
        store_[row].dead = true;
        order_.erase(std::find(order_.begin(), order_.end(), row));
        view_.erase(view_.begin() + cursor_);
        cursor_ = view_.empty() ? -1 : std::min(cursor_, int(view_.size()) - 1);
        eof_ = bof_ = view_.empty();
    } else {
        // An empty backup means the row had no earlier copy, so reads fall back to base or source.
        store_[row].current = std::move(editBackup_);
    }
    editBackup_.reset();
    SetState(DataSetState::Browse);
    Scrolled();
    Notify(DataEvent::DataSetChange);
    if (AfterCancel)
        AfterCancel(*this);
}

// Removes the current record. On a record being inserted this is the same as Cancel, as there is
// nothing saved to delete.
void DataSet::Delete()
{
    CheckActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (view_.empty())
        Error(QStringLiteral("Operação não permitida: não há registro."));
    CheckBrowseMode();
    if (BeforeDelete)
        BeforeDelete(*this);
    if (BeforeScroll)
        BeforeScroll(*this);
    const int row = CurrentRow();
    Row& r = store_[row];
    auto drop = [&] {
        r.dead = true;
        order_.erase(std::find(order_.begin(), order_.end(), row));
    };
    if (cachedUpdates_) {
        if (r.status == UpdateStatus::Inserted)
            drop();  // never sent: nothing to undo on the server
        else
            r.status = UpdateStatus::Deleted;
    } else {
        // Sent first: if this throws, the row is still in both lists.
        ApplyRow(UpdateKind::Delete, row);
        drop();
    }
    view_.erase(view_.begin() + cursor_);
    // The cursor falls on the following record, or on the new last one: deleting position 2 of
    // three leaves it at 1.
    cursor_ = view_.empty() ? -1 : std::min(cursor_, int(view_.size()) - 1);
    eof_ = bof_ = view_.empty();
    Scrolled();
    Notify(DataEvent::DataSetChange);
    if (AfterDelete)
        AfterDelete(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

// Does nothing here, so with this version a change is complete once it is in memory.
void DataSet::ApplyRow(UpdateKind, int) {}

// Makes the edited values the new base, so SlotOldValue returns them from now on.
void DataSet::CommitRow(int row)
{
    Row& r = store_[row];
    if (r.current) {
        r.base = std::move(r.current);
        r.current.reset();  // a moved-from optional still holds a value
    }
    r.status = UpdateStatus::Unmodified;
}

// --- cached updates ----------------------------------------------------------------------

void DataSet::SetCachedUpdates(bool cached)
{
    if (cached == cachedUpdates_)
        return;
    // Leaving cached mode on an open data set discards changes not yet committed.
    if (!cached && Active())
        CancelUpdates();
    cachedUpdates_ = cached;
}

bool DataSet::UpdatesPending() const
{
    // Goes through order_ because rows marked deleted are no longer in view_.
    return std::any_of(order_.begin(), order_.end(),
                       [&](int row) { return store_[row].status != UpdateStatus::Unmodified; });
}

UpdateStatus DataSet::GetUpdateStatus() const
{
    const int row = CurrentRow();
    return row < 0 ? UpdateStatus::Unmodified : store_[row].status;
}

// Sends pending changes in the order of order_, not of the sorted view. Statuses stay as they are,
// so CommitUpdates has to follow once the changes are final; calling this twice without it sends
// them twice.
void DataSet::ApplyUpdates()
{
    CheckActive();
    CheckBrowseMode();
    if (!cachedUpdates_)
        return;
    // Nothing in the cache changes here: after a failure the caller rolls back
    // and the user can correct and save again.
    const std::vector<int> rows = order_;
    for (int row : rows) {
        switch (store_[row].status) {
        case UpdateStatus::Modified: ApplyRow(UpdateKind::Modify, row); break;
        case UpdateStatus::Inserted: ApplyRow(UpdateKind::Insert, row); break;
        case UpdateStatus::Deleted: ApplyRow(UpdateKind::Delete, row); break;
        case UpdateStatus::Unmodified: break;
        }
    }
}

// Marks the sent changes as final. The view needs no rebuild: deleted rows left it earlier and no
// value changes.
void DataSet::CommitUpdates()
{
    CheckActive();
    // A copy, because the loop erases from order_.
    const std::vector<int> rows = order_;
    for (int row : rows) {
        Row& r = store_[row];
        if (r.status == UpdateStatus::Deleted) {
            r.dead = true;
            order_.erase(std::find(order_.begin(), order_.end(), row));
        } else if (r.status != UpdateStatus::Unmodified) {
            CommitRow(row);
        }
    }
}

void DataSet::CancelUpdates()
{
    CheckActive();
    // Ends an open edit first, so that it can't leave a half-edited row behind the loop below.
    Cancel();
    const int current = CurrentRow();
    const std::vector<int> rows = order_;
    for (int row : rows) {
        Row& r = store_[row];
        if (r.status == UpdateStatus::Inserted) {
            r.dead = true;
            order_.erase(std::find(order_.begin(), order_.end(), row));
        } else if (r.status != UpdateStatus::Unmodified) {
            // Without the edited copy the row reads from base or source again.
            r.current.reset();
            r.status = UpdateStatus::Unmodified;
        }
    }
    // Brings deleted rows back into the view. If the current row was an insert dropped above, the
    // cursor keeps its position as far as the view allows.
    RebuildView(current);
    eof_ = bof_ = view_.empty();
    Scrolled();
    Notify(DataEvent::DataSetChange);
}

}  // namespace platform::db
