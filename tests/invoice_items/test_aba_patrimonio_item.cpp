// The item form's asset tab: the initial code checked, the CIAP credit and
// its instalments, the serial rows of the assets the item made.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Patrimonio.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "tests/invoice_items/ItemFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>
#include <functional>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace platform::ui;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Covers the asset side of an invoice item: serial rows, CIAP credit and instalments, locations,
// and the lookups that fill the asset fields. SetUp stores item 8953 on an invoice whose category
// has operation 'A'; tests change that operation by SQL and call Abre again so that the tab
// follows it. The usual path is to set a field with Campo, call the exit or click handler by hand,
// and read the fields that follow from it. The two kinds of save are only counted, each in its own
// counter. AbaPatrimonioListaTest adds lookup data and a scripted search form on top.
class AbaPatrimonioTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Asset code 950 belongs to item 9999, which makes it a taken code for item 8953. That
        // item has two units at 1000.00 and starts its own codes at 960. Its assets are not
        // inserted here, yet the tests find two of them, one per unit.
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
                                                   [this] { ++gravacoes_; }, [this] { ++gravacoesBase_; }});
        aba_->Abre();
    }

    void TearDown() override
    {
        // The tab goes first: its callbacks capture this fixture and it works on the base
        // fixture's row.
        aba_.reset();
        ItemFixture::TearDown();
    }

    std::unique_ptr<TAbaPatrimonioItem> aba_;
    int gravacoes_ = 0;      // intermediate saves
    int gravacoesBase_ = 0;  // base saves (the detail's item checks run)
};

TEST_F(AbaPatrimonioTest, SerialRowsOfTheAssetsTheItemMade)
{
    // One row for each of the item's two units.
    EXPECT_EQ(aba_->Q_SeriePlaca.RecordCount(), 2);
    aba_->Q_SeriePlaca.First();
    EXPECT_EQ(aba_->Q_SeriePlaca.FieldByName(QStringLiteral("CODIGO_BEM"))->AsInteger(), 960);
    aba_->Q_SeriePlaca.Edit();
    aba_->Q_SeriePlaca.FieldByName(QStringLiteral("NUMERO_SERIE"))->SetAsString(QStringLiteral("SN-1"));
    aba_->Q_SeriePlaca.Post();
    // The second unit still shows '-', so the serial number went to the edited row alone.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(nvl(numero_serie, '-'), ',' ORDER BY id_item_entrada_bem) "
                                   "FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = 8953")),
              QStringLiteral("SN-1,-"));
    // The number of rows follows from the item: they can be edited but not added by hand.
    EXPECT_THROW(aba_->Q_SeriePlaca.Insert(), platform::EAbort);
}

// Closing hands the item's assets out over its locations in one go: a
// refused last asset leaves every asset where it was.
TEST_F(AbaPatrimonioTest, RefusedLastAssetLeavesEveryAssetWhereItWas)
{
    // Two locations of one unit each, matching the item's two assets, so a complete hand-out gives
    // each asset a different cost object.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8961, 'Abate', 1), (8962, 'Desossa', 1);
INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
    VALUES (8963, 8953, 8961, 1), (8964, 8953, 8962, 1)
)SQL"));
    // Lists the cost object of each asset in key order. Since string_agg skips nulls, nvl is what
    // makes two unassigned assets read "-,-".
    const auto objetos = [this] {
        return Valor(QStringLiteral("SELECT string_agg(nvl(codigo_objeto_custo::text, '-'), ',' ORDER BY id_bem) "
                                    "FROM korva_fis.bem WHERE sequencial_item_entrada = 8953"));
    };
    ASSERT_EQ(objetos(), QStringLiteral("-,-"));
    {
        // Only the asset with the highest key is refused, so the first one may already have been
        // updated when the error comes. The inner block ends the failure before the second
        // attempt.
        korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_fis.bem"),
                                         QStringLiteral("NEW.id_bem = (SELECT max(b.id_bem) FROM korva_fis.bem b "
                                                        "WHERE b.sequencial_item_entrada = 8953)"));
        EXPECT_THROW(aba_->ConfereLocalizacoesNoFechamento(), platform::Exception);
        EXPECT_EQ(objetos(), QStringLiteral("-,-"));
    }
    EXPECT_TRUE(aba_->ConfereLocalizacoesNoFechamento());
    // Assets in key order are matched to locations in key order: the first gets 8961, the second
    // 8962.
    EXPECT_EQ(objetos(), QStringLiteral("8961,8962"));
}

