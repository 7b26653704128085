#pragma once

#include "src/integrations/trips/MensagensRavexSoap.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

// The client side of the layout-"R" monitoring service: SOAP 1.1,
// document/literal, utf-8, HTTP POST to the configured endpoint. Only the two
// operations the system calls are carried.
namespace korva::integracoes::viagens::ravexsoap {

// A failed call: no connection, an HTTP error, a SOAP fault or a reply
// without a result. The text is the fault's or the transport's.
class FalhaSoap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service's target namespace (a setting; the operations' SOAP action is
// it + "/" + the operation).
QString NamespaceServico();

// The wire form of the two requests (the body of the POST).
QByteArray EnvelopeImportarViagem(const QString& ns, const QString& login, const QString& senha, const Viagem& viagem);
QByteArray EnvelopeCancelarViagem(const QString& ns, const QString& login, const QString& senha, qint32 idViagem,
                                  const QString& identificador, const QString& cnpj, const QString& anomalia);
// Reads the <operacao>Result of a reply; raises FalhaSoap for a fault, an
// unreadable reply or one without the result.
Retorno2 LeRetorno(const QByteArray& corpo, const QString& operacao);

class ClienteRavexSoap {
public:
    // The namespace defaults to the setting, and to the endpoint when unset.
    explicit ClienteRavexSoap(QString endereco, QString ns = NamespaceServico());

    Retorno2 ImportarViagem(const QString& login, const QString& senha, const Viagem& viagem) const;
    Retorno2 CancelarViagem(const QString& login, const QString& senha, qint32 idViagem, const QString& identificador,
                            const QString& cnpj, const QString& anomalia) const;

private:
    Retorno2 Chama(const QString& operacao, const QByteArray& envelope) const;
    QString endereco_, ns_;
};

}  // namespace korva::integracoes::viagens::ravexsoap
