// The DACTE conference of the CT-e the preview put under key 5 (key 25 for
// the manual CT-e), on the screen.
#include "src/edocs/U_eDoc.h"

#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/cte_impressao/RelatorioDacteConferencia.h"

namespace ci = korva::edoc::cte_impressao;

void TF_eDoc::conferenciaCTe(bool Manual)
{
    auto& relatorio = Manual ? dacteManual_ : dacteConferencia_;
    if (!relatorio)
        relatorio = std::make_shared<ci::RelatorioDacteConferencia>(
            Manual ? ci::LayoutDacte::RCT : ci::LayoutDacte::DacteConferencia, paginaDacte_);
    if (!relatorio->Prepara())
        return;
    SaidaDosRelatorios()
        .Envia(relatorio->Relatorio(), true, this);
}
