#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The outside traceability library: one call per order text, which hands the
// text to the service and answers the service's reply. On Linux it is the
// shared library "DLLSafeTrace.so" in the folder of the host program, loaded
// and unloaded around every call; its export is
//   extern "C" const char* envioXML(const char* url, const char* xml,
//                                   const char* usuario, const char* senha);
// every text zero-terminated in Windows-1252; the reply is read at once and
// never freed.
namespace korva::integracoes::rastreabilidade {

class BibliotecaSafeTrace {
public:
    virtual ~BibliotecaSafeTrace() = default;
    // The reply; raises with the library's messages when the call fails.
    virtual QString EnviarXMLSafeTrace(const QString& URL, const QString& XML, const QString& Usuario,
                                       const QString& Senha) = 0;
};

// The library file in Pasta (the host program's folder when empty).
class BibliotecaDLLSafeTrace : public BibliotecaSafeTrace {
public:
    explicit BibliotecaDLLSafeTrace(QString Pasta = QString());
    QString EnviarXMLSafeTrace(const QString& URL, const QString& XML, const QString& Usuario,
                               const QString& Senha) override;
    QString Caminho() const;

private:
    QString pasta_;
};

// The library the sending uses: the file one unless a test put another.
BibliotecaSafeTrace& BibliotecaEmUso();
// Puts a library in place of the file one (nullptr gives it back).
void UsaBiblioteca(BibliotecaSafeTrace* biblioteca);

// Windows-1252, the code page of the library's texts ('?' for a character it
// lacks).
QByteArray CodificaWindows1252(const QString& texto);
QString DecodificaWindows1252(const QByteArray& bytes);

}  // namespace korva::integracoes::rastreabilidade
