/*
 * Presents a dataset to Qt views as a table, reading cell values on demand. A link on the data
 * source passes on its notifications; Sync compares a fresh Shape with the stored one and either
 * resets the model or only asks for a repaint. A reset stores the shape, rebuilds default columns
 * when the fields changed and binds each column to its field, and painting then reads those
 * bindings. Writes go the other way: setData guards WriteCell, which moves to the record, starts
 * the edit and sets the field.
 */
#include "platform/ui/data/DataSetTableModel.h"

#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/FieldText.h"

namespace platform::ui {

// Hands the data source's notifications to the model; a data change without a field concerns the
// whole dataset and so goes through Sync.
class DataSetTableModel::Link : public db::DataLink {
public:
    explicit Link(DataSetTableModel& model) : model_(model) {}

    void StateChanged() override { model_.Sync(); }
    void DataChanged(db::Field* field) override { field ? model_.FieldChanged(field) : model_.Sync(); }
    void UpdateData() override
    {
        if (model_.OnUpdateData)
            model_.OnUpdateData();
    }
    void DataSourceGone() override { model_.SourceGone(); }

private:
    DataSetTableModel& model_;
};

DataSetTableModel::DataSetTableModel(QObject* parent)
    : QAbstractTableModel(parent), link_(std::make_unique<Link>(*this)), columns_(*this)
{
}

DataSetTableModel::~DataSetTableModel()
{
    // The source was given a plain pointer to the link, so the link is removed there before link_
    // frees it.
    if (source_)
        source_->RemoveLink(link_.get());
}

void DataSetTableModel::SetDataSource(db::DataSource* source)
{
    if (source == source_)
        return;
    if (source_)
        source_->RemoveLink(link_.get());
    source_ = source;
    if (source_)
        source_->AddLink(link_.get());
    Reset(CurrentShape());
    emit CurrentRecordChanged();
}

void DataSetTableModel::SourceGone()
{
    // Clearing the pointer first makes the reset see no dataset and keeps the destructor from
    // calling a source that has gone.
    source_ = nullptr;
    Reset(CurrentShape());
    emit CurrentRecordChanged();
}

db::DataSet* DataSetTableModel::ActiveDataSet() const
{
    if (!source_ || source_->State() == db::DataSetState::Inactive)
        return nullptr;
    return source_->GetDataSet();
}

DataSetTableModel::Shape DataSetTableModel::CurrentShape() const
{
    Shape shape;
    shape.dataSet = source_ ? source_->GetDataSet() : nullptr;
    if (!shape.dataSet)
        return shape;
    db::DataSet& ds = *shape.dataSet;
    // Fields are listed even while the dataset is closed, so default columns can exist before it
    // opens; rows then stays 0. With 3 counted records, an insert makes 4 rows.
    for (int i = 0; i < ds.FieldCount(); ++i) {
        shape.fields.push_back(ds.Fields(i));
        shape.visible.push_back(ds.Fields(i)->Visible);
    }
    shape.active = ActiveDataSet() != nullptr;
    if (!shape.active)
        return shape;
    shape.generation = ds.GetBookmark().generation;
    shape.filtered = ds.Filtered();
    shape.filter = ds.Filter();
    // An inserted record is shown although it does not count yet.
    shape.rows = ds.RecordCount() + (ds.State() == db::DataSetState::Insert ? 1 : 0);
    return shape;
}

void DataSetTableModel::Sync()
{
    const Shape shape = CurrentShape();
    if (shape != shape_)
        Reset(shape);
    else if (shape_.rows > 0 && columnCount() > 0)
        // Same rows: values may have changed (post, cancel, reorder), the
        // cursor may have moved; views repaint what they show.
        emit dataChanged(index(0, 0), index(shape_.rows - 1, columnCount() - 1));
    emit CurrentRecordChanged();
}

void DataSetTableModel::Reset(const Shape& shape)
{
    beginResetModel();
    // Compared before shape_ is overwritten. shape_ must then be stored before the columns are
    // rebuilt and bound, because VisibleFields and Bind read it. Columns that are not in the
    // Default state are kept as they are.
    const bool newFields = shape.fields != shape_.fields || shape.visible != shape_.visible;
    shape_ = shape;
    if (newFields && columns_.GetState() == GridColumns::Default)
        columns_.RebuildQuietly();
    bound_.clear();
    for (int i = 0; i < columns_.Count(); ++i)
        bound_.push_back(Bind(i));
    endResetModel();
    emit ColumnLayoutChanged(-1);
}

void DataSetTableModel::FieldChanged(db::Field* field)
{
    const int row = CurrentRow();
    // The row is checked against the count last announced to the views, since the dataset may have
    // grown after the last Sync.
    if (row < 0 || row >= shape_.rows)
        return;
    // Calculated and lookup fields may follow any field: the whole row.
    (void)field;
    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

int DataSetTableModel::CurrentRow() const
{
    const db::DataSet* ds = ActiveDataSet();
    // RecNo counts from 1 and rows from 0: record 5 is row 4.
    return ds && !ds->IsEmpty() ? ds->RecNo() - 1 : -1;
}

QVariant DataSetTableModel::RowValue(int row, const db::Field& field) const
{
    db::DataSet* ds = ActiveDataSet();
    if (!ds || row < 0 || row >= shape_.rows)
        return {};
    return ds->RecordValue(row + 1, field);
}

// Copies what painting needs from the column, so it must run again when the column changes. The
// field stays null while the dataset is closed or when no field has that name.
DataSetTableModel::BoundColumn DataSetTableModel::Bind(int column) const
{
    BoundColumn bound;
    const GridColumn& c = *columns_[column];
    bound.field = shape_.active ? FindField(c.FieldName()) : nullptr;
    bound.checkBox = c.CheckBox();
    bound.checkValues = c.GetCheckValues();
    bound.alignment = int(c.Alignment());
    bound.pickList = c.PickList();
    return bound;
}

db::Field* DataSetTableModel::ColumnField(int column) const
{
    if (column < 0 || column >= int(bound_.size()))
        return nullptr;
    // Fields bound at the last reset are valid while the dataset has not reopened.
    const db::DataSet* ds = ActiveDataSet();
    // On a mismatch the stored field pointers may belong to an earlier opening, so null is
    // returned without touching them and cells read as empty until the next reset.
    if (!ds || ds != shape_.dataSet || ds->GetBookmark().generation != shape_.generation)
        return nullptr;
    return bound_[column].field;
}

int DataSetTableModel::rowCount(const QModelIndex& parent) const
{
    // Uses the count of the last reset, not the live one, because views need row changes to be
    // announced. A table's cells have no children, hence 0 for a valid parent.
    return parent.isValid() ? 0 : shape_.rows;
}

int DataSetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_.Count();
}

QVariant DataSetTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const db::Field* field = ColumnField(index.column());
    if (!field)
        return {};
    const BoundColumn& column = bound_[index.column()];
    try {
        switch (role) {
        case Qt::DisplayRole:
            if (column.checkBox)
                return {};
            // The stored value is looked up as text in the pick list: a match shows the item's
            // text, anything else shows the value itself. EditRole below does not consult the
            // list.
            if (!column.pickList.empty()) {
                const QVariant stored = RowValue(index.row(), *field);
                if (const PickItem* item = FindPickItem(column.pickList, db::convert::ToString(field->DataType(), stored)))
                    return item->text;
                return DisplayText(*field, stored);
            }
            return DisplayText(*field, RowValue(index.row(), *field));
        case Qt::EditRole:
            return EditText(*field, RowValue(index.row(), *field));
        case Qt::CheckStateRole:
            if (!column.checkBox)
                return {};
            return IsChecked(*field, RowValue(index.row(), *field), column.checkValues) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return column.alignment;  // a number: views of this Qt read the role so
        default:
            return {};
        }
    } catch (const std::exception&) {
        // A failing calculated or lookup field: an empty cell, not an error per repaint.
        return {};
    }
}

