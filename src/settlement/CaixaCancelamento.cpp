/*
 * Writes the cash register's side of a cancelled settlement, either by handing the transaction to
 * an authentication routine or by inserting reversal rows directly. DesfazTransacaoLiquidada
 * chooses between the two methods and calls the chosen one before the server's reversal. The
 * direct path first reads the transaction's titles into memory, then turns them into rows through
 * the same line layout the settlement uses. Both paths depend on the transaction's title rows
 * still being there to read.
 */
#include "src/settlement/CaixaCancelamento.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/cash/CaixaFinanceira.h"
#include "src/settlement/LinhaAutenticacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"

#include <vector>

namespace korva::liquidacao::cancelamento {

CaixaCancelamento::CaixaCancelamento(qint64 empresaLocal, std::function<void(qint64)> autentica)
    : empresaLocal_(empresaLocal), autentica_(std::move(autentica))
{
}

void CaixaCancelamento::Autentica(qint64 transacao)
{
    // A callback given to the constructor replaces the window altogether. With an empty
    // std::function the window opens with a null owner.
    if (autentica_)
        autentica_(transacao);
    else
        AutenticaTitulosCancelados(nullptr, transacao);
}

void CaixaCancelamento::EscreveEstornos(qint64 transacao)
{
    struct Estorno {
        qint64 conta;
        CamposAutenticacao campos;
    };
    std::vector<Estorno> estornos;
    {
        // The last number is read in the same query as the titles, before a reversal row is
        // written, so titles of one account share it: after 41, three titles all print 42. An
        // account without a last number counts as 0 and prints 1. A null settled amount becomes 0,
        // so its title still gets a line.
        auto q = korva::sql::Abre(
            QStringLiteral("SELECT t.sequencial_conta_corrente, t.usuario, t.data, r.codigo_cliente, "
                           "x.sequencial_titulo_receber, coalesce(x.valor_liquidado, 0), "
                           "coalesce(pkg_caixa_financeira.ultimo_sequencial(t.sequencial_conta_corrente), 0) "
                           "FROM korva_fin.transacao_titulo_receber x "
                           "JOIN korva_fin.transacao_liquidacao t ON t.id_transacao_liquidacao = x.id_transacao_liquidacao "
                           "JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = x.sequencial_titulo_receber "
                           "WHERE x.id_transacao_liquidacao = CAST(:id AS numeric) "
                           "ORDER BY x.id_transacao_titulo_receber"),
            {{"id", transacao}});
        for (; !q->Eof(); q->Next()) {
            Estorno e;
            e.conta = q->Fields(0)->AsLargeInt();
            e.campos.empresa = empresaLocal_;
            e.campos.transacao = transacao;
            // One number for all the lines: the last one + 1, not taken.
            e.campos.numero = q->Fields(6)->AsLargeInt() + 1;
            e.campos.usuario = q->Fields(1)->AsString();
            e.campos.data = q->Fields(2)->AsDateTime().date();
            e.campos.cliente = q->Fields(3)->AsLargeInt();
            e.campos.titulo = q->Fields(4)->AsLargeInt();
            e.campos.valor = q->Fields(5)->AsDecimal();
            e.campos.tipo = QStringLiteral("-");
            estornos.push_back(e);
        }
    }
    platform::db::Transaction t(BancoCompartilhado());
    registros::CaixaFinanceira caixa(BancoCompartilhado());
    for (const Estorno& e : estornos) {
        registros::LinhaCaixaFinanceira linha;
        linha.sequencialContaCorrente = e.conta;
        linha.valor = e.campos.valor;
        linha.tipo = QStringLiteral("-");
        linha.linhaImpressa = LinhaAutenticacao(e.campos);
        // The shared number appears in the printed text alone; the column stays 0, which keeps
        // these rows out of the account's numbering.
        linha.sequencial = 0;
        caixa.Registra(t, linha);
    }
    // A single commit after the loop covers the lines of all the titles.
    t.Commit();
}

}  // namespace korva::liquidacao::cancelamento
