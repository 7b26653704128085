// The Itaú SISPAG remittance: its file byte for byte, the records each lot
// modality writes, the checks of its items and the read-back of its trailers.
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/Exceptions.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"
#include "src/bankfiles/remessa/TrailersCnab240.h"
#include "src/bankfiles/remessa/TrailersItau.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoItau.h"
#include "src/bankfiles/remessa/U_Relatorio_Log_Remessa_Pagfor.h"
#include "src/bankfiles/remessa/U_ValidaArquivoRemessa.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

using platform::ui::ModalResult;
using platform::ui::mrOk;

namespace {

// The name expected when no earlier file shares the payment date. The fixture helpers below read
// and compare under it.
const QString kArquivo = QStringLiteral("PG180300.REM");
// The count and total messages are kept apart, because the altered-trailer test has to tell which
// of the two checks refused the file.
const QString kQuantidade =
    QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
const QString kTotal =
    QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");

// Returns an empty array when the file cannot be opened. ComparaComReferencia() asserts that it is
// not empty, so a missing reference cannot match an equally empty result.
QByteArray Referencia(const char* nome)
{
    QFile arquivo(QStringLiteral(KORVA_FIXTURES_DIR "/remessa/") + QString::fromLatin1(nome));
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Characters Inicio..Fim (1-based, inclusive) of a line.
QString Pos(const QString& linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

// The paying account moves to bank 341; the payee's bank 756 has its ISPB code.
class LeiauteItau : public RemessaFixture {
protected:
    // The base set-up comes first, as it creates the rows changed here. Bank 341 is inserted
    // before the branch is pointed at it. The e-mail and telephone are there for the records that
    // print them.
    void SetUp() override
    {
        RemessaFixture::SetUp();
        Executa(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, codigo_ispb)"
                               " VALUES (341, 'Itaú Unibanco', 'CNAB 240', '60701190')"));
        Executa(QStringLiteral("UPDATE korva_fin.banco SET codigo_ispb = '02038232' WHERE codigo_banco = 756"));
        Executa(QStringLiteral("UPDATE korva_fin.agencia SET codigo_banco = 341, codigo_agencia = '0912'"));
        Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET email = 'financeiro@boavista.com.br',"
                               " fone = '(65) 3322-1100'"));
    }

    // A title item of modality at bank 341 (see RemessaFixture::InsereItemTitulo).
    void InsereItem(int n, Colunas modalidade = {}, const Colunas& titulo = {})
    {
        // emplace leaves a codigo_banco the caller already gave untouched. The map is taken by
        // value because it is extended here.
        modalidade.emplace("codigo_banco", "341");
        InsereItemTitulo(n, modalidade, titulo);
    }

    // Calls the generator the way the host does, with the address of a window pointer. The default
    // is the fixture's payment; the demonstration test passes another number.
    void GeraItau(double pagamento = 9001)
    {
        janela_.Abre(pagamento);
        korva::host::TF_Enviar_Pagamento_Banco* envio = &janela_;
        GeraPagamentoEletronicoItau(&envio, &senha_);
    }

    // Runs and expects a sent payment; the file's lines.
    QStringList GeraComSucesso()
    {
        // The dialog list is compared as a whole, so a test that runs more than once has to clear
        // it in between, as Recomeca() does.
        GeraItau();
        EXPECT_EQ(dialogos_->Texts(),
                  QStringList{QStringLiteral("Arquivo ") + Caminho(kArquivo) + QStringLiteral(" gerado !")});
        EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "E");
        return Linhas(kArquivo);
    }

    // Runs and expects the refusal listing and the silent abort.
    void GeraRecusado()
    {
        // The preview must have an answer waiting before the run, since it opens inside it. Its
        // content does not matter here; the tests read the log table instead.
        dialogos_->AnswerModal(std::function<ModalResult(TF_Relatorio_Log_Remessa_Pagfor&)>(
            [](TF_Relatorio_Log_Remessa_Pagfor&) { return mrOk; }));
        EXPECT_THROW(GeraItau(), platform::EAbort);
        EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    }

    // Back to a payment without items, sent nowhere.
    void Recomeca()
    {
        // Deletes from the dependent tables towards the titles, so that no row is removed while
        // another still refers to it.
        for (const char* tabela : {"korva_fin.log_remessa_pagfor", "korva_fin.item_pagamento_eletronico",
                                   "korva_fin.item_pagamento_transferencia", "korva_fin.titulo_pagar_modalidade",
                                   "korva_fin.titulo_pagar"})
            Executa(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
        // A file left from the round before would make the next run ask for another name.
        for (const QString& arquivo : ArquivosNaPasta())
            QFile::remove(Caminho(arquivo));
        // GeraComSucesso() expects a single message, so those of earlier rounds must go.
        dialogos_->ClearShown();
    }

    void ComparaComReferencia(const char* referencia)
    {
        const QByteArray esperado = Referencia(referencia);
        const QByteArray gerado = Conteudo(kArquivo);
        // Stops when the reference is missing or empty, before the comparison can mean anything.
        ASSERT_FALSE(esperado.isEmpty()) << referencia;
        EXPECT_EQ(gerado, esperado) << referencia;
        const auto esperadas = esperado.split('\n');
        const auto geradas = gerado.split('\n');
        // Runs only when the contents differ, to point at the lines involved. The shorter of the
        // two files sets the limit, so a file with lines lacking is not read past its end.
        for (qsizetype i = 0; gerado != esperado && i < std::min(esperadas.size(), geradas.size()); ++i)
            EXPECT_EQ(geradas[i].toStdString(), esperadas[i].toStdString()) << "line " << i + 1;
    }

    // The lines of one lot, from its header to its trailer.
    static QStringList Lote(const QStringList& linhas, const QString& modalidade)
    {
        // Collecting starts at a lot header, 1 in position 8, with the modality in positions
        // 12-13, and goes on until the line last taken is a trailer, 5 in position 8. Lines of
        // other lots are then passed over. A second lot of the same modality would be appended to
        // the first.
        QStringList lote;
        for (const QString& linha : linhas) {
            if (linha[7] == u'1' && Pos(linha, 12, 13) == modalidade)
                lote << linha;
            else if (!lote.isEmpty() && lote.last()[7] != u'5')
                lote << linha;
        }
        return lote;
    }

    // Segment letters and record numbers of a lot's detail records.
    static QStringList Detalhes(const QStringList& lote)
    {
        // Each entry joins the segment letter in position 14 with the record number in positions
        // 9-13, for example A00001. Headers and trailers are skipped, so a whole file can be
        // passed as well as one lot.
        QStringList detalhes;
        for (const QString& linha : lote) {
            if (linha[7] == u'3')
                detalhes << linha[13] + Pos(linha, 9, 13);
        }
        return detalhes;
    }
};

