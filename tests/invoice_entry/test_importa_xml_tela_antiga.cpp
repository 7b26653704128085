// "&Importa XML" of the older list opens the XML source dialog the frame
// registers, for the company of the company box.
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "src/xml_import/U_Dados_XML_Novo.h"

#include <QComboBox>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

class ImportaXmlTelaAntigaTest : public TelaAntigaFixture {};

TEST_F(ImportaXmlTelaAntigaTest, AbreODialogoDaEmpresaDaCaixaEReleALista)
{
    Executa("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
            "edoc_delimitador) VALUES (1, '127.0.0.1', '9', 'grupo', 'usuario', 'senha', '|')");
    GravaNota(1);
    ScriptedDialogs dialogos;
    auto& lista = ListaCompleta();
    ASSERT_NE(F_Dados_XML, nullptr);
    QVariant empresa;
    dialogos->AnswerModal<TF_Dados_XML_Novo>([&empresa](TF_Dados_XML_Novo& d) {
        empresa = d.codEmpresa;
        return mrCancel;
    });
    korva::test::ExecSql("UPDATE korva_mat.nota_entrada SET valor_total = 77 WHERE sequencial_nota_entrada = 1");
    lista.ImportaXML1->trigger();
    EXPECT_EQ(empresa.toLongLong(), 1);
    // The list is read again after the import.
    EXPECT_EQ(lista.Q_Nota_Entrada.Lookup("SEQUENCIAL_NOTA_ENTRADA", 1, "VALOR_TOTAL").toString(), "77");

    // A company whose manager is not configured says what is missing.
    lista.Combo_Empresa->setCurrentIndex(lista.Combo_Empresa->findData(2));
    try {
        lista.btnImportaXMLClick();
        FAIL() << "no message";
    } catch (const std::exception& erro) {
        EXPECT_STREQ(erro.what(), "Atenção! Host não configurado!");
    }
}

}  // namespace
