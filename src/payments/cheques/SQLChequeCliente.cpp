/*
 * Reads from the database what printing a customer cheque needs and hands it over as plain
 * structs. The functions share no state, and each runs one statement with bound values. Where a
 * missing row matters the answer is an empty optional, which callers must test; the list of titles
 * may simply be empty. The lookups build on each other: a bank code and a branch code lead to a
 * branch key, and that key to an account.
 */
#include "src/payments/cheques/SQLChequeCliente.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::pagamento::cheques {

std::optional<LayoutChequeBanco> LayoutDoBanco(qint64 codigoBanco)
{
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 4151*/ quantidade_linhas, largura, quantidade_cheques,
       impressao_oitavos, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2,
       coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano
  FROM korva_fin.banco WHERE codigo_banco = :banco)SQL"),
                       {{"banco", codigoBanco}});
    if (q->Eof())
        return std::nullopt;
    auto n = [&](const char* campo) { return q->FieldByName(campo)->AsInteger(); };
    LayoutChequeBanco l;
    l.quantidadeLinhas = n("QUANTIDADE_LINHAS");
    l.largura = n("LARGURA");
    l.quantidadeCheques = n("QUANTIDADE_CHEQUES");
    // The value 1 sets oitavos; 0 or another number leaves it off.
    l.oitavos = n("IMPRESSAO_OITAVOS") == 1;
    l.linhaValor = n("LINHA_VALOR"), l.colunaValor = n("COLUNA_VALOR");
    l.linhaExtenso1 = n("LINHA_EXTENSO1"), l.colunaExtenso1 = n("COLUNA_EXTENSO1");
    l.linhaExtenso2 = n("LINHA_EXTENSO2"), l.colunaExtenso2 = n("COLUNA_EXTENSO2");
    l.linhaNominal = n("LINHA_NOMINAL"), l.colunaNominal = n("COLUNA_NOMINAL");
    l.linhaData = n("LINHA_DATA"), l.colunaData = n("COLUNA_DATA");
    l.linhaAno = n("LINHA_ANO"), l.colunaAno = n("COLUNA_ANO");
    return l;
}

// coalesce covers a parameter that is null, and the isNull test a movement or company with no row
// in the join. A number other than 0 counts as yes.
bool ImprimeValorNumerico(qint64 sequencialMovimento)
{
    const QVariant valor = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG# 4151*/ coalesce(p.imprimir_valor_extenso, 0)
  FROM korva_fin.movimento_bancario m
  JOIN korva_fin.parametros p ON p.codigo_empresa = m.codigo_empresa
 WHERE m.sequencial_movimento_bancario = :sequencial)SQL"),
                                      {{"sequencial", sequencialMovimento}});
    return !valor.isNull() && valor.toInt() != 0;
}

// The joins are inner, so a payment without its title or title kind gives no entry. Numbers are
// sorted as text, with "10" before "9"; equal numbers follow the payment key, which keeps the
// order stable between prints.
std::vector<TituloVerso> TitulosDoCheque(qint64 sequencialMovimento)
{
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 4151*/ trim(t.numero_titulo) numero_titulo,
       trim(t.numero_titulo_banco) numero_titulo_banco, trim(e.codigo_especie) codigo_especie
  FROM korva_fin.pagamento_titulo p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE p.sequencial_movimento_bancario = :seq
 ORDER BY trim(t.numero_titulo), p.sequencial_pagamento_titulo)SQL"),
                       {{"seq", sequencialMovimento}});
    std::vector<TituloVerso> titulos;
    for (; !q->Eof(); q->Next())
        titulos.push_back({q->FieldByName("CODIGO_ESPECIE")->AsString(), q->FieldByName("NUMERO_TITULO")->AsString(),
                           q->FieldByName("NUMERO_TITULO_BANCO")->AsString()});
    return titulos;
}

