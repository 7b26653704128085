#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_Print_Form5.h"

#include <QDate>
#include <QString>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;

namespace platform::ui {
class DateEdit;
}

// "Impressão Boleto": issues, shows, prints or e-mails the boleto of one
// title receivable, with the base date, justification and value chosen
// here. Accounts of remittance type "PM" or "PA" go through the boleto web
// service, every other one through the boleto printing. Opened by the title
// detail for one title and by the list's batch run (batch mode: a failure
// becomes an inconsistency of the title and the window closes).
//
// Use: create it (CreateForm), setSequencialTitulo, optionally
// habilitaOpcaoValorDocumento or HabilitaDesabilitaComponentes, ShowModal,
// then read getNovoBoletoGerado; release it.
class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(QObject* owner = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    // The title; selection list 10 then holds that key alone.
    void setSequencialTitulo(qint64 vSequencialTitulo);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    // true locks the value choice (base date cleared, option 0); false frees it.
    void habilitaOpcaoValorDocumento(bool habilitar);
    // true: base date, value and justification free; false: all locked.
    void HabilitaDesabilitaComponentes(bool habilitar);

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    void B_EnviaClick();
    // Option 2 ("Valor Atualizado") puts the base date on the first due date
    // when that is today or later, else on today.
    void rdgValorDocumentoClick();

    QString RetornaTipoRemessa(qint64 titulo) const;
    void ValidaDataBase() const;
    void ReabreConsultasPlugBoleto();
    void RestauraConsultaPlugBoleto();
    // The title's bank number; a failure stops the boleto with its error.
    void GeraNossoNumero(qint64 titulo);

    // The chosen base date (invalid when the edit is empty) and option.
    QDate DataBase() const;
    int OpcaoValor() const;
    void SetOpcaoValor(int opcao);

    qint64 SequencialTitulo = 0;
    bool NovoBoletoGerado = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    QString FSQLPlugBoleto;
    // Set in batch mode after each try: a title failed the bank's configuration check.
    bool VDivergenciaHomologacao = false;
    // Batch mode: this window met a failure of its title (recorded and closed);
    // the batch gives the next title a new window.
    bool FalhouNoLote = false;
    // Run after the web service stored a boleto: the opener's list of stored boletos.
    std::function<void()> AoGuardarBoleto;

    platform::ui::DateEdit* edtDataBase = nullptr;
    QPlainTextEdit* mmJustificativa = nullptr;
    QGroupBox* rdgValorDocumento = nullptr;
    QFrame* ToolButton1 = nullptr;

    platform::db::Query qryParametrosFinanceiro;
    platform::db::Query Q_Obs_Banco;
    platform::db::Query Q_SolicitaPlugBoleto;
    platform::db::Query Q_ParametrosPlugBoleto;

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    enum class Acao { Visualizar, Imprimir };
    void Emite(Acao acao);
    void EmitePeloServicoWeb(Acao acao);
    void EmitePelaImpressao(Acao acao);
    void GuardaEscolhasNaLista(Acao acao) const;
    void TravaDataBase(bool travada);
    void AposFalhaEmLote(const QString& mensagem);
    void LeDivergenciaHomologacao();
    QDate Hoje() const;
    QDate VencimentoOriginal() const;

    QButtonGroup* opcoes_ = nullptr;
};

// The boleto issue window of the batch run and the title detail.
extern TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto;

// The title detail's single issue: the window for one title (value choice
// locked when asked), shown modally and released, also on failure; answers
// whether it made a new boleto. aoGuardarBoleto runs when the web service
// stored one (the detail's list of stored boletos to read again).
bool EmiteBoletoTitulo(QObject* dono, qint64 titulo, bool travaValorDocumento,
                       std::function<void()> aoGuardarBoleto = {});
