/*
 * Keeps a window's cheques in the work_cheque table and gives them their numbers. Rows are copied
 * from movimento_bancario by Preenche or Adiciona, and imprime tells whether a row is listed (1)
 * or was taken off after a run (0). Lista, Total and ChequesDaExecucao read the listed rows of one
 * account. Numera writes numbers on the list and, when faces are printed, on the movements too, in
 * a single transaction. Statements on work_cheque carry the janela key, which keeps windows apart.
 */
#include "src/payments/cheques/ListaChequesCliente.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/records/banking/MovimentoBancario.h"

#include <QStringList>

namespace korva::pagamento::cheques {

namespace {

// Ends inside the WHERE clause, so a caller must append its own conditions starting with AND.
// Movements without an account or a value are left out here, as are those of companies the user
// has no permission for.
const char* const kInsereDoMovimento = R"SQL(INSERT /*PRG# 4150*/ INTO korva_fin.work_cheque
       (janela, sequencial_movimento_bancario, sequencial_conta_corrente, documento, nominal, valor, imprime, recibo, data)
SELECT :janela, m.sequencial_movimento_bancario, m.sequencial_conta_corrente, m.documento, m.nominal, m.valor, 1,
       m.imprime_recibo, m.data
  FROM korva_fin.movimento_bancario m
 WHERE korva.permissao_empresa(m.codigo_empresa) = 1
   AND m.sequencial_conta_corrente IS NOT NULL
   AND m.valor IS NOT NULL
)SQL";

// Keys bound as one array: an empty list matches nothing.
QString ArrayDeChaves(const std::vector<qint64>& chaves)
{
    QStringList textos;
    for (qint64 chave : chaves)
        textos << QString::number(chave);
    // Keys 7 and 12 give "{7,12}", the text form that TiraDaLista casts to numeric[].
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Reads from the query's current row to the end, so it needs a query that is open and not yet
// advanced.
std::vector<ChequeLista> LeCheques(platform::db::Query& q)
{
    std::vector<ChequeLista> cheques;
    for (; !q.Eof(); q.Next()) {
        ChequeLista c;
        c.sequencialMovimento = q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsLargeInt();
        c.sequencialConta = q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt();
        c.documento = q.FieldByName("DOCUMENTO")->AsString();
        c.nominal = q.FieldByName("NOMINAL")->AsString();
        c.valor = q.FieldByName("VALOR")->AsDecimal();
        c.data = q.FieldByName("DATA")->AsDateTime().date();
        cheques.push_back(std::move(c));
    }
    return cheques;
}

// Shared by Lista and ChequesDaExecucao, so a run takes the cheques in the order the list shows
// them. Unnumbered cheques all have "-" as documento, which leaves nominal, and then the movement
// key, to order them.
const char* const kSelecionaLista = R"SQL(SELECT /*PRG# 4150*/ sequencial_movimento_bancario, sequencial_conta_corrente,
       documento, nominal, valor, data
  FROM korva_fin.work_cheque
 WHERE janela = :janela AND imprime = 1 AND sequencial_conta_corrente = :conta
 ORDER BY documento, nominal, sequencial_movimento_bancario
)SQL";

}  // namespace

// Zero is tested first, so a range of 5 to 0 is refused for the zero and not for its order. Equal
// ends pass and mean one cheque.
QString RecusaNumeracao(qint64 inicial, qint64 final)
{
    if (inicial == 0 || final == 0)
        return QStringLiteral("Número inicial e/ou final não pode ser ZERO !");
    if (final < inicial)
        return QStringLiteral("Número inicial não pode ser maior que o final !");
    return {};
}

// The pattern admits 1 to 18 digits, so the cast meets no other text and the result fits a qint64.
// Nothing is reserved: two windows asking at once can get the same number.
qint64 ProximoNumeroCheque(qint64 sequencialConta)
{
    // Compared as numbers: "10" is above "9".
    const QVariant maior = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ max(CAST(documento AS numeric))
  FROM korva_fin.movimento_bancario
 WHERE sequencial_conta_corrente = :sequencial
   AND codigo_especie_movimento = 'CHE'
   AND documento ~ '^[0-9]{1,18}$')SQL"),
                                      {{"sequencial", sequencialConta}});
    // max gives null when no row matches, and the first number is then 1. A highest number of 999
    // gives 1000.
    return maior.isNull() ? 1 : maior.toString().toLongLong() + 1;
}

