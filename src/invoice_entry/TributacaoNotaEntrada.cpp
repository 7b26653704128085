#include "src/invoice_entry/TributacaoNotaEntrada.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/invoice_entry/ConsultaBanco.h"

namespace korva::nota_entrada {

void GeraTributacao(const QVariant& SequencialNotaEntrada, bool ApagaAutomaticas)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    if (ApagaAutomaticas)
        ExecutaComando(QStringLiteral(R"SQL(delete /*PRG# 4488*/ from korva_mat.tributacao_entrada
 where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   and nvl(origem,'A') = 'A')SQL"),
                       {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada}});
    ExecutaComando(QStringLiteral("CALL pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota)"),
                   {{"sequencial_nota", SequencialNotaEntrada}});
    transacao.Commit();
}

}  // namespace korva::nota_entrada
