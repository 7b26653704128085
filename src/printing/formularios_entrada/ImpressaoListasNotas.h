#pragma once

namespace korva::impressao {
class ListaNotasEntrada;
}

// What the incoming-invoice lists' print, report and receipt buttons run,
// on the list that hands itself over.
namespace korva::formularios_entrada {

// "Impressão" shown modally, owned by the application; true on OK.
bool ConfirmaImpressao(korva::impressao::ListaNotasEntrada& Lista);
// The entry point KORVA.CONFIG_KORVA.IMPRIME_NOTA_ENTRADA names (trimmed,
// exact), found in the library's typed table of print routines, called with
// the list, its printer and its invoice; an empty name or one no entry point
// has: "Não foi possível executar a impressão da nota!".
void ImprimeNaRotinaConfigurada(korva::impressao::ListaNotasEntrada& Lista);
// "Nota de Entrada", owned by the list, shown modally.
void MostraRelatorioNotaEntradaUnica(korva::impressao::ListaNotasEntrada& Lista);
// The password confirmed by the signed-in user, then the list's print
// set-up: "Recibo Materiais" printed with its copies; nothing otherwise.
void ImprimeReciboMateriais(korva::impressao::ListaNotasEntrada& Lista);

inline constexpr const char* kMensagemRotinaNaoEncontrada = "Não foi possível executar a impressão da nota!";

}  // namespace korva::formularios_entrada
