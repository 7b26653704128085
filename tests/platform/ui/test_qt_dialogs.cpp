#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/Translator.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QMessageBox>
#include <QCoreApplication>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace platform::ui;

namespace {

// Runs action on the modal window once the dialog's own loop is running;
// whatever happens, the window is closed so that the test never blocks.
void WhenModal(std::function<void(QWidget& modal)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window came up";
            return;
        }
        action(*modal);
        if (QApplication::activeModalWidget() == modal) {
            ADD_FAILURE() << "the modal window was still open";
            modal->hide();
        }
    });
}

QStringList ButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* b : box.buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

TEST(QtDialogServiceTest, MessageDlgShowsPortugueseCaptionsAndReturnsTheClickedButton)
{
    QtDialogService service;
    QString title;
    QStringList buttons;
    WhenModal([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        title = box.windowTitle();
        buttons = ButtonTexts(box);
        for (QAbstractButton* b : box.buttons())
            if (b->text() == QStringLiteral("&Não"))
                b->click();
    });
    EXPECT_EQ(service.MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(title, QStringLiteral("Confirmação"));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
}

TEST(QtDialogServiceTest, MessageBoxEscapeGivesCancel)
{
    QtDialogService service;
    WhenModal([](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        EXPECT_EQ(box.windowTitle(), QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        box.escapeButton()->click();
    });
    EXPECT_EQ(service.MessageBox(QStringLiteral("Continuar?"), QStringLiteral(".:: Advertência ::."),
                                 MB_YESNOCANCEL | MB_ICONWARNING),
              IDCANCEL);
}

TEST(QtDialogServiceTest, MessageBoxFollowsTheActiveLanguage)
{
    QtDialogService service;
    SetActiveLanguage(English);
    QStringList buttons;
    WhenModal([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        buttons = ButtonTexts(box);
        box.defaultButton()->click();
    });
    const int answer = service.MessageBox(QStringLiteral("Sair?"), QStringLiteral("X"), MB_YESNO | MB_DEFBUTTON2);
    SetActiveLanguage(Portuguese);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
}

class TF_Modal : public Form {
public:
    bool refuseOnce = false;
    QStringList events;

protected:
    void FormShow() override { events << QStringLiteral("show"); }
    void FormCloseQuery(bool& canClose) override
    {
        events << QStringLiteral("closequery");
        canClose = !refuseOnce;
        refuseOnce = false;
    }
};

TEST(QtDialogServiceTest, ShowModalRunsUntilTheResultIsAccepted)
{
    QtDialogService service;
    DialogServiceScope scope(service);
    auto* form = CreateForm<TF_Modal>();
    form->refuseOnce = true;
    WhenModal([form](QWidget& modal) {
        EXPECT_EQ(&modal, form);
        form->SetModalResult(mrOk);  // refused: stays open
        EXPECT_TRUE(form->isVisible());
        form->close();  // the close button: mrCancel, accepted
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->events,
              (QStringList{QStringLiteral("show"), QStringLiteral("closequery"), QStringLiteral("closequery")}));
    delete form;
}

// The receivables list searches as it is shown and may tell the clerk that
// nothing was found: a window closed while that message is up (its own Esc,
// a close from outside) ends its modal loop instead of leaving an invisible
// window that holds the program.
class TF_AvisaAoMostrar : public Form {
protected:
    void FormShow() override { ShowMessage(QStringLiteral("Nenhum registro encontrado.")); }
};

TEST(QtDialogServiceTest, AWindowClosedWhileItsShowHandlerWaitsEndsItsModalLoop)
{
    QtDialogService service;
    DialogServiceScope scope(service);
    auto* form = CreateForm<TF_AvisaAoMostrar>();
    WhenModal([form](QWidget& modal) {
        auto& aviso = dynamic_cast<QMessageBox&>(modal);
        form->close();
        aviso.button(QMessageBox::Ok) ? aviso.button(QMessageBox::Ok)->click() : aviso.buttons().constFirst()->click();
    });
    // Should the loop be left running, show and hide the window again so that the test ends.
    bool preso = false;
    QTimer resgate;
    resgate.setSingleShot(true);
    QObject::connect(&resgate, &QTimer::timeout, form, [form, &preso] {
        preso = true;
        form->setVisible(true);
        form->setVisible(false);
    });
    resgate.start(5000);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_FALSE(preso) << "the modal loop outlived its window";
    EXPECT_FALSE(form->isVisible());
    delete form;
}

// A message-like window (read-only texts and one OK button, as the
// missing-tax-rules warning): over the middle of its parent, the keys on its
// button, Enter for OK and Esc to leave.
TEST(QtDialogServiceTest, AModalWindowOpensOverItsParentAndAnswersEnterAndEsc)
{
    QtDialogService service;
    DialogServiceScope scope(service);
    QWidget parent;
    parent.setGeometry(120, 90, 560, 380);
    parent.show();
    auto* form = new Form(&parent);
    form->resize(240, 120);
    auto* text = new QLineEdit(QStringLiteral("Regra não localizada"), form);
    text->setReadOnly(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), form);
    ok->move(0, 40);
    On(ok, &QPushButton::clicked, [form] { form->SetModalResult(mrOk); });

    struct Caso {
        Qt::Key key;
        ModalResult result;
    };
    for (const Caso caso : {Caso{Qt::Key_Return, mrOk}, Caso{Qt::Key_Escape, mrCancel}}) {
        QPoint centre, parentCentre;
        QWidget* focused = nullptr;
        WhenModal([&](QWidget& modal) {
            QCoreApplication::processEvents();
            centre = modal.frameGeometry().center();
            parentCentre = parent.frameGeometry().center();
            focused = QApplication::focusWidget();
            if (caso.key == Qt::Key_Escape)
                text->setFocus();  // Esc reaches the window from any control
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &modal, caso.key);
        });
        EXPECT_EQ(form->ShowModal(), caso.result);
        EXPECT_LE((centre - parentCentre).manhattanLength(), 2);
        EXPECT_EQ(focused, ok);
    }
    delete form;
}

// Esc on an open drop-down closes the drop-down and leaves the window under
// it alone, although the window's Esc shortcut (Sair) closes it otherwise:
// the list hides itself while the key is being offered to shortcuts.
TEST(QtDialogServiceTest, EscOnAnOpenDropDownClosesOnlyTheDropDown)
{
    QtDialogService service;
    DialogServiceScope scope(service);
    auto* form = new Form();
    form->resize(300, 120);
    auto* combo = new QComboBox(form);
    combo->addItems({QStringLiteral("Documento"), QStringLiteral("Chave de Acesso"), QStringLiteral("Nome Emitente")});
    auto* sair = new QAction(form);
    sair->setShortcut(QKeySequence(Qt::Key_Escape));
    sair->setShortcutContext(Qt::WindowShortcut);
    form->addAction(sair);
    int saidas = 0;
    On(sair, &QAction::triggered, [&] {
        ++saidas;
        form->SetModalResult(mrCancel);
    });
    bool listaAberta = false, listaFechou = false, janelaFicou = false;
    WhenModal([&](QWidget&) {
        form->activateWindow();
        QCoreApplication::processEvents();
        combo->setFocus();
        combo->showPopup();
        QCoreApplication::processEvents();
        listaAberta = QApplication::activePopupWidget() != nullptr;
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);  // where the system sends it
        QCoreApplication::processEvents();
        listaFechou = QApplication::activePopupWidget() == nullptr;
        janelaFicou = form->isVisible();
        form->SetModalResult(mrOk);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(listaAberta);
    EXPECT_TRUE(listaFechou);
    EXPECT_TRUE(janelaFicou);
    EXPECT_EQ(saidas, 0);

    // With the list closed, Esc is the window's again.
    WhenModal([&](QWidget&) {
        form->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(saidas, 1);
    delete form;
}

// Without an active window (no window manager has activated the modal window
// yet, or there is none), a message opens over the modal window being shown
// instead of the screen's middle.
TEST(QtDialogServiceTest, AMessageWithoutAnActiveWindowOpensOverTheModalWindow)
{
    QtDialogService service;
    DialogServiceScope scope(service);
    auto* form = new Form();
    form->resize(300, 200);
    QWidget* sobre = nullptr;
    WhenModal([&](QWidget&) {
        QApplication::setActiveWindow(nullptr);
        WhenModal([&](QWidget& caixa) {
            sobre = caixa.parentWidget();
            dynamic_cast<QMessageBox&>(caixa).buttons().constFirst()->click();
        });
        ShowMessage(QStringLiteral("Arquivo gerado!"));
        form->SetModalResult(mrOk);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(sobre, form);
    delete form;
}

}  // namespace
