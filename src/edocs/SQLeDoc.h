#pragma once

#include <QString>

// The window's statements, written once.
namespace korva::edoc {

QString SQLParametros();
QString SQLParametrosVendas();
QString SQLNFe();
QString SQLNotasDestinadas();
QString SQLRomaneio();
QString SQLOrdemCompra();
QString SQLUsuarioPreferencias();
QString SQLEntidadeFuncionario();
QString SQLPendentesEpec();
QString SQLDiasCertificado();
QString SQLPermiteFSDA();
QString SQLApuracaoSigSifFechada();
// The cattle purchase order whose settlement covers an incoming invoice.
QString SQLOrdemCompraDoAcerto();
QString SQLRomaneiosDasNotas();

}  // namespace korva::edoc
