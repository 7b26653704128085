/*
 * Reads what the pages of a receivable title show (settlement history, totals by currency,
 * exchange rate, linked invoice, comments) and writes the comments. Results are mapped by column
 * position, so a SELECT list and its Fields indexes must change together. A new comment starts
 * without an id in NovoComentario, and GravaComentario gives it one and inserts it, or updates the
 * row when the id is there. The Confere functions put their own message on screen and answer
 * false; the writing functions do not call them, so a caller asks them first.
 */
#include "src/receivables/SQLPaginasTitulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::titulo_receber {

using platform::ui::MessageBox;
using platform::ui::MB_ICONINFORMATION;
using platform::ui::MB_OK;

namespace {

// A database null becomes an invalid QVariant, which keeps "no value" apart from 0 or an empty
// text.
QVariant Valor(const platform::db::Field* f) { return f->IsNull() ? QVariant() : f->Value(); }

const QString kMensagemDoSistema = QStringLiteral("Mensagem do Sistema");

// Every source is read with the same columns, in this order.
std::vector<LinhaHistorico> LinhasDaFonte(const QString& sql, const QVariant& chave)
{
    // Relies on 22 columns, 0 to 21, in every source. A source that lacks one selects NULL or a
    // constant in its place, so a column added to one query has to be added to the others at the
    // same position.
    std::vector<LinhaHistorico> linhas;
    const auto q = korva::sql::Abre(sql, {{"t", chave}});
    for (q->First(); !q->Eof(); q->Next()) {
        LinhaHistorico l;
        // A null date leaves the line's date at its default instead of converting a null.
        if (!q->Fields(0)->IsNull())
            l.data = q->Fields(0)->AsDateTime().date();
        l.dataLiquidacao = Valor(q->Fields(1));
        l.tipoBaixa = Valor(q->Fields(2));
        l.descricaoBaixa = q->Fields(3)->AsString();
        // Cuts the species to three characters, the length of the fixed 'PRE' and 'FAT' of the
        // cheque and invoice queries.
        l.especie = q->Fields(4)->AsString().left(3);
        l.documento = Valor(q->Fields(5));
        l.banco = Valor(q->Fields(6));
        l.agencia = q->Fields(7)->AsString();
        l.conta = Valor(q->Fields(8));
        l.cifra = q->Fields(9)->AsString();
        l.valor = q->Fields(10)->AsDecimal();
        l.acrescimos = q->Fields(11)->AsDecimal();
        l.descontos = q->Fields(12)->AsDecimal();
        l.valorLiquido = q->Fields(13)->AsDecimal();
        l.valorCotacao = q->Fields(14)->AsDecimal();
        l.usuario = q->Fields(15)->AsString();
        if (!q->Fields(16)->IsNull())
            l.dataCriacao = q->Fields(16)->AsDateTime();
        l.idTransacaoLiquidacao = Valor(q->Fields(17));
        // This column and the next three are filled by the invoice queries; the bank and cheque
        // queries select NULL for them.
        l.numeroComprovanteRetencao = Valor(q->Fields(18));
        l.dataPagamento = Valor(q->Fields(19));
        l.numeroFatura = Valor(q->Fields(20));
        l.observacao = q->Fields(21)->AsString();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Receipts into a bank movement: the movement's species, document and account
// (0 without a movement), its date as the credit date.
const QString kSqlRecebimentos = QStringLiteral(R"SQL(
SELECT x.data, coalesce(m.data, x.data), x.codigo_tipo_baixa, b.descricao, m.codigo_especie_movimento,
       coalesce(m.documento, '0'), coalesce(a.codigo_banco, 0), a.codigo_agencia, coalesce(cc.numero_conta, '0'),
       i.cifra, coalesce(x.valor_bruto, 0), coalesce(x.acrescimo1, 0) + coalesce(x.acrescimo2, 0),
       coalesce(x.desconto1, 0) + coalesce(x.desconto2, 0), coalesce(x.valor_liquido, 0), coalesce(x.valor_cotacao, 0),
       x.usuario, x.data_criacao, pkg_titulo_receber.codigo_transacao(x.sequencial_titulo_receber, b.tipo),
       NULL, NULL, NULL, NULL
  FROM korva_fin.recebimento_titulo x
  LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = x.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = x.codigo_tipo_baixa
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = x.moeda_recebimento
 WHERE x.sequencial_titulo_receber = :t
 ORDER BY x.sequencial_recebimento_titulo)SQL");

// Cheque receipts: one line per cheque, with the cheque's bank and the
// transaction that wrote it off.
const QString kSqlCheques = QStringLiteral(R"SQL(
SELECT x.data, NULL, x.codigo_tipo_baixa, b.descricao, 'PRE', c.numero_cheque, c.codigo_banco, c.codigo_agencia,
       c.conta, i.cifra, coalesce(x.valor_bruto, 0), coalesce(x.acrescimo1, 0) + coalesce(x.acrescimo2, 0),
       coalesce(x.desconto1, 0) + coalesce(x.desconto2, 0), coalesce(x.valor_liquido, 0), coalesce(x.valor_cotacao, 0),
       x.usuario, x.data_criacao, t.id_transacao_liquidacao, NULL, NULL, NULL, NULL
  FROM korva_fin.recebimento_titulo_cheque x
  JOIN korva_fin.link_recebimento_cheque l ON l.sequencial_recebimento_cheque = x.sequencial_recebimento_cheque
  JOIN korva_fin.cheque_pre c ON c.sequencial_cheque_pre = l.sequencial_cheque_pre
  LEFT JOIN korva_fin.transacao_titulo_receber t ON t.id_transacao_titulo_receber = l.id_transacao_titulo_receber
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = x.codigo_tipo_baixa
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = x.moeda_recebimento
 WHERE x.sequencial_titulo_receber = :t
 ORDER BY x.sequencial_recebimento_cheque, c.sequencial_cheque_pre)SQL");

// Invoice receipts, approved (%1 the receipts) or awaiting approval (%1 the
// workflow requests, %2 their filter); document and currency are the title's.
const QString kSqlFaturas = QStringLiteral(R"SQL(
SELECT x.data, NULL, x.codigo_tipo_baixa, b.descricao, 'FAT', NULL, 0, NULL, 0, NULL, coalesce(x.valor_bruto, 0),
       coalesce(x.acrescimo1, 0) + coalesce(x.acrescimo2, 0), coalesce(x.desconto1, 0) + coalesce(x.desconto2, 0),
       coalesce(x.valor_liquido, 0), coalesce(x.valor_cotacao, 0), x.usuario, x.data_criacao,
       pkg_titulo_receber.codigo_transacao(x.sequencial_titulo_receber, b.tipo), x.numero_comprovante_retencao,
       x.data_pagamento, x.numero_fatura, x.observacao
  FROM %1 x
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = x.codigo_tipo_baixa
 WHERE x.sequencial_titulo_receber = :t%2
 ORDER BY 1)SQL");

}  // namespace

// Reads the title first, because the invoice lines borrow its number and currency symbol, then
// runs the four sources with the same key. They stay in separate lists, each in the order of its
// own query; nothing is merged or sorted across them here.
FontesHistorico FontesDoHistorico(const QVariant& chave)
{
    FontesHistorico f;
    // The configuration is joined ON true, as it shares no key with the title, and with LEFT JOIN,
    // so the title is still found when the configuration table is empty. The currency codes are
    // cast to text because CifraDaFatura takes them, and they are compared below, as strings.
    const auto t = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT r.numero_titulo, r.data_baixa, coalesce(r.valor, 0), coalesce(r.valor_recebido, 0), i.cifra, r.usuario_baixa,
       pkg_titulo_receber.codigo_transacao(r.sequencial_titulo_receber, b.tipo),
       r.codigo_indice::text, c.moeda_estrangeira1::text, c.moeda_estrangeira2::text, c.moeda_nacional::text, n.cifra
  FROM korva_fin.titulo_receber r
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = r.codigo_indice
  LEFT JOIN korva.config_korva c ON true
  LEFT JOIN korva_fin.indice n ON n.codigo_indice = c.moeda_nacional
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = r.codigo_tipo_baixa
 WHERE r.sequencial_titulo_receber = :t)SQL"),
                                    {{"t", chave}});
    // An unknown title gives back the empty structure, and none of the four sources is queried.
    if (t->IsEmpty())
        return f;
    f.titulo.numeroTitulo = Valor(t->Fields(0));
    if (!t->Fields(1)->IsNull())
        f.titulo.dataBaixa = t->Fields(1)->AsDateTime().date();
    f.titulo.valor = t->Fields(2)->AsDecimal();
    f.titulo.valorRecebido = t->Fields(3)->AsDecimal();
    f.titulo.cifra = t->Fields(4)->AsString();
    f.titulo.usuarioBaixa = t->Fields(5)->AsString();
    f.titulo.codigoTransacao = Valor(t->Fields(6));
    const QString indiceTitulo = t->Fields(7)->AsString();
    // CifraDaFatura answers with a currency code, not a symbol. When that code is the title's own,
    // the symbol already read for the title is used; any other answer takes the national symbol
    // from column 11. With title code "2", the answer "2" gives the title's symbol and "1" the
    // national one.
    const QString cifraFatura =
        CifraDaFatura(indiceTitulo, t->Fields(8)->AsString(), t->Fields(9)->AsString(), t->Fields(10)->AsString()) ==
                indiceTitulo
            ? f.titulo.cifra
            : t->Fields(11)->AsString();
    // A receipt without a bank movement still gives a line: the outer joins leave the species
    // null, document, bank and account become 0, and the credit date falls back to the receipt's
    // own date.
    f.recebimentos = LinhasDaFonte(kSqlRecebimentos, chave);
    f.cheques = LinhasDaFonte(kSqlCheques, chave);
    // The empty second argument removes %2, so the approved receipts are read without a further
    // filter.
    f.faturas = LinhasDaFonte(kSqlFaturas.arg(QStringLiteral("korva_fin.recebimento_fatura"), QString()), chave);
    // Same text over the workflow table, restricted to situation 'P'. The filter starts with a
    // space because %2 stands directly behind :t; without it the parameter name would run on into
    // AND.
    f.faturasWorkflow = LinhasDaFonte(
        kSqlFaturas.arg(QStringLiteral("korva_ger.recebimento_fatura_wf"), QStringLiteral(" AND x.situacao = 'P'")),
        chave);
    // The invoice queries select NULL for document and symbol, and both are filled in here. The
    // loop runs over pointers so that it changes the lists inside f and not copies of them.
    for (auto* fonte : {&f.faturas, &f.faturasWorkflow})
        for (LinhaHistorico& l : *fonte) {
            l.documento = f.titulo.numeroTitulo;
            l.cifra = cifraFatura;
        }
    return f;
}

