#pragma once

#include <QString>

// The CT-e tag queries: each column's alias is the manager's tag and field
// number; the last column is the row's key and writes nothing. All are
// bound to :id_cte; the layout comes from the CT-e's versao_modal ('4.00',
// '3.00', anything else the oldest).
namespace korva::edoc::sql {

// The main block's branch of the CT-e's layout (its versao_modal); each
// branch also checks the layout itself. :id_cte, :hashCSRT
QString TagsCTe(const QString& VersaoModal);
QString TagsCTeInfNFe();                  // invoices (InfNFe / InfNF by mod_605)
QString TagsCTeInfOutros();
QString TagsCTeCompPrest();
QString TagsCTeCarga();
QString TagsCTeSeguro();
QString CTeDocAnteriorEmissor();
QString CTeDocAnterior();
QString TagsCTeDocMultimodal();
QString TagsCTeComplemento();
QString TagsCTeComplementoCompPrest();    // :id_cte_complemento
QString TagsCTeValePedagio();
QString TagsCTeVeiculos();
QString TagsCTeMotoristas();
QString EmailsDestinatarioCTe();

}  // namespace korva::edoc::sql
