#include "src/foundation/core/Resumo.h"

#include <QCryptographicHash>

#include <algorithm>

namespace korva {

void CalculaSHA1(const QString& Texto, TDigest& Digest)
{
    const QByteArray resumo = QCryptographicHash::hash(Texto.toLatin1(), QCryptographicHash::Sha1);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(resumo.constData()), Digest.size(), Digest.begin());
}

QString DigestParaHex(const TDigest& Digest)
{
    const QByteArray bytes(reinterpret_cast<const char*>(Digest.data()), static_cast<qsizetype>(Digest.size()));
    return QString::fromLatin1(bytes.toHex());
}

QString Codifica64(const QString& Texto)
{
    static const char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QString saida;
    unsigned acumulado = 0;
    int bits = 0;
    for (const QChar c : Texto) {
        acumulado = (acumulado << 8) | (c.unicode() & 0xFFu);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            saida += QLatin1Char(alfabeto[(acumulado >> bits) & 0x3Fu]);
        }
        acumulado &= (1u << bits) - 1;
    }
    if (bits > 0)
        saida += QLatin1Char(alfabeto[(acumulado << (6 - bits)) & 0x3Fu]);
    return saida;
}

}  // namespace korva
