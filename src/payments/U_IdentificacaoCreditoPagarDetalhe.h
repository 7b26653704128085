#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/payments/ValoresBaixa.h"
#include "src/payments/RegrasLinhaBaixa.h"

#include <QDate>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TF_IdentificacaoCreditoPagarDetalheTitulo;

namespace Ui {
class TF_IdentificacaoCreditoPagarDetalhe;
}
namespace platform::ui {
class DBGrid;
}

// "Detalhes Crédito Fornecedor": one supplier credit of the list's credits
// dataset with the payments made from it. A title of the credit's supplier,
// currency and company is found by key, number or bank number and paid
// from the credit at once ("&Baixar") or through the payment window; each
// payment is written together with its link to the credit, and the credit's
// identified stamp follows the linked net after every change.
class TF_IdentificacaoCreditoPagarDetalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    TF_IdentificacaoCreditoPagarDetalhe(platform::db::DataSource& creditos, QObject* owner = nullptr);
    ~TF_IdentificacaoCreditoPagarDetalhe() override;

    // The credit of the list's current row, editable.
    void MostraCredito(platform::db::Query& creditos);
    // The credit, its payments and total only: every button disabled, the
    // search read-only; it closes even when the total exceeds the credit.
    void MostraSomenteLeitura(platform::db::Query& creditos);

    void b_titulosClick();
    // Text left in the search pays it at once ("&Baixar").
    void edPesquisaExit();
    void b_baixarClick();
    void b_baixardetalheClick();
    void b_modificaClick();
    void b_excluiClick();
    // Pending value and total from the linked payments.
    void AtualizaTotal();
    // The identified stamp set or cleared by the linked net.
    void AtualizaDataIdentificacao();
    // The payment window's commit hook: a payment being added gets its link
    // inside the save's transaction.
    void GravaCreditoIdentificado(bool exclusao);

    qint64 EmpresaCredito() const;

    platform::db::Query Q_Titulo;
    platform::db::DataSource DS_Titulo;
    TF_IdentificacaoCreditoPagarDetalheTitulo* F_DetalheTitulo = nullptr;
    platform::Decimal ValorTotal;

    QComboBox* ComboBox1 = nullptr;
    QLineEdit* edPesquisa = nullptr;
    QToolButton* b_titulos = nullptr;
    QPushButton* b_baixar = nullptr;
    QPushButton* b_baixardetalhe = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QLabel* lbTotal = nullptr;
    QLabel* lbPendente = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    struct NovoPagamento {
        qint64 titulo = 0;
        korva::pagamento::ValoresBaixa valores;
        korva::pagamento::NumerosContas contas;
        QString especie, numero;
        QVariant vencimento, valor, valorAberto, valorAbertoDia, dataBase, dataDia;
    };
    qint64 IdCredito() const;
    QVariant Credito(const char* campo) const;
    void AbrePagamentos();
    // The search and its refusals; the new payment's values when it may be added.
    bool PreparaNovoPagamento();
    void RecusaPesquisa(const QString& mensagem);
    void Q_TituloAfterInsert();
    void Q_TituloBeforePost();
    void HabilitaBotoesPesquisa();

    std::unique_ptr<Ui::TF_IdentificacaoCreditoPagarDetalhe> ui_;
    platform::db::UpdateSQL Upd_Titulo_Aberto;
    std::optional<NovoPagamento> preparado_;
    bool vinculaAoGravar_ = false;
    bool somenteLeitura_ = false;
};