// The column values in these sets are SQL expressions: texts carry their own single quotes, while
// amounts stand bare.
const RemessaFixture::Colunas kPixTransferencia{
    {"modalidade_pagamento", "'45'"}, {"tipo_chave", "'03'"}, {"chave_pix", "'financeiro@boavista.com.br'"}};
// The text of the QR code mixes upper and lower case, which the test below expects to find
// unchanged in the file.
const RemessaFixture::Colunas kPixQrCode{
    {"modalidade_pagamento", "'47'"}, {"valor", "980.40"},
    {"pix_qrcode", "'00020126360014br.gov.bcb.pix0114459974180001535204000053039865406980.40'"},
    {"chave_pix", "'45997418000153'"}};
// The pieces of the bar code are stored apart: bank, check digit, due-date factor, amount and the
// 25 digits of campo_livre. The layout has to put them together.
const RemessaFixture::Colunas kBoleto{
    {"modalidade_pagamento", "'31'"}, {"valor", "350.00"}, {"codigo_banco_fornecedor", "'237'"},
    {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"}, {"fator_vencimento", "'1124'"},
    {"valor_documento", "350.00"}, {"razao_social_pagador", "'Frigorífico Serra Azul Ltda'"},
    {"tipo_pessoa_pagador", "'J'"}, {"cnpj_cpf_pagador", "'11.222.333/0001-81'"},
    {"razao_social_sacador", "'João Araújo'"}, {"tipo_pessoa_sacador", "'F'"}, {"cnpj_cpf_sacador", "'529.982.247-25'"}};
// The line is longer than its field of 48 positions, which tests the cut: the word linha: and the
// first three groups fit exactly and the last group is lost.
const RemessaFixture::Colunas kConcessionaria{
    {"modalidade_pagamento", "'13'"}, {"valor", "187.33"},
    {"linha_digitavel_boleto", "'linha: 83650000001-1 87330048000-5 12345678901-2 2603202'"},
    {"nome_contribuinte", "'Águas Cuiabá S.A.'"}};
const RemessaFixture::Colunas kGps{
    {"modalidade_pagamento", "'17'"}, {"valor", "2200.00"}, {"codigo_parametro_pag_inss", "'2100'"},
    {"exercicio", "'032026'"}, {"id_contribuinte", "'11.222.333/0001-81'"},
    {"nome_contribuinte", "'Frigorífico Serra Azul'"}};
// The amount is 4.50 per cent of the accumulated gross revenue, a rate that has to turn up in the
// record.
const RemessaFixture::Colunas kDarfSimples{
    {"modalidade_pagamento", "'18'"}, {"valor", "450.00"}, {"valor_receita_bruta_acumulada", "10000.00"},
    {"codigo_receita_tributo", "'6106'"}, {"tipo_contribuinte", "'2'"}, {"id_contribuinte", "'11.222.333/0001-81'"},
    {"exercicio", "'28022026'"}, {"nome_contribuinte", "'Frigorífico Serra Azul'"}};
const RemessaFixture::Colunas kIpva{
    {"modalidade_pagamento", "'25'"}, {"valor", "1523.90"}, {"tipo_contribuinte", "'2'"},
    {"id_contribuinte", "'11.222.333/0001-81'"}, {"exercicio", "'2026'"}, {"renavam", "'00123456789'"},
    {"unidade_federativa", "'MT'"}, {"codigo_municipio", "'9067-1'"}, {"placa", "'ABC1D23'"},
    {"numero_parcela_notificacao", "'1'"}, {"nome_contribuinte", "'Frigorífico Serra Azul'"}};
const RemessaFixture::Colunas kDpvat{
    {"modalidade_pagamento", "'27'"}, {"valor", "105.65"}, {"tipo_contribuinte", "'2'"},
    {"id_contribuinte", "'11.222.333/0001-81'"}, {"exercicio", "'2026'"}, {"renavam", "'00123456789'"},
    {"unidade_federativa", "'MT'"}, {"placa", "'QBD4E56'"}, {"nome_contribuinte", "'Frigorífico Serra Azul'"}};
const RemessaFixture::Colunas kGare{
    {"modalidade_pagamento", "'22'"}, {"valor", "640.00"}, {"codigo_receita_tributo", "'1120'"},
    {"tipo_contribuinte", "'2'"}, {"id_contribuinte", "'11.222.333/0001-81'"},
    {"inscricao_estadual_tributo", "'13.123.456-7'"}, {"exercicio", "'032026'"}, {"valor_honorario", "12.50"},
    {"nome_contribuinte", "'Frigorífico Serra Azul'"}};

// Despesas of a title: its additions; abatimento: its deductions.
const RemessaFixture::Colunas kComAjustes{{"despesas", "10.00"}, {"abatimento", "5.00"}};

// Two titles in one credit lot. The whole file is compared with the reference first; the single
// positions after it explain the numbers to a reader.
TEST_F(LeiauteItau, LoteDeCreditoBateComOArquivoDeReferencia)
{
    InsereItem(1);
    // Another amount and a two-character account digit. The amount is set on both the item and the
    // title so that the two agree.
    InsereItem(2, {{"valor", "310.10"}, {"razao_social_favorecido", "'Transportes Ávila Ltda'"},
                   {"conta_corrente_fornecedor", "'1234567890123'"}, {"digito_conta_fornecedor", "'1X'"}},
               {{"valor_titulo", "310.10"}});
    const QStringList linhas = GeraComSucesso();
    ComparaComReferencia("itau_credito.rem");
    // File header, lot header, two records for each of the two titles, lot trailer and file
    // trailer.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(Detalhes(linhas), (QStringList{"A00001", "B00002", "A00003", "B00004"}));
    // The lot trailer counts its own line and the header too: 1 + 4 + 1 = 6.
    EXPECT_EQ(Pos(linhas[6], 18, 23), "000006");
    // The total is in cents: 1250.75 + 310.10 = 1560.85.
    EXPECT_EQ(Pos(linhas[6], 24, 41), "000000000000156085");
    // One lot, then eight records in the whole file, headers and trailers included.
    EXPECT_EQ(Pos(linhas[7], 18, 29), "000001000008");
}

// Every other lot form in one payment: PIX by key and by QR code, a boleto, a
// utility bill and the tax forms.
TEST_F(LeiauteItau, LotesDeTributosPixEBoletoBatemComOArquivoDeReferencia)
{
    // Ten items spread over eight modalities and one boleto among them. Item 8 shares modality 25
    // with item 7, so that one lot has to add up two different deductions.
    InsereItem(1, kPixTransferencia);
    InsereItem(2, kPixQrCode);
    InsereItem(3, kBoleto, kComAjustes);
    InsereItem(4, kConcessionaria);
    InsereItem(5, kGps, kComAjustes);
    InsereItem(6, kDarfSimples);
    InsereItem(7, kIpva, kComAjustes);
    InsereItem(8, kIpva, {{"abatimento", "2.50"}});
    InsereItem(9, kDpvat, kComAjustes);
    InsereItem(10, kGare, kComAjustes);
    const QStringList linhas = GeraComSucesso();
    ComparaComReferencia("itau_tributos_pix_boleto.rem");
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 240) << linha.toStdString();

    const QStringList pix = Lote(linhas, "45");
    EXPECT_EQ(Detalhes(pix), (QStringList{"A00001", "B00002"}));
    // A PIX by key has no bank account to give, so after the first three digits the field is left
    // blank.
    EXPECT_EQ(Pos(pix[1], 18, 43), QStringLiteral("009") + QString(23, u' '));
    // The payee's bank code 02038232 set in SetUp() stands right after the 009.
    EXPECT_EQ(Pos(pix[1], 102, 119), "009020382320400000");
    EXPECT_EQ(Pos(pix[2], 15, 17), "03 ");
    // The e-mail address used as a key is written in upper case.
    EXPECT_EQ(Pos(pix[2], 128, 227).trimmed(), "FINANCEIRO@BOAVISTA.COM.BR");

    const QStringList qrCode = Lote(linhas, "47");
    // Payment by QR code needs two more records than payment by key.
    EXPECT_EQ(Detalhes(qrCode), (QStringList{"A00001", "B00002", "J00003", "J00004"}));
    // With a QR code there is no bar code, so its 44 positions are filled with zeros.
    EXPECT_EQ(Pos(qrCode[3], 18, 61), QString(44, u'0'));
    EXPECT_EQ(Pos(qrCode[4], 18, 19), "52");
    // Unlike the e-mail key, the QR code text keeps its upper and lower case.
    EXPECT_EQ(Pos(qrCode[4], 132, 208).trimmed(),
              "00020126360014br.gov.bcb.pix0114459974180001535204000053039865406980.40");
    EXPECT_EQ(Pos(qrCode[4], 209, 240).trimmed(), "45997418000153");
    EXPECT_EQ(Pos(qrCode[5], 18, 23), "000006");

    const QStringList boleto = Lote(linhas, "31");
    EXPECT_EQ(Detalhes(boleto), (QStringList{"J00001", "J00002", "B00003"}));
    // The 44 digits are bank 237, a 9, check digit 7, factor 1124, the amount 350.00 as
    // 0000035000, and then campo_livre.
    EXPECT_EQ(Pos(boleto[1], 18, 61), "2379711240000035000" "1091234567812345678901230");
    EXPECT_EQ(Pos(boleto[1], 100, 114), "000000000034500");  // 350.00 - 10.00 + 5.00
    // A person type of 1 for an individual, then the CPF without punctuation, filled with zeros to
    // 15 digits.
    EXPECT_EQ(Pos(boleto[2], 132, 147), "1000052998224725");

    const QStringList gps = Lote(linhas, "17");
    EXPECT_EQ(Detalhes(gps), (QStringList{"N00001", "B00002"}));
    // Header, N, B and trailer make four records.
    EXPECT_EQ(Pos(gps[3], 18, 23), "000004");
    // 2200.00 - 10.00 + 5.00 = 2195.00, written in cents.
    EXPECT_EQ(Pos(gps[3], 24, 37), "00000000219500");
    // The same total stands in the trailer twice and the two have to agree.
    EXPECT_EQ(Pos(gps[3], 38, 51), Pos(gps[3], 24, 37));
    // The 10.00 of despesas stands in a field of its own.
    EXPECT_EQ(Pos(gps[3], 52, 65), "00000000001000");

    const QStringList simples = Lote(linhas, "18");
    // 10000.00 in cents, filled to nine digits.
    EXPECT_EQ(Pos(simples[1], 47, 55), "001000000");
    // 450.00 over 10000.00 is 4.50 per cent, written without the decimal point.
    EXPECT_EQ(Pos(simples[1], 56, 59), "0450");

    const QStringList ipva = Lote(linhas, "25");
    EXPECT_EQ(Pos(ipva[1], 59, 65), "0000123");
    EXPECT_EQ(Pos(ipva[ipva.size() - 1], 38, 51), "00000000000750");  // 5.00 + 2.50
    const QStringList dpvat = Lote(linhas, "27");
    // The item has the same adjustments as the IPVA one, yet the trailer of this modality shows
    // zeros here.
    EXPECT_EQ(Pos(dpvat[dpvat.size() - 1], 38, 51), QString(14, u'0'));

    const QStringList concessionaria = Lote(linhas, "13");
    // Exactly 48 characters; the last group of the stored text is cut off.
    EXPECT_EQ(Pos(concessionaria[1], 18, 65), "linha: 83650000001-1 87330048000-5 12345678901-2");
    // Accents and lower case survive in the name.
    EXPECT_EQ(Pos(concessionaria[1], 66, 95).trimmed(), "Águas Cuiabá S.A.");

    // Only a GARE's segment B carries the telephone, additions and fees.
    const QStringList gare = Lote(linhas, "22");
    // The telephone loses its punctuation and is filled with a blank to 11 positions; the
    // additions of 10.00 and the fee of 12.50 follow as 14 digits each.
    EXPECT_EQ(Pos(gare[2], 128, 166), "6533221100 " "00000000001000" "00000000001250");
    EXPECT_EQ(Pos(gps[2], 128, 166), QString(39, u' '));
}

