#pragma once

#include <QString>

// The queries of a cooperative member's incoming invoice (kind "EC"): the
// incoming invoice the company issues itself, with the member's property of
// the cooperative and the milk reception composition as items.
namespace korva::edoc::nfetxt {

// As the "ES" header, with the property's CNPJ as the recipient's when it
// has one, and no plate.
QString SQLCabecalhoCooperados();
// Parameter :SEQUENCIAL_NOTA: the products marked to be printed, one row per
// product and price.
QString SQLItensCooperados();

}  // namespace korva::edoc::nfetxt