TEST_F(AbaPatrimonioTest, InitialCodeOfAnotherItemIsRefused)
{
    ScriptedDialogs dialogs;
    // The code held by the asset of item 9999.
    Campo("CODIGO_BEM_INICIAL")->SetAsInteger(950);
    EXPECT_THROW(aba_->DBEdit34Exit(), platform::EAbort);
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("O Código do Bem informado já existe! Por favor verifique")});
    // The refusal comes before any save is asked for, so the clashing code is not stored on the
    // way.
    EXPECT_EQ(gravacoes_, 0);
}

TEST_F(AbaPatrimonioTest, TickedCiapWithACreditGivesFortyEightInstalments)
{
    Campo("GERAR_CIAP_BEM")->SetAsInteger(1);
    aba_->cbGerarCIAPClick();
    // With operation 'A' the count is filled in by the tick itself.
    EXPECT_EQ(Campo("NUMERO_PARCELA_CIAP_BEM")->AsInteger(), 48);
    Campo("VALOR_BASE_CIAP_BEM")->SetAsString(QStringLiteral("170.00"));
    aba_->DBValorCreditoExit();
    // At 48 instalments the original credit simply repeats the credit. The depreciation base is
    // the unit value less the credit: 1000.00 - 170.00 = 830.00.
    EXPECT_EQ(Campo("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal(), Decimal::Parse(u"170.00"));
    EXPECT_EQ(Campo("VALOR_BASE_DEPRECIACAO_BEM")->AsDecimal(), Decimal::Parse(u"830.00"));
    aba_->bGerarParcelasClick();
    // 170.00 / 48 = 3.54166..., shown rounded to three places.
    EXPECT_EQ(aba_->edtValorParcela->text(), QStringLiteral("3,542"));
    EXPECT_EQ(aba_->Q_CiapBem.RecordCount(), 48);
    aba_->Q_CiapBem.Last();
    // The first instalment falls in the month of entry, December 2026, so the 48th comes 47 months
    // later, in November 2030.
    EXPECT_EQ(aba_->Q_CiapBem.FieldByName(QStringLiteral("ANO"))->AsString() + aba_->Q_CiapBem.FieldByName(QStringLiteral("MES"))->AsString(),
              QStringLiteral("203011"));
    // The total is the exact credit. Multiplying the rounded value shown above would give 48 x
    // 3.542 = 170.016.
    EXPECT_EQ(aba_->Q_CiapBem.FieldByName(QStringLiteral("TOTAL_PARCELAS"))->AsDecimal(), Decimal(170));
    auto* grade = aba_->findChild<platform::ui::DBGrid*>(QStringLiteral("grdCiap"));
    EXPECT_EQ(grade->Footer().Text(3), QStringLiteral("R$ 170,000"));
    // Bought as new, the instalments keep the server's values.
    EXPECT_TRUE(grade->Columns()[3]->ReadOnly());

    // Unticked by the user: credit zeroed, item stored, instalments gone.
    Campo("GERAR_CIAP_BEM")->SetAsInteger(0);
    aba_->cbGerarCIAPClick();
    EXPECT_EQ(Campo("VALOR_BASE_CIAP_BEM")->AsDecimal(), Decimal());
    // Counted in the table, so the instalments are really deleted and not just missing from the
    // grid.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 8953")),
              QStringLiteral("0"));
}

// A transfer's CIAP: a count of 10 on a credit of 100.00 shows 10,000 per
// instalment and frees the original credit, cleared while it equals the
// credit; passing through the unchanged credit keeps the instalment value;
// back at 48 the original is the credit again.
TEST_F(AbaPatrimonioTest, TransferCountOtherThan48FreesTheOriginalCredit)
{
    // The category is changed behind the tab's back, so Abre has to run again before the transfer
    // rules apply.
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = 'T' "
                           "WHERE sequencial_categoria_entrada = 8950"));
    aba_->Abre();
    Campo("GERAR_CIAP_BEM")->SetAsInteger(1);
    aba_->cbGerarCIAPClick();
    // A transfer has no preset count; the user chooses it, where a purchase got 48.
    EXPECT_TRUE(Campo("NUMERO_PARCELA_CIAP_BEM")->IsNull());
    // A transfer's instalments take values of their own.
    EXPECT_FALSE(aba_->findChild<platform::ui::DBGrid*>(QStringLiteral("grdCiap"))->Columns()[3]->ReadOnly());
    // Entering and leaving are called as a pair, as they happen for a user, because leaving the
    // box with the credit unchanged has to behave differently from leaving it after a change.
    aba_->DBValorCredito->OnEnter();
    Campo("VALOR_BASE_CIAP_BEM")->SetAsString(QStringLiteral("100.00"));
    aba_->DBValorCreditoExit();
    EXPECT_EQ(Campo("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal(), Decimal(100));

    Campo("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(10);
    // Changing the count works out the instalment, 100.00 / 10 = 10,000. The original credit is
    // dealt with on leaving the box.
    aba_->cbNumeroParcelaChange();
    EXPECT_EQ(aba_->edtValorParcela->text(), QStringLiteral("10,000"));
    aba_->cbNumeroParcelaExit();
    auto* original = aba_->findChild<QWidget*>(QStringLiteral("DBValorOriginal"));
    EXPECT_TRUE(original->isEnabled());
    // The original held 100.00, a mere copy of the credit, so it is emptied for the user to enter
    // the real one.
    EXPECT_EQ(Campo("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal(), Decimal());

    // Deliberately not 100.00 / 10: if leaving the unchanged credit recalculated the instalment,
    // 10,000 would come back.
    aba_->edtValorParcela->setText(QStringLiteral("9,500"));
    aba_->DBValorCredito->OnEnter();
    aba_->DBValorCreditoExit();
    EXPECT_EQ(aba_->edtValorParcela->text(), QStringLiteral("9,500"));

    // At 48 the original credit is no longer free: its box is locked and the credit of 100.00 is
    // copied over the zero.
    Campo("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(48);
    aba_->cbNumeroParcelaExit();
    EXPECT_FALSE(original->isEnabled());
    EXPECT_EQ(Campo("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal(), Decimal(100));
}

// The lists a lookup button offers and the row picked going through the
// field's exit: models of the item's brand only; places open to any cost
// object or bound to one where the item's assets stand.
class AbaPatrimonioListaTest : public AbaPatrimonioTest {
protected:
    void SetUp() override
    {
        // Has to run first: the location inserted below refers to item 8953, and the row loaded
        // below replaces the one loaded there.
        AbaPatrimonioTest::SetUp();
        // Code M1 exists under both brands, so a model is known only by brand and code together.
        // The item's two units stand at cost object 8966; the three places are bound to that one,
        // to another, and to none.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES
    (8961, 'TMA', 'Marca A'), (8962, 'TMB', 'Marca B');
INSERT INTO korva_fis.modelo_bem (id_modelo_bem, codigo_modelo_bem, id_marca_bem, descricao) VALUES
    (8963, 'M1', 8961, 'Modelo A1'), (8964, 'M2', 8961, 'Modelo A2'), (8965, 'M1', 8962, 'Modelo B1');
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
    (8966, 'Frota', 1), (8967, 'Abate', 1);
INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
    VALUES (8968, 8953, 8966, 2);
INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES
    (8970, 'Garagem', 8966), (8971, 'Câmara fria', 8967), (8972, 'Almoxarifado', NULL)
)SQL"));
        // The row is loaded again with five extra text columns. The lookups write codes and
        // descriptions that are not columns of item_entrada, and the plain row of the base SetUp
        // has nowhere to put them.
        Linha(QStringLiteral("i.*, NULL::varchar codigo_marca_bem, NULL::varchar desc_marca_bem, "
                             "NULL::varchar codigo_modelo_bem, NULL::varchar desc_modelo_bem, NULL::varchar desc_local "
                             "FROM korva_mat.item_entrada i WHERE i.sequencial_item_entrada = 8953 --"));
        pesquisa_.reset(CreateForm<TF_PesquisaGlobal2>());
        // The global pointer is kept so that TearDown can put it back for tests that run later in
        // the same process.
        anterior_ = F_PesquisaGlobal2;
        F_PesquisaGlobal2 = pesquisa_.get();
    }

    void TearDown() override
    {
        // Restored before the form is destroyed, so the global does not point at a deleted form.
        F_PesquisaGlobal2 = anterior_;
        pesquisa_.reset();
        AbaPatrimonioTest::TearDown();
    }

    // Clicks the button; the list shown is read and the row whose column
    // `coluna` holds `escolha` is picked.
    QStringList Escolhe(const char* botao, int coluna, const QString& escolha)
    {
        // The name must be that of an existing button, since findChild returns null for any other.
        return EscolheCom([this, botao] { aba_->findChild<QToolButton*>(QLatin1String(botao))->click(); }, coluna,
                          escolha);
    }

    // Takes the action itself, for lists that are opened by calling a handler rather than by
    // clicking a named button.
    QStringList EscolheCom(const std::function<void()>& acao, int coluna, const QString& escolha)
    {
        ScriptedDialogs dialogs;
        QStringList listados;
        // Capturing by reference works because the dialog opens and closes inside acao, while
        // these locals are alive. If no row matches escolha, the query is left at its end and the
        // answer is still OK.
        dialogs->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                listados << p.Query.Fields(coluna)->AsString();
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                if (p.Query.Fields(coluna)->AsString() == escolha)
                    break;
            return mrOk;
        });
        acao();
        // Sorted as text, so callers compare against a fixed list whatever order the query
        // returns.
        listados.sort();
        return listados;
    }

    std::unique_ptr<TF_PesquisaGlobal2> pesquisa_;
    TF_PesquisaGlobal2* anterior_ = nullptr;
};

TEST_F(AbaPatrimonioListaTest, BrandThenModelOfThatBrandFillTheirDescriptions)
{
    // Both brands are offered. Picking the code TMA must also bring the key 8961, which limits the
    // next list.
    EXPECT_EQ(Escolhe("btnMarcaBem", 0, QStringLiteral("TMA")), (QStringList{"TMA", "TMB"}));
    EXPECT_EQ(Campo("ID_MARCA_BEM")->AsInteger(), 8961);
    EXPECT_EQ(Campo("DESC_MARCA_BEM")->AsString(), QStringLiteral("Marca A"));

    // Modelo B1 belongs to the other brand and is left out. In this list the description is in
    // column 1.
    EXPECT_EQ(Escolhe("btnModeloBem", 1, QStringLiteral("Modelo A2")), (QStringList{"Modelo A1", "Modelo A2"}));
    EXPECT_EQ(Campo("CODIGO_MODELO_BEM")->AsString(), QStringLiteral("M2"));
    EXPECT_EQ(Campo("ID_MODELO_BEM")->AsInteger(), 8964);
    EXPECT_EQ(Campo("DESC_MODELO_BEM")->AsString(), QStringLiteral("Modelo A2"));
}

TEST_F(AbaPatrimonioListaTest, WithoutABrandNoModelIsOffered)
{
    Campo("ID_MARCA_BEM")->Clear();
    // The dialog still answers OK, but on an empty list, so accepting it must leave the model code
    // null.
    EXPECT_TRUE(Escolhe("btnModeloBem", 1, QStringLiteral("Modelo A1")).isEmpty());
    EXPECT_TRUE(Campo("CODIGO_MODELO_BEM")->IsNull());
}

TEST_F(AbaPatrimonioListaTest, PlacesWhereTheItemsAssetsStand)
{
    // Garagem is bound to 8966, where the item's units stand, and Almoxarifado to no cost object.
    // Câmara fria is bound to 8967 and is not offered.
    EXPECT_EQ(Escolhe("btnLocalBem", 0, QStringLiteral("Garagem")), (QStringList{"Almoxarifado", "Garagem"}));
    EXPECT_EQ(Campo("ID_LOCAL_BEM")->AsInteger(), 8970);
    EXPECT_EQ(Campo("DESC_LOCAL")->AsString(), QStringLiteral("Garagem"));
}

TEST_F(AbaPatrimonioListaTest, CostObjectPickedAmongActiveOnesAndDescribed)
{
    // Bought as new, the assets take their locations' cost objects: no edit.
    EXPECT_FALSE(aba_->findChild<QToolButton*>(QStringLiteral("btnObjetoCustoBem"))->isEnabled());
    // Under operation 'R' the cost object belongs to the item itself, and the button becomes
    // usable once the tab is reopened.
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = 'R' "
                           "WHERE sequencial_categoria_entrada = 8950"));
    aba_->Abre();
    // Added so that the list has an inactive row to leave out; without it the filter would go
    // untested.
    Executa(QStringLiteral("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8969, 'Inativo', 0)"));
    EXPECT_EQ(Escolhe("btnObjetoCustoBem", 1, QStringLiteral("8967")), (QStringList{"8966", "8967"}));
    EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO_BEM")->AsInteger(), 8967);
    EXPECT_EQ(aba_->findChild<QLabel*>(QStringLiteral("lblDescObjetoCusto"))->text(), QStringLiteral("Abate"));
    // A typed inactive one is kept, without a description.
    Campo("CODIGO_OBJETO_CUSTO_BEM")->SetAsInteger(8969);
    // The label still reads Abate from the pick above, so the exit has to empty it and not merely
    // fail to find a name.
    aba_->DBEdit23Exit();
    EXPECT_TRUE(aba_->findChild<QLabel*>(QStringLiteral("lblDescObjetoCusto"))->text().isEmpty());
}

TEST_F(AbaPatrimonioListaTest, ResponsibleEmployeeIsWrittenByName)
{
    Executa(QStringLiteral("INSERT INTO korva_rh.funcionario (codigo_funcionario, nome) VALUES (8975, 'Ana Souza')"));
    // The row is picked by employee code, but the field receives the name and keeps no code.
    Escolhe("btnResponsavelBem", 0, QStringLiteral("8975"));
    EXPECT_EQ(Campo("RESPONSAVEL_BEM")->AsString(), QStringLiteral("Ana Souza"));
}

// The asset the item is added to: picked among those not written off, kept
// by its key; an emptied code clears it. The tab shows for one unit bought
// as new.
TEST_F(AbaPatrimonioListaTest, AggregateAssetByItsCode)
{
    auto* abas = aba_->findChild<QTabWidget*>(QStringLiteral("pcPatrimonio"));
    auto* agregado = aba_->findChild<QWidget*>(QStringLiteral("TabSheet7"));
    // The item has two units, so the tab starts hidden.
    EXPECT_FALSE(abas->isTabVisible(abas->indexOf(agregado)));
    Campo("QUANTIDADE_CONVERSAO")->SetAsInteger(1);
    // Visibility is worked out again from the row, which now says one unit.
    aba_->MostraAgregado();
    EXPECT_TRUE(abas->isTabVisible(abas->indexOf(agregado)));

    // Asset 981 has a write-off date and must not be offered.
    Sql(QStringLiteral("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, data_baixa) VALUES "
                       "(8980, 980, 'Caldeira', NULL), (8981, 981, 'Baixado', DATE '2026-01-02')"));
    const QStringList oferecidos = Escolhe("btnAgregado", 1, QStringLiteral("980"));
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("980")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("981")));
    // Picked by code 980, stored as key 8980.
    EXPECT_EQ(Campo("ID_AGREGADO")->AsInteger(), 8980);
    EXPECT_EQ(aba_->findChild<QLabel*>(QStringLiteral("lblDescAgregado"))->text(), QStringLiteral("Caldeira"));
    auto* codigo = aba_->findChild<QLineEdit*>(QStringLiteral("DBEdit35"));
    codigo->clear();
    // Emptying the box changes nothing in the row by itself in this test; the exit is what turns
    // the empty code into a null key.
    aba_->DBEdit35Exit();
    EXPECT_TRUE(Campo("ID_AGREGADO")->IsNull());
}

