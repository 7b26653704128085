/*
 * Turns placed characters into ESC/P bytes. Render writes the set-up and walks the pages, handing
 * each row that has cells to RenderRow, which cuts it into runs of one font set. For each run the
 * head is moved to the run's column, StateFor translates the font set into a PrintState, and
 * Transition gives the bytes that enter this state and, with its arguments swapped, those that
 * leave it. This works only while the printer is back in the job's default state between runs.
 */
#include "platform/dotmatrix/EscPRenderer.h"

#include <utility>

namespace platform::dotmatrix {

namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;   // condensed on
constexpr char DC2 = 0x12;  // condensed off
constexpr char FF = 0x0C;

// Positions on the line are kept in 1/120 inch: every pitch is a whole number
// of those units per character (10 cpi = 12, 12 cpi = 10, 15 cpi = 8,
// 17 cpi = 7, 20 cpi = 6).
enum class Pitch { Pica, Elite, Fifteen, CondensedPica, CondensedElite };

struct PrintState {
    Pitch pitch = Pitch::Pica;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool expanded = false;

    bool operator==(const PrintState&) const = default;
};

bool IsCondensed(Pitch p) { return p == Pitch::CondensedPica || p == Pitch::CondensedElite; }

// A condensed pitch has no selecting command of its own here: it is 10 or 12 cpi with condensed
// mode on top, so it shares the letter of its base pitch.
char BaseCommand(Pitch p)
{
    switch (p) {
    case Pitch::Pica:
    case Pitch::CondensedPica:
        return 'P';
    case Pitch::Elite:
    case Pitch::CondensedElite:
        return 'M';
    case Pitch::Fifteen:
        return 'g';
    }
    return 'P';
}

int BaseWidth(Pitch p)
{
    switch (p) {
    case Pitch::Pica:
        return 12;
    case Pitch::Elite:
        return 10;
    case Pitch::Fifteen:
        return 8;
    case Pitch::CondensedPica:
        return 7;
    case Pitch::CondensedElite:
        return 6;
    }
    return 12;
}

// Expanded doubles the advance: Pica goes from 12 to 24 units, CondensedPica from 7 to 14.
int Width(const PrintState& s) { return BaseWidth(s.pitch) * (s.expanded ? 2 : 1); }

Pitch DefaultPitch(FonteTamanho fonte)
{
    switch (fonte) {
    case FonteTamanho::S10cpp:
        return Pitch::Pica;
    case FonteTamanho::S12cpp:
        return Pitch::Elite;
    case FonteTamanho::S17cpp:
        return Pitch::CondensedPica;
    case FonteTamanho::S20cpp:
        return Pitch::CondensedElite;
    }
    return Pitch::Pica;
}

// The most condensed pitch named in the set wins; none named keeps the job's.
PrintState StateFor(TTipoFonte fonte, Pitch defaultPitch)
{
    PrintState s;
    // The order of the tests is the rule: comp12 and comp17 together give CondensedPica, and
    // normal wins only over the default pitch.
    if (fonte.testFlag(Fonte::comp20))
        s.pitch = Pitch::CondensedElite;
    else if (fonte.testFlag(Fonte::comp17))
        s.pitch = Pitch::CondensedPica;
    else if (fonte.testFlag(Fonte::comp15))
        s.pitch = Pitch::Fifteen;
    else if (fonte.testFlag(Fonte::comp12))
        s.pitch = Pitch::Elite;
    else if (fonte.testFlag(Fonte::normal))
        s.pitch = Pitch::Pica;
    else
        s.pitch = defaultPitch;
    s.bold = fonte.testFlag(Fonte::negrito);
    s.italic = fonte.testFlag(Fonte::italico);
    s.underline = fonte.testFlag(Fonte::sublinhado);
    s.expanded = fonte.testFlag(Fonte::expandido);
    return s;
}

void Esc(QByteArray& out, char command) { out.append(ESC).append(command); }

void Esc(QByteArray& out, char command, char argument)
{
    out.append(ESC).append(command).append(argument);
}

void Switch(QByteArray& out, bool from, bool to, char on, char off)
{
    if (from != to)
        Esc(out, to ? on : off);
}

// The commands that take the printer from one state to the other.
QByteArray Transition(const PrintState& from, const PrintState& to)
{
    QByteArray out;
    if (from.pitch != to.pitch) {
        // Condensed mode is lifted before the base pitch changes and set after it. CondensedPica
        // to Elite gives DC2, ESC M; CondensedPica to CondensedElite gives only ESC M, as the mode
        // stays on.
        if (IsCondensed(from.pitch) && !IsCondensed(to.pitch))
            out.append(DC2);
        if (BaseCommand(from.pitch) != BaseCommand(to.pitch))
            Esc(out, BaseCommand(to.pitch));
        if (!IsCondensed(from.pitch) && IsCondensed(to.pitch))
            out.append(SI);
    }
    if (from.expanded != to.expanded)
        Esc(out, 'W', to.expanded ? 1 : 0);
    Switch(out, from.bold, to.bold, 'E', 'F');
    Switch(out, from.italic, to.italic, '4', '5');
    if (from.underline != to.underline)
        Esc(out, '-', to.underline ? 1 : 0);
    return out;
}

}  // namespace

