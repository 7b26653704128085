/*
 * Tests the Banco Real payment file, in 240-character records, by seeding items, running the
 * generator through the fixture and comparing the result with reference files or single fields.
 * The tests follow the nesting of the format: a file header and trailer around batches, each batch
 * with its own header and trailer around detail segments whose letters depend on the modality.
 * Others check that bad items, a header too long or a missing revenue leave the payment approved
 * and no file behind. Positions count from 1 with both ends included, and amounts are in cents.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoReal.h"
#include "src/foundation/core/DigitosVerificadores.h"

#include <QFile>

namespace {

const QString kArquivo = QStringLiteral("PG180300.REM");

class LeiauteReal : public RemessaFixture {
protected:
    void SetUp() override
    {
        RemessaFixture::SetUp();
        UsaBanco(356, QStringLiteral("Banco Real"), QStringLiteral("CNAB 240"), GeraPagamentoEletronicoReal);
    }

    // Joins the segment letters of the detail records in file order, so one short string shows
    // both which segments exist and their sequence. The indexes count from 0: linha[7] is position
    // 8, the record type, and linha[13] is position 14, the letter. Headers and trailers have
    // another type and are passed over. Every line needs at least 14 characters, which the width
    // of 240 given to GeraComSucesso covers.
    static QString Segmentos(const QStringList& linhas)
    {
        QString letras;
        for (const QString& linha : linhas) {
            if (linha[7] == u'3')
                letras += linha[13];
        }
        return letras;
    }
};

TEST_F(LeiauteReal, TituloDeCreditoBateComOArquivoDeReferencia)
{
    InsereItemTitulo(1);
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/real_modalidade01.rem"));
    // The six lines are file header, batch header, segments A and B, batch trailer and file
    // trailer; the indexes below rely on this order.
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Pos(linhas[0], 33, 52), "30010123456PG       ");
    EXPECT_EQ(Pos(linhas[0], 103, 132).trimmed(), "ABN AMRO REAL S.A.");
    EXPECT_EQ(Pos(linhas[1], 14, 16), "030");
    EXPECT_EQ(Segmentos(linhas), "AB");
    // The record number within the batch counts detail segments, not items: one title takes 1 for
    // its A and 2 for its B.
    EXPECT_EQ(Pos(linhas[2], 9, 13), "00001");
    EXPECT_EQ(Pos(linhas[3], 9, 13), "00002");
    // The batch trailer counts itself and the batch header too: header, A, B and trailer make 4.
    EXPECT_EQ(Pos(linhas[4], 18, 23), "000004");
    // Three counters of six digits: one batch, six records in the whole file with both file
    // records included, and a last one left at zero.
    EXPECT_EQ(Pos(linhas[5], 18, 35), "000001000006000000");
}

TEST_F(LeiauteReal, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    const QString referencia = QStringLiteral("real_modalidade01.rem");
    const struct {
        int linha;
        int posicao;
        QString mensagem;
    } casos[] = {
        {5, 23, kMensagemQuantidade},
        {5, 41, kMensagemTotal},
        {-1, 23, kMensagemQuantidade},
        {-1, 29, kMensagemQuantidade},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, caso.linha, caso.posicao), QStringList{caso.mensagem})
            << caso.linha << ":" << caso.posicao;
}

TEST_F(LeiauteReal, SegmentosPorModalidade)
{
    // Modality 11 appears twice on purpose: the same code gives O alone, or O followed by W when
    // the item is marked as FGTS. The layout version belongs to the batch header and changes with
    // the kind of segment: 010 for O and N, 030 for A/B and J.
    const struct {
        const char* nome;
        Colunas modalidade;
        QString segmentos;
        QString versao;
    } casos[] = {
        {"FGTS 11", {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "1"}, {"id_fgts", "'FG-1'"},
                     {"numero_lacre_conect_social", "'123456789'"}, {"digito_lacre_conect_social", "'07'"}},
         "OW", "010"},
        {"conta 11 sem FGTS", {{"modalidade_pagamento", "'11'"}}, "O", "010"},
        {"DARF 19 sem campos próprios", {{"modalidade_pagamento", "'19'"}}, "N", "010"},
        {"IPVA 26", {{"modalidade_pagamento", "'26'"}, {"placa", "'ABC1234'"}}, "N", "010"},
        {"TED 03", {{"modalidade_pagamento", "'03'"}}, "AB", "030"},
        {"boleto 31", {{"modalidade_pagamento", "'31'"}}, "J", "030"},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade);
        const QStringList linhas = GeraComSucesso(kArquivo, 240);
        ASSERT_GE(linhas.size(), 4) << caso.nome;
        EXPECT_EQ(Segmentos(linhas), caso.segmentos) << caso.nome;
        EXPECT_EQ(Pos(linhas[1], 14, 16), caso.versao) << caso.nome;
        // The batch trailer is the last line but one, as there is a single batch. Its count is the
        // detail segments plus the batch's own header and trailer, so OW gives 2 + 2 = 4.
        EXPECT_EQ(Pos(linhas[linhas.size() - 2], 18, 23).toInt(), caso.segmentos.size() + 2) << caso.nome;
        if (caso.segmentos == "OW") {
            EXPECT_EQ(Pos(linhas[3], 9, 13), "00002");
            // These 51 characters are 01, 22 blanks, the FGTS identifier filled with blanks to 16,
            // and the seal 123456789 joined to its digits 07. The leading zero of those digits has
            // to survive, so they cannot be handled as a number.
            EXPECT_EQ(Pos(linhas[3], 177, 227), "01" + QString(22, u' ') + "FG-1" + QString(12, u' ') + "12345678907");
        }
        // The QStringLiteral matters: it makes this a comparison of text, where two plain literals
        // would compare addresses.
        if (caso.nome == QStringLiteral("IPVA 26")) {
            // The field takes digits only: plate ABC1234 is expected as 0001234.
            EXPECT_EQ(Pos(linhas[2], 155, 161), "0001234");
        }
    }
}

TEST_F(LeiauteReal, BoletoAtrasadoComMultaEMora)
{
    // Five days late at 0.30 a day: interest 1.50, fine 2.00, charges 3.50.
    InsereItemTitulo(1,
                     {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                      {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                      {"fator_vencimento", "'1124'"}, {"valor_documento", "1250.75"}},
                     {{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"}, {"mora_diaria", "0.30"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    const QString& j = linhas[2];
    // The 44 digits are put together from the item's columns: bank 341, currency 9, check digit 7,
    // due factor 1124, value 0000125075 and the 25 digits of campo_livre. The factor given is used
    // as it stands, although the title has a due date of its own.
    EXPECT_EQ(Pos(j, 18, 61), "34197112400001250751091234567812345678901230");
    // The title's own value comes from the amount paid with the charges taken out: 1250.75 - 3.50
    // = 1247.25. Below, 115-129 is zero for want of a discount or rebate, 130-144 holds the 3.50
    // and 153-167 the 1250.75 paid.
    EXPECT_EQ(Pos(j, 100, 114), "000000000124725");
    EXPECT_EQ(Pos(j, 115, 129), "000000000000000");
    EXPECT_EQ(Pos(j, 130, 144), "000000000000350");
    EXPECT_EQ(Pos(j, 153, 167), "000000000125075");
    // The lot sums the computed values; the file check the gross amounts.
    EXPECT_EQ(Pos(linhas[3], 24, 41), "000000000000124725");
}

TEST_F(LeiauteReal, CodigoDeBarrasRefeitoSemValorDoDocumento)
{
    // Neither a check digit nor a due factor is passed and the document value is zero, so the
    // generator has to work out all three parts of the bar code.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'30'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"campo_livre", "'1091234567812345678901230'"}, {"valor_documento", "0"},
                         {"valor", "350.00"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    const QString barras = Pos(linhas[2], 18, 61);
    // Factor 1391 followed by 350.00 in cents, taken from valor. The factor is for 20 March 2026:
    // the count restarted at 1000 on 22 February 2025, 391 days earlier.
    EXPECT_EQ(Pos(barras, 6, 19), "13910000035000");
    // The fields could be right and the code still unreadable, so the check digit is verified over
    // all 44 positions.
    EXPECT_TRUE(korva::ValidaCodigoBarras(barras)) << barras.toStdString();
}

TEST_F(LeiauteReal, DarfSimplesLevaReceitaEPercentual)
{
    // 1,250.75 paid on 50,030.00 of revenue: 2.50%.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'18'"}, {"valor_receita_bruta_acumulada", "50030.00"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    ASSERT_GE(linhas.size(), 4);
    EXPECT_EQ(linhas[2][13], u'N');
    EXPECT_EQ(Pos(linhas[2], 133, 134), "18");
    // Two fields side by side: 15 digits for the revenue, 000000005003000, and 7 for the rate with
    // two decimals, 0000250. The rate is worked out as 1250.75 / 50030.00 = 0.025.
    EXPECT_EQ(Pos(linhas[2], 143, 164), "0000000050030000000250");
}

}  // namespace

namespace {

// Segment B shows the title's rebate column apart from the reductions it is
// part of: a discount without a rebate goes into the rebate share, a discount
// beside a rebate into the discount share.
TEST_F(LeiauteReal, AbatimentoEDescontoNasReducoesDoSegmentoB)
{
    // Segment A is expected to carry the value before reductions, so what was taken off is added
    // back to the 1250.75 paid: plus 10.00 gives 1260.75, plus 10.00 and 5.00 gives 1265.75.
    // Positions 166-180 hold both reductions together, 151-165 the rebate alone. A discount whose
    // date is before the payment's no longer counts, and the amounts stay as if it were not there.
    const struct {
        const char* nome;
        Colunas titulo;
        const char* abatimento;  // 151-165
        const char* reducoes;    // 166-180
        const char* calculado;   // A 120-134
    } casos[] = {
        {"desconto sem abatimento", {{"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-25'"}},
         "000000000000000", "000000000001000", "000000000126075"},
        {"desconto e abatimento",
         {{"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-25'"}, {"abatimento", "5.00"}},
         "000000000000500", "000000000001500", "000000000126575"},
        {"desconto vencido antes do pagamento", {{"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-19'"}},
         "000000000000000", "000000000000000", "000000000125075"},
    };
    for (const auto& caso : casos) {
        // The cases share one payment, so without this the items of the case before would still be
        // in the file and the six-line check would fail.
        Limpa();
        InsereItemTitulo(1, {{"modalidade_pagamento", "'01'"}}, caso.titulo);
        const QStringList linhas = GeraComSucesso(kArquivo, 240);
        ASSERT_EQ(linhas.size(), 6) << caso.nome;
        EXPECT_EQ(Pos(linhas[3], 151, 165), caso.abatimento) << caso.nome;
        EXPECT_EQ(Pos(linhas[3], 166, 180), caso.reducoes) << caso.nome;
        EXPECT_EQ(Pos(linhas[2], 120, 134), caso.calculado) << caso.nome;
    }
}

}  // namespace

namespace {

// One payment of six batches: a transfer, an FGTS slip with its segment W,
// three taxes without bar code and a boleto paid late with a rebate and an
// early-payment discount. The batches follow their modalities, each with its
// own header and trailer, under one file header and trailer.
TEST_F(LeiauteReal, LotesDeTributosFgtsEBoletoBatemComOArquivoDeReferencia)
{
    // The taxpayer columns shared by the three tax items; Com joins them with the columns of each
    // one.
    const Colunas tributo{{"nome_contribuinte", "'Frigorífico Serra Azul'"}, {"tipo_contribuinte", "'01'"},
                          {"id_contribuinte", "'11.222.333/0001-81'"}};
    // The boleto is inserted first and the transfer last, the reverse of their places in the file,
    // so the test fails if batches follow the order of insertion instead of the modality.
    InsereItemTitulo(1,
                     {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                      {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                      {"fator_vencimento", "'1124'"}, {"valor_documento", "1250.75"}, {"nosso_numero", "'00012345'"}},
                     {{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"}, {"mora_diaria", "0.30"},
                      {"abatimento", "5.00"}, {"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-25'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "1"},
                         {"codigo_barra_boleto", "'85890000012345678901234567890123456789012345'"},
                         {"razao_social_favorecido", "'Caixa Econômica Federal'"}, {"nosso_numero", "'NN-11'"},
                         {"codigo_receita_tributo", "'0115'"}, {"tipo_contribuinte", "'01'"},
                         {"id_contribuinte", "'11.222.333/0001-81'"}, {"id_fgts", "'FG-2026-03'"},
                         {"numero_lacre_conect_social", "'123456789'"}, {"digito_lacre_conect_social", "'07'"}});
    InsereItemTitulo(3,
                     Com(tributo, {{"modalidade_pagamento", "'16'"}, {"codigo_receita_tributo", "'5952'"},
                                   {"exercicio", "'28022026'"}, {"numero_referencia_tributo", "'12345'"}}),
                     {{"data_vencimento_original", "DATE '2026-03-18'"}, {"multa", "2.00"}, {"mora_diaria", "0.50"}});
    // An active-debt code without a digit is written as zeros.
    InsereItemTitulo(4, Com(tributo, {{"modalidade_pagamento", "'22'"}, {"codigo_receita_tributo", "'0462'"},
                                      {"inscricao_estadual_tributo", "'123.456.789.012'"},
                                      {"codigo_divida_ativa", "'ABC'"}, {"exercicio", "'2026'"},
                                      {"numero_parcela_notificacao", "'7'"}}));
    InsereItemTitulo(5, Com(tributo, {{"modalidade_pagamento", "'26'"}, {"exercicio", "'2026'"},
                                      {"renavam", "'123456789'"}, {"unidade_federativa", "'MT'"},
                                      {"codigo_municipio", "'9067'"}, {"placa", "'ABC1D23'"},
                                      {"numero_parcela_notificacao", "'2'"}}));
    // Transfers are numbered apart from titles, so this 1 does not clash with title item 1.
    InsereTransferencia(1);

    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/real_lotes_tributos_boleto.rem"));
    // Read by batch: AB for the transfer, OW for FGTS, one N for each of modalities 16, 22 and 26,
    // and J for the boleto. The letters make a wrong order easier to see than a difference against
    // the reference file.
    EXPECT_EQ(Segmentos(linhas), "ABOWNNNJ");
}

// A payment number of seven digits makes the file header 241 characters
// long: the check refuses the file and the payment stays approved.
TEST_F(LeiauteReal, NumeroDePagamentoLongoDemaisRecusaOArquivo)
{
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET numero_pagamento = 1234567"));
    InsereItemTitulo(1);
    // Plain Gera, since this refusal is shown in a dialog and the run returns normally; it does
    // not abort as it does for a missing revenue.
    Gera();
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!")});
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001")),
              "A");
}

}  // namespace

namespace {

// Banco Real's run starts on a rejection log of its own: rows another run
// wrote, refused or still running, neither stop it nor are deleted by it.
TEST_F(LeiauteReal, LogDeOutraExecucaoFicaIntactoENaoImpedeOEnvio)
{
    // The foreign row belongs to payment 9001 like the run under test, so a filter by payment
    // alone would pick it up; the execution id -1 sets it apart.
    Executa(QStringLiteral("INSERT INTO korva_fin.log_remessa_pagfor (sequencial_titulo_pagar, codigo_fornecedor,"
                           " observacao, id_execucao_remessa, sequencial_pagamento, usuario)"
                           " VALUES (77, 1001, 'De outra execução', -1, 9001, 'OUTRO')"));
    InsereItemTitulo(1);
    GeraComSucesso(kArquivo, 240);
    // The query has no filter because a run that succeeds should leave no rejections of its own
    // beside the foreign row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao FROM korva_fin.log_remessa_pagfor")), "De outra execução");
}

// A simple-tax DARF without the accumulated revenue has no rate to write: the
// run names the item, leaves no file and the payment approved.
TEST_F(LeiauteReal, DarfSimplesSemReceitaNaoEGerado)
{
    // The rate is the amount paid divided by this revenue, so zero would mean a division by zero.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'18'"}, {"valor_receita_bruta_acumulada", "0"}});
    GeraEsperandoAbort();
    // Must be an assertion that ends the test: front() on an empty list is undefined.
    ASSERT_FALSE(dialogos_->Texts().isEmpty());
    EXPECT_EQ(dialogos_->Texts().front(), QStringLiteral("Erro na gravação do arquivo ") + Caminho(kArquivo)
                                              + QStringLiteral(":\rO item 8001 não tem a receita bruta acumulada do DARF simples."));
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001")),
              "A");
}

}  // namespace

namespace {

// The common checks of every item, with the CNPJ/CPF check asked for: a
// natural person's number is checked as a CPF, any other type (none
// included) as a CNPJ; one item may fail several checks; a transfer is
// checked only for its modality and logged without a title, under the
// destination account's company.
TEST_F(LeiauteReal, RecusasComunsDeCadaItem)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 1"));
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa) VALUES"
                           " (1002, 'João Araújo', '111.111.111-11', 'F'),"
                           " (1003, 'Sem Tipo Ltda', '12.345.678/0001-00', NULL),"
                           " (1004, 'Transportes Pantanal Ltda', '11.444.777/0001-61', 'J')"));
    // Supplier 1004's number is left out, so item 4 passes this check and is refused only for its
    // other two faults.
    senha_.Invalidos = {QStringLiteral("45.997.418/0001-53"), QStringLiteral("111.111.111-11"),
                        QStringLiteral("12.345.678/0001-00")};
    InsereItemTitulo(1);
    InsereItemTitulo(2, {}, {{"codigo_fornecedor", "1002"}});
    InsereItemTitulo(3, {}, {{"codigo_fornecedor", "1003"}});
    // A title already settled and without a modality: both reasons are expected, which shows that
    // the first failure does not end the checks on an item.
    InsereItemTitulo(4, {{"modalidade_pagamento", "NULL"}},
                     {{"codigo_fornecedor", "1004"}, {"data_baixa", "DATE '2026-03-10'"}});
    // A modality of one blank counts as empty, just like the NULL of item 4.
    InsereTransferencia(1, {{"modalidade_pagamento", "' '"}});

    EXPECT_EQ(GeraRecusado(), (QStringList{QStringLiteral("CNPJ 45.997.418/0001-53 está inválido!"),
                                           QStringLiteral("CPF 111.111.111-11 está inválido!"),
                                           QStringLiteral("CNPJ 12.345.678/0001-00 está inválido!"),
                                           QStringLiteral("Título já está liquidado!"),
                                           QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"),
                                           QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!")}));
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    // Ordering by ctid, the row's physical place, gives the order of writing as long as no freed
    // space was reused. Title 5004 appears twice, once for each failure, and the transfer as 0/1:
    // zero for the title, and company 1 where the supplier would be.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar || '/' || codigo_fornecedor, ' ' ORDER BY ctid)"
                                   "  FROM korva_fin.log_remessa_pagfor")),
              "5001/1001 5002/1002 5003/1003 5004/1004 5004/1004 0/1");
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001")),
              "A");
}

}  // namespace