// The 26 positions are three zeros, the bank in 3, the branch in 5, a blank, the account in 12 and
// the digit in 2. A two-character digit fills the last two; a single one goes in the last, after a
// blank; none leaves both blank.
TEST_F(LeiauteItau, ContaDoFavorecido)
{
    const struct {
        const char* caso;
        Colunas modalidade;
        // For an Itaú account the branch 14410 is written as 01441, so its last digit is dropped.
        // In modality 02 the account is all zeros, whatever number the item has.
        const char* contaFavorecido;  // positions 18-43 of segment A
    } casos[] = {
        {"outro banco, dígito de dois caracteres",
         {{"conta_corrente_fornecedor", "'998877'"}, {"digito_conta_fornecedor", "'1X'"}},
         "00075604410 0000009988771X"},
        {"outro banco, dígito de um caractere", {{"digito_conta_fornecedor", "' 7'"}},
         "00075604410 000000998877 7"},
        {"outro banco, sem dígito", {{"digito_conta_fornecedor", "NULL"}}, "00075604410 000000998877  "},
        {"Itaú, conta corrente",
         {{"codigo_banco_fornecedor", "'341'"}, {"codigo_agencia_fornecedor", "'14410'"},
          {"conta_corrente_fornecedor", "'98877'"}, {"digito_conta_fornecedor", "'3'"}},
         "00034101441 000000098877 3"},
        {"Itaú, modalidade 02",
         {{"modalidade_pagamento", "'02'"}, {"codigo_banco_fornecedor", "'341'"},
          {"conta_corrente_fornecedor", "'98877'"}},
         "00034104410 000000000000 0"},
    };
    for (const auto& caso : casos) {
        // Item 1 is inserted again with other columns, and the payment has to be open for another
        // run.
        Recomeca();
        InsereItem(1, caso.modalidade);
        const QStringList linhas = GeraComSucesso();
        ASSERT_GE(linhas.size(), 3) << caso.caso;
        EXPECT_EQ(Pos(linhas[2], 18, 43), QString::fromUtf8(caso.contaFavorecido)) << caso.caso;
    }
}

