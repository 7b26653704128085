#pragma once

class QObject;
namespace korva::host {
class TF_DevolucaoMercadoria;
}

namespace korva::devolucao {

// What the write-off step of the returns wizard hands the settlement window
// (TF_Recebimento_Titulo with `devolucao` on): `devolucaoIntegral` when the
// return type is 0 or 1 with the extent "Integral"; the customer
// (`contexto->codigo_cliente`) as the only criterion, today as the base date,
// company and local key 0, those controls disabled; its pending titles come
// from `contexto->SQLTituloAberto()`. Shown modally with `owner` as owner and
// released; `devolucao` is off again afterwards. The window's receipts join a
// transaction of the step, kept when the window closes.
struct ChamadaBaixaTitulos {
    QObject* owner = nullptr;
    korva::host::TF_DevolucaoMercadoria* contexto = nullptr;
    bool devolucaoIntegral = false;
};

// Opens the settlement window of a return; its failures go on (after undoing
// the receipts of the step).
void AbreBaixaTitulosDevolucao(const ChamadaBaixaTitulos& chamada);

}  // namespace korva::devolucao
