#pragma once

#include <QString>

namespace korva::titulo_pagar {

// The modality row as the per-bank routines see it: columns read and written
// as text, an empty text being null. The window passes its dataset's row;
// tests pass a map.
class LinhaColunas {
public:
    virtual ~LinhaColunas() = default;
    virtual QString Texto(const QString& coluna) const = 0;
    virtual void Escreve(const QString& coluna, const QString& valor) = 0;
    void Limpa(const QString& coluna) { Escreve(coluna, QString()); }
};

}  // namespace korva::titulo_pagar
