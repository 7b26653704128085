#pragma once

#include "platform/db/Field.h"
#include "platform/db/FieldType.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {

class Database;
class DataSource;
class FilterExpression;

// Where the rows of an open dataset come from until they are changed (a
// query's result); values are converted only when they are read.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int RowCount() const = 0;
    virtual QVariant Value(int row, int column, FieldType type) const = 0;
    // The value's text as AsString gives it, straight from the source without
    // a typed value in between; none where the source has no such text.
    virtual std::optional<QString> Text(int row, int column, FieldType type) const
    {
        (void)row, (void)column, (void)type;
        return std::nullopt;
    }
    virtual bool IsNull(int row, int column, FieldType type) const { return !Value(row, column, type).isValid(); }
};

// Opaque position of a record; stays valid while the record exists.
struct Bookmark {
    int row = -1;
    quint64 generation = 0;
    bool IsNull() const { return row < 0; }
};

enum class DataEvent { FieldChange, RecordChange, DataSetChange, DataSetScroll, StateChange, UpdateRecord };

// Rows, cursor, states, events and cached updates shared by queries and
// memory tables. Event order follows the original platform (see the
// dataset behaviour contract in docs).
class DataSet {
public:
    using Event = std::function<void(DataSet&)>;
    using Values = std::vector<QVariant>;

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    QString Name;  // prefixes error messages, like a component name

    Database* GetDatabase() const { return database_; }
    void SetDatabase(Database* database);

    // --- fields -------------------------------------------------------------
    int FieldCount() const { return int(fields_.size()); }
    Field* Fields(int index) const;
    Field* FieldByName(const QString& name) const;  // throws, naming the field
    Field* FindField(const QString& name) const;    // nullptr when missing
    // The same for names written in the code: FieldByName("CODIGO").
    Field* FieldByName(const char* name) const { return FieldByName(QString::fromUtf8(name)); }
    Field* FindField(const char* name) const { return FindField(QString::fromUtf8(name)); }
    // Fields defined in code are kept across Close/Open; a query binds its
    // columns to them by name and events set on them survive a reopen.
    Field* AddField(const QString& name, FieldType type, int size = 0);
    Field* AddCalcField(const QString& name, FieldType type, int size = 0);
    Field* AddLookupField(const QString& name, FieldType type, int size, DataSet* lookupDataSet,
                          const QString& keyFields, const QString& lookupKeyFields,
                          const QString& lookupResultField);
    void RemoveFields();  // only while closed

    // --- opening and state --------------------------------------------------
    void Open();
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return state_; }
    bool Modified() const { return modified_; }

    // --- navigation ---------------------------------------------------------
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const;
    int RecNo() const;  // 1-based; 0 when empty
    void SetRecNo(int recNo);
    bool IsEmpty() const { return view_.empty(); }
    bool Locate(const QString& keyFields, const QVariant& values, LocateOptions options = {});
    // The ResultField values of the first row whose key fields match, without moving.
    QVariant Lookup(const QString& keyFields, const QVariant& values, const QString& resultFields);

    Bookmark GetBookmark() const;
    void GotoBookmark(const Bookmark& bookmark);
    bool BookmarkValid(const Bookmark& bookmark) const;

    // --- editing ------------------------------------------------------------
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit when something changed, else cancels it.
    void CheckBrowseMode();

    // --- appending many records at once ----------------------------------------
    // Whether AppendRecords gives what Append, setting each field and Post give:
    // nothing watches a new record (no insert, post or scroll events, defaults,
    // validations, change handlers, read-only, calculated or lookup fields) and
    // the rows keep their order (no filter, no index).
    bool CanAppendRecords() const;
    // Appends records of values by field index (invalid for null), converted as
    // SetValue converts them, and announces them once. A value that does not fit
    // its field, or a required field left null, raises before anything is
    // appended. Only when CanAppendRecords() holds.
    void AppendRecords(std::vector<Values> records);

    // --- filter -------------------------------------------------------------
    const QString& Filter() const { return filterText_; }
    void SetFilter(const QString& expression);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);
    bool FilterCaseInsensitive = false;

    // --- controls -----------------------------------------------------------
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // --- cached updates -----------------------------------------------------
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool cached);
    bool UpdatesPending() const;
    UpdateStatus GetUpdateStatus() const;  // of the current record
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();

    // --- events -------------------------------------------------------------
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    Event OnCalcFields;
    std::function<void(DataSet&, bool& accept)> OnFilterRecord;

    // --- for grids and data sources -----------------------------------------
    // Value of a field on the visible row `recNo` (1-based) without moving the cursor.
    QVariant RecordValue(int recNo, const Field& field);
    void AddDataSource(DataSource* source);
    void RemoveDataSource(DataSource* source);

    // Internal: the field layer's access to the active record.
    QVariant FieldStored(const Field& field) const;
    // Shortcuts of FieldStored for a row still as fetched: its text as
    // AsString gives it (none when it must be converted), and whether it is null.
    std::optional<QString> FieldText(const Field& field) const;
    bool FieldIsNull(const Field& field) const;
    QVariant FieldOldStored(const Field& field) const;
    void SetFieldStored(Field& field, const QVariant& value);
    // Internal: the owning database is being destroyed.
    void DatabaseGone() { database_ = nullptr; }

