#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <QVariant>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
}

namespace platform::ui {
class DBEdit;
}

// "Detalhes Imposto": a withheld or other tax of an incoming invoice, on the
// detail's other-taxes grid.
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo() override;

    // The invoice as the line needs it, set before the window opens.
    int EhFrete = 0;
    QString Situacao;
    QVariant SequencialCategoria;
    QVariant CodigoPais;

    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void DBEdit5Exit();
    void b_impostoClick();
    void b_CodigoRetencaoClick();
    void chkLiberadoImpostoClick();

    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit2 = nullptr;
    platform::ui::DBEdit* DBEdit3 = nullptr;
    platform::ui::DBEdit* DBEdit4 = nullptr;
    platform::ui::DBEdit* DBEdit5 = nullptr;
    QToolButton* b_imposto = nullptr;
    QToolButton* b_CodigoRetencao = nullptr;
    QGroupBox* PanelCodigoRetencao = nullptr;
    QCheckBox* chkLiberadoImposto = nullptr;
    QLabel* DBText1 = nullptr;
    QLabel* DBText3 = nullptr;

protected:
    void FormShow() override;

private:
    bool Editando() const;
    bool Fechada() const { return Situacao == u"F" || Situacao == u"C"; }
    // The base and rate exits: a change clears the release tick; then the
    // value follows base and rate.
    void SaidaValor(platform::Decimal& Anterior, platform::Decimal& Novo, const char* Campo);
    void MostraNomes();

    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo> ui_;
    platform::db::DataSource DS_Outra_Tributacao;
    platform::Decimal baseCalculo_Old;
    platform::Decimal baseCalculo_New;
    platform::Decimal aliquota_Old;
    platform::Decimal aliquota_New;
};
