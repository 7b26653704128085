/*
 * Holds the SQL texts of the cheque window and its add dialog; NomeDaAgencia is the one function
 * here that also runs its statement. Callers bind the named parameters. Rows of work_cheque belong
 * to a window through :janela, and the add dialog's two lists leave out the cheques that window
 * already lists.
 */
#include "src/payments/cheques/SQLJanelaChequeCliente.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::pagamento::cheques {

QString SQLListaJanela()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ documento, nominal, valor, sequencial_movimento_bancario,
       sequencial_conta_corrente, imprime, recibo, data, janela
  FROM korva_fin.work_cheque
 WHERE janela = :janela AND imprime = 1 AND sequencial_conta_corrente = :conta
 ORDER BY documento, nominal, sequencial_movimento_bancario)SQL");
}

// Changes the row in work_cheque and not the bank movement; :JANELA keeps another window's row of
// the same cheque as it was.
QString SQLAlteraNominalJanela()
{
    return QStringLiteral(R"SQL(UPDATE /*PRG# 4150*/ korva_fin.work_cheque SET nominal = :NOMINAL
 WHERE janela = :JANELA AND sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO)SQL");
}

namespace {

// condicao is pasted into the SQL at %1, not bound, so it must stay a fixed text of the code,
// written for alias m. A work row with imprime other than 1 does not hide its cheque.
QString ChequesForaDaLista(const char* condicao)
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 4150*/ m.documento, m.nominal, m.valor, m.sequencial_movimento_bancario
  FROM korva_fin.movimento_bancario m
 WHERE m.codigo_especie_movimento = 'CHE'
   AND m.sequencial_conta_corrente = :conta
   AND korva.permissao_empresa(m.codigo_empresa) = 1
   AND %1
   AND NOT EXISTS (SELECT 1 FROM korva_fin.work_cheque w
                    WHERE w.janela = :janela AND w.imprime = 1
                      AND w.sequencial_movimento_bancario = m.sequencial_movimento_bancario)
 ORDER BY m.documento, m.sequencial_movimento_bancario)SQL")
        .arg(QLatin1String(condicao));
}

}  // namespace

QString SQLNaoImpressos() { return ChequesForaDaLista("m.documento = '-'"); }

QString SQLImpressos() { return ChequesForaDaLista("m.documento <> '-' AND m.data BETWEEN :inicial AND :final"); }

QString SQLPesquisaBanco()
{
    return QStringLiteral("SELECT /*PRG# 4150*/ codigo_banco \"Código\", nome \"Nome do Banco\" FROM korva_fin.banco "
                          " WHERE nome like :wordsearch ORDER BY codigo_banco");
}

// coalesce lets a branch without a name pass a search of "%"; a null name would match nothing.
QString SQLPesquisaAgencia()
{
    return QStringLiteral("SELECT /*PRG# 4150*/ codigo_agencia \"Código\", nome \"Nome\" FROM korva_fin.agencia "
                          " WHERE codigo_banco = :banco AND coalesce(nome, '') like :wordsearch ORDER BY codigo_agencia");
}

QString SQLPesquisaConta()
{
    return QStringLiteral("SELECT /*PRG# 4150*/ numero_conta \"Nro. da Conta\", nome \"Nome\" FROM korva_fin.conta_corrente "
                          " WHERE sequencial_agencia = :agencia AND codigo_empresa = :empresa "
                          "   AND korva.permissao_empresa(codigo_empresa) = 1 AND nome like :wordsearch ORDER BY numero_conta");
}

QString NomeDaAgencia(qint64 sequencialAgencia)
{
    return sql::Valor(QStringLiteral("SELECT /*PRG# 4150*/ nome FROM korva_fin.agencia WHERE sequencial_agencia = :agencia"),
                      {{"agencia", sequencialAgencia}})
        .toString();
}

}  // namespace korva::pagamento::cheques
