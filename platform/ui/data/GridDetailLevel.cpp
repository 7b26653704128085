/*
 * Shows the child rows of a master grid inside the grid itself, as small tables laid over its
 * viewport. Expand builds a table whose filter keeps the child rows matching that master row's
 * key, and the filters share one read-only model. Relayout then makes the master row's section
 * tall enough for both, and Place puts each table below the row's own cells. Both ChildRowCount
 * and the filters compare keys through KeyText, so the count and the rows shown follow one rule.
 * The counts are cached until either model resets or the link changes.
 */
#include "platform/ui/data/GridDetailLevel.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DataSetTableModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>

namespace platform::ui {

namespace {

// Keys read as numbers are one key whatever their scale (10 and 10.0000);
// others are compared as text. A null key links nothing.
QString KeyText(const QVariant& v)
{
    // The empty result marks "no key"; callers test for it before comparing.
    if (v.isNull())
        return {};
    bool ok = false;
    const double x = v.toString().toDouble(&ok);
    // The prefix keeps text apart from numbers and makes even an empty, non-null text a usable
    // key: "10.0000" gives "10", "AB" gives "s:AB", "" gives "s:".
    return ok ? QString::number(x, 'g', 17) : QStringLiteral("s:") + v.toString();
}

const int kChildRows = 6;  // child rows shown before the child view scrolls
const int kIndent = 16;    // child rows start under the expand mark's right

}  // namespace

// Each child view has its own filter, parented to that view and deleted with it. The key is the
// master row's value at the moment of expanding.
class GridDetailLevel::Filter : public QSortFilterProxyModel {
public:
    Filter(const GridDetailLevel& level, QVariant key, QObject* parent)
        : QSortFilterProxyModel(parent), level_(level), key_(std::move(key))
    {
    }

protected:
    // The row passed in is a source row, which is the numbering Matches needs to read the child
    // model.
    bool filterAcceptsRow(int row, const QModelIndex&) const override { return level_.Matches(row, key_); }

private:
    const GridDetailLevel& level_;
    QVariant key_;
};

GridDetailLevel::GridDetailLevel(DBGrid& grid) : QObject(&grid), grid_(grid), model_(new DataSetTableModel(this))
{
    model_->SetReadOnly(true);
    // The master's rows changed: what was expanded belongs to other rows now.
    On(grid_.Model(), &QAbstractItemModel::modelReset, [this] {
        countsValid_ = false;
        FullCollapse();
    });
    // The counts are dropped before Relayout, which asks for them again to size or remove each
    // expanded row.
    On(model_, &QAbstractItemModel::modelReset, [this] {
        countsValid_ = false;
        Relayout();
    });
    // Child views sit at positions worked out from the grid's rows, so scrolling or resizing a row
    // means placing them again.
    On(grid_.verticalScrollBar(), &QScrollBar::valueChanged, this, &GridDetailLevel::Place);
    On(grid_.horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridDetailLevel::Place);
    On(grid_.verticalHeader(), &QHeaderView::sectionResized, this, &GridDetailLevel::Place);
}

GridDetailLevel::~GridDetailLevel() = default;

void GridDetailLevel::SetDataSource(db::DataSource* source)
{
    model_->SetDataSource(source);
}

void GridDetailLevel::SetLink(const QString& masterField, const QString& detailField)
{
    // The cached counts are grouped by the values of the old detail field, so they go before
    // Relayout uses them.
    masterField_ = masterField;
    detailField_ = detailField;
    countsValid_ = false;
    Relayout();
}

GridColumns& GridDetailLevel::Columns()
{
    return model_->Columns();
}

void GridDetailLevel::SetVisible(bool visible)
{
    visible_ = visible;
    if (!visible_)
        FullCollapse();
}

// Without a dataset or a field of that name the key is null, which links to no child row.
QVariant GridDetailLevel::MasterKey(int row) const
{
    db::DataSet* ds = grid_.Model()->ActiveDataSet();
    const db::Field* field = ds ? ds->FindField(masterField_) : nullptr;
    return field ? grid_.Model()->RowValue(row, *field) : QVariant();
}

bool GridDetailLevel::Matches(int detailRow, const QVariant& key) const
{
    db::DataSet* ds = model_->ActiveDataSet();
    const db::Field* field = ds ? ds->FindField(detailField_) : nullptr;
    const QString k = KeyText(key);
    return field && !k.isEmpty() && KeyText(model_->RowValue(detailRow, *field)) == k;
}

// Child rows are tallied per key in one pass, then looked up. Detail values 10, 10.0000, 7 and
// null give counts of 2 for "10" and 1 for "7"; a master row holding 10 answers 2, and one holding
// null answers 0.
int GridDetailLevel::ChildRowCount(int row) const
{
    if (!visible_ || row < 0 || row >= grid_.Model()->rowCount())
        return 0;
    // Counted once per change of either dataset: painting asks for every row.
    if (!countsValid_) {
        counts_.clear();
        db::DataSet* ds = model_->ActiveDataSet();
        if (const db::Field* field = ds ? ds->FindField(detailField_) : nullptr)
            for (int r = 0; r < model_->rowCount(); ++r)
                if (const QString k = KeyText(model_->RowValue(r, *field)); !k.isEmpty())
                    ++counts_[k];
        // Set even when there was no dataset or field, so the empty tally stands until a reset or
        // a new link.
        countsValid_ = true;
    }
    const QString key = KeyText(MasterKey(row));
    auto it = counts_.find(key);
    return key.isEmpty() || it == counts_.end() ? 0 : it.value();
}

// Read from the default size, because the section of an expanded row also includes its child view.
int GridDetailLevel::RowHeight() const
{
    return grid_.verticalHeader()->defaultSectionSize();
}

QTableView* GridDetailLevel::MakeView(int row)
{
    // As a child of the viewport the view is clipped to it and uses the same coordinates as
    // rowViewportPosition.
    auto* view = new QTableView(grid_.viewport());
    auto* filter = new Filter(*this, MasterKey(row), view);
    filter->setSourceModel(model_);
    view->setModel(filter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(RowHeight());
    // Hiding and sizing need the header sections that setModel created. The settings are copied
    // here, once per view.
    for (int c = 0; c < model_->columnCount(); ++c) {
        view->setColumnHidden(c, !Columns()[c]->Visible());
        view->setColumnWidth(c, Columns()[c]->Width());
    }
    view->show();
    return view;
}

bool GridDetailLevel::Expand(int row)
{
    // ChildRowCount also answers 0 for a row outside the grid, so such a row is refused here too.
    if (!visible_ || Expanded(row) || ChildRowCount(row) == 0)
        return false;
    views_[row] = MakeView(row);
    Relayout();
    return true;
}

void GridDetailLevel::Collapse(int row)
{
    auto it = views_.find(row);
    if (it == views_.end())
        return;
    delete it->second;
    // The entry goes before the section is resized: the resize signal runs Place, which touches
    // each view still in the map.
    views_.erase(it);
    grid_.verticalHeader()->resizeSection(row, RowHeight());
    Place();
    emit Collapsed(row);
}

void GridDetailLevel::Toggle(int row)
{
    if (Expanded(row))
        Collapse(row);
    else
        Expand(row);
}

void GridDetailLevel::FullExpand()
{
    for (int row = 0; row < grid_.Model()->rowCount(); ++row)
        Expand(row);
}

void GridDetailLevel::FullCollapse()
{
    // Collapse erases the entry it is given, so the loop takes the first one afresh instead of
    // keeping an iterator.
    while (!views_.empty())
        Collapse(views_.begin()->first);
}

QTableView* GridDetailLevel::ChildView(int row) const
{
    auto it = views_.find(row);
    return it == views_.end() ? nullptr : it->second;
}

// Child rows changed: each expanded row takes the height of its rows now, and
// one left without any collapses.
void GridDetailLevel::Relayout()
{
    for (auto it = views_.begin(); it != views_.end();) {
        const int row = it->first;
        const int children = ChildRowCount(row);
        if (children == 0 || row >= grid_.Model()->rowCount()) {
            delete it->second;
            it = views_.erase(it);
            // A row past the end of the master has no section left to shrink.
            if (row < grid_.Model()->rowCount())
                grid_.verticalHeader()->resizeSection(row, RowHeight());
            continue;
        }
        QTableView* view = it->second;
        // At most six rows are given room. With a 24-pixel header, 20-pixel rows and 10 children
        // the view is 24 + 6 * 20 + 4 = 148 high, and the master's section becomes 168.
        const int height =
            view->horizontalHeader()->sizeHint().height() + std::min(children, kChildRows) * RowHeight() + 4;
        // Fixed before the section is resized, since Place reuses the view's current height.
        view->setFixedHeight(height);
        grid_.verticalHeader()->resizeSection(row, RowHeight() + height);
        ++it;
    }
    Place();
}

void GridDetailLevel::Place()
{
    for (auto& [row, view] : views_) {
        const int y = grid_.rowViewportPosition(row);
        // The top RowHeight() pixels stay free for the master's cells; the width stops at 0 when
        // the viewport is narrower than the indent.
        view->setGeometry(kIndent, y + RowHeight(), std::max(0, grid_.viewport()->width() - kIndent), view->height());
        view->setVisible(!grid_.isRowHidden(row));
    }
}

}  // namespace platform::ui
