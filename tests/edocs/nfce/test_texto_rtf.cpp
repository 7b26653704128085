// The tape stored as RTF and read back, and the tape's lines.
#include "src/edocs/nfce/FitaCupom.h"
#include "src/edocs/nfce/TextoRtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace korva::edoc;

namespace {

// Equality covers text, colour and weight together, which lets EXPECT_EQ compare whole documents
// as nested vectors. A run that keeps its text but loses its colour or bold still counts as
// different.
struct Trecho {
    QString texto;
    QRgb cor;
    bool negrito;
    bool operator==(const Trecho& o) const { return texto == o.texto && cor == o.cor && negrito == o.negrito; }
};

// Each line as its runs of text, colour and weight.
std::vector<std::vector<Trecho>> Conteudo(const QTextDocument& d)
{
    std::vector<std::vector<Trecho>> linhas;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        std::vector<Trecho> linha;
        // A block without text has no fragments, so the loop body is skipped and an empty vector
        // is pushed. Blank lines therefore still count when two documents are compared.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Text with no foreground brush counts as black, so a run left at the default equals
            // one explicitly painted black.
            const QColor cor = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
            linha.push_back({it.fragment().text(), cor.rgb(), f.fontWeight() >= QFont::Bold});
        }
        linhas.push_back(linha);
    }
    return linhas;
}

TEST(TextoRtf, AFitaVoltaComCoresNegritoELinhasVazias)
{
    QTextEdit fita;
    // The empty first line must survive as an entry of its own, although a new document already
    // starts with one empty block.
    fita::AcrescentaLinha(&fita, QString());
    fita::AcrescentaLinha(&fita, QStringLiteral("----"));
    fita::Verde(&fita);
    // Braces and backslash are RTF syntax and have to be escaped. The accents and the euro exist
    // in code page 1252, while the tick and the Japanese text below do not.
    fita::AcrescentaLinha(&fita, QStringLiteral("   Autorizado o uso da NFCe: ação {ok} \\ 50 €"));
    fita::Vermelho(&fita);
    fita::AcrescentaLinha(&fita, QStringLiteral("   Rejeição ✓ 日本"));
    fita::Preto(&fita);
    fita::AcrescentaLinha(&fita, QStringLiteral("\tfim"));
    EXPECT_EQ(fita::Linhas(&fita),
              QStringList({QString(), QStringLiteral("----"), QStringLiteral("   Autorizado o uso da NFCe: ação {ok} \\ 50 €"),
                           QStringLiteral("   Rejeição ✓ 日本"), QStringLiteral("\tfim")}));

    const QString rtf = rtf::DeDocumento(*fita.document());
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252")));
    // Plain ASCII: it fits any code page the column is read in.
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 128) << rtf.toStdString();

    QTextDocument lido;
    rtf::AcrescentaAoDocumento(rtf, lido);
    // Comparing runs rather than plain text also proves that green, red and black came back on the
    // right lines.
    EXPECT_EQ(Conteudo(lido), Conteudo(*fita.document()));
}

TEST(TextoRtf, FitaLimpaPeloDonoComecaNaPrimeiraLinha)
{
    QTextEdit fita;
    fita::AcrescentaLinha(&fita, QString());
    fita::AcrescentaLinha(&fita, QStringLiteral("a"));
    // The clear goes straight to the widget, so the next append has to notice the empty document
    // itself and not leave a blank line ahead of "b".
    fita.clear();
    fita::AcrescentaLinha(&fita, QStringLiteral("b"));
    EXPECT_EQ(fita::Linhas(&fita), QStringList(QStringLiteral("b")));
}

TEST(TextoRtf, AcrescentaDepoisDoQueJaHaETextoSimples)
{
    QTextEdit fita;
    fita::AcrescentaLinha(&fita, QStringLiteral("venda"));
    QTextDocument d;
    // Input without an RTF header is taken as plain text, and \r\n counts as one break. The second
    // call must open a new line, or "venda" would be joined to "linha 2".
    rtf::AcrescentaAoDocumento(QStringLiteral("linha 1\r\nlinha 2"), d);
    rtf::AcrescentaAoDocumento(rtf::DeDocumento(*fita.document()), d);
    QStringList linhas;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        linhas << b.text();
    EXPECT_EQ(linhas, QStringList({QStringLiteral("linha 1"), QStringLiteral("linha 2"), QStringLiteral("venda")}));
}

TEST(TextoRtf, LeRtfDeOutroEscritor)
{
    // As a Windows rich edit writes it: its own tables, \'e7 escapes, \u with
    // its stand-in, \line and a destination to skip.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\cf1\\b\\f0\\fs16 Rejei\\'e7\\'e3o\\cf0\\b0\\par\r\n"
        "\\cf2 ok \\u8364?\\line fim\\par\r\n}\r\n");
    QTextDocument d;
    rtf::AcrescentaAoDocumento(rtf, d);
    const auto c = Conteudo(d);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], (std::vector<Trecho>{{QStringLiteral("Rejeição"), qRgb(255, 0, 0), true}}));
    EXPECT_EQ(c[1], (std::vector<Trecho>{{QStringLiteral("ok €"), qRgb(0, 128, 0), false}}));
    EXPECT_EQ(c[2].at(0).texto, QStringLiteral("fim"));
}

}  // namespace
