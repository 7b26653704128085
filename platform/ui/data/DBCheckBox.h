#pragma once

#include "platform/ui/data/CheckValues.h"
#include "platform/ui/data/FieldDataLink.h"

#include <QCheckBox>

#include <functional>

namespace platform::ui {

// A check box over a field: ticked when the field holds ValueChecked (or
// true). A click puts the dataset into Edit and writes ValueChecked or
// ValueUnchecked into the field at once.
class DBCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    explicit DBCheckBox(const QString& caption, QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    const QString& ValueChecked() const { return values_.Checked; }
    void SetValueChecked(const QString& value);
    const QString& ValueUnchecked() const { return values_.Unchecked; }
    void SetValueUnchecked(const QString& value);

    // Run after a click wrote the field.
    std::function<void()> OnClick;

protected:
    void nextCheckState() override;

private:
    void ShowField();

    FieldDataLink link_;
    CheckValues values_ = CheckValues::Default();
};

}  // namespace platform::ui
