#pragma once

#include "src/settlement/OrigemLiquidacao.h"

#include <QObject>

#include <functional>

// Windows the settlement window opens but does not build: the settlement
// detail (reads its opener through OrigemLiquidacao) and the cash register
// dialog. The library's frame registers them; tests register doubles.
namespace korva::liquidacao {

using AbreDetalheFn = std::function<void(QObject* owner, OrigemLiquidacao& origem)>;
using AbreCaixaFn = std::function<void(QObject* owner, OrigemLiquidacao& origem)>;

inline AbreDetalheFn& DetalheRegistrado()
{
    static AbreDetalheFn abre;
    return abre;
}
inline AbreCaixaFn& CaixaRegistrado()
{
    static AbreCaixaFn abre;
    return abre;
}

// The promissory note of a conversion receipt (its key and the title it
// made), previewed modally; built with the settlement of returns.
using ImprimeNotaPromissoriaFn =
    std::function<void(QObject* owner, qint64 idTransacaoRecebimento, qint64 sequencialTituloReceber)>;
inline ImprimeNotaPromissoriaFn& NotaPromissoriaRegistrada()
{
    static ImprimeNotaPromissoriaFn imprime;
    return imprime;
}
inline void RegistraNotaPromissoria(ImprimeNotaPromissoriaFn imprime) { NotaPromissoriaRegistrada() = std::move(imprime); }

inline void RegistraDetalheLiquidacao(AbreDetalheFn abre) { DetalheRegistrado() = std::move(abre); }
inline void RegistraCaixaLiquidacao(AbreCaixaFn abre) { CaixaRegistrado() = std::move(abre); }

}  // namespace korva::liquidacao
