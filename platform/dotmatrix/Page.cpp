/*
 * Stores text as a sparse grid and gives it back as plain lines or as cells with their fonts. Rows
 * are created only by Place, and Document keeps a list of pages whose last one is open for
 * placing.
 */
#include "platform/dotmatrix/Page.h"

#include <algorithm>

namespace platform::dotmatrix {

void Page::Place(int row, int column, const QString& text, TTipoFonte fonte)
{
    // Returning before rows_ is touched keeps an empty text from creating a row, which IsEmpty and
    // LastRow would count.
    if (text.isEmpty())
        return;
    Row& cells = rows_[row];
    // Columns count from 1: three characters at column 5 need 7 cells and fill indexes 4 to 6.
    const auto last = static_cast<size_t>(column - 1 + text.size());
    if (cells.size() < last)
        cells.resize(last);
    for (qsizetype i = 0; i < text.size(); ++i)
        cells[static_cast<size_t>(column - 1 + i)] = Cell{text.at(i), fonte};
}

int Page::LastRow() const { return rows_.empty() ? 0 : rows_.rbegin()->first; }

QString Page::RowText(int row) const
{
    const Row* cells = RowCells(row);
    if (!cells)
        return {};
    QString text;
    text.reserve(static_cast<qsizetype>(cells->size()));
    for (const auto& cell : *cells)
        text.append(cell ? cell->ch : QChar(u' '));
    return text;
}

QStringList Page::Lines() const
{
    QStringList lines;
    for (int row = 1; row <= LastRow(); ++row)
        lines.append(RowText(row));
    return lines;
}

std::optional<Cell> Page::CellAt(int row, int column) const
{
    const Row* cells = RowCells(row);
    if (!cells || column < 1 || static_cast<size_t>(column) > cells->size())
        return std::nullopt;
    return (*cells)[static_cast<size_t>(column - 1)];
}

const Page::Row* Page::RowCells(int row) const
{
    const auto it = rows_.find(row);
    return it == rows_.end() ? nullptr : &it->second;
}

Document::Document() { Clear(); }

void Document::Clear()
{
    pages_.clear();
    // There is always at least one page, which CurrentPage relies on.
    pages_.emplace_back();
}

void Document::NewPage() { pages_.emplace_back(); }

std::span<const Page> Document::Pages() const
{
    return {pages_.data(), static_cast<size_t>(PageCount())};
}

int Document::PageCount() const
{
    // Only one trailing page is dropped, and never the sole one: a new document counts 1, and text
    // followed by two NewPage calls counts 2 of 3.
    const bool openEmptyTail = pages_.size() > 1 && pages_.back().IsEmpty();
    return static_cast<int>(pages_.size()) - (openEmptyTail ? 1 : 0);
}

bool Document::HasText() const
{
    return std::any_of(pages_.begin(), pages_.end(), [](const Page& p) { return !p.IsEmpty(); });
}

}  // namespace platform::dotmatrix
