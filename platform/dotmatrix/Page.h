#pragma once

#include "platform/dotmatrix/Fonte.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace platform::dotmatrix {

// One placed character and the font set it was placed with.
struct Cell {
    QChar ch;
    TTipoFonte fonte;

    bool operator==(const Cell&) const = default;
};

// One form of a job: a grid of rows and columns counted from 1. Every placed
// character takes one cell; a later text overwrites the cells it covers, as a
// form filled by hand would. The grid is the logical layout: how wide a cell
// is on paper depends on the pitch of its font.
class Page {
public:
    using Row = std::vector<std::optional<Cell>>;  // index 0 is column 1

    void Place(int row, int column, const QString& text, TTipoFonte fonte);

    bool IsEmpty() const { return rows_.empty(); }
    int LastRow() const;  // 0 when nothing was placed

    // Columns 1 to the last placed cell; a blank where nothing was placed.
    QString RowText(int row) const;
    // Rows 1 to the last placed row.
    QStringList Lines() const;
    std::optional<Cell> CellAt(int row, int column) const;

    const Row* RowCells(int row) const;  // nullptr when the row is empty

private:
    std::map<int, Row> rows_;
};

// The pages of one job. A page ended by Novapagina stays in the job; the page
// that a final Novapagina leaves open and empty is not part of the output.
class Document {
public:
    Document();

    void Clear();
    void NewPage();
    Page& CurrentPage() { return pages_.back(); }

    // The pages that go to paper.
    std::span<const Page> Pages() const;
    int PageCount() const;
    bool HasText() const;

private:
    std::vector<Page> pages_;
};

}  // namespace platform::dotmatrix