void ListaChequesCliente::Preenche()
{
    // Deleting and refilling share one transaction, so a failed insert does not leave the window
    // with its old list gone.
    platform::db::Transaction transacao(Data_Base());
    Descarta();
    sql::Executa(QString::fromUtf8(kInsereDoMovimento) +
                     QStringLiteral("   AND m.codigo_especie_movimento = 'CHE' AND m.documento = '-'"),
                 {{"janela", janela_}});
    transacao.Commit();
}

void ListaChequesCliente::Descarta()
{
    sql::Executa(QStringLiteral("DELETE /*PRG# 4150*/ FROM korva_fin.work_cheque WHERE janela = :janela"),
                 {{"janela", janela_}});
}

// A movement can be absent from the window's rows, present with imprime 0, or present with imprime
// 1. These lead to an insert, to switching the row back on, and to JaExiste with nothing written.
ResultadoAdicao ListaChequesCliente::Adiciona(qint64 sequencialMovimento)
{
    platform::db::Transaction transacao(Data_Base());
    // The coalesce turns a null imprime into 0, so a null result here means just one thing: there
    // is no row.
    const QVariant imprime = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ coalesce(imprime, 0) FROM korva_fin.work_cheque
 WHERE janela = :janela AND sequencial_movimento_bancario = :sequencial)SQL"),
                                        {{"janela", janela_}, {"sequencial", sequencialMovimento}});
    if (!imprime.isNull() && imprime.toInt() == 1)
        return ResultadoAdicao::JaExiste;
    if (!imprime.isNull()) {
        // Back with the number its movement holds now, as a new row would be.
        sql::Executa(QStringLiteral(R"SQL(UPDATE /*PRG# 4150*/ korva_fin.work_cheque w SET imprime = 1,
       documento = (SELECT m.documento FROM korva_fin.movimento_bancario m
                     WHERE m.sequencial_movimento_bancario = w.sequencial_movimento_bancario)
 WHERE w.janela = :janela AND w.sequencial_movimento_bancario = :sequencial)SQL"),
                     {{"janela", janela_}, {"sequencial", sequencialMovimento}});
        transacao.Commit();
        return ResultadoAdicao::DeVoltaNaLista;
    }
    sql::Executa(QString::fromUtf8(kInsereDoMovimento) +
                     QStringLiteral("   AND m.codigo_especie_movimento = 'CHE'"
                                    "   AND m.sequencial_movimento_bancario = :sequencial"),
                 {{"janela", janela_}, {"sequencial", sequencialMovimento}});
    // The insert adds nothing, without an error, when the movement fails a condition of the
    // SELECT. Looking for the row afterwards is what tells Adicionado from NaoPermitido.
    const bool entrou = sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ 1 FROM korva_fin.work_cheque
 WHERE janela = :janela AND sequencial_movimento_bancario = :sequencial)SQL"),
                                    {{"janela", janela_}, {"sequencial", sequencialMovimento}});
    transacao.Commit();
    return entrou ? ResultadoAdicao::Adicionado : ResultadoAdicao::NaoPermitido;
}

// Removes the row itself, unlike TiraDaLista, so a later Adiciona copies the movement afresh and
// loses a payee changed on the list.
void ListaChequesCliente::Exclui(qint64 sequencialMovimento)
{
    sql::Executa(QStringLiteral(R"SQL(DELETE /*PRG# 4150*/ FROM korva_fin.work_cheque
 WHERE janela = :janela AND sequencial_movimento_bancario = :sequencial)SQL"),
                 {{"janela", janela_}, {"sequencial", sequencialMovimento}});
}

// Changes the list alone. The payee reaches the movement when Numera runs with faces. It is cut to
// 40 characters.
void ListaChequesCliente::AlteraNominal(qint64 sequencialMovimento, const QString& nominal)
{
    sql::Executa(QStringLiteral(R"SQL(UPDATE /*PRG# 4150*/ korva_fin.work_cheque SET nominal = :nominal
 WHERE janela = :janela AND sequencial_movimento_bancario = :sequencial)SQL"),
                 {{"janela", janela_}, {"sequencial", sequencialMovimento}, {"nominal", nominal.left(40)}});
}

