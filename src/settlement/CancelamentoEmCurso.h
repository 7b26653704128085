#pragma once

#include <QtGlobal>

// What the title dialog needs of the cancellation window while it adds a
// title to the mirror of a partial cancellation: the window's company
// (0 = any) and local company, the settled transaction being cancelled, and
// a new mirror of it made from list 2 (0 when none was made). The
// cancellation window implements it; tests use a double.
namespace korva::liquidacao {

class CancelamentoEmCurso {
public:
    virtual ~CancelamentoEmCurso() = default;
    virtual qint64 Empresa() const = 0;
    virtual qint64 EmpresaLocal() const = 0;
    virtual qint64 TransacaoCancelada() const = 0;
    virtual qint64 CriarEspelhoTransacao(qint64 idTransacaoLiquidacao) = 0;
};

}  // namespace korva::liquidacao
