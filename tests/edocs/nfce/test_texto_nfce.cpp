// The coupon text: golden NFC-e, the NF-e variants, the recipient, the
// environment, the technical note of the intermediary, payments, batch
// numbers and storing.
#include "tests/edocs/nfce/CupomTX2Fixture.h"

#include "src/edocs/nfce/RegrasTX2NFCe.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/FalhaInjetada.h"

#include <QFile>
#include <QLabel>
#include <QTextEdit>

using korva::edoc::TNFCe;
using korva::edoc::TTipoEnvioNFCe;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TextoNFCeTest : public teste_edoc::CupomTX2Fixture {};

QString Gabarito(const char* nome)
{
    QFile f(QStringLiteral(KORVA_FIXTURES_DIR "/edocs/") + QLatin1String(nome));
    // A file that cannot be opened gives a text that no coupon equals, so the comparison fails and
    // shows the cause. An empty result could be mistaken for an empty coupon.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(sem gabarito)");
    // Trimmed, so a line end at the close of the file does not count as a difference.
    return QString::fromUtf8(f.readAll()).trimmed();
}

TEST_F(TextoNFCeTest, CupomNFCeComoOGabarito)
{
    // Both versions of the note are needed for the text to keep its INDINTERMED_B25C line; with
    // 1.10 alone the line is dropped again.
    NotaEmVigor("1.00");
    NotaEmVigor("1.10");
    const QStringList texto = Texto(7001);
    EXPECT_EQ(texto.join(QLatin1Char('\n')), Gabarito("nfce_7001.tx2")) << texto.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TextoNFCeTest, PagamentosDinheiroComTrocoECartaoMastercard)
{
    const QStringList texto = Texto(7001);
    // The card row comes first; the cancelled VISA sale is left out.
    const qsizetype cartao = texto.indexOf(QStringLiteral("TPAG_YA02=03"));
    const qsizetype dinheiro = texto.indexOf(QStringLiteral("TPAG_YA02=01"));
    ASSERT_GE(cartao, 0);
    // This also catches a missing cash payment, because indexOf gives -1 for it.
    ASSERT_GT(dinheiro, cartao);
    EXPECT_EQ(texto.count(QStringLiteral("INCLUIRPARTE=YA")), 2);
    // Five neighbouring lines are compared at once, so their order inside the part is checked as
    // well as their values.
    EXPECT_EQ(texto.mid(cartao, 5),
              (QStringList{"TPAG_YA02=03", "VPAG_YA03=59.00", "TPINTEGRA_YA04A=1", "TBAND_YA06=02", "CAUT_YA07=123456"}));
    // The cash is sent as handed over, with the change beside it: 59.00 + 102.65 - 5.00 = 156.65,
    // the total of the coupon.
    EXPECT_EQ(texto.mid(dinheiro, 3), (QStringList{"TPAG_YA02=01", "VPAG_YA03=102.65", "VTROCO_YA09=5.00"}));
    // Layout 3 of the NFC-e: the value as received, no change.
    const auto p = Parametros(QStringLiteral("3.10"), QStringLiteral("4.00"));
    const QStringList antigo = Texto(7001, TTipoEnvioNFCe::teNFCE, &p);
    // 97.65 is 102.65 less the 5.00 of change. With the card's 59.00 it still makes 156.65, so no
    // change line is needed.
    EXPECT_TRUE(antigo.contains(QStringLiteral("VPAG_YA03=97.65")));
    EXPECT_TRUE(ComPrefixo(antigo, QStringLiteral("VTROCO_YA09=")).isEmpty());
}

TEST_F(TextoNFCeTest, BandeirasPelaDescricaoDaOperadora)
{
    struct Caso {
        const char* descricao;
        const char* codigo;
    };
    // HIPERCARD contains HIPER yet has its own code, 07 against 17, so the longer name must be
    // tried first. A double blank inside the name does not prevent the match, and a name outside
    // the known ones gives 99.
    const Caso casos[] = {{"VISA ELECTRON", "01"}, {"MASTERCARD CREDITO", "02"}, {"AMERICAN  EXPRESS", "03"},
                          {"ELO DEBITO", "06"},    {"HIPERCARD", "07"},          {"HIPER", "17"},
                          {"SODEXO REFEICAO", "23"}, {"BANRICOMPRAS", "99"}};
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE korva_pdv.operadora_cartao SET descricao = '%1' WHERE id_operadora_cartao = 1")
                    .arg(QLatin1String(c.descricao)));
        EXPECT_TRUE(Texto(7001).contains(QStringLiteral("TBAND_YA06=") + QLatin1String(c.codigo))) << c.descricao;
    }
    // Without an operator the acquirer's name decides.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom_recebimento SET id_operadora_cartao = NULL WHERE id_cupom_recebimento = 2"));
    // The operator's last description was BANRICOMPRAS, which gives 99, so 02 cannot come from the
    // operator any more.
    EXPECT_TRUE(Texto(7001).contains(QStringLiteral("TBAND_YA06=02")));
}

