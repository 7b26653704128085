#pragma once

#include "platform/dotmatrix/TextEncoder.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace platform::dotmatrix {

// Builds printer bytes line by line for routines that speak to the printer
// themselves (escape sequences in the text, CR LF line ends), such as the
// cash-register authentication lines. Text is encoded one byte per character;
// control characters go out unchanged.
class RawTextWriter {
public:
    explicit RawTextWriter(TextEncoder encoder = TextEncoder(CodePage::Windows1252));

    void Write(const QString& text);
    void WriteLine(const QString& text = {});  // text + CR LF

    const QByteArray& Data() const { return data_; }
    void Clear() { data_.clear(); }

private:
    TextEncoder encoder_;
    QByteArray data_;
};

// The same lines written straight to a text file, as the duplicate and cheque
// copy files are: Rewrite creates or empties the file, every write is checked
// and a failure throws platform::Exception.
class RawTextFile {
public:
    explicit RawTextFile(TextEncoder encoder = TextEncoder(CodePage::Windows1252));
    ~RawTextFile();
    RawTextFile(const RawTextFile&) = delete;
    RawTextFile& operator=(const RawTextFile&) = delete;

    void Rewrite(const QString& path);
    void Write(const QString& text);
    void WriteLine(const QString& text = {});
    void Close();

    const QString& Path() const { return path_; }

private:
    void Put(const QByteArray& bytes);

    TextEncoder encoder_;
    QString path_;
    std::unique_ptr<QFile> file_;
};

}  // namespace platform::dotmatrix
