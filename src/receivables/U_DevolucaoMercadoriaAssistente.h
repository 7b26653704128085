#pragma once

#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "src/receivables/ChamadaBaixaTitulosDevolucao.h"
#include "src/receivables/ChamadaInstrucoesDevolucao.h"
#include "src/receivables/ChamadaPedidoDevolucao.h"
#include "src/receivables/RegrasAssistenteDevolucao.h"

#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TNumEdit;

namespace korva::host {
class TF_DevolucaoMercadoria;
}

// "Assistente - Devolução Mercadoria": follows a return recorded by the
// host's goods-return window through the update of the returned order, the
// instructions, write-offs, re-invoicing, box transfer and the title payable
// or receivable of the return. Twelve pages in one layout; which page a bar
// button leads to is decided by korva::devolucao::ProximoPasso.
class TF_DevolucaoMercadoriaAssistente : public platform::ui::Form {
    Q_OBJECT

public:
    TF_DevolucaoMercadoriaAssistente(korva::host::TF_DevolucaoMercadoria& contexto, QObject* owner = nullptr);
    ~TF_DevolucaoMercadoriaAssistente() override;

    // Public state (read by the windows it opens and by the host).
    double pedido = 0;
    double sequencial_pedido_abatimento = 0;
    bool titulo_devolucao = false;
    bool atualiza_item = false;
    double gerou_titulo = 0;
    QString tipo_devolucao;

    // Step handlers.
    void B_GerarPedidoClick();
    void InstrucaoClick(int pagina);
    void InstrucaoIntegralClick();
    void B_BaixaTituloClick();
    void b_PedidoClick();
    void TransferenciaClick();
    void b_ExpManualClick();
    void TituloReceberClick();
    void TituloPagarClick(int pagina);
    void MotivoExit();
    void PesquisaMotivo();
    void MotivosClick();
    void PesquisaPedidoAbatimento();
    void PedidoAbatimentoExit();
    // A bar button of a page.
    void BarraClick(int pagina, korva::devolucao::BotaoBarra botao);

    QStackedWidget* Notebook1 = nullptr;
    // Per page: back, forward or finish, cancel (page 6 has no back).
    std::array<QPushButton*, 12> Voltar{};
    std::array<QPushButton*, 12> Avancar{};
    std::array<QPushButton*, 12> Cancelar{};
    QPushButton* B_GerarPedido = nullptr;
    QPushButton* B_Instrucao = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QPushButton* B_BaixaTitulo = nullptr;
    QPushButton* b_Pedido = nullptr;
    QPushButton* SpeedButton20 = nullptr;
    QPushButton* SpeedButton21 = nullptr;
    QPushButton* SpeedButton22 = nullptr;
    QPushButton* b_ExpManual = nullptr;
    QPushButton* SpeedButton33 = nullptr;
    QPushButton* SpeedButton37 = nullptr;
    TNumEdit* CurrencyEdit1 = nullptr;
    TNumEdit* CurrencyEdit2 = nullptr;
    QToolButton* SpeedButton17 = nullptr;
    QToolButton* SpeedButton38 = nullptr;
    QLabel* Label16 = nullptr;
    QGroupBox* cxRadioGroup1 = nullptr;
    QRadioButton* rbInstrucao = nullptr;
    QRadioButton* rbTituloPagar = nullptr;

    // The windows the steps open; tests put doubles in. The title payable
    // returns the key of the saved title (0: none saved).
    std::function<void(const korva::devolucao::ChamadaInstrucoes&)> AbreInstrucoes;
    std::function<void(const korva::devolucao::ChamadaBaixaTitulos&)> AbreBaixaTitulos;
    std::function<double(const korva::devolucao::ChamadaPedido&)> AbrePedido;
    std::function<void(QObject*)> AbreExportacaoManual;
    std::function<double(QObject*, korva::host::TF_DevolucaoMercadoria&)> AbreTituloPagar;
    // Opens the titles list to launch a title receivable; titulo_devolucao
    // is on while it runs.
    std::function<void(TF_DevolucaoMercadoriaAssistente&)> AbreTituloReceber;

    korva::host::TF_DevolucaoMercadoria& Contexto() { return contexto_; }

protected:
    void FormShow() override;
    void FormKeyPress(QChar& key) override;

private:
    korva::devolucao::SituacaoDevolucao Situacao() const;
    void Aplica(const korva::devolucao::Transicao& transicao, int pagina);
    void VaiPara(int pagina);
    void Finaliza(bool desativa);
    void EsvaziaItens();
    void Cancela(bool pergunta);
    void PassoTituloPagar(int pagina);
    void RodaSemEscapar(const std::function<void()>& passo);

    korva::host::TF_DevolucaoMercadoria& contexto_;
};

// The wizard created last (the windows it opens read it).
extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;
