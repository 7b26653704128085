/*
 * Turns the chosen paper and orientation into a sheet size in millimetres and a Qt page layout.
 */
#include "platform/report/PageSetup.h"

#include <QPageSize>

namespace platform::report {

namespace {
QPageSize SizeOf(Paper paper, const QSizeF& customMm)
{
    if (paper == Paper::Custom)
        return QPageSize(customMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}
}  // namespace

QSizeF PageSetup::SizeMm() const
{
    // Sizes are kept upright, so landscape A4 comes out as 297 x 210.
    const QSizeF portrait = paper_ == Paper::Custom ? customMm_ : SizeOf(paper_, customMm_).size(QPageSize::Millimeter);
    return orientation_ == Orientation::Landscape ? portrait.transposed() : portrait;
}

QPageLayout PageSetup::ToPageLayout() const
{
    // The size goes in upright because QPageLayout swaps the sides for Landscape itself.
    return QPageLayout(SizeOf(paper_, customMm_),
                       orientation_ == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

}  // namespace platform::report
