// The demo's EPEC NF-e, loaded as on a new installation, are listed by the
// EPEC contingency dialog, and the one in processing regenerates from its sale.
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/SQLContingenciaEPEC.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/U_eDocContingenciaEPEC.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

// Two connections serve in turn. The first loads the demo data and is closed; the second becomes
// the handle of Data_Base(), which the library, the windows and RegeraNFe work through until
// LibExit.
TEST(ContingenciaEPECDemo, ListaAsPendentesERegeraAEmProcessamento)
{
    PGconn* carga = korva::test::Connect();
    ASSERT_TRUE(korva::test::CarregaBancoDemo(carga));
    PQfinish(carga);
    PGconn* conexao = korva::test::Connect();
    frame::LibInit();
    Data_Base().SetHandle(conexao);
    {
        // The inner block makes the EPEC window go first, then the form it was built on, then the
        // scripted dialogs, all before LibExit and PQfinish take the connection away.
        platform::ui::testing::ScriptedDialogs dialogos;
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        auto d = std::make_unique<TF_eDocContingenciaEPEC>(*janela);
        d->b_localizaClick();
        QStringList ids;
        // Each entry is the id with the situation glued to it, so note 12201 in situation P reads
        // "12201P".
        for (d->Q_Nota.First(); !d->Q_Nota.Eof(); d->Q_Nota.Next())
            ids << d->Q_Nota.FieldByName("id_nota_fiscal")->AsString() + d->Q_Nota.FieldByName("situacao")->AsString();
        EXPECT_TRUE(ids.contains(QStringLiteral("12201P"))) << ids.join(u',').toStdString();
        EXPECT_TRUE(ids.contains(QStringLiteral("12202R"))) << ids.join(u',').toStdString();
        EXPECT_EQ(d->lblErrosQTD->text(), QString::number(ids.size()));
        korva::edoc::epec::RegeraNFe(Data_Base(), 12201);
        // One item of 15.0 at 30.00 gives 450.00. A second item row would add another piece after
        // a blank, so the comparison also proves that regenerating leaves a single item.
        EXPECT_EQ(QString::fromStdString(korva::test::QueryValue(
                      "SELECT string_agg(quantidade::numeric(15,1) || 'x' || valor_unitario::numeric(15,2) || '=' || "
                      "valor_total, ' ') FROM korva_nfe.item_nota WHERE id_nota_fiscal = 12201")),
                  QStringLiteral("15.0x30.00=450.00"));
    }
    frame::LibExit();
    PQfinish(conexao);
}

}  // namespace
