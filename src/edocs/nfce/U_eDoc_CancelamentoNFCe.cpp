// Cancelling an authorised point-of-sale coupon with the manager and in the
// coupon table, in one transaction of the coupon connection, and voiding
// ranges of coupon numbers.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/edocs/nfce/RegrasCancelamentoNFCe.h"
#include "src/edocs/nfce/RegrasResolveNFCe.h"
#include "src/edocs/nfce/SQLTagsNFCe.h"

#include <QTextEdit>

using korva::edoc::TRetornoManager;
using korva::edoc::TTipoEnvioNFCe;
namespace fita = korva::edoc::fita;
namespace nfce = korva::edoc::nfce;

namespace {

// Opens and closes the block that one cancellation writes to the log and the tape.
const QString kTraco = QStringLiteral("----------------------------------------");
// Shared by the two checks in CancelarNFCe, the quick one before the transaction and the one under
// the row lock, so the user reads the same warning whichever refuses.
const QString kAvisoNaoAutorizado = QStringLiteral(
    "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!");

}  // namespace

// Reads one column of the parameter row that is already loaded. It doesn't open the query: a
// closed query, a query without rows and a column the query doesn't have all give an empty string,
// so callers can't tell these cases apart from an empty parameter.
QString TF_eDoc::ParametroCupom(const QString& Coluna)
{
    // The parameters live in a different query when the connection type is tcDBE. Both must offer
    // the same column names for callers to work on either.
    platform::db::Query& q = FtipoConexao == korva::edoc::TTipoConexao::tcDBE ? Q_Parametros_NFCe_DBE : Q_Parametros;
    if (!q.Active() || q.IsEmpty())
        return {};
    // FindField gives a null pointer for an unknown column, hence the test before AsString.
    const platform::db::Field* campo = q.FindField(Coluna);
    return campo ? campo->AsString() : QString();
}

// Tells whether the till that issued the coupon has a closing dated at or after the coupon's
// creation. For a coupon of 14:00, a closing at 22:00 that day counts and one at 08:00 doesn't.
// One matching row is enough, so the query stops at the first.
bool TF_eDoc::existeFechamentoCaixa(double idCupom)
{
    platform::db::Query q(&BancoCupom());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_PDV.CUPOM C
  JOIN KORVA_PDV.FECHAMENTO F ON F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA
 WHERE C.ID_CUPOM = :ID_CUPOM
 LIMIT 1)SQL"));
    // Ids arrive as double and are bound as 64-bit integers; a double holds whole numbers exactly
    // up to 2^53.
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
    q.Open();
    return !q.IsEmpty();
}

// Marks the coupon as cancelled and resets the sent flag of its receipts with two updates. Nothing
// is committed here: the caller must hold the transaction on the coupon connection, so that both
// updates are undone together if the manager doesn't confirm.
void TF_eDoc::setarSituacaoNFCeCancelada(const QString& DataCancelamento, const QString& Motivo, const QString& Usuario,
                                         double idCupom)
{
    // The user is the coupon connection's own: the caller's text names
    // nobody the database knows.
    Q_UNUSED(Usuario);
    platform::db::Query q(&BancoCupom());
    // The date must come as day/month/year with a 24-hour time. An empty text becomes NULL through
    // nullif, and to_timestamp then gives NULL.
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_PDV.CUPOM
   SET SITUACAO = 'C',
       CANCELAMENTO_DATA = to_timestamp(nullif(:DATA, ''), 'DD/MM/YYYY HH24:MI:SS'),
       CANCELAMENTO_MOTIVO = :MOTIVO,
       CANCELAMENTO_USER = korva.usuario(),
       SITUACAO_WS_OFFLINE = 'P'
 WHERE ID_CUPOM = :ID_CUPOM)SQL"));
    // Trimming makes a date of spaces only count as empty, which the nullif above turns into NULL.
    q.ParamByName(QStringLiteral("DATA"))->SetAsString(DataCancelamento.trimmed());
    q.ParamByName(QStringLiteral("MOTIVO"))->SetAsString(Motivo);
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
    q.ExecSQL();
    platform::db::Query r(&BancoCupom());
    r.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_PDV.CUPOM_RECEBIMENTO
   SET RECEBIMENTO_ENVIADO = 0
 WHERE ID_CUPOM = :ID_CUPOM
   AND EXISTS (SELECT 1 FROM KORVA_PDV.FORMA_PAGAMENTO
                WHERE ATIVO = 1 AND CODIGO_FORMA_PGTO_SEFAZ = '05'))SQL"));
    r.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
    r.ExecSQL();
}

