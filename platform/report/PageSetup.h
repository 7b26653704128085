#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>

namespace platform::report {

enum class Paper { A4, Letter, Custom };
enum class Orientation { Portrait, Landscape };

// Paper, orientation and margins of a report, all in millimetres.
class PageSetup {
public:
    Paper PaperSize() const { return paper_; }
    void SetPaper(Paper paper) { paper_ = paper; }
    // A sheet of its own size (portrait width x height); sets Paper::Custom.
    void SetCustomSizeMm(const QSizeF& size)
    {
        paper_ = Paper::Custom;
        customMm_ = size;
    }

    Orientation PageOrientation() const { return orientation_; }
    void SetOrientation(Orientation orientation) { orientation_ = orientation; }

    // left, top, right, bottom
    const QMarginsF& MarginsMm() const { return margins_; }
    void SetMarginsMm(const QMarginsF& margins) { margins_ = margins; }
    void SetMarginsMm(double all) { margins_ = QMarginsF(all, all, all, all); }

    // Size of the sheet as it lies (landscape swaps width and height).
    QSizeF SizeMm() const;
    // Width available to bands: the sheet less the side margins.
    double BandWidthMm() const { return SizeMm().width() - margins_.left() - margins_.right(); }

    // Page layout for Qt's writers and printers; margins are drawn by the report itself.
    QPageLayout ToPageLayout() const;

private:
    Paper paper_ = Paper::A4;
    QSizeF customMm_{210.0, 297.0};
    Orientation orientation_ = Orientation::Portrait;
    QMarginsF margins_{10.0, 10.0, 10.0, 10.0};
};

}  // namespace platform::report
