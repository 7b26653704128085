/*
 * Checks the Santander 240-column payment file: which segments each modality produces, how late
 * charges and discounts change the amounts, and which items are refused. SetUp points the shared
 * fixture at the bank and its generator; each test inserts items, generates, and reads the
 * returned lines. A file with one lot runs file header, lot header, details, lot trailer, file
 * trailer, so details start at index 2 and the lot trailer is second from the end. The expected
 * values also rest on the fixture's dates: today is 18 March 2026 and payment is on the 20th
 * unless a test moves it.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSantander.h"

#include <QFile>

#include <vector>

namespace {

// The name follows the day of writing, 18 March, and not the payment date: the test that moves the
// payment to the 16th still expects it. The unnamed namespace keeps this constant apart from the
// one of the same name in the Safra tests.
const QString kArquivo = QStringLiteral("PG180300.TXT");

class LeiauteSantander : public RemessaFixture {
protected:
    void SetUp() override
    {
        RemessaFixture::SetUp();
        UsaBanco(33, QStringLiteral("Banco Santander"), QStringLiteral("CNAB 240"), GeraPagamentoEletronicoSantander);
        Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET identificacao_empresa = '778899'"));
    }

    // The segment letters of the detail records, J-52 written as "K".
    static QString Segmentos(const QStringList& linhas)
    {
        QString letras;
        for (const QString& linha : linhas) {
            // Indexing counts from 0 and Pos from 1, so linha[7] is column 8 and linha[13] is
            // column 14. The K exists only in this string; in the file both records carry a J.
            if (linha[7] == u'3')
                letras += linha[13] == u'J' && Pos(linha, 18, 19) == "52" ? QChar(u'K') : linha[13];
        }
        return letras;
    }
};

TEST_F(LeiauteSantander, TituloDeCreditoBateComOArquivoDeReferencia)
{
    InsereItemTitulo(1, {{"observacao_pagfor", "'Pagto NF 4711'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/santander_modalidade01.txt"));
    // The lines are read by fixed index below, so the count has to hold first; a failed ASSERT
    // ends the test there.
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Pos(linhas[0], 103, 132).trimmed(), "Banco Santander");
    EXPECT_EQ(Pos(linhas[1], 14, 16), "031");
    EXPECT_EQ(Segmentos(linhas), "AB");
    EXPECT_EQ(Pos(linhas[2], 9, 13), "00001");
    EXPECT_EQ(Pos(linhas[3], 9, 13), "00002");
    // The lot's count takes in its own header and trailer: 1 + A + B + 1 = 4.
    EXPECT_EQ(Pos(linhas[4], 18, 23), "000004");
    EXPECT_EQ(Pos(linhas[4], 24, 41), "000000000000125075");
    // Two fields of six digits read together: one lot, then six records, the file's header and
    // trailer included.
    EXPECT_EQ(Pos(linhas[5], 18, 29), "000001000006");
}

TEST_F(LeiauteSantander, SegmentosEVersaoDoLotePorModalidade)
{
    const Colunas boleto{{"modalidade_pagamento", "'30'"},
                         {"codigo_barra_boleto", "'03399123400000350009123456789012345678901201'"}};
    // Holds the columns for GPS, IPVA and DPVAT together, so that those cases differ in the
    // modality alone.
    const Colunas tributo{{"codigo_receita_tributo", "'2100'"}, {"tipo_contribuinte", "'01'"},
                          {"id_contribuinte", "'11.222.333/0001-81'"}, {"exercicio", "'2026'"},
                          {"renavam", "'123456789'"}, {"unidade_federativa", "'MT'"}, {"placa", "'ABC1D23'"},
                          {"novo_renavam", "'12345678901'"}, {"nome_contribuinte", "'Frigorífico'"}};
    // Takes the base by value, so the changes go into a copy and tributo stays the same for the
    // next case. A column already present is replaced, a new one is added.
    const auto com = [](Colunas base, const Colunas& trocas) {
        for (const auto& [coluna, valor] : trocas)
            base[coluna] = valor;
        return base;
    };
    const struct {
        const char* nome;
        // More than one item is allowed so that the two boletos can show that they share a lot:
        // four details plus header and trailer make 000006.
        std::vector<Colunas> itens;
        QString segmentos;
        QString versao;
        QString registrosLote;
    } casos[] = {
        {"dois boletos 30", {boleto, boleto}, "JKJK", "030", "000006"},
        {"conta de consumo 11", {{{"modalidade_pagamento", "'11'"}}}, "O", "010", "000003"},
        {"transferência 35", {{{"modalidade_pagamento", "'35'"}}}, "I", "030", "000003"},
        {"GPS 17", {com(tributo, {{"modalidade_pagamento", "'17'"}})}, "NB", "010", "000004"},
        {"IPVA 25", {com(tributo, {{"modalidade_pagamento", "'25'"}})}, "NB", "010", "000004"},
        {"IPVA 26", {com(tributo, {{"modalidade_pagamento", "'26'"}})}, "NB", "010", "000004"},
        {"DPVAT 27", {com(tributo, {{"modalidade_pagamento", "'27'"}})}, "NB", "010", "000004"},
    };
    for (const auto& caso : casos) {
        Limpa();
        int n = 0;
        // Numbers the items from 1 within the case; Limpa has removed those of the case before.
        for (const Colunas& item : caso.itens)
            InsereItemTitulo(++n, item);
        const QStringList linhas = GeraComSucesso(kArquivo, 240);
        ASSERT_GE(linhas.size(), 4) << caso.nome;
        EXPECT_EQ(Segmentos(linhas), caso.segmentos) << caso.nome;
        EXPECT_EQ(Pos(linhas[1], 14, 16), caso.versao) << caso.nome;
        // Second from the end is the lot trailer only because each case yields a single lot.
        EXPECT_EQ(Pos(linhas[linhas.size() - 2], 18, 23), caso.registrosLote) << caso.nome;
        // Details are numbered through the lot and do not restart with each payment: the two
        // boletos give 1 to 4. The first detail is at index 2, hence i - 1.
        for (qsizetype i = 2; i < linhas.size() - 2; ++i)
            EXPECT_EQ(Pos(linhas[i], 9, 13).toInt(), i - 1) << caso.nome << " line " << i + 1;
    }
}

// The J-52 of a boleto names payer, payee and drawer; the tax part of
// segment N follows its modality (DARF, GARE) on a title five days late.
TEST_F(LeiauteSantander, PartesDoJ52EDoSegmentoN)
{
    const Colunas tributo{{"codigo_receita_tributo", "'5952'"}, {"tipo_contribuinte", "'01'"},
                          {"id_contribuinte", "'11.222.333/0001-81'"}};
    const Colunas atrasado{{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"},
                           {"mora_diaria", "0.30"}};
    // The code in six columns, then the contributor type 01 and the fourteen digits of the CNPJ
    // without punctuation. Both tax cases start with it.
    const QString cabeca = QStringLiteral("5952  0111222333000181");
    const QString bruto = QStringLiteral("000000000125075");
    const struct {
        const char* nome;
        Colunas modalidade;
        // linha is an index from 0 here, while inicio and fim are columns from 1. The J-52 is at
        // 3, after its J; segment N is at 2. The expected text must fill the range exactly: 240
        // columns for the J-52, 120 for each tax.
        int linha, inicio, fim;
        // In the J-52 each party takes 56 columns: 2 for a company or 1 for a person, fifteen
        // digits, and a name in capitals without accents filled to 40. The payee comes from the
        // supplier, not from the item's columns. For the taxes, the date is the payment's, 20
        // March, not the due date of the 15th. DARF puts interest and fine together as 3.50, while
        // GARE writes 1.50 and 2.00 apart, in fields of fourteen digits.
        QString esperado;
    } casos[] = {
        {"J-52 de um boleto",
         {{"modalidade_pagamento", "'30'"},
          {"codigo_barra_boleto", "'03399123400000350009123456789012345678901201'"},
          {"razao_social_pagador", "'Frigorífico Serra Azul'"}, {"tipo_pessoa_pagador", "'J'"},
          {"cnpj_cpf_pagador", "'11.222.333/0001-81'"}, {"razao_social_sacador", "'João Araújo'"},
          {"tipo_pessoa_sacador", "'F'"}, {"cnpj_cpf_sacador", "'111.444.777-35'"}},
         3, 1, 240,
         QStringLiteral("0330001300002J 00522011222333000181FRIGORIFICO SERRA AZUL") + QString(18, u' ')
             + "2045997418000153AGROPECUARIA BOA VISTA LTDA" + QString(13, u' ') + "1000011144477735JOAO ARAUJO"
             + QString(29, u' ') + QString(53, u' ')},
        {"DARF", Com(tributo, {{"modalidade_pagamento", "'16'"}, {"numero_referencia_tributo", "'12345'"}}), 2, 111,
         230,
         cabeca + "16" + "20032026" + "00000000000012345" + bruto + QString(15, u'0') + "000000000000350"
             + "20032026" + QString(18, u' ')},
        {"GARE", Com(tributo, {{"modalidade_pagamento", "'22'"}, {"exercicio", "'2026'"},
                               {"inscricao_estadual_tributo", "'123.456.789.012'"}, {"codigo_divida_ativa", "'99-1'"},
                               {"numero_parcela_notificacao", "'7'"}}),
         2, 111, 230,
         cabeca + "22" + "20032026" + "123456789012" + "0000000000991" + "002026" + "0000000000007" + bruto
             + "00000000000150" + "00000000000200" + " "},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade, atrasado);
        const QStringList linhas = GeraComSucesso(kArquivo, 240);
        // Guards the index below, which differs from case to case.
        ASSERT_GT(linhas.size(), caso.linha) << caso.nome;
        EXPECT_EQ(Pos(linhas[caso.linha], caso.inicio, caso.fim), caso.esperado) << caso.nome;
    }
}

TEST_F(LeiauteSantander, TextosEscritosComoEstao)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'35'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    ASSERT_EQ(linhas.size(), 5);
    // This text keeps its small letters, unlike the party names of the J-52.
    EXPECT_EQ(Pos(linhas[2], 73, 112).trimmed(), "OCT identificada");
    EXPECT_EQ(Pos(linhas[2], 33, 72).trimmed(), "FRIGORIFICO SERRA AZUL LTDA");
    // The last nine digits of the agreement: bank, agency and identification.
    EXPECT_EQ(Pos(linhas[2], 176, 184), "000778899");
}

TEST_F(LeiauteSantander, TituloAtrasadoComMultaEMora)
{
    // Five days late at 0.30 a day: interest 1.50; with the fine 2.00 the
    // charges are 3.50.
    InsereItemTitulo(1, {}, {{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"},
                             {"mora_diaria", "0.30"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    const QString& b = linhas[3];
    // The value in B is worked back from the amount paid: 1250.75 - 3.50 = 1247.25. Segment A,
    // checked last, keeps the full 1250.75.
    EXPECT_EQ(Pos(b, 136, 150), "000000000124725");
    EXPECT_EQ(Pos(b, 181, 195), "000000000000150");
    EXPECT_EQ(Pos(b, 196, 210), "000000000000200");
    EXPECT_EQ(Pos(linhas[2], 120, 134), "000000000125075");
}

// Days late count from the payment date; paid on a Monday, a title due on
// the Saturday or Sunday before counts from that Monday. Interest of 0.30 a
// day shows them in segment B.
TEST_F(LeiauteSantander, DiasDeAtrasoDeVencimentoNoFimDeSemana)
{
    const struct {
        const char* pagamento;
        const char* vencimento;
        QString mora;  // 181-195
    } casos[] = {
        {"2026-03-23", "2026-03-21", "000000000000000"},  // Monday, due Saturday
        {"2026-03-23", "2026-03-22", "000000000000000"},  // Monday, due Sunday
        {"2026-03-23", "2026-03-20", "000000000000090"},  // Monday, due Friday: 3 days
        {"2026-03-24", "2026-03-21", "000000000000090"},  // Tuesday, due Saturday: 3 days
        {"2026-03-20", "2026-03-21", "000000000000000"},  // paid before it falls due
    };
    for (const auto& caso : casos) {
        Limpa();
        // Without a WHERE the date changes on every payment row, and each case sets its own, so
        // none depends on the one before.
        Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET data_pagamento = DATE '%1'")
                    .arg(caso.pagamento));
        InsereItemTitulo(1, {}, {{"data_vencimento_original", QStringLiteral("DATE '%1'").arg(caso.vencimento)},
                                 {"mora_diaria", "0.30"}});
        const QStringList linhas = GeraComSucesso(kArquivo, 240);
        ASSERT_EQ(linhas.size(), 6) << caso.pagamento << " " << caso.vencimento;
        EXPECT_EQ(Pos(linhas[3], 181, 195), caso.mora) << caso.pagamento << " " << caso.vencimento;
    }
}

TEST_F(LeiauteSantander, DescontoDiarioSemAbatimentoSoAntesDoVencimento)
{
    // Paid on the 16th a title due on the 17th, written on the 18th: without
    // a rebate no daily discount, since today is past the due date; with one
    // the daily discount applies all the same (one day back: -1.00).
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET data_pagamento = DATE '2026-03-16'"));
    InsereItemTitulo(1, {}, {{"data_vencimento_original", "DATE '2026-03-17'"}, {"desconto_diario", "1.00"}});
    InsereItemTitulo(2, {}, {{"data_vencimento_original", "DATE '2026-03-17'"}, {"desconto_diario", "1.00"},
                             {"abatimento", "10.00"}});
    const QStringList linhas = GeraComSucesso(QStringLiteral("PG180300.TXT"), 240);
    // Both titles share one lot, so the details run A, B, A, B and the second B is at index 5.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(Pos(linhas[3], 136, 150), "000000000125075");
    // The rebate of 10.00 less the 1.00 for the day past due leaves reductions of 9.00, and
    // 1250.75 + 9.00 = 1259.75.
    EXPECT_EQ(Pos(linhas[5], 136, 150), "000000000125975");
}

TEST_F(LeiauteSantander, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    const QString referencia = QStringLiteral("santander_modalidade01.txt");
    // The same alteration in a column that is neither a count nor a total must pass without a
    // message.
    EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, 1, 1), QStringList{}) << "a header digit";
    const struct {
        int linha;
        int posicao;
        QString mensagem;
    } casos[] = {
        {5, 23, kMensagemQuantidade},   // lot trailer: records
        {5, 41, kMensagemTotal},        // lot trailer: total
        {-1, 23, kMensagemQuantidade},  // file trailer: lots
        {-1, 29, kMensagemQuantidade},  // file trailer: records
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, caso.linha, caso.posicao), QStringList{caso.mensagem})
            << caso.linha << ":" << caso.posicao;
}

// All four titles are checked in one run, and the messages are compared in order as well as in
// wording. The title without a modality gets two, the common message and then the layout's own.
// Items 1 and 3 appear in the text as 8001 and 8003.
TEST_F(LeiauteSantander, RecusasDoLeiaute)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'41'"}});
    InsereItemTitulo(2, {{"finalidade_doc", "NULL"}});
    InsereItemTitulo(3, {{"modalidade_pagamento", "'19'"}});
    InsereItemTitulo(4, {{"modalidade_pagamento", "NULL"}});
    EXPECT_EQ(GeraRecusado(),
              (QStringList{
                  "O item 8001 tem a modalidade de pagamento 41, que não é gerada no leiaute Santander!",
                  "\"Tipo de Serviço\" inválido ou não preenchido!",
                  "\"Pagamento\" obriga que seja informado a linha digitável do boleto!",
                  "O item 8003 tem a modalidade de pagamento 19, que não é gerada no leiaute Santander!",
                  "Modalidade/Lançamento de pagamento inválida ou não preenchida!",
                  "Modalidade de pagamento inválida ou não preenchida!",
              }));
}

TEST_F(LeiauteSantander, DarfSimplesLevaReceitaEPercentual)
{
    // 1,250.75 paid on 50,030.00 of revenue: 2.50%.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'18'"}, {"valor_receita_bruta_acumulada", "50030.00"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    ASSERT_GE(linhas.size(), 4);
    EXPECT_EQ(linhas[2][13], u'N');
    EXPECT_EQ(Pos(linhas[2], 133, 134), "18");
    // Fifteen digits of revenue, then seven of percentage, both with two decimals: 50030.00 and
    // 2.50. The division is exact, as 50030.00 x 0.025 = 1250.75, so no rounding is tested here.
    EXPECT_EQ(Pos(linhas[2], 143, 164), "0000000050030000000250");
}

}  // namespace

namespace {

// One payment of six batches: a utility bill (O), a GPS and two vehicle
// taxes (N and B), a boleto with its J-52 and an identified transfer (I).
// Texts the layout writes as stored keep their case and accents.
TEST_F(LeiauteSantander, LotesDeTributosBoletoEOctBatemComOArquivoDeReferencia)
{
    const Colunas tributo{{"nome_contribuinte", "'Frigorífico Serra Azul'"}, {"tipo_contribuinte", "'01'"},
                          {"id_contribuinte", "'11.222.333/0001-81'"}};
    // Starts from tributo, so the vehicle taxes share the contributor's data with the GPS and add
    // only the vehicle's own.
    const Colunas veiculo = Com(tributo, {{"exercicio", "'2026'"}, {"renavam", "'123456789'"},
                                          {"unidade_federativa", "'MT'"}, {"codigo_municipio", "'9067'"},
                                          {"placa", "'ABC1D23'"}, {"numero_parcela_notificacao", "'1'"},
                                          {"novo_renavam", "'12345678901'"}});
    InsereItemTitulo(1, {{"modalidade_pagamento", "'11'"},
                         {"codigo_barra_boleto", "'85890000012345678901234567890123456789012345'"},
                         {"nome_contribuinte", "'Águas de Cuiabá S.A.'"}});
    // The only late item of the six, with 1.50 of interest and 2.00 of fine as in the tests above.
    InsereItemTitulo(2,
                     Com(tributo, {{"modalidade_pagamento", "'17'"}, {"codigo_receita_tributo", "'2100'"},
                                   {"exercicio", "'032026'"}}),
                     {{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"}, {"mora_diaria", "0.30"}});
    InsereItemTitulo(3, Com(veiculo, {{"modalidade_pagamento", "'25'"}}));
    InsereItemTitulo(4, Com(veiculo, {{"modalidade_pagamento", "'27'"}}));
    // A rebate and a daily discount up to the original due date, four days
    // from today: reductions of 9.00 on the computed value.
    InsereItemTitulo(5,
                     {{"modalidade_pagamento", "'30'"},
                      {"codigo_barra_boleto", "'03399123400000350009123456789012345678901201'"},
                      {"razao_social_pagador", "'Frigorífico Serra Azul'"}, {"tipo_pessoa_pagador", "'J'"},
                      {"cnpj_cpf_pagador", "'11.222.333/0001-81'"}, {"razao_social_sacador", "'João Araújo'"},
                      {"tipo_pessoa_sacador", "'F'"}, {"cnpj_cpf_sacador", "'111.444.777-35'"}},
                     {{"data_vencimento_original", "DATE '2026-03-22'"}, {"abatimento", "5.00"},
                      {"desconto_diario", "1.00"}});
    InsereItemTitulo(6, {{"modalidade_pagamento", "'35'"}});

    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/santander_lotes_tributos_boleto.txt"));
    // Read by payment this is O, NB, NB, NB, JK, I, in the order of insertion. The comparison with
    // the reference covers the whole file; this line tells at once which segment is out of place.
    EXPECT_EQ(Segmentos(linhas), "ONBNBNBJKI");
}

}  // namespace

namespace {

// The common modality message is for titles only; a transfer without a
// modality gets the layout's own message, once, without a title.
TEST_F(LeiauteSantander, TransferenciaSemModalidadeTemSoAMensagemDoLeiaute)
{
    InsereTransferencia(1, {{"modalidade_pagamento", "NULL"}});
    EXPECT_EQ(GeraRecusado(), QStringList{QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")});
    // With no title the log row holds 0 in its place, not NULL: in SQL, joining with a NULL by ||
    // gives NULL, and the text could not be 0/1.
    EXPECT_EQ(Valor(QStringLiteral("SELECT sequencial_titulo_pagar || '/' || codigo_fornecedor FROM korva_fin.log_remessa_pagfor")),
              "0/1");
}

}  // namespace
