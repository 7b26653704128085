#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// The rules of the write-off dialog apart from the window: which account
// currency may pay a title, when a change of account recomputes the titles
// and what becomes of the exchange rate, the totals and their captions, and
// the history and species checks.
namespace korva::pagamento {

// The currencies of the configuration as a title row carries them; a missing
// foreign currency is 0.
struct MoedasConfiguradas {
    qint64 nacional = 0;
    qint64 estrangeira1 = 0;
    qint64 estrangeira2 = 0;
    bool contaMoedaInternacional = false;
};

// The account currency `conta` may pay a title in `titulo`.
bool MoedaContaAceita(qint64 conta, qint64 titulo, const MoedasConfiguradas& m);
inline const QString kMoedaContaRecusada =
    QStringLiteral("A moeda cadastrada nesta conta não pode ser utilizada para pagamento !");

// The title's currency is none of those configured (with no foreign one:
// anything but the national currency).
bool MoedaNaoConfigurada(qint64 titulo, const MoedasConfiguradas& m);

// An accepted account of currency `conta` recomputes the titles when its
// currency differs from the last accepted one, or when it is national and
// the title's currency is not configured.
bool RecalculaAoTrocarConta(qint64 conta, qint64 indiceContaDefault, qint64 titulo, const MoedasConfiguradas& m);

// What the exchange rate becomes before a recomputation.
enum class DecisaoCambio { Unitario, DoTitulo, Inalterado };
DecisaoCambio DecideCambio(qint64 conta, qint64 titulo, const MoedasConfiguradas& m);

// The rate taken from the title: a closed exchange contract's rate, fixed,
// or the currency's rate on the write-off date, editable; with the caption.
struct CambioTitulo {
    platform::Decimal taxa;
    bool editavel = true;
    QString rotulo;
};
CambioTitulo CambioDoTitulo(const std::optional<platform::Decimal>& valorFechamento,
                            const std::optional<QDate>& dataFechamento, const platform::Decimal& valorIndice,
                            const QString& textoDataBase);

// A caption in "#,###,###,##0.00" read back: the "." go, the comma is the
// decimal mark. An unreadable caption is 0.
platform::Decimal LeValorFormatado(const QString& texto);

// The offset amount: the receivables' open total, at most the titles' sum;
// 0 when nothing is chosen.
platform::Decimal TotalACompensar(const platform::Decimal& abertoRecebiveis, const platform::Decimal& totalTitulos);
// What stays to pay after the offsets (never below 0).
platform::Decimal LiquidoAposCompensacao(const platform::Decimal& totalTitulos, const platform::Decimal& compensar);
// A pure offset ('CD') confirms only with nothing left to pay.
bool OkLiberado(const QString& tipo, const QString& legendaLiquido);

// The history check: its species must be of kind 'D' or 'M' (a history
// with no species fails too) and it may not create an unidentified credit.
// Empty when accepted.
std::optional<QString> RecusaHistorico(const std::optional<QString>& tipoEspecie, int geraCreditoIndefinido);
// The species check: 'M' in advance mode, 'D' otherwise. A missing species
// is refused. Empty when accepted.
std::optional<QString> RecusaEspecie(const std::optional<QString>& tipoEspecie, bool modoAdiantamento);

// One line of the suppliers' advance balances: five blanks, the name in 60
// columns, "Saldo: R$ " and the balance.
QString LinhaSaldoAdiantamento(const QString& razaoSocial, const platform::Decimal& saldo);

}  // namespace korva::pagamento
