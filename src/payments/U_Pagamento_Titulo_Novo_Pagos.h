#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/payments/CancelamentoPagamento.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QToolButton;
class TF_Pagamento_Titulo_Novo;
namespace Ui {
class AbaTitulosPagos;
}
namespace platform::db {
class Transaction;
}  // namespace platform::db

namespace platform::ui {
class DBGrid;
class DateEdit;
}  // namespace platform::ui

namespace korva::pagamento {
// The current detail row of a bank payment (Q_Titulo).
struct TituloPago {
    qint64 titulo = 0;
    qint64 idPagamentoTitulo = 0;
    QString numeroTitulo;
    platform::Decimal valorLiquido;
};
}  // namespace korva::pagamento

// Tab "Títulos Pagos" of the payment window: the payments of a period, the
// titles of the one under the cursor (and the customer cheques of a payment
// with received cheques); modify, cancel, reverse, swap a cheque, offset detail.
class AbaTitulosPagos : public QWidget {
    Q_OBJECT

public:
    explicit AbaTitulosPagos(TF_Pagamento_Titulo_Novo& janela, QWidget* parent = nullptr);
    ~AbaTitulosPagos() override;

    platform::db::Query Q_Cheque;
    platform::db::DataSource DSQ_Cheque{&Q_Cheque};
    platform::db::Query Q_Titulo;
    platform::db::DataSource DSQ_Titulo{&Q_Titulo};
    platform::db::Query Q_Pagamento_Fatura;
    platform::db::DataSource DS_Pagamento_Fatura{&Q_Pagamento_Fatura};
    platform::db::Query Q_ChequeMovimento;
    platform::db::DataSource DS_ChequeMovimento{&Q_ChequeMovimento};

    platform::ui::DateEdit* dDataInicial = nullptr;
    platform::ui::DateEdit* dDataFinal = nullptr;
    QToolButton* b_ExecutaTit = nullptr;
    platform::ui::DBGrid* cxGridMovimento = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* b_trocar = nullptr;
    QToolButton* b_DetalheLiquidacao = nullptr;
    QLabel* DBText3 = nullptr;
    QLabel* DBText4 = nullptr;
    platform::ui::DBGrid* cxGridDetalhe = nullptr;
    QToolButton* b_modifica = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* b_estornar = nullptr;
    QGroupBox* Pn_Cheques = nullptr;
    platform::ui::DBGrid* View_Cheques = nullptr;

    // --- Call points (the dialogs of the reversal, the cheque swap, the
    // offset detail, the cheque justification and the modification) ---
    // The reversal dialog on the row and its current title: true (OK) reruns the search.
    std::function<bool(const korva::pagamento::LinhaPagamento&, const korva::pagamento::TituloPago&)> AbreEstorno;
    // The cheque swap dialog on the row: true (a swap done) reruns the search.
    std::function<bool(const korva::pagamento::LinhaPagamento&)> AbreTrocaCheque;
    // The offset detail of a payment transaction.
    std::function<void(qint64 idTransacaoPagamento)> AbreDetalheLiquidacao;
    // The cheque's justification, recorded inside the cancellation; false aborts it.
    std::function<bool(platform::db::Transaction&, const korva::pagamento::LinhaPagamento&)> JustificaCancelamentoCheque;
    // Edits the payment row (accounts and remarks) of Q_Modifica: true saves it.
    std::function<bool(platform::db::Query& pagamento)> AbreModificacao;

    // --- Handlers ---
    void b_ExecutaTitClick();
    void Q_ChequeAfterScroll();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void b_modificaClick();
    void b_estornarClick();
    void b_trocarClick();
    void b_DetalheLiquidacaoClick();
    // The row cancellation of the current row; whether it cancelled.
    bool CancelaLinhaAtual();

    std::optional<korva::pagamento::LinhaPagamento> LinhaAtual() const;
    // Whether the payments list carries one row per title (CHAVE).
    void SetComChave(bool comChave);

    // The payment row a modification edits.
    platform::db::Query Q_Modifica;

private:
    void AplicaBotoes();
    std::vector<qint64> TitulosDetalhe();
    korva::pagamento::PedidoCancelamento Pedido();
    void Reexecuta();

    TF_Pagamento_Titulo_Novo& janela_;
    std::unique_ptr<Ui::AbaTitulosPagos> ui_;
    bool comChave_ = false;
    bool cancelando_ = false;  // a cancellation under way
};
