/*
 * Shows a dataset as a table and keeps the view's current cell and the dataset's cursor on the
 * same record. A move by the user arrives in currentChanged, which moves the dataset;
 * FollowDataSet carries the dataset's position back to the view, with following_ set so that the
 * change is not taken for another user move. The delegate records the open cell editor in editor_
 * and editedIndex_, from which WritePendingCell writes it when the dataset posts or scrolls.
 * Column widths travel both ways between header and columns, with applyingLayout_ breaking the
 * loop.
 */
#include "platform/ui/data/DBGrid.h"

#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/GridDetailLevel.h"
#include "platform/ui/data/GridFooter.h"

#include <algorithm>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform::ui {

// Draws cells with the colours CellStyleAt gives, and remembers the open
// editor so that a post can write it.
class DBGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DBGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // Moves the dataset to this row and puts it into Edit first; when that is refused, no
        // editor opens.
        if (!grid_.BeginCellEdit(index))
            return nullptr;
        if (const std::vector<PickItem>* lista = PickListAt(index)) {
            // A choice is written at once: nothing waits for the editor to close.
            auto* escolha = new QComboBox(parent);
            for (const PickItem& item : *lista)
                escolha->addItem(item.text, item.value);
            grid_.editor_ = escolha;
            grid_.editedIndex_ = index;
            DBGrid* grid = &grid_;
            // A persistent index follows its cell when rows move and turns invalid when the row
            // goes, in which case the choice is ignored.
            const QPersistentModelIndex celula(index);
            // activated comes from the user's choice only, so the setCurrentIndex in setEditorData
            // writes nothing.
            On(escolha, &QComboBox::activated, [grid, escolha, celula](int) {
                if (celula.isValid())
                    grid->model()->setData(celula, escolha->currentData(), Qt::EditRole);
            });
            return escolha;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        grid_.editor_ = editor;
        grid_.editedIndex_ = index;
        // Typing again after a post edits the dataset again.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            DBGrid* grid = &grid_;
            On(line, &QLineEdit::textEdited, [grid] {
                if (grid->editedIndex_.isValid())
                    grid->BeginCellEdit(grid->editedIndex_);
            });
        }
        return editor;
    }

    // What the user typed survives the repaints that dataset events cause.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Typing sets the modified flag. WritePendingCell clears it after a write, and from then
        // on the editor takes the model's value again.
        if (const auto* line = qobject_cast<const QLineEdit*>(editor); line && line->isModified())
            return;
        if (auto* escolha = qobject_cast<QComboBox*>(editor); escolha && PickListAt(index)) {
            const PickItem* item = FindPickItem(*PickListAt(index), index.data(Qt::EditRole).toString());
            // A stored value that is not in the list leaves the combo without a selection.
            escolha->setCurrentIndex(item ? escolha->findData(item->value) : -1);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* escolha = qobject_cast<QComboBox*>(editor); escolha && PickListAt(index)) {
            // With nothing selected nothing is written, so a stored value outside the list
            // survives opening and closing the editor.
            if (escolha->currentIndex() >= 0)
                model->setData(index, escolha->currentData(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // The column's fixed list; nullptr when it has none.
    const std::vector<PickItem>* PickListAt(const QModelIndex& index) const
    {
        // Also catches an invalid index, whose column is -1.
        if (index.column() < 0 || index.column() >= grid_.Columns().Count())
            return nullptr;
        const std::vector<PickItem>& lista = grid_.Columns()[index.column()]->PickList();
        return lista.empty() ? nullptr : &lista;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        PaintCell(painter, option, index);
        const QRect button = grid_.EditButtonRect(index);
        // The button is drawn over the cell, and only on the current one, which is also the only
        // one editorEvent accepts clicks for.
        if (button.isEmpty() || index != grid_.currentIndex())
            return;
        QStyleOptionButton look;
        look.rect = button;
        look.text = QStringLiteral("...");
        look.state = QStyle::State_Enabled | QStyle::State_Raised;
        grid_.style()->drawControl(QStyle::CE_PushButton, &look, painter, &grid_);
    }

    // An expanded row keeps its own cells at the normal height; its child
    // rows are drawn under them by their own view.
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem opt = option;
        if (!grid_.detail_) {
            QStyledItemDelegate::paint(painter, opt, index);
            return;
        }
        // An expanded row is taller than RowHeight; without the limit its text would be laid out
        // over the whole height, child rows included.
        opt.rect.setHeight(std::min(opt.rect.height(), grid_.detail_->RowHeight()));
        const bool first = index.column() == grid_.FirstVisibleColumn();
        if (!first || grid_.detail_->ChildRowCount(index.row()) == 0) {
            QStyledItemDelegate::paint(painter, opt, index);
            return;
        }
        // In a cell that starts at x = 0 the mark takes pixels 0 to 13 and the cell's own content
        // starts at 14; the right edge stays where it was.
        const QRect mark(opt.rect.left(), opt.rect.top(), kExpander, opt.rect.height());
        opt.rect.setLeft(opt.rect.left() + kExpander);
        QStyledItemDelegate::paint(painter, opt, index);
        painter->save();
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(mark, Qt::AlignCenter,
                          grid_.detail_->Expanded(index.row()) ? QStringLiteral("−") : QStringLiteral("+"));
        painter->restore();
    }

    // Width of the mark in pixels, also used by OnExpander, so that the drawn mark and its click
    // area stay the same.
    static constexpr int kExpander = 14;

    // A click on the current cell's button is the button's, not the cell's.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        const bool release = event->type() == QEvent::MouseButtonRelease;
        // Testing the event type first is what makes the cast to QMouseEvent below valid.
        if ((press || release) && index == grid_.currentIndex()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && grid_.EditButtonRect(index).contains(mouse->position().toPoint())) {
                // The press is only swallowed, so that it neither edits nor selects through the
                // base class; the button acts on release.
                if (release)
                    RunGuarded(&grid_, [this] { grid_.EditButtonClick(); });
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

    // An editor leaves the button visible.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        const QRect button = grid_.EditButtonRect(index);
        // A cell 100 wide and 20 high has a button 20 wide, which leaves the editor the first 80
        // pixels.
        if (!button.isEmpty())
            editor->setGeometry(editor->geometry().adjusted(0, 0, -button.width(), 0));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Comes first, because it fills the option with the defaults that the style then replaces.
        QStyledItemDelegate::initStyleOption(option, index);
        CellStyle style;
        try {
            style = grid_.CellStyleAt(index.row(), index.column());
        } catch (const std::exception& e) {
            // Never an error box per repaint: the cell keeps the plain look.
            qWarning("Grid cell style failed: %s", e.what());
            return;
        }
        option->state &= ~QStyle::State_Selected;  // the style's colours already say it
        option->backgroundBrush = style.Background;
        // Both text colours are set, so the style's foreground applies whichever of the two the
        // drawing picks.
        option->palette.setColor(QPalette::Text, style.Foreground);
        option->palette.setColor(QPalette::HighlightedText, style.Foreground);
        option->font = style.Font;
    }

private:
    DBGrid& grid_;
};

QVariant GridCell::FieldValue(const QString& fieldName) const
{
    db::DataSet* ds = Model ? Model->ActiveDataSet() : nullptr;
    const db::Field* field = ds ? ds->FindField(fieldName) : nullptr;
    // Without a model, a dataset or a field of that name the result is an invalid variant;
    // FieldText gives a null string.
    if (!field)
        return {};
    // Reads the value of this cell's Row, which need not be the record the dataset stands on.
    return db::convert::ToVariant(field->DataType(), Model->RowValue(Row, *field));
}

QString GridCell::FieldText(const QString& fieldName) const
{
    db::DataSet* ds = Model ? Model->ActiveDataSet() : nullptr;
    const db::Field* field = ds ? ds->FindField(fieldName) : nullptr;
    if (!field)
        return {};
    return db::convert::ToString(field->DataType(), Model->RowValue(Row, *field));
}

// The initializers build on each other: bands_ takes the model's columns and header_ takes bands_.
// Members are initialized in the order of their declaration, so that order has to match.
DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent),
      model_(new DataSetTableModel(this)),
      delegate_(new Delegate(*this)),
      bands_(model_->Columns()),
      header_(new BandedHeader(bands_, this))
{
    setHorizontalHeader(header_);
    // setModel creates the selection model, so the connection to selectionModel() below has to
    // come after it and would be lost with another setModel.
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setSortingEnabled(false);  // the window sorts, by rewriting its query
    verticalHeader()->hide();
    // Fixed row heights: nothing is measured row by row on large datasets.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);

    On(model_, &DataSetTableModel::CurrentRecordChanged, this, &DBGrid::FollowDataSet);
    On(selectionModel(), &QItemSelectionModel::selectionChanged, this, &DBGrid::TrackMarkingOrder);
    // Row numbers kept from before the rows changed would name other records.
    const auto forgetMarkingOrder = [this] { markingOrder_.clear(); };
    On(model_, &QAbstractItemModel::modelReset, forgetMarkingOrder);
    On(model_, &QAbstractItemModel::layoutChanged, forgetMarkingOrder);
    On(model_, &QAbstractItemModel::rowsInserted, forgetMarkingOrder);
    On(model_, &QAbstractItemModel::rowsRemoved, forgetMarkingOrder);
    On(model_, &DataSetTableModel::ColumnLayoutChanged, this, &DBGrid::ApplyColumnLayout);
    // Lets the model ask for the text of an open cell editor before the record is posted or left.
    model_->OnUpdateData = [this] { WritePendingCell(); };
    On(horizontalHeader(), &QHeaderView::sectionResized,
       [this](int column, int, int width) { ColumnResized(column, width); });
    On(horizontalHeader(), &QHeaderView::sectionClicked, [this](int column) {
        if (OnTitleClick && column >= 0 && column < Columns().Count())
            OnTitleClick(*Columns()[column]);
    });
    // Last, as it uses the model, the selection model and the headers set up above.
    ApplyOptions();
}

