/*
 * Builds the preview dialog and wires its controls to the viewer, which holds the current page and
 * zoom. Paging buttons call the viewer directly, and the page box and status line follow its
 * signals. The page box and zoom list send the user's input back through GoToTypedPage and
 * ApplyZoomEntry. The order of the zoom entries is shared between ZoomEntries and ApplyZoomEntry,
 * so both must change together.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/report/PaginatedDocument.h"
#include "platform/report/ReportViewer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::report {

namespace {

// SP_CustomBase means no icon here, and such a button shows its text. With an icon the text is set
// but not shown.
QToolButton* MakeButton(QWidget* parent, const QString& text, const QString& hint, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    if (icon != QStyle::SP_CustomBase)
        button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(icon != QStyle::SP_CustomBase ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    return button;
}

// Percentages of the list after its three named entries.
constexpr int kPercentages[] = {10, 25, 50, 75, 100, 150};

}  // namespace

QStringList PreviewWindow::ZoomEntries()
{
    QStringList entries{QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                        QStringLiteral("Tamanho Normal")};
    // These entries start at index 3, which ApplyZoomEntry subtracts again.
    for (int percent : kPercentages)
        entries << QStringLiteral("%1%").arg(percent);
    return entries;
}

// Only the document's address is passed on, so the caller keeps it alive while the window is in
// use. The widgets belong to the window through Qt's parent links, hence the plain pointers.
PreviewWindow::PreviewWindow(PaginatedDocument& document, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Visualização"));

    auto* first = MakeButton(this, QStringLiteral("|<"), QStringLiteral("Primeira página"), QStyle::SP_MediaSkipBackward);
    auto* prior = MakeButton(this, QStringLiteral("<"), QStringLiteral("Página anterior"), QStyle::SP_MediaSeekBackward);
    auto* next = MakeButton(this, QStringLiteral(">"), QStringLiteral("Próxima página"), QStyle::SP_MediaSeekForward);
    auto* last = MakeButton(this, QStringLiteral(">|"), QStringLiteral("Última página"), QStyle::SP_MediaSkipForward);
    auto* print = MakeButton(this, QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"), QStyle::SP_CustomBase);
    auto* close = MakeButton(this, QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), QStyle::SP_CustomBase);

    pageBox_ = new QSpinBox(this);
    pageBox_->setToolTip(QStringLiteral("Ir para a página ..."));
    pageBox_->setAlignment(Qt::AlignCenter);
    // Typing 12 does not report a change to 1 on the way.
    pageBox_->setKeyboardTracking(false);
    pageBox_->setButtonSymbols(QAbstractSpinBox::NoButtons);

    zoomList_ = new QComboBox(this);
    zoomList_->addItems(ZoomEntries());

    viewer_ = new ReportViewer(this);
    status_ = new QLabel(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addSpacing(12);
    bar->addWidget(first);
    bar->addWidget(prior);
    bar->addWidget(pageBox_);
    bar->addWidget(next);
    bar->addWidget(last);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    bar->addWidget(zoomList_);
    bar->addStretch();
    bar->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    // The stretch factor gives the viewer the spare height.
    layout->addWidget(viewer_, 1);
    layout->addWidget(status_);

    connect(first, &QToolButton::clicked, viewer_, &ReportViewer::FirstPage);
    connect(prior, &QToolButton::clicked, viewer_, &ReportViewer::PriorPage);
    connect(next, &QToolButton::clicked, viewer_, &ReportViewer::NextPage);
    connect(last, &QToolButton::clicked, viewer_, &ReportViewer::LastPage);
    connect(print, &QToolButton::clicked, this, &PreviewWindow::PrintReport);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    // Sent on Enter or when the box loses focus, so a half-typed number does not turn the page.
    connect(pageBox_, &QSpinBox::editingFinished, this, &PreviewWindow::GoToTypedPage);
    // activated comes only from a choice by the user, so setting the index in code does not run
    // ApplyZoomEntry.
    connect(zoomList_, &QComboBox::activated, this, &PreviewWindow::ApplyZoomEntry);
    connect(viewer_, &ReportViewer::PageChanged, pageBox_, [this](int page) {
        // Keeps the box from sending value signals while it follows the viewer.
        const QSignalBlocker block(pageBox_);
        pageBox_->setValue(page);
    });
    connect(viewer_, &ReportViewer::StatusChanged, status_, &QLabel::setText);

    viewer_->SetDocument(&document);
    // With no pages the range is 0 to 0, with five it is 1 to 5.
    pageBox_->setRange(std::min(1, viewer_->PageCount()), viewer_->PageCount());
    pageBox_->setValue(viewer_->CurrentPage());
    status_->setText(viewer_->StatusText());
    zoomList_->setCurrentIndex(0);
    // Set explicitly to match entry 0, since setCurrentIndex does not send activated.
    viewer_->SetZoomMode(ReportViewer::ZoomMode::PageWidth);
    // The size the window returns to when it is no longer maximised.
    resize(900, 700);
}

PreviewWindow::~PreviewWindow() = default;

int PreviewWindow::Execute()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

// A slot must not let an exception into Qt's event loop.
void PreviewWindow::PrintReport()
{
    try {
        viewer_->PrintWithDialog();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
    }
}

void PreviewWindow::GoToTypedPage()
{
    // Leaving the box with its number unchanged also comes here and scrolls the same page back up.
    viewer_->GoToPage(pageBox_->value());
    viewer_->ScrollToTop();
}

void PreviewWindow::ApplyZoomEntry(int index)
{
    switch (index) {
    case 0: viewer_->SetZoomMode(ReportViewer::ZoomMode::PageWidth); break;
    case 1: viewer_->SetZoomMode(ReportViewer::ZoomMode::WholePage); break;
    case 2: viewer_->SetZoomPercent(100); break;
    default:
        // Index 3 gives 10 and index 7 gives 100; the check keeps a longer list from reading past
        // the array.
        if (index - 3 < static_cast<int>(std::size(kPercentages)))
            viewer_->SetZoomPercent(kPercentages[index - 3]);
        break;
    }
    // Takes the focus off the list, so arrow keys pressed next do not pick another zoom.
    pageBox_->setFocus();
}

}  // namespace platform::report
