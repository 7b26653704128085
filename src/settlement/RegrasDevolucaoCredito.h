#pragma once

#include <QString>

#include <optional>

// The checks of a return of (part of) an unidentified credit before it is
// written, in their order. "pemitido" as the users know it.
namespace korva::liquidacao::credito {

inline const QString kDevolucaoSemConta = QStringLiteral(" ATENÇÃO: A conta corrente deve ser informada!");
inline const QString kDevolucaoHistoricoCredito = QStringLiteral(
    "ATENÇÃO: Não é pemitido lançar uma Devolução de Crédito com Histórico Bancário do tipo \"CRÉDITO\" ");
inline const QString kDevolucaoHistoricoGeraCredito =
    QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para gerar crédito indefinido \r"
                   "e só poderá ser usado a partir do extrato bancário. \r"
                   "Por favor, informe um outro histórico.");
inline const QString kDevolucaoHistoricoTransferencia =
    QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para transferencia \r"
                   "Por favor, informe um outro histórico.");
inline const QString kDevolucaoEspecieInvalida = QStringLiteral("Espécie inválida !");
inline const QString kDevolucaoEspecieCredito =
    QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"CRÉDITO\" !");
inline const QString kDevolucaoSemEmpenho = QStringLiteral("É necessário informar o empenho !");
inline const QString kDevolucaoEmpenhoInvalido =
    QStringLiteral("Empenho inválido, não está ativo ou não visível no módulo Financeiro!  ");
// Under a unified chart of accounts the commitment is a ledger account.
inline const QString kDevolucaoSemContaContabil = QStringLiteral("É necessário informar a conta contábil !");
inline const QString kDevolucaoContaContabilInvalida = QStringLiteral(
    "Conta Contábil inválida, não pertencente a empresa, não está ativa ou não visível no módulo Financeiro! "
    "É necessário configurá-la no cadastro de Plano de Contas! ");

struct HistoricoDaDevolucao {
    bool deEspecieDebito = false;  // the history exists and its species is of type 'D'
    bool geraCreditoIndefinido = false;
    bool transferencia = false;    // TRANSFERENCIA or TRANSFERENCIA_AUTOMATICA
};

struct DevolucaoAGravar {
    bool temConta = false;
    HistoricoDaDevolucao historico;
    std::optional<QString> tipoEspecie;  // none: the species has no row
    QString empenho;
    // Under a unified chart: an active financial commitment whose code is a
    // leaf ledger account of the company or of its head company.
    bool empenhoFinanceiroAtivo = false;
    bool planoContasUnificado = false;
};

// The first refusal; none when the return may be written.
std::optional<QString> RecusaDevolucao(const DevolucaoAGravar& d);

}  // namespace korva::liquidacao::credito
