#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class QSerialPort;

// The serial reader settings of a workstation (KORVA_PCP.PARAMETRO_BALANCA),
// shared by the bar-code and the cheque readers.
namespace korva {

// The *_leitor columns as stored.
struct ParametroLeitor {
    QString porta;  // a device path, such as /dev/ttyS1
    QVariant bitsSegundos;
    QVariant bitsDados;
    QString bitsParada;
    QString paridade;
    QString controleFluxo;
    QString tipoLeitor;  // "S" serial, "L" types into the field
};

// The workstation's row; none when the company and station have no row.
std::optional<ParametroLeitor> LeParametroLeitor(const QVariant& empresa, const QString& estacao);

// The port's settings; values the row does not name keep the port's current
// settings (each reader sets its own defaults).
void AjustaPorta(QSerialPort& porta, const ParametroLeitor& parametro);

}  // namespace korva