// An asset back from repair, picked among those not written off, brings its
// data, and its brand, model and place codes and names replace the item's.
TEST_F(AbaPatrimonioListaTest, AssetBackFromRepairBringsItsBrandModelAndPlace)
{
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = 'R' "
                           "WHERE sequencial_categoria_entrada = 8950"));
    // The two assets share brand, model and place and differ in the write-off date, which is what
    // should keep 987 out of the list. Model 8965 has code M1, the same code as a model of the
    // other brand.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao)
    VALUES (8985, 'Máquinas', 1, 10);
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, id_marca_bem, id_modelo_bem,
    id_local, codigo_objeto_custo, numero_serie, data_baixa) VALUES
    (8986, 986, 1, 'Serra fita', 8985, 8962, 8965, 8972, 8967, 'SF-9', NULL),
    (8987, 987, 1, 'Serra antiga', 8985, 8962, 8965, 8972, 8967, 'SF-1', DATE '2025-05-01')
)SQL"));
    aba_->Abre();
    // The item stood on another brand and model before.
    Campo("CODIGO_MARCA_BEM")->SetAsString(QStringLiteral("TMA"));
    Campo("DESC_MODELO_BEM")->SetAsString(QStringLiteral("Modelo A1"));

    const QStringList oferecidos = EscolheCom([this] { aba_->btnBemClick(); }, 1, QStringLiteral("986"));
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("986")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("987")));
    EXPECT_EQ(Campo("ID_BEM")->AsInteger(), 8986);
    EXPECT_EQ(Campo("NUMERO_SERIE_BEM")->AsString(), QStringLiteral("SF-9"));
    EXPECT_EQ(Campo("CODIGO_MARCA_BEM")->AsString(), QStringLiteral("TMB"));
    EXPECT_EQ(Campo("DESC_MARCA_BEM")->AsString(), QStringLiteral("Marca B"));
    EXPECT_EQ(Campo("CODIGO_MODELO_BEM")->AsString(), QStringLiteral("M1"));
    // M1 alone could also mean Modelo A1, the name the item had before. Modelo B1 shows that the
    // name belongs to the asset's own model, 8965.
    EXPECT_EQ(Campo("DESC_MODELO_BEM")->AsString(), QStringLiteral("Modelo B1"));
    EXPECT_EQ(Campo("DESC_LOCAL")->AsString(), QStringLiteral("Almoxarifado"));
    EXPECT_EQ(aba_->findChild<QLabel*>(QStringLiteral("lblDescCategoria"))->text(), QStringLiteral("Máquinas"));
    EXPECT_EQ(aba_->findChild<QLabel*>(QStringLiteral("lblDescObjetoCusto"))->text(), QStringLiteral("Abate"));
}