// Each case runs the whole remittance with one faulty title and compares the full list of logged
// reasons, so an additional rejection fails the test as well.
TEST_F(LeiauteItau, ChecagensDosItens)
{
    const QString kServico = QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!");
    const QString kLinha = QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
    const QString kLancamento = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
    const QString kModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    // A title without a modality fails two checks and gets two rows, in this order. A digitable
    // line of blanks is treated like one that is absent.
    const struct {
        const char* caso;
        Colunas modalidade;
        QStringList rejeicoes;
    } casos[] = {
        {"título sem tipo de serviço", {{"finalidade_doc", "NULL"}}, {kServico}},
        {"13 sem linha digitável", {{"modalidade_pagamento", "'13'"}}, {kLinha}},
        {"19 com linha em branco", {{"modalidade_pagamento", "'19'"}, {"linha_digitavel_boleto", "'  '"}}, {kLinha}},
        {"28 sem linha digitável", {{"modalidade_pagamento", "'28'"}}, {kLinha}},
        {"título sem modalidade", {{"modalidade_pagamento", "NULL"}}, {kLancamento, kModalidade}},
        {"modalidade sem registros no leiaute", {{"modalidade_pagamento", "'99'"}},
         {QStringLiteral("Item 8001: a modalidade de pagamento 99 não é gerada no leiaute SISPAG do Itaú!")}},
        {"DARF Simples sem receita bruta", {{"modalidade_pagamento", "'18'"}},
         {QStringLiteral("Item 8001: o DARF Simples exige a receita bruta acumulada!")}},
    };
    for (const auto& caso : casos) {
        Recomeca();
        InsereItem(1, caso.modalidade);
        GeraRecusado();
        EXPECT_EQ(Rejeicoes(), caso.rejeicoes) << caso.caso;
    }
}

