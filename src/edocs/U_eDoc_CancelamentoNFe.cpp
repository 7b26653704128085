// The cancellation core: one NF-e (or NFS-e) or one CT-e cancelled in the
// database and at the manager, the database change kept only when the
// manager confirms, and the final write of a cancelled NF-e.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/RegrasCancelamento.h"
#include "src/edocs/ModoReplicacao.h"
#include "src/edocs/SQLCancelamento.h"
#include "src/edocs/SituacoesCTe.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QTabWidget>

using korva::edoc::TRetornoManager;
namespace regras = korva::edoc::cancelamento;

namespace {

// Takes one document through local checks, a guarded move from authorised to processing, and a
// database cancellation whose transaction stays open during the post to the manager. The NF-e path
// commits only when the situation read back is "C", then records protocol and XML in a second
// transaction; the CT-e path commits unless something throws. Q_cancelamento and Q_CancelamentoCTe
// hold the document's row throughout, and justificativa and cancelamento_nota must be set
// beforehand. Errors from the post are shown and thrown again, which stops the caller's loop.
const QColor kPreto(Qt::black);
const QColor kVerde(Qt::darkGreen);

void Aviso(const QString& Texto) { platform::ui::MessageDlg(Texto, platform::ui::mtWarning, {platform::ui::mbOK}); }
void Erro(const QString& Texto) { platform::ui::MessageDlg(Texto, platform::ui::mtError, {platform::ui::mbOK}); }

// Replaces whatever the shared query held, both SQL and row, so values of the previous document
// must be read before this call. Parametro has to be a parameter name that occurs in Sql.
void Abre(platform::db::Query& Q, const QString& Sql, const char* Parametro, const QVariant& Valor)
{
    Q.Close();
    Q.SetDatabase(&Data_Base());
    Q.SQL().SetText(Sql);
    Q.ParamByName(QString::fromLatin1(Parametro))->SetValue(Valor);
    Q.Open();
}

// A closed query, an empty result and a missing column all give an empty string. That is why a
// document whose row is not found fails the SITUACAO test against "A" and is refused as not
// authorised.
QString TextoCampo(platform::db::Query& Q, const char* Nome)
{
    if (!Q.Active() || Q.IsEmpty())
        return {};
    platform::db::Field* f = Q.FindField(QString::fromLatin1(Nome));
    return f ? f->AsString() : QString();
}

}  // namespace

// Overwrites the whole set of answers at once. They then apply to each document of the run:
// justificativa goes into every NF-e and CT-e post, and CancelamentoNota is the go-ahead that the
// loops and both cancelling methods test.
void TF_eDoc::dadosCancelamento(const QString& Justificativa, const QString& Motivo, int Reimprime,
                                qint64 IdRecepcaoProduto, qint64 SequencialPedidoDestino, bool CancelamentoNota)
{
    justificativa = Justificativa;
    motivo = Motivo;
    reimprime = Reimprime;
    id_recepcao_produto = IdRecepcaoProduto;
    sequencial_pedido_destino = SequencialPedidoDestino;
    cancelamento_nota = CancelamentoNota;
}

// Only the message is taken from the reply, for the log. The situation returned, on which
// cancelarNFe decides to commit, comes from a separate consultarSituacaoNFe call.
TRetornoManager TF_eDoc::validaRetornoCancelamento(const QString& retorno, const QString& chave_acesso, double id_nota)
{
    UltimaMensagemCancelamento = korva::edoc::LeRetornoCancelamento(retorno, cliente_.Delimitador()).mensagem;
    return consultarSituacaoNFe(chave_acesso, id_nota);
}

