#include "src/settlement/RegrasChequeLiquidacao.h"

namespace korva::liquidacao::cheque {

platform::Decimal ValorProposto(const platform::Decimal& valorTipo, const platform::Decimal& totalRecebido)
{
    return valorTipo - totalRecebido;
}

std::optional<QString> RecusaCheque(const ChequeAConferir& c)
{
    if (c.valor <= platform::Decimal())
        return kValorZero;
    if (c.escola && c.emitente == 0)
        return kSemEmitente;
    // The same cheque twice under one kind would be posted twice.
    if (c.cadastradoNaEmpresa || c.repetidoNoTipo)
        return kChequeRepetido;
    return std::nullopt;
}

EstadoCamposCheque EstadoDosCampos(bool utilizaLeitor, ModoLeitor modo)
{
    EstadoCamposCheque e;
    if (!utilizaLeitor)
        return e;
    e.leitorVisivel = true;
    e.dadosDigitados = false;
    if (modo == ModoLeitor::Teclado || modo == ModoLeitor::Falhou) {
        // typed into the field (a failed port leaves the field to type in)
        e.codigoBarraEditavel = true;
        e.botaoCodigoBarra = false;
    } else {
        e.codigoBarraEditavel = false;
        e.botaoCodigoBarra = true;
    }
    return e;
}

}  // namespace korva::liquidacao::cheque
