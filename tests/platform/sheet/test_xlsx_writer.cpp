/*
 * Writes workbooks with XlsxWriter into a temporary folder, then opens the result as a plain zip
 * archive and reads its XML, so the writer is checked against the file itself and not through its
 * own code. ReadMember unpacks one member, and Workbook joins cells with the shared strings and
 * number formats they point to by index. The tests cover typed cells, null values, early dates,
 * bad input, and the rule that the target path is untouched until Save.
 */
#include "platform/core/Exceptions.h"
#include "platform/sheet/XlsxWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zip.h>

using platform::sheet::Cell;
using platform::sheet::XlsxWriter;

namespace {

// One member of the .xlsx package.
QString ReadMember(const QString& path, const char* member)
{
    int error = 0;
    // Opened read-only, so closing the archive cannot change the file under test.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("not a zip file");
    zip_stat_t stat;
    QByteArray bytes;
    // A member that is not in the archive gives an empty string, not an error, and the XML readers
    // then find no elements in it.
    if (zip_stat(archive, member, 0, &stat) == 0) {
        zip_file_t* file = zip_fopen(archive, member, 0);
        // The size in the stat record is the unpacked one, so a single read fills the buffer with
        // the whole member.
        bytes.resize(static_cast<qsizetype>(stat.size));
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return QString::fromUtf8(bytes);
}

struct SheetCell {
    QString type;   // "s" shared string, "" number
    QString value;  // raw <v>
    // Position in the cellXfs list of styles.xml; a cell without the attribute reads as 0.
    int style = 0;
};

// Cells of a worksheet by reference ("A1"), and the shared strings resolved.
class Workbook {
public:
    explicit Workbook(const QString& path) : path_(path)
    {
        QXmlStreamReader strings(ReadMember(path, "xl/sharedStrings.xml"));
        // Cells point to shared strings by position, so the list keeps file order, one entry per
        // <t>. This relies on each string having a single <t>, as strings without rich text do.
        while (!strings.atEnd())
            if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
                sharedStrings_ << strings.readElementText();

        // Styles: cellXfs index -> number format id -> format code.
        QXmlStreamReader styles(ReadMember(path, "xl/styles.xml"));
        // Filled before it is needed, because numFmts comes ahead of cellXfs in styles.xml.
        QHash<int, QString> codes;
        bool inCellXfs = false;
        while (!styles.atEnd()) {
            const auto token = styles.readNext();
            if (token == QXmlStreamReader::StartElement && styles.name() == QLatin1String("numFmt"))
                codes.insert(styles.attributes().value(QLatin1String("numFmtId")).toInt(),
                             styles.attributes().value(QLatin1String("formatCode")).toString());
            // The cellStyleXfs list holds <xf> elements too. The flag is on only between the start
            // and end tags of cellXfs, so those others do not shift the indexes.
            if (styles.name() == QLatin1String("cellXfs"))
                inCellXfs = token == QXmlStreamReader::StartElement;
            // A format without a numFmt entry, such as a built-in one, adds an empty string;
            // skipping it would move each later style by one place.
            if (inCellXfs && token == QXmlStreamReader::StartElement && styles.name() == QLatin1String("xf"))
                styleFormats_ << codes.value(styles.attributes().value(QLatin1String("numFmtId")).toInt());
        }
    }

    QHash<QString, SheetCell> Cells(const char* sheet) const
    {
        QHash<QString, SheetCell> cells;
        QXmlStreamReader xml(ReadMember(path_, sheet));
        // Remembers the last <c> seen, because its value comes in a nested <v> element that
        // carries no reference.
        QString reference;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("c")) {
                reference = xml.attributes().value(QLatin1String("r")).toString();
                SheetCell cell;
                cell.type = xml.attributes().value(QLatin1String("t")).toString();
                cell.style = xml.attributes().value(QLatin1String("s")).toInt();
                // Inserted before any value is read, so a cell that exists without a value is
                // still in the map and contains() can tell it from a missing one.
                cells.insert(reference, cell);
            } else if (xml.name() == QLatin1String("v")) {
                cells[reference].value = xml.readElementText();
            }
        }
        return cells;
    }

