#pragma once

#include "src/foundation/forms/C_Single_Form5.h"

#include <QLabel>

#include <memory>

namespace Ui {
class TF_MensagemNossoNumero;
}

// The warning that a nosso-número range ended or is ending; closed by "&Ok".
class TF_MensagemNossoNumero : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_MensagemNossoNumero(QObject* owner = nullptr);
    ~TF_MensagemNossoNumero() override;

    QLabel* lblMensagem = nullptr;
    QLabel* lblObservacao = nullptr;

private:
    std::unique_ptr<Ui::TF_MensagemNossoNumero> ui_;
};

// Shows the text in the window, modally, and releases it afterwards.
void MostraMensagemNossoNumero(const QString& Texto);
