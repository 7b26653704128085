#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/settlement/CancelamentoEmCurso.h"
#include "src/settlement/CancelamentoLiquidacao.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TNumEdit;
namespace platform::ui {
class DBGrid;
class DateEdit;
}  // namespace platform::ui

// "Cancelamento de Liquidação de Título": lists settled transactions (or
// bank-return receipts) of a local company, account and period, cancels the
// current one whole or, through a mirror that the settlement detail settles
// again, in part.
class TF_Cancelamento_Liquidacao_Titulo : public TF_Single_Form, public korva::liquidacao::CancelamentoEmCurso {
    Q_OBJECT

public:
    explicit TF_Cancelamento_Liquidacao_Titulo(QObject* owner = nullptr);
    ~TF_Cancelamento_Liquidacao_Titulo() override;

    // What the title dialog and the detail window read.
    qint64 Empresa() const override;
    qint64 EmpresaLocal() const override;
    qint64 TransacaoCancelada() const override { return transacaoCancelada_; }
    qint64 CriarEspelhoTransacao(qint64 idTransacaoLiquidacao) override;
    QDate DataBaixaAtual() const;

    // The detail window on a mirror: (mirror, settled transaction). Set by
    // the library's entry; without it the partial cancellation writes nothing.
    using AbreDetalhe = std::function<void(TF_Cancelamento_Liquidacao_Titulo&, qint64 espelho, qint64 cancelada)>;
    static void RegistraDetalhe(AbreDetalhe abre);

    // The cash register's part of a cancellation (its lines, authentication).
    void UsaCaixa(korva::liquidacao::cancelamento::CaixaDoCancelamento* caixa) { caixa_ = caixa; }

    std::unique_ptr<platform::db::Query> Q_Transacao;
    platform::db::DataSource DS_Transacao;

    QComboBox* DBLookupComboBox1 = nullptr;  // "&Local"
    QComboBox* DBLookupComboBox3 = nullptr;  // "&Empresa"
    TNumEdit* E_Caixa = nullptr;
    QToolButton* b_caixa = nullptr;
    QLabel* L_Caixa = nullptr;
    QLabel* L_Banco = nullptr;
    QLabel* L_Agencia = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    platform::ui::DateEdit* DataInicial = nullptr;
    platform::ui::DateEdit* DataFinal = nullptr;
    QToolButton* b_executa = nullptr;
    platform::ui::DBGrid* grdTransacao = nullptr;
    QLabel* L_TotalQuantidade = nullptr;
    QLabel* L_TotalLiquido = nullptr;
    QLabel* L_TotalBruto = nullptr;
    QPushButton* b_CancelamentoParcial = nullptr;
    QPushButton* b_CancelamentoIntegral = nullptr;
    QPushButton* b_DetalhesLiquidacao = nullptr;
    QToolButton* b_reabertura_caixa = nullptr;  // "Reabertura de Caixa"

    qint64 v_sequencial_conta_corrente = 0;
    bool cancelar_liquidacao = false;
    bool utiliza_empresa_local = false;
    // The default printer's name as compared ("bematech") and the local
    // company's activity, read at opening.
    QString v_impressora_padrao;
    QString v_ramo_atividade;
    korva::liquidacao::cancelamento::Configuracao configuracao;

    void E_CaixaExit();
    // The account search (also F4 in the field while the button is enabled):
    // a chosen "Conta" goes into the field and is looked up.
    void b_caixaClick();
    void SugereConta();
    void b_executaClick();
    void AtualizaBotoes();
    void CheckBoxClick(QCheckBox* marcado);
    void b_CancelamentoIntegralClick();
    void b_CancelamentoParcialClick();
    void b_DetalhesLiquidacaoClick();
    // The reopening dialog, modal over this window.
    void b_reabertura_caixaClick();

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    // Each false when the click ended before anything was tried (no, or a
    // reconciled statement).
    bool CancelaIntegralDaLinha();
    bool CancelaParcialDaLinha();
    // A cancellation while it runs.
    bool cancelando_ = false;
    korva::liquidacao::cancelamento::LinhaCancelamento LinhaAtual() const;
    bool HaLinha() const;
    static void MostraParada(const korva::liquidacao::cancelamento::CancelamentoInterrompido& parada);

    bool listadoComRetorno_ = false;
    qint64 transacaoCancelada_ = 0;
    korva::liquidacao::cancelamento::CaixaDoCancelamento* caixa_ = nullptr;
};

extern TF_Cancelamento_Liquidacao_Titulo* F_Cancelamento_Liquidacao_Titulo;
