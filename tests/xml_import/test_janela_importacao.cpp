/*
 * Drives the import window from the XML to the mapped item rows and checks the fields, datasets,
 * grid columns and dialogs along the way. ExecutaWS takes in the document, CarregaDadosNotaFiscal
 * fills the header and the titles, and edt_CategoriaEntradaExit maps the items once the entry date
 * and category are typed. Tax codes come either from the DE-PARA learned for the category or from
 * automatic rules, and stub services choose between the two. Several tests run one document
 * through the newer (V3) and older (V2) windows, which differ in when they take the rules and how
 * they report a failure.
 */
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;


// Owns the newer window and the stub services it points to. Tests about the older window build
// their own and share only the database rows and the stubs.
class JanelaImportacaoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // The entity and the supplier carry the CNPJ that the inline documents give as issuer.
        // Loading stops with "Entidade não cadastrada" when the issuer is not registered.
        Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf) VALUES "
                               "(9301, '34128745000152', 'Alimentos Ltda.', 'SP')"));
        Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade) VALUES "
                               "(9301, '34128745000152', 9301)"));
        Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) "
                               "VALUES (9302, 'Compra de insumos')"));
        // Situation 'D' is accepted when a row is mapped, while 'B' makes the mapping raise. The
        // second material exists to provoke that failure.
        Executa(QStringLiteral("INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES "
                               "(9303, 'QUINOA', 'KG', 'D'), (9304, 'BLOQUEADA', 'KG', 'B')"));
        // Supplier code 1208 leads to the usable material and 1211 to the blocked one. Any other
        // code of this supplier has no material and leaves the row's ProdutoPara empty.
        Executa(QStringLiteral("INSERT INTO korva_mat.material_fornecedor VALUES (9301, '1208', 9303), (9301, '1211', 9304)"));
        // The category's memory turns CFOP 6101 into 2101. The tests with automatic rules return
        // 2102 instead, so the resulting CFOP tells which source decided.
        Executa(QStringLiteral("INSERT INTO korva_mat.depara_natureza_operacao VALUES (9302, '6101', '2101')"));
        janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
        // The window keeps plain pointers to these members and does not own them. A test sets a
        // pointer to null to make the window use its own database-backed source.
        janela_->Servicos().titulos = &titulos_;
        janela_->Servicos().regras = &regras_;
    }

    void TearDown() override
    {
        // Goes before the base teardown and before the stubs are destroyed with the fixture, so
        // the window does not outlive what it points to.
        delete janela_;
        BancoDeTeste::TearDown();
    }

    // The order a caller drives the window in without showing it.
    void Carrega(const QByteArray& xml, const char* especie)
    {
        // The company, its state, the kind and the XML must be in place before ExecutaWS, which
        // reads the document from this state.
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().ufEmpresa = QStringLiteral("MT");
        janela_->Importacao().especie = QString::fromLatin1(especie);
        janela_->Importacao().xml = xml;
        janela_->ExecutaWS(QString::fromLatin1(especie));
        // No entry date has been typed at this point, so the automatic rules stay off. A test that
        // wants them calls this again after filling the date.
        janela_->HabilitaDesabilitaImpostoEntradaAutomatico();
        janela_->CarregaDadosNotaFiscal();
    }

    // Reads the row the cursor is on, so the caller positions RxMemoryData first.
    QString Campo(const char* nome) { return janela_->Tela().RxMemoryData.FieldByName(nome)->AsString(); }

    // A test can fill its adiantamentos before loading, to have an advance offered.
    TitulosVazios titulos_;
    RegrasDesligadas regras_;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* janela_ = nullptr;
};

// The sample's three items carry the supplier codes 1208, 1210 and 1211. The first is mapped, the
// second has no material and the third leads to the blocked one, so the category exit raises after
// two rows are already in the dataset.
TEST_F(JanelaImportacaoTest, LoadsThenMapsOnceTheCategoryIsGiven)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    Carrega(Amostra(kNFeEmitenteCpf), "NFE");
    EXPECT_EQ(janela_->Importacao().tipoDocumento, QStringLiteral("NFe"));
    EXPECT_EQ(janela_->Tela().L_Remetente->text(), QStringLiteral("Alimentos Ltda."));
    EXPECT_EQ(janela_->Tela().L_Documento->text(), QStringLiteral("47428"));
    EXPECT_EQ(janela_->Tela().L_Valor->text(), QStringLiteral("347,28"));
    EXPECT_EQ(janela_->Tela().edt_DataEmi->text(), QStringLiteral("07/08/2018"));
    EXPECT_EQ(janela_->Tela().RxMTitulos.RecordCount(), 1);
    EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("NumeroDuplicata")->AsString(), QStringLiteral("47428/1"))
        << "the duplicate 47428/1-1 kept to the 7 characters a title number holds";
    // Loading brings the header and titles only; the items wait for the category, and the label
    // asking for it stays on.
    EXPECT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 0);
    EXPECT_FALSE(janela_->Tela().lbPreenchimento->isHidden());
    EXPECT_TRUE(janela_->Importacao().carregada);

    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    // Caught by hand because the text matters as well as the type.
    try {
        janela_->edt_CategoriaEntradaExit();
        ADD_FAILURE() << "the blocked material of the third item";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Material não existe ou está bloqueado!"));
    }
    ASSERT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 2) << "the rows before the failure stay";
    janela_->Tela().RxMemoryData.First();
    EXPECT_EQ(Campo("ProdutoDe"), QStringLiteral("1208"));
    EXPECT_EQ(Campo("ProdutoPara"), QStringLiteral("9303"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("QUINOA"));
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("2101"));
    EXPECT_TRUE(janela_->Tela().lbPreenchimento->isHidden());
    // The category is remembered although the mapping raised. The next exit finds the same number
    // and so neither raises again nor appends the rows a second time.
    EXPECT_EQ(janela_->Importacao().categoria.anterior, 9302);

    janela_->edt_CategoriaEntradaExit();  // a second exit maps nothing again
    EXPECT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 2);
}

// The advance becomes a title of its own ahead of the duplicate, which falls by the same amount:
// 347.28 - 100 = 247.28.
TEST_F(JanelaImportacaoTest, OneAdvanceIsOfferedAndTakenOffTheDuplicate)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // Filled before Carrega, because the question is asked while the document loads. The answer
    // has to be scripted beforehand for the same reason.
    titulos_.adiantamentos = {{77, QStringLiteral("ADT"), QDate(2018, 8, 1), Decimal(100), 1}};
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrYes);
    Carrega(Amostra(kNFeEmitenteCpf), "NFE");
    EXPECT_EQ(dialogos->Texts(), QStringList{kPerguntaAdiantamentoUnico});
    ASSERT_EQ(janela_->Tela().RxMTitulos.RecordCount(), 2);
    janela_->Tela().RxMTitulos.First();
    EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("AdiantamentoDescricao")->AsString(), QStringLiteral("Adiantamento"));
    janela_->Tela().RxMTitulos.Next();
    EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("Valor")->AsDecimal(), Decimal::Parse(u"247.28"));
}

// With both pointers null the window reads the rules from the database. The ICMS rule applies
// because the issuer's entity is in SP and Carrega sets the company's state to MT.
TEST_F(JanelaImportacaoTest, WithoutOverridesTheItemSubsystemsRulesDecide)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    janela_->Servicos().regras = nullptr;
    janela_->Servicos().titulos = nullptr;
    // The rule tables are emptied first, so that the rows inserted here are the only candidates.
    // The configuration row is created if absent, since the UPDATE that sets the start date would
    // otherwise touch nothing.
    korva::xml::teste::ExecutaScript(banco_, QStringLiteral(R"SQL(
DELETE FROM korva_fis.parametro_imp_ent_icms;
DELETE FROM korva_fis.parametro_imp_ent_ipi;
DELETE FROM korva_fis.parametro_imp_ent_piscofins;
INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2024-01-01';
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) VALUES (9311, 9302, 'SP', 'MT', 2102, '000', 7);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,
  codigo_situacao_tributaria, aliquota) VALUES (9312, 9302, '03', 0);
)SQL"));
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
                           "sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) "
                           "VALUES (9313, 9302, '50', 1.65, 7.6)"));
    Carrega(Amostra(kNFeEmitenteCpf), "NFE");
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    // The call inside Carrega ran without a date. It is repeated now that 01/03/2024, after the
    // start of 2024-01-01, is typed.
    janela_->HabilitaDesabilitaImpostoEntradaAutomatico();
    EXPECT_TRUE(janela_->Importacao().categoria.regrasAutomaticas);
    EXPECT_THROW(janela_->edt_CategoriaEntradaExit(), platform::Exception) << "the blocked material of the third item";
    ASSERT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 2);
    janela_->Tela().RxMemoryData.First();
    // The memory would answer 2101 only for CFOP 6101; the rule's 2102 must win over it.
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("2102")) << "the rule, not the category memory's 2101";
    EXPECT_EQ(Campo("IcmsPara"), QStringLiteral("000"));
    EXPECT_EQ(janela_->Tela().RxMemoryData.FieldByName("AliquotaIcms")->AsDecimal(), Decimal(7));
    EXPECT_EQ(Campo("id_parametro_imp_ent_ICMS"), QStringLiteral("9311"));
    EXPECT_EQ(Campo("IpiPara"), QStringLiteral("03"));
    EXPECT_EQ(Campo("CofinsPara"), QStringLiteral("50"));
    EXPECT_EQ(janela_->Tela().RxMemoryData.FieldByName("AliquotaCofins")->AsDecimal(), Decimal::Parse(u"7.6"));
    // The window is never shown here, so isVisible would be false for every child. isVisibleTo
    // asks whether the button would appear if its window did.
    EXPECT_TRUE(janela_->Tela().btnVisualizaRegrasImpostos->isVisibleTo(janela_));

    // One day before the configured start, which is enough to switch the rules off again.
    janela_->Tela().edt_Data->setText(QStringLiteral("31/12/2023"));
    janela_->HabilitaDesabilitaImpostoEntradaAutomatico();
    EXPECT_FALSE(janela_->Importacao().categoria.regrasAutomaticas) << "an entry before the rules' start";
}

// Typing a material into the grid's dataset does the lookup at once, while the row is still being
// edited. A good code fills description, units and factor; a blocked one raises and leaves the row
// without a material.
TEST_F(JanelaImportacaoTest, AMaterialTypedInTheGridCompletesItsRow)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('CX', 'Caixa') ON CONFLICT DO NOTHING"));
    // One CX of the material counts as 10 of its stock unit, KG. This row is where the factor
    // checked below comes from.
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (9303, 'CX', 10)"));
    // Code XYZ is not among the supplier's codes, so the item arrives without a material. Its
    // xPed, 4501, becomes a row of the purchase order list.
    Carrega(NFe("<emit><CNPJ>34128745000152</CNPJ></emit><total><ICMSTot><vNF>100.00</vNF></ICMSTot></total>"
                "<det nItem=\"1\"><prod><cProd>XYZ</cProd><xProd>ITEM</xProd><CFOP>5102</CFOP><uCom>CX</uCom>"
                "<qCom>2</qCom><vUnCom>50</vUnCom><vProd>100</vProd><xPed>4501</xPed></prod><imposto/></det>"),
            "NFE");
    EXPECT_EQ(janela_->Tela().RxMDistribuicaoCusto.RecordCount(), 0);
    EXPECT_EQ(janela_->Tela().RxMemoryBO.RecordCount(), 0);
    EXPECT_EQ(janela_->Tela().RxMemoryOcAnimais.RecordCount(), 0);
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    janela_->edt_CategoriaEntradaExit();
    ASSERT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 1);
    EXPECT_TRUE(Campo("ProdutoPara").isEmpty()) << "an unknown supplier code";
    ASSERT_EQ(janela_->Tela().RxMemoryOrdemCompra.RecordCount(), 1) << "the item's order number";
    EXPECT_EQ(janela_->Tela().RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA")->AsString(), QStringLiteral("4501"));

    janela_->Tela().RxMemoryData.Edit();
    // Setting the field is what triggers the completion, so the next checks come before Post.
    janela_->Tela().RxMemoryData.FieldByName("ProdutoPara")->SetAsString(QStringLiteral("9303"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("QUINOA"));
    // The document's unit CX is kept for the item, and the stock unit comes from the material.
    EXPECT_EQ(Campo("UnidadeMaterial"), QStringLiteral("CX"));
    EXPECT_EQ(Campo("UnidadeEstoque"), QStringLiteral("KG"));
    EXPECT_EQ(janela_->Tela().RxMemoryData.FieldByName("FatorConversao")->AsDecimal(), Decimal(10));
    janela_->Tela().RxMemoryData.Post();

    janela_->Tela().RxMemoryData.Edit();
    try {
        janela_->Tela().RxMemoryData.FieldByName("ProdutoPara")->SetAsString(QStringLiteral("9304"));
        ADD_FAILURE() << "a blocked material";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Material não existe ou está bloqueado!"));
    }
    // The row held 9303 before this attempt. Both code and description must be emptied, or it
    // would go on showing the earlier material after the refusal.
    EXPECT_TRUE(Campo("ProdutoPara").isEmpty());
    EXPECT_TRUE(Campo("DescricaoProdutoPara").isEmpty());
}

// F3 opens the lookup that belongs to the selected column, and the chosen row goes through the
// same completion as a typed value.
TEST_F(JanelaImportacaoTest, F3OnTheMaterialColumnPicksFromTheLookup)
{
    Carrega(NFe("<emit><CNPJ>34128745000152</CNPJ></emit><total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>"
                "<det nItem=\"1\"><prod><cProd>XYZ</cProd><xProd>ITEM</xProd><CFOP>5102</CFOP><uCom>KG</uCom>"
                "<qCom>1</qCom><vUnCom>10</vUnCom><vProd>10</vProd></prod><imposto/></det>"),
            "NFE");
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    janela_->edt_CategoriaEntradaExit();
    ASSERT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 1);

    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_TRUE(janela_->MontaSQLPesquisa(-1).isEmpty()) << "a kind without a list opens nothing";
    EXPECT_TRUE(janela_->MontaSQLPesquisa(11).isEmpty());
    // Queued before the key press, because the lookup is modal and the key press does not return
    // until it is answered. The handler inspects the list, moves to 9303 and confirms, which makes
    // that row the choice.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        QStringList codigos;
        for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
            codigos << f.Query.Fields(0)->AsString();
        EXPECT_TRUE(codigos.contains(QStringLiteral("9303")));
        EXPECT_FALSE(codigos.contains(QStringLiteral("9304"))) << "a blocked material";
        f.Query.Locate(QStringLiteral("Código Material"), 9303);
        return platform::ui::mrOk;
    });
    int coluna = 0;
    // The column is found by its field name, so the test does not depend on its position in the
    // grid.
    while (janela_->Tela().cxGrid1->Columns()[coluna]->FieldName() != QLatin1String("ProdutoPara"))
        ++coluna;
    janela_->Tela().cxGrid1->SetSelectedIndex(coluna);
    // F3 acts on the selected column of the grid that receives the key, hence the selection and
    // the focus before it.
    janela_->Tela().cxGrid1->setFocus();
    QTest::keyClick(janela_->Tela().cxGrid1, Qt::Key_F3);
    EXPECT_EQ(Campo("ProdutoPara"), QStringLiteral("9303"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("QUINOA"));

    // The unit the item is taken in brings its factor.
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('FD', 'Fardo') ON CONFLICT DO NOTHING"));
    // The only conversion registered for the material, so the unit lookup lists one row and
    // confirming it without moving picks FD with factor 25.
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (9303, 'FD', 25)"));
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        EXPECT_EQ(f.Query.RecordCount(), 1) << "the units the material converts from";
        return platform::ui::mrOk;
    });
    // The search goes on from the material's column and does not restart, so it counts on
    // UnidadeMaterial standing to its right.
    while (janela_->Tela().cxGrid1->Columns()[coluna]->FieldName() != QLatin1String("UnidadeMaterial"))
        ++coluna;
    janela_->Tela().cxGrid1->SetSelectedIndex(coluna);
    QTest::keyClick(janela_->Tela().cxGrid1, Qt::Key_F3);
    EXPECT_EQ(Campo("UnidadeMaterial"), QStringLiteral("FD"));
    EXPECT_EQ(janela_->Tela().RxMemoryData.FieldByName("FatorConversao")->AsDecimal(), Decimal(25));
}

// The tax situation decides whether its rate can be typed. A situation that is not taxed clears
// the rate and closes the column, and a taxed one opens the column again.
TEST_F(JanelaImportacaoTest, ACTeRateIsTypedOnlyForATaxedSituation)
{
    // Tributation type 1 is the taxed one in these rows. Type 2 for ICMS and type 3 for PIS/COFINS
    // stand for situations without a rate.
    Executa(QStringLiteral("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) "
                           "VALUES ('T01', 1), ('N01', 2)"));
    Executa(QStringLiteral("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
                           "codigo_tipo_tributacao, operacao) VALUES ('T1', 1, 'E'), ('N1', 3, 'E')"));
    Carrega(CTe("<ide><CFOP>6353</CFOP><nCT>7</nCT></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
                "<vPrest><vTPrest>250.00</vTPrest></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>250.00</vBC>"
                "<pICMS>12.00</pICMS><vICMS>30.00</vICMS></ICMS00></ICMS></imp>"),
            "CTE");
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    janela_->edt_CategoriaEntradaExit();
    ASSERT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 1);
    auto coluna = [&](const char* campo) {
        for (int i = 0; i < janela_->Tela().cxGrid1->Columns().Count(); ++i)
            if (janela_->Tela().cxGrid1->Columns()[i]->FieldName() == QLatin1String(campo))
                return janela_->Tela().cxGrid1->Columns()[i];
        // The cast gives both returns the same pointer type, which the lambda's deduced return
        // type requires.
        return static_cast<platform::ui::GridColumn*>(nullptr);
    };
    auto& itens = janela_->Tela().RxMemoryData;
    // The document's pICMS of 12.00 gives the row a rate, so its removal below can be seen.
    EXPECT_EQ(itens.FieldByName("AliquotaIcms")->AsDecimal(), Decimal(12));

    itens.Edit();
    itens.FieldByName("IcmsPara")->SetAsString(QStringLiteral("N01"));
    EXPECT_EQ(itens.FieldByName("AliquotaIcms")->AsDecimal(), Decimal()) << "not taxed: the rate goes";
    EXPECT_TRUE(coluna("AliquotaIcms")->ReadOnly());
    itens.FieldByName("IcmsPara")->SetAsString(QStringLiteral("T01"));
    EXPECT_FALSE(coluna("AliquotaIcms")->ReadOnly());

    // Typed first so that there is a value to clear. CofinsPara governs both taxes: changing it
    // empties the PIS rate and closes the PIS and COFINS columns together.
    itens.FieldByName("AliquotaPis")->SetAsDecimal(Decimal::Parse(u"1.65"));
    itens.FieldByName("CofinsPara")->SetAsString(QStringLiteral("N1"));
    EXPECT_EQ(itens.FieldByName("AliquotaPis")->AsDecimal(), Decimal());
    EXPECT_TRUE(coluna("AliquotaPis")->ReadOnly());
    EXPECT_TRUE(coluna("AliquotaCofins")->ReadOnly());
    itens.FieldByName("CofinsPara")->SetAsString(QStringLiteral("T1"));
    EXPECT_FALSE(coluna("AliquotaCofins")->ReadOnly());
}

// CarregaProdutoPara goes over every row again, against the database as it is now. It is run once
// after a purchase order is listed and once after the material is blocked.
TEST_F(JanelaImportacaoTest, CompletingEveryRowAgainTakesTheListedOrdersAndDropsBlockedMaterials)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.almoxarifado VALUES (9320, 'CENTRAL', 1), (9321, 'OBRA', 1)"));
    // The material's own warehouse, which its rows take when no listed order says otherwise.
    Executa(QStringLiteral("UPDATE korva_mat.material SET codigo_almoxarifado = 9320 WHERE codigo_material = 9303"));
    // Items 1 and 3 share code 1208 and so material 9303; NOVO has no material. The unmapped row
    // in the middle shows that the pass continues beyond it.
    Carrega(NFe("<emit><CNPJ>34128745000152</CNPJ></emit><total><ICMSTot><vNF>30.00</vNF></ICMSTot></total>"
                "<det nItem=\"1\"><prod><cProd>1208</cProd><xProd>A</xProd><CFOP>5102</CFOP><uCom>KG</uCom>"
                "<qCom>1</qCom><vUnCom>10</vUnCom><vProd>10</vProd></prod><imposto/></det>"
                "<det nItem=\"2\"><prod><cProd>NOVO</cProd><xProd>B</xProd><CFOP>5102</CFOP><uCom>KG</uCom>"
                "<qCom>1</qCom><vUnCom>10</vUnCom><vProd>10</vProd></prod><imposto/></det>"
                "<det nItem=\"3\"><prod><cProd>1208</cProd><xProd>C</xProd><CFOP>5102</CFOP><uCom>KG</uCom>"
                "<qCom>1</qCom><vUnCom>10</vUnCom><vProd>10</vProd></prod><imposto/></det>"),
            "NFE");
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    janela_->edt_CategoriaEntradaExit();
    ASSERT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 3);
    janela_->Tela().RxMemoryData.First();
    EXPECT_EQ(janela_->Tela().RxMemoryData.FieldByName("CodigoAlmoxarifado")->AsInteger(), 9320);

    // An order by purchase request sends the material to another warehouse.
    Executa(QStringLiteral("INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, ano_ordem_compra, "
                           "numero_ordem_compra, direta) VALUES (9330, 2024, 31, 0)"));
    // The chain the lookup follows: order 2024/31 has item 9331 for the material, and the request
    // row inserted next ties that item to warehouse 9321.
    Executa(QStringLiteral("INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
                           "codigo_material) VALUES (9331, 2024, 31, 9303)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.solicitacao_compra VALUES (9332, 9331, 2, 9321)"));
    // The order counts only once it is in this list, which OrdensCompraListadas returns as
    // year/number.
    janela_->Tela().RxMemoryOrdemCompra.Append();
    janela_->Tela().RxMemoryOrdemCompra.FieldByName("ANO_ORDEM_COMPRA")->SetAsInteger(2024);
    janela_->Tela().RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(QStringLiteral("31"));
    janela_->Tela().RxMemoryOrdemCompra.Post();
    EXPECT_EQ(janela_->OrdensCompraListadas(), QStringList{QStringLiteral("2024/31")});

    // Placed on the last row on purpose, since the pass moves the cursor over the whole dataset
    // and has to bring it back.
    janela_->Tela().RxMemoryData.SetRecNo(3);
    janela_->CarregaProdutoPara();
    EXPECT_EQ(janela_->Tela().RxMemoryData.RecNo(), 3) << "the current row comes back";
    janela_->Tela().RxMemoryData.First();
    // The warehouse changed from 9320, the material's own, to 9321, the one the order's request
    // names.
    EXPECT_EQ(janela_->Tela().RxMemoryData.FieldByName("CodigoAlmoxarifado")->AsInteger(), 9321);
    EXPECT_EQ(janela_->Tela().RxMemoryData.FieldByName("AplicacaoDireta")->AsInteger(), 1);

    // The material blocked since: its rows lose it, with one box each; the
    // unmapped row shows nothing.
    Executa(QStringLiteral("UPDATE korva_mat.material SET situacao = 'B' WHERE codigo_material = 9303"));
    platform::ui::testing::ScriptedDialogs dialogos;
    // Unlike typing a blocked code, the pass does not raise: it shows a box, clears the row and
    // goes on. Rows 1 and 3 give the two boxes expected.
    janela_->CarregaProdutoPara();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Material não existe ou está bloqueado!"),
                                              QStringLiteral("Material não existe ou está bloqueado!")}));
    for (janela_->Tela().RxMemoryData.First(); !janela_->Tela().RxMemoryData.Eof(); janela_->Tela().RxMemoryData.Next())
        EXPECT_TRUE(Campo("ProdutoPara").isEmpty());
}

// At the category exit the title taken from the document is replaced by the instalments of the
// carrier's rule. For 1000.00 the shares of 30, 30 and 40 percent give 300, 300 and 400.
TEST_F(JanelaImportacaoTest, TheCategoryBringsTheCarriersInstalmentsOfACTe)
{
    janela_->Servicos().titulos = nullptr;
    // The rule is reached through several settings: the category is marked as freight, the
    // configuration enables the freight closing, and the carrier shares entity 9301 with the
    // supplier and points to rule 9340.
    korva::xml::teste::ExecutaScript(banco_, QStringLiteral(R"SQL(
UPDATE korva_mat.categoria_nota_entrada SET frete = 1 WHERE sequencial_categoria_entrada = 9302;
INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;
INSERT INTO korva_ven.transp_parametros_regras VALUES (9340, 'TRINTA TRINTA QUARENTA', 'S');
INSERT INTO korva_ven.transp_parametros_parcelas VALUES (9340, 1, 30, 30), (9340, 2, 30, 60), (9340, 3, 40, 90);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras)
  VALUES (9341, 'Alimentos Ltda.', 9301, 9340);
)SQL"));
    Carrega(CTe("<ide><CFOP>6353</CFOP><nCT>88</nCT><dhEmi>2024-02-01T10:00:00-03:00</dhEmi></ide>"
                "<emit><CNPJ>34128745000152</CNPJ></emit><vPrest><vTPrest>1000.00</vTPrest></vPrest>"
                "<imp><ICMS><ICMS00><CST>00</CST><vBC>1000.00</vBC><pICMS>12.00</pICMS><vICMS>120.00</vICMS></ICMS00>"
                "</ICMS></imp><infCTeNorm><cobr><fat><nFat>88</nFat><vOrig>1000.00</vOrig></fat></cobr></infCTeNorm>"),
            "CTE");
    ASSERT_EQ(janela_->Tela().RxMTitulos.RecordCount(), 1) << "before the category: the document's invoice";
    EXPECT_TRUE(janela_->Tela().sbInserirTitulo->isEnabled());

    // The entry date differs from the issue date of 01/02/2024, which shows that the due dates
    // count from the issue.
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    janela_->edt_CategoriaEntradaExit();
    QStringList titulos;
    for (janela_->Tela().RxMTitulos.First(); !janela_->Tela().RxMTitulos.Eof(); janela_->Tela().RxMTitulos.Next())
        titulos << janela_->Tela().RxMTitulos.FieldByName("Valor")->AsDecimal().ToString() + QLatin1Char('|')
                       + janela_->Tela().RxMTitulos.FieldByName("Aprovado")->AsString() + QLatin1Char('|')
                       + janela_->Tela().RxMTitulos.FieldByName("DataVencimento")->AsString();
    // 30, 60 and 90 days after 01/02/2024 give 02/03, 01/04 and 01/05, February having 29 days
    // that year. Only the first instalment comes approved.
    EXPECT_EQ(titulos, (QStringList{"300.00|1|02/03/2024", "300.00|0|01/04/2024", "400.00|0|01/05/2024"}));
    EXPECT_FALSE(janela_->Tela().sbInserirTitulo->isEnabled()) << "the rule's titles are not edited by hand";
}

TEST_F(JanelaImportacaoTest, TheDocumentsKindDecidesItsPanelsAndAMissingIssueDateIsLeftToTheUser)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    struct Caso {
        const char* especie;
        QByteArray xml;
        bool nfe;
        const char* emissao;  // empty: the user types it
    };
    // The CT-e has no dhEmi, so its issue date stays empty. The two cases run on one window, so
    // the second must also undo what the first set on the panels.
    const Caso casos[] = {
        {"NFE", Amostra(kNFeEmitenteCpf), true, "07/08/2018"},
        {"CTE",
         CTe("<ide><CFOP>6353</CFOP><nCT>88</nCT></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
             "<vPrest><vTPrest>100.00</vTPrest></vPrest>"),
         false, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.especie);
        Carrega(caso.xml, caso.especie);
        const auto tela = janela_->Tela();
        // isHidden tells the widget's own state and works although the window is never shown.
        EXPECT_EQ(tela.btnPreview->isHidden(), !caso.nfe) << "the printed document of an NF-e";
        EXPECT_EQ(tela.grpDocReferenciados->isHidden(), caso.nfe) << "the documents a CT-e refers to";
        EXPECT_EQ(tela.pTituloPagar->isHidden(), caso.nfe) << "titles added and removed by hand";
        // The date edit's mask leaves only its separators when empty.
        EXPECT_EQ(tela.edt_DataEmi->text().remove(u'/'), QString::fromLatin1(caso.emissao).remove(u'/'));
        EXPECT_EQ(tela.edt_DataEmi->isEnabled(), !caso.nfe) << "a date the document gives is not typed over";
    }
}

TEST_F(JanelaImportacaoTest, RefusedDocumentLoadsNothing)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // Carrega is not used, so that the two steps can be checked apart: the refusal comes from
    // ExecutaWS, and loading afterwards raises too instead of filling titles from a refused
    // document.
    janela_->Importacao().xml = Amostra(kCTeRodoviario);
    EXPECT_THROW(janela_->ExecutaWS(QStringLiteral("CTE")), EDocumentoRecusado);
    EXPECT_THROW(janela_->CarregaDadosNotaFiscal(), platform::Exception);
    EXPECT_EQ(janela_->Tela().RxMTitulos.RecordCount(), 0);
}

TEST(JanelasImportacao, TwinsDifferInNameAndCaption)
{
    // This test has no fixture to free the window, so a smart pointer holds it.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> v2(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr));
    EXPECT_EQ(v2->Caption(), QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
}

// The quantity bought is multiplied by the factor: 6 x 0.1 = 0.6. Without a material there is no
// factor to apply, and the converted quantity stays null instead of repeating the bought one.
TEST_F(JanelaImportacaoTest, AMappedRowsFactorGivesItsQuantities)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // 100 g units stocked by the kilogram; the second item has no material yet.
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (9303, 'UN', 0.1)"));
    // Without this the third item would lead to the blocked material and the category exit would
    // raise.
    Executa(QStringLiteral("DELETE FROM korva_mat.material_fornecedor WHERE codigo_material_fornecedor = '1211'"));
    Carrega(Amostra(kNFeEmitenteCpf), "NFE");
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    janela_->edt_CategoriaEntradaExit();
    auto& itens = janela_->Tela().RxMemoryData;
    itens.First();
    EXPECT_EQ(Campo("ProdutoDe"), QStringLiteral("1208"));
    EXPECT_EQ(itens.FieldByName("QuantidadeCompra")->AsDecimal(), Decimal(6));
    EXPECT_EQ(itens.FieldByName("QuantidadeConvertida")->AsDecimal(), Decimal::Parse(u"0.6"));
    itens.Next();
    EXPECT_EQ(Campo("ProdutoDe"), QStringLiteral("1210"));
    EXPECT_TRUE(itens.FieldByName("QuantidadeConvertida")->IsNull());
}

namespace {

// Rules in force with no IPI rule for anything.
class RegrasSemIpi : public RegrasImpostoEntrada {
public:
    bool Ativas() override { return true; }
    QDate Inicio() override { return QDate(2024, 1, 1); }
    RegraICMS ICMS(qint64, const QString&, const QString&, int, int, qint64, const QDate&) override
    {
        // Only the id and the codes are set; the remaining members keep their defaults.
        RegraICMS r;
        r.id = 9311;
        r.cfop = QStringLiteral("2102");
        r.cst = QStringLiteral("000");
        return r;
    }
    // A rule without an id means none was found, which is what makes the older window warn.
    RegraIPI IPI(qint64, qint64, qint64, const QDate&) override { return {}; }
    RegraPISCOFINS PISCOFINS(qint64, qint64, int, qint64, const QDate&) override
    {
        RegraPISCOFINS r;
        r.id = 9313;
        r.cst = QStringLiteral("50");
        return r;
    }
};

// The %1 takes the issuer's CNPJ. QByteArray has no arg, so the callers go through QString and
// back to Latin-1. Code 1208 and CFOP 6101 are both known to the fixture, so the item maps
// completely for the registered issuer.
const QByteArray kUmItem =
    "<ide><nNF>77</nNF></ide><emit><CNPJ>%1</CNPJ></emit><total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>"
    "<det nItem=\"1\"><prod><cProd>1208</cProd><xProd>QUINOA</xProd><CFOP>6101</CFOP><uCom>KG</uCom>"
    "<qCom>1</qCom><vUnCom>10</vUnCom><vProd>10.00</vProd></prod><imposto/></det>";

}  // namespace

// A missing IPI rule does not stop the older window's mapping: the row is still written with the
// ICMS and PIS/COFINS rules found. The user sees two boxes, the warning about the product and then
// the error of the search, and the window closes.
TEST_F(JanelaImportacaoTest, TheOlderWindowWarnsOfEachMissingRuleMapsOnAndCloses)
{
    // Declared before the window, so it is destroyed after it.
    RegrasSemIpi regras;
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> antiga(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr));
    antiga->Servicos().titulos = &titulos_;
    antiga->Servicos().regras = &regras;
    antiga->Importacao().codigoEmpresa = 1;
    antiga->Importacao().especie = QStringLiteral("NFE");
    antiga->Importacao().xml = NFe(QString::fromLatin1(kUmItem).arg(QStringLiteral("34128745000152")).toLatin1());
    antiga->ExecutaWS(QStringLiteral("NFE"));
    antiga->Show();  // loads the document
    antiga->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    antiga->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
    // This window takes its rules at show, when the date was still empty. The explicit call puts
    // them in force for the date typed since.
    antiga->HabilitaDesabilitaImpostoEntradaAutomatico();
    ASSERT_TRUE(antiga->Importacao().categoria.regrasAutomaticas);
    // Makes the last check meaningful, as a window that was never visible would pass it too.
    ASSERT_TRUE(antiga->isVisible());
    platform::ui::testing::ScriptedDialogs dialogos;
    antiga->edt_CategoriaEntradaExit();
    const auto& linhas = antiga->Importacao().mapeamento.linhas;
    ASSERT_EQ(linhas.size(), 1u) << "mapped with the rules it found";
    // The ICMS rule's code shows that the row was mapped by the rules despite the missing one.
    EXPECT_EQ(linhas[0].icmsPara, QStringLiteral("000"));
    const QStringList textos = dialogos->Texts();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: ")));
    EXPECT_EQ(textos[1], QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de IPI: \rOperação abortada."));
    EXPECT_FALSE(antiga->isVisible()) << "the window closes";
}

namespace {

// Rules in force from 2024 that decide every tax of any item.
class RegrasCompletas : public RegrasImpostoEntrada {
public:
    bool Ativas() override { return true; }
    QDate Inicio() override { return QDate(2024, 1, 1); }
    RegraICMS ICMS(qint64, const QString&, const QString&, int, int, qint64, const QDate&) override
    {
        return {9311, QStringLiteral("2102"), QStringLiteral("000"), Decimal(7), std::nullopt, std::nullopt};
    }
    // A rate of 0 with an id is still a rule that was found, unlike the empty result of
    // RegrasSemIpi.
    RegraIPI IPI(qint64, qint64, qint64, const QDate&) override { return {9312, QStringLiteral("03"), Decimal(0)}; }
    RegraPISCOFINS PISCOFINS(qint64, qint64, int, qint64, const QDate&) override
    {
        return {9313, QStringLiteral("50"), Decimal::Parse(u"1.65"), Decimal::Parse(u"7.6")};
    }
};

// Stands in for the user leaving a field, since setText alone does not move the focus. sendEvent
// delivers at once, so the handlers have run when this returns.
void SaiDoCampo(QWidget* campo)
{
    QFocusEvent saida(QEvent::FocusOut);
    QCoreApplication::sendEvent(campo, &saida);
}

// The older (NF-e 3.10) or the newer window over one document of company 1, not shown yet.
std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> JanelaDoDocumento(bool antiga, korva::xml::FonteTitulosCarga& titulos,
                                                                     RegrasImpostoEntrada& regras, const QString& especie,
                                                                     const QByteArray& xml)
{
    // V2 and V3 pointers have no conversion to each other, so one branch is cast to the base and
    // the other follows it.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> janela(
        antiga ? static_cast<TF_Nota_Entrada_DE_PARA_Produtos*>(
                     platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr))
               : platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr));
    // Only the addresses are kept, so both services must outlive the returned window.
    janela->Servicos().titulos = &titulos;
    janela->Servicos().regras = &regras;
    janela->Importacao().codigoEmpresa = 1;
    janela->Importacao().ufEmpresa = QStringLiteral("MT");
    janela->Importacao().especie = especie;
    janela->Importacao().xml = xml;
    // Takes in the document without loading it. Loading happens when the caller shows the window,
    // after any date it wants in place by then.
    janela->ExecutaWS(especie);
    return janela;
}

platform::ui::GridColumn* ColunaDoCampo(TF_Nota_Entrada_DE_PARA_Produtos& janela, const char* campo)
{
    for (int i = 0; i < janela.Tela().cxGrid1->Columns().Count(); ++i)
        if (janela.Tela().cxGrid1->Columns()[i]->FieldName() == QLatin1String(campo))
            return janela.Tela().cxGrid1->Columns()[i];
    // No column shows that field.
    return nullptr;
}

}  // namespace

// The newer window takes its rules again when the entry date is left and at
// the category exit; the older one takes them once, at show, so a window shown
// before the date was typed maps by the learned DE-PARA and keeps its tax
// columns open, however the date and category are typed afterwards.
TEST_F(JanelaImportacaoTest, TheOlderWindowKeepsTheRulesItTookAtShowTheNewerTakesThemAtTheDate)
{
    RegrasCompletas regras;
    // regras tells whether the rules are in force once the date is left, and cfopPara which source
    // must then have decided the CFOP.
    const struct {
        const char* janela;
        bool regras;
        const char* cfopPara;
    } casos[] = {{"newer", true, "2102"}, {"older", false, "2101"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.janela);
        // Compared as std::string, because two char pointers would be compared by address.
        const bool antiga = caso.janela == std::string("older");
        const auto janela = JanelaDoDocumento(antiga, titulos_, regras, QStringLiteral("NFE"),
                                              NFe(QString::fromLatin1(kUmItem).arg(QStringLiteral("34128745000152")).toLatin1()));
        janela->Show();  // no entry date yet: the rules are off
        ASSERT_FALSE(janela->Importacao().categoria.regrasAutomaticas);
        auto coluna = [&](const char* campo) { return ColunaDoCampo(*janela, campo); };
        ASSERT_NE(coluna("IcmsPara"), nullptr);
        EXPECT_FALSE(coluna("IcmsPara")->ReadOnly());

        janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
        // The newer window takes the rules here, before any category is known. The older one does
        // not react, and its ICMS column stays open.
        SaiDoCampo(janela->Tela().edt_Data);
        EXPECT_EQ(janela->Importacao().categoria.regrasAutomaticas, caso.regras) << "after the date";
        EXPECT_EQ(janela->Tela().btnVisualizaRegrasImpostos->isVisibleTo(janela.get()), caso.regras);
        EXPECT_EQ(coluna("IcmsPara")->ReadOnly(), caso.regras);
        EXPECT_FALSE(janela->Tela().lbPreenchimento->isHidden()) << "the category is still missing";

        janela->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
        janela->edt_CategoriaEntradaExit();
        EXPECT_TRUE(janela->Tela().lbPreenchimento->isHidden());
        EXPECT_EQ(janela->Importacao().categoria.regrasAutomaticas, caso.regras) << "after the category";
        const auto& linhas = janela->Importacao().mapeamento.linhas;
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0].cfopPara, QString::fromLatin1(caso.cfopPara)) << "the rule's 2102 or the learned 2101";
        // The row carries a rule's id only when a rule decided it, so an absent id confirms the
        // learned DE-PARA.
        EXPECT_EQ(linhas[0].idRegraIcms.has_value(), caso.regras);
        // Columns decided by a rule are closed to typing; with the learned values they stay open.
        for (const char* campo : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
            EXPECT_EQ(coluna(campo)->ReadOnly(), caso.regras) << campo;
        EXPECT_EQ(janela->Tela().btnVisualizaRegrasImpostos->isVisibleTo(janela.get()), caso.regras);
    }
}

// A date typed before the window is shown puts the rules in force in both
// windows; moving it before the rules' start afterwards turns them off in the
// newer window only, and each maps by what it holds at the category exit.
TEST_F(JanelaImportacaoTest, AnEarlierDateTurnsTheRulesOffInTheNewerWindowOnly)
{
    RegrasCompletas regras;
    // The expectations are the reverse of the preceding test: the newer window drops the rules and
    // the older one keeps those it took at show.
    const struct {
        const char* janela;
        bool regras;
        const char* cfopPara;
    } casos[] = {{"newer", false, "2101"}, {"older", true, "2102"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.janela);
        const bool antiga = caso.janela == std::string("older");
        const auto janela = JanelaDoDocumento(antiga, titulos_, regras, QStringLiteral("NFE"),
                                              NFe(QString::fromLatin1(kUmItem).arg(QStringLiteral("34128745000152")).toLatin1()));
        // Typed before Show, the moment at which both windows take their rules.
        janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
        janela->Show();
        ASSERT_TRUE(janela->Importacao().categoria.regrasAutomaticas) << "at show";

        // The last day before the stub's start of 2024-01-01.
        janela->Tela().edt_Data->setText(QStringLiteral("31/12/2023"));
        SaiDoCampo(janela->Tela().edt_Data);
        EXPECT_EQ(janela->Importacao().categoria.regrasAutomaticas, caso.regras) << "after the earlier date";
        janela->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
        janela->edt_CategoriaEntradaExit();
        EXPECT_EQ(janela->Importacao().categoria.regrasAutomaticas, caso.regras) << "after the category";
        const auto& linhas = janela->Importacao().mapeamento.linhas;
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0].cfopPara, QString::fromLatin1(caso.cfopPara)) << "the rule's 2102 or the learned 2101";
        EXPECT_EQ(janela->Tela().btnVisualizaRegrasImpostos->isVisibleTo(janela.get()), caso.regras);
    }
}

// A CT-e without a parameter has no IPI group: the newer window shows no IPI
// DE and takes the IPI learned for the empty situation; the older one shows
// 053 and takes what was learned for it.
TEST_F(JanelaImportacaoTest, ACTeWithoutParameterTakesTheIpiLearnedForItsWindowsSituation)
{
    // Two learned rows with different targets, so the result shows which situation was looked up.
    // The newer window's empty situation finds the one stored as 000, giving 002; the older one's
    // 053 gives 050.
    Executa(QStringLiteral("INSERT INTO korva_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, "
                           "codigo_situacao_ipi_de, codigo_situacao_ipi_para) VALUES (9302, '000', '002'), (9302, '053', '050')"));
    const QByteArray cte = CTe("<ide><CFOP>6353</CFOP><nCT>7</nCT></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
                               "<vPrest><vTPrest>250.00</vTPrest></vPrest><imp><ICMS><ICMS00><CST>00</CST>"
                               "<vBC>250.00</vBC><pICMS>12.00</pICMS><vICMS>30.00</vICMS></ICMS00></ICMS></imp>");
    const struct {
        const char* janela;
        const char* ipiDe;
        const char* ipiPara;
    } casos[] = {{"newer", "", "002"}, {"older", "053", "050"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.janela);
        const bool antiga = caso.janela == std::string("older");
        // The rules are off, so the learned DE-PARA alone decides the IPI.
        const auto janela = JanelaDoDocumento(antiga, titulos_, regras_, QStringLiteral("CTE"), cte);
        janela->Show();
        janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
        janela->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9302"));
        janela->edt_CategoriaEntradaExit();
        auto& itens = janela->Tela().RxMemoryData;
        ASSERT_EQ(itens.RecordCount(), 1);
        itens.First();
        EXPECT_EQ(itens.FieldByName("IpiDe")->AsString(), QString::fromLatin1(caso.ipiDe));
        EXPECT_EQ(itens.FieldByName("IpiPara")->AsString(), QString::fromLatin1(caso.ipiPara));
        // Neither window has an IPI rate to take from this document, so both leave 0 whatever the
        // situation.
        EXPECT_EQ(itens.FieldByName("AliquotaIPI")->AsDecimal(), Decimal(0));
    }
}

TEST_F(JanelaImportacaoTest, AnUnknownIssuerIsBoxedByTheOlderWindowAndRaisedByTheNewer)
{
    // No supplier or entity of the fixture has this CNPJ.
    const QByteArray xml = NFe(QString::fromLatin1(kUmItem).arg(QStringLiteral("11111111000191")).toLatin1());
    try {
        Carrega(xml, "NFE");
        ADD_FAILURE() << "an unknown issuer was loaded";
    } catch (const platform::EAbort&) {
        ADD_FAILURE() << "the newer window stops with its message";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Entidade não cadastrada"));
    }

    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> antiga(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr));
    antiga->Servicos().titulos = &titulos_;
    antiga->Servicos().regras = &regras_;
    antiga->Importacao().codigoEmpresa = 1;
    antiga->Importacao().especie = QStringLiteral("NFE");
    antiga->Importacao().xml = xml;
    antiga->ExecutaWS(QStringLiteral("NFE"));
    platform::ui::testing::ScriptedDialogs dialogos;
    // Called directly and not through Show, so that the abort reaches the test. The abort carries
    // no message for the user, as the box has already shown it.
    EXPECT_THROW(antiga->CarregaDadosNotaFiscal(), platform::EAbort);
    // Shown gives the caption along with the text, which Texts does not.
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].text, QStringLiteral("Entidade não cadastrada"));
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral("Importação XML"));
}
