/*
 * Tests the scripted dialog service, which answers boxes from a queue and records what was shown,
 * together with the functions that build message requests and file filters. A typical test queues
 * its answers first, calls free functions such as MessageDlg, and then reads back the recorded
 * boxes. Those functions find the service through Dialogs(), which is shared by the whole process,
 * so a service is installed for the length of a scope and the previous one comes back afterwards.
 * Tests that expect a scripting error install a ScriptedDialogService through DialogServiceScope,
 * because the ScriptedDialogs guard would turn that error into a test failure.
 */
#include "platform/ui/DialogService.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/testing/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

TEST(ScriptedDialogsTest, MessageDlgRecordsTheBoxAndAnswersFromTheQueue)
{
    ScriptedDialogs dialogs;
    dialogs->Answer(mrYes);
    dialogs->Answer(mrCancel);
    EXPECT_EQ(MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo), mrYes);
    EXPECT_EQ(MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation,
                         mbYes | mbNo | mbCancel),
              mrCancel);
    // Fatal, because the indexing below needs the recorded boxes to exist.
    ASSERT_EQ(dialogs->Shown().size(), 2u);
    const ShownDialog& first = dialogs->Shown()[0];
    EXPECT_EQ(first.kind, DialogKind::MessageDlg);
    // MessageDlg is given no caption; the recorded one comes from the type, here mtConfirmation in
    // Portuguese.
    EXPECT_EQ(first.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(first.type, mtConfirmation);
    EXPECT_EQ(first.buttons, mbYesNo);
    EXPECT_EQ(first.answer, mrYes);
    EXPECT_EQ(dialogs->Texts(), (QStringList{QStringLiteral("Deseja excluir registro?"),
                                             QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
}

// What the user does while a box is up runs before the box's answer, and its
// own questions take the answers queued after it.
TEST(ScriptedDialogsTest, MeanwhileRunsWhileTheBoxIsUp)
{
    ScriptedDialogs dialogs;
    QStringList order;
    // "Primeira?" takes mrYes and runs this callback before returning; the callback asks
    // "Segunda?", which takes the mrNo queued next. The mrNo therefore has to be in the queue
    // before the outer MessageDlg call starts.
    dialogs->Answer(mrYes, [&] {
        order << QStringLiteral("meanwhile");
        EXPECT_EQ(MessageDlg(QStringLiteral("Segunda?"), mtConfirmation, mbYesNo), mrNo);
    });
    dialogs->Answer(mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Primeira?"), mtConfirmation, mbYesNo), mrYes);
    order << QStringLiteral("answered");
    EXPECT_EQ(order, (QStringList{QStringLiteral("meanwhile"), QStringLiteral("answered")}));
    // The outer box is recorded before its callback runs, so "Primeira?" comes first although it
    // is answered last.
    EXPECT_EQ(dialogs->Texts(), (QStringList{QStringLiteral("Primeira?"), QStringLiteral("Segunda?")}));
}

TEST(ScriptedDialogsTest, SingleButtonBoxesAnswerThemselves)
{
    ScriptedDialogs dialogs;
    // Stays queued while three one-button boxes go by. Had one of them consumed it, the final
    // Yes/No question would find the queue empty and throw.
    dialogs->Answer(mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), mtWarning, mbOK),
              mrOk);
    ShowMessage(QStringLiteral("Exportação do grid concluída."));
    EXPECT_EQ(MessageBox(QStringLiteral("Informe o banco!"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING), IDOK);
    EXPECT_EQ(MessageDlg(QStringLiteral("Confirma?"), mtConfirmation, mbYesNo), mrNo) << "the queued answer was kept";
    ASSERT_EQ(dialogs->Shown().size(), 4u);
    EXPECT_EQ(dialogs->Shown()[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(dialogs->Shown()[1].kind, DialogKind::ShowMessage);
    EXPECT_EQ(dialogs->Shown()[1].caption, QStringLiteral("test_platform_ui"));
    // This box was described by MessageBox flags, yet it is recorded with a type: MB_ICONWARNING
    // becomes mtWarning.
    EXPECT_EQ(dialogs->Shown()[2].type, mtWarning);
}

TEST(ScriptedDialogsTest, QuestionWithoutAnswerFailsNamingIt)
{
    ScriptedDialogService service;
    DialogServiceScope scope(service);
    try {
        MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo);
        // Reached only if the question returned normally.
        FAIL() << "no exception";
    } catch (const ScriptedDialogError& e) {
        EXPECT_NE(std::string(e.what()).find("Deseja excluir registro?"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no answer"), std::string::npos) << e.what();
    }
    // The error is kept in the service as well as thrown, so it can still be reported when the
    // calling code swallows the exception.
    EXPECT_EQ(service.Failures().size(), 1);
}

TEST(ScriptedDialogsTest, AnswersOfTheWrongKindOrButtonFail)
{
    ScriptedDialogService service;
    DialogServiceScope scope(service);
    // A queued path cannot answer a message box, and the failure text names the kind of answer
    // that was found instead.
    service.AnswerFile(QStringLiteral("/tmp/a.xlsx"));
    EXPECT_THROW(MessageDlg(QStringLiteral("Confirma?"), mtConfirmation, mbYesNo), ScriptedDialogError);
    EXPECT_TRUE(service.Failures().last().contains(QStringLiteral("AnswerFile")));
    // Empties the queue so that the next question meets mrOk first, whatever the failed question
    // did with the path.
    service.ClearAnswers();
    // Right kind of answer this time, but the box offers just Yes and No.
    service.Answer(mrOk);
    EXPECT_THROW(MessageDlg(QStringLiteral("Confirma?"), mtConfirmation, mbYesNo), ScriptedDialogError);
    EXPECT_TRUE(service.Failures().last().contains(QStringLiteral("none of its buttons")));
}

TEST(ScriptedDialogsTest, GuardReportsUnaskedAnswersAndUnscriptedQuestions)
{
    // The macro passes if the block produces exactly one non-fatal failure containing the given
    // text. The guard has to live inside the block, so that its destructor reports the leftover
    // answer while failures are being intercepted.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs->Answer(mrYes);
        },
        "never asked for: Answer(mrYes)");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            try {
                // Throws for want of an answer. The exception is dropped on purpose: the guard
                // must still make the test fail.
                MessageBox(QStringLiteral("Sair?"), QStringLiteral("X"), MB_YESNO);
            } catch (const ScriptedDialogError&) {
            }
        },
        "Unscripted dialog: MessageBox \"X\" \"Sair?\"");
}

TEST(ScriptedDialogsTest, GuardRestoresThePreviousService)
{
    // Compared by address at the end, to show that the nested guards leave the installed service
    // as they found it.
    DialogService* before = &Dialogs();
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            EXPECT_EQ(&Dialogs(), &*inner);
        }
        // Closing the inner guard brings back the outer one, not the default service, so guards
        // nest like a stack.
        EXPECT_EQ(&Dialogs(), &*outer);
    }
    EXPECT_EQ(&Dialogs(), before);
    // Without a scripted service the people's one is in use.
    DialogService* installed = InstallDialogService(nullptr);
    EXPECT_NE(dynamic_cast<QtDialogService*>(&Dialogs()), nullptr);
    // InstallDialogService returned the service it replaced; putting it back keeps the swap from
    // leaking into later tests.
    InstallDialogService(installed);
    EXPECT_EQ(&Dialogs(), before);
}

