/*
 * Carries one text to the traceability shared library and brings its reply back.
 * EnviarXMLSafeTrace finds the file, loads it, looks up its export, turns the four arguments into
 * Windows-1252 bytes and decodes the answer before the library is unloaded. Callers reach it
 * through BibliotecaEmUso, which prefers the replacement set by UsaBiblioteca over the file-based
 * object. That replacement pointer is the one piece of state shared between calls.
 */
#include "src/integrations/shipping/traceability/BibliotecaSafeTrace.h"

#include "platform/core/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <array>

namespace korva::integracoes::rastreabilidade {

namespace {

// 0x80..0x9F of Windows-1252 (0 where the code page has no character).
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);

// Unloads the library whatever happens in the call.
struct Carregada {
    void* handle = nullptr;
    ~Carregada()
    {
        // A failed dlopen leaves the handle null, and that must not reach dlclose.
        if (handle)
            dlclose(handle);
    }
};

// Not owned here: whoever sets it keeps the object alive until the pointer is set back to null.
BibliotecaSafeTrace* substituta = nullptr;

}  // namespace

QByteArray CodificaWindows1252(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        // In these two ranges the Unicode value and the byte are the same, so "ã" (U+00E3) becomes
        // 0xE3 without a lookup.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char byte = '?';
        for (size_t i = 0; i < kFaixa80.size(); ++i)
            if (kFaixa80[i] == u && u != 0)
                byte = static_cast<char>(0x80 + i);
        bytes.append(byte);
    }
    return bytes;
}

QString DecodificaWindows1252(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F)
            texto.append(kFaixa80[u - 0x80] ? QChar(kFaixa80[u - 0x80]) : QChar(u'?'));
        else
            texto.append(QChar(u));
    }
    return texto;
}

BibliotecaDLLSafeTrace::BibliotecaDLLSafeTrace(QString Pasta) : pasta_(std::move(Pasta)) {}

QString BibliotecaDLLSafeTrace::Caminho() const
{
    const QString pasta = pasta_.isEmpty() ? QCoreApplication::applicationDirPath() : pasta_;
    return QDir(pasta).filePath(QStringLiteral("DLLSafeTrace.so"));
}

QString BibliotecaDLLSafeTrace::EnviarXMLSafeTrace(const QString& URL, const QString& XML, const QString& Usuario,
                                                   const QString& Senha)
{
    const QString caminho = Caminho();
    if (!QFileInfo(caminho).isFile())
        throw platform::Exception(
            QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    Carregada biblioteca;
    // RTLD_NOW makes an unresolved symbol fail here, with a message, and not in the middle of the
    // call. RTLD_LOCAL keeps the library's symbols out of the lookup of libraries loaded later.
    biblioteca.handle = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca.handle) {
        const char* erro = dlerror();
        throw platform::Exception(QString::fromLocal8Bit(erro ? erro : "dlopen"));
    }
    // Drops an older error, so that the text read after dlsym belongs to dlsym.
    dlerror();
    auto envioXML = reinterpret_cast<EnvioXML>(dlsym(biblioteca.handle, "envioXML"));
    if (!envioXML) {
        const char* erro = dlerror();
        throw platform::Exception(QStringLiteral("Falha na comunicação com o WebService Safe Trace ")
                                  + QString::fromLocal8Bit(erro ? erro : "envioXML"));
    }
    // Named variables keep the four buffers alive until the call has returned.
    const QByteArray url = CodificaWindows1252(URL), xml = CodificaWindows1252(XML),
                     usuario = CodificaWindows1252(Usuario), senha = CodificaWindows1252(Senha);
    const char* resposta = envioXML(url.constData(), xml.constData(), usuario.constData(), senha.constData());
    // Read before the library goes away: the text lives in it.
    return resposta ? DecodificaWindows1252(QByteArray(resposta)) : QString();
}

BibliotecaSafeTrace& BibliotecaEmUso()
{
    // Built on the first call with no folder, so Caminho looks beside the host program.
    static BibliotecaDLLSafeTrace arquivo;
    return substituta ? *substituta : arquivo;
}

void UsaBiblioteca(BibliotecaSafeTrace* biblioteca) { substituta = biblioteca; }

}  // namespace korva::integracoes::rastreabilidade
