/*
 * Looks up what a receipt through a bank account needs and saves it as one bank movement with a
 * receipt line per title. The dialogs and the save meet in korva_fin.work_recebimento:
 * SQLTrabalhoRecebimento shows its rows, SQLAlteraTrabalhoRecebimento and
 * SQLExcluiTrabalhoRecebimento change or delete them, and GravaRecebimentoBanco reads them back
 * from the database, so edits have to be stored there before the save. The functions named SQL...
 * return statement text only and leave the binding of parameters to the caller. Account filters by
 * company accept accounts of the company itself or of a company that has it as a branch, not the
 * reverse.
 */
#include "src/receivables/SQLRecebimentoBanco.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/receivables/RegrasRecebimentoBanco.h"
#include "src/records/banking/MovimentoBancario.h"
#include "src/records/receivables/RecebimentoTitulo.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <vector>

namespace korva::recebimento {

using platform::Decimal;

// All conditions sit in one query, so nullopt does not tell an unknown number from an inactive
// account, one of another company or one the kind may not use. If several accounts with the same
// number pass, the one with the lowest key is returned.
std::optional<ContaRecebimento> LeContaRecebimento(const QString& numero, const QVariant& tipoBaixa,
                                                   const QVariant& empresa, bool regraEmpresa)
{
    // :regra lets one statement serve both cases: with 0 the first branch of the OR is true and
    // the company is ignored. With 1 and a filial row saying that 7 is a branch of 1,
    // :codigo_empresa = 7 accepts accounts of 7 and of 1, while :codigo_empresa = 1 does not reach
    // those of 7 through that row.
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT c.sequencial_conta_corrente, c.numero_conta, c.nome AS nome_conta,
       b.codigo_banco, b.nome AS nome_banco, a.codigo_agencia, a.nome AS nome_agencia
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.numero_conta = :conta
   AND c.ativa = 'S'
   AND (:regra = 0
        OR c.codigo_empresa = :codigo_empresa
        OR c.codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e
                                 WHERE e.codigo_empresa_filial = :codigo_empresa))
   AND pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1
 ORDER BY c.sequencial_conta_corrente)SQL"),
                       {{"conta", numero.trimmed()},
                        {"regra", regraEmpresa ? 1 : 0},
                        {"codigo_empresa", empresa},
                        {"tipo_baixa", tipoBaixa}});
    if (q->IsEmpty())
        return std::nullopt;
    return ContaRecebimento{q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt(),
                            q->FieldByName("NUMERO_CONTA")->AsString(),
                            q->FieldByName("NOME_CONTA")->AsString(),
                            q->FieldByName("CODIGO_BANCO")->AsString(),
                            q->FieldByName("NOME_BANCO")->AsString(),
                            q->FieldByName("CODIGO_AGENCIA")->AsString(),
                            q->FieldByName("NOME_AGENCIA")->AsString()};
}

// The LEFT JOIN keeps a kind that has no account of its own, so its history and both flags still
// arrive.
PropostaTipoBaixa LePropostaTipoBaixa(const QVariant& tipoBaixa)
{
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT cc.numero_conta, t.permite_alterar_conta, t.codigo_historico_bancario,
       t.permite_alterar_historico
  FROM korva_fin.tipo_baixa t
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
 WHERE t.codigo_tipo_baixa = :tipo)SQL"),
                       {{"tipo", tipoBaixa}});
    // An unknown kind yields the struct's defaults: nothing proposed, account and history both
    // open to change. A kind that is found follows its stored flags, where 0 locks the field.
    if (q->IsEmpty())
        return {};
    return {q->FieldByName("NUMERO_CONTA")->AsString(), q->FieldByName("PERMITE_ALTERAR_CONTA")->AsInteger() != 0,
            q->FieldByName("CODIGO_HISTORICO_BANCARIO")->AsString(),
            q->FieldByName("PERMITE_ALTERAR_HISTORICO")->AsInteger() != 0};
}

// The code arrives as typed text. When InteiroDe gives no number for it, the answer is nullopt
// without a query, the same as for a code that is not on file.
std::optional<HistoricoRecebimento> LeHistoricoRecebimento(const QString& codigo)
{
    const auto numero = registros::InteiroDe(codigo.trimmed());
    if (!numero)
        return std::nullopt;
    auto q = sql::Abre(QStringLiteral("SELECT descricao, codigo_especie_movimento, permite_alterar_especie"
                                      "  FROM korva_fin.historico_bancario"
                                      " WHERE codigo_historico_bancario = :codigo_historico"),
                       {{"codigo_historico", *numero}});
    if (q->IsEmpty())
        return std::nullopt;
    return HistoricoRecebimento{q->FieldByName("DESCRICAO")->AsString(),
                                q->FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString(),
                                q->FieldByName("PERMITE_ALTERAR_ESPECIE")->AsInteger() != 0};
}

