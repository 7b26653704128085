// The host finds the windows of its window plugin as it finds a library's
// entry points: through the table the plugin exports.
#include "host/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

// Finds two windows in the plugin, one by its title and one by its name, then asks an ordinary
// library for its windows and expects an empty list rather than a failure.
TEST(JanelasDoHospedeiro, ThePluginListsTheXmlFileImportALibraryNoWindow)
{
    // The plugin is given an empty list of entry points, since it is asked for its windows alone.
    // It is declared before janelas and so is destroyed after it, which keeps the library object
    // alive while the entries are in use.
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    // Titles are UTF-8 bytes and carry accents, so they are decoded before they are compared with
    // a QString.
    const auto importacao = std::find_if(janelas.begin(), janelas.end(), [](const korva::host::HostWindow& j) {
        return QString::fromUtf8(j.title) == QStringLiteral("Importação de XML de NF-e/CT-e (arquivo)");
    });
    // find_if returns end() when nothing matches, and the lines below dereference the iterator, so
    // the test must stop here in that case.
    ASSERT_NE(importacao, janelas.end());
    // STREQ compares the characters; a plain EXPECT_EQ on two char pointers would compare
    // addresses, which differ between the plugin and this program.
    EXPECT_STREQ(importacao->name, "F_Importacao_XML_Arquivo");
    EXPECT_NE(importacao->open, nullptr);
    const auto dados = std::find_if(janelas.begin(), janelas.end(),
                                    [](const korva::host::HostWindow& j) { return QString::fromUtf8(j.name) == "F_Dados_XML_Novo"; });
    ASSERT_NE(dados, janelas.end());
    EXPECT_NE(dados->open, nullptr);

    // This library is loaded with a filled list of entry points, the other kind of module the host
    // opens.
    LoadedLibrary biblioteca(QStringLiteral(KORVA_LIBTARQUEL_2), korva::host::kIncomingInvoiceExports);
    EXPECT_TRUE(biblioteca.Windows().empty());
}

TEST(JanelasDoHospedeiro, ThePluginListsTheBoletoEmailAndTheCardOrders)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    // The loop looks by name, and the name is added to the failure text because the line number is
    // the same for all three.
    for (const char* nome : {"F_Titulo_Receber_Boleto_Email", "F_Notify", "F_Pedidos_Cartao"}) {
        const auto janela = std::find_if(janelas.begin(), janelas.end(), [nome](const korva::host::HostWindow& j) {
            // Wrapping the name in std::string makes this a comparison of text and not of
            // pointers.
            return std::string(j.name) == nome;
        });
        ASSERT_NE(janela, janelas.end()) << nome;
        EXPECT_NE(janela->open, nullptr);
    }
}

TEST(JanelasDoHospedeiro, OsGerenciadoresEDocDoRomaneioEDaOrdemDeCompra)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    // Each pair is name, then title. The search goes by title and the name is checked on the entry
    // found, so a title attached to the wrong window fails as well as a missing one.
    const std::pair<const char*, QString> esperadas[] = {
        {"F_eDoc_Romaneio", QStringLiteral("Gerenciador e-Doc: Romaneio")},
        {"F_eDoc_OrdemCompra", QStringLiteral("Gerenciador e-Doc: Ordem de Compra")},
        {"F_eDoc_MDFe", QStringLiteral("Gerenciador e-Doc: MDF-e")},
        {"F_eDoc_NotaFiscal", QStringLiteral("Gerenciador e-Doc: Nota Fiscal")},
        {"F_eDoc_NFSe", QStringLiteral("Gerenciador e-Doc: NFS-e")},
        {"F_PDV_Cupom", QStringLiteral("Ponto de Venda: Cupom (NFC-e / CF-e SAT)")},
    };
    for (const auto& esperada : esperadas) {
        const char* nome = esperada.first;
        const QString& titulo = esperada.second;
        const auto janela = std::find_if(janelas.begin(), janelas.end(), [&](const korva::host::HostWindow& j) {
            return QString::fromUtf8(j.title) == titulo;
        });
        // A missing window ends the whole test, so the pairs after it are not looked at in that
        // run.
        ASSERT_NE(janela, janelas.end()) << nome;
        EXPECT_STREQ(janela->name, nome);
        EXPECT_NE(janela->open, nullptr);
    }
}

