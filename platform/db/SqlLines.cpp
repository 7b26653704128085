/*
 * Each edit changes the list first and then calls Changed, which either runs the owner's callback
 * at once or, between BeginUpdate and EndUpdate, leaves a single call for the outermost EndUpdate.
 */
#include "platform/db/SqlLines.h"

namespace platform::db {

QString SqlLines::Text() const
{
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += u'\n';
    }
    return text;
}

void SqlLines::Add(const QString& line)
{
    lines_.append(line);
    Changed();
}

void SqlLines::Insert(int index, const QString& line)
{
    lines_.insert(index, line);
    Changed();
}

void SqlLines::Set(int index, const QString& line)
{
    lines_[index] = line;
    Changed();
}

void SqlLines::Delete(int index)
{
    lines_.removeAt(index);
    Changed();
}

void SqlLines::Clear()
{
    lines_.clear();
    Changed();
}

void SqlLines::SetText(const QString& text)
{
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (normalized.endsWith(u'\n'))
        normalized.chop(1);
    // Only a text that is itself empty gives no lines: "" yields 0 lines, a lone "\n" yields one
    // blank line, and "a\nb\n" yields a and b.
    lines_ = normalized.isEmpty() && text.isEmpty() ? QStringList() : normalized.split(u'\n');
    Changed();
}

void SqlLines::Assign(const QStringList& lines)
{
    lines_ = lines;
    Changed();
}

void SqlLines::EndUpdate()
{
    // A call without a matching BeginUpdate does nothing, so the count does not go below zero.
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        if (changed_)
            changed_();
    }
}

void SqlLines::Changed()
{
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    if (changed_)
        changed_();
}

}  // namespace platform::db
