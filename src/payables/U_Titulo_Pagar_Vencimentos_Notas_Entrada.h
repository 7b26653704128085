#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada;
}

namespace platform::ui {
class DBGrid;
}

// "Vencimentos da Nota de Entrada": the titles of an invoice, read-only.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    // Reads the titles of invoice pb_Sequencial_Nota_Entrada.
    void Abre();

    int pb_Sequencial_Nota_Entrada = 0;
    platform::db::Query Q_Vencimentos;
    platform::db::DataSource DS_Vencimentos{&Q_Vencimentos};
    platform::ui::DBGrid* Grid = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Titulo_Pagar_Vencimentos_Notas_Entrada> ui_;
};