void DBGrid::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    ApplyOptions();
}

void DBGrid::SetOptions(Options options)
{
    options_ = options;
    ApplyOptions();
}

void DBGrid::ApplyOptions()
{
    // MultiSelect implies whole rows, and whole rows rule out editing: with Editing and RowSelect
    // both set the grid does not edit. SetReadOnly turns editing off without touching the options,
    // so it comes back when the flag is cleared.
    const bool multiSelect = options_.testFlag(MultiSelect);
    const bool rowSelect = options_.testFlag(RowSelect) || multiSelect;
    const bool editing = options_.testFlag(Editing) && !rowSelect && !readOnly_;
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
    // The model gets the same answer as the edit triggers, so that view and model agree on whether
    // cells can change.
    model_->SetReadOnly(!editing);
    // The selection behaviour may have changed between cells and rows, so the current record is
    // selected again in the new form.
    FollowDataSet();
    viewport()->update();
}

QList<int> DBGrid::SelectedRows() const
{
    QList<int> rows;
    // Counts rows that are selected across all columns; a single selected cell in a wider grid
    // does not make its row count.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> DBGrid::SelectedRowsInMarkingOrder() const
{
    QList<int> rows;
    // Rows marked as 5, 2, 7 come back in that order, where SelectedRows gives 2, 5, 7. Rows that
    // are selected but not in markingOrder_, for example after the list was cleared, follow in
    // ascending order.
    for (int row : markingOrder_)
        if (selectionModel()->isRowSelected(row, QModelIndex()))
            rows.append(row);
    for (int row : SelectedRows())
        if (!rows.contains(row))
            rows.append(row);
    return rows;
}

void DBGrid::TrackMarkingOrder(const QItemSelection& selected, const QItemSelection& deselected)
{
    for (const QModelIndex& index : deselected.indexes())
        if (!selectionModel()->isRowSelected(index.row(), QModelIndex()))
            markingOrder_.removeAll(index.row());
    QList<int> marked;
    for (const QModelIndex& index : selected.indexes())
        if (!marked.contains(index.row()))
            marked.append(index.row());
    // Rows marked by one change have no order among themselves: 5, 3 and 4 arriving together are
    // added as 3, 4, 5.
    std::sort(marked.begin(), marked.end());
    for (int row : marked)
        if (!markingOrder_.contains(row))
            markingOrder_.append(row);
}

void DBGrid::SelectRow(int row, bool selected)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    // select() leaves the current index alone, so marking a row from code does not move the
    // dataset to it.
    selectionModel()->select(model_->index(row, 0), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                                        | QItemSelectionModel::Rows);
}

