// Coupons left in processing with the manager brought to a final situation:
// resolve, resend, consult and discard, as the point of sale drives them.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/edocs/nfce/RegrasResolveNFCe.h"

#include <QCoreApplication>
#include <QTextEdit>

using korva::edoc::TRetornoManager;
using korva::edoc::TTipoEnvioNFCe;
namespace nfce = korva::edoc::nfce;

namespace {

const QString kTraco = QStringLiteral("----------------------------------------");
const QString kCamposConsulta = QStringLiteral(
    "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario");

void CorDaFita(QTextEdit* Fita, const QColor& Cor, bool Negrito)
{
    if (!Fita)
        return;
    Fita->setTextColor(Cor);
    Fita->setFontWeight(Negrito ? QFont::Bold : QFont::Normal);
}

bool EhNFe(TTipoEnvioNFCe TipoEnvio) { return TipoEnvio != TTipoEnvioNFCe::teNFCE; }

}  // namespace

TRetornoManager TF_eDoc::consultarNFePorChave(const QString& Chave, bool NFe, double Id)
{
    const QString caminho = QStringLiteral("/ManagerAPIWeb/") + (NFe ? QStringLiteral("nfe") : QStringLiteral("nfce"))
                            + QStringLiteral("/consulta?limite=1&") + kCamposConsulta + QStringLiteral("&Visao=")
                            + (NFe ? QStringLiteral("TspdNFe") : QStringLiteral("TspdNFCe")) + QStringLiteral("&Filtro=chave=")
                            + korva::edoc::CodificaUrl(Chave);
    TRetornoManager r = interpretarConsultaNFCe(Cliente().Get(caminho), Id);
    r.descricaoRetorno = nfce::DescricaoAutorizacao(r.descricaoRetorno, r.codigoRetorno, NFe);
    return r;
}

QString TF_eDoc::resolverNFCeManager(const QString& Chave, bool NFe)
{
    return Cliente().Post(QStringLiteral("/ManagerAPIWeb/") + (NFe ? QStringLiteral("nfe") : QStringLiteral("nfce")) + QStringLiteral("/resolve"),
                          {QStringLiteral("chaveNota=") + korva::edoc::CodificaUrl(Chave)},
                          korva::edoc::ClienteManager::kTempoLimiteLongoMs);
}

QString TF_eDoc::descartarNFCeManager(const QString& Chave, bool NFe)
{
    try {
        const QString r =
            Cliente().Post(QStringLiteral("/ManagerAPIWeb/") + (NFe ? QStringLiteral("nfe") : QStringLiteral("nfce")) + QStringLiteral("/descarta"),
                           {QStringLiteral("chaveNota=") + korva::edoc::CodificaUrl(Chave)},
                           korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        korva::edoc::validaException(r, Cliente().Delimitador());
        return r;
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao descartar no Manager e-Doc! ")
                                  + korva::edoc::TextoDoErro(erro));
    }
}

QString TF_eDoc::ResolverNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kTraco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando a ") + nfce::NomeDocumento(TipoEnvio) + QStringLiteral("..."), mmFita,
                     0);
    TRetornoManager r = consultarNFePorChave(chave_Acesso, EhNFe(TipoEnvio), id_cupom);
    QString resultado;
    try {
        try {
            if (!nfce::SituacaoResolvivel(r.situacao)) {
                RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, "
                                                "Enviado ou Recebido podem ser resolvidos!"),
                                 mmFita, id_cupom);
            } else {
                RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, id_cupom);
                QCoreApplication::processEvents();
                const QString resposta = resolverNFCeManager(chave_Acesso, EhNFe(TipoEnvio));
                QCoreApplication::processEvents();
                resultado = nfce::ReplaceCaracteres(resposta);
                korva::edoc::validaException(resultado, Cliente().Delimitador());
                r = consultarNFePorChave(chave_Acesso, EhNFe(TipoEnvio), id_cupom);
                tratarSituacaoNFCe(r, mmFita, TipoEnvio);
                RegistrarLogNFCe(r.descricaoRetorno, mmFita, id_cupom);
            }
        } catch (const std::exception& erro) {
            const QString texto = korva::edoc::TextoDoErro(erro);
            CorDaFita(mmFita, Qt::red, true);
            RegistrarLogNFCe(QStringLiteral("   ") + texto, mmFita, id_cupom);
            CorDaFita(mmFita, Qt::black, false);
            exceptionStandBy = nfce::FalhaStandBy(texto);
            if (nfce::DescartaAposFalhaResolve(texto))
                DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
            setarSituacaoNFCeDigitacao(id_cupom);
        }
    } catch (...) {
        CorDaFita(mmFita, Qt::black, false);
        RegistrarLogNFCe(kTraco, mmFita, id_cupom);
        throw;
    }
    RegistrarLogNFCe(kTraco, mmFita, id_cupom);
    return resultado;
}