TEST_F(TextoNFCeTest, EmailEmBrancoNaoGeraLinhas)
{
    // NULL and an address made of blanks both count as no e-mail, and then the subject and
    // attachment lines go as well.
    for (const char* email : {"NULL", "'   '"}) {
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET email = %1").arg(QLatin1String(email)));
        const QStringList texto = Texto(7001);
        EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("EmailDestinatario")).isEmpty()) << email;
        EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("Assunto")).isEmpty()) << email;
        EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("AnexaPDF")).isEmpty()) << email;
    }
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET email = ' maria@exemplo.com.br'"));
    const QStringList nfe = Texto(7001, TTipoEnvioNFCe::TeNFE);
    // The address is trimmed to decide whether there is one, but it is written as stored, with its
    // leading blank.
    const qsizetype i = nfe.indexOf(QStringLiteral("EmailDestinatario= maria@exemplo.com.br"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(nfe.mid(i + 1, 4), (QStringList{"Assunto= Você recebeu uma NF-e!", "Texto=Segue em anexo o XML e o PDF da NF-e",
                                             "AnexaPDF=1", "SALVAR"}));
}

TEST_F(TextoNFCeTest, CupomNFeLayout310SemPagamentosETrocoDepoisDoSalvar)
{
    // The first argument is the layout of the NFC-e, the second that of the NF-e. The NF-e is
    // built here, so 3.10 is the one that counts.
    const auto p = Parametros(QStringLiteral("4.00"), QStringLiteral("3.10"));
    const QStringList texto = Texto(7001, TTipoEnvioNFCe::TeNFE, &p);
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("INCLUIRPARTE")).isEmpty());
    ASSERT_GE(texto.size(), 2);
    // With no payment part to hold it, the change goes into a ValorTroco line of its own after the
    // record has been closed by SALVAR.
    EXPECT_EQ(texto.mid(texto.size() - 2), (QStringList{"SALVAR", "ValorTroco=5.00"}));
    // The NF-e header: its series and number, the printer not asked for.
    EXPECT_TRUE(texto.contains(QStringLiteral("ID_A03=NFE35240599888777000166650010000012341000012347")));
    EXPECT_TRUE(texto.contains(QStringLiteral("VERSAO_A02=3.10")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SERIE_B07=2")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NNF_B08=88")));
    EXPECT_TRUE(texto.contains(QStringLiteral("INDPAG_B05=0")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TPIMP_B21=1")));
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("Impressora=")).isEmpty());
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("VFCPST_W06A=")).isEmpty());
    // Layout 4.00 of the NF-e sends the payments; the change stays inside them.
    const QStringList novo = Texto(7001, TTipoEnvioNFCe::TeNFE);
    EXPECT_EQ(novo.count(QStringLiteral("INCLUIRPARTE=YA")), 2);
    // SALVAR as the last line shows that no ValorTroco follows it in this layout.
    EXPECT_EQ(novo.last(), QStringLiteral("SALVAR"));
}

