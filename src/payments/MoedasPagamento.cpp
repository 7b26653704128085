#include "src/payments/MoedasPagamento.h"

#include "src/foundation/data/ConsultaSql.h"

#include <QStringList>

using platform::Decimal;

namespace korva::pagamento {

Decimal Redonda(const Decimal& valor, int casas) { return valor.Round(casas, platform::Rounding::HalfEven); }

namespace {

std::optional<Decimal> DecimalDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    return Decimal::Parse(valor.toString());
}

QString ListaNumeros(const std::vector<qint64>& numeros)
{
    QStringList textos;
    textos.reserve(qsizetype(numeros.size()));
    for (qint64 n : numeros)
        textos << QString::number(n);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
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
    if (valorFechamentoCambio && *valorFechamentoCambio > Decimal(0))
        return valorFechamentoCambio;
    return DecimalDe(sql::Valor(
        QStringLiteral("SELECT /*PRG# 3713*/ korva_fin.conversao_moedas(:INDICE_TITULO, :INDICE_CONTA, :DATA_BASE::date, 'P') valor"),
        {{"INDICE_TITULO", indiceTitulo}, {"INDICE_CONTA", indiceConta}, {"DATA_BASE", dataBase}}));
}

void RegistraMoedas(const std::vector<MoedaTitulo>& moedas)
{
    if (moedas.empty())
        return;
    std::vector<qint64> chaves, codigos;
    chaves.reserve(moedas.size());
    codigos.reserve(moedas.size());
    for (const auto& [chave, moeda] : moedas) {
        chaves.push_back(chave);
        codigos.push_back(moeda);
    }
    sql::Executa(QStringLiteral(R"SQL(WITH /*PRG# 3714*/ novas AS (
         SELECT DISTINCT ON (L.chave) L.chave, L.moeda
           FROM unnest(:CHAVES::numeric[], :MOEDAS::numeric[]) WITH ORDINALITY AS L(chave, moeda, ordem)
          ORDER BY L.chave, L.ordem DESC),
     antigas AS (
         DELETE FROM korva_fin.temp_moeda_liquidacao M
          WHERE M.chave IN (SELECT N.chave FROM novas N))
INSERT INTO korva_fin.temp_moeda_liquidacao (chave, moeda)
SELECT N.chave, N.moeda FROM novas N)SQL"),
                 {{"CHAVES", ListaNumeros(chaves)}, {"MOEDAS", ListaNumeros(codigos)}});
}

void AtualizaMoeda(qint64 sequencialTitulo, qint64 moeda) { RegistraMoedas({{sequencialTitulo, moeda}}); }

void ExcluiMoedas() { sql::Executa(QStringLiteral("DELETE /*PRG# 3715*/ FROM korva_fin.temp_moeda_liquidacao")); }

}  // namespace korva::pagamento
