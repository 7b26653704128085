/*
 * Turns the tax elements of NF-e and CT-e items into flat records by walking tables that pair each
 * group name with the fields it carries. The public readers choose the table and the starting
 * node; LeICMS and LeSimples then try the groups in table order, and the first with a filled
 * situation code supplies the whole record through LeCampos. Values stay as the document's text,
 * neither converted nor checked here. When no group matches, the record comes back with its fields
 * empty, so an empty cst marks a tax that was not found.
 */
#include "src/xml_import/LeitoresImpostos.h"

#include <initializer_list>
#include <utility>

namespace korva::xml {

namespace {

// Pairs a member of the result struct with the XML element that fills it. The list owns neither
// its array nor the names, so both must outlive the read.
template <typename Imposto>
using Campos = std::initializer_list<std::pair<QString Imposto::*, const char*>>;

// Writes the listed members and no others: ICMS30 lists only ST fields, so its aliquota, base and
// valor stay empty rather than "0".
template <typename Imposto>
void LeCampos(const FilhosXml& grupo, Imposto& imposto, Campos<Imposto> campos)
{
    for (const auto& [campo, elemento] : campos)
        imposto.*campo = grupo.Texto(elemento);
}

using I = ImpostoICMS;

// Groups of an NF-e item's ICMS, in the order they are tried. The Simples
// Nacional groups carry the CSOSN instead of origin + CST.
struct GrupoICMS {
    const char* nome;
    bool simplesNacional;
    Campos<I> campos;
    bool valoresZerados = false;  // exempt CT-e: rate, base and value are "0"
};

const GrupoICMS kGruposICMSNFe[] = {
    {"ICMS00", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"}}},
    {"ICMS10", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"},
                       {&I::aliquotaSt, "pICMSST"}, {&I::baseSt, "vBCST"}, {&I::valorSt, "vICMSST"},
                       {&I::reducaoBaseSt, "pRedBCST"}}},
    {"ICMS20", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"},
                       {&I::reducaoBase, "pRedBC"}}},
    {"ICMS30", false, {{&I::aliquotaSt, "pICMSST"}, {&I::baseSt, "vBCST"}, {&I::valorSt, "vICMSST"},
                       {&I::reducaoBaseSt, "pRedBCST"}}},
    {"ICMS40", false, {{&I::valorDesonerado, "vICMSDeson"}}},
    {"ICMS51", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"}}},
    {"ICMS60", false, {}},
    {"ICMS70", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"},
                       {&I::aliquotaSt, "pICMSST"}, {&I::baseSt, "vBCST"}, {&I::valorSt, "vICMSST"},
                       {&I::reducaoBase, "pRedBC"}, {&I::reducaoBaseSt, "pRedBCST"}}},
    {"ICMS90", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"},
                       {&I::aliquotaSt, "pICMSST"}, {&I::baseSt, "vBCST"}, {&I::valorSt, "vICMSST"},
                       {&I::reducaoBaseSt, "pRedBCST"}}},
    {"ICMSSN101", true, {{&I::aliquota, "pCredSN"}, {&I::valor, "vCredICMSSN"}}},
    {"ICMSSN102", true, {}},
    {"ICMSSN201", true, {{&I::aliquota, "pCredSN"}, {&I::valor, "vCredICMSSN"}}},
    {"ICMSSN202", true, {}},
    // Retained ST: its base and value are the ST base and value.
    {"ICMSSN500", true, {{&I::baseSt, "vBCSTRet"}, {&I::valorSt, "vICMSSTRet"}}},
    {"ICMSSN900", true, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"},
                         {&I::aliquotaSt, "pICMSST"}, {&I::baseSt, "vBCST"}, {&I::valorSt, "vICMSST"},
                         {&I::reducaoBaseSt, "pRedBCST"}}},
};

