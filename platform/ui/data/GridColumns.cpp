/*
 * Holds a grid's columns, works out how each looks from its own settings or else from its field,
 * and tells one listener about changes. Setters store the value and call GridColumns::Changed,
 * which passes on the kind of change and the column's index. A column finds its field by name
 * through the listener at each use, so it never holds a field pointer that a reopened dataset has
 * replaced. Add, Clear and SetFieldName make the list Customized; settings such as width or
 * caption do not, and a rebuild of the default columns discards them.
 */
#include "platform/ui/data/GridColumns.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace platform::ui {

namespace {

// Characters a field's values usually need.
int DisplayChars(const db::Field& field)
{
    switch (field.DataType()) {
    case db::FieldType::String:
        // Size 8 gives 8 characters, size 60 is held to 40, and a field without a size gets 20.
        return field.Size() > 0 ? std::min(field.Size(), 40) : 20;
    case db::FieldType::Memo:
    case db::FieldType::Blob:
        return 30;
    case db::FieldType::Boolean:
        return 5;
    case db::FieldType::Date:
    case db::FieldType::Time:
        return 10;
    case db::FieldType::DateTime:
        return 18;
    default:
        return 12;
    }
}

}  // namespace

// --- ColumnTitle -------------------------------------------------------------------

QString ColumnTitle::Caption() const
{
    // Setting an empty caption therefore brings back the field's label.
    if (!caption_.isEmpty())
        return caption_;
    if (const db::Field* field = column_.Field())
        return field->DisplayLabel();
    return column_.FieldName();
}

void ColumnTitle::SetCaption(const QString& caption)
{
    caption_ = caption;
    column_.owner_.Changed(GridColumns::Change::Title, &column_);
}

void ColumnTitle::SetAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    column_.owner_.Changed(GridColumns::Change::Title, &column_);
}

// --- GridColumn --------------------------------------------------------------------

int GridColumn::Index() const
{
    for (int i = 0; i < owner_.Count(); ++i)
        if (owner_.Items(i) == this)
            return i;
    return -1;
}

void GridColumn::SetFieldName(const QString& name)
{
    fieldName_ = name;
    // The state changes before the listener is told, so a listener that asks for it already sees
    // Customized.
    owner_.Customize();
    owner_.Changed(GridColumns::Change::Structure, this);
}

db::Field* GridColumn::Field() const { return owner_.FindField(fieldName_); }

// Zero or less means no width was set, so SetWidth(0) returns the column to its default width.
int GridColumn::Width() const { return width_ > 0 ? width_ : DefaultWidth(); }

int GridColumn::DefaultWidth() const
{
    const QFontMetrics metrics(QGuiApplication::font());
    const db::Field* field = Field();
    // The wider of value and caption decides: a size 8 string titled with 12 characters, at an
    // average of 7 pixels, gets 12 * 7 + 8 = 92.
    const int chars = std::max(field ? DisplayChars(*field) : 10, int(title_.Caption().size()));
    return chars * metrics.averageCharWidth() + 8;
}

void GridColumn::SetWidth(int width)
{
    // The comparison is with the stored width, not the one shown, so setting a width equal to the
    // default still fixes it.
    if (width == width_)
        return;
    width_ = width;
    owner_.Changed(GridColumns::Change::Layout, this);
}

void GridColumn::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    owner_.Changed(GridColumns::Change::Layout, this);
}

