/*
 * Every record starts as a blank line of 240 characters, has its fields stamped in by column and
 * is written with CRLF. The order is fixed: records 0 and 1, the details (3), then 5 and 9, told
 * apart by the digit in column 8.
 */
#pragma once

// A CNAB 240 return file of one batch with `detalhes` segment-A details,
// written for the return benchmarks (the details match item keys 1..detalhes).

#include <QFile>
#include <QString>

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace bench::retorno {

// Positions count from 1, so column 8 is index 7. Each field overwrites as many characters as it
// has, which keeps the line at 240 only while the field ends by column 240. Where fields overlap,
// the later one wins.
inline QString LinhaCnab240(std::initializer_list<std::pair<int, QString>> campos)
{
    QString linha(240, u' ');
    for (const auto& [inicio, texto] : campos)
        linha.replace(inicio - 1, texto.size(), texto);
    return linha;
}

inline void EscreveArquivoCnab240(const QString& caminho, int detalhes)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        std::exit(1);
    auto escreve = [&](const QString& linha) { arquivo.write(linha.toLatin1() + "\r\n"); };
    const QString banco = QStringLiteral("001");
    escreve(LinhaCnab240({{1, banco}, {8, QStringLiteral("0")}}));
    escreve(LinhaCnab240({{1, banco}, {8, QStringLiteral("1")}, {12, QStringLiteral("41")}}));
    // For i = 2, columns 74 to 93 hold 2 zero-filled to 20 digits, and columns 163 to 177 hold 2 *
    // 37 = 74.
    for (int i = 1; i <= detalhes; ++i)
        escreve(LinhaCnab240({{1, banco},
                              {8, QStringLiteral("3")},
                              {14, QStringLiteral("A")},
                              {21, QStringLiteral("341")},
                              {24, QStringLiteral("01234")},
                              {29, QStringLiteral("5")},
                              {30, QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'))},
                              {42, QStringLiteral("6")},
                              {44, QStringLiteral("FORNECEDOR %1").arg(i)},
                              {74, QStringLiteral("%1").arg(i, 20, 10, QLatin1Char('0'))},
                              {94, QStringLiteral("10062024")},
                              {155, QStringLiteral("15062024")},
                              {163, QStringLiteral("%1").arg(i * 37, 15, 10, QLatin1Char('0'))},
                              {231, QStringLiteral("00")}}));
    escreve(LinhaCnab240({{1, banco}, {8, QStringLiteral("5")}}));
    escreve(LinhaCnab240({{1, banco}, {8, QStringLiteral("9")}}));
}

}  // namespace bench::retorno
