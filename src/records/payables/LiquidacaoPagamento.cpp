/*
 * Completes the header of a payment transaction, stores its posted title rows, and then settles or
 * cancels it through server routines chosen by an enum. The writing functions run on the caller's
 * transaction and commit nothing, so header, rows and settlement can succeed or fail together. The
 * two reading functions take no transaction and return plain collections. EncontroContas stands
 * apart: it passes its titles through numbered key lists rather than as arguments.
 */
#include "src/records/payables/LiquidacaoPagamento.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <QStringList>

namespace korva::registros::pagar {

namespace {

// Text for a timestamp cast, cut to whole seconds. An invalid moment becomes a null string, which
// has to reach the server as NULL, because PostgreSQL refuses to cast '' to timestamp.
QString Momento(const QDateTime& momento)
{
    return momento.isValid() ? momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

}  // namespace

void GravaCabecalhoBaixa(platform::db::Transaction& transacao, const CabecalhoBaixa& c)
{
    // Only `usuario` and `data` keep their stored value when the new one is NULL; the other
    // columns are overwritten, so a field left unset in the struct erases what the row had. A
    // species of blanks is trimmed to '' and then stored as NULL by NULLIF. An unknown id updates
    // no row, and no row is created for it.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE korva_fin.transacao_pagamento
   SET codigo_empresa = :empresa, codigo_empresa_local = :local, usuario = coalesce(:usuario, usuario),
       data = coalesce(CAST(:data AS timestamp), data), sequencial_conta_corrente = :conta,
       data_baixa = CAST(:data_baixa AS timestamp), codigo_historico_bancario = :historico,
       codigo_especie_movimento = NULLIF(CAST(:especie AS varchar), ''), documento = :documento, nominal = :nominal,
       valor_limite_cobranca = :limite, data_vencimento = :vencimento, numero_recibo = :recibo, tc_valor = :tc
 WHERE id_transacao_pagamento = :id)SQL"))
        .Inteiro(QStringLiteral("id"), c.id)
        .Inteiro(QStringLiteral("empresa"), c.empresa)
        .Inteiro(QStringLiteral("local"), c.empresaLocal)
        .Texto(QStringLiteral("usuario"), c.usuario)
        .Texto(QStringLiteral("data"), Momento(c.data))
        .Inteiro(QStringLiteral("conta"), c.contaCorrente)
        .Texto(QStringLiteral("data_baixa"), Momento(c.dataBaixa))
        .Inteiro(QStringLiteral("historico"), c.historico)
        .Texto(QStringLiteral("especie"), c.especie.trimmed())
        .Texto(QStringLiteral("documento"), c.documento)
        .Texto(QStringLiteral("nominal"), c.nominal)
        .Numero(QStringLiteral("limite"), c.valorLimiteCobranca)
        .Data(QStringLiteral("vencimento"), c.dataVencimento.value_or(QDate()))
        .Inteiro(QStringLiteral("recibo"), c.numeroRecibo)
        .Numero(QStringLiteral("tc"), c.tcValor)
        .Executa(transacao);
}

void InsereLinhaEfetuada(platform::db::Transaction& transacao, const LinhaTransacaoTitulo& l)
{
    // The row goes in under the id it already carries; no new key is drawn here.
    InsereLinhaTitulo(transacao, TabelaLinhaTitulo::Efetuada, l.id, l);
}

void AtualizaEmpresaLocalTitulo(platform::db::Transaction& transacao, qint64 titulo, qint64 empresaLocal)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_empresa_local = :local "
                                    "WHERE sequencial_titulo_pagar = :titulo"),
                     {{"local", empresaLocal}, {"titulo", titulo}});
}

void Liquida(platform::db::Transaction& transacao, qint64 id, Liquidacao forma, std::optional<qint64> comprovante)
{
    // Each form returns from its own case and there is no default, so a new enumerator needs a
    // case here or the call does nothing. `comprovante` is used by ChequesComRetencao alone; the
    // other forms ignore it.
    switch (forma) {
    case Liquidacao::Titulos:
        ExecutaPorChaves(BancoCompartilhado(), transacao,
                         QStringLiteral("CALL pkg_transacao_pagamento.liquidacao_titulos(CAST(:id AS numeric))"),
                         {{"id", id}});
        return;
    case Liquidacao::Cheques:
        ExecutaPorChaves(BancoCompartilhado(), transacao,
                         QStringLiteral("CALL pkg_transacao_pagamento.liquidacao_titulos_cheques(CAST(:id AS numeric))"),
                         {{"id", id}});
        return;
    case Liquidacao::ChequesComRetencao:
        // Same routine name as the case above, told apart by its three arguments. The receipt is
        // optional, hence Comando: the key list of ExecutaPorChaves used elsewhere holds plain
        // integers.
        Comando(BancoCompartilhado(),
                QStringLiteral("CALL pkg_transacao_pagamento.liquidacao_titulos_cheques(CAST(:id AS numeric), "
                               "CAST(:comprovante AS numeric), CAST(:manter AS numeric))"))
            .Inteiro(QStringLiteral("id"), id)
            .Inteiro(QStringLiteral("comprovante"), comprovante)
            .Inteiro(QStringLiteral("manter"), 1)
            .Executa(transacao);
        return;
    case Liquidacao::Adiantamento:
        ExecutaPorChaves(BancoCompartilhado(), transacao,
                         QStringLiteral("CALL pkg_transacao_pagamento.liquidacao_titulo_adiantamento(CAST(:id AS numeric))"),
                         {{"id", id}});
        return;
    }
}

