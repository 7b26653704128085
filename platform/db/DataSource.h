#pragma once

#include "platform/db/DataSet.h"

#include <functional>
#include <vector>

namespace platform::db {

class DataSource;

// Implemented by data-aware controls: what their data source tells them.
class DataLink {
public:
    virtual ~DataLink() = default;
    // The dataset opened, closed or changed state (Browse/Edit/Insert).
    virtual void StateChanged() {}
    // Values to show changed: one field, or the whole record when field is null
    // (scroll, open, post, cancel, insert, delete, refresh).
    virtual void DataChanged(Field* field) { (void)field; }
    // The dataset is about to post: write the text being typed into the field.
    virtual void UpdateData() {}
    // The data source is being destroyed: forget it.
    virtual void DataSourceGone() {}
};

// Links a dataset to data-aware controls. The dataset notifies it of every
// scroll, field change and state change, and asks it before a post to have
// the controls write their pending text.
class DataSource {
public:
    explicit DataSource(DataSet* dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    DataSet* GetDataSet() const { return dataSet_; }
    void SetDataSet(DataSet* dataSet);

    bool AutoEdit = true;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // State of the linked dataset; Inactive when there is none or the source is disabled.
    DataSetState State() const;
    // A control is about to change a field: with AutoEdit, puts the dataset in Edit.
    // Returns whether the dataset now accepts changes.
    bool Edit();

    std::function<void(DataSource&, Field*)> OnDataChange;
    std::function<void(DataSource&)> OnStateChange;
    std::function<void(DataSource&)> OnUpdateData;

    void AddLink(DataLink* link);
    void RemoveLink(DataLink* link);

    // Called by the dataset.
    void DataEvent(platform::db::DataEvent event, Field* field);
    void DataSetGone();

private:
    DataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    std::vector<DataLink*> links_;
};

}  // namespace platform::db
