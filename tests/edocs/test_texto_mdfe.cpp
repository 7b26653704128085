// The MDF-e text: header, groups in order, the note switches, the key and
// hash rules and the storage of the text.
#include "tests/edocs/MDFeFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/edocs/PreviewMDFe.h"

#include <QRegularExpression>

namespace teste_edoc {
namespace {

using korva::edoc::GeradorTX2MDFe;
using korva::edoc::TMDFe;

class TextoMDFe : public MDFeFixture {};

// Keeps the matching lines in text order, repeats included, so one comparison can check order,
// number and absence. Callers end the prefix with "=" because names share beginnings: "versao"
// alone would match both "versao=3.00" and "versao_2=3.00".
QStringList ComPrefixo(const QStringList& linhas, const QString& prefixo)
{
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(prefixo))
            r << l;
    return r;
}

TEST_F(TextoMDFe, CabecalhoDoManifestoSegueAsRegrasDeCadaCampo)
{
    // The offset in dhEmi_14 comes from the session's time zone, so the zone is set before the
    // text is built; otherwise the -03:00 expected below would depend on the server's setting.
    NaSessao(QStringLiteral("SET TIME ZONE 'America/Sao_Paulo'"));
    const QStringList t = Texto(701, 4321);
    // The fields are looked up in the header block only, so one written in a later group does not
    // count as present.
    const QStringList cab = Bloco(t, QStringLiteral("incluirenviMDFe"), QStringLiteral("salvarenviMDFe"));
    ASSERT_FALSE(cab.isEmpty());
    EXPECT_EQ(cab.mid(0, 4), (QStringList{QStringLiteral("incluirenviMDFe"), QStringLiteral("idLote=4321"),
                                          QStringLiteral("versao=3.00"), QStringLiteral("versao_2=3.00")}));
    // The key in id_3 repeats fields checked next to it: 35 (cUF_5), 2412 (year and month),
    // 99888777000166 (CNPJ_26), 58 (mod_8), 001 (serie_9), 000000701 (nMDF_10), 1 (tpEmis_15),
    // 00000701 (cMDF_11) and 0 (cDV_12). Changing one of these in the test data means changing the
    // key too. The literals hold accents, hence fromUtf8 in the check.
    for (const char* esperado : {"id_3=MDFe35241299888777000166580010000007011000007010", "cUF_5=35", "tpAmb_6=2",
                                 "tpEmit_7=1", "tpTransp_20=1", "mod_8=58", "serie_9=1", "nMDF_10=701",
                                 "cMDF_11=00000701", "cDV_12=0", "modal_13=1", "dhEmi_14=2024-12-10T08:30:00-03:00",
                                 "tpEmis_15=1", "verProc_17=3.00.01", "UFIni_18=SP", "UFFim_19=PR",
                                 "CNPJ_26=99888777000166", "IE_27=111222333444", "xFant_29=Frigoteste",
                                 "xCpl_33=Galpão 2", "cMun_35=3550308", "xMun_36=São Paulo", "CEP_37=01001000",
                                 "fone_39=1133334444", "email_40=fiscal@frigoteste.com.br", "versaoModal_42=3.00.01",
                                 "qCTe_69=2", "qCT_70=1", "qNFe_71=2", "qNF_72=1", "vCarga_73=45678.90",
                                 "cUnid_74=01", "qCarga_75=12345.6780", "infCpl_80=Carga resfriada", "tpCarga_200=05",
                                 "xProd_201=Carne bovina", "NCM_203=02013000", "CEP_204=01001000", "CEP_207=80010000",
                                 "CNPJ_179=11111111000191", "XCONTATO_180=Suporte", "FONE_182=1140000000"})
        EXPECT_TRUE(cab.contains(QString::fromUtf8(esperado))) << esperado;
    // Nulls write nothing, nor does the key column.
    EXPECT_TRUE(ComPrefixo(cab, QStringLiteral("infAdFisco_79=")).isEmpty());
    EXPECT_TRUE(ComPrefixo(cab, QStringLiteral("ID_MDFE=")).isEmpty());
    // Without the technical-responsible code no hash is sent.
    EXPECT_TRUE(ComPrefixo(cab, QStringLiteral("idCSRT_183=")).isEmpty());
    EXPECT_TRUE(ComPrefixo(cab, QStringLiteral("hashCSRT_184=")).isEmpty());
}

TEST_F(TextoMDFe, DataDeEmissaoLevaODeslocamentoDoFusoDaConexao)
{
    // The clock time stays 08:30 in all three cases and only the offset changes: the zone
    // qualifies the stored time and does not convert it. Kolkata covers an offset with minutes,
    // and UTC has to come out as +00:00, not as Z.
    const struct {
        const char* fuso;
        const char* esperado;
    } casos[] = {
        {"America/Sao_Paulo", "dhEmi_14=2024-12-10T08:30:00-03:00"},
        {"Asia/Kolkata", "dhEmi_14=2024-12-10T08:30:00+05:30"},
        {"UTC", "dhEmi_14=2024-12-10T08:30:00+00:00"},
    };
    for (const auto& caso : casos) {
        NaSessao(QStringLiteral("SET TIME ZONE '%1'").arg(QLatin1String(caso.fuso)));
        // Comparing the whole list also proves that the field is written exactly once.
        EXPECT_EQ(ComPrefixo(Texto(701), QStringLiteral("dhEmi_14=")), QStringList{QLatin1String(caso.esperado)})
            << caso.fuso;
    }
}

TEST_F(TextoMDFe, HashDoResponsavelTecnicoEhODigestoDaChaveDoProprioManifesto)
{
    // Two manifests built one after the other: each digest covers its own
    // key (Base64 of SHA-1 of the code followed by the key).
    GeradorTX2MDFe gerador(Data_Base(), {QStringLiteral("P"), QStringLiteral("CSRTSEGREDO")});
    // Both manifests go through the same generator, so a key or digest kept from the first build
    // would show up in the second as a repeated hash.
    TMDFe a, b;
    a.id_mdfe = 701;
    b.id_mdfe = 702;
    gerador.gerarTX2MDFe(a, 1);
    gerador.gerarTX2MDFe(b, 1);
    EXPECT_EQ(ComPrefixo(a.MDFe, QStringLiteral("hashCSRT_184=")),
              QStringList{QStringLiteral("hashCSRT_184=yikHIA5nWVg9aw1uqwesrOBgk1Q=")});
    EXPECT_EQ(ComPrefixo(b.MDFe, QStringLiteral("hashCSRT_184=")),
              QStringList{QStringLiteral("hashCSRT_184=+BaoslPoXhuqb9p4MGvsM7tFP30=")});
    EXPECT_EQ(ComPrefixo(a.MDFe, QStringLiteral("idCSRT_183=")), QStringList{QStringLiteral("idCSRT_183=01")});

    // The company's flag off: neither field.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 0"));
    // The code is passed again here, so the missing fields can only be due to the flag.
    const QStringList semFlag = Texto(701, 1, QStringLiteral("CSRTSEGREDO"));
    EXPECT_TRUE(ComPrefixo(semFlag, QStringLiteral("hashCSRT_184=")).isEmpty());
    EXPECT_TRUE(ComPrefixo(semFlag, QStringLiteral("idCSRT_183=")).isEmpty());
}

TEST_F(TextoMDFe, ManifestosDeUmLoteLevamOMesmoIdLote)
{
    GeradorTX2MDFe gerador(Data_Base(), {});
    // Each call hands out a higher number, so a batch asks once and passes the same number to
    // every manifest. Asking inside the loop would give each manifest its own idLote.
    const qint64 lote = gerador.retornaNumeroLoteMDFe();
    EXPECT_GT(gerador.retornaNumeroLoteMDFe(), lote);
    // The format line goes in once, ahead of the first manifest; the texts are then appended to
    // the same list.
    QStringList textoLote{GeradorTX2MDFe::cabecalhoLote()};
    for (int id : {701, 702}) {
        TMDFe m;
        m.id_mdfe = id;
        gerador.gerarTX2MDFe(m, lote);
        textoLote << m.MDFe;
    }
    EXPECT_EQ(textoLote.first(), QStringLiteral("Formato=tx2"));
    EXPECT_EQ(ComPrefixo(textoLote, QStringLiteral("idLote=")),
              QStringList(2, QStringLiteral("idLote=") + QString::number(lote)));
    EXPECT_EQ(textoLote.count(QStringLiteral("incluirenviMDFe")), 2);
}

TEST_F(TextoMDFe, GruposSaemNaOrdemDoLayout)
{
    const QStringList t = Texto(701);
    QStringList aberturas;
    // An opening line has no "=", which keeps field lines out whatever their names or values. The
    // comparison ignores case because some groups, such as INCLUIRNAVER, are written in capitals.
    for (const QString& l : t)
        if (!l.contains(u'=') && (l.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive)))
            aberturas << l;
    // The first occurrence of each name survives, so what is compared is the order in which the
    // groups first appear. The two incluirinfCTe of one municipality, for example, count as one
    // entry.
    aberturas.removeDuplicates();
    EXPECT_EQ(aberturas, (QStringList{"incluirenviMDFe", "incluirinfMunCarrega", "incluirinfPercurso",
                                      "incluirinfMunDescarga", "incluirinfCTe", "incluirinfCT", "incluirinfNFe",
                                      "incluirinfNF", "incluirlacres", "incluirRodo", "INCLUIRINFCIOT",
                                      "incluircondutor", "incluirveicReboque", "incluirdisp", "incluirseg",
                                      "INCLUIRNAVER", "incluirinfPag", "incluirComp", "incluirinfPrazo"}));
    // Each loading municipality once, the route in insertion order.
    EXPECT_EQ(ComPrefixo(t, QStringLiteral("cMunCarrega_21=")),
              (QStringList{"cMunCarrega_21=3550308", "cMunCarrega_21=3509502"}));
    // MG, SP, PR is not alphabetical in either direction, so sorting the route by state would fail
    // here.
    EXPECT_EQ(ComPrefixo(t, QStringLiteral("UFPer_24=")), (QStringList{"UFPer_24=MG", "UFPer_24=SP", "UFPer_24=PR"}));
    EXPECT_EQ(ComPrefixo(t, QStringLiteral("nLacre_77=")), (QStringList{"nLacre_77=L-001", "nLacre_77=L-002"}));
    EXPECT_EQ(ComPrefixo(t, QStringLiteral("CIOT_rodo_3=")), QStringList{"CIOT_rodo_3=000000012345"});
    // No salvarinfPag comes after the last instalment, so the instalment groups follow the
    // payments and are not nested in them.
    EXPECT_EQ(t.last(), QStringLiteral("salvarinfPrazo"));
}

