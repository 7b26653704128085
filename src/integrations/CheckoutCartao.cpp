/*
 * Runs the card checkout operations for an order: creating, changing, reading and deleting its
 * payment link, reading its payment, and capturing or cancelling it. The public methods differ
 * only in the Operacao they give to Executa, which reads the order, checks it, renews the token,
 * sends the request and hands the reply to the matching writer. Each writer changes the order and
 * adds a history row in one transaction. The newest history row supplies the sent value for the
 * next operation, so the order of these rows matters.
 */
#include "src/integrations/CheckoutCartao.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/integrations/ConexaoCheckout.h"
#include "src/records/sales/Pedido.h"

#include <QUrl>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace korva::integracoes {

using platform::Decimal;
using platform::db::Query;

namespace {

// Shared by two cases: a blank reply, and an operation whose resource is not enabled, where
// nothing was sent.
const QString kRetornoVazio = QStringLiteral("Retorno da API vazio. Por favor verifique.");

// Carries a message meant for the caller. The text is stored as UTF-8 and Executa reads it back as
// UTF-8, so accents survive the trip through what().
struct Falha : std::runtime_error {
    explicit Falha(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

// The order as the operations read it; amounts also as text in cents.
struct PedidoCheckout {
    qint64 sequencial = 0;
    QString numeroPedido, idLink, orderNumberLink, cartaoSituacao;
    qint64 tipoIntegracaoApi = 0;
    QString idIntegracaoApi;
    // valorEnviado is the value of the newest history row, or 0 without one. valorTotalNota sums
    // the titles linked to the order and falls back to valorEnviado when there are none, so the
    // two are then equal. valorTotal is the pre-authorization value used to price a link.
    Decimal valorEnviado, valorTotalNota, valorTotal, peso;
    QString descricaoProdutos;
};

// The API takes amounts as whole cents: 12.34 goes out as "1234".
QString Centavos(const Decimal& valor) { return QString::number(valor.ToCents()); }

// Kilograms to whole grams: 1.2345 becomes 1234.5, rounds to 1235, and ToCents gives 123500, which
// divided by 100 is 1235 again as an integer.
QString Gramas(const Decimal& peso)
{
    return QString::number((peso * Decimal::FromUnscaled(1000, 0)).Round(0, platform::Rounding::HalfAwayFromZero).ToCents() / 100);
}

// Reads everything the checks, the message and the writers need in one query, so an operation
// works on a single picture of the order. No row gives nullopt, which is different from an order
// with empty fields.
std::optional<PedidoCheckout> LePedido(platform::db::Database& banco, qint64 sequencial)
{
    Query q(&banco);
    // Shipped items use their weighed quantity, while unshipped unit items use count times average
    // weight: 10 units of 0.5 kg weigh 5 kg. In the description the price base differs from the
    // weight: at 8.00, those 10 units cost 40.00 when the product is measured in KG and 80.00
    // otherwise. TRANSLATE swaps the separators, so 1,234.500 reads 1.234,500, and the whole text
    // is cut at 512 characters.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,
       EC.TIPO_INTEGRACAO_API, EC.ID_INTEGRACAO_API, V.VALOR_ENVIADO,
       COALESCE((SELECT SUM(TR.VALOR) FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                   JOIN KORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
                  WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), V.VALOR_ENVIADO) VALOR_TOTAL_NOTA,
       COALESCE(pkg_pedido.busca_valor_pre_autorizacao(P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
       COALESCE((SELECT SUM(I.PESO) FROM (
           SELECT CASE WHEN IP.EXPEDIDO = 1 THEN COALESCE(NULLIF(IP.QUANTIDADE_PESO, 0), IP.QUANTIDADE)
                       WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE * COALESCE(PR.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, 0)
                       ELSE IP.QUANTIDADE END PESO
             FROM KORVA_VEN.ITEM_PEDIDO IP
             LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
            WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) I), 0) PESO,
       SUBSTR((SELECT STRING_AGG(RPAD(SUBSTR(COALESCE(PR.DESCRICAO_FATURAMENTO, ''), 1, 20), 20) || ' - '
                 || TRANSLATE(TO_CHAR(D.PESO, 'FM9,999,990.000'), ',.', '.,') || '(KG) - R$'
                 || TRANSLATE(TO_CHAR(ROUND(COALESCE(IP.VALOR_UNITARIO, 0) * D.BASE, 2), 'FM999,999,990.00'), ',.', '.,')
                 || '|', '' ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO)
                 FROM KORVA_VEN.ITEM_PEDIDO IP
                 LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                 CROSS JOIN LATERAL (SELECT COALESCE(PR.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, 0) PESO) MEDIO
                 CROSS JOIN LATERAL (SELECT
                     CASE WHEN IP.EXPEDIDO = 1 THEN COALESCE(NULLIF(IP.QUANTIDADE_PESO, 0), IP.QUANTIDADE, 0)
                          WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(IP.QUANTIDADE, 0) * MEDIO.PESO
                          ELSE COALESCE(IP.QUANTIDADE, 0) END PESO,
                     CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND UPPER(COALESCE(PR.CODIGO_UNIDADE_MEDIDA, '')) = 'KG' THEN
                              CASE WHEN IP.EXPEDIDO = 1 THEN COALESCE(NULLIF(IP.QUANTIDADE_PESO, 0), IP.QUANTIDADE * MEDIO.PESO)
                                   ELSE IP.QUANTIDADE * MEDIO.PESO END
                          WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN
                              CASE WHEN IP.EXPEDIDO = 1 THEN COALESCE(NULLIF(IP.QUANTIDADE_EXPEDIDO, 0), IP.QUANTIDADE)
                                   ELSE IP.QUANTIDADE END
                          WHEN IP.EXPEDIDO = 1 THEN COALESCE(NULLIF(IP.QUANTIDADE_PESO, 0), IP.QUANTIDADE)
                          ELSE COALESCE(IP.QUANTIDADE, 0) END BASE) D
                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 1, 512) DESCRICAO_PRODUTOS
  FROM KORVA_VEN.PEDIDO P
  LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 CROSS JOIN LATERAL (SELECT COALESCE((SELECT H.VALOR FROM KORVA_VEN.HISTORICO_TRANSACAO_CARTAO H
                                       WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                                       ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1), 0) VALOR_ENVIADO) V
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(sequencial);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    PedidoCheckout p;
    p.sequencial = sequencial;
    p.numeroPedido = q.FieldByName("NUMERO_PEDIDO")->AsString();
    p.idLink = q.FieldByName("ID_LINK")->AsString();
    p.orderNumberLink = q.FieldByName("ORDER_NUMBER_LINK")->AsString();
    p.cartaoSituacao = q.FieldByName("CARTAO_SITUACAO")->AsString();
    p.tipoIntegracaoApi = q.FieldByName("TIPO_INTEGRACAO_API")->AsLargeInt();
    p.idIntegracaoApi = q.FieldByName("ID_INTEGRACAO_API")->AsString();
    p.valorEnviado = q.FieldByName("VALOR_ENVIADO")->AsDecimal();
    p.valorTotalNota = q.FieldByName("VALOR_TOTAL_NOTA")->AsDecimal();
    p.valorTotal = q.FieldByName("VALOR_TOTAL")->AsDecimal();
    p.peso = q.FieldByName("PESO")->AsDecimal();
    p.descricaoProdutos = q.FieldByName("DESCRICAO_PRODUTOS")->AsString();
    return p;
}

QDateTime Agora() { return platform::Clock::Now(); }

// ISO 8601 of the API, kept in UTC: a text with an offset is converted, one
// without is taken as it reads.
QDateTime DataIso(const std::string& texto)
{
    const QString t = QString::fromStdString(texto).trimmed();
    // Blank text gives an invalid date, not an error; InsereHistorico writes that as null.
    if (t.isEmpty())
        return {};
    QDateTime data = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!data.isValid())
        data = QDateTime::fromString(t, Qt::ISODate);
    if (!data.isValid())
        throw Falha(QStringLiteral("Data inválida no retorno da API: ") + t);
    // "2024-03-01T10:00:00-03:00" becomes 13:00 in UTC, while the same text without an offset
    // parses as local time and stays at 10:00.
    if (data.timeSpec() != Qt::LocalTime)
        data = data.toUTC();
    // Rebuilding from date and time drops the UTC mark but keeps the converted digits.
    return QDateTime(data.date(), data.time());
}

// Every reply that is read passes through here. A blank one gets its own message instead of a
// parser error, and the result is sure to be an object, so callers can ask it for members at once.
JsonOrdenado LeJson(const QString& retorno)
{
    if (retorno.trimmed().isEmpty())
        throw Falha(kRetornoVazio);
    // A reply nested past the bound raises its own text, read by no one.
    JsonOrdenado lido = json::Analisa<JsonOrdenado>(retorno.toStdString());
    if (!lido.is_object())
        throw Falha(QStringLiteral("Retorno da API fora do padrão esperado. Por favor verifique."));
    return lido;
}

// A member as text, whatever its JSON type; empty when missing or null.
std::string Texto(const JsonOrdenado& objeto, const char* nome)
{
    if (!objeto.is_object() || !objeto.contains(nome) || objeto[nome].is_null())
        return {};
    const JsonOrdenado& v = objeto[nome];
    // Lets a number and a quoted number read alike: 1990 and "1990" give the same text, so callers
    // need not care which form the API chose.
    return v.is_string() ? v.get<std::string>() : json::Texto(v);
}

std::string Obrigatorio(const JsonOrdenado& objeto, const char* nome)
{
    // Refuses a member that is absent or null and names it in the message. Use this where the
    // operation cannot go on without the value, and Texto where a blank is acceptable.
    if (!objeto.is_object() || !objeto.contains(nome) || objeto[nome].is_null())
        throw Falha(QStringLiteral("Campo \"%1\" não encontrado no retorno da API. Por favor verifique.")
                        .arg(QString::fromLatin1(nome)));
    return Texto(objeto, nome);
}

// Integer cents of the API as currency units.
Decimal DeCentavos(const std::string& centavos)
{
    const auto valor = Decimal::TryParse(QString::fromStdString(centavos).trimmed());
    if (!valor)
        throw Falha(QStringLiteral("Valor inválido no retorno da API: ") + QString::fromStdString(centavos));
    // "1990" becomes 19.90, the opposite of Centavos.
    return valor->Divide(Decimal::FromUnscaled(100, 0), 2, platform::Rounding::HalfAwayFromZero);
}

// One row of the card history before it is written. Invalid dates and an unset valor stand for
// null in the table, and status holds the payment code, not its text.
struct Historico {
    QString operacao;
    QDateTime data, dataEvento, vigencia;
    std::optional<Decimal> valor;
    int status = 0;
    QString bandeira, codigoAutorizacao, link;
};

// Opens no transaction of its own. The writers call it inside theirs, after the order's update, so
// that the order and its history are committed together.
void InsereHistorico(platform::db::Database& banco, qint64 pedido, const Historico& h)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.HISTORICO_TRANSACAO_CARTAO
    (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS,
     BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO)
VALUES (nextval('korva_ven.sq_historico_transacao_cartao'), :PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :VIGENCIA, :VALOR,
        :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO, :LINK))SQL"));
    q.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(pedido);
    q.ParamByName(QStringLiteral("OPERACAO"))->SetAsString(h.operacao);
    // The name must match a date parameter of the statement. An invalid QVariant is how a null is
    // bound.
    auto data = [&](const char* nome, const QDateTime& valor) {
        if (valor.isValid())
            q.ParamByName(QString::fromLatin1(nome))->SetAsDateTime(valor);
        else
            q.ParamByName(QString::fromLatin1(nome))->SetValue(QVariant());
    };
    data("DATA", h.data);
    data("DATA_EVENTO", h.dataEvento);
    data("VIGENCIA", h.vigencia);
    if (h.valor)
        q.ParamByName(QStringLiteral("VALOR"))->SetAsDecimal(*h.valor);
    else
        q.ParamByName(QStringLiteral("VALOR"))->SetValue(QVariant());
    q.ParamByName(QStringLiteral("STATUS"))->SetAsInteger(h.status);
    q.ParamByName(QStringLiteral("BANDEIRA"))->SetAsString(h.bandeira);
    q.ParamByName(QStringLiteral("CODIGO_AUTORIZACAO"))->SetAsString(h.codigoAutorizacao);
    q.ParamByName(QStringLiteral("LINK"))->SetAsString(h.link);
    q.ExecSQL();
}

// What a payment code writes: card situation, order situation and the
// history operation by order number / by link; none for codes not written.
struct EfeitoStatus {
    const char* cartao;
    const char* situacao;
    const char* operacaoOrderNumber;
    const char* operacaoLink;
};

// Codes 1, 6 and the 0 of an unknown text give nullopt, and the payment readers then leave the
// order as it is.
std::optional<EfeitoStatus> Efeito(int codigo)
{
    switch (codigo) {
    case 2:
    case 7:
        // Paid and authorized are treated alike. Only here do the two history letters differ: F
        // when the payment was read by order number, P when read by link.
        return EfeitoStatus{"A", "A", "F", "P"};
    case 3:
        // A denied payment differs from the expired, cancelled and charged-back ones only in its
        // card letter, R in place of C.
        return EfeitoStatus{"R", "C", "C", "C"};
    case 4:
    case 5:
    case 8:
        return EfeitoStatus{"C", "C", "C", "C"};
    default:
        return std::nullopt;
    }
}

// Serves create, update, link query and delete. The first three save the link again and add an 'A'
// row, whose value becomes valorEnviado at the next reading and whose validity LinkVigente checks.
// Delete passes blank link data and adds a 'C' row.
void GravaRetornoLink(platform::db::Database& banco, qint64 pedido, const QString& retorno, const QString& letra)
{
    const bool exclusao = letra == u"D";
    QString idLink, urlLink;
    Historico h;
    h.data = h.dataEvento = Agora();
    // The delete does not look at the reply, because Executa also comes here for it when no
    // request was sent.
    if (!exclusao) {
        const JsonOrdenado json = LeJson(retorno);
        idLink = QString::fromStdString(Obrigatorio(json, "id"));
        urlLink = QString::fromStdString(Obrigatorio(json, "shortUrl"));
        h.valor = DeCentavos(Obrigatorio(json, "price"));
        const std::string expiracao = Texto(json, "expirationDate");
        // Without an expiration date the link is given 360 hours, which is 15 days from now.
        h.vigencia = expiracao.empty() ? Agora().addSecs(360 * 3600) : DataIso(expiracao);
        h.operacao = QStringLiteral("A");
        h.status = 1;
    } else {
        h.operacao = QStringLiteral("C");
        h.status = 5;
    }
    h.link = urlLink;
    platform::db::Transaction bloco(banco);
    registros::Pedidos(banco).GravaLinkCartao(bloco, pedido, idLink, urlLink,
                                              exclusao ? QString() : QStringLiteral("E"),
                                              exclusao ? QStringLiteral("C") : QStringLiteral("P"));
    InsereHistorico(banco, pedido, h);
    if (!exclusao) {
        // Called before the commit, so a failure in the notification leaves by exception with the
        // new link uncommitted.
        Query notifica(&banco);
        notifica.SQL().SetText(QStringLiteral("CALL pkg_pedido.inserir_notificacao_link_pgto(:PEDIDO)"));
        notifica.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(pedido);
        notifica.ExecSQL();
    }
    bloco.Commit();
}

// Reads the payment through the link and writes it only when its status has an effect. The silent
// returns are not failures: Executa still answers OK, and the caller has the raw reply.
void GravaRetornoPagamentoLink(platform::db::Database& banco, qint64 pedido, const QString& retorno)
{
    const JsonOrdenado json = LeJson(retorno);
    // A link that nobody has paid yet has no orders, so there is nothing to write.
    if (!json.contains("orders") || !json["orders"].is_array() || json["orders"].empty())
        return;
    const JsonOrdenado& ordem = json["orders"][0];
    // Without a payment object this is a null value, whose members read as blank; the status then
    // maps to 0 and the function ends at the effect test.
    const JsonOrdenado pagamento = ordem.is_object() && ordem.contains("payment") ? ordem["payment"] : JsonOrdenado();
    const int codigo = RetornaCodigoStatus(QString::fromStdString(Texto(pagamento, "status")));
    const auto efeito = Efeito(codigo);
    if (!efeito)
        return;
    Historico h;
    h.operacao = QString::fromLatin1(efeito->operacaoLink);
    h.data = Agora();
    h.dataEvento = DataIso(Texto(pagamento, "createdDate"));
    // The validity counts 15 days from this reading, unlike the reading by order number, which
    // counts from the payment's finish date.
    h.vigencia = Agora().addSecs(360 * 3600);
    h.valor = DeCentavos(Texto(pagamento, "price").empty() ? std::string("0") : Texto(pagamento, "price"));
    h.status = codigo;
    // Not replicated: the mode is set around the block and cleared after its commit.
    banco.Execute(QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"));
    // The inner scope destroys the transaction before either call that clears the mode, so both
    // run outside the block. The handler repeats the call and rethrows; without it a failed write
    // would leave the mode set on this connection for later statements.
    try {
        platform::db::Transaction bloco(banco);
        registros::Pedidos(banco).GravaPagamentoCartao(
            bloco, pedido, QString::fromStdString(Texto(ordem, "orderNumber")), QString::fromLatin1(efeito->situacao),
            QString::fromLatin1(efeito->cartao), Agora());
        InsereHistorico(banco, pedido, h);
        bloco.Commit();
    } catch (...) {
        banco.Execute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
        throw;
    }
    banco.Execute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
}

// Reads one payment by its order number. The status is judged first, so a pending payment without
// a cart ends quietly, while a status that must be written needs the cart for its value.
void GravaRetornoPagamentoOrderNumber(platform::db::Database& banco, const PedidoCheckout& pedido,
                                      const QString& retorno)
{
    const JsonOrdenado json = LeJson(retorno);
    const JsonOrdenado pagamento = json.contains("payment") ? json["payment"] : JsonOrdenado();
    const int codigo = RetornaCodigoStatus(QString::fromStdString(Texto(pagamento, "status")));
    const auto efeito = Efeito(codigo);
    if (!efeito)
        return;
    const JsonOrdenado carrinho = json.contains("cart") ? json["cart"] : JsonOrdenado();
    const JsonOrdenado itens = carrinho.is_object() && carrinho.contains("items") ? carrinho["items"] : JsonOrdenado();
    if (!itens.is_array() || itens.empty())
        throw Falha(QStringLiteral("O retorno da API não trouxe os itens do carrinho. Por favor verifique."));
    // The link is created as one asset carrying the order's whole price, so the first item's unit
    // price is taken as the payment's value.
    const std::string preco = Texto(itens[0], "unitPrice");
    Historico h;
    h.operacao = QString::fromLatin1(efeito->operacaoOrderNumber);
    h.data = Agora();
    h.dataEvento = DataIso(Texto(pagamento, "createdDate"));
    const QDateTime fim = DataIso(Texto(pagamento, "finishedDate"));
    // Fifteen days from the finish: a payment finished on 1 March at 10:00 holds until 16 March at
    // 10:00. Without a finish date the validity is null.
    h.vigencia = fim.isValid() ? fim.addSecs(360 * 3600) : QDateTime();
    h.valor = DeCentavos(preco.empty() ? std::string("0") : preco);
    h.status = codigo;
    h.bandeira = QString::fromStdString(Texto(pagamento, "brand"));
    h.codigoAutorizacao = QString::fromStdString(Texto(pagamento, "authorizationCode"));
    platform::db::Transaction bloco(banco);
    // The comparison uses the letter read at the start of the operation. An unchanged letter saves
    // an update of the order, but the history row is added at each reading.
    if (pedido.cartaoSituacao != QLatin1String(efeito->cartao))
        registros::Pedidos(banco).GravaSituacaoCartao(bloco, pedido.sequencial, QString::fromLatin1(efeito->cartao));
    InsereHistorico(banco, pedido.sequencial, h);
    bloco.Commit();
}

// Handles the replies to capture and cancel, where the status comes as a number and not as a word
// for RetornaCodigoStatus.
void GravaRetornoTransacao(platform::db::Database& banco, const PedidoCheckout& pedido, const QString& retorno,
                           bool captura)
{
    const JsonOrdenado json = LeJson(retorno);
    bool numero = false;
    const int codigo = QString::fromStdString(Texto(json, "status")).trimmed().toInt(&numero);
    if (!numero)
        throw Falha(QStringLiteral("Status inválido no retorno da API: ") + QString::fromStdString(Texto(json, "status")));
    // A capture answered with one of these codes did not take the money, so the throw comes before
    // any write. A cancellation skips the test: there code 5 is an expected answer and is
    // recorded.
    if (captura) {
        const char* recusa = nullptr;
        switch (codigo) {
        case 1:
        case 6:
            recusa = "Transação em processamento";
            break;
        case 3:
            recusa = "Transação não autorizada";
            break;
        case 4:
            recusa = "Transação expirada";
            break;
        case 5:
            recusa = "Transação cancelada pelo logista";
            break;
        case 8:
            recusa = "Transação cancelada pelo cliente";
            break;
        default:
            break;
        }
        if (recusa)
            throw Falha(QStringLiteral("Erro ao capturar a transação: ") + QString::fromUtf8(recusa));
    }
    // Codes outside the known range write nothing and raise nothing, so the operation still ends
    // as OK.
    if (codigo < 1 || codigo > 8)
        return;
    Historico h;
    h.operacao = captura ? QStringLiteral("V") : QStringLiteral("C");
    h.data = h.dataEvento = Agora();
    // The value recorded is the one requested from the checkout, which can be lower than the value
    // sent when the link was made.
    h.valor = pedido.valorTotalNota;
    h.status = codigo;
    platform::db::Transaction bloco(banco);
    // After the refusals above, a capture leaves the card at A and a cancellation at C; the
    // history letter, V or C, tells a capture from an earlier authorization.
    registros::Pedidos(banco).GravaSituacaoCartao(bloco, pedido.sequencial,
                                                  captura ? QStringLiteral("A") : QStringLiteral("C"));
    InsereHistorico(banco, pedido.sequencial, h);
    bloco.Commit();
}

// Whether the order's link still holds: its latest validity (or the delivery
// date when no link row has one) not before the database's clock.
bool LinkVigente(platform::db::Database& banco, qint64 pedido)
{
    Query q(&banco);
    // MAX passes over null validities, and the delivery date counts only if all of them are null.
    // HAVING removes the single row an aggregate would return for no input, so an order that never
    // had a link gives an empty result and not a verdict based on its delivery date.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CASE WHEN COALESCE(MAX(H.VIGENCIA_AUTORIZACAO),
                          (SELECT P.DATA_ENTREGA FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO))
                          >= korva.agora() THEN 1 ELSE 0 END VIGENTE
  FROM KORVA_VEN.HISTORICO_TRANSACAO_CARTAO H
 WHERE H.SEQUENCIAL_PEDIDO = :PEDIDO AND H.OPERACAO = 'A'
HAVING COUNT(*) > 0)SQL"));
    q.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(pedido);
    q.Open();
    return !q.IsEmpty() && q.FieldByName("VIGENTE")->AsInteger() == 1;
}

// Renews the API's token when it has run out (or never had a validity).
void AtualizaToken(TMarvessaCheckoutConn& conexao, const QString& idPedido, const QString& idApi, int tempoLimiteMs)
{
    try {
        Query api(&conexao.Conexao());
        api.SQL().SetText(QStringLiteral(
            "SELECT CASE WHEN VALIDADE_TOKEN IS NULL OR VALIDADE_TOKEN <= :AGORA THEN 1 ELSE 0 END VENCIDO\n"
            "  FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_API"));
        api.ParamByName(QStringLiteral("AGORA"))->SetAsDateTime(Agora());
        api.ParamByName(QStringLiteral("ID_API"))->SetAsInteger(idApi.toLongLong());
        api.Open();
        // Leaves when the token still holds, and also when the API has no row, as there is nothing
        // to renew.
        if (api.IsEmpty() || api.FieldByName("VENCIDO")->AsInteger() == 0)
            return;

        QString token;
        QDateTime validade;
        {
            // The token is requested through a connection object of its own, destroyed at the end
            // of this block, before the caller's connection writes the result.
            TMarvessaCheckoutConn gerador;
            gerador.TempoLimiteMs = tempoLimiteMs;
            QString resultado = QStringLiteral("OK");
            QString retorno;
            // Starting at 0 makes a disabled Token resource fail the 200 to 299 test below,
            // although resultado is still "OK".
            int status = 0;
            if (gerador.RecursoHabilitado(idApi, QStringLiteral("Token")))
                resultado = gerador.RequestJson(idApi, QStringLiteral("I"),
                                                gerador.RetornaNomeServico(idApi, QStringLiteral("Token")), QString(),
                                                idPedido, JsonOrdenado::object(), QString(), status, retorno,
                                                QStringLiteral("I"), TAutenticacao::BASIC, false, true);
            if (resultado != u"OK" || status < 200 || status > 299)
                throw Falha(QStringLiteral("Falha ao gerar o Token de Autenticação."));
            const JsonOrdenado json = LeJson(retorno);
            token = QString::fromStdString(Obrigatorio(json, "access_token"));
            bool numero = false;
            const qint64 segundos = QString::fromStdString(Obrigatorio(json, "expires_in")).toLongLong(&numero);
            if (!numero)
                throw Falha(QStringLiteral("Falha ao gerar o Token de Autenticação."));
            // expires_in is a duration in seconds, so a reply of 1200 received at 10:00 is valid
            // until 10:20.
            validade = Agora().addSecs(segundos);
        }
        Query grava(&conexao.Conexao());
        grava.SQL().SetText(QStringLiteral(
            "UPDATE KORVA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE\n"
            " WHERE ID_INTEGRACAO_API = :ID_API"));
        grava.ParamByName(QStringLiteral("TOKEN"))->SetAsString(token);
        grava.ParamByName(QStringLiteral("VALIDADE"))->SetAsDateTime(validade);
        grava.ParamByName(QStringLiteral("ID_API"))->SetAsInteger(idApi.toLongLong());
        grava.ExecSQL();
    } catch (const std::exception&) {
        // Replaces every cause, including the messages thrown above, so the caller sees one text
        // whichever step failed.
        throw Falha(QStringLiteral("Falha ao gerar novo token."));
    }
}

// Selects the checks, the path and the writer in Executa. A new value needs a case in both
// switches there.
enum class Tipo { Criar, Atualizar, ConsultarLink, Excluir, PagamentoLink, PagamentoOrderNumber, Capturar, Cancelar };

// recurso is the name looked up among the API's enabled resources, so its spelling is data and not
// a label. letra goes with the request, and "D" also tells GravaRetornoLink to clear the link.
struct Operacao {
    Tipo tipo;
    const char* recurso;
    const char* letra;
};

// Fills the body for creating or updating a link; the two differ only in showDescription. The
// result text is always empty, and the message is what callers use.
QString LinkMensagem(const PedidoCheckout& p, bool mostraDescricao, JsonOrdenado& mensagem)
{
    mensagem["Type"] = "Asset";
    mensagem["name"] = ("Pedido (" + p.numeroPedido + u')').toStdString();
    mensagem["description"] = p.descricaoProdutos.toStdString();
    if (mostraDescricao)
        mensagem["showDescription"] = "true";
    // Price and weight travel as text in the smallest unit: 150.00 is "15000" and 2.5 kg is
    // "2500".
    mensagem["price"] = Centavos(p.valorTotal).toStdString();
    mensagem["weight"] = Gramas(p.peso).toStdString();
    mensagem["shipping"] = JsonOrdenado{{"type", "Free"}};
    mensagem["SoftDescriptor"] = ("Pedido" + p.numeroPedido).toStdString();
    return {};
}

// Returns "OK" or a message for the user, and turns standard exceptions into such messages. The
// steps keep a strict order: local checks, token, request, then database writes, so a refused
// order costs no request. AJsonRetorno receives the raw reply, which stays there even when a later
// step fails.
QString Executa(const Operacao& op, const QString& AIdPedido, QString& AJsonRetorno, int tempoLimiteMs)
{
    try {
        TMarvessaCheckoutConn conexao;
        conexao.TempoLimiteMs = tempoLimiteMs;
        platform::db::Database& banco = conexao.Conexao();
        const QString id = AIdPedido.trimmed();
        // Comes before LePedido, whose query reads the pre-authorization value that will price the
        // new link. A blank or zero id has no order to update.
        if (op.tipo == Tipo::Criar && !id.isEmpty() && id != u"0") {
            Query percentual(&banco);
            percentual.SQL().SetText(QStringLiteral("CALL pkg_pedido.atualiza_perc_pre_autorizacao(:PEDIDO)"));
            percentual.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(id.toLongLong());
            percentual.ExecSQL();
        }
        bool numero = false;
        const qint64 chave = id.toLongLong(&numero);
        // An id that is not a number is looked up as 0, so it normally ends in the not-found
        // message.
        const auto lido = LePedido(banco, numero ? chave : 0);
        if (!lido)
            return QStringLiteral("Pedido não foi encontrado, Verifique.");
        const PedidoCheckout& pedido = *lido;
        if (pedido.tipoIntegracaoApi != 1)
            return QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
        // These four name an existing link in their path. Creating has none yet, and the other
        // three work by order number.
        const bool usaLink = op.tipo == Tipo::Atualizar || op.tipo == Tipo::ConsultarLink || op.tipo == Tipo::Excluir ||
                             op.tipo == Tipo::PagamentoLink;
        if (usaLink && pedido.idLink.trimmed().isEmpty())
            return QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
        if (op.tipo == Tipo::PagamentoOrderNumber && pedido.orderNumberLink.isEmpty())
            return QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
        if (op.tipo == Tipo::Cancelar && pedido.cartaoSituacao == u"C")
            return QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");
        // A capture or cancellation cannot exceed what was sent: with 100.00 sent and titles
        // adding up to 120.00 it stops here, while with 80.00 it goes on with an explicit amount.
        if ((op.tipo == Tipo::Capturar || op.tipo == Tipo::Cancelar) && pedido.valorEnviado < pedido.valorTotalNota)
            return QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
                                  "Crédito, Verifique.");

        const QString recurso = QString::fromLatin1(op.recurso);
        const QString letra = QString::fromLatin1(op.letra);
        // Ids go into the path percent-encoded, so none changes what the path names.
        const QString link = QString::fromLatin1(QUrl::toPercentEncoding(pedido.idLink.trimmed()));
        const QString ordem = QString::fromLatin1(QUrl::toPercentEncoding(pedido.orderNumberLink));
        QString resultado = QStringLiteral("OK");
        // Clears what the caller's variable held, so that old text is not taken for this
        // operation's reply.
        AJsonRetorno.clear();
        // Without its resource nothing is sent: the delete still clears the
        // link here, every other writer would find no reply.
        const bool comRecurso = conexao.RecursoHabilitado(pedido.idIntegracaoApi, recurso);
        if (!comRecurso && op.tipo != Tipo::Excluir)
            return kRetornoVazio;
        if (comRecurso) {
            // Only the payment reading by link looks at the validity; the other operations count
            // as valid. The result goes to RequestJson as its last argument.
            const bool vigente = op.tipo == Tipo::PagamentoLink ? LinkVigente(banco, pedido.sequencial) : true;
            // A URL that would carry the token in clear is refused before the token's renewal too.
            const QString recusa = conexao.RecusaEnderecoSemCriptografia(pedido.idIntegracaoApi);
            if (!recusa.isEmpty())
                return recusa;
            try {
                // Must precede the request, which authenticates with OAUTH2 and depends on a
                // current token.
                AtualizaToken(conexao, id, pedido.idIntegracaoApi, tempoLimiteMs);
                JsonOrdenado mensagem = JsonOrdenado::object();
                QString parametro;
                switch (op.tipo) {
                case Tipo::Criar:
                    LinkMensagem(pedido, true, mensagem);
                    break;
                case Tipo::Atualizar:
                    LinkMensagem(pedido, false, mensagem);
                    parametro = link;
                    break;
                case Tipo::ConsultarLink:
                case Tipo::Excluir:
                    parametro = link;
                    break;
                case Tipo::PagamentoLink:
                    parametro = link + QStringLiteral("/payments");
                    break;
                case Tipo::PagamentoOrderNumber:
                    parametro = ordem;
                    break;
                case Tipo::Capturar:
                case Tipo::Cancelar: {
                    const QString acao = op.tipo == Tipo::Capturar ? QStringLiteral("/capture") : QStringLiteral("/void");
                    parametro = ordem + acao;
                    // The amount is sent only when it differs from the value sent before: 100.00
                    // against 80.00 gives "/capture?amount=8000", while equal values leave the
                    // path without it.
                    if (pedido.valorEnviado != pedido.valorTotalNota)
                        parametro += QStringLiteral("?amount=") + Centavos(pedido.valorTotalNota);
                    break;
                }
                }
                int status = 0;
                resultado = conexao.RequestJson(pedido.idIntegracaoApi, letra,
                                                conexao.RetornaNomeServico(pedido.idIntegracaoApi, recurso), recurso,
                                                id, mensagem, parametro, status, AJsonRetorno, letra,
                                                TAutenticacao::OAUTH2, op.tipo == Tipo::PagamentoLink, vigente);
            } catch (const std::exception& erro) {
                // Kept as the result instead of returned, so failures in the token or the request
                // take the same exit as an answer other than "OK".
                resultado = QString::fromUtf8(erro.what());
            }
        }
        // Past this point the request was accepted, or a delete had nothing to send; before it,
        // nothing from the reply has been written.
        if (resultado != u"OK")
            return resultado;
        try {
            switch (op.tipo) {
            case Tipo::Criar:
            case Tipo::Atualizar:
            case Tipo::ConsultarLink:
            case Tipo::Excluir:
                // Reading a link uses the same writer as creating one, so a plain query also saves
                // the link again and adds a history row.
                GravaRetornoLink(banco, pedido.sequencial, AJsonRetorno, letra);
                break;
            case Tipo::PagamentoLink:
                GravaRetornoPagamentoLink(banco, pedido.sequencial, AJsonRetorno);
                break;
            case Tipo::PagamentoOrderNumber:
                GravaRetornoPagamentoOrderNumber(banco, pedido, AJsonRetorno);
                break;
            case Tipo::Capturar:
            case Tipo::Cancelar:
                GravaRetornoTransacao(banco, pedido, AJsonRetorno, op.tipo == Tipo::Capturar);
                break;
            }
        } catch (const std::exception& erro) {
            // The checkout has already acted when a writer fails, so this message does not mean
            // that the remote operation was undone.
            return QString::fromUtf8(erro.what());
        }
        return resultado;
    } catch (const std::exception& erro) {
        return QString::fromUtf8(erro.what());
    }
}

// Depth first through objects and the first element of arrays, on a stack
// of its own: a reply's nesting never deepens the call stack.
bool ProcuraCampoJson(const JsonOrdenado& raiz, const QString& nome, QString& valor)
{
    // One object being walked and its next member. Both point into the caller's JSON, which must
    // not change during the search.
    struct Quadro {
        const JsonOrdenado* no;
        JsonOrdenado::const_iterator atual;
    };
    std::vector<Quadro> pilha;
    // An array is replaced by its first element, repeatedly if nested: [[{...}]] enters the inner
    // object. Scalars and empty arrays add nothing to the stack.
    auto entra = [&pilha](const JsonOrdenado* no) {
        while (no->is_array() && !no->empty())
            no = &no->front();
        if (no->is_object())
            pilha.push_back({no, no->cbegin()});
    };
    entra(&raiz);
    while (!pilha.empty()) {
        Quadro& q = pilha.back();
        if (q.atual == q.no->cend()) {
            pilha.pop_back();
            continue;
        }
        // The position advances before entra runs, because its push_back can move the stack's
        // storage and leave q dangling.
        const auto it = q.atual++;
        // A member is compared before its content is entered, and its content comes before its
        // next sibling: searching "id" in {"a":{"id":1},"id":2} gives 1.
        if (QString::fromStdString(it.key()).trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
            const JsonOrdenado& filho = *it;
            valor = QString::fromStdString(filho.is_string() ? filho.get<std::string>() : json::Texto(filho));
            return true;
        }
        entra(&*it);
    }
    return false;
}

}  // namespace

