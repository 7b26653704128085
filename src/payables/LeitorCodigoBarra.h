#pragma once

#include "platform/serial/LeitorSerial.h"
#include "src/foundation/data/ParametroLeitor.h"

#include <QObject>
#include <QString>

// The serial bar-code reader of the payment modality window: one bar code per
// line ending in CR LF, set from the workstation's peripheral settings.
namespace korva::titulo_pagar {

using korva::AjustaPorta;
using korva::LeParametroLeitor;
using korva::ParametroLeitor;

// Which edit of the modality window a read bar code goes to.
enum class DestinoLeitura { Nenhum, Boleto, Conta };
DestinoLeitura DestinoDoCodigoLido(int bancoPagador, bool bradescoCnab240, const QString& modalidade);

// A line no reader sends: a typeable line has 48 digits, a PIX key 77 characters.
inline constexpr qsizetype kTamanhoMaximoLinhaLeitor = 256;

class LeitorCodigoBarra : public QObject {
    Q_OBJECT

public:
    explicit LeitorCodigoBarra(QObject* parent = nullptr);

    QSerialPort& Porta() { return leitor_.Porta(); }
    // Closes the port, sets it from the row and opens it; false when it
    // could not be opened.
    bool Abre(const ParametroLeitor& parametro);
    // Opens the port as it is set.
    bool Abre() { return leitor_.Abre(); }
    void Fecha() { leitor_.Fecha(); }
    bool Conectado() const { return leitor_.Conectado(); }

signals:
    // A line received, trimmed.
    void Pacote(const QString& texto);
    void Conexao(bool conectado);
    // A line longer than kTamanhoMaximoLinhaLeitor: dropped up to its CR LF.
    void LinhaRecusada(const QString& motivo);

private:
    platform::serial::LeitorSerial leitor_;
};

}  // namespace korva::titulo_pagar
