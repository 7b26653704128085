/*
 * Moves a page's text from embedded two-byte fonts to the PDF standard fonts with the same
 * metrics. Apply drives the work: it picks the fonts of the page that have a counterpart, reads
 * from each ToUnicode map which WinAnsi byte a code stands for, and has the contents rewritten
 * string by string. Everything that can rule a page out is worked out before its fonts and
 * contents are replaced, so a page is converted whole or keeps showing its text as before. The
 * font objects are kept in fonts_ and shared by the pages one StandardFonts object handles.
 */
#include "platform/pdf/StandardFonts.h"

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::pdf {

namespace {

// An embedded font's standard counterpart: same metrics, same character set;
// empty when it has none. A subset's six-letter tag is left out.
std::string StandardFontOf(std::string name)
{
    // The tag and its plus sign take seven characters, so a longer name is asked for to leave
    // something behind them: "ABCDEF+ArialMT" becomes "ArialMT" and then finds "Helvetica".
    if (name.size() > 7 && name[6] == '+'
        && std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; }))
        name.erase(0, 7);
    static const std::map<std::string, std::string> kFamilies = {
        {"LiberationSans", "Helvetica"},
        {"LiberationSans-Bold", "Helvetica-Bold"},
        {"LiberationSans-Italic", "Helvetica-Oblique"},
        {"LiberationSans-BoldItalic", "Helvetica-BoldOblique"},
        {"ArialMT", "Helvetica"},
        {"Arial-BoldMT", "Helvetica-Bold"},
        {"Arial-ItalicMT", "Helvetica-Oblique"},
        {"Arial-BoldItalicMT", "Helvetica-BoldOblique"},
        {"LiberationSerif", "Times-Roman"},
        {"LiberationSerif-Bold", "Times-Bold"},
        {"LiberationSerif-Italic", "Times-Italic"},
        {"LiberationSerif-BoldItalic", "Times-BoldItalic"},
        {"LiberationMono", "Courier"},
        {"LiberationMono-Bold", "Courier-Bold"},
        {"LiberationMono-Italic", "Courier-Oblique"},
        {"LiberationMono-BoldItalic", "Courier-BoldOblique"},
    };
    // The name must match a key exactly; the empty answer is what Convertible takes as "leave this
    // font alone".
    const auto it = kFamilies.find(name);
    return it == kFamilies.end() ? std::string() : it->second;
}

// A character's byte in WinAnsiEncoding (Windows-1252); none outside it.
// Control characters are shown as blanks: the fonts draw them with the
// glyph of the blank, which their character maps name with the first of them.
std::optional<unsigned char> WinAnsi(unsigned c)
{
    if (c < 0x20)
        return 0x20;
    // In these two ranges the byte equals the code point: U+00E9 is byte 0xE9. From 0x80 to 0x9F
    // it does not, so those bytes come from the table below, as U+20AC gives 0x80, and U+0080
    // itself gives none.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    static const std::map<unsigned, unsigned char> kSpecials = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
    };
    const auto it = kSpecials.find(c);
    return it == kSpecials.end() ? std::nullopt : std::optional<unsigned char>(it->second);
}

// The byte each two-byte code of a font shows in WinAnsiEncoding.
using Codes = std::map<unsigned, unsigned char>;

