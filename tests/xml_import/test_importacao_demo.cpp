// A sample NF-e taken in on the demo database, as a user of the host would:
// the file opened, entry date and category given, every item mapped, saved.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "tests/support/AmostrasPublicas.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_items/RegraImpostoEntrada.h"
#include "src/xml_import/AberturaImportacaoXml.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/support/BancoDemo.h"

using namespace korva::xml;
using platform::ui::testing::ScriptedDialogs;

namespace {

class ImportacaoDemoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        // The base class comes first because it provides the connection the demo is loaded
        // through. If the load fails, the fatal assertion in SetUp keeps the test body from
        // running.
        BancoDeTeste::SetUp();
        // The demo as on a new installation: over empty tables.
        ASSERT_TRUE(korva::test::CarregaBancoDemo(conexao_));
    }
};

}  // namespace

TEST_F(ImportacaoDemoTest, ASampleNFeOfADemoSupplierIsMappedAndSaved)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const QString arquivo =
        korva::test::PastaAmostrasPublicas() + QStringLiteral("/nfe/35180834128745000152550010000474281920007498-nfe.xml");
    ScriptedDialogs dialogos;
    QStringList semMapeamento;
    QString falha;
    // The callback plays the clerk and runs inside AbreImportacaoXml, while the window is modal.
    // It captures by reference, which works because these locals outlive that call.
    dialogos->AnswerModal([&](platform::ui::Form& form) {
        // The cast to a reference throws if some other form is opened, so the steps below cannot
        // run on the wrong window.
        auto& janela = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(form);
        janela.Tela().edt_Data->setText(platform::Clock::Today().toString(QStringLiteral("dd/MM/yyyy")));
        janela.Tela().edt_CategoriaEntrada->setText(QStringLiteral("2"));
        // setText moves no focus, so leaving the category edit is imitated by calling its handler.
        // By then the date is set as well, and the rows can be mapped.
        janela.edt_CategoriaEntradaExit();
        auto& itens = janela.Tela().RxMemoryData;
        // Each empty field adds the item's own code and the field's name, for example "A1
        // CfopPara", so a failure tells what was not mapped. An empty list means that no gap was
        // found.
        for (itens.First(); !itens.Eof(); itens.Next())
            for (const char* campo : {"ProdutoPara", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara", "UnidadeMaterial"})
                if (itens.FieldByName(QLatin1String(campo))->AsString().trimmed().isEmpty())
                    semMapeamento << itens.FieldByName(QStringLiteral("ProdutoDe"))->AsString() + QLatin1Char(' ')
                                         + QLatin1String(campo);
        // The error is kept as text and checked after the window has closed, so a refused save
        // does not throw through the modal call.
        try {
            janela.B_GravaClick();
        } catch (const platform::Exception& e) {
            falha = e.Message();
        }
        return platform::ui::mrOk;
    });
    // The supplier's open advance is left for another invoice.
    dialogos->Answer(platform::ui::mrNo);
    // The dialog answers must be queued before this call: it shows the window and comes back only
    // when the import is over.
    AbreImportacaoXml(arquivo);
    EXPECT_TRUE(semMapeamento.isEmpty()) << semMapeamento.join(u", ").toStdString();
    // Fatal, because without a saved invoice the queries below would only add confusing failures.
    // The standard string makes the message readable in the output.
    ASSERT_EQ(falha.toStdString(), "");
    // Supplier, total and number of item rows are joined into one text, so one comparison covers
    // all three: supplier 2302, 347.28 and 4 rows. The inner join gives no row at all for an
    // invoice without items.
    EXPECT_EQ(Valor(QStringLiteral("SELECT n.codigo_fornecedor || ' ' || n.valor_total || ' ' || count(i.*) "
                                   "FROM korva_mat.nota_entrada n JOIN korva_mat.item_entrada i USING (sequencial_nota_entrada) "
                                   "WHERE n.chave_acesso_nfe = '35180834128745000152550010000474281920007498' "
                                   "GROUP BY n.codigo_fornecedor, n.valor_total")),
              QStringLiteral("2302 347.28 4"))
        << "the three quinoa items are one material";
    // All titles of the invoice are strung together, so a second title or a split value would show
    // up as extra text. One title with the full 347.28 is expected.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(valor::text, ' ') FROM korva_fin.titulo_pagar t "
                                   "JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada) "
                                   "WHERE n.chave_acesso_nfe = '35180834128745000152550010000474281920007498'")),
              QStringLiteral("347.28"));
}

