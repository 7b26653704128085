#pragma once

#include "platform/core/Exceptions.h"

// A refusal of the write-off rules: the window shows it in the kind of box
// it names, then aborts silently.
namespace korva::pagamento {

enum class CaixaRecusa { Erro, Aviso, Informacao };

class RecusaBaixa : public platform::Exception {
public:
    RecusaBaixa(CaixaRecusa caixa, const QString& texto) : platform::Exception(texto), caixa_(caixa) {}
    CaixaRecusa Caixa() const { return caixa_; }

private:
    CaixaRecusa caixa_;
};

}  // namespace korva::pagamento
