#pragma once

#include <QString>
#include <QStringList>

namespace platform::dotmatrix {

// Where a job goes: a printer queue (empty name: the system's default
// printer) or a file.
struct Destino {
    enum class Tipo { Impressora, Arquivo };
    Tipo tipo = Tipo::Impressora;
    QString nome;

    bool operator==(const Destino&) const = default;
};

// What the set-up dialog lets the user change.
struct PrintOptions {
    Destino destino;
    int copias = 1;

    bool operator==(const PrintOptions&) const = default;
};

// The dialogs of the printer component: people get Qt windows, tests a
// scripted double.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Shows the set-up; true when the user confirmed (options then hold the choice).
    virtual bool Setup(const QString& caption, PrintOptions& options) = 0;
    // Shows the pages (one text per page); true when the user asked to print.
    virtual bool Preview(const QStringList& pages) = 0;
};

}  // namespace platform::dotmatrix