namespace {

// Each real sample NF-e as a clerk takes it in on the demo: its category, then
// every row mapped by what the demo remembers, saved with its total.
struct AmostraDemo {
    const char* arquivo;
    const char* categoria;
    // The access key, which is also the start of the file name. The saved invoice is looked up by
    // it.
    const char* chave;
    // Written just as the query builds it: supplier code, a space and the total with two decimals,
    // as in "2301 5780.00".
    const char* fornecedorETotal;
    bool perguntaAdiantamento;  // the supplier has an open advance: left for another invoice
};

// The samples come in both shapes, the NF-e alone (-nfe) and the one with its authorization
// (-procNFe), and each is from a different supplier.
const AmostraDemo kAmostras[] = {
    {"nfe/26180875335849000115550010000016871192213331-nfe.xml", "2", "26180875335849000115550010000016871192213331",
     "2301 5780.00", false},
    {"nfe/35180834128745000152550010000474281920007498-nfe.xml", "2", "35180834128745000152550010000474281920007498",
     "2302 347.28", true},
    {"nfe/41170706117473000150550010000463202612756525-procNFe.xml", "2",
     "41170706117473000150550010000463202612756525", "2303 84.90", false},
    {"nfe/42210775277525000178550030000266631762885493-procNFe.xml", "2",
     "42210775277525000178550030000266631762885493", "2304 95700.68", false},
};

}  // namespace

// All samples go into the same database one after another, so each is taken in with the earlier
// ones already saved. The checks in the loop are non-fatal, so that one bad sample does not hide
// the results of the rest.
TEST_F(ImportacaoDemoTest, CadaAmostraRealEntraPelaJanelaNoDemo)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    for (const AmostraDemo& amostra : kAmostras) {
        // Adds the file name to failures inside the loop, which would otherwise look alike for all
        // samples.
        SCOPED_TRACE(amostra.arquivo);
        const QString arquivo = korva::test::PastaAmostrasPublicas() + u'/' + QLatin1String(amostra.arquivo);
        // A new script for each sample, so answers and messages do not carry over from one invoice
        // to the next.
        ScriptedDialogs dialogos;
        QStringList semMapeamento;
        QString falha;
        // Guards against an empty pass: if the window never opened, the list of gaps and the error
        // text would be empty too.
        bool aberta = false;
        dialogos->AnswerModal([&](platform::ui::Form& form) {
            aberta = true;
            auto& janela = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(form);
            janela.Tela().edt_Data->setText(platform::Clock::Today().toString(QStringLiteral("dd/MM/yyyy")));
            janela.Tela().edt_CategoriaEntrada->setText(QLatin1String(amostra.categoria));
            janela.edt_CategoriaEntradaExit();
            auto& itens = janela.Tela().RxMemoryData;
            for (itens.First(); !itens.Eof(); itens.Next())
                for (const char* campo :
                     {"ProdutoPara", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara", "UnidadeMaterial"})
                    if (itens.FieldByName(QLatin1String(campo))->AsString().trimmed().isEmpty())
                        semMapeamento << itens.FieldByName(QStringLiteral("ProdutoDe"))->AsString() + QLatin1Char(' ')
                                             + QLatin1String(campo);
            try {
                janela.B_GravaClick();
            } catch (const platform::Exception& e) {
                falha = e.Message();
            }
            return platform::ui::mrOk;
        });
        // The answer is queued just for the supplier with an open advance. For the others the
        // question is not expected.
        if (amostra.perguntaAdiantamento)
            dialogos->Answer(platform::ui::mrNo);
        // Covers errors raised outside the callback, such as while the file is read, so that the
        // loop can go on to the next sample.
        try {
            AbreImportacaoXml(arquivo);
        } catch (const platform::Exception& e) {
            falha = e.Message();
        }
        EXPECT_TRUE(aberta);
        EXPECT_TRUE(semMapeamento.isEmpty()) << semMapeamento.join(u", ").toStdString();
        EXPECT_EQ(falha.toStdString(), "");
        // Problems noted by the dialog script itself are checked apart, as they need not raise an
        // error in the import.
        EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u" | ").toStdString();
        EXPECT_EQ(Valor(QStringLiteral("SELECT n.codigo_fornecedor || ' ' || n.valor_total FROM korva_mat.nota_entrada n "
                                       "WHERE n.chave_acesso_nfe = '%1'")
                            .arg(QLatin1String(amostra.chave))),
                  QLatin1String(amostra.fornecedorETotal))
            << dialogos->Texts().join(u" | ").toStdString();
        // The query above reads the header alone and would pass for an invoice saved without
        // items, hence this second look at the item rows.
        EXPECT_NE(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n "
                                       "USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = '%1'")
                            .arg(QLatin1String(amostra.chave))),
                  QStringLiteral("0"));
    }
}

