#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <QVariant>

#include <memory>

class QGroupBox;
class QRadioButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Tributacao_Novo;
}

namespace platform::ui {
class DBEdit;
}

// "Nota Entrada Tributação Detalhe ": a tax line typed by hand (ICMS or IPI,
// exempt or other) on the detail's tax-line grid.
class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Tributacao_Novo() override;

    // The invoice as the line needs it, set before the window opens.
    int EhFrete = 0;
    QVariant Natureza;
    QVariant CodigoEmpresa;

    void rtipoimpostoClick();
    void cxExit();
    void HabilitaDesabilita();
    void B_NovoClick() override;

    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit2 = nullptr;
    platform::ui::DBEdit* DBEdit3 = nullptr;
    platform::ui::DBEdit* DBEdit4 = nullptr;
    platform::ui::DBEdit* DBEdit5 = nullptr;
    QGroupBox* rtipoimposto = nullptr;
    QGroupBox* cx = nullptr;

protected:
    void FormShow() override;

private:
    QRadioButton* BotaoTipo(int tipo) const;
    QRadioButton* BotaoTributacao(int tipo) const;
    void MostraEscolhas();
    void Escolhe(const char* campo, int valor);

    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Tributacao_Novo> ui_;
    platform::db::DataSource DS_Tributacao;
};
