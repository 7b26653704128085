#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

// A serial device that sends packets framed by a start and a stop string:
// opens and closes the port and hands each packet's bytes on. What a packet
// means belongs to the caller.
namespace platform::serial {

struct Enquadramento {
    QByteArray inicio;  // empty: a packet starts right after the previous one
    QByteArray fim;     // never empty
    qsizetype tamanhoMaximo = 256;  // a longer packet is dropped
};

// The levels the control lines take once the port is open (Linux raises
// both on open).
struct LinhasControle {
    bool dtr = true;
    bool rts = true;
};

class LeitorSerial : public QObject {
    Q_OBJECT

public:
    explicit LeitorSerial(Enquadramento enquadramento, QObject* parent = nullptr);

    QSerialPort& Porta() { return porta_; }
    const QSerialPort& Porta() const { return porta_; }
    const Enquadramento& Quadro() const { return quadro_; }
    void DefineLinhas(LinhasControle linhas) { linhas_ = linhas; }
    const LinhasControle& Linhas() const { return linhas_; }
    // Opens the port as it is set; true when open.
    bool Abre();
    void Fecha();
    bool Conectado() const { return porta_.isOpen(); }

signals:
    // The bytes between the start and the stop strings.
    void Pacote(const QByteArray& dados);
    void Conexao(bool conectado);
    // More than tamanhoMaximo bytes came without the stop string: they are
    // dropped up to the next stop string.
    void PacoteLongo();

private:
    void Le();
    void Separa();

    Enquadramento quadro_;
    LinhasControle linhas_;
    QSerialPort porta_;
    QByteArray pendente_;
    bool descartando_ = false;
};

}  // namespace platform::serial
