/*
 * Gives the trailer check the amount positions for banks 001 and 399. One rules class serves both:
 * it holds a function that maps a detail to its amount field and the position of the lot total,
 * and the two public functions each build one shared instance. A field of width 0 is the agreed
 * sign for "no amount in this record".
 */
#include "src/bankfiles/remessa/TrailersBrasilHSBC.h"

namespace korva::remessa {

namespace {

// The position is 1-based, as in the layouts; a line that ends before it gives '\0'.
char Caractere(const QByteArray& linha, int posicao) { return linha.size() >= posicao ? linha[posicao - 1] : '\0'; }

// Every item's amount stands in its first segment, at a place of its letter;
// the other segments carry none.
class RegrasPorSegmento : public RegrasLotesCnab240 {
public:
    using ValorDoSegmento = CampoCnab240 (*)(const QByteArray& detalhe);

    RegrasPorSegmento(ValorDoSegmento valor, CampoCnab240 total) : valor_(valor), total_(total) {}

    std::optional<std::int64_t> ValorDoDetalhe(const QByteArray&, int, const QByteArray& detalhe) const override
    {
        const CampoCnab240 campo = valor_(detalhe);
        // This must come before the read: NumeroDoCampo answers a width of 0 with none, which
        // would mark the lot's total as unreadable instead of adding 0.
        if (campo.Tamanho == 0)
            return 0;
        return NumeroDoCampo(detalhe, campo.Inicio, campo.Tamanho);
    }

    QList<CampoCnab240> CamposDoTotal(const QByteArray&) const override { return {total_}; }

private:
    ValorDoSegmento valor_;
    CampoCnab240 total_;
};

CampoCnab240 ValorBancoDoBrasil(const QByteArray& r)
{
    switch (Caractere(r, 14)) {
    case 'A':
        return {120, 15};
    // A J that ends at position 14 gives '\0' here, not a blank, so it is read at 153, yields none
    // and fails the total.
    case 'J':
        // J-52 (a blank at 15) carries no amount.
        return Caractere(r, 15) == ' ' ? CampoCnab240{} : CampoCnab240{153, 15};
    case 'O':
        return {108, 15};
    case 'N':
        return {96, 15};
    default:
        return {};
    }
}

// Every J is read at 102-114 whatever position 15 holds.
CampoCnab240 ValorHSBC(const QByteArray& r)
{
    switch (Caractere(r, 14)) {
    case 'A':
        return {122, 13};
    case 'J':
        return {102, 13};
    default:
        return {};
    }
}

}  // namespace

const RegrasLotesCnab240& RegrasLotesBancoDoBrasil()
{
    // TrailersPorSegmento.h declares another class of this name in the enclosing namespace;
    // including it here would make the name ambiguous.
    static const RegrasPorSegmento regras(ValorBancoDoBrasil, {24, 18});
    return regras;
}

const RegrasLotesCnab240& RegrasLotesHSBC()
{
    static const RegrasPorSegmento regras(ValorHSBC, {27, 15});
    return regras;
}

}  // namespace korva::remessa
