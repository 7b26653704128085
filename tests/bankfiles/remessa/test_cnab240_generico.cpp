/*
 * Runs the generic CNAB 240 generator against test data in the database and checks the remittance
 * file column by column. A test inserts items into a payment, changes settings with Executa before
 * the run where it needs to, generates, and then compares slices of the returned lines or the
 * whole file with a stored reference. Items refused by the checks are read back through Rejeicoes,
 * while a failure during the writing shows up as a dialog text. The database and the output folder
 * outlive a single run, so tests that loop over cases call Limpa before each one.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "src/foundation/core/DigitosVerificadores.h"

#include <QFile>

namespace {

// The name expected in the output folder. Tests compare the whole folder listing with it, so a
// second or leftover file fails them too.
const QString kArquivo = QStringLiteral("PG180300.REM");

class LeiauteCNAB240 : public RemessaFixture {
protected:
    // Fixes the generator and the 240-column record length for this layout. It hides the fixture's
    // method of the same name, so the call must stay qualified: unqualified, the lookup would stop
    // at this version, which takes no arguments, and the code would not compile.
    QStringList GeraComSucesso() { return RemessaFixture::GeraComSucesso(&GeraPagamentoEletronicoCNAB240, 240); }

    // The segment letters of the file's detail records.
    static QString Segmentos(const QStringList& linhas)
    {
        // The indexes are zero-based: linha[7] is column 8, the record type, where 3 marks a
        // detail, and linha[13] is column 14, the segment letter. Headers and trailers are skipped
        // and the letters keep file order. J-52 also has J in column 14, so one boleto yields
        // "JJ". A line needs at least 14 characters to be indexed this way.
        QString letras;
        for (const QString& linha : linhas)
            if (linha[7] == u'3')
                letras += linha[13];
        return letras;
    }
};

TEST_F(LeiauteCNAB240, LoteDeModalidade01BateComOArquivoDeReferencia)
{
    // With no overrides an item has modality 01 and is worth 1250.75. Other tests rely on these
    // defaults for their totals, so changing them in the fixture moves the expected figures here.
    InsereItemTitulo(1);
    Gera();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/cnab240_modalidade01.rem"));
}

// One batch per modality: credit (A, B), bills with and without FGTS (O, W),
// the three taxes (N), a boleto (J, J-52) and a TED, with the bank's version
// and density stored without their leading zeros.
TEST_F(LeiauteCNAB240, UmLotePorModalidadeBateComOArquivoDeReferencia)
{
    Executa(QStringLiteral("UPDATE korva_fin.banco SET versao_leiaute_arquivo_pagfor = '89', densidade_gravacao_pagfor = '1600'"));
    // Taxpayer columns shared by the three tax items below; Com joins them with what is particular
    // to each. The values are pasted into SQL as written, so text carries its own inner quotes
    // while numbers, NULL and DATE expressions stand bare.
    const Colunas contribuinte{{"codigo_receita_tributo", "'5952'"}, {"tipo_contribuinte", "'01'"},
                               {"id_contribuinte", "'11.222.333/0001-81'"},
                               {"nome_contribuinte", "'Frigorífico Serra Azul'"}};
    // A rebate and seven days of daily discount; the early discount's date has passed.
    InsereItemTitulo(1, {}, {{"abatimento", "10.00"}, {"desconto", "5.00"}, {"data_desconto", "DATE '2026-03-19'"},
                             {"desconto_diario", "0.50"}, {"data_vencimento_original", "DATE '2026-03-25'"}});
    // The flag pagamento_fgts is what adds segment W after O; the seal number and its digit are
    // the data for that W.
    InsereItemTitulo(2, {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "1"},
                         {"codigo_barra_boleto", "'858000000012345000011112222333344445555666677778888'"},
                         {"razao_social_favorecido", "'Caixa Econômica Federal'"},
                         {"data_vencimento_boleto", "DATE '2026-03-20'"}, {"data_pagamento_boleto", "DATE '2026-03-20'"},
                         {"nosso_numero", "'NN-FGTS-1'"}, {"numero_lacre_conect_social", "'123456789'"},
                         {"digito_lacre_conect_social", "'07'"}});
    // The same modality 11 without the FGTS flag, so an O with no W. The bar code has ten digits
    // and is still accepted, which leaves the reference file to fix how such a short code is
    // written.
    InsereItemTitulo(3, {{"modalidade_pagamento", "'11'"}, {"codigo_barra_boleto", "'8580000000'"},
                         {"razao_social_favorecido", "'Prefeitura de Cuiabá'"},
                         {"data_vencimento_boleto", "DATE '2026-03-25'"}, {"data_pagamento_boleto", "DATE '2026-03-20'"}});
    // Five days late: fine 2.00, interest 1.50, and 0.25 to other entities.
    InsereItemTitulo(4, Com(contribuinte, {{"modalidade_pagamento", "'16'"}, {"exercicio", "'032026'"},
                                           {"numero_referencia_tributo", "'REF-2026/03'"},
                                           {"valor_outras_entidades", "0.25"}}),
                     {{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"}, {"mora_diaria", "0.30"}});
    // The other-entities amount comes without a fine or interest here, unlike the item before it.
    InsereItemTitulo(5, Com(contribuinte, {{"modalidade_pagamento", "'17'"}, {"exercicio", "'032026'"},
                                           {"valor_outras_entidades", "12.34"}}));
    // The rate is the payment over the accumulated gross revenue: 450.00 / 10000.00 gives 4.50%.
    // The period is a full date in this item, not the month and year of the two taxes above.
    InsereItemTitulo(6, Com(contribuinte, {{"modalidade_pagamento", "'18'"}, {"exercicio", "'20260228'"},
                                           {"valor", "450.00"}, {"valor_receita_bruta_acumulada", "10000.00"}}));
    // Two days late: the fine and the interest are the additions.
    InsereItemTitulo(7,
                     {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                      {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                      {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "350.00"},
                      {"tipo_pessoa_pagador", "'J'"}, {"cnpj_cpf_pagador", "'11.222.333/0001-81'"},
                      {"razao_social_pagador", "'Frigorífico Serra Azul Ltda'"}, {"tipo_pessoa_sacador", "'F'"},
                      {"cnpj_cpf_sacador", "'123.456.789-09'"}, {"razao_social_sacador", "'José da Silva'"}},
                     {{"data_vencimento_original", "DATE '2026-03-18'"}, {"multa", "3.00"}, {"mora_diaria", "0.25"}});
    // Account type 02 is savings, so this TED exercises the PP ending of segment A in the
    // reference file.
    InsereItemTitulo(8, {{"modalidade_pagamento", "'41'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"codigo_compensacao", "'018'"}, {"tipo_conta", "'02'"}});
    GeraComSucesso();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/cnab240_lotes.rem"));
}

TEST_F(LeiauteCNAB240, ChecagensDoLeiaute)
{
    // The texts are compared whole, so any change of wording, accent or punctuation in the
    // generator has to be made here as well.
    const QString kBanco = QStringLiteral("Código banco fornecedor incorreto!");
    const QString kAgencia = QStringLiteral("Verifique a Agencia e dígito da Agência!");
    const QString kConta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    const QString kCarteira =
        QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    const QString kBarras =
        QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    const QString kFator =
        QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    const QString kNumero = QStringLiteral(
        "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    const QString kSem02 = QStringLiteral("A modalidade de pagamento 02 não é gerada no leiaute CNAB 240 genérico!");
    // A bill that passes the checks as it stands. The cases below override one or two columns
    // through Com, so a rejection can be traced to the column changed.
    const Colunas boleto{{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                         {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"carteira", "'109'"},
                         {"nosso_numero", "'12345678'"}};
    // An item can collect several reasons, and the lists are compared in order: modality 02
    // without the agency digit gives the agency message first, then the unsupported modality. For
    // bank 237 a missing free field is accepted when carteira and nosso número are complete, while
    // bank 341 needs all 25 characters of it. Dashes and slashes in a title number pass, but
    // letters fail for document type 03 and not for 05.
    const struct {
        const char* nome;
        Colunas modalidade;
        Colunas titulo;
        QStringList rejeicoes;
    } casos[] = {
        {"03 sem banco", {{"modalidade_pagamento", "'03'"}, {"codigo_banco_fornecedor", "' '"}}, {}, {kBanco}},
        {"41 sem conta", {{"modalidade_pagamento", "'41'"}, {"conta_corrente_fornecedor", "NULL"}}, {}, {kConta}},
        {"01 sem dígito da agência", {{"digito_agencia_fornecedor", "NULL"}}, {}, {kConta}},
        {"02 sem dígito da agência", {{"modalidade_pagamento", "'02'"}, {"digito_agencia_fornecedor", "NULL"}}, {},
         {kAgencia, kSem02}},
        {"31 de outro banco sem dígito", Com(boleto, {{"digito_codigo_barra", "NULL"}}), {}, {kBarras}},
        {"31 de outro banco com campo livre curto", Com(boleto, {{"campo_livre", "' 1234 '"}}), {}, {kBarras}},
        {"31 sem índice nem fator", Com(boleto, {{"codigo_indice", "NULL"}, {"fator_vencimento", "NULL"}}), {},
         {kBarras, kFator}},
        {"31 do Bradesco sem carteira e nosso número curto",
         Com(boleto, {{"codigo_banco_fornecedor", "'237'"}, {"carteira", "NULL"}, {"nosso_numero", "'1234'"}}), {},
         {kCarteira, kBarras}},
        {"31 do Bradesco completo", Com(boleto, {{"codigo_banco_fornecedor", "'237'"}, {"campo_livre", "NULL"}}), {},
         {}},
        {"01 número de título com letras", {{"tipo_documento", "'03'"}}, {{"numero_titulo", "'NF-12/A'"}}, {kNumero}},
        {"01 número com traço e barra", {}, {{"numero_titulo", "'12-345/6'"}}, {}},
        {"01 de outro tipo de documento", {{"tipo_documento", "'05'"}}, {{"numero_titulo", "'NF-12/A'"}}, {}},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade, caso.titulo);
        // An empty list marks a case that must be accepted. It then has to produce the file, and
        // the comparison after the branch also confirms that no rejection was recorded.
        if (caso.rejeicoes.isEmpty()) {
            Gera();
            EXPECT_EQ(ArquivosNaPasta(), QStringList{kArquivo}) << caso.nome;
        } else {
            // The answer to the rejection report is set up before the run, because the run itself
            // reaches the report and then aborts.
            ResponderRelatorio();
            GeraEsperandoAbort();
        }
        EXPECT_EQ(Rejeicoes(), caso.rejeicoes) << caso.nome;
    }
}

// Segment A carries the payee's account type only for a TED (41, 43):
// savings ("02", "12") as PP, anything else as CC.
TEST_F(LeiauteCNAB240, TipoDeContaDoSegmentoASoNaTed)
{
    // Both savings codes and both TED modalities appear, and the same codes under 01 and 03 must
    // leave the last two columns blank. The slice also takes in the seven digits before the type,
    // so a field shifted by one column fails as well.
    const struct {
        const char* modalidade;
        const char* tipoConta;
        QString esperado;  // 218-226
    } casos[] = {
        {"41", "02", "0000001PP"}, {"43", "12", "0000001PP"}, {"41", "CC", "0000001CC"},
        {"43", "01", "0000001CC"}, {"01", "02", "0000001  "}, {"03", "12", "0000001  "},
    };
    for (const auto& caso : casos) {
        Limpa();
        // Limpa has to come first: an item left from the previous case would stay in the payment
        // and the letters would no longer be "AB".
        InsereItemTitulo(1, {{"modalidade_pagamento", QStringLiteral("'%1'").arg(caso.modalidade)},
                             {"tipo_conta", QStringLiteral("'%1'").arg(caso.tipoConta)}});
        const QStringList linhas = GeraComSucesso();
        ASSERT_EQ(Segmentos(linhas), "AB") << caso.modalidade << " " << caso.tipoConta;
        // Pos counts columns from 1 and includes both ends, as bank layouts do, whereas linhas[2]
        // is zero-based: the third record, after the file header and the batch header.
        EXPECT_EQ(Pos(linhas[2], 218, 226), caso.esperado) << caso.modalidade << " " << caso.tipoConta;
    }
}

TEST_F(LeiauteCNAB240, BancoSemVersaoOuDensidadeRecusaCadaItem)
{
    // Clearing the density alone is enough to refuse the run, although the message names both
    // fields. The fault belongs to the bank, yet it is reported once for each item, hence the same
    // text twice.
    Executa(QStringLiteral("UPDATE korva_fin.banco SET densidade_gravacao_pagfor = NULL"));
    InsereItemTitulo(1);
    InsereItemTitulo(2);
    ResponderRelatorio();
    GeraEsperandoAbort();
    const QString mensagem = QStringLiteral(
        "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos corretamente no "
        "Cadastro do Banco 756");
    EXPECT_EQ(Rejeicoes(), (QStringList{mensagem, mensagem}));
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
}

TEST_F(LeiauteCNAB240, CodigoDeBarrasRefeitoPeloVencimento)
{
    // The factor counts days from 1000 on 2000-07-03, reaches 9999 on 2025-02-21 and starts again
    // at 1000 the next day. So 2026-03-20, 391 days after the restart, gives 1391. The middle two
    // dates guard both sides of that turn.
    const struct {
        const char* vencimento;
        const char* fator;
    } casos[] = {
        {"2000-07-03", "1000"},
        {"2025-02-21", "9999"},
        {"2025-02-22", "1000"},
        {"2026-03-20", "1391"},
    };
    for (const auto& caso : casos) {
        Limpa();
        // The stored factor 1124 and the zero document value must not reach the file: the expected
        // code takes its factor from the due date and its amount from valor, 350.00.
        InsereItemTitulo(1,
                         {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                          {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                          {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "0"},
                          {"valor", "350.00"}},
                         {{"data_vencimento_original", QStringLiteral("DATE '%1'").arg(caso.vencimento)}});
        const QStringList linhas = GeraComSucesso();
        // File header, batch header, J, J-52, batch trailer and file trailer. This is an ASSERT
        // because the lines below index into the list.
        ASSERT_EQ(linhas.size(), 6) << caso.vencimento;
        EXPECT_EQ(Segmentos(linhas), "JJ");
        const QString barras = Pos(linhas[2], 18, 61);
        EXPECT_EQ(Pos(barras, 1, 4), "3419");
        EXPECT_EQ(Pos(barras, 6, 9), QString::fromLatin1(caso.fator)) << caso.vencimento;
        EXPECT_EQ(Pos(barras, 10, 19), "0000035000");
        EXPECT_EQ(Pos(barras, 20, 44), "1091234567812345678901230");
        // Index 4 is column 5 of the code, the check digit. It depends on the other digits, so
        // with a new factor and amount the typed 7 need not hold and the digit is worked out
        // again.
        EXPECT_EQ(barras[4].digitValue(), korva::CalculaDVCodigoBarras(barras)) << caso.vencimento;
        EXPECT_TRUE(korva::ValidaCodigoBarras(barras)) << barras.toStdString();
        // J-52: the same item, the next sequence number.
        EXPECT_EQ(Pos(linhas[3], 9, 13), "00002");
        EXPECT_EQ(Pos(linhas[3], 18, 19), "52");
        EXPECT_EQ(Pos(linhas[1], 14, 16), "040");
    }
}

TEST_F(LeiauteCNAB240, CodigoDeBarrasDasPartesDigitadas)
{
    // Here the typed parts are kept as they are: 341, 9, digit 7, factor 1124 and 0000035000 for
    // 350.00, followed by the free field. The letters at both ends of that field show that it is
    // upper-cased and not reduced to digits.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'30'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"campo_livre", "'abc4567812345678901230xyz'"}, {"digito_codigo_barra", "'7'"},
                         {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "350.00"}});
    const QStringList linhas = GeraComSucesso();
    EXPECT_EQ(Pos(linhas[2], 18, 61), "3419711240000035000ABC4567812345678901230XYZ");
    EXPECT_EQ(Pos(linhas[2], 223, 224), "09");
}

TEST_F(LeiauteCNAB240, ValoresDoSegmentoJ)
{
    // The discount is a percentage (type P): 2.5% of 1000.00 is 25.00, and it still counts because
    // its last day, 20 March, is the payment date itself. The fine counts although the title falls
    // due later, on 25 March.
    InsereItemTitulo(1,
                     {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                      {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                      {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "1000.00"},
                      {"valor", "1000.00"}},
                     {{"despesas", "5.00"}, {"multa", "20.00"}, {"desconto", "2.5"}, {"tipo_desconto", "'P'"},
                      {"data_desconto", "DATE '2026-03-20'"}, {"abatimento", "10.00"}, {"desconto_diario", "1.00"},
                      {"data_vencimento_original", "DATE '2026-03-25'"}});
    const QStringList linhas = GeraComSucesso();
    const QString& j = linhas[2];
    EXPECT_EQ(Pos(j, 92, 99), "25032026");
    EXPECT_EQ(Pos(j, 100, 114), "000000000101700");  // 1000 - 25 + 42
    EXPECT_EQ(Pos(j, 115, 129), "000000000004200");  // 10 + 2.5% + 7 days x 1.00
    EXPECT_EQ(Pos(j, 130, 144), "000000000002500");  // expenses and fine
    EXPECT_EQ(Pos(j, 145, 152), "20032026");
    // The amount paid. The four figures must balance: 1017.00 less 42.00 of discounts plus 25.00
    // of additions is 1000.00.
    EXPECT_EQ(Pos(j, 153, 167), "000000000100000");
    EXPECT_EQ(Pos(j, 183, 202).trimmed(), "D8001");
}

TEST_F(LeiauteCNAB240, SegmentosOeWDoFgts)
{
    // Item 1 carries the FGTS flag and item 2 does not, so one batch holds both forms of modality
    // 11 and the letters come out as OWO.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "1"},
                         {"numero_lacre_conect_social", "'123456789'"}, {"digito_lacre_conect_social", "'07'"},
                         {"codigo_barra_boleto", "'85800000001234500001111222233334444555566667'"},
                         {"data_vencimento_boleto", "DATE '2026-03-20'"}, {"nosso_numero", "'NN1'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'11'"}});
    const QStringList linhas = GeraComSucesso();
    EXPECT_EQ(Segmentos(linhas), "OWO");
    EXPECT_EQ(Pos(linhas[2], 9, 13), "00001");
    EXPECT_EQ(Pos(linhas[2], 18, 61), "85800000001234500001111222233334444555566667");
    EXPECT_EQ(Pos(linhas[2], 92, 99), "20032026");
    EXPECT_EQ(Pos(linhas[3], 1, 3), "756");
    // The sequence counts detail records, not items: the W takes 2 and the next item's O takes 3.
    EXPECT_EQ(Pos(linhas[3], 9, 13), "00002");
    // Columns 177-178 hold 01, the seal number 123456789 fills 179-187 and its digit 07 fills
    // 188-189.
    EXPECT_EQ(Pos(linhas[3], 177, 189), "0112345678907");
    EXPECT_EQ(Pos(linhas[4], 9, 13), "00003");
    // Header, O, W, O and the trailer: 5 records.
    EXPECT_EQ(Pos(linhas[5], 18, 23), "000005");
    // Two items of 1250.75 make 2501.50. The W counts as a record in the trailer but adds no
    // amount, otherwise the first item would be summed twice.
    EXPECT_EQ(Pos(linhas[5], 24, 41), "000000000000250150");
}

TEST_F(LeiauteCNAB240, SegmentoNDosTributos)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'16'"}, {"codigo_receita_tributo", "'5952'"},
                         {"tipo_contribuinte", "'01'"}, {"id_contribuinte", "'11.222.333/0001-81'"},
                         {"exercicio", "'032026'"}, {"numero_referencia_tributo", "'REF1'"},
                         {"nome_contribuinte", "'Frigorífico Serra Azul'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'18'"}, {"valor", "1000.00"},
                         {"valor_receita_bruta_acumulada", "8000.00"}});
    InsereItemTitulo(3, {{"modalidade_pagamento", "'17'"}, {"valor_outras_entidades", "12.34"}});
    const QStringList linhas = GeraComSucesso();
    EXPECT_EQ(Segmentos(linhas), "NNN");
    QString darf;
    QString simples;
    QString gps;
    // Records are picked by the modality in columns 133-134 and not by index, so the test does not
    // depend on the order of the batches; the items are inserted as 16, 18, 17. Whatever is
    // neither 16 nor 18 lands in gps.
    for (const QString& linha : linhas) {
        if (linha[13] != u'N')
            continue;
        const QString modalidade = Pos(linha, 133, 134);
        (modalidade == "16" ? darf : modalidade == "18" ? simples : gps) = linha;
    }
    EXPECT_EQ(Pos(darf, 58, 87).trimmed(), "FRIGORIFICO SERRA AZUL");
    // Three fields side by side: the revenue code padded with spaces to six columns, the taxpayer
    // type 01, and the CNPJ as 14 digits without its punctuation.
    EXPECT_EQ(Pos(darf, 111, 132), "5952  0111222333000181");
    EXPECT_EQ(Pos(darf, 135, 142), "00032026");
    EXPECT_EQ(Pos(darf, 160, 174), "000000000125075");
    EXPECT_EQ(Pos(simples, 143, 157), "000000000800000");
    // 1000.00 / 8000.00 is 12.5%, written with two decimals and no separator: 12.50 becomes
    // 0001250.
    EXPECT_EQ(Pos(simples, 158, 164), "0001250");
    // Item 3 was given no period, and the field is filled with zeros, not blanks.
    EXPECT_EQ(Pos(gps, 135, 140), "000000");
    EXPECT_EQ(Pos(gps, 156, 170), "000000000001234");
}

// A DARF Simples without its gross revenue has no rate: the writing stops
// with the reason, the partial file is not left and the payment stays unsent.
TEST_F(LeiauteCNAB240, DarfSimplesSemReceitaBrutaParaAGravacao)
{
    // Item 1 could be sent on its own, so the test shows that one bad item takes back the whole
    // file. No report answer is prepared: the missing revenue passes the earlier checks and is
    // raised when the record is written.
    InsereItemTitulo(1);
    InsereItemTitulo(2, {{"modalidade_pagamento", "'18'"}});
    GeraEsperandoAbort();
    EXPECT_EQ(dialogos_->Texts().value(0), QStringLiteral("Erro na gravação do arquivo ") + Caminho(kArquivo)
                                               + QStringLiteral(":\rO título 4711 não tem a receita bruta acumulada do DARF simples."));
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
    EXPECT_EQ(Valor(QStringLiteral("SELECT nome_arquivo FROM korva_fin.pagamento_eletronico")), "");
}

TEST_F(LeiauteCNAB240, PixEDoisLotes)
{
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET remessa_pix = 1"));
    InsereItemTitulo(1);
    InsereItemTitulo(2, {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                         {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "100.00"},
                         {"valor", "100.00"}});
    // The transfer has no title behind it, yet it joins the modality 01 batch as another A and B
    // pair instead of opening a batch of its own.
    InsereTransferencia(1);
    const QStringList linhas = GeraComSucesso();
    // Two file records, a header and a trailer for each of the two batches, four details in the
    // first and two in the second: 2 + 4 + 4 + 2 = 12. The indexes below follow from this count.
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(Pos(linhas[0], 172, 191), QStringLiteral("PIX") + QString(17, u' '));
    // Batch 1: modality 01 with the title and the transfer; batch 2: modality 31.
    EXPECT_EQ(Pos(linhas[1], 4, 7), "0001");
    EXPECT_EQ(Segmentos(linhas), "ABABJJ");
    EXPECT_EQ(Pos(linhas[4], 74, 93).trimmed(), "T8101");
    EXPECT_EQ(Pos(linhas[4], 44, 73).trimmed(), "FRIGORIFICO SERRA AZUL LTDA");
    EXPECT_EQ(Pos(linhas[6], 18, 23), "000006");
    // The title's 1250.75 and the transfer's 5000.00. Batch 2 starts its own sum, so its trailer
    // shows 100.00 alone.
    EXPECT_EQ(Pos(linhas[6], 24, 41), "000000000000625075");
    EXPECT_EQ(Pos(linhas[7], 4, 7), "0002");
    EXPECT_EQ(Pos(linhas[8], 4, 7), "0002");
    EXPECT_EQ(Pos(linhas[10], 24, 41), "000000000000010000");
    EXPECT_EQ(Pos(linhas[11], 18, 23), "000002");
    // The file trailer counts every line, both headers and trailers included, and so equals the
    // size of the list.
    EXPECT_EQ(Pos(linhas[11], 24, 29), "000012");
}

TEST_F(LeiauteCNAB240, DigitosDeDoisCaracteresEVersaoDoBanco41)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, versao_leiaute_arquivo_pagfor,"
                           " densidade_gravacao_pagfor) VALUES (41, 'Banrisul', 'CNAB 240', '089', '01600')"));
    Executa(QStringLiteral("UPDATE korva_fin.agencia SET codigo_banco = 41"));
    // The digit is stored in lower case to show that it is upper-cased, and that both of its
    // characters reach the file header and the batch header.
    Executa(QStringLiteral("UPDATE korva_fin.conta_corrente SET digito_conta = '7x' WHERE sequencial_conta_corrente = 10"));
    InsereItemTitulo(1, {{"digito_conta_fornecedor", "'12'"}});
    const QStringList linhas = GeraComSucesso();
    EXPECT_EQ(Pos(linhas[0], 1, 3), "041");
    EXPECT_EQ(Pos(linhas[0], 71, 72), "7X");
    EXPECT_EQ(Pos(linhas[1], 71, 72), "7X");
    // For bank 41 the batch header shows 089, equal to the version stored for the bank above,
    // while the boleto batch of bank 756 shows 040.
    EXPECT_EQ(Pos(linhas[1], 14, 16), "089");
    EXPECT_EQ(Pos(linhas[2], 42, 43), "12");
}

}  // namespace