void DBGrid::SetSelectedIndex(int column)
{
    if (column < 0 || column >= Columns().Count())
        return;
    // The column is remembered even without a record; FollowDataSet uses it whenever it places the
    // current cell.
    selectedColumn_ = FocusableColumn(column);
    FollowDataSet();
}

bool DBGrid::CanFocusColumn(int column) const
{
    return column >= 0 && column < model_->Columns().Count() && !isColumnHidden(column) && model_->Columns()[column]->Focusable();
}

int DBGrid::FocusableColumn(int column) const
{
    const int count = model_->Columns().Count();
    // Looks to the right first, then to the left. If columns 1 and 2 of four cannot take the
    // focus, asking for 1 gives 3, or 0 when 3 cannot take it either. With no focusable column at
    // all the argument comes back unchanged, so callers still have to bear with a column that
    // cannot be focused.
    for (int c = column; c < count; ++c)
        if (CanFocusColumn(c))
            return c;
    for (int c = column - 1; c >= 0; --c)
        if (CanFocusColumn(c))
            return c;
    return column;
}

// The next (step 1) or previous (step -1) focusable cell in reading order;
// `from` itself at either end of the grid.
QModelIndex DBGrid::NextFocusableCell(const QModelIndex& from, int step) const
{
    const int columns = model_->columnCount();
    const int rows = model_->rowCount();
    bool any = false;
    for (int c = 0; c < columns && !any; ++c)
        any = CanFocusColumn(c);
    // Without a focusable column the loop below would step through every remaining row just to
    // find nothing.
    if (!from.isValid() || !any)
        return from;
    int row = from.row();
    int column = from.column();
    for (;;) {
        // With three columns, a step forward from row 0, column 2 wraps to row 1, column 0; a step
        // back from there wraps to row 0, column 2. Hidden and unfocusable columns are stepped
        // over.
        column += step;
        if (column >= columns) {
            column = 0;
            ++row;
        } else if (column < 0) {
            column = columns - 1;
            --row;
        }
        if (row < 0 || row >= rows)
            return from;
        if (CanFocusColumn(column))
            return model_->index(row, column);
    }
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    switch (action) {
    // Tab and Backtab stop at the ends of the grid here, where the table view's own handling would
    // wrap around.
    case MoveNext:
        return NextFocusableCell(currentIndex(), 1);
    case MovePrevious:
        return NextFocusableCell(currentIndex(), -1);
    case MoveRight:
    case MoveLeft: {
        const QModelIndex from = currentIndex();
        const int step = action == MoveRight ? 1 : -1;
        // Left and Right stay within the row; at its last focusable cell the current one is
        // returned, so nothing moves.
        for (int c = from.column() + step; from.isValid() && c >= 0 && c < model_->columnCount(); c += step)
            if (CanFocusColumn(c))
                return model_->index(from.row(), c);
        return from;
    }
    default: {
        // For the remaining keys the table view picks the row, and only the column is shifted to
        // one that can take the focus.
        const QModelIndex target = QTableView::moveCursor(action, modifiers);
        return target.isValid() ? model_->index(target.row(), FocusableColumn(target.column())) : target;
    }
    }
}

