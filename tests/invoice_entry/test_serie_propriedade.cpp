/*
 * Checks how a series is padded to its model's format and how a rural property fills the invoice
 * header. SetUp leaves a new record with model 55 and state SP; the tests then set fields, call
 * the function on *q_ and read the fields back. That starting SP shows whether a property replaced
 * the state, cleared it or left it alone. The last test cancels the record and works in browse
 * mode instead.
 */
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/SeriePropriedadeRural.h"

using namespace teste_nota_entrada;
using korva::nota_entrada::FormataSerie;
using korva::nota_entrada::VerificaPropriedadeRural;

class SeriePropriedadeTest : public CabecalhoFixture {
protected:
    void SetUp() override
    {
        CabecalhoFixture::SetUp();
        // Property 1 reaches MT through its CEP and that CEP's city. Property 2 has a CEP that is
        // not registered here, so the same path finds no state.
        Executa("INSERT INTO korva_fin.cidade VALUES (5103403, 'Cuiabá', 'MT');"
                "INSERT INTO korva_fin.cep VALUES ('78000-000', 5103403);"
                "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep) VALUES "
                "(1, 'Fazenda Santa Rita', '78000-000'), (2, 'Sítio sem endereço', '99999-999')");
        AbreLista();
        q_->Insert();
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
        Campo("UF_CLIENTE_FORNECEDOR")->SetAsString("SP");
    }
};

TEST_F(SeriePropriedadeTest, SerieGanhaOsZerosDoFormatoDoModelo)
{
    // The format's three zeros set the width: 1 gains two zeros and 12 gains one.
    Campo("SERIE")->SetAsString("1");
    FormataSerie(*q_, "000");
    EXPECT_EQ(Campo("SERIE")->AsString(), "001");
    Campo("SERIE")->SetAsString("12");
    FormataSerie(*q_, "000");
    EXPECT_EQ(Campo("SERIE")->AsString(), "012");
}

TEST_F(SeriePropriedadeTest, SemFormatoOuSemSerieNadaMuda)
{
    Campo("SERIE")->SetAsString("7");
    FormataSerie(*q_, {});
    EXPECT_EQ(Campo("SERIE")->AsString(), "7");
    // The opposite gap: a format but no series. Null must stay null and not become 000.
    Campo("SERIE")->Clear();
    FormataSerie(*q_, "000");
    EXPECT_TRUE(Campo("SERIE")->IsNull());
}

TEST_F(SeriePropriedadeTest, SerieQueNaoENumeroFalhaEFicaComoDigitada)
{
    Campo("SERIE")->SetAsString("A");
    EXPECT_THROW(FormataSerie(*q_, "000"), platform::EDatabaseError);
    // The failure must come before any write, so the typed letter is still there.
    EXPECT_EQ(Campo("SERIE")->AsString(), "A");
}

TEST_F(SeriePropriedadeTest, EspecieESeriePadraoDoModelo)
{
    Executa("UPDATE korva_fis.modelo_documento_efd SET especie_padrao = 'NFE', serie_padrao = '3' WHERE codigo = '55'");
    // One query gives the raw default and its padded form: 3 with format 000 becomes 003.
    const auto q = korva::sql::Abre(korva::nota_entrada::SQLEspecieSerie(), {{"CODIGO", "55"}});
    EXPECT_EQ(q->FieldByName("ESPECIE_PADRAO")->AsString(), "NFE");
    EXPECT_EQ(q->FieldByName("SERIE_PADRAO")->AsString(), "3");
    EXPECT_EQ(q->FieldByName("SERIE_FORMATADA")->AsString(), "003");
    EXPECT_EQ(q->FieldByName("FORMATO_SERIE")->AsString(), "000");
}

TEST_F(SeriePropriedadeTest, PropriedadeTrazDescricaoEEstado)
{
    Campo("ID_PROPRIEDADE_RURAL")->SetAsInteger(1);
    VerificaPropriedadeRural(*q_);
    EXPECT_EQ(Campo("DESC_PROPRIEDADE_RURAL")->AsString(), "Fazenda Santa Rita");
    EXPECT_EQ(Campo("UF_CLIENTE_FORNECEDOR")->AsString(), "MT");
}

TEST_F(SeriePropriedadeTest, PropriedadeSemCidadeConhecidaDeixaOEstadoVazio)
{
    Campo("ID_PROPRIEDADE_RURAL")->SetAsInteger(2);
    VerificaPropriedadeRural(*q_);
    EXPECT_EQ(Campo("DESC_PROPRIEDADE_RURAL")->AsString(), "Sítio sem endereço");
    // The property exists, so the old SP must go even though no state replaces it.
    EXPECT_TRUE(Campo("UF_CLIENTE_FORNECEDOR")->IsNull());
}

TEST_F(SeriePropriedadeTest, PropriedadeInexistenteNaoMudaNadaEVaziaLimpaADescricao)
{
    Campo("DESC_PROPRIEDADE_RURAL")->SetAsString("Anterior");
    // No property has id 99, so neither the description nor the state may change.
    Campo("ID_PROPRIEDADE_RURAL")->SetAsInteger(99);
    VerificaPropriedadeRural(*q_);
    EXPECT_EQ(Campo("DESC_PROPRIEDADE_RURAL")->AsString(), "Anterior");
    EXPECT_EQ(Campo("UF_CLIENTE_FORNECEDOR")->AsString(), "SP");

    // A null id is not an unknown one: the description is cleared and the state kept.
    Campo("ID_PROPRIEDADE_RURAL")->Clear();
    VerificaPropriedadeRural(*q_);
    EXPECT_TRUE(Campo("DESC_PROPRIEDADE_RURAL")->IsNull());
    EXPECT_EQ(Campo("UF_CLIENTE_FORNECEDOR")->AsString(), "SP");
}

TEST_F(SeriePropriedadeTest, ForaDeEdicaoAPropriedadeNaoEVerificada)
{
    q_->Cancel();
    GravaNota(40);
    AbreLista();
    ASSERT_TRUE(q_->Locate("SEQUENCIAL_NOTA_ENTRADA", 40));
    VerificaPropriedadeRural(*q_);
    // The check must return without putting the dataset into edit.
    EXPECT_EQ(q_->State(), platform::db::DataSetState::Browse);
}
