#pragma once

// The demo's stand-in manager (tools/korva-edoc-demo), the program itself,
// for tests that talk to it as the demo does. The test target defines
// KORVA_EDOC_DEMO (the program) and KORVA_DEMO_XML_DIR (db/demo/xml).

#include "platform/net/HttpCliente.h"
#include "src/edocs/ClienteManager.h"

#include <QProcess>
#include <QStringList>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace teste_edoc {

// A port of this machine no one listens on now.
inline int PortaLivre()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    int porta = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0
        && getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
    close(s);
    return porta;
}

// The program on a free port of this machine, with the demo's documents
// folder; killed with the object.
class GerenciadorDemo {
public:
    explicit GerenciadorDemo(const QStringList& Extras = {})
    {
        porta_ = PortaLivre();
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo_.start(QStringLiteral(KORVA_EDOC_DEMO),
                        QStringList{QStringLiteral("--port"), QString::number(porta_), QStringLiteral("--samples"),
                                    QStringLiteral(KORVA_DEMO_XML_DIR)}
                            + Extras);
        korva::edoc::ConfiguracaoManager c;
        c.host = QStringLiteral("127.0.0.1");
        c.porta = QString::number(porta_);
        c.grupo = QStringLiteral("demo");
        c.usuario = QStringLiteral("admin");
        c.senha = QStringLiteral("demo");
        c.delimitador = QStringLiteral("|");
        c.cnpj = QStringLiteral("11222333000181");
        cliente_.Configura(c, QVariant());
        for (int i = 0; i < 100; ++i) {
            try {
                cliente_.Get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
                pronto_ = true;
                break;
            } catch (const std::exception&) {
                QThread::msleep(50);
            }
        }
    }
    ~GerenciadorDemo()
    {
        processo_.kill();
        processo_.waitForFinished();
    }

    bool Pronto() const { return pronto_; }
    int Porta() const { return porta_; }
    const korva::edoc::ClienteManager& Cliente() const { return cliente_; }
    QString Endereco(const QString& Caminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(porta_).arg(Caminho);
    }
    // The reply with its status, never raising on a status.
    platform::net::RespostaHttp Pede(bool Post, const QString& Caminho, const QByteArray& Corpo = {}) const
    {
        platform::net::PedidoHttp p;
        p.url = Endereco(Caminho);
        p.corpo = Corpo;
        p.cabecalhos = {{"Content-Type", "application/x-www-form-urlencoded"}};
        return Post ? platform::net::Post(p) : platform::net::Get(p);
    }

private:
    QProcess processo_;
    int porta_ = 0;
    korva::edoc::ClienteManager cliente_;
    bool pronto_ = false;
};

}  // namespace teste_edoc
