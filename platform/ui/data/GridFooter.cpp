/*
 * Paints one line of totals aligned with the grid's columns. SetAggregate records what each field
 * wants, and paintEvent asks Text for every visible column, which calls Sum or Count on the grid's
 * model. No total is stored: changes in the model or header only request a repaint, and the
 * figures are worked out again while painting.
 */
#include "platform/ui/data/GridFooter.h"

#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace platform::ui {

GridFooter::GridFooter(DBGrid& grid) : QWidget(&grid), grid_(grid)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // update() only schedules painting, so a burst of model signals normally ends in a single
    // recalculation.
    const auto repaint = [this] { update(); };
    DataSetTableModel* model = grid.Model();
    connect(model, &QAbstractItemModel::modelReset, this, repaint);
    connect(model, &QAbstractItemModel::dataChanged, this, repaint);
    connect(model, &QAbstractItemModel::rowsInserted, this, repaint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, repaint);
    connect(model, &QAbstractItemModel::layoutChanged, this, repaint);
    connect(model, &DataSetTableModel::CurrentRecordChanged, this, repaint);
    // Cell positions come from the header, so resizing, moving or scrolling columns must repaint
    // as well.
    QHeaderView* header = grid.horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

void GridFooter::SetAggregate(const QString& fieldName, Aggregate aggregate, const QString& displayFormat)
{
    // None removes the entry, and another aggregate replaces the one before. Upper-casing the key
    // here and in each lookup makes field names case-insensitive.
    if (aggregate == Aggregate::None)
        aggregates_.remove(fieldName.toUpper());
    else
        aggregates_.insert(fieldName.toUpper(), {aggregate, displayFormat});
    update();
}

GridFooter::Aggregate GridFooter::AggregateOf(const QString& fieldName) const
{
    return aggregates_.value(fieldName.toUpper(), {Aggregate::None, {}}).aggregate;
}

// Adds decimals rather than doubles, so cents do not drift. Without a dataset or a field of that
// name the total is the default Decimal.
Decimal GridFooter::Sum(const QString& fieldName) const
{
    const DataSetTableModel* model = grid_.Model();
    db::DataSet* ds = model->ActiveDataSet();
    const db::Field* field = ds ? ds->FindField(fieldName) : nullptr;
    Decimal total;
    if (!field)
        return total;
    for (int row = 0, rows = model->rowCount(); row < rows; ++row)
        total += db::convert::ToDecimal(field->DataType(), model->RowValue(row, *field));
    return total;
}

int GridFooter::Count() const
{
    const DataSetTableModel* model = grid_.Model();
    return model->ActiveDataSet() ? model->rowCount() : 0;
}

QString GridFooter::Text(int column) const
{
    // A column with no field behind it shows nothing.
    const db::Field* field = grid_.Model()->ColumnField(column);
    if (!field)
        return {};
    const Summary summary = aggregates_.value(field->FieldName().toUpper(), {Aggregate::None, {}});
    if (summary.aggregate == Aggregate::Count)
        return summary.displayFormat.isEmpty() ? QString::number(Count())
                                               : DisplayNumber(summary.displayFormat, QVariant(double(Count())));
    if (summary.aggregate != Aggregate::Sum)
        return {};
    // The total is converted back to the field's own type and stored form, so DisplayText can
    // format it like a value of one of the rows.
    const QVariant stored =
        db::convert::ToStored(field->DataType(), db::convert::FromDecimal(field->DataType(), Sum(field->FieldName())));
    return DisplayText(*field, stored, summary.displayFormat.isEmpty() ? field->DisplayFormat : summary.displayFormat);
}

QSize GridFooter::sizeHint() const
{
    return {grid_.viewport()->width(), fontMetrics().height() + 6};
}

void GridFooter::Place()
{
    // Both rectangles are in the grid's coordinates. QRect::bottom() is the last row inside, hence
    // the + 1: a viewport with top 20 and height 100 ends at 119 and the footer starts at 120.
    const QRect viewport = grid_.viewport()->geometry();
    setGeometry(viewport.left(), viewport.bottom() + 1, viewport.width(), sizeHint().height());
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QHeaderView* header = grid_.horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (grid_.isColumnHidden(column))
            continue;
        const QString text = Text(column);
        if (text.isEmpty())
            continue;
        // Three pixels are left free on each side and the top pixel is left to the line: a section
        // at 100 that is 80 wide gives text from 103, 74 wide.
        const QRect cell(header->sectionViewportPosition(column) + 3, 1, header->sectionSize(column) - 6, height() - 1);
        const GridColumn* gridColumn = grid_.Columns()[column];
        const Qt::Alignment alignment = gridColumn ? gridColumn->Alignment() : Qt::AlignRight | Qt::AlignVCenter;
        // Only the horizontal part of the column's alignment is used; the text is centred
        // vertically.
        painter.drawText(cell, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), text);
    }
}

}  // namespace platform::ui