    // What a cell shows: the shared string, or the raw number.
    QString Text(const SheetCell& cell) const
    {
        // An index outside the list gives an empty string, which shows up as a failed comparison.
        return cell.type == QLatin1String("s") ? sharedStrings_.value(cell.value.toInt()) : cell.value;
    }
    QString FormatOf(const SheetCell& cell) const { return styleFormats_.value(cell.style); }

private:
    QString path_;
    QStringList sharedStrings_;
    QStringList styleFormats_;
};

// Each test gets a folder of its own, removed with the fixture, so a directory listing shows just
// what that test's writers left there.
class SheetExport : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(SheetExport, HeaderAndTypedRowsLandOnTheNamedFirstSheet)
{
    const QString path = Path(QStringLiteral("relatorio.xlsx"));
    XlsxWriter writer(path, QStringLiteral("Relatório"));
    // Adding a sheet does not redirect the rows: the header and data below still go to the first
    // sheet, and this one stays empty.
    writer.AddEmptySheet(QStringLiteral("Sheet2"));
    writer.WriteHeader({QStringLiteral("Código"), QStringLiteral("Valor"), QStringLiteral("Emissão"),
                        QStringLiteral("Vencimento"), QStringLiteral("Descrição")});
    writer.AppendRow({Cell{qint64(42)}, Cell{1234.5}, Cell{QDateTime(QDate(2024, 3, 15), QTime(12, 0))},
                      Cell{QDate(2024, 4, 1)}, Cell{QStringLiteral("Maçã & <pera>")}});
    writer.AppendRow({Cell{qint64(7)}, Cell{}, Cell{QDateTime()}, Cell{QDate(2024, 4, 2)}, Cell{QString()}});
    EXPECT_FALSE(QFile::exists(path));  // nothing until saved
    writer.Save();
    ASSERT_TRUE(QFile::exists(path));
    // Hidden files are listed as well, so a scratch file left behind by Save would be noticed.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("relatorio.xlsx")});

    const QString book = ReadMember(path, "xl/workbook.xml");
    const auto sheets = QRegularExpression(QStringLiteral("<sheet name=\"([^\"]*)\"")).globalMatch(book);
    QStringList names;
    for (auto it = sheets; it.hasNext();)
        names << it.next().captured(1);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Relatório"), QStringLiteral("Sheet2")}));

    Workbook workbook(path);
    // The map must be const: operator[] on a mutable QHash inserts missing keys, which could upset
    // the contains() checks below.
    const auto cells = workbook.Cells("xl/worksheets/sheet1.xml");
    EXPECT_EQ(workbook.Text(cells["A1"]), QStringLiteral("Código"));
    EXPECT_EQ(workbook.Text(cells["C1"]), QStringLiteral("Emissão"));
    EXPECT_EQ(workbook.Text(cells["E1"]), QStringLiteral("Descrição"));
    EXPECT_EQ(cells["A2"].value, QStringLiteral("42"));
    EXPECT_EQ(cells["A2"].type, QString());
    EXPECT_EQ(cells["B2"].value, QStringLiteral("1234.5"));
    EXPECT_EQ(workbook.Text(cells["E2"]), QStringLiteral("Maçã & <pera>"));

    // Dates are serial numbers with a date format, not texts.
    EXPECT_EQ(cells["C2"].type, QString());
    // 15 March 2024 is day 45366 in the spreadsheet's count, and noon adds half a day.
    EXPECT_DOUBLE_EQ(cells["C2"].value.toDouble(), 45366.5);
    EXPECT_TRUE(workbook.FormatOf(cells["C2"]).contains(QStringLiteral("yyyy")));
    EXPECT_TRUE(workbook.FormatOf(cells["C2"]).contains(QStringLiteral("hh:mm")));
    // 1 April is 17 days after 15 March: 45366 + 17 = 45383, with no fraction because a date has
    // no time.
    EXPECT_DOUBLE_EQ(cells["D2"].value.toDouble(), 45383);
    EXPECT_EQ(workbook.FormatOf(cells["D2"]), QStringLiteral("dd/mm/yyyy"));

