/*
 * Shows a paginated report in a modal window and drives its viewer from buttons, a menu with
 * shortcuts, a zoom list and a page box. Execute stores the report and shows the window; FormShow
 * then resets the state and has NumEdit1Enter hand the report to the viewer, once per showing.
 * From there the commands go to the viewer, whose signals bring the current page and status text
 * back to the box and label. The page box normally holds the keyboard focus, so it also passes the
 * paging and scrolling keys on.
 */
#include "src/foundation/forms/U_Preview.h"

#include "platform/report/PaginatedDocument.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/NumEdit.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using platform::report::ReportViewer;
using platform::ui::On;

TF_Preview* F_Preview = nullptr;

namespace {

QToolButton* Botao(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QAction* Acao(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Window context lets the shortcut work from whichever child has the focus, provided the
    // action is also added to the window, as the constructor does.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

}  // namespace

TF_Preview::TF_Preview(QObject* owner) : platform::ui::Form(owner)
{
    SetName(QStringLiteral("F_Preview"));
    SetCaption(QStringLiteral("Visualização"));
    resize(900, 700);

    NumEdit1 = new TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetAlignment(Qt::AlignCenter);
    NumEdit1->SetValue(1);
    NumEdit1->setMaximumWidth(70);

    VarezuComboBox1 = new QComboBox(this);
    VarezuComboBox1->setObjectName(QStringLiteral("VarezuComboBox1"));
    VarezuComboBox1->addItems(platform::report::PreviewWindow::ZoomEntries());

    B_Imprime = Botao(this, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    SpeedButton3 = Botao(this, QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    SpeedButton4 = Botao(this, QStringLiteral("SpeedButton4"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    SpeedButton5 = Botao(this, QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    SpeedButton6 = Botao(this, QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QStringLiteral("Última página"));
    B_Sair = Botao(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    ppViewer1 = new ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // The viewer never takes the focus, not even on a click, so the keys keep reaching the page
    // box and its key handler.
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));

    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Paginação"), this));
    barra->addWidget(NumEdit1);
    barra->addWidget(SpeedButton3);
    barra->addWidget(SpeedButton4);
    barra->addWidget(SpeedButton5);
    barra->addWidget(SpeedButton6);
    barra->addSpacing(12);
    barra->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    barra->addWidget(VarezuComboBox1);
    barra->addSpacing(12);
    barra->addWidget(B_Imprime);
    barra->addStretch();
    barra->addWidget(B_Sair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(L_Status);
    setTabOrder(NumEdit1, VarezuComboBox1);

    PopupMenu1 = new QMenu(this);
    Imprime1 = Acao(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = Acao(PopupMenu1, QStringLiteral("IrParaPagina1"), QStringLiteral("Ir para página ..."),
                         QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = Acao(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = Acao(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    // Without this the shortcuts would depend on the popup menu, which is closed most of the time.
    addActions(PopupMenu1->actions());
    setContextMenuPolicy(Qt::CustomContextMenu);
    On(this, &QWidget::customContextMenuRequested, [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    On(B_Sair, &QToolButton::clicked, this, &TF_Preview::B_SairClick);
    On(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    On(SpeedButton3, &QToolButton::clicked, [this] { ppViewer1->FirstPage(); });
    On(SpeedButton4, &QToolButton::clicked, [this] { ppViewer1->PriorPage(); });
    On(SpeedButton5, &QToolButton::clicked, [this] { ppViewer1->NextPage(); });
    On(SpeedButton6, &QToolButton::clicked, [this] { ppViewer1->LastPage(); });
    // Menu actions click the buttons instead of calling the handlers, so a disabled button also
    // blocks its shortcut.
    On(Imprime1, &QAction::triggered, [this] { B_Imprime->click(); });
    On(IrParaPagina1, &QAction::triggered, [this] { NumEdit1->setFocus(); });
    On(Zoom1, &QAction::triggered, [this] { VarezuComboBox1->setFocus(); });
    On(Sair1, &QAction::triggered, [this] { B_Sair->click(); });
    // activated fires only when the user picks an entry. Setting the index from code does not
    // trigger it, which is why FormShow sets the zoom mode itself.
    On(VarezuComboBox1, &QComboBox::activated, this, &TF_Preview::VarezuComboBox1Change);
    On(ppViewer1, &ReportViewer::PageChanged, [this](int page) { NumEdit1->SetValue(page); });
    On(ppViewer1, &ReportViewer::StatusChanged, [this](const QString& status) { L_Status->setText(status); });
    NumEdit1->OnEnter = [this] { NumEdit1Enter(); };
    NumEdit1->OnExit = [this] { NumEdit1Exit(); };
    // The result tells whether the key was used here; digits and other editing keys give false and
    // are left to the box.
    platform::ui::OnEvent(NumEdit1, QEvent::KeyPress, [this](QEvent& event) {
        auto& key = static_cast<QKeyEvent&>(event);
        return NumEdit1KeyDown(key.key(), key.modifiers());
    });
}

platform::ui::ModalResult TF_Preview::Execute(platform::report::PaginatedDocument& Report)
{
    // Only the address is kept, so the report must outlive the modal showing. It has to be set
    // before ShowModal, because FormShow already needs it.
    report_ = &Report;
    setWindowState(windowState() | Qt::WindowMaximized);
    return ShowModal();
}

void TF_Preview::FormShow()
{
    // Cleared on each showing, so that a form used again loads its report again.
    Executed_ = false;
    VarezuComboBox1->setCurrentIndex(0);
    ppViewer1->SetZoomMode(ReportViewer::ZoomMode::PageWidth);
    // The page box comes first in tab order: the report is generated as the window opens.
    NumEdit1->setFocus();
    // Called directly as well, so loading does not depend on when the focus event arrives. If
    // setFocus has already triggered it, Executed_ makes this second call return at once.
    NumEdit1Enter();
}

void TF_Preview::NumEdit1Enter()
{
    // Later returns of the focus, for example after a zoom change, stop here and do not load the
    // report again. Without a report the flag stays false, which also keeps NumEdit1Exit idle.
    if (Executed_ || !report_)
        return;
    ppViewer1->SetDocument(report_);
    Executed_ = true;
    NumEdit1->SetValue(ppViewer1->CurrentPage());
    L_Status->setText(ppViewer1->StatusText());
}

void TF_Preview::NumEdit1Exit()
{
    if (!Executed_)
        return;
    // The box is then rewritten from the viewer. If 99 is typed for a report of 5 pages, it ends
    // up showing the page the viewer is really on, not 99.
    ppViewer1->GoToPage(int(NumEdit1->Value()));
    NumEdit1->SetValue(ppViewer1->CurrentPage());
}

bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift.testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Return:
    // Enter shares the code for leaving the box but keeps the focus there, so another page can be
    // typed straight away.
    case Qt::Key_Enter: NumEdit1Exit(); return true;
    case Qt::Key_PageUp: ppViewer1->PageUp(); return true;
    case Qt::Key_PageDown: ppViewer1->PageDown(); return true;
    case Qt::Key_Home:
        // Home and End act on the current page alone and on the whole report with Ctrl. As the key
        // counts as used, it does not move the cursor inside the box.
        ctrl ? ppViewer1->FirstPage() : ppViewer1->ScrollToTop();
        return true;
    case Qt::Key_End:
        ctrl ? ppViewer1->LastPage() : ppViewer1->ScrollToBottom();
        return true;
    case Qt::Key_Left: ppViewer1->ScrollSteps(-1, 0); return true;
    case Qt::Key_Right: ppViewer1->ScrollSteps(1, 0); return true;
    case Qt::Key_Up: ppViewer1->ScrollSteps(0, -1); return true;
    case Qt::Key_Down: ppViewer1->ScrollSteps(0, 1); return true;
    default: return false;
    }
}

void TF_Preview::VarezuComboBox1Change()
{
    const int entrada = VarezuComboBox1->currentIndex();
    // The first three entries are matched by position, so their order in ZoomEntries matters.
    // Later ones are read from their text: "150%" loses its last character and gives 150. With
    // nothing selected the index is -1 and the zoom stays as it is.
    if (entrada == 0) {
        ppViewer1->SetZoomMode(ReportViewer::ZoomMode::PageWidth);
    } else if (entrada == 1) {
        ppViewer1->SetZoomMode(ReportViewer::ZoomMode::WholePage);
    } else if (entrada == 2) {
        ppViewer1->SetZoomPercent(100);
    } else if (entrada > 2) {
        QString texto = VarezuComboBox1->currentText();
        texto.chop(1);  // "%"
        ppViewer1->SetZoomPercent(texto.toInt());
    }
    // Gives the keys back to the page box, since the arrow keys would otherwise change the zoom
    // entry.
    NumEdit1->setFocus();
}

// Setting the result is what ends ShowModal, so Execute returns mrCancel after a normal exit.
void TF_Preview::B_SairClick() { SetModalResult(platform::ui::mrCancel); }

void TF_Preview::B_ImprimeClick() { ppViewer1->PrintWithDialog(); }
