#pragma once

#include <QString>

// The MDF-e tag queries: each column's alias is the field's TX2 name; the
// last column is the key that opens the row's sub-queries and writes nothing.
// All are bound to :ID_MDFE unless said.
namespace korva::edoc::sql {

QString TagsMDFe();                          // :hashCSRT
QString ChaveHashMDFe();                     // id_3 and the company's hash flag
QString TagsMDFeMunicipioCarregamento();
QString TagsMDFePercurso();
QString TagsMunicipioDescarga();
// The documents of one unloading municipality: :CODIGO_MUNICIPIO_IBGE.
QString TagsMDFeCTe();
QString TagsMDFeCT();
QString TagsMDFeNFe();
QString TagsMDFeNF();
QString TagsMDFeLacre();
QString TagsMDFeModalRodoviario();           // :NT_2021_001
QString TagsMDFeCiotRodoviario();
QString TagsMDFeCondutor();
QString TagsMDFeReboque();
QString TagsMDFeValePedagio();               // :NT_2021_001
QString TagsMDFeContratante();               // :NT_2022_001
QString TagsMDFeSeguro();
QString TagsMDFeAverbacao();                 // :ID_MDFE_SEGURO only
QString TagsMDFeInfPag();                    // :NT_2021_001, :NT_2021_002, :NT_2022_001
QString TagsMDFeComp();
QString TagsMDFeInfPrazo();
// Company and model of a manifest (no row: it does not exist).
QString EmpresaModeloMDFe();

}  // namespace korva::edoc::sql
