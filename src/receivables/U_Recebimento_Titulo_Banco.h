#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_Filter.h"

#include <QVariant>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TF_Recebimento_Titulo_Banco_Detalhe;

namespace platform::ui {
class DateEdit;
class DBGrid;
}  // namespace platform::ui

// "Recebimento Título": the receipt of this connection's work rows as one
// bank movement with one receipt line per title.
//
// The caller creates it, sets CodigoTipoBaixa, EmpresaLocal and devolucao,
// the date (Edit_Data), the total (Label_Total), the document
// (Edit_Documento), the history code (DefineHistorico) and the currency
// (Label_Moeda), shows it with ShowModal and, on mrOk, reads its work rows
// again: the movement and the lines are stored, the work rows carry the
// movement's key (`Movimento`) and date.
class TF_Recebimento_Titulo_Banco : public TFilter {
    Q_OBJECT

public:
    explicit TF_Recebimento_Titulo_Banco(QObject* owner = nullptr);
    ~TF_Recebimento_Titulo_Banco() override;

    QVariant CodigoTipoBaixa;
    // The settlement window's local company; 0 or empty (return mode): the
    // settled title's local company.
    QVariant EmpresaLocal;
    bool devolucao = false;
    QString operacao = QStringLiteral("N");

    // The account accepted by the account check.
    qint64 seq_conta = 0;
    // Drawn when shown, with gera_doc_sequencial_bancario 1.
    std::optional<qint64> seq_movimento_bancario;
    // The movement written by OK.
    qint64 Movimento = 0;

    void DefineHistorico(const QString& codigo);
    // Exits of the edits; with a message only when `comMensagem`.
    bool ContaExit(bool comMensagem);
    bool HistoricoExit(bool comMensagem);
    bool DocumentoExit();
    void B_ContaClick();
    void B_HistoricoClick();
    void B_EspecieClick();
    void B_ModificaClick();
    void B_ExcluiClick();
    void B_OKClick() override;
    void B_CancelaClick() override;
    // The company the account, permission and ledger rules use.
    QVariant EmpresaDasRegras() const;

    platform::db::Query Q_Recebimento_Titulo;
    platform::db::DataSource DS_Recebimento_Titulo;
    TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;

    QLineEdit* Edit_Conta = nullptr;
    QToolButton* B_Conta = nullptr;
    QLabel* Label_NomeConta = nullptr;
    QLabel* Label_Banco = nullptr;
    QLabel* Label_NomeBanco = nullptr;
    QLabel* Label_Agencia = nullptr;
    QLabel* Label_NomeAgencia = nullptr;
    QLineEdit* Edit_Historico = nullptr;
    QToolButton* B_Historico = nullptr;
    QLabel* Label_Historico = nullptr;
    QLineEdit* Edit_Especie = nullptr;
    QToolButton* B_Especie = nullptr;
    QLineEdit* Edit_Documento = nullptr;
    platform::ui::DateEdit* Edit_Data = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QPushButton* B_Modifica = nullptr;
    QPushButton* B_Exclui = nullptr;
    QLabel* Label_Total = nullptr;
    QLabel* Label_Moeda = nullptr;

protected:
    void FormShow() override;

private:
    void AbreTrabalho();
    void AtualizaTotal();
    void Trava(QLineEdit* edit, bool editavel);
    bool GeraDocumentoSequencial() const;
    QString Pesquisa(const QString& sql, int coluna, bool palavras);

    platform::db::UpdateSQL Upd_Recebimento_Titulo;
};