// The demo's own documents (db/demo/xml, the files the demo's manager hands
// out): the NF-e of supplier 2302 on the packaging category and the CT-e of
// the carrier KERBER on the freight category, whose service item is the
// demo's freight material (its unit "UN" known as a conversion); both are
// saved with their items.
TEST_F(ImportacaoDemoTest, DocumentosDaDemoEntramPelaJanela)
{
    // The order matters: the CT-e carries the NF-e, which must already be saved and closed when
    // the CT-e is taken in.
    const AmostraDemo proprias[] = {
        {"35261234128745000152550010000146011146014606-nfe.xml", "2", "35261234128745000152550010000146011146014606",
         "2302 1172.50", true},
        {"42261278408960000182570010000146021146024600-cte.xml", "3", "42261278408960000182570010000146021146024600",
         "2305 480.00", false},
    };
    for (const AmostraDemo& amostra : proprias) {
        SCOPED_TRACE(amostra.arquivo);
        // The folder is a string literal supplied by the build, joined with the slash at compile
        // time.
        const QString arquivo = QStringLiteral(KORVA_DEMO_XML_DIR "/") + QLatin1String(amostra.arquivo);
        // These files belong to the demo, so a missing one fails the test at once.
        ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
        ScriptedDialogs dialogos;
        QStringList semMapeamento;
        QString falha;
        bool aberta = false;
        dialogos->AnswerModal([&](platform::ui::Form& form) {
            aberta = true;
            auto& janela = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(form);
            janela.Tela().edt_Data->setText(platform::Clock::Today().toString(QStringLiteral("dd/MM/yyyy")));
            janela.Tela().edt_CategoriaEntrada->setText(QLatin1String(amostra.categoria));
            janela.edt_CategoriaEntradaExit();
            auto& itens = janela.Tela().RxMemoryData;
            // Product, CFOP and unit are checked here. The tax fields are not, unlike in the loop
            // over the samples.
            for (itens.First(); !itens.Eof(); itens.Next())
                for (const char* campo : {"ProdutoPara", "CfopPara", "UnidadeMaterial"})
                    if (itens.FieldByName(QLatin1String(campo))->AsString().trimmed().isEmpty())
                        semMapeamento << itens.FieldByName(QStringLiteral("ProdutoDe"))->AsString() + QLatin1Char(' ')
                                             + QLatin1String(campo);
            try {
                janela.B_GravaClick();
            } catch (const platform::Exception& e) {
                falha = e.Message();
            }
            return platform::ui::mrOk;
        });
        if (amostra.perguntaAdiantamento)
            dialogos->Answer(platform::ui::mrNo);
        try {
            AbreImportacaoXml(arquivo);
        } catch (const platform::Exception& e) {
            falha = e.Message();
        }
        EXPECT_TRUE(aberta);
        EXPECT_TRUE(semMapeamento.isEmpty()) << semMapeamento.join(u", ").toStdString();
        EXPECT_EQ(falha.toStdString(), "") << dialogos->Texts().join(u" | ").toStdString();
        EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u" | ").toStdString();
        EXPECT_EQ(Valor(QStringLiteral("SELECT n.codigo_fornecedor || ' ' || n.valor_total FROM korva_mat.nota_entrada n "
                                       "WHERE n.chave_acesso_nfe = '%1'")
                            .arg(QLatin1String(amostra.chave))),
                  QLatin1String(amostra.fornecedorETotal))
            << dialogos->Texts().join(u" | ").toStdString();
        EXPECT_NE(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n "
                                       "USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = '%1'")
                            .arg(QLatin1String(amostra.chave))),
                  QStringLiteral("0"));
        // The CT-e carries the NF-e: the clerk closes the NF-e before taking
        // the CT-e in (an open one is refused, "não está FECHADA").
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE chave_acesso_nfe = '%1'")
                    .arg(QLatin1String(amostra.chave)));
    }
}

