#pragma once

#include "src/foundation/forms/C_DetailGrid5.h"

#include <memory>

class QCheckBox;

namespace Ui {
class TF_Acompanhamento_Titulo_Receber;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBDateEdit;
class DBMemo;
}  // namespace platform::ui

// "Acompanhamento de Cobrança": one follow-up comment of a title receivable,
// the current row of the detail window's comments. It edits the whole text
// (the grid shows only its start) and the next follow-up date.
class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_Acompanhamento_Titulo_Receber(QObject* owner = nullptr);
    ~TF_Acompanhamento_Titulo_Receber() override;

    void Vincula(platform::db::DataSource& DS_Comentario);
    // Ticking enables the date; unticking disables it and keeps a date typed.
    void ProximoAcompanhamentoClick();

    platform::ui::DBMemo* edComentario = nullptr;
    QCheckBox* cbProximoAcompanhamento = nullptr;
    platform::ui::DBDateEdit* edProximoAcompanhamento = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Acompanhamento_Titulo_Receber> ui_;
};
