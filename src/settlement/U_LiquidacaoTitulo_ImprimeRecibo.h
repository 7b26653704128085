#pragma once

#include "src/foundation/forms/C_Filter.h"
#include "src/settlement/ReciboLiquidacao.h"

#include <QDate>

#include <memory>

class QLineEdit;
class QRadioButton;
namespace Ui {
class TF_LiquidacaoTitulo_ImprimeRecibo;
}

// "Imprimir o Recibo em nome do...": the receipt names the client or the
// text typed for "Outro".
class TF_LiquidacaoTitulo_ImprimeRecibo : public TFilter {
    Q_OBJECT

public:
    explicit TF_LiquidacaoTitulo_ImprimeRecibo(QObject* owner = nullptr);
    ~TF_LiquidacaoTitulo_ImprimeRecibo() override;

    void adrckClienteClick();
    void adrckOutroClick();
    void B_OKClick() override;
    void B_CancelaClick() override;

    // What the controls choose now.
    korva::liquidacao::recibo::Pagador Pagador() const;

    QRadioButton* adrckCliente = nullptr;
    QRadioButton* adrckOutro = nullptr;
    QLineEdit* edtOutro = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_LiquidacaoTitulo_ImprimeRecibo> ui_;
};

namespace korva::liquidacao {

// The receipt after a settlement is committed: nothing unless
// imprime_recibo_receber is 1; the recipient dialog first (anything but OK
// ends it), then the configured layout of the transaction's receipts dated
// on the settlement, in the preview. The dialog lives until the preview closes.
void ImprimeReciboLiquidacao(qint64 idTransacao, const QDate& dataLiquidacao, QObject* owner = nullptr);

}  // namespace korva::liquidacao
