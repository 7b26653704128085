/*
 * Reads one bank account with its agency and bank in a single query and copies the row into the
 * object's fields. A search that finds nothing resets the object, so values of an earlier account
 * don't linger.
 */
#include "src/receivables/TContaCorrente.h"

#include "src/foundation/data/ConsultaSql.h"

bool TContaCorrente::carregaDados(qint64 sequencial)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #5123*/ c.numero_conta, c.nome,
       b.codigo_banco, b.nome AS nome_banco, a.codigo_agencia, a.nome AS nome_agencia
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.sequencial_conta_corrente = :sequencial)SQL"),
                                    {{"sequencial", sequencial}});
    // The joins are inner ones, so an account lacking its agency or bank row also ends here.
    if (q->IsEmpty()) {
        limpaDados();
        return false;
    }
    sequencialContaCorrente = sequencial;
    numeroConta = q->FieldByName("NUMERO_CONTA")->AsString();
    descricaoConta = q->FieldByName("NOME")->AsString();
    codigoBanco = q->FieldByName("CODIGO_BANCO")->AsLargeInt();
    nomeBanco = q->FieldByName("NOME_BANCO")->AsString();
    codigoAgencia = q->FieldByName("CODIGO_AGENCIA")->AsString();
    nomeAgencia = q->FieldByName("NOME_AGENCIA")->AsString();
    return true;
}

void TContaCorrente::limpaDados() { *this = TContaCorrente(); }
