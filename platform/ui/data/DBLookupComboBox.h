#pragma once

#include "platform/ui/data/DataComboBox.h"

namespace platform::ui {

class DataSetTableModel;

// A combo box whose entries are the records of another dataset (ListSource):
// it shows the record's ListField and stores its KeyField in the field.
// Showing a value moves the list dataset to the record with that key, as
// the original lookup combo does.
class DBLookupComboBox : public DataComboBox {
    Q_OBJECT

public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    db::DataSource* ListSource() const;
    void SetListSource(db::DataSource* source);
    // Fields separated by ';'; the combo shows the one at ListFieldIndex.
    const QString& ListField() const { return listField_; }
    void SetListField(const QString& names);
    int ListFieldIndex() const { return listFieldIndex_; }
    void SetListFieldIndex(int index);
    const QString& KeyField() const { return keyField_; }
    void SetKeyField(const QString& name);

    // The key the field holds (null when none).
    QVariant KeyValue() const;

protected:
    void ShowField() override;
    void WriteChoice(db::Field& field, int index) override;

private:
    void BindListColumns();
    void ListChanged();
    bool ShowsKey() const;

    DataSetTableModel* list_;
    QString listField_;
    int listFieldIndex_ = 0;
    QString keyField_;
    bool locating_ = false;
};

}  // namespace platform::ui
