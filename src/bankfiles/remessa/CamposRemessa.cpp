/*
 * Reads dates and amounts out of query fields and formats dates for the records; Coluna wraps one
 * looked-up field for repeated reading.
 */
#include "src/bankfiles/remessa/CamposRemessa.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QDateTime>

namespace korva::remessa {

QDate DataDoCampo(const platform::db::Field& campo)
{
    if (campo.IsNull())
        return {};
    // A stored date or date-time gives its day directly; other stored types go through the
    // converting AsDateTime.
    const QVariant valor = campo.Stored();
    if (valor.userType() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    if (valor.userType() == QMetaType::QDate)
        return valor.toDate();
    return campo.AsDateTime().date();
}

platform::Decimal ValorDoCampo(const platform::db::Field& campo) { return campo.AsDecimal(); }

std::int64_t CentavosDoCampo(const platform::db::Field& campo) { return ValorDoCampo(campo).ToCents(); }

QString DataDDMMAAAA(const QDate& data)
{
    const QDate dia = data.isValid() ? data : QDate(1899, 12, 30);
    char texto[9];
    // Packs the date into one number: 5 March 2024 becomes 5032024, and the loop, filling from the
    // right, restores the leading zero, "05032024".
    int valor = dia.day() * 1000000 + dia.month() * 10000 + dia.year();
    for (int i = 7; i >= 0; --i) {
        texto[i] = char('0' + valor % 10);
        valor /= 10;
    }
    // The buffer has no terminator, so the length has to be passed.
    return QString::fromLatin1(texto, 8);
}

Coluna::Coluna(const platform::db::DataSet& dados, const char* nome)
    : campo_(dados.FieldByName(QString::fromLatin1(nome)))
{
}

QString Coluna::Texto() const { return campo_->AsString(); }
platform::Decimal Coluna::Valor() const { return campo_->AsDecimal(); }
int Coluna::Inteiro() const { return campo_->AsInteger(); }
double Coluna::Numero() const { return campo_->AsFloat(); }

}  // namespace korva::remessa