TEST_F(TextoMDFe, MunicipioDeDescargaLevaOsDocumentosDosQuatroModelosDentroDoSeuBloco)
{
    const QStringList t = Texto(701);
    // The last argument of Bloco picks the occurrence, counted from 0. The block is compared
    // whole: the documents come as CT-e, CT, NF-e and NF, each opened and closed inside the
    // municipality, with dates as year-month-day and amounts with a point and two decimals.
    const QStringList campinas =
        Bloco(t, QStringLiteral("incluirinfMunDescarga"), QStringLiteral("salvarinfMunDescarga"), 0);
    EXPECT_EQ(campinas,
              (QStringList{"incluirinfMunDescarga", "cMunDescarga_46=3509502", "xMunDescarga_47=Campinas",
                           "incluirinfCTe", "chCTe_49=35241211222333000181570010000008011000008010", "salvarinfCTe",
                           "incluirinfCTe", "chCTe_49=41241211222333000181570010000009991000009990", "salvarinfCTe",
                           "incluirinfCT", "nCT_52=77", "serie_53=2", "dEmi_55=2024-12-02", "vCarga_56=1500.00",
                           "salvarinfCT", "incluirinfNFe", "chNFe_58=35240599888777000166550010000010021000010020",
                           "salvarinfNFe", "incluirinfNF", "CNPJ_61=33444555000166", "UF_62=SP", "nNF_63=55",
                           "serie_64=1", "dEmi_65=2024-12-01", "vNF_66=300.50", "PIN_67=123456789", "salvarinfNF",
                           "salvarinfMunDescarga"}));
    // An NF-e issued in FS-DA carries its 36-digit security code.
    const QStringList curitiba =
        Bloco(t, QStringLiteral("incluirinfMunDescarga"), QStringLiteral("salvarinfMunDescarga"), 1);
    // The security code line sits between the key and the close of its own infNFe group. The NF-e
    // in the block above has no such line, so the field is left out for it and not written empty.
    EXPECT_EQ(curitiba, (QStringList{"incluirinfMunDescarga", "cMunDescarga_46=4106902", "xMunDescarga_47=Curitiba",
                                     "incluirinfNFe", "chNFe_58=35240599888777000166550010000010055000010050",
                                     "SegCodBarra_59=415112223330001810000000012345612093", "salvarinfNFe",
                                     "salvarinfMunDescarga"}));
}

