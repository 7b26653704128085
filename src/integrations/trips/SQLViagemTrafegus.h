#pragma once

#include "src/integrations/trips/DocumentoViagem.h"

#include <QString>
#include <QVector>

#include <optional>

// The trip header of the layout-T trip document, read on the shared connection.
namespace korva::integracoes::viagens {

struct LinhaViagemTrafegus {
    CabecalhoViagem cabecalho;
    QString razaoSocial;  // the carrier's
    QString idEntidade;
};

// The romaneio not cancelled, with outgoing invoices and a carrier; company 0
// accepts any company. "1" when every invoice stays in its issuer's state,
// "2" with an interstate one; the cargo is the invoices' total (nulls as 0).
std::optional<LinhaViagemTrafegus> ConsultaViagemTrafegus(double sequencialRomaneio, double codigoEmpresa);

struct MotoristaTrafegus {
    QString nome;
    QString cpf;
};

// The romaneio's driver (the employee of its CODIGO_MOTORISTA) with the tax
// number of the employee's entity; none without a driver.
QVector<MotoristaTrafegus> ConsultaMotoristasTrafegus(double sequencialRomaneio, double codigoEmpresa);

// The origin: the romaneio's company, with the coordinates of the client
// whose tax number is the company's (none: empty); company 0 accepts any.
std::optional<LocalViagem> ConsultaOrigemEmpresaTrafegus(double sequencialRomaneio, double codigoEmpresa);

}  // namespace korva::integracoes::viagens
