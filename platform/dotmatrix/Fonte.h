#pragma once

#include <QFlags>

namespace platform::dotmatrix {

// One member of the font set of ImpF. The cpi members pick the pitch (normal is
// 10 cpi); the others switch an attribute on for the placed text.
enum class Fonte : unsigned {
    negrito = 0x001,
    italico = 0x002,
    sublinhado = 0x004,
    expandido = 0x008,
    normal = 0x010,
    comp12 = 0x020,
    comp15 = 0x040,
    comp17 = 0x080,
    comp20 = 0x100,
};
Q_DECLARE_FLAGS(TTipoFonte, Fonte)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTipoFonte)

// Default pitch of a job: the unit of its columns.
enum class FonteTamanho { S10cpp, S12cpp, S17cpp, S20cpp };

// Line spacing: six or eight lines per inch.
enum class QteLPP { Seis, Oito };

// What happens to accented letters: Transliterate sends them in the printer's
// code page, SemAcento prints the bare letter.
enum class TipoAcentuacao { Transliterate, SemAcento };

}  // namespace platform::dotmatrix
