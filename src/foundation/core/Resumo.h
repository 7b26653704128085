#pragma once

#include <QString>

#include <array>
#include <cstdint>

// SHA-1 digest of a text and the text forms it is sent in.
namespace korva {

using TDigest = std::array<std::uint8_t, 20>;

// The text's characters taken as one byte each (Latin-1).
void CalculaSHA1(const QString& Texto, TDigest& Digest);
// 40 lower-case hexadecimal digits.
QString DigestParaHex(const TDigest& Digest);
// 6-bit groups written with "0-9A-Za-z+/", the last one zero-filled on the
// right, no padding characters.
QString Codifica64(const QString& Texto);

}  // namespace korva
