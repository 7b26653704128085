// The item form's asset tab: the initial code checked, the CIAP credit and
// its instalments, the serial rows of the assets the item made.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Patrimonio.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

#include <QLineEdit>

using namespace platform::ui;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

class AbaPatrimonioTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, controle_patrimonial,
    operacao_controle_patrimonial) VALUES (8950, 'Aquisição', 1, 'A');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_categoria_entrada, data_entrada)
    VALUES (8951, 1, 8950, DATE '2026-12-10');
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES (8952, 950, 1, 9999);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade_und,
    quantidade_conversao, valor_unitario_item, valor_unitario, codigo_bem_inicial, descricao_bem, gerar_ciap_bem)
    VALUES (8953, 8951, 2, 2, 1000.00, 1000.00, 960, 'PRENSA', 0)
)SQL"));
        Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8953 --"));
        aba_ = std::make_unique<TAbaPatrimonioItem>(
            fonte_, TAbaPatrimonioItem::Formulario{[](const char* campo) -> QVariant {
                                                       const QString nome = QString::fromLatin1(campo);
                                                       if (nome == u"SEQUENCIAL_CATEGORIA_ENTRADA")
                                                           return 8950;
                                                       if (nome == u"CODIGO_EMPRESA")
                                                           return 1;
                                                       if (nome == u"DATA_ENTRADA")
                                                           return QDate(2026, 12, 10);
                                                       return {};
                                                   },
                                                   [this] { ++gravacoes_; }});
        aba_->Abre();
    }

    void TearDown() override
    {
        aba_.reset();
        ItemFixture::TearDown();
    }

    std::unique_ptr<TAbaPatrimonioItem> aba_;
    int gravacoes_ = 0;
};

TEST_F(AbaPatrimonioTest, SerialRowsOfTheAssetsTheItemMade)
{
    EXPECT_EQ(aba_->Q_SeriePlaca.RecordCount(), 2);
    aba_->Q_SeriePlaca.First();
    EXPECT_EQ(aba_->Q_SeriePlaca.FieldByName(QStringLiteral("CODIGO_BEM"))->AsInteger(), 960);
    aba_->Q_SeriePlaca.Edit();
    aba_->Q_SeriePlaca.FieldByName(QStringLiteral("NUMERO_SERIE"))->SetAsString(QStringLiteral("SN-1"));
    aba_->Q_SeriePlaca.Post();
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(nvl(numero_serie, '-'), ',' ORDER BY id_item_entrada_bem) "
                                   "FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = 8953")),
              QStringLiteral("SN-1,-"));
    EXPECT_THROW(aba_->Q_SeriePlaca.Insert(), platform::EAbort);
}

TEST_F(AbaPatrimonioTest, InitialCodeOfAnotherItemIsRefused)
{
    ScriptedDialogs dialogs;
    Campo("CODIGO_BEM_INICIAL")->SetAsInteger(950);
    EXPECT_THROW(aba_->DBEdit34Exit(), platform::EAbort);
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("O Código do Bem informado já existe! Por favor verifique")});
    EXPECT_EQ(gravacoes_, 0);
}

TEST_F(AbaPatrimonioTest, TickedCiapWithACreditGivesFortyEightInstalments)
{
    Campo("GERAR_CIAP_BEM")->SetAsInteger(1);
    aba_->cbGerarCIAPClick();
    EXPECT_EQ(Campo("NUMERO_PARCELA_CIAP_BEM")->AsInteger(), 48);
    Campo("VALOR_BASE_CIAP_BEM")->SetAsString(QStringLiteral("170.00"));
    aba_->DBValorCreditoExit();
    EXPECT_EQ(Campo("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal(), Decimal::Parse(u"170.00"));
    EXPECT_EQ(Campo("VALOR_BASE_DEPRECIACAO_BEM")->AsDecimal(), Decimal::Parse(u"830.00"));
    aba_->bGerarParcelasClick();
    EXPECT_EQ(aba_->edtValorParcela->text(), QStringLiteral("3,542"));
    EXPECT_EQ(aba_->Q_CiapBem.RecordCount(), 48);
    aba_->Q_CiapBem.Last();
    EXPECT_EQ(aba_->Q_CiapBem.FieldByName(QStringLiteral("ANO"))->AsString() + aba_->Q_CiapBem.FieldByName(QStringLiteral("MES"))->AsString(),
              QStringLiteral("203011"));
    EXPECT_EQ(aba_->Q_CiapBem.FieldByName(QStringLiteral("TOTAL_PARCELAS"))->AsDecimal(), Decimal(170));

    // Unticked by the user: credit zeroed, item stored, instalments gone.
    Campo("GERAR_CIAP_BEM")->SetAsInteger(0);
    aba_->cbGerarCIAPClick();
    EXPECT_EQ(Campo("VALOR_BASE_CIAP_BEM")->AsDecimal(), Decimal());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 8953")),
              QStringLiteral("0"));
}

}  // namespace
