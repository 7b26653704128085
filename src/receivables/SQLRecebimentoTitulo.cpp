/*
 * Reads and writes the server data behind the receipt of receivable titles: open titles,
 * settlement types, work rows, past receipts and the defaults of a new cheque. Receipt lines carry
 * account numbers as text; on the way into korva_fin.work_recebimento they become account keys,
 * and on the way back from a stored receipt the keys become numbers again. That work table is the
 * state the writing functions and ClientesDoTrabalho share. Past receipts are read in steps:
 * Baixas lists them, DetalhesDaBaixa opens one into its titles, and LinhaDoRecebimento loads a
 * single receipt by the key found there. Results are read by column position, so a SELECT list and
 * its Fields indexes must change together.
 */
#include "src/receivables/SQLRecebimentoTitulo.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"

#include <map>

namespace korva::recebimento::sql_recebimento {

namespace {

// Keys as a server array literal of integers only, bound as one value.
QString Chaves(const std::vector<qint64>& chaves)
{
    // The keys 7 and 12 give {7,12}. An empty list gives {}, a valid array that matches no row, so
    // callers need no special case for it. Digits, signs and commas need no quoting inside the
    // literal.
    QStringList partes;
    for (qint64 c : chaves)
        partes << QString::number(c);
    return QStringLiteral("{") + partes.join(u',') + QStringLiteral("}");
}

// Turns a missing key into an empty QVariant, the form in which the write statements receive an
// account that isn't to be stored.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
// Amounts travel as text and the statement casts them back to numeric, so no binary floating-point
// value comes between the Decimal and the column.
QVariant Texto(const platform::Decimal& d) { return d.ToString(); }

// The four account numbers of a row as keys; an account whose amount is 0 is stored empty.
// Account keys by number, looked up once per batch of rows.
using ContasLidas = std::map<QString, QVariant>;

// The result holds four entries in a fixed order: surcharge 1, surcharge 2, discount 1, discount
// 2. The writers pick them by index, so the order here and their contas[0] to contas[3] belong
// together. The cache is keyed by the account number alone, without the company, so one cache may
// serve only one company.
std::vector<QVariant> ContasDaLinha(const LinhaRecebimento& l, qint64 empresa, ContasLidas* lidas = nullptr)
{
    const auto chave = [&](const QString& numero, const platform::Decimal& valor) -> QVariant {
        // The amount is tested before the number, so an account filled in beside a zero amount
        // costs no look-up and is left out of the row.
        if (valor.IsZero())
            return QVariant();
        // Without a cache the key is read from the server each time; this is the path of the
        // single-row insert and of the update.
        if (!lidas)
            return Nulo(ChaveContaContabil(numero, empresa));
        auto it = lidas->find(numero);
        // A number that isn't found is cached too, as an empty value, so an unknown account
        // repeated over many rows is queried once. The number is used as typed, untrimmed: two
        // spellings that differ in blanks take two entries but get the same key.
        if (it == lidas->end())
            it = lidas->emplace(numero, Nulo(ChaveContaContabil(numero, empresa))).first;
        return it->second;
    };
    return {chave(l.contaAcrescimo1, l.acrescimo1), chave(l.contaAcrescimo2, l.acrescimo2),
            chave(l.contaDesconto1, l.desconto1), chave(l.contaDesconto2, l.desconto2)};
}

}  // namespace

// Loads the open titles for the given keys, with their value, fine and interest worked out by the
// server for dataBase. The rows come back in the order of the keys, not of the table: WITH
// ORDINALITY numbers the array's entries and the sort uses that number. A key that isn't in the
// open-titles view drops out, so the result can be shorter than the input: for keys 30, 10, 20
// with 10 not open, it holds 30 and then 20. A repeated key gives a repeated row.
std::vector<TituloPendente> TitulosPendentes(const std::vector<qint64>& chaves, const QDate& dataBase)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT v.sequencial_titulo_receber, v.numero_titulo, v.codigo_empresa_local,
       coalesce(v.valor_aberto, 0), coalesce(pkg_titulo_receber.valor_atualizado(v.sequencial_titulo_receber, :data_base), 0),
       coalesce(pkg_titulo_receber.valor_multa(v.sequencial_titulo_receber, :data_base), 0),
       coalesce(pkg_titulo_receber.valor_mora(v.sequencial_titulo_receber, :data_base), 0),
       coalesce(v.dias_atraso, 0), v.data_desconto, coalesce(v.desconto, 0), coalesce(v.abatimento, 0)
  FROM korva_fin.v_titulo_receber_aberto v
  JOIN unnest(CAST(:chaves AS numeric[])) WITH ORDINALITY k(chave, ordem) ON k.chave = v.sequencial_titulo_receber
 ORDER BY k.ordem)SQL"),
                             {{"data_base", QDateTime(dataBase, QTime(0, 0))}, {"chaves", Chaves(chaves)}});
    std::vector<TituloPendente> titulos;
    for (q->First(); !q->Eof(); q->Next()) {
        TituloPendente t;
        t.sequencialTituloReceber = q->Fields(0)->AsLargeInt();
        t.numeroTitulo = q->Fields(1)->AsString();
        t.codigoEmpresaLocal = q->Fields(2)->AsLargeInt();
        t.valorAberto = q->Fields(3)->AsDecimal();
        t.valorAtualizado = q->Fields(4)->AsDecimal();
        t.valorMulta = q->Fields(5)->AsDecimal();
        t.valorMora = q->Fields(6)->AsDecimal();
        t.diasAtraso = q->Fields(7)->AsInteger();
        // A title without a discount date keeps the default of dataDesconto; the null has to be
        // tested before the conversion to a date.
        if (!q->Fields(8)->IsNull())
            t.dataDesconto = q->Fields(8)->AsDateTime().date();
        t.desconto = q->Fields(9)->AsDecimal();
        t.abatimento = q->Fields(10)->AsDecimal();
        titulos.push_back(t);
    }
    return titulos;
}

