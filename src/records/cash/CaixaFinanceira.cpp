/*
 * Keeps the cash register's log and asks the server for the state it derives from that log. Rows
 * are written one at a time through the table description, or many at once as a JSON value that
 * the server unpacks. State is read by one query, either plainly or after taking the account's
 * lock. Transfers and reopenings are handed to server procedures. Writes take part in the caller's
 * transaction, and nothing here commits.
 */
#include "src/records/cash/CaixaFinanceira.h"

#include "platform/db/Query.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/records/tabela/TabelaRegistro.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korva::registros {

namespace {

using L = LinhaCaixaFinanceira;
using C = Coluna<L>;

// User and date are declared with server expressions, so the values a caller puts in those fields
// are not the ones meant to be stored. RegistraVarias repeats the same columns and expressions in
// its own SQL, so a change here has to be made there too.
const Tabela<L>& Linhas()
{
    static const Tabela<L> tabela("korva_fin.caixa_financeira", {
        C{"ID_CAIXA_FINANCEIRA", &L::idCaixaFinanceira}.Chave(),
        C{"SEQUENCIAL_CONTA_CORRENTE", &L::sequencialContaCorrente},
        C{"VALOR", &L::valor}.Zero(),
        C{"TIPO", &L::tipo},
        C{"LINHA_IMPRESSA", &L::linhaImpressa},
        C{"SEQUENCIAL", &L::sequencial}.Zero(),
        C{"USUARIO", &L::usuario}.DoServidor("korva.usuario()"),
        C{"DATA", &L::data}.DoServidor("korva.agora()"),
        C{"VERSAO_REGISTRO", &L::versaoRegistro}.Versao(),
    });
    return tabela;
}

// The three values come from server functions called in a single statement. Balance and last
// number fall back to 0 when the server returns null, so an account without any gives 0 for both.
EstadoCaixa LeEstado(platform::db::Database& banco, qint64 conta)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(
        "SELECT pkg_caixa_financeira.situacao(CAST(:conta AS numeric)) situacao, "
        "coalesce(pkg_caixa_financeira.saldo(CAST(:conta AS numeric)), 0) saldo, "
        "coalesce(pkg_caixa_financeira.ultimo_sequencial(CAST(:conta AS numeric)), 0) ultimo"));
    q.ParamByName(QStringLiteral("conta"))->SetAsInteger(conta);
    q.Open();
    EstadoCaixa estado;
    estado.situacao = q.FieldByName(QStringLiteral("situacao"))->AsString();
    estado.saldo = q.FieldByName(QStringLiteral("saldo"))->AsDecimal();
    estado.ultimoSequencial = q.FieldByName(QStringLiteral("ultimo"))->AsLargeInt();
    return estado;
}

}  // namespace

// The row is taken by value: the new key goes into this copy, and the caller's record keeps its
// old one. Callers need the returned key to refer to the row.
qint64 CaixaFinanceira::Registra(platform::db::Transaction& transacao, LinhaCaixaFinanceira linha)
{
    // Checked before the sequence is touched, so a call without a transaction does not use up a
    // key.
    Linhas().Esquema().ExigeTransacao(transacao);
    platform::db::Query q(&banco_);
    q.SQL().SetText(QStringLiteral("SELECT nextval('korva_fin.sq_caixa_financeira') id"));
    q.Open();
    linha.idCaixaFinanceira = q.FieldByName(QStringLiteral("id"))->AsLargeInt();
    Linhas().Insere(banco_, transacao, linha);
    return linha.idCaixaFinanceira;
}

