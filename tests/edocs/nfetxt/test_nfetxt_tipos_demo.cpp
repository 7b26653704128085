// The demo's invoices of every kind, loaded as on a new installation, turn
// into NF-e text through their kind's queries.
#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"

#include "src/foundation/data/U_DataModule_Library.h"
#include "tests/edocs/DemoFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using NFeTXTDemoTest = teste_edoc::DemoFixture;

const QString CR = QString(QChar(13));

TEST_F(NFeTXTDemoTest, UmaNotaDeCadaTipo)
{
    // Each kind is recognised by a line that its own queries must supply, so a wrong or empty
    // query shows up as a missing piece. The expected pieces are without accents, since the
    // generator writes none.
    const struct {
        const char* tipo;
        qint64 nota;
        const char* arquivo;   // start of the batch file's name
        const char* trecho;    // a line the kind's queries give
    } casos[] = {
        {"F", 131001, "NFe_1310-1310_DEMO_", "X33|LAC1310|"},
        {"A", 131002, "NFe_1311-1311_DEMO_", "B13|"},
        {"DE", 131003, "NFe_1312-1312_DEMO_", "E|Antonio Criador|"},
        {"DS", 131012, "NFe_1321-1321_DEMO_", "Entrada devolucao referente a: Nota fiscal Nro. 1310 emitida em: 10/11/2026"},
        {"FE", 131013, "NFe_1322-1322_DEMO_", "NFP n. 1310 e 1311 de 22/11/2026; Compra de gado. ICMS diferido na compra de gado; Total NFP.: "},
        {"EC", 131014, "NFe_1323-1323_DEMO_", "I|131002| |Leite cru| | | | |L|100.0000|2.5000|250.00|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // A new folder for each kind keeps its batch file apart from the others.
        QTemporaryDir pasta;
        korva::edoc::nfetxt::FonteNFeTXTBanco fonte(Data_Base());
        korva::edoc::nfetxt::GeradorNFeTXT gerador(Data_Base(), fonte);
        // The -1 gives no first number, so the invoices keep their own. The current time ends up
        // in the file name, which is why only its start is compared.
        const auto r = gerador.Gera({c.nota}, c.tipo, -1, {pasta.path(), 2, 2}, "DEMO", QDateTime::currentDateTime());
        EXPECT_TRUE(r.arquivo.startsWith(c.arquivo)) << r.arquivo.toStdString();
        EXPECT_TRUE(r.naoGeradas.isEmpty());
        QFile f(QDir(pasta.path()).filePath(r.arquivo));
        // A file that cannot be opened ends the whole test, leaving the remaining kinds untried.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLatin1(f.readAll());
        // One invoice was asked for, hence the count 1 in the heading.
        EXPECT_TRUE(texto.startsWith("NOTA FISCAL|1|" + CR + "A|1.10|NFe"));
        EXPECT_TRUE(texto.contains(c.trecho)) << texto.toStdString();
    }
}

}  // namespace
