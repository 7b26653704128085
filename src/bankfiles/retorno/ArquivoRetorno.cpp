#include "src/bankfiles/retorno/ArquivoRetorno.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/LeituraLimitada.h"

#include <QFile>

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korva::retorno {

namespace {

// 0x80 to 0x9F; the rest of the code page is ISO 8859-1.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kFimDeArquivoDos = 0x1A;

// Whether a byte of 0x80 to 0x9F, where the code page leaves Latin-1, occurs.
// Most files are plain ASCII: eight bytes at a time rule that out.
bool TemFaixa80(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const fim = p + bytes.size();
    quint64 altos = 0;
    for (; fim - p >= 8; p += 8) {
        quint64 oito;
        std::memcpy(&oito, p, sizeof oito);
        altos |= oito;
    }
    for (const char* q = p; q < fim; ++q)
        altos |= static_cast<unsigned char>(*q);
    if (!(altos & 0x8080808080808080ull))
        return false;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) - 0x80u < 0x20u)
            return true;
    return false;
}

// Whether a byte is a control character once decoded: below 0x20, DEL, or
// one of the five the code page leaves undefined (they keep their C1 code
// point). Line breaks are no characters of a line.
bool ByteDeControle(unsigned char c)
{
    if (c < 0x20)
        return c != '\n' && c != '\r';
    return c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// What one look at the file's bytes tells: whether a line holds a control
// character, and whether a byte of 0x80 to 0x9F (where the code page leaves
// Latin-1) occurs.
struct BytesDoArquivo {
    bool controle = false;
    bool faixa80 = false;
};

// The same over the whole file: sixteen bytes at a time rule out a group of
// plain text, and only a group holding a control or high byte is looked at
// byte by byte.
bool TemByteDeControle(QByteArrayView bytes);

// Both in one pass over a file of plain text; once a control or high byte is
// met, each is told by its own look.
BytesDoArquivo ExaminaBytes(QByteArrayView bytes)
{
#if defined(__SSE2__)
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const fim = p + bytes.size();
    const __m128i ateBrancos = _mm_set1_epi8(0x1F);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i del = _mm_set1_epi8(0x7F);
    const __m128i zero = _mm_setzero_si128();
    bool simples = true;
    for (; simples && fim - p >= 16; p += 16) {
        const __m128i grupo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i baixo = _mm_cmpeq_epi8(_mm_subs_epu8(grupo, ateBrancos), zero);
        const __m128i quebra = _mm_or_si128(_mm_cmpeq_epi8(grupo, cr), _mm_cmpeq_epi8(grupo, lf));
        const __m128i suspeito = _mm_or_si128(_mm_andnot_si128(quebra, baixo), _mm_cmpeq_epi8(grupo, del));
        simples = _mm_movemask_epi8(_mm_or_si128(suspeito, grupo)) == 0;
    }
    for (const unsigned char* q = p; simples && q < fim; ++q)
        simples = *q < 0x80 && !ByteDeControle(*q);
    if (simples)
        return {};
#endif
    return {TemByteDeControle(bytes), TemFaixa80(bytes)};
}

bool TemByteDeControle(QByteArrayView bytes)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const fim = p + bytes.size();
#if defined(__SSE2__)
    const __m128i ateBrancos = _mm_set1_epi8(0x1F);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i del = _mm_set1_epi8(0x7F);
    const __m128i zero = _mm_setzero_si128();
    for (; fim - p >= 16; p += 16) {
        const __m128i grupo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // At most 0x1F: the unsigned saturating difference is zero.
        const __m128i baixo = _mm_cmpeq_epi8(_mm_subs_epu8(grupo, ateBrancos), zero);
        const __m128i quebra = _mm_or_si128(_mm_cmpeq_epi8(grupo, cr), _mm_cmpeq_epi8(grupo, lf));
        const __m128i suspeito = _mm_or_si128(_mm_andnot_si128(quebra, baixo), _mm_cmpeq_epi8(grupo, del));
        // The sign bit marks the high bytes.
        if (_mm_movemask_epi8(_mm_or_si128(suspeito, grupo)) != 0)
            for (int i = 0; i < 16; ++i)
                if (ByteDeControle(p[i]))
                    return true;
    }
#endif
    for (; p < fim; ++p)
        if (ByteDeControle(*p))
            return true;
    return false;
}

// The text of bytes already known to hold (or not) a byte of 0x80 to 0x9F.
QString DecodificaWindows1252(QByteArrayView bytes, bool faixa80)
{
    QString texto = QString::fromLatin1(bytes);
    if (faixa80)
        for (QChar& c : texto)
            if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
                c = QChar(kFaixa80[c.unicode() - 0x80]);
    return texto;
}

