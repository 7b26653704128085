// The item form's lot tab: lots written as they are posted, their checks,
// and the total against the item's quantity.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_LoteValidade.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Exercises the lots of one item of 10 units, from the grid's edit rights to the check made on
// closing. The tab takes the item from fonte_, asks for invoice fields through a function, and
// shares the flag clickAdiciona_ with the fixture. Tests insert lots by SQL and call Abre to load
// them, or add one through the tab, then edit through Q_LoteValidade. Lotes() reads the table
// back, so the assertions see what was stored and not what the grid shows. A single Post stores
// one lot, while ConfereNoFechamento treats the removal of empty lots and the pending edit as one
// unit.
class AbaLoteTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The session's date is set to 18 December 2026, so the expiry dates in the tests stay
        // past or future whatever day they run.
        Sql(QStringLiteral(R"SQL(
SELECT set_config('korva.agora', '2026-12-18 10:00:00', false);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
    VALUES (8801, 'Vacina', 'UN', 'S');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao_faturamento,
    codigo_unidade_medida) VALUES (8811, 8801, 'V1', 'Vacina dose', 'UN');
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade_und,
    codigo_unidade_medida) VALUES (8820, 1, 8801, 10, 'UN')
)SQL"));
        Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8820 --"));
        aba_ = std::make_unique<TAbaLoteValidadeItem>(
            fonte_, TAbaLoteValidadeItem::Formulario{[](const char* campo) {
                                                         // Only SITUACAO gets an answer. ORIGEM comes back
                                                         // null, so this tab does not count as one for a
                                                         // return.
                                                         return QString::fromLatin1(campo) == u"SITUACAO"
                                                                    ? QVariant(QStringLiteral("A"))
                                                                    : QVariant();
                                                     },
                                                     [] {}, clickAdiciona_});
        aba_->Abre();
    }

    void TearDown() override
    {
        aba_.reset();
        ItemFixture::TearDown();
    }

    platform::db::Field* Lote(const char* campo) { return aba_->Q_LoteValidade.FieldByName(QLatin1String(campo)); }
    QString Lotes()
    {
        // Gives quantity/number pairs in key order, such as "10.0000/A,0.0000/-". Without nvl a
        // lot with no number would make its whole pair null, string_agg would skip it, and an
        // empty lot would look deleted.
        return Valor(QStringLiteral("SELECT string_agg(quantidade || '/' || nvl(numero_lote_fabrica, '-'), ',' "
                                    "ORDER BY id_lote_validade) FROM korva_mat.lote_validade WHERE sequencial_item_entrada = 8820"));
    }

    // The tab refers to this flag rather than copying it. Being declared before aba_, it also
    // outlives the tab.
    bool clickAdiciona_ = false;
    std::unique_ptr<TAbaLoteValidadeItem> aba_;
};

TEST_F(AbaLoteTest, InvoiceFromAReturnChangesOnlyTheExpiryDate)
{
    auto retorno = std::make_unique<TAbaLoteValidadeItem>(
        fonte_, TAbaLoteValidadeItem::Formulario{[](const char* campo) {
                                                     return QString::fromLatin1(campo) == u"ORIGEM" ? QVariant(QStringLiteral("R"))
                                                                                                  : QVariant();
                                                 },
                                                 [] {}, clickAdiciona_});
    retorno->Abre();
    // Column 5 is the expiry date, the only one left open. The column number is streamed so that a
    // failure names the column.
    for (int coluna = 0; coluna < retorno->DBGrid2->Columns().Count(); ++coluna)
        EXPECT_EQ(retorno->DBGrid2->Columns()[coluna]->ReadOnly(), coluna != 5) << coluna;
    // The ordinary tab leaves column 4, the quantity, open, so the lock comes from the invoice's
    // origin.
    EXPECT_FALSE(aba_->DBGrid2->Columns()[4]->ReadOnly());
}

TEST_F(AbaLoteTest, LeavingQuantityPostsACompleteLot)
{
    // The lot already has quantity, expiry date and number, so leaving the quantity finds nothing
    // missing and can post.
    Executa(QStringLiteral("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, "
                           "sequencial_produto, quantidade, data_validade, numero_lote_fabrica) VALUES "
                           "(8840, 8820, 8811, 2, DATE '2027-01-31', 'B')"));
    aba_->Abre();
    aba_->b_ModificaLoteClick();
    Lote("QUANTIDADE")->SetAsInteger(3);
    aba_->DBGrid2ColExit(2);  // another column: nothing yet
    EXPECT_EQ(aba_->Q_LoteValidade.State(), platform::db::DataSetState::Edit);
    aba_->DBGrid2ColExit(4);
    EXPECT_EQ(aba_->Q_LoteValidade.State(), platform::db::DataSetState::Browse);
    EXPECT_EQ(Lotes(), QStringLiteral("3.0000/B"));
}