bool DataSetTableModel::Editable(int column) const
{
    const db::Field* field = ColumnField(column);
    if (readOnly_ || !field || columns_[column]->ReadOnly() || field->ReadOnly ||
        field->Kind() != db::FieldKind::Data)
        return false;
    // ColumnField found a field, so source_ is set here. Without AutoEdit a cell is editable only
    // once the dataset is already in Edit or Insert.
    const db::DataSetState state = source_->State();
    return source_->AutoEdit || state == db::DataSetState::Edit || state == db::DataSetState::Insert;
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A check box column is toggled in place and gets no text editor.
    if (Editable(index.column()))
        flags |= bound_[index.column()].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

QObject* DataSetTableModel::Sender()
{
    return parent() ? parent() : this;
}

bool DataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    bool written = false;
    RunGuarded(Sender(), [&] { written = WriteCell(index, value, role); });
    return written;
}

bool DataSetTableModel::WriteCell(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !Editable(index.column()))
        return false;
    const GridColumn& column = *columns_[index.column()];
    const bool check = role == Qt::CheckStateRole;
    // A tick is accepted only by a check box column, and text only by the other columns.
    if (check != column.CheckBox() || (!check && role != Qt::EditRole))
        return false;
    // Copied now because moving the record or starting the edit can notify the model and rebuild
    // the columns, which would leave the column reference dangling. The field is looked up by name
    // afterwards for the same reason.
    const QString fieldName = column.FieldName();
    const CheckValues checkValues = column.GetCheckValues();
    db::DataSet* ds = ActiveDataSet();
    // The cell is on the current record; make sure of it (this may post).
    if (ds->RecNo() != index.row() + 1)
        ds->SetRecNo(index.row() + 1);
    if (!source_->Edit())
        return false;
    db::Field* field = ds->FieldByName(fieldName);
    if (check)
        WriteChecked(*field, value.toInt() == Qt::Checked, checkValues);
    else
        field->SetAsString(value.toString());
    return true;
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.Count())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[section]->Title().Caption();
    if (role == Qt::TextAlignmentRole)
        return int(columns_[section]->Title().Alignment());
    return {};
}

