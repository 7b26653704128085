/*
 * Holds the three voucher fields and reports them together when one is left changed. Mostra fills
 * them and keeps their joined text in mostrado_; AoSairDeUmCampo compares with that text, checks
 * the date and emits retencaoDigitada. Nothing is stored here: the listener of the signal gets the
 * values.
 */
#include "src/settlement/PainelRetencao.h"

#include "platform/ui/DialogService.h"

#include <QFormLayout>
#include <QLineEdit>

namespace korva::liquidacao {

namespace {

// Serves both to show a date and to read it back, and fits the date field's mask, so the two must
// change together.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

}  // namespace

PainelRetencao::PainelRetencao(QWidget* parent)
    : QGroupBox(QStringLiteral("Compensação com Comprovante de Retenção"), parent)
{
    setObjectName(QStringLiteral("Panel_Recebimento_Retencao"));
    comprovante_ = new QLineEdit(this);
    comprovante_->setObjectName(QStringLiteral("DBEdit_Numero_Comprovante_Retencao"));
    comprovante_->setMaxLength(30);
    dataPagamento_ = new QLineEdit(this);
    dataPagamento_->setObjectName(QStringLiteral("DBEdit_Data_Pagamento"));
    dataPagamento_->setInputMask(QStringLiteral("99/99/9999;_"));
    fatura_ = new QLineEdit(this);
    fatura_->setObjectName(QStringLiteral("DBEdit_Numero_Fatura"));
    fatura_->setMaxLength(30);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Número Comprovante Retenção"), comprovante_);
    layout->addRow(QStringLiteral("Data de Pagamento"), dataPagamento_);
    layout->addRow(QStringLiteral("Número da Fatura"), fatura_);
    for (QLineEdit* campo : {comprovante_, dataPagamento_, fatura_})
        connect(campo, &QLineEdit::editingFinished, this, &PainelRetencao::AoSairDeUmCampo);
}

void PainelRetencao::Mostra(const QString& comprovante, const QDate& dataPagamento, const QString& fatura)
{
    const QSignalBlocker a(comprovante_), b(dataPagamento_), c(fatura_);
    comprovante_->setText(comprovante);
    dataPagamento_->setText(dataPagamento.isValid() ? dataPagamento.toString(kFormatoData) : QString());
    fatura_->setText(fatura);
    // Taken from the fields and not from the arguments, because the mask changes the text: an
    // empty date reads back as "//". AoSairDeUmCampo joins them in the same order, or each exit
    // would look like a change.
    mostrado_ = comprovante_->text() + u'|' + dataPagamento_->text() + u'|' + fatura_->text();
}

void PainelRetencao::AoSairDeUmCampo()
{
    const QString agora = comprovante_->text() + u'|' + dataPagamento_->text() + u'|' + fatura_->text();
    if (agora == mostrado_)
        return;
    // The mask's slashes stay with no digit typed, so they go before the test for empty. An empty
    // date is sent as a null QDate.
    const QString textoData = dataPagamento_->text().remove(QLatin1Char('/')).trimmed();
    QDate data;
    if (!textoData.isEmpty()) {
        data = QDate::fromString(dataPagamento_->text(), kFormatoData);
        if (!data.isValid()) {
            platform::ui::MessageDlg(QStringLiteral("'%1' não é uma data válida").arg(dataPagamento_->text()),
                                     platform::ui::mtError, platform::ui::mbOK);
            // mostrado_ stays as it was, so the next exit checks the same text again.
            return;
        }
    }
    // Set before the signal, so an exit while the listener runs does not send the same voucher
    // twice.
    mostrado_ = agora;
    emit retencaoDigitada(comprovante_->text().trimmed(), data, fatura_->text().trimmed());
}

}  // namespace korva::liquidacao
