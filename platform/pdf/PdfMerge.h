#pragma once

#include <QString>
#include <QStringList>

namespace platform::pdf {

// Writes one PDF with every page of the inputs, file after file, in order.
// The output may be one of the inputs. Throws platform::Exception naming the
// file when an input cannot be read or the output cannot be written; the
// output is then left as it was.
void MergePdfs(const QStringList& inputs, const QString& output);

}  // namespace platform::pdf
