/*
 * Turns amounts, quantities, rates, tax numbers, database fields and long texts into the strings
 * the forms print. The numeric functions differ in the mask they hand to FormatFloat and in
 * whether EspacosEsquerda pads the result. The text functions cut by position or at stored line
 * breaks and return lists whose index a caller can add to a starting row. Nothing is remembered
 * between calls, so their order is free.
 */
#include "src/printing/formularios_entrada/FormatosFormulario.h"

#include "platform/core/Extenso.h"
#include "platform/db/Field.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

#include <QRegularExpression>

namespace korva::formularios_entrada {

QString Valor(const platform::Decimal& valor) { return FormatFloat(QStringLiteral("###,###,##0.00"), valor); }

QString ValorDireita(const platform::Decimal& valor, int largura) { return EspacosEsquerda(Valor(valor), largura); }

QString ValorTransporte(const platform::Decimal& valor) { return FormatFloat(QStringLiteral("##,###,##0.00"), valor); }

QString Quantidade(const platform::Decimal& quantidade) { return FormatFloat(QStringLiteral("00#.###"), quantidade); }

QString QuantidadeDireita(const platform::Decimal& quantidade, int largura)
{
    return EspacosEsquerda(FormatFloat(QStringLiteral("#,##0.00"), quantidade), largura);
}

QString Aliquota(const QString& mascara, const platform::Decimal& aliquota) { return FormatFloat(mascara, aliquota); }

QString PercentualInteiro(const platform::Decimal& aliquota)
{
    return FormatFloat(QStringLiteral("0"), aliquota) + u'%';
}

QString NumeroNota(const platform::Decimal& numero) { return FormatFloat(QStringLiteral("000000"), numero); }

QString NumeroNotaParcial(const platform::Decimal& numero)
{
    const QString texto = FormatFloat(QString(), numero);
    return texto.size() > 6 ? texto.right(6) : texto;
}

QString DocumentoFiscal(const QString& numero)
{
    QString digitos = SomenteNumeros(numero);
    if (digitos.size() > 11)
        return FormataNumeroCNPJ(digitos);
    // mid past the end gives an empty string, so a short number needs no check: "12345" comes out
    // as "123.45.-".
    return digitos.mid(0, 3) + u'.' + digitos.mid(3, 3) + u'.' + digitos.mid(6, 3) + u'-' + digitos.mid(9, 2);
}

QString TextoDoCampo(const platform::db::Field& campo)
{
    if (campo.IsNull())
        return {};
    switch (campo.DataType()) {
    case platform::db::FieldType::Float:
        return FloatToStr(campo.AsFloat());
    case platform::db::FieldType::BCD:
    case platform::db::FieldType::Integer:
    case platform::db::FieldType::LargeInt:
        return FormatFloat(QString(), campo.AsDecimal());
    case platform::db::FieldType::Date:
    case platform::db::FieldType::DateTime: {
        const QDateTime momento = campo.AsDateTime();
        // A time of exactly midnight counts as no time, so a DateTime at 00:00:00 prints as a bare
        // date.
        return FormatDateTime(momento.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                            : QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                              momento);
    }
    default:
        return campo.AsString();
    }
}

QStringList Fatias(const QString& texto, int largura, int quantas)
{
    QStringList fatias;
    // Going past the end of the text adds empty strings, so the list has `quantas` entries:
    // "ABCDE" in four slices of 2 gives "AB", "CD", "E" and "".
    for (int i = 0; i < quantas; ++i)
        fatias.append(texto.mid(static_cast<qsizetype>(i) * largura, largura));
    return fatias;
}

QStringList LinhasGuardadas(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    // The pair stands first so that a carriage return followed by a line feed splits once, not
    // twice.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = texto.split(quebra);
    // One empty piece is dropped, so a blank line stored before the final break stays.
    if (linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

int LinhasNecessarias(const QString& texto, int largura)
{
    // Adding largura - 1 rounds the division up: 161 characters in slices of 80 give 240 / 80 = 3.
    return static_cast<int>((texto.size() + largura - 1) / largura);
}

QStringList ExtensoEmFatias(const platform::Decimal& valor, int largura, int quantas)
{
    platform::TExtenso extenso;
    extenso.SetValue(valor.ToDouble());
    QStringList fatias = Fatias(extenso.Text().toUpper(), largura, quantas);
    for (QString& fatia : fatias)
        if (!fatia.isEmpty())
            fatia = RemoveAcentos(fatia);
    return fatias;
}

}  // namespace korva::formularios_entrada
