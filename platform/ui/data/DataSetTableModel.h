#pragma once

#include "platform/ui/data/GridColumns.h"

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <vector>

namespace platform::db {
class DataSet;
class DataSource;
class Field;
}  // namespace platform::db

namespace platform::ui {

// A table model over the dataset of a data source: one row per visible
// record, one column per grid column. Nothing is copied: rowCount is the
// dataset's record count and every value is read when a view asks for it
// (DataSet::RecordValue). The model resets when the dataset opens, closes,
// is filtered or gains or loses records; a scroll only tells the views to
// follow the cursor.
class DataSetTableModel : public QAbstractTableModel, private GridColumns::Listener {
    Q_OBJECT

public:
    explicit DataSetTableModel(QObject* parent = nullptr);
    ~DataSetTableModel() override;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    // The linked dataset while it is open (and the source enabled).
    db::DataSet* ActiveDataSet() const;

    GridColumns& Columns() { return columns_; }
    const GridColumns& Columns() const { return columns_; }
    db::Field* ColumnField(int column) const;

    // No editing through the model at all.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // Writes a cell's value (EditRole: text, CheckStateRole: a tick) into its
    // field, moving to its record and putting the dataset into Edit first.
    // Throws when the value is refused; false when the cell cannot be edited.
    bool WriteCell(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole);

    // The dataset is posting: a view writes the cell being edited now (may throw).
    std::function<void()> OnUpdateData;

    // The dataset's current record as a row; -1 when there is none.
    int CurrentRow() const;
    // A field's stored value on a row, without moving the cursor.
    QVariant RowValue(int row, const db::Field& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The cursor moved or the records changed: views select CurrentRow().
    void CurrentRecordChanged();
    // A column's width or visibility changed (-1: every column).
    void ColumnLayoutChanged(int column);

private:
    class Link;
    // What decides whether the rows are still the same rows.
    struct Shape {
        db::DataSet* dataSet = nullptr;
        bool active = false;
        quint64 generation = 0;
        std::vector<db::Field*> fields;
        std::vector<bool> visible;  // of each field: the default columns follow it
        bool filtered = false;
        QString filter;
        int rows = 0;
        bool operator==(const Shape&) const = default;
    };

    Shape CurrentShape() const;
    void Sync();
    void Reset(const Shape& shape);
    void FieldChanged(db::Field* field);
    void SourceGone();
    bool Editable(int column) const;
    bool Current() const;
    QObject* Sender();

    // GridColumns::Listener
    void ColumnsChanged(GridColumns::Change change, int column) override;
    db::Field* FindField(const QString& name) const override;
    std::vector<db::Field*> VisibleFields() const override;

    db::DataSource* source_ = nullptr;
    std::unique_ptr<Link> link_;
    GridColumns columns_;
    Shape shape_;
    // What painting needs of each column, worked out once per reset or column
    // change rather than per cell.
    struct BoundColumn {
        db::Field* field = nullptr;
        bool checkBox = false;
        CheckValues checkValues;
        int alignment = 0;
        std::vector<PickItem> pickList;
    };
    BoundColumn Bind(int column) const;
    std::vector<BoundColumn> bound_;
    bool readOnly_ = false;
};

}  // namespace platform::ui
