#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as text, the way a typed or pasted text reaches the code.
inline QString TextoDosBytes(const uint8_t* dados, size_t tamanho)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
}

// A finding: the process stops with the message, and libFuzzer keeps the input.
[[noreturn]] inline void Achado(const char* oQue, const QString& detalhe)
{
    qFatal("%s: %s", oQue, qPrintable(detalhe));
}
