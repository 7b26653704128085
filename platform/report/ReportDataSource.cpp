/*
 * Finds a field's index by name; when names differ only in case, the lowest index wins.
 */
#include "platform/report/ReportDataSource.h"

namespace platform::report {

int ReportDataSource::FieldIndex(const QString& name) const
{
    for (int i = 0, n = FieldCount(); i < n; ++i)
        if (FieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace platform::report