// The title is correct, so the transfer alone stops the payment. Its message differs from that of
// a title with the same fault: it names the item and its modality.
TEST_F(LeiauteItau, TransferenciaSemTipoDeServicoERecusada)
{
    InsereItem(1);
    InsereTransferencia(1, {{"finalidade_doc", "NULL"}});
    GeraRecusado();
    EXPECT_EQ(Rejeicoes(), QStringList{QStringLiteral("Item 8101: a transferência de modalidade 01 não tem \"Tipo de "
                                                      "Serviço\" e não seria gerada no arquivo!")});
}

// The transfer joins the title's lot instead of opening one of its own, which is why the file
// again has eight lines.
TEST_F(LeiauteItau, TransferenciaEntraNoLoteDeCredito)
{
    InsereItem(1);
    InsereTransferencia(1);
    const QStringList linhas = GeraComSucesso();
    ASSERT_EQ(linhas.size(), 8);
    // Index 4 is the second segment A, after the two headers and the title's A and B. It carries
    // the transfer's item number.
    EXPECT_EQ(Pos(linhas[4], 74, 93).trimmed(), "8101");
    // 1250.75 of the title and 5000.00 of the transfer, in cents.
    EXPECT_EQ(Pos(linhas[6], 24, 41), "000000000000625075");
}