// The three conditions hold together, so the same document may recur in another account or under
// another species. Outer blanks are removed from the arguments only; the stored values are
// compared as they are.
bool DocumentoJaUsado(qint64 conta, const QString& documento, const QString& especie)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_fin.movimento_bancario
 WHERE sequencial_conta_corrente = :sequencial_conta
   AND documento = :documento
   AND codigo_especie_movimento = :codigo_especie)SQL"),
                       {{"sequencial_conta", conta}, {"documento", documento.trimmed()}, {"codigo_especie", especie.trimmed()}});
}

PermissoesLinha LePermissoesLinha(const QVariant& empresa)
{
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta,
       rec_desconto1_permite_conta, rec_desconto2_permite_conta, rec_acrescimo1_permite_valor,
       rec_acrescimo2_permite_valor, rec_desconto1_permite_valor, rec_desconto2_permite_valor
  FROM korva_fin.parametros
 WHERE codigo_empresa = :empresa)SQL"),
                       {{"empresa", empresa}});
    // Without a parameter row for the company, nothing is permitted.
    if (q->IsEmpty())
        return {};
    const auto um = [&](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsInteger() == 1; };
    // Filled by position: four account flags, then four amount flags, each group in the order
    // acrescimo 1, acrescimo 2, desconto 1, desconto 2. All are bool, so a swapped pair would
    // still compile and open the wrong field.
    return {um("REC_ACRESCIMO1_PERMITE_CONTA"), um("REC_ACRESCIMO2_PERMITE_CONTA"), um("REC_DESCONTO1_PERMITE_CONTA"),
            um("REC_DESCONTO2_PERMITE_CONTA"),  um("REC_ACRESCIMO1_PERMITE_VALOR"), um("REC_ACRESCIMO2_PERMITE_VALOR"),
            um("REC_DESCONTO1_PERMITE_VALOR"),  um("REC_DESCONTO2_PERMITE_VALOR")};
}

// The same number can exist in the company and in the one it is a branch of. ORDER BY with LIMIT 1
// then settles on the lowest key, so repeated calls agree.
QString DescricaoContaContabil(const QString& conta, const QVariant& empresa)
{
    if (conta.trimmed().isEmpty())
        return {};
    return sql::Valor(QStringLiteral(R"SQL(SELECT descricao FROM korva_fis.conta_contabil
 WHERE conta = :conta
   AND (codigo_empresa = :empresa
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e WHERE e.codigo_empresa_filial = :empresa))
 ORDER BY codigo_conta_contabil
 LIMIT 1)SQL"),
                      {{"conta", conta.trimmed()}, {"empresa", empresa}})
        .toString();
}

// No single key is chosen here, so a number held by both the company and the one it is a branch of
// can be listed twice.
QString SQLPesquisaContaContabil()
{
    return QStringLiteral(R"SQL(SELECT descricao AS "Descrição", conta AS "Conta Contábil"
  FROM korva_fis.conta_contabil
 WHERE descricao LIKE :wordsearch
   AND (codigo_empresa = :empresa
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e WHERE e.codigo_empresa_filial = :empresa))
 ORDER BY descricao)SQL");
}

// Applies the same tests as LeContaRecebimento (active, allowed to the kind, company rule), so a
// number picked here is accepted there when kind, company and rule are the same.
QString SQLPesquisaContaCorrente(bool regraEmpresa)
{
    QString sql = QStringLiteral(R"SQL(SELECT c.numero_conta AS "Conta", c.nome AS "Nome", a.codigo_agencia AS "Agência"
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE c.ativa = 'S'
   AND c.nome LIKE :wordsearch
   AND pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1)SQL");
    // The text contains :codigo_empresa only in this case, so the caller binds it only when the
    // rule is on. The added piece starts with a line break, which keeps it apart from the text
    // before it.
    if (regraEmpresa)
        sql += QStringLiteral(R"SQL(
   AND (c.codigo_empresa = :codigo_empresa
        OR c.codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e
                                 WHERE e.codigo_empresa_filial = :codigo_empresa)))SQL");
    // The order clause comes last because the company condition above still belongs to the WHERE.
    return sql + QStringLiteral("\n ORDER BY c.nome");
}

QString SQLPesquisaHistorico()
{
    return QStringLiteral(R"SQL(SELECT descricao AS "Descrição", codigo_historico_bancario AS "Código"
  FROM korva_fin.historico_bancario
 WHERE descricao LIKE :wordsearch
 ORDER BY descricao)SQL");
}