bool DBGrid::HasEditButton(int row, int column) const
{
    if (row < 0 || column < 0 || column >= model_->Columns().Count()
        || model_->Columns()[column]->GetButtonStyle() != GridColumn::ButtonStyle::Ellipsis)
        return false;
    // Without a handler each row of an ellipsis column has a button; with one, the handler decides
    // cell by cell.
    if (!OnShowEditButton)
        return true;
    GridCell cell;
    cell.Model = model_;
    cell.Row = row;
    cell.Column = model_->Columns()[column];
    return OnShowEditButton(cell);
}

QRect DBGrid::EditButtonRect(const QModelIndex& index) const
{
    if (!index.isValid() || !HasEditButton(index.row(), index.column()))
        return {};
    const QRect cell = visualRect(index);
    // Square, but at most half the cell: a cell of 100 by 20 gets 20 pixels, one of 30 by 20 gets
    // 15. QRect::right() is the last pixel inside the rectangle, hence the + 1 below.
    const int width = std::min(cell.height(), cell.width() / 2);
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

bool DBGrid::EditButtonClick()
{
    const int column = currentIndex().isValid() ? currentIndex().column() : -1;
    if (column < 0 || !HasEditButton(currentIndex().row(), column))
        return false;
    if (OnEditButtonClick)
        OnEditButtonClick(*Columns()[column]);
    // True means that the current cell has a button, even when no handler is set to act on it.
    return true;
}

db::Field* DBGrid::SelectedField() const
{
    return model_->ColumnField(selectedColumn_);
}

// The dataset's cursor decides the current row.
void DBGrid::FollowDataSet()
{
    const int row = model_->CurrentRow();
    const int columns = model_->columnCount();
    // A cell editor left behind on another record has nothing more to do there.
    if (editor_ && state() == QAbstractItemView::EditingState && editedIndex_.row() != row)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    // setCurrentIndex and clear call currentChanged before they return; the flag tells it that the
    // dataset is already where it should be.
    following_ = true;
    if (row < 0 || columns == 0) {
        selectionModel()->clear();
    } else {
        // selectedColumn_ may lie beyond the last column after columns were removed, so it is
        // clamped to the existing ones.
        const QModelIndex target = model_->index(row, std::clamp(selectedColumn_, 0, columns - 1));
        const bool rows = options_.testFlag(RowSelect) || options_.testFlag(MultiSelect);
        const bool shown = rows ? selectionModel()->isRowSelected(row) : selectionModel()->isSelected(target);
        // Selecting again clears the other rows, so it is done only when the cell or its selection
        // is wrong. With MultiSelect, a refresh on an unchanged, marked record thus keeps the
        // other marks.
        if (target != currentIndex() || !shown) {
            QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
            if (rows)
                flags |= QItemSelectionModel::Rows;
            selectionModel()->setCurrentIndex(target, flags);
        }
    }
    following_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);  // writes an open editor on the old row first
    if (!current.isValid())
        return;
    // A cell that cannot take the focus hands it to its row's next one.
    selectedColumn_ = following_ ? current.column() : FocusableColumn(current.column());
    if (following_)
        return;
    // Still the same record: the dataset is left alone, and the cell moves only when its column
    // could not take the focus.
    if (current.row() == model_->CurrentRow()) {
        if (selectedColumn_ != current.column())
            FollowDataSet();
        return;
    }
    RunGuarded(this, [&] {
        db::DataSet* ds = model_->ActiveDataSet();
        if (!ds)
            return;
        int target = current.row();
        // Leaving a record being inserted posts or drops it first; a dropped
        // record moves the rows after it up by one.
        const int from = model_->CurrentRow();
        const bool inserting = ds->State() == db::DataSetState::Insert;
        // RecordCount does not include the record being inserted, so 1 is added to count the rows
        // as shown.
        const int rowsBefore = ds->RecordCount() + (inserting ? 1 : 0);
        ds->CheckBrowseMode();
        // With four records and an insert shown at row 2, a click on row 4 gives rowsBefore = 5.
        // If the insert is dropped, the count is 4 and the clicked record now sits at row 3; if it
        // is posted, the count is 5 and row 4 still holds.
        if (inserting && ds->RecordCount() < rowsBefore && target > from)
            --target;
        // Rows count from 0, record numbers from 1.
        ds->SetRecNo(target + 1);
    });
    // A refused move (a post that failed) takes the selection back.
    FollowDataSet();
}