// A cattle item can be entered on the demo: the fat steer has its pens and
// each tax of a cattle purchase has its automatic rule, within the state and
// from another.
TEST_F(ImportacaoDemoTest, GadoTemCurralERegrasDeCadaImposto)
{
    using namespace korva::itens_entrada;
    // The stock row must match the material in both code and warehouse. "9001 1" is warehouse 9001
    // with an active stock row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT m.codigo_almoxarifado || ' ' || e.ativo FROM korva_mat.material m "
                                   "JOIN korva_mat.estoque e USING (codigo_material, codigo_almoxarifado) "
                                   "WHERE m.codigo_material = 9001")),
              QStringLiteral("9001 1"));
    // A fixed date, so the rules found do not change with the day the test runs.
    const QDate entrada(2026, 3, 10);
    // Category, state of origin and tax class go in, CST and CFOP are expected back, with MT as
    // the destination throughout. The first CFOP digit follows the route: MT to MT gives 1101, GO
    // to MT gives 2101.
    const struct {
        int categoria;
        const char* origem;
        int classe;
        const char* cst;
        int cfop;
    } casos[] = {
        {1, "MT", 9001, "051", 1101},
        {1, "GO", 9001, "000", 2101},
        {2, "SP", 1, "000", 2101},
        {3, "RS", 9002, "090", 2353},
    };
    for (const auto& caso : casos) {
        const TRetornaRegra icms =
            RetornaRegraICMS(caso.categoria, QLatin1String(caso.origem), QStringLiteral("MT"), 0, 0, caso.classe, entrada);
        // Fatal, because the fields of the result mean something only when a rule was found.
        ASSERT_TRUE(RegraEncontrada(icms)) << caso.categoria << ' ' << caso.origem;
        // The CST is compared as text since its leading zero counts: "051" is not 51. The CFOP is
        // a plain number.
        EXPECT_EQ(icms[RegraIcmsCst].toString(), QLatin1String(caso.cst)) << caso.categoria << ' ' << caso.origem;
        EXPECT_EQ(icms[RegraIcmsCfop].toInt(), caso.cfop) << caso.categoria << ' ' << caso.origem;
    }
    // Only categories 1 and 3 are checked for IPI and PIS/COFINS, with the same tax classes as in
    // the table above: 9001 and 9002.
    for (const int categoria : {1, 3}) {
        const int classe = categoria == 1 ? 9001 : 9002;
        EXPECT_TRUE(RegraEncontrada(RetornaRegraIPI(categoria, classe, 0, entrada))) << categoria;
        EXPECT_TRUE(RegraEncontrada(RetornaRegraPISCOFINS(categoria, classe, 0, 0, entrada))) << categoria;
    }
}

namespace {

// The demo's own NF-e, mapped by what the demo remembers once the clerk gives
// the entry date and category.
const char* const kNFeDemo = "35261234128745000152550010000146011146014606-nfe.xml";
// The file name without its ending. The tests count the invoices stored under this key to see
// whether the import was written.
const char* const kChaveNFeDemo = "35261234128745000152550010000146011146014606";

// Brings the window to the state in which Esc has something to lose: once the category's exit
// handler has run, the rows carry their mapping.
void DataECategoria(TF_Nota_Entrada_DE_PARA_Produtos& janela)
{
    janela.Tela().edt_Data->setText(platform::Clock::Today().toString(QStringLiteral("dd/MM/yyyy")));
    janela.Tela().edt_CategoriaEntrada->setText(QStringLiteral("2"));
    janela.edt_CategoriaEntradaExit();
}

// Activating the window gives it a focus widget to receive the key. If no child has the focus, the
// key goes to the window itself. The call returns after Esc is fully handled, any question
// included, so the answer has to be queued beforehand.
void TeclaEsc(platform::ui::Form& janela)
{
    QApplication::setActiveWindow(&janela);
    QTest::keyClick(janela.focusWidget() ? janela.focusWidget() : static_cast<QWidget*>(&janela), Qt::Key_Escape);
}

}  // namespace

