// The window's voiding action: opens the number-range voiding dialog of the
// page shown.
#include "src/edocs/U_eDoc.h"

#include "platform/ui/DialogService.h"
#include "src/edocs/U_Inutilizacao_eDoc.h"

#include <memory>

void TF_eDoc::inutilizarFacade()
{
    if (PaginaVisivel(TabSheetMDFe)) {
        // The MDF-e voiding comes with later work.
        platform::ui::MessageDlg(QStringLiteral("Falta Desenvolver!"), platform::ui::mtWarning, platform::ui::mbOK);
        return;
    }
    if (PaginaVisivel(TabSheetCTe) || PaginaVisivel(TabSheetViagem)) {
        auto dialogo = std::make_unique<TF_Inutilizacao_CTe>(this, Emitente_CTe);
        dialogo->ShowModal();
        return;
    }
    auto dialogo = std::make_unique<TF_Inutilizacao_eDoc>(this);
    dialogo->setarTipoInutilizacao(PaginaVisivel(TabSheetNFSe) ? 1 : 0);
    dialogo->ShowModal();
}
