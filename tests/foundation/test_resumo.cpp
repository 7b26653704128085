/*
 * Checks the SHA-1 digest, its hexadecimal form and a 64-character text encoding against known
 * results. The digest tests go through both CalculaSHA1 and DigestParaHex, so a fault in either
 * one shows there.
 */
#include "src/foundation/core/Resumo.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

QString Sha1Hex(const QString& texto)
{
    TDigest digest{};
    CalculaSHA1(texto, digest);
    return DigestParaHex(digest);
}

TEST(CalculaSHA1, VetoresFips180)
{
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // One million bytes fill exactly 15625 blocks of 64, so the padding needs a block of its own.
    EXPECT_EQ(Sha1Hex(QString(1000000, u'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(DigestParaHex, DoisDigitosMinusculosPorByte)
{
    TDigest digest{};
    digest[0] = 0x0f;
    digest[1] = 0xa0;
    digest[19] = 0xff;
    const QString hex = DigestParaHex(digest);
    EXPECT_EQ(hex.size(), 40);
    EXPECT_TRUE(hex.startsWith("0fa0"));
    EXPECT_TRUE(hex.endsWith("ff"));
}

// The digits come first in the alphabet, then the capitals: abc is 0x616263, which splits into 24,
// 22, 9 and 35, hence O, M, 9 and Z. Each character counts as one byte, so U+00FF enters as FF and
// not as its two UTF-8 bytes. A digest has 160 bits, and 160 / 6 rounds up to 27.
TEST(Codifica64, GruposDeSeisBitsSemPreenchimento)
{
    EXPECT_EQ(Codifica64("abc"), "OM9Z");
    EXPECT_EQ(Codifica64(""), "");
    // One byte: 6 bits + 2 bits filled with zeros: 0x61 = 011000 01(0000).
    EXPECT_EQ(Codifica64("a"), "OG");
    // 0xFF 0xFF: 111111 111111 1111(00) -> "//" and 60 -> "y".
    EXPECT_EQ(Codifica64(QString(2, QChar(0xFF))), "//y");
    // 20 bytes (a digest's length) give 27 characters.
    EXPECT_EQ(Codifica64(QString(20, u'x')).size(), 27);
}

}  // namespace
