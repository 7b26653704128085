#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/payments/RegrasCreditoPagar.h"

class QCheckBox;
class QLabel;
class QToolButton;
class TNumEdit;
class TF_IdentificacaoCreditoPagarDetalhe;

namespace platform::ui {
class DateEdit;
}

// "Identificação Crédito Fornecedor": the supplier credits of a period, of
// one supplier or all, pending, identified or both, red while pending and
// blue once identified; "&Detalhes" opens a credit with its payments and
// "&Imprime" shows the list as a report.
class TF_IdentificacaoCreditoPagar : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_IdentificacaoCreditoPagar(QObject* owner = nullptr);
    ~TF_IdentificacaoCreditoPagar() override;

    void b_executaClick();
    // After a click on a situation box: one at least stays ticked; the list runs.
    void ClickCheck(bool clicouPendentes);
    void b_fornecedorClick();
    void EdFornecedorExit();
    void B_AlteraClick() override;
    void B_PrintClick() override;
    // The credit `chave` (of `fornecedor` on `data`) alone, read-only in its
    // detail, as the write-off dialog consults it.
    void ConsultaCredito(qint64 chave, qint64 fornecedor, const QDate& data);

    korva::pagamento::credito::CaixasSituacao Caixas() const;

    platform::db::Query Q_Credito;
    platform::db::DataSource DS_Credito;
    platform::db::Query Q_Resumo;
    TF_IdentificacaoCreditoPagarDetalhe* F_Detalhe = nullptr;

    platform::ui::DateEdit* DateEdit1 = nullptr;
    platform::ui::DateEdit* DateEdit2 = nullptr;
    TNumEdit* EdFornecedor = nullptr;
    QToolButton* b_fornecedor = nullptr;
    QLabel* lbRazaoFornecedor = nullptr;
    QCheckBox* cbPendentes = nullptr;
    QCheckBox* cbIdentificados = nullptr;
    QToolButton* b_executa = nullptr;
    QAction* Executar1 = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

private:
    // The filter dialog's condition, refused when it is more than one condition.
    QString CriterioDoFiltro();
    void AtivaBlocos(const korva::pagamento::credito::CaixasSituacao& caixas);
    platform::db::UpdateSQL Upd_Credito;
};

// The write-off dialog's consultation of one credit: a list owned by `dono`
// shows credit `chave` of `fornecedor` on `data` read-only in its detail and
// is released on every way out.
void ConsultaCreditoPagar(QObject* dono, qint64 chave, qint64 fornecedor, const QDate& data);