// Asks the manager to cancel the coupon and copies its reply into a TRetornoManager. The situacao
// field isn't filled here, so a caller that needs to know whether the coupon is now cancelled has
// to consult it afterwards.
TRetornoManager TF_eDoc::cancelarNFCeManager(const QString& Chave, const QString& Justificativa,
                                             TTipoEnvioNFCe TipoEnvio)
{
    const QString resposta = Cliente().Post(
        QStringLiteral("/ManagerAPIWeb/") + nfce::RotaManager(TipoEnvio) + QStringLiteral("/cancela"),
        nfce::FormularioCancelamento(Chave, Justificativa, ParametroCupom(QStringLiteral("CNPJ")),
                                     ParametroCupom(QStringLiteral("EDOC_GRUPO"))),
        korva::edoc::ClienteManager::kTempoLimiteLongoMs);
    // Runs before the reply is parsed, so an error raised here skips the parsing and goes straight
    // to the caller.
    korva::edoc::validaException(resposta, Cliente().Delimitador());
    const nfce::RetornoEvento e = nfce::InterpretarRetornoEvento(resposta, Cliente().Delimitador());
    TRetornoManager r;
    r.protocoloCancelamento = e.protocolo;
    r.codigoRetorno = e.codigoRetorno;
    r.descricaoRetorno = e.descricaoRetorno;
    r.retorno_completo = e.retornoCompleto;
    return r;
}

// Stores the cancellation protocol as a step of the caller's transaction. An error is thrown again
// with a text that names this step; CancelarNFCe catches it and rolls back the status change too.
void TF_eDoc::gravarProtocoloCancelamentoNFCe(const QString& Protocolo, double idCupom)
{
    try {
        platform::db::Query q(&BancoCupom());
        q.SQL().SetText(QStringLiteral(
            "UPDATE KORVA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("PROTOCOLO"))->SetAsString(Protocolo);
        q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
        q.ExecSQL();
    } catch (const std::exception& erro) {
        throw platform::Exception(
            QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: ")
            + korva::edoc::TextoDoErro(erro));
    }
}

// Cancels one coupon in a fixed order: check the status, lock the row, refuse if the till is
// closed, update the table, ask the manager, consult the result, then commit or roll back. The
// commit happens only when the consultation answers situation C. Errors raised inside the
// transaction are shown, logged and followed by Abort.
void TF_eDoc::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                           QTextEdit* mmFita, const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    const auto log = [&](const QString& linha) { RegistrarLogNFCe(linha, mmFita, id_Cupom); };
    const QString documento = nfce::NomeDocumento(TipoEnvio);
    log(kTraco);
    log(QStringLiteral("Cancelando ") + documento + QStringLiteral("..."));

    // The helpers called below each ask BancoCupom() for their connection. Their statements belong
    // to this transaction only while that is the same connection as this one.
    platform::db::Database& banco = BancoCupom();
    // This query is a member reused from call to call, so it is closed before its connection and
    // SQL are replaced.
    Q_Cancelamento_NFCe.Close();
    Q_Cancelamento_NFCe.SetDatabase(&banco);
    Q_Cancelamento_NFCe.Name = QStringLiteral("Q_Cancelamento_NFCe");
    Q_Cancelamento_NFCe.SQL().SetText(korva::edoc::sql::CancelamentoCupom());
    Q_Cancelamento_NFCe.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetValue(qint64(id_Cupom));
    Q_Cancelamento_NFCe.Open();
    // A first check without a lock, which refuses most wrong coupons before a transaction is
    // opened. IsEmpty comes first so that no field is read when the coupon isn't found.
    const bool autorizado = !Q_Cancelamento_NFCe.IsEmpty()
                            && Q_Cancelamento_NFCe.FieldByName(QStringLiteral("SITUACAO"))->AsString() == u"A";
    if (!autorizado) {
        platform::ui::MessageDlg(kAvisoNaoAutorizado, platform::ui::mtWarning, {platform::ui::mbOK});
        fita::Preto(mmFita);
        log(kTraco);
        return;
    }
    const QString chaveCupom = Q_Cancelamento_NFCe.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();

    // Delays the Abort until the transaction object is gone and the closing line is on the tape.
    bool abortar = false;
    {
        platform::db::Transaction transacao(banco);
        try {
            // A second session cancelling the same coupon waits here for the
            // first one's commit and then finds it no longer authorised.
            if (!cupomAindaAutorizado(id_Cupom)) {
                transacao.Rollback();
                platform::ui::MessageDlg(kAvisoNaoAutorizado, platform::ui::mtWarning, {platform::ui::mbOK});
            } else {
                // Tested once the row is locked and before anything is changed or sent. The
                // exception lands in the catch below, which shows the text and rolls back.
                if (existeFechamentoCaixa(id_Cupom))
                    throw platform::Exception(QStringLiteral("Fechamento de caixa já realizado."));
                // The table is updated before the manager is called, so a database error here
                // stops the cancellation while nothing has been sent yet.
                setarSituacaoNFCeCancelada(nfce::DataCancelamento(fDataServidor()), Justificativa, UserName, id_Cupom);
                TRetornoManager r = cancelarNFCeManager(chaveCupom, Justificativa, TipoEnvio);
                // Kept because r is replaced by the consultation below, while the failure line on
                // the tape has to show the answer to the cancellation itself.
                const QString textoCancelamento = r.descricaoRetorno;
                // A CF-e is not consulted here: it stays without a situation.
                if (TipoEnvio == TTipoEnvioNFCe::teNFCE || TipoEnvio == TTipoEnvioNFCe::TeNFE)
                    r = consultarNFePorChave(chave_Acesso, TipoEnvio != TTipoEnvioNFCe::teNFCE, id_Cupom);
                // The consulted situation decides, not the return code of the cancellation.
                // Anything but C undoes the updates made above.
                if (r.situacao != u"C") {
                    fita::Vermelho(mmFita);
                    log(QStringLiteral("   ") + textoCancelamento);
                    transacao.Rollback();
                } else {
                    // At this point r holds the consultation's result, so the protocol stored is
                    // the one the consultation returned.
                    gravarProtocoloCancelamentoNFCe(r.protocoloCancelamento, id_Cupom);
                    fita::Verde(mmFita);
                    log(QStringLiteral("   Evento Registrado e Vinculado a ") + documento + QStringLiteral("!"));
                    transacao.Commit();
                }
            }
        } catch (const std::exception& erro) {
            const QString texto = korva::edoc::TextoDoErro(erro);
            platform::ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + texto,
                                     platform::ui::mtError, {platform::ui::mbOK});
            // The exception may come after a Rollback or Commit has already ended the transaction,
            // for instance from a log call, and then there is nothing left to roll back.
            if (transacao.Active())
                transacao.Rollback();
            fita::Vermelho(mmFita);
            log(QStringLiteral("   ") + texto);
            abortar = true;
        }
    }
    fita::Preto(mmFita);
    log(kTraco);
    if (abortar)
        platform::Abort();
}

