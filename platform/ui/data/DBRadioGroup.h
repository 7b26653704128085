#pragma once

#include "platform/ui/data/FieldDataLink.h"

#include <QGroupBox>
#include <QList>
#include <QString>

#include <functional>

class QButtonGroup;
class QRadioButton;

namespace platform::ui {

// A group of radio buttons over a field: each item has a caption and the
// value it stands for. Choosing an item puts the dataset into Edit and writes
// its value at once; a field value that no item has checks none.
class DBRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    struct Item {
        QString caption;
        QString value;
    };

    explicit DBRadioGroup(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    // Replaces every item.
    void SetItems(const QList<Item>& items);
    const QList<Item>& Items() const { return items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The value of the checked item; empty when none is.
    QString Value() const;
    QRadioButton* Button(int index) const;
    QRadioButton* ButtonOf(const QString& value) const;

    // Run after a choice wrote the field.
    std::function<void()> OnClick;
    // Run whenever the shown value changes (a choice or the field).
    std::function<void()> OnChange;

private:
    void ShowField();
    void Choose(int index);

    FieldDataLink link_;
    QList<Item> items_;
    QList<QRadioButton*> buttons_;
    QButtonGroup* group_;
    QString shown_;
};

}  // namespace platform::ui
