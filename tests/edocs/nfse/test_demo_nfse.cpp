// The demo's service invoices: the NFS-e page of each company lists them with
// the layout of its city, and the rejected RPS of the one-city company takes
// its typed key in the stand-in manager table.
#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/nfse/ConexaoEdocNFSe.h"
#include "src/edocs/nfse/RegrasNFSe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/edocs/DemoFixture.h"
#include "tests/edocs/nfse/OdbcDeTeste.h"

#include <QDate>

using platform::ui::testing::ScriptedDialogs;

namespace {

class DemoNFSeTest : public teste_edoc::DemoFixture {
protected:
    // The invoices listed and the city the page's company is in.
    std::pair<QStringList, QString> Pagina(std::initializer_list<int> Ids)
    {
        korva::LimpaClausulaIn(17);
        for (int id : Ids)
            korva::InsereClausulaIn(17, double(id));
        ScriptedDialogs dialogos;
        std::pair<QStringList, QString> r;
        dialogos->AnswerModal<TF_eDoc>([&r](TF_eDoc& j) {
            for (j.Q_NFSe.First(); !j.Q_NFSe.Eof(); j.Q_NFSe.Next())
                r.first << j.Q_NFSe.FieldByName("NUMERO_DOCUMENTO")->AsString() + QLatin1Char(':')
                               + j.Q_NFSe.FieldByName("SITUACAO")->AsString() + QLatin1Char(':')
                               + j.Q_NFSe.FieldByName("SEL")->AsString();
            r.second = j.Q_Parametros.FieldByName("CIDADE")->AsString();
            return platform::ui::mrCancel;
        });
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        janela->gerenciarNFSe(17);
        return r;
    }
};

TEST_F(DemoNFSeTest, CadaEmpresaComOLayoutDaSuaCidade)
{
    const auto [padrao, cidadePadrao] = Pagina({128001, 128002, 128003});
    EXPECT_EQ(padrao, (QStringList{"4990:A:0", "5001:D:1", "5002:P:1"}));
    EXPECT_FALSE(korva::edoc::nfse::CidadeLayoutProprio(cidadePadrao));

    const auto [propria, cidadePropria] = Pagina({128011, 128012});
    EXPECT_EQ(propria, (QStringList{"701:D:1", "702:P:1"}));
    EXPECT_TRUE(korva::edoc::nfse::CidadeLayoutProprio(cidadePropria));
}

TEST_F(DemoNFSeTest, ChaveDigitadaVaiParaATabelaSubstitutaDoManager)
{
    // As the demo host reaches it: ODBC with the stand-in's schema first.
    korva::edoc::nfse::ConexaoEdocNFSe conexao(teste_edoc::ConexaoOdbcDoBancoDeTeste(QStringLiteral("korva_nfe")));
    EXPECT_EQ(conexao.Gravador().GravaChave(QStringLiteral("ABCD-EFGH"), QStringLiteral("702"), QDate(2024, 5, 10)), 1);
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("SELECT situacao, nnota FROM korva_nfe.\"TspdNFSe\" WHERE nrps = '702'");
    q.Open();
    EXPECT_EQ(q.FieldByName("situacao")->AsString(), QStringLiteral("ENVIADA"));
    EXPECT_EQ(q.FieldByName("nnota")->AsString(), QStringLiteral("702"));
}

}  // namespace