// The sums for bank receipts, cheques and invoices are aggregates without GROUP BY, so each gives
// one row even with no receipts, and the CROSS JOINs keep a single result row. Bank receipts and
// cheques are sorted by their own currency, invoices by the title's. Take a title in currency 3,
// neither national nor a configured foreign one: an invoice receipt of 500 at rate 5 without
// contract adds 500 to the national total and 500 / 5 = 100 to the last column. A zero rate
// becomes null there, so the receipt adds nothing instead of failing.
ResumoMoedasTitulo ResumoDoTitulo(const QVariant& chave)
{
    // Receipt currencies: the title's first and second receipts (by bank
    // movement) in a currency other than the national one.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
WITH c AS (SELECT coalesce(conta_moeda_internacional, 0) AS conta, moeda_nacional AS mn,
                  moeda_estrangeira1 AS e1, moeda_estrangeira2 AS e2
             FROM korva.config_korva LIMIT 1),
     t AS (SELECT r.codigo_indice AS ind FROM korva_fin.titulo_receber r WHERE r.sequencial_titulo_receber = :t),
     mi AS (SELECT r.moeda_recebimento AS moeda,
                   row_number() OVER (ORDER BY r.sequencial_movimento_bancario, r.moeda_recebimento) AS n
              FROM korva_fin.recebimento_titulo r, c
             WHERE r.sequencial_titulo_receber = :t AND r.moeda_recebimento IS NOT NULL
               AND r.moeda_recebimento IS DISTINCT FROM c.mn),
     p AS (SELECT c.*, t.ind, (SELECT moeda FROM mi WHERE n = 1) AS mi1, (SELECT moeda FROM mi WHERE n = 2) AS mi2
             FROM c LEFT JOIN t ON true),
     rec AS (SELECT
        sum(CASE WHEN r.moeda_recebimento IS NOT DISTINCT FROM p.mn THEN r.valor_liquido END) AS n,
        sum(CASE WHEN r.moeda_recebimento = p.e1 THEN r.valor_liquido END) AS f1,
        sum(CASE WHEN r.moeda_recebimento = p.mi1 THEN r.valor_liquido END) AS i1,
        sum(CASE WHEN r.moeda_recebimento = p.e2 THEN r.valor_liquido END) AS f2,
        sum(CASE WHEN r.moeda_recebimento = p.mi2 THEN r.valor_liquido END) AS i2
          FROM korva_fin.recebimento_titulo r, p WHERE r.sequencial_titulo_receber = :t),
     chq AS (SELECT
        sum(CASE WHEN r.moeda_recebimento IS DISTINCT FROM p.e1 AND r.moeda_recebimento IS DISTINCT FROM p.e2
                 THEN r.valor_liquido END) AS n,
        sum(CASE WHEN r.moeda_recebimento = p.e1 THEN r.valor_liquido END) AS f1,
        sum(CASE WHEN r.moeda_recebimento = p.e2 THEN r.valor_liquido END) AS f2
          FROM korva_fin.recebimento_titulo_cheque r, p WHERE r.sequencial_titulo_receber = :t),
     -- Invoice receipts, with what their exchange-contract movements hold:
     -- the value in the contract's currency and its national equivalent
     -- (each movement rounded to cents before summing).
     fr AS (SELECT f.valor_liquido, f.valor_cotacao, m.id IS NOT NULL AS contrato, m.valor, m.convertido
              FROM korva_fin.recebimento_fatura f
              LEFT JOIN (SELECT id_recebimento_fatura AS id, sum(valor) AS valor,
                                sum(round(valor * taxa_conversao, 2)) AS convertido
                           FROM korva_fin.movimento_contrato_cambio GROUP BY id_recebimento_fatura) m
                ON m.id = f.id_recebimento_fatura
             WHERE f.sequencial_titulo_receber = :t),
     fat AS (SELECT
        sum(CASE WHEN fr.contrato AND p.ind IS DISTINCT FROM p.mn THEN fr.convertido
                 WHEN p.ind IS DISTINCT FROM p.e1 AND p.ind IS DISTINCT FROM p.e2 THEN fr.valor_liquido END) AS n,
        sum(CASE WHEN p.ind = p.e1 THEN fr.valor_liquido END) AS f1,
        sum(CASE WHEN p.ind = p.e2 THEN fr.valor_liquido END) AS f2,
        sum(CASE WHEN p.ind IS DISTINCT FROM p.e1 AND p.ind IS DISTINCT FROM p.e2 THEN
                 CASE WHEN coalesce(p.ind, 1) = 1 THEN fr.valor_liquido
                      WHEN fr.contrato THEN fr.valor
                      ELSE fr.valor_liquido / nullif(fr.valor_cotacao, 0) END END) AS d
          FROM fr, p)
SELECT p.conta, i1.cifra, i2.cifra, ie1.cifra, ie2.cifra, ien.cifra, it.cifra,
       p.ind IS DISTINCT FROM p.mn,
       coalesce(rec.n, 0) + coalesce(chq.n, 0) + coalesce(fat.n, 0),
       coalesce(rec.f1, 0) + coalesce(chq.f1, 0) + coalesce(fat.f1, 0), coalesce(rec.i1, 0),
       coalesce(rec.f2, 0) + coalesce(chq.f2, 0) + coalesce(fat.f2, 0), coalesce(rec.i2, 0),
       round(coalesce(rec.n, 0) + coalesce(chq.n, 0) + coalesce(fat.d, 0), 2)
  FROM p CROSS JOIN rec CROSS JOIN chq CROSS JOIN fat
  LEFT JOIN korva_fin.indice i1 ON i1.codigo_indice = p.mi1
  LEFT JOIN korva_fin.indice i2 ON i2.codigo_indice = p.mi2
  LEFT JOIN korva_fin.indice ie1 ON ie1.codigo_indice = p.e1
  LEFT JOIN korva_fin.indice ie2 ON ie2.codigo_indice = p.e2
  LEFT JOIN korva_fin.indice ien ON ien.codigo_indice = p.mn
  LEFT JOIN korva_fin.indice it ON it.codigo_indice = p.ind)SQL"),
                                    {{"t", chave}});
    ResumoMoedasTitulo r;
    // The row is built from the configuration with the title joined on, so an empty result means
    // there is no configuration row. An unknown title still gives a row, with zero totals.
    if (q->IsEmpty())
        return r;
    r.config.contaMoedaInternacional = q->Fields(0)->AsInteger();
    r.config.moedaInternacional1 = q->Fields(1)->AsString();
    r.config.moedaInternacional2 = q->Fields(2)->AsString();
    r.config.estrangeira1 = q->Fields(3)->AsString();
    r.config.estrangeira2 = q->Fields(4)->AsString();
    r.cifraNacional = q->Fields(5)->AsString();
    r.cifraTitulo = q->Fields(6)->AsString();
    // Computed with IS DISTINCT FROM, so it is true or false even with nulls: a title without a
    // currency counts as being in another one when a national currency is configured.
    r.outraMoeda = q->Fields(7)->AsBoolean();
    r.liquidoN = q->Fields(8)->AsDecimal();
    // The query does not choose between its two foreign totals. Column 9 sums bank, cheque and
    // invoice receipts in the configured currency; column 10 sums bank receipts alone, in the
    // currency of the first non-national receipt. Both go to LiquidoEstrangeiro with the account
    // setting. The next line does the same for the second currency.
    r.liquidoE1 = LiquidoEstrangeiro(r.config.contaMoedaInternacional, q->Fields(9)->AsDecimal(), q->Fields(10)->AsDecimal());
    r.liquidoE2 = LiquidoEstrangeiro(r.config.contaMoedaInternacional, q->Fields(11)->AsDecimal(), q->Fields(12)->AsDecimal());
    // Bank and cheque receipts enter this total with their national part alone, invoices with the
    // converted amount; the query rounds it to two places after adding.
    r.liquidoDolar = q->Fields(13)->AsDecimal();
    return r;
}