// A group may serve several codes, which is why the CST is read from the element and not taken
// from the group name: ICMS45 carries 40, 41 or 51.
const GrupoICMS kGruposICMSCTe[] = {
    {"ICMS00", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"}}},
    {"ICMS20", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"}}},
    {"ICMS45", false, {}, true},
    {"ICMS60", false, {}},
    // The reduction and the presumed credit are not ICMS-ST.
    {"ICMS90", false, {{&I::aliquota, "pICMS"}, {&I::base, "vBC"}, {&I::valor, "vICMS"},
                       {&I::reducaoBase, "pRedBC"}, {&I::valorCredito, "vCred"}}},
};

template <size_t N>
ImpostoICMS LeICMS(const NoXml& icms, const GrupoICMS (&grupos)[N], bool origemNaCst)
{
    ImpostoICMS imposto;
    // The groups and their fields are looked up among children listed once.
    const FilhosXml doIcms(icms);
    for (const GrupoICMS& grupo : grupos) {
        const FilhosXml no(doIcms.Filho(grupo.nome));
        // The code is read before any field, so a group that is passed over leaves nothing behind
        // in the record.
        const QString cst = no.Texto(grupo.simplesNacional ? "CSOSN" : "CST");
        if (cst.isEmpty())
            continue;
        // An NF-e with orig "1" and CST "20" gives "120"; a CSOSN such as "101" and a CT-e's CST
        // stay as written.
        imposto.cst = origemNaCst && !grupo.simplesNacional ? no.Texto("orig") + cst : cst;
        LeCampos(no, imposto, grupo.campos);
        if (grupo.valoresZerados)
            imposto.aliquota = imposto.base = imposto.valor = QStringLiteral("0");
        return imposto;
    }
    return imposto;
}

using S = ImpostoSimples;

struct GrupoSimples {
    const char* nome;
    Campos<S> campos;
};

ImpostoSimples LeSimples(const NoXml& tributo, std::initializer_list<GrupoSimples> grupos)
{
    ImpostoSimples imposto;
    const FilhosXml doTributo(tributo);
    for (const GrupoSimples& grupo : grupos) {
        const FilhosXml no(doTributo.Filho(grupo.nome));
        // Assigned before the test, yet a failed try leaves only an empty cst, so the record
        // returned after the loop is still blank.
        imposto.cst = no.Texto("CST");
        if (imposto.cst.isEmpty())
            continue;
        LeCampos(no, imposto, grupo.campos);
        return imposto;
    }
    return imposto;
}

ImpostoSimples LeContribuicao(const NoXml& tributo, const char* sigla)
{
    // The table below keeps bare pointers into these strings, so they need names that live until
    // LeSimples returns. For "PIS" they give PISAliq, PISNT, PISOutr, PISQtde, pPIS and vPIS.
    const std::string s(sigla);
    const std::string aliq = s + "Aliq", nt = s + "NT", outr = s + "Outr", qtde = s + "Qtde";
    const std::string taxa = "p" + s, valor = "v" + s;
    // The Qtde group is taxed by quantity, not by a percentage of a value, so only its valor is
    // filled.
    return LeSimples(tributo, {
        {aliq.c_str(), {{&S::aliquota, taxa.c_str()}, {&S::base, "vBC"}, {&S::valor, valor.c_str()}}},
        {nt.c_str(), {}},
        {outr.c_str(), {{&S::aliquota, taxa.c_str()}, {&S::base, "vBC"}, {&S::valor, valor.c_str()}}},
        {qtde.c_str(), {{&S::valor, valor.c_str()}}},
    });
}

}  // namespace

ImpostoICMS LeICMSNFe(const NoXml& icms)
{
    return LeICMS(icms, kGruposICMSNFe, true);
}

// Expects the parent imp and steps down to ICMS itself, whereas LeICMSNFe is handed the ICMS
// element.
ImpostoICMS LeICMSCTe(const NoXml& imp)
{
    return LeICMS(imp.Filho("ICMS"), kGruposICMSCTe, false);
}

ImpostoSimples LeIPI(const NoXml& ipi)
{
    return LeSimples(ipi, {
        {"IPINT", {}},
        {"IPITrib", {{&S::aliquota, "pIPI"}, {&S::base, "vBC"}, {&S::valor, "vIPI"}}},
    });
}

ImpostoSimples LePIS(const NoXml& pis)
{
    return LeContribuicao(pis, "PIS");
}

ImpostoSimples LeCOFINS(const NoXml& cofins)
{
    return LeContribuicao(cofins, "COFINS");
}

}  // namespace korva::xml
