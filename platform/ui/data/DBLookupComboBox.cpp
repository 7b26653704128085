/*
 * Shows a field's value as the entry of a list dataset whose key field holds the same value, and
 * writes the chosen entry's key back to the field. ShowField goes from key to entry by locating
 * the record in the list, and WriteChoice goes from entry to key. ListChanged repeats the lookup
 * when the list reports a change and the entry shown no longer holds the key. The locating_ flag
 * keeps these paths from re-entering each other during a lookup.
 */
#include "platform/ui/data/DBLookupComboBox.h"

#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DataSetTableModel.h"

#include <QListView>

namespace platform::ui {

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : DataComboBox(parent), list_(new DataSetTableModel(this))
{
    setEditable(false);
    list_->SetReadOnly(true);
    setModel(list_);
    if (auto* listView = qobject_cast<QListView*>(view()))
        listView->setUniformItemSizes(true);  // long lists open without measuring every entry
    On(list_, &DataSetTableModel::CurrentRecordChanged, this, &DBLookupComboBox::ListChanged);
}

db::DataSource* DBLookupComboBox::ListSource() const { return list_->DataSource(); }

void DBLookupComboBox::SetListSource(db::DataSource* source)
{
    list_->SetDataSource(source);
    link_.Reset();
}

void DBLookupComboBox::SetListField(const QString& names)
{
    listField_ = names;
    BindListColumns();
}

void DBLookupComboBox::SetListFieldIndex(int index)
{
    listFieldIndex_ = index;
    BindListColumns();
}

void DBLookupComboBox::SetKeyField(const QString& name)
{
    keyField_ = name;
    link_.Reset();
}

void DBLookupComboBox::BindListColumns()
{
    GridColumns& columns = list_->Columns();
    Showing([&] {
        columns.Clear();
        for (const QString& name : listField_.split(u';', Qt::SkipEmptyParts))
            columns.Add()->SetFieldName(name.trimmed());
        // Clamped to the columns just added: with two names an index of 5 gives column 1, and with
        // no names it gives 0.
        setModelColumn(std::clamp(listFieldIndex_, 0, std::max(0, columns.Count() - 1)));
    });
    link_.Reset();
}

QVariant DBLookupComboBox::KeyValue() const
{
    const db::Field* field = link_.Field();
    return field ? field->Value() : QVariant();
}

// The list opened, closed, changed or moved: look the key up again unless
// the entry shown still holds it (so that moving the list elsewhere is left alone).
void DBLookupComboBox::ListChanged()
{
    if (!locating_ && !ShowsKey())
        Showing([this] { ShowField(); });
}

// Without a valid key, only an empty selection counts as a match.
bool DBLookupComboBox::ShowsKey() const
{
    const QVariant key = KeyValue();
    const int row = currentIndex();
    if (!key.isValid())
        return row < 0;
    db::DataSet* list = list_->ActiveDataSet();
    const db::Field* keyField = list && !keyField_.isEmpty() ? list->FindField(keyField_) : nullptr;
    if (!keyField || row < 0)
        return false;
    try {
        // Both values are converted by the list key field's type before comparing, so a key held
        // as another variant type can still match.
        const QVariant shown = db::convert::ToVariant(keyField->DataType(), list_->RowValue(row, *keyField));
        return shown.isValid() && db::convert::Compare(keyField->DataType(),
                                                       db::convert::ToStored(keyField->DataType(), shown),
                                                       db::convert::ToStored(keyField->DataType(), key), false) == 0;
    } catch (const std::exception&) {
        // A failed conversion counts as no match, so ListChanged looks the key up again.
        return false;
    }
}

void DBLookupComboBox::ShowField()
{
    if (locating_)
        return;
    int row = -1;
    db::DataSet* list = list_->ActiveDataSet();
    const QVariant key = KeyValue();
    if (list && key.isValid() && !keyField_.isEmpty() && list->FindField(keyField_)) {
        // Locate moves the list's cursor, and a change signalled meanwhile must not start a second
        // lookup.
        locating_ = true;
        try {
            // Outside Browse state no lookup is made and row stays -1, which clears the selection.
            // RecNo counts from 1, so record 3 is entry 2.
            if (list->State() == db::DataSetState::Browse && list->Locate(keyField_, key))
                row = list->RecNo() - 1;
        } catch (const std::exception&) {
            // A key that cannot match the list (another type): nothing shown.
        }
        locating_ = false;
    }
    setCurrentIndex(row);
}

// Without an active list the field keeps its value.
void DBLookupComboBox::WriteChoice(db::Field& field, int index)
{
    db::DataSet* list = list_->ActiveDataSet();
    if (!list)
        return;
    const db::Field* key = list->FieldByName(keyField_);
    field.SetValue(db::convert::ToVariant(key->DataType(), list->RecordValue(index + 1, *key)));
}

}  // namespace platform::ui
