/*
 * Works out the amounts a title is received for, and settles the key, client, bar code cut and
 * lookup column used to find one. Both valuations go through Repartidos, which fills the
 * surcharges and discounts and hands back the parameters' net by reference; they differ only in
 * the net they store. The lookup functions do not depend on the valuations or on each other.
 */
#include "src/settlement/RegrasIdentificacaoTitulo.h"

namespace korva::liquidacao::credito {

using platform::Decimal;

namespace {

// The shares of the parameters and the net they give (G); the updated
// value's difference goes to surcharge 1 (above G) or discount 1 (below).
ValoresRecebimento Repartidos(const TituloAValorar& t, const ParametrosRecebimento& p, const QDate& dataCredito,
                              Decimal& calculado)
{
    ValoresRecebimento v;
    v.bruto = t.aberto;
    if (t.diasAtraso > 0) {
        // The flags are independent, so a charge flagged for both surcharges counts in each.
        v.acrescimo1 = (p.multa1 ? t.multa : Decimal()) + (p.mora1 ? t.mora : Decimal());
        v.acrescimo2 = (p.multa2 ? t.multa : Decimal()) + (p.mora2 ? t.mora : Decimal());
    }
    // A null QDate sorts before every valid one, so without the validity tests a missing credit
    // date would grant the discount.
    if (t.dataDesconto.isValid() && dataCredito.isValid() && t.dataDesconto >= dataCredito) {
        const Decimal desconto =
            (t.percentualDesconto * t.aberto).Divide(Decimal(100), 2, platform::Rounding::HalfAwayFromZero);
        if (p.descontoAte1)
            v.desconto1 = desconto;
        if (p.descontoAte2)
            v.desconto2 = desconto;
    }
    if (p.abatimento1)
        v.desconto1 += t.abatimento;
    if (p.abatimento2)
        v.desconto2 += t.abatimento;
    calculado = t.aberto + v.acrescimo1 + v.acrescimo2 - v.desconto1 - v.desconto2;
    // Open 100.00 with 3.00 of surcharges gives 103.00: an updated value of 105.00 adds 2.00 to
    // surcharge 1, one of 101.00 adds 2.00 to discount 1. calculado keeps 103.00.
    if (t.atualizado > calculado)
        v.acrescimo1 += t.atualizado - calculado;
    else
        v.desconto1 += calculado - t.atualizado;
    return v;
}

}  // namespace

ValoresRecebimento ValoresDoTitulo(const TituloAValorar& t, const ParametrosRecebimento& p, const QDate& dataCredito)
{
    Decimal calculado;
    ValoresRecebimento v = Repartidos(t, p, dataCredito, calculado);
    v.liquido = t.atualizado;
    return v;
}

ValoresRecebimento ValoresDoTituloPorCreditos(const TituloAValorar& t, const ParametrosRecebimento& p,
                                              const QDate& dataBase)
{
    Decimal calculado;
    ValoresRecebimento v = Repartidos(t, p, dataBase, calculado);
    v.liquido = calculado;
    return v;
}

}  // namespace korva::liquidacao::credito

namespace korva::liquidacao::credito {

std::optional<qint64> ChaveDigitada(const QString& texto)
{
    bool ok = false;
    // The conversion fails on empty text, letters and numbers beyond 64 bits; a typed 0 is still a
    // key.
    const qint64 chave = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return chave;
}

}  // namespace korva::liquidacao::credito

namespace korva::liquidacao::credito {

std::optional<qint64> ClienteDaPesquisaTitulos(bool adiantamento, const std::optional<qint64>& clienteDigitado,
                                               qint64 clientePrimeiraIdentificacao)
{
    // An advance returns the typed customer even when it is empty and never falls back to the
    // first identification.
    if (adiantamento)
        return clienteDigitado;
    if (clientePrimeiraIdentificacao > 0)
        return clientePrimeiraIdentificacao;
    return std::nullopt;
}

}  // namespace korva::liquidacao::credito

namespace korva::liquidacao::credito {

std::optional<QString> NumeroTituloBancoNoCodigo(const QString& codigoBarras, int posicao, int tamanho)
{
    // mid() would quietly return a shorter piece, so the length is tested first: position 3 with
    // length 4 needs at least 6 characters.
    if (posicao < 1 || tamanho < 1 || codigoBarras.size() < posicao - 1 + tamanho)
        return std::nullopt;
    return codigoBarras.mid(posicao - 1, tamanho);
}

int ColunaDaPesquisaPeloCriterio(CriterioTitulo criterio)
{
    switch (criterio) {
    case CriterioTitulo::Chave:
        return 1;
    case CriterioTitulo::Numero:
        return 2;
    case CriterioTitulo::CodigoBarras:
        return 6;  // after the sales order and its two references
    }
    return 1;
}

}  // namespace korva::liquidacao::credito