// Returns the numbers of those titles whose collection species is paired with this settlement type
// in tipo_baixa_especie_cobranca; there a pair means that the type is barred. An empty list means
// that none is barred. A title without a collection species joins to no pair and so is never
// reported.
QStringList TitulosComTipoProibido(const std::vector<qint64>& chaves, qint64 codigoTipoBaixa)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT DISTINCT tr.sequencial_titulo_receber, tr.numero_titulo
  FROM korva_fin.titulo_receber tr, korva_fin.tipo_baixa_especie_cobranca tb
 WHERE tr.id_especie_cobranca = tb.id_especie_cobranca
   AND tb.codigo_tipo_baixa = :codigo_tipo_baixa
   AND tr.sequencial_titulo_receber = ANY (CAST(:chaves AS numeric[]))
 ORDER BY tr.numero_titulo)SQL"),
                             {{"codigo_tipo_baixa", codigoTipoBaixa}, {"chaves", Chaves(chaves)}});
    QStringList numeros;
    // Only the number is returned, though the key is selected as well: it makes DISTINCT work per
    // title, so two titles that share a number both appear.
    for (q->First(); !q->Eof(); q->Next())
        numeros << q->Fields(1)->AsString();
    return numeros;
}

// Reads the company's four default accounts and the eight switches that say which of fine,
// interest, discount and rebate go into which surcharge or discount. The accounts are returned as
// numbers, not keys, which is the form a receipt line carries. The outer joins keep the parameters
// row when an account isn't set; none is returned only when the company has no parameters row.
std::optional<ParametrosRecebimento> Parametros(qint64 codigoEmpresa)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT ca1.conta, ca2.conta, cd1.conta, cd2.conta,
       coalesce(p.rec_acrescimo1_multa, 0), coalesce(p.rec_acrescimo1_mora, 0),
       coalesce(p.rec_acrescimo2_multa, 0), coalesce(p.rec_acrescimo2_mora, 0),
       coalesce(p.rec_desconto1_desconto_ate, 0), coalesce(p.rec_desconto1_abatimento, 0),
       coalesce(p.rec_desconto2_desconto_ate, 0), coalesce(p.rec_desconto2_abatimento, 0)
  FROM korva_fin.parametros p
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = p.rec_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = p.rec_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = p.rec_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = p.rec_desconto2
 WHERE p.codigo_empresa = :empresa)SQL"),
                             {{"empresa", codigoEmpresa}});
    if (q->IsEmpty())
        return std::nullopt;
    ParametrosRecebimento p;
    p.contaAcrescimo1 = q->Fields(0)->AsString();
    p.contaAcrescimo2 = q->Fields(1)->AsString();
    p.contaDesconto1 = q->Fields(2)->AsString();
    p.contaDesconto2 = q->Fields(3)->AsString();
    // Just the value 1 counts as on; a null switch has already become 0 in the query. Columns 4 to
    // 11 are the switches, in the order of the SELECT list.
    const auto ligado = [&](int i) { return q->Fields(i)->AsInteger() == 1; };
    p.acrescimo1Multa = ligado(4), p.acrescimo1Mora = ligado(5);
    p.acrescimo2Multa = ligado(6), p.acrescimo2Mora = ligado(7);
    p.desconto1DescontoAte = ligado(8), p.desconto1Abatimento = ligado(9);
    p.desconto2DescontoAte = ligado(10), p.desconto2Abatimento = ligado(11);
    return p;
}

// Finds the key of an account number among the accounts of the company itself and of the companies
// that have it as a branch. If company 5 is a branch of company 1 and both hold the number, with
// keys 200 and 120, the result is 120: min() takes the lowest key, not the company's own first.
std::optional<qint64> ChaveContaContabil(const QString& numero, qint64 codigoEmpresa)
{
    const QString n = numero.trimmed();
    // An empty number and "0" both mean that there is no account, and are answered without a
    // query.
    if (n.isEmpty() || n == QStringLiteral("0"))
        return std::nullopt;
    const QVariant chave = sql::Valor(QStringLiteral(R"SQL(SELECT min(codigo_conta_contabil) FROM korva_fis.conta_contabil
 WHERE conta = :conta
   AND (codigo_empresa = :empresa
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e WHERE e.codigo_empresa_filial = :empresa)))SQL"),
                                      {{"conta", n}, {"empresa", codigoEmpresa}});
    // An aggregate without GROUP BY returns one row even when nothing matches, so a missing
    // account shows as a null value and not as an empty result.
    return chave.isNull() ? std::nullopt : std::optional<qint64>(chave.toLongLong());
}

// Deletes the work rows without any filter. The writers below add or change rows but remove none,
// so a new batch needs this call first or it joins the rows of the one before.
void LimpaTrabalho() { sql::Executa(QStringLiteral("DELETE FROM korva_fin.work_recebimento")); }

namespace {
// Declared ahead because both public writers come before the definition. The unnamed namespace
// opened again further down is the same one within this source file.
void GravaLinha(const LinhaRecebimento& l, qint64 codigoEmpresa, ContasLidas* lidas);
}  // namespace

// Writes one row without a cache, so its accounts are looked up anew at each call, up to four
// queries. For a batch, GravaLinhasTrabalho does the same with fewer.
void GravaLinhaTrabalho(const LinhaRecebimento& l, qint64 codigoEmpresa) { GravaLinha(l, codigoEmpresa, nullptr); }

// Writes a batch of rows, all for the same company, which is what lets them share one cache of
// account keys. Fifty rows with the same four accounts and no zero amounts need 4 look-ups in
// place of 200. An empty batch writes nothing.
void GravaLinhasTrabalho(const std::vector<LinhaRecebimento>& linhas, qint64 codigoEmpresa)
{
    // The cache lives for this call only, so a later batch sees accounts that were added or
    // changed in between.
    ContasLidas lidas;
    for (const auto& l : linhas)
        GravaLinha(l, codigoEmpresa, &lidas);
}

