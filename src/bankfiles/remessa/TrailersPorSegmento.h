#pragma once

#include "src/bankfiles/remessa/TrailersCnab240.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace korva::remessa {

// Read-back rules of a CNAB 240 layout whose lot total is one amount field
// per segment letter (position 14 of a detail); a J record whose position 15
// is blank is a J-52 and carries none. A lot of a modality (positions 12-13
// of its header) listed as without total is counted but not summed.
class RegrasPorSegmento : public RegrasLotesCnab240 {
public:
    struct ValorDoSegmento {
        char Letra;
        CampoCnab240 Campo;
    };

    RegrasPorSegmento(std::initializer_list<ValorDoSegmento> valores, CampoCnab240 totalDoLote,
                      std::initializer_list<const char*> modalidadesSemTotal = {});

    std::optional<std::int64_t> ValorDoDetalhe(const QByteArray& headerLote, int indice,
                                               const QByteArray& detalhe) const override;
    QList<CampoCnab240> CamposDoTotal(const QByteArray& headerLote) const override;

private:
    std::vector<ValorDoSegmento> valores_;
    CampoCnab240 totalDoLote_;
    std::vector<QByteArray> modalidadesSemTotal_;
};

// Banks 033 (the items' gross amounts) and 356 (their computed values).
const RegrasLotesCnab240& RegrasLotesSantander();
const RegrasLotesCnab240& RegrasLotesReal();

}  // namespace korva::remessa
