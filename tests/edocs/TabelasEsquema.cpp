/*
 * Holds the tables that tie the groups of the NF-e, CT-e and MDF-e schemas to the generated text,
 * along with the schema files each of them needs. A row joins a schema path, a choice of block in
 * the text and a pattern for the field identifiers that belong to the group. The NF-e rows build
 * their patterns with Id, from letters and digits, while the CT-e and MDF-e rows use Numeros, from
 * number ranges. Because identifiers repeat between blocks, a row is only right when its block and
 * its pattern are read together.
 */
#include "tests/edocs/TabelasEsquema.h"

namespace teste_edoc::esquema {

namespace {

// Adds no anchors, so each pattern must bring its own. One with ^ and no $ matches by prefix:
// "^B\\d" takes B02 and also B02a, but not BA02, which falls to the "^BA" row. Letter case is
// ignored.
QRegularExpression Id(const char* padrao)
{
    return QRegularExpression(QString::fromLatin1(padrao), QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

// Builds a pattern that matches a whole number from any of the ranges, both ends included. {{5,
// 7}, {20, 20}} becomes ^(?:rodo_)?(5|6|7|20)$, which takes 6 and rodo_6 but not 66 or 06. A
// single number is written as a range with equal ends, and a range whose start is above its end
// adds nothing. The anchors also mean that a full name like placa_rodo_6 does not match; the text
// tested has to start at rodo_ or at the number. Group 1 captures the number without the prefix.
QRegularExpression Numeros(std::initializer_list<std::pair<int, int>> Faixas)
{
    // A regular expression has no numeric ranges, so each number is spelled out as an alternative.
    // Overlapping ranges only repeat an alternative and do not change what matches.
    QStringList partes;
    for (const auto& [de, ate] : Faixas)
        for (int n = de; n <= ate; ++n)
            partes << QString::number(n);
    // The road modal's numbers carry its word ("placa_rodo_6").
    return QRegularExpression(QStringLiteral("^(?:rodo_)?(") + partes.join(QLatin1Char('|')) + QStringLiteral(")$"),
                              QRegularExpression::CaseInsensitiveOption);
}

// The paths are relative, so the caller supplies the folder that contains nfe-v4_0. The layout
// file comes with the two files of basic types, which keeps the types named by the layout
// resolvable.
QStringList ArquivosNFe()
{
    return {QStringLiteral("nfe-v4_0/leiauteNFe_v4.00.xsd"), QStringLiteral("nfe-v4_0/tiposBasico_v4.00.xsd"),
            QStringLiteral("nfe-v4_0/DFeTiposBasicos_v1.00.xsd")};
}

// The NF-e (and NFC-e) groups by the manual's identifiers: the document's
// own lines hold ide (B), emit (C), dest (E), total (W), transp (X), infAdic
// (Z), exporta (ZA) and infRespTec (ZD); each item block holds prod (I) and
// the taxes (N ICMS, O IPI, Q PIS, S COFINS...); parts hold the rest.
QList<Conferencia> TabelaNFe()
{
    // Many rows share these two selectors, so there the pattern alone separates the groups. The
    // digit after the letter matters: "^N\\d" leaves the NA fields to ICMSUFDest, "^U\\d" leaves
    // the UA fields to impostoDevol, and "^Z\\d" keeps infAdic apart from ZA and ZD. Dropping the
    // \\d would mix those groups.
    const QString doc;
    const QString item = QStringLiteral("ITEM");
    // Some patterns overlap where a group contains another: emit and enderEmit both accept every C
    // field, and transp accepts X03, which transporta accepts too. Others divide one letter: W02
    // to W16 go to ICMSTot, W17 to W22 to ISSQNtot and W23 to W30 to retTrib. Where a pattern ends
    // in $, a suffixed identifier is left out, so Y02a fails "^Y0[2-6]$" while W04a passes the
    // ICMSTot one. Check the neighbouring rows before widening a range.
    return {
        {QStringLiteral("TNFe/infNFe/ide"), Unico(doc), Id("^B\\d")},
        {QStringLiteral("TNFe/infNFe/ide/NFref"), Cada(QStringLiteral("Nref")), Id("^BA")},
        {QStringLiteral("TNFe/infNFe/emit"), Unico(doc), Id("^C\\d")},
        {QStringLiteral("TNFe/infNFe/emit/enderEmit"), Unico(doc), Id("^C\\d")},
        {QStringLiteral("TNFe/infNFe/dest"), Unico(doc), Id("^E\\d")},
        {QStringLiteral("TNFe/infNFe/dest/enderDest"), Unico(doc), Id("^E\\d")},
        {QStringLiteral("TNFe/infNFe/retirada"), Unico(doc), Id("^F\\d")},
        {QStringLiteral("TNFe/infNFe/entrega"), Unico(doc), Id("^G\\d")},
        {QStringLiteral("TNFe/infNFe/autXML"), Cada(QStringLiteral("AUTXML")), Id("^GA")},
        {QStringLiteral("TNFe/infNFe/det/prod"), Cada(item), Id("^I\\d")},
        {QStringLiteral("TNFe/infNFe/det/prod/DI"), Cada(QStringLiteral("DI")), Id("^I(19|2[0-4])")},
        {QStringLiteral("TNFe/infNFe/det/prod/DI/adi"), Cada(QStringLiteral("ADI")), Id("^I2[5-9]")},
        {QStringLiteral("TNFe/infNFe/det/prod/detExport"), Cada(QStringLiteral("detExport")), Id("^I5[01]$")},
        {QStringLiteral("TNFe/infNFe/det/prod/detExport/exportInd"), Cada(QStringLiteral("ExportInd")),
         Id("^I5[2-5]$")},
        {QStringLiteral("TNFe/infNFe/det/prod/comb"), CadaCom(item, QStringLiteral("LA18")), Id("^LA")},
        {QStringLiteral("TNFe/infNFe/det/prod/comb/origComb"), Cada(QStringLiteral("LA18")), Id("^LA(1[89]|2[01])")},
        {QStringLiteral("TNFe/infNFe/det/imposto/ICMS"), Cada(item), Id("^N\\d")},
        {QStringLiteral("TNFe/infNFe/det/imposto/IPI"), Cada(item), Id("^O")},
        {QStringLiteral("TNFe/infNFe/det/imposto/II"), Cada(item), Id("^P")},
        {QStringLiteral("TNFe/infNFe/det/imposto/PIS"), Cada(item), Id("^Q")},
        {QStringLiteral("TNFe/infNFe/det/imposto/PISST"), Cada(item), Id("^R")},
        {QStringLiteral("TNFe/infNFe/det/imposto/COFINS"), Cada(item), Id("^S")},
        {QStringLiteral("TNFe/infNFe/det/imposto/COFINSST"), Cada(item), Id("^T")},
        {QStringLiteral("TNFe/infNFe/det/imposto/ICMSUFDest"), Cada(item), Id("^NA")},
        {QStringLiteral("TNFe/infNFe/det/imposto/ISSQN"), Cada(item), Id("^U\\d")},
        {QStringLiteral("TNFe/infNFe/det/impostoDevol"), Cada(item), Id("^UA")},
        {QStringLiteral("TNFe/infNFe/total/ICMSTot"), Unico(doc), Id("^W(0[2-9]|1[0-6])")},
        {QStringLiteral("TNFe/infNFe/total/ISSQNtot"), Unico(doc), Id("^W(1[7-9]|2[0-2])")},
        {QStringLiteral("TNFe/infNFe/total/retTrib"), Unico(doc), Id("^W(2[3-9]|30)")},
        {QStringLiteral("TNFe/infNFe/transp"), Unico(doc), Id("^X\\d")},
        {QStringLiteral("TNFe/infNFe/transp/transporta"), Unico(doc), Id("^X(0[3-9]|10)$")},
        {QStringLiteral("TNFe/infNFe/transp/veicTransp"), Unico(doc), Id("^X(1[89]|2[01])$")},
        {QStringLiteral("TNFe/infNFe/cobr/fat"), Cada(QStringLiteral("COBRANCA")), Id("^Y0[2-6]$")},
        {QStringLiteral("TNFe/infNFe/cobr/dup"), Cada(QStringLiteral("COBRANCA")), Id("^Y(0[7-9]|10)$")},
        {QStringLiteral("TNFe/infNFe/pag/detPag"), Cada(QStringLiteral("YA")), Id("^YA")},
        {QStringLiteral("TNFe/infNFe/pag/detPag/card"), Cada(QStringLiteral("YA")), Id("^YA0[4-8]")},
        {QStringLiteral("TNFe/infNFe/infIntermed"), Cada(QStringLiteral("YB")), Id("^YB")},
        {QStringLiteral("TNFe/infNFe/infAdic"), Unico(doc), Id("^Z\\d")},
        {QStringLiteral("TNFe/infNFe/infAdic/obsCont"), Unico(doc), Id("^Z0[4-6]$")},
        {QStringLiteral("TNFe/infNFe/exporta"), Unico(doc), Id("^ZA")},
        {QStringLiteral("TNFe/infNFe/infRespTec"), Unico(doc), Id("^ZD")},
    };
}

// The road modal has a schema file of its own, which is why it is listed beside the general types
// and why its row in TabelaCTe starts at "rodo" and not under TCTe.
QStringList ArquivosCTe()
{
    return {QStringLiteral("cte-v4_0/cteTiposBasico_v4.00.xsd"), QStringLiteral("cte-v4_0/tiposGeralCTe_v4.00.xsd"),
            QStringLiteral("cte-v4_0/DFeTiposBasicos_v1.00.xsd"), QStringLiteral("cte-v4_0/cteModalRodoviario_v4.00.xsd")};
}

// The CT-e main block ("incluirCTe") holds the groups in the order of its
// field numbers; the repeated groups are blocks of their own.
QList<Conferencia> TabelaCTe()
{
    // One selector serves every group written in the main block, so those rows differ only by
    // their numbers.
    const QString cte = QStringLiteral("CTe");
    // The same numbers can serve several blocks. infNF and infNFe both take 130 to 160 and 605,
    // and infOutros starts at 159, so field 160 fits three rows and only the block tells them
    // apart. Within the main block, ide's 5 to 55 includes the 46 to 55 of enderToma, a group
    // nested in it, whereas rem stops at 117 and enderReme starts at 119. The path and the block
    // name are separate spellings, as in infCteComp and infCTeComp, so one must not be copied over
    // the other.
    return {
        {QStringLiteral("TCTe/infCte/ide"), Unico(cte), Numeros({{5, 55}, {601, 603}, {672, 674}, {1406, 1406}})},
        {QStringLiteral("TCTe/infCte/ide/toma4/enderToma"), Unico(cte), Numeros({{46, 55}})},
        {QStringLiteral("TCTe/infCte/compl/ObsCont"), Cada(QStringLiteral("ObsCont")), Numeros({{89, 90}})},
        {QStringLiteral("TCTe/infCte/emit"), Unico(cte), Numeros({{95, 98}, {1573, 1573}})},
        {QStringLiteral("TCTe/infCte/emit/enderEmit"), Unico(cte), Numeros({{100, 110}})},
        {QStringLiteral("TCTe/infCte/rem"), Unico(cte), Numeros({{112, 117}, {604, 604}})},
        {QStringLiteral("TCTe/infCte/rem/enderReme"), Unico(cte), Numeros({{119, 128}})},
        {QStringLiteral("TCTe/infCte/exped"), Unico(cte), Numeros({{165, 169}})},
        {QStringLiteral("TCTe/infCte/exped/enderExped"), Unico(cte), Numeros({{171, 180}})},
        {QStringLiteral("TCTe/infCte/receb"), Unico(cte), Numeros({{182, 186}})},
        {QStringLiteral("TCTe/infCte/receb/enderReceb"), Unico(cte), Numeros({{188, 197}})},
        {QStringLiteral("TCTe/infCte/dest"), Unico(cte), Numeros({{199, 204}, {608, 608}})},
        {QStringLiteral("TCTe/infCte/dest/enderDest"), Unico(cte), Numeros({{206, 215}})},
        {QStringLiteral("TCTe/infCte/vPrest"), Unico(cte), Numeros({{228, 229}})},
        {QStringLiteral("TCTe/infCte/vPrest/Comp"), Cada(QStringLiteral("Comp")), Numeros({{231, 232}})},
        {QStringLiteral("TCTe/infCte/imp/ICMS"), Unico(cte), Numeros({{522, 531}, {609, 635}})},
        {QStringLiteral("TCTe/infCte/imp/ICMSUFFim"), Unico(cte), Numeros({{676, 683}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/infCarga"), Unico(cte), Numeros({{271, 272}, {671, 671}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/infCarga/infQ"), Cada(QStringLiteral("infQ")), Numeros({{274, 276}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/infDoc/infNF"), Cada(QStringLiteral("InfNF")), Numeros({{130, 160}, {605, 605}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/infDoc/infNFe"), Cada(QStringLiteral("InfNFe")), Numeros({{130, 160}, {605, 605}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/infDoc/infOutros"), Cada(QStringLiteral("InfOutros")),
         Numeros({{159, 163}, {801, 801}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/docAnt/emiDocAnt"), Cada(QStringLiteral("emiDocAnt")),
         Numeros({{284, 288}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/docAnt/emiDocAnt/idDocAnt/idDocAntEle"),
         Cada(QStringLiteral("idDocAntEle")), Numeros({{1410, 1410}})},
        {QStringLiteral("TCTe/infCte/infCTeNorm/cobr/fat"), Unico(cte), Numeros({{637, 640}})},
        {QStringLiteral("TCTe/infCte/infCteComp"), Cada(QStringLiteral("infCTeComp")), Numeros({{1414, 1414}})},
        {QStringLiteral("TCTe/infCte/infRespTec"), Unico(cte), Numeros({{471, 476}})},
        {QStringLiteral("rodo"), Unico(cte), Numeros({{305, 307}, {1001, 1001}})},
    };
}

// As with the CT-e, the modal's schema is a separate file, and the rows whose path starts at
// "rodo" depend on it.
QStringList ArquivosMDFe()
{
    return {QStringLiteral("mdfe-v3_0/mdfeTiposBasico_v3.00.xsd"), QStringLiteral("mdfe-v3_0/tiposGeralMDFe_v3.00.xsd"),
            QStringLiteral("mdfe-v3_0/mdfeModalRodoviario_v3.00.xsd")};
}

// The MDF-e header block ("incluirenviMDFe") and the road modal's "Rodo"
// block by the manager's numbers; every repeated group is a block.
QList<Conferencia> TabelaMDFe()
{
    // Header groups and road groups need different selectors because their numbers collide: 5 lies
    // in the range of ide and in that of veicTracao, and 28 in those of emit and the traction
    // vehicle's prop.
    const QString cab = QStringLiteral("enviMDFe");
    const QString rodo = QStringLiteral("Rodo");
    // Nested groups written in their parent's block reuse its selector. infBanc reads from the
    // infPag block, and its 191 to 193 and 215 also lie within infPag's own ranges, so a field
    // there can fit both rows. prop of a trailer reads from the veicReboque block but with numbers
    // of its own, 22 and 37 to 42, against 16 to 20 and 43 to 44 for the trailer. Comp and
    // infPrazo have blocks of their own although their paths lie under infPag. A new group
    // therefore needs the block where its fields are written, not the one its path suggests.
    return {
        {QStringLiteral("TMDFe/infMDFe/ide"), Unico(cab), Numeros({{5, 20}})},
        {QStringLiteral("TMDFe/infMDFe/ide/infMunCarrega"), Cada(QStringLiteral("infMunCarrega")),
         Numeros({{21, 22}})},
        {QStringLiteral("TMDFe/infMDFe/ide/infPercurso"), Cada(QStringLiteral("infPercurso")), Numeros({{24, 24}})},
        {QStringLiteral("TMDFe/infMDFe/emit"), Unico(cab), Numeros({{26, 29}})},
        {QStringLiteral("TMDFe/infMDFe/emit/enderEmit"), Unico(cab), Numeros({{31, 40}})},
        {QStringLiteral("TMDFe/infMDFe/infDoc/infMunDescarga"), Cada(QStringLiteral("infMunDescarga")),
         Numeros({{46, 47}})},
        {QStringLiteral("TMDFe/infMDFe/infDoc/infMunDescarga/infCTe"), Cada(QStringLiteral("infCTe")),
         Numeros({{49, 50}})},
        {QStringLiteral("TMDFe/infMDFe/infDoc/infMunDescarga/infNFe"), Cada(QStringLiteral("infNFe")),
         Numeros({{58, 59}})},
        {QStringLiteral("TMDFe/infMDFe/seg/infResp"), Cada(QStringLiteral("seg")), Numeros({{153, 155}})},
        {QStringLiteral("TMDFe/infMDFe/seg/infSeg"), Cada(QStringLiteral("seg")), Numeros({{156, 157}})},
        {QStringLiteral("TMDFe/infMDFe/prodPred"), Unico(cab), Numeros({{200, 203}})},
        {QStringLiteral("TMDFe/infMDFe/prodPred/infLotacao/infLocalCarrega"), Unico(cab), Numeros({{204, 206}})},
        {QStringLiteral("TMDFe/infMDFe/prodPred/infLotacao/infLocalDescarrega"), Unico(cab), Numeros({{207, 209}})},
        {QStringLiteral("TMDFe/infMDFe/tot"), Unico(cab), Numeros({{69, 75}})},
        {QStringLiteral("TMDFe/infMDFe/lacres"), Cada(QStringLiteral("lacres")), Numeros({{77, 77}})},
        {QStringLiteral("TMDFe/infMDFe/infAdic"), Unico(cab), Numeros({{79, 80}})},
        {QStringLiteral("TMDFe/infMDFe/infRespTec"), Unico(cab), Numeros({{179, 184}})},
        {QStringLiteral("rodo/infANTT/infCIOT"), Cada(QStringLiteral("INFCIOT")), Numeros({{3, 3}, {161, 161}})},
        {QStringLiteral("rodo/infANTT/valePed/disp"), Cada(QStringLiteral("disp")),
         Numeros({{25, 27}, {71, 71}, {212, 212}})},
        {QStringLiteral("rodo/infANTT/infContratante"), Cada(QStringLiteral("INFCONTRATANTE")),
         Numeros({{172, 173}, {210, 211}, {219, 220}})},
        {QStringLiteral("rodo/infANTT/infPag"), Cada(QStringLiteral("infPag")), Numeros({{185, 193}, {214, 218}})},
        {QStringLiteral("rodo/infANTT/infPag/Comp"), Cada(QStringLiteral("Comp")), Numeros({{194, 196}})},
        {QStringLiteral("rodo/infANTT/infPag/infPrazo"), Cada(QStringLiteral("infPrazo")), Numeros({{197, 199}})},
        {QStringLiteral("rodo/infANTT/infPag/infBanc"), Cada(QStringLiteral("infPag")),
         Numeros({{191, 193}, {215, 215}})},
        {QStringLiteral("rodo/veicTracao"), Unico(rodo), Numeros({{5, 9}, {34, 36}})},
        {QStringLiteral("rodo/veicTracao/prop"), Unico(rodo), Numeros({{11, 11}, {28, 33}})},
        {QStringLiteral("rodo/veicTracao/condutor"), Cada(QStringLiteral("condutor")), Numeros({{13, 14}})},
        {QStringLiteral("rodo/veicReboque"), Cada(QStringLiteral("veicReboque")), Numeros({{16, 20}, {43, 44}})},
        {QStringLiteral("rodo/veicReboque/prop"), Cada(QStringLiteral("veicReboque")),
         Numeros({{22, 22}, {37, 42}})},
    };
}

}  // namespace teste_edoc::esquema