TEST(ScriptedDialogsTest, InputQueryAnswers)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerInput(QStringLiteral("1234"));
    dialogs->CancelInput();
    // Starts with a value different from the queued one, so that "1234" can only have come through
    // the reference.
    QString value = QStringLiteral("0");
    EXPECT_TRUE(InputQuery(QStringLiteral("Senha"), QStringLiteral("Informe a senha"), value));
    EXPECT_EQ(value, QStringLiteral("1234"));
    EXPECT_FALSE(InputQuery(QStringLiteral("Senha"), QStringLiteral("Informe a senha"), value));
    EXPECT_EQ(value, QStringLiteral("1234")) << "a cancelled input leaves the value alone";
    EXPECT_EQ(dialogs->Shown()[0].kind, DialogKind::InputQuery);
    EXPECT_EQ(dialogs->Shown()[0].text, QStringLiteral("Informe a senha"));
}

TEST(ScriptedDialogsTest, FileDialogsAnswerPathsAndSaveAddsTheDefaultExtension)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerFile(QStringLiteral("/tmp/dados"));
    dialogs->AnswerFile(QStringLiteral("/tmp/dados.xls"));
    // A null path plays the user cancelling: OpenFileName returns an empty name and the box is
    // recorded with mrCancel.
    dialogs->AnswerFile(QString());
    dialogs->AnswerFile(QStringLiteral("/tmp/xml"));
    // The last field is the default extension, written without a dot. "/tmp/dados" has no
    // extension and becomes "/tmp/dados.xlsx", while "/tmp/dados.xls" keeps its own although it
    // differs from the default.
    const FileDialogRequest save{QStringLiteral("Exportar dados do grid"),
                                 QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"), {}, {},
                                 QStringLiteral("xlsx")};
    EXPECT_EQ(SaveFileName(save), QStringLiteral("/tmp/dados.xlsx"));
    EXPECT_EQ(SaveFileName(save), QStringLiteral("/tmp/dados.xls"));
    EXPECT_EQ(OpenFileName({QStringLiteral("Anexo"), QStringLiteral("Todos|*.*"), {}, {}, {}}), QString());
    EXPECT_EQ(SelectDirectory(QStringLiteral("Selecione uma pasta")), QStringLiteral("/tmp/xml"));
    EXPECT_EQ(dialogs->Shown()[0].caption, QStringLiteral("Exportar dados do grid"));
    EXPECT_EQ(dialogs->Shown()[2].answer, mrCancel);
    EXPECT_EQ(dialogs->Shown()[3].kind, DialogKind::SelectFolder);
}

