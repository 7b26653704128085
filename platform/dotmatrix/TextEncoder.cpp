/*
 * Turns text into single bytes of a code page. ASCII goes straight through; everything else is
 * looked up in a reverse table, built by letting iconv decode the bytes 0x80 to 0xFF one by one.
 * With SemAcento, accented letters are first reduced to their base letter.
 */
#include "platform/dotmatrix/TextEncoder.h"

#include <QHash>

#include <iconv.h>

#include <array>

namespace platform::dotmatrix {

namespace {

const char* IconvName(CodePage codePage)
{
    switch (codePage) {
    case CodePage::Cp850:
        return "CP850";
    case CodePage::Windows1252:
        return "CP1252";
    }
    return "CP850";
}

// Unicode character -> byte for the upper half of a code page, read from iconv.
QHash<char16_t, char> BuildUpperHalf(CodePage codePage)
{
    QHash<char16_t, char> table;
    iconv_t cd = iconv_open("UTF-16LE", IconvName(codePage));
    // The empty table makes every character that reaches the lookup come out as '?', instead of
    // raising an error.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return table;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        char in = static_cast<char>(byte);
        std::array<unsigned char, 8> out{};
        char* inPtr = &in;
        size_t inLeft = 1;
        char* outPtr = reinterpret_cast<char*>(out.data());
        size_t outLeft = out.size();
        // Resets the conversion state, so that a byte that failed cannot affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
            continue;  // a byte the code page leaves undefined
        // Two bytes are one UTF-16 unit, the only size that fits the table's key.
        if (out.size() - outLeft != 2)
            continue;
        // The low byte comes first: CP850 byte 0x82 decodes to E9 00, which gives 0x00E9, the
        // letter é.
        const char16_t unit = static_cast<char16_t>(out[0] | (out[1] << 8));
        table.insert(unit, static_cast<char>(byte));
    }
    iconv_close(cd);
    return table;
}

const QHash<char16_t, char>& UpperHalf(CodePage codePage)
{
    // Both tables are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const QHash<char16_t, char> cp850 = BuildUpperHalf(CodePage::Cp850);
    static const QHash<char16_t, char> cp1252 = BuildUpperHalf(CodePage::Windows1252);
    return codePage == CodePage::Cp850 ? cp850 : cp1252;
}

// The letter without its accent, when it decomposes into an ASCII base.
QChar BareLetter(QChar ch)
{
    // An é splits into e and a combining accent, so e is returned; ø has no such decomposition and
    // comes back unchanged.
    const QString decomposed = QString(ch).normalized(QString::NormalizationForm_D);
    if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x80)
        return decomposed.at(0);
    return ch;
}

}  // namespace

TextEncoder::TextEncoder(CodePage codePage, TipoAcentuacao acentuacao)
    : codePage_(codePage), acentuacao_(acentuacao) {}

char TextEncoder::EncodeChar(QChar ch) const
{
    if (ch.unicode() >= 0x80 && acentuacao_ == TipoAcentuacao::SemAcento)
        ch = BareLetter(ch);
    if (ch.unicode() < 0x80)
        return static_cast<char>(ch.unicode());
    const auto& table = UpperHalf(codePage_);
    const auto it = table.constFind(ch.unicode());
    return it == table.constEnd() ? '?' : *it;
}

QByteArray TextEncoder::Encode(const QString& text) const
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text)
        bytes.append(EncodeChar(ch));
    return bytes;
}

}  // namespace platform::dotmatrix
