/*
 * Drives the reception field of the invoice detail window against a small set of seeded
 * receptions. SetUp stores invoices 700 and 701 and then the receptions; each test opens one of
 * them through Altera, with ScriptedDialogs answering and recording what the window shows. A
 * reception gets in either by Informa, which writes the header field and runs the exit handler, or
 * by a lookup button. The tests cancel the header edit before they leave the window, so no choice
 * is posted.
 */
#include "tests/invoice_entry/FechamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"

#include <QLineEdit>
#include <QToolButton>

namespace teste_nota_entrada {
namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Invoice 700 of supplier 100 (entity 10) asks for its reception; invoice
// 701 (number 701, series "1") took reception 904 by its id. Receptions:
// 901 free, 902 of another entity, 903 carrying invoice 701's number and
// series, 904 taken by 701, 905 of another company.
inline const char* const kRecepcoes = R"SQL(
TRUNCATE korva_ven.recepcao_produto;
UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 7;
UPDATE korva_mat.nota_entrada SET id_recepcao_produto = 904 WHERE sequencial_nota_entrada = 701;
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, numero_nota_entrada, serie,
                                        data_recepcao, numero_romaneio) VALUES
    (901, 1, 10, NULL, NULL, DATE '2026-02-27', 31), (902, 1, 13, NULL, NULL, DATE '2026-02-27', 32),
    (903, 1, 10, 701, '1', DATE '2026-02-27', 33), (904, 1, 10, NULL, NULL, DATE '2026-02-27', 34),
    (905, 2, 10, NULL, NULL, DATE '2026-02-27', 35);
)SQL";

class RecepcaoProdutoTest : public FechamentoFixture {
protected:
    void SetUp() override
    {
        FechamentoFixture::SetUp();
        GravaNota(700);
        GravaNota(701);
        // Runs after both invoices are stored, since the script's UPDATE ties 701 to reception 904
        // and would otherwise find no row to change.
        Executa(kRecepcoes);
    }

    // Types the reception into the edit and leaves it; true when it stays.
    static bool Informa(TF_Nota_Entrada_Detalhe_Novo& d, const QVariant& recepcao)
    {
        auto& nota = d.CabecalhoNota();
        // A field takes a value only in an editing state; a header already being edited is left as
        // it is.
        if (nota.State() == platform::db::DataSetState::Browse)
            nota.Edit();
        nota.FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(recepcao);
        try {
            d.DBEdit16Exit();
        } catch (const platform::EAbort&) {
            // A refusal has two parts, the EAbort and the emptied field, so a rejected number
            // cannot stay behind and be posted.
            EXPECT_TRUE(nota.FieldByName("ID_RECEPCAO_PRODUTO")->IsNull());
            return false;
        }
        return true;
    }
};

TEST_F(RecepcaoProdutoTest, SoRecepcaoLivreDoFornecedorEDaEmpresa)
{
    const std::pair<int, bool> casos[] = {{901, true}, {902, false}, {903, false}, {904, false}, {905, false}};
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Controle("PnRecepcao")->isVisibleTo(&d));
        for (const auto& [recepcao, aceita] : casos) {
            SCOPED_TRACE(recepcao);
            // Texts() keeps growing over the loop, so each case compares the growth: one message
            // for a refusal, none for 901.
            const qsizetype mensagens = dialogos->Texts().size();
            EXPECT_EQ(Informa(d, recepcao), aceita);
            EXPECT_EQ(dialogos->Texts().size() - mensagens, aceita ? 0 : 1);
        }
        d.CabecalhoNota().Cancel();
    });
    // The first text belongs to 902, because 901 is accepted silently. value(0) gives an empty
    // string if no message came, which fails the comparison instead of reading past the end.
    EXPECT_EQ(dialogos->Texts().value(0), "Recepção do Produto não informada no Sistema!");
}

TEST_F(RecepcaoProdutoTest, NotaGravadaSemMudarARecepcaoNaoOlhaVinculos)
{
    // 701 keeps the reception it took; changing 700 to it is refused.
    ScriptedDialogs dialogos;
    Altera(dialogos, 701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.CabecalhoNota().Edit();
        // Writing back the value the header already holds is accepted, although 904 is taken; the
        // same number is refused below for 700.
        EXPECT_TRUE(Informa(d, 904));
        d.CabecalhoNota().Cancel();
    });
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(Informa(d, 904));
        d.CabecalhoNota().Cancel();
    });
}

// Both lookup buttons, the header's and the one over the reception comparison.
TEST_F(RecepcaoProdutoTest, PesquisaOfereceSoAsLivresEPreencheACampo)
{
    for (const char* botao : {"SpeedButton7", "SpeedButton5"}) {
        SCOPED_TRACE(botao);
        ScriptedDialogs dialogos;
        QStringList oferecidas;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            dialogos->AnswerModal([&](Form& f) {
                // The reference cast throws if the button opens some other form.
                auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
                for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                    oferecidas << pesquisa.Query.FieldByName("Código Recepção")->AsString() + "/"
                                      + pesquisa.Query.FieldByName("Nº Romaneio")->AsString();
                // The loop leaves the cursor past the last row; going back to the first makes 901
                // the row that mrOk confirms.
                pesquisa.Query.First();
                return mrOk;
            });
            ASSERT_FALSE(d.Controle("pnRecepcaoConferencia")->isHidden());
            d.Controle<QToolButton>(botao)->click();
            EXPECT_EQ(d.CabecalhoNota().FieldByName("ID_RECEPCAO_PRODUTO")->AsInteger(), 901);
            EXPECT_EQ(d.Controle<QLineEdit>("edtRecepcaoConferencia")->text(), "901");
            d.CabecalhoNota().Cancel();
        });
        // Comparing the whole list also proves that 902 to 905 are not offered.
        EXPECT_EQ(oferecidas, QStringList{"901/31"});
    }
}

}  // namespace
}  // namespace teste_nota_entrada
