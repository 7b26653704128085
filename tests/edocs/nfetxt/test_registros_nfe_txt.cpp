// The NF-e TXT records of one invoice and the generator's window-free rules.
#include "src/edocs/nfetxt/RegistrosNFeTXT.h"
#include "src/edocs/nfetxt/RegrasGeradorNFeTXT.h"

#include <gtest/gtest.h>

using namespace korva::edoc::nfetxt;

namespace {

const QString CR = QString(QChar(13));

// A complete header that the tests copy and alter. A single space stands for a field without a
// value and is written as it is, giving "| |". Some values steer the layout: TAG_E02_03 picks the
// record E03, and CPF_CNPJ_TRANS already contains its own record tag.
QVariantMap cabecalhoES()
{
    return QVariantMap{
        {"VERSAO", "1.10"}, {"ID", "NFe35261200000000000191550010000001231000001239"},
        {"CUF", "35"}, {"CNF", "000000123"}, {"NATOP", "Compra para industrialização"}, {"INDPAG", "0"},
        {"MOD", "55"}, {"SERIE", "1"}, {"NNF", "123"}, {"DEMI", "2026-12-01"}, {"DSAIENT", "2026-12-02"},
        {"TPNF", "0"}, {"CMUNFG", "3550308"}, {"TPIMP", "1"}, {"TPEMIS", "1"}, {"CDV", "9"}, {"TPAMB", "2"},
        {"FINNFE", "1"}, {"PROCEMI", "3"}, {"VERPROC", "2.0"},
        {"XNOME", "Frigorífico Exemplo"}, {"XFANT", "Exemplo"}, {"IE", "123456"}, {"IEST", " "}, {"IM", " "},
        {"CNAE", " "}, {"CNPJ", "00000000000191"},
        {"XLGR", "Rua A"}, {"NRO", "10"}, {"XCPL", " "}, {"XBAIRRO", "Centro"}, {"CMUN", "3550308"},
        {"XMUN", "São Paulo"}, {"UF", "SP"}, {"CEP", "01000000"}, {"CPAIS", "1058"}, {"XPAIS", "BRASIL"},
        {"FONE", "1133334444"},
        {"XNOMEDEST", "Fornecedor X"}, {"IEDEST", "ISENTO"}, {"ISUF", " "}, {"TAG_E02_03", "03"},
        {"CNPJDEST", "12345678901"},
        {"XLGRDEST", "Sítio"}, {"NRODEST", "SN"}, {"XCPLDEST", " "}, {"XBAIRRODEST", "Rural"},
        {"CMUNDEST", "3550308"}, {"XMUNDEST", "São Paulo"}, {"UFDEST", "SP"}, {"CEPDEST", "01000001"},
        {"CPAISDEST", "1058"}, {"XPAISDEST", "BRASIL"}, {"FONEDEST", " "},
        {"VBC_ICMS", "0.00"}, {"VICMS", "0.00"}, {"VBCST_ICMS", "0.00"}, {"VST", "0.00"}, {"VPROD", "100.00"},
        {"VFRETE", " "}, {"VSEG", " "}, {"VDESC", "0.00"}, {"VII", " "}, {"VIPI", "0.00"}, {"VPIS", "0.00"},
        {"VCOFINS", "0.00"}, {"VOUTRO", "0.00"}, {"VNF", "100.00"},
        {"MODFRETE", "1"}, {"XNOME_TRANS", " "}, {"IE_TRANS", " "}, {"XENDER_TRANS", " "}, {"UF_TRANS", " "},
        {"XMUN_TRANS", " "}, {"CPF_CNPJ_TRANS", "X05|"}, {"PLACA", " "}, {"UF_PLACA", " "}, {"RNTC", " "},
        {"QVOL", "3"}, {"ESP", "CX"}, {"MARCA", " "}, {"NVOL", " "}, {"PESOL", " "}, {"PESOB", " "},
        {"INFADFISCO", " "}, {"INFCPL", "Obs"}, {"SEQUENCIAL_ROMANEIO", "77"}};
}

// One item whose amounts stay fixed while the situation codes vary. The tags are given apart from
// the codes: tagN "06" yields the line N06, and tagQ serves both the PIS group Q and the COFINS
// group S. A caller must therefore choose a tag that suits the code.
QVariantMap itemES(const QVariant& cst, const QVariant& cstPis, const QVariant& cstCofins,
                   const QVariant& cstIpi, const QString& tagN, const QString& tagQ)
{
    return QVariantMap{
        {"nItem", "1"}, {"infAdProd", " "}, {"cProd", "55"}, {"cEAN", " "}, {"xProd", "Sal grosso"},
        {"NCM", "25010090"}, {"EX_TIPI", " "}, {"genero", " "}, {"CFOP", "1101"}, {"uCom", "KG"},
        {"qCom", "10.0000"}, {"vUnCom", "10.0000"}, {"vProd", "100.00"}, {"cEANtrib", " "}, {"uTrib", "KG"},
        {"qTrib", "10.0000"}, {"vUnTrib", "10.0000"}, {"vFrete", " "}, {"vSeg", " "}, {"vDesc", " "},
        {"TAG_N", tagN}, {"orig", "0"}, {"CST", cst}, {"modBC", "3"}, {"vBC", "100.00"}, {"pICMS", "12.00"},
        {"vICMS", "12.00"}, {"modBCST", "3"}, {"pMVast", " "}, {"pRedBCST", " "}, {"vBCST", "0.00"},
        {"pICMSST", "0.00"}, {"vICMSST", "0.00"}, {"pRedBC", " "},
        {"CRIA_TAG_O", "SIM"}, {"clEnq", " "}, {"CNPJProd", " "}, {"cSelo", " "}, {"qSelo", " "},
        {"cEnq", "999"}, {"TAG_O07_O08", "08"}, {"CST_IPI", cstIpi}, {"vIPI", "0.00"}, {"vBCIPI", "0.00"},
        {"pIPI", "0.00"},
        {"TAG_Q", tagQ}, {"CST_PIS", cstPis}, {"vBC_PIS", "100.00"}, {"pPIS", "1.65"}, {"vPIS", "1.65"},
        {"qBCProd", "10.0000"}, {"vAliqProd", "1.6500"},
        {"TAG_S", tagQ}, {"CST_CONFINS", cstCofins}, {"vBC_COFINS", "100.00"}, {"pCOFINS", "7.60"},
        {"vCOFINS", "7.60"}, {"qBCProd_COFINS", "10.0000"}, {"vAliqProd_COFINS", "7.6000"}};
}

}  // namespace

