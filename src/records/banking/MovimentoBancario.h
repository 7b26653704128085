#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"

namespace korva::registros {

// A cheque number refused: the movement was numbered by another user, or the
// number is another cheque's of the account. Carries the message to show.
class ChequeJaNumerado : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A movement of a company's current account (korva_fin.movimento_bancario). A
// company cheque is a movement of species "CHE" whose DOCUMENTO is its number
// ("-" until printed).
struct MovimentoBancario {
    qint64 sequencialMovimentoBancario = 0;
    std::optional<qint64> sequencialContaCorrente, codigoEmpresa;
    QDate data, dataVencimento;
    std::optional<qint64> codigoHistorico;
    QString codigoEspecieMovimento;
    QString especie;  // the document kind as the payment history shows it
    QString documento, complemento, nominal;
    platform::Decimal valor;
    QString codigoEmpenho;
    std::optional<qint64> codigoObjetoCusto, sequencialCobranca;
    // R return of a credit, B a bank credit's return movement, ...
    QString origem;
    QString situacao;  // 'C' reconciled with the bank statement
    QDate dataConciliacao;
    QString usuarioEstorno, justificativaEstorno;
    QDate dataEstorno;
    std::optional<qint64> imprimeRecibo;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const MovimentoBancario&) const = default;
};

// The only writer of korva_fin.movimento_bancario.
class MovimentosBancarios {
public:
    explicit MovimentosBancarios(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const MovimentoBancario& movimento);
    void Atualiza(platform::db::Transaction& transacao, const MovimentoBancario& comoLido,
                  const MovimentoBancario& novo);
    void Exclui(platform::db::Transaction& transacao, const MovimentoBancario& comoLido);
    std::optional<MovimentoBancario> Le(qint64 sequencialMovimentoBancario);

    // What is left of a movement after some of its payments or receipts went.
    void AlteraValor(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                     const platform::Decimal& valor);
    // Locks the account's cheque numbers until the transaction ends (the
    // customer cheque window and a write-off's typed cheque take turns).
    void TravaNumeracaoCheques(platform::db::Transaction& transacao, qint64 sequencialContaCorrente);
    // A cheque printed with a new number and payee, only while its movement
    // still holds the number it was listed with (documentoLido, "-" for a new
    // cheque). Refused (ChequeJaNumerado), nothing written: another user
    // numbered it since, or another cheque of the account holds the number.
    // The caller holds the account's lock.
    void NumeraCheque(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                      const QString& documentoLido, const QString& documento, const QString& nominal);
    void AlteraDocumento(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                         const QString& documento);
    // A paid cheque swapped for a new number, only while its movement still
    // holds the number it was read with and no other cheque of the account
    // holds the new one. Refused (ChequeJaNumerado), nothing written. The
    // caller holds the account's lock.
    void TrocaNumeroCheque(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                           const QString& documentoLido, const QString& documento);

    // Update objects: the receipt by bank's movement (insert), the write-off's
    // movement (insert and modify) and a credit's return movement (insert, of origin 'R').
    static void PreparaRecebimentoBanco(platform::db::UpdateSQL& atualizacao);
    static void PreparaBaixaPagamento(platform::db::UpdateSQL& atualizacao);
    static void PreparaDevolucaoCredito(platform::db::UpdateSQL& atualizacao);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
