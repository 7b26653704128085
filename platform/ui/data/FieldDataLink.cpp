/*
 * Keeps one control in step with one field: notifications from the data source arrive through the
 * DataLink overrides and leave as callbacks to the control. modified_ marks a value the control
 * holds but has not written; UpdateRecord writes it through OnUpdateData, while Reset drops it and
 * has the field shown again. Edit brings the dataset into an editing state first, with
 * enteringEdit_ holding back reloads meanwhile.
 */
#include "platform/ui/data/FieldDataLink.h"

#include "platform/db/Field.h"

namespace platform::ui {

FieldDataLink::~FieldDataLink()
{
    if (source_)
        source_->RemoveLink(this);
}

void FieldDataLink::SetDataSource(db::DataSource* source)
{
    if (source == source_)
        return;
    if (source_)
        source_->RemoveLink(this);
    source_ = source;
    if (source_)
        source_->AddLink(this);
    // Called here because StateChanged resets only when an active field is lost, not when one open
    // source replaces another.
    Reset();
    StateChanged();
}

void FieldDataLink::SetFieldName(const QString& name)
{
    if (name == fieldName_)
        return;
    fieldName_ = name;
    Reset();
    StateChanged();
}

db::DataSet* FieldDataLink::DataSet() const
{
    return source_ ? source_->GetDataSet() : nullptr;
}

db::Field* FieldDataLink::Field() const
{
    if (!source_ || source_->State() == db::DataSetState::Inactive || fieldName_.isEmpty())
        return nullptr;
    return source_->GetDataSet()->FindField(fieldName_);
}

void FieldDataLink::SetReadOnly(bool readOnly)
{
    if (readOnly == readOnly_)
        return;
    readOnly_ = readOnly;
    if (OnStateChange)
        OnStateChange();
}

bool FieldDataLink::Editing() const
{
    if (!source_)
        return false;
    const db::DataSetState state = source_->State();
    return state == db::DataSetState::Edit || state == db::DataSetState::Insert;
}

bool FieldDataLink::CanModify() const
{
    const db::Field* field = Field();
    return !readOnly_ && field && !field->ReadOnly && field->Kind() == db::FieldKind::Data;
}

bool FieldDataLink::AcceptsChanges() const
{
    // CanModify is true only with a field, and so with a source, which makes the source_ access
    // valid.
    return CanModify() && (Editing() || source_->AutoEdit);
}

bool FieldDataLink::Edit()
{
    if (!CanModify()) {
        Reset();
        return false;
    }
    if (Editing())
        return true;
    // While this is set DataChanged returns at once; otherwise a data change sent during the
    // switch would reload the control over the user's typing.
    enteringEdit_ = true;
    bool editing = false;
    try {
        editing = source_->Edit();
    } catch (...) {
        // Left set, the flag would make the link ignore every later data change.
        enteringEdit_ = false;
        Reset();
        throw;
    }
    enteringEdit_ = false;
    if (!editing)
        Reset();
    return editing;
}

void FieldDataLink::UpdateRecord()
{
    if (!modified_)
        return;
    try {
        if (OnUpdateData)
            OnUpdateData();
    } catch (...) {
        Reset();
        throw;
    }
    modified_ = false;
}

void FieldDataLink::Reset()
{
    modified_ = false;
    ShowField();
}

void FieldDataLink::ShowField()
{
    if (OnDataChange)
        OnDataChange();
}

void FieldDataLink::StateChanged()
{
    const bool active = Active();
    // A closed dataset shows nothing; an open one shows its record at the
    // data change that follows.
    if (wasActive_ && !active)
        Reset();
    wasActive_ = active;
    if (OnStateChange)
        OnStateChange();
}

void FieldDataLink::DataChanged(db::Field* field)
{
    if (enteringEdit_)
        return;
    // A null field stands for a change not tied to one field, so it always reloads the control.
    if (field && field != Field())
        return;
    Reset();
}

void FieldDataLink::UpdateData()
{
    UpdateRecord();
}

void FieldDataLink::DataSourceGone()
{
    // Cleared first, so that the callbacks find no field and the destructor does not call
    // RemoveLink on a source that is gone.
    source_ = nullptr;
    Reset();
    StateChanged();
}

}  // namespace platform::ui