protected:
    struct Row {
        int source = -1;                 // row of the RowSource, -1 for rows made here
        // Held in place: a row costs one allocation per set of values, not two.
        std::optional<Values> base;      // values as last read or saved (none: from the source)
        std::optional<Values> current;   // values with unsaved or cached changes (none: as base)
        UpdateStatus status = UpdateStatus::Unmodified;
        bool dead = false;
    };

    // Subclasses fetch: call BindFields and SetRows.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() {}
    // Sends one changed row (not cached, or from ApplyUpdates); default: nothing to send.
    virtual void ApplyRow(UpdateKind kind, int row);
    // Whether Post and Delete may change the dataset at all; throws when not.
    virtual void CheckCanModify() {}

    // Binds the fetched columns to fields: fields defined in code are matched by
    // name, others are made; calculated and lookup fields follow the columns.
    struct ColumnDef {
        QString name;
        FieldType type;
        int size;
    };
    void BindFields(const std::vector<ColumnDef>& columns);
    void SetRows(std::shared_ptr<RowSource> source);
    // Adds a row of data-field values made here (loading a memory table).
    void AppendLoadedRow(Values values);
    QString ErrorPrefix() const;
    [[noreturn]] void Error(const QString& message) const;

    // Values of a row: current, else base, else read from the source.
    QVariant SlotValue(int row, int slot) const;
    QVariant SlotOldValue(int row, int slot) const;
    Values MaterializeRow(int row) const;
    // A field's value on any row, new or as read (calculated fields computed for it).
    QVariant RowValue(int row, const Field& field);
    QVariant RowOldValue(int row, const Field& field);
    int DataFieldCount() const { return dataFieldCount_; }
    Field* DataField(int slot) const;
    // Memory tables: drop every row; announce rows added with AppendLoadedRow.
    void ClearRows();
    void RowsLoaded();

    QString indexFieldNames_;
    void Resort();

private:
    friend class Field;
    // The source row of the active record when a data field's value is still
    // the fetched one; -1 otherwise.
    int FetchedRow(const Field& field) const;

    int CurrentRow() const;
    int ActiveRow() const;
    Values& ActiveCalc();
    void SetState(DataSetState state);
    void Notify(DataEvent event, Field* field = nullptr);
    void CheckActive() const;
    void CheckEditing() const;
    void UpdateRecord();
    void InsertRow(bool append);
    void Scrolled();  // recompute the current record's calculated fields
    void CalculateFields(Values& calc);
    void RebuildView(int keepRow);
    bool Accepts(int row);
    std::vector<int> SortedView(const std::vector<int>& rows);
    QVariant LookupValue(const Field& field) const;
    int FindRow(const std::vector<Field*>& keys, const QVariantList& values, LocateOptions options) const;
    std::vector<Field*> FieldList(const QString& names) const;
    void FreeRows();
    void ApplyDefaults();
    void CommitRow(int row);

    Database* database_ = nullptr;
    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, Field*> fieldIndex_;  // upper-case name
    int dataFieldCount_ = 0;
    std::vector<FieldType> slotTypes_;  // type of each data slot
    int calcFieldCount_ = 0;

    DataSetState state_ = DataSetState::Inactive;
    std::shared_ptr<RowSource> source_;
    std::vector<Row> store_;   // every row ever held since Open; dead rows stay as holes
    std::vector<int> order_;   // live rows (cached deletions included) in dataset order
    std::vector<int> view_;    // visible rows: not deleted, filtered, sorted
    int cursor_ = -1;          // index in view_
    bool eof_ = true, bof_ = true;
    bool modified_ = false;
    std::optional<Values> editBackup_;
    int overrideRow_ = -1;     // a row read without moving (filters, grids)
    Values currentCalc_, overrideCalc_;
    quint64 generation_ = 0;

    QString filterText_;
    std::unique_ptr<FilterExpression> filterExpression_;
    bool filtered_ = false;
    bool cachedUpdates_ = false;
    int disableCount_ = 0;
    bool stateChangedWhileDisabled_ = false;
    std::vector<DataSource*> dataSources_;
    Field* validating_ = nullptr;
    QVariant validatingValue_;
};

// The path of every field read of a fetched row, inline.
inline int DataSet::CurrentRow() const
{
    return cursor_ >= 0 && cursor_ < int(view_.size()) ? view_[cursor_] : -1;
}

inline int DataSet::ActiveRow() const
{
    return overrideRow_ >= 0 ? overrideRow_ : CurrentRow();
}

inline int DataSet::FetchedRow(const Field& field) const
{
    if (validating_ == &field || field.Kind() != FieldKind::Data || field.slot_ < 0 || !source_)
        return -1;
    const int row = ActiveRow();
    if (row < 0)
        return -1;
    const Row& r = store_[row];
    return !r.current && !r.base ? r.source : -1;
}

inline std::optional<QString> DataSet::FieldText(const Field& field) const
{
    const int row = FetchedRow(field);
    return row >= 0 ? source_->Text(row, field.slot_, field.DataType()) : std::nullopt;
}

}  // namespace platform::db
