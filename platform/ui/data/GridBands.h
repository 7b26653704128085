#pragma once

#include <QHeaderView>
#include <QString>

#include <vector>

namespace platform::ui {

class GridColumns;

// Captions over runs of grid columns, drawn as a row above the column titles.
// A band spans the visible columns of its run; hiding a band hides them.
class GridBands {
public:
    explicit GridBands(GridColumns& columns) : columns_(columns) {}

    // A band over `count` columns from `firstColumn`; returns its index.
    int Add(const QString& caption, int firstColumn, int count);
    void Clear();
    int Count() const { return int(bands_.size()); }
    QString Caption(int band) const;
    bool Visible(int band) const;
    void SetVisible(int band, bool visible);
    int FirstColumn(int band) const;
    int LastColumn(int band) const;
    // The band over a column; -1 when none.
    int BandOfColumn(int column) const;

private:
    struct Band {
        QString caption;
        int first = 0;
        int count = 0;
        bool visible = true;
    };
    const Band* Find(int band) const;

    GridColumns& columns_;
    std::vector<Band> bands_;
};

// A horizontal header of two rows when there are bands: the band captions on
// top, the column titles under them.
class BandedHeader : public QHeaderView {
public:
    BandedHeader(const GridBands& bands, QWidget* parent);

    // Where a band is drawn, in the header's coordinates; empty when hidden.
    QRect BandRect(int band) const;
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int TitleHeight() const;

    const GridBands& bands_;
};

}  // namespace platform::ui
