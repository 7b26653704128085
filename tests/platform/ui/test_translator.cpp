/*
 * Tests the translation of the interface: texts of open windows, single lookups, dialog captions,
 * the parsing of translation tables and Qt's own texts. Portuguese text is both the source and the
 * lookup key, and a text without an entry is shown unchanged. The active language is shared by the
 * whole process, so the fixture sets Portuguese before and after its tests, and the Qt text test,
 * which has no fixture, restores it at its end. The parser tests build their own tables and do not
 * depend on the active language.
 */
#include "platform/ui/DialogTypes.h"
#include "platform/ui/Form.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/Translator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace platform::ui;

namespace {

// A window with one sample of several kinds of text: caption, label, button, tooltip, group title,
// tab and menu action. The last label holds a word that the English test expects to stay as it is.
class TF_Erro_Teste : public Form {
public:
    // Texts are written in Portuguese whatever the active language is; a window made through
    // CreateForm while English is active must nevertheless come out translated.
    TF_Erro_Teste()
    {
        SetCaption(QStringLiteral("Mensagem"));
        Label = new QLabel(QStringLiteral("Atenção"), this);
        Fechar = new QPushButton(QStringLiteral("Fechar"), this);
        // Same words as the button's text but a separate property, so it has to be translated on
        // its own.
        Fechar->setToolTip(QStringLiteral("Fechar"));
        Group = new QGroupBox(QStringLiteral("Informação"), this);
        Tabs = new QTabWidget(this);
        // The tab widget takes ownership of the page, which is why it is created without a parent.
        Tabs->addTab(new QWidget, QStringLiteral("Erro"));
        Menu = new QMenu(this);
        Copiar = Menu->addAction(QStringLiteral("Copiar informações técnicas"));
        Untranslated = new QLabel(QStringLiteral("Código"), this);
    }
    // Not owned through these pointers: the widgets are children of the form and the action
    // belongs to the menu, so they die with the form.
    QLabel* Label;
    QPushButton* Fechar;
    QGroupBox* Group;
    QTabWidget* Tabs;
    QMenu* Menu;
    QAction* Copiar;
    QLabel* Untranslated;
};

// Starts and ends its tests in Portuguese, so that a test which stops halfway in another language
// does not affect the next one.
class TranslatorTest : public ::testing::Test {
protected:
    void SetUp() override { SetActiveLanguage(Portuguese); }
    void TearDown() override { SetActiveLanguage(Portuguese); }
};

// The order here must match the expected lists in the language switching test, which are compared
// position by position.
QStringList Texts(TF_Erro_Teste& f)
{
    return {f.Caption(),         f.Label->text(),   f.Fechar->text(),     f.Fechar->toolTip(), f.Group->title(),
            f.Tabs->tabText(0), f.Copiar->text(), f.Untranslated->text()};
}

TEST_F(TranslatorTest, SwitchingLanguagesRetranslatesOpenWindowsAndBack)
{
    QPointer<TF_Erro_Teste> form = CreateForm<TF_Erro_Teste>();
    const QStringList portuguese{QStringLiteral("Mensagem"),    QStringLiteral("Atenção"),
                                 QStringLiteral("Fechar"),      QStringLiteral("Fechar"),
                                 QStringLiteral("Informação"),  QStringLiteral("Erro"),
                                 QStringLiteral("Copiar informações técnicas"), QStringLiteral("Código")};
    EXPECT_EQ(Texts(*form), portuguese);

    SetActiveLanguage(English);
    EXPECT_EQ(Texts(*form), (QStringList{QStringLiteral("Message"), QStringLiteral("Warning"), QStringLiteral("Close"),
                                         QStringLiteral("Close"), QStringLiteral("Information"), QStringLiteral("Error"),
                                         QStringLiteral("Copy technical information"), QStringLiteral("Código")}));
    // Going back must restore the exact Portuguese texts, so switching languages may not lose the
    // originals.
    SetActiveLanguage(Portuguese);
    EXPECT_EQ(Texts(*form), portuguese);
    SetActiveLanguage(Spanish);
    EXPECT_EQ(form->Caption(), QStringLiteral("Mensaje"));
    EXPECT_EQ(form->Fechar->text(), QStringLiteral("Cerrar"));
    delete form.data();
}

TEST_F(TranslatorTest, WindowCreatedInAnotherLanguageStartsTranslated)
{
    SetActiveLanguage(English);
    auto* form = CreateForm<TF_Erro_Teste>();
    EXPECT_EQ(form->Caption(), QStringLiteral("Message"));
    SetActiveLanguage(Portuguese);
    EXPECT_EQ(form->Caption(), QStringLiteral("Mensagem"));
    delete form;
}

TEST_F(TranslatorTest, TextWrittenByTheProgramBecomesTheNewOriginal)
{
    auto* form = CreateForm<TF_Erro_Teste>();
    SetActiveLanguage(English);
    // Written while English is active, yet it counts as Portuguese source text. Spanish then shows
    // "Error", the translation of "Erro", and not that of the label's first text, "Atenção".
    form->Label->setText(QStringLiteral("Erro"));
    SetActiveLanguage(Spanish);
    EXPECT_EQ(form->Label->text(), QStringLiteral("Error"));
    // Replaces the original a second time. Had "Erro" been kept, the return to Portuguese would
    // bring it back instead of this text.
    form->Label->setText(QStringLiteral("Situação: Aberta"));
    SetActiveLanguage(Portuguese);
    EXPECT_EQ(form->Label->text(), QStringLiteral("Situação: Aberta"));
    delete form;
}

TEST_F(TranslatorTest, LanguageOutsideOneToThreeIsPortuguese)
{
    struct Case {
        QString setting;
        int language;
    };
    // The setting is text: "2" is Spanish and "3" is English, with surrounding spaces ignored as
    // in " 3 ". Non-numeric, empty, negative and out-of-range values fall back to Portuguese.
    const Case cases[] = {{QStringLiteral("3"), English}, {QStringLiteral("2"), Spanish}, {QStringLiteral("x"), Portuguese},
                          {QString(), Portuguese},        {QStringLiteral("4"), Portuguese}, {QStringLiteral("0"), Portuguese},
                          {QStringLiteral("-2"), Portuguese}, {QStringLiteral(" 3 "), English}};
    for (const auto& c : cases) {
        // Begins from English in each round, so that a Portuguese result shows a real change and
        // not a setting that was ignored.
        Translator::Instance().SetActiveLanguage(QStringLiteral("3"));
        Translator::Instance().SetActiveLanguage(c.setting);
        EXPECT_EQ(ActiveLanguage(), c.language) << c.setting.toStdString();
    }
    // The integer overload follows the same fallback rule.
    SetActiveLanguage(7);
    EXPECT_EQ(ActiveLanguage(), Portuguese);
    EXPECT_EQ(Translate(QStringLiteral("Fechar")), QStringLiteral("Fechar"));
}

TEST_F(TranslatorTest, MissingTranslationGivesThePortugueseText)
{
    SetActiveLanguage(English);
    EXPECT_EQ(Translate(QStringLiteral("Deseja excluir registro?")), QStringLiteral("Deseja excluir registro?"));
    // Shows that the English table is in use; without this, the line above would also pass with an
    // empty table.
    EXPECT_EQ(Translate(QStringLiteral("Data/hora do servidor é muito diferente do computador local.")),
              QStringLiteral("The server date/time is very different from the local computer."));
}

TEST_F(TranslatorTest, ChangeIsSignalledOnlyWhenTheLanguageChanges)
{
    std::vector<int> signalled;
    const auto connection = QObject::connect(&Translator::Instance(), &Translator::LanguageChanged,
                                             [&](int language) { signalled.push_back(language); });
    SetActiveLanguage(Spanish);
    SetActiveLanguage(Spanish);
    // 9 is no known language and falls back to Portuguese. That is a change from Spanish, so it is
    // signalled, and with the resulting language rather than the 9. The repeated Spanish before it
    // gives no signal, which leaves two entries.
    SetActiveLanguage(9);
    // The lambda refers to the local vector, so it must be gone before the vector is, or a later
    // language change would write to dead memory.
    QObject::disconnect(connection);
    EXPECT_EQ(signalled, (std::vector<int>{Spanish, Portuguese}));
}

TEST_F(TranslatorTest, DialogCaptionsFollowTheLanguage)
{
    // These captions are looked up when asked for, with no window involved, so a switch shows in
    // the very next call.
    SetActiveLanguage(Spanish);
    EXPECT_EQ(ButtonCaption(mbYes), QStringLiteral("&Sí"));
    EXPECT_EQ(TypeCaption(mtWarning), QStringLiteral("Atención"));
    SetActiveLanguage(English);
    EXPECT_EQ(ButtonCaption(mbCancel), QStringLiteral("Cancel"));
    EXPECT_EQ(TypeCaption(mtConfirmation), QStringLiteral("Confirm"));
    SetActiveLanguage(Portuguese);
    EXPECT_EQ(ButtonCaption(mbNo), QStringLiteral("&Não"));
    EXPECT_EQ(TypeCaption(mtInformation), QStringLiteral("Informação"));
}

TEST(TranslationTableTest, ShippedTablesAreWellFormedAndTranslateEveryDialogText)
{
    for (const QString& name : {QStringLiteral("es"), QStringLiteral("en")}) {
        QFile file(QStringLiteral(":/korva/translations/%1.tsv").arg(name));
        // Fatal, since without the embedded file the checks below would run on an empty table.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QStringList errors;
        const auto table = TranslationTable::Parse(QString::fromUtf8(file.readAll()), &errors);
        EXPECT_EQ(errors, QStringList{}) << name.toStdString();
        // Keys are matched as written, including the "&" that marks a button's shortcut letter.
        // Find gives a null string for a key it lacks.
        for (const char* text : {"&Sim", "&Não", "Atenção", "Erro", "Informação", "Confirmação", "Mensagem",
                                 "Copiar informações técnicas", "Fechar",
                                 "Data/hora do servidor é muito diferente do computador local."})
            EXPECT_FALSE(table.Find(QString::fromUtf8(text)).isNull()) << name.toStdString() << ": " << text;
    }
}

TEST(TranslationTableTest, ParseReportsBadLinesAndUnescapes)
{
    QStringList errors;
    const auto table = TranslationTable::Parse(QStringLiteral("# comentário\r\n"
                                                              "\n"
                                                              "Linha 1\\r\\nLinha 2\tLine 1\\r\\nLine 2\r\n"
                                                              "sem tab\n"
                                                              "a\tb\tc\n"
                                                              "Fechar\tClose\n"
                                                              "Fechar\tShut\n"
                                                              "barra\\x\tbar\n"
                                                              "vazio\t\n"),
                                               &errors);
    EXPECT_EQ(table.Size(), 2);
    EXPECT_EQ(table.Find(QStringLiteral("Linha 1\r\nLinha 2")), QStringLiteral("Line 1\r\nLine 2"));
    // The first entry for a key wins; the later "Shut" is reported and dropped.
    EXPECT_EQ(table.Find(QStringLiteral("Fechar")), QStringLiteral("Close"));
    EXPECT_TRUE(table.Find(QStringLiteral("sem tab")).isNull());
    ASSERT_EQ(errors.size(), 5) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("line 4:")));
    EXPECT_TRUE(errors[2].contains(QStringLiteral("repeated")));
    EXPECT_TRUE(errors[3].contains(QStringLiteral("escape")));
}

}  // namespace

