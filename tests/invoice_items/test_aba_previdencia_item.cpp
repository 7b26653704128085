// The item form's withholding tab and its process list: the amounts not
// withheld are written row by row and come back into the item's totals.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Previdencia.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "tests/invoice_items/ItemFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QToolButton>

using namespace platform::ui;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Builds the withholding tab over one stored item whose figures are small enough to work the
// totals by hand, and counts the saves the tab asks for. Results are read in two places: Campo
// gives the item's fields in memory, Valor gives what reached the database.
class AbaPrevidenciaTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The ids are fixed because the tests name them directly. Base 1000.00 at 11% gives
        // 110.00, and the 10.00 of the subcontractor leaves 100.00 before any process is deducted.
        // Both release flags are 0, so the amounts start as calculated ones.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, codigo_empresa)
    VALUES (8701, '12345678901234567890', 2, 1);
INSERT INTO korva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
    codigo_indicativo_suspensao) VALUES (8702, 8701, '00000000000001', '92');
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, prev_possui_contribuicao,
    prev_base_calculo, prev_aliquota, prev_retencao_subcontratado, libera_retencao_principal, libera_retencao_adicional)
    VALUES (8710, 1, 1, 1000.00, 11, 10.00, 0, 0)
)SQL"));
        // The trailing -- turns whatever is put after this text on the same line into an SQL
        // comment, so this condition alone picks the row.
        Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8710 --"));
        // The tab reaches the form around it through two callbacks. The first looks a field up by
        // name and answers 1 for the company, the one process 8701 belongs to, and null for other
        // names. The second replaces the saving of the item with a counter.
        aba_ = std::make_unique<TAbaPrevidenciaItem>(
            fonte_, TAbaPrevidenciaItem::Formulario{[](const char* campo) {
                                                        return QString::fromLatin1(campo) == u"CODIGO_EMPRESA" ? QVariant(1)
                                                                                                              : QVariant();
                                                    },
                                                    [this] { ++gravacoes_; }});
        aba_->Abre(true);
    }

    void TearDown() override
    {
        // The tab works on fonte_ and its save callback uses this fixture, so it has to go before
        // the base class takes its own state down.
        aba_.reset();
        ItemFixture::TearDown();
    }

    std::unique_ptr<TAbaPrevidenciaItem> aba_;
    int gravacoes_ = 0;
};

