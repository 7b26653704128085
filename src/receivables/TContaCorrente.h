#pragma once

#include <QString>

// The bank account chosen for a collection-kind change: its number, name,
// bank and agency as stored.
class TContaCorrente {
public:
    qint64 sequencialContaCorrente = 0;
    QString numeroConta;
    qint64 codigoBanco = 0;
    QString descricaoConta;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;

    // Reads the account; when none exists every field is cleared. Returns
    // whether it was found.
    bool carregaDados(qint64 sequencial);
    void limpaDados();
    qint64 getSequencialContaCorrente() const { return sequencialContaCorrente; }
};
