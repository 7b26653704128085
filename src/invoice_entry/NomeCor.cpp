/*
 * Looks a colour name up in a fixed table, ignoring case and outer blanks, so " ClRed " gives
 * 0xFF0000.
 */
#include "src/invoice_entry/NomeCor.h"

#include <QApplication>
#include <QHash>
#include <QPalette>

namespace korva::nota_entrada {

QColor CorPorNome(const QString& Nome)
{
    // Keys must be lower case, since the name is lowered before the search. Values read 0xRRGGBB
    // without alpha; fromRgb ignores alpha, so the colours come out opaque.
    static const QHash<QString, QRgb> cores{
        {QStringLiteral("clblack"), 0x000000},   {QStringLiteral("clmaroon"), 0x800000},
        {QStringLiteral("clgreen"), 0x008000},   {QStringLiteral("clolive"), 0x808000},
        {QStringLiteral("clnavy"), 0x000080},    {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x008080},    {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xC0C0C0},  {QStringLiteral("clred"), 0xFF0000},
        {QStringLiteral("cllime"), 0x00FF00},    {QStringLiteral("clyellow"), 0xFFFF00},
        {QStringLiteral("clblue"), 0x0000FF},    {QStringLiteral("clfuchsia"), 0xFF00FF},
        {QStringLiteral("claqua"), 0x00FFFF},    {QStringLiteral("clwhite"), 0xFFFFFF},
        {QStringLiteral("clmoneygreen"), 0xC0DCC0}, {QStringLiteral("clskyblue"), 0xA6CAF0},
        {QStringLiteral("clcream"), 0xFFFBF0},   {QStringLiteral("clmedgray"), 0xA4A0A0},
    };
    const QString nome = Nome.trimmed().toLower();
    if (const auto cor = cores.constFind(nome); cor != cores.constEnd())
        return QColor::fromRgb(*cor);
    // "clWindowText" has no entry in the table and gets its colour here, from the current palette.
    return QApplication::palette().color(QPalette::WindowText);
}

}  // namespace korva::nota_entrada
