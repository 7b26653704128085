/*
 * Chooses the page that receives a scanned code and listens to a serial bar code reader. The
 * constructor sets default port values and forwards the reader's events as this object's signals;
 * Abre then applies the given settings and opens the port.
 */
#include "src/payables/LeitorCodigoBarra.h"

#include "platform/ui/EventRouting.h"

namespace korva::titulo_pagar {

DestinoLeitura DestinoDoCodigoLido(int bancoPagador, bool bradescoCnab240, const QString& modalidade)
{
    // Bank 237 has the account page only with CNAB 240. Modality 11 thus leads to Conta for bank
    // 33 but to Boleto for bank 422.
    const bool temPaginaConta =
        bancoPagador == 33 || bancoPagador == 41 || (bancoPagador == 237 && bradescoCnab240) || bancoPagador == 637 ||
        bancoPagador == 756;
    switch (bancoPagador) {
    case 1: case 33: case 41: case 237: case 341: case 356: case 399: case 409: case 422: case 637: case 745: case 756:
        return modalidade == u"11" && temPaginaConta ? DestinoLeitura::Conta : DestinoLeitura::Boleto;
    default:
        return DestinoLeitura::Nenhum;
    }
}

LeitorCodigoBarra::LeitorCodigoBarra(QObject* parent)
    : QObject(parent), leitor_(platform::serial::Enquadramento{{}, "\r\n", kTamanhoMaximoLinhaLeitor})
{
    QSerialPort& porta = leitor_.Porta();
    porta.setPortName(QStringLiteral("COM2"));
    porta.setBaudRate(QSerialPort::Baud9600);
    porta.setDataBits(QSerialPort::Data8);
    porta.setStopBits(QSerialPort::OneStop);
    porta.setParity(QSerialPort::NoParity);
    // Latin-1 gives one character per byte, so decoding cannot fail; trimming drops surrounding
    // blanks.
    connect(&leitor_, &platform::serial::LeitorSerial::Pacote, this,
                     [this](const QByteArray& linha) { emit Pacote(QString::fromLatin1(linha).trimmed()); });
    connect(&leitor_, &platform::serial::LeitorSerial::Conexao, this,
                     [this](bool conectado) { emit Conexao(conectado); });
    connect(&leitor_, &platform::serial::LeitorSerial::PacoteLongo, this, [this] {
        emit LinhaRecusada(QStringLiteral("O leitor enviou mais de %1 caracteres sem fim de linha (CR LF): "
                                          "a leitura foi descartada. Leia o código novamente.")
                               .arg(kTamanhoMaximoLinhaLeitor));
    });
}

bool LeitorCodigoBarra::Abre(const ParametroLeitor& parametro)
{
    // Closed first, since an open QSerialPort takes a new port name only when reopened.
    Fecha();
    AjustaPorta(leitor_.Porta(), parametro);
    return Abre();
}

}  // namespace korva::titulo_pagar
