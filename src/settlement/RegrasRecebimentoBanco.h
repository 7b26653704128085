#pragma once

#include <QString>

#include <optional>

// The rules of the bank receipt of a kind B in the settlement detail window:
// which account, history and species may be typed, and which of them the
// cashier may change.
namespace korva::liquidacao::banco {

// An active account allowed to the kind and company, as read for the check.
struct ContaLida {
    qint64 sequencial = 0;
    QString numero, nome, banco, agencia;  // banco/agencia: "code - name"
    qint64 indice = 0;                     // its currency (0 = none)
};
// The account typed must exist among those allowed and be in the
// transaction's currency; the message otherwise.
std::optional<QString> ConfereConta(const std::optional<ContaLida>& conta, qint64 indiceTransacao);

// A bank history as read for the check.
struct HistoricoLido {
    QString descricao;
    QString especie;      // empty without species
    QString tipoEspecie;  // 'C' credit, 'D' debit, empty without species
    bool geraCreditoIndefinido = false;
    bool permiteAlterarEspecie = false;
};
// Empty text passes; an unknown code or a history whose species is not a
// credit, or one that books an unidentified credit, does not.
std::optional<QString> ConfereHistorico(const QString& textoDigitado, const std::optional<HistoricoLido>& historico);

// Empty text passes; the species typed must exist and be a credit.
std::optional<QString> ConfereEspecie(const QString& textoDigitado, const std::optional<QString>& tipoEspecie);

// Which bank receipt fields the cashier may change.
struct DireitosEdicao {
    bool conta = true;
    bool historico = true;
    bool especie = true;
    bool documento = true;
};
// The kind's default row for the company decides the account and history
// (none: both as they were); the history decides the species; the document
// is always editable.
struct PermissoesPadrao {
    bool alteraConta = true;
    bool alteraHistorico = true;
};
DireitosEdicao DireitosBanco(const DireitosEdicao& atuais, const std::optional<PermissoesPadrao>& padrao,
                             const std::optional<HistoricoLido>& historico);

QString MensagemContaNaoParametrizada();
QString MensagemMoedaConta();
QString MensagemHistoricoNaoCredito();
QString MensagemHistoricoCreditoIndefinido();
QString MensagemEspecieNaoCredito();

}  // namespace korva::liquidacao::banco