// Splits a character map into PDF tokens up to its end. A token qpdf cannot read raises an
// exception, which Apply catches, so a damaged map leaves the page unconverted.
std::vector<QPDFTokenizer::Token> Tokens(const std::string& text)
{
    QPDFTokenizer tokenizer;
    // The end of the text then comes as a token of its own, which ends the loop, and not as a bad
    // one.
    tokenizer.allowEOF();
    auto input = std::make_shared<BufferInputSource>("contents", text);
    std::vector<QPDFTokenizer::Token> tokens;
    for (;;) {
        QPDFTokenizer::Token token = tokenizer.readToken(input, "contents", true);
        if (token.getType() == QPDFTokenizer::tt_eof)
            break;
        if (token.getType() == QPDFTokenizer::tt_bad)
            throw std::runtime_error(token.getErrorMessage());
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Joins two bytes, high one first: 0x01 0x20 gives 0x0120. The casts keep bytes from 0x80 up from
// turning negative where char is signed. The caller makes sure that at + 1 is still inside the
// string.
unsigned TwoBytes(const std::string& bytes, size_t at)
{
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

// The codes a ToUnicode character map names with one character each that
// WinAnsiEncoding holds; codes mapped to anything else are left out.
Codes ReadToUnicode(QPDFObjectHandle cmap)
{
    const std::shared_ptr<Buffer> data = cmap.getStreamData();
    const std::string text(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    Codes codes;
    // A code whose character has no WinAnsi byte gets no entry, and a text using it later makes
    // Rewrite give up. A code named twice keeps its last usable byte.
    const auto note = [&codes](unsigned code, unsigned character) {
        if (const auto byte = WinAnsi(character); byte && (character < 0xD800 || character > 0xDFFF))
            codes[code] = *byte;
    };
    enum class Section { None, Char, Range } section = Section::None;
    std::vector<QPDFTokenizer::Token> operands;
    bool inArray = false;
    std::vector<std::string> array;
    for (const QPDFTokenizer::Token& token : Tokens(text)) {
        const auto type = token.getType();
        if (type == QPDFTokenizer::tt_word) {
            const std::string& word = token.getValue();
            if (word == "beginbfchar")
                section = Section::Char;
            else if (word == "beginbfrange")
                section = Section::Range;
            else if (word == "endbfchar" || word == "endbfrange")
                section = Section::None;
            // Each word starts a new group of operands, so strings left from before a section do
            // not shift the pairs or triples inside it.
            operands.clear();
            continue;
        }
        if (section == Section::None)
            continue;
        if (type == QPDFTokenizer::tt_array_open) {
            inArray = true;
            array.clear();
            continue;
        }
        if (inArray) {
            if (type == QPDFTokenizer::tt_string) {
                array.push_back(token.getValue());
            } else if (type == QPDFTokenizer::tt_array_close) {
                // The array form names one character for each code: <0003> <0005> [<0041> <0042>
                // <0043>] maps 3 to A, 4 to B and 5 to C. An entry that is not two bytes long is
                // skipped but still counts in the numbering, so the ones after it keep their
                // codes.
                inArray = false;
                // <first> <last> [<character> ...]
                if (operands.size() == 2 && operands[0].getValue().size() == 2 && operands[1].getValue().size() == 2) {
                    const unsigned first = TwoBytes(operands[0].getValue(), 0);
                    for (size_t i = 0; i < array.size(); ++i)
                        if (array[i].size() == 2)
                            note(first + unsigned(i), TwoBytes(array[i], 0));
                }
                operands.clear();
            }
            continue;
        }
        if (type != QPDFTokenizer::tt_string)
            continue;
        operands.push_back(token);
        if (section == Section::Char && operands.size() == 2) {
            // <code> <character>
            if (operands[0].getValue().size() == 2 && operands[1].getValue().size() == 2)
                note(TwoBytes(operands[0].getValue(), 0), TwoBytes(operands[1].getValue(), 0));
            // The pair is dropped even when it was not noted, such as a ligature's code naming
            // several characters; otherwise the next code would be read as a character.
            operands.clear();
        } else if (section == Section::Range && operands.size() == 3) {
            // <first> <last> <character of the first>, the next ones following it
            const std::string &first = operands[0].getValue(), &last = operands[1].getValue(),
                              &character = operands[2].getValue();
            // <0010> <0012> <0061> maps 0x10 to a, 0x11 to b and 0x12 to c. The counter is wider
            // than two bytes, so a range ending at 0xFFFF still ends.
            if (first.size() == 2 && last.size() == 2 && character.size() == 2)
                for (unsigned code = TwoBytes(first, 0), c = TwoBytes(character, 0); code <= TwoBytes(last, 0);
                     ++code, ++c)
                    note(code, c);
            operands.clear();
        }
    }
    return codes;
}

// The codes of a font the page may show in a standard one, with that font's
// name; none when it is not such a font.
std::optional<std::pair<std::string, Codes>> Convertible(QPDFObjectHandle font)
{
    // Under Identity-H each code is two bytes long, which is what lets Rewrite cut the strings
    // into pairs.
    if (!font.isDictionary() || !font.getKey("/Subtype").isNameAndEquals("/Type0")
        || !font.getKey("/Encoding").isNameAndEquals("/Identity-H"))
        return std::nullopt;
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (!descendants.isArray() || descendants.getArrayNItems() != 1
        || !descendants.getArrayItem(0).getKey("/Subtype").isNameAndEquals("/CIDFontType2"))
        return std::nullopt;
    QPDFObjectHandle base = font.getKey("/BaseFont");
    QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
    if (!base.isName() || !toUnicode.isStream())
        return std::nullopt;
    // qpdf gives names with their leading slash, which the table of families does not have.
    std::string standard = StandardFontOf(base.getName().substr(1));
    if (standard.empty())
        return std::nullopt;
    return std::make_pair(std::move(standard), ReadToUnicode(toUnicode));
}

// A PDF literal string of the bytes.
void AppendLiteral(std::string& out, const std::string& bytes)
{
    // Parentheses and backslashes are escaped even where they would balance, so a( comes out as
    // (a\(). Line ends are written as escapes because a reader takes a raw carriage return inside
    // a literal for a line feed.
    out += '(';
    for (const char c : bytes) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    out += ')';
}

bool IsWhite(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/'
           || c == '%';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of the string written at [from, to) of the contents: a literal
// "(...)" or hexadecimal "<...>" one; none when it cannot be read.
std::optional<std::string> StringBytes(const std::string& text, size_t from, size_t to)
{
    std::string bytes;
    // Hexadecimal form: digits pair up across white space, and a last digit without a partner
    // counts as if followed by 0, so <414> gives the bytes 0x41 0x40. The loop stops short of the
    // closing mark.
    if (text[from] == '<') {
        int high = -1;
        for (size_t i = from + 1; i + 1 < to; ++i) {
            if (IsWhite(text[i]))
                continue;
            const int v = HexValue(text[i]);
            if (v < 0)
                return std::nullopt;
            if (high < 0) {
                high = v;
            } else {
                bytes += static_cast<char>(high * 16 + v);
                high = -1;
            }
        }
        if (high >= 0)
            bytes += static_cast<char>(high * 16);
        return bytes;
    }
    // The tokenizer reads what escapes mean.
    QPDFTokenizer tokenizer;
    auto input = std::make_shared<BufferInputSource>("string", text.substr(from, to - from));
    const QPDFTokenizer::Token token = tokenizer.readToken(input, "string", true);
    if (token.getType() != QPDFTokenizer::tt_string)
        return std::nullopt;
    return token.getValue();
}

// Where the token starting at `at` ends, and whether it is a string; none
// for contents this reading does not follow (an inline image, an unclosed
// string).
struct Token {
    // One past the token's last character. Numbers, brackets, dictionary marks and comments are of
    // kind Other, which Rewrite steps over.
    size_t end;
    enum Kind { String, Name, Word, Other } kind;
};

// Expects `at` to be inside the text and not on white space. The end it returns is beyond `at` in
// each case, which keeps the loop in Rewrite moving forward.
std::optional<Token> NextToken(const std::string& text, size_t at)
{
    const size_t n = text.size();
    const char c = text[at];
    if (c == '(') {
        // Parentheses may nest in a literal and an escaped one does not count: in (a(b)\)) the
        // depth goes 1, 2, 1, the escaped one is jumped over, and the last brings it to 0, giving
        // an end of 8.
        int depth = 0;
        for (size_t i = at; i < n; ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '(') {
                ++depth;
            } else if (text[i] == ')' && --depth == 0) {
                return Token{i + 1, Token::String};
            }
        }
        return std::nullopt;
    }
    if (c == '<') {
        // Tested before the hexadecimal string, which begins with the same character.
        if (at + 1 < n && text[at + 1] == '<')
            return Token{at + 2, Token::Other};
        const size_t close = text.find('>', at);
        if (close == std::string::npos)
            return std::nullopt;
        return Token{close + 1, Token::String};
    }
    if (c == '>' || c == '[' || c == ']' || c == '{' || c == '}') {
        if (c == '>' && at + 1 < n && text[at + 1] == '>')
            return Token{at + 2, Token::Other};
        return Token{at + 1, Token::Other};
    }
    if (c == '%') {
        // A comment is taken whole, so that operators or parentheses written in it are not acted
        // on.
        const size_t eol = text.find_first_of("\r\n", at);
        return Token{eol == std::string::npos ? n : eol, Token::Other};
    }
    size_t end = at + 1;
    while (end < n && !IsWhite(text[end]) && !IsDelimiter(text[end]))
        ++end;
    if (c == '/')
        return Token{end, Token::Name};
    // What begins like a number is an operand. The other words are handled as operators, including
    // ' and ", which show text and are not delimiters.
    const bool number = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    return Token{end, number ? Token::Other : Token::Word};
}

// The contents with every text shown in one of the fonts given written in
// its WinAnsi bytes; none when a text holds a code its font cannot show that
// way, or the contents hold what cannot be followed here (an inline image).
std::optional<std::string> Rewrite(const std::string& contents, const std::map<std::string, Codes>& fonts)
{
    // Operands come before their operator in PDF contents, so strings are only noted by position
    // and rewritten once a text-showing operator follows. With 0x24 mapped to A and 0x25 to B,
    // [<0024> 5 <0025>] TJ becomes [(A) 5 (B)] TJ: all outside the strings is copied as it stands,
    // including the spacing numbers.
    std::string out;
    out.reserve(contents.size());
    struct Span {
        size_t from, to;
    };
    std::vector<Span> strings;      // the strings among the operands of the coming operator
    std::string lastName;           // the last name among them
    std::vector<const Codes*> saved;
    // The codes of the font in use; null before the first Tf and while a font that is not
    // converted is set, whose strings then stay untouched.
    const Codes* current = nullptr;
    size_t copied = 0;              // contents up to here are in out
    size_t at = 0;
    const size_t n = contents.size();
    while (at < n) {
        if (IsWhite(contents[at])) {
            ++at;
            continue;
        }
        const std::optional<Token> token = NextToken(contents, at);
        if (!token)
            return std::nullopt;
        if (token->kind == Token::String) {
            strings.push_back({at, token->end});
        } else if (token->kind == Token::Name) {
            lastName.assign(contents, at, token->end - at);
        } else if (token->kind == Token::Word) {
            const std::string_view op(contents.data() + at, token->end - at);
            // The raw bytes of an inline image could look like strings or operators, so the
            // reading stops here.
            if (op == "BI")
                return std::nullopt;
            // The font belongs to the graphics state that q saves and Q brings back; without this
            // stack, text after a Q would be read with the codes of the inner font. A Q without
            // its q changes nothing.
            if (op == "q") {
                saved.push_back(current);
            } else if (op == "Q") {
                if (!saved.empty()) {
                    current = saved.back();
                    saved.pop_back();
                }
            } else if (op == "Tf") {
                // The name keeps its slash here, as do the keys of the map, such as /F1.
                const auto it = fonts.find(lastName);
                current = it == fonts.end() ? nullptr : &it->second;
            } else if (current && (op == "Tj" || op == "TJ" || op == "'" || op == "\"")) {
                for (const Span& span : strings) {
                    const std::optional<std::string> shown = StringBytes(contents, span.from, span.to);
                    // An odd length cannot be cut into two-byte codes.
                    if (!shown || shown->size() % 2 != 0)
                        return std::nullopt;
                    std::string bytes;
                    bytes.reserve(shown->size() / 2);
                    for (size_t i = 0; i < shown->size(); i += 2) {
                        const auto code = current->find(TwoBytes(*shown, i));
                        // One code without a byte gives up the whole page: the font is replaced
                        // under its name for all the page's text, so no string may stay in the old
                        // codes.
                        if (code == current->end())
                            return std::nullopt;
                        bytes += static_cast<char>(code->second);
                    }
                    // First what lies between the previous rewritten string and this one, then the
                    // new string; moving `copied` past the old one keeps it out of the result.
                    out.append(contents, copied, span.from - copied);
                    AppendLiteral(out, bytes);
                    copied = span.to;
                }
            }
            // Operands serve one operator only. Without this, a string already dealt with would be
            // written again at the next one.
            strings.clear();
            lastName.clear();
        }
        at = token->end;
    }
    // The rest after the last rewritten string, or the whole contents when none was.
    out.append(contents, copied, std::string::npos);
    return out;
}

}  // namespace

// Gives the document's one object for a standard font, made at the first request and kept, so
// converted pages refer to the same one. It carries neither widths nor a font file, since readers
// know the metrics of the standard fonts.
QPDFObjectHandle StandardFonts::Font(const std::string& baseFont)
{
    // A name seen for the first time gets an empty handle in the map, which the reference lets the
    // lines below fill in.
    QPDFObjectHandle& font = fonts_[baseFont];
    if (font.isInitialized())
        return font;
    QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
    dictionary.replaceKey("/Type", QPDFObjectHandle::newName("/Font"));
    dictionary.replaceKey("/Subtype", QPDFObjectHandle::newName("/Type1"));
    dictionary.replaceKey("/BaseFont", QPDFObjectHandle::newName("/" + baseFont));
    dictionary.replaceKey("/Encoding", QPDFObjectHandle::newName("/WinAnsiEncoding"));
    font = pdf_.makeIndirectObject(dictionary);
    return font;
}

bool StandardFonts::Apply(QPDFPageObjectHelper& page)
{
    try {
        // Asking for a copy gives the page a resource dictionary of its own when it is inherited
        // or an indirect object, so the font change further down does not reach other pages.
        QPDFObjectHandle resources = page.getAttribute("/Resources", true);
        if (!resources.isDictionary())
            return false;
        QPDFObjectHandle fonts = resources.getKey("/Font");
        if (!fonts.isDictionary())
            return false;
        // A font set by a graphics state is not followed here.
        QPDFObjectHandle states = resources.getKey("/ExtGState");
        // Such a state changes the font without a Tf, and Rewrite would go on reading the text
        // with the codes of the font before it.
        if (states.isDictionary())
            for (auto& [name, state] : states.getDictAsMap())
                if (state.isDictionary() && state.hasKey("/Font"))
                    return false;
        // Both maps are keyed by the font's name in the page's resources: one holds the codes to
        // read its text with, the other the standard font to put in its place.
        std::map<std::string, Codes> converted;
        std::map<std::string, std::string> standard;
        for (auto& [name, font] : fonts.getDictAsMap())
            if (auto convertible = Convertible(font)) {
                standard[name] = std::move(convertible->first);
                converted[name] = std::move(convertible->second);
            }
        if (converted.empty())
            return false;

        Pl_Buffer buffer("contents");
        // Contents split over several streams arrive joined as one text, so a font set in one part
        // still holds in the next.
        page.pipeContents(&buffer);
        const std::unique_ptr<Buffer> bytes(buffer.getBuffer());
        const std::string contents(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
        const std::optional<std::string> rewritten = Rewrite(contents, converted);
        if (!rewritten)
            return false;

        // Other pages may use the same font dictionary with text still in two-byte codes, so the
        // new entries go into a copy; fonts that were not converted stay in it.
        QPDFObjectHandle newFonts = fonts.shallowCopy();
        for (const auto& [name, baseFont] : standard)
            newFonts.replaceKey(name, Font(baseFont));
        // Fonts and contents have to change together: one-byte text under a two-byte font, or the
        // reverse, would show wrong characters.
        resources.replaceKey("/Font", newFonts);
        page.getObjectHandle().replaceKey("/Contents", pdf_.newStream(*rewritten));
        return true;
    } catch (const std::exception&) {
        // Whatever could not be read leaves the page as it was.
        return false;
    }
}

}  // namespace platform::pdf
