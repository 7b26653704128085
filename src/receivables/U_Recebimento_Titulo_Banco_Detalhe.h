#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/receivables/RegrasRecebimentoBanco.h"

#include <QVariant>

class QLabel;
class QRadioButton;
class QToolButton;

namespace platform::ui {
class DBEdit;
}

// "Detalhes Recebimento Título": one work row of a receipt (gross, two
// surcharges and two deductions with their ledger accounts, net, date and
// observation). The caller edits a row with AlteraRegistro(its work query),
// may first enable DBEdit_Data, and reads Tag afterwards: 1 when the row was
// confirmed ("&Grava", or "&Sair" answered Yes), 0 otherwise. In normal mode
// a confirmed row is saved by the dialog; in return mode (`devolucao`) it is
// posted into the work row only, the caller's transaction being the save.
class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(platform::db::DataSource& DS_Recebimento_Titulo,
                                                 QObject* owner = nullptr);

    // Set by the caller before each use.
    bool devolucao = false;
    // The company whose permissions and ledger accounts apply (the settled
    // title's local company).
    QVariant Empresa;
    // A stored receipt line: only its accounts may change.
    bool somente_contas = false;

    // The dependent total follows the typed one.
    void Atualiza_Valor();
    // The radio buttons' click.
    void Verifica_Opcao();
    void Grava() override;
    void B_SairClick() override;
    // The account's description, read for the company.
    void AtualizaDescricaoConta(platform::ui::DBEdit* conta, QLabel* descricao);
    void PesquisaConta(platform::ui::DBEdit* conta, QLabel* descricao);

    platform::ui::DBEdit* DBEdit_Data = nullptr;
    platform::ui::DBEdit* DBEdit_Valor_Bruto = nullptr;
    platform::ui::DBEdit* DBEdit_Valor_Liquido = nullptr;
    platform::ui::DBEdit* DBEdit_Acrescimo1 = nullptr;
    platform::ui::DBEdit* DBEdit_Acrescimo2 = nullptr;
    platform::ui::DBEdit* DBEdit_Desconto1 = nullptr;
    platform::ui::DBEdit* DBEdit_Desconto2 = nullptr;
    platform::ui::DBEdit* DBEdit_Conta_CA1 = nullptr;
    platform::ui::DBEdit* DBEdit_Conta_CA2 = nullptr;
    platform::ui::DBEdit* DBEdit_Conta_CD1 = nullptr;
    platform::ui::DBEdit* DBEdit_Conta_CD2 = nullptr;
    platform::ui::DBEdit* DBEdit_Observacao = nullptr;
    QToolButton* B_Conta_CA1 = nullptr;
    QToolButton* B_Conta_CA2 = nullptr;
    QToolButton* B_Conta_CD1 = nullptr;
    QToolButton* B_Conta_CD2 = nullptr;
    QLabel* Label_Conta_CA1 = nullptr;
    QLabel* Label_Conta_CA2 = nullptr;
    QLabel* Label_Conta_CD1 = nullptr;
    QLabel* Label_Conta_CD2 = nullptr;
    QRadioButton* RB_Bruto = nullptr;
    QRadioButton* RB_Liquido = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    platform::db::DataSet& Linha() const;
    korva::recebimento::ValoresLinha Valores() const;
    void AplicaPermissoes();
};