// Pins the whole text of one invoice, so a change in the order of records, in the blanks or in the
// line ends shows here first.
TEST(RegistrosNFeTXT, NotaESCompletaComFimDeLinhaCR)
{
    NotaTXT nota;
    nota.tipo = "ES";
    nota.cabecalho = cabecalhoES();
    // The number in record B is taken from this field and not from the header's NNF.
    nota.numero = 123;
    nota.itens << itemES("40", "07", "07", "52", "06", "04");
    // Appended directly to INFCPL in record Z, so the space belongs to this text.
    nota.informacaoExtra = " extra";
    const TextoNotaTXT t = EscreveNotaTXT(nota);
    // Accents are removed on the way: "Frigorífico" becomes "Frigorifico" and "São Paulo" becomes
    // "Sao Paulo". The transport line is "X05||" because the header value "X05|" is followed by
    // the usual closing bar.
    const QString esperado = QStringLiteral(
        "A|1.10|NFe35261200000000000191550010000001231000001239|\r"
        "B|35|000000123|Compra para industrializacao|0|55|1|123|2026-12-01|2026-12-02|0|3550308|1|1|9|2|1|3|2.0|\r"
        "C|Frigorifico Exemplo|Exemplo|123456| | | |\r"
        "C02|00000000000191|\r"
        "C05|Rua A|10| |Centro|3550308|Sao Paulo|SP|01000000|1058|BRASIL|1133334444|\r"
        "E|Fornecedor X|ISENTO| |\r"
        "E03|12345678901|\r"
        "E05|Sitio|SN| |Rural|3550308|Sao Paulo|SP|01000001|1058|BRASIL| |\r"
        "H|1| |\r"
        "I|55| |Sal grosso|25010090| | |1101|KG|10.0000|10.0000|100.00| |KG|10.0000|10.0000| | | |\r"
        "M|\r"
        "N|\r"
        "N06|0|40|\r"
        "O| | | | |999|\r"
        "O08|52|\r"
        "Q|\r"
        "Q04|07|\r"
        "S|\r"
        "S04|07|\r"
        "W|\r"
        "W02|0.00|0.00|0.00|0.00|100.00| | |0.00| |0.00|0.00|0.00|0.00|100.00|\r"
        "X|1|\r"
        "X03| | | | | |\r"
        "X05||\r"
        "X18| | | |\r"
        "X26|3|CX| | | | |\r"
        "Z| |Obs extra|\r");
    EXPECT_EQ(t.texto, esperado);
    // The header does have a SEQUENCIAL_ROMANEIO, but type "ES" makes no file name suffix from it.
    EXPECT_TRUE(t.sufixo.isEmpty());
    EXPECT_FALSE(t.texto.contains(QChar(10)));
    // Storing puts a heading with the count 1 before the text and changes nothing else.
    EXPECT_EQ(TextoArmazenado(t.texto), "NOTA FISCAL|1|\r" + esperado);
}