// Editing a cell puts the dataset into Edit at once, as typing into a data
// edit does, so that a post from elsewhere writes the cell.
bool DBGrid::BeginCellEdit(const QModelIndex& index)
{
    bool editing = false;
    RunGuarded(this, [&] {
        db::DataSet* ds = model_->ActiveDataSet();
        if (!ds)
            return;
        // The move comes before Edit, which works on the dataset's current record. If either
        // throws, editing stays false and no editor opens.
        if (ds->RecNo() != index.row() + 1)
            ds->SetRecNo(index.row() + 1);
        editing = DataSource()->Edit();
    });
    return editing;
}

// The dataset posts or scrolls: the text of an open cell editor goes into
// its field now (a refused value stops the post), as a data edit's would.
void DBGrid::WritePendingCell()
{
    // Only line edits can hold unwritten text, as pick lists write each choice at once. An editor
    // that was closed gives a null pointer here.
    auto* line = qobject_cast<QLineEdit*>(editor_.data());
    if (!line || !line->isModified() || state() != QAbstractItemView::EditingState ||
        editedIndex_.row() != model_->CurrentRow())
        return;
    model_->WriteCell(editedIndex_, line->text());
    // Reached only when the write worked: after a refused value the flag stays set, and the text
    // is still waiting to be written.
    line->setModified(false);
}