TEST_F(TextoNFCeTest, NotaDoIntermediadorForaDeVigorSemIndicadorNemYB)
{
    // Category 2 sells through an intermediary. The category stays the same for the first three
    // texts, so what changes between them is which versions of the note are in force.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET sequencial_categoria_pedido = 2"));
    // No start known: neither the flag nor the intermediary part.
    QStringList texto = Texto(7001);
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("indIntermed_B25c=")).isEmpty());
    EXPECT_FALSE(texto.contains(QStringLiteral("INCLUIRPARTE=YB")));
    // Version 1.10 in force gives the flag; the payments read version 1,
    // not in force: the line is dropped again and no YB follows.
    NotaEmVigor("1.10");
    texto = Texto(7001);
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("indIntermed_B25c=")).isEmpty());
    EXPECT_FALSE(texto.contains(QStringLiteral("INCLUIRPARTE=YB")));
    // Both in force: the flag says 1, the card pays through the intermediary.
    NotaEmVigor("1.00");
    texto = Texto(7001);
    EXPECT_TRUE(texto.contains(QStringLiteral("INDINTERMED_B25C=1")));
    // One entry for each of the two payments: with an intermediary the cash payment carries its
    // CNPJ too, not just the card.
    EXPECT_EQ(ComPrefixo(texto, QStringLiteral("CNPJ_YA05=")),
              (QStringList{"CNPJ_YA05=55666777000188", "CNPJ_YA05=55666777000188"}));
    const qsizetype yb = texto.indexOf(QStringLiteral("INCLUIRPARTE=YB"));
    ASSERT_GE(yb, 0);
    EXPECT_EQ(texto.mid(yb, 4), (QStringList{"INCLUIRPARTE=YB", "CNPJ_YB02=55666777000188", "IDCADINTTRAN_YB03=APP-9",
                                            "SALVARPARTE=YB"}));
    // A category without intermediary: flag 0, the card's own operator.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET sequencial_categoria_pedido = 1"));
    texto = Texto(7001);
    EXPECT_TRUE(texto.contains(QStringLiteral("INDINTERMED_B25C=0")));
    EXPECT_EQ(ComPrefixo(texto, QStringLiteral("CNPJ_YA05=")), (QStringList{"CNPJ_YA05=01425787000104"}));
    EXPECT_FALSE(texto.contains(QStringLiteral("INCLUIRPARTE=YB")));
}

TEST_F(TextoNFCeTest, ConsumidorAnonimoSemLinhasDoDestinatario)
{
    // A CPF of eleven zeros marks an unidentified consumer. The whole recipient goes, address and
    // phone included, although the coupon still has its customer.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET cpf = '00000000000'"));
    const QStringList texto = Texto(7001);
    for (const char* tag : {"CNPJ_E02", "CPF_E03", "XNOME_E04", "XLGR_E06", "NRO_E07", "XCPL_E08", "XBAIRRO_E09",
                            "CMUN_E10", "XMUN_E11", "UF_E12", "CEP_E13", "CPAIS_E14", "XPAIS_E15", "FONE_E16"})
        EXPECT_TRUE(ComPrefixo(texto, QLatin1String(tag) + QLatin1Char('=')).isEmpty()) << tag;
}

TEST_F(TextoNFCeTest, DestinatarioPeloDocumentoEPelaPropriedadeRural)
{
    QStringList texto = Texto(7001);
    EXPECT_TRUE(texto.contains(QStringLiteral("CPF_E03=12345678909")));
    EXPECT_TRUE(texto.contains(QStringLiteral("XMUN_E11=São José Do Rio Preto")));
    // 9 is "not a contributor": a coupon for a person carries that indicator and no state
    // registration line.
    EXPECT_TRUE(texto.contains(QStringLiteral("INDIEDEST_E16A=9")));
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("IE_E17=")).isEmpty());
    // A firm's CNPJ, its number "S/N".
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET sequencial_cliente = 31, cpf = '11222333000181'"));
    texto = Texto(7001);
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ_E02=11222333000181")));
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("CPF_E03=")).isEmpty());
    EXPECT_TRUE(texto.contains(QStringLiteral("NRO_E07=S/N")));
    // As an NF-e the firm's registration and "contributor" (1).
    texto = Texto(7001, TTipoEnvioNFCe::TeNFE);
    EXPECT_TRUE(texto.contains(QStringLiteral("IE_E17=123456789110")));
    EXPECT_TRUE(texto.contains(QStringLiteral("INDIEDEST_E16A=1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ISUF_E18=123456789")));
    // Delivered to a rural property with a CNPJ: its CNPJ and address.
    Executa(QStringLiteral("INSERT INTO korva_pdv.propriedade_rural VALUES (5, 'Fazenda Boa Vista', '33.444.555/0001-99', "
                           "'Estrada Municipal', 'km 12', NULL, 'Zona Rural', 2, '15000-000', NULL); "
                           "UPDATE korva_pdv.cupom SET id_propriedade_rural = 5"));
    texto = Texto(7001);
    // The property's CNPJ takes the place of the one in the coupon, which still holds the firm's.
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ_E02=33444555000199")));
    EXPECT_TRUE(texto.contains(QStringLiteral("XLGR_E06=Estrada Municipal")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CEP_E13=15000000")));
    // A customer abroad: no document line.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET id_propriedade_rural = NULL; "
                           "UPDATE korva_pdv.entidade SET id_cidade = 3 WHERE id_entidade = 31"));
    texto = Texto(7001);
    EXPECT_TRUE(ComPrefixo(texto, QStringLiteral("CNPJ_E02=")).isEmpty());
}

