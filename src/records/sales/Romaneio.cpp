/*
 * Maps rows of korva_ven.romaneio to Romaneio through one shared column table, and records how a
 * load list fares with the monitoring service. Whole records go through the table; the monitoring
 * methods update a few columns by key, in the caller's transaction. They share the column
 * status_monitoramento, where each sending, cancellation or trip status overwrites the one before.
 * None of them checks the earlier status, so the order of calls is up to the caller.
 */
#include "src/records/sales/Romaneio.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using R = Romaneio;
using C = Coluna<R>;

// Ties each column to its member of Romaneio, with the key and the version marked. The list is
// built once, on the first call, and a new field needs its own entry here to be read and written
// with the record.
const Tabela<R>& TabelaRomaneios()
{
    static const Tabela<R> tabela("korva_ven.romaneio", {
        C{"SEQUENCIAL_ROMANEIO", &R::sequencialRomaneio}.Chave(),
        C{"SEQUENCIAL_ROMANEIO_MESTRE", &R::sequencialRomaneioMestre},
        C{"TRANSBORDO_CARGA", &R::transbordoCarga},
        C{"POSSUI_ROMANEIO_TRANSBORDO", &R::possuiRomaneioTransbordo},
        C{"CODIGO_EMPRESA", &R::codigoEmpresa},
        C{"SEQUENCIAL_REGIAO_VENDA", &R::sequencialRegiaoVenda},
        C{"SEQUENCIAL_TRANSPORTADORA", &R::sequencialTransportadora},
        C{"DATA", &R::data},
        C{"DATA_SAIDA", &R::dataSaida},
        C{"DATA_BAIXA", &R::dataBaixa},
        C{"DATA_ROMANEIO", &R::dataRomaneio},
        C{"PLACA", &R::placa},
        C{"UF", &R::uf},
        C{"PLACA_VEICULO", &R::placaVeiculo},
        C{"NUMERO_LACRE", &R::numeroLacre},
        C{"CODIGO_VEICULO", &R::codigoVeiculo},
        C{"CODIGO_MOTORISTA", &R::codigoMotorista},
        C{"ID_PESAGEM", &R::idPesagem},
        C{"USUARIO_VISTO", &R::usuarioVisto},
        C{"OBSERVACOES", &R::observacoes},
        C{"TIPO_TRANSPORTE", &R::tipoTransporte},
        C{"LOCAL_EXPEDICAO", &R::localExpedicao},
        C{"CODIGO_MODALIDADE_FRETE", &R::codigoModalidadeFrete},
        C{"FRETE", &R::frete},
        C{"LIBERADO", &R::liberado},
        C{"EXPORTACAO", &R::exportacao},
        C{"EXPEDIDO", &R::expedido},
        C{"EM_EXPEDICAO", &R::emExpedicao},
        C{"IMPRESSO_FATURAMENTO", &R::impressoFaturamento},
        C{"IMPRESSO_ESTOQUE", &R::impressoEstoque},
        C{"NAO_POSSUI_BO", &R::naoPossuiBo},
        C{"NAO_POSSUI_CHEQUE", &R::naoPossuiCheque},
        C{"PAGAR_DESCARGA", &R::pagarDescarga},
        C{"PAGAR_ENTREGA", &R::pagarEntrega},
        C{"EXPEDICAO_PALM", &R::expedicaoPalm},
        C{"VALOR_FRETE", &R::valorFrete},
        C{"VALOR_PEDAGIO", &R::valorPedagio},
        C{"DESPESA_ADICIONAL_FRETE", &R::despesaAdicionalFrete},
        C{"VALE", &R::vale},
        C{"SOBRA", &R::sobra},
        C{"KM_INICIAL", &R::kmInicial},
        C{"KM_FINAL", &R::kmFinal},
        C{"ID_INTEGRACAO_RAVEX", &R::idIntegracaoRavex},
        C{"ID_RETORNO_ROTEIRIZADOR", &R::idRetornoRoteirizador},
        C{"STATUS_MONITORAMENTO", &R::statusMonitoramento},
        C{"XML_ENVIO_MONITORAMENTO", &R::xmlEnvioMonitoramento},
        C{"XML_RETORNO_MONITORAMENTO", &R::xmlRetornoMonitoramento},
        C{"DATA_ENVIO_MONITORAMENTO", &R::dataEnvioMonitoramento},
        C{"USUARIO_ENVIO_MONITORAMENTO", &R::usuarioEnvioMonitoramento},
        C{"PROTOCOLO_ENVIO_MONI", &R::protocoloEnvioMoni},
        C{"DATA_CANCELAMENTO_MONI", &R::dataCancelamentoMoni},
        C{"USUARIO_CANCELAMENTO_MONI", &R::usuarioCancelamentoMoni},
        C{"ID_VIAGEM_TRAFEGUS", &R::idViagemTrafegus},
        C{"ID_VIAGEM_MONITORAMENTO", &R::idViagemMonitoramento},
        C{"VERSAO_REGISTRO", &R::versaoRegistro}.Versao(),
    });
    return tabela;
}

}  // namespace

void Romaneios::Insere(platform::db::Transaction& transacao, const Romaneio& romaneio)
{
    TabelaRomaneios().Insere(banco_, transacao, romaneio);
}

// Pass the record as read in comoLido, with its key and version untouched, and the edited copy in
// novo.
void Romaneios::Atualiza(platform::db::Transaction& transacao, const Romaneio& comoLido, const Romaneio& novo)
{
    TabelaRomaneios().Atualiza(banco_, transacao, comoLido, novo);
}

