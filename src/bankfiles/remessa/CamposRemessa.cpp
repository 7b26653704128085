#include "src/bankfiles/remessa/CamposRemessa.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QDateTime>

namespace korva::remessa {

QDate DataDoCampo(const platform::db::Field& campo)
{
    if (campo.IsNull())
        return {};
    const QVariant valor = campo.Stored();
    if (valor.userType() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    if (valor.userType() == QMetaType::QDate)
        return valor.toDate();
    return campo.AsDateTime().date();
}

QString DataDDMMAAAA(const QDate& data)
{
    const QDate dia = data.isValid() ? data : QDate(1899, 12, 30);
    char texto[9];
    int valor = dia.day() * 1000000 + dia.month() * 10000 + dia.year();
    for (int i = 7; i >= 0; --i) {
        texto[i] = char('0' + valor % 10);
        valor /= 10;
    }
    return QString::fromLatin1(texto, 8);
}

const platform::db::Field& CamposPorNome::operator()(const char* nome)
{
    if (const auto achado = campos_.find(nome); achado != campos_.end())
        return *achado->second;
    const platform::db::Field* campo = dados_->FieldByName(QString::fromLatin1(nome));  // raises for an unknown name
    campos_.emplace(nome, campo);
    return *campo;
}

QString CamposPorNome::Texto(const char* nome) { return (*this)(nome).AsString(); }

}  // namespace korva::remessa