// Sends the number range NotaIni to NotaFin of one series and returns the manager's raw reply,
// unchecked. The year comes from the server's date, not from the workstation's clock.
QString TF_eDoc::inutilizarNFCeManager(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                       const QString& motivo, TTipoEnvioNFCe TipoEnvio)
{
    return Cliente().Post(QStringLiteral("/ManagerAPIWeb/") + nfce::RotaManager(TipoEnvio) + QStringLiteral("/inutiliza"),
                          nfce::FormularioInutilizacao(nfce::AnoInutilizacao(ServerDate()), Serie, NotaIni, NotaFin,
                                                       ParametroCupom(QStringLiteral("CNPJ")), motivo),
                          korva::edoc::ClienteManager::kTempoLimiteLongoMs);
}

// Voids a number range and returns the parsed reply. With MostrarExcecao false the reply isn't
// validated here, so the caller has to look at codigoRetorno itself.
TRetornoManager TF_eDoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                        const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    const QString resposta = inutilizarNFCeManager(Serie, NotaIni, NotaFin, motivo, TipoEnvio);
    const nfce::RetornoEvento e = nfce::InterpretarRetornoEvento(resposta, Cliente().Delimitador());
    TRetornoManager r;
    // A voiding fills protocolo, whereas cancelarNFCeManager puts the same parsed value in
    // protocoloCancelamento.
    r.protocolo = e.protocolo;
    r.codigoRetorno = e.codigoRetorno;
    r.descricaoRetorno = e.descricaoRetorno;
    r.retorno_completo = e.retornoCompleto;
    if (MostrarExcecao)
        nfce::validarRetornoInutilizacao(resposta, Cliente().Delimitador());
    return r;
}