void Romaneios::Exclui(platform::db::Transaction& transacao, const Romaneio& comoLido)
{
    TabelaRomaneios().Exclui(banco_, transacao, comoLido);
}

std::optional<Romaneio> Romaneios::Le(qint64 sequencialRomaneio)
{
    // Just the key matters in this record; the remaining fields keep their defaults.
    Romaneio chave;
    chave.sequencialRomaneio = sequencialRomaneio;
    return TabelaRomaneios().Le(banco_, chave);
}

// Stores both XML texts whatever the outcome, so a refused sending can still be looked into. A
// positive idRetorno counts as accepted: 4821 gives status 'A', the server's time and user, and
// protocol 4821. With 0 or a negative value the status is 'P', and the CASEs without ELSE yield
// NULL, which also erases the time, user and protocol of an earlier accepted sending.
void Romaneios::RegistraEnvioMonitoramento(platform::db::Transaction& transacao, qint64 sequencialRomaneio,
                                           const QString& xmlEnvio, const QString& xmlRetorno, qint64 idRetorno)
{
    TabelaRomaneios().Esquema().Executa(
        banco_, transacao,
        QStringLiteral(R"SQL(UPDATE korva_ven.romaneio
   SET xml_envio_monitoramento = :envio, xml_retorno_monitoramento = :retorno,
       status_monitoramento = CASE WHEN :aceito = 1 THEN 'A' ELSE 'P' END,
       data_envio_monitoramento = CASE WHEN :aceito = 1 THEN korva.agora() END,
       usuario_envio_monitoramento = CASE WHEN :aceito = 1 THEN korva.usuario() END,
       protocolo_envio_moni = CASE WHEN :aceito = 1 THEN CAST(:protocolo AS numeric) END
 WHERE sequencial_romaneio = :romaneio)SQL"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("envio"))->SetAsString(xmlEnvio);
            q.ParamByName(QStringLiteral("retorno"))->SetAsString(xmlRetorno);
            // The outcome is decided once here and bound as a flag, so the four CASEs in the
            // statement cannot disagree.
            q.ParamByName(QStringLiteral("aceito"))->SetAsInteger(idRetorno > 0 ? 1 : 0);
            // Bound even for a refused sending, because the statement names the parameter; the
            // CASE then ignores its value.
            q.ParamByName(QStringLiteral("protocolo"))->SetAsInteger(idRetorno);
            q.ParamByName(QStringLiteral("romaneio"))->SetAsInteger(sequencialRomaneio);
        },
        true);
}

// Adds the cancellation's time and user and sets status 'C'. The sending's XML, time, user and
// protocol are kept, so the row still tells what was cancelled.
void Romaneios::RegistraCancelamentoMonitoramento(platform::db::Transaction& transacao, qint64 sequencialRomaneio)
{
    TabelaRomaneios().Esquema().Executa(
        banco_, transacao,
        QStringLiteral(R"SQL(UPDATE korva_ven.romaneio
   SET status_monitoramento = 'C', data_cancelamento_moni = korva.agora(), usuario_cancelamento_moni = korva.usuario()
 WHERE sequencial_romaneio = :romaneio)SQL"),
        [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("romaneio"))->SetAsInteger(sequencialRomaneio); },
        true);
}

// The numeric status is written as text, 3 as '3', into the same column that holds the letters
// 'A', 'P' and 'C' from the methods above. Without an idViagem the stored trip id is kept; with
// one, it is replaced.
void Romaneios::RegistraStatusViagem(platform::db::Transaction& transacao, qint64 sequencialRomaneio, int status,
                                     const std::optional<QString>& idViagem)
{
    TabelaRomaneios().Esquema().Executa(
        banco_, transacao,
        QStringLiteral(R"SQL(UPDATE korva_ven.romaneio
   SET status_monitoramento = CAST(:status AS varchar),
       id_viagem_trafegus = CASE WHEN :com_viagem = 1 THEN CAST(:viagem AS varchar) ELSE id_viagem_trafegus END
 WHERE sequencial_romaneio = :romaneio)SQL"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("status"))->SetAsString(QString::number(status));
            // A separate flag tells "no id given" from "an id given that is empty"; the bound text
            // alone could not make that difference.
            q.ParamByName(QStringLiteral("com_viagem"))->SetAsInteger(idViagem ? 1 : 0);
            // The parameter needs a value even when there is no id; the flag keeps this
            // placeholder from reaching the column.
            q.ParamByName(QStringLiteral("viagem"))->SetAsString(idViagem.value_or(QString()));
            q.ParamByName(QStringLiteral("romaneio"))->SetAsInteger(sequencialRomaneio);
        },
        true);
}

// An empty id clears the column: NULLIF makes it NULL before the cast to numeric, which would fail
// on an empty text. Other text must be a valid number, or the server rejects the update.
void Romaneios::GravaIdViagemMonitoramento(platform::db::Transaction& transacao, qint64 chave, const QString& id)
{
    TabelaRomaneios().Esquema().Executa(
        banco_, transacao, QStringLiteral("UPDATE korva_ven.romaneio SET id_viagem_monitoramento = CAST(NULLIF(:id, '') AS numeric) WHERE sequencial_romaneio = :chave"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("id"))->SetAsString(id);
            q.ParamByName(QStringLiteral("chave"))->SetAsInteger(chave);
        },
        true);
}

}  // namespace korva::registros