void CaixaFinanceira::RegistraVarias(platform::db::Transaction& transacao, const std::vector<LinhaCaixaFinanceira>& linhas)
{
    // Checked before the empty test, so a call without a transaction is caught even when the list
    // happens to be empty.
    Linhas().Esquema().ExigeTransacao(transacao);
    if (linhas.empty())
        return;
    // The rows travel as one JSON value: texts keep their printer control
    // characters, amounts their exact digits.
    QJsonArray lista;
    for (const LinhaCaixaFinanceira& l : linhas) {
        QJsonObject o;
        // Without an account the member is left out of the object, and jsonb_to_recordset gives
        // NULL for a missing member. Writing 0 instead would point the row at an account numbered
        // 0.
        if (l.sequencialContaCorrente)
            o[QStringLiteral("conta")] = QString::number(*l.sequencialContaCorrente);
        // The amount is sent as text, for example "150.25", and the recordset's column list turns
        // it into numeric on the server. As a JSON double it could lose digits.
        o[QStringLiteral("valor")] = l.valor.ToString();
        o[QStringLiteral("tipo")] = l.tipo;
        o[QStringLiteral("linha")] = l.linhaImpressa;
        o[QStringLiteral("sequencial")] = QString::number(l.sequencial);
        lista.append(o);
    }
    // Member names in the JSON must match the names in the column list after l, because a name
    // that does not match is read as NULL without an error. The server draws one key for each row
    // and the keys are not returned, so use Registra when the key is needed.
    Comando comando(banco_, QStringLiteral(
        "INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, "
        "linha_impressa, sequencial, usuario, data) "
        "SELECT nextval('korva_fin.sq_caixa_financeira'), l.conta, coalesce(l.valor, 0), l.tipo, l.linha, "
        "coalesce(l.sequencial, 0), korva.usuario(), korva.agora() "
        "FROM jsonb_to_recordset(CAST(:linhas AS jsonb)) AS l(conta numeric, valor numeric, tipo varchar, "
        "linha varchar, sequencial numeric)"));
    // toJson returns UTF-8 bytes, so fromUtf8 is what keeps accented letters in the printed lines
    // intact.
    comando.Texto(QStringLiteral("linhas"), QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact)));
    comando.Executa(transacao);
}

EstadoCaixa CaixaFinanceira::Estado(qint64 sequencialContaCorrente) { return LeEstado(banco_, sequencialContaCorrente); }

// The lock must come before the read. Read first, two cashiers could both see 41 as the last
// number and both print 42; with the lock, the second waits and then reads what the first one
// committed.
EstadoCaixa CaixaFinanceira::TravaEstado(platform::db::Transaction& transacao, qint64 sequencialContaCorrente)
{
    Comando(banco_, QStringLiteral("SELECT pkg_caixa_financeira.trava(CAST(:conta AS numeric))"))
        .Inteiro(QStringLiteral("conta"), sequencialContaCorrente)
        .Executa(transacao);
    return LeEstado(banco_, sequencialContaCorrente);
}

// Passes the transfer to a server procedure as it stands, without checking accounts or amount
// here. The casts give each argument the type in the procedure's signature, which also settles the
// type when the history code is null.
void CaixaFinanceira::Transferencia(platform::db::Transaction& transacao, const TransferenciaCaixa& t)
{
    Comando(banco_, QStringLiteral("CALL pkg_caixa_financeira.transferencia(CAST(:origem AS varchar), "
                                   "CAST(:destino AS varchar), CAST(:historico AS numeric), CAST(:documento AS varchar), "
                                   "CAST(:complemento AS varchar), CAST(:valor AS numeric), CAST(:tipo AS numeric))"))
        .Texto(QStringLiteral("origem"), t.numeroContaOrigem)
        .Texto(QStringLiteral("destino"), t.numeroContaDestino)
        .Inteiro(QStringLiteral("historico"), t.historico)
        .Texto(QStringLiteral("documento"), t.documento)
        .Texto(QStringLiteral("complemento"), t.complemento)
        .Numero(QStringLiteral("valor"), t.valor)
        .Inteiro(QStringLiteral("tipo"), t.tipo)
        .Executa(transacao);
}

// The argument is the key of a settlement transaction, not of an account or of a log row; the
// server finds the cash register from it.
void CaixaFinanceira::Reabre(platform::db::Transaction& transacao, qint64 idTransacaoLiquidacao)
{
    Comando(banco_, QStringLiteral("CALL pkg_caixa_financeira.reabertura_caixa(CAST(:id AS numeric))"))
        .Inteiro(QStringLiteral("id"), idTransacaoLiquidacao)
        .Executa(transacao);
}

// Stores the key found in the record, unlike Registra, which draws a new one. A caller using this
// must already have a key.
void CaixaFinanceira::Insere(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& linha)
{
    Linhas().Insere(banco_, transacao, linha);
}

// Both rows are needed: comoLida as it was read, with its version, and nova with the changes.
void CaixaFinanceira::Atualiza(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& comoLida,
                               const LinhaCaixaFinanceira& nova)
{
    Linhas().Atualiza(banco_, transacao, comoLida, nova);
}

void CaixaFinanceira::Exclui(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& comoLida)
{
    Linhas().Exclui(banco_, transacao, comoLida);
}

std::optional<LinhaCaixaFinanceira> CaixaFinanceira::Le(qint64 idCaixaFinanceira)
{
    LinhaCaixaFinanceira chave;
    chave.idCaixaFinanceira = idCaixaFinanceira;
    return Linhas().Le(banco_, chave);
}

}  // namespace korva::registros
