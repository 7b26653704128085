// The buttons' wiring. Actions whose families come with later work refuse
// with a clear message instead of pretending to run.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/EventRouting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

void TF_eDoc::AcaoIndisponivel(const QString& Acao)
{
    throw platform::Exception(QStringLiteral("\"") + Acao
                              + QStringLiteral("\" ainda não está disponível nesta versão do Gerenciador e-Doc."));
}

void TF_eDoc::LigaAcoes()
{
    using platform::ui::On;
    On(b_SelecionarTodos, &QPushButton::clicked, [this] { b_SelecionarTodosClick(); });
    On(b_DesmarcarTodos, &QPushButton::clicked, [this] { b_DesmarcarTodosClick(); });
    On(b_InverterSelecao, &QPushButton::clicked, [this] { b_InverterSelecaoClick(); });
    On(btnAtualizaStatus, &QPushButton::clicked, [this] { atualizarStatusFacade(); });
    On(comboModo, &QComboBox::activated, [this] {
        comboModoCloseUp();
        comboModoChange();
    });
    On(CheckUtilizaImpressaoEdoc, &QCheckBox::clicked, [this] { CheckUtilizaImpressaoEdocClick(); });
    On(ComboBoxImpressoras, &QComboBox::activated, [this] { ComboBoxImpressorasCloseUp(); });
    On(btnTermoCompromisso, &QPushButton::clicked, [this] { btnTermoCompromissoClick(); });
    On(btnDocumentos, &QPushButton::clicked, [this] { btnDocumentosClick(); });
    On(BtnCertificados, &QPushButton::clicked, [this] { BtnCertificadosClick(); });
    On(btnComprovantes, &QPushButton::clicked, [this] { btnComprovanteClick(); });
    On(btnContingencia, &QPushButton::clicked, [this] { btnContingenciaClick(); });
    On(DBText4, &QLabel::customContextMenuRequested, [this] { DBText4Click(); });
    On(DBText18, &QLabel::customContextMenuRequested, [this] { DBText4Click(); });
    On(CopiarChaveAcesso1, &QAction::triggered, [this] { CopiarChaveAcesso1Click(); });
    On(&TimerAtualizaStatus, &QTimer::timeout, [this] { TimerAtualizaStatusTimer(); });
    On(&TimerStandBy, &QTimer::timeout, [this] { TimerStandByTimer(); });
    On(btnInutiliza, &QPushButton::clicked, [this] {
        RichProgresso->clear();
        inutilizarFacade();
    });
    On(btnEnvia, &QPushButton::clicked, [this] { btnEnviaClick(); });
    On(btnResolve, &QPushButton::clicked, [this] { btnResolveClick(); });
    On(btnCancela, &QPushButton::clicked, [this] { btnCancelaClick(); });
    On(btnEncerra, &QPushButton::clicked, [this] { encerrarFacade(); });
    On(btnObservacoesCompraGado, &QPushButton::clicked, [this] { observacoes(); });
    On(btnObservacoesRomaneio, &QPushButton::clicked, [this] { observacoes(); });
    On(btnMonitoramento, &QPushButton::clicked, [this] { BtnMonitoramentoClick(); });
    // 81: print, preview, e-mail and XML export; 85: the pre-printed invoice.
    const std::pair<QPushButton*, const char*> pendentes[] = {
        {BtnImprimeFormulario, "Imprimir"},
        {BtnCancelaFormulario, "Formulário"},
    };
    // The MDF-e page has its preview, e-mail and export; the other pages' come later.
    const auto porPagina = [this](QPushButton* botao, const char* nome, void (TF_eDoc::*mdfe)()) {
        const QString acao = QString::fromUtf8(nome);
        On(botao, &QPushButton::clicked, [this, acao, mdfe] {
            if (!abaMDFeAtiva())
                AcaoIndisponivel(acao);
            (this->*mdfe)();
        });
    };
    On(btnImprime, &QPushButton::clicked, [this] { imprimeFacade(); });
    On(btnPreview, &QPushButton::clicked, [this] { previewFacade(); });
    porPagina(btnReenvia, "Reenvia Email", &TF_eDoc::reenviarEmailFacadeMDFe);
    porPagina(btnExporta, "Exporta XML", &TF_eDoc::exportarXmlFacadeMDFe);
    for (const auto& [botao, nome] : pendentes) {
        const QString acao = QString::fromUtf8(nome);
        On(botao, &QPushButton::clicked, [this, acao] { AcaoIndisponivel(acao); });
    }
}