// The category's list picks by key and the category's rate decides the life.
TEST_F(AbaPatrimonioListaTest, CategoryPickedFromItsListSetsRateAndLife)
{
    Executa(QStringLiteral("INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, "
                           "taxa_depreciacao) VALUES (8988, 'Veículos', 1, 20), (8989, 'Terrenos', 0, 0)"));
    // Both categories are offered, including the one that does not depreciate.
    EXPECT_EQ(EscolheCom([this] { aba_->btnCategoriaBemClick(); }, 0, QStringLiteral("8988")),
              (QStringList{"8988", "8989"}));
    EXPECT_EQ(Campo("ID_CATEGORIA_BEM")->AsInteger(), 8988);
    EXPECT_EQ(Campo("TAXA_DEPRECIACAO_BEM")->AsDecimal(), Decimal(20));
    // The life in years comes from the rate: 100 / 20 = 5.
    EXPECT_EQ(Campo("VIDA_UTIL_BEM")->AsDecimal(), Decimal(5));
    EXPECT_FALSE(aba_->DBEdit27->isEnabled());
}

// A location is added after the base save (so the detail's checks, the CIAP's
// among them, run first); its cost object comes from the cell's list, named
// while it is chosen or typed, and the row is written as posted.
TEST_F(AbaPatrimonioListaTest, LocationRowAfterTheBaseSaveTakesItsCostObjectFromTheCell)
{
    aba_->btnAdicionaLocalizacaoClick();
    // Exactly one base save and no intermediate one: the latter would not run the detail's checks.
    EXPECT_EQ(gravacoesBase_, 1);
    EXPECT_EQ(gravacoes_, 0);
    // The new row is only open for input at this point; nothing is stored until Post.
    EXPECT_EQ(aba_->Q_Localizacao_Bem.State(), platform::db::DataSetState::Insert);

    auto& lista = aba_->Q_Localizacao_Bem;
    // The list offers both active cost objects, although the item already has units at 8966.
    EXPECT_EQ(EscolheCom([this] { aba_->ObjetoCustoLocalizacaoClick(); }, 1, QStringLiteral("8967")),
              (QStringList{"8966", "8967"}));
    EXPECT_EQ(lista.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsInteger(), 8967);
    EXPECT_EQ(lista.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Abate"));
    // An inactive one typed in the cell has no name.
    Executa(QStringLiteral("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8969, 'Inativo', 0)"));
    lista.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetAsInteger(8969);
    // The name follows the code as soon as the field changes, with no Post in between, so Abate
    // must not linger beside 8969.
    EXPECT_TRUE(lista.FieldByName(QStringLiteral("DESCRICAO"))->IsNull());
    lista.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetAsInteger(8967);
    // The item's two units are already placed at 8966, so zero keeps the total of the locations at
    // 2.
    lista.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsInteger(0);
    lista.Post();
    // The new row is in the table beside the old one, whose quantity is untouched.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_objeto_custo || ':' || quantidade::integer, ',' "
                                   "ORDER BY codigo_objeto_custo) "
                                   "FROM korva_fis.localizacao_bem WHERE sequencial_item_entrada = 8953")),
              QStringLiteral("8966:2,8967:0"));
}

}  // namespace