void DataSetTableModel::SetReadOnly(bool readOnly)
{
    if (readOnly == readOnly_)
        return;
    readOnly_ = readOnly;
    if (shape_.rows > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(shape_.rows - 1, columnCount() - 1));
}

void DataSetTableModel::ColumnsChanged(GridColumns::Change change, int column)
{
    switch (change) {
    case GridColumns::Change::Structure:
        Reset(CurrentShape());
        emit CurrentRecordChanged();
        break;
    case GridColumns::Change::Title:
        if (column >= 0)
            emit headerDataChanged(Qt::Horizontal, column, column);
        else if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        break;
    case GridColumns::Change::Cells:
        if (column < 0 || column >= int(bound_.size()))
            break;
        // Bound again before the signal, as views answer it by calling data, which reads bound_.
        bound_[column] = Bind(column);
        if (shape_.rows > 0)
            emit dataChanged(index(0, column), index(shape_.rows - 1, column));
        break;
    case GridColumns::Change::Layout:
        emit ColumnLayoutChanged(column);
        break;
    }
}

db::Field* DataSetTableModel::FindField(const QString& name) const
{
    db::DataSet* ds = ActiveDataSet();
    return ds && !name.isEmpty() ? ds->FindField(name) : nullptr;
}

std::vector<db::Field*> DataSetTableModel::VisibleFields() const
{
    std::vector<db::Field*> fields;
    // Visible is read live, while the list itself comes from the last stored shape.
    for (db::Field* field : shape_.fields)
        if (field->Visible)
            fields.push_back(field);
    return fields;
}

}  // namespace platform::ui