// The first SELECT gives a row per paid title; the second builds one from the commitment, and just
// for a 'CHE' movement with no payment row, so the two do not mix in one copy. rpad cuts as well
// as pads: a title number of 12 characters arrives with its first 10. ORDER BY 9 is the ordem
// column, the payment key.
std::optional<CopiaCheque> CopiaDoMovimento(qint64 sequencialMovimento, qint64 codigoBanco, const QString& agencia,
                                            int numeroCopia, const platform::Decimal& valor)
{
    // Net value of a payment: what was paid of the title.
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 4151*/ m.data, rpad(t.numero_titulo, 10) numero_titulo,
       rpad(coalesce(korva_fin.descricao_titulo(t.sequencial_titulo_pagar), ' '), 40) razao_social,
       m.nominal, p.valor_pago valor_liquido, b.nome nome_banco, e.codigo_especie, m.documento,
       p.sequencial_pagamento_titulo ordem
  FROM korva_fin.pagamento_titulo p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE m.sequencial_movimento_bancario = :seq
UNION ALL
SELECT m.data, ' -        ', rpad(coalesce(g.descricao, ' '), 38), m.nominal, m.valor,
       (SELECT nome FROM korva_fin.banco WHERE codigo_banco = :codigo_banco), '-', m.documento, 0
  FROM korva_fin.movimento_bancario m
  JOIN korva_ger.empenho g ON g.codigo_empenho = m.codigo_empenho
 WHERE m.sequencial_movimento_bancario = :seq
   AND m.codigo_especie_movimento = 'CHE'
   AND NOT EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo x WHERE x.sequencial_movimento_bancario = m.sequencial_movimento_bancario)
 ORDER BY 9)SQL"),
                       {{"seq", sequencialMovimento}, {"codigo_banco", codigoBanco}});
    if (q->Eof())
        return std::nullopt;
    CopiaCheque copia;
    // Bank, date, document and payee repeat on each row, so the first row supplies them. The
    // cursor is not moved here, and the loop below starts on that same row.
    copia.numeroCopia = numeroCopia;
    copia.nomeBanco = q->FieldByName("NOME_BANCO")->AsString();
    copia.agencia = agencia;
    copia.data = q->FieldByName("DATA")->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    copia.documento = q->FieldByName("DOCUMENTO")->AsString();
    copia.nominal = q->FieldByName("NOMINAL")->AsString();
    // The total is the caller's; it is neither added up from the rows nor compared with them.
    copia.valor = valor;
    for (; !q->Eof(); q->Next())
        copia.linhas.push_back({q->FieldByName("CODIGO_ESPECIE")->AsString(), q->FieldByName("NUMERO_TITULO")->AsString(),
                                q->FieldByName("RAZAO_SOCIAL")->AsString(), q->FieldByName("VALOR_LIQUIDO")->AsDecimal()});
    return copia;
}

// The account is the one the bank's own row names, not just any account at its branches. The left
// joins keep a bank without one, so nullopt means that the bank code is unknown.
std::optional<BancoCheque> BancoDoCodigo(qint64 codigoBanco)
{
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ b.nome, a.codigo_agencia, c.numero_conta
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE b.codigo_banco = :banco)SQL"),
                       {{"banco", codigoBanco}});
    if (q->Eof())
        return std::nullopt;
    return BancoCheque{q->FieldByName("NOME")->AsString(), q->FieldByName("CODIGO_AGENCIA")->AsString(),
                       q->FieldByName("NUMERO_CONTA")->AsString()};
}

std::optional<qint64> AgenciaDoBanco(qint64 codigoBanco, const QString& codigoAgencia)
{
    const QVariant chave = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ sequencial_agencia FROM korva_fin.agencia
 WHERE codigo_banco = :bank AND codigo_agencia = :ag)SQL"),
                                      {{"bank", codigoBanco}, {"ag", codigoAgencia}});
    if (chave.isNull())
        return std::nullopt;
    // Goes through text to a 64-bit number, so a key beyond the range of int stays whole.
    return chave.toString().toLongLong();
}

// Stored numbers count when they are 1 to 18 digits and nothing else, so "1234-5" is not found; 18
// digits also fit the 64-bit value the typed number becomes. "700" and "0700" in one branch both
// match, and the lowest key wins because a single row is read. An account the user may not use
// looks the same as an unknown one.
std::optional<ContaCheque> ContaDaAgencia(qint64 sequencialAgencia, const QString& numeroConta)
{
    // Account numbers are compared as numbers: "0700" is account 700.
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ sequencial_conta_corrente, nome
  FROM korva_fin.conta_corrente
 WHERE sequencial_agencia = :agencia
   AND numero_conta ~ '^[0-9]{1,18}$' AND CAST(numero_conta AS numeric) = CAST(:conta AS numeric)
   AND korva.permissao_empresa(codigo_empresa) = 1
 ORDER BY sequencial_conta_corrente)SQL"),
                       {{"agencia", sequencialAgencia}, {"conta", numeroConta.trimmed().toLongLong()}});
    if (q->Eof())
        return std::nullopt;
    return ContaCheque{q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt(), q->FieldByName("NOME")->AsString()};
}

// A null result converts to an empty text.
QString CidadeDaEmpresa(qint64 codigoEmpresa)
{
    return sql::Valor(QStringLiteral("SELECT /*PRG# 4151*/ cidade FROM korva_fis.empresa WHERE codigo_empresa = :empresa"),
                      {{"empresa", codigoEmpresa}})
        .toString();
}

}  // namespace korva::pagamento::cheques
