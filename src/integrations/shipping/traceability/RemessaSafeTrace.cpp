/*
 * Sends the orders of a load list one after another: the data is loaded and stored as XML when
 * needed, read back over a separate connection and handed to the library. Because of that second
 * connection, the text must be committed before EnviaXMLPedidoSafeTrace looks for it. A reply
 * containing "FALHA" or an exception stops the run, marks the load list "P", sends a notification
 * and raises. Settings are read and checked before that handling begins, so a missing setting
 * raises without a notice.
 */
#include "src/integrations/shipping/traceability/RemessaSafeTrace.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/EnderecoSeguro.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/integrations/shipping/traceability/BibliotecaSafeTrace.h"
#include "src/integrations/shipping/traceability/CargaSafeTrace.h"
#include "src/integrations/shipping/traceability/GravacaoSafeTrace.h"
#include "src/integrations/shipping/traceability/SQLSafeTrace.h"

#include <QRegularExpression>

namespace korva::integracoes::rastreabilidade {

using platform::db::Query;

namespace {

QString Campo(const Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome))->AsString(); }

// Settings of one company. The defaults mean "no integration", which is also what a company
// without a row gets.
struct ParametrosSafeTrace {
    bool integra = false;
    QString url, usuario, senha, destinatario;
    double idAutoTexto = 0;
};

ParametrosSafeTrace LeParametros(double CodigoEmpresa)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(SQLParametrosSafeTrace());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(static_cast<qint64>(CodigoEmpresa));
    q.Open();
    ParametrosSafeTrace p;
    if (q.IsEmpty())
        return p;
    // Exactly 1 switches the integration on; other values make EnviaRomaneioSafeTrace return
    // without doing anything.
    p.integra = q.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE"))->AsInteger() == 1;
    p.url = Campo(q, "URL_SAFE_TRACE");
    p.usuario = Campo(q, "USUARIO_SAFE_TRACE");
    p.senha = Campo(q, "SENHA_SAFE_TRACE");
    p.destinatario = Campo(q, "DESTINATARIO_SAFE_TRACE");
    p.idAutoTexto = q.FieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE"))->AsFloat();
    return p;
}

// Stops at the first setting that fails, so the user is told of one at a time. It runs before the
// try block of the sending, and a failure here changes neither situation nor stored text.
void Confere(const ParametrosSafeTrace& p)
{
    if (p.url.isEmpty())
        throw platform::Exception(QStringLiteral("URL do webservice não está parametrizado!"));
    if (p.usuario.isEmpty())
        throw platform::Exception(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (p.senha.isEmpty())
        throw platform::Exception(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (p.destinatario.isEmpty())
        throw platform::Exception(QStringLiteral(
            "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));
    // The library takes the user and the password to that address.
    if (platform::net::LevariaCredenciaisEmClaro(p.url))
        throw platform::Exception(QStringLiteral(
            "O endereço do webservice Safe Trace (URL_SAFE_TRACE dos parâmetros de vendas) usa http:// e levaria usuário "
            "e senha sem criptografia. Informe um endereço https://."));
}

// Collects the keys in a list of their own, so the query is finished before the sending starts to
// write. They stay text because the per-order table is keyed by text.
std::vector<QString> PedidosDoRomaneio(double SequencialRomaneio)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(SQLPedidosSafeTrace());
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(static_cast<qint64>(SequencialRomaneio));
    // Zero stands for every eligible order of the load list.
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(0);
    q.Open();
    std::vector<QString> pedidos;
    for (q.First(); !q.Eof(); q.Next())
        pedidos.push_back(Campo(q, "SEQUENCIAL_PEDIDO"));
    return pedidos;
}

// The order's own customer is active and the order has no stored text yet.
bool AindaSemTexto(const QString& sequencialPedido)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE CAST(P.SEQUENCIAL_PEDIDO AS VARCHAR) = :SEQUENCIAL_PEDIDO AND C.ATIVO_SAFE_TRACE = 1
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.SAFETRACE_PEDIDO SP
                    WHERE SP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SP.XML_REMESSA IS NOT NULL))SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsString(sequencialPedido);
    q.Open();
    return !q.IsEmpty();
}

// A connection of the sending's own, prepared as the shared one is after
// connecting (the session's formats and company).
void Prepara(platform::db::Database& conexao)
{
    // The connection has to be open before the two session calls below can run on it.
    AbreConexaoPropria(conexao);
    Query nls(&conexao);
    nls.SQL().SetText(QStringLiteral("CALL korva.set_nls_parameters()"));
    nls.ExecSQL();
    Query empresa(&conexao);
    empresa.SQL().SetText(QStringLiteral("CALL pkg_korva.set_empresa(:empresa)"));
    // The company number is read through the shared connection and set on the new one, with 1 as
    // the fallback.
    empresa.ParamByName(QStringLiteral("empresa"))
        ->SetAsFloat(ParametroInteiro(BancoCompartilhado(), QStringLiteral("DEFAULT COMPANY"), 1));
    empresa.ExecSQL();
}

// The stored text as its lines joined by CR LF, each line ended by it.
QString LinhasCRLF(const QString& texto)
{
    QString resultado;
    // "\r\n" stands first in the pattern so that the pair counts as one break. "a\nb" becomes
    // "a\r\nb\r\n". A text that already ends in a break gains an empty line: "a\n" becomes
    // "a\r\n\r\n".
    for (const QString& linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        resultado += linha + QStringLiteral("\r\n");
    return resultado;
}

}  // namespace

