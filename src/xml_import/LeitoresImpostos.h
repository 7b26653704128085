#pragma once

#include <QString>

#include "src/xml_import/DocumentoFiscalXml.h"

namespace korva::xml {

// ICMS of one item as the document writes it (point-decimal texts; empty when
// the group does not carry the value). Each value has its own field: a relieved
// amount or a CT-e credit never poses as the ICMS or the ICMS-ST.
struct ImpostoICMS {
    QString cst{};
    QString aliquota{};
    QString base{};
    QString valor{};
    QString reducaoBase{};
    QString aliquotaSt{};
    QString baseSt{};
    QString valorSt{};
    QString reducaoBaseSt{};
    QString valorDesonerado{};  // ICMS40 vICMSDeson
    QString valorCredito{};     // CT-e ICMS90 vCred
};

// IPI, PIS or COFINS of one item.
struct ImpostoSimples {
    QString cst{};
    QString aliquota{};
    QString base{};
    QString valor{};
};

// Each reader takes the first group of its tax whose CST (CSOSN) is not empty.
ImpostoICMS LeICMSNFe(const NoXml& icms);     // det/imposto/ICMS
ImpostoICMS LeICMSCTe(const NoXml& imp);      // infCte/imp
ImpostoSimples LeIPI(const NoXml& ipi);       // det/imposto/IPI
ImpostoSimples LePIS(const NoXml& pis);       // det/imposto/PIS
ImpostoSimples LeCOFINS(const NoXml& cofins); // det/imposto/COFINS

}  // namespace korva::xml
