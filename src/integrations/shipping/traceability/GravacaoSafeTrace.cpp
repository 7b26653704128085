/*
 * Writes what a remittance leaves in the database: the XML of the load list, the XML of each
 * order, the situation of the load list and, on failure, a notification. GravaXMLSafeTrace turns
 * all objects into text first and only then opens the transaction that stores them. The situation
 * is changed separately by AtualizaSituacaoSafeTrace, once the outcome of a sending is known.
 * NotificarFalhaSafeTrace keeps its own errors to itself, because it is called while another error
 * is being handled.
 */
#include "src/integrations/shipping/traceability/GravacaoSafeTrace.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/api/Notificacoes.h"
#include "src/integrations/notificacoes/GravacaoNotificacao.h"
#include "src/integrations/shipping/traceability/XMLSafeTrace.h"


namespace korva::integracoes::rastreabilidade {

using platform::db::Query;

namespace {

// The cast comes first because QString::number on a double would write 1234567 as "1.23457e+06".
QString NumeroTexto(double valor) { return QString::number(static_cast<qint64>(valor)); }

// The load list's text: its row rewritten, or a new one.
void GravaTextoRomaneio(qint64 sequencialRomaneio, const QString& texto)
{
    Query atualiza(&BancoCompartilhado());
    // SITUACAO and ENVIADO_MANUAL are left out, so a rewritten row keeps the values it had.
    atualiza.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.SAFETRACE
   SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = korva.agora(), USUARIO_GERACAO = korva.usuario()
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)SQL"));
    atualiza.ParamByName(QStringLiteral("XML_REMESSA"))->SetAsString(texto);
    atualiza.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencialRomaneio);
    atualiza.ExecSQL();
    // The count of changed rows tells whether the load list had one. Zero leads on to the insert,
    // which also gives SITUACAO and ENVIADO_MANUAL their first values.
    if (atualiza.RowsAffected() > 0)
        return;
    Query insere(&BancoCompartilhado());
    insere.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.SAFETRACE
    (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)
VALUES (nextval('korva_ven.sq_safetrace'), :SEQUENCIAL_ROMANEIO, :XML_REMESSA, korva.agora(), korva.usuario(), 'E', 0))SQL"));
    insere.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencialRomaneio);
    insere.ParamByName(QStringLiteral("XML_REMESSA"))->SetAsString(texto);
    insere.ExecSQL();
}

// An order's text, keyed by the order as text.
void GravaTextoPedido(const QString& sequencialPedido, const QString& texto)
{
    Query atualiza(&BancoCompartilhado());
    // Same update-then-insert pattern as for the load list, here in the table that
    // EnviaXMLPedidoSafeTrace reads its text from.
    atualiza.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.SAFETRACE_PEDIDO
   SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = korva.agora(), USUARIO_GERACAO = korva.usuario()
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)SQL"));
    atualiza.ParamByName(QStringLiteral("XML_REMESSA"))->SetAsString(texto);
    // Set as a string because the key of this table is text, while the load list's key above is a
    // number.
    atualiza.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsString(sequencialPedido);
    atualiza.ExecSQL();
    if (atualiza.RowsAffected() > 0)
        return;
    Query insere(&BancoCompartilhado());
    insere.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.SAFETRACE_PEDIDO
    (ID_SAFETRACE_PEDIDO, SEQUENCIAL_PEDIDO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)
VALUES (nextval('korva_ven.sq_safetrace_pedido'), :SEQUENCIAL_PEDIDO, :XML_REMESSA, korva.agora(), korva.usuario(),
        'E', 0))SQL"));
    insere.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsString(sequencialPedido);
    insere.ParamByName(QStringLiteral("XML_REMESSA"))->SetAsString(texto);
    insere.ExecSQL();
}

QString Texto(const Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome))->AsString(); }

}  // namespace

void GravaXMLSafeTrace(const romaneio& objeto, double SequencialRomaneio)
{
    // One object serves both roles: its orders make up the load list's text and are also stored
    // one by one.
    GravaXMLSafeTrace(objeto, objeto, SequencialRomaneio);
}

// The two objects differ when orders are handled one at a time. On the second of orders 10 and 11,
// objeto holds 11 alone and CopiaRomaneio holds both, so the load list's row gets both and only
// 11's row is written.
void GravaXMLSafeTrace(const romaneio& objeto, const romaneio& CopiaRomaneio, double SequencialRomaneio)
{
    QString textoRomaneio;
    std::vector<QString> textosPedidos;
    // All texts are made before the transaction starts, so an object that cannot be turned into
    // XML leaves the tables untouched and gets its own message.
    try {
        textoRomaneio = GeraXMLSafeTrace(CopiaRomaneio);
        for (const pedido& p : objeto.pedidos)
            textosPedidos.push_back(GeraXMLSafeTrace(p));
    } catch (const std::exception& erro) {
        throw platform::Exception(
            QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ")
            + QString::fromUtf8(erro.what()));
    }
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        GravaTextoRomaneio(static_cast<qint64>(SequencialRomaneio), textoRomaneio);
        // textosPedidos was filled in the order of objeto.pedidos, so the same index pairs an
        // order with its text. A change to one loop has to be made in the other.
        for (size_t i = 0; i < objeto.pedidos.size(); ++i)
            GravaTextoPedido(objeto.pedidos[i].numeroPedido, textosPedidos[i]);
        // Reached only when the load list and every order were written; an exception before it
        // skips the commit.
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ")
                                  + QString::fromUtf8(erro.what()));
    }
}

