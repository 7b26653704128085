#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Rules of the trip-monitoring integration that need neither database nor
// network: the checks before an action, the token's validity, the JSON
// lookup, the texts and situations of the integration log and the error
// texts of the replies.
namespace korva::integracoes::viagens {

// What the checks before an action read: the company's parameters, the
// romaneio's status as read when the action started, and its orders.
struct EstadoValidacao {
    QString layout;          // LAYOUT_INTEGRACAO: "T", "P", "X"...
    QString acao;            // "Envia", "Resolve", "Cancela"...
    int status = 0;          // STATUS_MONITORAMENTO, null read as 0
    bool possuiApi = false;  // the layout's API key is filled in
    bool possuiPgr = false;  // CODIGO_PGR_PADRAO is filled in ("T")
    // "P": the first order of the romaneio without route id, if any.
    std::optional<QString> pedidoSemRota;
    // "P": whether some order of the romaneio carries a point of interest.
    bool possuiPoi = false;
    // "P": the order named by the point-of-interest message.
    QString pedidoReferencia;
};

// The red lines of every failing check, in order; empty when the action may go on.
QStringList ValidaParametrizacao(const EstadoValidacao& estado);

// Minutes a bearer token lasts after the last logged call of "Authenticate".
inline constexpr int ValidadeTokenMinutos = 120;

// The pointer as the log writes it: "dd/MM/yyyy hh:mm:ss", local time.
QString FormataPonteiro(const QDateTime& momento);

// A stored token may be reused when it is not empty and the time is not
// later than the pointer plus 120 minutes; an unreadable pointer means expired.
bool TokenValido(const QString& token, const QString& ponteiro, const QDateTime& agora);

// Value, as text, of the first non-empty member of that name (trimmed,
// without case), searched depth first through objects and the first element
// of arrays; '' when the text is not a JSON object, or an array on the way
// does not start with an object. A text nested deeper than
// json::ProfundidadeMaxima raises json::ErroRespostaProfunda.
QString getCamposJsonString(const QString& texto, const QString& value);

// The identifier of a log row: the caller's text followed by the operation word.
QString IdentificadorLog(const QString& identificador, int operacao);

struct SituacaoLog {
    QString situacao;
    int resolve = 1;
};
// "Integração Concluida" for 2xx, the pending situations for 300-414,
// 500-511 and 999, "ERRO DESCONHECIDO" for anything else.
SituacaoLog SituacaoDoStatus(int statusCode);

// MENSAGEM_RETORNO: the last call's "Sucesso"/"Falha" on "T", otherwise the
// reply cut at 2000 characters.
QString MensagemRetornoLog(const QString& layout, const QString& msgRetorno, const QString& jsonRetorno);

// The route-return resource keeps its pointer: it is the start of the next read.
bool MovePonteiro(const QString& nomeRecurso);

// The text of a 4xx reply; nothing for any other status.
std::optional<QString> TextoErroHTTP(int statusCode);

// The line and log text of a failure caught by "Envia" or "Envia Carga":
// the communication texts by the last reply's status (404 counts only for
// "Envia"), otherwise the message, a silent abort giving ''.
QString TextoFalhaEnvio(int statusUltimaResposta, const QString& mensagem, bool abortoSilencioso,
                        bool contaNaoEncontrado);

// The body or reply with the values of those members replaced, so that
// credentials never reach the log; a text that is not a JSON object stays.
QString MascaraCampos(const QString& json, const QStringList& campos);

}  // namespace korva::integracoes::viagens
