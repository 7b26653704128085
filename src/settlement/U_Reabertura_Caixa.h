#pragma once

#include "src/foundation/forms/C_Filter.h"
#include "src/settlement/ConexaoSenha.h"

class QLineEdit;

// "Reabertura de Caixa": the user's password and a settlement transaction;
// reopens the closed cash that transaction belongs to. The window closes
// after OK whatever happens.
class TF_Reabertura_Caixa : public TFilter {
    Q_OBJECT

public:
    explicit TF_Reabertura_Caixa(QObject* owner = nullptr);

    void B_OKClick() override;

    QLineEdit* Senha = nullptr;
    QLineEdit* edTransacao = nullptr;

private:
    // The reopening while it runs.
    bool reabrindo_ = false;
    korva::liquidacao::ConexaoSenha Database_Login;
};
