/*
 * Reads what the complementary boleto dialog needs and asks the database to create or undo the new
 * title. LeTituloOrigem loads the origin title, small queries check the number, bank, account and
 * ledger account, and GeraTituloComplementar then hands the chosen values to the server's package.
 * The checks report what they find and leave the decision to the caller. Creating and undoing each
 * run in a transaction of their own; the reads open none.
 */
#include "src/receivables/SQLBoletoComplementar.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::titulo_receber::boleto_complementar {

namespace {

// A null amount becomes a default Decimal, so callers can calculate without a null test.
platform::Decimal Dec(const platform::db::Field* f)
{
    return f->IsNull() ? platform::Decimal() : f->AsDecimal();
}

// Keeps null as an empty QVariant, so a title without a bank stays distinct from one whose bank
// code is 0.
QVariant Val(const platform::db::Field* f) { return f->IsNull() ? QVariant() : f->Value(); }

// Accepts an account of the company itself or of a company that lists it as a branch: if company 1
// has branch 3, then :empresa = 3 also finds the accounts of company 1. It is appended to a query
// that already has a WHERE clause and calls the account table c.
const char* const kFiltroEmpresaLocal = R"SQL(
   AND (c.codigo_empresa = CAST(:empresa AS numeric)
        OR EXISTS (SELECT 1 FROM korva_fis.filial f
                    WHERE f.codigo_empresa = c.codigo_empresa
                      AND f.codigo_empresa_filial = CAST(:empresa AS numeric))))SQL";

}  // namespace

// For an unknown key the result is the default struct, so chave = 0 tells the caller that nothing
// was found. The outer joins keep the title when it has no charge type, bank or correspondent
// account.
TituloOrigem LeTituloOrigem(const QVariant& chave)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, t.codigo_cliente,
       t.sequencial_especie_titulo, cli.razao_social, t.numero_titulo, t.codigo_empenho, emp.descricao,
       t.id_especie_cobranca, ec.descricao, t.codigo_banco, b.nome, cc.numero_conta, cc.nome,
       t.sequencial_conta_corrente, t.banco_correspondente, bc.nome, ccc.numero_conta, ccc.nome,
       t.seq_conta_correspondente, pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, korva.agora()::date),
       pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber), t.data_vencimento
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_ger.empenho emp ON emp.codigo_empenho = t.codigo_empenho
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
  LEFT JOIN korva_fin.banco bc ON bc.codigo_banco = t.banco_correspondente
  LEFT JOIN korva_fin.conta_corrente ccc ON ccc.sequencial_conta_corrente = t.seq_conta_correspondente
 WHERE t.sequencial_titulo_receber = :t)SQL"),
                                    {{"t", chave}});
    TituloOrigem o;
    if (q->IsEmpty())
        return o;
    // Columns are read by position, since names such as descricao and nome occur more than once in
    // the SELECT. Each call of f moves on by one, so the assignments must follow the SELECT list
    // exactly: a column added in the middle needs its read at the same place, or the later fields
    // shift.
    int i = 0;
    const auto f = [&] { return q->Fields(i++); };
    o.chave = f()->AsInteger();
    o.codigoEmpresa = Val(f());
    o.codigoEmpresaLocal = Val(f());
    o.codigoCliente = Val(f());
    o.sequencialEspecieTitulo = Val(f());
    o.razaoSocialCliente = f()->AsString();
    o.numeroTitulo = f()->AsString();
    o.codigoEmpenho = f()->AsString();
    o.descricaoEmpenho = f()->AsString();
    o.idEspecieCobranca = Val(f());
    o.descricaoEspecieCobranca = f()->AsString();
    o.codigoBanco = Val(f());
    o.nomeBanco = f()->AsString();
    o.numeroConta = f()->AsString();
    o.nomeContaCorrente = f()->AsString();
    o.sequencialContaCorrente = Val(f());
    o.bancoCorrespondente = Val(f());
    o.nomeBancoCorrespondente = f()->AsString();
    o.numeroContaCorres = f()->AsString();
    o.nomeContaCorres = f()->AsString();
    o.seqContaCorrespondente = Val(f());
    o.valorAberto = Dec(f());
    o.valorAtualizado = Dec(f());
    // Keeps the day and drops the time.
    o.dataVencimento = f()->AsDateTime().date();
    return o;
}

