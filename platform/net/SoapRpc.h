#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

// SOAP 1.1 calls in RPC style: the operation element in the service's
// namespace, its parts as typed string elements, the envelope in the
// character set the service expects. Knows nothing of the services.
namespace platform::net {

// A fault answered by the service, or a reply that cannot be read as a SOAP
// envelope. Transport failures stay ErroHttp.
class ErroSoap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ParametrosSoap = QList<QPair<QString, QString>>;

struct ServicoSoapRpc {
    QString endereco;
    QString ns;
    // The SOAPAction; "%operationName%" stands for the operation's name.
    QString acaoPadrao;
    // Of the request; characters it lacks travel as character references.
    QString charset = QStringLiteral("UTF-8");
    int tempoLimiteMs = 30000;
    qint64 tamanhoMaximoResposta = 4 * 1024 * 1024;
};

QByteArray EnvelopeRpc(const ServicoSoapRpc& Servico, const QString& Operacao, const ParametrosSoap& Parametros);
QString AcaoSoap(const ServicoSoapRpc& Servico, const QString& Operacao);
// The text of the response element's first part. A DOCTYPE is refused; the
// body is decoded by the charset of TipoConteudo, else of its XML
// declaration, else as UTF-8.
QString LeResultadoRpc(const QByteArray& Corpo, const QByteArray& TipoConteudo);
// Posts the call and reads its result; raises ErroHttp or ErroSoap.
QString ChamaRpc(const ServicoSoapRpc& Servico, const QString& Operacao, const ParametrosSoap& Parametros);

}  // namespace platform::net
