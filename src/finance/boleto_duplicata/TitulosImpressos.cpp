/*
 * Marks a batch of titles receivable as printed, with one function for boletos and one for
 * duplicatas. Each walks its list inside a single transaction on the shared database and commits
 * after the last title, so an exception midway leaves the Commit unreached.
 */
#include "src/finance/boleto_duplicata/TitulosImpressos.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/receivables/TituloReceber.h"

namespace korva {

void RegistraBoletosImpressos(const std::vector<BoletoImpresso>& boletos)
{
    // An empty list asks for no connection and opens no transaction.
    if (boletos.empty())
        return;
    platform::db::Database& banco = BancoCompartilhado();
    platform::db::Transaction transacao(banco);
    registros::TitulosReceber titulos(banco);
    for (const BoletoImpresso& boleto : boletos)
        titulos.MarcaBoletoImpresso(transacao, boleto.SequencialTituloReceber, boleto.NumeroTituloBanco);
    transacao.Commit();
}

void RegistraDuplicatasImpressas(const std::vector<qint64>& titulos)
{
    if (titulos.empty())
        return;
    platform::db::Database& banco = BancoCompartilhado();
    platform::db::Transaction transacao(banco);
    registros::TitulosReceber receber(banco);
    for (qint64 titulo : titulos)
        receber.MarcaDuplicataImpressa(transacao, titulo);
    transacao.Commit();
}

}  // namespace korva