namespace {
// Inserts one work row for a title, with the account keys resolved first. The bank movement and
// cheque columns get the constant 1 in every row. An empty observation is stored as null, not as
// an empty text, and AtualizaLinhaTrabalho keeps to the same rule.
void GravaLinha(const LinhaRecebimento& l, qint64 codigoEmpresa, ContasLidas* lidas)
{
    const auto contas = ContasDaLinha(l, codigoEmpresa, lidas);
    sql::Executa(QStringLiteral(R"SQL(INSERT INTO korva_fin.work_recebimento
    (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, conta_acrescimo1,
     codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,
     conta_acrescimo2, conta_desconto1, conta_desconto2, observacao)
VALUES (1, 1, :titulo, :ca1, :tipo, CAST(:bruto AS numeric), CAST(:liquido AS numeric), CAST(:a1 AS numeric),
        CAST(:a2 AS numeric), CAST(:d1 AS numeric), CAST(:d2 AS numeric), :data, :ca2, :cd1, :cd2, :observacao))SQL"),
                 {{"titulo", l.sequencialTituloReceber}, {"ca1", contas[0]}, {"tipo", l.codigoTipoBaixa},
                  {"bruto", Texto(l.valorBruto)}, {"liquido", Texto(l.valorLiquido)},
                  {"a1", Texto(l.acrescimo1)}, {"a2", Texto(l.acrescimo2)}, {"d1", Texto(l.desconto1)},
                  {"d2", Texto(l.desconto2)}, {"data", l.data}, {"ca2", contas[1]}, {"cd1", contas[2]},
                  {"cd2", contas[3]}, {"observacao", l.observacao.isEmpty() ? QVariant() : QVariant(l.observacao)}});
}
}  // namespace

// Rewrites the amounts, accounts, date and observation of a title's work row. The title is the
// only condition, so if the title has several rows all of them change; if it has none, nothing is
// written and no row is added. The settlement type isn't among the columns set and stays as
// inserted. Since the accounts are worked out again from the new amounts, a surcharge lowered to 0
// also clears its stored account.
void AtualizaLinhaTrabalho(const LinhaRecebimento& l, qint64 codigoEmpresa)
{
    const auto contas = ContasDaLinha(l, codigoEmpresa);
    sql::Executa(QStringLiteral(R"SQL(UPDATE korva_fin.work_recebimento
   SET conta_acrescimo1 = :ca1, valor_bruto = CAST(:bruto AS numeric), valor_liquido = CAST(:liquido AS numeric),
       acrescimo1 = CAST(:a1 AS numeric), acrescimo2 = CAST(:a2 AS numeric), desconto1 = CAST(:d1 AS numeric),
       desconto2 = CAST(:d2 AS numeric), data = :data, conta_acrescimo2 = :ca2, conta_desconto1 = :cd1,
       conta_desconto2 = :cd2, observacao = :observacao
 WHERE sequencial_titulo_receber = :titulo)SQL"),
                 {{"titulo", l.sequencialTituloReceber}, {"ca1", contas[0]}, {"bruto", Texto(l.valorBruto)},
                  {"liquido", Texto(l.valorLiquido)}, {"a1", Texto(l.acrescimo1)}, {"a2", Texto(l.acrescimo2)},
                  {"d1", Texto(l.desconto1)}, {"d2", Texto(l.desconto2)}, {"data", l.data}, {"ca2", contas[1]},
                  {"cd1", contas[2]}, {"cd2", contas[3]},
                  {"observacao", l.observacao.isEmpty() ? QVariant() : QVariant(l.observacao)}});
}

// The customers of the titles now in the work table, each once and in no set order. Three rows for
// titles of customers 8, 8 and 9 give two entries. With no work rows the list is empty, so a test
// for a single customer has to allow for sizes 0, 1 and more.
std::vector<qint64> ClientesDoTrabalho()
{
    const auto q = sql::Abre(QStringLiteral("SELECT DISTINCT t.codigo_cliente FROM korva_fin.work_recebimento w,"
                                            " korva_fin.titulo_receber t"
                                            " WHERE t.sequencial_titulo_receber = w.sequencial_titulo_receber"));
    std::vector<qint64> clientes;
    for (q->First(); !q->Eof(); q->Next())
        clientes.push_back(q->Fields(0)->AsLargeInt());
    return clientes;
}

// Every call uses up a number: a sequence doesn't take a value back, not even when the transaction
// is rolled back. Gaps in the numbering are therefore normal, and the result should be kept and
// not asked for twice.
qint64 ProximaSequenciaCheque()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_cheque_pre')")).toLongLong();
}

// Tells whether the current database user may cancel a settlement. The max() inside coalesce gives
// one row in every case: a user without an employee record gets 0 and so false, and where the user
// name has several records with 0 and 1, a single 1 is enough.
bool PermiteCancelar()
{
    return sql::Valor(QStringLiteral("SELECT coalesce(max(cancelar_liquidacao), 0) FROM korva_rh.funcionario"
                                     " WHERE username = korva.usuario()"))
               .toInt() == 1;
}

}  // namespace korva::recebimento::sql_recebimento

