#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QObject>

class QPushButton;
class QAction;
class QWidget;
class TF_Titulo_Receber_Novo_Detalhe;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;

namespace platform::ui {
class DBGrid;
}

// The "Instruções" page of the title receivable detail: the title's
// collection instructions, added, changed (observation) or deleted through
// the instruction-line dialog, whose save re-reads the title in its own
// transaction.
class PaginaInstrucoesTitulo : public QObject {
    Q_OBJECT

public:
    PaginaInstrucoesTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, QWidget& pagina);
    ~PaginaInstrucoesTitulo() override;

    // The title's instructions read again (the detail's opening).
    void Abre();

    void b_add_instrucaoClick();
    void b_mod_InstrucaoClick();
    void b_del_instrucaoClick();
    // The whole observation of the current line, when it has one.
    void MostraObservacao();
    // "Exclui" and "Modifica" for the current line.
    void AtualizaBotoes();

    platform::db::Query Q_Instrucao;
    platform::db::UpdateSQL Upd_Instrucao;
    platform::db::DataSource DS_Instrucao{&Q_Instrucao};

    platform::ui::DBGrid* Grid = nullptr;
    QPushButton* b_add_instrucao = nullptr;
    QPushButton* b_mod_Instrucao = nullptr;
    QPushButton* b_del_instrucao = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Exclui1 = nullptr;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

private:
    void LigaDataset();
    void PreparaDialogo();
    void PoeTituloEmEdicao();

    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};
