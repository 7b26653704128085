/*
 * Drives the check box, the combo box and the lookup combo against a live record and checks both
 * directions: the field's value picks what is shown, and the user's choice is written back. A
 * choice puts the dataset into Edit and reaches the field at once, while text typed into an
 * editable combo waits until the focus leaves or the record is posted. The lookup combo adds a
 * second table, from which it takes the text for the key held in the main one.
 */
#include "DataControlsFixture.h"

#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBLookupComboBox.h"

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::FieldType;
using uidata::DataControlsTest;

namespace {

// --- check box -----------------------------------------------------------------------

TEST_F(DataControlsTest, CheckBoxShowsAndWritesItsValues)
{
    auto* ativo = Place(new DBCheckBox(QStringLiteral("Ativo")));
    ativo->SetValueChecked(QStringLiteral("S"));
    ativo->SetValueUnchecked(QStringLiteral("N"));
    ativo->SetDataSource(&source);
    ativo->SetDataField("ATIVO");
    EXPECT_TRUE(ativo->isChecked());
    // Record 2 holds N, the unticked value.
    table.Next();
    EXPECT_FALSE(ativo->isChecked());

    int clicks = 0;
    ativo->OnClick = [&] { ++clicks; };
    // From N the click ticks the box, starts the edit and writes S without waiting for the focus
    // to leave.
    ativo->click();
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("S"));
    EXPECT_TRUE(ativo->isChecked());
    ativo->click();
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(clicks, 2);

    // Cancel brings back the stored N, so the read-only check below starts from an unticked box.
    table.Cancel();
    ativo->SetReadOnly(true);
    ativo->click();
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(table.State(), DataSetState::Browse);
    // A click on a read-only box does not run OnClick either; the count stays at 2.
    EXPECT_EQ(clicks, 2);
}

TEST(CheckValues, TicksByTheFieldsType)
{
    platform::db::MemTable t;
    t.AddField("B", FieldType::Boolean);
    t.AddField("I", FieldType::Integer);
    t.AddField("S", FieldType::String, 1);
    t.Open();
    // The record stays in insertion for the whole test, so the fields can be set again for each
    // case without a Post.
    t.Append();
    struct Case {
        const char* field;
        QVariant value;
        CheckValues values;
        bool checked;
    };
    // The Boolean field goes by its own value. Text is compared without regard to case, so s
    // matches S, and a list such as S;X ticks on either entry. Null is unticked.
    const Case cases[] = {
        {"B", true, {QStringLiteral("S"), QStringLiteral("N")}, true},
        {"B", false, CheckValues::Default(), false},
        {"I", 1, {QStringLiteral("1"), QStringLiteral("0")}, true},
        {"I", 0, {QStringLiteral("1"), QStringLiteral("0")}, false},
        {"S", QStringLiteral("s"), {QStringLiteral("S"), QStringLiteral("N")}, true},
        {"S", QStringLiteral("X"), {QStringLiteral("S;X"), QStringLiteral("N")}, true},
        {"S", QStringLiteral("N"), {QStringLiteral("S"), QStringLiteral("N")}, false},
        {"S", QVariant(), {QStringLiteral("S"), QStringLiteral("N")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.value.toString().toStdString());
        platform::db::Field* f = t.FieldByName(c.field);
        f->SetValue(c.value);
        EXPECT_EQ(IsChecked(*f, f->Stored(), c.values), c.checked);
    }
    platform::db::Field* s = t.FieldByName("S");
    WriteChecked(*s, true, {QStringLiteral("S;X"), QStringLiteral("N")});
    EXPECT_EQ(s->AsString(), QStringLiteral("S")) << "the first of the ticked values is written";
}

// --- combo box -------------------------------------------------------------------------

class DBComboBoxTest : public DataControlsTest {
protected:
    // Builds a combo over ATIVO, which is S in record 1. With values given, the entry at a
    // position stands for the value at the same position: Sim for S, Não for N. With none, the
    // entry's own text is the value.
    DBComboBox* Combo(DBComboBox::ComboStyle style, const QStringList& values = {})
    {
        auto* combo = Place(new DBComboBox);
        combo->SetStyle(style);
        combo->SetItems({QStringLiteral("Sim"), QStringLiteral("Não")});
        combo->SetValues(values);
        combo->SetDataSource(&source);
        combo->SetDataField("ATIVO");
        return combo;
    }
    void Choose(QComboBox* combo, int index)
    {
        // Setting the index from code does not emit activated, which Qt keeps for the user's
        // choice, so the signal is sent by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

TEST_F(DBComboBoxTest, WithValuesShowsTheEntryAndStoresItsValue)
{
    DBComboBox* combo = Combo(DBComboBox::DropDownList, {QStringLiteral("S"), QStringLiteral("N")});
    EXPECT_EQ(combo->currentText(), QStringLiteral("Sim"));
    table.Next();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Não"));
    Choose(combo, 0);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("S")) << "a choice is written at once";
    // The dataset is already in Edit from the choice above, so the field can be set directly.
    F("ATIVO")->SetAsString(QStringLiteral("Z"));
    EXPECT_EQ(combo->currentIndex(), -1) << "a value outside the list shows no entry";
}

TEST_F(DBComboBoxTest, WithoutValuesStoresTheText)
{
    DBComboBox* combo = Combo(DBComboBox::DropDown);
    EXPECT_EQ(combo->currentText(), QStringLiteral("S")) << "an editable combo shows any value";
    Choose(combo, 1);
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("Não"));
}

TEST_F(DBComboBoxTest, TypedTextIsWrittenOnLeavingAndOnPost)
{
    DBComboBox* combo = Combo(DBComboBox::DropDown, {QStringLiteral("S"), QStringLiteral("N")});
    Enter(combo);
    combo->lineEdit()->selectAll();
    // Typing starts the edit, yet the field still holds S until the focus leaves. X matches no
    // entry, so it is then stored as typed.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("X"));
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("S"));
    Leave(combo);
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("X"));

    Enter(combo);
    combo->lineEdit()->selectAll();
    // Keys is used because ã is not ASCII. The focus stays in the combo, so it is Post itself that
    // fetches the pending text and turns Não into N.
    Keys(combo->lineEdit(), QStringLiteral("Não"));
    table.Post();
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("N")) << "typing an entry's text stores its value";
}