// A null separator comes back as an empty string, so the caller cannot tell it from an empty one.
QString SeparadorParcela(const QVariant& empresa)
{
    return korva::sql::Valor(QStringLiteral("SELECT separador_sufixo_parcela FROM korva_fin.parametros "
                                            "WHERE codigo_empresa = :e"),
                             {{"e", empresa}})
        .toString();
}

// The numbering rule stays in the database, so a proposed number looks like the ones stored there.
// With the defaults, prefix 1234 and instalment 2 give 1234/02.
QString FormataNumero(const QString& prefixo, qint64 parcela, const QVariant& empresa)
{
    // No separator and no format: the database's own ("/" and two digits).
    return korva::sql::Valor(QStringLiteral("SELECT pkg_titulo_receber.formatanumerotituloreceber("
                                            "CAST(:e AS numeric), CAST(:n AS varchar), CAST(:p AS numeric), NULL, NULL)"),
                             {{"e", empresa}, {"n", prefixo}, {"p", parcela}})
        .toString();
}

// The comparison is LIKE, so % and _ in `numero` act as wildcards: 1234/% finds an instalment of
// 1234, while 1234/02 finds just that number. With several matches the title with the lowest key
// is returned. A null company, customer or species in the origin matches nothing, because = is
// never true for null.
std::optional<QString> NumeroOcupado(const TituloOrigem& origem, const QString& numero)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT numero_titulo FROM korva_fin.titulo_receber
 WHERE numero_titulo LIKE :numero AND codigo_empresa = :e AND codigo_cliente = :c
   AND sequencial_especie_titulo = :s
 ORDER BY sequencial_titulo_receber LIMIT 1)SQL"),
                                    {{"numero", numero},
                                     {"e", origem.codigoEmpresa},
                                     {"c", origem.codigoCliente},
                                     {"s", origem.sequencialEspecieTitulo}});
    if (q->IsEmpty())
        return std::nullopt;
    return q->Fields(0)->AsString();
}

// The cast fixes the parameter's type, so the code may arrive as a number or as numeric text.
bool BancoExiste(const QVariant& banco)
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.banco WHERE codigo_banco = CAST(:b AS numeric)"),
                              {{"b", banco}});
}

QString NomeBanco(const QVariant& banco)
{
    return korva::sql::Valor(QStringLiteral("SELECT nome FROM korva_fin.banco WHERE codigo_banco = CAST(:b AS numeric)"),
                             {{"b", banco}})
        .toString();
}

// Several branches of a bank may use the same account number, hence a list; ordering by key keeps
// its sequence stable. Without utilizaEmpresaLocal the local company is ignored. An empty list
// means that no account fits.
std::vector<Conta> ContasDoBanco(const QString& numero, const QVariant& banco, const QVariant& empresaLocal,
                                 bool utilizaEmpresaLocal)
{
    QString texto = QStringLiteral(R"SQL(SELECT c.sequencial_conta_corrente, c.nome
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE c.numero_conta = :numero AND a.codigo_banco = CAST(:banco AS numeric))SQL");
    // The filter has to go in before the ORDER BY that follows.
    if (utilizaEmpresaLocal)
        texto += QLatin1String(kFiltroEmpresaLocal);
    texto += QStringLiteral("\n ORDER BY c.sequencial_conta_corrente");
    // :empresa exists in the text only when the filter was added, so it is bound only then.
    const auto q = utilizaEmpresaLocal
                       ? korva::sql::Abre(texto, {{"numero", numero}, {"banco", banco}, {"empresa", empresaLocal}})
                       : korva::sql::Abre(texto, {{"numero", numero}, {"banco", banco}});
    std::vector<Conta> contas;
    for (q->First(); !q->Eof(); q->Next())
        contas.push_back({q->Fields(0)->AsInteger(), q->Fields(1)->AsString()});
    return contas;
}