// A failure while writing is shown with its reason; the payment stays unsent.
TEST_F(LeiauteItau, FalhaNaGravacaoParaARemessa)
{
    // The first item can be written and the second cannot, so the error comes with a file already
    // begun.
    InsereItem(1, kGps);
    InsereItem(2, {{"modalidade_pagamento", "'18'"}});
    janela_.Abre(9001);
    korva::remessa::LeiauteItau leiaute;
    // The writing step is called by itself, since in a full run the item checks would refuse this
    // DARF before a file was opened.
    korva::remessa::ExecucaoRemessa execucao(janela_, senha_, EstadoRemessa());
    // The items have to be loaded before GravaArquivo(), because this test skips the steps of a
    // full run.
    execucao.ReabreItens();
    EXPECT_THROW(execucao.GravaArquivo(leiaute, Caminho(kArquivo)), platform::EAbort);
    ASSERT_FALSE(dialogos_->Texts().isEmpty());
    EXPECT_EQ(dialogos_->Texts().front(), QStringLiteral("Erro na gravação do arquivo ") + Caminho(kArquivo)
                                              + QStringLiteral(":\rDARF Simples sem a receita bruta acumulada."));
    // The error is also left in the run's state, apart from the exception and the dialog.
    EXPECT_EQ(EstadoRemessa().ErroRemessa, 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
}

// With no items there are no lots, and even the file header is not written. The check after
// writing refuses the file, shows its message and returns without an abort.
TEST_F(LeiauteItau, PagamentoSemLotesGravaSoOTrailerEFicaSemEnvio)
{
    InsereItem(1, {{"finalidade_doc", "NULL"}});
    // Removes the item rows just inserted, leaving the payment with nothing to send.
    Executa(QStringLiteral("DELETE FROM korva_fin.item_pagamento_eletronico"));
    GeraItau();
    EXPECT_TRUE(dialogos_->Texts().contains(
        QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
    // The refused file is not left for the bank.
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());

    // What was written and refused: the trailer alone.
    korva::remessa::LeiauteItau leiaute;
    // The full run has removed its file, so the writing step is repeated by itself to look at the
    // content.
    korva::remessa::ExecucaoRemessa execucao(janela_, senha_, EstadoRemessa());
    execucao.ReabreItens();
    execucao.GravaArquivo(leiaute, Caminho(kArquivo));
    // The lines are read before Descarta(), which gives up the file.
    const QList<QByteArray> linhas = EstadoRemessa().ArquivoRemessa.LeLinhas();
    EstadoRemessa().ArquivoRemessa.Descarta();
    ASSERT_EQ(linhas.size(), 1);
    // Bank 341, then zero lots and one record: the trailer counts itself.
    EXPECT_EQ(QString::fromLatin1(linhas[0].left(29)), "34199999         000000000001");
}

// The demo payment of the Itaú account goes out as the host's window sends it.
TEST_F(LeiauteItau, PagamentoDeDemonstracaoEEnviado)
{
    // The fixture's own rows have to go before the demonstration data fills the same tables.
    EsvaziaTabelas();
    PGconn* conexao = korva::test::Connect();
    const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
    // Sorting by name fixes the order of the scripts, so that a later one can build on rows of an
    // earlier one.
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        // A script goes to the server in one call. PQexec returns the result of the last command
        // run and stops at the first that fails, so a single status covers the script.
        PGresult* resultado = PQexec(conexao, arquivo.readAll().constData());
        EXPECT_EQ(PQresultStatus(resultado), PGRES_COMMAND_OK) << nome.toStdString() << PQerrorMessage(conexao);
        PQclear(resultado);
    }
    PQfinish(conexao);
    // Comes after the scripts, so that it replaces the folder they set by the test's own.
    Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '%1'")
                .arg(Diretorio()));

    GeraItau(9341);
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Arquivo ") + Caminho(kArquivo) + QStringLiteral(" gerado !")});
    const QStringList linhas = Linhas(kArquivo);
    ASSERT_EQ(linhas.size(), 38);
    // 8 lots and 38 records, the latter matching the number of lines counted above.
    EXPECT_EQ(Pos(linhas.last(), 18, 29), "000008000038");
}

