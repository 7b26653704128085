// The coupon's situation: the manager's consult reply read into a result and
// the writers of KORVA_PDV.CUPOM.SITUACAO, each committing on the coupon
// connection on its own.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/nfce/RetornoCupom.h"

using namespace korva::edoc;

namespace {

// Runs one statement in a transaction of its own and commits it before returning, so a caller that
// makes two calls gets two independent commits. A failure at any step, commit included, leaves as
// a platform::Exception whose text is Erro followed by the cause.
void ExecutaNoCupom(platform::db::Database& Banco, const QString& Sql,
                    const std::vector<std::pair<QString, QVariant>>& Params, const QString& Erro)
{
    try {
        platform::db::Transaction transacao(Banco);
        platform::db::Query q(&Banco);
        q.SQL().SetText(Sql);
        for (const auto& [nome, valor] : Params)
            q.ParamByName(nome)->SetValue(valor);
        q.ExecSQL();
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(Erro + TextoDoErro(erro));
    }
}

// Changes only the SITUACAO column, whatever the coupon held before; protocol, date and access key
// stay as they are. The carriage return puts the cause on a line below the caller's message.
void SetaSituacao(platform::db::Database& Banco, double IdCupom, const char* Situacao, const QString& Erro)
{
    ExecutaNoCupom(Banco,
                   QStringLiteral("UPDATE KORVA_PDV.CUPOM SET SITUACAO = :SITUACAO WHERE ID_CUPOM = :ID_CUPOM"),
                   {{QStringLiteral("SITUACAO"), QString::fromLatin1(Situacao)},
                    {QStringLiteral("ID_CUPOM"), qint64(IdCupom)}},
                   Erro + QLatin1Char('\r'));
}

}  // namespace

// The parser gets the description lookup as a callback, so it can ask for the text of a situation
// without knowing the database. The callback uses this form, and descricaoSituacaoNFCe handles its
// own errors, so a failed lookup gives an empty text instead of ending the parse.
TRetornoManager TF_eDoc::interpretarConsultaNFCe(const QString& Retorno, double idCupom)
{
    return cupom::InterpretarConsulta(Retorno, idCupom, cliente_.Delimitador(),
                                      [this](const QString& s) { return descricaoSituacaoNFCe(s); });
}

// Turns the situation of a reply into writes on the coupon. A value outside the branches below,
// such as "C", writes nothing. The setters throw on failure, and what an earlier one committed
// stays.
void TF_eDoc::tratarSituacaoNFCe(const TRetornoManager& Retorno, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    const QString& s = Retorno.situacao;
    const double id = Retorno.id_documento;
    if (s == u"A") {
        setarSituacaoNFCeAutorizada(Retorno);
    } else if (s == u"G") {
        // A denied coupon is first written as authorised, because that is the UPDATE that stores
        // protocol, date and access key; the second call then changes just the situation to "G".
        // In the reverse order the coupon would end as "A".
        setarSituacaoNFCeAutorizada(Retorno);
        setarSituacaoNFCeDenegada(id);
    } else if (s == u"P") {
        setarSituacaoNFCeProcessamento(id);
    } else if (s == u"D") {
        // The discard runs before the coupon goes back to "D", so if it throws, the situation is
        // left untouched.
        DescartarNFCe(id, Retorno.chaveAcesso, mmFita, TipoEnvio);
        setarSituacaoNFCeDigitacao(id);
    } else if (s.isEmpty() || s == u"R" || s == u"ENVIADA" || s == u"RECEBIDA" || s == u"REGISTRADA") {
        // An empty situation and the intermediate ones listed here return the coupon to "D", the
        // situation from which a send can start.
        setarSituacaoNFCeDigitacao(id);
    }
}

// Situation, protocol, date and key go in one UPDATE, so they are stored together or not at all.
// The date is read day first with a 24-hour clock, and timestamp(0) keeps it to whole seconds.
void TF_eDoc::setarSituacaoNFCeAutorizada(const TRetornoManager& Retorno)
{
    // The manager writes the date in the local form; empty: now.
    ExecutaNoCupom(BancoCupom(), QStringLiteral(R"SQL(UPDATE KORVA_PDV.CUPOM
   SET SITUACAO = 'A', NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO,
       DATA_AUTORIZACAO = COALESCE(to_timestamp(CAST(:DATA_AUTORIZACAO AS varchar), 'DD/MM/YYYY HH24:MI:SS')::timestamp(0), korva.agora()),
       CHAVE_ACESSO = :CHAVE_ACESSO
 WHERE ID_CUPOM = :ID_CUPOM)SQL"),
                   {{QStringLiteral("NUMERO_PROTOCOLO"), Retorno.protocolo},
                    {QStringLiteral("DATA_AUTORIZACAO"), Retorno.dataAutorizacao.trimmed()},
                    {QStringLiteral("CHAVE_ACESSO"), Retorno.chaveAcesso},
                    {QStringLiteral("ID_CUPOM"), qint64(Retorno.id_documento)}},
                   QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "));
}

// Expects setarSituacaoNFCeAutorizada to have run first when the protocol and key of the denial
// are to be kept, since it writes neither.
void TF_eDoc::setarSituacaoNFCeDenegada(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "G", QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!"));
}

void TF_eDoc::setarSituacaoNFCeProcessamento(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "P",
                 QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!"));
}

// Protocol, date and key already stored on the coupon are not cleared here.
void TF_eDoc::setarSituacaoNFCeDigitacao(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "D", QStringLiteral("Problemas ao setar a situação da NFCe para Digitação"));
}

// No branch of tratarSituacaoNFCe leads to "B"; a caller has to choose it explicitly.
void TF_eDoc::setarSituacaoNFCeNaoTransmitida(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "B",
                 QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido"));
}

// The text comes from a database function, cut to 100 characters. An error is shown as a warning
// and gives an empty string, so callers do not need to catch anything from the query.
QString TF_eDoc::descricaoSituacaoNFCe(const QString& Situacao)
{
    try {
        platform::db::Query q(&BancoCupom());
        q.SQL().SetText(QStringLiteral(
            "SELECT substr(KORVA_PDV.DESCRICAO_SITUACAO(CAST(:SITUACAO AS varchar)), 1, 100) DESCRICAO"));
        q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(Situacao);
        q.Open();
        return q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + TextoDoErro(erro),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return {};
    }
}
