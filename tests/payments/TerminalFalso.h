#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace teste_pagamento {

// A pseudo-terminal standing for the printer: the code writes to its slave
// path, the test reads what arrived at the master, byte for byte.
class Terminal {
public:
    Terminal()
    {
        mestre_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(mestre_);
        unlockpt(mestre_);
        caminho_ = QString::fromLocal8Bit(ptsname(mestre_));
        // Kept open and raw, so bytes pass untouched and none is lost when the printer side closes.
        escravo_ = ::open(ptsname(mestre_), O_RDWR | O_NOCTTY);
        termios modo{};
        tcgetattr(escravo_, &modo);
        cfmakeraw(&modo);
        tcsetattr(escravo_, TCSANOW, &modo);
    }
    ~Terminal()
    {
        ::close(escravo_);
        ::close(mestre_);
    }
    const QString& Caminho() const { return caminho_; }
    QByteArray Le()
    {
        QByteArray lido;
        pollfd p{mestre_, POLLIN, 0};
        while (::poll(&p, 1, 200) > 0 && (p.revents & POLLIN)) {
            char bloco[512];
            const ssize_t n = ::read(mestre_, bloco, sizeof bloco);
            if (n <= 0)
                break;
            lido.append(bloco, n);
        }
        return lido;
    }

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
};

// A bank account of bank 33 (printer code "01") with cheque 500 of
// 03/06/2024 and the post-dated cheque 501, good for 15/06/2024, both of
// 1.234,56 to "Fazenda Boa Vista".
inline const char* const kChequesBase = R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome, digito_impressora_cheque) VALUES (33, 'Santander', '01');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 33, '1234');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
VALUES (1, 1, 1, '98765');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor, nominal, data_vencimento) VALUES
    (500, 1, DATE '2024-06-03', 'CHE', '000123', 1234.56, 'Fazenda Boa Vista', NULL),
    (501, 1, DATE '2024-06-03', 'CHE', '000124', 1234.56, 'Fazenda Boa Vista', DATE '2024-06-15');
)SQL";

}  // namespace teste_pagamento
