#pragma once

#include <QString>

// Queries of a title's credit-bureau page; both take the title as :TITULO.
namespace korva::titulo_receber::sql_serasa {

// Items communicated with a boleto ("B") whose documents name the title, with
// their batch's closing and remittance number.
QString BoletoSerasa();

// Every title covered by those items, ordered by company and key.
QString OrigemSerasa();

}  // namespace korva::titulo_receber::sql_serasa