Qt::Alignment GridColumn::Alignment() const
{
    // A separate flag is needed because alignment_ starts out empty and cannot itself tell whether
    // it was set.
    if (alignmentSet_)
        return alignment_;
    const db::Field* field = Field();
    return (field && db::IsNumeric(field->DataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void GridColumn::SetAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    alignmentSet_ = true;
    owner_.Changed(GridColumns::Change::Cells, this);
}

void GridColumn::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    owner_.Changed(GridColumns::Change::Cells, this);
}

void GridColumn::SetFocusable(bool focusable)
{
    focusable_ = focusable;
    owner_.Changed(GridColumns::Change::Cells, this);
}

void GridColumn::SetButtonStyle(ButtonStyle style)
{
    buttonStyle_ = style;
    owner_.Changed(GridColumns::Change::Cells, this);
}

bool GridColumn::CheckBox() const
{
    // Only true overrides the field: SetCheckBox(false) does not take the check box from a boolean
    // field.
    if (checkBox_)
        return true;
    const db::Field* field = Field();
    return field && field->DataType() == db::FieldType::Boolean;
}

void GridColumn::SetCheckBox(bool checkBox)
{
    checkBox_ = checkBox;
    owner_.Changed(GridColumns::Change::Cells, this);
}

CheckValues GridColumn::GetCheckValues() const
{
    if (checkValuesSet_)
        return checkValues_;
    const db::Field* field = Field();
    return field ? CheckValues::ForField(*field) : CheckValues::Default();
}

void GridColumn::SetCheckValues(const CheckValues& values)
{
    checkValues_ = values;
    checkValuesSet_ = true;
    owner_.Changed(GridColumns::Change::Cells, this);
}

void GridColumn::SetPickList(std::vector<PickItem> items)
{
    pickList_ = std::move(items);
    owner_.Changed(GridColumns::Change::Cells, this);
}

const PickItem* FindPickItem(const std::vector<PickItem>& items, const QString& fieldText)
{
    // Text is compared over the whole list before numbers, so with the items "1.0" and "1" the
    // text "1" finds the second, although the first is numerically equal.
    const QString texto = fieldText.trimmed();
    for (const PickItem& item : items)
        if (item.value.trimmed() == texto)
            return &item;
    // Numbers written another way: a decimal comma or trailing zeros.
    const auto numero = [](const QString& t, bool* ok) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok); };
    bool okCampo = false;
    // "1,50" reads as 1.5 and matches an item "1.5"; "1.234,50" turns into "1.234.50", which is no
    // number, and finds nothing here.
    const double campo = numero(texto, &okCampo);
    if (!okCampo)
        return nullptr;
    for (const PickItem& item : items) {
        bool ok = false;
        const double valor = numero(item.value.trimmed(), &ok);
        if (ok && valor == campo)
            return &item;
    }
    return nullptr;
}

// --- GridColumns -------------------------------------------------------------------

GridColumn* GridColumns::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw platform::Exception(QStringLiteral("Índice fora dos limites da lista (%1).").arg(index));
    return items_[index].get();
}

GridColumn* GridColumns::ColumnByFieldName(const QString& name) const
{
    // Names match without regard to case, and the first column wins when several show the same
    // field.
    for (const auto& column : items_)
        if (column->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return column.get();
    return nullptr;
}

GridColumn* GridColumns::Add()
{
    // The first column a window adds replaces the automatic ones (one per
    // field, titled by field name) instead of following them.
    if (state_ == Default)
        items_.clear();
    // Plain new is used because the constructor is private and std::make_unique could not reach
    // it. Holding columns by pointer keeps their addresses valid as the vector grows, which
    // ColumnTitle's reference to its column depends on.
    items_.push_back(std::unique_ptr<GridColumn>(new GridColumn(*this)));
    state_ = Customized;
    // The listener hears of the column while its field name is still empty; SetFieldName reports a
    // second structure change.
    Changed(Change::Structure, items_.back().get());
    return items_.back().get();
}

void GridColumns::Clear()
{
    items_.clear();
    // Customized makes the empty list a deliberate one, not default columns waiting to be remade.
    state_ = Customized;
    Changed(Change::Structure, nullptr);
}

void GridColumns::RebuildColumns()
{
    RebuildQuietly();
    Changed(Change::Structure, nullptr);
}

void GridColumns::RebuildQuietly()
{
    // This destroys the old columns, so pointers obtained from Items or Add are no longer valid
    // afterwards.
    items_.clear();
    for (const db::Field* field : listener_.VisibleFields()) {
        auto column = std::unique_ptr<GridColumn>(new GridColumn(*this));
        // Written directly because SetFieldName would mark the list Customized and notify the
        // listener before the column is in the list.
        column->fieldName_ = field->FieldName();
        items_.push_back(std::move(column));
    }
    state_ = Default;
}

void GridColumns::SetState(State state)
{
    if (state == state_)
        return;
    // Going back to Default replaces the present columns, while going to Customized keeps them and
    // notifies nobody.
    if (state == Default)
        RebuildColumns();
    else
        state_ = Customized;
}

void GridColumns::Changed(Change change, const GridColumn* column)
{
    // Index -1 means the change concerns the list as a whole, as after Clear or RebuildColumns.
    listener_.ColumnsChanged(change, column ? column->Index() : -1);
}

}  // namespace platform::ui
