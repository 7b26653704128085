// The XML storage client against a fake SOAP service on 127.0.0.1.
#include "src/integrations/ArmazenamentoXml.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

using korva::integracoes::GetIXRD;
using korva::integracoes::NFeStruct;

namespace {

// A service that answers every POST with the body the test sets.
class ServicoArmazenamento {
public:
    // The port is bound before the thread starts, so porta_ is known once the constructor ends.
    // The wait for is_running() keeps a test from sending or stopping before the server is
    // listening.
    ServicoArmazenamento()
    {
        // corpo is read on the server's side at each request and has no lock, so a test should
        // change it between requests and not during one.
        servidor_.Post(".*", [this](const httplib::Request&, httplib::Response& resposta) {
            resposta.set_content(corpo, "text/xml; charset=utf-8");
        });
        porta_ = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return, and join() then waits for the thread. Without the
    // join, destroying a thread that is still joinable would end the process.
    ~ServicoArmazenamento()
    {
        servidor_.stop();
        linha_.join();
    }
    QString Endereco() const { return QStringLiteral("http://127.0.0.1:%1/soap/IXRD").arg(porta_); }

    std::string corpo;

private:
    httplib::Server servidor_;
    int porta_ = 0;
    std::thread linha_;
};

// An RPC-encoded reply as the service writes it: the list and each note are
// multiRef elements after the response, reached by href, and so is the key.
std::string Resposta(int notas)
{
    std::string itens, referencias;
    for (int i = 1; i <= notas; ++i) {
        const std::string n = std::to_string(i);
        // For note 2 the chain is item href #n2, the NFeStruct with id n2, its chave href #c2, and
        // last the chave with id c2 holding 35242.
        itens += "<item href=\"#n" + n + "\"/>";
        referencias += "<NS2:NFeStruct id=\"n" + n + "\" xsi:type=\"NS2:NFeStruct\"><chave href=\"#c" + n +
                       "\"/><situacao xsi:type=\"xsd:string\">A</situacao><nnf xsi:type=\"xsd:int\">" + n +
                       "</nnf></NS2:NFeStruct><chave id=\"c" + n + "\" xsi:type=\"xsd:string\">3524" + n +
                       "</chave>";
    }
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:NS2=\"urn:U_XRD\"><SOAP-ENV:Body><NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_XRD-IXRD\">"
           "<return href=\"#lista\"/></NS1:ConsultaNotasDestinadasResponse><lista id=\"lista\">" +
           itens + "</lista>" + referencias + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

class ArmazenamentoXmlResposta : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        // Where Qt keeps native settings in files, this sends them to the temporary folder, so the
        // cap a test sets does not reach the user's own preferences.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, pasta_.path() + "/sistema");
    }
    static void DefineLimite(qint64 bytes)
    {
        QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
        preferencias.setValue(QLatin1String(korva::integracoes::kChaveTamanhoMaximoArmazenamentoXml), bytes);
        // sync() writes the value out now, so that other QSettings objects can read it for the
        // query that follows.
        preferencias.sync();
    }
    // Makes a new client for each call, so a test can change the cap or the reply and query again.
    std::vector<NFeStruct> Consulta()
    {
        return GetIXRD(false, servico_.Endereco())
            ->ConsultaNotasDestinadas("g", "00000000000191", "01/01/2026", "31/01/2026", 5000, {});
    }

    QTemporaryDir pasta_;
    ServicoArmazenamento servico_;
};

// Every one of 4,000 referenced notes is resolved (the references are
// indexed once; the time is for a benchmark to measure).
TEST_F(ArmazenamentoXmlResposta, AReplyOfFourThousandReferencedNotesIsReadWhole)
{
    servico_.corpo = Resposta(4000);
    const std::vector<NFeStruct> notas = Consulta();
    // An assertion that stops the test, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(notas.size(), 4000u);
    EXPECT_EQ(notas.front().chave, QStringLiteral("35241"));
    EXPECT_EQ(notas.back().chave, QStringLiteral("35244000"));
    EXPECT_EQ(notas.back().nnf, 4000);
    // Index 1233 is the 1,234th note, a sample from the middle besides the two ends.
    EXPECT_EQ(notas[1233].situacao, QStringLiteral("A"));
}

TEST_F(ArmazenamentoXmlResposta, AReplyAboveTheCapIsRefusedWhileItArrives)
{
    servico_.corpo = Resposta(200);
    // One byte below the size of the reply is enough for a refusal, and the message then names the
    // cap and not the size of the reply.
    DefineLimite(qint64(servico_.corpo.size()) - 1);
    try {
        Consulta();
        ADD_FAILURE() << "a reply above the cap was read";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), QStringLiteral("A resposta do serviço de armazenamento de XML passa de %1 bytes e "
                                                 "foi recusada: consulte um período menor.")
                                      .arg(servico_.corpo.size() - 1));
    }
    // A cap equal to the size lets the reply through, so the limit is inclusive.
    DefineLimite(qint64(servico_.corpo.size()));
    EXPECT_EQ(Consulta().size(), 200u);
}

TEST_F(ArmazenamentoXmlResposta, AReferenceToNothingReadsAsEmpty)
{
    servico_.corpo = Resposta(2);
    const std::string semChave = "<chave id=\"c2\" xsi:type=\"xsd:string\">35242</chave>";
    // Takes out the element with id c2 and leaves the href to it. If Resposta came to write this
    // text differently, find() would give npos and replace() would throw, so the test could not
    // pass by accident.
    servico_.corpo.replace(servico_.corpo.find(semChave), semChave.size(), "");
    const std::vector<NFeStruct> notas = Consulta();
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0].chave, QStringLiteral("35241"));
    EXPECT_TRUE(notas[1].chave.isEmpty());
    // The lost reference empties its own field and no other: the number of the same note is still
    // read.
    EXPECT_EQ(notas[1].nnf, 2);
}

}  // namespace