namespace korva::recebimento::sql_recebimento {

// Returns the description and kind of a settlement type if it is one for receivables and the user
// has permission for it. An unknown code, a type not meant for receivables and a missing
// permission all give the same empty result, so the caller can't tell them apart. The kind isn't
// restricted here, unlike in TiposDeBaixaDoUsuario.
std::optional<TipoBaixa> TipoBaixaPermitido(qint64 codigoTipoBaixa)
{
    const auto q = sql::Abre(QStringLiteral("SELECT descricao, tipo FROM korva_fin.tipo_baixa"
                                            " WHERE codigo_tipo_baixa = :codigo AND receber = 1"
                                            "   AND pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1"),
                             {{"codigo", codigoTipoBaixa}});
    if (q->IsEmpty())
        return std::nullopt;
    return TipoBaixa{q->Fields(0)->AsString(), q->Fields(1)->AsString()};
}

// The companies the user has permission for, as key and display text. The text starts with the
// code, padded with zeros to two digits, so sorting by it follows the code: company 2 comes before
// company 10.
std::vector<std::pair<qint64, QString>> Empresas(bool todas)
{
    std::vector<std::pair<qint64, QString>> empresas;
    // Key 0 stands for all companies, the value that SQLPendentes, TituloDaPesquisa and Baixas
    // read as no company filter. It is added before the query's rows and so stays first in the
    // list.
    if (todas)
        empresas.emplace_back(0, QStringLiteral("(0) <Todas> "));
    const auto q = sql::Abre(QStringLiteral(
        "SELECT codigo_empresa, '(' || to_char(codigo_empresa, '09') || ') ' || razao_social AS nome"
        "  FROM korva_fis.empresa WHERE korva.permissao_empresa(codigo_empresa) = 1 ORDER BY 2"));
    for (q->First(); !q->Eof(); q->Next())
        empresas.emplace_back(q->Fields(0)->AsLargeInt(), q->Fields(1)->AsString());
    return empresas;
}

// The settlement types offered to the user, by description: receivable ones, of the six listed
// kinds, with permission. SQLPesquisaTipoBaixa repeats these conditions; change both together, or
// the list and the search will offer different types.
std::vector<std::pair<qint64, QString>> TiposDeBaixaDoUsuario()
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT codigo_tipo_baixa, descricao FROM korva_fin.tipo_baixa
 WHERE tipo IN ('C', 'B', 'N', 'D', 'F', 'V') AND receber = 1
   AND pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1
 ORDER BY descricao)SQL"));
    std::vector<std::pair<qint64, QString>> tipos;
    for (q->First(); !q->Eof(); q->Next())
        tipos.emplace_back(q->Fields(0)->AsLargeInt(), q->Fields(1)->AsString());
    return tipos;
}

// The text of the settlement type search. :WordSearch is compared with LIKE, so the one who binds
// it supplies any wildcards. The aliases are the headings the user sees; the description is column
// 0 and the code column 1.
QString SQLPesquisaTipoBaixa()
{
    return QStringLiteral(R"SQL(SELECT descricao AS "Descrição", codigo_tipo_baixa AS "Código",
       CASE tipo WHEN 'C' THEN 'Cheque Pré-Datado' WHEN 'B' THEN 'Banco' WHEN 'N' THEN 'Cancelamento'
                 WHEN 'F' THEN 'Desconto Folha' WHEN 'D' THEN 'A Vista' WHEN 'V' THEN 'Conversão' ELSE '' END AS "Tipo"
  FROM korva_fin.tipo_baixa
 WHERE descricao LIKE :WordSearch
   AND tipo IN ('C', 'B', 'N', 'D', 'F', 'V')
   AND receber = 1
   AND pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1
 ORDER BY 1)SQL");
}

// The criterion's number picks the condition: 2 by customer, 5 by representative, 3 by due date
// with both ends included, and any other number by the list of keys. These are the values of
// Criterio as sent by Pendentes, so renumbering that enum changes the search. 0 for company, local
// company or month means no filter, and the month counts only for 2 and 5: criterion 2, code 40,
// month 3 gives customer 40's open titles due in March of any year.
QString SQLPendentes()
{
    // One statement for every criterion, so each value is always bound.
    return QStringLiteral(R"SQL(SELECT v.codigo_empresa, v.codigo_empresa_local, v.sequencial_titulo_receber, v.codigo_especie,
       v.numero_titulo, v.favorecido, v.data_vencimento, v.valor, v.valor_aberto,
       pkg_titulo_receber.valor_atualizado(v.sequencial_titulo_receber, :data_base)
  FROM korva_fin.v_titulo_receber_aberto v
 WHERE v.codigo_empresa = CASE WHEN :empresa = 0 THEN v.codigo_empresa ELSE :empresa END
   AND (:local = 0 OR v.codigo_empresa_local = :local)
   AND korva.permissao_empresa(v.codigo_empresa) = 1
   AND CASE CAST(:criterio AS integer)
         WHEN 2 THEN v.codigo_cliente = :codigo
         WHEN 5 THEN v.codigo_representante = :codigo
         WHEN 3 THEN v.data_vencimento::date BETWEEN CAST(:inicial AS date) AND CAST(:final AS date)
         ELSE v.sequencial_titulo_receber = ANY (CAST(:chaves AS numeric[])) END
   AND (CAST(:criterio AS integer) NOT IN (2, 5) OR :mes = 0 OR extract(month FROM v.data_vencimento) = :mes)
 ORDER BY v.data_vencimento, v.numero_titulo, v.sequencial_titulo_receber)SQL");
}

// Runs the search for open titles and reads its ten columns by position. The filter may bring its
// own statement, which then has to return the same columns in the same order as SQLPendentes; the
// same nine values are passed in both cases.
std::vector<LinhaPendente> Pendentes(const FiltroPendentes& f)
{
    const auto q = sql::Abre(
        f.sql.trimmed().isEmpty() ? SQLPendentes() : f.sql,
        {{"data_base", QDateTime(f.dataBase, QTime(0, 0))},
         {"empresa", f.empresa},
         {"local", f.local},
         {"criterio", int(f.criterio)},
         {"chaves", Chaves(f.chaves)},
         {"codigo", f.codigo},
         {"mes", f.mes},
         {"inicial", f.inicial},
         {"final", f.final}});
    std::vector<LinhaPendente> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        LinhaPendente l;
        l.codigoEmpresa = q->Fields(0)->AsLargeInt();
        l.codigoEmpresaLocal = q->Fields(1)->AsLargeInt();
        l.sequencialTituloReceber = q->Fields(2)->AsLargeInt();
        l.codigoEspecie = q->Fields(3)->AsString();
        l.numeroTitulo = q->Fields(4)->AsString();
        l.favorecido = q->Fields(5)->AsString();
        // A null due date leaves vencimento at its default.
        if (!q->Fields(6)->IsNull())
            l.vencimento = q->Fields(6)->AsDateTime().date();
        l.valor = q->Fields(7)->AsDecimal();
        l.valorAberto = q->Fields(8)->AsDecimal();
        l.valorAtualizado = q->Fields(9)->AsDecimal();
        linhas.push_back(l);
    }
    return linhas;
}

