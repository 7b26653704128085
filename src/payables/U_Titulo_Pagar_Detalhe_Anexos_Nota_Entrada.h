#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <QVariant>

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;
}

namespace platform::ui {
class DBGrid;
}

// The files of an invoice and of its titles; a click on "Arquivo" opens one.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    // Reads the files of the invoice; false (after the warning) when it has none.
    bool Abre(const QVariant& sequencialNotaEntrada);
    // Writes the current file out and opens it; returns the path written.
    QString AbreArquivo();

    platform::db::Query Q_Anexos;
    platform::db::DataSource DS_Anexos{&Q_Anexos};
    platform::ui::DBGrid* Grid = nullptr;

private:
    std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> ui_;
};
