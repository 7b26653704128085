#pragma once

#include "src/settlement/RegrasIdentificacaoPorTitulo.h"
#include "src/settlement/U_Identificacao_Credito_Valores.h"

#include <functional>

// "Detalhes Identificação Crédito Cheques": the movement of the cheque loaded
// in the identification by title or cheque, edited on that window's cheque
// dataset in memory. A positive amount needs its account; confirming hands
// the values to the window; nothing is written to the database.
class TF_Identificacao_Credito_Por_Cheque_Detalhe : public TF_Identificacao_Credito_Valores {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Por_Cheque_Detalhe(QObject* owner = nullptr);

    std::function<void(const korva::liquidacao::credito::portitulo::ValoresDocumento&)> AoConfirmar;

    void B_GravaClick() override;

protected:
    void FormShow() override;
    // Nothing is asked on closing: the dataset is never saved from here.
    void FormClose(platform::ui::CloseAction&) override {}
};
