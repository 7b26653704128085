/*
 * Follows the text controls, that is the edit, the memo and the date edits, through showing,
 * typing, leaving, posting and refusing. Typing puts the dataset into Edit but keeps the text in
 * the control; leaving it, posting or scrolling hands the text to the field. A value refused on
 * leaving goes to the application's handler, while one refused during Post is thrown to the
 * caller, and in both cases the edit shows the field's value again. The date tests add the
 * calendar and the return of the focus to a bad date.
 */
#include "DataControlsFixture.h"

#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/FieldText.h"

#include <QCalendarWidget>

using namespace platform::ui;
using platform::db::DataSetState;
using uidata::DataControlsTest;

namespace {

class DBEditTest : public DataControlsTest {
protected:
    // Binds a new edit to a field and adds it to the window, which owns it from then on.
    DBEdit* EditOf(const char* field)
    {
        auto* edit = new DBEdit;
        edit->SetDataSource(&source);
        edit->SetDataField(field);
        return Place(edit);
    }
};

TEST_F(DBEditTest, ShowsTheCurrentRecordAndFollowsTheCursor)
{
    DBEdit* nome = EditOf("NOME");
    DBEdit* valor = EditOf("VALOR");
    EXPECT_EQ(nome->text(), QStringLiteral("Frigorífico Sul"));
    EXPECT_EQ(valor->text(), QStringLiteral("10,5"));
    // Alignment and length limit come from the field: a number goes to the right, and NOME takes
    // 30 characters.
    EXPECT_TRUE(valor->alignment() & Qt::AlignRight);
    EXPECT_EQ(nome->maxLength(), 30);
    table.Next();
    EXPECT_EQ(nome->text(), QStringLiteral("Açougue Central"));
    EXPECT_EQ(valor->text(), QStringLiteral("3"));
    F("NOME")->Value();  // reading changes nothing
    table.Edit();
    F("NOME")->SetAsString(QStringLiteral("Outro nome"));
    EXPECT_EQ(nome->text(), QStringLiteral("Outro nome")) << "a field set by code shows at once";
}

TEST_F(DBEditTest, AValueTooLongForTheBoxShowsItsStart)
{
    DBEdit* nome = EditOf("NOME");
    // The focus goes to another box because the rule under test is about a box the user is not in.
    EditOf("VALOR")->setFocus();
    table.Next();
    EXPECT_EQ(nome->text(), QStringLiteral("Açougue Central"));
    EXPECT_EQ(nome->cursorPosition(), 0) << "an unfocused box shows the beginning of the name";
}

// The record going into Edit (a detail opened to change it) redraws the
// boxes' looks, and the long name still shows from its start.
TEST_F(DBEditTest, ALongValueStillShowsItsStartWhenTheRecordGoesIntoEdit)
{
    DBEdit* nome = EditOf("NOME");
    EditOf("VALOR")->setFocus();
    table.Next();
    table.Edit();
    EXPECT_EQ(nome->cursorPosition(), 0);
    // Leaving Edit redraws the box once more, and that must not send the cursor to the end either.
    table.Cancel();
    EXPECT_EQ(nome->cursorPosition(), 0);
}

TEST_F(DBEditTest, TypingEditsTheDataSetAndLeavingWritesTheField)
{
    DBEdit* valor = EditOf("VALOR");
    // Entering by Tab selected 10,5, so this 1 replaces it in the box while the field still holds
    // 10.5.
    Type(valor, QStringLiteral("1"));
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("VALOR")->AsFloat(), 10.5) << "nothing is written while typing";
    valor->selectAll();
    // Typed loosely on purpose: 01,50 is read as 1.5 and comes back as 1,5, which proves the box
    // is refreshed from the field.
    QTest::keyClicks(valor, QStringLiteral("01,50"));
    Leave(valor);
    EXPECT_EQ(F("VALOR")->AsFloat(), 1.5);
    EXPECT_EQ(valor->text(), QStringLiteral("1,5")) << "the written value is shown as the field gives it";
    // Leaving writes the field but does not post the record.
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DBEditTest, PostWritesTheTextBeingTyped)
{
    DBEdit* nome = EditOf("NOME");
    Enter(nome);
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("Novo Nome"));
    // The edit still has the focus, so Post has to collect the typed text before it saves the
    // record.
    table.Post();
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Novo Nome"));
    Leave(nome);
    EXPECT_EQ(table.State(), DataSetState::Browse) << "a written edit does not write again on leaving";
}

