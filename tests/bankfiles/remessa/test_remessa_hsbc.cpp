/*
 * Generates bank 399 payment files from rows put in a test database and checks them position by
 * position, together with the messages shown and the state the payment is left in. A test first
 * adds items through Item, with Boleto supplying the columns of a slip, then runs the generator
 * through Gera or GeraComSucesso, and after that reads the lines with Pos and Registros. Other
 * tests cover refusals: a payment without items, items that fail the layout's checks, and a
 * finished file with one byte changed. Field positions are 1-based and inclusive, while indexes
 * into the list of lines start at 0.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/Exceptions.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoHSBC.h"

#include <QFile>

namespace {

// Name the file gets when no other one is picked. The test that answers the file dialog with
// OUTRO.REM expects a file of this name to stay untouched.
const QString kArquivo = QStringLiteral("PG180300.REM");

// Payment 9001 on the company's account at bank 399.
class LeiauteHSBC : public RemessaFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the updates below change rows that must exist by
        // then. They have no WHERE clause, so they reach every agency and parameter row.
        RemessaFixture::SetUp();
        Executa(QStringLiteral(
            "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (399, 'HSBC Bank Brasil', 'CNAB 240')"));
        Executa(QStringLiteral("UPDATE korva_fin.agencia SET codigo_banco = 399"));
        Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET identificacao_empresa = '4321'"));
    }

    // A title item of bank 399 paid into another bank's account.
    void Item(int n, Colunas modalidade = {}, const Colunas& titulo = {})
    {
        // emplace leaves a key alone when the caller has already given it, so these two are
        // defaults: a case that passes '399' as the payee's bank keeps it. The values are SQL
        // literals, which is why text carries its own quotes and NULL can be passed as a word.
        modalidade.emplace("codigo_banco", "399");
        modalidade.emplace("codigo_banco_fornecedor", "'237'");
        InsereItemTitulo(n, modalidade, titulo);
    }

    // Columns of a payment slip of modality 31; here too the caller's values win. Document value
    // and paid value both start at 350.00, so a different amount in the file comes from what the
    // test added.
    static Colunas Boleto(Colunas colunas = {})
    {
        colunas.emplace("modalidade_pagamento", "'31'");
        colunas.emplace("campo_livre", "'1091234567812345678901230'");
        colunas.emplace("digito_codigo_barra", "'7'");
        colunas.emplace("fator_vencimento", "'1124'");
        colunas.emplace("valor_documento", "350.00");
        colunas.emplace("valor", "350.00");
        return colunas;
    }

    void Gera() { RemessaFixture::Gera(GeraPagamentoEletronicoHSBC); }
    QStringList GeraComSucesso() { return RemessaFixture::GeraComSucesso(GeraPagamentoEletronicoHSBC, 240); }

    // Cuts a field by its layout positions: 9 to 13 becomes mid(8, 5). On a shorter line it
    // returns just what is there, so the comparison fails instead of reading past the end.
    static std::string Pos(const QString& linha, int inicio, int fim)
    {
        return linha.mid(inicio - 1, fim - inicio + 1).toStdString();
    }

    // Record kind and segment of each line: "0", "1", "3A", "5", "9".
    static QStringList Registros(const QStringList& linhas)
    {
        QStringList tipos;
        // The kind is at position 8. The letter at position 14 is read for kind 3 alone, so a
        // batch header is "1" whatever stands there.
        for (const QString& linha : linhas)
            tipos << (linha[7] == u'3' ? QStringLiteral("3") + linha[13] : QString(linha[7]));
        return tipos;
    }
};

TEST_F(LeiauteHSBC, LotesDeCreditoEDeBoletoBatemComOArquivoDeReferencia)
{
    // Two credits and one slip give two batches. The comparison with the reference takes the file
    // as a whole; the position checks after it tell which field moved when it fails.
    Item(1);
    Item(2, {{"valor", "99.90"}});
    Item(3, Boleto({{"finalidade_doc", "'01'"}}));
    Gera();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/hsbc_lotes_01_31.rem"));
    const QStringList linhas = Linhas(kArquivo);
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_EQ(Registros(linhas), (QStringList{"0", "1", "3A", "3B", "3A", "3B", "5", "1", "3J", "5", "9"}));
    EXPECT_EQ(Pos(linhas[0], 164, 177), "02001600CPGY2K");
    // Segments A and B of one payment share a sequence number, and the next payment takes the
    // following one.
    EXPECT_EQ(Pos(linhas[2], 9, 13), "00001");
    EXPECT_EQ(Pos(linhas[3], 9, 13), "00001");
    EXPECT_EQ(Pos(linhas[4], 9, 13), "00002");
    EXPECT_EQ(Pos(linhas[5], 9, 13), "00002");
    // Batch 0001, kind 5. The count below includes the batch's own header and trailer: 1 + 4
    // segments + 1 = 6.
    EXPECT_EQ(Pos(linhas[6], 4, 8), "00015");
    EXPECT_EQ(Pos(linhas[6], 18, 23), "000006");
    // Batch 0002, kind 1, then C, 01 and the modality 31 at positions 12 and 13.
    EXPECT_EQ(Pos(linhas[7], 4, 13), "00021C0131");
    // 2 batches and 11 records, with the file's header and trailer counted.
    EXPECT_EQ(Pos(linhas[10], 18, 29), "000002000011");
    // An exact comparison of doubles, 1700.65 in all, so the running total has to round the same
    // way as this sum.
    EXPECT_EQ(senha_.ValorTotalGerado(), 1250.75 + 99.90 + 350.00);
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "E");
}

TEST_F(LeiauteHSBC, SegmentoDDoInssEntraNasContagens)
{
    Item(1, {{"modalidade_pagamento", "'34'"}, {"codigo_parametro_pag_inss", "'2100'"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(Registros(linhas), (QStringList{"0", "1", "3A", "3B", "3D", "5", "9"}));
    EXPECT_EQ(Pos(linhas[2], 24, 43), "00000 0000000000000 ");
    EXPECT_EQ(Pos(linhas[4], 9, 14), "00001D");
    // In order: a 14-digit number, the item's code 2100, 032026, the amount 1250.75 as 15 digits
    // of cents, and 30 zeros.
    EXPECT_EQ(Pos(linhas[4], 40, 108),
              "459974180001532100032026000000000125075000000000000000000000000000000");
    // Segment D counts as a record: header, A, B, D and trailer make 5, and the two file records
    // bring the total to 7.
    EXPECT_EQ(Pos(linhas[5], 18, 23), "000005");
    EXPECT_EQ(Pos(linhas[6], 24, 29), "000007");
}

// Segment A's payee agency and account by the item's modality: a tax or a
// cheque carries no agency, a cheque order none of the account either, and a
// payment to the company's own tax account (07) the bank's ones.
TEST_F(LeiauteHSBC, AgenciaEContaDoSegmentoAPelaModalidade)
{
    const struct {
        const char* modalidade;
        // Agency at 24-28 and account at 30-42, both padded with zeros on the left; 29 and 43 stay
        // blank.
        const char* agenciaEConta;  // 24-43
    } casos[] = {
        {"01", "04410 0000009988773 "},
        {"02", "04410 0000000000000 "},
        {"05", "00000 0000009988773 "},
        {"07", "00000 1111111111111 "},
    };
    for (const auto& caso : casos) {
        // Item 1 is inserted again on each pass, so the previous pass has to be cleared first.
        Limpa();
        Item(1, {{"modalidade_pagamento", QStringLiteral("'%1'").arg(caso.modalidade)}});
        const QStringList linhas = GeraComSucesso();
        ASSERT_EQ(Registros(linhas), (QStringList{"0", "1", "3A", "3B", "5", "9"})) << caso.modalidade;
        EXPECT_EQ(Pos(linhas[1], 12, 13), caso.modalidade);
        EXPECT_EQ(Pos(linhas[2], 24, 43), caso.agenciaEConta) << caso.modalidade;
    }
}

// Asked once: the existing file the user picks is the one written.
TEST_F(LeiauteHSBC, ArquivoEscolhidoQueJaExisteESobrescrito)
{
    Item(1);
    // Both names exist beforehand with known content, so the test can tell which of the two was
    // written. Each QFile closes at the end of its pass, which puts the bytes on disk before the
    // generator runs.
    for (const QString& nome : {kArquivo, QStringLiteral("OUTRO.REM")}) {
        QFile existente(Caminho(nome));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
        existente.write("antigo");
    }
    dialogos_->AnswerFile(Caminho(QStringLiteral("OUTRO.REM")));
    Gera();
    // Exactly two messages: a second question about overwriting would make a third.
    ASSERT_EQ(dialogos_->Texts().size(), 2);
    EXPECT_EQ(dialogos_->Texts()[1],
              QStringLiteral("Arquivo ") + Caminho(QStringLiteral("OUTRO.REM")) + QStringLiteral(" gerado !"));
    EXPECT_EQ(Linhas(QStringLiteral("OUTRO.REM")).size(), 6);
    EXPECT_EQ(Conteudo(kArquivo), "antigo");
}

// A payment without items still gets its file: header and trailer, which the
// file check refuses for the lot header it lacks. Nothing is marked sent.
TEST_F(LeiauteHSBC, PagamentoSemItensERecusadoPelaConferencia)
{
    Gera();
    ASSERT_FALSE(dialogos_->Texts().isEmpty());
    EXPECT_EQ(dialogos_->Texts().front(), QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!"));
    EXPECT_FALSE(dialogos_->Texts().contains(QStringLiteral("Arquivo ") + Caminho(kArquivo) + QStringLiteral(" gerado !")));
    EXPECT_EQ(EstadoRemessa().ErroRemessa, 1);
    // A successful run leaves E here. The refused one keeps A, and the sequence below is still 0.
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
    EXPECT_EQ(Valor(QStringLiteral("SELECT sequencial_paga_eletronico FROM korva_fin.parametro_pagamento_eletronico"
                                   " WHERE sequencial_conta_corrente = 10")),
              "0");
}

// A company city longer than its field is cut to its first 20 characters.
TEST_F(LeiauteHSBC, CidadeDaEmpresaCortadaNoHeaderDoLote)
{
    Executa(QStringLiteral("UPDATE korva_fis.empresa SET cidade = 'São José dos Quatro Marcos'"));
    Item(1);
    const QStringList linhas = GeraComSucesso();
    ASSERT_GE(linhas.size(), 2);
    // "SAO JOSE DOS QUATRO " is 20 characters with its last blank and fills 193-212, so 78000
    // starts right at 213. Accents are dropped and letters raised on the way.
    EXPECT_EQ(Pos(linhas[1], 193, 217), "SAO JOSE DOS QUATRO 78000");
}

TEST_F(LeiauteHSBC, BoletoComDeducoesNaoLevaOsAcrescimos)
{
    Item(1, Boleto({{"finalidade_doc", "'01'"}}), {{"abatimento", "10.00"}, {"despesas", "3.00"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 5);
    const QString j = linhas[2];
    // Bank 237, then 9, the bar code digit 7, the due factor 1124 and the document value 350.00 as
    // ten digits of cents.
    EXPECT_EQ(Pos(j, 18, 36), "2379711240000035000");
    EXPECT_EQ(Pos(j, 102, 114), "0000000035700");  // 350.00 - 3.00 + 10.00
    // The deduction of 10.00 is written, while the 3.00 of expenses shows up only inside the
    // 357.00 above; the field at 132-144 stays zero.
    EXPECT_EQ(Pos(j, 117, 129), "0000000001000");
    EXPECT_EQ(Pos(j, 132, 144), "0000000000000");
    // The batch total adds up the 357.00 of positions 102-114, not the 350.00 paid.
    EXPECT_EQ(Pos(linhas[3], 27, 57), "000000000035700 000000000000000");
}

TEST_F(LeiauteHSBC, ChecagensDoLeiaute)
{
    const QString kConta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    // An empty list of rejections means that the file must be written. The pairs show where a rule
    // stops: modality 02 asks for the agency alone, 03 for the account as well, and a slip needs
    // carteira and nosso_numero when the payee is at bank 399 itself.
    const struct {
        const char* nome;
        Colunas modalidade;
        QStringList rejeicoes;
    } casos[] = {
        {"sem banco", {{"codigo_banco_fornecedor", "' '"}}, {QStringLiteral("Código banco fornecedor incorreto!")}},
        {"01 no próprio banco sem conta", {{"codigo_banco_fornecedor", "'399'"}, {"conta_corrente_fornecedor", "' '"}},
         {kConta}},
        {"02 sem agência", {{"modalidade_pagamento", "'02'"}, {"codigo_agencia_fornecedor", "' '"}},
         {QStringLiteral("Verifique a Agencia e dígito da Agência!")}},
        {"03 sem dígito da conta", {{"modalidade_pagamento", "'03'"}, {"digito_conta_fornecedor", "NULL"}}, {kConta}},
        {"31 do próprio banco sem carteira nem nosso número", Boleto({{"codigo_banco_fornecedor", "'399'"}}),
         {QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"),
          QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!")}},
        {"31 do próprio banco completo",
         Boleto({{"codigo_banco_fornecedor", "'399'"}, {"carteira", "'1'"}, {"nosso_numero", "'123'"}}), {}},
        {"03 do próprio banco sem nosso número",
         {{"modalidade_pagamento", "'03'"}, {"codigo_banco_fornecedor", "'399'"}},
         {}},
        {"sem finalidade", {{"finalidade_doc", "NULL"}},
         {QStringLiteral("Item 8001 sem a finalidade (tipo de serviço) do pagamento: não entra em nenhum lote do "
                         "arquivo!")}},
        {"boleto sem dígito do código de barras", Boleto({{"digito_codigo_barra", "NULL"}}),
         {QStringLiteral("Item 8001 sem o dígito do código de barras!")}},
    };
    for (const auto& caso : casos) {
        Limpa();
        Item(1, caso.modalidade);
        if (caso.rejeicoes.isEmpty()) {
            Gera();
            EXPECT_EQ(ArquivosNaPasta(), QStringList{kArquivo}) << caso.nome;
        } else {
            // Must come before Gera, which does not return normally here: a rejection ends in
            // EAbort, and no file may be left in the folder.
            ResponderRelatorio();
            EXPECT_THROW(Gera(), platform::EAbort) << caso.nome;
            EXPECT_TRUE(ArquivosNaPasta().isEmpty()) << caso.nome;
        }
        // Compares the whole list in order, so an extra rejection fails the case just as an absent
        // one does.
        EXPECT_EQ(Rejeicoes(), caso.rejeicoes) << caso.nome;
    }
}

TEST_F(LeiauteHSBC, AConferenciaRecusaUmaContagemOuSomaAlterada)
{
    Item(1);
    Item(2, {{"modalidade_pagamento", "'34'"}, {"codigo_parametro_pag_inss", "'2100'"}});
    Item(3, Boleto({{"finalidade_doc", "'01'"}}));
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 14);
    const QString kContagem = QStringLiteral(
        "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
    const QString kTotal = QStringLiteral(
        "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    // Each position is the last digit of its field: 23 and 29 end counts, 41 a batch total, 134
    // the amount of a segment A and 114 that of a segment J.
    const struct {
        int linha;
        int posicao;
        QString mensagem;
    } casos[] = {
        {5, 23, kContagem}, {8, 23, kContagem}, {13, 23, kContagem}, {14, 23, kContagem}, {14, 29, kContagem},
        {5, 41, kTotal},    {8, 41, kTotal},    {13, 41, kTotal},    {3, 134, kTotal},    {7, 114, kTotal},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereComUmByteTrocado(kArquivo, caso.linha, caso.posicao), QStringList{caso.mensagem})
            << caso.linha << ":" << caso.posicao;
}

}  // namespace
