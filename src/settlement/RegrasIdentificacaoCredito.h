#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// The rules of the unidentified-credit list and its detail, apart from the
// windows: situation, the list's situation filter, the reversal button, the
// checks before a credit is saved, the ceiling and the identification date.
namespace korva::liquidacao::credito {

inline const QString kContaInvalida = QStringLiteral("Número de Conta Corrente Inválido !");
inline const QString kContaInvalidaOuEstornado =
    QStringLiteral("Número de Conta Corrente Inválido ou Crédito Estornado !");
inline const QString kFalhaMovimentoDevolucao = QStringLiteral(
    "Não foi possível gerar o movimento bancário da devolução, verifique se todos os campos estão preenchidos!");
inline const QString kAlteracaoTipoSemData = QStringLiteral(
    "Houve alteração no tipo de identificação Crédito, é necessário informar a data de alteração!");
// "pemitido" as the users know it.
inline const QString kHistoricoDebito = QStringLiteral(
    "ATENÇÃO: Não é pemitido lançar crédito indefinido com Histórico Bancário do tipo \"DÉBITO\" ");
inline const QString kHistoricoGeraCredito =
    QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para gerar crédito indefinido \r"
                   "e só poderá ser usado a partir do extrato bancário. \r"
                   "Por favor, informe um outro histórico.");
inline const QString kHistoricoTransferencia =
    QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para transferencia \r"
                   "Por favor, informe um outro histórico.");
inline const QString kEspecieDebito = QStringLiteral(
    "ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"DÉBITO\" ");
inline const QString kTotalUltrapassa = QStringLiteral(
    "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do crédito!");
inline const QString kForaDaRede = QStringLiteral(
    "Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do "
    "Cliente ou Rede do Cliente da Identificação de Crédito! Por favor, efetue a correção para prosseguir!");

enum class Situacao { Pendente, Identificado, Estornado };
Situacao SituacaoDoCredito(bool identificado, bool estornado);
QString TextoSituacao(Situacao s);  // "PENDENTE", "IDENTIFICADO", "ESTORNADO"

// The three boxes of the list's filter.
struct CaixasSituacao {
    bool pendentes = true;
    bool identificados = false;
    bool estornados = false;
    bool operator==(const CaixasSituacao& o) const
    {
        return pendentes == o.pendentes && identificados == o.identificados && estornados == o.estornados;
    }
};
enum class Caixa { Pendentes, Identificados, Estornados };

// At least one box stays checked: when the click left none, "Identificados"
// comes back after "Pendentes", "Pendentes" after either other.
CaixasSituacao AposClique(CaixasSituacao depois, Caixa clicada);

// Whether a credit of that situation passes the boxes (all three: every credit).
bool PassaNoFiltro(const CaixasSituacao& caixas, Situacao s);

// The reversal button of the current row.
struct BotaoEstorno {
    QString legenda;
    int largura = 72;
    bool habilitado = false;
    bool estornar = true;  // false: the button undoes a reversal
};
// semVinculo: no title and no cheque identification refers to the credit.
// Both directions need the user's update right.
BotaoEstorno EstadoEstorno(Situacao s, bool semVinculo, bool podeAlterar);

// The checks of a credit before it is saved, in their order.
struct HistoricoDoCredito {
    bool deEspecieCredito = false;  // the history exists and its species is of type 'C'
    bool geraCreditoIndefinido = false;
    bool transferencia = false;     // TRANSFERENCIA or TRANSFERENCIA_AUTOMATICA
};
struct CreditoAGravar {
    bool novo = false;
    QString tipo;
    QString tipoCriacao;            // empty: none
    bool temDataAlteracaoTipo = false;
    HistoricoDoCredito historico;
    std::optional<QString> tipoEspecie;  // type of the row's own species; none when it has no row
};
std::optional<QString> RecusaAoGravar(const CreditoAGravar& c);

// Whether a 'V' credit still needs its return movement made.
bool PrecisaMovimentoDevolucao(const QString& tipo, bool temMovimentoDevolucao);

// The identified net total may not pass the credit's value.
bool TotalUltrapassa(const platform::Decimal& valorCredito, const platform::Decimal& totalIdentificado);

// The identification date after a change of the identified rows.
enum class DataIdentificacao { Manter, Marcar, Limpar };
DataIdentificacao NovaDataIdentificacao(const platform::Decimal& valorCredito,
                                        const platform::Decimal& totalIdentificado, bool temMovimentoDevolucao,
                                        bool temDataIdentificacao);

// "Data Alteração": shown (and filled with the server's time when empty)
// while the chosen kind differs from a known creation kind.
bool MostraDataAlteracao(const QString& tipo, const QString& tipoCriacao);

}  // namespace korva::liquidacao::credito
