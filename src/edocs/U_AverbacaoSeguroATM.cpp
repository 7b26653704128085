#include "src/edocs/U_AverbacaoSeguroATM.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/SoapRpc.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QSettings>

#include <pugixml.hpp>

namespace korva::edoc {

namespace {

const qint64 kTamanhoMaximoRetorno = 2 * 1024 * 1024;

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
            if (!senha.isEmpty())
                texto.replace(senha, QStringLiteral("***"));
            throw platform::Exception(QStringLiteral("Averbação Seguro: ") + texto);
        }
    }

private:
    std::shared_ptr<THTTPRIO> transporte_;
};

QString Texto(const pugi::xml_node& no)
{
    return QString::fromUtf8(no.child_value()).trimmed();
}

pugi::xml_node FilhoSemCaixa(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node filho : pai.children())
        if (filho.type() == pugi::node_element && QString::fromUtf8(filho.name()).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return filho;
    return {};
}

QString Campo(const pugi::xml_node& pai, const char* nome) { return Texto(FilhoSemCaixa(pai, nome)); }

void LeProtocolo(const pugi::xml_node& protocolo, TXMLAverbacao& r)
{
    r.DataAverbacao = Campo(protocolo, "DATA");
    r.HoraAverbacao = Campo(protocolo, "HORA");
    r.ProtocoloAverbacao = Campo(protocolo, "PROTOCOLONUMERO");
}

}  // namespace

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

TEnvioAverbacao RetornaDadosAverbacao(qint64 id_cte)
{
    platform::db::Query q(&Data_Base());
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

TXMLAverbacao LerRetornoAverbacao(const QString& resposta)
{
    TXMLAverbacao r;
    const QString maiusculas = resposta.toUpper();
    const char* elemento = "ERRO";
    r.tipoRetorno = TTipoRetorno::trErroAverbacao;
    if (maiusculas.contains(QLatin1String("<AVERBADO>"))) {
        r.tipoRetorno = TTipoRetorno::trAverbado;
        elemento = "AVERBADO";
    } else if (maiusculas.contains(QLatin1String("<TESTE>"))) {
        r.tipoRetorno = TTipoRetorno::trTeste;
        elemento = "TESTE";
    }
    r.XML = resposta;

    const QByteArray utf8 = resposta.toUtf8();
    if (utf8.size() > kTamanhoMaximoRetorno)
        throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro grande demais."));
    pugi::xml_document documento;
    const pugi::xml_parse_result lido = documento.load_buffer(utf8.constData(), size_t(utf8.size()),
                                                              pugi::parse_default | pugi::parse_doctype,
                                                              pugi::encoding_utf8);
    if (!lido)
        throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro ilegível: ")
                                  + QString::fromUtf8(lido.description()));
    for (pugi::xml_node no : documento.children())
        if (no.type() == pugi::node_doctype)
            throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro com declaração DOCTYPE, que não é aceita."));
    const pugi::xml_node resultado = FilhoSemCaixa(documento.document_element(), elemento);
    if (!resultado)
        throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro sem o elemento ")
                                  + QString::fromLatin1(elemento) + QStringLiteral("."));

    r.NumDoc = Campo(resultado, "NUMDOC");
    r.SerieDoc = Campo(resultado, "SERIEDOC");
    r.FilialDoc = Campo(resultado, "FILIALDOC");
    r.CNPJEmissor = Campo(resultado, "CNPJEMISSOR");
    if (r.tipoRetorno != TTipoRetorno::trErroAverbacao) {
        LeProtocolo(FilhoSemCaixa(resultado, "PROTOCOLO"), r);
        return r;
    }
    const pugi::xml_node detalhe = FilhoSemCaixa(resultado, "ERRODETALHE");
    r.CodigoErro = Campo(detalhe, "CODIGO");
    r.ValorEnviado = Campo(detalhe, "VALORENVIADO");
    r.ValorEsperado = Campo(detalhe, "VALORESPERADO");
    r.Limite = Campo(detalhe, "LIMITE");
    r.DescCompletaErro = Campo(detalhe, "DESCCOMPLETA");
    if (r.CodigoErro == u"001") {
        // Kept: error 001 counts as registered, with the protocol the error carries.
        LeProtocolo(FilhoSemCaixa(detalhe, "PROTOCOLO"), r);
        r.tipoRetorno = TTipoRetorno::trAverbado;
    }
    return r;
}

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
