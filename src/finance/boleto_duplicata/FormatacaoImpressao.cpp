/*
 * Turns field values, amounts and taxpayer numbers into the texts printed on the forms. Amounts go
 * through FormatFloat with fixed patterns, and taxpayer numbers are reduced to digits, padded and
 * then cut into groups.
 */
#include "src/finance/boleto_duplicata/FormatacaoImpressao.h"

#include "platform/db/Field.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

namespace korva {

namespace {

// The digits read as a number (leading zeros dropped), zero-filled to `largura`.
QString DigitosComoNumero(const QString& texto, int largura)
{
    QString digitos = SomenteNumeros(texto);
    // Without this test the padding would turn a text without digits into a number made of zeros.
    if (digitos.isEmpty())
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    // Stops before the last digit, so "000" becomes "0" and not an empty text. Dropping zeros
    // first lets a number stored with too many of them fit the width.
    qsizetype zeros = 0;
    while (zeros < digitos.size() - 1 && digitos[zeros] == u'0')
        ++zeros;
    digitos.remove(0, zeros);
    // Pads but never shortens; the callers' mid() calls ignore digits beyond the width.
    return digitos.rightJustified(largura, u'0');
}

}  // namespace

QString TextoCampo(const platform::db::Field& campo)
{
    // Tested first so that a null number prints as blank and not as a zero.
    if (campo.IsNull())
        return {};
    switch (campo.DataType()) {
    case platform::db::FieldType::Float:
        return FloatToStr(campo.AsFloat());
    case platform::db::FieldType::BCD:
        return FormatFloat(QString(), campo.AsDecimal());
    default:
        return campo.AsString();
    }
}

QString ComoNumero(const platform::Decimal& valor) { return FormatFloat(QStringLiteral("#,##0.00"), valor); }

QString ComoMoeda(const platform::Decimal& valor)
{
    // Formatting the absolute value lets the sign stand before "R$". The comparison with "0,00"
    // drops the sign of amounts that round to zero: -0.004 prints "R$ 0,00".
    const QString numero = ComoNumero(valor.Abs());
    return (valor.IsNegative() && numero != u"0,00" ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + numero;
}

QString ComoInteiro(const platform::Decimal& valor) { return FormatFloat(QStringLiteral("#,##0"), valor); }

// "123" is padded to "00000000000123" and becomes "00.000.000/0001-23".
QString FormataCNPJ(QString& Texto)
{
    const QString n = DigitosComoNumero(Texto, 14);
    Texto = n.mid(0, 2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12, 2);
    return Texto;
}

// "12345678" is padded to "00012345678" and becomes "000.123.456-78".
QString FormataCPF(QString& Texto)
{
    const QString n = DigitosComoNumero(Texto, 11);
    Texto = n.mid(0, 3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3) + u'-' + n.mid(9, 2);
    return Texto;
}

}  // namespace korva
