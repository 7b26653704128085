#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"

class QLabel;
class QToolButton;

namespace platform::db {
class DataSource;
}
namespace platform::ui {
class DBEdit;
}

// The destination title of a conversion: its number, cost, species, value,
// fine, daily interest, dates and observation (the customer and the origin
// shown only).
class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    TF_Recebimento_Titulo_Conversao_Detalhe(platform::db::DataSource& DS_Titulo_Destino, QObject* owner = nullptr);

    int plano_contas_unificado = 0;

    // A look-up of a code field (button, or F3 while the button is enabled):
    // a chosen code goes into the field and the field's exit runs.
    void Pesquisa(platform::ui::DBEdit* campo);
    // Entering the discount opens its date; entering the date without a
    // discount clears it, closes it and moves on to the expenses.
    void DescontoEnter();
    void DataDescontoEnter();

    platform::ui::DBEdit* DBEdit_Empresa_Local = nullptr;
    platform::ui::DBEdit* DBEdit_Empresa = nullptr;
    platform::ui::DBEdit* DBEdit_Numero = nullptr;
    platform::ui::DBEdit* DBEdit_Empenho = nullptr;
    platform::ui::DBEdit* DBEdit_Especie = nullptr;
    platform::ui::DBEdit* DBEdit_Valor = nullptr;
    platform::ui::DBEdit* DBEdit_Vencimento_Original = nullptr;
    platform::ui::DBEdit* DBEdit_Vencimento = nullptr;
    platform::ui::DBEdit* DBEdit_Desconto = nullptr;
    platform::ui::DBEdit* DBEdit_Data_Desconto = nullptr;
    platform::ui::DBEdit* DBEdit_Despesas = nullptr;
    platform::ui::DBEdit* DBEdit_Banco = nullptr;
    platform::ui::DBEdit* DBEdit_Agente = nullptr;
    platform::ui::DBEdit* DBEdit_Cobranca = nullptr;
    platform::ui::DBEdit* DBEdit_Moeda = nullptr;
    // The names and descriptions beside the codes, refreshed on leaving each.
    QLabel* Label_NomeEmpresaLocal = nullptr;
    QLabel* Label_NomeEmpresa = nullptr;
    QLabel* Label_DescricaoEmpenho = nullptr;
    QLabel* Label_NomeBanco = nullptr;
    QLabel* Label_NomeAgente = nullptr;
    QLabel* Label_DescricaoCobranca = nullptr;
    QLabel* Label_DescricaoMoeda = nullptr;
    void MostraDescricoes();
    // The currency's display mask on the amount, the fine and the expenses
    // (kept when the currency is unknown).
    void AplicaMascaraDaMoeda();
    QToolButton* B_Empresa_Local = nullptr;
    QToolButton* B_Empresa = nullptr;
    QToolButton* B_Empenho = nullptr;
    QToolButton* B_Especie = nullptr;
    QToolButton* B_Banco = nullptr;
    QToolButton* B_Agente = nullptr;
    QToolButton* B_Cobranca = nullptr;
    QToolButton* B_Moeda = nullptr;
    QLabel* Label_Empenho = nullptr;
    QLabel* Label_NomeCliente = nullptr;

protected:
    void FormShow() override;
};