std::vector<ChequeLista> ListaChequesCliente::Lista(qint64 sequencialConta) const
{
    auto q = sql::Abre(QString::fromUtf8(kSelecionaLista), {{"janela", janela_}, {"conta", sequencialConta}});
    return LeCheques(*q);
}

// Uses the same conditions as Lista, so the sum matches the cheques shown; an empty list gives 0
// through the coalesce.
platform::Decimal ListaChequesCliente::Total(qint64 sequencialConta) const
{
    const QVariant total = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ coalesce(sum(valor), 0) FROM korva_fin.work_cheque
 WHERE janela = :janela AND imprime = 1 AND sequencial_conta_corrente = :conta)SQL"),
                                      {{"janela", janela_}, {"conta", sequencialConta}});
    return platform::Decimal::Parse(total.toString());
}

// A negative quantity becomes 0 and returns no cheques, because PostgreSQL rejects a negative
// LIMIT.
std::vector<ChequeLista> ListaChequesCliente::ChequesDaExecucao(qint64 sequencialConta, qint64 quantidade) const
{
    // Ordered first, then limited.
    auto q = sql::Abre(QString::fromUtf8(kSelecionaLista) + QStringLiteral(" LIMIT :qtde"),
                       {{"janela", janela_}, {"conta", sequencialConta}, {"qtde", std::max<qint64>(0, quantidade)}});
    return LeCheques(*q);
}

std::vector<ChequeLista> ListaChequesCliente::Numera(
    qint64 sequencialConta, qint64 inicial, qint64 final, bool imprimeFaces,
    const std::function<void(const std::vector<ChequeLista>&)>& enviaFaces)
{
    platform::db::Transaction transacao(Data_Base());
    registros::MovimentosBancarios movimentos(Data_Base());
    // Another window numbering this account's cheques waits here; each
    // movement is then numbered only while it is as this list read it.
    if (imprimeFaces)
        movimentos.TravaNumeracaoCheques(transacao, sequencialConta);
    // The range sets the most cheques taken: 101 to 105 asks for five, and with three listed they
    // get 101, 102 and 103 and the rest go unused.
    std::vector<ChequeLista> cheques = ChequesDaExecucao(sequencialConta, final - inicial + 1);
    qint64 numero = inicial;
    for (ChequeLista& cheque : cheques) {
        // Saved before documento is overwritten: NumeraCheque needs the old number to tell whether
        // the movement is still as listed.
        const QString listado = cheque.documento;
        cheque.documento = QString::number(numero++);
        sql::Executa(QStringLiteral(R"SQL(UPDATE /*PRG# 4150*/ korva_fin.work_cheque SET documento = :documento
 WHERE janela = :janela AND sequencial_movimento_bancario = :sequencial)SQL"),
                     {{"janela", janela_}, {"sequencial", cheque.sequencialMovimento}, {"documento", cheque.documento}});
        if (imprimeFaces)
            movimentos.NumeraCheque(transacao, cheque.sequencialMovimento, listado, cheque.documento, cheque.nominal);
    }
    // Called once every cheque has its number and before the Commit, so an exception from the
    // callback undoes the numbering.
    if (imprimeFaces && !cheques.empty() && enviaFaces)
        enviaFaces(cheques);
    transacao.Commit();
    return cheques;
}

// Sets imprime to 0 and keeps the rows, which is how Adiciona can later answer DeVoltaNaLista.
void ListaChequesCliente::TiraDaLista(const std::vector<qint64>& movimentos)
{
    sql::Executa(QStringLiteral(R"SQL(UPDATE /*PRG# 4150*/ korva_fin.work_cheque SET imprime = 0
 WHERE janela = :janela AND sequencial_movimento_bancario = ANY(CAST(:chaves AS numeric[])))SQL"),
                 {{"janela", janela_}, {"chaves", ArrayDeChaves(movimentos)}});
}

}  // namespace korva::pagamento::cheques
