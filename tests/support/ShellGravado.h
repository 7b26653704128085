#pragma once

#include "src/foundation/forms/RotinasArquivos.h"

#include <QString>
#include <QStringList>

namespace korva::test {

// Records what the run handed to the desktop instead of opening or printing it.
class ShellGravado : public korva::ShellArquivos {
public:
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        return true;
    }
    bool Imprime(const QString& caminho) override
    {
        impressos << caminho;
        return true;
    }
    QStringList abertos, impressos;
};

}  // namespace korva::test
