#pragma once

#include "src/foundation/forms/C_Filter.h"

#include <functional>
#include <memory>

namespace Ui {
class TF_Instrucao_Titulo_Detalhe;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// "Detalhes Instrução": complement, date and observation of the current
// pending line of the instructions of a return.
class TF_Instrucao_Titulo_Detalhe : public TFilter {
    Q_OBJECT

public:
    explicit TF_Instrucao_Titulo_Detalhe(QObject* owner = nullptr);
    ~TF_Instrucao_Titulo_Detalhe() override;

    void Vincula(platform::db::DataSource& DS_Instrucao);

    // Set by the main window before showing: the complement kind of the
    // instruction typed there ('N', 'D', ...) and whether several titles
    // are selected.
    QString tipoComplemento;
    bool variosTitulos = false;

    platform::ui::DBEdit* DBEdit1 = nullptr;                 // complement
    platform::ui::DBMemo* DBMemo1 = nullptr;                 // observation
    platform::ui::DBDateEdit* VarezuDBDateTimeEdit1 = nullptr;  // date

    // Checks the complement, then closes with OK; a refusal keeps it open.
    void B_OKClick() override;
    void B_CancelaClick() override;
    void Ok1Click();
    void Cancela1Click();

protected:
    void FormShow() override;

private:
    platform::db::DataSource* fonte_ = nullptr;
    std::unique_ptr<Ui::TF_Instrucao_Titulo_Detalhe> ui_;
};
