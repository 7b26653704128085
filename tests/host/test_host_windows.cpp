// The host finds the windows of its window plugin as it finds a library's
// entry points: through the table the plugin exports.
#include "host/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>

namespace {

TEST(JanelasDoHospedeiro, ThePluginListsTheXmlFileImportALibraryNoWindow)
{
    LoadedLibrary plugin(QStringLiteral(KORVA_HOST_WINDOWS), {});
    const auto janelas = plugin.Windows();
    const auto importacao = std::find_if(janelas.begin(), janelas.end(), [](const korva::host::HostWindow& j) {
        return QString::fromUtf8(j.title) == QStringLiteral("Importação de XML de NF-e/CT-e (arquivo)");
    });
    ASSERT_NE(importacao, janelas.end());
    EXPECT_STREQ(importacao->name, "F_Importacao_XML_Arquivo");
    EXPECT_NE(importacao->open, nullptr);
    const auto dados = std::find_if(janelas.begin(), janelas.end(),
                                    [](const korva::host::HostWindow& j) { return QString::fromUtf8(j.name) == "F_Dados_XML_Novo"; });
    ASSERT_NE(dados, janelas.end());
    EXPECT_NE(dados->open, nullptr);

    LoadedLibrary biblioteca(QStringLiteral(KORVA_LIBTARQUEL_2), korva::host::kIncomingInvoiceExports);
    EXPECT_TRUE(biblioteca.Windows().empty());
}

}  // namespace
