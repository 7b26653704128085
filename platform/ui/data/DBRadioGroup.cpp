/*
 * Shows a field as exclusive radio buttons and writes the field when the user clicks one. A
 * button's group id is its position in both the item list and the button list, so the id from a
 * click indexes either. Field and state changes re-read the field and check the matching button; a
 * click goes the other way and then re-reads the field, so the buttons show what was really
 * stored.
 */
#include "platform/ui/data/DBRadioGroup.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform::ui {

DBRadioGroup::DBRadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    new QVBoxLayout(this);
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnStateChange = [this] { ShowField(); };
    On(group_, &QButtonGroup::idClicked, [this](int id) { Choose(id); });
}

void DBRadioGroup::SetItems(const QList<Item>& items)
{
    for (QRadioButton* button : buttons_) {
        group_->removeButton(button);
        delete button;
    }
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i].caption, this);
        button->setObjectName(QStringLiteral("RG_Item_%1").arg(items_[i].value));
        group_->addButton(button, i);
        layout()->addWidget(button);
        buttons_ << button;
    }
    ShowField();
}

int DBRadioGroup::ItemIndex() const { return group_->checkedId(); }

void DBRadioGroup::SetItemIndex(int index)
{
    // An index outside the list, such as -1, clears the choice. An exclusive group refuses to
    // uncheck its checked button, so exclusivity is lifted for that one call.
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

QString DBRadioGroup::Value() const
{
    const int index = ItemIndex();
    return index >= 0 ? items_[index].value : QString();
}

QRadioButton* DBRadioGroup::Button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

QRadioButton* DBRadioGroup::ButtonOf(const QString& value) const
{
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].value == value)
            return buttons_[i];
    return nullptr;
}

void DBRadioGroup::ShowField()
{
    const db::Field* field = link_.Field();
    const QString value = field ? field->AsString() : QString();
    int index = -1;
    // The loop runs to the end, so if two items share the value the later one is checked, while
    // ButtonOf returns the first.
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].value == value)
            index = i;
    SetItemIndex(index);
    if (value != shown_) {
        shown_ = value;
        if (OnChange)
            RunGuarded(this, [this] { OnChange(); });
    }
}

// A choice writes the field, unless the dataset refuses the edit.
void DBRadioGroup::Choose(int index)
{
    bool written = false;
    RunGuarded(this, [&] {
        if (!link_.Edit())
            return;
        link_.Field()->SetAsString(items_[index].value);
        written = true;
    });
    // Qt has already checked the clicked button, so after a refused or failed write this puts the
    // check back on the field's value.
    ShowField();
    if (written && OnClick)
        RunGuarded(this, [this] { OnClick(); });
}

}  // namespace platform::ui