TEST(ScriptedDialogsTest, ClipboardIsKeptByTheService)
{
    ScriptedDialogs dialogs;
    SetClipboardText(QStringLiteral("****** Mensagem Exibida ******"));
    EXPECT_EQ(ClipboardText(), QStringLiteral("****** Mensagem Exibida ******"));
}

// One row of the table below: the flags passed in, then the button set, type and default button
// they must produce.
struct BoxCase {
    unsigned flags;
    MsgDlgButtons buttons;
    MsgDlgType type;
    MsgDlgBtn defaultButton;
};

TEST(MessageBoxRequestTest, FlagsGiveButtonsIconAndDefault)
{
    // Without an MB_DEFBUTTON flag the first button is the default, so MB_ABORTRETRYIGNORE gives
    // mbAbort. MB_DEFBUTTON3 on Yes, No, Cancel picks the third, mbCancel. A row without an icon
    // flag gives mtCustom.
    const BoxCase cases[] = {
        {MB_OK, mbOK, mtCustom, mbOK},
        {MB_OKCANCEL | MB_ICONINFORMATION, mbOKCancel, mtInformation, mbOK},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, mbAbortRetryIgnore, mtError, mbAbort},
        {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3, mbYesNoCancel, mtConfirmation, mbCancel},
        {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, mbYesNo, mtWarning, mbNo},
        {MB_RETRYCANCEL | MB_ICONSTOP, mbRetry | mbCancel, mtError, mbRetry},
    };
    for (const auto& c : cases) {
        const MessageRequest r = MessageBoxRequest(QStringLiteral("t"), QStringLiteral("c"), c.flags);
        // The flags are printed in hex so that a failure shows which row it belongs to.
        EXPECT_EQ(r.ButtonSet(), c.buttons) << std::hex << c.flags;
        EXPECT_EQ(r.type, c.type) << std::hex << c.flags;
        EXPECT_EQ(r.defaultButton, c.defaultButton) << std::hex << c.flags;
    }
}

TEST(MessageDlgRequestTest, DefaultAndEscapeButtonsFollowTheButtonSet)
{
    const MessageRequest yesNo = MessageDlgRequest({}, mtConfirmation, mbYesNo);
    EXPECT_EQ(yesNo.defaultButton, mbYes);
    // Esc goes to No when the set has no Cancel; with Cancel present, as in the next request, it
    // goes to Cancel.
    EXPECT_EQ(yesNo.cancelButton, mbNo);
    EXPECT_EQ(yesNo.buttons, (QList<MsgDlgBtn>{mbYes, mbNo}));
    // Combined in reverse on purpose: a flag set carries no order, so the list comes out in the
    // fixed order Yes, No, Cancel.
    const MessageRequest three = MessageDlgRequest({}, mtConfirmation, mbCancel | mbNo | mbYes);
    EXPECT_EQ(three.buttons, (QList<MsgDlgBtn>{mbYes, mbNo, mbCancel}));
    EXPECT_EQ(three.cancelButton, mbCancel);
    // An empty set still yields an OK button, so the box has something to close it with.
    const MessageRequest none = MessageDlgRequest({}, mtError, {});
    EXPECT_EQ(none.buttons, QList<MsgDlgBtn>{mbOK});
    EXPECT_EQ(none.caption, QStringLiteral("Erro"));
}

TEST(QtFileFilterTest, WindowsFiltersBecomeQtFiltersMatchingBothCases)
{
    // The pattern list in the description is replaced by the real patterns, and "*.XLSX" gains its
    // lower-case twin "*.xlsx".
    EXPECT_EQ(QtFileFilter(QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS")),
              QStringLiteral("Excel XLSX (*.XLSX *.xlsx);;Excel XLS (*.XLS *.xls)"));
    // Both cases are already listed, so nothing is added and no pattern is repeated.
    EXPECT_EQ(QtFileFilter(QStringLiteral("Arquivos XML|*.xml;*.XML")), QStringLiteral("Arquivos XML (*.xml *.XML)"));
    // "*.*" turns into "*", because in Qt's wildcards the dot is literal and names without one
    // would be left out.
    EXPECT_EQ(QtFileFilter(QStringLiteral("Todos|*.*")), QStringLiteral("Todos (*)"));
    EXPECT_EQ(QtFileFilter(QStringLiteral("*.*")), QString()) << "a description without pattern is dropped";
}

}  // namespace
