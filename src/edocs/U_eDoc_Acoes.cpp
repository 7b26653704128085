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


// Connects the window's buttons, combos, labels, menu action and timers to the methods that do the
// work. Each connection is a small lambda that calls a method of the window, so the signal's own
// arguments are dropped. The widget pointers are used as they stand at the call, so the controls
// must have been created before it runs. Several controls lead to one method, and a few lambdas
// add a step or an argument of their own.
void TF_eDoc::LigaAcoes()
{
    using platform::ui::On;
    On(b_SelecionarTodos, &QPushButton::clicked, [this] { b_SelecionarTodosClick(); });
    On(b_DesmarcarTodos, &QPushButton::clicked, [this] { b_DesmarcarTodosClick(); });
    On(b_InverterSelecao, &QPushButton::clicked, [this] { b_InverterSelecaoClick(); });
    On(btnAtualizaStatus, &QPushButton::clicked, [this] { atualizarStatusFacade(); });
    // Qt emits activated only for a choice made by the user, even when the same item is picked
    // again, so setting the index from code does not run these two. The close-up step runs before
    // the change step.
    On(comboModo, &QComboBox::activated, [this] {
        comboModoCloseUp();
        comboModoChange();
    });
    // clicked, unlike toggled, is not emitted when code calls setChecked, so loading a stored
    // state does not trigger the handler.
    On(CheckUtilizaImpressaoEdoc, &QCheckBox::clicked, [this] { CheckUtilizaImpressaoEdocClick(); });
    On(ComboBoxImpressoras, &QComboBox::activated, [this] { ComboBoxImpressorasCloseUp(); });
    On(btnTermoCompromisso, &QPushButton::clicked, [this] { btnTermoCompromissoClick(); });
    On(btnDocumentos, &QPushButton::clicked, [this] { btnDocumentosClick(); });
    On(BtnCertificados, &QPushButton::clicked, [this] { BtnCertificadosClick(); });
    On(btnComprovantes, &QPushButton::clicked, [this] { btnComprovanteClick(); });
    On(btnComprovantePy, &QPushButton::clicked, [this] { btnComprovanteClick(); });
    On(btnDocumentosPy, &QPushButton::clicked, [this] { btnDocumentosClick(); });
    On(btnContingencia, &QPushButton::clicked, [this] { btnContingenciaClick(); });
    // Both labels answer the context-menu request, which Qt emits only for a widget whose context
    // menu policy is CustomContextMenu.
    On(DBText4, &QLabel::customContextMenuRequested, [this] { DBText4Click(); });
    On(DBText18, &QLabel::customContextMenuRequested, [this] { DBText4Click(); });
    On(CopiarChaveAcesso1, &QAction::triggered, [this] { CopiarChaveAcesso1Click(); });
    // The timers are only connected here, not started.
    On(&TimerAtualizaStatus, &QTimer::timeout, [this] { TimerAtualizaStatusTimer(); });
    On(&TimerStandBy, &QTimer::timeout, [this] { TimerStandByTimer(); });
    // The log is cleared first, so that it starts empty for what inutilizarFacade reports.
    On(btnInutiliza, &QPushButton::clicked, [this] {
        RichProgresso->clear();
        inutilizarFacade();
    });
    On(btnEnvia, &QPushButton::clicked, [this] { btnEnviaClick(); });
    On(btnResolve, &QPushButton::clicked, [this] { btnResolveClick(); });
    On(btnCancela, &QPushButton::clicked, [this] { btnCancelaClick(); });
    On(btnEncerra, &QPushButton::clicked, [this] { encerrarFacade(); });
    // Two buttons open the same observations method, which gets no hint of which one was pressed.
    On(btnObservacoesCompraGado, &QPushButton::clicked, [this] { observacoes(); });
    On(btnObservacoesRomaneio, &QPushButton::clicked, [this] { observacoes(); });
    On(btnMonitoramento, &QPushButton::clicked, [this] { BtnMonitoramentoClick(); });
    // Print, preview, e-mail and XML export dispatch by page themselves.
    On(btnImprime, &QPushButton::clicked, [this] { imprimeFacade(); });
    On(btnPreview, &QPushButton::clicked, [this] { previewFacade(); });
    On(btnReenvia, &QPushButton::clicked, [this] { btnReenviaClick(); });
    On(btnExporta, &QPushButton::clicked, [this] { exportarXmlFacade(); });
    // The pre-printed panel: print, and cancel with a whole or a form reprint.
    On(BtnImprimeFormulario, &QPushButton::clicked, [this] { btnImprimeNotaClick(); });
    On(BtnCancelaIntegral, &QPushButton::clicked, [this] { cancelarImpressao(0); });
    On(BtnCancelaFormulario, &QPushButton::clicked, [this] { cancelarImpressao(1); });
}
