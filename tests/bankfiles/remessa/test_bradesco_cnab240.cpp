/*
 * Exercises the Bradesco CNAB 240 generator on payment 9001 and checks the result by field
 * position, against stored reference files, or by the messages and log of a refused run. The
 * fixture moves the paying agency to bank 237, and the short helpers bind the generator so that
 * the tests need only insert items and run. Tests with a table of cases call Limpa before each
 * one, because they insert item 1 again. The last test bypasses the generator and calls the
 * writing step itself, to reach a failure that the earlier item check would stop.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/Exceptions.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"
#include "src/bankfiles/remessa/TrailersBradesco.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "src/foundation/core/DigitosVerificadores.h"

#include <QFile>

namespace {

// The fixture's GeraComSucesso expects this same name by itself, so the two change together.
const QString kArquivo = QStringLiteral("PG180300.REM");

// The paying account at bank 237, agency 1234-5, account 123456-7.
class LeiauteBradescoCNAB240 : public RemessaFixture {
protected:
    // The base set-up runs first, as its agency row is the one changed here. That agency keeps its
    // digit 5, and both accounts move to bank 237 with it. Bank 341 serves as another bank for
    // suppliers, and its codigo_ispb turns up again in the PIX records.
    void SetUp() override
    {
        RemessaFixture::SetUp();
        Executa(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, codigo_ispb) VALUES"
                               " (237, 'Banco Bradesco', 'CNAB 240', '60746948'),"
                               " (341, 'Itaú Unibanco', 'CNAB 240', '60701190')"));
        Executa(QStringLiteral("UPDATE korva_fin.agencia SET codigo_banco = 237, codigo_agencia = '1234'"));
    }

    // Hides the base function of the same name without overriding it: base helpers that call Gera
    // without a generator still run the default one. That is why the refusal helper below is
    // written anew, with the generator passed on.
    void Gera() { RemessaFixture::Gera(&GeraPagamentoEletronicoBradescoCNAB240); }

    QStringList GeraComSucesso() { return RemessaFixture::GeraComSucesso(&GeraPagamentoEletronicoBradescoCNAB240, 240); }

    // Runs expecting the refusal; the rejection log.
    QStringList GeraRecusado()
    {
        // The answer to the listing has to be in place before the run that opens it.
        ResponderRelatorio();
        GeraEsperandoAbort(&GeraPagamentoEletronicoBradescoCNAB240);
        EXPECT_TRUE(ArquivosNaPasta().isEmpty());
        // The fixture has a single payment, so the query needs no key. "A" shows that the refusal
        // did not mark it as sent.
        EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
        return Rejeicoes();
    }

    // Segment letter and sequence number of each detail record: "A1B2".
    static QString Detalhes(const QStringList& linhas)
    {
        // Index 7 is position 8, the record type, where "3" marks a detail; headers and trailers
        // fall out. Index 13 is position 14, the segment letter. The number is read as an integer,
        // so 00002 gives 2, and it starts again in each batch. A J-52 shows its letter only: a
        // boleto with both records reads "J1J2".
        QString texto;
        for (const QString& linha : linhas)
            if (linha[7] == u'3')
                texto += linha[13] + QString::number(Pos(linha, 9, 13).toInt());
        return texto;
    }
};

// One item of modality "01": file header, batch header, A, B, batch trailer
// and file trailer. The 12-character agreement is whole in the file header
// and cut to 9 in the batch header.
TEST_F(LeiauteBradescoCNAB240, UmItemDeModalidade01BateComOArquivoDeReferencia)
{
    Executa(QStringLiteral("UPDATE korva_fin.conta_corrente SET codigo_convenio_pagfor = '123456789012'"));
    InsereItemTitulo(1);
    const QStringList linhas = GeraComSucesso();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/bradesco_cnab240_modalidade01.rem"));
    ASSERT_EQ(linhas.size(), 6);
    // Both fields are 20 wide, so the agreement is followed by 8 blanks in the one and by 11 in
    // the other.
    EXPECT_EQ(Pos(linhas[0], 33, 52), QStringLiteral("123456789012") + QString(8, u' '));
    EXPECT_EQ(Pos(linhas[1], 33, 52), QStringLiteral("123456789") + QString(11, u' '));
    EXPECT_EQ(Pos(linhas[1], 14, 16), "045");
    EXPECT_EQ(Detalhes(linhas), "A1B2");
    // The batch trailer counts its header, A, B and itself, which makes 4, and gives 1250.75 in
    // cents over 18 digits. The file trailer below has one batch and all six records, its own
    // included.
    EXPECT_EQ(Pos(linhas[4], 18, 23), "000004");
    EXPECT_EQ(Pos(linhas[4], 24, 41), "000000000000125075");
    EXPECT_EQ(Pos(linhas[5], 18, 23), "000001");
    EXPECT_EQ(Pos(linhas[5], 24, 29), "000006");
    // The file check compared real totals.
    EXPECT_DOUBLE_EQ(senha_.ValorTotalPagamento(), 1250.75);
    EXPECT_DOUBLE_EQ(senha_.ValorTotalGerado(), 1250.75);
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "E");
}

// A PIX payment with one batch per modality: a cheque payment (A, B), a bill
// with FGTS (O, W), a DARF and a GARE (N), a boleto of the bank itself (J,
// J-52) and a PIX transfer by key (A, B, J, J-52). The taxpayer's id with
// letters keeps them in W and loses them in N.
TEST_F(LeiauteBradescoCNAB240, UmLotePorModalidadeBateComOArquivoDeReferencia)
{
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET remessa_pix = 1"));
    // Common to the bill, the DARF and the GARE. Com writes the second list over the first, so an
    // item's own column wins over one given here.
    const Colunas contribuinte{{"id_contribuinte", "'CEI-1234.5678/90'"},
                               {"nome_contribuinte", "'Frigorífico Serra Azul'"}};
    InsereItemTitulo(1, {{"modalidade_pagamento", "'02'"}});
    InsereItemTitulo(2, Com(contribuinte, {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "1"},
                                           {"codigo_barra_boleto", "'85890000000123450001'"},
                                           {"razao_social_favorecido", "'Caixa Econômica Federal'"},
                                           {"data_vencimento_boleto", "DATE '2026-03-20'"},
                                           {"data_pagamento_boleto", "DATE '2026-03-20'"}, {"nosso_numero", "'NN7'"},
                                           {"codigo_receita_tributo", "'0181'"}, {"tipo_contribuinte", "'3'"},
                                           {"id_fgts", "'FGTS-0001'"}, {"numero_lacre_conect_social", "'987654321'"},
                                           {"digito_lacre_conect_social", "'12'"}}));
    InsereItemTitulo(3, Com(contribuinte, {{"modalidade_pagamento", "'16'"}, {"codigo_receita_tributo", "'5952'"},
                                           {"tipo_contribuinte", "'3'"}, {"exercicio", "'20260228'"},
                                           {"numero_referencia_tributo", "'0123456789ABCDEFGH'"}}));
    // Two days late: interest 0.80 and 0.20 to other entities, fine 1.00.
    InsereItemTitulo(4,
                     Com(contribuinte, {{"modalidade_pagamento", "'23'"}, {"codigo_receita_tributo", "'0630'"},
                                        {"tipo_contribuinte", "'1'"}, {"inscricao_estadual_tributo", "'110.042.490.114'"},
                                        {"codigo_divida_ativa", "'123.456'"}, {"exercicio", "'032026'"},
                                        {"numero_parcela_notificacao", "'12/2026'"}, {"valor_outras_entidades", "0.20"}}),
                     {{"data_vencimento_original", "DATE '2026-03-18'"}, {"multa", "1.00"}, {"mora_diaria", "0.40"}});
    // The free field repeats this item's own carteira 09 and nosso_numero 12345678901 right after
    // its first four digits, so these columns have to be changed together.
    InsereItemTitulo(5, {{"modalidade_pagamento", "'30'"}, {"codigo_banco_fornecedor", "'237'"}, {"carteira", "'09'"},
                         {"nosso_numero", "'12345678901'"}, {"campo_livre", "'1234091234567890123456700'"},
                         {"digito_codigo_barra", "'3'"}, {"fator_vencimento", "'1391'"}, {"codigo_indice", "9"},
                         {"valor_documento", "1250.75"}});
    InsereItemTitulo(6, {{"modalidade_pagamento", "'45'"}, {"codigo_banco_fornecedor", "'341'"}, {"tipo_chave", "'03'"},
                         {"chave_pix", "'45997418000153'"}, {"codigo_indice", "9"}});
    // The lines aren't needed, as the comparison covers the contents; the call still checks the
    // message and the width of each record.
    GeraComSucesso();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/bradesco_cnab240_lotes.rem"));
}

// One item gives four details, A, B, J and J-52, so the file has 8 records and the batch trailer
// counts 6: the four, its header and itself. The key and the QR code are looked for in both B and
// J-52.
TEST_F(LeiauteBradescoCNAB240, PixPorQrCode)
{
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET remessa_pix = 1"));
    InsereItemTitulo(1, {{"modalidade_pagamento", "'47'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"tipo_chave", "'04'"}, {"chave_pix", "'chave-aleatoria-1'"},
                         {"pix_qrcode", "'QR123'"}, {"codigo_indice", "9"},
                         {"tipo_pessoa_pagador", "'J'"}, {"cnpj_cpf_pagador", "'11.222.333/0001-81'"},
                         {"razao_social_pagador", "'Frigorífico Serra Azul Ltda'"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(Pos(linhas[0], 172, 191), QStringLiteral("PIX") + QString(17, u' '));
    EXPECT_EQ(Pos(linhas[1], 12, 16), "47045");
    EXPECT_EQ(Detalhes(linhas), "A1B2J3J4");
    // The supplier's number loses its punctuation, 45.997.418/0001-53 becoming 14 digits; with 8
    // digits for the bank and 2 letters that makes 24 characters, expected in segment A and again
    // in B.
    const QString informacao = QStringLiteral("4599741800015360701190CC");  // tax number, ISPB of 341, account type
    const QString& a = linhas[2];
    EXPECT_EQ(Pos(a, 18, 20), "009");
    // The item does carry a bank, an agency and an account, from the table above and the defaults,
    // yet a payment by key leaves their 23 positions blank.
    EXPECT_EQ(Pos(a, 21, 43), QString(23, u' '));
    EXPECT_EQ(Pos(a, 178, 217).trimmed(), informacao);
    const QString& b = linhas[3];
    EXPECT_EQ(Pos(b, 15, 17), "04 ");
    EXPECT_EQ(Pos(b, 19, 32), "45997418000153");
    EXPECT_EQ(Pos(b, 33, 62).trimmed(), "QR123");
    EXPECT_EQ(Pos(b, 63, 127).trimmed(), informacao);
    EXPECT_EQ(Pos(b, 128, 226).trimmed(), "chave-aleatoria-1");
    const QString& j = linhas[4];
    // The item has no barcode data, so the field is filled with zeros and keeps its 44 positions.
    EXPECT_EQ(Pos(j, 18, 61), QString(44, u'0'));
    EXPECT_EQ(Pos(j, 153, 167), "000000000125075");
    const QString& j52 = linhas[5];
    EXPECT_EQ(Pos(j52, 15, 19), " 0152");
    // A type digit 2 for the payer, given as "J", then the tax number filled with a zero to 15
    // digits.
    EXPECT_EQ(Pos(j52, 20, 35), "2011222333000181");
    EXPECT_EQ(Pos(j52, 132, 210).trimmed(), "QR123");
    EXPECT_EQ(Pos(j52, 211, 240).trimmed(), "chave-aleatoria-1");
    EXPECT_EQ(Pos(linhas[6], 18, 23), "000006");
    // The amount enters the trailer once, although the item has a J as well as an A.
    EXPECT_EQ(Pos(linhas[6], 24, 41), "000000000000125075");
}

// For a supplier at bank 341, modality 03 gives compensation code 700 and modalities 41, 43 and 44
// give 018; at the paying bank 237 the code is 000. Purpose 10 goes to 218-219 for modality 03,
// and as 00010 to 220-224 for 41, 43 and 44. Modality 01 leaves both blank, and the account type
// too. Types 02 and 12 come out as PP.
TEST_F(LeiauteBradescoCNAB240, CodigoDeCompensacaoEFinalidadeDoSegmentoA)
{
    const struct {
        const char* modalidade;
        const char* banco;
        const char* tipoConta;
        const char* compensacao;
        const char* finalidade218;  // 218-219
        const char* finalidade220;  // 220-224
        const char* conta225;       // 225-226
    } casos[] = {
        {"03", "341", "CC", "700", "10", "     ", "CC"},
        {"41", "341", "02", "018", "  ", "00010", "PP"},
        {"43", "341", "12", "018", "  ", "00010", "PP"},
        {"44", "341", "CC", "018", "  ", "00010", "CC"},
        {"03", "237", "CC", "000", "10", "     ", "CC"},
        {"41", "237", "CC", "000", "  ", "00010", "CC"},
        {"01", "341", "CC", "000", "  ", "     ", "  "},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, {{"modalidade_pagamento", QStringLiteral("'%1'").arg(caso.modalidade)},
                             {"codigo_banco_fornecedor", QStringLiteral("'%1'").arg(caso.banco)},
                             {"tipo_conta", QStringLiteral("'%1'").arg(caso.tipoConta)},
                             {"finalidade_doc", "'10'"}});
        const QStringList linhas = GeraComSucesso();
        // ASSERT leaves the test here, so that a shorter file is reported instead of being indexed
        // past its end.
        ASSERT_EQ(linhas.size(), 6) << caso.modalidade << " " << caso.banco;
        const QString& a = linhas[2];
        EXPECT_EQ(Pos(a, 18, 20), caso.compensacao) << caso.modalidade << " " << caso.banco;
        EXPECT_EQ(Pos(a, 21, 23), QString::fromLatin1(caso.banco));
        EXPECT_EQ(Pos(a, 218, 219), caso.finalidade218) << caso.modalidade;
        EXPECT_EQ(Pos(a, 220, 224), caso.finalidade220) << caso.modalidade;
        EXPECT_EQ(Pos(a, 225, 226), caso.conta225) << caso.modalidade << " " << caso.tipoConta;
    }
}

// The item brings factor 1124, but the file must carry the one that follows from the due date. The
// first date is day 1000 of the original count. The second lies 391 days after the count began
// again at 1000, hence 1391.
TEST_F(LeiauteBradescoCNAB240, CodigoDeBarrasRefeitoPeloFatorEmVigorNoVencimento)
{
    const struct {
        const char* vencimento;
        const char* fator;
    } casos[] = {
        {"2000-07-03", "1000"},
        {"2026-03-20", "1391"},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1,
                         {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                          {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                          {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "0"},
                          {"valor", "350.00"}},
                         {{"data_vencimento_original", QStringLiteral("DATE '%1'").arg(caso.vencimento)}});
        const QStringList linhas = GeraComSucesso();
        ASSERT_EQ(linhas.size(), 6) << caso.vencimento;
        EXPECT_EQ(Pos(linhas[1], 14, 16), "040");
        EXPECT_EQ(Detalhes(linhas), "J1J2");
        const QString barras = Pos(linhas[2], 18, 61);
        // Positions 1-4 are bank 341 and the 9 of codigo_indice, 6-9 the factor, 10-19 the amount
        // (0000035000) and 20-44 the free field. Position 5, the check digit, depends on all the
        // others and is left to ValidaCodigoBarras.
        EXPECT_EQ(Pos(barras, 1, 4), "3419");
        EXPECT_EQ(Pos(barras, 6, 9), QString::fromLatin1(caso.fator)) << caso.vencimento;
        EXPECT_EQ(Pos(barras, 10, 44), "00000350001091234567812345678901230");
        EXPECT_TRUE(korva::ValidaCodigoBarras(barras)) << barras.toStdString();
        // Detalhes shows the second record only as a J; this is what tells that it is the J-52.
        EXPECT_EQ(Pos(linhas[3], 16, 19), "0052");
    }
}

// In a boleto lot the item's J carries its amount and its J-52 does not: the
// read-back of the trailers sums the first of each pair.
TEST_F(LeiauteBradescoCNAB240, LeituraDosTrailersSomaOJDeCadaBoleto)
{
    // Both items have modality 31 and share one batch, so the eight lines are file header, batch
    // header, J, J-52, J, J-52 and the two trailers.
    for (int item : {1, 2})
        InsereItemTitulo(item, {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                                {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                                {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor", "350.00"}});
    // The trailer check works on bytes without line ends, and Linhas has already taken the CR LF
    // off.
    QList<QByteArray> linhas;
    for (const QString& linha : GeraComSucesso())
        linhas.append(linha.toLatin1());
    ASSERT_EQ(linhas.size(), 8);
    const auto confere = [](const QList<QByteArray>& l) {
        return korva::remessa::ConfereTrailersCnab240(l, korva::remessa::bradesco::RegrasLotes());
    };
    EXPECT_TRUE(confere(linhas).TotaisConferem);
    EXPECT_TRUE(confere(linhas).QuantidadesConferem);
    auto outroJ = linhas;
    // Index 4 is the second item's J, and index 165 is position 166, inside the amount at 153-167.
    // The digit becomes 9, which turns 350.00 into 350.90, and the sum no longer meets the
    // trailer.
    outroJ[4][165] = outroJ[4][165] == '9' ? '8' : '9';
    EXPECT_FALSE(confere(outroJ).TotaisConferem);
    auto outroJ52 = linhas;
    // The same column one line further down, in the J-52: the totals still agree, which shows that
    // this record stays out of the sum.
    outroJ52[5][165] = outroJ52[5][165] == '9' ? '8' : '9';
    EXPECT_TRUE(confere(outroJ52).TotaisConferem);
}

// A bill with FGTS writes O then W, both counted; a DARF Simples writes its
// rate as seven digits.
TEST_F(LeiauteBradescoCNAB240, FgtsEDarfSimples)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "1"},
                         {"codigo_barra_boleto", "'85800000001234500001111222233334444555566667999'"},
                         {"codigo_receita_tributo", "'0181'"}, {"tipo_contribuinte", "'1'"},
                         {"id_contribuinte", "'11.222.333/0001-81'"}, {"id_fgts", "'FGTS01'"},
                         {"numero_lacre_conect_social", "'123456789'"}, {"digito_lacre_conect_social", "'07'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'18'"}, {"valor", "450.00"},
                         {"valor_receita_bruta_acumulada", "10000.00"}, {"exercicio", "'032026'"},
                         {"codigo_receita_tributo", "'6106'"}, {"tipo_contribuinte", "'1'"},
                         {"id_contribuinte", "'11.222.333/0001-81'"}});
    const QStringList linhas = GeraComSucesso();
    // Two modalities make two batches: header, O, W and trailer, then header, N and trailer. With
    // the two file records that gives nine, and the N stands at index 6.
    ASSERT_EQ(linhas.size(), 9);
    EXPECT_EQ(Detalhes(linhas), "O1W2N1");
    const QString& o = linhas[2];
    // The item holds 47 digits and the field 44, so the final 999 is cut off.
    EXPECT_EQ(Pos(o, 18, 61), "85800000001234500001111222233334444555566667");
    const QString& w = linhas[3];
    EXPECT_EQ(Pos(w, 15, 16), "11");
    // After the receipt code and the taxpayer type come the tax number without punctuation,
    // id_fgts filled with blanks to 16, the seal number, its digits 07 and three blanks: 54
    // positions in all.
    EXPECT_EQ(Pos(w, 177, 230), QStringLiteral("010181  1 11222333000181FGTS01          12345678907   "));
    EXPECT_EQ(Pos(linhas[4], 18, 23), "000004");
    EXPECT_EQ(Pos(linhas[4], 24, 41), "000000000000125075");
    const QString& n = linhas[6];
    EXPECT_EQ(Pos(n, 14, 17), "N000");
    // Receipt code filled to six, "01", the 14 digits of the tax number and then the modality, 18.
    EXPECT_EQ(Pos(n, 111, 134), "6106  011122233300018118");
    EXPECT_EQ(Pos(n, 143, 157), "000000001000000");
    // 450.00 on accumulated gross revenue of 10000.00 is 4.50 percent, written with two decimals
    // and no separator.
    EXPECT_EQ(Pos(n, 158, 164), "0000450");
    EXPECT_EQ(Pos(n, 165, 179), "000000000045000");
    EXPECT_EQ(Pos(linhas[8], 18, 23), "000002");
    EXPECT_EQ(Pos(linhas[8], 24, 29), "000009");
}

// The tax block of segment N for DARF, GPS, DARJ and GARE, on a title five
// days late (fine 2.00, interest 1.50) with 0.25 due to other entities.
TEST_F(LeiauteBradescoCNAB240, BlocoDeCadaTributoNoSegmentoN)
{
    const Colunas tributo{{"codigo_receita_tributo", "'5952'"}, {"tipo_contribuinte", "'1'"},
                          {"id_contribuinte", "'11.222.333/0001-81'"}, {"valor_outras_entidades", "0.25"}};
    // Due on the 15th and paid on the 20th: five days at 0.30 make the 1.50 of interest. The title
    // number has letters and signs on purpose, as the DARJ block takes only its digits, 47112,
    // filled to 16.
    const Colunas atrasado{{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"},
                           {"mora_diaria", "0.30"}, {"numero_titulo", "'NF-4711/2'"}};
    // The first 22 positions are the same for all four taxes: receipt code filled to six, "01" and
    // the tax number.
    const QString cabeca = QStringLiteral("5952  0111222333000181");
    const QString bruto = QStringLiteral("000000000125075");
    // The 0.25 for other entities is treated differently by tax. DARF and GARE add it to the
    // interest, 1.50 + 0.25 = 1.75, written as 175 cents; GPS gives it a field of its own after
    // the amount; in the DARJ block the interest stays at 150.
    const struct {
        const char* nome;
        Colunas modalidade;
        // Each block is 120 characters long, blanks included. For the DARF that is 22 + 2 + 8 + 17
        // + 15 + 15 + 15 + 8 + 18; a field that changes its width has to be made up for elsewhere.
        QString bloco;  // 111-230
    } casos[] = {
        {"DARF", Com(tributo, {{"modalidade_pagamento", "'16'"}, {"exercicio", "'032026'"},
                               {"numero_referencia_tributo", "'12345'"}}),
         cabeca + "16" + "00032026" + "12345" + QString(12, u' ') + bruto + "000000000000200" + "000000000000175"
             + "20032026" + QString(18, u' ')},
        {"GPS", Com(tributo, {{"modalidade_pagamento", "'17'"}, {"exercicio", "'032026'"}}),
         cabeca + "17" + "032026" + bruto + "000000000000025" + QString(15, u'0') + QString(45, u' ')},
        {"DARJ, sem o campo da modalidade",
         Com(tributo, {{"modalidade_pagamento", "'21'"}, {"exercicio", "'032026'"},
                       {"inscricao_estadual_tributo", "'12.345.678'"}}),
         cabeca + "12345678" + "0000000000047112" + bruto + QString(15, u'0') + "000000000000150"
             + "000000000000200" + "20032026" + "032026"},
        {"GARE, juros e multa em 14 dígitos",
         Com(tributo, {{"modalidade_pagamento", "'22'"}, {"exercicio", "'2026'"},
                       {"inscricao_estadual_tributo", "'123.456.789.012'"}, {"codigo_divida_ativa", "'99-1'"},
                       {"numero_parcela_notificacao", "'7'"}}),
         cabeca + "22" + "20032026" + "123456789012" + "0000000000991" + "002026" + "0000000000007" + bruto
             + "00000000000175" + "00000000000200" + " "},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade, atrasado);
        const QStringList linhas = GeraComSucesso();
        // This also proves that line index 2 exists and is the N record read next.
        ASSERT_EQ(Detalhes(linhas), "N1") << caso.nome;
        const QString& n = linhas[2];
        // Payment date and amount of the item. The amount stays at 1250.75: the fine and the
        // interest appear only in the block that follows.
        EXPECT_EQ(Pos(n, 88, 110), QStringLiteral("20032026") + bruto) << caso.nome;
        EXPECT_EQ(Pos(n, 111, 230), caso.bloco) << caso.nome;
        EXPECT_EQ(Pos(n, 231, 240), QString(10, u' ')) << caso.nome;
    }
}

// Items that could never reach the file, and the layout's own checks: each
// refusal is logged and the payment is left unsent.
TEST_F(LeiauteBradescoCNAB240, ItensRecusados)
{
    // A boleto of the paying bank itself, with no free field. The cases change columns on top of
    // it, so a column altered here alters two of them.
    const Colunas boleto237{{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'237'"},
                            {"carteira", "'09'"}, {"nosso_numero", "'12345678'"}, {"digito_codigo_barra", "'7'"},
                            {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}};
    // The D8001 in the expected texts is the key that InsereItemTitulo gives item 1, 8000 + 1,
    // after a D.
    const struct {
        const char* nome;
        Colunas modalidade;
        QStringList rejeicoes;
        // The default lets a case leave the title row unchanged; just the one about the title
        // number fills it.
        Colunas titulo = {};
    } casos[] = {
        {"sem finalidade", {{"finalidade_doc", "NULL"}},
         {"O item D8001 (modalidade 01) não tem finalidade do DOC e ficaria fora do arquivo!"}},
        {"modalidade sem registros", {{"modalidade_pagamento", "'05'"}},
         {"O item D8001: a modalidade de pagamento 05 não é gerada no leiaute Bradesco CNAB 240!"}},
        {"DARF Simples sem receita bruta", {{"modalidade_pagamento", "'18'"}},
         {"O item D8001 (modalidade 18, DARF Simples) não tem a receita bruta acumulada!"}},
        {"TED sem conta", {{"modalidade_pagamento", "'44'"}, {"conta_corrente_fornecedor", "NULL"}},
         {"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
        {"boleto do Bradesco sem carteira, nosso número nem agência",
         Com(boleto237, {{"carteira", "' '"}, {"nosso_numero", "NULL"}, {"digito_agencia_fornecedor", "NULL"}}),
         {"Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!",
          "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
          "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
          "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"}},
        {"DOC sem banco do fornecedor", {{"modalidade_pagamento", "'03'"}, {"codigo_banco_fornecedor", "' '"}},
         {"Código banco fornecedor incorreto!"}},
        {"cheque sem dígito da agência", {{"modalidade_pagamento", "'02'"}, {"digito_agencia_fornecedor", "' '"}},
         {"Verifique a Agencia e dígito da Agência!"}},
        {"crédito em conta sem dígito da conta", {{"digito_conta_fornecedor", "NULL"}},
         {"Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"}},
        {"crédito em conta de uma duplicata com letras no número",
         {},
         {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"},
         {{"numero_titulo", "'NF-12/A'"}}},
        {"boleto de outro banco com campo livre curto e sem fator",
         Com(boleto237, {{"codigo_banco_fornecedor", "'341'"}, {"campo_livre", "' 1234 '"}, {"fator_vencimento", "NULL"}}),
         {"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
          "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
    };
    for (const auto& caso : casos) {
        // Limpa also empties the log, so the list read afterwards holds the messages of this case
        // alone.
        Limpa();
        InsereItemTitulo(1, caso.modalidade, caso.titulo);
        // The whole list is compared, in order: a missing, extra or misplaced message fails. A
        // single item can collect several, as the boleto without carteira does with four.
        EXPECT_EQ(GeraRecusado(), caso.rejeicoes) << caso.nome;
    }
}

// A payment without batches gives only the file trailer (no batch, one
// record), which the file check refuses for want of a header.
TEST_F(LeiauteBradescoCNAB240, PagamentoSemLotesNaoEEnviado)
{
    // This refusal ends in a normal return, with no abort and no listing, so Gera is called
    // directly instead of GeraRecusado. The message comes from the check of the written file, and
    // that file has to be gone from the folder afterwards.
    Gera();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!")});
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
}

// A failure while writing stops the run with its reason, and the payment
// stays unsent.
TEST_F(LeiauteBradescoCNAB240, FalhaNaGravacaoDizPorQueENaoEnvia)
{
    // DARF Simples without its gross revenue, an item that the generator refuses before it writes
    // anything, as ItensRecusados shows.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'18'"}});
    // These steps stand in for the generator: the payment is opened, the run is built on the two
    // windows and the shared state, and the items are reopened. GravaArquivo then meets the
    // incomplete item while it is writing.
    janela_.Abre(9001);
    korva::remessa::LeiauteBradescoCNAB240 leiaute;
    korva::remessa::ExecucaoRemessa execucao(janela_, senha_, EstadoRemessa());
    execucao.ReabreItens();
    EXPECT_THROW(execucao.GravaArquivo(leiaute, Caminho(kArquivo)), platform::EAbort);
    EXPECT_EQ(EstadoRemessa().ErroRemessa, 1);
    ASSERT_FALSE(dialogos_->Texts().isEmpty());
    // Only the first message is compared. It joins the path with the reason given by the segment,
    // so the user learns which item stopped the file.
    EXPECT_EQ(dialogos_->Texts().front(), QStringLiteral("Erro na gravação do arquivo ") + Caminho(kArquivo)
                                              + QStringLiteral(":\rDARF Simples sem receita bruta acumulada (item D8001)."));
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
}

}  // namespace
