#pragma once

#include "platform/ui/data/CheckValues.h"

#include <QString>
#include <Qt>

#include <memory>
#include <vector>

namespace platform::db {
class Field;
}

namespace platform::ui {

class GridColumn;
class GridColumns;

// One choice of a column's fixed list: the value the field stores and the
// text the cell shows for it.
struct PickItem {
    QString value;
    QString text;
};

// The choice whose value is the field's text: equal as text, or as numbers
// when both read as numbers ("1" is "1.00"); nullptr when none is.
const PickItem* FindPickItem(const std::vector<PickItem>& items, const QString& fieldText);

// The title of a grid column.
class ColumnTitle {
public:
    // The caption set, else the field's display label, else the field name.
    QString Caption() const;
    void SetCaption(const QString& caption);
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);

private:
    friend class GridColumn;
    explicit ColumnTitle(GridColumn& column) : column_(column) {}

    GridColumn& column_;
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

// One column of a grid: which field it shows and how.
class GridColumn {
public:
    GridColumn(const GridColumn&) = delete;
    GridColumn& operator=(const GridColumn&) = delete;

    int Index() const;
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    // The field of the open dataset; nullptr when closed or missing.
    db::Field* Field() const;

    ColumnTitle& Title() { return title_; }
    const ColumnTitle& Title() const { return title_; }

    // Pixels; until set, a width that fits the field's size.
    int Width() const;
    void SetWidth(int width);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Until set: numbers to the right, the rest to the left.
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // A column that cannot be focused: moving through the row (keys, clicks,
    // SetSelectedIndex) passes over its cells.
    bool Focusable() const { return focusable_; }
    void SetFocusable(bool focusable);
    // Ellipsis: the current cell shows a "..." button that raises the
    // grid's OnEditButtonClick (a lookup for the column, say).
    enum class ButtonStyle { Auto, Ellipsis };
    ButtonStyle GetButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(ButtonStyle style);

    // A check box instead of text: always for boolean fields, on request for
    // others (ticked values by the field's type unless set).
    bool CheckBox() const;
    void SetCheckBox(bool checkBox);
    CheckValues GetCheckValues() const;
    void SetCheckValues(const CheckValues& values);

    // A fixed list to choose from: the cell shows the text of the stored
    // value and its editor is a drop-down that writes the chosen value.
    const std::vector<PickItem>& PickList() const { return pickList_; }
    void SetPickList(std::vector<PickItem> items);

private:
    friend class GridColumns;
    friend class ColumnTitle;
    explicit GridColumn(GridColumns& owner) : owner_(owner), title_(*this) {}
    int DefaultWidth() const;

    GridColumns& owner_;
    QString fieldName_;
    ColumnTitle title_;
    int width_ = 0;
    bool visible_ = true;
    Qt::Alignment alignment_;
    bool alignmentSet_ = false;
    bool readOnly_ = false;
    bool focusable_ = true;
    ButtonStyle buttonStyle_ = ButtonStyle::Auto;
    bool checkBox_ = false;
    CheckValues checkValues_;
    bool checkValuesSet_ = false;
    std::vector<PickItem> pickList_;
};

// The columns of a grid. In the Default state they are the dataset's
// visible fields, made again whenever the dataset's fields change; adding,
// clearing or renaming columns makes them Customized (kept as they are,
// bound to fields by name on every open).
class GridColumns {
public:
    enum State { Default, Customized };

    // What a change of a column means to the grid showing it.
    enum class Change { Structure, Title, Cells, Layout };
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void ColumnsChanged(Change change, int column) = 0;
        virtual db::Field* FindField(const QString& name) const = 0;
        // The fields to make default columns from.
        virtual std::vector<db::Field*> VisibleFields() const = 0;
    };

    explicit GridColumns(Listener& listener) : listener_(listener) {}
    GridColumns(const GridColumns&) = delete;
    GridColumns& operator=(const GridColumns&) = delete;

    int Count() const { return int(items_.size()); }
    GridColumn* Items(int index) const;
    GridColumn* operator[](int index) const { return Items(index); }
    // nullptr when no column shows the field.
    GridColumn* ColumnByFieldName(const QString& name) const;

    GridColumn* Add();
    void Clear();
    // One column per visible field, back in the Default state.
    void RebuildColumns();

    State GetState() const { return state_; }
    void SetState(State state);

    // Used by the model: remake the default columns without telling anyone.
    void RebuildQuietly();

private:
    friend class GridColumn;
    friend class ColumnTitle;
    void Changed(Change change, const GridColumn* column);
    db::Field* FindField(const QString& name) const { return listener_.FindField(name); }
    void Customize() { state_ = Customized; }

    Listener& listener_;
    std::vector<std::unique_ptr<GridColumn>> items_;
    State state_ = Default;
};

}  // namespace platform::ui
