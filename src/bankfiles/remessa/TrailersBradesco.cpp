/*
 * Tells ConfereTrailersCnab240 where a Bradesco file keeps the amounts that make up a lot total.
 * ValorDoDetalhe picks the field by the detail's segment letter and, for a J, also by the lot's
 * modality and the record's place in the lot. The N and O positions must match what SegmentoN and
 * SegmentoO write.
 */
#include "src/bankfiles/remessa/TrailersBradesco.h"

namespace korva::remessa::bradesco {

namespace {

// A line too short to have a letter gives '\0', which falls to the default case and adds 0.
char Segmento(const QByteArray& detalhe) { return detalhe.size() >= 14 ? detalhe[13] : '\0'; }

bool LoteDeBoletos(const QByteArray& headerLote)
{
    const QByteArray modalidade = headerLote.mid(11, 2);
    return modalidade == "30" || modalidade == "31";
}

class RegrasBradesco : public RegrasLotesCnab240 {
public:
    std::optional<std::int64_t> ValorDoDetalhe(const QByteArray& headerLote, int indice,
                                               const QByteArray& detalhe) const override
    {
        switch (Segmento(detalhe)) {
        case 'A':
            return NumeroDoCampo(detalhe, 120, 15);
        // The even index relies on strict pairs: details 0, 2 and 4 are the J records, 1, 3 and 5
        // their J-52. An extra record inside a pair would turn the parity for the rest of the lot.
        case 'J':
            // A boleto is a J and its J-52; in a PIX lot the item's A carries it.
            if (LoteDeBoletos(headerLote) && indice % 2 == 0)
                return NumeroDoCampo(detalhe, 153, 15);
            return 0;
        case 'O':
            return NumeroDoCampo(detalhe, 108, 15);
        case 'N':
            return NumeroDoCampo(detalhe, 96, 15);
        default:
            return 0;
        }
    }

    QList<CampoCnab240> CamposDoTotal(const QByteArray&) const override { return {{24, 18}}; }
};

}  // namespace

const RegrasLotesCnab240& RegrasLotes()
{
    static const RegrasBradesco regras;
    return regras;
}

}  // namespace korva::remessa::bradesco
