#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <memory>

class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Titulos_Compensacao;
}

namespace platform::ui {
class DBGrid;
}

// "Adicionar Títulos a Receber": the partner's open receivables; the checked
// ones become offsets of the invoice. Marks live only in the picker.
class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Titulos_Compensacao(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Titulos_Compensacao() override;

    void Abre(const QVariant& Nota, const QVariant& Cliente, const QVariant& Empresa, const QVariant& Moeda);
    // "&OK": records the checked rows shown and closes.
    void btnAdicionaClick();
    void B_SairClick() override;
    // The marking commands act on the rows shown (a filter hides the others).
    void SelecionaTitulos(int Valor);
    void InverteSelecaoTitulos();
    int QuantidadeSelecionados();

    QVariant vSequencialNotaEntrada;
    bool InseriuCompensacao = false;
    platform::db::Query Q_Titulo_Compensacao;
    platform::db::DataSource DS_Titulo_Compensacao{&Q_Titulo_Compensacao};
    platform::ui::DBGrid* view_Titulo = nullptr;
    QToolButton* btnAdiciona = nullptr;
    QToolButton* b_MarcarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

protected:
    void FormShow() override;

private:
    template <class F>
    void PercorreMostrados(F&& f);

    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Titulos_Compensacao> ui_;
};