TEST(RegistrosNFeTXT, GruposICMSPorSituacao)
{
    // The code decides which fields follow the origin: 00 gives the base, rate and value; 20 and
    // 51 add a blank field before the base; 30 has only the substitution amounts; 41 and 50 have
    // none.
    const struct {
        const char* cst;
        const char* linha;
    } casos[] = {
        {"00", "N02|0|00|3|100.00|12.00|12.00|"},
        {"10", "N03|0|10|3|100.00|12.00|12.00|3| | |0.00|0.00|0.00|"},
        {"20", "N02|0|20|3| |100.00|12.00|12.00|"},
        {"30", "N02|0|30|3| | |0.00|0.00|0.00|"},
        {"41", "N02|0|41|"},
        {"50", "N02|0|50|"},
        {"51", "N02|0|51|3| |100.00|12.00|12.00|"},
        {"60", "N02|0|60|0.00|0.00|"},
        {"90", "N02|0|90|3| |100.00|12.00|12.00|3| | |0.00|0.00|0.00|"},
        // Unknown situation: the group line is ended, nothing merges into it.
        {"77", "N02|0|"},
    };
    for (const auto& c : casos) {
        NotaTXT nota;
        nota.tipo = "ES";
        nota.cabecalho = cabecalhoES();
        // Only code 10 is given the tag 03 here; the others share 02, since the line name comes
        // from the item and not from the code.
        nota.itens << itemES(c.cst, "07", "07", "52", c.cst == QLatin1String("10") ? "03" : "02", "04");
        const QString texto = EscreveNotaTXT(nota).texto;
        // Fixing "N|" before and "O|" after the line proves that the group is exactly one line,
        // with no field left over.
        EXPECT_TRUE(texto.contains("N|\r" + QString(c.linha) + "\rO|")) << c.cst << "\n" << texto.toStdString();
    }
}

