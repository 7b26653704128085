/*
 * Builds and runs the two writes on a receipt kind's bank receipt row. Both bind their values by
 * name on a Comando and run it in the caller's open transaction, so the caller commits or rolls
 * back. Neither looks at the number of rows changed.
 */
#include "src/records/settlement/RecebimentoBanco.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::liquidacao {

namespace {

// Turns the struct's 0 for "none" into an empty optional, which Comando::Inteiro binds as null:
// conta 0 is stored as null, conta 12 as 12.
std::optional<qint64> OuNulo(qint64 valor)
{
    return valor == 0 ? std::nullopt : std::optional<qint64>(valor);
}

}  // namespace

void GravaRecebimentoBanco(platform::db::Transaction& transacao, const RecebimentoBanco& r)
{
    // The conflict branch leaves id_transacao_tipo_baixa out of its SET, so rewriting a stored
    // receipt never moves it to another kind. All the other columns take the new values, nulls
    // included, so r must arrive complete. The id and the kind are bound without OuNulo: a 0 there
    // goes in as 0.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_fin.transacao_recebimento
    (id_transacao_recebimento, id_transacao_tipo_baixa, sequencial_conta_corrente, codigo_historico_bancario,
     codigo_especie_movimento, sequencial_movimento_bancario, documento, valor, valor_credito_indefinido)
VALUES (CAST(:id AS numeric), CAST(:tipo AS numeric), CAST(:conta AS numeric), CAST(:historico AS numeric),
        NULLIF(CAST(:especie AS varchar), ''), CAST(:movimento AS numeric), CAST(:documento AS varchar), CAST(:valor AS numeric),
        CAST(:indefinido AS numeric))
ON CONFLICT (id_transacao_recebimento) DO UPDATE
   SET sequencial_conta_corrente = EXCLUDED.sequencial_conta_corrente,
       codigo_historico_bancario = EXCLUDED.codigo_historico_bancario,
       codigo_especie_movimento = EXCLUDED.codigo_especie_movimento,
       sequencial_movimento_bancario = EXCLUDED.sequencial_movimento_bancario,
       documento = EXCLUDED.documento, valor = EXCLUDED.valor,
       valor_credito_indefinido = EXCLUDED.valor_credito_indefinido)SQL"))
        .Inteiro(QStringLiteral("id"), r.id)
        .Inteiro(QStringLiteral("tipo"), r.tipoBaixa)
        .Inteiro(QStringLiteral("conta"), OuNulo(r.conta))
        .Inteiro(QStringLiteral("historico"), OuNulo(r.historico))
        .Texto(QStringLiteral("especie"), r.especie)
        .Inteiro(QStringLiteral("movimento"), OuNulo(r.movimentoBancario))
        .Texto(QStringLiteral("documento"), r.documento)
        .Numero(QStringLiteral("valor"), r.valor)
        .Numero(QStringLiteral("indefinido"), r.creditoIndefinido)
        .Executa(transacao);
}

void AtualizaValorRecebimentoBanco(platform::db::Transaction& transacao, qint64 tipoBaixa,
                                   const platform::Decimal& valor)
{
    // Filters by the kind, not by the receipt's own key, so each receipt row under that kind gets
    // the same amount. A kind with no bank receipt changes no row and raises nothing.
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE korva_fin.transacao_recebimento SET valor = CAST(:valor AS numeric) "
                                                 "WHERE id_transacao_tipo_baixa = CAST(:tipo AS numeric)"))
        .Numero(QStringLiteral("valor"), valor)
        .Inteiro(QStringLiteral("tipo"), tipoBaixa)
        .Executa(transacao);
}

}  // namespace korva::registros::liquidacao
