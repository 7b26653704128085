#pragma once

#include <QString>

// Rewrites a supplier's bank account or PIX key with what a payment modality
// row holds. Each rewrite and its audit row (the values before and after, in
// KORVA_MAT.AUDITORIA_CONTA_FORNECEDOR) are one transaction on the shared
// connection: a failure raises and leaves the supplier as it was, without an
// audit row. A supplier code that finds no supplier is a failure too.
namespace korva::titulo_pagar {

struct ContaFornecedor {
    QString banco;  // a bank number; empty is written as 0
    QString agencia;  // empty is written as "0"
    QString digitoAgencia;
    QString conta;  // empty is written as "0"
    QString digitoConta;
};

struct ChavePixFornecedor {
    QString tipo;
    QString chave;
};

void AtualizaContaFornecedor(qint64 codigoFornecedor, const ContaFornecedor& conta);
void AtualizaChavePixFornecedor(qint64 codigoFornecedor, const ChavePixFornecedor& chave);

// Paying banks whose PIX modalities ("45", "47") refresh the key instead of
// the account.
bool AtualizaChavePix(int bancoPagador, const QString& modalidade);

}  // namespace korva::titulo_pagar
