#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"

#include <memory>

class QToolButton;

namespace Ui {
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// "Detalhes Instrução": one collection instruction of the title, the current
// row of the detail window's Q_Instrucao. A new line takes every field; a
// stored one only its observation.
class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(QObject* owner = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;

    void Vincula(platform::db::DataSource& DS_Instrucao);

    // How the title stands while the line is typed (the date follows it).
    bool tituloInserindo = false;
    bool tituloEditando = false;

    void B_NovoClick() override;
    // The line and the title it changes are saved with the button off.
    void B_GravaClick() override;
    // A new line goes at the end of the dataset.
    void Novo() override;
    // Leaving the kind: its description and how the complement is typed.
    void DBEdit1Exit();
    // The kinds offered for titles that the user may use, by a word of their description.
    void b_instrucaoClick();

    platform::ui::DBDateEdit* DBDateEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit1 = nullptr;  // kind
    platform::ui::DBEdit* DBText1 = nullptr;  // kind's description
    platform::ui::DBEdit* DBEdit2 = nullptr;  // complement
    platform::ui::DBMemo* DBMemo1 = nullptr;
    QToolButton* b_instrucao = nullptr;

protected:
    void FormShow() override;

private:
    void HabilitaComplemento(bool habilitado);

    std::unique_ptr<Ui::TF_Titulo_Receber_Novo_Detalhe_Instrucao> ui_;
};
