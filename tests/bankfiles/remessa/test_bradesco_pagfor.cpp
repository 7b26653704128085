/*
 * Runs the Bradesco PagFor payment generator against a test database and checks the remittance
 * file it produces, column by column. A test inserts title or transfer items, with column
 * overrides written as SQL text, and then runs the generator through the fixture. Successful runs
 * give back the file's lines: a header, one detail per item and a trailer, with Pos picking out
 * 1-based, inclusive column ranges. Runs that must fail end in an abort, after which the collected
 * rejection messages are compared. Tests that loop over a table of cases call Limpa before
 * inserting, because each case starts again at item 1.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradesco.h"

#include <QFile>

namespace {

const QString kArquivo = QStringLiteral("PG180300.REM");

// The paying account at bank 237 with the PagFor layout ("CNAB 500").
class LeiauteBradescoPagFor : public RemessaFixture {
protected:
    void SetUp() override
    {
        // The base setup has to come first: the updates below have no WHERE clause and insert
        // nothing, so on empty tables they would change no rows and leave the account without its
        // Bradesco data.
        RemessaFixture::SetUp();
        Executa(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES"
                               " (237, 'Banco Bradesco', 'CNAB 500')"));
        Executa(QStringLiteral("UPDATE korva_fin.agencia SET codigo_banco = 237, codigo_agencia = '1234'"));
        Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET identificacao_empresa = '4321'"));
        Executa(QStringLiteral("UPDATE korva_fin.conta_corrente SET conta_complementar = '98765'"));
    }

    // Binds the Bradesco generator and the 500-column record length, so the tests need no
    // arguments. The RemessaFixture:: qualifier is required, because this method hides the base
    // one of the same name and an unqualified call with two arguments would not compile.
    QStringList GeraComSucesso() { return RemessaFixture::GeraComSucesso(&GeraPagamentoEletronicoBradesco, 500); }
};

// A title of modality "01" to a payee set on it and a transfer: header,
// two details numbered 2 and 3, trailer with 4 records.
TEST_F(LeiauteBradescoPagFor, TituloETransferenciaBatemComOArquivoDeReferencia)
{
    InsereItemTitulo(1);
    InsereTransferencia(1);
    const QStringList linhas = GeraComSucesso();
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/bradesco_pagfor_titulo_e_transferencia.rem"));
    // ASSERT rather than EXPECT: it leaves the test at once on a wrong count, so the indexing up
    // to linhas[3] below can't run past the end of the list.
    ASSERT_EQ(linhas.size(), 4);
    // The last six columns hold the record's sequence number, which counts the header as 1:
    // "000001" on the header up to "000004" on the trailer.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Pos(linhas[i], 495, 500), QStringLiteral("00000%1").arg(i + 1));
    EXPECT_EQ(Pos(linhas[3], 2, 7), "000004");
    // The trailer total is in cents without a separator: 1250.75 for the title plus 5000.00 for
    // the transfer gives 6250.75, written as 625075 and zero-filled to 17 digits.
    EXPECT_EQ(Pos(linhas[3], 8, 24), "00000000000625075");
    // The payee set on the title: no address, CEP "00000000".
    EXPECT_EQ(Pos(linhas[1], 48, 95), QString(40, u' ') + QStringLiteral("00000000"));
    // The transfer: no document amount, kind "01", no document number.
    EXPECT_EQ(Pos(linhas[2], 195, 204), "0000000000");
    EXPECT_EQ(Pos(linhas[2], 205, 219), "000000000500000");
    EXPECT_EQ(Pos(linhas[2], 250, 261), "010000000000");
    // A successful run also changes the database: the payment's status must be "E" afterwards.
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "E");
}

// Without a payee the supplier's address and CEP are written.
TEST_F(LeiauteBradescoPagFor, FornecedorSemFavorecido)
{
    // The override values are SQL expressions, not plain strings: NULL stands bare, while text
    // values elsewhere carry their own single quotes. The three payee columns are cleared
    // together, so the name must come from the supplier as well.
    InsereItemTitulo(1, {{"razao_social_favorecido", "NULL"}, {"tipo_pessoa_favorecido", "NULL"},
                         {"cnpj_cpf_favorecido", "NULL"}});
    const QStringList linhas = GeraComSucesso();
    EXPECT_EQ(Pos(linhas[1], 18, 47).trimmed(), "AGROPECUARIA BOA VISTA LTDA");
    EXPECT_EQ(Pos(linhas[1], 48, 87).trimmed(), "AVENIDA DAS TORRES 1500");
    EXPECT_EQ(Pos(linhas[1], 88, 95), "78110000");
}

// The amounts by kind of item: document - discount + addition = payment.
TEST_F(LeiauteBradescoPagFor, ValoresDoDetalhe)
{
    // The payment stays at 1250.75 in all cases, and the document amount is worked back from it.
    // With a 20.00 fine and a 5.50 rebate it is 1236.25, since 1236.25 - 5.50 + 20.00 = 1250.75;
    // with a 10.00 discount it is 1260.75. A boleto whose document amount is 0 gets zeros in the
    // document, discount and addition columns, even though a 20.00 fine is set on the title.
    const struct {
        const char* nome;
        Colunas modalidade;
        Colunas titulo;
        const char* documento;  // 195-204
        const char* desconto;   // 220-234
        const char* acrescimo;  // 235-249
        const char* dataDesconto;  // 182-189
    } casos[] = {
        {"sem ajustes", {}, {}, "0000125075", "000000000000000", "000000000000000", "00000000"},
        {"multa e abatimento",
         {},
         {{"data_vencimento_original", "DATE '2026-03-10'"}, {"multa", "20.00"}, {"abatimento", "5.50"}},
         "0000123625", "000000000000550", "000000000002000", "20260320"},
        {"desconto na data",
         {},
         {{"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-20'"}},
         "0000126075", "000000000001000", "000000000000000", "20260320"},
        {"boleto sem valor do documento",
         {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
          {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
          {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}, {"valor_documento", "0"}},
         {{"data_vencimento_original", "DATE '2026-03-10'"}, {"multa", "20.00"}},
         "0000000000", "000000000000000", "000000000000000", "00000000"},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade, caso.titulo);
        const QStringList linhas = GeraComSucesso();
        // A failed ASSERT ends the whole test, so the cases after it do not run; the EXPECTs below
        // let the loop go on. The case name in the message tells which row failed.
        ASSERT_EQ(linhas.size(), 3) << caso.nome;
        const QString& d = linhas[1];
        EXPECT_EQ(Pos(d, 195, 204), caso.documento) << caso.nome;
        EXPECT_EQ(Pos(d, 205, 219), "000000000125075") << caso.nome;
        EXPECT_EQ(Pos(d, 220, 234), caso.desconto) << caso.nome;
        EXPECT_EQ(Pos(d, 235, 249), caso.acrescimo) << caso.nome;
        EXPECT_EQ(Pos(d, 182, 189), caso.dataDesconto) << caso.nome;
    }
}

// Boleto and DOC fields: bank, account, bar-code parts and the
// complementary information.
TEST_F(LeiauteBradescoPagFor, BoletoEDoc)
{
    // The free field is given in lower case with letters at both ends, to show that its 25
    // characters are copied in full and changed to upper case.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'237'"},
                         {"carteira", "'9'"}, {"nosso_numero", "'12345678'"}, {"campo_livre", "'abc4567812345678901230xyz'"},
                         {"digito_codigo_barra", "'7'"}, {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"},
                         {"valor_documento", "1250.75"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'03'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"finalidade_doc", "'5'"}, {"tipo_conta", "'1'"}, {"campo_livre", "'c'"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 4);
    const QString& boleto = linhas[1];
    // The 24 columns split into bank 237, agency 04410, agency digit 2, the account zero-filled to
    // 13 digits as 0000000998877, its digit 3 and a closing blank.
    EXPECT_EQ(Pos(boleto, 96, 119), "23704410200000009988773 ");
    // The portfolio "9" is zero-filled to three digits and the number 12345678 to twelve, giving
    // 009 followed by 000012345678.
    EXPECT_EQ(Pos(boleto, 136, 150), "009000012345678");
    // The due-date factor 1124 sits directly before the ten-digit document amount, here 0000125075
    // for 1250.75.
    EXPECT_EQ(Pos(boleto, 191, 204), "11240000125075");
    EXPECT_EQ(Pos(boleto, 250, 251), "04");
    EXPECT_EQ(Pos(boleto, 374, 413), QStringLiteral("ABC4567812345678901230XYZ79") + QString(13, u' '));
    const QString& doc = linhas[2];
    EXPECT_EQ(Pos(doc, 96, 98), "341");
    // After the upper-cased "C" come six zeros, the purpose 5 as "05" and the account type 1 as
    // "01".
    EXPECT_EQ(Pos(doc, 374, 384), "C0000000501");
    // For the DOC the account type goes into the complementary information only; this column stays
    // "0" although tipo_conta is set.
    EXPECT_EQ(Pos(doc, 479, 479), "0");
}

// The account, tracking number, complementary information and account kind
// each modality writes, and a natural person as payee.
TEST_F(LeiauteBradescoPagFor, CamposDoDetalhePorModalidade)
{
    // The 21 columns after the bank code when no account is written: numeric parts become zeros,
    // while the digits become blanks.
    const QString semConta = QStringLiteral("00000 0000000000000  ");
    // Shared by both DDA cases, which differ only in the supplier's bank: with 341 the bar-code
    // parts and the acknowledgement data are written, with 237 the complementary information stays
    // blank. The blanks around the tracking number must be trimmed off.
    const Colunas dda{{"modalidade_pagamento", "'30'"}, {"codigo_rastreamento", "' DDA123456789 '"},
                      {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                      {"moeda", "'9'"}, {"reconhecimento_divida", "'S'"}, {"codigo_motivo_alegacao", "'01'"}};
    // Text is written in upper case without accents, as the cheque instruction shows. In the
    // real-time credit the balance-check time 14:30 becomes "1430" after "000", and the savings
    // account "PP" becomes "2" in column 479.
    const struct {
        const char* nome;
        Colunas modalidade;
        QString conta;         // 96-119
        QString seuNumero;     // 120-135
        QString tipoDocumento; // 250-251
        QString consulta;      // 289-295
        QString complemento;   // 374-413
        QString tipoConta;     // 479
    } casos[] = {
        {"cheque",
         {{"modalidade_pagamento", "'02'"}, {"instrucao", "'Pagar no caixa até às 16h'"}},
         QStringLiteral("237044102") + QString(13, u'0') + QStringLiteral("  "), QStringLiteral("D8001"), "04",
         "000    ", QStringLiteral("PAGAR NO CAIXA ATE AS 16H"), "0"},
        {"crédito em tempo real numa poupança",
         {{"modalidade_pagamento", "'05'"}, {"tipo_conta", "'PP'"}, {"hora_consulta_saldo", "TIME '14:30'"}},
         QStringLiteral("237044102") + QStringLiteral("0000000998877") + QStringLiteral("3 "), QStringLiteral("D8001"),
         "04", "0001430", QString(), "2"},
        {"DDA de outro banco", Com(dda, {{"codigo_banco_fornecedor", "'341'"}}), QStringLiteral("341") + semConta,
         QStringLiteral("DDA123456789"), "04", "500    ",
         QStringLiteral("1091234567812345678901230") + QStringLiteral("79S 01"), "0"},
        {"DDA do Bradesco", Com(dda, {{"codigo_banco_fornecedor", "'237'"}}), QStringLiteral("237") + semConta,
         QStringLiteral("DDA123456789"), "04", "500    ", QString(), "0"},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade);
        const QStringList linhas = GeraComSucesso();
        ASSERT_EQ(linhas.size(), 3) << caso.nome;
        const QString& d = linhas[1];
        EXPECT_EQ(Pos(d, 96, 119), caso.conta) << caso.nome;
        EXPECT_EQ(Pos(d, 120, 135), caso.seuNumero.leftJustified(16)) << caso.nome;
        EXPECT_EQ(Pos(d, 136, 150), QString(15, u'0')) << caso.nome;
        // Document amount and payment amount side by side, ten and fifteen digits, both 1250.75
        // because no case here adjusts the title.
        EXPECT_EQ(Pos(d, 195, 219), QStringLiteral("0000125075000000000125075")) << caso.nome;
        EXPECT_EQ(Pos(d, 250, 261), caso.tipoDocumento + QString(10, u'0')) << caso.nome;
        EXPECT_EQ(Pos(d, 289, 295), caso.consulta) << caso.nome;
        EXPECT_EQ(Pos(d, 374, 413), caso.complemento.leftJustified(40)) << caso.nome;
        EXPECT_EQ(Pos(d, 479, 479), caso.tipoConta) << caso.nome;
    }

    // A natural person: kind "1" and the CPF in its 15-digit form.
    Limpa();
    InsereItemTitulo(1, {{"tipo_pessoa_favorecido", "'F'"}, {"cnpj_cpf_favorecido", "'123.456.789-09'"},
                         {"razao_social_favorecido", "'José Araújo'"}});
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 3);
    // The CPF is split around four zeros: 123456789, then 0000, then the check digits 09. The name
    // follows without accents, blank-filled to 30 columns.
    EXPECT_EQ(Pos(linhas[1], 2, 47), QStringLiteral("1123456789000009JOSE ARAUJO") + QString(19, u' '));
}

// With the check asked for, the supplier's CNPJ is checked; every item, a
// transfer too, needs its modality.
TEST_F(LeiauteBradescoPagFor, CnpjDoFornecedorEModalidadeDeTodoItemConferidos)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 1"));
    // The first item is inserted without overrides, so this entry has to match the CNPJ that the
    // fixture gives the supplier, punctuation included.
    senha_.Invalidos = {QStringLiteral("45.997.418/0001-53")};
    InsereItemTitulo(1);
    InsereTransferencia(1, {{"modalidade_pagamento", "NULL"}});
    ResponderRelatorio();
    GeraEsperandoAbort(&GeraPagamentoEletronicoBradesco);
    // Both messages are expected from a single run: a rejected first item must not keep the second
    // one from being checked.
    EXPECT_EQ(Rejeicoes(), (QStringList{QStringLiteral("CNPJ 45.997.418/0001-53 está inválido!"),
                                        QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")}));
}

// One broken item per message of the layout's checks; nothing is written.
TEST_F(LeiauteBradescoPagFor, UmItemQuebradoPorMensagem)
{
    // A boleto of bank 237 that passes the checks as it stands. Com replaces single columns in it,
    // so that a case breaks just one rule; a new required field has to be added here too, or these
    // cases would report an extra message.
    const Colunas boleto237{{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'237'"},
                            {"carteira", "'9'"}, {"nosso_numero", "'12345678'"}, {"digito_codigo_barra", "'7'"},
                            {"fator_vencimento", "'1124'"}, {"codigo_indice", "9"}};
    // The account check depends on the modality: 02 asks for agency and agency digit, 05 also for
    // the account and its digit, and 08 for agency and account without the agency digit. Blank
    // text counts as not filled in, as the ' ' modality and due-date factor show.
    const struct {
        Colunas modalidade;
        Colunas titulo;
        QString mensagem;
    } casos[] = {
        {{{"modalidade_pagamento", "' '"}}, {}, "Modalidade de pagamento inválida ou não preenchida!"},
        {{{"modalidade_pagamento", "'07'"}, {"codigo_banco_fornecedor", "NULL"}}, {},
         "Código banco fornecedor incorreto!"},
        {{{"modalidade_pagamento", "'02'"}, {"digito_agencia_fornecedor", "' '"}}, {},
         "Verifique a Agencia e dígito da Agência!"},
        {{{"modalidade_pagamento", "'05'"}, {"conta_corrente_fornecedor", "NULL"}}, {},
         "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
        {{{"modalidade_pagamento", "'08'"}, {"digito_conta_fornecedor", "NULL"}}, {},
         "Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"},
        {Com(boleto237, {{"carteira", "NULL"}}), {},
         "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        {Com(boleto237, {{"codigo_indice", "NULL"}}), {},
         "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
        {Com(boleto237, {{"fator_vencimento", "' '"}}), {},
         "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        {Com(boleto237, {{"digito_conta_fornecedor", "NULL"}}), {},
         "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
        {Com(boleto237, {{"codigo_banco_fornecedor", "'341'"}, {"campo_livre", "'1234'"}}), {},
         "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
        {{{"tipo_documento", "'03'"}}, {{"numero_titulo", "'NF-A/1'"}},
         "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"},
        {{{"modalidade_pagamento", "'41'"}}, {},
         "O item D8001: a modalidade de pagamento 41 não é gerada no leiaute Bradesco PagFor!"},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade, caso.titulo);
        ResponderRelatorio();
        GeraEsperandoAbort(&GeraPagamentoEletronicoBradesco);
        // Compares the complete list, so a second message caused by the same broken item fails the
        // case as well.
        EXPECT_EQ(Rejeicoes(), QStringList{caso.mensagem});
        EXPECT_TRUE(ArquivosNaPasta().isEmpty()) << caso.mensagem.toStdString();
    }
}

}  // namespace
