/*
 * Enciphers short texts as hexadecimal pairs and turns them back. Each pair depends on the pair
 * before it, on one character and on one key byte, and the first pair is a random start, so both
 * directions must walk text and key in the same step. The key is the caller's followed by a
 * configured suffix.
 */
#include "src/foundation/core/Criptografia.h"

#include "src/foundation/core/EConvertError.h"

#include <QRandomGenerator>
#include <QSettings>

namespace korva {

const char* const kChaveSufixoCriptografia = "Criptografia/SufixoChave";

namespace {

// 47 printable characters.
const char* const kSufixoPadrao = "q7Vd#K2m!Rz9@Tw4$Lp8%Hs3&Bn6*Xc1+Gf5=Jy0?Ue7^Ma";

// Key codes are taken as single bytes, so that every offset fits two
// hexadecimal digits.
int CodigoChave(const QString& chave, qsizetype& posicao)
{
    // Starting from -1, the first call reads the key's first character, and the key repeats when
    // it runs out. The key must not be empty, since its size is the divisor.
    posicao = (posicao + 1) % chave.size();
    const char16_t c = chave[posicao].unicode();
    return c <= 0xFF ? c : '?';
}

QString Hex(int valor) { return QString::number(valor, 16).toUpper().rightJustified(2, u'0'); }

int ValorHex(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

[[noreturn]] void TextoInvalido(const QString& texto)
{
    throw EConvertError(QStringLiteral("'%1' não é um texto cifrado válido").arg(texto));
}

int LeHex(const QString& texto, qsizetype inicio)
{
    const int alto = ValorHex(texto[inicio]);
    const int baixo = ValorHex(texto[inicio + 1]);
    // Callers check beforehand that the length is even, so the second digit of the pair exists.
    if (alto < 0 || baixo < 0)
        TextoInvalido(texto);
    return alto * 16 + baixo;
}

QString Cifra(const QString& texto, const QString& chave)
{
    int deslocamento = static_cast<int>(QRandomGenerator::global()->bounded(256));
    QString saida = Hex(deslocamento);
    qsizetype posicao = -1;
    for (const QChar c : texto) {
        // Offset 16 and 'A' (65) give 81; a key byte of 75 turns that into 26, written "1A". The
        // remainder is at most 254 and the key byte at most 255, so the result fits two digits.
        deslocamento = ((deslocamento + c.unicode()) % 255) ^ CodigoChave(chave, posicao);
        saida += Hex(deslocamento);
    }
    return saida;
}

QString Decifra(const QString& texto, const QString& chave)
{
    if (texto.size() < 2 || texto.size() % 2 != 0)
        TextoInvalido(texto);
    int deslocamento = LeHex(texto, 0);
    QString saida;
    qsizetype posicao = -1;
    for (qsizetype i = 2; i < texto.size(); i += 2) {
        const int par = LeHex(texto, i);
        const int d = par ^ CodigoChave(chave, posicao);
        // Undoes the remainder: offset 16 with 81 gives 65, while offset 250 with 60 gives 60 -
        // 250 + 255 = 65.
        const int codigo = deslocamento < d ? d - deslocamento : d - deslocamento + 255;
        saida += QChar(static_cast<char16_t>(codigo));
        // The next offset is the pair as read, not the decoded character, matching Cifra.
        deslocamento = par;
    }
    return saida;
}

}  // namespace

QString SufixoChaveCriptografia()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    const QString sufixo = preferencias.value(QLatin1String(kChaveSufixoCriptografia)).toString();
    return sufixo.isEmpty() ? QString::fromLatin1(kSufixoPadrao) : sufixo;
}

QString Criptografa(const QString& Modo, const QString& Texto, const QString& Chave)
{
    if (Modo == u"E")
        return Cifra(Texto, Chave + SufixoChaveCriptografia());
    if (Modo == u"D")
        return Decifra(Texto, Chave + SufixoChaveCriptografia());
    return {};
}

}  // namespace korva
