#pragma once

#include <QDate>
#include <QGroupBox>

class QLineEdit;

// The withholding voucher of a kind R, typed into the kind's row itself:
// voucher number, payment date and invoice number.
namespace korva::liquidacao {

class PainelRetencao : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelRetencao(QWidget* parent = nullptr);

    // Shows the current kind's voucher.
    void Mostra(const QString& comprovante, const QDate& dataPagamento, const QString& fatura);

    QLineEdit* Comprovante() const { return comprovante_; }
    QLineEdit* DataPagamento() const { return dataPagamento_; }
    QLineEdit* Fatura() const { return fatura_; }

signals:
    // A field was left with the voucher changed: the kind's row posts it.
    void retencaoDigitada(const QString& comprovante, const QDate& dataPagamento, const QString& fatura);

private:
    void AoSairDeUmCampo();

    QLineEdit* comprovante_ = nullptr;
    QLineEdit* dataPagamento_ = nullptr;
    QLineEdit* fatura_ = nullptr;
    QString mostrado_;
};

}  // namespace korva::liquidacao
