#pragma once

#include <QString>

// The statements of the CF-e SAT client: the coupon's SAT parameters, the
// point of sale's, the three tag queries of the CF-e text and the coupon's
// writes. Every value is a bound parameter.
namespace korva::edoc::sat::sql {

// :ID_CUPOM → the coupon's and its PDV's SAT settings, the company's
// delimiter and software house, the document model, INFORMADO_CLIENTE and
// the buyer's address (rural property first, else the customer).
QString ParametrosCupom();
// :SEQUENCIAL_PDV → the PDV's SAT communication settings.
QString ParametroPDV();
// :P_ID_CUPOM: one row; one per item; one per payment (card, other, cash).
QString TagsSAT();
QString TagsSatItem();
QString TagsRecebCupom();
// The coupon's situation, key, number, series and authorisation (only when
// its situation differs from :SITUACAO).
QString AtualizaCupom();
QString AtualizaTX2();

}  // namespace korva::edoc::sat::sql