TEST_F(AbaPrevidenciaTest, ProcessesReduceThePrincipalTotal)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Processos>([](TF_Nota_Entrada_Detalhe_Item_Processos& f) {
        auto& q = f.qryItemProcesso;
        q.Append();
        f.AplicaSuspensao(8702);
        // Zero counts as not informed. The refused Post leaves the row being inserted, which is
        // why the lines after the catch can correct the value and post that same row without a new
        // Append.
        q.FieldByName(QStringLiteral("VALOR"))->SetAsInteger(0);
        try {
            q.Post();
            ADD_FAILURE() << "a process without value was stored";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O valor retido não foi informado"));
        }
        q.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("20.00"));
        q.Post();
        f.B_SairClick();
        return mrOk;
    });
    // The handler above runs inside this call, so it must be registered first. Opened with true,
    // the list stores its rows with type P, which the handler itself does not set.
    aba_->AbreProcessosPrevidencia(true);
    EXPECT_EQ(gravacoes_, 1);  // the item was stored before its processes
    // In SQL, joining text with a null gives null, so this one comparison also proves that all
    // three columns were filled.
    EXPECT_EQ(Valor(QStringLiteral("SELECT tipo || '/' || valor || '/' || id_reinf_processo_suspensao "
                                   "FROM korva_mat.item_entrada_processo WHERE sequencial_item_entrada = 8710")),
              QStringLiteral("P/20.00/8702"));
    // The list's sum comes back into the item: 110.00 withheld, less 10.00 of the subcontractor,
    // less 20.00 of the process, gives 80.00. With no additional withholding in this item, the
    // general total is the same 80.00.
    EXPECT_EQ(Campo("PREV_VALOR_PROCESSO_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"20.00"));
    EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"110.00"));
    EXPECT_EQ(Campo("PREV_TOTAL_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"80.00"));
    EXPECT_EQ(Campo("PREV_TOTAL_GERAL")->AsDecimal(), Decimal::Parse(u"80.00"));
}

// Each row is written as it is posted. A row whose write failed stays in
// the cache and goes with the next one: both or neither, each once.
TEST_F(AbaPrevidenciaTest, RefusedRowTakesThePendingOneWithItAndARetryWritesEachOnce)
{
    // Sorting by amount makes the text independent of insertion order, and a row written twice
    // would show as a repeated amount. With no rows string_agg gives null, which is compared as an
    // empty string.
    const auto gravados = [this] {
        return Valor(QStringLiteral("SELECT string_agg(valor::text, ',' ORDER BY valor) FROM korva_mat.item_entrada_processo "
                                    "WHERE sequencial_item_entrada = 8710"));
    };
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Processos>([&](TF_Nota_Entrada_Detalhe_Item_Processos& f) {
        auto& q = f.qryItemProcesso;
        const auto linha = [&](const char* valor) {
            q.Append();
            f.AplicaSuspensao(8702);
            q.FieldByName(QStringLiteral("VALOR"))->SetAsString(QString::fromLatin1(valor));
        };
        {
            // The fault hits the row of 7.00 alone and ends with this block, so from here on the
            // database would accept that row.
            korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_mat.item_entrada_processo"),
                                             QStringLiteral("NEW.valor = 7"));
            linha("7.00");
            EXPECT_THROW(q.Post(), platform::Exception);
        }
        {
            // Now only 5.00 is refused. Posting it also sends the pending 7.00, which could be
            // written by itself; finding nothing stored afterwards shows that it was undone
            // together with the refused row.
            korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_mat.item_entrada_processo"),
                                             QStringLiteral("NEW.valor = 5"));
            linha("5.00");
            EXPECT_THROW(q.Post(), platform::Exception);
            EXPECT_EQ(gravados(), QString());
        }
        // The current row is still the refused 5.00. Changing it to 6.00 and posting sends it with
        // the waiting 7.00, so both amounts are stored by this single Post.
        q.Edit();
        q.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("6.00"));
        q.Post();
        f.B_SairClick();
        return mrOk;
    });
    aba_->AbreProcessosPrevidencia(true);
    EXPECT_EQ(gravados(), QStringLiteral("6.00,7.00"));
}

// "Adiciona" opens the lookup of suspensions: a pick fills the row from it,
// nothing picked drops the new row.
TEST_F(AbaPrevidenciaTest, AddedRowTakesThePickedSuspensionOrGoes)
{
    for (const bool escolhe : {true, false}) {
        SCOPED_TRACE(escolhe);
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Processos>([escolhe](TF_Nota_Entrada_Detalhe_Item_Processos& f) {
            // The lookup opens inside this click and is answered by the second handler, so both
            // handlers are registered before the list is opened.
            f.btnAdicionaClick();
            auto& q = f.qryItemProcesso;
            if (escolhe) {
                EXPECT_EQ(q.FieldByName(QStringLiteral("ID_REINF_PROCESSO_SUSPENSAO"))->AsInteger(), 8702);
                EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_SUSPENSAO"))->AsString(), QStringLiteral("00000000000001"));
                // The indicative code and its name, as the grid shows them.
                EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_INDICATIVO_SUSPENSAO"))->AsString(), QStringLiteral("92"));
                EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_INDICATIVO_SUSPENSAO"))->AsString(),
                          QStringLiteral("Sem suspensão da exigibilidade"));
                // Dropping the filled row keeps it out of the list, because the second pass runs
                // on the same item and expects to find no rows.
                q.Cancel();
            } else {
                EXPECT_NE(q.State(), platform::db::DataSetState::Insert);
                EXPECT_TRUE(q.IsEmpty());
            }
            f.B_SairClick();
            return mrOk;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal5>([escolhe](TF_PesquisaGlobal5& p) {
            // The fixture's suspension 8702 is the one record offered.
            EXPECT_EQ(p.Query.RecordCount(), 1);
            return escolhe ? mrOk : mrCancel;
        });
        aba_->AbreProcessosPrevidencia(true);
    }
}

// The release flag decides who owns the amount. While it is 0 the edit is read-only and the tab
// calculates; once ticked, the typed 55.00 survives the recalculation on leaving the base field.
// Unticking discards it for 1000.00 at 11%, which is 110.00.
TEST_F(AbaPrevidenciaTest, ReleasedAmountIsTypedAndUntickingRecomputesIt)
{
    EXPECT_TRUE(aba_->edtRetencaoPrincipal->ReadOnly());
    aba_->chkLiberaRetencaoPrincipal->click();
    EXPECT_FALSE(aba_->edtRetencaoPrincipal->ReadOnly());
    Campo("PREV_RETENCAO_PRINCIPAL")->SetAsString(QStringLiteral("55.00"));
    aba_->edtPrincipalBase->OnExit();  // a later recalculation keeps it
    EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"55.00"));
    aba_->chkLiberaRetencaoPrincipal->click();
    EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"110.00"));
}

