/*
 * Checks the mask notation kept on a field, first as a translation into Qt's input mask, then as
 * typed by a user. A mask has up to three parts split by semicolons: the places, whether the
 * literals are saved, and the character shown for a blank. The edit tests set the mask on the
 * field before binding the edit, then compare what the field receives on leaving.
 */
#include "DataControlsFixture.h"

#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/EditMask.h"

using namespace platform::ui;
using uidata::DataControlsTest;

namespace {

struct MaskCase {
    const char* mask;
    const char* inputMask;
    bool savesLiterals;
};

TEST(EditMaskTest, TranslatesTheDataSetNotationToQts)
{
    // Digits swap meaning between the notations: an optional digit is 9 here and 0 in Qt, a
    // required one the reverse, so 99/0000 becomes 00/9999. Without the other parts, literals are
    // saved and the blank is an underscore. A leading ! is dropped, <> becomes Qt's !, and an
    // underscore among the places becomes a space. A backslash stays where Qt would otherwise read
    // a place, as in \A. A mask with no places, such as >, comes out empty.
    const MaskCase cases[] = {
        {"99-9999-99.999.999/9999;0;_", "00-0000-00.000.000/0000;_", false},
        {"!99/99/0000;1;_", "00/00/9999;_", true},
        {"LLL 0A00", "AAA 9N99;_", true},
        {">LL<ll<>cC;1; ", ">AA<aa!xX; ", true},
        {"9999999\\.99;0;_", "0000000.00;_", false},
        {"\\A\\9\\;0;0;*", "\\A\\9\\;9;*", false},
        {"_9_", " 0 ;_", true},
        {">", "", true},
        {"", "", true},
    };
    for (const MaskCase& c : cases) {
        const EditMask mask(QString::fromUtf8(c.mask));
        EXPECT_EQ(mask.InputMask(), QString::fromUtf8(c.inputMask)) << c.mask;
        EXPECT_EQ(mask.SavesLiterals(), c.savesLiterals) << c.mask;
        EXPECT_EQ(mask.IsEmpty(), QString::fromUtf8(c.inputMask).isEmpty()) << c.mask;
    }
}

class DBEditMaskTest : public DataControlsTest {
protected:
    // Leaves the mask on NOME after the call; the caller sets another or clears it.
    DBEdit* MaskedNome(const char* mask)
    {
        F("NOME")->EditMask = QString::fromUtf8(mask);
        auto* edit = new DBEdit;
        edit->SetDataSource(&source);
        edit->SetDataField("NOME");
        return Place(edit);
    }
};

struct TypingCase {
    const char* mask;
    const char* typed;  // replaces the whole text; empty: the text is deleted
    const char* stored;
};

TEST_F(DBEditMaskTest, TheFieldGetsTheTextTheMaskSaves)
{
    // With 99-99, typing 12 gives 12 when literals are left out and 12- when they are saved, since
    // the blank places at the end are dropped but the dash stays. Deleted text is stored as empty
    // under both settings.
    const TypingCase cases[] = {
        {"99-99;0;_", "1234", "1234"},
        {"99-99;1;_", "1234", "12-34"},
        {"99-99;0;_", "1a2b34", "1234"},  // letters do not fit digit places
        {"99-99;0;_", "12", "12"},         // blank places are left out
        {"99-99;1;_", "12", "12-"},
        {"99-99;0;_", "", ""},             // nothing typed: no literals either
        {"99-99;1;_", "", ""},
        {">LL-99;0;_", "ab12", "AB12"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " typed " + c.typed);
        DBEdit* edit = MaskedNome(c.mask);
        Enter(edit);
        edit->selectAll();
        if (*c.typed)
            Keys(edit, QString::fromUtf8(c.typed));
        else
            QTest::keyClick(edit, Qt::Key_Delete);
        Leave(edit);
        EXPECT_EQ(F("NOME")->AsString(), QString::fromUtf8(c.stored));
        // Undoes the typed value and leaves Edit, so the next case starts from the stored name.
        table.Cancel();
        // The edit goes before the next case changes the mask of the field it is bound to.
        delete edit;
    }
}

TEST_F(DBEditMaskTest, AValueSavedWithoutLiteralsIsShownInTheMask)
{
    table.Edit();
    F("NOME")->SetAsString(QStringLiteral("1234"));
    DBEdit* edit = MaskedNome("99-99;0;_");
    EXPECT_EQ(edit->displayText(), QStringLiteral("12-34"));
    // Entering and leaving without typing must not put the dash into the stored value.
    Enter(edit);
    Leave(edit);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("1234"));
    // A field without a mask leaves the edit unmasked.
    F("NOME")->EditMask.clear();
    // After the move the edit follows the field's cleared mask and shows the name of record 2 in
    // full.
    table.Next();
    EXPECT_EQ(edit->inputMask(), QString());
    EXPECT_EQ(edit->text(), QStringLiteral("Açougue Central"));
}

}  // namespace
