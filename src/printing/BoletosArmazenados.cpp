/*
 * Reads and stores the rendered boletos of titles over the shared connection. A store adds a row
 * and a read picks the newest one. A run that may create a boleto holds TravaBoletoTitulo around
 * both the check for an existing one and the insert, which itself needs an open transaction.
 */
#include "src/printing/BoletosArmazenados.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::impressao {

// Asks for a constant and at most one row, so the stored bytes are not fetched just to learn that
// they exist.
bool ExisteBoletoGerado(qint64 sequencialTituloReceber)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.titulo_receber_boleto
 WHERE sequencial_titulo_receber = :SEQ_BOLETO
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("SEQ_BOLETO"))->SetAsInteger(sequencialTituloReceber);
    q.Open();
    return !q.IsEmpty();
}

// No row gives nullopt. PostgreSQL puts nulls first in a descending order, so without NULLS LAST a
// row lacking its creation moment would be taken for the newest.
std::optional<BoletoLido> BoletoMaisRecente(qint64 sequencialTituloReceber)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    // Ties on the moment go to the later row.
    q.SQL().SetText(QStringLiteral(R"SQL(/*PRG# 0000*/
SELECT boleto_impresso, nome_arquivo
  FROM korva_fin.titulo_receber_boleto
 WHERE sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY data_criacao DESC NULLS LAST, id_titulo_receber_boleto DESC
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(sequencialTituloReceber);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return BoletoLido{q.FieldByName("NOME_ARQUIVO")->AsString(), q.FieldByName("BOLETO_IMPRESSO")->AsBytes()};
}

namespace {

// A function name cannot be a bound parameter, so it is put into the text; the two callers pass
// constants. Opening the SELECT is what runs the function, and its result is not read.
void ChamaTrava(const QString& funcao, qint64 titulo)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT pkg_titulo_receber.%1(CAST(:titulo AS numeric))").arg(funcao));
    q.ParamByName(QStringLiteral("titulo"))->SetAsInteger(titulo);
    q.Open();
}

}  // namespace

// If the lock call throws, the object was never built and its destructor does not run, so nothing
// is released that was not taken.
TravaBoletoTitulo::TravaBoletoTitulo(qint64 sequencialTituloReceber) : titulo_(sequencialTituloReceber)
{
    ChamaTrava(QStringLiteral("trava_boleto"), titulo_);
}

TravaBoletoTitulo::~TravaBoletoTitulo()
{
    // An exception leaving a destructor would end the program, hence the catch of everything.
    try {
        ChamaTrava(QStringLiteral("libera_boleto"), titulo_);
    } catch (...) {
        // A session that is gone took its lock with it.
    }
}

// Returns the new row's key, which RETURNING delivers as a result set; that is why the insert is
// opened like a query. It runs on the shared connection, so the transaction has to belong to that
// connection, and the row becomes permanent only when the caller commits.
qint64 GravaBoletoArmazenado(platform::db::Transaction& transacao, const BoletoArmazenado& b)
{
    if (!transacao.Active())
        throw platform::Exception(QStringLiteral("O boleto só pode ser gravado dentro de uma transação aberta."));
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO korva_fin.titulo_receber_boleto
       (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao,
        data_criacao, origem, valor_boleto, linha_instrucao_1, linha_instrucao_2, linha_instrucao_3,
        linha_instrucao_4, linha_instrucao_5, linha_instrucao_6, linha_instrucao_7, linha_instrucao_8,
        mensagem_completa, justificativa)
VALUES (nextval('korva_fin.sq_titulo_receber_boleto'), :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, :BOLETO_IMPRESSO,
        korva.usuario(), korva.agora(), :ORIGEM, CAST(:VALOR_BOLETO AS numeric), :L1, :L2, :L3, :L4, :L5, :L6, :L7, :L8,
        :MENSAGEM_COMPLETA, :JUSTIFICATIVA)
RETURNING id_titulo_receber_boleto)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(b.sequencialTituloReceber);
    q.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(b.nomeArquivo);
    q.ParamByName(QStringLiteral("BOLETO_IMPRESSO"))->SetAsBytes(b.boletoImpresso);
    q.ParamByName(QStringLiteral("ORIGEM"))->SetAsString(b.origem);
    // The amount goes as text and is cast by the server, so it does not pass through floating
    // point.
    q.ParamByName(QStringLiteral("VALOR_BOLETO"))->SetAsString(b.valorBoleto.ToString());
    // L1 to L8 are bound whatever the list's length: three lines leave L4 to L8 with an empty
    // string, and a ninth line would not be stored.
    for (int i = 0; i < 8; ++i)
        q.ParamByName(QStringLiteral("L%1").arg(i + 1))->SetAsString(i < b.linhasInstrucao.size() ? b.linhasInstrucao[i] : QString());
    q.ParamByName(QStringLiteral("MENSAGEM_COMPLETA"))->SetAsString(b.mensagemCompleta);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA"))->SetAsString(b.justificativa);
    q.Open();
    return q.Fields(0)->AsLargeInt();
}

}  // namespace korva::impressao