// Each count and total of the trailers, changed in one digit, is refused by
// the file check with the count or the total message.
TEST_F(LeiauteItau, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    // Positions count from 1 and point at the last digit of a field or at one inside it. The
    // message tells which check must notice: the counts or the totals.
    const struct {
        const char* referencia;
        int linha;  // 1-based; negative: from the end
        int posicao;
        QString mensagem;
    } casos[] = {
        {"itau_credito.rem", 7, 23, kQuantidade},   // lot trailer: records
        {"itau_credito.rem", 7, 41, kTotal},        // lot trailer: total
        {"itau_credito.rem", -1, 23, kQuantidade},  // file trailer: lots
        {"itau_credito.rem", -1, 29, kQuantidade},  // file trailer: records
        {"itau_tributos_pix_boleto.rem", 4, 23, kQuantidade},  // "13": records
        {"itau_tributos_pix_boleto.rem", 4, 56, kTotal},       // "13": repeated total
        {"itau_tributos_pix_boleto.rem", 8, 37, kTotal},      // "17": total
        {"itau_tributos_pix_boleto.rem", 8, 51, kTotal},      // "17": repeated total
        {"itau_tributos_pix_boleto.rem", 8, 79, kTotal},      // "17": total again
        {"itau_tributos_pix_boleto.rem", -2, 41, kTotal},      // "47": total
        {"itau_tributos_pix_boleto.rem", -2, 18, kQuantidade},  // "47": records
        {"itau_tributos_pix_boleto.rem", -1, 28, kQuantidade},
    };
    janela_.Abre(9001);
    for (const auto& caso : casos) {
        QByteArray conteudo = Referencia(caso.referencia);
        QList<QByteArray> linhas = conteudo.split('\n');
        // The file ends in a line feed, so the split leaves an empty piece at the end.
        linhas.removeLast();
        // In the credit file with its 8 lines, -1 becomes index 7, the file trailer, and 7 becomes
        // index 6, the lot trailer.
        const int indice = caso.linha > 0 ? caso.linha - 1 : int(linhas.size()) + caso.linha;
        QByteArray& linha = linhas[indice];
        // Changes this digit and no other: 5 becomes 6, and 9 becomes 8 so that nothing is
        // carried.
        linha[caso.posicao - 1] = linha[caso.posicao - 1] == '9' ? '8' : char(linha[caso.posicao - 1] + 1);
        QFile arquivo(Caminho(kArquivo));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(linhas.join('\n') + '\n');
        arquivo.close();

        // The run's own counts agree with the file as it was written.
        int detalhes = 0;
        int controle = 0;
        // A 3 in position 8 marks a detail record; the other lines count as control. The empty
        // piece after the last line feed adds nothing. The credit file gives 4 and 4.
        for (const QByteArray& l : Referencia(caso.referencia).split('\n'))
            (l.size() > 8 && l[7] == '3' ? detalhes : controle) += l.size() > 8 ? 1 : 0;
        senha_.SetQuantidadeRegistrosGerados(detalhes + controle);
        senha_.SetQuantidadeRegistrosControle(controle);
        // Generated and payable amounts are set equal, so that the altered trailer is the one
        // thing left to refuse.
        senha_.SetValorTotalGerado(100.0);
        senha_.SetValorTotalPagamento(100.0);
        EstadoRemessa().QuantidadeTitulosGerados = detalhes;
        // The round before left this at 1, and the check below must see it set again by this
        // round.
        EstadoRemessa().ErroRemessa = 0;
        EstadoRemessa().ArquivoRemessa.Assign(Caminho(kArquivo));
        dialogos_->ClearShown();
        ValidaArquivoRemessa(janela_, senha_, EstadoRemessa());
        // One message exactly, so a wrong count must not raise the total message too, nor the
        // other way round.
        EXPECT_EQ(dialogos_->Texts(), QStringList{caso.mensagem})
            << caso.referencia << " line " << caso.linha << " position " << caso.posicao;
        EXPECT_EQ(EstadoRemessa().ErroRemessa, 1);
    }
}