// Applies the same bank and company conditions as ContasDoBanco, but to one account key; a change
// to one query belongs in the other too.
bool ContaPertenceAoBanco(const QVariant& sequencialConta, const QVariant& banco, const QVariant& empresaLocal,
                          bool utilizaEmpresaLocal)
{
    // Null, zero and negative keys are refused without a query. Text that is not a number converts
    // to 0 and is refused as well.
    if (sequencialConta.isNull() || sequencialConta.toLongLong() <= 0)
        return false;
    QString texto = QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE c.sequencial_conta_corrente = CAST(:conta AS numeric) AND a.codigo_banco = CAST(:banco AS numeric))SQL");
    if (utilizaEmpresaLocal)
        texto += QLatin1String(kFiltroEmpresaLocal);
    return utilizaEmpresaLocal
               ? korva::sql::Existe(texto, {{"conta", sequencialConta}, {"banco", banco}, {"empresa", empresaLocal}})
               : korva::sql::Existe(texto, {{"conta", sequencialConta}, {"banco", banco}});
}

// max() returns a row even for an empty table, and coalesce turns its null into 0, so a missing
// configuration reads as false.
bool UtilizaEmpresaLocal()
{
    return korva::sql::Valor(QStringLiteral("SELECT coalesce(max(utiliza_empresa_local), 0) FROM korva.config_korva"))
               .toInt() == 1;
}

// Gives the facts and no verdict: existe tells an unknown code from an inactive account, and null
// flags count as 0.
Empenho LeEmpenho(const QString& codigo)
{
    const auto q = korva::sql::Abre(QStringLiteral("SELECT descricao, coalesce(ativo, 0), "
                                                   "coalesce(tipo_empenho_financeiro, 0) FROM korva_ger.empenho "
                                                   "WHERE codigo_empenho = :c"),
                                    {{"c", codigo}});
    Empenho e;
    if (q->IsEmpty())
        return e;
    e.existe = true;
    e.descricao = q->Fields(0)->AsString();
    e.ativo = q->Fields(1)->AsInteger();
    e.financeiro = q->Fields(2)->AsInteger();
    return e;
}

// The account must also appear in the chart of the company, or of a company that has it as a
// branch. It may match both charts; LIMIT 1 does no harm there, as the columns come from the
// account and not from the chart entry.
Empenho LeContaContabil(const QString& codigo, const QVariant& empresa)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT e.descricao, coalesce(e.ativo, 0), coalesce(e.tipo_empenho_financeiro, 0)
  FROM korva_ger.empenho e
  JOIN korva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho
 WHERE e.codigo_empenho = :c
   AND (cc.codigo_empresa = CAST(:empresa AS numeric)
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                  WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
 LIMIT 1)SQL"),
                                    {{"c", codigo}, {"empresa", empresa}});
    Empenho e;
    if (q->IsEmpty())
        return e;
    e.existe = true;
    e.descricao = q->Fields(0)->AsString();
    e.ativo = q->Fields(1)->AsInteger();
    e.financeiro = q->Fields(2)->AsInteger();
    return e;
}

// The chart filter is optional and the ORDER BY must come last, so the text is put together in
// that order. :WordSearch goes into a LIKE, so the caller supplies the % signs. :empresa is
// present only with the unified chart and is to be bound only then.
QString SQLPesquisaContaContabil(bool planoContasUnificado)
{
    QString texto = QStringLiteral(R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Código"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE g.tipo IN ('R', 'I') AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND e.descricao LIKE :WordSearch)SQL");
    if (planoContasUnificado)
        texto += QStringLiteral(R"SQL(
   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil cc
                WHERE cc.conta = e.codigo_empenho
                  AND (cc.codigo_empresa = CAST(:empresa AS numeric)
                       OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                 WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
                  AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0))SQL");
    return texto + QStringLiteral("\n ORDER BY \"Código\"");
}