void Cancela(platform::db::Transaction& transacao, qint64 id, const std::vector<Cancelamento>& rotinas)
{
    // An empty list sends nothing to the server.
    if (rotinas.empty())
        return;
    // One block, as the server expects; the key is a number of ours, never typed text.
    QStringList chamadas;
    // The order of the vector is the order of execution, and a repeated entry is called again. For
    // id 57 with Cheques then Pagamento the block reads CALL
    // ...cancela_transacao_pagamento_ch(57); CALL ...cancela_transacao_pagamento(57);
    for (Cancelamento rotina : rotinas) {
        // The last branch takes whatever the three tests above it did not, so a new enumerator
        // without its own test would run the Compensacao routine.
        const char* nome = rotina == Cancelamento::Pagamento      ? "cancela_transacao_pagamento"
                           : rotina == Cancelamento::Cheques      ? "cancela_transacao_pagamento_ch"
                           : rotina == Cancelamento::Adiantamento ? "cancela_transacao_pagto_adto"
                                                                  : "cancela_transacao_pag_comp";
        chamadas << QStringLiteral("CALL pkg_transacao_pagamento.%1(%2);").arg(QLatin1String(nome)).arg(id);
    }
    // A DO block accepts no bound parameters, which is why the key is written into the text. An
    // error in one routine aborts the block, and the calls before it are undone with it.
    Comando(BancoCompartilhado(), QStringLiteral("DO $bloco$ BEGIN %1 END $bloco$").arg(chamadas.join(QLatin1Char(' '))))
        .Executa(transacao);
}

std::vector<MovimentoCheque> MovimentosChequeTransacao(qint64 id)
{
    // DISTINCT folds the rows of a cheque that paid several titles into one movement, and the join
    // drops rows without a movement. Padding makes the text sort like numbers: '9' becomes
    // 000000000009 and precedes '10'. A missing document sorts as all zeros, and lpad cuts longer
    // ones to their first 12 characters, so those that agree that far come in no fixed order. The
    // subquery is needed because PostgreSQL wants the sort expressions of a SELECT DISTINCT in its
    // select list.
    auto consulta = sql::Abre(QStringLiteral(R"SQL(/*PRG #3740*/
SELECT m.sequencial_movimento_bancario, m.documento, count(*) OVER () AS qtd_movimentos
  FROM (SELECT DISTINCT mb.sequencial_movimento_bancario, mb.documento
          FROM korva_fin.transacao_pagar_efetuada e
          JOIN korva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = e.sequencial_movimento_bancario
         WHERE e.id_transacao_pagamento = :id) m
 ORDER BY lpad(coalesce(m.documento, ''), 12, '0'))SQL"),
                              {{"id", id}});
    std::vector<MovimentoCheque> movimentos;
    for (; !consulta->Eof(); consulta->Next())
        movimentos.push_back({consulta->FieldByName(QStringLiteral("sequencial_movimento_bancario"))->AsLargeInt(),
                              consulta->FieldByName(QStringLiteral("documento"))->AsString()});
    return movimentos;
}

void EncontroContas(platform::db::Transaction& transacao, qint64 empresaLocal, const std::vector<qint64>& titulosReceber,
                    const std::vector<qint64>& titulosPagar)
{
    // Both lists are cleared before they are filled, so keys from an earlier use cannot join this
    // offset. An empty vector leaves its list empty and the routine is still called.
    LimpaClausulaIn(7);
    for (qint64 titulo : titulosReceber)
        InsereClausulaIn(7, titulo);
    // List 10 is also where the cheque write-off routines look for their payment; whoever mixes
    // the two must fill it again afterwards.
    LimpaClausulaIn(10);
    for (qint64 titulo : titulosPagar)
        InsereClausulaIn(10, titulo);
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_titulo_pagar.titulopagarencontrocontas('I', CAST(:codigo_empresa_local AS numeric))"))
        .Inteiro(QStringLiteral("codigo_empresa_local"), empresaLocal)
        .Executa(transacao);
}

std::map<qint64, platform::Decimal> ValoresAbertosTitulos(const std::vector<qint64>& titulos, const QDate& data)
{
    std::map<qint64, platform::Decimal> abertos;
    if (titulos.empty())
        return abertos;
    // The keys travel as one bound array value.
    QStringList chaves;
    for (qint64 titulo : titulos)
        chaves << QString::number(titulo);
    // Titles 11 and 12 travel as the text {11,12}, which unnest turns back into two rows, so the
    // statement stays the same for any number of titles.
    auto consulta = sql::Abre(QStringLiteral("SELECT t.chave, pkg_titulo_pagar.valor_aberto(t.chave, CAST(:data AS date)) "
                                             "AS aberto FROM unnest(CAST(:chaves AS numeric[])) AS t(chave)"),
                              {{"data", data}, {"chaves", QStringLiteral("{%1}").arg(chaves.join(QLatin1Char(',')))}});
    for (; !consulta->Eof(); consulta->Next()) {
        const auto* aberto = consulta->FieldByName(QStringLiteral("aberto"));
        // A title given twice comes back twice but takes one map entry. A NULL result is stored as
        // 0, so a caller cannot tell it from a title with nothing open.
        abertos[consulta->FieldByName(QStringLiteral("chave"))->AsLargeInt()] =
            aberto->IsNull() ? platform::Decimal(0) : aberto->AsDecimal();
    }
    return abertos;
}

}  // namespace korva::registros::pagar
