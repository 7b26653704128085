/*
 * Sends a trip to the monitoring service, or cancels one there, and then records the outcome on
 * the load list. Both calls read the company's settings first and stop early if the integration is
 * off or a setting is refused. The remote call and the local recording sit in separate try blocks,
 * because a failure in the second leaves the service already changed. Failures come back as text
 * in the result's Mensagem, with IdRetorno forced to -1 when only the recording failed.
 */
#include "src/integrations/trips/IntegracaoMonitoramentoRavex.h"

#include "platform/db/Transaction.h"
#include "platform/net/EnderecoSeguro.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/trips/CopiaXmlMonitoramento.h"
#include "src/integrations/trips/SQLViagemRavexSoap.h"
#include "src/integrations/trips/ServicoRavexSoap.h"
#include "src/records/sales/Romaneio.h"

#include <exception>

namespace korva::integracoes::viagens {

using namespace ravexsoap;

namespace {

const QString kFalha = QStringLiteral("Falha no envio do XML. Erro: ");

// The first missing or unsafe setting, or an empty text.
QString FaltaParametro(const ParametrosRavexSoap& p)
{
    // Order matters to the user: the first problem found is the one reported, and the address is
    // tested for encryption only once it is known to be filled in.
    if (p.url.isEmpty())
        return QStringLiteral("URL do webservice não está parametrizado!");
    if (p.usuario.isEmpty())
        return QStringLiteral("O Usuário do webservice não está parametrizado!");
    if (p.senha.isEmpty())
        return QStringLiteral("A Senha do webservice não está parametrizado!");
    // The user and the password travel in the envelope.
    if (platform::net::LevariaCredenciaisEmClaro(p.url))
        return QStringLiteral("O endereço do webservice de monitoramento (WEB_SERVICE_URL dos parâmetros de vendas) usa "
                              "http:// e levaria usuário e senha sem criptografia. Informe um endereço https://.");
    return {};
}

// An Id of 57 with the message "OK" gives "57 - OK".
QString TextoRetorno(const Retorno2& r) { return QString::number(r.Id) + QStringLiteral(" - ") + r.Mensagem.Valor(); }

}  // namespace

ResultadoViagemRavex EnviaViagemRavex(bool Grava, double SequencialRomaneio, double CodigoEmpresa)
{
    ResultadoViagemRavex r;
    const ParametrosRavexSoap p = LeParametrosRavexSoap(CodigoEmpresa);
    // With the integration off, the result goes back untouched, without a message, so this is not
    // reported as a failure.
    if (!p.ativo)
        return r;
    // Mensagem doubles as the check's result: empty means that the settings passed and the call
    // may go on.
    r.Mensagem = FaltaParametro(p);
    if (!r.Mensagem.isEmpty())
        return r;
    // No application-wide decimal separator is touched: the wire and the
    // copies write decimals with a point themselves.
    Retorno2 retorno;
    try {
        const ClienteRavexSoap cliente(p.url);
        Viagem viagem;
        GerarXMLViagem(viagem, SequencialRomaneio);
        // The copy is made before sending, so the request text is still in the result if the call
        // raises. It is given the user but not the password.
        r.XmlEnvio = CopiaRequisicao(viagem, p.usuario, Servico::ImportarViagem, p.url);
        retorno = cliente.ImportarViagem(p.usuario, p.senha, viagem);
        r.XmlRetorno = CopiaResposta(retorno, Servico::ImportarViagem, p.url);
        r.IdRetorno = retorno.Id;
        r.Mensagem = TextoRetorno(retorno);
    } catch (const std::exception& e) {
        r.Mensagem = kFalha + QString::fromUtf8(e.what());
        return r;
    }
    // Without Grava the trip exists at the service but the load list is not touched; the result
    // still carries the Id and both copies.
    if (!Grava)
        return r;
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::Romaneios(BancoCompartilhado())
            .RegistraEnvioMonitoramento(transacao, qint64(SequencialRomaneio), r.XmlEnvio, r.XmlRetorno, r.IdRetorno);
        transacao.Commit();
    } catch (const std::exception& e) {
        // The service took the trip but the load list does not say so: not a
        // success; the service's id is kept in the text to cancel it there.
        r.Mensagem = kFalha + QString::fromUtf8(e.what()) +
                     QStringLiteral(" (Id da viagem no monitoramento: %1)").arg(retorno.Id);
        // Replaces the service's id set earlier, so that a caller looking at IdRetorno does not
        // take the trip as recorded.
        r.IdRetorno = -1;
    }
    return r;
}

ResultadoViagemRavex CancelaViagemRavex(int ProtocoloEnvio, const QString& SequencialRomaneio, const QString& Cnpj,
                                        bool Grava, double CodigoEmpresa)
{
    ResultadoViagemRavex r;
    const ParametrosRavexSoap p = LeParametrosRavexSoap(CodigoEmpresa);
    if (!p.ativo)
        return r;
    r.Mensagem = FaltaParametro(p);
    if (!r.Mensagem.isEmpty())
        return r;
    try {
        // The protocol number, load list and tax number come from the caller, while the
        // cancellation code comes from the company's settings.
        const Retorno2 retorno = ClienteRavexSoap(p.url).CancelarViagem(p.usuario, p.senha, ProtocoloEnvio,
                                                                          SequencialRomaneio, Cnpj,
                                                                          p.codigoCancelamento);
        r.XmlRetorno = CopiaResposta(retorno, Servico::CancelarViagem, p.url);
        r.IdRetorno = retorno.Id;
        r.Mensagem = TextoRetorno(retorno);
    } catch (const std::exception& e) {
        r.Mensagem = kFalha + QString::fromUtf8(e.what());
        return r;
    }
    // An Id of zero or below is not recorded as a cancellation, so the load list stays as it was;
    // the service's answer is already in Mensagem.
    if (!Grava || r.IdRetorno <= 0)
        return r;
    // The service has accepted the cancellation by now, and an error here does not undo it; only
    // the local record is missing.
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::Romaneios(BancoCompartilhado())
            .RegistraCancelamentoMonitoramento(transacao, SequencialRomaneio.toLongLong());
        transacao.Commit();
    } catch (const std::exception& e) {
        // Cancelled at the service but not on the load list: not a success.
        r.Mensagem = kFalha + QString::fromUtf8(e.what());
        r.IdRetorno = -1;
    }
    return r;
}

}  // namespace korva::integracoes::viagens