// Returns two rates. The first is the given exchange value when the origin is "F" and that value
// is not null, otherwise the index on the issue date. The second ignores origin and value: it is
// the index on the issue date or, when that is null or 0, the index of the day before the
// database's current date. With origin "F", value 5.25 and an index of 0 on the issue date, the
// result is 5.25 and yesterday's index.
CotacaoTitulo CotacaoDoTitulo(const QDate& emissao, const QString& origem, const QVariant& valorCambio,
                              const QVariant& indice)
{
    // The casts give the parameters a type even when they are bound as null, as the date is when
    // the issue date is invalid.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT CASE WHEN CAST(:origem AS text) = 'F' AND CAST(:valor AS numeric) IS NOT NULL THEN CAST(:valor AS numeric)
            ELSE korva_fin.valor_indice(CAST(:indice AS numeric), CAST(:hoje AS date)) END,
       coalesce(nullif(korva_fin.valor_indice(CAST(:indice AS numeric), CAST(:hoje AS date)), 0),
                korva_fin.valor_indice(CAST(:indice AS numeric), korva.agora()::date - 1)))SQL"),
                                    {{"origem", origem},
                                     {"valor", valorCambio},
                                     {"indice", indice},
                                     {"hoje", emissao.isValid() ? QVariant(emissao) : QVariant()}});
    // A SELECT without FROM returns exactly one row, so the fields are read without an empty
    // check.
    return {Valor(q->Fields(0)), Valor(q->Fields(1))};
}

