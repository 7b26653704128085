/*
 * Checks the 320-column payment file written for bank 409 by filling the database, running the
 * generator and reading the result back by position. SetUp ties the fixture to this bank and
 * generator, so a test only inserts its items and then asks for a finished file or for a refusal.
 * Finished files are compared with stored references or cut into 1-based, inclusive column ranges,
 * while refusals are compared as ordered lists of messages. Tests that loop over a table of cases
 * and insert item 1 again call Limpa first, since the iterations share one database.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"

#include <QFile>

namespace {

// The name expected while the folder holds no file of that name; when one is already there, the
// run asks for another name instead, as a test further down shows.
const QString kArquivo = QStringLiteral("PG180300.REM");

class LeiauteUnibanco : public RemessaFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because UsaBanco works on what it prepared. The
        // generator handed over here is the one the tests run, which is why they call Gera and
        // GeraComSucesso without naming it.
        RemessaFixture::SetUp();
        UsaBanco(409, QStringLiteral("Unibanco"), QStringLiteral("CNAB 320"), GeraPagamentoEletronicoUnibanco);
    }

};

// A TED to an account at Unibanco itself.
const RemessaFixture::Colunas kTed{{"modalidade_pagamento", "'02'"}, {"codigo_banco_fornecedor", "'409'"},
                                   {"codigo_compensacao", "'7'"}, {"finalidade_doc", "'3'"}};

// Follows one TED of 1250.75 through the whole file: a comparison with the reference first, then
// the fields that tie the three lines together.
TEST_F(LeiauteUnibanco, TedBateComOArquivoDeReferencia)
{
    InsereItemTitulo(1, kTed);
    const QStringList linhas = GeraComSucesso(kArquivo, 320);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/unibanco_modalidade02.rem"));
    ASSERT_EQ(linhas.size(), 3);
    // The last six columns number the lines from 1 across the file, header and trailer included.
    EXPECT_EQ(Pos(linhas[0], 315, 320), "000001");
    EXPECT_EQ(Pos(linhas[1], 315, 320), "000002");
    // Purpose '3' of the item is translated to the five-digit code 00617; the next test covers
    // other purposes.
    EXPECT_EQ(Pos(linhas[1], 307, 311), "00617");
    EXPECT_EQ(Pos(linhas[2], 2, 7), "000001");
    // Amounts are whole cents without a separator, so 1250.75 becomes 0000000125075. The field
    // before it counts the details (1) and the one after it counts the lines of the file (3).
    EXPECT_EQ(Pos(linhas[2], 8, 20), "0000000125075");
    EXPECT_EQ(Pos(linhas[2], 21, 26), "000003");
    EXPECT_EQ(Pos(linhas[2], 315, 320), "000003");
    // (0409 4410 0000998877 + 125075) x 7
    EXPECT_EQ(Pos(linhas[1], 263, 280), "286608700007867664");
}

// A purpose is translated through a table, and one without a code there, such as '5', leaves five
// blanks and does not stop the file.
TEST_F(LeiauteUnibanco, FinalidadeDoDoc)
{
    const struct {
        const char* finalidade;
        QString codigo;
    } casos[] = {{"1", "00610"}, {"2", "00636"}, {"4", "00606"}, {"5", "     "}};
    for (const auto& caso : casos) {
        Limpa();
        RemessaFixture::Colunas ted = kTed;
        // Column values are pasted into the INSERT as SQL text, so a string needs its own quotes
        // inside the value.
        ted["finalidade_doc"] = QStringLiteral("'%1'").arg(caso.finalidade);
        InsereItemTitulo(1, ted);
        const QStringList linhas = GeraComSucesso(kArquivo, 320);
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(Pos(linhas[1], 307, 311), caso.codigo) << caso.finalidade;
    }
}

// Calls the calculation directly, without a database item: 18 digits of favoured data plus the
// amount in cents, times the operation digit, written in 18 digits. Operation 0 therefore gives
// zeros, and no favoured data with operation 5 gives 125075 x 5 = 625375. In the overflow case
// 1000009999999999989 x 9 = 9000089999999999901, which loses its leading 9. A letter among the
// digits gives no value at all, not a zero.
TEST_F(LeiauteUnibanco, NumeroDeControle)
{
    const struct {
        const char* dados;
        std::int64_t valor;
        const char* operacao;
        std::optional<QString> esperado;
    } casos[] = {
        {"040944100000998877", 125075, "7", QStringLiteral("286608700007867664")},
        {"000000000000000000", 125075, "0", QStringLiteral("000000000000000000")},
        {"000000000000000000", 125075, "5", QStringLiteral("000000000000625375")},
        // Nineteen digits: the last eighteen.
        {"999999999999999990", 9999999999999, "9", QStringLiteral("000089999999999901")},
        {"0409A4100000998877", 125075, "7", std::nullopt},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(korva::remessa::NumeroControleUnibanco(QString::fromLatin1(caso.dados), caso.valor,
                                                         QString::fromLatin1(caso.operacao)),
                  caso.esperado)
            << caso.dados;
}

// Without a clearing code the control number is eighteen zeros. A two-character account digit is
// split: '3X' puts the 3 right after account 998877 in columns 41 to 50 and the X alone in column
// 314.
TEST_F(LeiauteUnibanco, CreditoSemCamaraDeCompensacaoEDigitoDeDoisCaracteres)
{
    InsereItemTitulo(1, {{"codigo_compensacao", "NULL"}, {"digito_conta_fornecedor", "'3X'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 320);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(Pos(linhas[1], 263, 280), "000000000000000000");
    EXPECT_EQ(Pos(linhas[1], 41, 50), "0009988773");
    EXPECT_EQ(Pos(linhas[1], 314, 314), "X");
}

// The tax item has to come second, since only then could data left over from the credit reach its
// record.
TEST_F(LeiauteUnibanco, TributoSimplesUsaOsProprioDados)
{
    // An earlier credit must not lend its favoured data to the tax item.
    InsereItemTitulo(1, {{"codigo_compensacao", "'7'"}});
    // The gross revenue is chosen for a round share: 1250.75 / 50030.00 is 2.5%, written with two
    // decimals as 00250.
    InsereItemTitulo(2, {{"modalidade_pagamento", "'05'"}, {"codigo_compensacao", "'5'"},
                         {"valor_receita_bruta_acumulada", "50030.00"}, {"id_contribuinte", "'11.222.333/0001-81'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 320);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(Pos(linhas[2], 33, 45), "0000005003000");
    EXPECT_EQ(Pos(linhas[2], 46, 50), "00250");
    // Favoured data of zeros leaves (0 + 125075) x 5 = 625375. Had the credit's bank and account
    // stayed behind, the number would be far larger.
    EXPECT_EQ(Pos(linhas[2], 263, 280), "000000000000625375");
    // The trailer adds credit and tax alike: 1250.75 twice is 2501.50.
    EXPECT_EQ(Pos(linhas[3], 8, 20), "0000000250150");
}

// Four bad items in one payment are refused together, so the checks go on after the first failure.
// Item 4 breaks two rules and gives two messages, which makes five in the order of the items.
TEST_F(LeiauteUnibanco, RecusasDoLeiaute)
{
    // The free field starts with 5 here, while the modality 30 items accepted further down start
    // with 1.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'30'"}, {"nosso_numero", "'123'"},
                         {"campo_livre", "'5091234567812345678901230'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'45'"}});
    InsereItemTitulo(3, {{"modalidade_pagamento", "'05'"}});
    InsereItemTitulo(4, {{"modalidade_pagamento", "'02'"}, {"codigo_compensacao", "'3'"}});
    EXPECT_EQ(GeraRecusado(),
              (QStringList{
                  "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem "
                  "registro!",
                  "O item 8002 tem a modalidade de pagamento 45, que não é gerada no leiaute Unibanco!",
                  "O item 8003 da modalidade 05 não tem a receita bruta acumulada!",
                  "Para esta modalidade 02 o banco do favorecido deve ser 409-Unibanco!",
                  "Para esta modalidade 02 deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!",
              }));
}

// A boleto of another bank with every part of its bar code.
const RemessaFixture::Colunas kBoletoOutroBanco{
    {"modalidade_pagamento", "'31'"},   {"codigo_banco_fornecedor", "'341'"}, {"digito_codigo_barra", "'7'"},
    {"fator_vencimento", "'1124'"},     {"campo_livre", "'1091234567812345678901230'"},
    {"valor_documento", "350.00"},      {"nosso_numero", "'NN123'"},         {"codigo_compensacao", "'5'"}};

// Checks one item at a time, so that a case shows which messages a modality can give and in which
// order. A case without rejections has to produce a file instead.
TEST_F(LeiauteUnibanco, ChecagensPorModalidade)
{
    const QString kOc = QStringLiteral(
        "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!");
    const QString kNosso = QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de pagamento!");
    // The modality goes into the message as text, leading zero included.
    const auto so409 = [](const char* modalidade) {
        return QStringLiteral("Para esta modalidade %1 o banco do favorecido deve ser 409-Unibanco!")
            .arg(QString::fromLatin1(modalidade));
    };
    const auto falta = [](const char* campo) {
        return QStringLiteral("É necessário informar o \"%1\" na modalidade de pagamento!").arg(QString::fromUtf8(campo));
    };
    // Items without a bank belong to another bank than 409, by the fixture's default. An order
    // number of ' . ' counts as missing, and so does a bank code of one blank. Modality 31 accepts
    // another bank but needs the parts of the bar code, and reports the missing ones together in
    // one run.
    const struct {
        const char* nome;
        Colunas modalidade;
        Colunas titulo;
        QStringList rejeicoes;
    } casos[] = {
        {"03 de outro banco sem o número da OC", {{"modalidade_pagamento", "'03'"}}, {}, {so409("03"), kOc}},
        {"03 no 409 com um ponto como OC", {{"modalidade_pagamento", "'03'"}, {"codigo_banco_fornecedor", "'409'"}},
         {{"numero_titulo_banco", "' . '"}}, {kOc}},
        {"04 de outro banco", {{"modalidade_pagamento", "'04'"}}, {}, {so409("04")}},
        {"30 sem nosso número nem campo livre", {{"modalidade_pagamento", "'30'"}}, {},
         {kNosso, QStringLiteral(
                      "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!")}},
        {"31 sem nenhuma parte do código de barras",
         {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "' '"}}, {},
         {kNosso, falta("Código Banco Favorecido"), falta("Dígito do Código de Barra"), falta("Fator de Vencimento"),
          falta("Campo Livre"), falta("Valor Documento")}},
        {"31 completo", kBoletoOutroBanco, {}, {}},
    };
    for (const auto& caso : casos) {
        // Item 1 is inserted anew for each case, so the previous one has to be gone.
        Limpa();
        InsereItemTitulo(1, caso.modalidade, caso.titulo);
        if (caso.rejeicoes.isEmpty())
            GeraComSucesso(kArquivo, 320);
        else
            EXPECT_EQ(GeraRecusado(), caso.rejeicoes) << caso.nome;
    }
}

// The detail record of each modality, at the positions where the modalities
// differ; the control number from the favoured data each one names.
TEST_F(LeiauteUnibanco, RegistroDeCadaModalidade)
{
    // A column range, 1-based with both ends included, and the exact text expected there; the text
    // must be as long as the range, blanks and zeros included.
    struct Campo {
        int inicio, fim;
        QString esperado;
    };
    // The control number starts from different data in each case. Modality 03 uses bank, branch
    // and account, and 31 only the bank, as 0341 followed by zeros. Modality 06 takes the 17-digit
    // reference with a 0 appended, and 07 has nothing but zeros. Other fields show the
    // conversions: 'OC-12.345' keeps its digits 12345, names lose accents and become upper case,
    // and year '2026' is filled to 00002026. In case 31 the bar code reads 341, 9, digit 7, factor
    // 1124, amount 0000035000 and the free field.
    const struct {
        const char* nome;
        Colunas modalidade;
        Colunas titulo;
        QList<Campo> campos;
    } casos[] = {
        {"03 ordem de crédito no próprio banco",
         {{"modalidade_pagamento", "'03'"}, {"codigo_banco_fornecedor", "'409'"}, {"codigo_compensacao", "'5'"}},
         {{"numero_titulo_banco", "'OC-12.345'"}},
         {{33, 50, "040944100000998877"},
          {51, 54, "4050"},
          {220, 247, "000000000012345" "14" "77445" "200326"},
          // (040944100000998877 + 125075) x 5
          {263, 280, "204720500005619760"},
          {281, 300, "00000000000000008001"},
          {314, 314, "3"}}},
        {"06 tributo com referência",
         {{"modalidade_pagamento", "'06'"}, {"codigo_compensacao", "'5'"}, {"tipo_contribuinte", "'1'"},
          {"numero_referencia_tributo", "'12345678901234567'"}, {"id_contribuinte", "'11.222.333/0001-81'"},
          {"nome_contribuinte", "'Frigorífico'"}, {"codigo_receita_tributo", "'2100'"}, {"exercicio", "'2026'"}},
         {},
         {{33, 50, "12345678901234567 "},
          {68, 82, "2" "11222333000181"},
          {95, 136, QStringLiteral("FRIGORIFICO") + QString(19, u' ') + "2100" + "00002026"},
          {235, 247, "141  20260320"},
          // (123456789012345670 + 125075) x 5
          {263, 280, "617283945062353725"}}},
        {"07 tributo sem favorecido",
         {{"modalidade_pagamento", "'07'"}, {"codigo_compensacao", "'5'"}, {"exercicio", "'032026'"}},
         {},
         {{13, 54, QString(38, u' ') + "4050"},
          {129, 173, "032026" "0000000125075" "0000000000000" "0000000000000"},
          {235, 237, "142"},
          {263, 280, "000000000000625375"}}},
        {"30 boleto do próprio banco",
         {{"modalidade_pagamento", "'30'"}, {"nosso_numero", "'12345678901'"},
          {"campo_livre", "'1091234567812345678901230'"}, {"valor_documento", "1250.75"}},
         {},
         {{1, 1, "1"},
          {35, 36, "01"},
          {44, 102, "0000000000000000000008001" "14" "01" "12345678901" "200326" "0000000125075"},
          {142, 167, "0000000125075" "0000000000000"}}},
        {"31 boleto de outro banco",
         kBoletoOutroBanco,
         {},
         {{33, 50, "0341" + QString(14, u' ')},
          {125, 168, "3419711240000035000" "1091234567812345678901230"},
          {197, 216, "NN123" + QString(15, u' ')},
          // (034100000000000000 + 125075) x 5
          {263, 300, "170500000000625375" "04410" "000000000998877"}}},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade, caso.titulo);
        const QStringList linhas = GeraComSucesso(kArquivo, 320);
        // Header, one detail and trailer; the name of the case is printed because the loop would
        // not otherwise tell which one stopped.
        ASSERT_EQ(linhas.size(), 3) << caso.nome;
        const QString& d = linhas[1];
        // Compared with the header of the same file, not with a constant, so the two lines must
        // agree on the paying account.
        EXPECT_EQ(Pos(d, 2, 12), Pos(linhas[0], 26, 36)) << caso.nome << ": the company's account";
        EXPECT_EQ(Pos(d, 315, 320), "000002") << caso.nome;
        for (const Campo& campo : caso.campos)
            EXPECT_EQ(Pos(d, campo.inicio, campo.fim), campo.esperado) << caso.nome << " " << campo.inicio;
    }
}

// One item of every modality with a record, and a transfer: each record at
// every position, the amounts of late, rebated and discounted titles, the
// control numbers and the trailer's count and total.
TEST_F(LeiauteUnibanco, UmItemDeCadaModalidadeBateComOArquivoDeReferencia)
{
    // Account 30 at bank 756 is the destination of the transfer below, so branch and account must
    // exist before the transfer is inserted.
    Executa(QStringLiteral("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)"
                           " VALUES (2, 756, '0101', '9')"));
    Executa(QStringLiteral("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia,"
                           " codigo_empresa, numero_conta, digito_conta) VALUES (30, 2, 1, '777', '0')"));
    // Five days late with expenses: the fine is the late charge; a rebate and
    // a percentage discount up to the payment date.
    InsereItemTitulo(1, {{"codigo_compensacao", "'7'"}, {"finalidade_doc", "'3'"}},
                     {{"data_vencimento_original", "DATE '2026-03-15'"}, {"despesas", "5.00"}, {"multa", "2.00"},
                      {"mora_diaria", "0.30"}, {"abatimento", "10.00"}, {"desconto", "2.5"}, {"tipo_desconto", "'P'"},
                      {"data_desconto", "DATE '2026-03-20'"}});
    // Com lays the given columns over a shared base, here replacing purpose '3' of kTed with '2'
    // and leaving the base unchanged for other tests.
    InsereItemTitulo(2, Com(kTed, {{"finalidade_doc", "'2'"}}));
    InsereItemTitulo(3, {{"modalidade_pagamento", "'03'"}, {"codigo_banco_fornecedor", "'409'"},
                         {"codigo_compensacao", "'5'"}},
                     {{"numero_titulo_banco", "'OC-12.345'"}});
    InsereItemTitulo(4, {{"modalidade_pagamento", "'04'"}, {"codigo_banco_fornecedor", "'409'"},
                         {"codigo_compensacao", "'5'"}, {"finalidade_doc", "'4'"}});
    InsereItemTitulo(5, {{"modalidade_pagamento", "'05'"}, {"codigo_compensacao", "'5'"}, {"finalidade_doc", "'1'"},
                         {"valor_receita_bruta_acumulada", "40000.00"}, {"id_contribuinte", "'11.222.333/0001-81'"},
                         {"nome_contribuinte", "'Frigorífico Serra Azul'"}, {"codigo_receita_tributo", "'6106'"},
                         {"exercicio", "'20260228'"}},
                     {{"multa", "3.00"}});
    InsereItemTitulo(6, {{"modalidade_pagamento", "'06'"}, {"codigo_compensacao", "'5'"}, {"finalidade_doc", "'1'"},
                         {"tipo_contribuinte", "'2'"}, {"numero_referencia_tributo", "'12345678901234567'"},
                         {"id_contribuinte", "'123.456.789-09'"}, {"nome_contribuinte", "'José da Silva'"},
                         {"codigo_receita_tributo", "'2100'"}, {"exercicio", "'2026'"}});
    // Three days late without expenses: fine and interest are the additions.
    InsereItemTitulo(7, {{"modalidade_pagamento", "'07'"}, {"codigo_compensacao", "'7'"}, {"finalidade_doc", "'1'"},
                         {"tipo_documento", "'2'"}, {"id_contribuinte", "'11.222.333/0001-81'"},
                         {"nome_contribuinte", "'Frigorífico Serra Azul'"}, {"codigo_receita_tributo", "'1705'"},
                         {"exercicio", "'032026'"}},
                     {{"data_vencimento_original", "DATE '2026-03-17'"}, {"multa", "4.00"}, {"mora_diaria", "0.50"}});
    // A rebate and seven days of daily discount before the due date.
    InsereItemTitulo(8, {{"modalidade_pagamento", "'30'"}, {"nosso_numero", "'12345678901'"},
                         {"campo_livre", "'1091234567812345678901230'"}, {"valor_documento", "1250.75"}},
                     {{"data_vencimento_original", "DATE '2026-03-25'"}, {"abatimento", "20.00"},
                      {"desconto_diario", "1.00"}});
    // Brings its own bank 341, since modality 31 takes boletos of other banks.
    InsereItemTitulo(9, Com(kBoletoOutroBanco, {{"finalidade_doc", "'1'"}}));
    // A transfer skips the bank checks: a credit order to another bank.
    InsereTransferencia(1, {{"sequencial_conta_corrente", "30"}, {"modalidade_pagamento", "'03'"},
                            {"finalidade_doc", "'1'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 320);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/unibanco_modalidades.rem"));
    // Nine titles and one transfer make ten details; header and trailer bring the file to twelve
    // lines.
    EXPECT_EQ(linhas.size(), 12);
}

// A share of the gross revenue wider than its five digits is written whole,
// never cut into another number: the file check refuses the record.
TEST_F(LeiauteUnibanco, ParticipacaoNaReceitaMaiorQueOCampoNaoECortada)
{
    // 1250.75 against a revenue of 1.00 is 125075.00%, or 12507500 with two decimals. That is
    // eight digits in a field of five, so the record grows by three columns and fails the length
    // check.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'05'"}, {"codigo_compensacao", "'5'"},
                         {"valor_receita_bruta_acumulada", "1.00"}});
    Gera();
    // value(0) gives an empty text when no dialog was shown, so the comparison fails cleanly where
    // an index would be out of range.
    EXPECT_EQ(dialogos_->Texts().value(0),
              QStringLiteral("Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!"));
    // A refused file must not stay in the folder, and the payment keeps status A, so it can be
    // generated again.
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
}

// A tax reference that is not a number gives no control number: the writing
// stops naming the item, and the payment stays unsent.
TEST_F(LeiauteUnibanco, ReferenciaQueNaoENumeroParaAGravacao)
{
    // The reference is filled with zeros to 17 characters and a 0 is appended, giving
    // 0000000012345-ABC0 as quoted in the message; the hyphen and letters make the sum impossible.
    // The earlier checks let this item through, so the failure comes during writing.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'06'"}, {"codigo_compensacao", "'5'"},
                         {"numero_referencia_tributo", "'12345-ABC'"}});
    GeraEsperandoAbort();
    EXPECT_EQ(dialogos_->Texts().value(0),
              QStringLiteral("Erro na gravação do arquivo ") + Caminho(kArquivo)
                  + QStringLiteral(":\rO número de controle do item 8001 não pôde ser calculado: "
                                   "\"0000000012345-ABC0\", \"5\"."));
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
}

// A chosen name that exists as well is asked for again.
TEST_F(LeiauteUnibanco, NomeEscolhidoQueJaExisteEPerguntadoDeNovo)
{
    InsereItemTitulo(1, kTed);
    // Both the default name and the first answer have to be taken, or the second question would
    // not be reached. Each file is closed as its variable leaves scope, so the text is on disk
    // before the run.
    for (const QString& nome : {kArquivo, QStringLiteral("OUTRO.REM")}) {
        QFile existente(Caminho(nome));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
        existente.write("antigo");
    }
    // Answers are queued before the run and used in this order: the first is refused because the
    // file exists, the second is accepted.
    dialogos_->AnswerFile(Caminho(QStringLiteral("OUTRO.REM")));
    dialogos_->AnswerFile(Caminho(QStringLiteral("NOVO.REM")));
    Gera();
    ASSERT_EQ(dialogos_->Texts().size(), 3);
    EXPECT_EQ(dialogos_->Texts()[1], QStringLiteral("O arquivo ") + Caminho(QStringLiteral("OUTRO.REM"))
                                         + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
    EXPECT_EQ(Linhas(QStringLiteral("NOVO.REM")).size(), 3);
    // The refused choice must leave the existing file as it was, not empty or overwritten.
    EXPECT_EQ(Conteudo(QStringLiteral("OUTRO.REM")), "antigo");
}

// Changes one byte of the reference file at a time and runs the file check on it. The check
// compares sums and counts, so it only reacts to columns that take part in them.
TEST_F(LeiauteUnibanco, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    const QString referencia = QStringLiteral("unibanco_modalidade02.rem");
    // The counterpart to the cases below: column 100 of the detail belongs to no sum or count, so
    // changing it brings no message. The file is named here without its folder, unlike in
    // EsperaIgualAReferencia.
    EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, 2, 100), QStringList{});
    const struct {
        int linha;
        int posicao;
        QStringList mensagens;
    } casos[] = {
        {-1, 20, {kMensagemTotal}},
        {2, 67, {kMensagemTotal}},
        {-1, 7, {kMensagemQuantidade}},
        {-1, 26, {kMensagemQuantidade}},
        {2, 320, {kMensagemQuantidade}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, caso.linha, caso.posicao), caso.mensagens)
            << caso.linha << ":" << caso.posicao;
}

}  // namespace
