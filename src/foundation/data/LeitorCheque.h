#pragma once

#include "platform/serial/LeitorSerial.h"
#include "src/foundation/data/ParametroLeitor.h"

#include <QObject>
#include <QString>
#include <QVariant>

// The cheque reader of a workstation: packets framed by STX "<" ... ":" ETX
// on a serial port set from the workstation's reader row. Whichever window
// receives cheques (settlements, payments) decides what a packet fills.
namespace korva {

class LeitorCheque : public QObject {
    Q_OBJECT

public:
    // How the workstation reads cheques.
    enum class Tipo { Nenhum, Serial, Teclado, Outro };

    explicit LeitorCheque(QObject* parent = nullptr);

    // Closes the port, reads the row of the company and workstation and,
    // for a serial reader, sets and opens the port. No row: Nenhum, no port.
    // Raises when the row cannot be read or the port does not open.
    Tipo Configura(const QVariant& empresa, const QString& estacao);

    QSerialPort& Porta() { return leitor_.Porta(); }
    const platform::serial::LinhasControle& Linhas() const { return leitor_.Linhas(); }
    bool Abre() { return leitor_.Abre(); }
    void Fecha() { leitor_.Fecha(); }
    bool Conectado() const { return leitor_.Conectado(); }

    static const platform::serial::Enquadramento& Quadro();

signals:
    // The text between the start and the stop strings.
    void Pacote(const QString& texto);
    void Conexao(bool conectado);

private:
    platform::serial::LeitorSerial leitor_;
};

// The texts of the failure to open the reader.
QString MensagemFalhaLeitorCheque();

}  // namespace korva
