/*
 * Sends a report to a modal-style preview form or to the default printer, through one shared
 * object behind the SaidaRelatorio interface.
 */
#include "src/edocs/comprovantes/SaidaRelatorio.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "src/foundation/forms/U_Preview.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace korva::edoc::comprovantes {

namespace {

class SaidaDaJanela final : public SaidaRelatorio {
public:
    void Envia(platform::report::Report& Relatorio, bool Visualiza, QObject* Dono) override
    {
        if (Visualiza) {
            // Owned here, so the form goes away when this block is left, even by an exception.
            const std::unique_ptr<TF_Preview> previa(platform::ui::CreateForm<TF_Preview>(Dono));
            previa->Execute(Relatorio);
            return;
        }
        // Tested before the QPrinter is built, so a missing printer ends in a readable message.
        if (QPrinterInfo::defaultPrinterName().isEmpty())
            throw platform::Exception(QStringLiteral("Nenhuma impressora padrão está instalada para imprimir o relatório."));
        QPrinter impressora(QPrinter::HighResolution);
        Relatorio.Print(impressora);
    }
};

}  // namespace

SaidaRelatorio& SaidaPadrao()
{
    // Built on the first call and shared by later ones.
    static SaidaDaJanela saida;
    return saida;
}

}  // namespace korva::edoc::comprovantes