TEST_F(TextoNFCeTest, HomologacaoNoPrimeiroItemENoDestinatario)
{
    Executa(QStringLiteral("UPDATE korva_pdv.empresa SET identificacao_ambiente_nfce = 2"));
    const QStringList texto = Texto(7001);
    const QStringList descricoes = ComPrefixo(texto, QStringLiteral("XPROD_I04="));
    // In homologation the fixed sentence replaces the description of the first item alone; the
    // other two keep theirs. The recipient's name is replaced as well.
    EXPECT_EQ(descricoes, (QStringList{"XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
                                       "XPROD_I04=Fraldinha", "XPROD_I04=Carvão vegetal 5kg"}));
    EXPECT_TRUE(texto.contains(QStringLiteral("XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")));
    // The environment sent is the company's own setting, 2 for homologation.
    EXPECT_TRUE(texto.contains(QStringLiteral("TPAMB_B24=2")));
}

TEST_F(TextoNFCeTest, CupomInexistenteDaValoresVaziosSemFalhar)
{
    // The parameters' printer still goes out; nothing of the coupon does.
    EXPECT_EQ(Texto(999999), (QStringList{"INCLUIR", "Impressora=EPSON TM-T20", "SALVAR"}));
    const auto p = Parametros(QStringLiteral("4.00"), QStringLiteral("3.10"));
    // The printer line belongs to the NFC-e, so as an NF-e just the opening and closing lines
    // remain.
    EXPECT_EQ(Texto(999999, TTipoEnvioNFCe::TeNFE, &p), (QStringList{"INCLUIR", "SALVAR"}));
}

