#pragma once

#include <QString>

#include <vector>

namespace korva::remessa {

class ExecucaoRemessa;

// A lot of a CNAB 240 file: the items of one purpose and one modality.
struct LoteCnab240 {
    QString Finalidade;
    QString Modalidade;
    QString Numero;
};

// The lots of the payment (Q_Lote opened anew), in their order.
std::vector<LoteCnab240> LotesDoPagamento(ExecucaoRemessa& execucao);

// Reopens the items (Q_Arquivo) on those of one lot.
void ReabreItensDoLote(ExecucaoRemessa& execucao, const LoteCnab240& lote);

}  // namespace korva::remessa
