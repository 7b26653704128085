#pragma once

#include <QString>

#include <functional>

// What one trip-monitoring window holds while an action runs: the company,
// romaneio and API, the credentials reached, and the failure fields the
// button handler logs.
namespace korva::integracoes::viagens {

enum class CorLinha { Preto, Vermelho, Verde, Destaque };

struct SessaoMonitoramento {
    double codigoEmpresa = 0;
    double sequencialRomaneio = 0;
    QString layout;
    double idApi = 0;
    QString actionButton;

    // Failure fields: the status (999 without a reply), resource, body and
    // identifier of the failing call.
    int statusCode = 0;
    QString recurso;
    QString jsonEnvio;
    QString jsonRetorno;
    QString identificador;
    bool erro = false;
    QString msgRetorno;
    // The layout-T trip was inserted (read by the e-document window).
    bool viagemFaturada = false;

    // Credentials for the calls that follow: Basic ("T") or bearer ("X", "P").
    QString usuarioBasic;
    QString senhaBasic;
    QString accessToken;

    // One progress line.
    std::function<void(const QString&, CorLinha)> exibirLog;

    void Linha(const QString& texto, CorLinha cor) const
    {
        if (exibirLog)
            exibirLog(texto, cor);
    }
    QString Romaneio() const { return QString::number(sequencialRomaneio, 'f', 0); }
};

}  // namespace korva::integracoes::viagens
