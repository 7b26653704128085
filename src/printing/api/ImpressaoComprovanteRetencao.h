#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

// What the payment write-off asks of document printing for the IVA
// withholding receipt: the page of the next job, and the receipt printed on
// the layout its company's withholding parameters name.
namespace korva::impressao {

class ImpressaoComprovanteRetencao {
public:
    virtual ~ImpressaoComprovanteRetencao() = default;
    // A paper form of largura x altura centimetres made the next job's page.
    virtual void SetCustomForm(const QString& nome, int larguraCm, int alturaCm) = 0;
    virtual void Imprime(qint64 idLayout, qint64 idComprovante) = 0;
};

namespace registro {
inline ImpressaoComprovanteRetencao* impressaoComprovanteRetencao = nullptr;
}

inline void RegistraImpressaoComprovanteRetencao(ImpressaoComprovanteRetencao* i)
{
    registro::impressaoComprovanteRetencao = i;
}

inline ImpressaoComprovanteRetencao& ImpressaoComprovanteRetencaoRegistrada()
{
    if (!registro::impressaoComprovanteRetencao)
        throw platform::Exception(
            QStringLiteral("A impressão do comprovante de retenção não está disponível nesta instalação."));
    return *registro::impressaoComprovanteRetencao;
}

}  // namespace korva::impressao