TEST(RegistrosNFeTXT, GruposPISCOFINSEIPI)
{
    // Code 01 writes base and percentage, 03 quantity and rate per unit, 07 the code alone, and 99
    // the value with a second line Q07 for base and percentage. The R records repeat the PIS
    // amounts and are left out for 07; COFINS has no such records.
    const struct {
        const char* cst;
        const char* pis;     // from "Q|" to "S|"
    } casos[] = {
        {"01", "Q|\rQ02|01|100.00|1.65|1.65|\rR|1.65|\rR02|100.00|1.65|\rS|\rS02|01|100.00|7.60|7.60|\r"},
        {"03", "Q|\rQ02|03|10.0000|1.6500|1.65|\rR|1.65|\rR02|100.00|1.65|\rS|\rS02|03|10.0000|7.6000|7.60|\r"},
        {"07", "Q|\rQ02|07|\rS|\rS02|07|\r"},
        {"99", "Q|\rQ02|99|1.65|\rQ07|100.00|1.65|\rR|1.65|\rR02|100.00|1.65|\rS|\rS02|99|7.60|\rS07|100.00|7.60|\r"},
        // Unknown situation: the group line is ended, R still follows.
        {"49", "Q|\rQ02|\rR|1.65|\rR02|100.00|1.65|\rS|\rS02|\r"},
    };
    for (const auto& c : casos) {
        NotaTXT nota;
        nota.tipo = "ES";
        nota.cabecalho = cabecalhoES();
        // PIS and COFINS get the same code, so one row of the table checks both groups.
        nota.itens << itemES("40", c.cst, c.cst, "50", "06", "02");
        const QString texto = EscreveNotaTXT(nota).texto;
        // The "W|" at the end shows that the totals follow the last COFINS line directly.
        EXPECT_TRUE(texto.contains(QString(c.pis) + "W|\r")) << c.cst << "\n" << texto.toStdString();
        // IPI code 50 writes the value and a second line O10 with base and rate, while 52 in the
        // full invoice writes the code alone.
        EXPECT_TRUE(texto.contains("O08|50|0.00|\rO10|0.00|0.00|\rQ|"));
    }
    QVariantMap semO = itemES("40", "07", "07", "52", "06", "04");
    // Any item without "SIM" here should go straight from the ICMS lines to group Q; "NAO" is the
    // value tried.
    semO["CRIA_TAG_O"] = "NAO";
    NotaTXT nota;
    nota.tipo = "ES";
    nota.cabecalho = cabecalhoES();
    nota.itens << semO;
    EXPECT_TRUE(EscreveNotaTXT(nota).texto.contains("N06|0|40|\rQ|\r"));
}

TEST(RegistrosNFeTXT, ReferenciasTitulosEntregaPorTipo)
{
    // One invoice carries references, a title, a delivery place and a seal number, and is then
    // written as three types. What is missing from a text is thus missing because of the type and
    // not for lack of data.
    NotaTXT nota;
    nota.cabecalho = cabecalhoES();
    nota.cabecalho["sequencial_local_entrega"] = "5";
    nota.cabecalho["CNPJentr"] = "1";
    nota.cabecalho["nLacre"] = "L9";
    nota.cabecalho["IE_TRANS"] = "ISENTO";
    // A refNFe of blanks only counts as absent, so this reference is written field by field as
    // B14; the next one has a key and becomes B13.
    nota.referenciadas << QVariantMap{{"refNFe", "   "}, {"cUF", "35"}, {"AAMM", "2611"}, {"CNPJ", "191"},
                                      {"mod", "01"}, {"serie", "1"}, {"nNF", "9"}}
                       << QVariantMap{{"refNFe", "3526"}};
    nota.titulos << QVariantMap{{"NFAT", "123"}, {"VOrig", "10.00"}, {"VDesc", " "}, {"VLiq", "10.00"},
                                {"NDup", "1"}, {"DVenc", "2026-12-30"}, {"VDup", "10.00"}};

    nota.tipo = "A";
    QString t = EscreveNotaTXT(nota).texto;
    // The number is 0 although NNF holds 123, because nota.numero was not set.
    EXPECT_TRUE(t.contains("B|35|000000123|Compra para industrializacao|0|55|1|0|"));
    // References stand between record B and the issuer's record C, in the order of the list.
    EXPECT_TRUE(t.contains("|2.0|\rB14|35|2611|191|01|1|9|\rB13|3526|\rC|"));
    EXPECT_TRUE(t.contains("X03| | | | | |\r"));  // "ISENTO" carrier registration as a blank
    // The title gives a total line Y02 and an instalment line Y07.
    EXPECT_TRUE(t.contains("X26|3|CX| | | | |\rY|\rY02|123|10.00| |10.00|\rY07|1|2026-12-30|10.00|\rZ|"));
    // This search works only while the invoice has no items: the unit "KG" would put "G|" into the
    // text.
    EXPECT_FALSE(t.contains("G|"));
    EXPECT_FALSE(t.contains("X33|"));

    nota.tipo = "F";
    // Without titles, type "F" still writes Y and Y02 with empty fields but no Y07, whereas "ES"
    // below writes no Y record.
    nota.titulos.clear();
    const TextoNotaTXT f = EscreveNotaTXT(nota);
    // The references are still in the invoice; type "F" just does not write them.
    EXPECT_FALSE(f.texto.contains("B13|"));
    EXPECT_TRUE(f.texto.contains("E05|"));
    EXPECT_TRUE(f.texto.contains("\rG|1|"));
    EXPECT_TRUE(f.texto.contains("X33|L9|\rY|\rY02|||||\rZ|"));
    EXPECT_EQ(f.sufixo, "(Romaneio_77)");

    nota.tipo = "ES";
    t = EscreveNotaTXT(nota).texto;
    EXPECT_FALSE(t.contains("B14|"));
    EXPECT_FALSE(t.contains("Y|"));
    EXPECT_FALSE(t.contains("\rG|"));
}

