#include "src/bankfiles/retorno/ArquivoRetorno.h"

#include "platform/core/Exceptions.h"

#include <QFile>

#include <array>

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

bool SoBrancos(const QString& texto)
{
    for (const QChar c : texto)
        if (c != u' ')
            return false;
    return true;
}

}  // namespace

QString DecodificaWindows1252(QByteArrayView bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *destino++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(kFaixa80[byte - 0x80]) : QChar(byte);
    }
    return texto;
}

ArquivoRetorno ArquivoRetorno::Le(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::Exception(
            QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\": %2").arg(caminho, arquivo.errorString()));
    const QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        throw platform::Exception(
            QStringLiteral("Não foi possível ler o arquivo de retorno \"%1\": %2").arg(caminho, arquivo.errorString()));
    return DeBytes(conteudo);
}

ArquivoRetorno ArquivoRetorno::DeBytes(const QByteArray& conteudo)
{
    QByteArrayView bytes(conteudo);
    const qsizetype fim = bytes.indexOf(kFimDeArquivoDos);
    if (fim >= 0)
        bytes.truncate(fim);

    ArquivoRetorno arquivo;
    qsizetype inicio = 0;
    int numero = 0;
    while (inicio < bytes.size()) {
        qsizetype quebra = inicio;
        while (quebra < bytes.size() && bytes[quebra] != '\r' && bytes[quebra] != '\n')
            ++quebra;
        arquivo.registros_.emplace_back(++numero, DecodificaWindows1252(bytes.sliced(inicio, quebra - inicio)));
        if (quebra + 1 < bytes.size() && bytes[quebra] == '\r' && bytes[quebra + 1] == '\n')
            ++quebra;
        inicio = quebra + 1;
    }
    while (!arquivo.registros_.empty() && SoBrancos(arquivo.registros_.back().Texto()))
        arquivo.registros_.pop_back();
    return arquivo;
}

}  // namespace korva::retorno
