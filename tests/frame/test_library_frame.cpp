#include "tests/frame/FrameFixture.h"

#include "platform/ui/Translator.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/U_Erro.h"

using platform::ui::mrNone;
using platform::ui::testing::ScriptedDialogs;

namespace {

QDateTime At(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss"); }
}  // namespace

using DBSyncTest = FrameFixture;

TEST_F(DBSyncTest, ReadsTheMarkedRowsInOrderAndDeletesOnlyThem)
{
    Host("INSERT INTO korva.korva_session (name, n_value, c_value) VALUES "
         "('*BDE*USER NAME', 2, 'supervisor'),"
         "('*BDE*SERVER NAME', 1, 'korva_demo'),"
         "('*BDE*OPTIONS', 3, 'a=b=c'),"
         "('*BDE*DEFAULT*BDE* COMPANY', 4, '7'),"
         "('*BDE*USER NAME', 5, 'segundo'),"
         "('OTHER*BDE*ROW', 0, 'kept')");
    Attach();

    const QStringList expected = {"SERVER NAME=korva_demo", "USER NAME=supervisor", "OPTIONS=a=b=c",
                                  "DEFAULT COMPANY=7", "USER NAME=segundo"};
    auto& database = DataModule_Library->Database1;
    EXPECT_EQ(database.Params(), expected);
    EXPECT_EQ(database.ParamValue("OPTIONS"), "a=b=c");
    EXPECT_EQ(database.ParamValue("USER NAME"), "supervisor");
    EXPECT_EQ(database.Handle(), host_);
    EXPECT_EQ(Host("SELECT string_agg(name, ',') FROM korva.korva_session"), "OTHER*BDE*ROW");
}

TEST_F(DBSyncTest, WithoutRowsTheParametersAreEmptyAndTheLanguagePortuguese)
{
    platform::ui::SetActiveLanguage(3);
    Attach();
    EXPECT_TRUE(DataModule_Library->Database1.Params().isEmpty());
    EXPECT_EQ(platform::ui::ActiveLanguage(), 1);
}

TEST_F(DBSyncTest, LanguageSelectsTheInterfaceLanguage)
{
    const struct {
        const char* value;
        int language;
    } cases[] = {{"3", 3}, {"2", 2}, {"1", 1}, {"x", 1}, {"", 1}, {"9", 1}};
    for (const auto& c : cases) {
        Host(std::string("INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '")
             + c.value + "')");
        Attach();
        EXPECT_EQ(platform::ui::ActiveLanguage(), c.language) << "LANGUAGE=" << c.value;
    }
    Host("INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '3')");
    Attach();
    EXPECT_EQ(platform::ui::Translate("Fechar"), "Close");
    platform::ui::SetActiveLanguage(1);
}

TEST_F(DBSyncTest, AFailedReadKeepsTheConnectionAttachedWithItsParameters)
{
    Attach();
    DataModule_Library->Database1.Params() = QStringList{"LANGUAGE=2"};
    Host("ALTER TABLE korva.korva_session RENAME TO korva_session_fora");
    EXPECT_THROW(Attach(), std::exception);
    Host("ALTER TABLE korva.korva_session_fora RENAME TO korva_session");
    EXPECT_EQ(DataModule_Library->Database1.Handle(), host_);
    EXPECT_EQ(DataModule_Library->Database1.Params(), QStringList{"LANGUAGE=2"});
}

class ShowLibraryFormTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Attach();
        Host("SELECT set_config('korva.agora', '2026-03-10 12:00:00', false)");
    }

    // Shows a fresh window modally with the local clock at `local`; true when it was shown.
    bool ShowModalAt(const char* local, ScriptedDialogs& dialogs)
    {
        platform::Clock::Pin(At(local));
        bool shown = false;
        dialogs->AnswerModal([&shown](platform::ui::Form&) {
            shown = true;
            return platform::ui::mrOk;
        });
        auto* window = platform::ui::CreateForm<platform::ui::Form>(nullptr);
        frame::ShowLibraryForm(window, true);
        EXPECT_EQ(window, nullptr) << "a modal window is freed after showing";
        if (!shown)
            dialogs->ClearAnswers();
        return shown;
    }
};

TEST_F(ShowLibraryFormTest, ModalWindowNeedsTheClocksWithinAnEighthOfADay)
{
    const struct {
        const char* local;
        bool shown;
    } cases[] = {
        {"2026-03-10 12:00:00", true},  {"2026-03-10 09:00:00", true},  {"2026-03-10 15:00:00", true},
        {"2026-03-10 08:59:59", false}, {"2026-03-10 15:00:01", false}, {"2026-03-12 12:00:00", false},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        EXPECT_EQ(ShowModalAt(c.local, dialogs), c.shown) << c.local;
        if (c.shown)
            EXPECT_TRUE(dialogs->Texts().isEmpty());
        else
            EXPECT_EQ(dialogs->Texts(),
                      QStringList{"Data/hora do servidor é muito diferente do computador local."});
    }
}

TEST_F(ShowLibraryFormTest, ModelessWindowIsShownWhateverTheClocks)
{
    ScriptedDialogs dialogs;
    platform::Clock::Pin(At("2030-01-01 00:00:00"));
    auto* window = platform::ui::CreateForm<platform::ui::Form>(nullptr);
    platform::ui::Form* kept = window;
    frame::ShowLibraryForm(window, false);
    EXPECT_EQ(window, kept);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    delete window;
}

TEST_F(ShowLibraryFormTest, LibExitFreesTheSharedDialogsAndTheDataModule)
{
    EXPECT_NE(F_Erro, nullptr);
    frame::LibExit();
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    frame::LibInit();  // TearDown exits again
}
