// The items subsystem's windows and automatic tax rules, registered for the
// subsystems that reach them through its declared interfaces.
#include "platform/ui/Form.h"
#include "src/invoice_items/RegraImpostoEntrada.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "src/invoice_items/api/JanelasItem.h"
#include "src/invoice_items/api/RegrasImpostoAutomaticas.h"

namespace {

namespace itens = korva::itens_entrada;

class JanelasDosItens : public itens::JanelasItem {
public:
    JanelasDosItens() { itens::RegistraJanelasItem(this); }
    ~JanelasDosItens() override
    {
        if (itens::registro::janelas == this)
            itens::RegistraJanelasItem(nullptr);
    }

    std::unique_ptr<itens::FormularioItemEntrada> CriaFormulario(itens::DetalheDoItem& detalhe) override
    {
        return std::unique_ptr<itens::FormularioItemEntrada>(
            platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Item_Novo>(detalhe));
    }

    void MostraRegrasImposto(double IdParametroICMS, double IdParametroIPI, double IdParametroPISCOFINS) override
    {
        TF_Nota_Entrada_Detalhe_Item_RegrasImposto regras;
        regras.ChamaTela(IdParametroICMS, IdParametroIPI, IdParametroPISCOFINS);
    }
};

class RegrasDosItens : public itens::RegrasImpostoAutomaticas {
public:
    RegrasDosItens() { itens::RegistraRegrasImpostoAutomaticas(this); }
    ~RegrasDosItens() override
    {
        if (itens::registro::regrasImposto == this)
            itens::RegistraRegrasImpostoAutomaticas(nullptr);
    }

    bool ImpostoEntradaAutomaticoAtivo() override { return itens::ImpostoEntradaAutomaticoAtivo(); }
    QVariant InicioImpostoEntradaAutomatico() override { return itens::InicioImpostoEntradaAutomatico(); }
    itens::TRetornaRegra RetornaRegraICMS(int Categoria, const QString& UfOrigem, const QString& UfDestino,
                                          int Natureza, int Enquadramento, int IdClassificacaoFiscal,
                                          const QDate& DataEntrada) override
    {
        return itens::RetornaRegraICMS(Categoria, UfOrigem, UfDestino, Natureza, Enquadramento, IdClassificacaoFiscal,
                                       DataEntrada);
    }
    itens::TRetornaRegra RetornaRegraIPI(int Categoria, int IdClassificacaoFiscal, int IdEntidade,
                                         const QDate& DataEntrada) override
    {
        return itens::RetornaRegraIPI(Categoria, IdClassificacaoFiscal, IdEntidade, DataEntrada);
    }
    itens::TRetornaRegra RetornaRegraPISCOFINS(int Categoria, int IdClassificacaoFiscal, int Enquadramento,
                                               int IdEntidade, const QDate& DataEntrada) override
    {
        return itens::RetornaRegraPISCOFINS(Categoria, IdClassificacaoFiscal, Enquadramento, IdEntidade, DataEntrada);
    }
};

JanelasDosItens janelas;
RegrasDosItens regras;

}  // namespace
