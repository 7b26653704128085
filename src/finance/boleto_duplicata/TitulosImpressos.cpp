#include "src/finance/boleto_duplicata/TitulosImpressos.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva {

void RegistraBoletosImpressos(const std::vector<BoletoImpresso>& boletos)
{
    if (boletos.empty())
        return;
    platform::db::Database& banco = BancoCompartilhado();
    platform::db::Transaction transacao(banco);
    platform::db::Query update(&banco);
    update.SQL().SetText(QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber
   SET numero_titulo_banco = :numero,
       situacao = CASE WHEN situacao = 'G' THEN 'I' ELSE situacao END
 WHERE sequencial_titulo_receber = :sequencial)SQL"));
    for (const BoletoImpresso& boleto : boletos) {
        update.ParamByName(QStringLiteral("numero"))->SetAsInteger(boleto.NumeroTituloBanco);
        update.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(boleto.SequencialTituloReceber);
        update.ExecSQL();
    }
    transacao.Commit();
}

void RegistraDuplicatasImpressas(const std::vector<qint64>& titulos)
{
    if (titulos.empty())
        return;
    platform::db::Database& banco = BancoCompartilhado();
    platform::db::Transaction transacao(banco);
    platform::db::Query update(&banco);
    update.SQL().SetText(QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'I'
 WHERE sequencial_titulo_receber = :sequencial AND situacao_duplicata = 'G')SQL"));
    for (qint64 titulo : titulos) {
        update.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(titulo);
        update.ExecSQL();
    }
    transacao.Commit();
}

}  // namespace korva
