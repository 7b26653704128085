#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
}

namespace platform::ui {
class DBEdit;
}

// "Detalhes da Distribuição Financeira": one cost row of an item, its
// destination (commitment or ledger account, cost object, asset) and value.
// The checks that decide whether the row may be stored run in the row
// dataset's BeforePost (the cost tab); this dialog chooses and checks each
// destination field and shows the balance.
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    struct Contexto {
        std::function<QVariant(const char* campo)> Cabecalho;
        std::function<platform::db::DataSet*()> Item;
        // The row was made from a trip expense (its destination stays).
        std::function<bool()> LinhaDeDespesa;
    };

    explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() override;

    void Vincula(platform::db::DataSource& DS_Objeto_Custo_Empenho, Contexto contexto);

    // The category asks for the row's asset.
    bool InformaEquipamento() const;
    // The row asks for fuel quantity and odometer: an asset is asked for and
    // the item's material is a fuel.
    bool Frotas() const { return frotas_; }
    // The category requires an industrial maintenance order on the row.
    bool ManutencaoIndustrial() const { return manutencao_; }
    // The service orders: maintenance (lookup, description) and fleet
    // (lookup and check within the row's vehicle).
    void b_pesquisaOrdemServicoFrotasClick();
    void DBEditNROSExit();
    void b_OrdemServicoFrotasClick();
    void DBEdit6Exit();
    int plano_contas_unificado = 0;

    void B_NovoClick() override;
    void Atualiza_Valores();
    void verifica_conta_contabil(const QVariant& CodigoEmpenho);
    void b_empenhoClick();
    void b_objeto_custoClick();
    void DBEdit2Exit();
    void DBEdit1Exit();
    // The row's asset: a vehicle or industrial object of the company's group,
    // active; it brings its cost object.
    void b_equipamentoClick();
    void DBEdit4Exit();

    platform::ui::DBEdit* DBEdit2 = nullptr;  // commitment / account
    platform::ui::DBEdit* DBEdit1 = nullptr;  // cost object
    platform::ui::DBEdit* DBEdit4 = nullptr;  // asset
    platform::ui::DBEdit* DBEdit3 = nullptr;  // value
    QToolButton* b_objeto_custo = nullptr;
    QLabel* lblDistribuido = nullptr;
    QLabel* lblADistribuir = nullptr;
    QWidget* pnlBem = nullptr;

protected:
    void FormShow() override;
    // The invoice's referenced-notes mode that limits the accounts offered
    // (1 incoming, 2 outgoing notes, 0 none): read from the invoice here.
    virtual int Referenciada() const;
    // After a field's refusal was shown and its edit focused: the newer
    // dialog lets the clerk go on, the older one aborts the exit.
    virtual void AposRecusa() {}
    QVariant ValorItem(const char* campo) const;
    Contexto& ContextoDaLinha() { return contexto_; }
    Ui::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& Tela() { return *ui_; }

private:
    // The item is of direct application: its account comes from its material's group.
    bool AplicacaoDireta() const;
    Contexto contexto_;
    bool frotas_ = false;
    bool manutencao_ = false;
    // The category's demand of service orders on direct applications.
    void MostraOrdensServico();
    // The asset code is there (a warning otherwise).
    bool BemInformado();
    // The value picked from a list goes into the row's field and its exit runs.
    void Escolhe(QWidget* edit, const QString& sql, const QList<QPair<QString, QVariant>>& parametros, int coluna,
                 const char* campo, void (TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::*saida)());
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> ui_;
};
