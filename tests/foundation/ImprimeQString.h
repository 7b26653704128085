/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, since the Qt types are
 * global; a list of two prints as {"a", "b"}.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

inline void PrintTo(const QStringList& lista, std::ostream* saida)
{
    *saida << '{';
    for (qsizetype i = 0; i < lista.size(); ++i)
        *saida << (i ? ", " : "") << '"' << lista[i].toStdString() << '"';
    *saida << '}';
}
