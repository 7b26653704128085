#pragma once

#include "platform/core/Exceptions.h"
#include "src/invoice_items/api/DetalheDoItem.h"
#include "src/invoice_items/api/FormularioItemEntrada.h"

#include <memory>

// The items subsystem's windows as the other subsystems open them: the item
// form of the invoice detail and the rules window of the XML import. The
// frame registers the items subsystem's windows here.
namespace korva::itens_entrada {

class JanelasItem {
public:
    virtual ~JanelasItem() = default;
    // The item form "Detalhes Item Entrada" of a detail.
    virtual std::unique_ptr<FormularioItemEntrada> CriaFormulario(DetalheDoItem& detalhe) = 0;
    // "Regras de Impostos de Entrada" shown modally on the three rule keys (0: no rule).
    virtual void MostraRegrasImposto(double IdParametroICMS, double IdParametroIPI, double IdParametroPISCOFINS) = 0;
};

namespace registro {
inline JanelasItem* janelas = nullptr;
}

inline void RegistraJanelasItem(JanelasItem* janelas) { registro::janelas = janelas; }

// The windows the frame registered; raises when none were.
inline JanelasItem& JanelasItemRegistradas()
{
    if (!registro::janelas)
        throw platform::Exception(QStringLiteral("Os itens da nota de entrada não estão disponíveis nesta instalação."));
    return *registro::janelas;
}

// The item form "Detalhes Item Entrada", created once with the detail.
inline std::unique_ptr<FormularioItemEntrada> CriaFormularioItemEntrada(DetalheDoItem& detalhe)
{
    return JanelasItemRegistradas().CriaFormulario(detalhe);
}

}  // namespace korva::itens_entrada