int RetornaCodigoStatus(const QString& status)
{
    QString texto = status;
    // Only plain a to z are raised, so "Paid" becomes "PAID" and gives 2; accented letters stay as
    // they came.
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    static const QList<QPair<int, QStringList>> codigos = {
        {1, {QStringLiteral("PENDENTE"), QStringLiteral("PENDING")}},
        {2, {QStringLiteral("PAGO"), QStringLiteral("PAID")}},
        {3, {QStringLiteral("NEGADO"), QStringLiteral("DENIED")}},
        {4, {QStringLiteral("EXPIRADO"), QStringLiteral("EXPIRED")}},
        {5, {QStringLiteral("CANCELADO"), QStringLiteral("CANCELED"), QStringLiteral("ANULADO"), QStringLiteral("VOIDED")}},
        {6, {QStringLiteral("NÃO FINALIZADO"), QStringLiteral("NOT FINISHED")}},
        {7, {QStringLiteral("AUTORIZADO"), QStringLiteral("AUTHORIZED")}},
        {8, {QStringLiteral("CHARGEBACK")}},
    };
    for (const auto& [codigo, textos] : codigos)
        if (textos.contains(texto))
            return codigo;
    // 0 is no code of the API; it marks a text outside the table, including a blank one, and
    // Efeito gives it no effect.
    return 0;
}

