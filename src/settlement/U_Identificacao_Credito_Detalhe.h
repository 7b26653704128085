#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <memory>

namespace Ui {
class TF_Identificacao_Credito_Detalhe;
}

// "Identificação de Créditos": one unidentified credit of the list's credits
// dataset (the caller's), with its movement data, kind and customer.
class TF_Identificacao_Credito_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Detalhe(platform::db::DataSource& creditos, QObject* owner = nullptr);
    ~TF_Identificacao_Credito_Detalhe() override;

    // The credit locked: every control disabled or read-only, no "Novo" nor
    // "Grava" (nor their menu items), only "Sair". Shown modally.
    void MostraSomenteLeitura(platform::db::Query& creditos);

protected:
    void FormShow() override;

private:
    void MostraTipo();

    std::unique_ptr<Ui::TF_Identificacao_Credito_Detalhe> ui_;
};
