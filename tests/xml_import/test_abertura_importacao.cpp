// Reaching the import window on a chosen XML file, as the host's forms do.
#include <QLabel>
#include <QTemporaryFile>
#include <dlfcn.h>

#include "host/host_api.h"
#include "src/frame/host_windows/JanelasImportacaoXml.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/xml_import/AberturaImportacaoXml.h"
#include "src/xml_import/DocumentoFiscalXml.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/support/LoadedLibrary.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::ui::testing::ScriptedDialogs;

namespace {

// One row of the table below: the XML to identify and the kind and window version it must yield.
// caso is printed when an expectation fails, so it should tell the row apart from its neighbours.
struct CasoIdentificacao {
    const char* caso;
    QByteArray xml;
    const char* especie;
    VersaoImportacao versao;
};

// Takes the XML by value because replace edits its own copy. It swaps the exact text versao="4.00"
// wherever it occurs and returns the XML unchanged when it does not, so a builder that wrote
// another layout or other quotes would leave the row testing the wrong version.
QByteArray ComVersao(QByteArray xml, const QByteArray& versao)
{
    return xml.replace("versao=\"4.00\"", "versao=\"" + versao + "\"");
}

}  // namespace

// The layout that separates the two windows differs by kind: a NF-e at 3.10 still goes to the
// older one (V2), while a CT-e at 3.00 already goes to the newer one (V3). A single version
// threshold shared by both kinds would break a row here.
TEST(IdentificaDocumento, KindAndLayoutChooseTheWindow)
{
    // Stands before the table because the first row calls Amostra while the table is being built.
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const CasoIdentificacao casos[] = {
        {"NF-e 4.00", Amostra(kNFeIcms40), "NFE", VersaoImportacao::V3},
        {"NF-e 3.10", ComVersao(NFe("<ide/>"), "3.10"), "NFE", VersaoImportacao::V2},
        {"CT-e 3.00", ComVersao(CTe("<ide/>"), "3.00"), "CTE", VersaoImportacao::V3},
        {"CT-e 4.00", CTe("<ide/>"), "CTE", VersaoImportacao::V3},
        {"CT-e 2.00", ComVersao(CTe("<ide/>"), "2.00"), "CTE", VersaoImportacao::V2},
    };
    for (const CasoIdentificacao& c : casos) {
        const DocumentoParaImportar d = IdentificaDocumento(c.xml);
        EXPECT_EQ(d.especie, QString::fromLatin1(c.especie)) << c.caso;
        EXPECT_EQ(d.versao, c.versao) << c.caso;
    }
}

TEST(IdentificaDocumento, RefusesWhatIsNeitherAnAuthorisedNFeNorCTe)
{
    // Four ways to fail: well-formed XML whose root is a bare NFe, an nfeProc cut off before its
    // end, text that is not XML, and no bytes.
    const QByteArray recusados[] = {
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\"/></NFe>",
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>",
        "not xml at all",
        "",
    };
    for (const QByteArray& xml : recusados)
        EXPECT_THROW(IdentificaDocumento(xml), EDocumentoRecusado) << xml.constData();
}

// A document that is no authorised one is refused in the words of its own
// kind: a bare CT-e as a CT-e, anything else as a NF-e.
TEST(IdentificaDocumento, RefusalNamesTheKindTheDocumentStartsAs)
{
    // inicio is compared as a prefix, so the second row can leave out how the root is quoted. That
    // row also shows that neither an XML declaration nor a namespace prefix hides a CT-e from the
    // choice of words.
    const struct {
        QByteArray xml;
        const char* inicio;
    } casos[] = {
        {"<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\"/></CTe>",
         "O arquivo não é um CT-e autorizado (cteProc): o documento começa por <CTe>."},
        {"<?xml version=\"1.0\"?><cte:CTe xmlns:cte=\"http://www.portalfiscal.inf.br/cte\"/>",
         "O arquivo não é um CT-e autorizado (cteProc)"},
        {"<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\"/></NFe>",
         "O arquivo não é uma NF-e autorizada (nfeProc): o documento começa por <NFe>."},
        {"<recibo/>", "O arquivo não é uma NF-e autorizada (nfeProc): o documento começa por <recibo>."},
    };
    for (const auto& c : casos) {
        // Caught by hand instead of with EXPECT_THROW because the message itself is checked.
        // ADD_FAILURE does not leave the loop, so the remaining rows still run.
        try {
            IdentificaDocumento(c.xml);
            ADD_FAILURE() << "aceito: " << c.xml.constData();
        } catch (const EDocumentoRecusado& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(c.inicio))) << e.what();
        }
    }
}

