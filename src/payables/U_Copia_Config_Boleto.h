#pragma once

#include "src/foundation/forms/C_Filter.h"

#include <memory>

class QLabel;
class TNumEdit;

namespace Ui {
class TF_Copia_Config_Boleto;
}

namespace platform::db {
class Database;
}

// "Copiar Configuração do Boleto de um Banco para Outro": copies one
// bar-code layout with its fields to the bank typed in "Banco Destino".
class TF_Copia_Config_Boleto : public TFilter {
    Q_OBJECT

public:
    explicit TF_Copia_Config_Boleto(platform::db::Database& banco, QObject* owner = nullptr);
    ~TF_Copia_Config_Boleto() override;

    void B_OKClick() override;
    void b_BancoDestinoClick();
    void edtBancoDestinoExit();

    qint64 codigoBancoOrigem = 0;
    qint64 idTipoCodBarOrigem = 0;

    QLabel* lblBancoOrigem = nullptr;
    QLabel* lblTipoCodBar = nullptr;
    QLabel* lblNomeBancoDestino = nullptr;
    TNumEdit* edtBancoDestino = nullptr;

private:
    platform::db::Database& banco_;
    std::unique_ptr<Ui::TF_Copia_Config_Boleto> ui_;
};
