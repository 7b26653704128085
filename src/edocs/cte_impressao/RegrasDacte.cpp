/*
 * Computes the figures, labels and orderings that the DACTE conference and the fuel orders print.
 * The functions are pure and work on codes as text, trimming them before they compare, so padded
 * database values match. OrdenaVeiculos relies on TipoVeiculo for its grouping, which keeps the
 * printed type and the order of the list in agreement.
 */
#include "src/edocs/cte_impressao/RegrasDacte.h"


#include <QMap>
#include <QSet>

namespace korva::edoc::cte_impressao {

using platform::Decimal;

Decimal TarifaDacte(const Decimal& totalComponentes, const QList<CargaCTe>& cargas)
{
    // Quantities are summed per unit before dividing, so two cargo lines of one unit give one
    // quotient. With a total of 500, 2500 of unit "01" becomes 2.5 and gives 200, 4 of unit "02"
    // gives 125, and the tariff is 325.
    QMap<QString, Decimal> porUnidade;
    for (const auto& carga : cargas) {
        const QString unidade = carga.unidade.trimmed();
        if (unidade == QLatin1String("01") || unidade == QLatin1String("02"))
            porUnidade[unidade] += carga.quantidade;
    }
    Decimal tarifa;
    for (auto it = porUnidade.cbegin(); it != porUnidade.cend(); ++it) {
        Decimal quantidade = it.value();
        if (it.key() == QLatin1String("01"))
            quantidade = quantidade.Divide(Decimal(1000), 10, platform::Rounding::HalfEven);
        // Skipping a zero sum avoids a division by zero; the other unit still counts.
        if (quantidade.IsZero())
            continue;
        tarifa += totalComponentes.Divide(quantidade, 10, platform::Rounding::HalfEven);
    }
    return tarifa.Normalized();
}

QString RotuloPaginaDacte(int contadorCabecalhos) { return QStringLiteral("1/") + QString::number(contadorCabecalhos); }

DocumentoDacte DescreveDocumento(const QString& chave)
{
    const QString k = chave.trimmed();
    if (k.isEmpty())
        return {QString(), QStringLiteral("NF")};
    // The number is the nine characters from zero-based position 25 of the trimmed key; a shorter
    // key yields fewer characters or none.
    return {QStringLiteral("CHAVE: ") + k + QStringLiteral(" NF ") + k.mid(25, 9), QStringLiteral("NFe")};
}

CamposDocumentoDacte CamposDocumento(const QString& chave)
{
    const bool semChave = chave.trimmed().isEmpty();
    return {semChave, semChave, !semChave};
}

QString TipoVeiculo(const QString& tipoRodado)
{
    return tipoRodado.trimmed() == QLatin1String("00") ? QStringLiteral("Reboque") : QStringLiteral("Tração");
}

QString DescricaoRodado(const QString& tipoRodado)
{
    // A code outside the table gives an empty string, while TipoVeiculo still reports "Tração" for
    // it.
    static const QMap<QString, QString> nomes{
        {QStringLiteral("00"), QStringLiteral("Não Aplicável")}, {QStringLiteral("01"), QStringLiteral("Truck")},
        {QStringLiteral("02"), QStringLiteral("Toco")},          {QStringLiteral("03"), QStringLiteral("Cavalo Mecânico")},
        {QStringLiteral("04"), QStringLiteral("VAN")},           {QStringLiteral("05"), QStringLiteral("Utilitário")},
        {QStringLiteral("06"), QStringLiteral("Outros")}};
    return nomes.value(tipoRodado.trimmed());
}

QList<VeiculoDacte> OrdenaVeiculos(const QList<VeiculoDacte>& veiculos)
{
    QList<VeiculoDacte> tracao, reboques;
    QSet<QString> vistos;
    for (const auto& v : veiculos) {
        // The four trimmed fields joined by '|' identify a vehicle; the separator keeps
        // neighbouring fields from running together into an equal key.
        const QString chave = v.tipoRodado.trimmed() + QLatin1Char('|') + v.placa.trimmed() + QLatin1Char('|') +
                              v.uf.trimmed() + QLatin1Char('|') + v.rntrcProprietario.trimmed();
        // The first occurrence wins, so the input order decides which duplicate is kept.
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        (TipoVeiculo(v.tipoRodado) == QLatin1String("Reboque") ? reboques : tracao) << v;
    }
    return tracao + reboques;
}

QString QuantidadeAbastecimento(bool completarTanque, const Decimal& litros)
{
    if (completarTanque)
        return QStringLiteral("COMPLETAR O TANQUE");
    // Trailing zeros go before the decimal point becomes a comma, so 150.50 prints as "150,5
    // LITROS".
    return litros.Normalized().ToString().replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" LITROS");
}

bool LinhaDivisoriaAposLinha(int numeroLinha) { return numeroLinha % 2 == 1; }

}  // namespace korva::edoc::cte_impressao
