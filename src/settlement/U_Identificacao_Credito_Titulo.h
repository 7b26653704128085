#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"
#include "src/settlement/U_Identificacao_Credito_Valores.h"

#include <optional>

// "Detalhes Identificação Crédito": the receipt of one title against the
// credit, shown with the title's open values. Saved with Tag 0, it writes
// the receipt and its link to the credit; with Tag 1 a new receipt is
// written alone, and an identified one gets only its four ledger accounts.
class TF_Identificacao_Credito_Titulo : public TF_Identificacao_Credito_Valores {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Titulo(QObject* owner = nullptr);
    ~TF_Identificacao_Credito_Titulo() override;

    // The gross when shown and after the last recalculation: a detailed add
    // may not raise it.
    platform::Decimal Old_ValorBruto, New_ValorBruto;
    // The credit account's currency: "Cotação Dia" shows for a title in another.
    std::optional<qint64> IndiceCredito;
    // What a new row's receipt carries besides the row (movement, kind,
    // currency, a local company to move the title to).
    korva::liquidacao::credito::sql::RecebimentoIdentificado Recebimento;

    void Atualiza_Valor() override;

protected:
    void FormShow() override;

private:
    void GravaIdentificacaoTitulo(bool exclusao);
};

extern TF_Identificacao_Credito_Titulo* F_Identificacao_Credito_Titulo;
