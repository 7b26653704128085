#pragma once

// The host's forms that open the identification of unidentified credits.
namespace korva::janelas_hospedeiro {

// "Identificação de Créditos": the credit list of the session's company,
// shown modally, released when closed; "Por &Título / Cheque" opens the
// identification by title or cheque from it.
void AbreIdentificacaoCreditos(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
