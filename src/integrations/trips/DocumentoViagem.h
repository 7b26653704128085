#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The trip document sent to the layout-T monitoring service: the header,
// vehicle, driver, planned times, route, origin, delivery places with their
// transport documents and invoices, and the destination. Built from rows
// already read; no database, no network.
namespace korva::integracoes::viagens {

struct NotaConhecimento {
    QString numero;
    QString pedido;
    std::optional<platform::Decimal> valor;
};

struct ConhecimentoViagem {
    QString numero;
    std::optional<platform::Decimal> valor;
    QVector<NotaConhecimento> notas;
};

struct LocalViagem {
    QString descricao;
    QString logradouro;
    QString cep;
    QString numero;
    QString bairro;
    QString cidade;  // the city's name (origin) or its IBGE code (places, destination)
    QString estado;
    QString latitude;
    QString longitude;
    QVector<ConhecimentoViagem> conhecimentos;  // none: the member is left out
};

struct CabecalhoViagem {
    QString codigoExterno;  // the romaneio
    QString tipoTransporte;  // "1" within one state, "2" with an interstate invoice
    QString codigoPgr;
    QString documentoTransportador;
    std::optional<platform::Decimal> valorCarga;
};

struct DadosViagem {
    std::optional<CabecalhoViagem> cabecalho;  // none: the trip object goes empty
    QStringList placas;
    QStringList cpfsMotoristas;
    QDateTime agora;  // local time the planned start and end count from
    QString coordenadas;
    LocalViagem origem;
    QVector<LocalViagem> locais;
    LocalViagem destino;
};

// Indented JSON text of the document. Every value is a string; money goes
// with a point ("1234.5"), whatever the locale.
QString DocumentoViagem(const DadosViagem& dados);

// "2026-03-10T08:10:00.000-03:00" (or "Z" when the offset is zero).
QString DataHoraViagem(const QDateTime& momento);

// The delivery place's street: Ç, Ã, Õ made plain, trimmed, "," and the
// trimmed number; a street that would pass 50 characters is cut to leave room.
QString LogradouroEntrega(const QString& rua, const QString& numero);
// The destination's street: the same letters made plain, without number or cut.
QString LogradouroDestino(const QString& rua);
// The client's trade name: the same letters made plain, first 30 characters.
QString DescricaoLocal(const QString& nomeFantasia);
// The tax number's digits (".", "/" and "-" removed), first 14 characters.
QString CnpjLocal(const QString& cgc);

}  // namespace korva::integracoes::viagens