    // Null values leave the cell empty.
    EXPECT_EQ(cells["A3"].value, QStringLiteral("7"));
    EXPECT_FALSE(cells.contains(QStringLiteral("B3")));
    EXPECT_FALSE(cells.contains(QStringLiteral("C3")));
    EXPECT_FALSE(cells.contains(QStringLiteral("E3")));

    EXPECT_TRUE(workbook.Cells("xl/worksheets/sheet2.xml").isEmpty());
}

TEST_F(SheetExport, NoRowsGivesTheHeaderOnly)
{
    const QString path = Path(QStringLiteral("vazio.xlsx"));
    XlsxWriter writer(path, QStringLiteral("Relatório"));
    writer.WriteHeader({QStringLiteral("A"), QStringLiteral("B")});
    writer.Save();
    Workbook workbook(path);
    const auto cells = workbook.Cells("xl/worksheets/sheet1.xml");
    EXPECT_EQ(cells.size(), 2);
    EXPECT_EQ(workbook.Text(cells["B1"]), QStringLiteral("B"));
}

TEST_F(SheetExport, DatesBeforeExcelsFirstYearKeepTheirText)
{
    const QString path = Path(QStringLiteral("antigo.xlsx"));
    XlsxWriter writer(path, QStringLiteral("Relatório"));
    writer.AppendRow({Cell{QDate(1899, 12, 1)}});
    writer.Save();
    Workbook workbook(path);
    const auto cells = workbook.Cells("xl/worksheets/sheet1.xml");
    EXPECT_EQ(workbook.Text(cells["A1"]), QStringLiteral("01/12/1899"));
}

TEST_F(SheetExport, AnExistingFileIsReplacedOnlyOnSave)
{
    const QString path = Path(QStringLiteral("planilha.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        // Destroyed at the end of this block without Save: the old content must survive and the
        // scratch file must be gone, leaving one entry in the folder.
        XlsxWriter abandoned(path, QStringLiteral("Relatório"));
        abandoned.WriteHeader({QStringLiteral("X")});
    }  // never saved
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    XlsxWriter writer(path, QStringLiteral("Relatório"));
    writer.WriteHeader({QStringLiteral("Novo")});
    writer.Save();
    Workbook workbook(path);
    EXPECT_EQ(workbook.Text(workbook.Cells("xl/worksheets/sheet1.xml")["A1"]), QStringLiteral("Novo"));
}

TEST_F(SheetExport, BadNamesPathsAndOrderRaise)
{
    // The missing folder is reported by the constructor, before any row has been written.
    EXPECT_THROW(XlsxWriter(Path(QStringLiteral("no/such/folder/x.xlsx")), QStringLiteral("Relatório")),
                 platform::Exception);
    EXPECT_THROW(XlsxWriter(Path(QStringLiteral("x.xlsx")), QStringLiteral("bad[name]")), platform::Exception);

    XlsxWriter writer(Path(QStringLiteral("y.xlsx")), QStringLiteral("Relatório"));
    EXPECT_THROW(writer.AddEmptySheet(QStringLiteral("Relatório")), platform::Exception);
    writer.WriteHeader({QStringLiteral("A")});
    EXPECT_THROW(writer.WriteHeader({QStringLiteral("A")}), platform::Exception);
    // A cell holds at most 32767 characters, so 40000 is refused instead of being cut.
    EXPECT_THROW(writer.AppendRow({Cell{QString(40000, QLatin1Char('x'))}}), platform::Exception);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // y.xlsx's scratch file
}
