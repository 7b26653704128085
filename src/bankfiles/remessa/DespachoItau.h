#pragma once

#include "src/bankfiles/remessa/CamposItau.h"
#include "src/bankfiles/remessa/RegistrosItau.h"
#include "src/bankfiles/remessa/TrailersCnab240.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <span>
#include <string_view>

// Which records the Itaú SISPAG file writes for each item of a lot, by the
// lot's payment modality, and which lot trailer closes the lot.
namespace korva::remessa::itau {

using EscritorRegistro = QString (*)(const ItemEmEscrita&);

struct DespachoModalidade {
    std::string_view Modalidade;
    // The item's records in the order they are written.
    std::span<const EscritorRegistro> Registros;
    // Names the last kind of segment written; the lot trailer's form follows it.
    std::string_view Etiqueta;
    // Lots that begin with segment A pay the gross as the document value.
    bool DocumentoEhBruto = false;
    // Segment N items add their additions to the lot's additions sum.
    bool SomaAcrescimos = false;
    // Vehicle-tax items add their deductions to the lot's deductions sum.
    bool SomaDeducoes = false;
    // The record of the item (index into Registros) and its field that carry
    // the item's share of the lot total.
    int RegistroDoValor = 0;
    CampoCnab240 Valor;
};

// None for a modality the layout has no records for.
const DespachoModalidade* DespachoDaModalidade(QStringView modalidade);

// The lot trailer of the form the segment tag asks for.
QString TrailerLote(std::string_view etiqueta, const TotaisLote& totais);

// The fields of a lot trailer of that tag that each carry the lot total.
QList<CampoCnab240> CamposDoTotal(std::string_view etiqueta);

}  // namespace korva::remessa::itau
