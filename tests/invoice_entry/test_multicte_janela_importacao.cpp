// The Multi CT-e import driven through the real XML import window, unshown:
// the frame's importer fills it from the integration's parameters and saves.
#include "tests/invoice_entry/DocumentosDestinadosFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/ImportacaoMultiCte.h"

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;

namespace {

// The key ties the test together: it goes into the document's Id, into the item_multicte row and
// into the row handed to the importer, and the saved invoice is looked up by it. Its digits
// contain the emitter's CNPJ 11222333000181, which also identifies the supplier row.
const QString kChaveCte = QStringLiteral("51260311222333000181570010000000071000000075");

// An authorised freight document of layout 4.00 from a registered carrier.
QByteArray CteProc(const QByteArray& valor = "250.00")
{
    // Adjacent literals merge before + is applied, so each + has a QByteArray on one side. The
    // same valor fills vTPrest and vRec, so the service total and the amount receivable agree.
    // There is no tax group, which leaves the taxes to the rules inserted in SetUp.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\"CTe"
        + kChaveCte.toLatin1()
        + "\" versao=\"4.00\"><ide><CFOP>5353</CFOP><nCT>7</nCT><serie>1</serie><mod>57</mod>"
          "<dhEmi>2026-03-01T08:00:00-04:00</dhEmi></ide>"
          "<emit><CNPJ>11222333000181</CNPJ><enderEmit><UF>MT</UF></enderEmit></emit>"
          "<vPrest><vTPrest>"
        + valor + "</vTPrest><vRec>" + valor
        + "</vRec></vPrest></infCte></CTe>"
          "<protCTe versao=\"4.00\"><infProt><nProt>151260000000001</nProt></infProt></protCTe></cteProc>";
}

}  // namespace

class MultiCteJanelaTest : public DocumentosDestinadosFixture {
protected:
    void SetUp() override
    {
        DocumentosDestinadosFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, and the bodies dereference
        // this pointer without checking it.
        ASSERT_NE(ImportadorRegistrado(), nullptr) << "the frame registers the import window";
        // CASCADE also empties the tables whose foreign keys point at these, so the rows a test
        // depends on have to be inserted after this statement.
        Executa("TRUNCATE korva_mat.material, korva_mat.almoxarifado, korva_mat.estoque, "
                "korva_mat.conversao_unidade_material, korva_mat.parametro_import_xml_cte, "
                "korva_fis.parametro_imp_ent_icms, korva_fis.parametro_imp_ent_ipi, "
                "korva_fis.parametro_imp_ent_piscofins, korva_fis.conta_contabil, korva_mat.item_entrada, "
                "korva_mat.objeto_custo_item_entrada, korva_mat.material_fornecedor CASCADE");
        Executa("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-03-01'");
        Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
                "possui_centro_custo) VALUES (9301, 1, '31109', 'Fretes sobre compras', 0)");
        Executa("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) "
                "VALUES (9302, 'Frete Multi CTe')");
        // The account is configured by its number '31109', not by its code 9301; the cost row is
        // later expected to hold 31109.
        Executa("UPDATE korva_ven.parametros SET multicte_categoria = 9302, multicte_comp_categoria = 9302, "
                "multicte_conta_contabil = '31109' WHERE codigo_empresa = 1");
        Executa("INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (1)");
        // Entity and supplier carry the CNPJ of the document's emit group; without the supplier
        // row the import is refused, as the third refusal case shows.
        Executa("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, ativa) "
                "VALUES (9303, '11222333000181', 'Transportes Ltda.', 'MT', 1)");
        Executa("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) "
                "VALUES (9303, '11222333000181', 'MT', 9303)");
        // The freight line maps to a material by the category's CT-e parameter; the
        // automatic rules give its taxes.
        Executa("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade') "
                "ON CONFLICT DO NOTHING");
        Executa("INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) "
                "VALUES (9306, 'FRETE SOBRE COMPRAS', 'UN', 'D')");
        Executa("INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) "
                "VALUES (9311, 'Almoxarifado de servicos', 1)");
        Executa("INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (9306, 9311)");
        Executa("INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) "
                "VALUES (9306, 'UN', 1)");
        Executa("INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
                "material_descricao_de, codigo_material, unidade_medida) VALUES (9310, 9302, 'FRETE', 9306, 'UN')");
        Executa("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
                "VALUES (1353, 'AQUISICAO DE FRETE', 'E', 'FE') ON CONFLICT DO NOTHING");
        // Origin MT matches the UF in the emitter's address. The rule holds the entry operation
        // 1353, while the document itself carries the carrier's CFOP 5353.
        Executa("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
                "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) "
                "VALUES (9307, 9302, 'MT', 'MT', 1353, '090', 0)");
        Executa("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
                "codigo_situacao_tributaria, aliquota) VALUES (9308, 9302, '03', 0)");
        Executa("INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
                "sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) "
                "VALUES (9309, 9302, '50', 1.65, 7.6)");
        // Protocol 9305 and the key are the values Linha() sends, so the outcome of the import is
        // written to this row; change them in both places together.
        Executa(QStringLiteral("INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, "
                               "cte_chave_acesso, cte_data_emissao) VALUES (9304, 9305, '%1', "
                               "TIMESTAMP '2026-03-01 08:00')")
                    .arg(kChaveCte));
    }

    LinhaMultiCte Linha(const QByteArray& xml)
    {
        return {QStringLiteral("MultiCTe"), 9305, kChaveCte, QDateTime(QDate(2026, 3, 1), QTime(8, 0)),
                QVariant(QString::fromUtf8(xml))};
    }
    // There is no WHERE, so this relies on item_multicte holding a single row. A NULL log and an
    // empty one both read as an empty string.
    std::string Erro() { return Valor("SELECT coalesce(cte_log_erros, '') FROM korva_ven.item_multicte").toStdString(); }
};