void DBGrid::ApplyColumnLayout(int column)
{
    const int count = Columns().Count();
    // A negative column stands for all of them; otherwise just the one is applied.
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? count - 1 : column;
    // setColumnWidth and setColumnHidden make the header report a new size, which ColumnResized
    // would otherwise store as if the user had dragged it.
    applyingLayout_ = true;
    for (int i = first; i <= last && i < count; ++i) {
        const GridColumn& c = *Columns()[i];
        setColumnHidden(i, !c.Visible());
        setColumnWidth(i, c.Width());
    }
    applyingLayout_ = false;
}

// Hiding a section is reported as a resize to 0; ignoring widths of 0 keeps the column's own width
// for when it is shown again.
void DBGrid::ColumnResized(int column, int width)
{
    // The user dragged a title border: the column keeps that width.
    if (applyingLayout_ || width <= 0 || column < 0 || column >= Columns().Count())
        return;
    // Keeps resizes that SetWidth may set off in turn from being stored once more.
    applyingLayout_ = true;
    Columns()[column]->SetWidth(width);
    applyingLayout_ = false;
}

CellStyle DBGrid::CellStyleAt(int row, int column) const
{
    const QModelIndex index = model_->index(row, column);
    // An open cell editor takes the focus from the grid itself; counting it keeps the selection's
    // colours while the user types.
    const bool gridFocused = hasFocus() || (editor_ && editor_->hasFocus());
    const bool selected = selectionModel()->isSelected(index) &&
                          (gridFocused || options_.testFlag(AlwaysShowSelection));
    // The defaults are filled in first, so a handler only has to change what differs. A selected
    // cell in a grid without the focus starts with the plain colours unless AlwaysShowSelection is
    // set.
    CellStyle style;
    style.Background = palette().color(selected ? QPalette::Highlight : QPalette::Base);
    style.Foreground = palette().color(selected ? QPalette::HighlightedText : QPalette::Text);
    style.Font = font();
    if (OnDrawColumnCell && index.isValid()) {
        GridCell cell;
        cell.Model = model_;
        cell.Row = row;
        cell.Column = model_->Columns()[column];
        cell.Selected = selected;
        cell.Current = index == currentIndex();
        cell.GridFocused = gridFocused;
        OnDrawColumnCell(cell, style);
    }
    return style;
}

void DBGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();  // selected cells change colour with the focus
}

void DBGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void DBGrid::BandsChanged()
{
    // Bands can change the header's height, so the geometry is laid out again before the header is
    // repainted.
    header_->updateGeometry();
    updateGeometries();
    header_->viewport()->update();
}

GridDetailLevel& DBGrid::DetailLevel()
{
    // Created on first use; while it is null, painting, keys and clicks take the plain path
    // without child rows.
    if (!detail_)
        detail_ = new GridDetailLevel(*this);
    return *detail_;
}

GridFooter& DBGrid::Footer()
{
    if (!footer_) {
        footer_ = new GridFooter(*this);
        // A child added to a widget that is already visible stays hidden until shown;
        // updateGeometries then reserves its space.
        footer_->show();
        updateGeometries();
    }
    return *footer_;
}

void DBGrid::updateGeometries()
{
    // The table view lays its headers with the viewport margins and clears
    // the bottom one each time; the footer takes it back. When the clearing
    // resizes the viewport, the nested call puts the margin back before the
    // table view sizes its scroll bars, so they see the viewport as shown.
    if (placingFooter_)
        return;
    QTableView::updateGeometries();
    if (!footer_)
        return;
    // Changing the margins can resize the viewport and lead back into this method; the flag ends
    // that nested call at once.
    placingFooter_ = true;
    const QMargins margins = viewportMargins();
    const int height = footer_->sizeHint().height();
    // Margins that already fit are left alone, which spares another round of layout.
    if (margins.bottom() != height)
        setViewportMargins(margins.left(), margins.top(), margins.right(), height);
    footer_->Place();
    placingFooter_ = false;
}

int DBGrid::FirstVisibleColumn() const
{
    // Goes by position on screen, not by column number, so the expander mark stays at the left
    // edge after columns are moved or hidden.
    for (int v = 0; v < horizontalHeader()->count(); ++v)
        if (const int c = horizontalHeader()->logicalIndex(v); !isColumnHidden(c))
            return c;
    return -1;
}

bool DBGrid::OnExpander(const QPoint& pos, int& row) const
{
    if (!detail_)
        return false;
    row = rowAt(pos.y());
    const int first = FirstVisibleColumn();
    // An expanded row is taller than RowHeight; a click further down belongs to the child rows and
    // must not collapse it.
    if (row < 0 || first < 0 || pos.y() - rowViewportPosition(row) >= detail_->RowHeight())
        return false;
    const int left = columnViewportPosition(first);
    return pos.x() >= left && pos.x() < left + Delegate::kExpander && detail_->ChildRowCount(row) > 0;
}

// '+' and '-' expand and collapse the current row, as a click on its mark.
void DBGrid::keyPressEvent(QKeyEvent* event)
{
    const int row = model_->CurrentRow();
    // While a cell is being edited, '+' and '-' go on to the base class as ordinary input, as they
    // do on rows without children.
    if (detail_ && detail_->ChildRowCount(row) > 0 &&
        (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus) &&
        state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Plus)
            detail_->Expand(row);
        else
            detail_->Collapse(row);
        viewport()->update();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::mousePressEvent(QMouseEvent* event)
{
    int row = -1;
    if (OnExpander(event->pos(), row)) {
        // The click still goes on to the table view, so the row whose mark was hit is also
        // selected.
        detail_->Toggle(row);
        viewport()->update();
    }
    QTableView::mousePressEvent(event);
}

void DBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (detail_)
        detail_->Place();
}

}  // namespace platform::ui
