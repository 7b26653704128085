#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <functional>
#include <memory>

class QRadioButton;
class QToolButton;

namespace korva::pagamento::cheques {
class ListaChequesCliente;
}
namespace platform::ui {
class DBGrid;
class DateEdit;
}  // namespace platform::ui
namespace Ui {
class TF_Impressao_Cheque_Adiciona_Travisol;
}

// "Adicionar Cheques": puts cheques of the account on the window's print
// list, the unnumbered ones or those numbered in a period; "&OK" adds the
// current row and keeps the dialog open.
class TF_Impressao_Cheque_Adiciona_Travisol : public TF_Single_Form {
    Q_OBJECT

public:
    TF_Impressao_Cheque_Adiciona_Travisol(korva::pagamento::cheques::ListaChequesCliente& lista, qint64 conta,
                                          std::function<void()> aposAdicionar, QObject* owner = nullptr);
    ~TF_Impressao_Cheque_Adiciona_Travisol() override;

    void b_executaClick();
    // "&OK": adds the current row's cheque.
    void B_SairClick() override;
    void b_cancelaClick();
    void EscolheImpressos(bool impressos);

    platform::db::Query Q_Nao_Impresso;
    platform::db::Query Q_Impresso;
    platform::db::DataSource DS_Cheques;

    QRadioButton* rbNaoImpressos = nullptr;
    QRadioButton* rbImpressos = nullptr;
    platform::ui::DateEdit* VarezuDateTimeEdit1 = nullptr;
    platform::ui::DateEdit* VarezuDateTimeEdit2 = nullptr;
    QToolButton* b_executa = nullptr;
    QToolButton* b_cancela = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;

protected:
    void FormCreate() override;

private:
    void Reabre();

    std::unique_ptr<Ui::TF_Impressao_Cheque_Adiciona_Travisol> ui_;
    korva::pagamento::cheques::ListaChequesCliente& lista_;
    qint64 conta_;
    std::function<void()> aposAdicionar_;
};

extern TF_Impressao_Cheque_Adiciona_Travisol* F_Impressao_Cheque_Adiciona_Travisol;