TEST_F(DBComboBoxTest, AReadOnlyComboKeepsTheField)
{
    DBComboBox* combo = Combo(DBComboBox::DropDownList, {QStringLiteral("S"), QStringLiteral("N")});
    combo->SetReadOnly(true);
    Enter(combo);
    // Two ways of choosing are tried, the keyboard and the activated signal; neither may start an
    // edit, and the entry shown must go back to Sim.
    QTest::keyClick(combo, Qt::Key_Down);
    Choose(combo, 1);
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Sim"));
}

// --- lookup combo ----------------------------------------------------------------------

class DBLookupComboBoxTest : public DataControlsTest {
protected:
    // Fills the list of states and binds the combo twice: to the list through its key and list
    // fields, and to the supplier record through CODIGO_UF. The base SetUp runs first because it
    // fills the table and the source used at the end.
    void SetUp() override
    {
        DataControlsTest::SetUp();
        ufs.AddField("CODIGO_UF", FieldType::Integer);
        ufs.AddField("SIGLA", FieldType::String, 2);
        ufs.AddField("NOME", FieldType::String, 30);
        ufs.Open();
        AddUf(35, "SP", "São Paulo");
        AddUf(41, "PR", "Paraná");
        AddUf(43, "RS", "Rio Grande do Sul");
        ufs.First();
        lookup = Place(new DBLookupComboBox);
        lookup->SetListSource(&ufsSource);
        // Two list fields are given; the first is shown unless SetListFieldIndex picks another, so
        // index 1 means SIGLA.
        lookup->SetListField("NOME;SIGLA");
        lookup->SetKeyField("CODIGO_UF");
        lookup->SetDataSource(&source);
        lookup->SetDataField("CODIGO_UF");
    }
    void AddUf(int codigo, const char* sigla, const char* nome)
    {
        ufs.Append();
        ufs.FieldByName("CODIGO_UF")->SetAsInteger(codigo);
        ufs.FieldByName("SIGLA")->SetAsString(QString::fromUtf8(sigla));
        ufs.FieldByName("NOME")->SetAsString(QString::fromUtf8(nome));
        ufs.Post();
    }
    platform::db::MemTable ufs;
    // These members are destroyed before the base class's window, so the combo outlives its list
    // source.
    platform::db::DataSource ufsSource{&ufs};
    DBLookupComboBox* lookup = nullptr;
};

TEST_F(DBLookupComboBoxTest, ShowsTheListFieldOfTheKeyAndMovesTheList)
{
    EXPECT_EQ(lookup->currentText(), QStringLiteral("Paraná"));
    // Showing key 41 also moves the list's own cursor, which stood on SP after SetUp, to the PR
    // row.
    EXPECT_EQ(ufs.FieldByName("SIGLA")->AsString(), QStringLiteral("PR"));
    EXPECT_EQ(lookup->KeyValue().toInt(), 41);
    table.Next();
    EXPECT_EQ(lookup->currentText(), QStringLiteral("São Paulo"));
    // Record 3 was added with no state, so its key is null.
    table.Next();
    EXPECT_EQ(lookup->currentIndex(), -1) << "a null key shows nothing";
    lookup->SetListFieldIndex(1);
    table.First();
    EXPECT_EQ(lookup->currentText(), QStringLiteral("PR"));
}

TEST_F(DBLookupComboBoxTest, AChoiceStoresTheKey)
{
    // Position 2 is the third state added, key 43. The list keeps the order in which the rows were
    // appended.
    lookup->setCurrentIndex(2);
    emit lookup->activated(2);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("CODIGO_UF")->AsInteger(), 43);
    EXPECT_EQ(lookup->currentText(), QStringLiteral("Rio Grande do Sul"));
    table.Post();
    EXPECT_EQ(F("CODIGO_UF")->AsInteger(), 43);
}

TEST_F(DBLookupComboBoxTest, FollowsTheListOpeningAndClosing)
{
    ufs.Close();
    EXPECT_EQ(lookup->count(), 0);
    EXPECT_EQ(lookup->currentIndex(), -1);
    ufs.Open();
    // The reopened memory table is empty, so the state is added again. The supplier record never
    // moved and still holds 41, so the combo finds its text as soon as the row arrives.
    AddUf(41, "PR", "Paraná");
    EXPECT_EQ(lookup->count(), 1);
    EXPECT_EQ(lookup->currentText(), QStringLiteral("Paraná"));
    F("CODIGO_UF")->Value();
    table.Edit();
    F("CODIGO_UF")->SetAsInteger(99);
    EXPECT_EQ(lookup->currentIndex(), -1) << "a key missing from the list shows nothing";
}

}  // namespace