// Registers the supplier the imported file is matched to. The supplier row points at the entity
// through id_entidade, and the entity's name is what the window is expected to show as sender.
class AberturaImportacaoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf) VALUES "
                               "(9580, '34128745000152', 'Alimentos Ltda.', 'SP')"));
        Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade) VALUES "
                               "(9580, '34128745000152', 9580)"));
    }
};

TEST_F(AberturaImportacaoTest, ThePluginWindowOpensTheNewerWindowOnTheChosenFile)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    ScriptedDialogs dialogos;
    // Both answers are scripted before the window is opened, since the opening call runs the
    // dialogs itself and returns after they are closed.
    dialogos->AnswerFile(korva::test::PastaAmostrasPublicas() + u'/' + kNFeEmitenteCpf);
    bool mostrada = false;
    // Runs while the window is open, so everything read from the form is checked in here.
    dialogos->AnswerModal([&](platform::ui::Form& form) {
        auto* janela = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos*>(&form);
        EXPECT_NE(janela, nullptr);
        // An ASSERT macro returns without a value and cannot be used in a lambda that returns one,
        // hence the explicit way out on a failed cast.
        if (!janela)
            return platform::ui::mrCancel;
        mostrada = true;
        // The cast proves the class; the object name proves which of the windows was built.
        EXPECT_EQ(janela->objectName(), QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
        EXPECT_EQ(janela->Importacao().especie, QStringLiteral("NFE"));
        EXPECT_EQ(janela->Importacao().chaveAcesso, QStringLiteral("NFe35180834128745000152550010000474281920007498"));
        EXPECT_EQ(janela->Tela().L_Remetente->text(), QStringLiteral("Alimentos Ltda."));
        // Agrees with the key above: in 3518 08 34128745000152 55 001 000047428 the last group is
        // the number, here without its leading zeros.
        EXPECT_EQ(janela->Tela().L_Documento->text(), QStringLiteral("47428"));
        return platform::ui::mrCancel;
    });
    korva::janelas_hospedeiro::AbreImportacaoXmlArquivo(nullptr, true);
    // Without this check the test would pass if no window appeared, because the expectations
    // inside the callback would not have run.
    EXPECT_TRUE(mostrada);
}

TEST_F(AberturaImportacaoTest, CancellingTheFileDialogOpensNothing)
{
    ScriptedDialogs dialogos;
    // An empty path stands for a dialog closed without a choice.
    dialogos->AnswerFile(QString());
    korva::janelas_hospedeiro::AbreImportacaoXmlArquivo(nullptr, true);  // a window shown would find no scripted answer
    EXPECT_EQ(dialogos->Shown().size(), 1u) << "only the file dialog";
}

TEST_F(AberturaImportacaoTest, AFileAboveTheCapIsRefusedUnread)
{
    QTemporaryFile grande;
    ASSERT_TRUE(grande.open());
    // One byte over the cap is the smallest size that must be refused. The cast means the cap has
    // to stay below the largest int.
    grande.write(QByteArray(static_cast<int>(TamanhoMaximoDocumentoXml()) + 1, ' '));
    // Closing flushes the buffered bytes, so the file has its full size on disk when it is opened
    // by name. It is removed when grande goes out of scope.
    grande.close();
    EXPECT_THROW(AbreImportacaoXml(grande.fileName()), EDocumentoRecusado);
}

TEST(ExportacaoImportacaoXml, TheHostWindowPluginOffersTheImportOnAFileAndTheLibraryDoesNot)
{
    void* plugin = korva::test::LoadedLibrary(KORVA_HOST_WINDOWS);
    ASSERT_NE(plugin, nullptr) << dlerror();
    // The plugin is reached as a host would reach it, by looking up one symbol and calling it for
    // the window list, so a renamed symbol or a changed signature shows up here.
    auto lista = reinterpret_cast<korva::host::HostWindowsFn>(dlsym(plugin, korva::host::kHostWindowsSymbol));
    ASSERT_NE(lista, nullptr);
    size_t quantidade = 0;
    const korva::host::HostWindow* janelas = lista(&quantidade);
    const korva::host::HostWindow* importacao = nullptr;
    for (size_t i = 0; i < quantidade; ++i)
        if (QString::fromUtf8(janelas[i].title) == QStringLiteral("Importação de XML de NF-e/CT-e (arquivo)"))
            importacao = &janelas[i];
    ASSERT_NE(importacao, nullptr);
    EXPECT_NE(importacao->open, nullptr);

    void* biblioteca = korva::test::LoadedLibrary(KORVA_LIBTARQUEL_2);
    ASSERT_NE(biblioteca, nullptr) << dlerror();
    // Keeps the entry point out of the library's exported symbols; the plugin is where the import
    // on a file is offered.
    EXPECT_EQ(dlsym(biblioteca, "Ex_F_Importacao_XML_Arquivo"), nullptr);
}