TEST_F(AbaPrevidenciaTest, ClosedInvoiceIgnoresTheContributionBox)
{
    // This second tab gets "F" for whatever field it asks about, so it sees a closed invoice, and
    // it has no callback for saving. The click must end in EAbort before it changes the item.
    auto fechada = std::make_unique<TAbaPrevidenciaItem>(
        fonte_, TAbaPrevidenciaItem::Formulario{[](const char*) { return QVariant(QStringLiteral("F")); }, {}});
    EXPECT_THROW(fechada->chkPossuiContribuicaoClick(true), platform::EAbort);
}

// The process of a stored row is changed through its cell's button: the row
// takes the other suspension and is written at once; the footer sums the
// amounts. Picking nothing leaves the row as it was.
TEST_F(AbaPrevidenciaTest, ProcessCellButtonChangesTheSuspensionOfAStoredRow)
{
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
    codigo_indicativo_suspensao) VALUES (8703, 8701, '00000000000002', '92');
INSERT INTO korva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo,
    id_reinf_processo_suspensao, valor) VALUES (8720, 8710, 'P', 8702, 20.00)
)SQL"));
    // The pass that picks nothing comes first: it must leave 8702 in place, so both passes start
    // from the same stored row.
    for (const bool escolhe : {false, true}) {
        SCOPED_TRACE(escolhe);
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Processos>([](TF_Nota_Entrada_Detalhe_Item_Processos& f) {
            f.grdProcessos->SetSelectedIndex(0);
            EXPECT_TRUE(f.grdProcessos->EditButtonClick());
            // Only a pick puts the row in edit state; after a cancelled lookup there is nothing to
            // post.
            if (f.qryItemProcesso.State() == platform::db::DataSetState::Edit)
                f.qryItemProcesso.Post();
            // The footer shows the same sum in both passes, because changing the suspension leaves
            // the amount of 20.00 alone.
            EXPECT_EQ(f.grdProcessos->Footer().Text(5), QStringLiteral("R$ 20,00"));
            f.B_SairClick();
            return mrOk;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal5>([escolhe](TF_PesquisaGlobal5& p) {
            // The cursor is moved to 8703 in both passes, so the cancelled one also shows that the
            // lookup's position has no effect unless it is confirmed.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                if (p.Query.Fields(0)->AsInteger() == 8703)
                    break;
            return escolhe ? mrOk : mrCancel;
        });
        aba_->AbreProcessosPrevidencia(true);
        EXPECT_EQ(Valor(QStringLiteral("SELECT id_reinf_processo_suspensao || '/' || valor FROM korva_mat.item_entrada_processo "
                                       "WHERE id_item_entrada_processo = 8720")),
                  escolhe ? QStringLiteral("8703/20.00") : QStringLiteral("8702/20.00"));
    }
}

}  // namespace
