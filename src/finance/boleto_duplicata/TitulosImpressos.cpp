#include "src/finance/boleto_duplicata/TitulosImpressos.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <functional>

namespace korva {

namespace {

void EmTransacao(const std::function<void(platform::db::Database&)>& trabalho)
{
    platform::db::Database& banco = BancoCompartilhado();
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        trabalho(banco);
        if (propria)
            banco.Commit();
    } catch (...) {
        if (propria && banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

}  // namespace

void RegistraBoletosImpressos(const std::vector<BoletoImpresso>& boletos)
{
    if (boletos.empty())
        return;
    EmTransacao([&](platform::db::Database& banco) {
        platform::db::Query update(&banco);
        update.SQL().Add(QStringLiteral("UPDATE korva_fin.titulo_receber"));
        update.SQL().Add(QStringLiteral("   SET numero_titulo_banco = :numero,"));
        update.SQL().Add(QStringLiteral("       situacao = CASE WHEN situacao = 'G' THEN 'I' ELSE situacao END"));
        update.SQL().Add(QStringLiteral(" WHERE sequencial_titulo_receber = :sequencial"));
        for (const BoletoImpresso& boleto : boletos) {
            update.ParamByName(QStringLiteral("numero"))->SetAsInteger(boleto.NumeroTituloBanco);
            update.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(boleto.SequencialTituloReceber);
            update.ExecSQL();
        }
    });
}

void RegistraDuplicatasImpressas(const std::vector<qint64>& titulos)
{
    if (titulos.empty())
        return;
    EmTransacao([&](platform::db::Database& banco) {
        platform::db::Query update(&banco);
        update.SQL().Add(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'I'"));
        update.SQL().Add(QStringLiteral(" WHERE sequencial_titulo_receber = :sequencial AND situacao_duplicata = 'G'"));
        for (qint64 titulo : titulos) {
            update.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(titulo);
            update.ExecSQL();
        }
    });
}

}  // namespace korva
