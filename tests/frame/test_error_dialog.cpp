#include "tests/frame/FrameFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/testing/FalhasAtravesDoQt.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/U_Erro.h"
#include "src/foundation/forms/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/report/Report.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "tests/support/SessaoConcorrente.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using platform::ui::testing::ScriptedDialogs;

class ErrorDialogTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Attach();
    }

    // The database error of inserting a duplicate key.
    platform::EDatabaseError ConstraintError()
    {
        Host("CREATE TABLE IF NOT EXISTS teste_erro (codigo integer CONSTRAINT pk_teste_erro PRIMARY KEY)");
        Host("INSERT INTO teste_erro VALUES (1) ON CONFLICT DO NOTHING");
        platform::db::Query query(&Data_Base());
        query.SQL().Add("INSERT INTO teste_erro VALUES (1)");
        try {
            query.ExecSQL();
        } catch (const platform::EDatabaseError& e) {
            return e;
        }
        ADD_FAILURE() << "no error";
        return platform::EDatabaseError("none");
    }
};

TEST_F(ErrorDialogTest, ShowsTheServersSentenceAndCopiesBothTexts)
{
    Host("INSERT INTO korva.mensagem_restricao VALUES ('pk_teste_erro', 'Código já cadastrado.')");
    const auto error = ConstraintError();
    ScriptedDialogs dialogs;
    QString shown;
    dialogs->AnswerModal([&shown](platform::ui::Form& form) {
        shown = static_cast<TF_Erro&>(form).Memo1->toPlainText();
        return platform::ui::mrOk;
    });
    platform::ui::Application::Instance().HandleException(nullptr, error);

    EXPECT_EQ(shown, "Código já cadastrado.");
    EXPECT_EQ(F_Erro->sMensagemTecnica, error.Message());
    F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(dialogs->ClipboardText(), "****** Mensagem Exibida ******\nCódigo já cadastrado.\n\n"
                                        "****** Mensagem Técnica ******\n"
                                            + error.Message());
}

// Esc closes the box like its button.
TEST_F(ErrorDialogTest, EscClosesTheBox)
{
    ScriptedDialogs dialogs;
    bool aberta = true;
    dialogs->AnswerModal([&aberta](platform::ui::Form& form) {
        auto& erro = static_cast<TF_Erro&>(form);
        erro.Memo1->setFocus();
        QTest::keyClick(erro.Memo1, Qt::Key_Escape);
        aberta = erro.IsShowingModal();
        return platform::ui::mrNone;
    });
    platform::ui::Application::Instance().HandleException(nullptr, platform::Exception(QStringLiteral("Falhou.")));
    EXPECT_FALSE(aberta);
    EXPECT_EQ(F_Erro->GetModalResult(), platform::ui::mrOk);
}

TEST_F(ErrorDialogTest, PlainTextPassesThroughAndAnEmptySentenceStillShowsTheDialog)
{
    ScriptedDialogs dialogs;
    QString shown = "not shown";
    dialogs->AnswerModal([&shown](platform::ui::Form& form) {
        shown = static_cast<TF_Erro&>(form).Memo1->toPlainText();
        return platform::ui::mrOk;
    });
    F_Erro->Translate(nullptr, platform::Exception("Saldo insuficiente"));
    EXPECT_EQ(shown, "Saldo insuficiente");

    dialogs->AnswerModal([&shown](platform::ui::Form& form) {
        shown = static_cast<TF_Erro&>(form).Memo1->toPlainText();
        return platform::ui::mrOk;
    });
    F_Erro->Translate(nullptr, platform::Exception(""));
    EXPECT_EQ(shown, "");
    F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(dialogs->ClipboardText(),
              "****** Mensagem Exibida ******\n\n\n****** Mensagem Técnica ******\n");
}

TEST_F(ErrorDialogTest, SilentAbortNeverReachesTheDialog)
{
    ScriptedDialogs dialogs;  // any dialog would fail: none is scripted
    platform::ui::Application::Instance().HandleException(nullptr, platform::EAbort());
    EXPECT_TRUE(dialogs->Shown().empty());
    EXPECT_TRUE(dialogs->Failures().isEmpty());
}