// A title can have several relationships; the one with the lowest id that leads through an
// outgoing note to a fiscal note is taken. The inner joins pass over relationships that lack
// either, and a title with none of them gives no value.
std::optional<NotaDoTitulo> NotaDoTituloReceber(const QVariant& chave)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT nf.situacao, nf.numero_documento
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida
  JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
 WHERE r.sequencial_titulo_receber = :t
 ORDER BY r.id_relacionamento_titulo_receber
 LIMIT 1)SQL"),
                                    {{"t", chave}});
    if (q->IsEmpty())
        return std::nullopt;
    return NotaDoTitulo{q->Fields(0)->AsString(), Valor(q->Fields(1))};
}

// Passes the title's fiscal note, or its absence, to RecusaSituacaoNota and returns quietly when
// that gives no refusal text.
void VerificaSituacaoNota(double chave, bool semTela)
{
    // The key arrives as a double and is cut to a whole number before it is bound, so 123.0 is
    // looked up as 123.
    const auto recusa = RecusaSituacaoNota(NotaDoTituloReceber(QVariant::fromValue(qint64(chave))), semTela);
    if (!recusa)
        return;
    // Without a screen nobody could close a dialog, so the refusal text travels in the exception.
    if (semTela)
        throw platform::Exception(*recusa);
    // Here the user reads the reason in the dialog, and Abort follows without a text of its own.
    platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
    platform::Abort();
}