void AtualizaEnvioSafeTrace(const QString& Situacao, double SequencialRomaneio)
{
    AtualizaSituacaoSafeTrace(Situacao, SequencialRomaneio);
}

void AtualizaSituacaoSafeTrace(const QString& Situacao, double SequencialRomaneio)
{
    Query q(&BancoCompartilhado());
    // Only "E" stamps the date and user of the sending. Another letter, such as the "P" set after
    // a failure, leaves the stamps of an earlier sending in place.
    if (Situacao == QLatin1String("E"))
        q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.SAFETRACE
   SET SITUACAO = :SITUACAO, DATA_ENVIO = korva.agora(), USUARIO_ENVIO = korva.usuario()
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)SQL"));
    else
        q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.SAFETRACE SET SITUACAO = :SITUACAO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)SQL"));
    q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(Situacao);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(static_cast<qint64>(SequencialRomaneio));
    // An update that finds no row is not treated as an error.
    q.ExecSQL();
}

QString MensagemFalhaSafeTrace(const QString& Mensagem, const QString& Retorno, double SequencialRomaneio)
{
    QString corpo = Mensagem.isEmpty()
                        ? QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio "
                                         "<SEQUENCIAL_ROMANEIO>.")
                        : Mensagem;
    // The reply is added before the marker is replaced, so a marker inside the reply is filled in
    // as well. Nothing is put between the two: "Romaneio <sequencial_romaneio>: " with the reply
    // "FALHA" and number 51 gives "Romaneio 51: FALHA".
    corpo += Retorno;
    corpo.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), NumeroTexto(SequencialRomaneio), Qt::CaseInsensitive);
    return corpo;
}

void NotificarFalhaSafeTrace(const QString& Destinatario, const QString& Retorno, double SequencialRomaneio,
                             double IdAutoTexto, double CodigoEmpresa)
{
    // The sender calls this inside its own catch block and raises the real reason afterwards. An
    // exception leaving here would take the place of that reason, so it ends in a dialog.
    try {
        Query texto(&BancoCompartilhado());
        texto.SQL().SetText(QStringLiteral(R"SQL(SELECT PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, AT.ASSUNTO, AT.MENSAGEM
  FROM KORVA.AUTO_TEXTO AT
  JOIN KORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO
 WHERE AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO)SQL"));
        texto.ParamByName(QStringLiteral("ID_AUTO_TEXTO"))->SetAsInteger(static_cast<qint64>(IdAutoTexto));
        texto.Open();

        Query remessa(&BancoCompartilhado());
        remessa.SQL().SetText(QStringLiteral(
            "SELECT ID_SAFETRACE FROM KORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
            "ORDER BY ID_SAFETRACE LIMIT 1"));
        remessa.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            ->SetAsInteger(static_cast<qint64>(SequencialRomaneio));
        remessa.Open();

        auto n = std::make_shared<TNotificacoes>();
        // The notice points to the load list's row with the lowest ID_SAFETRACE, or carries the
        // key "0" when nothing was stored, as when the failure came before the first text was
        // saved.
        n->chave = remessa.IsEmpty() ? QStringLiteral("0") : Texto(remessa, "ID_SAFETRACE");
        n->tabela = QStringLiteral("KORVA_VEN.SAFETRACE");
        n->remetente = Texto(texto, "REMETENTE_DEFAULT");
        n->destinatario = Destinatario;
        const QString assunto = Texto(texto, "ASSUNTO");
        n->assunto = assunto.isEmpty() ? QStringLiteral("Falha envio/estrutura Integração Safe Trace") : assunto;
        // An empty MENSAGEM is passed on as it is; the function called here puts the standard
        // sentence in its place.
        n->mensagem = MensagemFalhaSafeTrace(Texto(texto, "MENSAGEM"), Retorno, SequencialRomaneio);
        n->codigoEmpresa = NumeroTexto(CodigoEmpresa);
        n->idProcesso = Texto(texto, "ID_PROCESSO_NOTIFICACAO");
        ListaNotificacoes lista;
        // The list entry is filed under the same key that the notice carries.
        lista.append({n->chave.toString(), n});
        // The callback shows the text it is handed in an error dialog.
        notificacao::Notificar(lista, [](const QString& aviso) { platform::ui::MessageDlg(aviso, platform::ui::mtError, platform::ui::mbOK); });
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(erro.what()),
                                 platform::ui::mtError, platform::ui::mbOK);
    }
}

}  // namespace korva::integracoes::rastreabilidade
