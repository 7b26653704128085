#pragma once

#include "platform/core/Decimal.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <QDate>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Gerar Parcelas Contas Receber": further instalments of the title open in
// the detail window, each a copy with the next number and its own due date.
class TF_GerarParcelasContasReceber : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_GerarParcelasContasReceber(QObject* owner = nullptr);

    // Fills the dialog for a stored title; gravaPendente stores the title
    // first when its row is being edited.
    void Prepara(qint64 sequencial, const platform::Decimal& valor, const QDate& vencimentoOriginal,
                 std::function<void()> gravaPendente);

    // Key of the last instalment made; 0 when none, or when an insert failed.
    qint64 v_new_sequencial = 0;
    QString v_numero_titulo;

    QLineEdit* Edit1 = nullptr;
    QGroupBox* VarezuRadioGroup1 = nullptr;
    QRadioButton* rbFixo = nullptr;
    QRadioButton* rbProjecaoDias = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* DBText1 = nullptr;
    QToolButton* B_OK = nullptr;

    void B_OKClick();
    void Edit1Exit();
    void VarezuRadioGroup1Click();

protected:
    void FormShow() override;
    void B_GravaClick() override { B_OKClick(); }

private:
    qint64 sequencial_ = 0;
    std::function<void()> gravaPendente_;
};