// Newest occurrence first; the id settles equal times, so of comments 8 and 9 at the same moment,
// 9 comes first. Without it their order could change between two reads.
std::vector<Comentario> ComentariosDoTitulo(const QVariant& chave)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT id_comentario_titulo_receber, sequencial_titulo_receber, comentario, data_ocorrencia, data_prox_ocorrencia,
       usuario, id_ocorrencia_titulo_receber, sequencial_cheque_pre
  FROM korva_fin.comentario_titulo_receber
 WHERE sequencial_titulo_receber = :t
 ORDER BY data_ocorrencia DESC, id_comentario_titulo_receber DESC)SQL"),
                                    {{"t", chave}});
    std::vector<Comentario> lista;
    for (q->First(); !q->Eof(); q->Next()) {
        Comentario c;
        c.id = Valor(q->Fields(0));
        c.titulo = Valor(q->Fields(1));
        c.comentario = q->Fields(2)->AsString();
        c.dataOcorrencia = q->Fields(3)->AsDateTime();
        // The next occurrence is optional; a null leaves the date invalid, which GravaComentario
        // turns back into null.
        if (!q->Fields(4)->IsNull())
            c.dataProxOcorrencia = q->Fields(4)->AsDateTime().date();
        c.usuario = q->Fields(5)->AsString();
        c.idOcorrencia = Valor(q->Fields(6));
        c.sequencialChequePre = Valor(q->Fields(7));
        lista.push_back(std::move(c));
    }
    return lista;
}

