#include "src/foundation/forms/ControlesFiscais.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/ui/data/DBEdit.h"
#include "tests/foundation/BancoDeTeste.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

class HabilitaDiferimentoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        Executa("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento)"
                " VALUES ('51', 1), ('00', 0)");
        item_.AddField("PERCENTUAL_DIFERIMENTO", platform::db::FieldType::Float);
        item_.CreateDataSet();
        item_.Append();
        item_.FieldByName("PERCENTUAL_DIFERIMENTO")->SetAsFloat(33.5);
        source_.SetDataSet(&item_);
        edit_.SetDataSource(&source_);
        edit_.SetDataField("PERCENTUAL_DIFERIMENTO");
    }

    double Percentual() { return item_.FieldByName("PERCENTUAL_DIFERIMENTO")->AsFloat(); }

    platform::db::MemTable item_;
    platform::db::DataSource source_;
    platform::ui::DBEdit edit_;
};

TEST_F(HabilitaDiferimentoTest, SituacaoComDiferimentoHabilitaOCampo)
{
    HabilitaDiferimento("51", &edit_, -1);
    EXPECT_TRUE(edit_.isEnabled());
    EXPECT_EQ(edit_.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(Percentual(), 33.5);
}

TEST_F(HabilitaDiferimentoTest, OutrasSituacoesDesabilitamEZeram)
{
    const struct {
        const char* situacao;
        int diferimento;
    } casos[] = {{"00", -1}, {"99", -1}, {"51", 0}, {"", -1}};
    for (const auto& caso : casos) {
        item_.FieldByName("PERCENTUAL_DIFERIMENTO")->SetAsFloat(10);
        HabilitaDiferimento(caso.situacao, &edit_, caso.diferimento);
        EXPECT_FALSE(edit_.isEnabled()) << caso.situacao;
        EXPECT_DOUBLE_EQ(Percentual(), 0) << caso.situacao;
    }
}

TEST_F(HabilitaDiferimentoTest, DiferimentoInformadoNaoConsultaOBanco)
{
    HabilitaDiferimento("00", &edit_, 1);
    EXPECT_TRUE(edit_.isEnabled());
}

}  // namespace
