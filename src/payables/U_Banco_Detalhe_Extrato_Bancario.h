#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"

#include <memory>

class QToolButton;

namespace Ui {
class TF_Banco_Detalhe_Extrato_Bancario;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBEdit;
}

// "Banco Extrato Bancário": which bank histories a statement text of the
// bank is booked under, for credits and for debits.
class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Banco_Detalhe_Extrato_Bancario(platform::db::DataSource& DS_HistConcBanco, QObject* owner = nullptr);
    ~TF_Banco_Detalhe_Extrato_Bancario() override;

    void B_NovoClick() override;
    // The histories of one kind ('C' or 'D') by a word of their description.
    void PesquisaHistorico(QChar tipo);
    // Leaving a history code: it must exist and be of the edit's kind.
    void SaidaHistorico(QChar tipo);

    platform::ui::DBEdit* edtDescricao = nullptr;
    platform::ui::DBEdit* edtHistoricoCredito = nullptr;
    platform::ui::DBEdit* edtHistoricoDebito = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Banco_Detalhe_Extrato_Bancario> ui_;
};