TEST_F(TextoMDFe, ManifestoSemFilhosNaoEscreveEssesGruposEDonoZeroNaoLevaCamposDeDono)
{
    const QStringList t = Texto(702);
    // A group without rows leaves no trace, not even an empty pair of opening and closing lines.
    // contains compares whole lines, so the names must be exact, capitals included.
    for (const char* grupo : {"incluirlacres", "incluirveicReboque", "incluirdisp", "incluirinfPag", "incluirComp",
                              "incluirinfPrazo", "incluirseg", "INCLUIRINFCIOT", "incluirinfMunDescarga",
                              "incluirinfMunCarrega", "incluircondutor"})
        EXPECT_FALSE(t.contains(QLatin1String(grupo))) << grupo;
    const QStringList rodo = Bloco(t, QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
    // The vehicle itself is still written; only the owner's fields drop out, tpProp_33 among them.
    EXPECT_TRUE(rodo.contains(QStringLiteral("placa_rodo_6=XYZ9W87")));
    for (const char* dono : {"CPF_rodo_28=", "CNPJ_rodo_29=", "RNTRC_rodo_11=", "xNome_rodo_30=", "IE_rodo_31=",
                             "UF_rodo_32=", "tpProp_33="})
        EXPECT_TRUE(ComPrefixo(rodo, QLatin1String(dono)).isEmpty()) << dono;
    // Without documents the count is left out and not written as zero.
    EXPECT_TRUE(ComPrefixo(t, QStringLiteral("qCTe_69=")).isEmpty());
}

TEST_F(TextoMDFe, VeiculosDeOutroDonoLevamOsCamposDoDonoPeloTipoDePessoa)
{
    const QStringList t = Texto(701);
    const QStringList rodo = Bloco(t, QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
    // The owner here is a company, so its document goes in the CNPJ field and the CPF field must
    // be missing, as checked below. RNTRC_rodo_2 and RNTRC_rodo_11 carry different numbers in the
    // same block, so swapping them would be noticed.
    for (const char* campo : {"RNTRC_rodo_2=00001234", "cInt_rodo_5=CAV1", "CNPJ_rodo_29=22333444000155",
                              "RNTRC_rodo_11=00005678", "xNome_rodo_30=Transportes Rápidos", "tpProp_33=2",
                              "tpRod_rodo_34=03", "tpCar_rodo_35=02", "UF_rodo_36=SP"})
        EXPECT_TRUE(rodo.contains(QString::fromUtf8(campo))) << campo;
    EXPECT_TRUE(ComPrefixo(rodo, QStringLiteral("CPF_rodo_28=")).isEmpty());
    // Trailers 2 and 3; vehicle 4 has no code.
    EXPECT_EQ(ComPrefixo(t, QStringLiteral("placa_rodo_17=")),
              (QStringList{"placa_rodo_17=DEF4G56", "placa_rodo_17=HIJ7K89"}));
    // The second trailer's owner is a person, so the document moves to the CPF field: the choice
    // is made for each vehicle, not once for the manifest.
    const QStringList reboque2 = Bloco(t, QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"), 1);
    for (const char* campo : {"CPF_rodo_37=12345678909", "RNTRC_rodo_22=00000999", "tpProp_42=2"})
        EXPECT_TRUE(reboque2.contains(QLatin1String(campo))) << campo;
    const QStringList reboque1 = Bloco(t, QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"), 0);
    // The first trailer has no owner type although the main vehicle has tpProp_33=2, so owner data
    // does not carry over from one vehicle to the next.
    EXPECT_TRUE(ComPrefixo(reboque1, QStringLiteral("tpProp_42=")).isEmpty());
}

TEST_F(TextoMDFe, NotaTecnica2021001DecideCategoriaTipoDoValeEPixOuBanco)
{
    const struct {
        bool vigente;
        QStringList pagamento1;  // the PIX payment's bank or PIX lines
    } casos[] = {
        {true, {"PIX_215=pix@transportes.com.br"}},
        {false, {"codBanco_191=001", "codAgencia_192=12345"}},
    };
    for (const auto& caso : casos) {
        // The table is emptied in each round because the case without the note runs second; the
        // row added by the first round would otherwise still be in force.
        Executa(QStringLiteral("TRUNCATE korva_pdv.nota_tecnica_vigencia"));
        if (caso.vigente)
            Vigencia(QStringLiteral("2021.001"), 1.01, QStringLiteral("2022-01-01 00:00:00"));
        const QStringList t = Texto(701);
        const QStringList pag1 = Bloco(t, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"), 0);
        // Joining the three searches checks presence and absence at once: a PIX line next to a
        // bank line would make the list too long. The order is that of the searches, not that of
        // the text.
        QStringList formas = ComPrefixo(pag1, QStringLiteral("PIX_215=")) + ComPrefixo(pag1, QStringLiteral("codBanco_191="))
                             + ComPrefixo(pag1, QStringLiteral("codAgencia_192="));
        EXPECT_EQ(formas, caso.pagamento1) << caso.vigente;
        EXPECT_TRUE(ComPrefixo(pag1, QStringLiteral("CNPJIPEF_193=")).isEmpty());
        EXPECT_EQ(pag1.contains(QStringLiteral("indAltoDesemp_214=1")), caso.vigente);
        // With the note in force the category comes once and the voucher type, checked below,
        // twice; without it neither field is written at all.
        EXPECT_EQ(ComPrefixo(t, QStringLiteral("CATEGCOMBVEIC_RODO_213=")).size(), caso.vigente ? 1 : 0);
        if (caso.vigente) {
            EXPECT_TRUE(t.contains(QStringLiteral("CATEGCOMBVEIC_RODO_213=07")));
        }
        EXPECT_EQ(ComPrefixo(t, QStringLiteral("tpValePed_rodo_212=")).size(), caso.vigente ? 2 : 0);
        // The bank payment keeps its bank either way.
        const QStringList pag2 = Bloco(t, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"), 1);
        // This payment goes by bank, so the note changes nothing in it: PIX replaces the bank only
        // in a payment that has a PIX key.
        EXPECT_TRUE(pag2.contains(QStringLiteral("codBanco_191=341")));
        EXPECT_TRUE(pag2.contains(QStringLiteral("CNPJIPEF_193=33444555000166")));
        EXPECT_TRUE(pag2.contains(QStringLiteral("CPF_186=12345678909")));
        // A zero amount is still written, as 0.00.
        EXPECT_TRUE(pag2.contains(QStringLiteral("vContrato_189=0.00")));
    }
}

TEST_F(TextoMDFe, NotasDe2021002E2022001LigamAdiantamentoEAntecipacao)
{
    // This text is built before the two notes are registered, and it gives the state to compare
    // with: none of the three fields is there.
    const QStringList antes = Bloco(Texto(701), QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"), 1);
    for (const char* campo : {"vAdiant_216=", "indAntecipaAdiant_217=", "tpAntecip_218="})
        EXPECT_TRUE(ComPrefixo(antes, QLatin1String(campo)).isEmpty()) << campo;

    // Both notes start together, so the fields checked below are tied to the pair and not to one
    // of them. They must be registered before the next texts are built, since each build looks the
    // notes up again.
    Vigencia(QStringLiteral("2021.002"), 1.02, QStringLiteral("2022-01-01 00:00:00"));
    Vigencia(QStringLiteral("2022.001"), 1, QStringLiteral("2023-01-01 00:00:00"));
    const QStringList t = Texto(702);
    EXPECT_TRUE(t.contains(QStringLiteral("NroContrato_219=C-10")));
    EXPECT_TRUE(t.contains(QStringLiteral("vContratoGlobal_220=1234.50")));
    const QStringList t701 = Texto(701);
    const QStringList pag2 = Bloco(t701, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"), 1);
    EXPECT_TRUE(pag2.contains(QStringLiteral("vAdiant_216=500.00")));
    EXPECT_TRUE(pag2.contains(QStringLiteral("indAntecipaAdiant_217=1")));
    // Zero is a valid value here and is written; absence is what marks a payment without the
    // field.
    EXPECT_TRUE(pag2.contains(QStringLiteral("tpAntecip_218=0")));
    // In cash: no advance; no early payment allowed: no flag.
    const QStringList pag1 = Bloco(t701, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"), 0);
    EXPECT_TRUE(ComPrefixo(pag1, QStringLiteral("vAdiant_216=")).isEmpty());
    EXPECT_TRUE(ComPrefixo(pag1, QStringLiteral("indAntecipaAdiant_217=")).isEmpty());
}

// The note's start is read for the environment of the text: a start known
// only in testing switches nothing on in production.
TEST_F(TextoMDFe, NotaDoAmbienteDeHomologacao)
{
    // The last argument limits this start to the testing environment.
    Vigencia(QStringLiteral("2021.001"), 1.01, QStringLiteral("2022-01-01 00:00:00"), QStringLiteral("H"));
    for (const char* ambiente : {"H", "P"}) {
        SCOPED_TRACE(ambiente);
        // ambiente is a plain char pointer; wrapping one side in std::string makes this compare
        // the letters and not the addresses.
        const bool vigente = ambiente == std::string("H");
        const QStringList t = Texto(701, 1, QString(), QLatin1String(ambiente));
        const QStringList pag1 = Bloco(t, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"), 0);
        EXPECT_EQ(pag1.contains(QStringLiteral("PIX_215=pix@transportes.com.br")), vigente);
        GeradorTX2MDFe gerador(Data_Base(), {QLatin1String(ambiente), QString()});
        // For "P" the note is not in force even though the date returned below, 2021-01-01, is
        // long past. That date is the answer for a start that was not found, so comparing it with
        // the clock would wrongly switch the note on; notaTecnicaVigente is the one to ask.
        EXPECT_EQ(gerador.notaTecnicaVigente(701), vigente);
        EXPECT_EQ(gerador.dataVigenciaNotaTecnicaMDFe(QStringLiteral("2021.001"), 1.01, 701),
                  QDateTime(QDate(vigente ? 2022 : 2021, 1, 1), QTime(0, 0)));
    }
}

TEST_F(TextoMDFe, NotaAindaNaoEmVigorNaoLiga)
{
    // From a date the server's clock has not reached.
    Vigencia(QStringLiteral("2021.001"), 1.01, QStringLiteral("2030-01-01 00:00:00"));
    const QStringList t = Texto(701);
    EXPECT_TRUE(ComPrefixo(t, QStringLiteral("PIX_215=")).isEmpty());
    GeradorTX2MDFe gerador(Data_Base(), {});
    EXPECT_FALSE(gerador.notaTecnicaVigente(701));
    // A start still to come is returned as registered, 2030-01-01; it is only kept from taking
    // effect.
    EXPECT_EQ(gerador.dataVigenciaNotaTecnicaMDFe(QStringLiteral("2021.001"), 1.01, 701),
              QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    // The row for the note exists, but a manifest that does not exist still gets the 2021-01-01
    // default: the lookup goes through the manifest.
    EXPECT_EQ(gerador.dataVigenciaNotaTecnicaMDFe(QStringLiteral("2021.001"), 1.01, 999999),
              QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
}

TEST_F(TextoMDFe, CiotOuValePedagioCalamOsContratantes)
{
    // 701 has a complete CIOT (the one without a number is not written).
    const QStringList t701 = Texto(701);
    EXPECT_EQ(t701.count(QStringLiteral("INCLUIRINFCIOT")), 1);
    EXPECT_FALSE(t701.contains(QStringLiteral("INCLUIRINFCONTRATANTE")));
    // Without the CIOT the toll vouchers still hide them; without both they come.
    Executa(QStringLiteral("DELETE FROM korva_fis.mdfe_ciot"));
    // Only the vouchers are left at this point, so they alone account for the missing group. The
    // order of the two deletions matters for that.
    EXPECT_FALSE(Texto(701).contains(QStringLiteral("INCLUIRINFCONTRATANTE")));
    Executa(QStringLiteral("DELETE FROM korva_fis.mdfe_vale_pedagio"));
    // This group is written in capitals and the searches respect case. The absence checks above
    // would pass for a name in small letters whatever the text held, and this last check shows
    // that the spelling they use is the right one.
    EXPECT_EQ(Bloco(Texto(701), QStringLiteral("INCLUIRINFCONTRATANTE"), QStringLiteral("SALVARINFCONTRATANTE")),
              (QStringList{"INCLUIRINFCONTRATANTE", "CNPJ_rodo_173=11222333000181", "xNome_210=Contratante Um",
                           "SALVARINFCONTRATANTE"}));
}

TEST_F(TextoMDFe, SeguroComAverbacoesEmBrancoNaoTemParteNaver)
{
    const QStringList t = Texto(701);
    // Each endorsement number gets its own INCLUIRNAVER pair, nested before the close of the
    // insurance, so two numbers give two pairs.
    EXPECT_EQ(Bloco(t, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"), 0),
              (QStringList{"incluirseg", "respSeg_153=1", "CNPJ_154=99888777000166", "xSeg_156=Seguradora Boa",
                           "CNPJ_157=44555666000177", "nApol_158=AP-1", "INCLUIRNAVER", "nAver_159=AV-1",
                           "SALVARNAVER", "INCLUIRNAVER", "nAver_159=AV-2", "SALVARNAVER", "salvarseg"}));
    // With blank endorsements the block goes straight from the policy number to its close. This
    // insurance also has no CNPJ_154 line, while the insurer's CNPJ_157 is written in both.
    EXPECT_EQ(Bloco(t, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"), 1),
              (QStringList{"incluirseg", "respSeg_153=2", "xSeg_156=Seguradora Dois", "CNPJ_157=44555666000177",
                           "nApol_158=AP-2", "salvarseg"}));
}

TEST_F(TextoMDFe, ComponentesDeTipoConhecidoEParcelasPelaDataDeVencimento)
{
    const QStringList t = Texto(701);
    EXPECT_EQ(Bloco(t, QStringLiteral("incluirComp"), QStringLiteral("salvarComp")),
              (QStringList{"incluirComp", "tpComp_194=01", "vComp_195=250.40", "xComp_196=Vale pedágio da viagem",
                           "salvarComp"}));
    // Together with the block above, the count shows that this is the only component written; one
    // of an unknown type leaves no group behind.
    EXPECT_EQ(t.count(QStringLiteral("incluirComp")), 1);
    // Only the payment in instalments, numbered by due date.
    EXPECT_EQ(ComPrefixo(t, QStringLiteral("nParcela_197=")) + ComPrefixo(t, QStringLiteral("dVenc_198=")),
              (QStringList{"nParcela_197=001", "nParcela_197=002", "dVenc_198=2025-01-10", "dVenc_198=2025-01-20"}));
}

TEST_F(TextoMDFe, TextoFicaGuardadoNoManifesto)
{
    const QStringList t = Texto(701);
    // The stored text joins the same lines with CR LF and has no line break after the last one.
    EXPECT_EQ(Valor(QStringLiteral("SELECT arquivo_tx2 FROM korva_fis.mdfe WHERE id_mdfe = 701")),
              t.join(QStringLiteral("\r\n")));
}

TEST_F(TextoMDFe, ChaveVaziaParaAConstrucaoComAMensagemENadaEhGuardado)
{
    // The known value makes a write visible: if the failed build stored anything, even an empty
    // text, the last check would no longer find it.
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET arquivo_tx2 = 'anterior' WHERE id_mdfe = 703"));
    GeradorTX2MDFe gerador(Data_Base(), {});
    for (int id : {703, 999999}) {
        TMDFe m;
        m.id_mdfe = id;
        // A line left from another manifest is put in first, so the empty list checked below
        // proves that the generator clears it and did not merely leave the list alone.
        m.MDFe << QStringLiteral("de outro manifesto");
        try {
            gerador.gerarTX2MDFe(m, 1);
            // ADD_FAILURE lets the loop go on to the next id, where FAIL would leave the test. A
            // manifest that does not exist must end in the same message as one with an empty key.
            ADD_FAILURE() << "built without a key: " << id;
        } catch (const platform::Exception& erro) {
            EXPECT_EQ(QString::fromStdString(erro.what()), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        }
        EXPECT_TRUE(m.MDFe.isEmpty());
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT arquivo_tx2 FROM korva_fis.mdfe WHERE id_mdfe = 703")), QStringLiteral("anterior"));
}

TEST_F(TextoMDFe, ErroNumaConsultaDeGrupoParaAConstrucaoSemGuardar)
{
    // Seals come after the documents in the text, so this query fails when earlier groups have
    // already been built.
    Executa(QStringLiteral("ALTER TABLE korva_fis.mdfe_lacre RENAME TO mdfe_lacre_fora"));
    GeradorTX2MDFe gerador(Data_Base(), {});
    TMDFe m;
    m.id_mdfe = 701;
    EXPECT_ANY_THROW(gerador.gerarTX2MDFe(m, 1));
    // The table gets its name back before the checks, because the last build needs it. The check
    // above is an EXPECT, so this line runs even when it fails.
    Executa(QStringLiteral("ALTER TABLE korva_fis.mdfe_lacre_fora RENAME TO mdfe_lacre"));
    // The groups built before the error are thrown away; the caller never sees half a text.
    EXPECT_TRUE(m.MDFe.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT arquivo_tx2 FROM korva_fis.mdfe WHERE id_mdfe = 701")), QStringLiteral("anterior"));
    // The connection goes on: the next build works.
    EXPECT_FALSE(Texto(701).isEmpty());
}

TEST_F(TextoMDFe, FalhaAoGuardarOTextoNaoParaAConstrucaoEMantemOAnterior)
{
    // The trigger fires only for updates that name arquivo_tx2, so the refusal hits the saving of
    // the text and nothing else in the table.
    Executa(QStringLiteral(R"SQL(
CREATE OR REPLACE FUNCTION public.teste_recusa_tx2() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'gravação recusada'; END $$;
CREATE TRIGGER teste_recusa_tx2 BEFORE UPDATE OF arquivo_tx2 ON korva_fis.mdfe
   FOR EACH ROW EXECUTE FUNCTION public.teste_recusa_tx2();
)SQL"));
    QStringList t;
    // Unlike an error in a group's query, a failure to save is swallowed: the caller still gets
    // the text, and the column keeps its previous value.
    EXPECT_NO_THROW(t = Texto(701));
    // CREATE TRIGGER would fail on a trigger that already exists, so it has to go. The function
    // stays, and CREATE OR REPLACE lets it be defined again.
    Executa(QStringLiteral("DROP TRIGGER teste_recusa_tx2 ON korva_fis.mdfe"));
    EXPECT_TRUE(t.contains(QStringLiteral("incluirenviMDFe")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT arquivo_tx2 FROM korva_fis.mdfe WHERE id_mdfe = 701")), QStringLiteral("anterior"));
}

TEST_F(TextoMDFe, SelecaoDaJanelaViraAListaDoPreview)
{
    // Manifest 702 is made to differ from 701 in both fields, so a list that repeated the first
    // row would fail.
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A', forma_emissao = 2 WHERE id_mdfe = 702"));
    platform::db::Query q(&Data_Base());
    // The list is built from these four columns of the open query, and ORDER BY fixes which entry
    // belongs to which manifest.
    q.SQL() << QStringLiteral("SELECT situacao_mdfe, forma_emissao, numero_mdfe, chave_acesso FROM korva_fis.mdfe "
                              "WHERE id_mdfe IN (701, 702) ORDER BY id_mdfe");
    q.Open();
    const auto lista = korva::edoc::SelecaoParaImpressao(q);
    // ASSERT stops here on a wrong size, since indexing a shorter list below would go out of
    // range.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].situacao, QStringLiteral("D"));
    EXPECT_EQ(lista[0].formaEmissao, 1);
    EXPECT_EQ(lista[0].numero, QStringLiteral("701"));
    EXPECT_EQ(lista[0].chave, QLatin1String(kChave701));
    EXPECT_EQ(lista[1].situacao, QStringLiteral("A"));
    EXPECT_EQ(lista[1].formaEmissao, 2);
}

TEST_F(TextoMDFe, CodigoDeSegurancaDaContingenciaFsda)
{
    // The two recipients cover documents that are not a plain CNPJ. The foreign "X-77" turns into
    // fourteen zeros, not into 77, and the formatted CPF loses its punctuation and is padded on
    // the left.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf, id_pais) VALUES
    (41, 'E', 'X-77', 'Importador', NULL, 249), (42, 'F', '123.456.789-09', 'Consumidor', 'SP', 1058);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   data_emissao, valor_total, id_entidade_destino) VALUES
    (506, 0, 'A', 5, 1, '1', DATE '2024-05-09', 10.00, 41),
    (507, 0, 'A', 5, 1, '1', DATE '2024-05-31', 1.00, 42);
)SQL"));
    // The 36 digits of note 506 read as 99 for abroad, 5 for forma_emissao, 14 digits of document,
    // 14 of value in cents (10.00 gives 00000000001000), two tax digits 2 and 2, the day 09 and a
    // check digit. The check digit is modulo 11 with weights 2 to 9 from the right: the sum is
    // 118, the remainder 8, and 11 - 8 = 3. Note 507 ends the same way in day 31 and digit 5.
    const struct {
        int nota;
        const char* codigo;
    } casos[] = {
        {505, "415112223330001810000000012345612093"},  // ICMS charged
        {506, "995000000000000000000000000100022093"},  // abroad: 99 and no document
        {507, "355000123456789090000000000010022315"},  // a person's CPF in 14 digits
        {999, "nulo"},
    };
    // The function gives null for a note that does not exist; coalesce turns it into a word, so it
    // cannot be confused with an empty code.
    for (const auto& caso : casos)
        EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(korva_nfe.chave_acesso_contingencia(%1), 'nulo')").arg(caso.nota)),
                  QLatin1String(caso.codigo))
            << caso.nota;
}

}  // namespace
}  // namespace teste_edoc
