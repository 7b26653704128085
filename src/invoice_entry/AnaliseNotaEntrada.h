#pragma once

#include <QVariant>

// Sending an incoming invoice's purchase divergences to analysis (situation
// 'O', the former situation kept) and undoing it.
namespace korva::nota_entrada {

// What the analysis asks of the detail window.
class TelaAnalise {
public:
    virtual ~TelaAnalise() = default;
    virtual QVariant ChaveNota() = 0;
    // Reads the header again from the database, on the same invoice.
    virtual void RecarregaCabecalho() = 0;
    // Analysis mode: false leaves only the conference usable.
    virtual void HabilitaTelaAnalise(bool Habilita) = 0;
    virtual void AtivaDesativaTela(bool Habilita) = 0;
};

// "Enviar para Análise" (Enviar true) or "Desfazer Envio", each after its
// question; true when the invoice changed. Undoing is refused while a
// divergence is under resolution in the console.
bool AlternaAnalise(TelaAnalise& Tela, bool Enviar);

}  // namespace korva::nota_entrada
