/*
 * Turns packets from a cheque reader on a serial port into Qt signals. The constructor sets the
 * framing and the default line settings and relays the inner reader's packets and connection
 * changes. Configura then applies the workstation's row over the port's current settings and opens
 * it only for a serial reader. A setting that a later row leaves unchanged therefore keeps the
 * value from an earlier Configura, not the constructor's default.
 */
#include "src/foundation/data/LeitorCheque.h"

#include "platform/core/Exceptions.h"

namespace korva {

const platform::serial::Enquadramento& LeitorCheque::Quadro()
{
    static const platform::serial::Enquadramento quadro{QByteArray("\x02<"), QByteArray(":\x03"), 256};
    return quadro;
}

LeitorCheque::LeitorCheque(QObject* parent) : QObject(parent), leitor_(Quadro())
{
    // The reader's own defaults; the row changes only what it names. The
    // second serial port of the machine stands where the first installs had
    // their "COM2".
    QSerialPort& porta = leitor_.Porta();
    porta.setPortName(QStringLiteral("/dev/ttyS1"));
    porta.setBaudRate(QSerialPort::Baud2400);
    porta.setDataBits(QSerialPort::Data7);
    porta.setParity(QSerialPort::NoParity);
    porta.setStopBits(QSerialPort::OneStop);
    porta.setFlowControl(QSerialPort::NoFlowControl);
    leitor_.DefineLinhas({.dtr = false, .rts = false});
    // Latin-1 maps each byte to one character, so the text has the same length as the packet.
    connect(&leitor_, &platform::serial::LeitorSerial::Pacote, this,
            [this](const QByteArray& dados) { emit Pacote(QString::fromLatin1(dados)); });
    connect(&leitor_, &platform::serial::LeitorSerial::Conexao, this, [this](bool c) { emit Conexao(c); });
}

LeitorCheque::Tipo LeitorCheque::Configura(const QVariant& empresa, const QString& estacao)
{
    // Closed before the row is read, so a workstation changed to a keyboard reader, or left
    // without a row, does not keep the old port open.
    Fecha();
    const std::optional<ParametroLeitor> parametro = LeParametroLeitor(empresa, estacao);
    if (!parametro)
        return Tipo::Nenhum;
    if (parametro->tipoLeitor == u"L")
        return Tipo::Teclado;
    if (parametro->tipoLeitor != u"S")
        return Tipo::Outro;
    AjustaPorta(leitor_.Porta(), *parametro);
    if (!leitor_.Abre())
        throw platform::Exception(leitor_.Porta().errorString());
    return Tipo::Serial;
}

QString MensagemFalhaLeitorCheque()
{
    return QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\r"
                          "Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!");
}

}  // namespace korva
