#pragma once

#include "platform/core/Decimal.h"
#include "src/foundation/data/LeitorCheque.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/settlement/RegrasChequeLiquidacao.h"

#include <QDate>

#include <memory>

class QLabel;
class QToolButton;
namespace Ui {
class TF_Liquidacao_Titulo_Detalhe_Cheque;
}
namespace platform::db {
class DataSource;
}
namespace platform::ui {
class DBEdit;
class DBDateEdit;
}

namespace korva::liquidacao::cheque {
// What the cheque dialog needs of the detail window.
struct ContextoCheque {
    qint64 idTipoBaixa = 0;          // the current cheque kind's row
    platform::Decimal valorTipo;     // the kind's amount
    platform::Decimal totalRecebido; // its cheques so far less the change
    platform::Decimal trocoCheque;   // the kind's change
    qint64 empresa = 0;              // the calling window's company
    bool escola = false;             // its line of business is "ESCO"
    QDate dataBaixa;                 // the transaction's settlement date
    qint64 tituloReceber = 0;        // the detail window's current title
    QString moeda;                   // the settlement currency's description
    QString estacao;                 // the workstation name, upper case
};
}  // namespace korva::liquidacao::cheque

// "Detalhes do Cheque": one cheque of a cheque kind, on the row of the detail
// window's cheque list; saving writes it at once.
class TF_Liquidacao_Titulo_Detalhe_Cheque : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Liquidacao_Titulo_Detalhe_Cheque(QObject* owner = nullptr);
    ~TF_Liquidacao_Titulo_Detalhe_Cheque() override;

    // Binds the edits to the cheque list and its row's checks.
    void Vincula(platform::db::DataSource& lista, const korva::liquidacao::cheque::ContextoCheque& contexto);

    void Novo() override;
    // Once stored, a new cheque is rewritten by a later save.
    void Grava() override;

    // A packet of the reader (or the bar-code field's text) into the row.
    void ComDataPacket1Packet(const QString& texto);
    // Leaving the bar-code field; false when its length is refused.
    bool DBEdit_Codigo_BarraExit();
    void B_Codigo_BarraClick();
    void B_PortaClick();
    void ConfiguraLeitor();

    // Before the row is posted: the row's keys, then the refusals (aborts).
    void ConfereAntesDeGravar();

    // The key of the cheque a delete removes (set before ExcluiRegistro).
    void ExcluiCheque(platform::db::Query& lista);

    korva::LeitorCheque Leitor;
    int utiliza_leitor_cheque = 0;
    QString Tipo_Leitor;

    platform::ui::DBEdit* DBEdit_Banco = nullptr;
    platform::ui::DBEdit* DBEdit_Agencia = nullptr;
    platform::ui::DBEdit* DBEdit_Conta = nullptr;
    platform::ui::DBEdit* DBEdit_Cheque = nullptr;
    platform::ui::DBEdit* DBEdit_Valor = nullptr;
    platform::ui::DBEdit* DBEdit_Codigo_Barra = nullptr;
    platform::ui::DBEdit* DBEdit_Especie = nullptr;
    platform::ui::DBEdit* DBEdit_Emitente = nullptr;
    platform::ui::DBEdit* DBEdit_Objeto_Custo = nullptr;
    platform::ui::DBDateEdit* DBDate_Vencimento_Original = nullptr;
    platform::ui::DBDateEdit* DBDate_Emissao = nullptr;
    QToolButton* B_Banco = nullptr;
    QToolButton* B_Codigo_Barra = nullptr;
    QToolButton* B_Especie = nullptr;
    QToolButton* B_Emitente = nullptr;
    QToolButton* B_Porta = nullptr;
    QLabel* Lbl_Leitor = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    void AplicaEstado(bool utilizaLeitor, korva::liquidacao::cheque::ModoLeitor modo);
    void Colore(QWidget* campo, bool editavel);
    void Pesquisa(const QString& sql, int coluna, bool palavras, platform::ui::DBEdit* campo, const char* nome);
    platform::db::Query& Linha() const;

    korva::liquidacao::cheque::ContextoCheque contexto_;
    qint64 idExcluido_ = 0;
    bool novo_ = false;  // the row was inserted by this dialog and not yet stored
    std::unique_ptr<Ui::TF_Liquidacao_Titulo_Detalhe_Cheque> ui_;
};
