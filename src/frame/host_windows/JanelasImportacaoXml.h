#pragma once

// The host's forms that open the NF-e/CT-e import on a file the user picks.
namespace korva::janelas_hospedeiro {

// "Importação de XML de NF-e/CT-e (arquivo)": asks for the file and opens the
// import window of its layout (always modal).
void AbreImportacaoXmlArquivo(void* reserved, bool Modal);

// "Dados XML": the invoice list's source dialog on the session's company
// (NF-e by key from the e-document manager, CT-e from a file or a folder).
void AbreDadosXml(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
