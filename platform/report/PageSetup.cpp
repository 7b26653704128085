#include "platform/report/PageSetup.h"

#include <QPageSize>

namespace platform::report {

namespace {
QPageSize::PageSizeId SizeId(Paper paper)
{
    return paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4;
}
}  // namespace

QSizeF PageSetup::SizeMm() const
{
    const QSizeF portrait = QPageSize::size(SizeId(paper_), QPageSize::Millimeter);
    return orientation_ == Orientation::Landscape ? portrait.transposed() : portrait;
}

QPageLayout PageSetup::ToPageLayout() const
{
    return QPageLayout(QPageSize(SizeId(paper_)),
                       orientation_ == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

}  // namespace platform::report
