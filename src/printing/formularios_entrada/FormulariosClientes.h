#pragma once

#include "src/printing/formularios_entrada/LayoutFormulario.h"

// The customers' pre-printed incoming-invoice forms, one table each.
namespace korva::formularios_entrada {

const Formulario& FormularioCorvane();
// The multi-plant customer: its two plants' forms, its single-sheet form and
// its three continuous forms (companies 4 and 5 print on the plants' forms).
const Formulario& FormularioOstrelNorvale();
const Formulario& FormularioOstrelBrondel();
const Formulario& FormularioOstrel();
const Formulario& FormularioOstrelContinuo();
const Formulario& FormularioOstrelPasseira();
const Formulario& FormularioOstrelQuelvora();
// Products and services in two areas, and one area over several sheets.
const Formulario& FormularioPlunet();
const Formulario& FormularioGelvorin();
const Formulario& FormularioVarnocCP();
// The shared form of company 3 and the two forms that hand it their invoices.
const Formulario& FormularioBrevan();
const Formulario& FormularioDalmero();
const Formulario& FormularioSelbar();
// The client forms, which take the client and carrier from the calling list.
const Formulario& FormularioNurvest();
const Formulario& FormularioTovrin();
const Formulario& FormularioQuimel();
// The numbering customers: the invoice's number at its first print, the
// items over as many sheets as they need.
const Formulario& FormularioLurdane();
const Formulario& FormularioLurdaneNovo();
const Formulario& FormularioPelvaro();

}  // namespace korva::formularios_entrada
