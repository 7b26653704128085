/*
 * Stands between one dataset and the controls that show it: dataset events come in through
 * DataEvent, go to the source's own handler first and then to the registered links. SetDataSet
 * keeps both sides registered with each other, and the destructor undoes this. A disabled source
 * drops incoming events and reports Inactive, so SetEnabled tells the links itself. Links are held
 * as plain pointers and are not owned here.
 */
#include "platform/db/DataSource.h"

#include <algorithm>
#include <utility>

namespace platform::db {

DataSource::DataSource(DataSet* dataSet)
{
    SetDataSet(dataSet);
}

DataSource::~DataSource()
{
    if (dataSet_)
        dataSet_->RemoveDataSource(this);
    // Controls often outlive the source (members go before child widgets).
    const auto links = std::exchange(links_, {});
    // The member list is already empty here, so a link that calls RemoveLink in reply cannot
    // disturb the loop.
    for (DataLink* link : links)
        link->DataSourceGone();
}

void DataSource::SetDataSet(DataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->RemoveDataSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->AddDataSource(this);
    DataEvent(DataEvent::StateChange, nullptr);
    DataEvent(DataEvent::DataSetChange, nullptr);
}

void DataSource::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    // Set before the links are told, because they may ask State() in reply. DataEvent would drop
    // the notice when disabling, hence the direct calls.
    enabled_ = enabled;
    // Controls of a disabled source show nothing: tell them either way.
    const auto links = links_;
    for (DataLink* link : links) {
        link->StateChanged();
        link->DataChanged(nullptr);
    }
}

DataSetState DataSource::State() const
{
    return dataSet_ && enabled_ ? dataSet_->State() : DataSetState::Inactive;
}

bool DataSource::Edit()
{
    if (!dataSet_ || !enabled_ || !dataSet_->Active())
        return false;
    const DataSetState state = dataSet_->State();
    if (state == DataSetState::Edit || state == DataSetState::Insert)
        return true;
    if (!AutoEdit)
        return false;
    dataSet_->Edit();
    return true;
}

void DataSource::AddLink(DataLink* link)
{
    if (std::find(links_.begin(), links_.end(), link) == links_.end())
        links_.push_back(link);
}

void DataSource::RemoveLink(DataLink* link)
{
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void DataSource::DataEvent(platform::db::DataEvent event, Field* field)
{
    if (!enabled_)
        return;
    // Works on a copy, since a handler may add or remove links. A link removed during the round is
    // still called, so it must stay alive until the round ends.
    const auto links = links_;
    switch (event) {
    case DataEvent::StateChange:
        if (OnStateChange)
            OnStateChange(*this);
        for (DataLink* link : links)
            link->StateChanged();
        break;
    case DataEvent::UpdateRecord:
        if (OnUpdateData)
            OnUpdateData(*this);
        for (DataLink* link : links)
            link->UpdateData();
        break;
    case DataEvent::FieldChange:
    case DataEvent::RecordChange:
    case DataEvent::DataSetChange:
    case DataEvent::DataSetScroll:
        if (OnDataChange)
            OnDataChange(*this, event == DataEvent::FieldChange ? field : nullptr);
        for (DataLink* link : links)
            link->DataChanged(event == DataEvent::FieldChange ? field : nullptr);
        break;
    }
}

void DataSource::DataSetGone()
{
    // Cleared first so that links asking State() get Inactive.
    dataSet_ = nullptr;
    const auto links = links_;
    for (DataLink* link : links)
        link->StateChanged();
}

}  // namespace platform::db
