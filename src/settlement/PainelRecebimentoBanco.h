#pragma once

#include "src/settlement/RegrasRecebimentoBanco.h"
#include "src/settlement/SQLRecebimentoBanco.h"

#include <QGroupBox>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

// The " De&talhes Recebimento Banco " panel of a kind B: the account
// credited, the bank history, the movement species and the document of the
// kind's bank receipt, each checked as its field is left; "Grava" stores the
// receipt at once.
namespace korva::liquidacao {

class PainelRecebimentoBanco : public QGroupBox {
    Q_OBJECT
public:
    // What the checks read of the transaction and of the current kind.
    struct Contexto {
        qint64 tipoBaixa = 0;  // the kind's code
        qint64 empresa = 0;
        qint64 indiceTransacao = 0;
        bool utilizaEmpresaLocal = false;
    };

    explicit PainelRecebimentoBanco(QWidget* parent = nullptr);

    // Shows the receipt of the kind's row; without one the panel stays locked.
    void Abre(qint64 idTransacaoTipoBaixa, const Contexto& contexto);
    bool Travado() const { return travado_; }

    // The field checks run when each field is left; false (message shown,
    // focus back on the field, the wrong value kept) when refused.
    bool ConfereConta();
    bool ConfereHistorico();
    bool ConfereEspecie();
    // The history rule alone, whatever the edit rights (the save and the
    // posting run it): an empty history passes.
    bool ValidaHistorico();

    // The lookups ("..." or F3 while the field is editable): the value
    // chosen goes into the field; the account and the history are then
    // checked as on leaving them.
    void b_contaClick();
    void b_historicoClick();
    void b_especieClick();
    // Checks every field and stores the receipt; false when refused or when
    // the write fails (nothing stored).
    bool Grava();

    const banco::DireitosEdicao& Direitos() const { return direitos_; }
    QLineEdit* Conta() const { return conta_; }
    QLineEdit* Historico() const { return historico_; }
    QLineEdit* Especie() const { return especie_; }
    QLineEdit* Documento() const { return documento_; }
    QLabel* NomeConta() const { return nomeConta_; }
    QToolButton* BotaoConta() const { return bConta_; }
    QToolButton* BotaoHistorico() const { return bHistorico_; }
    QToolButton* BotaoEspecie() const { return bEspecie_; }
    QLabel* DescricaoHistorico() const { return descricaoHistorico_; }

private:
    void AplicaDireitos();
    bool Recusa(QLineEdit* campo, const QString& mensagem);

    Contexto contexto_;
    std::optional<banco::sql::RecebimentoLido> recebimento_;
    banco::DireitosEdicao direitos_;
    bool travado_ = true;
    QLineEdit* conta_ = nullptr;
    QLabel* nomeConta_ = nullptr;
    QLabel* banco_ = nullptr;
    QLabel* agencia_ = nullptr;
    QLineEdit* historico_ = nullptr;
    QLabel* descricaoHistorico_ = nullptr;
    QLineEdit* especie_ = nullptr;
    QLineEdit* documento_ = nullptr;
    QToolButton* bConta_ = nullptr;
    QToolButton* bHistorico_ = nullptr;
    QToolButton* bEspecie_ = nullptr;
    QLabel* valor_ = nullptr;
};

}  // namespace korva::liquidacao