// Nothing is written here. The id stays unset, and that is what later makes GravaComentario insert
// the comment.
Comentario NovoComentario(const QVariant& chave)
{
    Comentario c;
    c.titulo = chave;
    c.dataOcorrencia = platform::Clock::Now();
    c.usuario = korva::RetornaUsuario();
    return c;
}

// Works on its own copy and returns it with the id filled in. The caller has to keep the returned
// comment: saving the earlier one without an id again would insert a second row.
Comentario GravaComentario(Comentario c)
{
    platform::db::Transaction transacao(Data_Base());
    const bool novo = !c.id.isValid() || c.id.isNull();
    // The id is drawn ahead of the INSERT so that it can be bound and returned. PostgreSQL does
    // not take back a sequence value on rollback, so a failed save leaves a gap in the numbers.
    if (novo)
        c.id = korva::sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_comentario_titulo_receber')"));
    // An invalid date is stored as null, meaning no next occurrence.
    const QVariant proxima = c.dataProxOcorrencia.isValid() ? QVariant(c.dataProxOcorrencia) : QVariant();
    // One set of values serves both statements, since the INSERT and the UPDATE use the same eight
    // names. A column added to one needs its name here and in the other.
    const korva::sql::Valores valores = {{"id", c.id},
                                         {"t", c.titulo},
                                         {"c", c.comentario},
                                         {"d", c.dataOcorrencia},
                                         {"p", proxima},
                                         {"u", c.usuario},
                                         {"o", c.idOcorrencia},
                                         {"ch", c.sequencialChequePre}};
    korva::sql::Executa(novo ? QStringLiteral(R"SQL(
INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, comentario,
       data_ocorrencia, data_prox_ocorrencia, usuario, id_ocorrencia_titulo_receber, sequencial_cheque_pre)
VALUES (:id, :t, :c, :d, :p, :u, :o, :ch))SQL")
                             : QStringLiteral(R"SQL(
UPDATE korva_fin.comentario_titulo_receber
   SET sequencial_titulo_receber = :t, comentario = :c, data_ocorrencia = :d, data_prox_ocorrencia = :p,
       usuario = :u, id_ocorrencia_titulo_receber = :o, sequencial_cheque_pre = :ch
 WHERE id_comentario_titulo_receber = :id)SQL"),
                         valores);
    // The comment is returned after the commit, so a caller that receives it holds a saved row.
    transacao.Commit();
    return c;
}

