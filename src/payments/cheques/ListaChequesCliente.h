#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The print list of one customer cheque window, kept in the session's scratch
// table under the window's own key, so that two windows never share or drop
// each other's list. Only cheques of companies the user may use are listed.
namespace korva::pagamento::cheques {

struct ChequeLista {
    qint64 sequencialMovimento = 0;
    qint64 sequencialConta = 0;
    QString documento, nominal;
    platform::Decimal valor;
    QDate data;
};

enum class ResultadoAdicao { Adicionado, DeVoltaNaLista, JaExiste, NaoPermitido };

// The refusal of a number range, empty when it may run.
QString RecusaNumeracao(qint64 inicial, qint64 final);

// The account's highest numeric cheque number plus one; 1 when it has none.
qint64 ProximoNumeroCheque(qint64 sequencialConta);

class ListaChequesCliente {
public:
    explicit ListaChequesCliente(qint64 janela) : janela_(janela) {}

    // Starts the list over with every unnumbered cheque.
    void Preenche();
    // Drops the window's rows.
    void Descarta();

    ResultadoAdicao Adiciona(qint64 sequencialMovimento);
    void Exclui(qint64 sequencialMovimento);
    void AlteraNominal(qint64 sequencialMovimento, const QString& nominal);

    // The listed cheques of the account by number, payee and key.
    std::vector<ChequeLista> Lista(qint64 sequencialConta) const;
    platform::Decimal Total(qint64 sequencialConta) const;
    // The first `quantidade` listed cheques in the list's order.
    std::vector<ChequeLista> ChequesDaExecucao(qint64 sequencialConta, qint64 quantidade) const;

    // Numbers the run's cheques from `inicial` on the list. With the faces,
    // also writes number and payee to their movements (under the account's
    // numbering lock, each only while it is as listed and its number free:
    // registros::ChequeJaNumerado otherwise) and hands the numbered cheques
    // to `enviaFaces`; all of it in one transaction committed once the faces
    // are sent, so a refusal or failure leaves list and movements as they
    // were. Returns the numbered cheques.
    std::vector<ChequeLista> Numera(qint64 sequencialConta, qint64 inicial, qint64 final, bool imprimeFaces,
                                    const std::function<void(const std::vector<ChequeLista>&)>& enviaFaces);
    // Takes the cheques off the list (they keep their numbers).
    void TiraDaLista(const std::vector<qint64>& movimentos);

    qint64 Janela() const { return janela_; }

private:
    qint64 janela_;
};

}  // namespace korva::pagamento::cheques
