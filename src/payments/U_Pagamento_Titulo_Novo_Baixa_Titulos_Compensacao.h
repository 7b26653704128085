#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <memory>

class QToolButton;
namespace Ui {
class TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao;
}
namespace platform::ui {
class DBGrid;
}

// "Adicionar Títulos a Receber": the open receivables of the supplier's own
// party; "&OK" puts the ticked ones under key list 7 for the write-off's
// offset. Ticks live only in this dialog.
class TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao() override;

    // The receivables of supplier `fornecedor`'s party for `empresa` and
    // `moeda` (0 or empty = any).
    void Abre(const QVariant& fornecedor, const QVariant& empresa, const QVariant& moeda);

    void btnAdicionaClick();
    void B_SairClick() override;
    // Ticks (1) or unticks (0) every row; rows already there stay as they are.
    void MarcaTitulos(int valor);
    void InverteSelecao();
    int ContaSelecionados();

    bool InseriuCompensacao = false;
    // The open total of the titles being paid, set by the caller.
    platform::Decimal vValorTotalTituloSelecionados;

    platform::db::Query Q_Titulo_Compensacao;
    platform::db::DataSource DS_Titulo_Compensacao{&Q_Titulo_Compensacao};
    platform::ui::DBGrid* view_Titulo = nullptr;
    QToolButton* btnAdiciona = nullptr;
    QToolButton* b_MarcarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

private:
    template <class F>
    void PercorreTitulos(F&& f);

    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao> ui_;
};
