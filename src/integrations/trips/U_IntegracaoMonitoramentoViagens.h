#pragma once

#include "platform/ui/Form.h"
#include "src/integrations/trips/DespachoRavex.h"
#include "src/integrations/trips/SQLParametrosMonitoramento.h"
#include "src/integrations/trips/SessaoMonitoramento.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;

namespace Ui {
class TF_IntegracaoMonitoramentoViagens;
}

// "Integração Monitoramento de Viagens": sends the trip of one load list to
// the company's monitoring service or route planner and shows the progress.
// The e-document window creates it unshown, sets the company and load list,
// calls FormShow and btn_EnviaClick, and reads vViagemFaturada and the memo.
class TF_IntegracaoMonitoramentoViagens : public platform::ui::Form {
    Q_OBJECT

public:
    explicit TF_IntegracaoMonitoramentoViagens(QObject* owner = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    double vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    double vIdApi = 0;
    QString vForm;
    bool vViagemFaturada() const { return sessao_.viagemFaturada; }
    const korva::integracoes::viagens::SessaoMonitoramento& Sessao() const { return sessao_; }

    // The layout-T trip document of the load list, built just before the
    // insert; unset: read from the load list's rows at that moment.
    std::function<QString()> documentoViagem;
    // The layout-"X" service's operations; unset: the service's calls on the
    // database's rows.
    std::shared_ptr<korva::integracoes::viagens::ChamadasRavex> chamadasRavex;

    void FormShow() override;
    void CarregaDadosRomaneio(double SequencialRomaneio, double CodigoEmpresa);
    void btn_EnviaClick();
    void btnCorrigeClick();
    void btnCancelaClick();
    void btnEnviaCargaClick();
    void btnEnviaPedidosClick();
    void btnProcessaRetornoClick();
    void btnCancelaRotaClick();
    // One progress line: to the e-document window's log while it shows, else to the memo.
    void exibirLog(const QString& texto, korva::integracoes::viagens::CorLinha cor);
    QString TextoMemo() const;

    QTextEdit* memoRetorno = nullptr;
    QPushButton* btn_Envia = nullptr;
    QPushButton* btnCorrige = nullptr;
    QPushButton* btnCancela = nullptr;
    // Hidden: shown by nothing in this system.
    QPushButton* btnEnviaCarga = nullptr;
    QPushButton* btnProcessaRetorno = nullptr;
    QPushButton* btnCancelaRota = nullptr;
    QPushButton* btnEnviaPedidos = nullptr;
    QPushButton* Button1 = nullptr;  // no handler
    QLabel* dbRomaneio = nullptr;
    QLabel* dbCodTransportador = nullptr;
    QLabel* dbTransportador = nullptr;
    QLabel* dbPlaca = nullptr;

private:
    void Executa(const QString& acao);

    korva::integracoes::viagens::SessaoMonitoramento sessao_;
    korva::integracoes::viagens::ParametrosMonitoramento parametros_;
    bool executando_ = false;
    std::unique_ptr<Ui::TF_IntegracaoMonitoramentoViagens> ui_;
};
