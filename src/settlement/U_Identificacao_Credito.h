#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/settlement/ConjuntoCreditos.h"
#include "src/settlement/RegrasIdentificacaoCredito.h"

#include <QDate>
#include <QVariant>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TF_Identificacao_Credito_Detalhe;

namespace Ui {
class TF_Identificacao_Credito;
}
namespace platform::ui {
class DateEdit;
}
namespace korva::liquidacao::credito {
class RelatoriosIdentificacaoCredito;
}

// "Identificação de Créditos": the unidentified credits of one company, by
// account, movement date and situation. A credit is registered, opened and
// deleted through the detail window on the credits dataset, whose every post
// runs the checks, the return movement of a 'V' credit and the movement data
// handed to the database; once written, the credit's identification date
// follows its value and what is identified of it.
class TF_Identificacao_Credito : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito(QObject* owner = nullptr);
    ~TF_Identificacao_Credito() override;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;

    // Resolves the account edit; false (after saying so) when the number
    // names no active account of the company.
    bool Edit2Exit();
    void b_ContaClick();
    void b_executaClick();
    void bEstornarClick();
    // Opens the identification by title or cheque on this list's filter.
    void btnPorTituloClick();
    void CliqueCheck(QCheckBox* clicada);

    // The credits dataset holding only that pending credit of the chosen
    // company (the advances dialog's open, without showing the list).
    void AbreUmCredito(qint64 contaCorrente, const QDate& data, qint64 chave);

    qint64 CodigoEmpresa() const;
    korva::liquidacao::credito::CaixasSituacao Caixas() const;
    // The two reports, over the credits as listed.
    korva::liquidacao::credito::RelatoriosIdentificacaoCredito& Relatorios();

    korva::liquidacao::credito::ConjuntoCreditos Q_Identificao_Credito;
    platform::db::DataSource DataSource1;
    TF_Identificacao_Credito_Detalhe* F_Identificacao_Credito_Detalhe = nullptr;

    qint64 sequencial_conta_corrente = -1;
    std::optional<qint64> v_sequencialConta;
    QString new_value;
    int plano_contas_unificado = 0;
    bool chamadaDoAcertoPasta = false;
    QVariant codigoCliente;

    QComboBox* DBLookupComboBox1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* b_Conta = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* LabelCodigoBanco = nullptr;
    QLabel* LabelNomeBanco = nullptr;
    QLabel* LabelCodigoAgencia = nullptr;
    QLabel* LabelNomeAgencia = nullptr;
    platform::ui::DateEdit* DateEdit1 = nullptr;
    platform::ui::DateEdit* DateEdit2 = nullptr;
    QCheckBox* cbPendentes = nullptr;
    QCheckBox* cbIdentificados = nullptr;
    QCheckBox* cbEstornados = nullptr;
    QToolButton* b_executa = nullptr;
    QPushButton* btnPorTitulo = nullptr;
    QPushButton* bEstornar = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QAction* Executar1 = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ApresentaConta(const QString& nome, const QString& banco, const QString& nomeBanco, const QString& agencia,
                        const QString& nomeAgencia);
    void AposRolar();
    void AposInserir();
    void AntesDeGravar();
    void GeraMovimentoDevolucao();
    void MostraDataIdentificacao();
    void AposGravar();

    std::unique_ptr<Ui::TF_Identificacao_Credito> ui_;
    platform::db::UpdateSQL Upd_Credito;
    std::unique_ptr<korva::liquidacao::credito::RelatoriosIdentificacaoCredito> relatorios_;
    qint64 sequencial_agencia = 0;
    qint64 indice_conta = 0;
    QString indice_descr;
    bool pEstornar = true;
};

extern TF_Identificacao_Credito* F_Identificacao_Credito;
