/*
 * Builds a listing form from a grid, titles it and previews it, once for each of the two listing
 * types.
 */
#include "src/foundation/forms/ImpressaoListagem.h"

#include "src/foundation/forms/U_Listagem.h"

#include <memory>

namespace korva {

void ImprimeListagem(platform::ui::DBGrid& grade, const QString& titulo)
{
    // The report dies when this function returns, so nothing may keep a pointer to it.
    auto relatorio = std::make_unique<TF_Listagem>();
    relatorio->CriaRelatorio(&grade);
    relatorio->QRLabel1->SetCaption(titulo);
    relatorio->Preview();
}

void ImprimeListagem5(platform::ui::DBGrid& grade, TVisaoListagem visao, const QString& titulo)
{
    auto relatorio = std::make_unique<TF_Listagem5>();
    relatorio->CriaRelatorio(&grade, visao);
    relatorio->QRLabel1->SetCaption(titulo);
    relatorio->Preview();
}

}  // namespace korva