// Finds one title from the text typed by the user, by key, by title number or by bank number,
// within the company and local company (0 for all). Where several titles fit, min() returns the
// lowest key. None comes back for a blank text, a key that isn't a number, or no match.
std::optional<qint64> TituloDaPesquisa(Criterio criterio, const QString& texto, qint64 empresa, qint64 local)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QString condicao;
    QVariant valor = t;
    if (criterio == Criterio::Chave) {
        bool numero = false;
        // A text such as "12a", or a number too large for 64 bits, fails here and is answered as
        // not found without asking the server.
        const qint64 chave = t.toLongLong(&numero);
        if (!numero)
            return std::nullopt;
        condicao = QStringLiteral("sequencial_titulo_receber = :valor AND data_baixa IS NULL");
        // The key is bound as a number, to match its column; the other two criteria bind the
        // trimmed text.
        valor = chave;
    } else if (criterio == Criterio::NumeroTitulo) {
        condicao = QStringLiteral("numero_titulo = :valor AND data_baixa IS NULL");
    } else {
        // The search by bank number has no condition on data_baixa, so it also finds titles
        // already settled. The other two accept only titles without a settlement date.
        condicao = QStringLiteral("numero_titulo_banco = :valor");
    }
    // Only one of the three fixed conditions above is joined into the statement; what the user
    // typed goes in solely as the bound :valor.
    const QVariant chave = sql::Valor(
        QStringLiteral("SELECT min(sequencial_titulo_receber) FROM korva_fin.titulo_receber WHERE ") + condicao +
            QStringLiteral(" AND codigo_empresa = CASE WHEN :empresa = 0 THEN codigo_empresa ELSE :empresa END"
                           " AND (:local = 0 OR codigo_empresa_local = :local)"),
        {{"valor", valor}, {"empresa", empresa}, {"local", local}});
    return chave.isNull() ? std::nullopt : std::optional<qint64>(chave.toLongLong());
}

// The text follows the search in TituloDaPesquisa: the key and the title number look only among
// unsettled titles, so their messages name settlement as a possible cause. The default, for the
// bank number, doesn't, because that search doesn't exclude settled titles.
QString MensagemTituloNaoEncontrado(Criterio criterio)
{
    // The blank before "!" differs by criterion, as the users know them.
    switch (criterio) {
    case Criterio::Chave:
        return QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !");
    case Criterio::NumeroTitulo:
        return QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!");
    default:
        return QStringLiteral("Título receber inexistente nesta empresa!");
    }
}

// The name shown beside the code of a search: the representative's for that criterion, the
// customer's for any other.
QString NomeDoCodigo(Criterio criterio, qint64 codigo)
{
    // Code 0 means that none was entered, and gives an empty name without a query.
    if (codigo == 0)
        return {};
    return sql::Valor(criterio == Criterio::Representante
                          ? QStringLiteral("SELECT razao_social FROM korva_fin.representante WHERE codigo_representante = :codigo")
                          : QStringLiteral("SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = :codigo"),
                      {{"codigo", codigo}})
        .toString();
}

// Both texts return name, code and trade name in the same positions and under the same headings,
// so a search can treat customers and representatives alike. Any criterion but the
// representative's gives the customer search.
QString SQLPesquisaCodigo(Criterio criterio)
{
    return criterio == Criterio::Representante
               ? QStringLiteral("SELECT razao_social \"Razão Social\", codigo_representante \"Código\","
                                " nome_fantasia \"Fantasia\" FROM korva_fin.representante")
               : QStringLiteral("SELECT razao_social \"Razão Social\", codigo_cliente \"Código\","
                                " nome_fantazia \"Fantasia\" FROM korva_fin.cliente");
}

