#pragma once

#include "platform/ui/data/GridColumns.h"

#include <QObject>
#include <QString>

#include <QHash>

#include <map>

class QTableView;

namespace platform::db {
class DataSource;
}

namespace platform::ui {

class DataSetTableModel;
class DBGrid;

// A second level of a grid: a master row expands to show, right under it, the
// rows of another dataset whose link field holds the master row's value.
// Child rows are read-only and read without moving either dataset's cursor;
// expanded rows collapse when the master's rows change.
class GridDetailLevel : public QObject {
    Q_OBJECT

public:
    explicit GridDetailLevel(DBGrid& grid);
    ~GridDetailLevel() override;

    void SetDataSource(db::DataSource* source);
    // Child rows of a master row: detailField equal to the row's masterField.
    void SetLink(const QString& masterField, const QString& detailField);
    GridColumns& Columns();

    // A hidden level expands nothing (expanded rows collapse).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // 0 while the level is hidden.
    int ChildRowCount(int row) const;
    bool Expanded(int row) const { return views_.count(row) > 0; }
    // False (and nothing changes) for a row without child rows.
    bool Expand(int row);
    void Collapse(int row);
    void Toggle(int row);
    // Every row that has child rows.
    void FullExpand();
    void FullCollapse();
    // The view of an expanded row's child rows; nullptr when collapsed.
    QTableView* ChildView(int row) const;

    // Height a master row keeps for its own cells.
    int RowHeight() const;
    // Places the child views under their rows (after a scroll or a resize).
    void Place();

signals:
    // An expanded row was collapsed (by its mark, a key or the program).
    void Collapsed(int row);

private:
    class Filter;
    QTableView* MakeView(int row);
    void Relayout();
    bool Matches(int detailRow, const QVariant& key) const;
    QVariant MasterKey(int row) const;

    DBGrid& grid_;
    DataSetTableModel* model_;
    QString masterField_;
    QString detailField_;
    bool visible_ = true;
    std::map<int, QTableView*> views_;
    mutable QHash<QString, int> counts_;
    mutable bool countsValid_ = false;
};

}  // namespace platform::ui
