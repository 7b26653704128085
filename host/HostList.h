#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

namespace platform::db {
class DataSet;
}

// The host's plain lists of rows: read-only tables sized to their contents.
enum class ListSelection { Cells, OneRow };
QTableWidget* NewHostList(QWidget* parent, ListSelection selection);

// Shows `fields` of every row of the open dataset under `headers`, written
// as HostFieldText writes them.
void FillHostList(QTableWidget& list, platform::db::DataSet& rows, const QStringList& fields,
                  const QStringList& headers);
