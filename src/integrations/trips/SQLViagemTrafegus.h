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

struct VeiculoTrafegus {
    QString placa;
    QString ufPlaca;
};

// The romaneio's vehicle; none when it has no vehicle of the fleet.
QVector<VeiculoTrafegus> ConsultaVeiculosTrafegus(double sequencialRomaneio, double codigoEmpresa);

// The route planner's polyline of the romaneio ('' when none).
QString ConsultaCoordenadasTrafegus(double sequencialRomaneio, double codigoEmpresa);

struct LocalEntregaTrafegus {
    QString codigoCliente;
    QString rua;  // the street as stored, before the place's rules
    LocalViagem local;  // logradouro: street, comma and number
};

// The romaneio's orders, one row per receiving client (the order's
// CODIGO_CLIENTE_REMESSA, else its client), loading order and address (the
// order's delivery place, else the client's), by loading order; places
// abroad ("EX") left out. Without transport documents.
QVector<LocalEntregaTrafegus> ConsultaLocaisEntregaTrafegus(double sequencialRomaneio, double codigoEmpresa);

// The authorised CT-e covering the romaneio's outgoing invoices issued to
// the client, each with its NF-e of the romaneio.
QVector<ConhecimentoViagem> ConsultaConhecimentosTrafegus(double sequencialRomaneio, double codigoEmpresa,
                                                          const QString& codigoCliente);

// The first authorised CT-e, by the orders' loading order, covering an
// outgoing invoice of the romaneio, with its NF-e; none without one.
std::optional<ConhecimentoViagem> ConsultaConhecimentoUltimaEntregaTrafegus(double sequencialRomaneio,
                                                                             double codigoEmpresa);

// The document's rows read: header, vehicle, driver, origin, places with
// their CT-e and NF-e, the destination (the first place, street alone).
DadosViagem MontaDadosViagemTrafegus(double sequencialRomaneio, double codigoEmpresa, const QDateTime& agora);

}  // namespace korva::integracoes::viagens
