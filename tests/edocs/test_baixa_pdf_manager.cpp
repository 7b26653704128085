// The one download of the PDF address the manager answers, shared by the
// NFC-e print, the DAMDFE preview and the CF-e SAT print: only a web address
// with a host is asked for, only a whole 200 reply within the cap is written,
// and an older copy never stands in for a failed download.
#include "src/edocs/BaixaPdfManager.h"
#include "tests/support/GerenciadorFalso.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

using korva::edoc::BaixaPdf;
using korva::edoc::BaixaPdfDoManager;

// Each test gets its own folder and its own fake manager, so a file or a recorded request can come
// only from that test.
class BaixaPdfManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        arquivo_ = QDir(pasta_.path()).filePath(QStringLiteral("35240599888777000166.pdf"));
    }

    // An earlier download left in the folder.
    void CopiaAntiga()
    {
        // The old content differs from the scripted replies, so a copy that survives cannot be
        // mistaken for a new download.
        QFile f(arquivo_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF antigo");
    }

    // The marker text tells a missing file apart from an empty one.
    std::string Lido() const
    {
        QFile f(arquivo_);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<sem arquivo>");
    }

    // The port is asked from the running fake manager, so the address is valid only while that
    // object lives.
    QString Endereco(const std::string& caminho) const
    {
        return QString::fromStdString("http://127.0.0.1:" + std::to_string(manager_.Porta()) + caminho);
    }

    korva::test::GerenciadorFalso manager_;
    QTemporaryDir pasta_;
    QString arquivo_;
};

TEST_F(BaixaPdfManagerTest, RespostaDe200GravadaInteiraComOsCabecalhos)
{
    CopiaAntiga();
    manager_.Responde("/pdf/cupom.pdf", korva::test::RespostaRoteirizada{"%PDF-1.4 novo", "application/pdf"});
    // The address arrives with blanks before it and a line break after it, as text taken from a
    // reply may, and must still be accepted once trimmed.
    const BaixaPdf r = BaixaPdfDoManager(QStringLiteral("  ") + Endereco("/pdf/cupom.pdf") + QStringLiteral("\r\n"),
                                         arquivo_, {{"Cookie", "sessao=abc"}});
    EXPECT_TRUE(r.enderecoValido);
    EXPECT_TRUE(r.baixado) << r.erro.toStdString();
    EXPECT_EQ(Lido(), "%PDF-1.4 novo");
    const auto pedidos = manager_.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].cookie, "sessao=abc");
}

TEST_F(BaixaPdfManagerTest, EnderecoQueNaoEDaWebNaoEPedidoEApagaACopiaAntiga)
{
    const std::string semHost = "http:///pdf/cupom.pdf";
    // This one points at the port where the fake manager is listening, so a request made in spite
    // of the scheme would have a chance to show up there.
    const std::string ftp = "ftp://127.0.0.1:" + std::to_string(manager_.Porta()) + "/pdf/cupom.pdf";
    for (const std::string& endereco :
         {std::string("file:///etc/passwd"), std::string("EXCEPTION|EspdMan|falha"), semHost, ftp, std::string()}) {
        SCOPED_TRACE(endereco);
        CopiaAntiga();
        const BaixaPdf r = BaixaPdfDoManager(QString::fromStdString(endereco), arquivo_);
        EXPECT_FALSE(r.enderecoValido);
        EXPECT_FALSE(r.baixado);
        EXPECT_FALSE(r.erro.isEmpty());
        // The old copy must go even though nothing was requested, or the caller could print the
        // previous document.
        EXPECT_FALSE(QFile::exists(arquivo_));
    }
    EXPECT_TRUE(manager_.Pedidos().empty());
}

TEST_F(BaixaPdfManagerTest, RespostaQueNaoE200NaoGravaNada)
{
    // The 302 is in the list because a redirect is not followed: it counts as a failure like 404
    // and 500, and its number appears in the error text.
    for (const int status : {302, 404, 500}) {
        SCOPED_TRACE(status);
        // The previous pass deleted the file, so it is put back for each status.
        CopiaAntiga();
        manager_.Responde("/pdf/cupom.pdf", korva::test::RespostaRoteirizada{"%PDF pagina de erro", "application/pdf",
                                                                             status});
        const BaixaPdf r = BaixaPdfDoManager(Endereco("/pdf/cupom.pdf"), arquivo_);
        EXPECT_TRUE(r.enderecoValido);
        EXPECT_FALSE(r.baixado);
        EXPECT_TRUE(r.erro.contains(QString::number(status))) << r.erro.toStdString();
        EXPECT_FALSE(QFile::exists(arquivo_));
    }
}

TEST_F(BaixaPdfManagerTest, RespostaMaiorQueOLimiteNaoGravaNada)
{
    CopiaAntiga();
    // The body is one byte over the limit, the smallest size that must be refused.
    manager_.Responde("/pdf/grande.pdf",
                      korva::test::RespostaRoteirizada{
                          std::string(static_cast<size_t>(korva::edoc::kTamanhoMaximoPdfManager) + 1, 'x'),
                          "application/pdf"});
    const BaixaPdf r = BaixaPdfDoManager(Endereco("/pdf/grande.pdf"), arquivo_);
    EXPECT_TRUE(r.enderecoValido);
    EXPECT_FALSE(r.baixado);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_FALSE(QFile::exists(arquivo_));
}

}  // namespace
