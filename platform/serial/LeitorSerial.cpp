#include "platform/serial/LeitorSerial.h"

#include <utility>

namespace platform::serial {

LeitorSerial::LeitorSerial(Enquadramento enquadramento, QObject* parent)
    : QObject(parent), quadro_(std::move(enquadramento))
{
    connect(&porta_, &QSerialPort::readyRead, this, &LeitorSerial::Le);
}

bool LeitorSerial::Abre()
{
    if (porta_.isOpen())
        return true;
    pendente_.clear();
    descartando_ = false;
    if (!porta_.open(QIODevice::ReadOnly))
        return false;
    // The lines can be set only on an open port. A device without them (a
    // pseudo-terminal) refuses; that does not make the port unusable.
    porta_.setDataTerminalReady(linhas_.dtr);
    porta_.setRequestToSend(linhas_.rts);
    porta_.clearError();
    emit Conexao(true);
    return true;
}

void LeitorSerial::Fecha()
{
    if (!porta_.isOpen())
        return;
    porta_.close();
    emit Conexao(false);
}

void LeitorSerial::Le()
{
    // Read in bounded pieces so that a device that never ends a packet
    // costs a bounded buffer.
    const qsizetype limite = quadro_.inicio.size() + quadro_.tamanhoMaximo + quadro_.fim.size();
    while (porta_.bytesAvailable() > 0) {
        const QByteArray lido = porta_.read(limite);
        if (lido.isEmpty())
            break;
        pendente_ += lido;
        Separa();
    }
}

void LeitorSerial::Separa()
{
    for (qsizetype fim = pendente_.indexOf(quadro_.fim); fim >= 0; fim = pendente_.indexOf(quadro_.fim)) {
        QByteArray pacote = pendente_.left(fim);
        pendente_.remove(0, fim + quadro_.fim.size());
        if (descartando_) {
            descartando_ = false;  // the end of the packet already refused
            continue;
        }
        if (!quadro_.inicio.isEmpty()) {
            const qsizetype inicio = pacote.lastIndexOf(quadro_.inicio);
            if (inicio < 0)
                continue;  // noise without a start
            pacote.remove(0, inicio + quadro_.inicio.size());
        }
        emit Pacote(pacote);
    }
    // Keep what may still be the start of the stop string.
    const qsizetype permitido = quadro_.inicio.size() + quadro_.tamanhoMaximo + quadro_.fim.size() - 1;
    if (pendente_.size() > permitido) {
        if (!descartando_)
            emit PacoteLongo();
        descartando_ = true;
        pendente_ = pendente_.right(quadro_.fim.size() - 1);
    }
}

}  // namespace platform::serial
