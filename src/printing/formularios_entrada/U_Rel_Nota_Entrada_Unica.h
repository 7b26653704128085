#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_Print_Form.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TF_Relatorio_Nota_Entrada_Unica;
namespace Ui {
class TF_Rel_Nota_Entrada_Unica;
}
namespace korva::impressao {
class ListaNotasEntrada;
}

// "Nota de Entrada": the single-invoice report of the calling list's invoice,
// previewed or printed once a registered destination company is given.
class TF_Rel_Nota_Entrada_Unica : public TF_Print_Form {
    Q_OBJECT

public:
    TF_Rel_Nota_Entrada_Unica(QObject* owner, korva::impressao::ListaNotasEntrada& Lista);
    ~TF_Rel_Nota_Entrada_Unica() override;

    // Both toolbar buttons run it; Sender tells them apart.
    void B_VisualizaClick(QToolButton* Sender);
    void B_VisualizaClick() override { B_VisualizaClick(B_Visualiza); }
    void B_ImprimeClick() override { B_VisualizaClick(B_Imprime); }
    void BtnPesquisaEmpresaDestinoClick();
    void EmpresaDestinoIDExit();

    // Whether the destination code was found at the last exit of its edit.
    bool EmpresaDestinoOK = false;

    QLabel* Label2 = nullptr;
    QLineEdit* NotaEntradaID = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EmpresaOrigemID = nullptr;
    QLineEdit* EmpresaOrigemRazaoSocial = nullptr;
    QLabel* lbAlmoxOrigem = nullptr;
    QLineEdit* EmpresaDestinoID = nullptr;
    QToolButton* BtnPesquisaEmpresaDestino = nullptr;
    QLineEdit* EmpresaDestinoRazaoSocial = nullptr;
    platform::db::Query BuscaEmpresa;

protected:
    void FormShow() override;

private:
    korva::impressao::ListaNotasEntrada& lista_;
    std::unique_ptr<Ui::TF_Rel_Nota_Entrada_Unica> ui_;
};

extern TF_Rel_Nota_Entrada_Unica* F_Rel_Nota_Entrada_Unica;