// A forced number needs all three conditions at once: type "F", a first number other than -1 and
// environment 2. Each of the last three cases breaks one of them.
TEST(RegrasGeradorNFeTXT, NumeracaoForcadaSoEmHomologacaoDoFaturamento)
{
    NumeracaoNFe homologacao("F", 500, 2);
    // With forced numbering the argument does not matter: each call gives the next number, so it
    // must be called once per invoice and in order.
    EXPECT_EQ(homologacao.numero(10), 500);
    EXPECT_EQ(homologacao.numero(11), 501);
    EXPECT_EQ(homologacao.numero(12), 502);
    NumeracaoNFe producao("F", 500, 1);
    EXPECT_EQ(producao.numero(10), 10);
    NumeracaoNFe semInicio("F", -1, 2);
    EXPECT_EQ(semInicio.numero(10), 10);
    NumeracaoNFe outroTipo("ES", 500, 2);
    EXPECT_EQ(outroTipo.numero(10), 10);
}

TEST(RegrasGeradorNFeTXT, NomeDoArquivoSemCaracteresDeCaminho)
{
    // One-digit hour, minute and second show the zero padding: 9:05:07 becomes 090507.
    const QDateTime momento(QDate(2026, 12, 20), QTime(9, 5, 7));
    EXPECT_EQ(NomeArquivoLote(500, 502, "joao", momento, QString()), "NFe_500-502_joao_20122026090507.txt");
    // Characters that paths or file systems reserve are dropped and not replaced, so the letters
    // close up; dots are kept.
    EXPECT_EQ(NomeArquivoLote(1, 1, "..\\a/b:c*d?e\"f<g>h|i", momento, "(Romaneio_7)"),
              "NFe_1-1_..abcdefghi_20122026090507(Romaneio_7).txt");
    // The count comes from the length of the list. Nothing is put between the texts, so each must
    // bring its own final carriage return.
    EXPECT_EQ(TextoLote({"A|\r", "A|\r"}), "NOTA FISCAL|2|\rA|\rA|\r");
}