// Proves that the trailer rules accept the reference files, without a database or dialogs.
// Otherwise the refusals in the test above could come from the rules and not from the altered
// digit.
TEST(TrailersItau, ArquivosDeReferenciaConferem)
{
    for (const char* nome : {"itau_credito.rem", "itau_tributos_pix_boleto.rem"}) {
        QList<QByteArray> linhas = Referencia(nome).split('\n');
        ASSERT_GT(linhas.size(), 1) << nome;
        linhas.removeLast();
        // Takes off the carriage return that splitting at the line feed leaves on each line.
        for (QByteArray& linha : linhas)
            linha.chop(1);
        // The generic CNAB 240 check gets the Itaú rules as an argument and reports counts and
        // totals separately.
        const auto conferencia = korva::remessa::ConfereTrailersCnab240(linhas, korva::remessa::itau::RegrasLotes());
        EXPECT_TRUE(conferencia.QuantidadesConferem) << nome;
        EXPECT_TRUE(conferencia.TotaisConferem) << nome;
        // A detail record lost from the middle of the file.
        linhas.removeAt(2);
        // Index 2 is the first detail record, after the file and lot headers. Without it the lot
        // trailer's count is one too high.
        EXPECT_FALSE(korva::remessa::ConfereTrailersCnab240(linhas, korva::remessa::itau::RegrasLotes())
                         .QuantidadesConferem)
            << nome;
    }
}

}  // namespace
