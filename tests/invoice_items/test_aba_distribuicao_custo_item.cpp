// The item form's cost tab: a row added through its dialog and checked
// before it is stored, trip expenses picked into rows, and a picked row
// deleted freeing its expense.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_DistribuicaoCusto.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "tests/invoice_items/ItemFixture.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QLabel>
#include <QToolButton>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

using DialogoCusto = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
using Despesas = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;

// The tab under test works on a stored item of invoice 8910 and reaches its form only through
// callbacks, which the fixture replaces with fixed values, a counter and a flag. Dialogs are
// answered by scripts queued before the click that opens them, and their checks run while the
// dialog is open. Results are then read back from the database with Linhas.
class AbaCustoTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The item is worth 100.00, which is the amount there is to distribute. Account E-89 is
        // tied to ledger account 8930, the one both trip expenses carry; the expenses are worth
        // 30.00 and 12.00, 42.00 together.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, descontos,
    total_produtos, valor_servico) VALUES (8910, 1, 8901, 0, 100, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, valor_mercadoria, valor_total) VALUES (8911, 8910, 88, 3, 100.00, 100.00);
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (8920, 'Despesas', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho,
    codigo_conta_contabil) VALUES ('E-89', 'Fretes', 1, 1, 8920, 8930);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
    VALUES (8930, 1, 'E-89', 'Fretes');
INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor,
    codigo_conta_contabil, quantidade, despesa_valor) VALUES (8941, 1, 8901, 8930, 5, 30.00), (8942, 1, 8901, 8930, 2, 12.00)
)SQL"));
        // Linha puts SELECT in front of this text, so it loads the whole stored item row. The
        // closing -- would turn anything added after it into an SQL comment.
        Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8911 --"));
        // The callbacks read a field of the invoice, save the form, and lock or release the
        // material. The optional fourth one, the form's warehouse check, is left out here, and
        // rows can be added without it.
        aba_ = std::make_unique<TAbaDistribuicaoCustoItem>(
            fonte_, TAbaDistribuicaoCustoItem::Formulario{[](const char* campo) -> QVariant {
                                                              const QString nome = QString::fromLatin1(campo);
                                                              if (nome == u"CODIGO_EMPRESA")
                                                                  return 1;
                                                              if (nome == u"CODIGO_FORNECEDOR")
                                                                  return 8901;
                                                              if (nome == u"SEQUENCIAL_NOTA_ENTRADA")
                                                                  return 8910;
                                                              // A field the fixture does not know comes back as an
                                                              // invalid QVariant, so code that starts to read
                                                              // another invoice field needs a branch here.
                                                              return {};
                                                          },
                                                          [this] { ++gravacoes_; },
                                                          [this](bool trava) { materialTravado_ = trava; }});
        aba_->Abre();
    }

    void TearDown() override
    {
        // The tab works on fonte_ and its callbacks use members of this fixture, so it goes first,
        // while all of those still exist.
        aba_.reset();
        ItemFixture::TearDown();
    }

    QString Linhas()
    {
        // Gives one "account=value" pair per row in the order of the ids, such as "E-89=60.00",
        // with "-" for a row without an account. Without rows the result compares equal to an
        // empty string.
        return Valor(QStringLiteral("SELECT string_agg(nvl(codigo_empenho, '-') || '=' || valor, ',' "
                                    "ORDER BY id_objeto_custo_item_entrada) FROM korva_mat.objeto_custo_item_entrada "
                                    "WHERE sequencial_nota_entrada = 8910"));
    }

    std::unique_ptr<TAbaDistribuicaoCustoItem> aba_;
    // Counts how often the tab asked the form to save; a test that clicks more than once resets
    // it.
    int gravacoes_ = 0;
    // Holds the last value the tab passed, true when the material may no longer be changed.
    bool materialTravado_ = false;
};

