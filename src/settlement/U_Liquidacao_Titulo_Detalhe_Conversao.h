#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"

#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class TF_Liquidacao_Titulo_Detalhe_Conversao;
}
namespace platform::db {
class DataSource;
}
namespace platform::ui {
class DBEdit;
class DBDateEdit;
class DBMemo;
class DBComboBox;
}  // namespace platform::ui

// "Detalhes do Título de Conversão": one conversion title or promissory note
// of a settlement's kind, the current row of the detail window's conversion
// list. The new title's key and number come from the list's defaults; the
// checks before it is stored run on the list (ConversoesDoTipo).
class TF_Liquidacao_Titulo_Detalhe_Conversao : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Liquidacao_Titulo_Detalhe_Conversao(platform::db::DataSource& fonte, QObject* owner = nullptr);
    ~TF_Liquidacao_Titulo_Detalhe_Conversao() override;

    // PLANO_CONTAS_UNIFICADO of the configuration, read at show: 1 = the
    // commitment is a ledger account of the unified chart.
    int plano_contas_unificado = 0;

    // Field exits; the descriptions are filled while the row is edited.
    void LocalExit();
    void EmpresaExit();
    void EspecieExit();
    void AgenteExit();
    void EmpenhoExit();
    void EspecieCobrancaExit();
    void BancoExit();
    void EmitenteExit();
    void MoedaExit();
    void VencimentoOriginalExit();
    void DescontoEnter();
    void DataDescontoEnter();

    platform::ui::DBEdit* DBEdit_Local = nullptr;
    platform::ui::DBEdit* DBEdit_Empresa = nullptr;
    platform::ui::DBEdit* DBEdit_Chave = nullptr;
    platform::ui::DBEdit* DBEdit_Numero = nullptr;
    platform::ui::DBEdit* DBEdit_Especie = nullptr;
    platform::ui::DBEdit* DBEdit_Empenho = nullptr;
    platform::ui::DBEdit* DBEdit_Agente = nullptr;
    platform::ui::DBEdit* DBEdit_Especie_Cobranca = nullptr;
    platform::ui::DBEdit* DBEdit_Banco = nullptr;
    platform::ui::DBEdit* DBEdit_Emitente = nullptr;
    platform::ui::DBEdit* DBEdit_Moeda = nullptr;
    platform::ui::DBEdit* DBEdit_Valor = nullptr;
    platform::ui::DBEdit* DBEdit_Desconto = nullptr;
    platform::ui::DBEdit* DBEdit_Despesas = nullptr;
    platform::ui::DBDateEdit* DBDate_Emissao = nullptr;
    platform::ui::DBDateEdit* DBDate_Vencimento_Original = nullptr;
    platform::ui::DBDateEdit* DBDate_Vencimento = nullptr;
    platform::ui::DBDateEdit* DBDate_Data_Desconto = nullptr;
    platform::ui::DBMemo* DBMemo_Observacao = nullptr;
    platform::ui::DBComboBox* DBCombo_Origem = nullptr;
    QLabel* Label_Empenho = nullptr;
    QToolButton* B_Pesquisa_Local = nullptr;
    QToolButton* B_Pesquisa_Empresa = nullptr;
    QToolButton* B_Pesquisa_Especie = nullptr;
    QToolButton* B_Pesquisa_Empenho = nullptr;
    QToolButton* B_Pesquisa_Agente = nullptr;
    QToolButton* B_Pesquisa_Especie_Cobranca = nullptr;
    QToolButton* B_Pesquisa_Banco = nullptr;
    QToolButton* B_Pesquisa_Emitente = nullptr;
    QToolButton* B_Pesquisa_Moeda = nullptr;

protected:
    void FormShow() override;

private:
    bool EmEdicao() const;
    QString Texto(const char* campo) const;
    void Define(const char* campo, const QString& valor);
    // A lookup: the chosen value goes into `campo`, then the field's exit.
    void Pesquisa(QToolButton* botao, const QString& sql, int coluna, bool palavra, const char* campo,
                  void (TF_Liquidacao_Titulo_Detalhe_Conversao::*saida)(), bool numero = false);

    std::unique_ptr<Ui::TF_Liquidacao_Titulo_Detalhe_Conversao> ui_;
};