bool TF_eDoc::ReenviarNFCe(double idCupom, QTextEdit* mmFita, const korva::edoc::TFormaEmissao& FormaEmissaoSelecionada,
                           const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente,
                           korva::edoc::FonteTX2NFCe& Fonte)
{
    platform::db::Query cupom(&BancoCupom());
    cupom.SQL() << QStringLiteral(
        "SELECT situacao, chave_acesso, numero_cupom, criacao_user, tipo_emissao_nfce, situacao_cupom_ignorado "
        "FROM korva_pdv.cupom WHERE id_cupom = :p_id_cupom");
    cupom.ParamByName(QStringLiteral("p_id_cupom"))->SetAsFloat(idCupom);
    cupom.Open();
    const QString chave = cupom.FieldByName(QStringLiteral("chave_acesso"))->AsString().trimmed();
    const QString situacao = cupom.FieldByName(QStringLiteral("situacao"))->AsString();
    const QString ignorado = cupom.FieldByName(QStringLiteral("situacao_cupom_ignorado"))->AsString();
    if (chave.isEmpty())
        return false;

    const bool nfe = EhNFe(TipoEnvio);
    TRetornoManager r = consultarNFePorChave(chave, nfe, idCupom);
    const QString consultada = r.situacao;
    if (consultada == u"A") {
        if (situacao != u"A") {
            RegistrarLogNFCe(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a "
                                            "atualização da situação no sistema."),
                             mmFita, idCupom);
            setarSituacaoNFCeAutorizada(r);
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    }
    if (consultada == u"C") {
        RegistrarLogNFCe(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização "
                                        "da situação no sistema."),
                         mmFita, idCupom);
        if (situacao != u"C") {
            platform::db::Transaction transacao(BancoCupom());
            setarSituacaoNFCeCancelada(r.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName, idCupom);
            transacao.Commit();
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return false;
    }
    if (consultada == u"RECEBIDA" || consultada == u"ENVIADA" || consultada == u"REGISTRADA" || consultada == u"P") {
        const QString resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        if (docPendente == 1)
            TratarRejeicaoManagerNFCe(resposta, idCupom);
        r = consultarNFePorChave(chave, nfe, idCupom);
        tratarSituacaoNFCe(r, mmFita, TipoEnvio);
        return r.situacao == u"A";
    }
    if (!consultada.isEmpty()) {
        r = consultarNFePorChave(chave, nfe, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        return !r.descricaoRetorno.toUpper().contains(QLatin1String("EXCEPTION"));
    }
    // The manager does not know the key.
    if (situacao == u"P")
        setarSituacaoNFCeDigitacao(idCupom);
    if (ignorado != u"N" || situacao != u"I")
        return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio, Fonte);
    setarSituacaoNFCeNaoTransmitida(idCupom);
    RegistrarLogNFCe(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"), mmFita, idCupom);
    return false;
}

TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, QTextEdit* mmFita,
                                       TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kTraco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    const TRetornoManager r = consultarNFePorChave(chave_Acesso, EhNFe(TipoEnvio), id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(kTraco, mmFita, 0);
    return r;
}

void TF_eDoc::DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kTraco, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + nfce::NomeDocumento(TipoEnvio) + QStringLiteral("..."), mmFita,
                     id_cupom);
    const QString resposta = descartarNFCeManager(chave_Acesso, EhNFe(TipoEnvio));
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    RegistrarLogNFCe(kTraco, mmFita, id_cupom);
}

void TF_eDoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    if (!nfce::LimpaResolucaoContingencia(retorno))
        return;
    platform::db::Transaction transacao(BancoCupom());
    platform::db::Query q(&BancoCupom());
    q.SQL() << QStringLiteral("UPDATE korva_pdv.cupom SET resolver_contingencia_offline = 0 "
                              "WHERE id_cupom = :id_cupom AND resolver_contingencia_offline = 1");
    q.ParamByName(QStringLiteral("id_cupom"))->SetAsFloat(idCupom);
    q.ExecSQL();
    transacao.Commit();
}
