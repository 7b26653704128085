/*
 * Builds payment files in Safra's 400-column layout from rows placed in a test database, then
 * checks them column by column and against a stored reference file. SetUp picks the bank and its
 * generator; a test then inserts title or transfer items, has the file generated or refused, and
 * reads fields with Pos, whose positions count from 1 and include both ends. Items must go in
 * before generation, since the file is made from them. The last test works the other way round,
 * altering one digit of the reference and expecting the matching message.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSafra.h"

#include <QFile>

namespace {

const QString kArquivo = QStringLiteral("PG180300.REM");

class LeiauteSafra : public RemessaFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because an UPDATE changes only rows that are already there;
        // on empty tables the two below would do nothing and raise no error.
        RemessaFixture::SetUp();
        UsaBanco(422, QStringLiteral("Banco Safra"), QStringLiteral("CNAB 400"), GeraPagamentoEletronicoSafra);
        Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET identificacao_empresa = '778899'"));
        Executa(QStringLiteral("UPDATE korva_fin.banco SET codigo_ispb = '58160789' WHERE codigo_banco = 756"));
    }

};

// Late by five days at 0.30 a day with a fine of 2.00: additions 3.50.
const RemessaFixture::Colunas kAtrasado{{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"},
                                        {"mora_diaria", "0.30"}, {"abatimento", "1.25"}};

// One item gives three records, header, detail and trailer, and the last six columns number them
// from 000001 to 000003.
TEST_F(LeiauteSafra, CreditoEmContaBateComOArquivoDeReferencia)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'CC'"}, {"indicativo_forma_pagamento", "'03'"}},
                     {{"numero_titulo", "'NF-47/11'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 400);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/safra_credito.rem"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(Pos(linhas[0], 395, 400), "000001");
    // The hyphen and the slash of NF-47/11 are dropped and the rest is filled with blanks to ten
    // columns.
    EXPECT_EQ(Pos(linhas[1], 80, 89), "NF4711    ");
    EXPECT_EQ(Pos(linhas[1], 395, 400), "000002");
    // Amounts are in cents without a separator, zeros on the left: 1250.75 becomes 125075.
    EXPECT_EQ(Pos(linhas[2], 125, 139), "000000000125075");
    EXPECT_EQ(Pos(linhas[2], 395, 400), "000003");
}

// The title of kAtrasado is late in all six cases, but the adjustments show only where a document
// value is given. The amount paid stays 1250.75, so the boleto's own value is worked back from it:
// 1250.75 + 1.25 - 3.50 = 1248.50. With a document value of 0, COB shows 1250.75 and no
// adjustments.
TEST_F(LeiauteSafra, FormaDoDetalhePelaModalidade)
{
    const struct {
        const char* modalidade;
        const char* valorDocumento;
        QString banco;        // 143-145
        QString valor;        // 127-139
        QString deducoes;     // 251-263
        QString acrescimos;   // 348-360
        QString pessoa;       // 107
    } casos[] = {
        {"C", "0", "756", "0000000125075", "0000000000000", "0000000000000", "2"},
        {"D", "0", "756", "0000000125075", "0000000000000", "0000000000000", "2"},
        {"Q", "0", "000", "0000000125075", "0000000000000", "0000000000000", " "},
        {"COB", "0", "756", "0000000125075", "0000000000000", "0000000000000", " "},
        {"COB", "1250.75", "756", "0000000124850", "0000000000125", "0000000000350", " "},
        {"XYZ", "1250.75", "756", "0000000124850", "0000000000125", "0000000000350", " "},
    };
    for (const auto& caso : casos) {
        // Each case inserts item 1 again, so the one before must go first or the file would not
        // have three records.
        Limpa();
        InsereItemTitulo(1,
                         {{"modalidade_pagamento", QStringLiteral("'%1'").arg(caso.modalidade)},
                          {"valor_documento", caso.valorDocumento}},
                         kAtrasado);
        const QStringList linhas = GeraComSucesso(kArquivo, 400);
        ASSERT_EQ(linhas.size(), 3) << caso.modalidade;
        const QString& d = linhas[1];
        EXPECT_EQ(Pos(d, 143, 145), caso.banco) << caso.modalidade;
        EXPECT_EQ(Pos(d, 127, 139), caso.valor) << caso.modalidade;
        EXPECT_EQ(Pos(d, 107, 107), caso.pessoa) << caso.modalidade;
        // Length tells COB and XYZ from the one-letter codes of this table only. CHQ and TED have
        // three letters too, so a case added for either would be compared as a boleto. For the
        // one-letter codes the two adjustment columns are not compared.
        const bool boleto = QString::fromLatin1(caso.modalidade).size() == 3;
        if (boleto) {
            EXPECT_EQ(Pos(d, 251, 263), caso.deducoes) << caso.modalidade;
            EXPECT_EQ(Pos(d, 348, 360), caso.acrescimos) << caso.modalidade;
        }
        EXPECT_EQ(Pos(d, 367, 379), "0000000125075") << caso.modalidade;
    }
}

// A cheque carries no account of anyone; a boleto carries the payee's bank
// twice, the company's agency and the bar code, but no payee account.
TEST_F(LeiauteSafra, ChequeEBoletoSemAContaDoFavorecido)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'CHQ'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'COB'"}, {"valor_documento", "1250.75"},
                         {"codigo_barra_boleto", "'75691123400001250751234567890123456789012345'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 400);
    ASSERT_EQ(linhas.size(), 4);
    const QString& cheque = linhas[1];
    EXPECT_EQ(Pos(cheque, 140, 142), "CHQ");
    // Three digits of bank and twenty of account, all zero; the boleto below differs only in the
    // bank.
    EXPECT_EQ(Pos(cheque, 143, 165), QString(23, u'0'));
    EXPECT_EQ(Pos(cheque, 166, 185), QString(20, u' '));
    EXPECT_EQ(Pos(cheque, 186, 192), "0000000");
    EXPECT_EQ(Pos(cheque, 193, 247), QString(55, u' '));
    EXPECT_EQ(Pos(cheque, 248, 263), QString(16, u'0'));
    // The 44 bar code columns are blank, while the 13 amount columns after them hold zeros.
    EXPECT_EQ(Pos(cheque, 304, 360), QString(44, u' ') + QString(13, u'0'));
    EXPECT_EQ(Pos(cheque, 392, 392), " ");
    const QString& boleto = linhas[2];
    EXPECT_EQ(Pos(boleto, 143, 165), QStringLiteral("756") + QString(20, u'0'));
    EXPECT_EQ(Pos(boleto, 186, 208), QStringLiteral("0003001") + QString(16, u'0'));
    EXPECT_EQ(Pos(boleto, 209, 247), QString(39, u' '));
    EXPECT_EQ(Pos(boleto, 248, 250), "756");
    EXPECT_EQ(Pos(boleto, 304, 347), "75691123400001250751234567890123456789012345");
    EXPECT_EQ(Pos(boleto, 392, 392), " ");
}

// Both titles carry the same fine, interest and rebate, but only the COB adds to the adjustment
// totals: 3.50 and 1.25, not 7.00 and 2.50. The payment total counts both, 2 x 1250.75 = 2501.50.
TEST_F(LeiauteSafra, TrailerSomaAjustesSoDosBoletos)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'COB'"}, {"valor_documento", "1250.75"},
                         {"nosso_numero", "'12345678901234567890'"}},
                     kAtrasado);
    InsereItemTitulo(2, {{"modalidade_pagamento", "'TED'"}}, kAtrasado);
    const QStringList linhas = GeraComSucesso(kArquivo, 400);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(Pos(linhas[1], 193, 208), "0000000000067890");
    EXPECT_EQ(Pos(linhas[3], 125, 139), "000000000250150");
    EXPECT_EQ(Pos(linhas[3], 249, 263), "000000000000350");
    EXPECT_EQ(Pos(linhas[3], 346, 360), "000000000000125");
    EXPECT_EQ(Pos(linhas[3], 365, 379), "000000000250150");
    EXPECT_EQ(Pos(linhas[3], 395, 400), "000004");
}

// Only title items are checked: the supplier's CNPJ, when asked for, and the
// modality; a transfer without a modality passes.
TEST_F(LeiauteSafra, SoItensDeTituloSaoConferidos)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 1"));
    senha_.Invalidos = {QStringLiteral("45.997.418/0001-53")};
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa)"
                           " VALUES (1002, 'Transportes Rio Claro Ltda', '04.252.011/0001-10', 'J')"));
    InsereItemTitulo(1, {{"modalidade_pagamento", "'CC'"}});
    // A blank modality counts as not filled in. The other supplier keeps this title clear of the
    // CNPJ message, so each title fails for one reason.
    InsereItemTitulo(2, {{"modalidade_pagamento", "' '"}}, {{"codigo_fornecedor", "1002"}});
    InsereTransferencia(1, {{"modalidade_pagamento", "NULL"}});
    EXPECT_EQ(GeraRecusado(), (QStringList{QStringLiteral("CNPJ 45.997.418/0001-53 está inválido!"),
                                           QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")}));

    // Both titles mended: the transfer goes as it is.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar_modalidade SET modalidade_pagamento = 'CC'"));
    senha_.Invalidos.clear();
    dialogos_->ClearShown();
    // Header, three details and trailer.
    EXPECT_EQ(GeraComSucesso(kArquivo, 400).size(), 5);
}

TEST_F(LeiauteSafra, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    const QString referencia = QStringLiteral("safra_credito.rem");
    // Column 50 of the detail belongs to no total or count, so altering it brings no message. This
    // shows that the messages below come from the altered field, not from the altering itself.
    EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, 2, 50), QStringList{});
    const struct {
        // Lines count from 1 and -1 is the last line, the trailer. Each position is the last digit
        // of its field, such as 139 for the total in 125-139.
        int linha;
        int posicao;
        QString mensagem;
    } casos[] = {
        {-1, 139, kMensagemTotal},
        {-1, 379, kMensagemTotal},
        {-1, 263, kMensagemTotal},
        {-1, 360, kMensagemTotal},
        {2, 379, kMensagemTotal},
        {-1, 400, kMensagemQuantidade},
        {2, 400, kMensagemQuantidade},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, caso.linha, caso.posicao), QStringList{caso.mensagem})
            << caso.linha << ":" << caso.posicao;
}

}  // namespace
