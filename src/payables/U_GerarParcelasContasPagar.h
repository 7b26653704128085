#pragma once

#include "platform/core/Decimal.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <QDate>
#include <QVariant>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The title detail window as the instalment dialog sees it.
class DetalheParcelas {
public:
    virtual ~DetalheParcelas() = default;
    // The title is open for change.
    virtual bool AtivaOuDesativa() const = 0;
    // The title is not settled and its row is being edited or inserted.
    virtual bool TituloPendente() const = 0;
    // Stores the title (its window's save).
    virtual void Grava() = 0;
    // Refuses, by aborting, a distribution that does not add up to the value.
    virtual void Verifica_Rateio() = 0;
};

// The title the instalments are made from, as the detail window fills it.
struct TituloParcelado {
    QVariant sequencial;
    platform::Decimal valor;
    QDate primeiroVencimento;
    QVariant empresaLocal;
    QString razaoSocialLocal;
    QDate emissao;
    // Contract mode: the contract's total.
    bool contrato = false;
    platform::Decimal valorContrato;
};

// "Gerar Parcelas Contas Pagar": further titles copied from the title of
// the detail window, with their due dates, numbers and values.
class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_GerarParcelasContasPagar(QObject* owner = nullptr);

    // Fills the dialog for a title: contract mode proposes the contract's
    // count and "Data Fixa", the ordinary mode 1 and "Projeção Dias".
    void Prepara(DetalheParcelas& detalhe, const TituloParcelado& titulo);

    // Key of the last title made; 0 when none (or after a refusal of the distribution).
    qint64 v_new_sequencial = 0;

    QLineEdit* Edit1 = nullptr;
    QGroupBox* VarezuRadioGroup1 = nullptr;
    QRadioButton* rbDataFixa = nullptr;
    QRadioButton* rbDiaFixo = nullptr;
    QRadioButton* rbProjecaoDias = nullptr;
    QDateEdit* cxDateEdit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QSpinBox* edtDiaFixo = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* DBText1 = nullptr;
    QGroupBox* cxRadioGroup1 = nullptr;
    QRadioButton* rbManterOrigem = nullptr;
    QRadioButton* rbPrevisao = nullptr;
    QFrame* Panel2 = nullptr;
    QLineEdit* EditEmpresaLocal = nullptr;
    QToolButton* B_Local = nullptr;
    QLabel* Label10 = nullptr;
    QDateEdit* cxDateEdit2 = nullptr;
    QToolButton* B_OK = nullptr;

    void B_OKClick();
    void B_LocalClick();
    void Edit1Exit();
    void EditEmpresaLocalExit();
    void VarezuRadioGroup1Click();
    void cxRadioGroup1Click();

protected:
    void FormShow() override;
    void B_GravaClick() override { B_OKClick(); }

private:
    bool ModoContrato() const;
    DetalheParcelas* detalhe_ = nullptr;
    TituloParcelado titulo_;
};
