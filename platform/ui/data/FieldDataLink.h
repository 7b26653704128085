#pragma once

#include "platform/db/DataSource.h"

#include <QString>

#include <functional>

namespace platform::ui {

// Binds one control to one field of a data source: tells the control when
// to show the field again and when to write what the user typed, and puts
// the dataset into Edit when the user starts changing the value.
//
// The field is looked up by name whenever it is needed: a dataset makes new
// field objects when it reopens.
class FieldDataLink : private db::DataLink {
public:
    FieldDataLink() = default;
    ~FieldDataLink() override;
    FieldDataLink(const FieldDataLink&) = delete;
    FieldDataLink& operator=(const FieldDataLink&) = delete;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);

    db::DataSet* DataSet() const;
    // nullptr unless the dataset is open and has the field.
    db::Field* Field() const;

    // The control's own ReadOnly.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // The dataset is open and the field exists.
    bool Active() const { return Field() != nullptr; }
    // The dataset is in Edit or Insert.
    bool Editing() const;
    // The control may change the field at all.
    bool CanModify() const;
    // Typing is accepted now: the dataset edits, or AutoEdit will make it edit.
    bool AcceptsChanges() const;

    // The user is changing the value: the dataset goes into Edit (AutoEdit)
    // without the control being reloaded, so what the user typed stays.
    // When the change is refused (false, or a handler throws) the control
    // shows the field's value again.
    bool Edit();
    // The control holds a value not yet written.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Writes a pending value now. A refused value (conversion error, field
    // OnValidate) shows the field's value again and is rethrown.
    void UpdateRecord();
    // Drops a pending value and shows the field's value.
    void Reset();

    // Show Field() (nullptr: show nothing).
    std::function<void()> OnDataChange;
    // Write the control's value into Field().
    std::function<void()> OnUpdateData;
    // Whether the control accepts changes may have changed.
    std::function<void()> OnStateChange;

private:
    void StateChanged() override;
    void DataChanged(db::Field* field) override;
    void UpdateData() override;
    void DataSourceGone() override;
    void ShowField();

    db::DataSource* source_ = nullptr;
    QString fieldName_;
    bool readOnly_ = false;
    bool modified_ = false;
    bool enteringEdit_ = false;
    bool wasActive_ = false;
};

}  // namespace platform::ui
