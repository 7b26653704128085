#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Called from LLVMFuzzerInitialize, which libFuzzer runs before it reads its
// flags: gives the run `-max_len=<tamanho>` unless the command line sets one.
// Inputs far beyond what a user types only repeat what shorter ones reach,
// and grown to libFuzzer's 4,096 bytes they cut the executions a second by
// an order of magnitude.
inline void TamanhoMaximoPadrao(int* argc, char*** argv, const char* flag)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return;
    // Kept for the whole run, as libFuzzer keeps its argv.
    static char** novos = nullptr;
    novos = new char*[size_t(*argc) + 2];
    std::memcpy(novos, *argv, sizeof(char*) * size_t(*argc));
    novos[*argc] = const_cast<char*>(flag);
    novos[*argc + 1] = nullptr;
    ++*argc;
    *argv = novos;
}
