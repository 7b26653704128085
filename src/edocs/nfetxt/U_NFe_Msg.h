#pragma once

#include "platform/ui/Form.h"
#include "src/edocs/nfetxt/RegrasGeradorNFeTXT.h"

#include <memory>

class QPushButton;
class QTableWidget;
class QWidget;

namespace Ui {
class TF_NFe_Msg;
}

// "Atenção": the invoices that got no NF-e text, with a tip on the usual
// cause (postal codes without a city).
class TF_NFe_Msg : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_NFe_Msg(QObject* owner = nullptr);
    ~TF_NFe_Msg() override;

    // Rows of number, series and recipient, in columns 100, 60 and 326 pixels wide.
    void preencher_grid(const QList<korva::edoc::nfetxt::NotaSolicitada>& mtx_nota, qint16 mtx_linha);
    void BitBtn_DicaClick();
    void BitBtn_OkClick();

    QTableWidget* Grade() const;
    QPushButton* BotaoDica() const;
    QWidget* PainelDica() const;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_NFe_Msg> ui_;
};
