/*
 * Implements the lot rules as data: a table from segment letter to amount field, one total field
 * and a list of modalities whose total is not compared. The two functions at the end fill it in
 * for their banks and return instances that live as long as the program.
 */
#include "src/bankfiles/remessa/TrailersPorSegmento.h"

namespace korva::remessa {

RegrasPorSegmento::RegrasPorSegmento(std::initializer_list<ValorDoSegmento> valores, CampoCnab240 totalDoLote,
                                     std::initializer_list<const char*> modalidadesSemTotal)
    : valores_(valores), totalDoLote_(totalDoLote)
{
    for (const char* modalidade : modalidadesSemTotal)
        modalidadesSemTotal_.emplace_back(modalidade);
}

std::optional<std::int64_t> RegrasPorSegmento::ValorDoDetalhe(const QByteArray&, int, const QByteArray& detalhe) const
{
    // Positions 14 and 15 are both needed below. A shorter line returns none, not 0, so the lot's
    // total is reported wherever it is compared.
    if (detalhe.size() < 15)
        return std::nullopt;
    const char letra = detalhe[13];
    // The J-52 shares its letter with the J, so it must be sorted out before the table is
    // searched.
    if (letra == 'J' && detalhe[14] == ' ')
        return 0;
    // The first entry for a letter wins, and a letter without an entry adds 0.
    for (const ValorDoSegmento& valor : valores_) {
        if (valor.Letra == letra)
            return NumeroDoCampo(detalhe, valor.Campo.Inicio, valor.Campo.Tamanho);
    }
    return 0;
}

QList<CampoCnab240> RegrasPorSegmento::CamposDoTotal(const QByteArray& headerLote) const
{
    const QByteArray modalidade = headerLote.mid(11, 2);
    for (const QByteArray& semTotal : modalidadesSemTotal_) {
        // With no field to compare, the lot's sum is ignored, while its record count is still
        // checked.
        if (modalidade == semTotal)
            return {};
    }
    return {totalDoLote_};
}

const RegrasLotesCnab240& RegrasLotesSantander()
{
    // A segment I carries only the computed value, so its lot total (the
    // gross amounts) cannot be read back.
    static const RegrasPorSegmento regras(
        {{'A', {120, 15}}, {'J', {153, 15}}, {'N', {96, 15}}, {'O', {108, 15}}}, {24, 18}, {"35"});
    return regras;
}

const RegrasLotesCnab240& RegrasLotesReal()
{
    // The J is read at 100-114 here, against 153-167 for Santander. No modality is exempt, so
    // every lot's total is compared.
    static const RegrasPorSegmento regras({{'A', {120, 15}}, {'J', {100, 15}}, {'N', {96, 15}}, {'O', {108, 15}}},
                                          {24, 18});
    return regras;
}

}  // namespace korva::remessa
