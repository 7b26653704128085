#pragma once

#include "platform/core/Decimal.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include <functional>

// "Detalhes da Distribuição Financeira" of the older item form: the newer
// dialog with what the older form lends it. The row's old value goes back to
// the form at each showing, the accounts follow the older detail's
// referenced-notes mode, and a field that is refused keeps the clerk in it.
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe : public TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo {
    Q_OBJECT

public:
    struct ContextoAntigo {
        // The older form's ValorAntigo: the row's value as the dialog opens
        // (0 for a row without one).
        std::function<void(const platform::Decimal&)> DefineValorAntigo;
        // The detail's referenced-notes mode (its Q_VerificaNotasReferenciadas).
        std::function<int()> Referenciada;
    };

    explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe() override;

    void Vincula(platform::db::DataSource& DS_Objeto_Custo_Empenho, Contexto contexto, ContextoAntigo antigo);

    // What is left of the item's value after its other cost rows and
    // `Valor`, in cents halved to even: the header discount's share off the
    // item total, less the rows already made (rounded) plus `Valor` (rounded)
    // into `distribuido`; the rows plus `Valor` is the result.
    double CalculaTotais(double Valor, double& distribuido);

protected:
    void FormShow() override;
    int Referenciada() const override;
    void AposRecusa() override;

private:
    ContextoAntigo antigo_;
};

// The older item form's dialog while it lives; cleared when it goes.
extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;
