// The read-back of the trailers of CNAB 240 and PagFor remittances on any
// file: counts and totals against the records, never a crash, for any lines.
#include "src/bankfiles/remessa/TrailersCnab240.h"
#include "src/bankfiles/remessa/TrailersPagFor.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

using namespace korva::remessa;

namespace {

// Segment A details carry their amount at 120-134; the lot total sits at 24-41.
class RegrasDeTeste : public RegrasLotesCnab240 {
public:
    std::optional<std::int64_t> ValorDoDetalhe(const QByteArray&, int, const QByteArray& detalhe) const override
    {
        if (detalhe.size() < 14 || detalhe[13] != 'A')
            return 0;
        return NumeroDoCampo(detalhe, 120, 15);
    }
    QList<CampoCnab240> CamposDoTotal(const QByteArray&) const override { return {{24, 18}}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    QList<QByteArray> linhas = bytes.split('\n');
    for (QByteArray& linha : linhas)
        if (linha.endsWith('\r'))
            linha.chop(1);
    const RegrasDeTeste regras;
    (void)ConfereTrailersCnab240(linhas, regras);
    (void)ConfereTrailerPagFor(linhas);
    return 0;
}
