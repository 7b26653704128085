/*
 * Maps a payment modality to the segment writers of its items, the tag of its lot trailer and the
 * place of its amount. A caller looks the modality up in a fixed table, runs the writers in order,
 * and passes the row's tag to the two trailer functions, which must branch alike so that the total
 * is looked for where the trailer carries it.
 */
#include "src/bankfiles/remessa/DespachoItau.h"

#include "src/bankfiles/remessa/RegistrosTributosItau.h"

#include <array>

namespace korva::remessa::itau {

namespace {

constexpr EscritorRegistro kCredito[] = {SegmentoA, SegmentoB};
constexpr EscritorRegistro kPixQrCode[] = {SegmentoA, SegmentoB, SegmentoJ, SegmentoJ52Pix};
constexpr EscritorRegistro kBoleto[] = {SegmentoJ, SegmentoJ52Sacador, SegmentoB};
constexpr EscritorRegistro kBarras[] = {SegmentoO};
constexpr EscritorRegistro kGps[] = {SegmentoNGps, SegmentoBTributo};
constexpr EscritorRegistro kDarf[] = {SegmentoNDarf, SegmentoBTributo};
constexpr EscritorRegistro kDarfSimples[] = {SegmentoNDarfSimples, SegmentoBTributo};
constexpr EscritorRegistro kGare[] = {SegmentoNGare, SegmentoBTributo};
constexpr EscritorRegistro kVeiculo[] = {SegmentoNVeiculo, SegmentoBTributo};

// Start position and width. The amount sits in the first record of the item in all rows below,
// hence the 0 for RegistroDoValor.
constexpr CampoCnab240 kValorA{120, 15};
constexpr CampoCnab240 kValorJ{153, 15};
constexpr CampoCnab240 kValorO{107, 15};

constexpr DespachoModalidade Credito(std::string_view modalidade)
{
    return {modalidade, kCredito, "AB", true, false, false, 0, kValorA};
}

constexpr DespachoModalidade Boleto(std::string_view modalidade)
{
    return {modalidade, kBoleto, "J52", false, false, false, 0, kValorJ};
}

constexpr DespachoModalidade Barras(std::string_view modalidade)
{
    return {modalidade, kBarras, "O", false, false, false, 0, kValorO};
}

constexpr DespachoModalidade Tributo(std::string_view modalidade, std::span<const EscritorRegistro> registros,
                                     std::string_view etiqueta, CampoCnab240 valor, bool somaDeducoes = false)
{
    return {modalidade, registros, etiqueta, false, true, somaDeducoes, 0, valor};
}

// The spans point at the arrays above, which live as long as the program. Modalities 25 and 27
// write the same records and differ in one flag: 25 also adds its deductions to the lot.
const std::array kDespacho = {
    Credito("01"), Credito("02"), Credito("03"), Credito("05"), Credito("06"), Credito("07"),
    Credito("10"), Credito("41"), Credito("43"), Credito("60"), Credito("45"),
    DespachoModalidade{"47", kPixQrCode, "J52", true, false, false, 0, kValorA},
    Boleto("30"), Boleto("31"),
    Barras("13"), Barras("19"), Barras("28"),
    Tributo("17", kGps, "N1", {86, 14}),
    Tributo("16", kDarf, "N2", {106, 14}),
    Tributo("18", kDarfSimples, "N3", {106, 14}),
    Tributo("22", kGare, "N5", {125, 14}),
    Tributo("25", kVeiculo, "N_IPVA_DPVAT", {67, 14}, true),
    Tributo("27", kVeiculo, "N_IPVA_DPVAT", {67, 14}),
};

bool DeTributos(std::string_view etiqueta) { return etiqueta.starts_with('N'); }

}  // namespace

const DespachoModalidade* DespachoDaModalidade(QStringView modalidade)
{
    for (const auto& despacho : kDespacho) {
        // The match is exact, so "1" or " 01" finds no row.
        if (modalidade == QLatin1StringView(despacho.Modalidade.data(), qsizetype(despacho.Modalidade.size())))
            return &despacho;
    }
    return nullptr;
}

QString TrailerLote(std::string_view etiqueta, const TotaisLote& totais)
{
    if (etiqueta == "O")
        return TrailerLoteBarras(totais);
    if (etiqueta == "N1")
        return TrailerLoteTributos(totais, FormaTrailerTributos::RepeteTotal);
    if (etiqueta == "N_IPVA_DPVAT")
        return TrailerLoteTributos(totais, FormaTrailerTributos::Veiculos);
    // N1 and N_IPVA_DPVAT also start with N and must be tested before this prefix. N2, N3 and N5
    // get here.
    if (DeTributos(etiqueta))
        return TrailerLoteTributos(totais, FormaTrailerTributos::Zeros);
    // Takes the AB and J52 tags, and a tag not known above.
    return TrailerLoteCredito(totais);
}

QList<CampoCnab240> CamposDoTotal(std::string_view etiqueta)
{
    if (etiqueta == "O")
        return {{24, 18}, {42, 15}};
    // The fields are start and width: 24 + 14 = 38, so the first two adjoin. The vehicle tag falls
    // to the next case with the other taxes.
    if (etiqueta == "N1")
        return {{24, 14}, {38, 14}, {66, 14}};
    if (DeTributos(etiqueta))
        return {{24, 14}, {66, 14}};
    return {{24, 18}};
}

}  // namespace korva::remessa::itau
