// The items subsystem's windows and automatic tax rules, registered for the
// subsystems that reach them through its declared interfaces.
#include "platform/ui/Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/invoice_items/DadosNotaItem.h"
#include "src/invoice_items/DifalItem.h"
#include "src/invoice_items/PatrimonioItem.h"
#include "src/invoice_items/RegraImpostoEntrada.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "src/invoice_items/api/JanelasItem.h"
#include "src/invoice_items/api/RecalculoCustoItem.h"
#include "src/invoice_items/api/RegrasImpostoAutomaticas.h"

namespace {

namespace itens = korva::itens_entrada;

// Three file-level objects answer for the items subsystem: one opens its windows, one passes on
// its automatic tax rules and one recalculates cost-related values on an item row. Their
// constructors register them and their destructors withdraw them, so callers work through the
// interfaces without the concrete forms and rule headers. The classes hold no data; what a call
// needs comes in its arguments or from the current row of the data set it is given.
class JanelasDosItens : public itens::JanelasItem {
public:
    JanelasDosItens() { itens::RegistraJanelasItem(this); }
    ~JanelasDosItens() override
    {
        // Withdraws the registration only if it is still this object's, so an implementation
        // registered later stays in place.
        if (itens::registro::janelas == this)
            itens::RegistraJanelasItem(nullptr);
    }

    std::unique_ptr<itens::FormularioItemEntrada> CriaFormulario(itens::DetalheDoItem& detalhe) override
    {
        // The form is given the caller's detalhe by reference and returned as its interface type,
        // owned by the caller. Deletion goes through FormularioItemEntrada.
        return std::unique_ptr<itens::FormularioItemEntrada>(
            platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Item_Novo>(detalhe));
    }

    void MostraRegrasImposto(double IdParametroICMS, double IdParametroIPI, double IdParametroPISCOFINS) override
    {
        // The window is a local object, so it lasts exactly as long as the ChamaTela call and is
        // built anew each time.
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

    // Here and in the forwards below, the itens qualification reaches the free function of the
    // same name. Without it the member would call itself.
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

class CustoDosItens : public itens::RecalculoCustoItem {
public:
    CustoDosItens() { itens::RegistraRecalculoCustoItem(this); }
    ~CustoDosItens() override
    {
        if (itens::registro::recalculoCusto == this)
            itens::RegistraRecalculoCustoItem(nullptr);
    }

    void RecalculaDifal(platform::db::DataSet& item) override
    {
        // The invoice data is looked up by the invoice key on the item's current row, so the data
        // set must be positioned on the item to recalculate before this is called.
        itens::DifalItem difal(item, itens::LeDadosNotaItem(item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value()));
        // The flag passed is true for the value 1 alone; a 0 or a 2 in the field gives false.
        difal.CalculaDifalItem(item.FieldByName(QStringLiteral("LIBERA_BASE_DIF_ALIQUOTA"))->AsInteger() == 1);
    }

    void AtualizaBaseDepreciacao(platform::db::DataSet& item, const QVariant& categoria,
                                 const platform::Decimal& custoAntes) override
    {
        // The category is first resolved to its asset control setting. The earlier cost arrives as
        // an argument, so the caller has to keep it from before the change.
        itens::BaseDepreciacaoAposCustoMedio(item, itens::ControlePatrimonioDaCategoria(categoria).Controle, custoAntes);
    }
};

// These instances trigger the registrations; without them the classes above would never be reached
// through the registry.
JanelasDosItens janelas;
RegrasDosItens regras;
CustoDosItens custo;

}  // namespace