QString TCieloCheckout::getCamposJsonString(const QString& texto, const QString& value)
{
    // Each character beyond ASCII becomes a question mark before parsing, so a value such as "São"
    // comes back as "S?o".
    QString ascii = texto;
    for (QChar& c : ascii)
        if (c.unicode() > 127)
            c = u'?';
    // Unlike in Executa, nothing is caught here: an exception from the parser reaches the caller.
    const JsonOrdenado raiz = json::Analisa<JsonOrdenado>(ascii.toStdString());
    if (!raiz.is_object())
        return {};
    QString valor;
    // The found flag is not needed, since valor stays empty when no member matches; a missing
    // field and an empty one therefore look the same.
    ProcuraCampoJson(raiz, value.trimmed(), valor);
    return valor;
}

// The only operation that refreshes the order's pre-authorization percentage before reading it.
QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::Criar, "CriarLinkPagamento", "I"}, AIdPedido, AJsonRetorno, TempoLimiteMs);
}

// Needs the id saved when the link was created, and sends the order's present price, weight and
// description.
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::Atualizar, "AtualizarLinkPagamento", "U"}, AIdPedido, AJsonRetorno, TempoLimiteMs);
}

QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::ConsultarLink, "ConsultarLinkPagamento", "G"}, AIdPedido, AJsonRetorno, TempoLimiteMs);
}

// Clears the order's link even when the resource is not enabled and no request is made.
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::Excluir, "ExcluirLinkPagamento", "D"}, AIdPedido, AJsonRetorno, TempoLimiteMs);
}

// Passes the order number found in the reply to the order's update, so it belongs before the
// operations that need that number.
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::PagamentoLink, "ConsultarPagamentoIDLink", "G"}, AIdPedido, AJsonRetorno, TempoLimiteMs);
}

QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::PagamentoOrderNumber, "ConsultarPagamentoCheckoutOrderNumber", "G"}, AIdPedido,
                   AJsonRetorno, TempoLimiteMs);
}

// Works by order number and asks only for the titles' total when that is below the value sent.
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::Capturar, "CapturarTransacao", "U"}, AIdPedido, AJsonRetorno, TempoLimiteMs);
}

// Refused before any request when the order's card letter is already C; otherwise it follows the
// same path as a capture, ending in "/void".
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({Tipo::Cancelar, "CancelarTransacao", "U"}, AIdPedido, AJsonRetorno, TempoLimiteMs);
}

}  // namespace korva::integracoes