EscPRenderer::EscPRenderer(PageLayout layout) : layout_(std::move(layout)) {}

QByteArray EscPRenderer::Render(std::span<const Page> pages) const
{
    QByteArray out;
    Esc(out, '@');
    // Line spacing goes before the page length, because ESC C counts its lines at the spacing in
    // force.
    Esc(out, layout_.lpp == QteLPP::Oito ? '0' : '2');
    Esc(out, 'C', static_cast<char>(layout_.linhas));
    // The default pitch is always stated, even when it is the reset's.
    const Pitch standard = DefaultPitch(layout_.fonte);
    Esc(out, BaseCommand(standard));
    if (IsCondensed(standard))
        out.append(SI);

    for (const Page& page : pages) {
        for (int row = 1; row <= page.LastRow(); ++row) {
            // A row without cells still gets its CR LF, so the rows below keep their place. A page
            // with nothing placed has a last row of 0 and gives just the form feed.
            if (const Page::Row* cells = page.RowCells(row))
                RenderRow(*cells, out);
            out.append("\r\n");
        }
        out.append(FF);
    }
    return out;
}

void EscPRenderer::RenderRow(const Page::Row& cells, QByteArray& out) const
{
    PrintState standard;
    standard.pitch = DefaultPitch(layout_.fonte);
    // Columns are measured in the job's default pitch, whatever the font of the text placed in
    // them.
    const int columnWidth = Width(standard);
    int head = 0;  // print head, 1/120 inch from the left margin

    size_t i = 0;
    while (i < cells.size()) {
        if (!cells[i]) {
            ++i;
            continue;
        }
        // A segment: consecutive placed cells that share one font set.
        const TTipoFonte fonte = cells[i]->fonte;
        size_t end = i;
        QString text;
        while (end < cells.size() && cells[end] && cells[end]->fonte == fonte)
            text.append(cells[end++]->ch);

        const int target = static_cast<int>(i) * columnWidth;
        // Spaces are used when the gap is a whole number of columns. At 10 cpi, two Pica
        // characters leave the head at 24; a run at index 5 has target 60, so 36 / 12 = 3 spaces.
        // Otherwise, as after condensed text or when wide text has run past the target, the head
        // is placed absolutely.
        if (target > head && (target - head) % columnWidth == 0) {
            out.append(QByteArray((target - head) / columnWidth, ' '));
            head = target;
        } else if (target != head) {
            // ESC $ places the head in 1/60 inch from the left margin.
            const int position = (target + 1) / 2;
            out.append(ESC).append('$');
            out.append(static_cast<char>(position % 256)).append(static_cast<char>(position / 256));
            // An odd target is rounded up, so the head is recorded where it really lands: at 17
            // cpi, index 3 gives target 21, position 11 and head 22.
            head = position * 2;
        }

        const PrintState state = StateFor(fonte, standard.pitch);
        out.append(Transition(standard, state));
        out.append(layout_.encoder.Encode(text));
        // Going back at once keeps the spaces before the next run at the default width and without
        // underline.
        out.append(Transition(state, standard));
        // The advance counts characters, so it relies on the encoder giving one byte for each.
        head += Width(state) * static_cast<int>(text.size());
        i = end;
    }
}

}  // namespace platform::dotmatrix
