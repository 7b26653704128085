#include "src/edocs/U_eDoc.h"

#include <QColor>

namespace {
const QColor kVermelho(Qt::red);
}

// What the outside integrations and the carriers' notices do around a send
// comes with their own work; the send calls them at their places already.
void TF_eDoc::validarPreAutorizacoesSupplierPay() {}
void TF_eDoc::enviarFaturamentoSupplierPay() {}
void TF_eDoc::solicitarBoletosSupplierPay() {}
void TF_eDoc::cancelarFaturamentoSupplierPay(int) {}
void TF_eDoc::enviarIntegracaoTrafegus() {}
void TF_eDoc::EnviarEmailTransportadora(platform::db::Query&) {}
void TF_eDoc::enviarArquivosExpedicao(platform::db::Query&) {}

void TF_eDoc::cancelarViagemMonitoramento()
{
    exibirLog(QStringLiteral("\"Monitoramento da Viagem\" ainda não está disponível nesta versão do Gerenciador e-Doc."),
              kVermelho);
}

void TF_eDoc::enviarViagemMonitoramento()
{
    exibirLog(QStringLiteral("\"Monitoramento da Viagem\" ainda não está disponível nesta versão do Gerenciador e-Doc."),
              kVermelho);
}

void TF_eDoc::enviarRomaneioSafeTrace()
{
    exibirLog(QStringLiteral("\"Rastreabilidade do Romaneio\" ainda não está disponível nesta versão do Gerenciador "
                             "e-Doc."),
              kVermelho);
}
