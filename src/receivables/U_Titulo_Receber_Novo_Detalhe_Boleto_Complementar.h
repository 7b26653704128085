#pragma once

#include "src/foundation/forms/C_Consult_Form5.h"
#include "src/receivables/SQLBoletoComplementar.h"

#include <QVariant>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// "Título a Receber Detalhe - Boleto Complementar" (or "- Boleto Substituto"):
// converts a title that has a boleto into a new title with a boleto of its
// own. Proposes number, ledger account, collection kind, bank, account, due
// date and value; "Gravar" has the database make the title, "Desfazer" undo
// it while it has no boleto; "Detalhes" shows it, "Imprime" issues or
// prints its boleto.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
    Q_OBJECT

public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QObject* owner = nullptr);

    void B_GravarClick();
    void b_detalheClick();
    void b_imprimeClick();
    void cxRadioGroupValorClick();
    void edtContaContabilExit();
    void edtEspecieCobrancaExit();
    void edtBancoEnter();
    void edtBancoExit();
    void edtContaCorrenteExit();
    void GeraNumeroTituloComplementar();
    // The look-ups (also F3 in their edits): the chosen value runs the field's exit.
    void btnContaContabilClick();
    void btnEspecieCobrancaClick();
    void btnBancoClick();
    void btnContaCorrenteClick();
    // Whether the dialog holds a title it made ("&Desfazer").
    bool Gerado() const;

    // Set by the caller before showing.
    QString v_origem_processo;
    korva::titulo_receber::boleto_complementar::TituloOrigem Origem;
    // The boleto issue window (as the detail's); the web-service print of a
    // stored boleto of a "PM"/"PA" account.
    std::function<bool(QObject& dono, qint64 titulo, bool habilitaValorDocumento)> EmissaoBoleto;
    std::function<void(qint64 titulo)> ImprimeBoletoServicoWeb;
    // The account look-up among several of one number: the chosen key, or Null.
    std::function<QVariant(const QVariant& banco)> EscolheConta;
    // The detail window's chart of accounts: unified (1) or not, and its
    // check of a ledger account (run on the ledger account's exit when unified).
    int plano_contas_unificado = 0;
    std::function<void(const QString& conta)> VerificaContaContabil;

    QString v_numero_titulo;
    QVariant v_sequencial_conta_corrente;
    QVariant OldCodBanco, NewCodBanco;
    bool utilizaEmpresaLocal = false;

    QLabel* txtCliente = nullptr;
    QLineEdit* edtTitulo = nullptr;
    QLineEdit* edtContaContabil = nullptr;
    QLineEdit* edtEspecieCobranca = nullptr;
    QLineEdit* edtBanco = nullptr;
    QLineEdit* edtContaCorrente = nullptr;
    QLabel* txtDescricaoContaContabil = nullptr;
    QLabel* txtDescricaoEspecieCobranca = nullptr;
    QLabel* txtDescricaoBanco = nullptr;
    QLabel* txtDescricaoContaCorrente = nullptr;
    QDateEdit* edtDataVencimento = nullptr;
    QLabel* txtValor = nullptr;
    QRadioButton* rbAberto = nullptr;
    QRadioButton* rbAtualizado = nullptr;
    QToolButton* B_Gravar = nullptr;
    QToolButton* btnContaContabil = nullptr;
    QToolButton* btnEspecieCobranca = nullptr;
    QToolButton* btnBanco = nullptr;
    QToolButton* btnContaCorrente = nullptr;
    // The look-up dialog with the values bound by name: the chosen row's
    // column `coluna`, or Null.
    std::function<QVariant(const QString& sql, int coluna, const QVariantMap& valores)> Pesquisa;

protected:
    void FormShow() override;

private:
    void LimpaContaCorrenteBoleto();
    void TravaBanco(bool trava);
    void AplicaEstado(bool gerado);
    QVariant ContaEscolhida(const QVariant& banco);
};

// The new title shown read-only ("Detalhes Título Receber").
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
    Q_OBJECT

public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QObject* owner, qint64 titulo);
    // The shown values by their captions, in order.
    QList<QPair<QString, QString>> Valores;
};
