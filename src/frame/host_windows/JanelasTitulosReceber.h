#pragma once

// The host's forms that open the titles receivable.
namespace korva::janelas_hospedeiro {

// "Títulos a Receber": the list, shown modally, released when closed.
void AbreTitulosReceber(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
