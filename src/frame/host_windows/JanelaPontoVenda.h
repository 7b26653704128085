#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;
class TF_eDoc;

// The host's stand-in for the point of sale (outside the system): one coupon
// of korva_pdv.cupom sent, sent again, cancelled and printed again through the
// e-document window's coupon operations, as a till drives them, on a coupon
// connection of its own over the host's database. A PDV with a SAT address
// issues CF-e SAT (a coupon of it with an NFC-e key stays an NFC-e).
namespace korva::janelas_hospedeiro {

class TF_CupomPontoVenda : public platform::ui::Form {
public:
    explicit TF_CupomPontoVenda(qint64 IdCupom, QWidget* parent = nullptr);
    ~TF_CupomPontoVenda() override;

    QLabel* lblCupom = nullptr;
    QTextEdit* mmFita = nullptr;
    QPushButton* btnEnviar = nullptr;
    QPushButton* btnReenviar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSair = nullptr;

    void btnEnviarClick();
    // A coupon left in processing: settled by what the manager (or the SAT) holds.
    void btnReenviarClick();
    void btnCancelarClick();
    void btnImprimirClick();

    struct Cupom {
        int empresa = 0;
        double pdv = 0;
        QString situacao, chave, numero;
        bool nfe = false;  // issued as NF-e (tipo_nota "NFE")
        bool sat = false;  // its PDV has a SAT address
    };
    const Cupom& Lido() const { return cupom_; }

private:
    void LeCupom();
    // Op with the action buttons disabled; its failures end in a box.
    void Executa(const std::function<void()>& Op);

    qint64 id_;
    Cupom cupom_;
    platform::db::Database conexaoCupom_{QStringLiteral("DBXConnection")};
    std::unique_ptr<TF_eDoc> edoc_;
};

// Asks for the coupon (its id) and opens it.
void AbreCupomPontoVenda(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