// The account is outer-joined, so a null or unknown account falls through to the bank's text. An
// account that uses its own observation wins even when that text is null; the bank's is not taken
// as a substitute.
QString SQLObservacaoBoleto()
{
    return QStringLiteral(R"SQL(SELECT CASE WHEN c.utiliza_observacao_boleto = 1 THEN c.observacao_boleto
            ELSE b.observacao_boleto END AS observacao_boleto
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric)
 WHERE b.codigo_banco = CAST(:BANCO AS numeric))SQL");
}

// An unknown id leaves existe false. A charge type tied to no bank has a null codigoBanco.
EspecieCobranca LeEspecieCobranca(const QVariant& id)
{
    const auto q = korva::sql::Abre(QStringLiteral("SELECT descricao, tipo, codigo_banco FROM korva_fin.especie_cobranca "
                                                   "WHERE id_especie_cobranca = CAST(:i AS numeric)"),
                                    {{"i", id}});
    EspecieCobranca e;
    if (q->IsEmpty())
        return e;
    e.existe = true;
    e.descricao = q->Fields(0)->AsString();
    e.tipo = q->Fields(1)->AsString();
    e.codigoBanco = Val(q->Fields(2));
    return e;
}

// The function changes data although it is called through SELECT, so it needs the transaction and
// the commit. Its arguments go by position, so the casts must keep the order of its signature. An
// exception skips the commit, and a null result is returned as key 0.
qint64 GeraTituloComplementar(qint64 origem, const NovoTitulo& n)
{
    platform::db::Transaction transacao(Data_Base());
    const QVariant chave = korva::sql::Valor(QStringLiteral(R"SQL(
SELECT pkg_titulo_receber.gera_titulo_complementar(
    CAST(:p_sequencial_titulo_receber AS numeric), CAST(:p_numero_titulo AS varchar),
    CAST(:p_conta_contabil AS varchar), CAST(:p_especie_cobranca AS numeric), CAST(:p_banco AS numeric),
    CAST(:p_conta_corrente AS numeric), CAST(:p_data_vencimento AS date), CAST(:p_origem_processo AS varchar),
    CAST(:p_tipo_valor AS varchar)))SQL"),
                                             {{"p_sequencial_titulo_receber", origem},
                                              {"p_numero_titulo", n.numero},
                                              {"p_conta_contabil", n.contaContabil},
                                              {"p_especie_cobranca", n.especieCobranca},
                                              {"p_banco", n.banco},
                                              {"p_conta_corrente", n.contaCorrente},
                                              {"p_data_vencimento", n.vencimento},
                                              {"p_origem_processo", n.origemProcesso},
                                              {"p_tipo_valor", n.tipoValor}});
    transacao.Commit();
    return chave.toLongLong();
}

// The SELECT serves to run the function; its result is discarded. An exception leaves before the
// commit.
void ExcluiTituloComplementar(qint64 origem)
{
    platform::db::Transaction transacao(Data_Base());
    korva::sql::Valor(QStringLiteral("SELECT pkg_titulo_receber.exclui_titulo_complementar("
                                     "CAST(:p_sequencial_titulo_receber AS numeric))"),
                      {{"p_sequencial_titulo_receber", origem}});
    transacao.Commit();
}

// Origin and destination may sit on different rows of one conversion, so the table is joined to
// itself by conversion. If title 10 was converted into 21 and 25, the descending order returns 25.
// Rows without a destination are passed over.
std::optional<qint64> TituloGerado(qint64 origem)
{
    const QVariant v = korva::sql::Valor(QStringLiteral(R"SQL(
SELECT d.sequencial_titulo_destino
  FROM korva_fin.item_conversao_receber o
  JOIN korva_fin.item_conversao_receber d ON d.sequencial_conversao = o.sequencial_conversao
 WHERE o.sequencial_titulo_origem = :o AND d.sequencial_titulo_destino IS NOT NULL
 ORDER BY d.sequencial_titulo_destino DESC LIMIT 1)SQL"),
                                         {{"o", origem}});
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// One boleto row is enough, whether it was printed or not.
bool TemBoleto(qint64 titulo)
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.titulo_receber_boleto "
                                             "WHERE sequencial_titulo_receber = :t"),
                              {{"t", titulo}});
}

}  // namespace korva::titulo_receber::boleto_complementar
