#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <memory>

class QToolButton;
namespace Ui {
class TF_Pagamento_Titulo_Novo_Baixa_Adiantamento;
}
namespace platform::ui {
class DBGrid;
}

// "Titulos de Adiantamento": either the advance titles of the supplier's
// group still open, one of which "&Adicionar" picks for the write-off, or
// the reminder list of the suppliers' paid advances, whose "&Detalhes"
// shows a title for reading only.
class TF_Pagamento_Titulo_Novo_Baixa_Adiantamento : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Adiantamento(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Baixa_Adiantamento() override;

    // The pick list of the supplier `cgcFornecedor` for company `empresa`.
    void AbreTitulosAdiantamento(const QVariant& empresa, const QVariant& cgcFornecedor);
    // The reminder list of the transaction's suppliers; true with rows.
    bool AbreLembrete(const QVariant& idTransacaoPagamento);

    void FormShow();
    void btnAdicionarClick();
    void b_detalhesClick();

    // True: pick an advance to use; False: the reminder list.
    bool CompensacaoDeAdiantamentos = false;

    platform::db::Query Q_Titulo;
    platform::db::DataSource DS_Titulo{&Q_Titulo};
    platform::db::Query Q_TitulosAdiantamento;
    platform::db::DataSource DS_TitulosAdiantamento{&Q_TitulosAdiantamento};
    platform::ui::DBGrid* DBGrid1 = nullptr;
    platform::ui::DBGrid* grdAdiantamentosTV = nullptr;
    QToolButton* btnAdicionar = nullptr;
    QToolButton* b_detalhes = nullptr;

private:
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Baixa_Adiantamento> ui_;
};
