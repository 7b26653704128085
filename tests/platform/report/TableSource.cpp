/*
 * Turns stored cells into text and builds numbered sample rows; a column counts as numeric by its
 * first row alone, and doubles get two decimals, so 150.0 reads "150.00".
 */
#include "tests/platform/report/TableSource.h"

namespace korva::test {

TableSource::TableSource(QStringList names, std::vector<std::vector<QVariant>> rows)
    : names_(std::move(names)), rows_(std::move(rows)) {}

QString TableSource::DisplayText(int field) const
{
    const QVariant& value = rows_[row_][field];
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', 2);
    return value.toString();
}

bool TableSource::IsNumeric(int field) const
{
    if (rows_.empty())
        return false;
    const int type = rows_.front()[field].typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
}

TableSource NumberedRows(int count)
{
    std::vector<std::vector<QVariant>> rows;
    // Row 7 becomes "Row 007" with 10.5; the padding is a minimum, so longer numbers just widen.
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("Row %1").arg(i, 3, 10, QLatin1Char('0')), i * 1.5});
    return TableSource({QStringLiteral("NAME"), QStringLiteral("AMOUNT")}, std::move(rows));
}

}  // namespace korva::test