// Lists the receipts of a period from four sources: direct receipts, bank movements, cheques and
// conversions. Each branch fills only its own key columns and puts 0 in the others, and
// DetalhesDaBaixa tells the source by these zeros. Direct receipts leave out kind 'V', since those
// belong to conversions, which the last branch lists as one row each. Company and type take 0 as
// all; the local company is compared as given. A conversion without a type passes the permission
// test but appears only when the type filter is 0.
std::vector<LinhaBaixa> Baixas(const QDate& inicial, const QDate& final, qint64 empresa, qint64 local,
                               qint64 codigoTipoBaixa)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT v.* FROM (
SELECT DISTINCT rf.data::date data, 'T I T' especie, t.numero_titulo documento, tb.descricao historico,
       rf.valor_liquido valor, rf.id_recebimento_fatura sequencial_recebimento_fatura, t.sequencial_titulo_receber titulo,
       0 movimento_bancario, 0 cheque_pre, rf.codigo_tipo_baixa
  FROM korva_fin.recebimento_fatura rf
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = rf.sequencial_titulo_receber
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = rf.codigo_tipo_baixa
 WHERE tb.tipo <> 'V' AND tb.receber = 1 AND pkg_tipo_baixa.permissao_usuario(tb.codigo_tipo_baixa) = 1
   AND t.codigo_empresa = CASE WHEN :empresa = 0 THEN t.codigo_empresa ELSE :empresa END
   AND t.codigo_empresa_local = :local AND rf.data::date BETWEEN :inicial AND :final
UNION ALL
SELECT DISTINCT m.data::date, m.codigo_especie_movimento, m.documento, h.descricao, m.valor, 0, 0,
       m.sequencial_movimento_bancario, 0, rt.codigo_tipo_baixa
  FROM korva_fin.recebimento_titulo rt
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = rt.sequencial_movimento_bancario
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = rt.codigo_tipo_baixa
 WHERE tb.receber = 1 AND pkg_tipo_baixa.permissao_usuario(tb.codigo_tipo_baixa) = 1
   AND t.valor_recebido IS NOT NULL
   AND t.codigo_empresa = CASE WHEN :empresa = 0 THEN t.codigo_empresa ELSE :empresa END
   AND t.codigo_empresa_local = :local AND rt.data BETWEEN :inicial AND :final
UNION ALL
SELECT DISTINCT rc.data, 'P R E', c.numero_cheque::text, tb.descricao, c.valor, 0, 0, 0,
       c.sequencial_cheque_pre, rc.codigo_tipo_baixa
  FROM korva_fin.recebimento_titulo_cheque rc
  JOIN korva_fin.link_recebimento_cheque l ON l.sequencial_recebimento_cheque = rc.sequencial_recebimento_cheque
  JOIN korva_fin.cheque_pre c ON c.sequencial_cheque_pre = l.sequencial_cheque_pre
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = rc.sequencial_titulo_receber
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = rc.codigo_tipo_baixa
 WHERE tb.receber = 1 AND pkg_tipo_baixa.permissao_usuario(tb.codigo_tipo_baixa) = 1
   AND t.valor_recebido IS NOT NULL
   AND t.codigo_empresa = CASE WHEN :empresa = 0 THEN t.codigo_empresa ELSE :empresa END
   AND t.codigo_empresa_local = :local AND rc.data BETWEEN :inicial AND :final
UNION ALL
SELECT DISTINCT c.data, 'CON', c.sequencial_conversao::text, 'CONVERSÃO DE TÍTULOS',
       (SELECT sum(d.valor) FROM korva_fin.item_conversao_receber id
          JOIN korva_fin.titulo_receber d ON d.sequencial_titulo_receber = id.sequencial_titulo_destino
         WHERE id.sequencial_conversao = c.sequencial_conversao),
       c.sequencial_conversao, 0, 0, 0, coalesce(rf.codigo_tipo_baixa, i.tipo_baixa)
  FROM korva_fin.conversao_titulo_receber c
  JOIN korva_fin.item_conversao_receber i ON i.sequencial_conversao = c.sequencial_conversao
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_origem
  LEFT JOIN (korva_fin.recebimento_fatura rf JOIN korva_fin.tipo_baixa tv
             ON tv.codigo_tipo_baixa = rf.codigo_tipo_baixa AND tv.tipo = 'V')
         ON rf.sequencial_titulo_receber = t.sequencial_titulo_receber
  LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = coalesce(rf.codigo_tipo_baixa, i.tipo_baixa)
 WHERE (tb.codigo_tipo_baixa IS NULL
        OR (tb.receber = 1 AND pkg_tipo_baixa.permissao_usuario(tb.codigo_tipo_baixa) = 1))
   AND t.codigo_empresa = CASE WHEN :empresa = 0 THEN t.codigo_empresa ELSE :empresa END
   AND t.codigo_empresa_local = :local AND c.data BETWEEN :inicial AND :final) v
 WHERE :tipo = 0 OR v.codigo_tipo_baixa = :tipo
 ORDER BY v.data, v.documento)SQL"),
                             {{"inicial", inicial}, {"final", final}, {"empresa", empresa}, {"local", local},
                              {"tipo", codigoTipoBaixa}});
    // In a UNION the columns go by position, so a column added to one branch has to be added to
    // all four, and the indexes below adjusted.
    std::vector<LinhaBaixa> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        LinhaBaixa l;
        l.data = q->Fields(0)->AsDateTime().date();
        l.especie = q->Fields(1)->AsString();
        l.documento = q->Fields(2)->AsString();
        l.historico = q->Fields(3)->AsString();
        l.valor = q->Fields(4)->AsDecimal();
        // For a direct receipt this is the receipt's own key; for a conversion it holds the
        // conversion's key. Which of the two it is follows from titulo, which is 0 for a
        // conversion.
        l.sequencialRecebimentoFatura = q->Fields(5)->AsLargeInt();
        l.titulo = q->Fields(6)->AsLargeInt();
        l.movimentoBancario = q->Fields(7)->AsLargeInt();
        l.chequePre = q->Fields(8)->AsLargeInt();
        l.codigoTipoBaixa = q->Fields(9)->AsLargeInt();
        linhas.push_back(l);
    }
    return linhas;
}

