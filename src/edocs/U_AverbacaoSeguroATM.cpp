/*
 * Sends a CT-e, or its cancellation, to the insurer's web service and returns the answer as a
 * record. EnviaAverbacaoCTe drives it: it loads the insurer's credentials and the stored XML from
 * the database, stops early when there is nothing to send, and otherwise asks GetATMWebSvrPortType
 * for a client and makes the call. The service address comes from the installation's preferences
 * unless the caller supplies one.
 */
#include "src/edocs/U_AverbacaoSeguroATM.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/SoapRpc.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QSettings>

namespace korva::edoc {

namespace {

// Keeps the transport shared with the caller and reads its address and limits at each call, so a
// change made to the THTTPRIO after construction counts from the next call on. The pointer must
// not be null, which GetATMWebSvrPortType ensures by creating one when none is given.
class ATMWebSvrSoap : public ATMWebSvrPortType {
public:
    explicit ATMWebSvrSoap(std::shared_ptr<THTTPRIO> transporte) : transporte_(std::move(transporte)) {}

    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                        const QString& xmlCTe) override
    {
        platform::net::ServicoSoapRpc servico;
        servico.endereco = transporte_->url;
        servico.ns = QStringLiteral("urn:ATMWebSvr");
        servico.acaoPadrao = QStringLiteral("urn:ATMWebSvr#%operationName%");
        servico.charset = QStringLiteral("ISO-8859-1");
        servico.tempoLimiteMs = transporte_->tempoLimiteMs;
        servico.tamanhoMaximoResposta = transporte_->tamanhoMaximoResposta;
        try {
            return platform::net::ChamaRpc(servico, QStringLiteral("averbaCTe20"),
                                           {{QStringLiteral("usuario"), usuario},
                                            {QStringLiteral("senha"), senha},
                                            {QStringLiteral("codatm"), codatm},
                                            {QStringLiteral("xmlCTe"), xmlCTe}});
        } catch (const std::exception& erro) {
            // A fault may echo the request: the password never reaches a log.
            QString texto = QString::fromStdString(erro.what());
            // Replacing an empty text would match at every position and scatter the asterisks
            // through the message, so an empty password skips the step.
            if (!senha.isEmpty())
                texto.replace(senha, QStringLiteral("***"));
            throw platform::Exception(QStringLiteral("Averbação Seguro: ") + texto);
        }
    }

private:
    std::shared_ptr<THTTPRIO> transporte_;
};

}  // namespace

// Gives an empty text when the preference is not set; EnderecoATMWebSvr turns that into an error.
// Trailing slashes are removed because the path added there begins with one: " servidor/soap// "
// becomes "servidor/soap".
QString EnderecoServicoAverbacao()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    QString endereco = preferencias.value(QStringLiteral("AverbacaoSeguro/Endereco")).toString().trimmed();
    while (endereco.endsWith(u'/'))
        endereco.chop(1);
    return endereco;
}

QString EnderecoATMWebSvr(bool UseWSDL)
{
    const QString host = EnderecoServicoAverbacao();
    if (host.isEmpty())
        throw platform::Exception(QStringLiteral(
            "O endereço do serviço de Averbação de Seguro não está configurado nesta instalação "
            "(preferência AverbacaoSeguro/Endereco)."));
    return host + (UseWSDL ? QStringLiteral("/index.soap?wsdl/averbaCTeRequest") : QStringLiteral("/index.soap"));
}

// The address is taken from Addr first, then from the transport received, and only then from the
// preferences, so an installation without the preference still works when the caller gives an
// address. When HTTPRIO is given, the chosen address is written into the caller's own object.
std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL, const QString& Addr,
                                                        std::shared_ptr<THTTPRIO> HTTPRIO)
{
    if (UseWSDL)
        throw platform::Exception(QStringLiteral("A descrição WSDL do serviço de Averbação de Seguro não é lida: "
                                                 "use o endereço do serviço."));
    auto transporte = HTTPRIO ? HTTPRIO : std::make_shared<THTTPRIO>();
    if (!Addr.isEmpty())
        transporte->url = Addr;
    else if (transporte->url.isEmpty())
        transporte->url = EnderecoATMWebSvr(false);
    return std::make_unique<ATMWebSvrSoap>(std::move(transporte));
}

// With no matching row the record is returned as constructed. With a row, retorno becomes 1 or 0
// and never -1, the value EnviaAverbacaoCTe reads as having no insurer.
TEnvioAverbacao RetornaDadosAverbacao(qint64 id_cte)
{
    platform::db::Query q(&Data_Base());
    // The inner joins drop a CT-e without an insurance row or without its insurer. coalesce makes
    // a missing situation count as P; without it, comparing NULL with C would drop the row. When
    // several rows remain, the code reads the first, the one with the lowest id_cte_seguro.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT c.arquivo_cte::text AS arquivo_cte, c.xml_cancelamento::text AS xml_cancelamento,
       s.utiliza_web_service, s.codigo_atm, s.usuario_web_service, s.senha_web_service
  FROM korva_fis.cte c
  JOIN korva_fis.cte_seguro cs ON cs.id_cte = c.id_cte
  JOIN korva_fis.seguradora s ON s.id_seguradora = cs.id_seguradora
 WHERE c.id_cte = :id_cte
   AND c.tipo_cte = 0
   AND cs.responsavel_seguro = 4
   AND coalesce(cs.situacao_averbacao, 'P') <> 'C'
 ORDER BY cs.id_cte_seguro)SQL"));
    q.ParamByName("id_cte")->SetValue(id_cte);
    q.Open();
    TEnvioAverbacao envio;
    if (q.IsEmpty())
        return envio;
    envio.utilizaWebService = q.FieldByName("utiliza_web_service")->AsInteger() == 1;
    envio.usuario = q.FieldByName("usuario_web_service")->AsString();
    envio.senha = q.FieldByName("senha_web_service")->AsString();
    envio.codAtm = q.FieldByName("codigo_atm")->AsString();
    envio.xmlCte = q.FieldByName("arquivo_cte")->AsString();
    envio.xmlCteCancel = q.FieldByName("xml_cancelamento")->AsString();
    envio.retorno = envio.utilizaWebService ? 1 : 0;
    return envio;
}

// Operacao 1 sends the cancellation XML, and any other value sends the CT-e itself. The early
// return comes before the client is created, so a missing service address raises only for a CT-e
// whose insurer uses the web service.
TXMLAverbacao EnviaAverbacaoCTe(int Operacao, qint64 id_cte)
{
    const TEnvioAverbacao envio = RetornaDadosAverbacao(id_cte);
    if (!envio.utilizaWebService) {
        TXMLAverbacao vazio;
        vazio.tipoRetorno = envio.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora
                                                : TTipoRetorno::trNaoUtilizaWebService;
        return vazio;
    }
    auto servico = GetATMWebSvrPortType(false, QString(), nullptr);
    const QString resposta = servico->averbaCTe20(envio.usuario, envio.senha, envio.codAtm,
                                                  Operacao == 1 ? envio.xmlCteCancel : envio.xmlCte);
    return LerRetornoAverbacao(resposta);
}

}  // namespace korva::edoc