// Takes no :wordsearch, unlike the other look-ups here; the type alone limits the list.
QString SQLPesquisaEspecie()
{
    return QStringLiteral(R"SQL(SELECT codigo_especie_movimento AS "Espécie", tipo AS "Tipo"
  FROM korva_fin.especie_movimento
 WHERE tipo = 'C'
 ORDER BY codigo_especie_movimento)SQL");
}

// Ledger accounts come in two forms: conta_acrescimo1 and its siblings are the keys stored in the
// work row, conta_ca1 to conta_cd2 the account numbers, which SQLAlteraTrabalhoRecebimento turns
// back into keys. The LEFT JOINs keep a row whose title has no species or whose accounts are null.
// valor_aberto counts a null received amount as 0: a title of 100.00 stays at 100.00, and with
// 30.00 received it shows 70.00.
QString SQLTrabalhoRecebimento()
{
    return QStringLiteral(R"SQL(SELECT w.sequencial_titulo_receber, w.sequencial_movimento_bancario, w.codigo_tipo_baixa,
       w.data, w.valor_bruto, w.acrescimo1, w.acrescimo2, w.desconto1, w.desconto2, w.acrescimos, w.descontos,
       w.valor_liquido, w.conta_acrescimo1, w.conta_acrescimo2, w.conta_desconto1, w.conta_desconto2, w.observacao,
       t.codigo_empresa, t.codigo_empresa_local, t.codigo_cliente, t.codigo_empenho, t.codigo_indice,
       t.codigo_representante, t.id_especie_cobranca, t.numero_titulo, e.codigo_especie, t.data_vencimento,
       t.valor, t.valor - coalesce(t.valor_recebido, 0) AS valor_aberto,
       ca1.conta AS conta_ca1, ca2.conta AS conta_ca2, cd1.conta AS conta_cd1, cd2.conta AS conta_cd2
  FROM korva_fin.work_recebimento w
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = w.sequencial_titulo_receber
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = w.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = w.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = w.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = w.conta_desconto2
 ORDER BY w.sequencial_titulo_receber)SQL");
}

// The parameters carry the column names of SQLTrabalhoRecebimento, so an alias renamed there must
// be renamed here too. The one with OLD_ identifies the row to change.
QString SQLAlteraTrabalhoRecebimento()
{
    // The line dialog edits account numbers; the row keeps their keys within
    // the title's local company or its branches, none for an amount of 0.
    const auto conta = [](const char* valor, const char* numero) {
        // Builds the value of one account column. An amount of 0 or null clears the account,
        // whatever number was typed. Otherwise min reduces several accounts with the same number
        // to one: keys 12 and 30 give 12. A number that matches no account gives null, since min
        // over no rows is null.
        return QStringLiteral("CASE WHEN coalesce(CAST(:%1 AS numeric), 0) = 0 THEN NULL ELSE"
                              " (SELECT min(c.codigo_conta_contabil) FROM korva_fis.conta_contabil c"
                              "   WHERE c.conta = CAST(:%2 AS varchar)"
                              "     AND (c.codigo_empresa = CAST(:CODIGO_EMPRESA_LOCAL AS numeric)"
                              "      OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f"
                              "           WHERE f.codigo_empresa_filial = CAST(:CODIGO_EMPRESA_LOCAL AS numeric)))) END")
            .arg(QLatin1String(valor), QLatin1String(numero));
    };
    // The four-argument arg fills %1 to %4 in one pass, in the order of the columns they are
    // assigned to; swapping two arguments would store an account under the wrong amount.
    return QStringLiteral(R"SQL(UPDATE korva_fin.work_recebimento
   SET data = :DATA, valor_bruto = :VALOR_BRUTO, acrescimo1 = CAST(:ACRESCIMO1 AS numeric), acrescimo2 = CAST(:ACRESCIMO2 AS numeric),
       desconto1 = CAST(:DESCONTO1 AS numeric), desconto2 = CAST(:DESCONTO2 AS numeric), acrescimos = :ACRESCIMOS, descontos = :DESCONTOS,
       valor_liquido = :VALOR_LIQUIDO, conta_acrescimo1 = %1, conta_acrescimo2 = %2,
       conta_desconto1 = %3, conta_desconto2 = %4, observacao = :OBSERVACAO
 WHERE sequencial_titulo_receber = :OLD_SEQUENCIAL_TITULO_RECEBER)SQL")
        .arg(conta("ACRESCIMO1", "CONTA_CA1"), conta("ACRESCIMO2", "CONTA_CA2"), conta("DESCONTO1", "CONTA_CD1"),
             conta("DESCONTO2", "CONTA_CD2"));
}