// Opens a row of Baixas into the titles it settled: one row for a direct receipt, one per linked
// receipt for a bank movement, a cheque or a conversion. The source is known by the keys that
// aren't 0, and each source sets the table and condition, the column of the receipt's key and the
// value to look for. A row with movement 900 that settled titles 10 and 11 gives two detail rows.
std::vector<LinhaDetalheBaixa> DetalhesDaBaixa(const LinhaBaixa& b)
{
    QString origem, colunaChave;
    QVariant chave;
    // A direct receipt and a conversion both fill sequencialRecebimentoFatura; the title's key is
    // what sets them apart. This test must come before the one for conversions, or a receipt's key
    // would be searched as a conversion's.
    if (b.titulo != 0 && b.movimentoBancario == 0 && b.chequePre == 0) {
        origem = QStringLiteral("korva_fin.recebimento_fatura r WHERE r.id_recebimento_fatura = :chave");
        colunaChave = QStringLiteral("r.id_recebimento_fatura");
        chave = b.sequencialRecebimentoFatura;
    } else if (b.movimentoBancario != 0) {
        origem = QStringLiteral("korva_fin.recebimento_titulo r WHERE r.sequencial_movimento_bancario = :chave");
        colunaChave = QStringLiteral("r.sequencial_recebimento_titulo");
        chave = b.movimentoBancario;
    } else if (b.chequePre != 0) {
        // One cheque can cover several receipts, which hang on it through the link table, hence
        // the inner SELECT in place of a direct comparison.
        origem = QStringLiteral("korva_fin.recebimento_titulo_cheque r WHERE r.sequencial_recebimento_cheque IN"
                                " (SELECT l.sequencial_recebimento_cheque FROM korva_fin.link_recebimento_cheque l"
                                "   WHERE l.sequencial_cheque_pre = :chave)");
        colunaChave = QStringLiteral("r.sequencial_recebimento_cheque");
        chave = b.chequePre;
    } else if (b.sequencialRecebimentoFatura != 0) {
        // A conversion: the receipts of its origin titles.
        origem = QStringLiteral("korva_fin.recebimento_fatura r WHERE r.sequencial_titulo_receber IN"
                                " (SELECT i.sequencial_titulo_origem FROM korva_fin.item_conversao_receber i"
                                "   WHERE i.sequencial_conversao = :chave)");
        colunaChave = QStringLiteral("r.id_recebimento_fatura");
        chave = b.sequencialRecebimentoFatura;
    } else {
        // With all keys at 0 there is nothing to look for, so the result is empty and no query
        // runs.
        return {};
    }
    // origem carries a table and the start of the WHERE clause, so it has to come after the joins,
    // and the text behind it has to go on with AND. The outer join to the species keeps titles
    // that have none. Surcharges and discounts are each summed in pairs with null as 0: 5.00 and
    // null give 5.00.
    const auto q = sql::Abre(
        QStringLiteral("SELECT t.sequencial_titulo_receber, t.codigo_cliente, e.codigo_especie, t.numero_titulo,"
                       " substr(korva_fin.descricao_titulo_receber(t.sequencial_titulo_receber), 1, 40),"
                       " r.valor_bruto, coalesce(r.acrescimo1, 0) + coalesce(r.acrescimo2, 0),"
                       " coalesce(r.desconto1, 0) + coalesce(r.desconto2, 0), r.valor_liquido, ") +
            colunaChave +
            QStringLiteral("  FROM korva_fin.titulo_receber t"
                       "  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo,"
                       " ") +
            origem +
            QStringLiteral(" AND t.sequencial_titulo_receber = r.sequencial_titulo_receber"
                           " ORDER BY e.codigo_especie, t.numero_titulo"),
        {{"chave", chave}});
    std::vector<LinhaDetalheBaixa> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        LinhaDetalheBaixa l;
        l.sequencialTituloReceber = q->Fields(0)->AsLargeInt();
        l.codigoCliente = q->Fields(1)->AsLargeInt();
        l.codigoEspecie = q->Fields(2)->AsString();
        l.numeroTitulo = q->Fields(3)->AsString();
        l.descricao = q->Fields(4)->AsString();
        l.valorBruto = q->Fields(5)->AsDecimal();
        l.acrescimos = q->Fields(6)->AsDecimal();
        l.descontos = q->Fields(7)->AsDecimal();
        l.valorLiquido = q->Fields(8)->AsDecimal();
        // The key comes from the table of the source chosen above. Its meaning depends on that
        // source, so LinhaDoRecebimento needs the matching EspecieBaixa along with it.
        l.chaveRecebimento = q->Fields(9)->AsLargeInt();
        linhas.push_back(l);
    }
    return linhas;
}

// Loads one stored receipt back into the form of a receipt line. The kind chooses the table and
// its key column; the same number can exist in all three tables, so a wrong kind could load
// another receipt. A kind other than direct, bank or cheque, or a key that isn't there, gives
// none.
std::optional<LinhaRecebimento> LinhaDoRecebimento(EspecieBaixa especie, qint64 chaveRecebimento)
{
    QString tabela;
    switch (especie) {
    case EspecieBaixa::Direta:
        tabela = QStringLiteral("korva_fin.recebimento_fatura r WHERE r.id_recebimento_fatura = :chave");
        break;
    case EspecieBaixa::Banco:
        tabela = QStringLiteral("korva_fin.recebimento_titulo r WHERE r.sequencial_recebimento_titulo = :chave");
        break;
    case EspecieBaixa::Cheque:
        tabela = QStringLiteral("korva_fin.recebimento_titulo_cheque r WHERE r.sequencial_recebimento_cheque = :chave");
        break;
    default:
        return std::nullopt;
    }
    // The account keys are turned back into numbers, the reverse of ChaveContaContabil, because a
    // line carries numbers. As subselects they give null for an account that isn't set and never
    // drop the receipt, as an inner join would.
    const auto q = sql::Abre(
        QStringLiteral("SELECT r.sequencial_titulo_receber, coalesce(r.codigo_tipo_baixa, 0), r.data, r.valor_bruto,"
                       " r.valor_liquido, r.acrescimo1, r.acrescimo2, r.desconto1, r.desconto2,"
                       " (SELECT c.conta FROM korva_fis.conta_contabil c WHERE c.codigo_conta_contabil = r.conta_acrescimo1),"
                       " (SELECT c.conta FROM korva_fis.conta_contabil c WHERE c.codigo_conta_contabil = r.conta_acrescimo2),"
                       " (SELECT c.conta FROM korva_fis.conta_contabil c WHERE c.codigo_conta_contabil = r.conta_desconto1),"
                       " (SELECT c.conta FROM korva_fis.conta_contabil c WHERE c.codigo_conta_contabil = r.conta_desconto2)"
                       "  FROM ") +
            tabela,
        {{"chave", chaveRecebimento}});
    if (q->IsEmpty())
        return std::nullopt;
    // The observation isn't among the columns read, so observacao keeps its default in the
    // returned line.
    LinhaRecebimento l;
    l.sequencialTituloReceber = q->Fields(0)->AsLargeInt();
    l.codigoTipoBaixa = q->Fields(1)->AsLargeInt();
    l.data = q->Fields(2)->AsDateTime().date();
    l.valorBruto = q->Fields(3)->AsDecimal();
    l.valorLiquido = q->Fields(4)->AsDecimal();
    l.acrescimo1 = q->Fields(5)->AsDecimal();
    l.acrescimo2 = q->Fields(6)->AsDecimal();
    l.desconto1 = q->Fields(7)->AsDecimal();
    l.desconto2 = q->Fields(8)->AsDecimal();
    l.contaAcrescimo1 = q->Fields(9)->AsString();
    l.contaAcrescimo2 = q->Fields(10)->AsString();
    l.contaDesconto1 = q->Fields(11)->AsString();
    l.contaDesconto2 = q->Fields(12)->AsString();
    return l;
}

