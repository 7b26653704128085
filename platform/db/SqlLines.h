#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {

// The SQL text of a query as a list of lines; every change is reported to the
// owner (a query closes and re-reads its parameter names).
class SqlLines {
public:
    explicit SqlLines(std::function<void()> changed = {}) : changed_(std::move(changed)) {}

    int Count() const { return int(lines_.size()); }
    const QString& operator[](int index) const { return lines_.at(index); }
    const QStringList& Lines() const { return lines_; }
    QString Text() const;  // lines joined, each followed by a line break

    void Add(const QString& line);
    void Insert(int index, const QString& line);
    void Set(int index, const QString& line);
    void Delete(int index);
    void Clear();
    void SetText(const QString& text);
    void Assign(const QStringList& lines);
    SqlLines& operator<<(const QString& line)
    {
        Add(line);
        return *this;
    }
    SqlLines& operator=(const QStringList& lines)
    {
        Assign(lines);
        return *this;
    }

    // Groups several changes into one report.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    void Changed();

    QStringList lines_;
    std::function<void()> changed_;
    int updating_ = 0;
    bool pending_ = false;
};

}  // namespace platform::db
