// The NF-e conference copy of the invoices the print and preview actions put
// under key 5.
#include "src/edocs/U_eDoc.h"

#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/conferencia/RelatorioConferencia.h"

bool TF_eDoc::imprimeConferencia(bool Visualiza)
{
    korva::edoc::conferencia::RelatorioConferencia Relatorio;
    if (!Relatorio.Prepara())
        return false;
    (SaidaConferencia ? *SaidaConferencia : korva::edoc::comprovantes::SaidaPadrao())
        .Envia(Relatorio.Relatorio(), Visualiza, this);
    return true;
}

void TF_eDoc::conferenciaNFe(const QStringList&, bool) { AcaoIndisponivel(QStringLiteral("Conferência")); }

void TF_eDoc::conferenciaNFSe() { AcaoIndisponivel(QStringLiteral("Conferência")); }