TEST_F(ErrorDialogTest, AccountingErrorWithoutInconsistenciesShowsNothingAndClearsTheState)
{
    Host("SELECT set_config('korva.ctb_pendencia', '[]', false)");
    ScriptedDialogs dialogs;
    F_Erro->Translate(nullptr, platform::Exception("ORA-20001: CTB_ONLINE falhou"));
    EXPECT_TRUE(dialogs->Shown().empty());
    EXPECT_TRUE(dialogs->Failures().isEmpty());
    EXPECT_EQ(Host("SELECT current_setting('korva.ctb_pendencia', true)"), "");
    EXPECT_EQ(F_Erro->sMensagemTecnica, "");
}

TEST_F(ErrorDialogTest, AccountingErrorListsTheInconsistenciesThenClearsThem)
{
    Host("CALL pkg_inconsistencia_contabil.registra('NFE', 10, 'NF 123', 'Conta contábil não encontrada')");
    Host("CALL pkg_inconsistencia_contabil.registra('NFE', 11, 'NF 124', 'Histórico inválido')");
    ScriptedDialogs dialogs;
    int rows = 0;
    dialogs->AnswerModal([&rows](platform::ui::Form& form) {
        auto& window = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(form);
        rows = window.Q_Inconsistencia.RecordCount();
        return platform::ui::mrOk;
    });
    F_Erro->Translate(nullptr, platform::Exception("CTB_ONLINE"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(Host("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_EQ(Host("SELECT current_setting('korva.ctb_pendencia', true)"), "");
}

TEST_F(ErrorDialogTest, WhenTheListCannotShowTheFirstErrorIsStillShownAndTheStateCleared)
{
    Host("CALL pkg_inconsistencia_contabil.registra('NFE', 10, 'NF 123', 'x')");
    ScriptedDialogs dialogs;
    dialogs->AnswerModal([](platform::ui::Form&) -> platform::ui::ModalResult {
        throw platform::Exception("falha ao mostrar");
    });
    QString shown;
    dialogs->AnswerModal<TF_Erro>([&shown](TF_Erro& erro) {
        shown = erro.Memo1->toPlainText();
        return platform::ui::mrOk;
    });
    EXPECT_NO_THROW(F_Erro->Translate(nullptr, platform::Exception("ORA-20001: CTB_ONLINE lançamento sem conta")));
    EXPECT_EQ(shown, "ORA-20001: CTB_ONLINE lançamento sem conta");
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains("falha ao mostrar")) << F_Erro->sMensagemTecnica.toStdString();
    EXPECT_EQ(Host("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_EQ(Host("SELECT current_setting('korva.ctb_pendencia', true)"), "");
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErrorDialogTest, TheHandlerClearsOnlyItsOwnSessionsInconsistencies)
{
    // Another clerk's posting failed too and is still listing its rows.
    korva::test::SessaoConcorrente outro;
    outro.Executa("CALL pkg_inconsistencia_contabil.registra('NFE', 77, 'NF 777', 'do outro');"
                  "CALL pkg_inconsistencia_contabil.grava_inconsistencia()");
    Host("CALL pkg_inconsistencia_contabil.registra('NFE', 10, 'NF 123', 'nossa')");
    ScriptedDialogs dialogs;
    int rows = 0;
    dialogs->AnswerModal<TF_ProcessarContabilizacaoInconsistencia>([&rows](TF_ProcessarContabilizacaoInconsistencia& w) {
        rows = w.Q_Inconsistencia.RecordCount();
        return platform::ui::mrOk;
    });
    F_Erro->Translate(nullptr, platform::Exception("CTB_ONLINE"));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(outro.Valor("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao"), "1");
    EXPECT_EQ(outro.Valor("SELECT documento FROM korva_fis.inconsistencia_contabilizacao"), "NF 777");
}

TEST_F(ErrorDialogTest, TheInconsistencyWindowCountsItsRowsAndPrintsTheWholeDescriptions)
{
    Host("SELECT set_config('korva.agora', '2024-03-05 09:30:00', false)");
    const QString longa = QString(240, u'a') + QStringLiteral("0123456789FIM");
    for (const auto& [chave, texto] : {std::pair<int, QString>{10, longa}, {11, QStringLiteral("Histórico inválido")},
                                       {12, QStringLiteral("Conta inativa")}})
        Host(QStringLiteral("CALL pkg_inconsistencia_contabil.registra('NFE', %1, 'NF %1', '%2')").arg(chave).arg(texto)
                 .toStdString());
    ScriptedDialogs dialogs;
    QString rodape, periodo, empresa, naGrade;
    QStringList impresso;
    bool imprimiu = false;
    dialogs->AnswerModal<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& w) {
        rodape = w.cxGrid1->Footer().Text(0);
        periodo = w.sPeriodoContabil;
        empresa = w.sEmpresaContabil;
        w.Q_Inconsistencia.First();
        naGrade = w.Q_Inconsistencia.FieldByName("DESCRICAO")->AsString();
        w.ImprimeNaImpressora = [&](platform::report::Report& r) {
            imprimiu = true;
            for (int p = 0; p < r.PageCount(); ++p)
                for (const auto& item : r.LaidOut(p).items)
                    if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                        impresso << t->text;
        };
        EXPECT_EQ(w.B_Imprime->text(), "&Imprime");
        w.B_Imprime->click();
        return platform::ui::mrOk;
    });
    F_Erro->Translate(nullptr, platform::Exception("CTB_ONLINE"));
    EXPECT_EQ(rodape, "Total:3");
    EXPECT_EQ(periodo, "05/03/2024 a 05/03/2024");
    EXPECT_EQ(naGrade.size(), 250);
    EXPECT_TRUE(imprimiu);
    const QString texto = impresso.join(u' ');
    EXPECT_TRUE(texto.contains("0123456789FIM")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Relação Inconsistências Contabilização"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Período: 05/03/2024 a 05/03/2024"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Empresa: ") + empresa)) << texto.toStdString();
}

// A slot connected the plain Qt way, a timer and a key handler of a window:
// whatever escapes reaches the error window through the application's
// notify, and the program goes on (the same button works again).
TEST_F(ErrorDialogTest, ExceptionsEscapingAnyHandlerOfAWindowReachTheErrorWindow)
{
    const platform::ui::testing::FalhasAtravesDoQt deProposito;
    ScriptedDialogs dialogs;
    QStringList shown;
    const auto record = [&shown](platform::ui::Form& form) {
        shown << static_cast<TF_Erro&>(form).Memo1->toPlainText();
        return platform::ui::mrOk;
    };
    platform::ui::Form window;
    auto* button = new QPushButton(QStringLiteral("Falha"), &window);
    auto* edit = new QLineEdit(&window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, &window, [&clicks] {
        ++clicks;
        throw platform::Exception(QStringLiteral("Categoria inexistente."));
    });
    QObject::connect(edit, &QLineEdit::returnPressed, &window,
                     [] { throw std::runtime_error("falha do Enter"); });
    window.show();

    for (int i = 0; i < 2; ++i) {
        dialogs->AnswerModal(record);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    dialogs->AnswerModal(record);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    dialogs->AnswerModal(record);
    QTimer::singleShot(0, &window, [] { throw platform::Exception(QStringLiteral("do relógio")); });
    QTest::qWait(20);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Categoria inexistente."), QStringLiteral("Categoria inexistente."),
                                  QStringLiteral("falha do Enter"), QStringLiteral("do relógio")}));
    EXPECT_TRUE(dialogs->Failures().isEmpty());
    EXPECT_FALSE(button->isDown());
}

// Shown to a person: a framed window over the middle of the window that
// failed, the keys on its "&OK", and Enter closes it.
TEST_F(ErrorDialogTest, ThePersonsErrorWindowIsFramedCentredAndAnswersEnter)
{
    platform::ui::QtDialogService pessoas;
    platform::ui::DialogServiceScope escopo(pessoas);
    QWidget janela;
    janela.setGeometry(20, 30, 500, 360);
    janela.show();
    janela.activateWindow();
    QCoreApplication::processEvents();
    bool semMoldura = true;
    QWidget* foco = nullptr;
    QPoint centro;
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no error window";
            return;
        }
        semMoldura = modal->windowFlags().testFlag(Qt::FramelessWindowHint);
        foco = QApplication::focusWidget();
        centro = modal->frameGeometry().center();
        QTest::keyClick(foco ? foco : modal, Qt::Key_Return);
        if (QApplication::activeModalWidget() == modal) {
            ADD_FAILURE() << "Enter left it open";
            modal->hide();
        }
    });
    F_Erro->Translate(&janela, platform::Exception(QStringLiteral("Falhou.")));
    EXPECT_FALSE(semMoldura);
    EXPECT_EQ(foco, F_Erro->SpeedButton1);
    EXPECT_LE((centro - janela.frameGeometry().center()).manhattanLength(), 2);
}
