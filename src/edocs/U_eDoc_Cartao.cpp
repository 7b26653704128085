// Card sales around an NF-e send: the pre-authorisation checked before, the
// transaction captured after. A failing invoice goes back to processing so
// it is examined again; the send goes on.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QLocale>

namespace {

// Makes two separate passes over the same list of authorised card invoices: one checks the
// pre-authorisation, the other captures the transaction. Each opens the list with
// AbreVendasCartao, creates the checkout at the first row and handles every invoice in its own
// try. A failure therefore sends that invoice to processing, writes the reason in red and leaves
// the rest to continue. The invoice ids must already be in korva.clausula_in under chave 1 before
// either pass runs.
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);

// The default takes every value outside 1 to 7, so 0 and 8 both read "Chargeback".
QString DescricaoStatus(int Status)
{
    switch (Status) {
    case 1: return QStringLiteral("Pendente");
    case 2: return QStringLiteral("Pago");
    case 3: return QStringLiteral("Negado");
    case 4: return QStringLiteral("Expirado");
    case 5: return QStringLiteral("Cancelado");
    case 6: return QStringLiteral("Não Finalizado");
    case 7: return QStringLiteral("Autorizado");
    default: return QStringLiteral("Chargeback");
    }
}

// Brazilian notation with two decimals: 1234.5 becomes "1.234,50".
QString Valor(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

}  // namespace

// Expects a fresh query, because the text is appended to its SQL. The joins are inner, so an
// invoice without an order or a charge type drops out, as does one no longer in situation 'A'.
void TF_eDoc::AbreVendasCartao(platform::db::Query& q)
{
    q.SetDatabase(&Data_Base());
    q.SQL() << QStringLiteral(R"SQL(
SELECT n.id_nota_fiscal, trim(coalesce(n.especie, 'NF') || ' ' || n.numero_documento) AS documento,
       s.sequencial_pedido, e.tipo_integracao_api, n.valor_total
  FROM korva_nfe.nota_fiscal n
  JOIN korva_mat.nota_saida s ON s.id_nota_fiscal = n.id_nota_fiscal
  JOIN korva_ven.pedido p ON p.sequencial_pedido = s.sequencial_pedido
  JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
 WHERE n.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)
   AND n.situacao = 'A' AND e.tipo = 'CT' AND e.tipo_integracao_api = 1
 ORDER BY n.id_nota_fiscal)SQL");
    q.Open();
}

// Throws instead of returning null, so callers can use the result untested. They call it inside
// the row's try: without a factory, each card invoice fails on its own and goes to processing.
std::unique_ptr<korva::edoc::CheckoutCartao> TF_eDoc::CriaCheckout()
{
    if (!FabricaCheckout)
        throw platform::Exception(QStringLiteral("A integração de vendas com cartão não está configurada nesta instalação."));
    return FabricaCheckout();
}

void TF_eDoc::consultarVendasCartao()
{
    platform::db::Query q;
    AbreVendasCartao(q);
    if (q.IsEmpty())
        return;
    std::unique_ptr<korva::edoc::CheckoutCartao> checkout;
    // Starts at the row where Open left the query. The checkout is created at the first invoice
    // and reused, but a failed creation leaves it null and is tried again at the next one.
    for (; !q.Eof(); q.Next()) {
        const int id = int(q.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
        const QString pedido = q.FieldByName(QStringLiteral("sequencial_pedido"))->AsString();
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...")
                          + q.FieldByName(QStringLiteral("documento"))->AsString(),
                      kPreto);
            if (!checkout)
                checkout = CriaCheckout();
            // Any answer other than exactly "OK" is thrown, and so becomes the text that the
            // handler below logs.
            const QString r = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido);
            if (r != u"OK")
                throw platform::Exception(r);
            platform::db::Query h(&Data_Base());
            // Takes only the newest 'F' record of the order; when two share the same date, the
            // higher id wins.
            h.SQL() << QStringLiteral("SELECT vigencia_autorizacao, valor, status FROM korva_ven.historico_transacao_cartao "
                                      "WHERE sequencial_pedido = :pedido AND operacao = 'F' "
                                      "ORDER BY data DESC, id_historico_transacao_cartao DESC LIMIT 1");
            h.ParamByName(QStringLiteral("pedido"))->SetAsString(pedido);
            h.Open();
            // With no such record there is nothing to compare, and the invoice keeps its
            // situation.
            if (h.IsEmpty())
                continue;
            QString falha;
            const int status = int(h.FieldByName(QStringLiteral("status"))->AsInteger());
            const double total = q.FieldByName(QStringLiteral("valor_total"))->AsFloat();
            const double autorizado = h.FieldByName(QStringLiteral("valor"))->AsFloat();
            // Only the first reason found is reported: expiry, then status, then value. With
            // status 7 and a valid date, an invoice of 150.00 against 120.00 authorised fails on
            // value, while one of exactly 120.00 passes.
            if (korva::RetornaDataServidor() > h.FieldByName(QStringLiteral("vigencia_autorizacao"))->AsDateTime())
                falha = QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido
                        + QStringLiteral(" expirou!");
            else if (status != 2 && status != 7)
                falha = QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido
                        + QStringLiteral(" está com status (") + DescricaoStatus(status) + QStringLiteral(")");
            else if (total > autorizado)
                falha = QStringLiteral("O Valor da Nota Fiscal (") + Valor(total)
                        + QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (") + Valor(autorizado)
                        + QStringLiteral(")");
            if (!falha.isEmpty()) {
                setarSituacaoNFeProcessamento(id);
                exibirLog(falha, kVermelho);
            }
        } catch (const std::exception& erro) {
            // Covers refusals and exceptions alike, including a checkout that could not be
            // created, and the loop then moves on.
            setarSituacaoNFeProcessamento(id);
            // The user's text of a package's refusal, as the database words it.
            exibirLog(korva::RetornaMensagemPkg(korva::edoc::TextoDoErro(erro)), kVermelho);
        }
    }
}

// Reads the list afresh, so an invoice that has left situation 'A' since the check is not
// captured. Expiry, status and value are not compared again here; only the answer of
// CapturarTransacao counts.
void TF_eDoc::capturarVendasCartao()
{
    platform::db::Query q;
    AbreVendasCartao(q);
    if (q.IsEmpty())
        return;
    std::unique_ptr<korva::edoc::CheckoutCartao> checkout;
    for (; !q.Eof(); q.Next()) {
        const int id = int(q.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...")
                          + q.FieldByName(QStringLiteral("documento"))->AsString(),
                      kPreto);
            if (!checkout)
                checkout = CriaCheckout();
            const QString r =
                checkout->CapturarTransacao(q.FieldByName(QStringLiteral("sequencial_pedido"))->AsString());
            if (r != u"OK")
                throw platform::Exception(r);
            exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), Qt::darkGreen);
        } catch (const std::exception& erro) {
            // A failed capture changes this invoice alone; those captured earlier in the loop stay
            // as they are.
            setarSituacaoNFeProcessamento(id);
            // The user's text of a package's refusal, as the database words it.
            exibirLog(korva::RetornaMensagemPkg(korva::edoc::TextoDoErro(erro)), kVermelho);
        }
    }
}
