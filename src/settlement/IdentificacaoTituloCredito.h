#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The quick identification of a title against a credit ("&Baixar" of the
// titles tab), once the customer checks and the credit's own save are done:
// the refusals, the receipt's values, its writing with the link row and the
// bank withdrawal instruction.
namespace korva::liquidacao::credito {

struct CreditoAIdentificar {
    qint64 credito = 0, movimento = 0;
    std::optional<qint64> tipoBaixa;
    QDate dataCredito, dataIdentificacao;
};

// What the tab does for the steps that talk to the user.
struct AcoesDaAba {
    std::function<void(const QString&)> recusa;               // error box and abort
    std::function<void()> tituloInexistente;                  // clears the search, then refuses
    std::function<bool(const QString&)> confirma;             // Yes/No question
    std::function<bool(const platform::Decimal&)> ultrapassa;  // the credit's ceiling refused it
};

struct TituloIdentificado {
    qint64 recebimento = 0, titulo = 0, cliente = 0;
};

// The title of that key (found by the search). Aborts (silently after a
// refusal or a No); a failure while writing leaves nothing written.
TituloIdentificado IdentificaTituloRapido(qint64 chave, const CreditoAIdentificar& c, const AcoesDaAba& aba);

// What a title is received for against the credit at the identification
// date (the one computation of both adds): the title resolved, the question
// of another local company, the parameters, the date check and the values.
// Aborts as IdentificaTituloRapido; nothing is written.
struct TituloPreparado {
    sql::RecebimentoIdentificado recebimento;
    qint64 cliente = 0;
    platform::Decimal aberto;
    std::optional<qint64> indiceConta;
    qint64 empresa = 0;
};
TituloPreparado PreparaTitulo(qint64 chave, const CreditoAIdentificar& c, const AcoesDaAba& aba);

// The bank is told to withdraw a title it holds (instruction 1 sent).
void PedeRetiradaSeRegistrado(qint64 titulo);

}  // namespace korva::liquidacao::credito

class QLineEdit;

namespace korva::liquidacao::credito {

// The title lookup (F3 in the search edit): the chosen title's key, number
// or bank number (by the criterion column), empty for none, goes into the
// edit, which takes the focus. cliente: see ClienteDaPesquisaTitulos.
void PesquisaTituloDoCredito(QLineEdit& pesquisa, const std::optional<qint64>& cliente, int colunaResultado);

}  // namespace korva::liquidacao::credito