// Qt's own texts (standard buttons, file dialogs, text field menus) follow
// the interface language.
TEST(QtTranslations, QtTextsFollowTheLanguage)
{
    // One row per language, with texts that come from different places: a standard button, the
    // file dialog's catalog, the C library's error messages, the locale's month names and the file
    // icon provider.
    const struct {
        int language;
        const char* close;
        const char* lookIn;
        const char* isDir;
        const char* march;
        const char* folder;
    } casos[] = {
        {Portuguese, "Fechar", "Procurar em:", "É um diretório", "março", "Pasta"},
        {Spanish, "Cerrar", "Ver en:", "Es un directorio", "marzo", "Carpeta"},
        {English, "Close", "Look in:", "Is a directory", "March", "Folder"},
    };
    // What the program owning the application adds to Qt's catalogs.
    InstallQtTextComplements();
    // The temporary directory merely serves as an existing folder, which the icon provider must
    // describe as one.
    const QFileInfo folder(QDir::tempPath());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.language);
        SetActiveLanguage(caso.language);
        // QLocale() is the default locale, so the language switch has to set that too. Months
        // count from 1, making 3 March.
        EXPECT_EQ(QLocale().monthName(3), QString::fromUtf8(caso.march)) << "whatever the machine's locale";
        EXPECT_EQ(QFileIconProvider().type(folder), QString::fromUtf8(caso.folder));
        // Created anew in each round, after the switch, so that its button is labelled in the
        // language under test.
        QDialogButtonBox botoes(QDialogButtonBox::Close);
        EXPECT_EQ(botoes.button(QDialogButtonBox::Close)->text(), QString::fromUtf8(caso.close));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(caso.lookIn));
        // strerror belongs to the C library and not to Qt's catalogs, so the switch must reach its
        // messages as well.
        EXPECT_EQ(QString::fromLocal8Bit(std::strerror(EISDIR)), QString::fromUtf8(caso.isDir));
    }
    // No fixture does it here, and later tests would otherwise start in English, the last row's
    // language.
    SetActiveLanguage(Portuguese);
}