bool SoBrancos(QLatin1StringView bytes)
{
    for (const char c : bytes)
        if (c != ' ')
            return false;
    return true;
}

// The lines of `bytes`, numbered from 1.
void CortaLinhas(QByteArrayView bytes, std::vector<RegistroDeBytes>& linhas)
{
    const char* const base = bytes.data();
    const char* const fim = base + bytes.size();
    const char* inicio = base;
    int numero = 0;
    while (inicio < fim) {
        // A line ends at LF, CR LF or a lone CR.
        const char* lf = static_cast<const char*>(std::memchr(inicio, '\n', size_t(fim - inicio)));
        const char* quebra = lf ? lf : fim;
        if (const void* cr = std::memchr(inicio, '\r', size_t(quebra - inicio)))
            quebra = static_cast<const char*>(cr);
        linhas.emplace_back(++numero, QLatin1StringView(inicio, quebra - inicio));
        if (quebra < fim && *quebra == '\r' && quebra + 1 < fim && quebra[1] == '\n')
            ++quebra;
        inicio = quebra + 1;
    }
}

qsizetype SemFimDeArquivoDos(QByteArrayView bytes)
{
    const qsizetype marca = bytes.indexOf(kFimDeArquivoDos);
    return marca >= 0 ? marca : bytes.size();
}

}  // namespace

QString DecodificaWindows1252(QByteArrayView bytes) { return DecodificaWindows1252(bytes, TemFaixa80(bytes)); }

QChar CaractereWindows1252(unsigned char byte)
{
    return QChar(byte - 0x80u < 0x20u ? kFaixa80[byte - 0x80] : char16_t(byte));
}

ArquivoRetorno::ArquivoRetorno() : conteudo_(std::make_shared<Conteudo>()) {}

ArquivoRetorno ArquivoRetorno::Le(const QString& caminho, qint64 tamanhoMaximo)
{
    // A regular file is read at once into a buffer of its size. Any other
    // case (not opened, a device, too large, a failed read, a file growing
    // meanwhile) goes the common way, which raises as it should.
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && !arquivo.isSequential() &&
        arquivo.size() <= tamanhoMaximo) {
        const qsizetype previsto = qsizetype(arquivo.size());
        // One byte more than expected, so that a file grown since is told.
        QByteArray bytes(previsto + 1, Qt::Uninitialized);
        const qint64 lidos = arquivo.read(bytes.data(), previsto + 1);
        if (lidos >= 0 && lidos <= previsto && arquivo.error() == QFileDevice::NoError)
            return DosBytes(std::move(bytes), qsizetype(lidos));
    }
    const QByteArray bytes = LeArquivoLimitado(caminho, tamanhoMaximo, QStringLiteral("o arquivo de retorno"));
    return DosBytes(bytes, bytes.size());
}

ArquivoRetorno ArquivoRetorno::DeBytes(const QByteArray& conteudo) { return DosBytes(conteudo, conteudo.size()); }

ArquivoRetorno ArquivoRetorno::DosBytes(QByteArray bytes, qsizetype tamanho)
{
    QByteArrayView vista(bytes.constData(), tamanho);
    vista.truncate(SemFimDeArquivoDos(vista));
    ArquivoRetorno arquivo;
    Conteudo& conteudo = *arquivo.conteudo_;
    const BytesDoArquivo examinados = ExaminaBytes(vista);
    conteudo.controles = examinados.controle;
    conteudo.faixa80 = examinados.faixa80;
    CortaLinhas(vista, conteudo.linhas);
    while (!conteudo.linhas.empty() && SoBrancos(conteudo.linhas.back().Bytes()))
        conteudo.linhas.pop_back();
    // Moved, the buffer stays where it is: the lines' views stay valid.
    conteudo.bytes = std::move(bytes);
    conteudo.tamanho = vista.size();
    return arquivo;
}

const ArquivoRetorno::Decodificacao& ArquivoRetorno::Decodificado() const
{
    Conteudo& conteudo = *conteudo_;
    std::call_once(conteudo.decodificado, [&conteudo] {
        // One byte is one character in this code page: each line is cut from
        // the text at its offset in the bytes.
        const char* const base = conteudo.bytes.constData();
        Decodificacao& texto = conteudo.texto;
        texto.texto = DecodificaWindows1252(QByteArrayView(base, conteudo.tamanho), conteudo.faixa80);
        texto.registros.reserve(conteudo.linhas.size());
        for (const RegistroDeBytes& linha : conteudo.linhas)
            texto.registros.emplace_back(
                linha.Numero(),
                QStringView(texto.texto.constData() + (linha.Bytes().data() - base), linha.Bytes().size()));
    });
    return conteudo.texto;
}

}  // namespace korva::retorno
