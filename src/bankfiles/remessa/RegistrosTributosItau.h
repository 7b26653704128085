#pragma once

#include "src/bankfiles/remessa/RegistrosItau.h"

// The detail records of the Itaú SISPAG tax and barcode lots: segment N (one
// form per tax), the segment B that follows it, segment O for utility and
// barcode payments, and the lot trailers of these lots.
namespace korva::remessa::itau {

QString SegmentoNGps(const ItemEmEscrita& item);            // "17"
QString SegmentoNDarf(const ItemEmEscrita& item);           // "16"
QString SegmentoNDarfSimples(const ItemEmEscrita& item);    // "18"
QString SegmentoNGare(const ItemEmEscrita& item);           // "22"
QString SegmentoNVeiculo(const ItemEmEscrita& item);        // "25" and "27"
QString SegmentoBTributo(const ItemEmEscrita& item);
QString SegmentoO(const ItemEmEscrita& item);

QString TrailerLoteBarras(const TotaisLote& totais);
// RepeteTotal: the GPS form, whose positions 38-51 repeat the lot total;
// Veiculos: the vehicle-tax form, which carries its deductions there.
enum class FormaTrailerTributos { Zeros, RepeteTotal, Veiculos };
QString TrailerLoteTributos(const TotaisLote& totais, FormaTrailerTributos forma);

}  // namespace korva::remessa::itau
