#pragma once

#include <QString>

// The coupon's tag queries. Aliases are written without quotes, so the
// fields come back in upper case (the TX2 names); the last column of each
// is its key and writes no line.
namespace korva::edoc::sql {

// :P_ID_CUPOM, :EMPRESA, :MODELO_DOC, :AMBIENTE, :PVERSAO_XML,
// :PVERSAO_XML_NFE, :PTIPO_ENVIO
QString TagsNFCe();
// :P_ID_CUPOM, :PVERSAO_XML_NFE, :PEXISTECST900
QString TagsNFCeSomaTotais();
// :P_ID_CUPOM, :PVERSAO_XML, :PVERSAO_XML_NFE
QString TagsNFCeItem();
// :P_ID_CUPOM, :PVERSAO_XML, :ENVIOU_B25C, :CNPJ_INTERMED, :EMPRESA,
// :MODELO_DOC, :AMBIENTE
QString ParteNFCe();
// :ENVIOU_B25C, :CNPJ_INTERMED, :ID_PERFIL (shared connection)
QString ParteYBNFCe();
// :P_ID_CUPOM
QString TagsNFCeExtra();
QString ExisteCST900NFCe();
// Company, model code and order category of the coupon.
QString DadosCupomNFCe();
// :P_ID_CUPOM → the coupon's cancellation date, situation and reason, number,
// issue date, key and id (the NFC-e and the CF-e SAT cancel read it).
QString CancelamentoCupom();

}  // namespace korva::edoc::sql