TEST_F(AbaCustoTest, NewRowOffersTheBalanceAndIsRefusedAboveTheCeiling)
{
    ScriptedDialogs dialogs;
    // This runs inside the click further down, while the dialog is open. It therefore sees the row
    // as proposed and can try to store it more than once before closing.
    dialogs->AnswerModal<DialogoCusto>([](DialogoCusto& f) {
        auto* linha = f.MainTable;
        // No row exists yet, so the proposal is the full 100.00 of the item.
        EXPECT_EQ(linha->FieldByName(QStringLiteral("VALOR"))->AsDecimal(), platform::Decimal(100));
        EXPECT_EQ(f.lblADistribuir->text(), QStringLiteral("100,00"));
        linha->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsString(QStringLiteral("E-89"));
        // One cent above the balance, the smallest amount that must be refused. The refusal leaves
        // the dialog and its row usable, so the same row is stored with 60.00 right after.
        linha->FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("100.01"));
        EXPECT_THROW(f.Grava(), platform::EAbort);
        linha->FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("60.00"));
        f.Grava();
        f.Close();
        return mrOk;
    });
    aba_->b_add_obj_custo_empenhoClick();
    // The form is saved once for the whole click, although the dialog tried to store the row
    // twice.
    EXPECT_EQ(gravacoes_, 1);
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Valor maior que saldo a ser Distribuído!!!")});
    EXPECT_EQ(Linhas(), QStringLiteral("E-89=60.00"));
    EXPECT_TRUE(materialTravado_);
}

// Before a row is added the item's warehouse must suit the company (the
// form's check) and the invoice's reception; either refusal opens no row.
TEST_F(AbaCustoTest, AddingChecksTheWarehouseFirst)
{
    // The reception matches the invoice by company 1, number 89 and series 1. It received material
    // 88 in warehouse 4, while the item is in warehouse 3, and this difference makes the second
    // case fail.
    Sql(QStringLiteral(R"SQL(UPDATE korva_mat.nota_entrada SET nota_entrada = 89, serie = '1' WHERE sequencial_nota_entrada = 8910;
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie)
    VALUES (8950, 1, 89, '1');
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material,
    codigo_almoxarifado) VALUES (89501, 8950, 88, 4)
)SQL"));
    struct Caso {
        const char* caso;
        bool almoxarifadoValido;
        int gravacoes;
        bool recusado;  // the reception's message, with an abort
    };
    // The counts show the order of the steps. When the form refuses, the tab stops quietly before
    // saving, with 0 saves and no message. Otherwise it saves first, and only then does the
    // reception's check abort, with 1 save and one message.
    for (const Caso& c : {Caso{"warehouse refused by the form", false, 0, false},
                          Caso{"warehouse not the reception's", true, 1, true}}) {
        SCOPED_TRACE(c.caso);
        gravacoes_ = 0;
        // Replaces the tab of SetUp, as only this one has the warehouse check. The callback holds
        // a reference to c, so the click must happen within the same pass of the loop.
        aba_ = std::make_unique<TAbaDistribuicaoCustoItem>(
            fonte_, TAbaDistribuicaoCustoItem::Formulario{[](const char*) -> QVariant { return 1; },
                                                          [this] { ++gravacoes_; }, [](bool) {},
                                                          [&c] { return c.almoxarifadoValido; }});
        aba_->Abre();
        ScriptedDialogs dialogs;
        if (c.recusado)
            EXPECT_THROW(aba_->b_add_obj_custo_empenhoClick(), platform::EAbort);
        else
            aba_->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(gravacoes_, c.gravacoes);
        EXPECT_EQ(dialogs->Texts().size(), c.recusado ? 1 : 0);
        EXPECT_EQ(Linhas(), QString());
    }
}

// A fuel of the company's fleet, on a category that asks for the asset:
// the row needs a fuel quantity and an odometer reading.
TEST_F(AbaCustoTest, FuelRowNeedsQuantityAndOdometer)
{
    // Material 88 gets group 5 and family 6, the same pair the company's fleet parameters name as
    // fuel. Together with a category that asks for the asset, this makes the row a fuel row.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,
    informar_equipamento_item) VALUES (8915, 'Combustível', 1);
UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 8915 WHERE sequencial_nota_entrada = 8910;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_grupo, codigo_familia) VALUES (88, 'Diesel', 5, 6);
INSERT INTO korva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel)
    VALUES (1, 5, 6);
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (8960, 896, 'Caminhão')
)SQL"));
    // The fuel columns show for a fuel on a category that asks for the asset.
    const auto visivel = [this](const char* campo) {
        auto& colunas = aba_->cxGridDistribuicao->Columns();
        for (int i = 0; i < colunas.Count(); ++i)
            if (colunas[i]->FieldName() == QLatin1String(campo))
                return colunas[i]->Visible();
        return false;
    };
    // The tab still shows what it read in SetUp, before the category and the material were stored;
    // opening it again applies them to the columns.
    EXPECT_FALSE(visivel("KM_ATUAL"));
    aba_->Abre();
    EXPECT_TRUE(visivel("KM_ATUAL"));
    EXPECT_TRUE(visivel("QUANTIDADE_COMBUSTIVEL"));
    EXPECT_FALSE(visivel("QUANTIDADE_OS_MANUTENCAO"));
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<DialogoCusto>([](DialogoCusto& f) {
        EXPECT_TRUE(f.Frotas());
        auto* linha = f.MainTable;
        linha->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsString(QStringLiteral("E-89"));
        linha->FieldByName(QStringLiteral("CODIGO_BEM"))->SetAsInteger(896);
        linha->FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("50.00"));
        // The odometer is filled in and the quantity is not, so the first attempt fails on the
        // quantity alone. Adding 40 is enough for the second attempt to succeed.
        linha->FieldByName(QStringLiteral("KM_ATUAL"))->SetAsInteger(1200);
        EXPECT_THROW(f.Grava(), platform::EAbort);
        linha->FieldByName(QStringLiteral("QUANTIDADE_COMBUSTIVEL"))->SetAsString(QStringLiteral("40"));
        f.Grava();
        f.Close();
        return mrOk;
    });
    aba_->b_add_obj_custo_empenhoClick();
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("O Material pertence a um Grupo da Família combustível. "
                                                           "\rOs campos Quantidade e KM Atual são obrigatórios!")});
    EXPECT_EQ(Linhas(), QStringLiteral("E-89=50.00"));
}

// On a category that asks for the asset, a row needs an asset that is not
// written off, and its cost object must not belong to a written-off asset.
TEST_F(AbaCustoTest, RowOfACategoryAskingForTheAssetNeedsAnAssetInUse)
{
    // Assets 896 and 899 are in use, 897 and 898 are written off. Cost object 8970 belongs both to
    // 898, written off, and to 899, in use. Codes and ids differ: code 896 is id 8960.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,
    informar_equipamento_item) VALUES (8916, 'Manutenção', 1);
UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 8916 WHERE sequencial_nota_entrada = 8910;
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_objeto_custo, data_baixa) VALUES
    (8960, 896, 'Caminhão', 8980, NULL), (8961, 897, 'Trator', NULL, '2026-01-31'),
    (8962, 898, 'Empilhadeira', 8970, '2025-12-01'), (8963, 899, 'Esteira', 8970, NULL)
)SQL"));
    aba_->Abre();
    struct Caso {
        const char* caso;
        const char* bem;
        const char* objeto;
        // Filled in even for some refused rows: code 897 is found and leaves id 8961 on the row
        // before the write-off check refuses it. An unknown code leaves it null.
        QVariant idBem;        // what the row keeps of the asset
        const char* mensagem;  // nullptr: the row is stored
        // Compared only when a message is expected; the stored cases carry mtCustom just to fill
        // the field.
        platform::ui::MsgDlgType tipo;
    };
    // In the fourth case the asset itself is in use, but its cost object 8970 is shared with the
    // written-off 898. That is enough for a refusal, even though 899 holds the same cost object
    // and is in use.
    const Caso casos[] = {
        {"no asset", "", nullptr, QVariant(), "É obrigatório a escolha um patrimônio.!", platform::ui::mtWarning},
        {"unknown asset", "555", nullptr, QVariant(), "É obrigatório a escolha um patrimônio.!", platform::ui::mtWarning},
        {"written-off asset", "897", nullptr, 8961,
         "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.", platform::ui::mtError},
        {"cost object of a written-off asset", "896", "8970", 8960,
         "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
         "verifique.",
         platform::ui::mtError},
        {"asset in use, its own cost object", "896", "8980", 8960, nullptr, platform::ui::mtCustom},
        {"asset in use, no cost object", "896", nullptr, 8960, nullptr, platform::ui::mtCustom},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Removes the row a former case may have stored, so that the full 100.00 is free again and
        // Linhas shows only the current case.
        Executa(QStringLiteral("DELETE FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 8910"));
        // A value that is neither null nor a valid id. If the dialog never opened, the comparisons
        // below would fail in the cases with and without an asset alike.
        QVariant idBem = QStringLiteral("not read");
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<DialogoCusto>([&](DialogoCusto& f) {
            EXPECT_TRUE(f.InformaEquipamento());
            auto* linha = f.MainTable;
            linha->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsString(QStringLiteral("E-89"));
            linha->FieldByName(QStringLiteral("CODIGO_BEM"))->SetAsString(QString::fromUtf8(c.bem));
            // With nullptr the field is not touched, which differs from writing an empty text to
            // it.
            if (c.objeto)
                linha->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetAsString(QString::fromUtf8(c.objeto));
            linha->FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("50.00"));
            if (c.mensagem) {
                EXPECT_THROW(f.Grava(), platform::EAbort);
                // Read before Cancela, which gives up the row being edited.
                idBem = linha->FieldByName(QStringLiteral("ID_BEM"))->Value();
                f.Cancela();
            } else {
                f.Grava();
                idBem = linha->FieldByName(QStringLiteral("ID_BEM"))->Value();
            }
            f.Close();
            return mrOk;
        });
        aba_->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(idBem.isNull(), c.idBem.isNull());
        if (!c.idBem.isNull()) {
            EXPECT_EQ(idBem.toLongLong(), c.idBem.toLongLong());
        }
        if (c.mensagem) {
            EXPECT_EQ(dialogs->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            // Stops the test before back() is called on an empty list.
            ASSERT_FALSE(dialogs->Shown().empty());
            EXPECT_EQ(dialogs->Shown().back().type, c.tipo);
            EXPECT_EQ(Linhas(), QString());
        } else {
            EXPECT_EQ(dialogs->Texts(), QStringList());
            EXPECT_EQ(Linhas(), QStringLiteral("E-89=50.00"));
            EXPECT_EQ(Valor(QStringLiteral("SELECT id_bem FROM korva_mat.objeto_custo_item_entrada "
                                           "WHERE sequencial_nota_entrada = 8910")),
                      QStringLiteral("8960"));
        }
    }
}

// A direct application goes to the consumption account of its material's
// group (or any, when the group allows all).
TEST_F(AbaCustoTest, DirectApplicationTakesTheAccountsOfTheMaterialsGroup)
{
    // The group of material 88 names only E-89. E-90 is an active account of the same kind outside
    // that group, so it may appear only when the group allows all accounts.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo) VALUES (88, 'Luvas', 1, 2);
INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, descricao, codigo_empenho) VALUES (1, 2, 'EPI', 'E-89');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
    VALUES ('E-90', 'Outras despesas', 1, 1, 8920)
)SQL"));
    // Set on the cached item row and not in the database; the tab sees it through fonte_.
    Campo("APLICACAO_DIRETA")->SetAsInteger(1);
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
    TF_PesquisaGlobal2* const anterior = F_PesquisaGlobal2;
    // The lookup is reached through a global pointer, so the test puts its own form there and
    // restores the former pointer at the end.
    F_PesquisaGlobal2 = pesquisa.get();
    struct Caso {
        int todas;
        QStringList oferecidas;
    };
    for (const Caso& c : {Caso{0, {QStringLiteral("E-89")}}, Caso{1, {QStringLiteral("E-89"), QStringLiteral("E-90")}}}) {
        SCOPED_TRACE(c.todas);
        Executa(QStringLiteral("UPDATE korva_mat.grupo SET permite_todas_contas_consumo = %1").arg(c.todas));
        QStringList oferecidas;
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<DialogoCusto>([&](DialogoCusto& f) {
            // Opens the lookup on top of this dialog. The second script below answers it, so both
            // must be queued before the tab's click.
            f.b_empenhoClick();
            auto* linha = f.MainTable;
            // Typing a code and leaving the field goes through a check of its own, apart from the
            // lookup. E-90 brings the message when the group is restricted and passes when all
            // accounts are allowed; E-89 passes both times and brings its description.
            linha->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsString(QStringLiteral("E-90"));
            f.DBEdit2Exit();
            linha->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsString(QStringLiteral("E-89"));
            f.DBEdit2Exit();
            EXPECT_EQ(linha->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))->AsString(), QStringLiteral("Fretes"));
            f.Cancela();
            f.Close();
            return mrCancel;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidas << p.Query.Fields(1)->AsString();
            return mrCancel;
        });
        aba_->b_add_obj_custo_empenhoClick();
        // Sorted so that the test depends on which accounts are offered and not on the order of
        // the lookup.
        oferecidas.sort();
        EXPECT_EQ(oferecidas, c.oferecidas);
        EXPECT_EQ(dialogs->Texts(),
                  c.todas == 0 ? QStringList{QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar "
                                                            "ativa ou pode não estar no grupo famila deste material! "
                                                            "Verifique o cadastro de Conta Contábil!")}
                               : QStringList{});
    }
    F_PesquisaGlobal2 = anterior;
}