void TF_eDoc::cancelarNFe(const QString& Chave, double IdNota)
{
    // Read before the move to processing. The same open row later supplies the cancellation date,
    // the series, the number and the access key, so the query must not be reopened in between.
    Abre(Q_cancelamento, regras::SQLCancelamentoNFe(), "ID_NOTA_FISCAL", qint64(IdNota));
    if (TextoCampo(Q_cancelamento, "SITUACAO") != u"A") {
        Aviso(regras::AvisoNFeNaoAutorizada());
        return;
    }
    // The first argument is the CT-e and the second the invoice, with 0 for the one that does not
    // apply; cancelarCTe passes them the other way round. The warning reads Q_MDFeDocumentos
    // straight after the call, so nothing else may use that query in between.
    if (documentoEmMDFeAtivo(0, IdNota)) {
        Aviso(regras::AvisoNFeEmMDFe(TextoCampo(Q_MDFeDocumentos, "DESCRICAO_SITUACAO")));
        return;
    }
    // Re-read under the row's lock: of two clerks cancelling it at once, the
    // second finds it no longer authorised and posts nothing.
    if (!iniciarCancelamentoNFe(qint64(IdNota))) {
        Aviso(regras::AvisoNFeNaoAutorizada());
        return;
    }
    UltimaMensagemCancelamento.clear();
    if (!cancelamento_nota)
        return;
    // The visible page, not the invoice's row, chooses between NFS-e and NF-e. It is read once so
    // that the post and the steps after the commit agree.
    const bool nfse = PaginaVisivel(TabSheetNFSe);
    try {
        exibirLog(QStringLiteral("Configurando Cancelamento..."), kPreto);
        platform::db::Transaction transacao(Data_Base());
        // Runs before the post, so an invoice the database refuses to cancel is never sent to the
        // manager. Until the commit below, the change can still be undone if the manager does not
        // confirm.
        cancelarNFeBanco(qint64(IdNota), Q_cancelamento.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE"))->AsDateTime());
        const QString cnpj = TextoCampo(Q_Parametros, "CNPJ");
        const QString grupo = TextoCampo(Q_Parametros, "EDOC_GRUPO");
        TRetornoManager retorno;
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), kPreto);
        exibirLog(QStringLiteral("Recebendo Retorno..."), kPreto);
        if (nfse) {
            const QString resposta = cliente_.Post(
                QStringLiteral("/ManagerAPIWeb/nfse/cancela"),
                regras::FormularioCancelamentoNFSe(TextoCampo(Q_Parametros, "CIDADE"), TextoCampo(Q_cancelamento, "SERIE"),
                                                   TextoCampo(Q_cancelamento, "NUMERO_DOCUMENTO"), qint64(IdNota), cnpj,
                                                   grupo),
                korva::edoc::ClienteManager::kTempoLimiteLongoMs);
            // An exception here skips the commit, and the transaction's destructor undoes the
            // database cancellation.
            korva::edoc::validaException(resposta, cliente_.Delimitador());
            retorno = validaRetornoCancelamento(resposta, Chave, IdNota);
            // For an NFS-e the situation is set to "C" here, whatever the query returned. A post
            // that gets this far without an exception is therefore committed.
            retorno.situacao = QStringLiteral("C");
            retorno.protocoloCancelamento.clear();
            retorno.dataCancelamento = korva::RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy"));
            UltimaMensagemCancelamento = regras::MensagemCancelamentoNFSe();
        } else {
            const QString resposta =
                cliente_.Post(QStringLiteral("/ManagerAPIWeb/nfe/cancela"),
                              regras::FormularioCancelamentoNFe(Chave, justificativa, cnpj, grupo),
                              korva::edoc::ClienteManager::kTempoLimiteLongoMs);
            korva::edoc::validaException(resposta, cliente_.Delimitador());
            retorno = validaRetornoCancelamento(resposta, Chave, IdNota);
        }
        // Any situation other than exactly "C" undoes the database cancellation. This is not
        // raised as an error: the manager's message is logged and the caller's loop moves on to
        // the next invoice.
        if (retorno.situacao != u"C") {
            transacao.Rollback();
            exibirLog(QString(), kVerde);
        } else {
            // Commits before setarSituacaoNFeCancelada, which opens a transaction of its own. If
            // that call or the one after it throws, the error is still shown and rethrown, but the
            // cancellation in the database stays.
            transacao.Commit();
            if (!nfse) {
                // The transaction just committed ran the database cancellation.
                setarSituacaoNFeCancelada(TextoCampo(Q_cancelamento, "CHAVE_ACESSO"), retorno.protocoloCancelamento,
                                          retorno.dataCancelamento, IdNota, false);
                cancelarFaturamentoSupplierPay(int(IdNota));
            }
            exibirLog(QString(), kVerde);
        }
        exibirLog(UltimaMensagemCancelamento, kVerde);
        UltimaMensagemCancelamento.clear();
    } catch (const std::exception& erro) {
        // The guard has rolled back whatever was not committed.
        const QString texto = korva::edoc::TextoDoErro(erro);
        Erro(regras::ErroCancelamentoNFe(UtilizaNfe() != 0, texto));
        // Thrown again so that the loop in gerenciaCancelamento stops and cancelarFacade restores
        // the marks and logs the text.
        throw platform::Exception(texto);
    }
}