TEST_F(MultiCteJanelaTest, TheDocumentIsSavedAsAnInvoiceWithoutAnyDialog)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    ImportaLinhaMultiCte(Linha(CteProc()), 1, *ImportadorRegistrado());
    EXPECT_EQ(Erro(), "");
    EXPECT_TRUE(dialogos->Shown().empty());
    // The flag outlives the call, so it has to be down again after a success and, in the next
    // test, after a refusal.
    EXPECT_FALSE(ImportacaoMultiCTeAtiva);
    // Number 7 comes from nCT, both dates from dhEmi, 250.00 from the document's value and 9302
    // from the configured category. concat_ws skips NULLs, so a column left unset shortens the
    // text and fails the comparison.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(',', codigo_fornecedor, nota_entrada, especie, data_emissao, "
                                   "data_entrada, valor_total, sequencial_categoria_entrada) "
                                   "FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '%1'")
                        .arg(kChaveCte)),
              QStringLiteral("9303,7,CTe,2026-03-01,2026-03-01,250.00,9302"));
    // The cost row names the parameter's account by its number.
    EXPECT_EQ(Valor("SELECT concat_ws(',', o.codigo_material, o.codigo_empenho, o.valor) "
                    "FROM korva_mat.objeto_custo_item_entrada o "
                    "JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = o.sequencial_nota_entrada"),
              QStringLiteral("9306,31109,250.00"));
}

TEST_F(MultiCteJanelaTest, ARefusalOfTheWindowLandsInTheRowAndNothingIsWritten)
{
    // preparo breaks one part of the setup and desfaz puts that part back, since the cases run one
    // after another on the same database; either may hold several statements.
    struct Caso {
        const char* preparo;
        const char* desfaz;
        std::string erro;  // what the row's error says
    };
    // The expected texts are fragments to be found in the log: the first stops at the carriage
    // return and the second right after "O almoxarifado ", so what follows them is not checked.
    const Caso casos[] = {
        {"UPDATE korva_fis.parametro_imp_ent_icms SET uf_origem = 'SP'",
         "UPDATE korva_fis.parametro_imp_ent_icms SET uf_origem = 'MT'",
         "Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"},
        {"DELETE FROM korva_mat.estoque",
         "INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (9306, 9311)",
         "ATENÇÃO: O almoxarifado "},
        {"DELETE FROM korva_mat.fornecedor",
         "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) "
         "VALUES (9303, '11222333000181', 'MT', 9303)",
         "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."},
        // An account number the window cannot carry: refused before it saves
        // a cost row without an account.
        {"UPDATE korva_fis.conta_contabil SET conta = '3.1.9'; "
         "UPDATE korva_ven.parametros SET multicte_conta_contabil = '3.1.9'",
         "UPDATE korva_fis.conta_contabil SET conta = '31109'; "
         "UPDATE korva_ven.parametros SET multicte_conta_contabil = '31109'",
         "A Conta Contábil \"3.1.9\" configurada para a importação do Multi Cte não é numérica!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        Executa(c.preparo);
        platform::ui::testing::ScriptedDialogs dialogos;
        ImportaLinhaMultiCte(Linha(CteProc()), 1, *ImportadorRegistrado());
        EXPECT_NE(Erro().find(c.erro), std::string::npos) << Erro();
        EXPECT_TRUE(dialogos->Shown().empty());
        EXPECT_FALSE(ImportacaoMultiCTeAtiva);
        // Holds in each round because no earlier case saved an invoice either; a partial save
        // would show up here.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada"), QStringLiteral("0"));
        // The checks above are EXPECTs, so this runs even after a failed one and the next case
        // still starts from a complete setup.
        Executa(c.desfaz);
    }
    // Once mended, the same row imports and its error is cleared.
    ImportaLinhaMultiCte(Linha(CteProc()), 1, *ImportadorRegistrado());
    // Until this run the row still held the fourth case's message, so an empty log proves that a
    // success overwrites it.
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada"), QStringLiteral("1"));
}
