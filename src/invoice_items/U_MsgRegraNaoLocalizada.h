#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>

class QGroupBox;
class QPushButton;

namespace Ui {
class TF_MsgRegraNaoLocalizada;
}

// "ATENÇÃO": which automatic entry tax rules an item did not find, with what
// the lookups were asked for.
class TF_MsgRegraNaoLocalizada : public platform::ui::Form {
    Q_OBJECT

public:
    // The invoice and item the lookups were made for.
    struct Dados {
        QDate DataEntrada;
        QVariant CodigoCategoria;
        QString NomeCategoria;
        QVariant CodigoProduto;
        QString NomeProduto;
        QString UfOrigem;
        QString UfDestino;
        QString Ncm;
        int NaturezaEstabelecimento = 0;
        int Enquadramento = 0;
        QVariant CodigoFornecedor;
        QString NomeFornecedor;
    };

    explicit TF_MsgRegraNaoLocalizada(const Dados& dados, QObject* owner = nullptr);
    ~TF_MsgRegraNaoLocalizada() override;

    // Shows the groups of the missing rules only, modally.
    void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

    QGroupBox* gbItem = nullptr;
    QGroupBox* gbICMS = nullptr;
    QGroupBox* gbIPI = nullptr;
    QGroupBox* gbPISCOFINS = nullptr;
    QPushButton* btnOK = nullptr;

private:
    std::unique_ptr<Ui::TF_MsgRegraNaoLocalizada> ui_;
};

// The establishment nature and framing as the invoice names them (empty
// for other codes).
QString DescricaoNaturezaEstabelecimento(int Natureza);
QString DescricaoEnquadramento(int Enquadramento);
