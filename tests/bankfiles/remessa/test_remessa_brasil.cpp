/*
 * Checks the 240-column payment file for bank 001, in which items are grouped into lots by service
 * and modality and an item may take one or two segment lines. The class moves the fixture's data
 * to that bank and supplies an Item with working defaults, so a test names only the columns it
 * cares about. Tests then compare the file with a reference, read single column ranges, or change
 * a byte and expect the file check to object. Rejected items are read back from the report once
 * the run has aborted.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/Exceptions.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBrasil.h"
#include "src/foundation/core/DigitosVerificadores.h"

#include <QFile>

namespace {

// Cases that clear the data expect this same name again in each iteration.
const QString kArquivo = QStringLiteral("PG180300.REM");

// Payment 9001 on the company's account at bank 001.
class LeiauteBrasil : public RemessaFixture {
protected:
    void SetUp() override
    {
        // The base rows have to exist before the next statements change them. Bank 1 is inserted
        // before the branches point to it, and the UPDATE has no WHERE, so it moves all branches,
        // the paying one included.
        RemessaFixture::SetUp();
        Executa(QStringLiteral(
            "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (1, 'Banco do Brasil', 'CNAB 240')"));
        Executa(QStringLiteral("UPDATE korva_fin.agencia SET codigo_banco = 1"));
    }

    // A title item of bank 001 in a supplier-payment lot ("20").
    void Item(int n, Colunas modalidade = {}, const Colunas& titulo = {})
    {
        // emplace does not replace a key that is already there, so a value given by the test wins
        // over these defaults. The map is taken by value, which leaves shared bases such as
        // tributo untouched.
        modalidade.emplace("codigo_banco", "1");
        modalidade.emplace("finalidade_doc", "'20'");
        modalidade.emplace("codigo_banco_fornecedor", "'237'");
        InsereItemTitulo(n, modalidade, titulo);
    }

    // Hides the inherited functions of the same name, so tests need not repeat the generator or
    // the line width of 240.
    void Gera() { RemessaFixture::Gera(GeraPagamentoEletronicoBrasil); }
    QStringList GeraComSucesso() { return RemessaFixture::GeraComSucesso(GeraPagamentoEletronicoBrasil, 240); }

    // Layout columns count from 1 and include both ends, while mid counts from 0: columns 4 to 8
    // become mid(3, 5).
    static QString Trecho(const QString& linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }
    static std::string Pos(const QString& linha, int inicio, int fim)
    {
        return Trecho(linha, inicio, fim).toStdString();
    }

    // Gives the segment letters of the detail lines in file order, such as "AB" for one credit.
    // Index 7 is column 8, the record type, where 3 means a detail; index 13 is column 14, the
    // segment letter. Lines must have at least 14 characters.
    static QString Segmentos(const QStringList& linhas)
    {
        QString letras;
        for (const QString& linha : linhas)
            if (linha[7] == u'3')
                letras += linha[13];
        return letras;
    }
};

TEST_F(LeiauteBrasil, UmItemDeModalidade01BateComOArquivoDeReferencia)
{
    Item(1);
    Gera();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/brasil_modalidade01.rem"));
    // Six lines: file header, lot header, segments A and B, lot trailer and file trailer. Four of
    // them are control lines, and the two segments count as two titles although they come from one
    // item.
    EXPECT_EQ(senha_.QuantidadeRegistrosGerados(), 6);
    EXPECT_EQ(senha_.QuantidadeRegistrosControle(), 4);
    EXPECT_EQ(EstadoRemessa().QuantidadeTitulosGerados, 2);
    EXPECT_EQ(senha_.ValorTotalGerado(), 1250.75);
    EXPECT_EQ(senha_.ValorTotalPagamento(), 1250.75);
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "E");
}

// One item of each segment writer but A/B of a current account, in lots
// 1 to 7: a payment order, a bill with its FGTS seal, the four tax forms
// and two boletos, one with its surcharges and rebate, one with a
// percentage and a daily discount.
TEST_F(LeiauteBrasil, CadaFormaDeSegmentoBateComOArquivoDeReferencia)
{
    const Colunas tributo{{"finalidade_doc", "'98'"},
                          {"nome_contribuinte", "'Frigorífico Serra Azul'"},
                          {"codigo_receita_tributo", "'5952'"},
                          {"tipo_contribuinte", "'1'"},
                          {"id_contribuinte", "'11.222.333/0001-81'"}};
    // Due on 15 March against a payment on 20 March, so items using this base carry late charges.
    const Colunas atrasado{{"data_vencimento_original", "DATE '2026-03-15'"}, {"mora_diaria", "0.30"}};
    Item(1, {{"modalidade_pagamento", "'10'"}, {"codigo_compensacao", "'700'"}});
    Item(2, {{"modalidade_pagamento", "'11'"},
             {"finalidade_doc", "'98'"},
             {"valor", "100.00"},
             {"codigo_barra_boleto", "'85800000001234500001111222233334444555566667'"},
             {"nosso_numero", "'NN-FGTS'"},
             {"pagamento_fgts", "1"},
             {"codigo_receita_tributo", "'0181'"},
             {"tipo_contribuinte", "'1'"},
             {"id_contribuinte", "'11.222.333/0001-81'"},
             {"id_fgts", "'FGTS123'"},
             {"numero_lacre_conect_social", "'123456789'"},
             {"digito_lacre_conect_social", "'7'"}});
    Item(3,
         Com(tributo, {{"modalidade_pagamento", "'16'"},
                       {"valor", "1000.00"},
                       {"exercicio", "'31032026'"},
                       {"numero_referencia_tributo", "'12345678901234567'"},
                       {"valor_outras_entidades", "5.00"}}),
         Com(atrasado, {{"multa", "20.00"}}));
    Item(4, Com(tributo, {{"modalidade_pagamento", "'17'"},
                          {"valor", "500.00"},
                          {"exercicio", "'032026'"},
                          {"valor_outras_entidades", "12.34"}}));
    Item(5,
         Com(tributo, {{"modalidade_pagamento", "'21'"},
                       {"valor", "300.00"},
                       {"exercicio", "'2026'"},
                       {"inscricao_estadual_tributo", "'12.345.678'"}}),
         Com(atrasado, {{"multa", "6.00"}, {"numero_titulo", "'DARJ-2026/0001234567'"}}));
    Item(6,
         Com(tributo, {{"modalidade_pagamento", "'22'"},
                       {"valor", "800.00"},
                       {"exercicio", "'032026'"},
                       {"inscricao_estadual_tributo", "'110.042.490.114'"},
                       {"codigo_divida_ativa", "'1234567890123'"},
                       {"numero_parcela_notificacao", "'42'"},
                       {"valor_outras_entidades", "3.21"}}),
         {{"multa", "16.00"}});
    const Colunas boleto{{"modalidade_pagamento", "'31'"},
                         {"finalidade_doc", "'98'"},
                         {"codigo_indice", "9"},
                         {"tipo_pessoa_pagador", "'J'"},
                         {"cnpj_cpf_pagador", "'11.222.333/0001-81'"},
                         {"razao_social_pagador", "'Frigorífico Serra Azul Ltda'"}};
    // Shares modality and service with item 8, so both boletos fall into lot 7. Each of them
    // writes two J lines.
    Item(7,
         Com(boleto, {{"codigo_banco_fornecedor", "'341'"},
                      {"digito_codigo_barra", "'7'"},
                      {"fator_vencimento", "'1124'"},
                      {"valor_documento", "1250.75"},
                      {"campo_livre", "'1091234567812345678901230'"},
                      {"nosso_numero", "'12345678901234567890'"},
                      {"tipo_pessoa_sacador", "'F'"},
                      {"cnpj_cpf_sacador", "'123.456.789-09'"},
                      {"razao_social_sacador", "'José da Silva Araújo'"}}),
         Com(atrasado, {{"multa", "20.00"},
                        {"taxa_boleto", "2.50"},
                        {"despesas", "3.00"},
                        {"abatimento", "5.50"},
                        {"desconto", "10.00"},
                        {"data_desconto", "DATE '2026-03-20'"}}));
    Item(8,
         Com(boleto, {{"codigo_banco_fornecedor", "'001'"},
                      {"digito_codigo_barra", "'3'"},
                      {"fator_vencimento", "'1391'"},
                      {"valor", "350.00"},
                      {"valor_documento", "350.00"},
                      {"campo_livre", "'9876543210987654321098765'"}}),
         {{"data_vencimento", "DATE '2026-03-25'"},
          {"data_vencimento_original", "DATE '2026-03-25'"},
          {"desconto", "2"},
          {"tipo_desconto", "'P'"},
          {"data_desconto", "DATE '2026-03-20'"},
          {"desconto_diario", "0.10"}});
    const QStringList linhas = GeraComSucesso();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/brasil_lotes_segmentos.rem"));
    // Twelve letters from eight items: AB for the payment order, OW for the bill with its seal,
    // one N for each tax and JJ for each boleto.
    EXPECT_EQ(Segmentos(linhas), "ABOWNNNNJJJJ");
    // 12 segments, 7 lots with header and trailer, and the file's own pair: 12 + 14 + 2 = 28
    // lines, of which 16 are control lines.
    EXPECT_EQ(senha_.QuantidadeRegistrosGerados(), 28);
    EXPECT_EQ(senha_.QuantidadeRegistrosControle(), 16);
    EXPECT_EQ(EstadoRemessa().QuantidadeTitulosGerados, 12);
}

// Two items of the same service still need separate lots when their modalities differ, as a lot
// header carries only one.
TEST_F(LeiauteBrasil, DuasModalidadesDaoDoisLotes)
{
    Item(1);
    Item(2, {{"modalidade_pagamento", "'03'"}, {"codigo_compensacao", "'018'"}, {"valor", "100.00"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 10);
    // Lot 0001, record type 1, operation C, service 20 and modality 01.
    EXPECT_EQ(Pos(linhas[1], 4, 13), "00011C2001");
    EXPECT_EQ(Pos(linhas[4], 4, 8), "00015");
    EXPECT_EQ(Pos(linhas[5], 4, 13), "00021C2003");
    // The sequence within a lot starts again at 00001 in the second lot.
    EXPECT_EQ(Pos(linhas[6], 4, 14), "0002300001A");
    // Four records in this lot, both its header and its trailer included, and a sum of 100.00 in
    // cents.
    EXPECT_EQ(Pos(linhas[8], 1, 41), "00100025         000004000000000000010000");
    // The file trailer uses 9999 as its lot number and counts 2 lots and 10 lines, itself
    // included.
    EXPECT_EQ(Pos(linhas[9], 1, 35), "00199999         000002000010000000");
}

// The run's counts agree with the file; the trailers must agree with it too.
TEST_F(LeiauteBrasil, AConferenciaRecusaUmaContagemOuSomaAlterada)
{
    // The two items differ in service and modality, giving a lot with segments A and B and a lot
    // with two J lines, so the sums of both kinds are put to the test.
    Item(1);
    Item(2, {{"modalidade_pagamento", "'31'"},
             {"finalidade_doc", "'98'"},
             {"campo_livre", "'1091234567812345678901230'"},
             {"valor", "10.00"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 10);
    const QString kContagem = QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\r"
                                             "não confere com a quantidade gerada!");
    const QString kTotal = QStringLiteral(
        "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    const struct {
        int linha;
        int posicao;
        QString mensagem;
    } casos[] = {
        {5, 23, kContagem},  // records of the first lot
        {9, 23, kContagem},  // records of the second lot
        {10, 23, kContagem}, // lots of the file
        {10, 29, kContagem}, // records of the file
        {5, 41, kTotal},     // sum of the first lot
        {9, 39, kTotal},     // sum of the second lot
        {3, 134, kTotal},    // the amount of segment A
        {7, 167, kTotal},    // the amount of segment J
    };
    // The list must hold exactly one message: a wrong count must not be reported as a wrong total
    // as well, nor the other way round.
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereComUmByteTrocado(kArquivo, caso.linha, caso.posicao), QStringList{caso.mensagem})
            << caso.linha << ":" << caso.posicao;
}

// The clearing code in the file is not simply the stored one. A TED under 5,000.00 goes out as 700
// instead of 018, unless the document value reaches the limit. A favoured party at bank 001, a
// cheque or a savings credit has 000. Other codes are filled to three characters in upper case, so
// '7a' becomes 07A.
TEST_F(LeiauteBrasil, CodigoDeCompensacaoDoSegmentoA)
{
    // 4999.99 and 5000.00 stand on either side of the limit, which itself belongs to the 018 side.
    // The savings case changes the service because modality 05 is refused for suppliers.
    const struct {
        const char* nome;
        Colunas modalidade;
        const char* codigo;
    } casos[] = {
        {"TED abaixo de 5.000,00", {{"codigo_compensacao", "'018'"}, {"valor", "4999.99"}}, "700"},
        {"TED de 5.000,00", {{"codigo_compensacao", "'018'"}, {"valor", "5000.00"}}, "018"},
        {"TED cujo documento chega a 5.000,00",
         {{"codigo_compensacao", "'018'"}, {"valor", "10.00"}, {"valor_documento", "5000.00"}}, "018"},
        {"favorecido no próprio banco",
         {{"codigo_compensacao", "'018'"}, {"codigo_banco_fornecedor", "'001'"}},
         "000"},
        {"cheque", {{"codigo_compensacao", "'700'"}, {"modalidade_pagamento", "'02'"}}, "000"},
        {"poupança", {{"codigo_compensacao", "'700'"}, {"modalidade_pagamento", "'05'"}, {"finalidade_doc", "'98'"}},
         "000"},
        {"DOC", {{"codigo_compensacao", "'7a'"}}, "07A"},
    };
    for (const auto& caso : casos) {
        Limpa();
        Item(1, caso.modalidade);
        const QStringList linhas = GeraComSucesso();
        ASSERT_EQ(linhas.size(), 6) << caso.nome;
        EXPECT_EQ(Pos(linhas[2], 18, 20), caso.codigo) << caso.nome;
    }
}

// In modality 03 the branch digit X is left out and its column stays blank: 237, 04410, blank,
// account 000000998877, digit 3, blank.
TEST_F(LeiauteBrasil, DocOuTedSemDigitoDaAgencia)
{
    Item(1, {{"modalidade_pagamento", "'03'"}, {"digito_agencia_fornecedor", "'X'"}});
    const QStringList linhas = GeraComSucesso();
    EXPECT_EQ(Pos(linhas[2], 21, 43), "23704410 0000009988773 ");
}

// With a document value of zero the stored parts no longer describe the bar code, so factor,
// amount and check digit are made anew from the due date and the amount paid. The stored factor
// 1124 and digit 7 must not appear.
TEST_F(LeiauteBrasil, BoletoSemValorDoDocumentoRefazOCodigoDeBarras)
{
    Item(1,
         {{"modalidade_pagamento", "'31'"}, {"finalidade_doc", "'98'"}, {"codigo_banco_fornecedor", "'341'"},
          {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
          {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "0"}, {"valor", "350.00"}},
         {{"data_vencimento", "DATE '1997-10-08'"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Segmentos(linhas), "JJ");
    // The 44 digits of the bar code; positions inside it start at 1 again, so its position 5 is
    // column 22 of the line.
    const QString barras = Trecho(linhas[2], 18, 61);
    EXPECT_EQ(Pos(barras, 1, 4), "3419");
    // The factor counts days from 7 October 1997, so 8 October gives 0001; then comes 350.00 as
    // 0000035000.
    EXPECT_EQ(Pos(barras, 6, 19), "00010000035000");
    // Index 4 is the fifth digit, the check digit, compared with one calculated from the same bar
    // code.
    EXPECT_EQ(barras[4].digitValue(), korva::CalculaDVCodigoBarras(barras));
    EXPECT_TRUE(korva::ValidaCodigoBarras(barras)) << barras.toStdString();
    // The second J line is recognised by the 52 in columns 18 and 19, as its segment letter is the
    // same as that of the first.
    EXPECT_EQ(Pos(linhas[3], 1, 20), "0010001300002J 00522");
    EXPECT_EQ(Pos(linhas[4], 60, 65), "000000");
}

// The due date factor has only four digits: it reached 9999 on 21 February 2025 and starts again
// at 1000 the day after. Plain day counting would give 10000 here and push the amount out of
// place.
TEST_F(LeiauteBrasil, BoletoDepoisDoRecomecoDoFator)
{
    Item(1,
         {{"modalidade_pagamento", "'30'"}, {"finalidade_doc", "'98'"}, {"campo_livre", "'1091234567812345678901230'"},
          {"valor_documento", "0"}},
         {{"data_vencimento", "DATE '2025-02-22'"}});
    const QStringList linhas = GeraComSucesso();
    EXPECT_EQ(Pos(linhas[2], 23, 26), "1000");
}

// The rate is worked out, not stored: 540.00 / 10000.00 is 5.40%, written as 0000540.
TEST_F(LeiauteBrasil, DarfSimplesEscreveAAliquota)
{
    Item(1, {{"modalidade_pagamento", "'18'"}, {"valor", "540.00"}, {"valor_receita_bruta_acumulada", "10000.00"},
             {"exercicio", "'03202026'"}, {"nome_contribuinte", "'Frigorífico Serra Azul'"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(Segmentos(linhas), "N");
    EXPECT_EQ(Trecho(linhas[2], 58, 87).trimmed(), "FRIGORIFICO SERRA AZUL");
    // Reads as 18, period 03202026, revenue 000000001000000, rate 0000540 and amount
    // 000000000054000, with the amounts in cents.
    EXPECT_EQ(Pos(linhas[2], 133, 179), "18032020260000000010000000000540000000000054000");
    EXPECT_EQ(Pos(linhas[3], 18, 23), "000003");
}

// Only a bill marked as FGTS gets a W after its O. The sequence runs on over both items as 1, 2,
// 3, so the O of the second item depends on how many lines the first one wrote.
TEST_F(LeiauteBrasil, FgtsEscreveOEWEmSequencia)
{
    Item(1, {{"modalidade_pagamento", "'11'"},
             {"codigo_barra_boleto", "'85800000001234500001111222233334444555566667'"},
             {"pagamento_fgts", "1"}, {"codigo_receita_tributo", "'0181'"}, {"tipo_contribuinte", "'1'"},
             {"id_contribuinte", "'11.222.333/0001-81'"}, {"id_fgts", "'FGTS123'"},
             {"numero_lacre_conect_social", "'123456789'"}, {"digito_lacre_conect_social", "'7'"}});
    Item(2, {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "0"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(Segmentos(linhas), "OWO");
    EXPECT_EQ(Pos(linhas[2], 9, 14), "00001O");
    EXPECT_EQ(Pos(linhas[3], 9, 16), "00002W11");
    // The one-digit check of the seal is filled to two, so seal 123456789 with digit 7 ends in
    // 12345678907.
    EXPECT_EQ(Pos(linhas[3], 177, 227), "010181  1 11222333000181FGTS123         12345678907");
    EXPECT_EQ(Pos(linhas[4], 9, 14), "00003O");
    // Lot header, three segments and lot trailer.
    EXPECT_EQ(Pos(linhas[5], 18, 23), "000005");
}

// No CNPJ/CPF check even when asked for; every item, a transfer too, needs
// its modality.
TEST_F(LeiauteBrasil, SemConferenciaDeCnpjEModalidadeEmTodoItem)
{
    // The check is switched on and a number is listed as invalid, so a run that looked at it would
    // add a second rejection to the list below.
    Executa(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 1"));
    senha_.Invalidos = {QStringLiteral("45.997.418/0001-53")};
    Item(1);
    InsereTransferencia(1, {{"modalidade_pagamento", "NULL"}, {"finalidade_doc", "'20'"}});
    // The answer has to be in place before the run, which opens the rejection report and then
    // aborts.
    ResponderRelatorio();
    EXPECT_THROW(Gera(), platform::EAbort);
    EXPECT_EQ(Rejeicoes(), QStringList{QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")});
}

// Modality and service are checked as a pair: 04 needs the salary service 30, 05 is refused for
// suppliers and 31 needs 98. The default service is 20, so a case that leaves it alone can break
// the rule through its modality only. Cases that test something else supply a matching service, so
// that a single message comes back.
TEST_F(LeiauteBrasil, ChecagensDoLeiaute)
{
    const QString kCartao = QStringLiteral(
        "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!");
    const QString kPoupanca = QStringLiteral(
        "Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!");
    const QString kDiversos = QStringLiteral(
        "Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!");
    const QString kCampoLivre = QStringLiteral(
        "Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!");
    const struct {
        const char* nome;
        Colunas modalidade;
        QStringList rejeicoes;
    } casos[] = {
        {"04 fora do serviço de salários", {{"modalidade_pagamento", "'04'"}}, {kCartao}},
        {"04 em salários", {{"modalidade_pagamento", "'04'"}, {"finalidade_doc", "'30'"}}, {}},
        {"05 para fornecedor", {{"modalidade_pagamento", "'05'"}}, {kPoupanca}},
        {"31 fora de pagamentos diversos", {{"modalidade_pagamento", "'31'"}, {"campo_livre", "'1'"}}, {kDiversos}},
        {"31 sem campo livre", {{"modalidade_pagamento", "'31'"}, {"finalidade_doc", "'98'"}}, {kCampoLivre}},
        {"sem modalidade", {{"modalidade_pagamento", "NULL"}},
         {QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")}},
        {"sem finalidade", {{"finalidade_doc", "NULL"}},
         {QStringLiteral("Item 8001 sem a finalidade (tipo de serviço) do pagamento: não entra em nenhum lote do "
                         "arquivo!")}},
        {"modalidade sem segmentos", {{"modalidade_pagamento", "'41'"}},
         {QStringLiteral("Item 8001: a modalidade de pagamento 41 não é gerada no arquivo do Banco do Brasil!")}},
        {"DARF Simples sem receita bruta", {{"modalidade_pagamento", "'18'"}},
         {QStringLiteral("Item 8001: DARF Simples sem a receita bruta acumulada!")}},
    };
    for (const auto& caso : casos) {
        // Item 8001 is inserted again in each case, and a file left behind would upset the check
        // of the folder.
        Limpa();
        Item(1, caso.modalidade);
        // An accepted case must leave exactly one file and a refused one must abort before leaving
        // any.
        if (caso.rejeicoes.isEmpty()) {
            Gera();
            EXPECT_EQ(ArquivosNaPasta(), QStringList{kArquivo}) << caso.nome;
        } else {
            ResponderRelatorio();
            EXPECT_THROW(Gera(), platform::EAbort) << caso.nome;
            EXPECT_TRUE(ArquivosNaPasta().isEmpty()) << caso.nome;
        }
        // Runs for both outcomes, so an accepted case also proves that nothing was reported.
        EXPECT_EQ(Rejeicoes(), caso.rejeicoes) << caso.nome;
    }
}

}  // namespace
