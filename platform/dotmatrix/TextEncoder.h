#pragma once

#include "platform/dotmatrix/Fonte.h"

#include <QByteArray>
#include <QString>

namespace platform::dotmatrix {

// Character tables the printers are set to. Dot-matrix forms go out in CP850
// (the Epson multilingual table); text files and raw channels in Windows-1252,
// the ANSI code page the original files were written in.
enum class CodePage { Cp850, Windows1252 };

// Turns text into printer bytes: exactly one byte per character, so that a
// column on the grid is a character on paper. Control characters pass through
// unchanged; a character the table lacks becomes '?'.
class TextEncoder {
public:
    explicit TextEncoder(CodePage codePage = CodePage::Cp850,
                         TipoAcentuacao acentuacao = TipoAcentuacao::Transliterate);

    QByteArray Encode(const QString& text) const;
    char EncodeChar(QChar ch) const;

    CodePage Page() const { return codePage_; }

private:
    CodePage codePage_;
    TipoAcentuacao acentuacao_;
};

}  // namespace platform::dotmatrix
