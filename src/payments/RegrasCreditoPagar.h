#pragma once

#include "platform/core/Decimal.h"
#include "src/payments/RegrasLinhaBaixa.h"
#include "src/payments/ValoresBaixa.h"

#include <QDate>
#include <QString>

#include <optional>

// The rules of the supplier credits apart from their windows: which
// situations the list shows, when a credit counts as identified or
// overdrawn, which open title a credit may pay and with what values.
namespace korva::pagamento::credito {

inline constexpr const char* kTituloInexistente = "Título pagar inexistente nesta empresa!";
inline constexpr const char* kMoedaDiferente = "Título pagar de moeda diferente do crédito !";
inline constexpr const char* kOutroFornecedor = "Este título não pertence ao fornecedor do crédito !";
inline constexpr const char* kSemParametros = "Parâmetros Financeiros inexistente nesta empresa!";
inline constexpr const char* kTotalUltrapassa = "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !";

// The two situation boxes of the list.
struct CaixasSituacao {
    bool pendentes = true;
    bool identificados = false;
};
// After a click one box at least stays ticked: unticking the last one ticks
// the other.
CaixasSituacao AposClique(CaixasSituacao caixas, bool clicouPendentes);
// Which optional block of the list's statement is on (both ticked: neither).
bool BlocoPendente(const CaixasSituacao& caixas);
bool BlocoIdentificado(const CaixasSituacao& caixas);
// "Situação: ..." of the report.
QString TextoSituacao(const CaixasSituacao& caixas);

// Identified while the linked net equals the value to the cent.
bool CreditoIdentificado(const platform::Decimal& totalLiquido, const platform::Decimal& valor);
// The linked net above the value, both taken to the cent.
bool TotalUltrapassaCredito(const platform::Decimal& totalLiquido, const platform::Decimal& valor);

// How the credit detail looks a title up.
enum class Criterio { Chave = 0, NumeroTitulo = 1, CodigoBarras = 2 };
// The key typed under "Chave"; a text that is no whole number finds nothing.
std::optional<qint64> ChaveDigitada(const QString& texto);

// What the search found of the first open title, and the credit it is held to.
struct TituloEncontrado {
    qint64 chave = 0;
    qint64 indice = 0;
    qint64 fornecedor = 0;
};
struct CreditoDoPagamento {
    qint64 indice = 0;
    qint64 fornecedor = 0;
};
// The refusal's text, or nothing when the credit may pay the title.
std::optional<QString> RecusaTitulo(const std::optional<TituloEncontrado>& titulo, const CreditoDoPagamento& credito);

// The values a new payment from a credit starts with: in the title's own
// currency, the open value at the credit's date as gross (0 stays 0),
// interest with the expenses under "outros", the early and daily discounts
// judged on the server's date and added to their slots.
ValoresBaixa ValoresPagamentoCredito(EncargosTitulo titulo, const DistribuicaoEncargos& flags, const QDate& hoje);

// The default account of each non-zero slot; an empty account for a zero one.
NumerosContas ContasPagamentoCredito(const ValoresBaixa& valores, const NumerosContas& padroes);

}  // namespace korva::pagamento::credito
