#pragma once

#include "src/foundation/forms/C_Single_Form.h"
#include "src/foundation/data/ParametroLeitor.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QSerialPort;

namespace Ui {
class TF_ConfiguraLeitor;
}

// The serial port's own settings of a reader (bar codes, cheques): shown from
// the reader's window ("&Leitor", "Configurar"); what is chosen sets the open port only and is
// not stored.
class TF_ConfiguraLeitor : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_ConfiguraLeitor(QObject* owner = nullptr);
    ~TF_ConfiguraLeitor() override;

    // Shows the port's current settings.
    void Prepara(const QSerialPort& porta);
    // The settings chosen, in the terms of the workstation's row.
    korva::ParametroLeitor ParametroEscolhido() const;
    void B_OKClick();

    QLineEdit* edtPorta = nullptr;
    QComboBox* cmbVelocidade = nullptr;
    QComboBox* cmbBitsDados = nullptr;
    QComboBox* cmbBitsParada = nullptr;
    QComboBox* cmbParidade = nullptr;
    QComboBox* cmbControleFluxo = nullptr;
    QToolButton* B_OK = nullptr;

protected:
    void B_GravaClick() override { B_OKClick(); }

private:
    std::unique_ptr<Ui::TF_ConfiguraLeitor> ui_;
};
