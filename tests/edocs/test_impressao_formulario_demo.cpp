// The demo's company without NF-e: its typed invoices reach the layout of
// their category, and the one on a category without layout is refused.
#include "tests/edocs/DemoFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/printing/api/ImpressaoNotaFormulario.h"
#include "tests/support/TestDatabase.h"

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

class ImpressaoGravada : public korva::impressao::ImpressaoNotaFormulario {
public:
    ImpressaoGravada() { korva::impressao::RegistraImpressaoNotaFormulario(this); }
    ~ImpressaoGravada() override { korva::impressao::RegistraImpressaoNotaFormulario(nullptr); }
    void SetCustomForm(const QString&, int, int) override {}
    bool ConfirmaNumeroNota(double numero) override
    {
        confirmado = numero;
        return true;
    }
    void ImprimeNota(qint64 id) override { impressas << id; }
    QList<qint64> impressas;
    double confirmado = 0;
};

class ImpressaoFormularioDemoTest : public teste_edoc::DemoFixture {};

TEST_F(ImpressaoFormularioDemoTest, NotasDaEmpresaSemNFeNosLayoutsDasCategorias)
{
    std::unique_ptr<TF_eDoc> janela(CreateForm<TF_eDoc>(nullptr));
    ImpressaoGravada impressao;
    platform::db::Query& lista = janela->selecionarNFe();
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
    EXPECT_EQ(impressao.impressas, (QList<qint64>{8805, 12850}));
    EXPECT_EQ(korva::test::QueryValue("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
                                      "WHERE id_nota_fiscal IN (8805, 12850, 12851, 12852)"),
              "AAAD");
}

}  // namespace