// With the unified chart the account lookup offers the company's financial
// accounts, and only those of the referenced invoices' cost lines when the
// invoice references invoices that have them.
TEST_F(AbaCustoTest, UnifiedChartLookupFollowsTheReferencedInvoices)
{
    // The configuration row may exist already, so it is inserted only if absent and then updated.
    // Invoice 8912 has a cost line on ledger account 8931, which belongs to E-90; nothing refers
    // to that invoice yet.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva.config_korva (id) VALUES (1) ON CONFLICT (id) DO NOTHING;
UPDATE korva.config_korva SET plano_contas_unificado = 1;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho,
    codigo_conta_contabil) VALUES ('E-90', 'Manutenção', 1, 1, 8920, 8931);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
    VALUES (8931, 1, 'E-90', 'Manutenção');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (8912, 1);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_conta_contabil, valor)
    VALUES (8913, 8912, 8931, 10)
)SQL"));
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
    TF_PesquisaGlobal2* const anterior = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = pesquisa.get();
    // Restores the global pointer however the test ends. Being declared after the form, it runs
    // before the form is destroyed, so the pointer is not left on a dead form.
    const auto restaura = qScopeGuard([anterior] { F_PesquisaGlobal2 = anterior; });
    // The order matters: the reference stored in the second pass stays in the database, so the
    // pass without it has to come first.
    for (const bool referencia : {false, true}) {
        SCOPED_TRACE(referencia);
        if (referencia)
            Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, "
                                   "sequencial_nota_entrada, tipo, nota_entrada_relacionada) VALUES (8914, 8910, 'E', 8912)"));
        QStringList oferecidas;
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<DialogoCusto>([](DialogoCusto& f) {
            f.b_empenhoClick();
            f.Cancela();
            f.Close();
            return mrCancel;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal2>([&oferecidas](TF_PesquisaGlobal2& p) {
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidas << p.Query.Fields(1)->AsString();
            return mrCancel;
        });
        aba_->b_add_obj_custo_empenhoClick();
        oferecidas.sort();
        // The two-element list is in parentheses because the macro would otherwise take the comma
        // between its braces as the start of another argument.
        EXPECT_EQ(oferecidas, referencia ? QStringList{QStringLiteral("E-90")}
                                         : (QStringList{QStringLiteral("E-89"), QStringLiteral("E-90")}));
    }
}

// The row's asset is a vehicle or industrial object of the company's group
// (company 1 is a branch of 5, as is 6); it brings its cost object.
TEST_F(AbaCustoTest, AssetOfTheCompanysGroupBringsItsCostObject)
{
    // Companies 5, 1 and 6 form the group. Asset 961 is an active vehicle of company 6, 962 an
    // inactive one of company 1, 963 an industrial object of company 5, 964 a vehicle of company
    // 7, outside the group, and 965 is neither vehicle nor industrial object. The employee row
    // carries the current database user, which links that user to cost object 8955.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (5, 1), (5, 6);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8955, 'Frota leve', 1);
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username) VALUES (8956, 'Operador', korva.usuario());
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) VALUES (8956, 8955);
INSERT INTO korva_ger.empenho_conta (codigo_empresa, codigo_empenho, codigo_objeto_custo) VALUES (1, 'E-89', 8955);
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, codigo_objeto_custo) VALUES
    (8961, 961, 'Caminhão', 6, 8955), (8962, 962, 'Trator parado', 1, 8955), (8963, 963, 'Caldeira', 5, NULL),
    (8964, 964, 'Outro grupo', 7, 8955), (8965, 965, 'Sem frota', 1, 8955);
INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, ativo_inativo) VALUES
    (8971, 8961, 'ABC1D23', 'A'), (8972, 8962, 'XYZ9K87', 'I'), (8974, 8964, 'QQQ1A11', 'A');
INSERT INTO korva_man.objeto_industria (id_objeto_industria, id_bem, descricao) VALUES (8973, 8963, 'Caldeira')
)SQL"));
    struct Caso {
        int codigo;
        QString mensagem;
        const char* descricao;
        const char* objetoCusto;
    };
    const QString naoLocalizado = QStringLiteral("ATENÇÃO: O Bem não foi localizado !");
    // Vehicle 961 is accepted although it belongs to another branch. The inactive 962 has a
    // message of its own, while 964, of another group, and 965, without a fleet or industrial
    // record, both count as not found. A code that is refused leaves description and cost object
    // empty.
    const Caso casos[] = {
        {961, {}, "Caminhão", "8955"},
        {962, QStringLiteral("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"), "", ""},
        {964, naoLocalizado, "", ""},
        {965, naoLocalizado, "", ""},
        // An industrial object without a cost object: 0, which the cost-object check refuses.
        {963, QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"), "Caldeira", "0"},
    };
    // The lookup offers active vehicles and industrial objects.
    {
        std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
        TF_PesquisaGlobal2* const anterior = F_PesquisaGlobal2;
        F_PesquisaGlobal2 = pesquisa.get();
        QStringList oferecidos;
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<DialogoCusto>([](DialogoCusto& f) {
            f.b_equipamentoClick();
            f.Cancela();
            f.Close();
            return mrCancel;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidos << p.Query.Fields(1)->AsString() + QLatin1Char('/') + p.Query.Fields(2)->AsString();
            return mrCancel;
        });
        aba_->b_add_obj_custo_empenhoClick();
        // The pointer is put back inside the block, before the lookup form is destroyed at its
        // end.
        F_PesquisaGlobal2 = anterior;
        oferecidos.sort();
        // Vehicles come with their plate, and the industrial object 963 with an empty one. The
        // list is not limited to the company's group: 964 is offered here, although typing its
        // code is refused in the cases below.
        EXPECT_EQ(oferecidos, (QStringList{"961/ABC1D23", "963/", "964/QQQ1A11"}));
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<DialogoCusto>([&c](DialogoCusto& f) {
            auto* linha = f.MainTable;
            linha->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsString(QStringLiteral("E-89"));
            linha->FieldByName(QStringLiteral("CODIGO_BEM"))->SetAsInteger(c.codigo);
            // Called directly to stand for the user leaving the asset field, since setting the
            // value from code does not move the focus.
            f.DBEdit4Exit();
            EXPECT_EQ(linha->FieldByName(QStringLiteral("DESCRICAO_BEM"))->AsString(), QString::fromUtf8(c.descricao));
            EXPECT_EQ(linha->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsString(), QLatin1String(c.objetoCusto));
            f.Cancela();
            f.Close();
            return mrCancel;
        });
        aba_->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(dialogs->Texts(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    }
}

// A category that requires maintenance orders: a new row proposes the
// invoice's order for the item's quantity, an unknown order is dropped
// silently, and a row without one is refused.
TEST_F(AbaCustoTest, MaintenanceOrderProposedAndRequired)
{
    // The proposed order is found through the purchase: invoice 8910 was delivered on purchase
    // order 8917, which belongs to process 89 of 2026, whose request 8918 names service order 601.
    // Order 602 exists but has no such link, so it must not be proposed.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,
    exige_os_mnt_aplicacao_direta, tipo_os_aplicacao_direta) VALUES (8916, 'Manutenção', 1, 'M');
UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 8916, situacao = 'A' WHERE sequencial_nota_entrada = 8910;
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, ano_processo, numero_processo) VALUES (8917, 2026, 89);
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra,
    numero_ordem_compra) VALUES (8917, 8910, 2026, 17);
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, ano_processo, numero_processo, sequencial_ordem_servico)
    VALUES (8918, 2026, 89, 601);