QString SQLExcluiTrabalhoRecebimento()
{
    return QStringLiteral("DELETE FROM korva_fin.work_recebimento WHERE sequencial_titulo_receber = :OLD_SEQUENCIAL_TITULO_RECEBER");
}

namespace {

// Keeps an absent key apart from key 0: a null column becomes nullopt.
std::optional<qint64> Conta(const platform::db::Field* campo)
{
    return campo->IsNull() ? std::nullopt : std::optional<qint64>(campo->AsLargeInt());
}

}  // namespace

// All work rows are read before the first write, since the movement needs their net total and the
// receipt lines need the movement's key. Nets of 100.00 and 45.50 give a movement of 145.50 and
// linhas = 2. The work rows stay in place afterwards, marked with the movement's key.
MovimentoGravado GravaRecebimentoBanco(platform::db::Database& banco, const MovimentoRecebimento& m)
{
    // The history is checked before anything is written.
    const auto historico = registros::InteiroDe(m.historico.trimmed());
    platform::db::Transaction transacao(banco);

    auto linhas = sql::Abre(QStringLiteral(R"SQL(SELECT sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto,
       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2,
       conta_desconto1, conta_desconto2
  FROM korva_fin.work_recebimento
 ORDER BY sequencial_titulo_receber)SQL"));
    std::vector<registros::RecebimentoTitulo> recebimentos;
    std::vector<Decimal> liquidos;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        const auto valor = [&](const char* campo) { return linhas->FieldByName(QLatin1String(campo))->AsDecimal(); };
        registros::RecebimentoTitulo r;
        r.sequencialTituloReceber = linhas->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        r.codigoTipoBaixa = Conta(linhas->FieldByName("CODIGO_TIPO_BAIXA"));
        // The movement's date applies to each line; the date held in the work row is not read and
        // is overwritten by the update below.
        r.data = m.data;
        r.valorBruto = valor("VALOR_BRUTO");
        r.valorLiquido = valor("VALOR_LIQUIDO");
        r.acrescimo1 = valor("ACRESCIMO1");
        r.acrescimo2 = valor("ACRESCIMO2");
        r.desconto1 = valor("DESCONTO1");
        r.desconto2 = valor("DESCONTO2");
        r.contaAcrescimo1 = Conta(linhas->FieldByName("CONTA_ACRESCIMO1"));
        r.contaAcrescimo2 = Conta(linhas->FieldByName("CONTA_ACRESCIMO2"));
        r.contaDesconto1 = Conta(linhas->FieldByName("CONTA_DESCONTO1"));
        r.contaDesconto2 = Conta(linhas->FieldByName("CONTA_DESCONTO2"));
        liquidos.push_back(r.valorLiquido);
        recebimentos.push_back(r);
    }

    MovimentoGravado gravado;
    // A value taken from nextval is not given back on rollback, so a failed save can leave a gap
    // in the keys.
    gravado.chave = m.chave ? *m.chave
                            : sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_movimento_bancario')")).toLongLong();
    gravado.valor = TotalLiquido(liquidos);
    gravado.linhas = static_cast<int>(recebimentos.size());

    registros::MovimentoBancario movimento;
    movimento.sequencialMovimentoBancario = gravado.chave;
    movimento.sequencialContaCorrente = m.conta;
    movimento.codigoEmpresa = m.empresa;
    movimento.data = m.data;
    movimento.codigoHistorico = historico;
    movimento.codigoEspecieMovimento = m.especie.trimmed();
    movimento.documento = m.documento;
    movimento.origem = QStringLiteral("R");
    movimento.valor = gravado.valor;
    // The movement goes in before the receipt lines, which refer to it by its key.
    registros::MovimentosBancarios(banco).Insere(transacao, movimento);

    // The view holds this connection's rows only.
    sql::Executa(QStringLiteral("UPDATE korva_fin.work_recebimento SET sequencial_movimento_bancario = :movimento, data = :data"),
                 {{"movimento", gravado.chave}, {"data", m.data}});
    // The key is filled in only now because it was not yet known when the rows were read.
    for (auto& r : recebimentos) {
        r.sequencialMovimentoBancario = gravado.chave;
        registros::InsereRecebimentoTitulo(transacao, r);
    }
    // An exception in any step above leaves before this line, so movement, marked work rows and
    // receipt lines are kept or dropped together.
    transacao.Commit();
    return gravado;
}

}  // namespace korva::recebimento
