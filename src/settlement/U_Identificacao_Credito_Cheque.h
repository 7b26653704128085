#pragma once

#include "src/settlement/SQLChequeIdentificado.h"
#include "src/settlement/U_Identificacao_Credito_Valores.h"

// "Detalhes Identificação Crédito Cheques": the movement of one post-dated
// cheque against the credit. Its save asks an account for every positive
// surcharge or discount and a date not before the cheque's last movement;
// with Tag 0 it writes the movement and its link to the credit, with Tag 1
// a new movement alone, and an identified one gets only its four ledger
// accounts. Sair puts Tag back to 0.
class TF_Identificacao_Credito_Cheque : public TF_Identificacao_Credito_Valores {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Cheque(QObject* owner = nullptr);
    ~TF_Identificacao_Credito_Cheque() override;

    // The cheque chosen by the detail window's last search, and the credit's
    // bank movement and settlement kind its movement goes on.
    korva::liquidacao::credito::sql::ChequeIdentificado Cheque;

    void B_GravaClick() override;
    void B_SairClick() override;

protected:
    void FormShow() override;

private:
    void GravaIdentificacaoCheque(bool exclusao);
};

extern TF_Identificacao_Credito_Cheque* F_Identificacao_Credito_Cheque;
