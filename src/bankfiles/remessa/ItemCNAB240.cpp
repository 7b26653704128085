/*
 * Turns the columns of one payment item into amounts in cents and into a bar code. The columns are
 * looked up first, and the amounts are then calculated from those Field pointers, which belong to
 * the dataset and must not outlive it. Sums stay in exact decimals until the end, so cents are
 * taken once per result. The rate and bar code functions work only on the values passed to them.
 */
#include "src/bankfiles/remessa/ItemCNAB240.h"

#include "platform/db/DataSet.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/FatorVencimento.h"

namespace korva::remessa {

CamposValoresItem CamposValoresItem::Resolve(const platform::db::DataSet& itens)
{
    const auto campo = [&](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
    CamposValoresItem c;
    c.Tipo = campo("TIPO");
    c.ValorBruto = campo("VALOR_BRUTO");
    c.Despesas = campo("DESPESAS");
    c.TaxaBoleto = campo("TAXA_BOLETO");
    c.ValorMora = campo("VALOR_MORA");
    c.Multa = campo("MULTA");
    c.Abatimento = campo("ABATIMENTO");
    c.Desconto = campo("DESCONTO");
    c.TipoDesconto = campo("TIPO_DESCONTO");
    c.DataDesconto1 = campo("DATA_DESCONTO1");
    c.DescontoDiario = campo("DESCONTO_DIARIO");
    c.DataVencimentoOriginal = campo("DATA_VENCIMENTO_ORIGINAL");
    return c;
}

ValoresItem CalculaValoresItem(const CamposValoresItem& c, const QDate& dataPagamento, const QDate& hoje)
{
    const platform::Decimal bruto = ValorDoCampo(*c.ValorBruto);
    platform::Decimal acrescimos;
    platform::Decimal deducoes;
    if (c.Tipo->AsString() == QStringLiteral("D")) {
        acrescimos = ValorDoCampo(*c.Despesas) + ValorDoCampo(*c.TaxaBoleto) + ValorDoCampo(*c.ValorMora)
                     + ValorDoCampo(*c.Multa);
        deducoes = ValorDoCampo(*c.Abatimento);
        const QDate dataDesconto = DataDoCampo(*c.DataDesconto1);
        if (dataDesconto.isValid() && dataDesconto >= dataPagamento) {
            const platform::Decimal desconto = ValorDoCampo(*c.Desconto);
            // Type "P" makes the discount a percentage of the gross: 2.5 on 1,000.00 gives 25.00.
            // With another type the column is already an amount. Six decimals are kept here
            // because cents are taken only from the finished sum.
            deducoes = deducoes
                       + (c.TipoDesconto->AsString() == QStringLiteral("P") ? (bruto * desconto).Divide(100, 6, platform::Rounding::HalfAwayFromZero)
                                                                           : desconto);
        }
        const QDate vencimento = DataDoCampo(*c.DataVencimentoOriginal);
        // Days run from today, not from the payment date: 0.50 a day with ten days left deducts
        // 5.00. On the due date itself nothing is added.
        if (vencimento.isValid() && vencimento >= dataPagamento && hoje < vencimento)
            deducoes = deducoes + ValorDoCampo(*c.DescontoDiario) * hoje.daysTo(vencimento);
    }
    ValoresItem v;
    v.Bruto = bruto.ToCents();
    v.Acrescimos = acrescimos.ToCents();
    v.Deducoes = deducoes.ToCents();
    // Additions are subtracted and deductions added back: a gross of 1,000.00 with 20.00 and 50.00
    // gives 1,030.00. Being taken from the exact values, it can differ by a cent from the same sum
    // over the rounded fields.
    v.Nominal = (bruto - acrescimos + deducoes).ToCents();
    // Read for every item type, so a transfer can show a rebate or interest here while its
    // Deducoes and Acrescimos stay 0.
    v.Abatimento = CentavosDoCampo(*c.Abatimento);
    v.Mora = CentavosDoCampo(*c.ValorMora);
    return v;
}

std::int64_t AliquotaDarfSimples(std::int64_t bruto, std::int64_t receitaBruta)
{
    // Multiplying by 100 gives a percentage, and ToCents turns its two decimals into a whole
    // number: 333.33 on 10,000.00 is 3.33 percent, returned as 333.
    return (platform::Decimal::FromCents(bruto) * 100)
        .Divide(platform::Decimal::FromCents(receitaBruta), 2, platform::Rounding::HalfEven)
        .ToCents();
}

QString CodigoBarrasBoleto(const PartesCodigoBarras& p)
{
    RegistroRemessa codigo;
    if (p.ValorDocumento != 0) {
        // The widths add up to 44: 3 + 1 + 1 + 4 + 10 + 25. The check digit is taken as given, not
        // computed.
        codigo.N(p.Banco, 3)
            .N(QStringLiteral("9"), 1)
            .N(Copia(p.Digito, 1, 1), 1)
            .N(p.Fator, 4)
            .N(FormataCentavos(p.ValorDocumento, 10), 10)
            .A(SemAcentoMaiusculo(p.CampoLivre), 25);
        return CompletaZerosEsquerda(SemAcentoMaiusculo(codigo.Texto()), 44);
    }
    codigo.N(p.Banco, 3)
        .N(QStringLiteral("9"), 1)
        .N(QStringLiteral("0"), 1)
        .N(QString::number(FatorVencimento(p.Vencimento)), 4)
        .N(FormataCentavos(p.ValorBruto, 10), 10)
        .A(SemAcentoMaiusculo(p.CampoLivre), 25);
    QString barras = codigo.Texto();
    // The "0" written after bank and currency holds index 4 until the other parts are in place,
    // since the digit is computed from the whole code. The result must be a single digit, as it is
    // added to the character '0'.
    barras[4] = QChar(u'0' + CalculaDVCodigoBarras(barras));
    return CompletaZerosEsquerda(SemAcentoMaiusculo(barras), 44);
}

}  // namespace korva::remessa
