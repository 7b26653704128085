#pragma once

#include "platform/ui/data/DataSetTableModel.h"
#include "platform/ui/data/GridBands.h"
#include "platform/ui/data/GridColumns.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTableView>

#include <functional>

namespace platform::db {
class DataSource;
class Field;
}  // namespace platform::db

namespace platform::ui {

class GridDetailLevel;
class GridFooter;

// The colours and font a grid cell is drawn with.
struct CellStyle {
    QColor Background;
    QColor Foreground;
    QFont Font;
};

// A cell about to be drawn, as OnDrawColumnCell sees it.
struct GridCell {
    const DataSetTableModel* Model = nullptr;
    int Row = 0;                    // 0-based; the record is Row + 1
    GridColumn* Column = nullptr;
    bool Selected = false;          // drawn as selected
    bool Current = false;           // the grid's current cell
    bool GridFocused = false;

    // A field's value on the cell's record (any field of the dataset), read
    // without moving the cursor: stored form as a plain variant, and as text.
    QVariant FieldValue(const QString& fieldName) const;
    QString FieldText(const QString& fieldName) const;
};

// A grid over the dataset of a data source. Follows the dataset's cursor and
// moves it when the user selects another row (a pending edit is posted
// then); cells edit their field; the window sorts on title clicks by
// rewriting its query (OnTitleClick) and colours cells through
// OnDrawColumnCell.
class DBGrid : public QTableView {
    Q_OBJECT

public:
    enum Option {
        Editing = 0x1,              // cells can be edited (not with RowSelect)
        RowSelect = 0x2,            // the whole row is selected
        AlwaysShowSelection = 0x4,  // the selection shows also without the focus
        MultiSelect = 0x8,          // several whole rows can be selected (Ctrl, Shift)
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit DBGrid(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return model_->DataSource(); }
    void SetDataSource(db::DataSource* source) { model_->SetDataSource(source); }
    DataSetTableModel* Model() const { return model_; }
    GridColumns& Columns() { return model_->Columns(); }
    // Captions over runs of columns, in a header row above the titles.
    GridBands& Bands() { return bands_; }
    BandedHeader* Header() const { return header_; }
    void BandsChanged();
    // A second level of child rows under expandable rows (made on first use).
    GridDetailLevel& DetailLevel();
    bool HasDetailLevel() const { return detail_ != nullptr; }
    // A summary row under the rows (made on first use).
    GridFooter& Footer();
    bool HasFooter() const { return footer_ != nullptr; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    Options GetOptions() const { return options_; }
    void SetOptions(Options options);

    // The selected rows in ascending order (MultiSelect); moving the dataset's
    // cursor from code selects its row alone.
    QList<int> SelectedRows() const;
    // The same rows in the order they were marked (a range marked at once
    // in ascending order); rows whose marking order was lost when the rows
    // changed come last, ascending.
    QList<int> SelectedRowsInMarkingOrder() const;
    void SelectRow(int row, bool selected = true);

    // The current column (0-based) and its field.
    int SelectedIndex() const { return selectedColumn_; }
    void SetSelectedIndex(int column);
    db::Field* SelectedField() const;

    std::function<void(GridColumn& column)> OnTitleClick;
    // The "..." button of the current cell of an Ellipsis column was clicked.
    std::function<void(GridColumn& column)> OnEditButtonClick;
    // Clicks the current cell's "..." button (a key bound to the lookup, say);
    // false when the current column has none.
    bool EditButtonClick();
    // Where the "..." button of a cell is drawn; empty for columns without one.
    QRect EditButtonRect(const QModelIndex& index) const;
    // Whether a cell of an Ellipsis column has its button (by the row's
    // values, say); unset: every cell of the column has it.
    std::function<bool(const GridCell& cell)> OnShowEditButton;
    // Called before a cell is drawn with the grid's colours for it; change
    // them to colour a row or a cell (by a field's value, say).
    std::function<void(const GridCell& cell, CellStyle& style)> OnDrawColumnCell;

    // How a cell is drawn now (OnDrawColumnCell applied).
    CellStyle CellStyleAt(int row, int column) const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    class Delegate;

    void FollowDataSet();
    void TrackMarkingOrder(const QItemSelection& selected, const QItemSelection& deselected);
    bool HasEditButton(int row, int column) const;
    void ApplyColumnLayout(int column);
    void ColumnResized(int column, int width);
    void ApplyOptions();
    void WritePendingCell();
    bool BeginCellEdit(const QModelIndex& index);
    bool CanFocusColumn(int column) const;
    // The column itself when it can be focused, else the next one that can
    // (then the previous one); the column itself when none can.
    int FocusableColumn(int column) const;
    QModelIndex NextFocusableCell(const QModelIndex& from, int step) const;

    // The expand mark of a row with child rows: the left of its first column.
    bool OnExpander(const QPoint& pos, int& row) const;
    int FirstVisibleColumn() const;

    DataSetTableModel* model_;
    Delegate* delegate_;
    GridBands bands_;
    BandedHeader* header_;
    GridDetailLevel* detail_ = nullptr;
    GridFooter* footer_ = nullptr;
    bool placingFooter_ = false;
    QPointer<QWidget> editor_;
    QPersistentModelIndex editedIndex_;
    Options options_ = Editing;
    bool readOnly_ = false;
    int selectedColumn_ = 0;
    bool following_ = false;
    bool applyingLayout_ = false;
    QList<int> markingOrder_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DBGrid::Options)

}  // namespace platform::ui
