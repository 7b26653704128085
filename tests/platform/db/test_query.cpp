/*
 * Sends real SQL through Query and checks what comes back: typed fields, their texts, bound
 * parameters, cursor movement and events. Each test builds its own Query on the connection db that
 * the base fixture provides. Setting the SQL text creates the parameters, Open binds them and
 * builds the fields, and the fields then read the current row. Names are matched without regard to
 * case, and dates are written day first.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"
#include "platform/db/Query.h"

using platform::EDatabaseError;
using platform::db::FieldType;
using platform::db::Query;

namespace {

class QueryTest : public dbtest::DbTest {};

TEST_F(QueryTest, ColumnsBecomeTypedFieldsWithOracleStyleNames)
{
    Query q(&db);
    // A numeric with two decimals becomes BCD, while numeric(5), which has no decimals, becomes
    // Integer. Unquoted names arrive in upper case; the quoted mixed-case "Data" keeps its
    // spelling.
    q.SQL().Add("SELECT 7::int4 AS i, 9000000000::int8 AS l, 1.50::numeric(10,2) AS n, 12::numeric(5) AS n5,");
    q.SQL().Add("  2.5::float8 AS f, 'abc'::varchar(10) AS s, true AS b, TIMESTAMP '2026-01-31 10:20:30' AS ts,");
    q.SQL().Add("  DATE '2026-02-01' AS d, NULL::text AS z, '\\x0102'::bytea AS bl, 1 AS \"Data\"");
    q.Open();
    struct Expect {
        const char* name;
        FieldType type;
        const char* text;
    };
    // Entries follow the order of the SELECT list, because the loop compares by position.
    const Expect expected[] = {
        {"I", FieldType::Integer, "7"},         {"L", FieldType::LargeInt, "9000000000"},
        {"N", FieldType::BCD, "1.50"},          {"N5", FieldType::Integer, "12"},
        {"F", FieldType::Float, "2.5"},         {"S", FieldType::String, "abc"},
        {"B", FieldType::Boolean, "True"},      {"TS", FieldType::DateTime, "31/01/2026 10:20:30"},
        {"D", FieldType::Date, "01/02/2026"},   {"Z", FieldType::String, ""},
        {"BL", FieldType::Blob, "\x01\x02"},    {"Data", FieldType::Integer, "1"},
    };
    // This has to be an ASSERT: the loop runs to FieldCount and would read past the end of
    // expected if the query had more columns.
    ASSERT_EQ(q.FieldCount(), int(std::size(expected)));
    for (int i = 0; i < q.FieldCount(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(q.Fields(i)->FieldName(), expected[i].name);
        EXPECT_EQ(q.Fields(i)->DataType(), expected[i].type);
        EXPECT_EQ(q.Fields(i)->AsString(), expected[i].text);
    }
    EXPECT_EQ(q.FieldByName("s")->Size(), 10);
    EXPECT_DOUBLE_EQ(q.FieldByName("n")->AsFloat(), 1.5);
    EXPECT_EQ(q.FieldByName("n")->AsDecimalString(), "1.50");
    EXPECT_EQ(q.FieldByName("l")->AsLargeInt(), 9000000000LL);
    EXPECT_TRUE(q.FieldByName("z")->IsNull());
    // Typed reads of a NULL do not throw: the integer is 0 and the date is invalid. Callers that
    // must tell NULL from zero need IsNull.
    EXPECT_EQ(q.FieldByName("z")->AsInteger(), 0);
    EXPECT_FALSE(q.FieldByName("z")->AsDateTime().isValid());
    EXPECT_EQ(q.FieldByName("ts")->AsDateTime(), QDateTime(QDate(2026, 1, 31), QTime(10, 20, 30)));
    EXPECT_EQ(q.FieldByName("bl")->AsBytes(), QByteArray("\x01\x02"));
}

// Text read straight from the result is the text of the typed value, for
// every kind of value, and a changed row reads its new value.
TEST_F(QueryTest, AsStringStraightFromTheResultIsTheTypedValuesText)
{
    Query q(&db);
    q.SQL().Add("SELECT * FROM (VALUES");
    // The rows gather values whose text is easy to get wrong: negative zero, NaN, infinities,
    // exponents, a float with 17 digits, a year below 100, midnight, a fraction of a second, and
    // NULL in every column.
    q.SQL().Add(" ('Açougue'::text, 7::int4, -9000000000::int8, 1.50::numeric(10,2), 0.1::float8, true,");
    q.SQL().Add("  DATE '2026-02-01', TIMESTAMP '2026-01-31 10:20:30', TIMESTAMP '2026-01-31 00:00:00',");
    q.SQL().Add("  12::numeric(5), 1e-5::float8, TIMESTAMP '2026-01-31 10:20:30.5'),");
    q.SQL().Add(" ('', 0, 0, -0.001, -0.0, false, DATE '0099-12-31', TIMESTAMP '2026-12-31 23:59:59',");
    q.SQL().Add("  NULL, -12, 1e20, TIMESTAMP 'infinity'),");
    q.SQL().Add(" (NULL, NULL, NULL, NULL, 'NaN', NULL, NULL, NULL, NULL, NULL, '-Infinity', NULL),");
    q.SQL().Add(" ('x', 1, 1, 123456789012.345, 33333.333333333336, NULL, DATE '2024-02-29', NULL, NULL, 1,");
    q.SQL().Add("  1234567.125, TIMESTAMP '2024-02-29 00:00:01')");
    q.SQL().Add(") AS v(s, i, l, n, f, b, d, ts, tm, n5, e, fr)");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldCount(); ++i) {
            const auto* f = q.Fields(i);
            SCOPED_TRACE(f->FieldName().toStdString() + " row " + std::to_string(q.RecNo()));
            // The expected text is made from the stored typed value by the shared conversion, so
            // both ways of producing a text must agree for each type.
            EXPECT_EQ(f->AsString(), platform::db::convert::ToString(f->DataType(), f->Stored()));
            EXPECT_EQ(f->IsNull(), !f->Stored().isValid());
        }
    q.First();
    EXPECT_EQ(q.FieldByName("S")->AsString(), "Açougue");
    // A timestamp at exactly midnight shows the date alone, without 00:00:00.
    EXPECT_EQ(q.FieldByName("TM")->AsString(), "31/01/2026");
    q.Next();
    EXPECT_TRUE(q.FieldByName("S")->IsNull()) << "an empty text is NULL";
}

// Texts read from a result share larger blocks between them; each still
// behaves as a string of its own: it outlives the query, ends in a NUL, and
// changing it (or a copy) changes nothing else, also once it alone is left.
TEST_F(QueryTest, TextsReadOutliveTheQueryAndChangeAlone)
{
    Query q(&db);
    // Row 5 yields a text of 5000 characters among short ones, and row 7 is the only one with a
    // non-ASCII text; the other rows have NULL in that column.
    q.SQL().Add("SELECT 'nome ' || g AS s, g AS n, repeat('x', CASE WHEN g = 5 THEN 5000 ELSE 2 END) AS longo,");
    q.SQL().Add("  CASE WHEN g = 7 THEN 'Açougue ' || g END AS acento FROM generate_series(1, 400) AS g ORDER BY g");
    q.Open();
    QStringList nomes, numeros;
    QString longo, acento;
    for (q.First(); !q.Eof(); q.Next()) {
        nomes << q.FieldByName("S")->AsString();
        numeros << q.FieldByName("N")->AsString();
        if (q.RecNo() == 5)
            longo = q.FieldByName("LONGO")->AsString();
        if (q.RecNo() == 7)
            acento = q.FieldByName("ACENTO")->AsString();
    }
    // Closing before the checks makes sure that the collected texts no longer need the result they
    // were read from.
    q.Close();

    // QString copies share their data until one is written to, so the copy has to detach here:
    // primeiro becomes "Nome 1" while nomes[0] stays "nome 1".
    QString primeiro = nomes[0];
    primeiro[0] = u'N';
    // Growing the second text past its own length must not run into its neighbours. The loop
    // expects the longer text at index 1 and the unchanged ones everywhere else.
    nomes[1].append(QStringLiteral(" e mais um texto que passa do seu lugar"));
    for (int i = 0; i < 400; ++i) {
        const QString esperado = i == 1 ? QStringLiteral("nome 2 e mais um texto que passa do seu lugar")
                                        : QStringLiteral("nome %1").arg(i + 1);
        ASSERT_EQ(nomes[i], esperado);
        ASSERT_EQ(numeros[i], QString::number(i + 1));
        ASSERT_EQ(nomes[i].utf16()[nomes[i].size()], 0) << "a QString ends in a NUL";
    }
    EXPECT_EQ(primeiro, QStringLiteral("Nome 1"));
    EXPECT_EQ(longo, QString(5000, u'x'));
    EXPECT_EQ(acento, QStringLiteral("Açougue 7"));

    // The last text left of its block grows where the others were.
    QString sozinho = nomes[200];
    // sozinho still holds "nome 201" after both lists let go of their texts, so it can then grow
    // at either end.
    nomes.clear();
    numeros.clear();
    sozinho.append(QString(300, u'y'));
    sozinho.prepend(QStringLiteral(">"));
    EXPECT_EQ(sozinho, QStringLiteral(">nome 201") + QString(300, u'y'));
    // Opening again reads new texts, which must not land on the one still held. Its length stays 1
    // + 8 + 300 = 309.
    q.Open();
    q.Last();
    EXPECT_EQ(q.FieldByName("S")->AsString(), QStringLiteral("nome 400"));
    EXPECT_EQ(sozinho.size(), 309);
}

TEST_F(QueryTest, FieldLookupIgnoresCaseAndNamesAMissingField)
{
    Query q(&db);
    q.Name = "Q_Teste";
    q.SQL().Add("SELECT 1 AS codigo_empresa");
    q.Open();
    // Both spellings return the same field object, not two equal ones.
    EXPECT_EQ(q.FieldByName("Codigo_Empresa"), q.FieldByName("CODIGO_EMPRESA"));
    // FindField answers a missing name with nullptr, whereas FieldByName throws. The message
    // starts with the query's Name, so the error tells which query was meant.
    EXPECT_EQ(q.FindField("nada"), nullptr);
    try {
        q.FieldByName("NADA");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Q_Teste: Campo 'NADA' não encontrado."));
    }
}

TEST_F(QueryTest, ChangingTheTextClosesAndKeepsSurvivingParameters)
{
    Query q(&db);
    q.SQL().Add("SELECT :a::int AS a");
    // The parameter exists as soon as the text is added; no Open is needed first.
    q.ParamByName("a")->SetAsInteger(5);
    q.Open();
    // Changing the text closes the open query. Parameter a is in both texts and keeps its type and
    // its value 5; b is new, has no value and is sent as NULL.
    q.SQL().SetText("SELECT :a::int AS a, :b::text AS b");
    EXPECT_FALSE(q.Active());
    ASSERT_EQ(q.Params().Count(), 2);
    EXPECT_EQ(q.ParamByName("A")->DataType(), FieldType::Integer);
    q.Open();
    EXPECT_EQ(q.FieldByName("a")->AsInteger(), 5);
    EXPECT_TRUE(q.FieldByName("b")->IsNull());
    EXPECT_THROW(q.ParamByName("c"), EDatabaseError);

    // Each change re-reads the names: emptying the text drops every parameter.
    q.SQL().Clear();
    q.SQL().Add("SELECT :a::int AS a");
    // The name a is back, but as a new parameter without the earlier 5.
    EXPECT_TRUE(q.ParamByName("a")->IsNull());
}

TEST_F(QueryTest, ParametersBindTheirTypes)
{
    Query q(&db);
    q.SQL().Add("SELECT :f::numeric AS f, :d::timestamp AS d, :b::boolean AS b, :n::numeric AS n");
    // The double 0.1 must reach the server as 0.1, not as the long expansion of its binary value.
    q.ParamByName("f")->SetAsFloat(0.1);
    // The milliseconds, 890, have to survive the way to the server and back.
    q.ParamByName("d")->SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890)));
    q.ParamByName("b")->SetAsBoolean(true);
    // With 19 significant digits the value is too long for a double, so it travels as text.
    q.ParamByName("n")->SetAsDecimalString("12345678901234567.89");
    q.Open();
    EXPECT_EQ(q.FieldByName("f")->AsDecimalString(), "0.1");
    EXPECT_EQ(q.FieldByName("d")->AsDateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890)));
    EXPECT_TRUE(q.FieldByName("b")->AsBoolean());
    EXPECT_EQ(q.FieldByName("n")->AsString(), "12345678901234567.89");
}

TEST_F(QueryTest, ExactDecimalsGoAndComeBackAsText)
{
    using platform::Decimal;
    Query q(&db);
    // The marker v appears twice but is one parameter, set once. Multiplying by 10 keeps the two
    // decimals of the value, hence 123456789012345678.90 with its final zero.
    q.SQL().Add("SELECT :v::numeric AS v, :v::numeric * 10 AS dez, :nulo::numeric AS nulo, 0.1::float8 AS f");
    q.ParamByName("v")->SetAsDecimal(Decimal::Parse(u"12345678901234567.89"));
    q.ParamByName("nulo")->Clear();
    q.Open();
    EXPECT_EQ(q.FieldByName("v")->AsDecimal(), Decimal::Parse(u"12345678901234567.89"));
    EXPECT_EQ(q.FieldByName("dez")->AsDecimal().ToString(), "123456789012345678.90");
    // A NULL reads as a zero decimal, as it reads as 0 for an integer.
    EXPECT_TRUE(q.FieldByName("nulo")->AsDecimal().IsZero());
    EXPECT_EQ(q.FieldByName("f")->AsDecimal().ToString(), "0.1");
    EXPECT_EQ(q.ParamByName("v")->AsDecimal().ToString(), "12345678901234567.89");
}

TEST_F(QueryTest, ExecSqlReportsRowsAffectedAndOpenWantsRows)
{
    Exec("DROP TABLE IF EXISTS t_q");
    Exec("CREATE TABLE t_q (id integer)");
    Query q(&db);
    // The server expands the series, so n = 3 inserts three rows with one statement, and
    // RowsAffected reports 3.
    q.SQL().Add("INSERT INTO t_q SELECT generate_series(1, :n)");
    q.ParamByName("n")->SetAsInteger(3);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 3);
    // An INSERT without RETURNING yields no rows, so Open throws and the query stays closed.
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
}

TEST_F(QueryTest, NavigationFollowsTheOriginalFlags)
{
    Query q(&db);
    q.SQL().Add("SELECT g AS n FROM generate_series(1, 3) AS g ORDER BY g");
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    std::vector<int> seen;
    while (!q.Eof()) {
        seen.push_back(q.FieldByName("N")->AsInteger());
        q.Next();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // Eof turns true only when Next fails to move beyond row 3. The cursor itself stays on that
    // row, which is why Prior then lands on row 2 and clears the flag.
    EXPECT_EQ(q.RecNo(), 3);
    q.Prior();
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 2);
    EXPECT_FALSE(q.Eof());
    q.Last();
    EXPECT_TRUE(q.Eof());
    // MoveBy returns the distance really covered: from row 3 only two steps back are possible, so
    // asking for -5 gives -2 and sets Bof.
    EXPECT_EQ(q.MoveBy(-5), -2);
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecordCount(), 3);
    // Record numbers count from 1.
    q.SetRecNo(2);
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 2);

    // With no rows both flags are true at once, and the fields still exist and read as NULL.
    Query empty(&db);
    empty.SQL().Add("SELECT 1 AS n WHERE false");
    empty.Open();
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.FieldByName("n")->IsNull());
}

TEST_F(QueryTest, FieldsKeepTheirIdentityAndHandlersAcrossReopen)
{
    Query q(&db);
    q.SQL().Add("SELECT 1 AS a, 2 AS b");
    q.Open();
    auto* a = q.FieldByName("A");
    a->DisplayLabel();
    a->SetDisplayLabel("Código");
    q.Close();
    q.Open();
    // Close keeps the field objects, so a pointer taken earlier and the label set through it stay
    // valid after the next Open.
    EXPECT_EQ(q.FieldByName("A"), a);
    EXPECT_EQ(a->DisplayLabel(), "Código");
}

TEST_F(QueryTest, FieldDefinedInCodeMustFindItsColumn)
{
    Query q(&db);
    // A field added before Open is tied to a column by name. The first text offers only outro, so
    // Open throws; the second has valor, and the declared Float type wins over the numeric
    // column's own.
    q.AddField("VALOR", FieldType::Float);
    q.SQL().Add("SELECT 1 AS outro");
    EXPECT_THROW(q.Open(), EDatabaseError);
    q.SQL().SetText("SELECT 2.25::numeric AS valor, 3 AS outro");
    q.Open();
    EXPECT_EQ(q.FieldByName("VALOR")->DataType(), FieldType::Float);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 2.25);
    EXPECT_EQ(q.Fields(0)->FieldName(), "VALOR");
}

TEST_F(QueryTest, RepeatedColumnNamesGetASuffix)
{
    Query q(&db);
    // The first column keeps the plain name and the second becomes X_1, so both remain reachable
    // by name.
    q.SQL().Add("SELECT 1 AS x, 2 AS x");
    q.Open();
    EXPECT_EQ(q.FieldByName("X")->AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("X_1")->AsInteger(), 2);
}

TEST_F(QueryTest, EmptyTextFromTheServerReadsAsNull)
{
    Query q(&db);
    // The server keeps an empty string apart from NULL; the field does not, so code reading it
    // cannot tell the two apart.
    q.SQL().Add("SELECT ''::varchar AS v");
    q.Open();
    EXPECT_TRUE(q.FieldByName("v")->IsNull());
}

}  // namespace

namespace {

TEST_F(QueryTest, OpenOnRowsEndsWithAfterScroll)
{
    Query q(&db);
    q.SQL().Add("SELECT 1 AS a");
    std::vector<std::string> log;
    // The recorder is attached before Open so that the log includes BeforeOpen.
    dbtest::RecordEvents(q, log);
    q.Open();
    q.Close();
    // AfterScroll comes once, after AfterOpen, because the cursor lands on a row; closing adds no
    // scroll event.
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeOpen", "AfterOpen", "AfterScroll", "BeforeClose", "AfterClose"}));
}

}  // namespace
