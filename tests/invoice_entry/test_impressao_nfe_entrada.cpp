// "&Imprime" of the incoming-invoice list on an invoice the company issues
// itself: the NF-e text through the e-document interface.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "src/edocs/api/GeracaoNFeTXT.h"

#include <QAction>
#include <QToolButton>

using teste_nota_entrada::DetalheAbertoFixture;

namespace {

// One recorded call to gerarNFe. The fields stand in the order of that method's parameters because
// the recorder fills them by position in a braced list.
struct Chamada {
    QObject* dono;
    QList<qint64> notas;
    int quantidade;
    QString tipo;
    double primeiroNumero;
    int funcaoEmissor;
};

// Stands in for the NF-e text generator: it registers itself for as long as it lives and stores
// each call's arguments instead of producing a text. Declare it before the click under test, and
// destroy nested instances in reverse order so the right generator is put back.
class GeracaoTeste : public korva::edoc::GeracaoNFeTXT {
public:
    // The current registration is saved in the initialiser list, before the body replaces it.
    // Saving it afterwards would make the object restore a pointer to itself once destroyed.
    GeracaoTeste() : anterior_(korva::edoc::registro::geracaoNFeTXT) { korva::edoc::RegistraGeracaoNFeTXT(this); }
    ~GeracaoTeste() override { korva::edoc::RegistraGeracaoNFeTXT(anterior_); }
    void gerarNFe(QObject* Dono, const QList<qint64>& nronf, int count, const QString& tpnf, double nfini,
                  int funcaoEmissor) override
    {
        chamadas.push_back({Dono, nronf, count, tpnf, nfini, funcaoEmissor});
    }
    std::vector<Chamada> chamadas;

private:
    korva::edoc::GeracaoNFeTXT* anterior_;
};

// Invoice 31 of category 6 (the company issues it), 32 of category 1.
class ImpressaoNFeEntradaTest : public DetalheAbertoFixture {
protected:
    // The invoices must exist before the UPDATE, which would otherwise match no row and leave 31
    // without category 6.
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        GravaNota(31);
        GravaNota(32);
        Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 6 WHERE sequencial_nota_entrada = 31");
    }
};

}  // namespace

TEST_F(ImpressaoNFeEntradaTest, ImprimeGeraANFeSoDaNotaEmitidaPelaEmpresa)
{
    GeracaoTeste geracao;
    auto& lista = Lista();
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 32));
    EXPECT_TRUE(lista.B_Print->isHidden());
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 31));
    ASSERT_FALSE(lista.B_Print->isHidden());
    EXPECT_TRUE(lista.Imprime1->isVisible());
    lista.B_Print->click();
    // Asserted rather than expected, since front() on an empty vector is undefined.
    ASSERT_EQ(geracao.chamadas.size(), 1u);
    const Chamada& c = geracao.chamadas.front();
    EXPECT_EQ(c.dono, &lista);
    EXPECT_EQ(c.notas, QList<qint64>{31});
    EXPECT_EQ(c.quantidade, 1);
    EXPECT_EQ(c.tipo, "ES");
    EXPECT_EQ(c.primeiroNumero, -1);
    EXPECT_EQ(c.funcaoEmissor, 1);
    // Back on the other invoice the action is gone and does nothing.
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 32));
    EXPECT_TRUE(lista.B_Print->isHidden());
    // Calls the handler directly, past the hidden button, so the handler's own refusal is tested.
    // The count stays at the 1 from the earlier click.
    lista.B_PrintClick();
    EXPECT_EQ(geracao.chamadas.size(), 1u);
}

TEST_F(ImpressaoNFeEntradaTest, EmpresaSemNFeNaoImprime)
{
    // Invoice 31 still has the category that allowed printing in the previous test, so this
    // setting is what makes the difference here.
    Executa("UPDATE korva_ven.parametros SET utiliza_nfe = 0");
    GeracaoTeste geracao;
    auto& lista = Lista();
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 31));
    EXPECT_TRUE(lista.B_Print->isHidden());
    lista.B_PrintClick();
    EXPECT_TRUE(geracao.chamadas.empty());
}
