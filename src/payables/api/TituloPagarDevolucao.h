#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"

#include <QString>

class QObject;

// The title payable of a return of goods, launched by the returns wizard:
// the titles list in return mode (company, supplier and value of the return)
// with its detail window shown for one new title. The frame registers the
// titles subsystem's.
namespace korva::titulo_pagar {

struct TituloDevolucao {
    qint64 codigoEmpresa = 0;
    qint64 fornecedor = 0;
    platform::Decimal valor;
};

class LancamentoTituloDevolucao {
public:
    virtual ~LancamentoTituloDevolucao() = default;
    // The key of the title saved; 0 when none was.
    virtual double LancaTituloDevolucao(QObject* owner, const TituloDevolucao& titulo) = 0;
};

namespace registro {
inline LancamentoTituloDevolucao* lancamentoDevolucao = nullptr;
}

inline void RegistraLancamentoTituloDevolucao(LancamentoTituloDevolucao* lancamento)
{
    registro::lancamentoDevolucao = lancamento;
}

// The launch the frame registered; raises when none was.
inline LancamentoTituloDevolucao& LancamentoTituloDevolucaoRegistrado()
{
    if (!registro::lancamentoDevolucao)
        throw platform::Exception(QStringLiteral("O título a pagar da devolução não está disponível nesta instalação."));
    return *registro::lancamentoDevolucao;
}

}  // namespace korva::titulo_pagar