TEST_F(TextoNFCeTest, TotaisSemImpostoDeImportacaoMesmoComIPI)
{
    // IPI on the first item alone: 5% of 89.00 is 4.45. The import tax checked below must stay at
    // zero although IPI is present.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET tipo_nota = 'NFE'; "
                           "UPDATE korva_pdv.cupom_item SET ipi_cst = '50', ipi_base = 89.00, ipi_aliquota = 5, "
                           "ipi_valor = 4.45 WHERE id_cupom_item = 1"));
    const QStringList texto = Texto(7001, TTipoEnvioNFCe::TeNFE);
    EXPECT_TRUE(texto.contains(QStringLiteral("VII_W11=0.00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("VIPI_W12=4.45")));
    // 158.00 gross − 1.85 discounts + 0.50 surcharge + 4.45 IPI.
    EXPECT_TRUE(texto.contains(QStringLiteral("VNF_W16=161.10")));
    // The IPI framing code goes out for all three items, but the tax situation only for the one
    // that has it stored.
    EXPECT_EQ(ComPrefixo(texto, QStringLiteral("CENQ_O06=")).size(), 3);
    EXPECT_EQ(ComPrefixo(texto, QStringLiteral("CST_O09=")), (QStringList{"CST_O09=50"}));
}

TEST_F(TextoNFCeTest, BaseDoIcmsDoSimplesSoComCST900)
{
    // Regime 1 is the Simples. Its items do not add to the ICMS base, which is why the total
    // starts at 0.00.
    Executa(QStringLiteral("UPDATE korva_pdv.empresa SET regime_tributario = 1"));
    EXPECT_TRUE(Texto(7001).contains(QStringLiteral("VBC_W03=0.00")));
    // Moving one item to CST 900 is enough to bring the base to 119.00, with the company's regime
    // unchanged.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom_item SET icms_cst = '900' WHERE id_cupom_item = 3"));
    EXPECT_TRUE(Texto(7001).contains(QStringLiteral("VBC_W03=119.00")));
}

TEST_F(TextoNFCeTest, AmbientePeloRotuloOuPeloStatusDoManager)
{
    // The note is in force for homologation and not for production. The INDINTERMED_B25C line
    // therefore tells which environment the generator took: present means homologation, absent
    // means production.
    NotaEmVigor("1.00", "H");
    NotaEmVigor("1.10", "H");
    // The label decides: production, where the note has no start.
    Texto(7001);
    // While the label holds an environment the manager must not be asked at all.
    EXPECT_EQ(perguntasStatus_, 0);
    EXPECT_TRUE(ComPrefixo(Texto(7001), QStringLiteral("INDINTERMED_B25C=")).isEmpty());
    // No status answer yet ("-"): the manager's NFC-e status is asked.
    rotulo_ = QStringLiteral("-");
    status_ = QStringLiteral("Homologação");
    EXPECT_TRUE(Texto(7001).contains(QStringLiteral("INDINTERMED_B25C=0")));
    // Not an exact count: the generator may ask more than once while it builds a single text.
    EXPECT_GT(perguntasStatus_, 0);
    // Nothing anywhere: production.
    status_.clear();
    EXPECT_TRUE(ComPrefixo(Texto(7001), QStringLiteral("INDINTERMED_B25C=")).isEmpty());
    EXPECT_EQ(korva::edoc::LetraAmbienteNFCe(QString(), QString()), QStringLiteral("P"));
    // The first text decides and the second is used when the first says nothing. A leading blank
    // and small letters do not stop the match.
    EXPECT_EQ(korva::edoc::LetraAmbienteNFCe(QStringLiteral(" homologação"), QStringLiteral("Produção")),
              QStringLiteral("H"));
}

TEST_F(TextoNFCeTest, CodigoDePagamento17AntesDaNotaRecusaEmVermelho)
{
    // The note for model 65 in production starts on a later date, and payment 1 is moved to a form
    // whose code the note has yet to allow. The payments with origem 'T' are deleted so that they
    // cannot be the cause of the refusal.
    Executa(QStringLiteral("INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1, '65', 'P', 1, "
                           "TIMESTAMP '2024-06-01 08:00:00'); "
                           "UPDATE korva_pdv.cupom_recebimento SET id_forma_pagamento = 4 WHERE id_cupom_recebimento = 1; "
                           "DELETE FROM korva_pdv.cupom_recebimento WHERE origem = 'T'"));
    EXPECT_THROW(Texto(7001), platform::EAbort);
    // The whole log is compared, so the message must appear once and alone. Its date comes from
    // the row inserted above, and the letter 'P' is written out as "Produção".
    EXPECT_EQ(log_, (QStringList{"R:Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                 "partir do dia 01/06/2024 08:00:00 para o ambiente de Produção."}));
}

TEST_F(TextoNFCeTest, DescricaoDoMeioDePagamentoOutrosComANota120)
{
    // Form 3 is the "others" payment. Its description has a line of its own, which must be absent
    // until version 1.20 of the note is in force.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom_recebimento SET id_forma_pagamento = 3 WHERE id_cupom_recebimento = 1"));
    EXPECT_TRUE(ComPrefixo(Texto(7001), QStringLiteral("XPAG_YA02A=")).isEmpty());
    NotaEmVigor("1.20");
    EXPECT_EQ(ComPrefixo(Texto(7001), QStringLiteral("XPAG_YA02A=")), (QStringList{"XPAG_YA02A=Vale-compra"}));
    // A description typed in the coupon comes before the one used so far, "Vale-compra".
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET desc_meio_pagamento_sefaz = 'Vale da casa'"));
    EXPECT_EQ(ComPrefixo(Texto(7001), QStringLiteral("XPAG_YA02A=")), (QStringList{"XPAG_YA02A=Vale da casa"}));
}

TEST_F(TextoNFCeTest, ImpressoraSoQuandoOManagerImprimeONFCe)
{
    EXPECT_TRUE(Texto(7001).contains(QStringLiteral("Impressora=EPSON TM-T20")));
    auto p = Parametros();
    // With print form "L" the printer line goes even though a printer is configured.
    p.formaImpressao = QStringLiteral("L");
    EXPECT_TRUE(ComPrefixo(Texto(7001, TTipoEnvioNFCe::teNFCE, &p), QStringLiteral("Impressora=")).isEmpty());
    // Starts again from the default parameters, so that the blank printer name is the one
    // difference and not the print form set above.
    p = Parametros();
    p.impressora = QStringLiteral("  ");
    EXPECT_TRUE(ComPrefixo(Texto(7001, TTipoEnvioNFCe::teNFCE, &p), QStringLiteral("Impressora=")).isEmpty());
}

TEST_F(TextoNFCeTest, NumerosDeLoteSempreNovosPorTipo)
{
    auto gerador = Gerador(Parametros());
    // The starting values are not assumed; what is checked is that each call gives the next
    // number.
    const double nfe1 = gerador.GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE);
    const double nfe2 = gerador.GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE);
    const double nfce1 = gerador.GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
    const double nfce2 = gerador.GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(nfe2, nfe1 + 1);
    EXPECT_EQ(nfce2, nfce1 + 1);
    // The sequence still stands at nfe2 after two NFC-e numbers were drawn, so each type counts on
    // a sequence of its own. The double is formatted without decimals to match the whole number
    // read as text.
    EXPECT_EQ(Valor("SELECT last_value FROM korva_pdv.sq_numero_lote_nfe"), QString::number(nfe2, 'f', 0));
}

TEST_F(TextoNFCeTest, TextoGuardadoNoCupomEFalhaIgnorada)
{
    auto gerador = Gerador(Parametros());
    TNFCe cupom;
    cupom.id_NFCe = 7001;
    cupom.NFCe = QStringList{"Formato=tx2", "NumLote=7", "INCLUIR", "SALVAR"};
    gerador.gravarTX2NFCe(cupom);
    // The lines are joined by CR LF with none after the last, and are stored in the coupon's own
    // row.
    EXPECT_EQ(Valor("SELECT txt2 FROM korva_pdv.cupom WHERE id_cupom = 7001"),
              QStringLiteral("Formato=tx2\r\nNumLote=7\r\nINCLUIR\r\nSALVAR"));
    {
        // The failure lasts as long as this object, so the block ends before the table is read
        // again below.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_pdv.cupom"));
        cupom.NFCe = QStringList{"outro"};
        // An update that fails is swallowed. A caller learns nothing from the call itself, and the
        // check after the block shows that the earlier text is still stored.
        EXPECT_NO_THROW(gerador.gravarTX2NFCe(cupom));
    }
    EXPECT_EQ(Valor("SELECT txt2 FROM korva_pdv.cupom WHERE id_cupom = 7001"),
              QStringLiteral("Formato=tx2\r\nNumLote=7\r\nINCLUIR\r\nSALVAR"));
}

TEST_F(TextoNFCeTest, ComandosDoCupomNaConexaoDoCupom)
{
    // A second connection to the same database. The test opens it and must also close it, since
    // the Database below is just handed the handle.
    PGconn* outra = korva::test::Connect();
    {
        platform::db::Database cupom(QStringLiteral("ConexaoCupom"));
        cupom.SetHandle(outra);
        // A session setting belongs to one connection, so this one needs its own clock. The final
        // false makes it last for the session and not just for the current transaction.
        cupom.Execute(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
        platform::db::Transaction t(cupom);
        // Seen only by the coupon connection until it commits.
        cupom.Execute(QStringLiteral("UPDATE korva_pdv.cupom SET observacoes = 'Só nesta conexão' WHERE id_cupom = 7001"));
        // Zeros that no other connection can see before the commit. If the CNPJ were read on the
        // coupon connection, the text would show them.
        cupom.Execute(QStringLiteral("UPDATE korva_pdv.categoria_pedido SET cnpj_intermediador = '00000000000000'"));
        // Coupon 7001 normally gives the flag 0. The 1 expected below therefore depends on this
        // uncommitted change and shows that the flag follows the coupon connection, while the CNPJ
        // comes from the shared one.
        cupom.Execute(QStringLiteral("UPDATE korva_pdv.categoria_pedido SET utiliza_intermediador = 1"));
        NotaEmVigor("1.00");
        NotaEmVigor("1.10");
        korva::edoc::ContextoTX2NFCe c;
        c.parametros = Parametros();
        // The order of the connections matters: the coupon's first, then the shared one. Swapped,
        // the uncommitted observation would not be found.
        korva::edoc::GeradorTX2NFCe gerador(cupom, Data_Base(), c);
        TNFCe nfce;
        nfce.id_NFCe = 7001;
        gerador.gerarTX2NFCe(nfce, nullptr);
        EXPECT_TRUE(nfce.NFCe.contains(QStringLiteral("INFCPL_Z03=Só nesta conexão")));
        // The category's intermediary is read on the shared connection.
        EXPECT_TRUE(nfce.NFCe.contains(QStringLiteral("INDINTERMED_B25C=1")));
        EXPECT_TRUE(nfce.NFCe.contains(QStringLiteral("CNPJ_YB02=55666777000188")));
        gerador.gravarTX2NFCe(nfce);
        // Valor reads on another connection, so an empty column here shows that the text was
        // written inside the coupon's transaction and is still pending.
        EXPECT_TRUE(Valor("SELECT coalesce(txt2, '') FROM korva_pdv.cupom WHERE id_cupom = 7001").isEmpty());
        t.Commit();
        EXPECT_EQ(Valor("SELECT txt2 FROM korva_pdv.cupom WHERE id_cupom = 7001"), nfce.NFCe.join(QStringLiteral("\r\n")));
        // Detached before the Database goes out of scope, because the handle is closed by PQfinish
        // below. The commit has to come earlier: the transaction object is destroyed after this
        // line.
        cupom.SetHandle(nullptr);
    }
    PQfinish(outra);
}

TEST_F(TextoNFCeTest, CuponsDaDemonstracao)
{
    // Takes out the fixture's rows so that they do not mix with those of the demonstration script.
    // CASCADE also empties the tables that refer to these.
    Executa(QStringLiteral("TRUNCATE korva_pdv.cupom, korva_pdv.cupom_item, korva_pdv.cupom_recebimento, "
                           "korva_pdv.empresa, korva_pdv.parametros, korva_pdv.cidade, korva_pdv.produto CASCADE"));
    QFile demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo/1175_texto_cupom_nfce_demo.sql"));
    // Stops here if the script is missing; otherwise the checks would run on empty tables and fail
    // for a misleading reason.
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    Executa(QString::fromUtf8(demo.readAll()));
    const QStringList nomeado = Texto(117501);
    EXPECT_TRUE(nomeado.contains(QStringLiteral("CPF_E03=52998224725")));
    EXPECT_TRUE(nomeado.contains(QStringLiteral("TBAND_YA06=02")));
    EXPECT_TRUE(nomeado.contains(QStringLiteral("VNF_W16=169.68")));
    // The demo company issues in homologation.
    EXPECT_EQ(ComPrefixo(nomeado, QStringLiteral("XPROD_I04=")).value(0),
              QStringLiteral("XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    const QStringList anonimo = Texto(117502);
    EXPECT_EQ(anonimo.count(QStringLiteral("INCLUIRITEM")), 1);
    // The second coupon has no identified buyer, so no recipient name is written.
    EXPECT_TRUE(ComPrefixo(anonimo, QStringLiteral("XNOME_E04=")).isEmpty());
}

TEST_F(TextoNFCeTest, RotinasDoBancoDoPDV)
{
    struct Caso {
        const char* expressao;
        const char* esperado;
    };
    // Halves are rounded away from zero (0.005 gives 0.01), and zero decimals leave no point
    // behind. Dates from the PDV are read day first, with midnight when the time is missing and
    // NULL for blanks. so_numero keeps every digit, even the 2 of "r.2". The coalesce to 'nulo'
    // tells a NULL from an empty text.
    const Caso casos[] = {
        {"korva_pdv.format_valor_nfce(1234567.5, 2)", "1234567.50"},
        {"korva_pdv.format_valor_nfce(0.005, 2)", "0.01"},
        {"korva_pdv.format_valor_nfce(-1.5, 4)", "-1.5000"},
        {"korva_pdv.format_valor_nfce(3.6, 0)", "4"},
        {"coalesce(korva_pdv.format_valor_nfce(NULL, 2), 'nulo')", "nulo"},
        {"korva_pdv.format_date_nfce(TIMESTAMP '2024-01-02 03:04:05')", "2024-01-02T03:04:05-03:00"},
        {"to_char(korva_pdv.format_date_pdv('10/05/2024 13:45:10'), 'YYYY-MM-DD HH24:MI:SS')", "2024-05-10 13:45:10"},
        {"to_char(korva_pdv.format_date_pdv('10/05/2024'), 'YYYY-MM-DD HH24:MI:SS')", "2024-05-10 00:00:00"},
        {"coalesce(korva_pdv.format_date_pdv('  ')::text, 'nulo')", "nulo"},
        {"korva_pdv.retorna_forma_pgto_nfce(7001)", "0"},
        {"korva_pdv.so_numero('(11) 3333-4444 r.2')", "11333344442"},
        {"coalesce(korva_pdv.so_numero(NULL), 'nulo')", "nulo"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Valor(QStringLiteral("SELECT ") + QLatin1String(c.expressao)), QLatin1String(c.esperado)) << c.expressao;
}

TEST_F(TextoNFCeTest, ParametrosDaLinhaDoCupom)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("SELECT 'admin' AS edoc_usuario, '4.00' AS versao_xml_nfce, '3.10' AS versao_xml, "
                              "'E' AS forma_impressao, 'EPSON' AS nfce_impressora");
    q.Open();
    const auto p = korva::edoc::ParametrosTX2NFCe::DaLinha(q);
    // versao_xml_nfce feeds the coupon's layout and versao_xml the NF-e's; swapping the two would
    // exchange "4.00" and "3.10" here.
    EXPECT_EQ(QStringList({p.versaoXmlNFCe, p.versaoXmlNFe, p.formaImpressao, p.impressora}),
              QStringList({"4.00", "3.10", "E", "EPSON"}));
    // A row without the PDV's columns, or no row at all: empty values.
    platform::db::Query vazia(&Data_Base());
    // The column exists but WHERE false returns no row, so the "4.00" in the query must not reach
    // the parameters.
    vazia.SQL() << QStringLiteral("SELECT '4.00' AS versao_xml_nfce WHERE false");
    vazia.Open();
    EXPECT_TRUE(korva::edoc::ParametrosTX2NFCe::DaLinha(vazia).versaoXmlNFCe.isEmpty());
}

TEST(TextoSemAcentos, TabelaDeSubstituicao)
{
    // The text mixes words with signs: the ordinals become full stops, while punctuation and the
    // euro sign pass through.
    EXPECT_EQ(korva::edoc::ReplaceCaracteres(QStringLiteral("Açougue São João: PÃO, FEIJÃO, Maçã, nº 5, 1ª via, €")),
              QStringLiteral("Acougue Sao Joao: PAO, FEIJAO, Maca, n. 5, 1. via, €"));
    // Input and result match letter by letter, first the small letters and then the same ones in
    // capitals, so an entry missing from either half of the table shows up.
    EXPECT_EQ(korva::edoc::ReplaceCaracteres(QStringLiteral("áçéíóúàèìòùâêîôûãõëüÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜ")),
              QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU"));
    // Letters outside the table stay (ñ, ï).
    EXPECT_EQ(korva::edoc::ReplaceCaracteres(QStringLiteral("ñï")), QStringLiteral("ñï"));
}

}  // namespace

namespace {

// The builder as the window's coupon operations get it.
class TextoNFCeJanelaTest : public teste_edoc::CupomTX2Fixture {
protected:
    void SetUp() override
    {
        // The fixture is prepared before the window is created, and TearDown goes the opposite
        // way, so the window lives entirely within the fixture's set-up.
        CupomTX2Fixture::SetUp();
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window was created without an owner, so nothing else deletes it.
        delete janela_;
        CupomTX2Fixture::TearDown();
    }
    // Starts as null so that TearDown can delete it even when SetUp stopped before creating the
    // window.
    TF_eDoc* janela_ = nullptr;
};

TEST_F(TextoNFCeJanelaTest, RotuloDoAmbienteELogDaJanela)
{
    // In force for homologation alone, so the INDINTERMED_B25C line again shows which environment
    // was taken.
    NotaEmVigor("1.00", "H");
    NotaEmVigor("1.10", "H");
    int perguntas = 0;
    // Counts its calls and answers the opposite of the label set below, so a wrong source would
    // change the text as well as the count. It holds a reference to the counter, which is declared
    // earlier and outlives the generator.
    const auto status = [&perguntas] {
        ++perguntas;
        return QStringLiteral("Produção");
    };
    janela_->lblAmbiente->setText(QStringLiteral("Homologação"));
    auto gerador = janela_->GeradorTX2Cupom(Parametros(), status);
    TNFCe cupom;
    cupom.id_NFCe = 7001;
    gerador->gerarTX2NFCe(cupom, nullptr);
    EXPECT_TRUE(cupom.NFCe.contains(QStringLiteral("INDINTERMED_B25C=0")));
    EXPECT_EQ(perguntas, 0);
    // Before any status answer the manager is asked: production, no note.
    janela_->lblAmbiente->setText(QStringLiteral("-"));
    // The same generator follows the new label, so the label is read at each generation and not
    // when the generator is made. The coupon is reused too: its earlier text must be replaced, or
    // the old INDINTERMED_B25C line would still be found.
    gerador->gerarTX2NFCe(cupom, nullptr);
    EXPECT_TRUE(ComPrefixo(cupom.NFCe, QStringLiteral("INDINTERMED_B25C=")).isEmpty());
    EXPECT_GT(perguntas, 0);
    // A payment code not yet valid is said in red in the window's log.
    janela_->lblAmbiente->setText(QStringLiteral("Homologação"));
    // Moves the start of version 1 to a later date and leaves a payment whose code depends on it.
    // Row and label both say homologation.
    Executa(QStringLiteral("UPDATE korva_pdv.nota_tecnica_vigencia SET data_vigencia = TIMESTAMP '2024-07-01 00:00:00' "
                           "WHERE versao = 1; "
                           "UPDATE korva_pdv.cupom_recebimento SET id_forma_pagamento = 4 WHERE id_cupom_recebimento = 1; "
                           "DELETE FROM korva_pdv.cupom_recebimento WHERE origem = 'T'"));
    EXPECT_THROW(gerador->gerarTX2NFCe(cupom, nullptr), platform::EAbort);
    // Just the end of the log is compared, because the window may have written other text before
    // it. The sentence carries the new start date and the environment taken from the label.
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().endsWith(
        QStringLiteral("válidos a partir do dia 01/07/2024 00:00:00 para o ambiente de Homologação.")))
        << janela_->RichProgresso->toPlainText().toStdString();
}

}  // namespace