// Gathers what PodeExcluirComentario decides on: two settings of the company and whether the user
// is listed for collection there. The two lookups are independent, so the listing is checked even
// for a company without a settings row.
ParametrosExclusaoComentario ParametrosDeExclusao(const QVariant& empresa, const QString& usuario)
{
    ParametrosExclusaoComentario p;
    const auto q = korva::sql::Abre(
        QStringLiteral("SELECT bo_permite_usuario_excluir, bo_permite_outros_excluir FROM korva_ven.parametros "
                       "WHERE codigo_empresa = :e"),
        {{"e", empresa}});
    // Without a settings row both permissions keep the defaults of the structure.
    if (!q->IsEmpty()) {
        p.permiteUsuarioExcluir = q->Fields(0)->AsInteger();
        p.permiteOutrosExcluir = q->Fields(1)->AsInteger();
    }
    p.usuarioDeCobranca = korva::sql::Existe(
        QStringLiteral("SELECT 1 FROM korva_ven.parametros_usuario_cobranca WHERE codigo_empresa = :e AND usuario = :u"),
        {{"e", empresa}, {"u", usuario}});
    return p;
}

bool ConfereAlteracaoComentario(const Comentario& c)
{
    // The rule compares the comment's recorded user with the one now logged in.
    if (PodeAlterarComentario(c.usuario, korva::RetornaUsuario()))
        return true;
    MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
               kMensagemDoSistema, MB_OK | MB_ICONINFORMATION);
    return false;
}

bool ConfereExclusaoComentario(const Comentario& c, const QVariant& empresa)
{
    // The name is read once so that the settings and the rule are asked about the same user.
    const QString usuario = korva::RetornaUsuario();
    if (PodeExcluirComentario(ParametrosDeExclusao(empresa, usuario), c.usuario, usuario))
        return true;
    MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                              "\"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
               kMensagemDoSistema, MB_OK | MB_ICONINFORMATION);
    return false;
}

// An id that matches no row deletes nothing and still commits; a null id matches none, because a
// comparison with null is not true in SQL.
void ExcluiComentario(const QVariant& id)
{
    platform::db::Transaction transacao(Data_Base());
    korva::sql::Executa(
        QStringLiteral("DELETE FROM korva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = :id"),
        {{"id", id}});
    transacao.Commit();
}

}  // namespace korva::titulo_receber
