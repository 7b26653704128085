// The demo's company without NF-e: its typed invoices reach the layout of
// their category, and the one on a category without layout is refused.
#include "tests/support/EscolhaNaPesquisa.h"
#include "tests/edocs/DemoFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/frame/host_windows/JanelasEDoc.h"
#include "src/printing/api/ImpressaoNotaFormulario.h"
#include "tests/support/TestDatabase.h"

#include <QFrame>
#include <QPushButton>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Stands in for the form printer and keeps what it is asked to print. It registers itself on
// construction and clears the registration on destruction, so an instance must be alive while the
// window prints and two must not overlap.
class ImpressaoGravada : public korva::impressao::ImpressaoNotaFormulario {
public:
    ImpressaoGravada() { korva::impressao::RegistraImpressaoNotaFormulario(this); }
    ~ImpressaoGravada() override { korva::impressao::RegistraImpressaoNotaFormulario(nullptr); }
    void SetCustomForm(const QString&, int, int) override {}
    // Answering true lets the printing go on. A later call overwrites the number, so the tests see
    // the last one asked.
    bool ConfirmaNumeroNota(double numero) override
    {
        confirmado = numero;
        return true;
    }
    void ImprimeNota(qint64 id, const QString&) override { impressas << id; }
    QList<qint64> impressas;
    double confirmado = 0;
};

class ImpressaoFormularioDemoTest : public teste_edoc::DemoFixture {};

TEST_F(ImpressaoFormularioDemoTest, NotasDaEmpresaSemNFeNosLayoutsDasCategorias)
{
    std::unique_ptr<TF_eDoc> janela(CreateForm<TF_eDoc>(nullptr));
    ImpressaoGravada impressao;
    platform::db::Query& lista = janela->selecionarNFe();
    // List 1 is emptied before the three ids go in, so that nothing left from earlier joins the
    // selection. The query is then closed and opened to read the new ids.
    korva::LimpaClausulaIn(1);
    for (int id : {8805, 12850, 12852})
        korva::InsereClausulaIn(1, id);
    lista.Close();
    lista.Open();
    ScriptedDialogs dialogos;
    janela->imprimirNotasFormulario(lista);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Layout não cadastrado na Categoria VENDA SEM LAYOUT! Por favor, verifique!")});
    EXPECT_EQ(impressao.confirmado, 310.0);
    // 12852 was selected too, but its category has no layout, so it is missing here and keeps its
    // D below. 12851 was not selected.
    EXPECT_EQ(impressao.impressas, (QList<qint64>{8805, 12850}));
    EXPECT_EQ(korva::test::QueryValue("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
                                      "WHERE id_nota_fiscal IN (8805, 12850, 12851, 12852)"),
              "AAAD");
}

// The host's entry opens the typed invoice 12850 of company 7300 on the print panel.
TEST_F(ImpressaoFormularioDemoTest, NotaDaEmpresaSemNFePelaJanelaDoHospedeiro)
{
    // Typed again, whichever test of the suite printed it before.
    korva::test::ExecSql("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 12850");
    ImpressaoGravada impressao;
    ScriptedDialogs dialogos;
    // The choice and the modal's answer are both scripted before the call, since the window opens
    // and closes inside it.
    korva::test::EscolheNaPesquisa(dialogos, {12850});
    bool aberta = false;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        // The expectations in this lambda run if the window opens, and the flag proves that they
        // did.
        aberta = true;
        EXPECT_TRUE(j.Pnl_Impressao->isVisibleTo(&j));
        EXPECT_FALSE(j.Panel1->isVisibleTo(&j));
        EXPECT_FALSE(j.BtnCancelaFormulario->isEnabled());
        j.BtnImprimeFormulario->click();
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorNotaFiscal(nullptr, true);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(impressao.confirmado, 311.0);
    EXPECT_EQ(impressao.impressas, QList<qint64>{12850});
    EXPECT_EQ(korva::test::QueryValue("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 12850"), "A");

    // A cancelled lookup opens nothing.
    aberta = false;
    // An empty choice stands for the cancelled lookup. The flag was reset above because the first
    // half left it true.
    korva::test::EscolheNaPesquisa(dialogos, {});
    korva::janelas_hospedeiro::AbreGerenciadorNotaFiscal(nullptr, true);
    EXPECT_FALSE(aberta);
}

}  // namespace
