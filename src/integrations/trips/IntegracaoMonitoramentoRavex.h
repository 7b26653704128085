#pragma once

#include <QString>

// Sending and cancelling a load list's trip on the layout-"R" monitoring
// service (SOAP), for the e-document window. Endpoint, user, password and
// cancel code come from the company's sales parameters.
namespace korva::integracoes::viagens {

struct ResultadoViagemRavex {
    QString XmlEnvio, XmlRetorno;
    // -1 until a reply arrives, then the reply's Id (above 0: accepted).
    int IdRetorno = -1;
    QString Mensagem;
};

// Never raises for a failure of the call; a failure reading the parameter
// row reaches the caller.
ResultadoViagemRavex EnviaViagemRavex(bool Grava, double SequencialRomaneio, double CodigoEmpresa);
ResultadoViagemRavex CancelaViagemRavex(int ProtocoloEnvio, const QString& SequencialRomaneio, const QString& Cnpj,
                                        bool Grava, double CodigoEmpresa);

}  // namespace korva::integracoes::viagens
