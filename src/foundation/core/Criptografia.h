#pragma once

#include <QString>

// The program's own reversible cipher for short texts kept in the database.
namespace korva {

// The fixed part that follows the caller's key. It is read from the setting
// "Criptografia/SufixoChave" of QSettings("Marvessa", "preferencias") (the
// user's file, else the system-wide one) and defaults to the suffix the
// texts already stored were enciphered with. Every workstation that reads the
// texts back must use the same value.
QString SufixoChaveCriptografia();
extern const char* const kChaveSufixoCriptografia;

// Modo "E" enciphers Texto into 2 + 2 x length upper-case hexadecimal digits
// (a random first offset, so each call gives another text); Modo "D" turns
// such a text back, raising EConvertError when it is not made of
// hexadecimal pairs; any other Modo (case matters) gives an empty text. Only
// characters with codes 1 to 255 come back unchanged.
QString Criptografa(const QString& Modo, const QString& Texto, const QString& Chave);

}  // namespace korva
