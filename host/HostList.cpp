/*
 * Creates the read-only tables and fills them from a dataset in its own order, so table row 0 is
 * the first record and a window can get from the selected row back to its record.
 */
#include "host/HostList.h"

#include "host/HostFormat.h"

#include "platform/db/DataSet.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* NewHostList(QWidget* parent, ListSelection selection)
{
    auto* list = new QTableWidget(parent);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (selection == ListSelection::OneRow) {
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

void FillHostList(QTableWidget& list, platform::db::DataSet& rows, const QStringList& fields,
                  const QStringList& headers)
{
    list.clear();
    list.setColumnCount(int(fields.size()));
    list.setHorizontalHeaderLabels(headers);
    // The size is set before the loop because setItem needs the cell's row and column to exist.
    list.setRowCount(rows.RecordCount());
    int row = 0;
    // This moves the dataset's own cursor and leaves it past the last record, so a caller must
    // position it again before reading fields.
    for (rows.First(); !rows.Eof(); rows.Next(), ++row)
        for (int column = 0; column < fields.size(); ++column)
            list.setItem(row, column, new QTableWidgetItem(HostFieldText(*rows.FieldByName(fields[column]))));
}