TEST_F(AbaLoteTest, GridAloneCannotInsertALot)
{
    // The flag is still false here, and an insert that does not come from the add action is
    // aborted.
    EXPECT_THROW(aba_->Q_LoteValidade.Insert(), platform::EAbort);
}

TEST_F(AbaLoteTest, AddedLotIsStoredEmptyThenCheckedOnceModified)
{
    ScriptedDialogs dialogs;
    // With the flag up, the new lot is stored at once with quantity 0 and no number, although a
    // modified lot would have to pass the checks.
    clickAdiciona_ = true;
    aba_->AdicionaLoteDoProduto(8811);
    EXPECT_EQ(Lotes(), QStringLiteral("0.0000/-"));

    aba_->b_ModificaLoteClick();
    EXPECT_FALSE(clickAdiciona_);
    Lote("QUANTIDADE")->SetAsInteger(4);
    // Exactly the current day, the edge of the rule: the expiry date must be later, so 18 December
    // is refused on 18 December.
    Lote("DATA_VALIDADE")->SetAsDateTime(QDateTime(QDate(2026, 12, 18), QTime()));
    Lote("NUMERO_LOTE_FABRICA")->SetAsString(QStringLiteral("L-9"));
    EXPECT_THROW(aba_->Q_LoteValidade.Post(), platform::EAbort);
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Data de Validade tem que ser maior que a Data Atual !")});
    // The refusal also moves the grid to the expiry date. The row stays in edit, which is why the
    // next assignment needs no new call to Edit.
    EXPECT_EQ(aba_->DBGrid2->SelectedIndex(), 5);

    Lote("DATA_VALIDADE")->SetAsDateTime(QDateTime(QDate(2027, 1, 31), QTime()));
    aba_->Q_LoteValidade.Post();
    EXPECT_EQ(Lotes(), QStringLiteral("4.0000/L-9"));
    EXPECT_TRUE(aba_->lblTotalLote->text().startsWith(QStringLiteral("4,000")));
}

TEST_F(AbaLoteTest, TotalAboveTheItemIsReportedAndClosingNeedsItEqual)
{
    // Lot A alone holds 12 against the item's 10, and the second lot is empty.
    Executa(QStringLiteral("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, "
                           "sequencial_produto, quantidade, data_validade, numero_lote_fabrica) VALUES "
                           "(8830, 8820, 8811, 12, DATE '2027-01-31', 'A'), (8831, 8820, 8811, 0, NULL, NULL)"));
    aba_->Abre();
    ScriptedDialogs dialogs;
    aba_->Q_LoteValidade.First();
    aba_->b_ModificaLoteClick();
    Lote("DOCUMENTO")->SetAsString(QStringLiteral("CERT"));
    // Unlike the expiry check, the total does not abort: the row is already written when the
    // message appears, so CERT is found in the table.
    aba_->Q_LoteValidade.Post();  // stored, then reported
    EXPECT_EQ(dialogs->Texts(),
              QStringList{QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT documento FROM korva_mat.lote_validade WHERE id_lote_validade = 8830")),
              QStringLiteral("CERT"));

    EXPECT_FALSE(aba_->ConfereNoFechamento());
    EXPECT_EQ(dialogs->Texts().last(), QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
    // Changed by SQL without reopening the tab, so the closing check passes only if it takes the
    // quantity from the database and not from the rows already loaded.
    Executa(QStringLiteral("UPDATE korva_mat.lote_validade SET quantidade = 10 WHERE id_lote_validade = 8830"));
    EXPECT_TRUE(aba_->ConfereNoFechamento());
    EXPECT_EQ(Lotes(), QStringLiteral("10.0000/A"));  // the empty lot went
}

// Closing removes the empty lots and stores the lot being edited together:
// when that lot is refused the empty ones stay.
TEST_F(AbaLoteTest, RefusedLotOnClosingKeepsTheEmptyLots)
{
    // The lots add up to the item's 10, so the total cannot be what stops the closing.
    Executa(QStringLiteral("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, "
                           "sequencial_produto, quantidade, data_validade, numero_lote_fabrica) VALUES "
                           "(8830, 8820, 8811, 10, DATE '2027-01-31', 'A'), (8831, 8820, 8811, 0, NULL, NULL)"));
    aba_->Abre();
    aba_->Q_LoteValidade.First();
    aba_->b_ModificaLoteClick();
    Lote("DOCUMENTO")->SetAsString(QStringLiteral("CERT"));
    // Only updates fail, so deleting the empty lot would succeed by itself. Finding it still there
    // afterwards shows that the deletion was undone along with the refused edit.
    korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_mat.lote_validade"), QStringLiteral("TG_OP = 'UPDATE'"));
    EXPECT_THROW(aba_->ConfereNoFechamento(), platform::Exception);
    EXPECT_EQ(Lotes(), QStringLiteral("10.0000/A,0.0000/-"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT documento FROM korva_mat.lote_validade WHERE id_lote_validade = 8830")),
              QString());
}

}  // namespace
