// The item form's import tab: transport route and intermediary on the item,
// additions written through their dialog.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Importacao.h"
#include "src/invoice_items/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "tests/invoice_items/ItemFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Runs the import tab over a stored item and checks which item fields its controls write, clear or
// hide. SetUp inserts suppliers, entities and item 8610, loads that row, and only then builds and
// opens the tab on the shared fonte_. The tests click a button, or set a value and call the exit
// handler by hand, then read the outcome from the row, a label or the table. Saves the tab asks
// for are only counted in gravacoes_. TearDown drops the tab before the base fixture it depends
// on.
class AbaImportacaoTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Supplier 8601 is active and 8602 is not, which gives the exporter one code to accept and
        // one to refuse. The item starts with a freight of 35.00 and entity 500 as intermediary,
        // so a test can tell a cleared value from one that was never filled.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) VALUES
    (8601, 'Fabricante ativo', 'A', 86010), (8602, 'Fabricante inativo', 'I', 86020);
INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (500, 'Trading Sul'), (86010, 'Fabricante ativo');
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, tpvia_transporte_intermediario,
    import_valor_adicional_renov, import_tipo_intermediador, import_id_entidade_inter)
    VALUES (8610, 1, 1, 35.00, 2, 500)
)SQL"));
        // The text starts at the select list and ends in a SQL comment marker, so anything
        // appended on the same line is ignored.
        auto& item = Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8610 --"));
        (void)item;
        aba_ = std::make_unique<TAbaImportacaoItem>(fonte_, [this] { ++gravacoes_; });
        aba_->Abre();
    }

    void TearDown() override
    {
        aba_.reset();
        ItemFixture::TearDown();
    }

    std::unique_ptr<TAbaImportacaoItem> aba_;
    int gravacoes_ = 0;
};

TEST_F(AbaImportacaoTest, RouteAwayFromMaritimeZeroesAndHidesTheExtraFreight)
{
    EXPECT_FALSE(aba_->edtValorAdicional->isHidden());
    // Buttons count from zero while the stored route does not: button 3 writes 4.
    aba_->rgViaTransporteIntermediador->Button(3)->click();  // Aérea
    EXPECT_EQ(Campo("TPVIA_TRANSPORTE_INTERMEDIARIO")->AsInteger(), 4);
    // The 35.00 from SetUp has to be zeroed and not just hidden, or the item would keep a freight
    // the user can no longer see.
    EXPECT_EQ(Campo("IMPORT_VALOR_ADICIONAL_RENOV")->AsDecimal(), platform::Decimal());
    EXPECT_TRUE(aba_->edtValorAdicional->isHidden());
    aba_->rgViaTransporteIntermediador->Button(0)->click();
    EXPECT_FALSE(aba_->edtValorAdicional->isHidden());
}

TEST_F(AbaImportacaoTest, OwnAccountRemovesTheIntermediary)
{
    EXPECT_FALSE(aba_->DBIntermediador->isHidden());
    aba_->rgTipoIntermediador->Button(0)->click();
    EXPECT_TRUE(aba_->DBIntermediador->isHidden());
    // Hiding the box is not enough here either: entity 500 has to leave the row.
    EXPECT_TRUE(Campo("IMPORT_ID_ENTIDADE_INTER")->IsNull());
}

