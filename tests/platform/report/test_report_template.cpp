/*
 * Builds a small template in code, then checks it in two ways: written to XML and read back, and
 * turned into a report whose texts are read from the laid-out pages. InvoiceTemplate gives the
 * common starting spec, and tests change their own copy by band and element index, so the order in
 * which it adds them matters. AllTexts flattens a report into one list, which makes repetition and
 * order of the printed rows visible. A further test feeds bad texts to FromXml and checks the
 * error each one raises.
 */
#include "platform/report/ReportTemplate.h"
#include "tests/platform/report/TableSource.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

using namespace platform::report;
using namespace platform::report::tmpl;
using korva::test::TableSource;

namespace {

// Returns a 180 x 180 mm page with two bands. Band 0 holds label, number and box at indexes 0, 1
// and 2; band 1 holds product, amount and the HEAD number. The tests address these positions
// directly, so a new element belongs at the end of its band.
TemplateSpec InvoiceTemplate()
{
    TemplateSpec spec;
    spec.widthMm = 180;
    spec.heightMm = 180;
    spec.marginsMm = QMarginsF(5, 5, 5, 5);
    BandSpec header{BandKind::PageHeader, 30, QStringLiteral("HEAD"), {}};
    ElementSpec label;
    label.text = QStringLiteral("Nota nº");
    label.left = 2;
    label.top = 3;
    header.elements.push_back(label);
    ElementSpec number;
    number.kind = ElementKind::Field;
    // No pipeline is set here, so the field falls back to the band's own, HEAD; FieldsUsed
    // therefore reports it as HEAD.NUMERO.
    number.field = QStringLiteral("NUMERO");
    number.left = 30;
    number.top = 3;
    number.width = 40;
    number.height = 5;
    number.alignment = Alignment::Right;
    number.bold = true;
    header.elements.push_back(number);
    ElementSpec box;
    box.kind = ElementKind::Box;
    // 170 mm is the full width between the margins: 180 - 5 - 5.
    box.width = 170;
    box.height = 28;
    box.penWidth = 0.5;
    header.elements.push_back(box);
    // The band is copied into the spec, so its elements must be complete by now; later changes to
    // the local variable would not reach the template.
    spec.bands.push_back(header);

    BandSpec detail{BandKind::Detail, 5, QStringLiteral("ITEMS"), {}};
    ElementSpec product;
    product.kind = ElementKind::Field;
    product.field = QStringLiteral("PRODUCT");
    detail.elements.push_back(product);
    ElementSpec amount;
    amount.kind = ElementKind::Field;
    amount.field = QStringLiteral("AMOUNT");
    amount.format = QStringLiteral("money");
    amount.left = 100;
    detail.elements.push_back(amount);
    ElementSpec invoiceOnItem;  // a field of another pipeline on the detail band
    invoiceOnItem.kind = ElementKind::Field;
    invoiceOnItem.pipeline = QStringLiteral("HEAD");
    invoiceOnItem.field = QStringLiteral("NUMERO");
    invoiceOnItem.left = 150;
    detail.elements.push_back(invoiceOnItem);
    spec.bands.push_back(detail);
    return spec;
}

// Collects texts page by page, in the order of the laid-out items. Items that hold something other
// than text, such as the box, are skipped, so expected lists name strings only.
QStringList AllTexts(Report& report)
{
    QStringList texts;
    for (int page = 0; page < report.PageCount(); ++page)
        for (const PageItem& item : report.LaidOut(page).items)
            if (std::holds_alternative<TextItem>(item.content))
                texts << std::get<TextItem>(item.content).text;
    return texts;
}

}  // namespace

TEST(ReportTemplate, XmlReadsBackTheSameTemplate)
{
    TemplateSpec spec = InvoiceTemplate();
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    // The buffer writes into png, which holds the encoded file once save returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    ElementSpec image;
    image.kind = ElementKind::Image;
    image.image = png;
    image.width = 10;
    image.height = 5;
    // Lands at index 3, after the box. The next line replaces the label's text with the characters
    // that XML must escape, so the round trip also covers quoting.
    spec.bands[0].elements.push_back(image);
    spec.bands[0].elements[0].text = QStringLiteral("A & <B> \"c\"");

    const TemplateSpec back = FromXml(ToXml(spec));
    EXPECT_EQ(back.widthMm, 180);
    EXPECT_EQ(back.marginsMm, QMarginsF(5, 5, 5, 5));
    ASSERT_EQ(back.bands.size(), 2u);
    EXPECT_EQ(back.bands[0].pipeline, "HEAD");
    ASSERT_EQ(back.bands[0].elements.size(), 4u);
    EXPECT_EQ(back.bands[0].elements[0].text, "A & <B> \"c\"");
    const ElementSpec& number = back.bands[0].elements[1];
    EXPECT_EQ(number.kind, ElementKind::Field);
    EXPECT_EQ(number.field, "NUMERO");
    EXPECT_EQ(number.alignment, Alignment::Right);
    EXPECT_TRUE(number.bold);
    EXPECT_EQ(number.width, 40);
    EXPECT_EQ(back.bands[0].elements[2].penWidth, 0.5);
    // Compares the decoded size, since the picture travels as encoded bytes: 4 x 2 pixels,
    // unrelated to the 10 x 5 mm it takes on paper.
    EXPECT_EQ(QImage::fromData(back.bands[0].elements[3].image).size(), QSize(4, 2));
    EXPECT_EQ(back.bands[1].elements[1].format, "money");
    // HEAD.NUMERO is used in both bands but listed once, at the place of its first use.
    EXPECT_EQ(FieldsUsed(back), QStringList({"HEAD.NUMERO", "ITEMS.PRODUCT", "ITEMS.AMOUNT"}));
}

TEST(ReportTemplate, OtherTextsAreRefusedWithTheirReason)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "não é um texto XML"},
        {"object ppReport1: TppReport\n  end", "não é um texto XML"},
        {"<relatorio version=\"1\"/>", "o elemento principal é \"relatorio\""},
        {"<report-template version=\"7\"/>", "a versão do formato não é 1"},
        {"<report-template version=\"1\"><band kind=\"margin\"/></report-template>", "a banda \"margin\""},
        {"<report-template version=\"1\"><band kind=\"detail\"><field/></band></report-template>",
         "não diz o nome do campo"},
        {"<report-template version=\"1\"><page width=\"abc\"/></report-template>", "\"width\" tem o valor \"abc\""},
        {"<report-template version=\"1\"><band kind=\"detail\" height=\"5\">", "mal formado"},
        {"<report-template version=\"1\"><band kind=\"title\"/><band kind=\"title\"/></report-template>",
         "aparece duas vezes"},
    };
    for (const auto& c : cases) {
        try {
            FromXml(QByteArray(c.text));
            // Reached only if FromXml returned normally, so a text that is wrongly accepted fails
            // the test instead of passing silently.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const TemplateError& error) {
            // Each message has two parts to check: a fixed opening and the reason for the
            // particular case. The reasons hold accented letters, hence the decoding from UTF-8
            // below.
            EXPECT_TRUE(error.Message().startsWith("O texto informado não é um modelo de relatório válido"))
                << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.reason))) << error.Message().toStdString();
        }
    }
}

TEST(ReportTemplate, DetailRepeatsForItsPipelineAndOtherPipelinesGiveTheirRow)
{
    // The report receives the addresses of both sources. They are declared first so that they are
    // destroyed after it.
    TableSource head({"NUMERO"}, {{QVariant(4711)}});
    TableSource items({"PRODUCT", "AMOUNT"}, {{QVariant("Alcatra"), QVariant(10.5)},
                                              {QVariant("Picanha"), QVariant(22.0)},
                                              {QVariant("Cupim"), QVariant(7.25)}});
    TemplateReport report(InvoiceTemplate(), {{"HEAD", &head}, {"ITEMS", &items}},
                          [](const QVariant& value, const QString& format) {
                              return format + ":" + QString::number(value.toDouble(), 'f', 2);
                          });
    const QStringList texts = AllTexts(report.Get());
    // Two header texts, then three for each of the three items: 11 in all. The single HEAD row
    // supplies 4711 beside every item. Only AMOUNT has a format, so only it passes through the
    // callback; otherwise 4711 would come out as ":4711.00". The bands need 30 + 3 * 5 = 45 mm,
    // which fits on one page, so the header appears once.
    EXPECT_EQ(texts, QStringList({"Nota nº", "4711", "Alcatra", "money:10.50", "4711", "Picanha", "money:22.00",
                                  "4711", "Cupim", "money:7.25", "4711"}));
    EXPECT_EQ(report.Get().PageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(180, 180));
}

TEST(ReportTemplate, WithoutDetailPipelineTheDetailPrintsOnce)
{
    TemplateSpec spec = InvoiceTemplate();
    spec.bands[1].pipeline.clear();
    // Leaves only the former product field, which becomes a fixed text below. Nothing refers to
    // ITEMS any more, so HEAD is the only source the report needs.
    spec.bands[1].elements.resize(1);
    spec.bands[1].elements[0].kind = ElementKind::Text;
    spec.bands[1].elements[0].text = QStringLiteral("uma vez");
    TableSource head({"NUMERO"}, {{QVariant(1)}});
    TemplateReport report(spec, {{"HEAD", &head}});
    EXPECT_EQ(AllTexts(report.Get()).count("uma vez"), 1);
}
