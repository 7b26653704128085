/*
 * Tests the Citibank payment file by seeding payment items, running the generator that SetUp hands
 * to the fixture, and comparing the file, the dialogs and the database with what is expected. Some
 * tests pin single fields by position, others cover a file name already taken, payments without
 * items, refused items and a reference file altered in one place. Positions count from 1 with both
 * ends included, and amounts are in cents. Dialog answers have to be queued before the run that
 * uses them.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/Exceptions.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCitiBank.h"

#include <QFile>

#include <functional>

namespace {

const QString kArquivo = QStringLiteral("PG180300.REM");

class LeiauteCitiBank : public RemessaFixture {
protected:
    void SetUp() override
    {
        RemessaFixture::SetUp();
        UsaBanco(745, QStringLiteral("Citibank"), QStringLiteral("CITI"), GeraPagamentoEletronicoCitiBank);
    }

    // The PAY records with 600 characters, the TRL with 100.
    QStringList GeraArquivo()
    {
        Gera();
        // Comparing the whole list, and not just looking for this text, also catches an extra
        // warning shown during a run that otherwise succeeds.
        EXPECT_EQ(dialogos_->Texts(),
                  QStringList{QStringLiteral("Arquivo ") + Caminho(kArquivo) + QStringLiteral(" gerado !")});
        const QStringList linhas = Linhas(kArquivo);
        for (const QString& linha : linhas)
            EXPECT_EQ(linha.size(), linha.startsWith("TRL") ? 100 : 600) << linha.toStdString();
        return linhas;
    }
};

TEST_F(LeiauteCitiBank, PagamentoBateComOArquivoDeReferencia)
{
    InsereItemTitulo(1, {{"codigo_compensacao", "'018'"}, {"codigo_filial", "'12'"}});
    const QStringList linhas = GeraArquivo();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/citibank_pagamento.rem"));
    ASSERT_EQ(linhas.size(), 2);
    // This counter runs one ahead of the record's place: 2 on the first PAY record here, 4 on the
    // third in the late-title test.
    EXPECT_EQ(Pos(linhas[0], 41, 48), "00000002");
    // For an account at another bank the 26 characters are bank 756, branch 4410, four blanks and
    // the account filled with zeros to 15 digits. The field at 434-445 then stays zero.
    EXPECT_EQ(Pos(linhas[0], 313, 338), "7564410    000000000998877");
    EXPECT_EQ(Pos(linhas[0], 434, 445), "000000000000");
    EXPECT_EQ(Pos(linhas[1], 4, 18), "000000000000001");
    EXPECT_EQ(Pos(linhas[1], 49, 63), "000000000000001");
}

TEST_F(LeiauteCitiBank, FavorecidoDoCitibank)
{
    InsereItemTitulo(1, {{"codigo_banco_fornecedor", "'745'"}});
    const QStringList linhas = GeraArquivo();
    // The reverse of the other-bank case: for bank 745 the digits at 313-338 are zeros and the
    // account moves to 434-445. The two places are never both filled in these tests.
    EXPECT_EQ(Pos(linhas[0], 313, 338), "0000000    000000000000000");
    EXPECT_EQ(Pos(linhas[0], 434, 445), "000099887701");
}

TEST_F(LeiauteCitiBank, AcrescimosDeTituloAtrasadoEOTotalDoTrailer)
{
    // Three days late: interest of 1.00 (0.3333 a day), a fine of 2.00.
    const RemessaFixture::Colunas atrasado{{"data_vencimento_original", "DATE '2026-03-17'"}, {"multa", "2.00"},
                                           {"mora_diaria", "0.3333"}};
    // The two titles differ in despesas alone, so any difference between their amounts comes from
    // that column.
    RemessaFixture::Colunas comDespesas = atrasado;
    comDespesas["despesas"] = "5.00";
    InsereItemTitulo(1, {}, comDespesas);
    InsereItemTitulo(2, {}, atrasado);
    InsereTransferencia(1);
    const QStringList linhas = GeraArquivo();
    ASSERT_EQ(linhas.size(), 4);
    // The amount is the title's value with the charges taken out. Without despesas they are 1.00 +
    // 2.00 = 3.00; with despesas of 5.00 the deduction is 7.00, so the column does not simply add
    // to the 3.00.
    EXPECT_EQ(Pos(linhas[0], 76, 90), "000000000124375");  // 1250.75 - 7.00
    EXPECT_EQ(Pos(linhas[1], 76, 90), "000000000124775");  // 1250.75 - 3.00
    EXPECT_EQ(Pos(linhas[2], 76, 90), "000000000500000");  // a transfer: its gross amount
    EXPECT_EQ(Pos(linhas[2], 41, 48), "00000004");
    // The TRL carries what the PAY records pay.
    EXPECT_EQ(Pos(linhas[3], 19, 33), "000000000749150");
    // Three PAY records give a count of 3, and the total above is 1243.75 + 1247.75 + 5000.00 =
    // 7491.50.
    EXPECT_EQ(Pos(linhas[3], 4, 18), "000000000000003");
}

// A chosen name that exists as well is asked for again; the file goes under
// the first free one and nothing existing is written over.
TEST_F(LeiauteCitiBank, NomeEscolhidoQueJaExisteEPerguntadoDeNovo)
{
    InsereItemTitulo(1);
    for (const QString& nome : {kArquivo, QStringLiteral("OUTRO.REM")}) {
        // The QFile lives for one turn of the loop, and its destructor closes it, so the text is
        // on disk before Gera runs.
        QFile existente(Caminho(nome));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
        existente.write("antigo");
    }
    // Answers are used in the order queued: the first names another existing file and brings a
    // second question, the second is free and ends the loop.
    dialogos_->AnswerFile(Caminho(QStringLiteral("OUTRO.REM")));
    dialogos_->AnswerFile(Caminho(QStringLiteral("NOVO.REM")));
    Gera();
    const QString existe = QStringLiteral(" já existe no diretório! Por favor, digite outro nome!");
    EXPECT_EQ(dialogos_->Texts(),
              (QStringList{QStringLiteral("O arquivo ") + Caminho(kArquivo) + existe,
                           QStringLiteral("O arquivo ") + Caminho(QStringLiteral("OUTRO.REM")) + existe,
                           QStringLiteral("Arquivo ") + Caminho(QStringLiteral("NOVO.REM")) + QStringLiteral(" gerado !")}));
    EXPECT_EQ(Linhas(QStringLiteral("NOVO.REM")).size(), 2);
    EXPECT_EQ(Conteudo(QStringLiteral("OUTRO.REM")), "antigo");
    // The payment keeps the name finally chosen, not the first one proposed, and without its
    // extension.
    EXPECT_EQ(Valor(QStringLiteral("SELECT nome_arquivo FROM korva_fin.pagamento_eletronico")), "NOVO");
}

TEST_F(LeiauteCitiBank, PagamentoSemItensNaoGravaArquivo)
{
    Gera();
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
}

// The name is built and an existing file asked about before an empty
// payment ends the run: nothing is written, whichever way the dialog ends.
TEST_F(LeiauteCitiBank, PagamentoSemItensTerminaDepoisDoArquivoExistente)
{
    QFile existente(Caminho(kArquivo));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("antigo");
    // Closed by hand because the object lives until the end of the test; the text could otherwise
    // still be in its buffer when the generator runs.
    existente.close();
    const QString aviso =
        QStringLiteral("O arquivo ") + Caminho(kArquivo) + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!");

    // NOVO.REM is a free name, so the question is settled normally; the folder check below shows
    // that even then no file is created.
    dialogos_->AnswerFile(Caminho(QStringLiteral("NOVO.REM")));
    Gera();
    EXPECT_EQ(dialogos_->Texts(), QStringList{aviso});
    EXPECT_EQ(ArquivosNaPasta(), QStringList{kArquivo});
    EXPECT_EQ(Conteudo(kArquivo), "antigo");
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");

    dialogos_->ClearShown();
    // An empty answer stands for a dialog closed without a name, and here the run ends with EAbort
    // instead of returning.
    dialogos_->AnswerFile(QString());
    EXPECT_THROW(Gera(), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(), QStringList{aviso});
    EXPECT_EQ(ArquivosNaPasta(), QStringList{kArquivo});
}

// The layout's own check on title rows, the CNPJ/CPF check only when the
// configuration asks for it, and the empty modality on every row.
TEST_F(LeiauteCitiBank, ChecagensDoLeiaute)
{
    const QString kFilial =
        QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!");
    const QString kModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    // Inserted once, ahead of the loop, and used by two cases after Limpa has run, so Limpa has to
    // leave suppliers in place.
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa)"
                           " VALUES (1002, 'João Araújo', '111.111.111-11', 'F')"));
    senha_.Invalidos = {QStringLiteral("111.111.111-11")};
    // Each case keeps its inserts in a function because Limpa must run first. An empty rejeicoes
    // means that the file is expected to be generated.
    const struct {
        const char* caso;
        int validarCnpjCpf;
        std::function<void()> insere;
        QStringList rejeicoes;
    } casos[] = {
        {"cheque administrativo sem filial", 0,
         [this] {
             // Both items have modality 073 but only the first lacks the branch, so exactly one
             // rejection is expected; two would mean that the branch is ignored.
             InsereItemTitulo(1, {{"modalidade_pagamento", "'073'"}});
             InsereItemTitulo(2, {{"modalidade_pagamento", "'073'"}, {"codigo_filial", "'12'"}});
         },
         {kFilial}},
        {"CPF inválido, conferência pedida", 1, [this] { InsereItemTitulo(1, {}, {{"codigo_fornecedor", "1002"}}); },
         {QStringLiteral("CPF 111.111.111-11 está inválido!")}},
        {"CPF inválido, conferência não pedida", 0,
         [this] { InsereItemTitulo(1, {}, {{"codigo_fornecedor", "1002"}}); }, {}},
        {"título sem modalidade", 0, [this] { InsereItemTitulo(1, {{"modalidade_pagamento", "NULL"}}); },
         {kModalidade}},
        {"transferência sem modalidade", 1, [this] { InsereTransferencia(1, {{"modalidade_pagamento", "' '"}}); },
         {kModalidade}},
    };
    for (const auto& caso : casos) {
        Limpa();
        Executa(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = %1").arg(caso.validarCnpjCpf));
        caso.insere();
        if (caso.rejeicoes.isEmpty()) {
            Gera();
            EXPECT_EQ(ArquivosNaPasta(), QStringList{kArquivo}) << caso.caso;
        } else {
            EXPECT_EQ(GeraRecusado(), caso.rejeicoes) << caso.caso;
        }
    }
}

TEST_F(LeiauteCitiBank, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    const QString referencia = QStringLiteral("citibank_pagamento.rem");
    // The control case: a change at a position the checks do not cover gives no message, so the
    // messages below come from the field altered and not from the act of altering.
    EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, 1, 20), QStringList{});
    const struct {
        int linha;
        int posicao;
        QStringList mensagens;
    } casos[] = {
        {-1, 33, {kMensagemTotal}},
        {1, 90, {kMensagemTotal}},
        {-1, 63, {kMensagemQuantidade}},
        {1, 48, {kMensagemQuantidade}},
        {-1, 18, {QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!"), kMensagemQuantidade}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, caso.linha, caso.posicao), caso.mensagens)
            << caso.linha << ":" << caso.posicao;
}

}  // namespace