// Test and change are a single UPDATE: the session that finds 'A' changes 1 row and gets true,
// while a later one finds 'P', changes 0 rows and gets false. It commits by itself, so a later
// rollback in cancelarNFe does not bring back 'A'.
bool TF_eDoc::iniciarCancelamentoNFe(qint64 IdNota)
{
    int linhas = 0;
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = "
                                  "trim(current_user) WHERE id_nota_fiscal = :id_nota AND situacao = 'A'");
        q.ParamByName(QStringLiteral("id_nota"))->SetValue(IdNota);
        q.ExecSQL();
        linhas = q.RowsAffected();
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a NFe em processamento\r")
                                  + korva::edoc::TextoDoErro(erro));
    }
    return linhas == 1;
}

// Xml is assigned only after the reply has passed validaException. On any failure it keeps the
// caller's value, which for setarSituacaoNFeCancelada is an empty string.
void TF_eDoc::consultarXmlCancelamentoDestinatario(const QString& Chave, QString& Xml)
{
    try {
        const QString resposta = cliente_.Get(regras::CaminhoXmlCancelamentoDestinatario(Chave),
                                              korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        korva::edoc::validaException(resposta, cliente_.Delimitador());
        Xml = regras::XmlCancelamentoDestinatario(resposta);
    } catch (const std::exception&) {
        // Without it the cancellation is still recorded.
    }
}

// Reuses the row in Q_cancelamento when it already belongs to this invoice, as in the call from
// cancelarNFe, and loads it otherwise. CancelaNoBanco must be false if the database cancellation
// has already been committed, or it would run twice.
void TF_eDoc::setarSituacaoNFeCancelada(const QString& chave_acesso, const QString& numero_protocolo_cancelamento,
                                        const QString& data_cancelamento, double id_nota_fiscal, bool CancelaNoBanco)
{
    const qint64 id = qint64(id_nota_fiscal);
    if (!Q_cancelamento.Active() || Q_cancelamento.IsEmpty()
        || Q_cancelamento.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsLargeInt() != id)
        Abre(Q_cancelamento, regras::SQLCancelamentoNFe(), "ID_NOTA_FISCAL", id);
    QString xml;
    consultarXmlCancelamentoDestinatario(chave_acesso, xml);
    // Opened only after the XML has been fetched, so the wait for the manager does not hold a
    // transaction. With CancelaNoBanco, the cancellation and the update below are kept or dropped
    // together.
    platform::db::Transaction transacao(Data_Base());
    if (CancelaNoBanco)
        cancelarNFeBanco(id, Q_cancelamento.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE"))->AsDateTime());
    // Only the final update runs in replication mode; cancelarNFeBanco above stays outside it.
    korva::edoc::EmModoReplicacao(Data_Base(), [&] {
        platform::db::Query q(&Data_Base());
        q.SQL() << regras::SQLNFeCancelada();
        q.ParamByName(QStringLiteral("XML_CANCELAMENTO"))->SetAsString(xml);
        q.ParamByName(QStringLiteral("NUMERO_PROTOCOLO"))->SetAsString(numero_protocolo_cancelamento);
        q.ParamByName(QStringLiteral("DATA_CANCELAMENTO"))->SetAsString(data_cancelamento);
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetValue(id);
        q.ExecSQL();
    });
    transacao.Commit();
}

// Follows the order of cancelarNFe, with one more refusal for a title already received. Refusals
// warn and return, so the loop goes on to the next CT-e; failures throw and end it.
void TF_eDoc::cancelarCTe(double IdCte)
{
    Abre(Q_CancelamentoCTe, regras::SQLCancelamentoCTe(), "ID_CTE", IdCte);
    if (TextoCampo(Q_CancelamentoCTe, "SITUACAO") != u"A") {
        Aviso(regras::AvisoCTeNaoAutorizado());
        return;
    }
    if (documentoEmMDFeAtivo(IdCte, 0)) {
        Aviso(regras::AvisoCTeEmMDFe(TextoCampo(Q_MDFeDocumentos, "DESCRICAO_SITUACAO")));
        return;
    }
    if (cteComTituloRecebido(IdCte)) {
        Aviso(regras::AvisoCTeComTituloBaixado(TextoCampo(Q_MDFeDocumentos, "DESCRICAO_SITUACAO")));
        return;
    }
    // Authorised to processing under the row's lock: a CT-e another clerk is
    // cancelling is no longer authorised, and is not posted twice.
    if (!korva::edoc::SituacoesCTe(Data_Base()).iniciarCancelamentoCTe(IdCte)) {
        Aviso(regras::AvisoCTeNaoAutorizado());
        return;
    }
    UltimaMensagemCancelamento.clear();
    if (!cancelamento_nota)
        return;
    exibirLog(QStringLiteral("Configurando Cancelamento..."), kPreto);
    const QString chave = TextoCampo(Q_CancelamentoCTe, "CHAVE_ACESSO");
    // A failure anywhere, the database cancellation's own too, rolls it back.
    platform::db::Transaction transacao(Data_Base());
    // Stands outside the try, so its failure reaches cancelarFacade without the error box shown
    // for a failed post. The date travels as text: 5 March 2024, 14:07:09 becomes "2024-03-05
    // 14:07:09".
    cancelarCTeBanco(IdCte, Q_CancelamentoCTe.FieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE"))
                                ->AsDateTime()
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (documentoCTeEmitidoForaSistema(qint64(IdCte)) != 0) {
        // Issued outside the system: nothing goes to the manager, the
        // database cancellation is kept.
        transacao.Commit();
        return;
    }
    try {
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), kPreto);
        exibirLog(QStringLiteral("Recebendo Retorno..."), kPreto);
        const QString resposta = cliente_.Post(
            QStringLiteral("/ManagerAPIWeb/cte/cancela"),
            regras::FormularioCancelamentoCTe(chave, justificativa, TextoCampo(Q_CancelamentoCTe, "FUSO"),
                                              TextoCampo(Q_CancelamentoCTe, "CNPJ"), TextoCampo(Q_Parametros, "EDOC_GRUPO")),
            korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        korva::edoc::validaException(resposta, cliente_.Delimitador());
        // Nothing is tested after this call, so only an exception, from here or from
        // validaException, keeps the commit from happening.
        validaRetornoCancelamentoCTe(resposta, IdCte);
        transacao.Commit();
        setarSituacaoCTeCancelado(IdCte, chave, QStringLiteral("N"));
    } catch (const std::exception& erro) {
        const QString texto = korva::edoc::TextoDoErro(erro);
        // The transaction was declared outside the try and is still open here. Rolling back before
        // the error box keeps it from staying open while the user reads the message.
        transacao.Rollback();
        Erro(regras::ErroCancelamentoCTe());
        throw platform::Exception(texto);
    }
}
