#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace korva::registros {

// A load list (korva_ven.romaneio): the orders shipped together on one trip.
// A transshipped load (TRANSBORDO_CARGA 1) belongs to its master load.
struct Romaneio {
    qint64 sequencialRomaneio = 0;
    std::optional<qint64> sequencialRomaneioMestre, transbordoCarga, possuiRomaneioTransbordo;
    std::optional<qint64> codigoEmpresa, sequencialRegiaoVenda, sequencialTransportadora;
    QDateTime data, dataSaida, dataBaixa;
    QDate dataRomaneio;
    QString placa, uf;  // as the incoming-invoice documents read them
    QString placaVeiculo, numeroLacre;
    std::optional<qint64> codigoVeiculo, codigoMotorista, idPesagem;
    QString usuarioVisto, observacoes;
    QString tipoTransporte, localExpedicao, codigoModalidadeFrete, frete;
    std::optional<qint64> liberado, exportacao, expedido, emExpedicao, impressoFaturamento, impressoEstoque,
        naoPossuiBo, naoPossuiCheque, pagarDescarga, pagarEntrega, expedicaoPalm;
    std::optional<platform::Decimal> valorFrete, valorPedagio, despesaAdicionalFrete, vale, sobra, kmInicial, kmFinal;
    // Route planning and trip monitoring.
    QString idIntegracaoRavex;
    std::optional<qint64> idRetornoRoteirizador;
    QString statusMonitoramento;  // P not sent, A accepted, C cancelled (numbers on the second service)
    QString xmlEnvioMonitoramento, xmlRetornoMonitoramento;
    QDateTime dataEnvioMonitoramento, dataCancelamentoMoni;
    QString usuarioEnvioMonitoramento, usuarioCancelamentoMoni;
    std::optional<qint64> protocoloEnvioMoni;
    QString idViagemTrafegus;
    std::optional<qint64> idViagemMonitoramento;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const Romaneio&) const = default;
};

// The only writer of korva_ven.romaneio.
class Romaneios {
public:
    explicit Romaneios(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const Romaneio& romaneio);
    void Atualiza(platform::db::Transaction& transacao, const Romaneio& comoLido, const Romaneio& novo);
    void Exclui(platform::db::Transaction& transacao, const Romaneio& comoLido);
    std::optional<Romaneio> Le(qint64 sequencialRomaneio);

    // The trip sent to monitoring: both messages kept; accepted (a trip id
    // above 0) it is 'A' with the service's id, the server's time and user,
    // refused it is 'P' without them.
    void RegistraEnvioMonitoramento(platform::db::Transaction& transacao, qint64 sequencialRomaneio,
                                    const QString& xmlEnvio, const QString& xmlRetorno, qint64 idRetorno);
    // The trip cancelled at the service: 'C' with the server's time and user.
    void RegistraCancelamentoMonitoramento(platform::db::Transaction& transacao, qint64 sequencialRomaneio);
    // The trip's state on the second monitoring service (1 inserted, 2 in
    // effect, 3 cancelled) and, when given, the service's trip code.
    void RegistraStatusViagem(platform::db::Transaction& transacao, qint64 sequencialRomaneio, int status,
                              const std::optional<QString>& idViagem = std::nullopt);
    // The trip's id at the layout-"X" monitoring service; empty clears it.
    void GravaIdViagemMonitoramento(platform::db::Transaction& transacao, qint64 sequencialRomaneio,
                                    const QString& id);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
