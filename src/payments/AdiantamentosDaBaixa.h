#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QObject>

#include <memory>

class QToolButton;
class TF_Pagamento_Titulo_Novo;
class TF_Pagamento_Titulo_Novo_Baixa;
class TF_Pagamento_Titulo_Novo_Baixa_Adiantamento;
class TF_Pagamento_Titulo_Novo_Baixa_Credito;
namespace platform::ui {
class DBGrid;
}

// The advances group of the write-off dialog ("Adiantamentos"): the
// advances applied to the titles being paid, and the reminder of the
// suppliers' paid advances. Lives as long as the dialog.
class AdiantamentosDaBaixa : public QObject {
    Q_OBJECT

public:
    AdiantamentosDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela);
    ~AdiantamentosDaBaixa() override;

    // "Adicionar": one advance of the supplier's group for the current title.
    void b_add_receberClick();
    // "Excluir": the current advance row.
    void b_exclui_receberClick();
    void ReabreAdiantamentos();
    // The sum of the advances applied (0 without rows).
    platform::Decimal TotalAdiantamentos();

    // The reminder list of the transaction's suppliers: true with rows.
    bool ExistemAdiantamentos();
    void MostraAdiantamentos();

    platform::db::Query Q_Adiantamentos;
    platform::db::DataSource DS_Adiantamentos{&Q_Adiantamentos};
    platform::db::UpdateSQL UDP_Adiantamentos;
    platform::ui::DBGrid* cxGridAdiantamentos = nullptr;
    QToolButton* b_add_receber = nullptr;
    QToolButton* b_exclui_receber = nullptr;
    TF_Pagamento_Titulo_Novo_Baixa_Adiantamento& Dialogo() { return *adiantamento_; }

private:
    void AntesDeGravar();
    void DepoisDeGravar();

    // While the value is being checked and posted, its own changes post nothing.
    bool gravando_ = false;
    TF_Pagamento_Titulo_Novo_Baixa& dialogo_;
    TF_Pagamento_Titulo_Novo& janela_;
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento> adiantamento_;
};

// The offsets panel of the write-off dialog ("Título a Receber
// Selecionados"): the receivables under key list 7 and the picker.
class CompensacaoDaBaixa : public QObject {
    Q_OBJECT

public:
    CompensacaoDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela);
    ~CompensacaoDaBaixa() override;

    // "Adicionar": checks the titles, then picks receivables.
    void btn_AdicionaCompensacaoClick();
    // "Exclui": the current receivable leaves key list 7.
    void btn_ExcluiCompensacaoClick();
    // The picker for the offer of the dialog's show: true when something
    // was put under key list 7.
    bool EscolheTitulos(const platform::Decimal& totalTitulos);
    // Rereads the chosen receivables; the dialog's net follows.
    void ReabreCompensados();

    platform::db::Query Q_Titulo_Compensacao;
    platform::db::DataSource DS_Titulo_Compensacao{&Q_Titulo_Compensacao};
    platform::ui::DBGrid* grd_TitulosCompensados = nullptr;
    QToolButton* btn_AdicionaCompensacao = nullptr;
    QToolButton* btn_ExcluiCompensacao = nullptr;

private:
    void LiberaOk();

    TF_Pagamento_Titulo_Novo_Baixa& dialogo_;
    TF_Pagamento_Titulo_Novo& janela_;
};

// The credits reminder of the write-off dialog: the credit dialog, kept as
// long as the dialog.
class CreditosDaBaixa : public QObject {
    Q_OBJECT

public:
    CreditosDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela);
    ~CreditosDaBaixa() override;

    bool ExistemCreditos();
    void MostraCreditos();
    TF_Pagamento_Titulo_Novo_Baixa_Credito& Dialogo() { return *credito_; }

private:
    TF_Pagamento_Titulo_Novo& janela_;
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa_Credito> credito_;
};

// Fills the dialog's call points for advances, credits and offsets; the
// units above become children of the dialog.
void LigaAdiantamentosCreditosCompensacao(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela);
