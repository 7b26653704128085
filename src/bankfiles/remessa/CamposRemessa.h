#pragma once

#include <QDate>
#include <QString>

#include <unordered_map>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

namespace korva::remessa {

// The date of a date column; invalid when null. Read from the stored value,
// without the local-time conversion of a full date-time, which costs a time
// zone lookup on every call and the remittance reads thousands of dates.
QDate DataDoCampo(const platform::db::Field& campo);

// "DDMMYYYY"; no date is the platform's day zero, 30/12/1899, as a mask
// formats it. Formatted here, without building a local date-time.
QString DataDDMMAAAA(const QDate& data);

// The fields of an open dataset, each found by name once: a remittance reads
// dozens of columns of thousands of rows. Names are string literals, kept by
// their address. Reopening the dataset makes new fields: Reinicia then.
class CamposPorNome {
public:
    explicit CamposPorNome(const platform::db::DataSet& dados) : dados_(&dados) {}

    const platform::db::Field& operator()(const char* nome);
    QString Texto(const char* nome);
    void Reinicia() { campos_.clear(); }

private:
    const platform::db::DataSet* dados_;
    std::unordered_map<const char*, const platform::db::Field*> campos_;
};

}  // namespace korva::remessa