// Prepares a new cheque: company, date, a fresh sequence number, the representative, and the
// account and species where they can be found. No account number given means that the account is
// left open; one that is given but unknown shows the error and returns none, so the caller has
// only to stop.
std::optional<NovoCheque> PadraoNovoCheque(qint64 codigoEmpresa, const QDate& dataBase, qint64 codigoRepresentante,
                                           const std::optional<QString>& numeroConta)
{
    NovoCheque c;
    // The local company starts out equal to the company.
    c.codigoEmpresa = c.codigoEmpresaLocal = codigoEmpresa;
    c.data = dataBase;
    // The number is taken here, before the account is checked, so a call that ends with the
    // invalid account message has used one up as well.
    c.sequencialChequePre = ProximaSequenciaCheque();
    c.codigoRepresentante = codigoRepresentante;
    if (numeroConta) {
        // The account is searched by its number alone, without company or bank; if several share
        // it, the one with the lowest key is taken.
        const QVariant conta = sql::Valor(QStringLiteral("SELECT min(c.sequencial_conta_corrente) FROM korva_fin.conta_corrente c"
                                                         " WHERE c.numero_conta = :conta"),
                                          {{"conta", numeroConta->trimmed()}});
        if (conta.isNull()) {
            platform::ui::MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), platform::ui::mtError,
                                     platform::ui::mbOK);
            return std::nullopt;
        }
        c.sequencialContaCorrente = conta.toLongLong();
    }
    const auto especie = sql::Abre(QStringLiteral("SELECT e.codigo_especie, e.descricao FROM korva_fin.parametros p,"
                                                  " korva_fin.especie_titulo e"
                                                  " WHERE p.sequencial_especie_cheque = e.sequencial_especie_titulo"
                                                  "   AND p.codigo_empresa = :empresa"),
                                   {{"empresa", codigoEmpresa}});
    // When the company has no cheque species in its parameters, the two species fields keep their
    // defaults and the cheque is still returned.
    if (!especie->IsEmpty()) {
        c.codigoEspecie = especie->Fields(0)->AsString();
        c.descricaoEspecie = especie->Fields(1)->AsString();
    }
    return c;
}

// Finds the keys of the agency and the species from the codes entered, before the cheque is
// posted. An unknown code leaves its key empty and shows no message, so the caller has to check
// both.
ChavesCheque ChavesAntesDePostar(qint64 codigoBanco, const QString& codigoAgencia, const QString& codigoEspecie)
{
    const auto chave = [](const QVariant& v) { return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong()); };
    ChavesCheque c;
    // The agency's code is searched together with the bank, since the code alone doesn't identify
    // an agency: two banks may use the same one.
    c.sequencialAgencia = chave(sql::Valor(QStringLiteral("SELECT min(sequencial_agencia) FROM korva_fin.agencia"
                                                          " WHERE codigo_agencia = :agencia AND codigo_banco = :banco"),
                                           {{"agencia", codigoAgencia.trimmed()}, {"banco", codigoBanco}}));
    c.sequencialEspecieTitulo = chave(sql::Valor(QStringLiteral("SELECT min(sequencial_especie_titulo)"
                                                                "  FROM korva_fin.especie_titulo WHERE codigo_especie = :especie"),
                                                 {{"especie", codigoEspecie.trimmed()}}));
    return c;
}

// Builds a dataset row for one receipt line: the line's values come in as parameters, while the
// number, species, due date and open amount come from the title. The casts give each column a
// fixed type and size, which a bare parameter in a SELECT list doesn't have. The totals of
// surcharges and discounts start at 0. The open amount is the value less what was received, with
// null as 0: 100.00 with 30.00 received gives 70.00. A title that doesn't exist gives no row.
QString SQLCopiaLinhaRecebimento()
{
    return QStringLiteral(R"SQL(SELECT t.sequencial_titulo_receber, CAST(:tipo AS numeric) AS codigo_tipo_baixa,
       CAST(:data AS date) AS data, CAST(:bruto AS numeric(15,2)) AS valor_bruto,
       CAST(:acrescimo1 AS numeric(15,2)) AS acrescimo1, CAST(:acrescimo2 AS numeric(15,2)) AS acrescimo2,
       CAST(:desconto1 AS numeric(15,2)) AS desconto1, CAST(:desconto2 AS numeric(15,2)) AS desconto2,
       CAST(0 AS numeric(15,2)) AS acrescimos, CAST(0 AS numeric(15,2)) AS descontos,
       CAST(:liquido AS numeric(15,2)) AS valor_liquido,
       CAST(:conta_acrescimo1 AS varchar(30)) AS conta_ca1, CAST(:conta_acrescimo2 AS varchar(30)) AS conta_ca2,
       CAST(:conta_desconto1 AS varchar(30)) AS conta_cd1, CAST(:conta_desconto2 AS varchar(30)) AS conta_cd2,
       CAST(:observacao AS varchar(512)) AS observacao,
       e.codigo_especie, t.numero_titulo, t.data_vencimento, t.valor,
       t.valor - coalesce(t.valor_recebido, 0) AS valor_aberto, t.codigo_empresa_local
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_receber = :titulo)SQL");
}

// Changes nothing on the server: it returns one row as long as the title exists and none
// otherwise. The parameter's name has to stay as it is, since values are bound by name.
QString SQLConfirmaCopiaLinhaRecebimento()
{
    return QStringLiteral("SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :OLD_SEQUENCIAL_TITULO_RECEBER");
}

// Reads the company's receipt history code and the description of its currency index. A company
// without an index still gives its history code, thanks to the outer join; an unknown company
// gives a default result, not an error.
HistoricoMoeda HistoricoEMoedaDaEmpresa(qint64 codigoEmpresa)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT e.codigo_historico_recebimento, i.descricao
  FROM korva_fis.empresa e
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = e.codigo_indice
 WHERE e.codigo_empresa = :empresa)SQL"),
                             {{"empresa", codigoEmpresa}});
    if (q->IsEmpty())
        return {};
    // The history code is returned as text, so that a code that isn't set stays empty and can be
    // told from a code 0.
    return {q->Fields(0)->IsNull() ? QString() : q->Fields(0)->AsString(), q->Fields(1)->AsString()};
}

}  // namespace korva::recebimento::sql_recebimento
