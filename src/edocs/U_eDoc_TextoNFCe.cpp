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

std::unique_ptr<korva::edoc::GeradorTX2NFCe> TF_eDoc::GeradorTX2CupomConfigurado()
{
    // The shared-connection set-up reads no coupon parameters: the text then
    // takes their defaults.
    korva::edoc::ParametrosTX2NFCe parametros;
    if (Q_Parametros_NFCe_DBE.Active() && !Q_Parametros_NFCe_DBE.IsEmpty())
        parametros = korva::edoc::ParametrosTX2NFCe::DaLinha(Q_Parametros_NFCe_DBE);
    return GeradorTX2Cupom(parametros, [this] { return ConsultarStatusNFCe(nullptr).Ambiente; });
}
