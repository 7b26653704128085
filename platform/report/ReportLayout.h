#pragma once

#include "platform/report/PageItems.h"
#include "platform/report/ReportElements.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

namespace platform::report {

class Band;
class Report;

// One run of a report's layout: walks the rows, runs the bands' handlers,
// breaks pages and returns what each page shows.
class LayoutRun final : public ElementContext {
public:
    explicit LayoutRun(Report& report);
    std::vector<LaidOutPage> Run();

    QString FieldText(const QString& field) const override;
    QVariant FieldValue(const QString& field) const override;
    const QFont& BaseFont() const override;
    const QDateTime& PrintedAt() const override;
    double BandWidthMm() const override;

private:
    // Field values of one row, kept so that footers can print the last row of a group.
    struct RowValues {
        std::vector<QString> texts;
        std::vector<QVariant> values;
    };

    void BindFields();
    RowValues ReadRow() const;
    int Slot(const QString& field) const;

    void StartPage();
    void FinishPage(bool lastPage);
    bool Produce(const Band& band, std::vector<PageItem>& items, double& height);
    void PutAt(std::vector<PageItem>& items, double top);
    void PlaceFixed(const Band& band);
    void Flow(const Band& band);
    void ResolvePageFields();

    Report& report_;
    QHash<QString, int> slots_;      // lower-case field name -> slot
    std::vector<int> sourceFields_;  // slot -> field of the data source
    const RowValues* row_ = nullptr;

    std::vector<LaidOutPage> pages_;
    double left_ = 0;
    double pageHeight_ = 0;
    double bottom_ = 0;      // top of the bottom margin
    double flowBottom_ = 0;  // where the page footer starts
    double bodyTop_ = 0;     // below the page's headers
    double cursor_ = 0;
};

}  // namespace platform::report
