/*
 * Rounds amounts, reads exchange rates through two korva_fin functions and passes currency rows on
 * to the settlement records. Both rate lookups send their single result through DecimalDe, so a
 * rate the database leaves NULL reaches the caller as an empty optional and not as 0.
 */
#include "src/payments/MoedasPagamento.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/records/settlement/MoedaLiquidacao.h"

#include <QStringList>

using platform::Decimal;

namespace korva::pagamento {

Decimal Redonda(const Decimal& valor, int casas) { return valor.Round(casas, platform::Rounding::HalfEven); }

namespace {

// The value is parsed from its text form. Invalid and NULL variants are sorted out first, because
// their text would be empty and would no longer tell "unknown" from a number.
std::optional<Decimal> DecimalDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    return Decimal::Parse(valor.toString());
}

}  // namespace

std::optional<Decimal> ValorIndice(qint64 codigoIndice, const QDate& dataBase)
{
    return DecimalDe(sql::Valor(QStringLiteral("SELECT /*PRG# 3712*/ korva_fin.valor_indice(:CODIGO_INDICE, :DATA_BASE::date) valor"),
                                {{"CODIGO_INDICE", codigoIndice}, {"DATA_BASE", dataBase}}));
}

std::optional<Decimal> ConversaoMoedas(const std::optional<Decimal>& valorFechamentoCambio, qint64 indiceTitulo,
                                       qint64 indiceConta, const QDate& dataBase)
{
    // A closing rate of 5.20 is returned without a query; one of 0 or less counts as no contract
    // and falls through to the database.
    if (valorFechamentoCambio && *valorFechamentoCambio > Decimal(0))
        return valorFechamentoCambio;
    return DecimalDe(sql::Valor(
        QStringLiteral("SELECT /*PRG# 3713*/ korva_fin.conversao_moedas(:INDICE_TITULO, :INDICE_CONTA, :DATA_BASE::date, 'P') valor"),
        {{"INDICE_TITULO", indiceTitulo}, {"INDICE_CONTA", indiceConta}, {"DATA_BASE", dataBase}}));
}

void RegistraMoedas(const std::vector<MoedaTitulo>& moedas) { registros::GravaMoedasLiquidacao(moedas); }

void AtualizaMoeda(qint64 sequencialTitulo, qint64 moeda) { RegistraMoedas({{sequencialTitulo, moeda}}); }

void ExcluiMoedas() { registros::ExcluiMoedasLiquidacao(); }

}  // namespace korva::pagamento
