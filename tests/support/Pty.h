#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <pty.h>
#include <unistd.h>

// A pseudo-terminal standing in for a serial device: the reader opens the
// slave, the test writes to the master.
namespace korva::test {

class Pty {
public:
    Pty()
    {
        char nome[128] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) == 0)
            caminho_ = QString::fromLocal8Bit(nome);
    }
    ~Pty()
    {
        if (mestre_ >= 0)
            ::close(mestre_);
        if (escravo_ >= 0)
            ::close(escravo_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    const QString& Caminho() const { return caminho_; }
    void Envia(const QByteArray& dados) { ASSERT_EQ(::write(mestre_, dados.constData(), dados.size()), dados.size()); }

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
};

}  // namespace korva::test