INSERT INTO korva_man.ordem_servico (numero_ordem_servico, descricao, data_abertura) VALUES
    (601, 'Troca de rolamento da serra', DATE '2026-12-01'), (602, 'Pintura', DATE '2026-12-02')
)SQL"));
    // The quantity is changed only in the cached item row, and the dialog proposes it for the
    // order.
    Campo("QUANTIDADE_CONVERSAO")->SetAsInteger(5);
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<DialogoCusto>([](DialogoCusto& f) {
        // The tab was opened before the category changed and is not opened again, so the
        // requirement is read when the row is added.
        EXPECT_TRUE(f.ManutencaoIndustrial());
        auto* linha = f.MainTable;
        const auto campo = [linha](const char* nome) { return linha->FieldByName(QLatin1String(nome)); };
        EXPECT_EQ(campo("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsInteger(), 601);
        EXPECT_EQ(campo("QUANTIDADE_OS_MANUTENCAO")->AsInteger(), 5);
        EXPECT_EQ(campo("DESC_ORDEM_SERVICO")->AsString(), QStringLiteral("Troca de rolamento da serra"));
        campo("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetAsInteger(999);
        // Leaving the field with the unknown 999 clears it. No message appears at this point,
        // since the one text expected below comes from Grava.
        f.DBEditNROSExit();
        EXPECT_TRUE(campo("NUM_OS_MANUTENCAO_INDUSTRIAL")->IsNull());
        campo("CODIGO_EMPENHO")->SetAsString(QStringLiteral("E-89"));
        campo("VALOR")->SetAsString(QStringLiteral("40.00"));
        // Account and value are valid, so the missing order is the only reason left for the
        // refusal.
        EXPECT_THROW(f.Grava(), platform::EAbort);
        campo("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetAsInteger(601);
        f.Grava();
        f.Close();
        return mrOk;
    });
    aba_->b_add_obj_custo_empenhoClick();
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Atenção! A categoria exige que seja informada a ordem de "
                                                           "serviço na distribuição financeira do item!")});
    // The stored quantity is read as text, so the column's four decimals show: 5 becomes 5.0000.
    EXPECT_EQ(Valor(QStringLiteral("SELECT num_os_manutencao_industrial || '/' || quantidade_os_manutencao "
                                   "FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 8910")),
              QStringLiteral("601/5.0000"));
}

// Fleet orders are those open for the row's vehicle.
TEST_F(AbaCustoTest, FleetOrderMustBeOpenForTheRowsVehicle)
{
    // Order 701 is open for the vehicle of asset 961, 702 is for the same vehicle but closed, and
    // 703 is open for the vehicle of asset 962. For asset 961 only 701 may be accepted.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,
    exige_os_mnt_aplicacao_direta, tipo_os_aplicacao_direta) VALUES (8916, 'Frota', 1, 'F');
UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 8916 WHERE sequencial_nota_entrada = 8910;
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES (8961, 961, 'Caminhão', 1), (8962, 962, 'Van', 1);
INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa) VALUES (8971, 8961, 'ABC1D23'), (8972, 8962, 'VAN0001');
INSERT INTO korva_fro.ordem_servico (numero_ordem_servico, id_equipamento, data_abertura, data_encerramento) VALUES
    (701, 8971, DATE '2026-12-03', NULL), (702, 8971, DATE '2026-11-03', DATE '2026-11-10'),
    (703, 8972, DATE '2026-12-04', NULL)
)SQL"));
    const QString naoLocalizada = QStringLiteral("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.");
    struct Caso {
        const char* bem;
        int ordem;
        QString mensagem;
        const char* abertura;
    };
    // An accepted fleet order shows its opening date in the description field, day first. Without
    // an asset, even the open order 701 is refused, with a request for the asset.
    const Caso casos[] = {
        {"961", 701, {}, "03/12/2026"},
        {"961", 702, naoLocalizada, ""},
        {"961", 703, naoLocalizada, ""},
        {"", 701, QStringLiteral("É Necessário Infromar o Bem!"), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordem);
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<DialogoCusto>([&c](DialogoCusto& f) {
            auto* linha = f.MainTable;
            linha->FieldByName(QStringLiteral("CODIGO_BEM"))->SetAsString(QLatin1String(c.bem));
            linha->FieldByName(QStringLiteral("NUM_OS_FROTAS"))->SetAsInteger(c.ordem);
            f.DBEdit6Exit();
            EXPECT_EQ(linha->FieldByName(QStringLiteral("DESC_ORDEM_SERVICO"))->AsString(), QLatin1String(c.abertura));
            // Only the "not found" message begins this way, so the cleared order number is
            // required for 702 and 703 and not for the case without an asset.
            if (c.mensagem.startsWith(u"ATEN"))
                EXPECT_TRUE(linha->FieldByName(QStringLiteral("NUM_OS_FROTAS"))->IsNull());
            f.Cancela();
            f.Close();
            return mrCancel;
        });
        aba_->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(dialogs->Texts(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    }
}

TEST_F(AbaCustoTest, PickedExpensesBecomeRowsAndADeletedRowFreesItsExpense)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<Despesas>([](Despesas& f) {
        // A list window whose only commands are its own.
        for (QToolButton* base : {f.B_Novo, f.B_Altera, f.B_Exclui, f.B_Filtro, f.B_Print})
            EXPECT_FALSE(base->isVisibleTo(&f)) << base->objectName().toStdString();
        EXPECT_TRUE(f.btnGravar->isVisibleTo(&f));
        EXPECT_EQ(f.ComboCampo->currentText(), QStringLiteral("Cód. Veiculo"));
        EXPECT_EQ(f.Q_ViagemDespesa.RecordCount(), 2);
        f.MarcaTodos(1);
        // Both expenses are marked, 30.00 + 12.00. The label fills the number with zeros on the
        // left, while the grid's footer shows it plain.
        EXPECT_EQ(f.lblTotal->text(), QStringLiteral("00.000.042,00"));
        EXPECT_EQ(f.grdClientes->Footer().Text(8), QStringLiteral("42,00"));
        // Clears the marks again, so that only the expense chosen by hand below is turned into a
        // row.
        f.MarcaTodos(-1);
        f.Q_ViagemDespesa.First();
        f.Q_ViagemDespesa.Edit();
        f.Q_ViagemDespesa.FieldByName(QStringLiteral("SELECIONADO"))->SetAsInteger(1);
        f.btnGravarClick();
        return mrOk;
    });
    aba_->btnDespesaClick();
    // The row takes the value of the first expense, and its account comes from the expense's
    // ledger account 8930, which belongs to E-89.
    EXPECT_EQ(Linhas(), QStringLiteral("E-89=30.00"));
    ASSERT_EQ(aba_->Q_Objeto_Custo_Empenho.RecordCount(), 1);
    EXPECT_EQ(aba_->cxGridDistribuicao->Footer().Text(5), QStringLiteral("30,00"));

    // The expense's row keeps its destination and value: no lookup, no edit.
    bool aberto = false;
    // The flag proves that the dialog really opened; without it, the expectations inside the
    // script could be skipped unnoticed.
    dialogs->AnswerModal<DialogoCusto>([&aberto](DialogoCusto& f) {
        aberto = true;
        for (const char* botao : {"b_empenho", "b_objeto_custo", "b_equipamento"})
            EXPECT_FALSE(f.findChild<QToolButton*>(QLatin1String(botao))->isEnabled()) << botao;
        EXPECT_FALSE(f.DBEdit3->isEnabled());
        EXPECT_TRUE(f.DBEdit3->font().bold());
        f.Close();
        return mrCancel;
    });
    aba_->b_modify_obj_custo_empenhoClick();
    EXPECT_TRUE(aberto);

    // Queued before the click, as the deletion asks for confirmation.
    dialogs->Answer(mrYes);
    aba_->b_exc_obj_custo_empenhoClick();
    EXPECT_EQ(Linhas(), QString());
    // Expense 8942 was never picked and 8941 was tied to the deleted row, so a count of 2 means
    // that the deletion released 8941 and kept both expenses.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fis.cte_viagem_despesa "
                                   "WHERE id_objeto_custo_item_entrada IS NULL AND id_cte_viagem_despesa IN (8941, 8942)")),
              QStringLiteral("2"));
}

}  // namespace
