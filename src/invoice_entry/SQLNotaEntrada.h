#pragma once

#include <QString>

// The statements of the invoice list's header dataset: the list query as it
// is designed (every search starts again from it). Its update object takes
// its statements from the records layer (RegistroNotaEntrada).
namespace korva::nota_entrada {

// Marker that the search condition of the search box replaces.
inline constexpr char kMarcadorFiltro[] = "/*FILTRO*/";

// Invoice headers with what the list and the detail window show of them.
// Parameters: :CODIGO_EMPRESA (0: every company), the situation switches
// :ABERTA, :DIVERGENTE, :ADVERTENCIA, :CANCELADA, :DENEGADA, :FECHADA,
// :AG_ANALISE, :ANALISADO ('S' admits), :SEQUENCIAL_NOTA_ENTRADA (null: any),
// :CHAVE (block CHAVE, inactive as designed), :DATA_INICIAL, :DATA_FINAL and
// :ELIMINAR_FILTRO_DATA (block DATA).
QString SQLListaNotaEntrada();

// The same headers as the older register lists them: its six situations
// (:ABERTA, :DIVERGENTE, :ADVERTENCIA, :CANCELADA, :DENEGADA, :FECHADA), the
// blocks CHAVE (:CHAVE, 0: any) and DATA (:DATA_INICIAL to :DATA_FINAL), both
// active as designed; no search condition.
QString SQLListaNotaEntradaTelaAntiga();

// Pieces shared by the statements that show invoice headers (N): the
// situation words, emission mode and creation of the NF-e (NF, joined on
// N.ID_NOTA_FISCAL), and the latest manifest event of the key (HM, by the
// join below). Each column line ends with its comma.
QString ColunasDescricaoNotaEntrada();
QString ColunasManifestoNotaEntrada();
QString JuncaoUltimoEventoManifesto();

}  // namespace korva::nota_entrada