TEST(RegrasGeradorNFeTXT, NotasNaoGeradasEMensagem)
{
    // Number and series are padded to nine and three digits. Code and name are joined and then cut
    // to 40 characters in all, of which "3 - " takes four.
    const QList<NotaSolicitada> pedidas{MontaNotaSolicitada(7, 12, "1", "3", "Fornecedor com nome muito comprido demais"),
                                        MontaNotaSolicitada(8, 13, "2", "4", "B")};
    EXPECT_EQ(pedidas[0].numero, "000000012");
    EXPECT_EQ(pedidas[0].serie, "001");
    EXPECT_EQ(pedidas[0].destinatario, "3 - Fornecedor com nome muito comprido d");
    // Invoices are matched by their sequence as text: "8" was generated, so only 7 is left.
    const auto faltam = NotasNaoGeradas(pedidas, {"8"});
    ASSERT_EQ(faltam.size(), 1);
    EXPECT_EQ(LinhasMensagem(faltam).first(),
              (QStringList{"Nota: 000000012", "Série: 001", "Destinatário: 3 - Fornecedor com nome muito comprido d"}));
    // With nothing generated, everything asked for is listed.
    EXPECT_EQ(NotasNaoGeradas(pedidas, {}).size(), 2);
}

TEST(RegrasGeradorNFeTXT, TituloDasReferencias)
{
    // The type D of a reference marks a return and C a complement. The observation begins with a
    // space, which separates it from the title.
    const QList<QVariantMap> devolucao{{{"TIPO", "D"}, {"observacao", " Nota fiscal Nro. 9"}}};
    const QList<QVariantMap> complemento{{{"TIPO", "C"}, {"observacao", " x"}}};
    // The information is trimmed before the title is added. For returns the title depends on the
    // invoice kind: "Entrada" for DS and "Saída" for A.
    EXPECT_EQ(InformacaoComReferencias(" info ", "DS", devolucao), "info Entrada devolução referente a: Nota fiscal Nro. 9");
    EXPECT_EQ(InformacaoComReferencias("info", "A", devolucao), "info Saída devolução referente a: Nota fiscal Nro. 9");
    EXPECT_EQ(InformacaoComReferencias("info", "A", complemento), "info Nota Complementar referente a: x");
    // Kind DE gets the title of a complement without the observation, and for a return it gets
    // nothing.
    EXPECT_EQ(InformacaoComReferencias("info", "DE", complemento), "info Nota Complementar referente a:");
    EXPECT_EQ(InformacaoComReferencias("info", "DE", devolucao), "info");
    // Without references the text comes back untouched, even with its space at the end.
    EXPECT_EQ(InformacaoComReferencias("info ", "DE", {}), "info ");
    // The result is cut to 4344 characters, here from 5000, even when no title is added.
    EXPECT_EQ(InformacaoComReferencias(QString(5000, 'a'), "DE", devolucao).size(), 4344);
}

TEST(RegrasGeradorNFeTXT, EnderecoDoEmissorWebSoDeHostEPorta)
{
    // Host and port are trimmed, and an IPv6 address is put in brackets so that its colons are not
    // read as a port. The port must be a whole number from 1 to 65535. A host with a path, user,
    // fragment, space or leading hyphen is refused, as is text with colons that is not an IPv6
    // address.
    const struct {
        const char* ip;
        const char* porta;
        const char* url;  // empty: refused
    } casos[] = {
        {" 192.168.0.10 ", " 8080 ", "http://192.168.0.10:8080/korva-nfe/"},
        {"emissor.local", "80", "http://emissor.local:80/korva-nfe/"},
        {"::1", "8080", "http://[::1]:8080/korva-nfe/"},
        {"", "8080", ""},
        {"192.168.0.10", "", ""},
        {"192.168.0.10", "0", ""},
        {"192.168.0.10", "65536", ""},
        {"192.168.0.10", "80/x", ""},
        {"evil.example/x?y=", "80", ""},
        {"user@evil.example", "80", ""},
        {"evil.example#", "80", ""},
        {"-evil.example", "80", ""},
        {"a b", "80", ""},
        {"1:2:3:g::", "80", ""},
    };
    for (const auto& c : casos) {
        const QUrl url = EnderecoEmissorWeb(QString::fromUtf8(c.ip), QString::fromUtf8(c.porta));
        // A refused address comes back as an invalid QUrl, which is compared here as an empty
        // string.
        EXPECT_EQ(url.isValid() ? url.toString() : QString(), QString::fromUtf8(c.url)) << c.ip << " " << c.porta;
    }
}