// The exporter is typed as an active supplier's code and kept as its
// entity; any other code clears it without a message. Shown again by code.
TEST_F(AbaImportacaoTest, ExporterIsAnActiveSuppliersEntity)
{
    ScriptedDialogs dialogs;
    // The accepted code comes first, so 8602 has a stored 86010 and a shown name to clear. 8602
    // exists but is inactive, and 9999 has no supplier at all; both must end in null.
    const struct {
        const char* codigo;
        QVariant entidade;
        const char* razao;
    } casos[] = {{"8601", 86010, "Fabricante ativo"}, {"8602", QVariant(), ""}, {"9999", QVariant(), ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        aba_->DBEdtExportador->setText(QString::fromLatin1(c.codigo));
        aba_->DBEdtExportadorExit();
        // A null QVariant converts to 0, so this comparison alone cannot tell null from zero; the
        // IsNull check after it does.
        EXPECT_EQ(Campo("ID_ENTIDADE_EXPORTADOR")->Value().toInt(), c.entidade.toInt());
        EXPECT_EQ(Campo("ID_ENTIDADE_EXPORTADOR")->IsNull(), c.entidade.isNull());
        EXPECT_EQ(aba_->lblRazaoExportador->text(), QString::fromUtf8(c.razao));
    }
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    // The key is written straight to the field, past the code box, so Abre has to work backwards
    // from entity 86010 to supplier code 8601.
    Campo("ID_ENTIDADE_EXPORTADOR")->SetAsInteger(86010);
    aba_->Abre();
    EXPECT_EQ(aba_->DBEdtExportador->text(), QStringLiteral("8601"));
    EXPECT_EQ(aba_->lblRazaoExportador->text(), QStringLiteral("Fabricante ativo"));
}

// The intermediary is an entity key: its name shows; a key of no entity
// is cleared without a message. Outside an edit nothing is looked up.
TEST_F(AbaImportacaoTest, IntermediaryKeyNamesAnEntityOrIsCleared)
{
    ScriptedDialogs dialogs;
    EXPECT_EQ(aba_->lblNomeIntermediador->text(), QStringLiteral("Trading Sul"));
    // This box holds the entity key itself, so 86010 goes in as it is, without the translation
    // from a supplier code that the exporter needs.
    Campo("IMPORT_ID_ENTIDADE_INTER")->SetAsInteger(86010);
    aba_->DBIntermediadorExit();
    EXPECT_EQ(aba_->lblNomeIntermediador->text(), QStringLiteral("Fabricante ativo"));
    Campo("IMPORT_ID_ENTIDADE_INTER")->SetAsInteger(999);
    aba_->DBIntermediadorExit();
    EXPECT_TRUE(Campo("IMPORT_ID_ENTIDADE_INTER")->IsNull());
    EXPECT_TRUE(aba_->lblNomeIntermediador->text().isEmpty());
    EXPECT_TRUE(dialogs->Texts().isEmpty());

    // Posting ends the edit. 8601 is a code the exporter accepts, so the field staying null is due
    // to the row's state and not to the code.
    linha_->Post();
    aba_->DBEdtExportador->setText(QStringLiteral("8601"));
    aba_->DBEdtExportadorExit();
    EXPECT_TRUE(Campo("ID_ENTIDADE_EXPORTADOR")->IsNull());
}

// The exporter's lookup offers active suppliers only; the one picked goes
// through the exporter's exit.
TEST_F(AbaImportacaoTest, ExporterPickedAmongActiveSuppliers)
{
    // The lookup uses a global form, so the test lends it one of its own. The guard is declared
    // after the form and therefore runs first, putting the old pointer back before the form is
    // destroyed.
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
    TF_PesquisaGlobal2* anterior = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = pesquisa.get();
    const auto restaura = qScopeGuard([anterior] { F_PesquisaGlobal2 = anterior; });
    ScriptedDialogs dialogs;
    QStringList listados;
    // Runs while the list is open. The first pass notes each code offered; the second stops on
    // 8601, leaving the query on the row that the tab takes when the dialog answers OK.
    dialogs->AnswerModal<TF_PesquisaGlobal2>([&listados](TF_PesquisaGlobal2& p) {
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            listados << p.Query.Fields(0)->AsString();
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            if (p.Query.Fields(0)->AsString() == u"8601")
                break;
        return mrOk;
    });
    aba_->findChild<QToolButton*>(QStringLiteral("B_exportador"))->click();
    EXPECT_TRUE(listados.contains(QStringLiteral("8601")));
    EXPECT_FALSE(listados.contains(QStringLiteral("8602")));
    EXPECT_EQ(Campo("ID_ENTIDADE_EXPORTADOR")->AsInteger(), 86010);
    EXPECT_EQ(aba_->lblRazaoExportador->text(), QStringLiteral("Fabricante ativo"));
}

TEST_F(AbaImportacaoTest, AdditionIsSavedOnlyWithNumberAndManufacturer)
{
    ScriptedDialogs dialogs;
    // The answer has to be scripted before the click that opens the dialog. The first Grava runs
    // with nothing filled in and must abort; the second has number and manufacturer.
    dialogs->AnswerModal<TF_NotaEntradaDetalheItemAdicao_Novo>([](TF_NotaEntradaDetalheItemAdicao_Novo& f) {
        EXPECT_THROW(f.Grava(), platform::EAbort);
        f.MainTable->FieldByName(QStringLiteral("NUMERO_ADICAO"))->SetAsString(QStringLiteral("001"));
        f.MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsString(QStringLiteral("8601"));
        f.DBEdtCodFabricanteExit();
        f.MainTable->FieldByName(QStringLiteral("DESCONTO"))->SetAsString(QStringLiteral("2.50"));
        f.Grava();
        f.Close();
        return mrOk;
    });
    aba_->SpeedButton12->click();
    EXPECT_EQ(gravacoes_, 1);  // the item was stored first
    // The manufacturer was missing as well, yet only the number is reported: the checks stop at
    // the first one that fails.
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("O campo número adição deve ser informado!")});
    // The manufacturer was typed as supplier 8601 but is stored as its entity, 86010.
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_adicao || '/' || codigo_fabricante || '/' || desconto "
                                   "FROM korva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 8610")),
              QStringLiteral("001/86010/2.50"));
}

}  // namespace