// Esc on a mapped document not yet saved asks as the detail windows do: "Não"
// closes without writing, "Cancelar" keeps the window open with its mapping.
TEST_F(ImportacaoDemoTest, EscComDocumentoMapeadoPerguntaAntesDeFechar)
{
    const QString arquivo = QStringLiteral(KORVA_DEMO_XML_DIR "/") + QLatin1String(kNFeDemo);
    ScriptedDialogs dialogos;
    bool abertaAposCancelar = false;
    bool mapeada = false;
    dialogos->AnswerModal([&](platform::ui::Form& form) {
        auto& janela = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(form);
        DataECategoria(janela);
        // Looks at the current row, enough to prove that there is unsaved mapping. Without it the
        // questions below would not be expected.
        mapeada = !janela.Tela().RxMemoryData.FieldByName(QStringLiteral("ProdutoPara"))->AsString().isEmpty();
        dialogos->Answer(platform::ui::mrCancel);
        TeclaEsc(janela);
        // Read between the two key presses, because the second one closes the window.
        abertaAposCancelar = janela.IsShowingModal();
        dialogos->Answer(platform::ui::mrNo);
        TeclaEsc(janela);
        // No result is forced from here, so the closing has to come from Esc.
        return platform::ui::mrNone;
    });
    // The supplier's open advance is left for another invoice.
    dialogos->Answer(platform::ui::mrNo);
    AbreImportacaoXml(arquivo);
    EXPECT_TRUE(mapeada);
    EXPECT_TRUE(abertaAposCancelar);
    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    // The first text is the question about the advance, asked during the load. The rest must be
    // the same question twice, once for each Esc.
    EXPECT_EQ(dialogos->Texts().mid(1), QStringList({pergunta, pergunta}));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u" | ").toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '%1'")
                        .arg(QLatin1String(kChaveNFeDemo))),
              QStringLiteral("0"));
}

// "Sim" stores the import as "Importar" does and the window closes.
TEST_F(ImportacaoDemoTest, EscComSimGravaAImportacao)
{
    const QString arquivo = QStringLiteral(KORVA_DEMO_XML_DIR "/") + QLatin1String(kNFeDemo);
    ScriptedDialogs dialogos;
    bool fechada = false;
    dialogos->AnswerModal([&](platform::ui::Form& form) {
        auto& janela = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(form);
        DataECategoria(janela);
        dialogos->Answer(platform::ui::mrYes);
        TeclaEsc(janela);
        // Taken inside the callback, straight after the key. Once AbreImportacaoXml has returned
        // the window would be closed in any case, and the check would prove nothing.
        fechada = !janela.IsShowingModal();
        return platform::ui::mrNone;
    });
    dialogos->Answer(platform::ui::mrNo);
    AbreImportacaoXml(arquivo);
    EXPECT_TRUE(fechada) << dialogos->Texts().join(u" | ").toStdString();
    // Position 0 is the advance's question. value() gives an empty string if there is no second
    // text, so the check fails cleanly instead of reading past the end.
    EXPECT_EQ(dialogos->Texts().value(1), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // Exactly one invoice under the key: the answer "Sim" stored it, and did so once.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '%1'")
                        .arg(QLatin1String(kChaveNFeDemo))),
              QStringLiteral("1"));
}

// Nothing read yet into the window's tables (no entry date nor category):
// Esc closes without a question beyond the advance's of the load.
TEST_F(ImportacaoDemoTest, EscSemMapeamentoFechaSemPerguntar)
{
    const QString arquivo = QStringLiteral(KORVA_DEMO_XML_DIR "/") + QLatin1String(kNFeDemo);
    ScriptedDialogs dialogos;
    bool fechada = false;
    dialogos->AnswerModal([&](platform::ui::Form& form) {
        // The date and category are left out on purpose, so nothing is mapped when the key
        // arrives. No answer is queued for a question at this point.
        TeclaEsc(form);
        fechada = !form.IsShowingModal();
        return platform::ui::mrNone;
    });
    dialogos->Answer(platform::ui::mrNo);
    AbreImportacaoXml(arquivo);
    EXPECT_TRUE(fechada);
    EXPECT_EQ(dialogos->Texts().size(), 1) << dialogos->Texts().join(u" | ").toStdString();
}

// The file dialog of the host's import offers the XML files first, in either
// case of the extension.
TEST_F(ImportacaoDemoTest, DialogoDoArquivoOfereceXmlPrimeiro)
{
    ScriptedDialogs dialogos;
    // An empty name is what a cancelled file dialog gives, so no document is opened and just the
    // dialog itself is examined.
    dialogos->AnswerFile(QString());
    EscolheEAbreImportacaoXml();
    // Fatal, as the next check reads the first dialog shown.
    ASSERT_EQ(dialogos->Shown().size(), 1);
    // Qt separates the entries of a filter with ";;", and section 0 to 0 is the first one, which
    // is what the user sees preselected. Both spellings are listed for systems where file names
    // are case-sensitive.
    EXPECT_EQ(platform::ui::QtFileFilter(dialogos->Shown()[0].text).section(QStringLiteral(";;"), 0, 0),
              QStringLiteral("Arquivos XML (*.xml *.XML)"));
}
