/*
 * Adapts the item subsystem's rule lookups, which answer with positional lists, to the named
 * structs the mapping reads. Each lookup first takes the key through Chave and returns an
 * otherwise blank struct when it is not above 0. Only a found rule has its elements read, through
 * the subsystem's index constants. No answer is kept between calls.
 */
#include "src/xml_import/RegrasImpostoEntradaItens.h"

#include "src/invoice_items/api/RegrasImpostoAutomaticas.h"

namespace korva::xml {

namespace itens = korva::itens_entrada;
using platform::Decimal;

namespace {

// A list shorter than expected gives a null value instead of an access past its end; the index
// must not be negative.
QVariant Elemento(const itens::TRetornaRegra& regra, int indice)
{
    return indice < regra.size() ? regra.at(indice) : QVariant();
}

// A missing or null element stays without a value, so a rate of 0 set by the rule can be told from
// a rate it does not set.
std::optional<Decimal> Numero(const itens::TRetornaRegra& regra, int indice)
{
    const QVariant valor = Elemento(regra, indice);
    if (valor.isNull())
        return std::nullopt;
    return Decimal::TryParse(valor.toString());
}

// A missing or null element becomes an empty text.
QString Texto(const itens::TRetornaRegra& regra, int indice)
{
    return Elemento(regra, indice).toString();
}

// The item subsystem's rules, as the frame registered them.
itens::RegrasImpostoAutomaticas& Regras()
{
    return itens::RegrasImpostoAutomaticasRegistradas();
}

// The rule's key; 0 when none was found.
qint64 Chave(const itens::TRetornaRegra& regra)
{
    // The found check must come first, since front() needs a list with elements. The key passes
    // through a double and loses any fraction, so 125.0 becomes 125.
    return itens::RegraEncontrada(regra) ? static_cast<qint64>(regra.front().toDouble()) : 0;
}

}  // namespace

bool RegrasImpostoEntradaItens::Ativas()
{
    return Regras().ImpostoEntradaAutomaticoAtivo();
}

QDate RegrasImpostoEntradaItens::Inicio()
{
    // A value that holds no date becomes an invalid QDate.
    return Regras().InicioImpostoEntradaAutomatico().toDate();
}

RegraICMS RegrasImpostoEntradaItens::ICMS(qint64 categoria, const QString& ufOrigem, const QString& ufDestino,
                                          int natureza, int enquadramento, qint64 classificacaoFiscal,
                                          const QDate& dataEntrada)
{
    const auto regra = Regras().RetornaRegraICMS(static_cast<int>(categoria), ufOrigem, ufDestino, natureza,
                                                 enquadramento, static_cast<int>(classificacaoFiscal), dataEntrada);
    RegraICMS r;
    r.id = Chave(regra);
    // Callers must test the id before using the other fields, which are still at their defaults
    // here.
    if (r.id <= 0)
        return r;
    r.cfop = Texto(regra, itens::RegraIcmsCfop);
    r.cst = Texto(regra, itens::RegraIcmsCst);
    r.aliquota = Numero(regra, itens::RegraIcmsAliquota);
    r.reducao = Numero(regra, itens::RegraIcmsReducao);
    r.formatoStRetido = Numero(regra, itens::RegraIcmsFormatoStRetido);
    return r;
}

RegraIPI RegrasImpostoEntradaItens::IPI(qint64 categoria, qint64 classificacaoFiscal, qint64 idEntidade,
                                        const QDate& dataEntrada)
{
    const auto regra = Regras().RetornaRegraIPI(static_cast<int>(categoria), static_cast<int>(classificacaoFiscal),
                                                static_cast<int>(idEntidade), dataEntrada);
    RegraIPI r;
    r.id = Chave(regra);
    if (r.id <= 0)
        return r;
    r.cst = Texto(regra, itens::RegraIpiCst);
    r.aliquota = Numero(regra, itens::RegraIpiAliquota);
    return r;
}

RegraPISCOFINS RegrasImpostoEntradaItens::PISCOFINS(qint64 categoria, qint64 classificacaoFiscal, int enquadramento,
                                                    qint64 idEntidade, const QDate& dataEntrada)
{
    const auto regra = Regras().RetornaRegraPISCOFINS(static_cast<int>(categoria),
                                                      static_cast<int>(classificacaoFiscal), enquadramento,
                                                      static_cast<int>(idEntidade), dataEntrada);
    RegraPISCOFINS r;
    r.id = Chave(regra);
    if (r.id <= 0)
        return r;
    // One rule serves both taxes: they share this CST but have separate rates.
    r.cst = Texto(regra, itens::RegraPisCofinsCst);
    r.aliquotaPis = Numero(regra, itens::RegraPisCofinsAliquotaPis);
    r.aliquotaCofins = Numero(regra, itens::RegraPisCofinsAliquotaCofins);
    return r;
}

}  // namespace korva::xml