TEST(JanelasDoHospedeiro, ThePluginListsTheCreditIdentificationAndTheTripMonitoring)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    const std::pair<const char*, QString> esperadas[] = {
        {"F_Identificacao_Credito", QStringLiteral("Identificação de Créditos")},
        {"F_IntegracaoMonitoramentoViagens", QStringLiteral("Integração Monitoramento de Viagens (romaneio)")},
    };
    for (const auto& [nome, titulo] : esperadas) {
        // The init-capture copies the pointer out of the structured binding. Capturing a binding
        // directly is not allowed before C++20.
        const auto janela = std::find_if(janelas.begin(), janelas.end(), [nome = nome](const korva::host::HostWindow& j) {
            return std::string(j.name) == nome;
        });
        ASSERT_NE(janela, janelas.end()) << nome;
        EXPECT_EQ(QString::fromUtf8(janela->title), titulo);
        EXPECT_NE(janela->open, nullptr);
    }
}

TEST(JanelasDoHospedeiro, ThePluginListsTheGoodsReturn)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    // The name is plain ASCII and picks the entry; the accented title is then checked on it after
    // decoding from UTF-8.
    const auto devolucao = std::find_if(janelas.begin(), janelas.end(), [](const korva::host::HostWindow& j) {
        return std::string(j.name) == "F_DevolucaoMercadoria";
    });
    ASSERT_NE(devolucao, janelas.end());
    EXPECT_EQ(QString::fromUtf8(devolucao->title), QStringLiteral("Devolução de Produtos"));
    EXPECT_NE(devolucao->open, nullptr);
}

TEST(JanelasDoHospedeiro, ThePluginListsTheTitlesReceivable)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    // find_if stops at the first entry with this title, so if two windows shared it, the earlier
    // one in the table would be the one checked.
    const auto titulos = std::find_if(janelas.begin(), janelas.end(), [](const korva::host::HostWindow& j) {
        return QString::fromUtf8(j.title) == QStringLiteral("Títulos a Receber");
    });
    ASSERT_NE(titulos, janelas.end());
    EXPECT_STREQ(titulos->name, "F_Titulo_Receber_Novo");
    EXPECT_NE(titulos->open, nullptr);
}

// The same window is found by name in an earlier test. Here it is found by title, which also
// requires the first entry with that title to be this one.
TEST(JanelasDoHospedeiro, ThePluginListsTheCreditIdentification)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    const auto creditos = std::find_if(janelas.begin(), janelas.end(), [](const korva::host::HostWindow& j) {
        return QString::fromUtf8(j.title) == QStringLiteral("Identificação de Créditos");
    });
    ASSERT_NE(creditos, janelas.end());
    EXPECT_STREQ(creditos->name, "F_Identificacao_Credito");
    EXPECT_NE(creditos->open, nullptr);
}

TEST(JanelasDoHospedeiro, ThePluginListsTheBoletoAndDuplicateButtons)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    QStringList nomes;
    // This loop checks open on each window the plugin lists, not just on the three named below, so
    // an entry without an opener fails here whatever its name.
    for (const korva::host::HostWindow& j : plugin.Windows()) {
        nomes << QString::fromUtf8(j.name);
        EXPECT_NE(j.open, nullptr);
    }
    // These checks are EXPECT, so one run reports each name that is missing.
    for (const char* nome : {"F_eDoc_Boletos", "F_eDoc_Duplicatas", "F_Titulo_Receber_Boleto"})
        EXPECT_TRUE(nomes.contains(QString::fromUtf8(nome))) << nome;
}

TEST(JanelasDoHospedeiro, ThePluginReachesThePrePrintedInvoiceLayouts)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    QStringList nomes;
    for (const korva::host::HostWindow& j : plugin.Windows())
        if (j.open)
            nomes << QString::fromUtf8(j.name);
    EXPECT_TRUE(nomes.contains(QStringLiteral("F_LayoutNotaFiscal")));
    EXPECT_TRUE(nomes.contains(QStringLiteral("F_eDoc_NotaPreImpressa")));
}

}  // namespace