TEST_F(DBEditTest, ScrollingPostsTheTypedTextToTheRecordItWasTypedFor)
{
    DBEdit* nome = EditOf("NOME");
    Enter(nome);
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("Trocado"));
    // Next posts the record being edited before it moves. If the text were fetched after the move,
    // it would land on record 2.
    table.Next();
    EXPECT_EQ(nome->text(), QStringLiteral("Açougue Central"));
    table.First();
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Trocado"));
}

TEST_F(DBEditTest, ARefusedValueGoesToTheApplicationAndTheEditShowsTheFieldAgain)
{
    struct Case {
        const char* field;
        QString typed;
        QString shownAfter;
        // Null where the wording of the error is not checked, just that one error arrived.
        const char* message;
    };
    // Validation lets codes up to 100 through, so 500 is refused. The abc case fails earlier,
    // because it is no number.
    F("CODIGO")->OnValidate = [](platform::db::Field& f) {
        if (f.AsInteger() > 100)
            throw platform::Exception(QStringLiteral("Código inválido"));
    };
    const Case cases[] = {
        {"CODIGO", QStringLiteral("500"), QStringLiteral("1"), "Código inválido"},
        {"VALOR", QStringLiteral("abc"), QStringLiteral("10,5"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        errors.clear();
        DBEdit* edit = EditOf(c.field);
        Enter(edit);
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        // The exception does not come out of this call; it is caught on the way and ends up in
        // errors.
        Leave(edit);
        ASSERT_EQ(errors.size(), 1);
        if (c.message) {
            EXPECT_EQ(errors[0], QString::fromUtf8(c.message));
        }
        EXPECT_EQ(edit->text(), c.shownAfter);
        // AsString writes 10.5 with a point and the box shows a comma, hence the replacement
        // before comparing.
        EXPECT_EQ(F(c.field)->AsString().replace(u'.', u','), c.shownAfter);
        // The refused text is gone for good: posting writes nothing more.
        table.Post();
        EXPECT_EQ(errors.size(), 1);
    }
}

TEST_F(DBEditTest, ARefusedValueAtPostStopsThePost)
{
    F("CODIGO")->OnValidate = [](platform::db::Field& f) {
        if (f.AsInteger() > 100)
            throw platform::Exception(QStringLiteral("Código inválido"));
    };
    DBEdit* codigo = EditOf("CODIGO");
    Type(codigo, QStringLiteral("9999"));
    // Here the caller asked for the write, so the exception reaches it and the record stays in
    // Edit, with the box back at the stored 1.
    EXPECT_THROW(table.Post(), platform::Exception);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(codigo->text(), QStringLiteral("1"));
}

TEST_F(DBEditTest, NoTypingWithoutAutoEditOrOnAReadOnlyFieldOrControl)
{
    DBEdit* nome = EditOf("NOME");
    // With AutoEdit off a key press may not start an edit, so the x is dropped and the name stays
    // as it was.
    source.AutoEdit = false;
    Type(nome, QStringLiteral("x"));
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(nome->text(), QStringLiteral("Frigorífico Sul"));

    table.Edit();
    // The selection made on entering is gone by now, so the character is added at the end instead
    // of replacing the name.
    QTest::keyClicks(nome, QStringLiteral("!"));
    EXPECT_EQ(nome->text(), QStringLiteral("Frigorífico Sul!")) << "an edit started by code accepts typing";
    table.Cancel();
    EXPECT_EQ(nome->text(), QStringLiteral("Frigorífico Sul"));

    source.AutoEdit = true;
    // The control's own lock is tested with AutoEdit back on, so that nothing else can be what
    // stops the typing.
    nome->SetReadOnly(true);
    EXPECT_TRUE(nome->isReadOnly());
    Type(nome, QStringLiteral("x"));
    EXPECT_EQ(table.State(), DataSetState::Browse);

    // Now the lock is on the field alone, and the move to record 2 shows that the box goes on
    // following the cursor while it refuses keys.
    nome->SetReadOnly(false);
    F("NOME")->ReadOnly = true;
    table.Next();
    Type(nome, QStringLiteral("x"));
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(nome->text(), QStringLiteral("Açougue Central"));
}

TEST_F(DBEditTest, AClosedDataSetShowsNothingAndReopeningShowsTheRecord)
{
    // A separate table is used so that closing it leaves the fixture's own alone. The local name
    // hides the fixture's spare edit inside this test.
    platform::db::MemTable other;
    other.AddField("NOME", platform::db::FieldType::String, 10);
    other.Open();
    other.Append();
    other.FieldByName("NOME")->SetAsString(QStringLiteral("A"));
    other.Post();
    platform::db::DataSource otherSource(&other);
    auto* edit = Place(new DBEdit);
    edit->SetDataSource(&otherSource);
    edit->SetDataField("NOME");
    EXPECT_EQ(edit->text(), QStringLiteral("A"));
    other.Close();
    EXPECT_EQ(edit->text(), QString());
    // With no record to write to, the box also locks itself until the table is open again.
    EXPECT_TRUE(edit->isReadOnly());
    other.Open();  // a memory table comes back empty
    other.Append();
    other.FieldByName("NOME")->SetAsString(QStringLiteral("B"));
    other.Post();
    EXPECT_EQ(edit->text(), QStringLiteral("B"));
    // The edit belongs to the window and outlives this local source and table, so it is detached
    // before they go.
    edit->SetDataSource(nullptr);
}

TEST_F(DBEditTest, DisabledControlsDoNotRefreshUntilEnabled)
{
    DBEdit* nome = EditOf("NOME");
    table.DisableControls();
    // Two disables need two enables: the cursor is already on record 3, yet the box keeps the
    // first name until the second enable.
    table.DisableControls();
    table.Next();
    table.Next();
    EXPECT_EQ(nome->text(), QStringLiteral("Frigorífico Sul"));
    table.EnableControls();
    EXPECT_EQ(nome->text(), QStringLiteral("Frigorífico Sul")) << "the count is nested";
    table.EnableControls();
    EXPECT_EQ(nome->text(), QStringLiteral("Casa de Carnes"));
}

TEST_F(DBEditTest, ShowsTheDisplayFormatOutsideAndTheEditTextInside)
{
    // Joins the format, a colon and the number, so record 2 shows as fmt:3 and the two forms
    // cannot be confused.
    SetDisplayFormatter([](const QString& format, const QVariant& value) {
        return format + QLatin1Char(':') + QString::number(value.toDouble());
    });
    F("VALOR")->DisplayFormat = QStringLiteral("fmt");
    DBEdit* valor = EditOf("VALOR");
    table.Next();
    EXPECT_EQ(valor->text(), QStringLiteral("fmt:3"));
    Enter(valor);
    EXPECT_EQ(valor->text(), QStringLiteral("3"));
    Leave(valor);
    EXPECT_EQ(valor->text(), QStringLiteral("fmt:3"));
    // The formatter is shared by the whole program and the fixture's TearDown does not reset it.
    SetDisplayFormatter(nullptr);
}

TEST_F(DBEditTest, OnExitRunsAfterTheFieldIsWritten)
{
    DBEdit* nome = EditOf("NOME");
    QString seenInExit;
    int enters = 0;
    nome->OnEnter = [&] { ++enters; };
    // Reads the field, not the box, so it sees the new name only if the write came before the
    // handler.
    nome->OnExit = [&] { seenInExit = F("NOME")->AsString(); };
    Enter(nome);
    // Entering selected the whole name; End drops that selection, so the character is added and
    // not typed over it.
    QTest::keyClick(nome, Qt::Key_End);
    Keys(nome, QStringLiteral("!"));
    Leave(nome);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(seenInExit, QStringLiteral("Frigorífico Sul!"));
}

// Tabbing into a box selects its whole value, as a box reached by the
// keyboard does, so what is typed replaces it; a value shown in a display
// format is selected in its typing form.
TEST_F(DBEditTest, TabbingInSelectsTheValueToTypeOver)
{
    DBEdit* nome = EditOf("NOME");
    Type(nome, QStringLiteral("Casa"));
    Leave(nome);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Casa"));

    SetDisplayFormatter([](const QString& format, const QVariant& value) {
        return format + QLatin1Char(':') + QString::number(value.toDouble());
    });
    F("VALOR")->DisplayFormat = QStringLiteral("fmt");
    DBEdit* valor = EditOf("VALOR");
    // Next posts the changed name before moving, and Prior comes back to record 1, whose VALOR is
    // 10.5.
    table.Next();
    table.Prior();
    EXPECT_EQ(valor->text(), QStringLiteral("fmt:10.5"));
    Enter(valor);
    EXPECT_EQ(valor->text(), QStringLiteral("10,5"));
    // The selection must be made after the text has changed from the display form to the typing
    // form, or it would not cover the new text.
    EXPECT_EQ(valor->selectedText(), QStringLiteral("10,5"));
    // One key replaces the selected 10,5, so the field ends up as 7 and not 10,57.
    Keys(valor, QStringLiteral("7"));
    Leave(valor);
    EXPECT_EQ(F("VALOR")->AsFloat(), 7);
    SetDisplayFormatter(nullptr);
}

TEST_F(DBEditTest, AnEditOutlivingItsDataSourceLetsItGo)
{
    // Created on the heap so that it can be deleted before both the edit and the table.
    auto* owned = new platform::db::DataSource(&table);
    DBEdit* edit = Place(new DBEdit);
    edit->SetDataSource(owned);
    edit->SetDataField("NOME");
    EXPECT_EQ(edit->text(), QStringLiteral("Frigorífico Sul"));
    delete owned;
    // The edit notices the deletion, forgets the pointer and shows nothing, as it does with no
    // source.
    EXPECT_EQ(edit->DataSource(), nullptr);
    EXPECT_EQ(edit->text(), QString());
    table.Next();  // the table no longer knows the source either
    delete edit;
}

// --- memo ----------------------------------------------------------------------------

TEST_F(DataControlsTest, MemoEditsLikeAnEdit)
{
    auto* memo = Place(new DBMemo);
    memo->SetDataSource(&source);
    memo->SetDataField("OBS");
    EXPECT_EQ(memo->Text(), QStringLiteral("primeira linha"));
    table.Next();
    EXPECT_EQ(memo->Text(), QString()) << "a null memo is empty";
    Type(memo, QStringLiteral("linha 1"));
    // Return belongs to the text here and is stored as a single line feed.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("linha 2"));
    EXPECT_EQ(table.State(), DataSetState::Edit);
    // As with the edit, typing leaves the field alone; it stays null until Post collects both
    // lines.
    EXPECT_TRUE(F("OBS")->IsNull());
    table.Post();
    EXPECT_EQ(F("OBS")->AsString(), QStringLiteral("linha 1\nlinha 2"));

    source.AutoEdit = false;
    // With AutoEdit off, record 3 must stay empty and in Browse after the key press.
    table.Next();
    Type(memo, QStringLiteral("x"));
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(memo->Text(), QString());
}

// A memo over a text column stops at the column's size, typed or pasted.
TEST_F(DataControlsTest, MemoParaNoTamanhoDaColuna)
{
    platform::db::MemTable curta;
    curta.AddField("OBS", platform::db::FieldType::String, 10);
    curta.Open();
    // An empty record is enough, since the test needs somewhere to type and no starting text.
    curta.Append();
    curta.Post();
    platform::db::DataSource fonte;
    fonte.SetDataSet(&curta);
    auto* memo = Place(new DBMemo);
    memo->SetDataSource(&fonte);
    memo->SetDataField("OBS");

    // Thirteen characters are typed and the last three are dropped; the first ten stay.
    Type(memo, QStringLiteral("0123456789abc"));
    EXPECT_EQ(memo->Text(), QStringLiteral("0123456789"));
    memo->clear();
    // The text goes in as one block, as a paste would. It is cut to the ten that fit, not refused
    // whole.
    memo->insertPlainText(QString(5000, u'x'));
    EXPECT_EQ(memo->Text(), QString(10, u'x'));
    curta.Post();
    EXPECT_EQ(curta.FieldByName("OBS")->AsString(), QString(10, u'x'));
    EXPECT_TRUE(errors.isEmpty());
}

// --- date edit -------------------------------------------------------------------------

class DBDateEditTest : public DataControlsTest {
protected:
    void SetUp() override
    {
        DataControlsTest::SetUp();
        date = Place(new DBDateEdit);
        date->SetDataSource(&source);
        date->SetDataField("DATA");
    }
    // Clears the box and types the digits. The text is selected by hand because a box that already
    // has the focus gets no new selection from Enter. With an empty text the date is just erased.
    void Retype(const QString& text)
    {
        Enter(date);
        date->selectAll();
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClicks(date, text);
    }
    DBDateEdit* date = nullptr;
};

TEST_F(DBDateEditTest, ShowsDayMonthYearAndNothingForNull)
{
    EXPECT_EQ(date->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(date->Date(), QDate(2024, 3, 5));
    table.Last();
    EXPECT_FALSE(date->Date().isValid());
    // The invalid date stands for null, and the mask still shows its empty places and slashes.
    EXPECT_EQ(date->displayText(), QStringLiteral("__/__/____"));
}

TEST_F(DBDateEditTest, TypedDateIsWrittenAndAnEmptyEditStoresNull)
{
    // Digits alone are typed and the mask supplies the slashes: 01022025 reads as 01/02/2025, the
    // first of February, stored at midnight.
    Retype(QStringLiteral("01022025"));
    EXPECT_EQ(table.State(), DataSetState::Edit);
    Leave(date);
    EXPECT_EQ(F("DATA")->AsDateTime(), QDateTime(QDate(2025, 2, 1), QTime(0, 0)));
    // An erased date is a valid answer meaning null, unlike the half-typed one refused in the next
    // test.
    Retype(QString());
    table.Post();
    EXPECT_TRUE(F("DATA")->IsNull());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DBDateEditTest, AnImpossibleDateIsRefused)
{
    Retype(QStringLiteral("31022025"));
    Leave(date);
    EXPECT_EQ(errors, QStringList{QStringLiteral("'31/02/2025' não é uma data válida")});
    EXPECT_EQ(date->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(F("DATA")->AsDateTime().date(), QDate(2024, 3, 5));
    // The focus does not come back during Leave, which asserts that the edit has lost it; it
    // returns once the waiting events run.
    QApplication::processEvents();
    EXPECT_TRUE(date->hasFocus()) << "the focus stays on the refused date";
    // Twelve of March with no year: the blank places make it incomplete, so it counts as a second
    // error.
    Retype(QStringLiteral("1203"));
    Leave(date);
    EXPECT_EQ(errors.size(), 2) << "an incomplete date is refused too";
}

TEST_F(DataControlsTest, ADateEditRefusesAnImpossibleDateAndKeepsTheFocus)
{
    // This edit has no field behind it, so the refusal comes from the control itself.
    auto* date = Place(new DateEdit);
    const struct {
        // The digits typed, the date the edit should then hold, and the message expected, null
        // where the entry is accepted.
        const char* typed;
        QDate date;
        const char* refusal;
    } casos[] = {
        {"29022024", QDate(2024, 2, 29), nullptr},
        {"", QDate(), nullptr},
        {"31022026", QDate(), "'31/02/2026' não é uma data válida"},
        {"29022025", QDate(), "'29/02/2025' não é uma data válida"},
        {"1203", QDate(), "'12/03/' não é uma data válida"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.typed);
        errors.clear();
        Enter(date);
        date->selectAll();
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClicks(date, QString::fromLatin1(caso.typed));
        Leave(date);
        // Lets the delayed return of the focus happen before it is checked.
        QApplication::processEvents();
        EXPECT_EQ(date->Date(), caso.date);
        EXPECT_EQ(errors, caso.refusal ? QStringList{QString::fromUtf8(caso.refusal)} : QStringList());
        // The focus comes back exactly when the date was refused; after a good or empty date it
        // stays on the spare edit.
        EXPECT_EQ(date->hasFocus(), caso.refusal != nullptr);
    }
}

TEST_F(DBDateEditTest, ADateChosenInTheCalendarIsWrittenAtOnce)
{
    int closeUps = 0;
    date->OnCloseUp = [&] {
        ++closeUps;
        // Checked inside the handler to fix the order: the chosen date is already in the field
        // when OnCloseUp runs.
        EXPECT_EQ(F("DATA")->AsDateTime().date(), QDate(2024, 4, 20));
    };
    Enter(date);
    date->ShowCalendar();
    auto* calendar = date->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    // The calendar opens on the field's date, so the user starts from the value being changed.
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 5));
    // Stands for the user's click on a day. That one signal has to write the field, refresh the
    // box, hide the calendar and run OnCloseUp once, with the focus still in the edit.
    emit calendar->clicked(QDate(2024, 4, 20));
    EXPECT_EQ(closeUps, 1);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(date->text(), QStringLiteral("20/04/2024"));
    EXPECT_FALSE(calendar->isVisible());
}

}  // namespace
