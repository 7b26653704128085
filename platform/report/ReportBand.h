#pragma once

#include "platform/report/ReportElements.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::report {

// A horizontal strip of a report, printed as a whole (never split across pages).
// A band with no height and no elements takes no room.
class Band {
public:
    // Runs just before the band prints; clearing printBand skips it this time.
    using BeforePrintHandler = std::function<void(bool& printBand)>;

    Band() = default;
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    double HeightMm() const { return height_; }
    void SetHeightMm(double height) { height_ = height; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    const std::optional<QColor>& Background() const { return background_; }
    void SetBackground(const QColor& colour) { background_ = colour; }

    // Page header only: printed on the first page as well (default on).
    bool PrintOnFirstPage() const { return printOnFirstPage_; }
    void SetPrintOnFirstPage(bool print) { printOnFirstPage_ = print; }
    // Page footer only: printed on the last page as well (default on).
    bool PrintOnLastPage() const { return printOnLastPage_; }
    void SetPrintOnLastPage(bool print) { printOnLastPage_ = print; }

    void SetBeforePrint(BeforePrintHandler handler) { beforePrint_ = std::move(handler); }
    const BeforePrintHandler& BeforePrint() const { return beforePrint_; }

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *element;
        elements_.push_back(std::move(element));
        return added;
    }
    void Remove(const Element& element);
    const std::vector<std::unique_ptr<Element>>& Elements() const { return elements_; }
    // Right edge of the rightmost element, 0 on an empty band.
    double RightmostEdgeMm() const;

    bool TakesRoom() const { return enabled_ && (height_ > 0 || !elements_.empty()); }

private:
    double height_ = 0;
    bool enabled_ = true;
    std::optional<QColor> background_;
    bool printOnFirstPage_ = true;
    bool printOnLastPage_ = true;
    BeforePrintHandler beforePrint_;
    std::vector<std::unique_ptr<Element>> elements_;
};

// Rows with the same value of a field, with a header before and a footer after them.
class Group {
public:
    explicit Group(const QString& field) : field_(field) {}
    const QString& Field() const { return field_; }
    // Each new value of the field after the first starts on a new page.
    bool NewPage() const { return newPage_; }
    void SetNewPage(bool newPage) { newPage_ = newPage; }
    Band& Header() { return header_; }
    Band& Footer() { return footer_; }

private:
    QString field_;
    bool newPage_ = false;
    Band header_;
    Band footer_;
};

}  // namespace platform::report
