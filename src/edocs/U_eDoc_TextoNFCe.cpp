// The coupon text as the window's coupon operations build it: on the coupon
// connection, with the window's environment label and log.
#include "src/edocs/U_eDoc.h"

#include "src/edocs/nfce/GeradorTX2NFCe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QLabel>

std::unique_ptr<korva::edoc::GeradorTX2NFCe>
TF_eDoc::GeradorTX2Cupom(const korva::edoc::ParametrosTX2NFCe& Parametros, std::function<QString()> AmbienteStatusNFCe)
{
    korva::edoc::ContextoTX2NFCe c;
    c.parametros = Parametros;
    c.rotuloAmbiente = [this] { return lblAmbiente ? lblAmbiente->text() : QString(); };
    c.ambienteStatusNFCe = std::move(AmbienteStatusNFCe);
    c.log = [this](const QString& t, const QColor& cor) { exibirLog(t, cor); };
    return std::make_unique<korva::edoc::GeradorTX2NFCe>(BancoCupom(), Data_Base(), std::move(c));
}
