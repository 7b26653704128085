#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// The carriers' notices after a load's NF-e were sent: every invoice of each
// load that holds an authorised invoice of the selection, to every address of
// its carrier, through the notification owner. Runs on the shared connection.
namespace korva::edoc::integracoes {

struct NotaSelecionada {
    QString situacao;
    QVariant idNotaFiscal;
    QVariant codigoEmpresa;
};

class EnvioEmailTransportadora {
public:
    using Log = std::function<void(const QString& texto)>;
    explicit EnvioEmailTransportadora(Log log);

    // Raises only for database errors outside the notification inserts.
    void Envia(const std::vector<NotaSelecionada>& lista);

private:
    Log log_;
};

}  // namespace korva::edoc::integracoes
