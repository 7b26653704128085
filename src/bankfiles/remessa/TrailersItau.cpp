/*
 * Answers the trailer check for Itaú by looking up the lot's modality in the dispatch table, which
 * tells how many records an item has, which of them carries the amount and where.
 */
#include "src/bankfiles/remessa/TrailersItau.h"

#include "src/bankfiles/remessa/DespachoItau.h"

namespace korva::remessa::itau {

namespace {

const DespachoModalidade* DespachoDoLote(const QByteArray& headerLote)
{
    return DespachoDaModalidade(QString::fromLatin1(headerLote.mid(11, 2)));
}

class RegrasItau : public RegrasLotesCnab240 {
public:
    std::optional<std::int64_t> ValorDoDetalhe(const QByteArray& headerLote, int indice,
                                               const QByteArray& detalhe) const override
    {
        const DespachoModalidade* despacho = DespachoDoLote(headerLote);
        // The null test must come first. The remainder is the record's place within its item: with
        // three Registros and RegistroDoValor 0, details 0, 3 and 6 are read. Registros must not
        // be empty, as its size is the divisor.
        if (!despacho || indice % int(despacho->Registros.size()) != despacho->RegistroDoValor)
            return 0;
        return NumeroDoCampo(detalhe, despacho->Valor.Inicio, despacho->Valor.Tamanho);
    }

    QList<CampoCnab240> CamposDoTotal(const QByteArray& headerLote) const override
    {
        const DespachoModalidade* despacho = DespachoDoLote(headerLote);
        // The qualifier is needed because this method hides the free function of the same name.
        // For an unknown modality the lot's sum is 0, and any field returned here is compared with
        // that.
        return itau::CamposDoTotal(despacho ? despacho->Etiqueta : std::string_view());
    }
};

}  // namespace

const RegrasLotesCnab240& RegrasLotes()
{
    static const RegrasItau regras;
    return regras;
}

}  // namespace korva::remessa::itau
