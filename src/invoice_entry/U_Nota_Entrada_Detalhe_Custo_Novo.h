#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/invoice_entry/AbasDetalheNota.h"

#include <memory>

class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Custo_Novo;
}

namespace platform::ui {
class DBEdit;
}

// "Detalhes Distribuição Financeira": one row of an invoice's financial
// distribution (commitment, cost object, account, value). In the unified
// chart the commitment is the ledger account and the account decides the
// cost object.
class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Custo_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Custo_Novo() override;

    // Binds the controls to the distribution rows; the header gives company and situation.
    void Vincula(platform::db::DataSource& DS_DistribuicaoCusto, korva::nota_entrada::DetalheDasAbas& Detalhe);

    // The account's rules for the row's commitment (unified chart).
    void verifica_conta_contabil();
    void DBEdit2Exit();
    void DBEdit1Exit();
    void DBEdit3Exit();
    // Lookups of the three codes; a pick is written to the row and its exit check runs.
    void b_empenhoClick();
    void b_ObjetoCustoClick();
    void b_ContaContabilClick();

    int plano_contas_unificado = 0;
    bool vchecaFormShow = false;
    // The row's commitment after and before the user's change (empty for none).
    QString new_conta;
    QString old_conta;
    platform::ui::DBEdit* DBEdit2 = nullptr;  // commitment
    platform::ui::DBEdit* DBEdit1 = nullptr;  // cost object
    platform::ui::DBEdit* DBEdit3 = nullptr;  // account
    platform::ui::DBEdit* DBEdit4 = nullptr;  // value
    QToolButton* b_ObjetoCusto = nullptr;
    QToolButton* b_empenho = nullptr;
    QToolButton* b_ContaContabil = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Custo_Novo> ui_;
    // The row is new, or its commitment was changed since the dialog showed it.
    bool EmpenhoNovoOuAlterado() const;
    // Situation of the invoice begins with C, F or R: nothing of it may change.
    bool NotaEncerrada() const;
    platform::db::Query& Cabecalho() const { return detalhe_->CabecalhoNota(); }
    korva::nota_entrada::DetalheDasAbas* detalhe_ = nullptr;
    // Separate chart: the account the commitment and object give the row, then its check.
    void PreencheContaDoEmpenho();
    void Recusa(const QString& Mensagem, QWidget* Foco);
    void Escolhido(platform::ui::DBEdit* Edit, const char* Campo, const QVariant& Valor);
};
