#pragma once

#include "src/foundation/forms/C_Filter5.h"

class QLineEdit;

// "Configuração do Serviço de Boletos": the five settings of the boleto web
// service, shown as stored (the token masked) and written on OK once they
// pass their checks.
class TF_ConfiguracaoPlugBoleto : public TFilter5 {
    Q_OBJECT

public:
    explicit TF_ConfiguracaoPlugBoleto(QObject* owner = nullptr);

    QLineEdit* Edit_EnderecoApi = nullptr;
    QLineEdit* Edit_EnderecoImpressao = nullptr;
    QLineEdit* Edit_CnpjSoftwareHouse = nullptr;
    QLineEdit* Edit_TokenSoftwareHouse = nullptr;
    QLineEdit* Edit_CnpjCedente = nullptr;

    void SpeedButton2Click() override;

protected:
    void FormShow() override;
};