// Sends the stored text of one order and returns the reply. Being on its own connection, it sees
// only committed rows, so GravaXMLSafeTrace has to have committed. The order must also belong to
// the load list given and its customer must be active, otherwise no row is found and nothing is
// sent.
QString EnviaXMLPedidoSafeTrace(const QString& URL, const QString& Usuario, const QString& Senha,
                                double SequencialRomaneio, double SequencialPedido)
{
    platform::db::Database conexao(QStringLiteral("SafeTrace"));
    // Closes the connection on every way out, including an exception from Prepara or from the
    // library. It is declared after the connection and before the query, so the query is destroyed
    // first and the connection last.
    struct Fecha {
        platform::db::Database& c;
        ~Fecha()
        {
            if (c.Connected())
                c.Close();
        }
    } fecha{conexao};
    Prepara(conexao);
    Query q(&conexao);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT SP.SEQUENCIAL_PEDIDO, SP.XML_REMESSA
  FROM KORVA_VEN.SAFETRACE_PEDIDO SP
  JOIN KORVA_VEN.PEDIDO P ON CAST(P.SEQUENCIAL_PEDIDO AS VARCHAR) = SP.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE SP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND C.ATIVO_SAFE_TRACE = 1
   AND SP.XML_REMESSA IS NOT NULL
 ORDER BY SP.ID_SAFETRACE_PEDIDO)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        ->SetAsString(QString::number(static_cast<qint64>(SequencialPedido)));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(static_cast<qint64>(SequencialRomaneio));
    q.Open();
    QStringList respostas;
    for (q.First(); !q.Eof(); q.Next()) {
        // Only a reply saying "FALHA" is a failure: an empty one (or none) is a delivery.
        respostas << BibliotecaEmUso().EnviarXMLSafeTrace(URL, LinhasCRLF(Campo(q, "XML_REMESSA")), Usuario, Senha);
    }
    q.Close();
    // Several rows give one text, such as "OK, FALHA", so a failure in one of them is still found
    // by the caller's search.
    return respostas.join(QStringLiteral(", "));
}

// Mensagem steers the run as well as belonging to the caller: while it is empty, the data of each
// order is loaded again, and a filled one means that the text already stored is sent as it is.
void EnviaRomaneioSafeTrace(QString& Mensagem, bool Grava, double CodigoEmpresa, double SequencialRomaneio)
{
    const ParametrosSafeTrace parametros = LeParametros(CodigoEmpresa);
    if (!parametros.integra)
        return;
    Confere(parametros);

    QString ultimaResposta;
    try {
        const QString usuario = parametros.usuario.trimmed();
        const QString senha = parametros.senha.trimmed();
        romaneio copia;  // every order of this run: the load list's stored text
        for (const QString& sequencialPedido : PedidosDoRomaneio(SequencialRomaneio)) {
            const double pedido = sequencialPedido.toDouble();
            // An order that has no text yet cannot rely on a stored one, so the message is emptied
            // to force the load below. It stays empty, so the orders after it are loaded anew as
            // well.
            if (AindaSemTexto(sequencialPedido))
                Mensagem.clear();
            if (Mensagem.isEmpty()) {
                romaneio objeto = GeraDadosSafeTrace(pedido, SequencialRomaneio);
                // Added before the saving, so the load list's text includes the current order. It
                // grows with each pass: after orders 10 and 11 it holds both.
                for (const auto& p : objeto.pedidos)
                    copia.pedidos.push_back(p);
                if (Grava)
                    GravaXMLSafeTrace(objeto, copia, SequencialRomaneio);
            }
            const QString resposta =
                EnviaXMLPedidoSafeTrace(parametros.url, usuario, senha, SequencialRomaneio, pedido);
            ultimaResposta = resposta;
            // Compared in upper case, so "Falha" counts too. The exception ends the loop: later
            // orders are not sent, while earlier ones have already gone out.
            if (resposta.toUpper().contains(QLatin1String("FALHA")))
                throw platform::Exception(resposta + QStringLiteral(" Pedido: ") + sequencialPedido);
            // Runs after each accepted order, so date and user are those of the latest one.
            AtualizaEnvioSafeTrace(QStringLiteral("E"), SequencialRomaneio);
        }
    } catch (const std::exception& erro) {
        const QString motivo = QString::fromUtf8(erro.what());
        try {
            // Replaces the "E" that earlier orders of the same run may have set, so one failed
            // order marks the whole load list. An error in this update is swallowed, or it would
            // hide the reason kept in motivo.
            AtualizaSituacaoSafeTrace(QStringLiteral("P"), SequencialRomaneio);
        } catch (const std::exception&) {
            // The notice and the error still tell of the failure.
        }
        // ultimaResposta is the last reply received and is empty when the failure came before any
        // reply. The reason itself travels in the exception below, after the notice has been
        // handled.
        NotificarFalhaSafeTrace(parametros.destinatario, ultimaResposta, SequencialRomaneio, parametros.idAutoTexto,
                                CodigoEmpresa);
        throw platform::Exception(QStringLiteral("Falha no envio do XML. Erro: ") + motivo);
    }
}

}  // namespace korva::integracoes::rastreabilidade
