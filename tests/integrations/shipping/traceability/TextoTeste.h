#pragma once

#include <QString>

#include <ostream>

// Texts shown as text in the tests' failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }
