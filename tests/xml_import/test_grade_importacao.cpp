/*
 * Exercises the item grid of the invoice import window, from the pure rules behind it to a shown
 * window driven by mouse and keyboard. The first tests call the rule functions with tables of
 * cases. The grid fixture then fills the database, opens a window on a small XML and writes to
 * fields of the current row, where the window's checks refuse the value, complete the row or
 * recalculate it. Refusals come either as a scripted dialog or as an exception, depending on the
 * window version and on DefineModoMultiCTe. The last fixture shows the window and uses real
 * events.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <QGroupBox>
#include <QPointer>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/data/GridColumns.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "src/xml_import/CategoriaImportacao.h"
#include "src/xml_import/ChecagensGradeImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

// The bare refusal text. The newer window puts the document number before it, "123 - ", while the
// older one shows it as it stands, so both tests build on this constant.
const QString kForaDoEstado = QStringLiteral(
    "O CFOP informado 1102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização Fora do Estado! Por favor, verifique!");

// An NF-e of one item from a supplier of another state.
const QByteArray kNotaUmItem =
    "<ide><nNF>123</nNF></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
    "<total><ICMSTot><vNF>100.00</vNF></ICMSTot></total>"
    "<det nItem=\"1\"><prod><cProd>1208</cProd><xProd>QUINOA</xProd><CFOP>6102</CFOP><uCom>KG</uCom>"
    "<qCom>3.3331</qCom><vUnCom>30</vUnCom><vProd>100</vProd></prod><imposto/></det>";

}  // namespace

// The leading digits of the two CFOPs carry the NF-e rule: a supplier's 5 asks for an entry 1, a 6
// for an entry 2, and 7101 does not accept 2101. A supplier CFOP such as 1202 sets no direction,
// so even 5102 passes.
TEST(DirecaoCfop, TheEntryCfopMustPointTheDocumentsWay)
{
    struct Caso {
        VersaoImportacao versao;
        bool nfe;
        const char* cfopDe;
        const char* cfopPara;
        const char* ufOrigem;
        bool excecao;
        const char* destino;  // empty: allowed
    };
    // In V3 a CT-e is judged by the states instead: origin MT equals the recipient's MT, so 2353
    // is refused as needing a CFOP from within the state, while origin SP refuses 1353 unless the
    // exception is set. The V2 row shows the contrast: origin MT and the exception would both let
    // 1353 through, but the supplier's 6353 still refuses it.
    const Caso casos[] = {
        {VersaoImportacao::V3, true, "6102", "1102", "", false, "Fora do Estado"},
        {VersaoImportacao::V3, true, "6102", "2102", "", false, ""},
        {VersaoImportacao::V3, true, "5102", "2102", "", false, "Dentro do Estado"},
        {VersaoImportacao::V3, true, "7101", "2101", "", false, "em Exportação"},
        {VersaoImportacao::V3, true, "1202", "5102", "", false, ""},  // a supplier's entry CFOP: no rule
        {VersaoImportacao::V3, false, "6353", "2353", "MT", false, "Dentro do Estado"},
        {VersaoImportacao::V3, false, "6353", "1353", "SP", false, "Fora do Estado"},
        {VersaoImportacao::V3, false, "6353", "1353", "SP", true, ""},
        // The older window judges a CT-e by the supplier's CFOP as well.
        {VersaoImportacao::V2, false, "6353", "1353", "MT", true, "Fora do Estado"},
    };
    for (const Caso& c : casos) {
        DirecaoCfop d;
        d.documentoNFe = c.nfe;
        d.cfopDe = QString::fromLatin1(c.cfopDe);
        d.cfopPara = QString::fromLatin1(c.cfopPara);
        d.ufOrigem = QString::fromLatin1(c.ufOrigem);
        // The recipient's state is the same in every case, so ufOrigem alone makes a CT-e internal
        // or interstate.
        d.ufDestinatario = QStringLiteral("MT");
        d.excecaoInterestadual = c.excecao;
        const auto erro = ErroDirecaoCfop(c.versao, d);
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(d.cfopDe, d.cfopPara).toStdString());
        // An empty destino means that no error may come back. The loop moves on here because the
        // assertions below need a message to read.
        if (*c.destino == '\0') {
            EXPECT_FALSE(erro) << erro.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(erro);
        EXPECT_TRUE(erro->startsWith(QStringLiteral("O CFOP informado %1 está inválido").arg(d.cfopPara)));
        // destino holds accented letters, as in "em Exportação", and so is read as UTF-8; the
        // codes and states above are plain ASCII, for which Latin-1 gives the same result.
        EXPECT_TRUE(erro->contains(QStringLiteral("utilização %1!").arg(QString::fromUtf8(c.destino))));
    }
}

TEST(ReducaoIcms, OnlyTheReducedSituationsTakeIt)
{
    // The two refusals differ: with no ICMS situation the user is asked to give one first, and
    // with an unsuitable one the reduction itself is rejected.
    EXPECT_EQ(ErroReducaoIcms(QString()),
              QStringLiteral("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"));
    EXPECT_EQ(ErroReducaoIcms(QStringLiteral("000")),
              QStringLiteral("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"));
    EXPECT_FALSE(ErroReducaoIcms(QStringLiteral("020")));
    EXPECT_FALSE(ErroReducaoIcms(QStringLiteral("070")));
}

TEST(PaineisCategoria, TheCategoryChoosesOnePanel)
{
    struct Caso {
        bool boletim, contrato, animais, nfe, regra;
        PaineisCategoria esperado;
    };
    // The rows fix the precedence. Cattle orders win over the bulletin even when both are asked
    // for, and the bulletin or the contract displaces ordinary purchase orders. The financial rule
    // shows only beside the bulletin: the contract and cattle rows have it active too, yet expect
    // regraFinanceira to stay false. Members not named in an expected value keep their defaults.
    const Caso casos[] = {
        {false, false, false, true, false, {.ordemCompra = true}},
        {false, false, false, false, false, {}},  // a CT-e takes no orders
        {true, false, false, true, true, {.boletim = true, .regraFinanceira = true, .solicita_boletim_ocorrencia = 1}},
        {true, false, false, true, false, {.boletim = true, .solicita_boletim_ocorrencia = 1}},
        {false, true, false, true, true, {.contrato = true, .contrato_despesa = 1}},
        {true, false, true, true, true, {.ordemCompraAnimais = true, .ordem_compra_animais = 1}},
    };
    for (const Caso& c : casos) {
        ConfiguracaoCategoria categoria;
        categoria.solicitarBoletimOcorrencia = c.boletim;
        categoria.contratoDespesa = c.contrato;
        categoria.exigeOrdemCompraAnimais = c.animais;
        const PaineisCategoria p = DecidePaineisCategoria(categoria, c.nfe, c.regra);
        SCOPED_TRACE(testing::Message() << c.boletim << c.contrato << c.animais << c.nfe << c.regra);
        EXPECT_EQ(p.ordemCompra, c.esperado.ordemCompra);
        EXPECT_EQ(p.boletim, c.esperado.boletim);
        EXPECT_EQ(p.regraFinanceira, c.esperado.regraFinanceira);
        EXPECT_EQ(p.contrato, c.esperado.contrato);
        EXPECT_EQ(p.ordemCompraAnimais, c.esperado.ordemCompraAnimais);
        EXPECT_EQ(p.solicita_boletim_ocorrencia, c.esperado.solicita_boletim_ocorrencia);
        EXPECT_EQ(p.contrato_despesa, c.esperado.contrato_despesa);
        EXPECT_EQ(p.ordem_compra_animais, c.esperado.ordem_compra_animais);
    }
    // The first argument is the configured start and the second the date tested. A null start
    // means the rule is never active, and the start day itself already counts, as the last of
    // these three checks shows.
    EXPECT_FALSE(RegraFinanceiraAtiva(QDate(), QDate(2024, 3, 1))) << "no start configured";
    EXPECT_FALSE(RegraFinanceiraAtiva(QDate(2024, 3, 2), QDate(2024, 3, 1)));
    EXPECT_TRUE(RegraFinanceiraAtiva(QDate(2024, 3, 1), QDate(2024, 3, 1)));
}

TEST(QuantidadeConvertida, RoundsToThreeDecimalsHalvesToEven)
{
    // 2.5 x 3.3331 is 8.33275, which rounds to 8.333. In the cases below, 0.00025 is under half a
    // thousandth and gives 0.000, while 0.0015 lies exactly between 0.001 and 0.002 and goes to
    // the even 0.002.
    EXPECT_EQ(QuantidadeConvertida(Decimal::Parse(u"2.5"), Decimal::Parse(u"3.3331")), Decimal::Parse(u"8.333"));
    EXPECT_EQ(QuantidadeConvertida(Decimal::Parse(u"0.5"), Decimal::Parse(u"0.0005")), Decimal::Parse(u"0.000"));
    EXPECT_EQ(QuantidadeConvertida(Decimal::Parse(u"0.5"), Decimal::Parse(u"0.0030")), Decimal::Parse(u"0.002"));
}

// Common ground for the window tests: the database rows, a window opened on one document, and
// short ways to reach the current row's fields and the grid's columns. A test that needs a
// different start builds its own window but still leaves it in janela_ for TearDown.
class GradeImportacaoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // The supplier is in SP and the company in MT, so purchases from it are interstate and
        // 2102 or 2949 fit where 1102 does not. Supplier code 1208 is linked to material 9403,
        // category 9402 is plain, and category 9403 switches on several options at once.
        // PIS/COFINS situation '50' has a COFINS rate in the cumulative column alone. The company
        // row is inserted or updated, since company 1 may already exist.
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf) VALUES (9401, '34128745000152', 'Alimentos Ltda.', 'SP');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (9401, '34128745000152', 'SP', 9401);
INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MT') ON CONFLICT (codigo_empresa) DO UPDATE SET uf = 'MT';
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (9402, 'Compra de insumos');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, realizar_apontamento_ret_rem,
  solicitar_boletim_ocorrencia, exige_ordem_compra_animais, devolucao) VALUES (9403, 'Retorno de remessa', 1, 1, 1, 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES (9403, 'QUINOA', 'KG', 'D');
INSERT INTO korva_mat.material_fornecedor VALUES (9401, '1208', 9403);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (1102, 'COMPRA', 'E', 'DE'), (2102, 'COMPRA FORA', 'E', 'FE'), (2949, 'OUTRA FORA', 'E', 'FE'), (6102, 'VENDA', 'S', 'FE');
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES
  ('000', 1, NULL), ('020', 1, 1), ('070', 1, 1), ('040', 2, NULL);
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) VALUES
  ('00', 1, 'E'), ('03', 2, 'E'), ('50', 1, 'S');
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_tipo_tributacao, operacao,
  aliquota_pis_nao_cumulativo, aliquota_cofins_nao_cumulativo, aliquota_pis_cumulativo, aliquota_cofins_cumulativo) VALUES
  ('50', 1, 'E', 1.65, NULL, 0.65, 3), ('70', 1, 'E', NULL, NULL, NULL, NULL), ('06', 4, 'E', NULL, NULL, NULL, NULL),
  ('01', 1, 'S', 1.65, 7.6, NULL, NULL);
)SQL"));
    }

    // The window goes before the base tears down, and before titulos_ and regras_, whose addresses
    // it was given. Deleting a null pointer does nothing, so a test whose window frees itself must
    // first set janela_ to null.
    void TearDown() override
    {
        delete janela_;
        BancoDeTeste::TearDown();
    }

    // Opens a window on one document and leaves its single row in edit, ready for Campo. The order
    // counts: services, company, supplier and XML are set before ExecutaWS, the document is loaded
    // next, and leaving the category field comes last because that step maps the items. The window
    // class defaults to the newer one; tests of the older one name it. The function must return
    // void, since ASSERT_EQ leaves it by a plain return.
    template <class Janela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>
    void Abre(const QByteArray& xml, const char* especie = "NFE")
    {
        janela_ = platform::ui::CreateForm<Janela>(nullptr);
        janela_->Servicos().titulos = &titulos_;
        janela_->Servicos().regras = &regras_;
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().ufEmpresa = QStringLiteral("MT");
        janela_->Importacao().codigoFornecedor = 9401;
        janela_->Importacao().especie = QString::fromLatin1(especie);
        janela_->Importacao().xml = xml;
        janela_->ExecutaWS(QString::fromLatin1(especie));
        janela_->CarregaDadosNotaFiscal();
        janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
        janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9402"));
        janela_->edt_CategoriaEntradaExit();
        ASSERT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 1);
        janela_->Tela().RxMemoryData.First();
        janela_->Tela().RxMemoryData.Edit();
    }

    platform::db::Field* Campo(const char* nome) { return janela_->Tela().RxMemoryData.FieldByName(nome); }

    // The message a value written into the row is refused with; empty when taken.
    QString Recusa(const char* campo, const QString& valor)
    {
        // The assignment itself runs the window's checks, which is why writing one field is enough
        // to obtain the message. It suits checks that raise their text; where the window shows a
        // box and then aborts, the tests look at the scripted dialogs instead.
        try {
            Campo(campo)->SetAsString(valor);
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        return {};
    }

    // Finds the grid column by the field it shows, whatever its position or caption. The result is
    // null when no column has that field, and the tests use it without checking, so the name must
    // be one the grid really has.
    platform::ui::GridColumn* Coluna(const char* campo)
    {
        for (int i = 0; i < janela_->Tela().cxGrid1->Columns().Count(); ++i)
            if (janela_->Tela().cxGrid1->Columns()[i]->FieldName() == QLatin1String(campo))
                return janela_->Tela().cxGrid1->Columns()[i];
        return nullptr;
    }

    // These stand in for the window's title and rule services. The window receives their
    // addresses, so they must live at least as long as it does, which holds because TearDown
    // deletes the window while the fixture still exists.
    TitulosVazios titulos_;
    RegrasDesligadas regras_;
    // Owned by the fixture. The common base type lets the same helpers work with both window
    // versions.
    TF_Nota_Entrada_DE_PARA_Produtos* janela_ = nullptr;
};

TEST_F(GradeImportacaoTest, AnEntryCfopIsCheckedForDirectionThenRegistration)
{
    Abre(NFe(kNotaUmItem));
    Campo("CfopPara")->SetAsString(QStringLiteral("2102"));
    // 1102 is a registered entry nature, so a registration check alone would accept it. The
    // supplier's 6102 makes the direction wrong, and that is the message expected.
    EXPECT_EQ(Recusa("CfopPara", QStringLiteral("1102")), QStringLiteral("123 - ") + kForaDoEstado)
        << "the direction, not the registration, is what is wrong";
    EXPECT_EQ(Campo("CfopPara")->AsString(), QStringLiteral("2102")) << "a refused value leaves the previous one";
    // 2999 points the right way, so it passes the direction check and fails only for want of a
    // registered nature. 2949 passes both.
    EXPECT_EQ(Recusa("CfopPara", QStringLiteral("2999")), QStringLiteral("CFOP Inválido, ou não cadastrado!"));
    EXPECT_EQ(Recusa("CfopPara", QStringLiteral("2949")), QString());
    EXPECT_EQ(Recusa("CfopPara", QString()), QString()) << "an empty CFOP is the save's to refuse";
}

TEST_F(GradeImportacaoTest, TheNewerWindowShowsTheRetainedStAndChoosesItsFormatFromAFixedList)
{
    // Numbers shown as the library shows them.
    platform::ui::SetDisplayFormatter([](const QString& formato, const QVariant& valor) {
        return korva::FormatFloat(formato, valor.toDouble());
    });
    // The display formatter is global to the process. A destructor removes it even when a fatal
    // assertion leaves the test early, so later tests do not inherit it.
    struct Restaura {
        ~Restaura() { platform::ui::SetDisplayFormatter(nullptr); }
    } restaura;
    Abre(NFe(kNotaUmItem));
    Campo("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(1);
    Campo("VALOR_ICMS_ST_RETIDO")->SetAsString(QStringLiteral("9"));
    Campo("AliquotaPis")->SetAsDecimal(platform::Decimal::Parse(QStringLiteral("1.65")));
    Campo("AliquotaIcms")->SetAsDecimal(platform::Decimal::Parse(QStringLiteral("12")));
    janela_->Tela().RxMemoryData.Post();
    auto* grade = janela_->Tela().cxGrid1;
    // Reads the text a user would see in the first row, passing through the grid's model and its
    // formatting rather than through the field, which still holds the raw value.
    const auto celula = [&](const char* campo) {
        return grade->model()->data(grade->model()->index(0, Coluna(campo)->Index())).toString();
    };
    // The field holds 1 but the cell shows the label that goes with it. Value and label are kept
    // apart in the pick list checked below.
    EXPECT_EQ(celula("FORMATO_ICMS_ST_RETIDO"), QStringLiteral("ICMS Retido por ST"));
    EXPECT_EQ(celula("VALOR_ICMS_ST_RETIDO"), QStringLiteral("9,00"));
    // PIS and COFINS rates keep four places, the others two (both with two integer digits).
    EXPECT_EQ(celula("AliquotaPis"), QStringLiteral("01,6500"));
    EXPECT_EQ(celula("AliquotaIcms"), QStringLiteral("12,00"));
    const auto& formatos = Coluna("FORMATO_ICMS_ST_RETIDO")->PickList();
    ASSERT_EQ(formatos.size(), 3u);
    EXPECT_EQ(formatos[0].text, QString());
    EXPECT_EQ(formatos[2].value, QStringLiteral("2"));
    EXPECT_EQ(formatos[2].text, QStringLiteral("ICMS/ST Apurado no Momento da Entrada no Estabelecimento"));
    // The user's choice is the row's value, which the save books.
    ASSERT_TRUE(grade->model()->setData(grade->model()->index(0, Coluna("FORMATO_ICMS_ST_RETIDO")->Index()),
                                        QStringLiteral("2"), Qt::EditRole));
    // What was passed to the model is the value "2", not its label, and it must reach the field as
    // the number 2.
    EXPECT_EQ(Campo("FORMATO_ICMS_ST_RETIDO")->AsInteger(), 2);
    for (const char* campo : {"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                              "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        EXPECT_TRUE(Coluna(campo)->Visible()) << campo;
    EXPECT_TRUE(Coluna("VALOR_ICMS_ST_RETIDO")->ReadOnly()) << "the document's figures are shown, not typed";
}

TEST_F(GradeImportacaoTest, TheOlderWindowHasNoRetainedStColumns)
{
    Abre<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(NFe(kNotaUmItem));
    for (const char* campo : {"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                              "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        EXPECT_FALSE(Coluna(campo)->Visible()) << campo;
    // The newer window shows a PIS rate of 1.65 as 01,6500, with four places; here the PIS and
    // COFINS fields share the two-place format of the ICMS and IPI rates.
    for (const char* campo : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
        EXPECT_EQ(Campo(campo)->DisplayFormat, QStringLiteral(",00.00")) << campo << ": every rate with two places";
}

TEST_F(GradeImportacaoTest, TheOlderWindowShowsTheCfopRefusalAndStops)
{
    Abre<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(NFe(kNotaUmItem));
    platform::ui::testing::ScriptedDialogs dialogos;
    // Attended, the older window shows the text in a box and then raises EAbort, so the message
    // has to be read from the dialog and not from the exception.
    EXPECT_THROW(Campo("CfopPara")->SetAsString(QStringLiteral("1102")), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{kForaDoEstado}) << "no number before the text";

    // From here on the window must not open boxes and raises the text instead. The prefix depends
    // on the check as well as on the version: the older window puts "123 - " before the ICMS
    // refusal but not before the CFOP one, and the newer window does the reverse.
    janela_->DefineModoMultiCTe(true);
    EXPECT_EQ(Recusa("IcmsPara", QStringLiteral("999")), QStringLiteral("123 - ICMS inválido."))
        << "unattended, the box's text is raised";
}

TEST_F(GradeImportacaoTest, TheOlderWindowBoxesAMaterialNotAvailableAndEmptiesTheRow)
{
    Abre<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(NFe(kNotaUmItem));
    platform::ui::testing::ScriptedDialogs dialogos;
    // Unlike a refused CFOP, an unavailable material raises nothing in the attended older window:
    // the box is shown and the assignment ends normally with both code and description emptied.
    EXPECT_NO_THROW(Campo("ProdutoPara")->SetAsString(QStringLiteral("999999")));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("123 - Material não existe ou está bloqueado!")});
    EXPECT_EQ(Campo("ProdutoPara")->AsString(), QString());
    EXPECT_EQ(Campo("DescricaoProdutoPara")->AsString(), QString());

    // A material that exists completes the row without a word.
    Campo("ProdutoPara")->SetAsString(QStringLiteral("9403"));
    // The count is still 1, the box from the failed attempt, so the accepted material showed none
    // of its own.
    EXPECT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(Campo("DescricaoProdutoPara")->AsString(), QStringLiteral("QUINOA"));
}

TEST_F(GradeImportacaoTest, ACTeUnderAnInterstateCategoryWithTheStateExceptionTakesAnyEntryCfop)
{
    // The rule is called directly with a hand-filled state, so no window is opened and the fixture
    // supplies just the registered natures and the supplier.
    EstadoPesquisa estado;
    estado.documentoNFe = false;
    estado.cnpjEmitente = QStringLiteral("34128745000152");
    estado.codigoEmpresa = 1;
    estado.ufOrigem = QStringLiteral("SP");
    estado.ufDestinatario = QStringLiteral("MT");
    // Nature 1102 is registered as 'DE' and 2102 as 'FE'. With the supplier in SP and the company
    // in MT, only the second fits until the exception lifts the state condition.
    EXPECT_FALSE(CfopEntradaPermitido(banco_, estado, QStringLiteral("1102"))) << "the supplier is outside the state";
    EXPECT_TRUE(CfopEntradaPermitido(banco_, estado, QStringLiteral("2102")));
    estado.excecaoInterestadual = true;
    EXPECT_TRUE(CfopEntradaPermitido(banco_, estado, QStringLiteral("1102")));
    // The exception waives the state, not the kind of operation: 6102 is registered with operacao
    // 'S' and stays refused.
    EXPECT_FALSE(CfopEntradaPermitido(banco_, estado, QStringLiteral("6102"))) << "an exit nature never";
    EXPECT_FALSE(CfopEntradaPermitido(banco_, estado, QStringLiteral("1102' OR '1'='1")));
}

TEST_F(GradeImportacaoTest, SituationsMustBeRegisteredForEntry)
{
    Abre(NFe(kNotaUmItem));
    // An empty mensagem means the code must be accepted, and an empty code is accepted in all
    // three fields. Situation '50' exists for IPI and '01' for PIS/COFINS, but both are registered
    // for exit, so existence alone is not enough. The cases run on the same row, each starting
    // from what the previous ones left.
    const struct {
        const char* campo;
        const char* codigo;
        const char* mensagem;
    } casos[] = {
        {"IcmsPara", "999", "ICMS inválido."},       {"IcmsPara", "020", ""},
        {"IpiPara", "50", "IPI inválido."},          {"IpiPara", "03", ""},  // "50" is an exit situation
        {"CofinsPara", "01", "PIS/Cofins inválido."}, {"CofinsPara", "70", ""},
        {"IcmsPara", "", ""},                        {"IpiPara", "", ""}, {"CofinsPara", "", ""},
    };
    for (const auto& c : casos) {
        // Taken before the attempt, because a refused code has to leave the field as it was. For
        // an accepted code there is nothing to compare.
        const QString antes = Campo(c.campo)->AsString();
        const QString mensagem = Recusa(c.campo, QString::fromLatin1(c.codigo));
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.campo << " " << c.codigo;
        if (*c.mensagem) {
            EXPECT_EQ(Campo(c.campo)->AsString(), antes);
        }
    }
}

TEST_F(GradeImportacaoTest, APisCofinsSituationSetsItsRatesAndAnEmptyBase)
{
    Abre(NFe(kNotaUmItem));
    Campo("ProdutoValorLiquido")->SetAsDecimal(Decimal(100));
    Campo("BaseCalculoPIS")->SetAsDecimal(Decimal());
    Campo("BaseCalculoCofins")->SetAsDecimal(Decimal(40));
    // One assignment sets both rates, each looked up separately. Situation '50' has a
    // non-cumulative PIS of 1.65, which wins over the cumulative 0.65, but no non-cumulative
    // COFINS, so the cumulative 3 is taken. The PIS base of 0 then becomes the net value of 100,
    // while the COFINS base of 40 is left alone.
    Campo("CofinsPara")->SetAsString(QStringLiteral("50"));
    EXPECT_EQ(Campo("AliquotaPis")->AsDecimal(), Decimal::Parse(u"1.65")) << "the non-cumulative rate first";
    EXPECT_EQ(Campo("AliquotaCofins")->AsDecimal(), Decimal(3)) << "else the cumulative";
    EXPECT_EQ(Campo("BaseCalculoPIS")->AsDecimal(), Decimal(100)) << "an empty base takes the net value";
    EXPECT_EQ(Campo("BaseCalculoCofins")->AsDecimal(), Decimal(40)) << "a base already given stays";

    // '70' is taxed like '50' but has no rate in any of its four columns, so the 1.65 already in
    // the row must survive.
    Campo("CofinsPara")->SetAsString(QStringLiteral("70"));
    EXPECT_EQ(Campo("AliquotaPis")->AsDecimal(), Decimal::Parse(u"1.65")) << "a taxed situation without rates keeps them";
    // Emptying the base again shows that '06', which is not of the taxed type, brings the rate to
    // 0 and does not refill the base from the net value.
    Campo("BaseCalculoPIS")->SetAsDecimal(Decimal());
    Campo("CofinsPara")->SetAsString(QStringLiteral("06"));
    EXPECT_EQ(Campo("AliquotaPis")->AsDecimal(), Decimal());
    EXPECT_EQ(Campo("BaseCalculoPIS")->AsDecimal(), Decimal()) << "a rate of 0 leaves the base";
}

TEST_F(GradeImportacaoTest, ACTeIpiRateOpensOnlyForATaxedSituation)
{
    Abre(CTe("<ide><CFOP>6353</CFOP><nCT>7</nCT></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
             "<vPrest><vTPrest>250.00</vTPrest></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>250.00</vBC>"
             "<pICMS>12.00</pICMS><vICMS>30.00</vICMS></ICMS00></ICMS></imp>"),
         "CTE");
    // The 5 is written first so that both effects can be seen: '00' opens the column and keeps the
    // rate, while '03', of another taxation type, closes the column and resets the rate to 0.
    Campo("AliquotaIPI")->SetAsDecimal(Decimal(5));
    Campo("IpiPara")->SetAsString(QStringLiteral("00"));
    EXPECT_FALSE(Coluna("AliquotaIPI")->ReadOnly());
    EXPECT_EQ(Campo("AliquotaIPI")->AsDecimal(), Decimal(5));
    Campo("IpiPara")->SetAsString(QStringLiteral("03"));
    EXPECT_TRUE(Coluna("AliquotaIPI")->ReadOnly());
    EXPECT_EQ(Campo("AliquotaIPI")->AsDecimal(), Decimal());
}

TEST_F(GradeImportacaoTest, AReductionNeedsAReducedIcmsSituation)
{
    Abre(NFe(kNotaUmItem));
    platform::ui::testing::ScriptedDialogs dialogos;
    // '000' is registered without a reduction type, whereas '020' and '070' have one. The
    // reduction is therefore refused by a box and an abort, and the field ends null rather than 0.
    Campo("IcmsPara")->SetAsString(QStringLiteral("000"));
    EXPECT_THROW(Campo("ReducaoIcms")->SetAsDecimal(Decimal(10)), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{*ErroReducaoIcms(QStringLiteral("000"))});
    EXPECT_TRUE(Campo("ReducaoIcms")->IsNull()) << "the refused reduction is cleared";

    Campo("IcmsPara")->SetAsString(QStringLiteral("070"));
    Campo("ReducaoIcms")->SetAsDecimal(Decimal(10));
    EXPECT_EQ(Campo("ReducaoIcms")->AsDecimal(), Decimal(10));

    // Unattended, the same check raises its text. The dialog count below stays at the single box
    // shown earlier.
    janela_->DefineModoMultiCTe(true);
    Campo("IcmsPara")->SetAsString(QString());
    EXPECT_EQ(Recusa("ReducaoIcms", QStringLiteral("5")), *ErroReducaoIcms(QString()));
    EXPECT_EQ(dialogos->Texts().size(), 1) << "unattended: no box";
}

TEST_F(GradeImportacaoTest, TheFactorGivesTheStockQuantity)
{
    Abre(NFe(kNotaUmItem));
    // The quantity comes from the document's 3.3331: 2.5 x 3.3331 = 8.33275, rounded to 8.333. The
    // purchase quantity keeps its four places, since the factor affects the stock side alone.
    Campo("FatorConversao")->SetAsDecimal(Decimal::Parse(u"2.5"));
    EXPECT_EQ(Campo("QuantidadeConvertida")->AsDecimal(), Decimal::Parse(u"8.333"));
    EXPECT_EQ(Campo("QuantidadeCompra")->AsDecimal(), Decimal::Parse(u"3.3331"));
    Campo("FatorConversao")->Clear();
    EXPECT_EQ(Campo("QuantidadeConvertida")->AsDecimal(), Decimal::Parse(u"8.333")) << "no factor keeps the quantities";

    // The conversion is inserted while the window is already open, so the unit check below has to
    // find it in the database as it is now.
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('CX', 'Caixa') ON CONFLICT DO NOTHING"));
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (9403, 'CX', 12)"));
    Campo("ProdutoPara")->SetAsString(QStringLiteral("9403"));
    // FD has no conversion for material 9403 and is refused, while CX has one and is taken.
    EXPECT_EQ(Recusa("UnidadeMaterial", QStringLiteral("FD")),
              QStringLiteral("Unidade de Medida não cadastrada para este material!"));
    EXPECT_EQ(Recusa("UnidadeMaterial", QStringLiteral("CX")), QString());
    // Called with "cx" in lower case although the conversion is stored as 'CX'. With the factor of
    // 12 found, 12 x 3.3331 = 39.9972 gives 39.997.
    janela_->AtualizaFatorConversao(QStringLiteral("9403"), QStringLiteral("cx"));
    EXPECT_EQ(Campo("FatorConversao")->AsDecimal(), Decimal(12)) << "the newer window upper-cases the unit";
    EXPECT_EQ(Campo("QuantidadeConvertida")->AsDecimal(), Decimal::Parse(u"39.997"));
}

// Material 9403 is kept in KG and converts a box (CX) of 12.
TEST_F(GradeImportacaoTest, TheDocumentsUnitInLowerCaseIsTakenInAsTheConversionUnitByEveryPath)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('KG', 'Quilo'), ('CX', 'Caixa') ON CONFLICT DO NOTHING"));
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (9403, 'CX', 12)"));
    // The replacement works on a temporary copy, so the shared sample keeps its KG for the other
    // tests.
    Abre(NFe(QByteArray(kNotaUmItem).replace("<uCom>KG</uCom>", "<uCom>cx</uCom>")));
    Campo("ProdutoPara")->SetAsString(QStringLiteral("9403"));
    // The document's cx becomes the unit the factor belongs to, and the material's own KG stays as
    // the stock unit. Swapping them would put a factor of 12 beside a unit that needs no
    // conversion.
    EXPECT_EQ(Campo("UnidadeMaterial")->AsString(), QStringLiteral("CX"));
    EXPECT_EQ(Campo("UnidadeEstoque")->AsString(), QStringLiteral("KG"));
    EXPECT_EQ(Campo("FatorConversao")->AsDecimal(), Decimal(12));

    // Reading every row again (an order added) takes the same unit, never
    // the main unit beside the box's factor.
    janela_->CarregaProdutoPara();
    EXPECT_EQ(Campo("UnidadeMaterial")->AsString(), QStringLiteral("CX"));
    EXPECT_EQ(Campo("FatorConversao")->AsDecimal(), Decimal(12));
}

TEST_F(GradeImportacaoTest, TheUnitButtonOffersTheMaterialsConversionsAndTakesTheFactor)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('KG', 'Quilo'), ('CX', 'Caixa'), ('FD', 'Fardo') "
                           "ON CONFLICT DO NOTHING"));
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (9403, 'CX', 12)"));
    Abre(NFe(kNotaUmItem));
    Campo("ProdutoPara")->SetAsString(QStringLiteral("9403"));
    ASSERT_EQ(Campo("UnidadeMaterial")->AsString(), QStringLiteral("KG"));
    EXPECT_EQ(Coluna("UnidadeMaterial")->GetButtonStyle(), platform::ui::GridColumn::ButtonStyle::Ellipsis);

    platform::ui::DBGrid* grade = janela_->Tela().cxGrid1;
    // The button acts on the selected column, so the unit column has to be selected before the
    // click.
    for (int i = 0; i < grade->Columns().Count(); ++i)
        if (grade->Columns()[i]->FieldName() == QLatin1String("UnidadeMaterial"))
            grade->SetSelectedIndex(i);
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5&) { return platform::ui::mrCancel; });
    EXPECT_TRUE(grade->EditButtonClick());
    EXPECT_EQ(Campo("UnidadeMaterial")->AsString(), QStringLiteral("KG")) << "a cancelled lookup changes nothing";

    QStringList oferecidas;
    // Lists what the lookup offers, then returns to the first record: the loop leaves the query at
    // its end, and the record it stands on when the form closes with mrOk is the one taken.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([&oferecidas](TF_PesquisaGlobal5& f) {
        for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
            oferecidas << f.Query.Fields(0)->AsString();
        f.Query.First();
        return platform::ui::mrOk;
    });
    EXPECT_TRUE(grade->EditButtonClick());
    // FD is a registered unit but has no conversion for this material, and KG is the material's
    // own unit, so neither of them is listed.
    EXPECT_EQ(oferecidas, QStringList{QStringLiteral("CX")}) << "only the units the material converts";
    EXPECT_EQ(Campo("UnidadeMaterial")->AsString(), QStringLiteral("CX"));
    EXPECT_EQ(Campo("FatorConversao")->AsDecimal(), Decimal(12));
    EXPECT_EQ(Campo("QuantidadeConvertida")->AsDecimal(), Decimal::Parse(u"39.997"));
    EXPECT_EQ(janela_->Tela().RxMemoryData.State(), platform::db::DataSetState::Browse) << "the row is posted";
}

TEST_F(GradeImportacaoTest, TheRemittanceMustBeTheSuppliersAndCarryTheMaterial)
{
    // Three outgoing invoices go to the client that shares the supplier's entity, all with the
    // same material. 555 is the good one. 556 hangs on an order of category 9402, whose flag is 0,
    // and 557 has situation 'C' instead of 'I', so each fails on one point.
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade) VALUES (9401, 9401);
INSERT INTO korva_ven.categoria_pedido VALUES (9401, 'Armazenagem', 1), (9402, 'Venda', 0);
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) VALUES (9401, 9401), (9402, 9402);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (9401, 9403);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, situacao, sequencial_pedido) VALUES
  (9411, 555, 9401, 'I', 9401), (9412, 556, 9401, 'I', 9402), (9413, 557, 9401, 'C', 9401);
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto) VALUES (9411, 9401), (9412, 9401), (9413, 9401);
)SQL"));
    Abre(NFe(kNotaUmItem));
    // The material is set before the remittance because the invoice must contain it: the items of
    // 555 lead to product 9401, which stands for material 9403.
    Campo("ProdutoPara")->SetAsString(QStringLiteral("9403"));
    Campo("NotaRemessa")->SetAsString(QStringLiteral("555"));
    EXPECT_EQ(Campo("SequencialNotaSaida")->AsLargeInt(), 9411);
    // The last entry is the internal sequence of the good invoice, which must not be accepted as
    // its number. Since 9411 was stored before the loop, the null expected after each refusal
    // shows that a failed search also drops the old link.
    for (const char* nota : {"556", "557", "9411"}) {
        EXPECT_EQ(Recusa("NotaRemessa", QString::fromLatin1(nota)), QStringLiteral("Nota Remessa inválido ou não localizada."))
            << nota;
        EXPECT_TRUE(Campo("SequencialNotaSaida")->IsNull());
    }
    // The link is set again so that clearing the number has something to remove.
    Campo("NotaRemessa")->SetAsString(QStringLiteral("555"));
    Campo("NotaRemessa")->Clear();
    EXPECT_TRUE(Campo("SequencialNotaSaida")->IsNull());
}

TEST_F(GradeImportacaoTest, AWarehouseWithoutStockOfTheMaterialIsRefused)
{
    Abre(NFe(kNotaUmItem));
    // The material gets a stock row in warehouse 3 alone, so 3 passes and 4 is refused.
    Executa(QStringLiteral("INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (9403, 3)"));
    EXPECT_TRUE(janela_->VerificaAlmoxarifadoMaterial(Decimal(9403), Decimal(3)));
    platform::ui::testing::ScriptedDialogs dialogos;
    const QString texto = QStringLiteral("ATENÇÃO: O almoxarifado 4 não está permitido para o material/produto 9403!\r\n"
                                         "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    // Attended, the refusal is a box and a false result. In unattended mode, set below, the call
    // raises the same text instead, so a caller has to be ready for both.
    EXPECT_FALSE(janela_->VerificaAlmoxarifadoMaterial(Decimal(9403), Decimal(4)));
    EXPECT_EQ(dialogos->Texts(), QStringList{texto});
    janela_->DefineModoMultiCTe(true);
    try {
        janela_->VerificaAlmoxarifadoMaterial(Decimal(9403), Decimal(4));
        ADD_FAILURE() << "unattended, the text is raised";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), texto);
    }
}

TEST_F(GradeImportacaoTest, ASecondCategoryKeepsTheMappingButSetsItsOwnPanels)
{
    Abre(NFe(kNotaUmItem));
    EXPECT_FALSE(janela_->Tela().GBOrdemCompra->isHidden()) << "a plain NF-e category takes purchase orders";
    EXPECT_TRUE(Coluna("NotaRemessa")->Visible() == false);
    EXPECT_TRUE(Coluna("QuantidadeConvertida")->ReadOnly());
    // 2949 is typed by hand. If choosing another category mapped the items again, this value would
    // be lost, which makes it the marker for the check further down.
    Campo("CfopPara")->SetAsString(QStringLiteral("2949"));
    janela_->Tela().RxMemoryData.Post();
    // A purchase order and a bulletin are added so that there is something to clear when the
    // category changes.
    janela_->Tela().RxMemoryOrdemCompra.Append();
    janela_->Tela().RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(QStringLiteral("15"));
    janela_->Tela().RxMemoryOrdemCompra.Post();
    janela_->Tela().RxMemoryBO.Append();
    janela_->Tela().RxMemoryBO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->SetAsInteger(5);
    janela_->Tela().RxMemoryBO.Post();

    // Category 9403 returns remittances, is a return, and asks for both a bulletin and cattle
    // orders. One step therefore has to show the remittance column, open the quantities for typing
    // and choose between two panels.
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9403"));
    janela_->edt_CategoriaEntradaExit();
    EXPECT_EQ(janela_->Tela().RxMemoryData.RecordCount(), 1);
    EXPECT_EQ(Campo("CfopPara")->AsString(), QStringLiteral("2949")) << "not mapped again";
    EXPECT_EQ(janela_->Tela().RxMemoryOrdemCompra.RecordCount(), 0);
    EXPECT_EQ(janela_->Tela().RxMemoryBO.RecordCount(), 0);
    EXPECT_TRUE(Coluna("NotaRemessa")->Visible()) << "the category returns remittances";
    EXPECT_FALSE(Coluna("QuantidadeConvertida")->ReadOnly()) << "a return's quantities are typed";
    EXPECT_FALSE(janela_->Tela().GBOcAnimais->isHidden()) << "bulletin and cattle orders: the cattle panel only";
    EXPECT_TRUE(janela_->Tela().GBBoletim->isHidden());
    EXPECT_TRUE(janela_->Tela().GBOrdemCompra->isHidden());
    // The category does ask for a bulletin, but the window's state records 0 because the cattle
    // panel took precedence, in line with the panel shown.
    EXPECT_EQ(janela_->Importacao().categoria.solicitaBoletim, 0);
    EXPECT_EQ(janela_->Importacao().categoria.ordemCompraAnimais, 1);
    EXPECT_EQ(janela_->Importacao().categoria.apontamentoRemessa, 1);

    // Going back to the plain category must undo what the other one switched on.
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9402"));
    janela_->edt_CategoriaEntradaExit();
    EXPECT_FALSE(Coluna("NotaRemessa")->Visible());
    EXPECT_TRUE(janela_->Tela().GBOcAnimais->isHidden());

    // An unknown code raises an error in the newer window and must also remove the description of
    // the category chosen before.
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9999"));
    try {
        janela_->edt_CategoriaEntradaExit();
        ADD_FAILURE() << "an unknown category";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Categoria de entrada não cadastrada"));
    }
    EXPECT_TRUE(janela_->Tela().L_Categoria->text().isEmpty());
}

TEST_F(GradeImportacaoTest, TheOlderWindowNamesTheDocumentOfAnUnknownCategory)
{
    // The window is prepared by hand because Abre goes on to choose the valid category 9402. Here
    // the first category tried is the unknown one, so anterior must still be 0 afterwards, meaning
    // that no category was taken.
    janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
    janela_->Servicos().titulos = &titulos_;
    janela_->Servicos().regras = &regras_;
    janela_->Importacao().codigoEmpresa = 1;
    janela_->Importacao().xml = NFe(kNotaUmItem);
    janela_->ExecutaWS(QStringLiteral("NFE"));
    janela_->CarregaDadosNotaFiscal();
    janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9999"));
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_THROW(janela_->edt_CategoriaEntradaExit(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("123 - Categoria de entrada não cadastrada")});
    EXPECT_EQ(janela_->Importacao().categoria.anterior, 0);
}

TEST_F(GradeImportacaoTest, TheReductionColumnFollowsTheSuppliersIcmsSituation)
{
    // "20" is matched as "020", so a two-digit code without the leading digit still finds its
    // situation. "000" and "040" are registered without a reduction type, and the empty and
    // unknown codes find nothing; all four keep the column hidden.
    const struct {
        const char* icmsDe;
        bool visivel;
    } casos[] = {{"020", true}, {"20", true}, {"000", false}, {"040", false}, {"", false}, {"XYZ", false}};
    for (const auto& c : casos)
        EXPECT_EQ(ReducaoIcmsPermitida(banco_, QString::fromLatin1(c.icmsDe)), c.visivel) << c.icmsDe;
}

TEST_F(GradeImportacaoTest, TheCategoryLookupTakesTheChosenCategoryAndTheNewerWindowFreesItselfOnClose)
{
    Abre(NFe(kNotaUmItem));
    janela_->Tela().RxMemoryData.Post();
    janela_->Tela().edt_CategoriaEntrada->clear();
    EXPECT_FALSE(janela_->Tela().lbPreenchimento->isHidden()) << "the hint follows the typing";

    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        // Positions the lookup by the caption of its first column. The record it stands on when
        // mrOk is returned becomes the chosen category.
        f.Query.Locate(QStringLiteral("Código"), 9403);
        return platform::ui::mrOk;
    });
    // The button does the same work as leaving the field: besides the code, it brings the
    // description and the category's options and hides the hint.
    janela_->b_PesquisaClick();
    EXPECT_EQ(janela_->Tela().edt_CategoriaEntrada->text(), QStringLiteral("9403"));
    EXPECT_EQ(janela_->Tela().L_Categoria->text(), QStringLiteral("Retorno de remessa"));
    EXPECT_EQ(janela_->Importacao().categoria.apontamentoRemessa, 1);
    EXPECT_TRUE(janela_->Tela().lbPreenchimento->isHidden());

    // A QPointer turns null when its object is destroyed, so it can tell whether the window freed
    // itself. janela_ is emptied next so that TearDown does not delete the window a second time.
    QPointer<TF_Nota_Entrada_DE_PARA_Produtos> janela = janela_;
    janela_ = nullptr;
    // The mapped row is not stored: closing asks first, "Não" closes.
    dialogos->Answer(platform::ui::mrNo);
    janela->Close();
    // Deferred deletion waits for the event loop, and none is running here, so the pending events
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    // Reached with a live window only when the expectation above has failed; deleting it here
    // keeps it from outliving the fixture's services.
    if (janela)
        delete janela.data();
}

TEST_F(GradeImportacaoTest, UnattendedABlockedMaterialStopsTheCompletionOfTheRows)
{
    Abre(NFe(kNotaUmItem));
    Campo("ProdutoPara")->SetAsString(QStringLiteral("9403"));
    janela_->Tela().RxMemoryData.Post();
    // The material was available when it was put in the row and is blocked afterwards. Completing
    // the rows has to ask the database again to notice it.
    Executa(QStringLiteral("UPDATE korva_mat.material SET situacao = 'B' WHERE codigo_material = 9403"));
    janela_->DefineModoMultiCTe(true);
    platform::ui::testing::ScriptedDialogs dialogos;
    try {
        // Unattended, the failure must leave as an exception with no box, so the caller can stop.
        // The text has no document number before it here.
        janela_->CarregaProdutoPara();
        ADD_FAILURE() << "the blocked material";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Material não existe ou está bloqueado!"));
    }
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(GradeImportacaoTest, F3OnACTeOpensNoLookup)
{
    Abre(CTe("<ide><CFOP>6353</CFOP><nCT>7</nCT></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
             "<vPrest><vTPrest>250.00</vTPrest></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>250.00</vBC>"
             "<pICMS>12.00</pICMS><vICMS>30.00</vICMS></ICMS00></ICMS></imp>"),
         "CTE");
    janela_->Tela().RxMemoryData.Post();
    // The value is remembered because the CFOP column is the one selected: with no lookup opened,
    // it has to stay as it was.
    const QString antes = Campo("CfopPara")->AsString();
    platform::ui::testing::ScriptedDialogs dialogos;  // nothing scripted: a lookup shown would fail
    for (int i = 0; i < janela_->Tela().cxGrid1->Columns().Count(); ++i)
        if (janela_->Tela().cxGrid1->Columns()[i]->FieldName() == QLatin1String("CfopPara"))
            janela_->Tela().cxGrid1->SetSelectedIndex(i);
    EXPECT_NO_THROW(janela_->PesquisaColunaItens());
    EXPECT_EQ(Campo("CfopPara")->AsString(), antes);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// The "..." of the PARA columns opens their lookups on any document (F3 only
// on an NF-e); while the automatic rules decide the taxes, only the tax
// columns' lookups stay shut.
TEST_F(GradeImportacaoTest, TheColumnButtonsOpenTheirLookupsAndTheRulesShutOnlyTheTaxOnes)
{
    // Warehouse 94 belongs to company 1 and has an active stock row for the material, so that the
    // warehouse lookup near the end has it to offer.
    Executa(QStringLiteral("INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (94, 'CENTRAL', 1)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (9403, 94, 1)"));
    Abre(CTe("<ide><CFOP>6353</CFOP><nCT>7</nCT></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
             "<vPrest><vTPrest>250.00</vTPrest></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>250.00</vBC>"
             "<pICMS>12.00</pICMS><vICMS>30.00</vICMS></ICMS00></ICMS></imp>"),
         "CTE");
    janela_->Tela().RxMemoryData.Post();
    auto* grade = janela_->Tela().cxGrid1;
    // The columns a clerk fills through a lookup. ProdutoDe, which comes from the document, is
    // checked below as having no such button.
    const char* const comBotao[] = {"ProdutoPara", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara",
                                    "CodigoAlmoxarifado", "UnidadeMaterial", "NotaRemessa"};
    for (const char* campo : comBotao)
        EXPECT_EQ(Coluna(campo)->GetButtonStyle(), platform::ui::GridColumn::ButtonStyle::Ellipsis) << campo;
    EXPECT_EQ(Coluna("ProdutoDe")->GetButtonStyle(), platform::ui::GridColumn::ButtonStyle::Auto);

    platform::ui::testing::ScriptedDialogs dialogos;
    // Picks the row whose first column is `codigo` from whatever the lookup lists.
    auto escolhe = [&](const QString& codigo) {
        // codigo is captured by value because this function runs later, when the lookup opens, and
        // the argument of escolhe is gone by then. If the code is not listed, the test fails and
        // the lookup is cancelled, so that no wrong row is taken.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([codigo](TF_PesquisaGlobal5& f) {
            for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
                if (f.Query.Fields(0)->AsString() == codigo)
                    return platform::ui::mrOk;
            ADD_FAILURE() << codigo.toStdString() << " not listed";
            return platform::ui::mrCancel;
        });
    };
    auto clica = [&](const char* campo) {
        // Selecting the column comes first, since the button click applies to the selected one.
        grade->SetSelectedIndex(Coluna(campo)->Index());
        return grade->EditButtonClick();
    };

    // The answer is queued before the click, because the lookup opens and closes within the click
    // itself.
    escolhe(QStringLiteral("040"));
    ASSERT_TRUE(clica("IcmsPara"));
    EXPECT_EQ(Campo("IcmsPara")->AsString(), QStringLiteral("040"));
    EXPECT_EQ(janela_->Tela().RxMemoryData.State(), platform::db::DataSetState::Browse) << "a tax code picked is kept";

    escolhe(QStringLiteral("9403"));
    ASSERT_TRUE(clica("ProdutoPara"));
    EXPECT_EQ(Campo("ProdutoPara")->AsString(), QStringLiteral("9403"));
    EXPECT_EQ(Campo("DescricaoProdutoPara")->AsString(), QStringLiteral("QUINOA")) << "the material completes its row";

    // The flag is set directly in the window's state. The tax columns still report the click as
    // handled, but no answer is queued for them, so neither of the two clicks may open a lookup.
    janela_->Importacao().categoria.regrasAutomaticas = true;
    EXPECT_TRUE(clica("CfopPara"));
    EXPECT_TRUE(clica("IpiPara"));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << "no tax lookup while the rules decide";
    escolhe(QStringLiteral("94"));
    ASSERT_TRUE(clica("CodigoAlmoxarifado"));
    EXPECT_EQ(Campo("CodigoAlmoxarifado")->AsString(), QStringLiteral("94"));
    // The tax column above ended in Browse, its row already posted; the warehouse leaves the row
    // in edit, so the two paths must not be merged without care.
    EXPECT_EQ(janela_->Tela().RxMemoryData.State(), platform::db::DataSetState::Edit)
        << "the warehouse picked stays in edit";
}

TEST_F(GradeImportacaoTest, TheRulesButtonShowsTheRowsThreeRules)
{
    Abre(NFe(kNotaUmItem));
    // Three different numbers, so that a parameter passed to the wrong query would show.
    Campo("id_parametro_imp_ent_ICMS")->SetAsInteger(11);
    Campo("id_parametro_imp_ent_IPI")->SetAsInteger(12);
    Campo("id_parametro_imp_ent_PISCOFINS")->SetAsInteger(13);
    janela_->Tela().RxMemoryData.Post();
    platform::ui::testing::ScriptedDialogs dialogos;
    // The expectations inside the handler count only if it runs. The flag catches the case where
    // the button opens nothing and they are silently skipped.
    bool mostrou = false;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([&mostrou](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& f) {
        mostrou = true;
        EXPECT_EQ(f.Q_ICMS.ParamByName(QStringLiteral("id_parametro_imp_ent_icms"))->AsInteger(), 11);
        EXPECT_EQ(f.Q_IPI.ParamByName(QStringLiteral("id_parametro_imp_ent_ipi"))->AsInteger(), 12);
        EXPECT_EQ(f.Q_PISCOFINS.ParamByName(QStringLiteral("id_parametro_imp_ent_piscofins"))->AsInteger(), 13);
        return platform::ui::mrOk;
    });
    janela_->btnVisualizaRegrasImpostosClick();
    EXPECT_TRUE(mostrou);
}

// The window as the clerk meets it: shown, the category chosen by its "..."
// button and by F3 while the mapping fails on a blocked material, then
// twenty product codes typed into the grid, each cell left with the arrow.
class JanelaMostradaTest : public GradeImportacaoTest {
protected:
    // Like Abre, but the window is really shown and no category is chosen, which is left to each
    // test. It takes the bare items and wraps them with NFe itself, so the argument must not be
    // wrapped already.
    void Mostra(const QByteArray& xml)
    {
        janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
        janela_->Servicos().titulos = &titulos_;
        janela_->Servicos().regras = &regras_;
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().ufEmpresa = QStringLiteral("MT");
        janela_->Importacao().codigoFornecedor = 9401;
        janela_->Importacao().especie = QStringLiteral("NFE");
        janela_->Importacao().xml = NFe(xml);
        janela_->ExecutaWS(QStringLiteral("NFE"));
        janela_->Show();
        janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    }

    // Builds the body of an NF-e with the given number of equal items. Their codes are X1, X2 and
    // so on, which the fixture links to no material, so a row stays without one until the test
    // gives it. primeiroCodigo replaces the code of the first item only.
    static QByteArray Itens(int quantos, const char* primeiroCodigo = nullptr)
    {
        QByteArray xml = "<ide><nNF>321</nNF></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
                         "<total><ICMSTot><vNF>100.00</vNF></ICMSTot></total>";
        for (int i = 1; i <= quantos; ++i) {
            const QByteArray codigo = i == 1 && primeiroCodigo ? QByteArray(primeiroCodigo) : "X" + QByteArray::number(i);
            xml += "<det nItem=\"" + QByteArray::number(i) + "\"><prod><cProd>" + codigo
                   + "</cProd><xProd>ITEM</xProd><CFOP>6102</CFOP><uCom>KG</uCom><qCom>1</qCom>"
                     "<vUnCom>5</vUnCom><vProd>5</vProd></prod><imposto/></det>";
        }
        return xml;
    }
};

TEST_F(JanelaMostradaTest, ChoosingTheCategoryByItsButtonOrF3ShowsTheMappingsFailureAndGoesOn)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES (9404, 'BLOQUEADA', 'KG', 'B');
INSERT INTO korva_mat.material_fornecedor VALUES (9401, '1211', 9404);
)SQL"));
    // The first item's code, 1211, leads to the blocked material 9404, so the mapping started by
    // the category fails.
    Mostra(Itens(2, "1211"));
    platform::ui::testing::ScriptedDialogs dialogos;
    const auto escolhe = [](TF_PesquisaGlobal5& f) {
        f.Query.Locate(QStringLiteral("Código"), 9402);
        return platform::ui::mrOk;
    };
    dialogos->AnswerModal<TF_PesquisaGlobal5>(escolhe);
    // A real click, so a failure of the mapping passes through the button's own handling. The
    // category must stay chosen and the text must appear as a message.
    QTest::mouseClick(janela_->Tela().b_Pesquisa, Qt::LeftButton);
    EXPECT_EQ(janela_->Tela().edt_CategoriaEntrada->text(), QStringLiteral("9402"));
    // value(0) gives an empty string when no dialog was shown, so the test then fails by
    // comparison instead of reading past the list.
    EXPECT_EQ(dialogos->Texts().value(0), QStringLiteral("Material não existe ou está bloqueado!"));

    janela_->Tela().edt_CategoriaEntrada->clear();
    // The same answer is queued again for the second lookup. The key needs the field to have the
    // focus, hence setFocus before F3.
    dialogos->AnswerModal<TF_PesquisaGlobal5>(escolhe);
    janela_->Tela().edt_CategoriaEntrada->setFocus();
    QTest::keyClick(janela_->Tela().edt_CategoriaEntrada, Qt::Key_F3);
    EXPECT_EQ(janela_->Tela().edt_CategoriaEntrada->text(), QStringLiteral("9402"));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u'\n').toStdString();
    EXPECT_TRUE(janela_->isVisible());
}

TEST_F(JanelaMostradaTest, TwentyCodesTypedIntoTheGridEachCompleteTheirRow)
{
    Mostra(Itens(20));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9402"));
    janela_->edt_CategoriaEntradaExit();
    auto& itens = janela_->Tela().RxMemoryData;
    ASSERT_EQ(itens.RecordCount(), 20);
    platform::ui::DBGrid* grade = janela_->Tela().cxGrid1;
    grade->SetSelectedIndex(Coluna("ProdutoPara")->Index());
    itens.First();
    grade->setFocus();
    // Each key goes where the clerk's would: the open cell editor, else the grid.
    const auto alvo = [grade]() -> QWidget* {
        // Picks the visible editor, since a closed one may remain as a child until its deferred
        // deletion. The first digit usually finds none and goes to the grid, which opens the
        // editor for the rest.
        for (QLineEdit* editor : grade->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return grade;
    };
    for (int linha = 0; linha < 20; ++linha) {
        for (const QChar digito : QStringLiteral("9403"))
            QTest::keyClick(alvo(), digito.toLatin1());
        // The arrow leaves the cell, which makes the window complete the row just typed and go on
        // to the next.
        QTest::keyClick(alvo(), Qt::Key_Down);
        // The closed editor goes at the next turn of the loop, as between keystrokes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Settles any edit still pending before the rows are walked; the twentieth has no row below it
    // to move to.
    itens.CheckBrowseMode();
    int completas = 0;
    // Both fields are checked because the code alone only proves the typing. The items are
    // described as ITEM in the document, so QUINOA can come from the material alone.
    for (itens.First(); !itens.Eof(); itens.Next())
        if (Campo("ProdutoPara")->AsString() == QLatin1String("9403") && Campo("DescricaoProdutoPara")->AsString() == QLatin1String("QUINOA"))
            ++completas;
    EXPECT_EQ(completas, 20);
}

// Every grid of the window shows its titles, never the memory table's field names.
TEST_F(JanelaMostradaTest, TheGridsShowCaptionsNotFieldNames)
{
    Mostra(Itens(1));
    janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9402"));
    janela_->edt_CategoriaEntradaExit();
    QCoreApplication::processEvents();
    // Matches what looks like an identifier: an underscore, or a capital, small letters and
    // another capital from the start. ProdutoDe and NUMERO_ORDEM_COMPRA match, while "Valor
    // Líquido" does not, because the accent and the space break the run of small letters.
    static const QRegularExpression nomeDeCampo(QStringLiteral("_|^[A-Z][a-z]+[A-Z]"));
    // Searches the whole window, so a grid added later is covered without changing the test. The
    // trace names the grid in a failure message.
    for (platform::ui::DBGrid* grade : janela_->findChildren<platform::ui::DBGrid*>()) {
        SCOPED_TRACE(grade->objectName().toStdString());
        for (int i = 0; i < grade->Columns().Count(); ++i) {
            const QString titulo = grade->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            EXPECT_FALSE(titulo.isEmpty()) << grade->Columns()[i]->FieldName().toStdString();
            // ProdutoDe, CodigoAlmoxarifado, NUMERO_ORDEM_COMPRA: names, not titles
            EXPECT_FALSE(nomeDeCampo.match(titulo).hasMatch()) << titulo.toStdString();
        }
    }
    const auto titulo = [this](const char* campo) {
        const int i = Coluna(campo)->Index();
        return janela_->Tela().cxGrid1->model()->headerData(i, Qt::Horizontal).toString();
    };
    EXPECT_EQ(janela_->Tela().cxGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(titulo("CodigoAlmoxarifado"), QStringLiteral("Almox"));
    EXPECT_EQ(titulo("ProdutoValorLiquido"), QStringLiteral("Valor Líquido"));
}

TEST_F(JanelaMostradaTest, TheReferencedDocumentsAndTitlesShowTheirOwnCaptions)
{
    Mostra(Itens(1));
    auto* documentos = janela_->Tela().cxGridDocumentos;
    QStringList titulos;
    for (int i = 0; i < documentos->Columns().Count(); ++i)
        titulos << documentos->model()->headerData(i, Qt::Horizontal).toString();
    // Comparing whole lists also fixes the number of columns and their order.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Modelo"), QStringLiteral("Número"), QStringLiteral("Data Emissão"),
                                    QStringLiteral("Espécie"), QStringLiteral("Série"), QStringLiteral("Chave Acesso")}));
    auto* grupo = janela_->findChild<QGroupBox*>(QStringLiteral("grpTitulos"));
    // A fatal check, because the next statement reads through the pointer.
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->title(), QStringLiteral("Títulos a Pagar"));
}

// The toolbar's first button shows "&Imprimir Divergencias" whole, and the
// buttons after it are not covered.
TEST_F(JanelaMostradaTest, TheToolbarShowsItsCaptionsWhole)
{
    Mostra(Itens(1));
    // Lets pending layout work run first; before that, the positions and widths measured below may
    // not be final.
    QCoreApplication::processEvents();
    QToolButton* imprime = janela_->B_Novo;
    EXPECT_EQ(imprime->text(), QStringLiteral("&Imprimir Divergencias"));
    EXPECT_GE(imprime->width(), imprime->sizeHint().width());
    // Looks at the visible buttons of the same toolbar that start at or after this one.
    // QRect::right() is the last pixel inside, so + 1 gives the first free one: a button at 0 with
    // width 150 ends at 149, and its neighbour may start at 150.
    for (QToolButton* outro : imprime->parentWidget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (outro != imprime && !outro->isHidden() && outro->x() >= imprime->x())
            EXPECT_GE(outro->x(), imprime->geometry().right() + 1) << outro->objectName().toStdString();
}
