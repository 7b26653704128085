#pragma once

#include "platform/ui/Form.h"
#include "src/settlement/AutenticacaoTitulos.h"

#include <memory>

class QLabel;
class QPushButton;

// "Autenticação de Documento": one authentication line per title of a
// settlement (or of its cancellation), left only through "Fechar".
class TF_Liquidacao_Titulo_Autenticacao : public platform::ui::Form {
    Q_OBJECT

public:
    // Settlement use: the transaction and company of the settlement.
    TF_Liquidacao_Titulo_Autenticacao(QObject* owner, qint64 idTransacao, qint64 empresa);
    // Cancellation use: the company of the session, "Valor Cancelado :".
    void Set_ID_TRANSACAO_LIQUIDACAO(double id);

    void B_AutenticarClick();
    void B_ProximoClick();
    void B_FecharClick();

    QLabel* NUMERO_TITULO = nullptr;
    QLabel* L_Valor = nullptr;
    QLabel* VALOR_LIQUIDADO = nullptr;
    QPushButton* B_Autenticar = nullptr;
    QPushButton* B_Proximo = nullptr;
    QPushButton* B_Fechar = nullptr;

protected:
    void FormShow() override;
    // Esc and the system's close do nothing: the titles' rows are written as
    // they are authenticated, and only "Fechar" ends the window.
    void FormCloseQuery(bool& canClose) override;
    void reject() override {}
    void showEvent(QShowEvent* event) override;

private:
    void MostraTitulo();

    qint64 v_id_transacao_liquidacao = 0;
    qint64 v_codigo_empresa = 0;
    bool v_cancelando = false;
    std::unique_ptr<korva::liquidacao::AutenticacaoTitulos> titulos_;
    bool posicionada_ = false;
    bool fechando_ = false;
};

namespace korva::liquidacao {

// The window shown modally over its owner and released: after a posting,
// for the settled titles of the transaction (the company printed first);
// in a cancellation, before the reversal, for the titles being cancelled.
void AutenticaTitulosLiquidados(QObject* owner, qint64 idTransacao, qint64 empresa);
void AutenticaTitulosCancelados(QObject* owner, qint64 idTransacao);

}  // namespace korva::liquidacao
