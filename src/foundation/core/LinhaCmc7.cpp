#include "src/foundation/core/LinhaCmc7.h"

#include "src/foundation/core/Texto.h"

namespace korva {

LinhaCmc7 CortaLinhaCmc7(const QString& lida)
{
    LinhaCmc7 r;
    r.linha = RetiraCaracteresInvalidos(lida);
    // 1-based start and length of each piece, in the order they are filled.
    struct Trecho {
        int inicio;
        int tamanho;
        std::optional<QString> LinhaCmc7::*campo;
    };
    static const Trecho kTrechos[] = {
        {1, 3, &LinhaCmc7::banco}, {4, 4, &LinhaCmc7::agencia}, {12, 6, &LinhaCmc7::cheque}, {24, 6, &LinhaCmc7::conta}};
    for (const Trecho& t : kTrechos) {
        if (r.linha.size() < t.inicio - 1 + t.tamanho)
            break;
        r.*t.campo = r.linha.mid(t.inicio - 1, t.tamanho);
    }
    return r;
}

bool TamanhoCodigoBarraChequeValido(const QString& codigo)
{
    return codigo.isEmpty() || codigo.size() == kTamanhoLinhaCmc7;
}

}  // namespace korva
