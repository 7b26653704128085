#pragma once

#include "platform/core/Decimal.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace platform::ui {

class DBGrid;

// A summary row under a grid's rows: per field an optional aggregate, shown
// under the column of that field with the field's display format or one of
// its own (a total may show its thousands where the rows do not). Worked out
// from the grid's rows (a filtered dataset sums what it shows) whenever they
// or their values change. A count shows how many rows the grid holds, as a
// whole number (a format of its own, when given, is applied to it).
class GridFooter : public QWidget {
    Q_OBJECT

public:
    enum class Aggregate { None, Sum, Count };

    explicit GridFooter(DBGrid& grid);

    void SetAggregate(const QString& fieldName, Aggregate aggregate, const QString& displayFormat = {});
    Aggregate AggregateOf(const QString& fieldName) const;

    // The exact total of a field over the grid's rows (nulls count as 0).
    Decimal Sum(const QString& fieldName) const;
    // The rows the grid shows (a filtered dataset counts what it shows).
    int Count() const;
    // What the footer shows under a grid column; empty without an aggregate.
    QString Text(int column) const;

    QSize sizeHint() const override;
    // Lays the row under the grid's viewport.
    void Place();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DBGrid& grid_;
    struct Summary {
        Aggregate aggregate;
        QString displayFormat;  // empty: the field's
    };
    QHash<QString, Summary> aggregates_;  // by upper-cased field name
};

}  // namespace platform::ui
