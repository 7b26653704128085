// What the readers do with files that are not what they expect, and the
// rules that decide a row, on small files built here.
#include "src/bankfiles/retorno/Campos.h"
#include "tests/bankfiles/retorno/RetornoFixture.h"

#include <QFile>

using namespace korva::retorno;
using platform::ui::mtWarning;

namespace {

const QString kAvisoRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

// --- small CNAB 240 files ----------------------------------------------------

QString Cnab(const QString& banco, QChar tipo, std::map<int, QString> campos = {})
{
    // Keys of the map are positions counted from 1. Bank and record type are written last and
    // replace whatever the caller put at 1 and 8.
    campos[1] = banco;
    campos[8] = QString(tipo);
    return LinhaFixa(240, campos);
}

QString Header(const QString& banco, std::map<int, QString> campos = {})
{
    // try_emplace leaves a value the caller already gave, which is how the remittance case puts
    // "1" at 143 through Arquivo240.
    campos.try_emplace(143, QStringLiteral("2"));  // a return, not a remittance
    return Cnab(banco, u'0', std::move(campos));
}

QString Lote(const QString& banco, const QString& servico = QStringLiteral("20"))
{
    // The "41" at position 12 is what the rows of the batch later show as FORMA_PAGAMENTO.
    return Cnab(banco, u'1', {{10, servico}, {12, QStringLiteral("41")}});
}

// A segment-A detail paying `chave` on 15/06/2024 with the given codes.
QString DetalheA(const QString& banco, const QString& chave, const QString& codigos,
                 std::map<int, QString> campos = {})
{
    // Dates are day, month, year in eight digits, and amounts are digits without a separator. A
    // caller replaces one position at a time, so a bad-input case differs from a good detail in a
    // single field.
    std::map<int, QString> base = {
        {14, QStringLiteral("A")},          {21, QStringLiteral("341")},
        {24, QStringLiteral("01234")},      {30, QStringLiteral("000000012345")},
        {44, QStringLiteral("FORNECEDOR")}, {74, chave},
        {94, QStringLiteral("15062024")},   {120, QStringLiteral("000000000010000")},
        {155, QStringLiteral("15062024")},  {163, QStringLiteral("000000000010000")},
        {231, codigos},
    };
    // Assigning with [] replaces a default or adds a new position; insert would keep the default
    // and silently drop the caller's value.
    for (auto& [posicao, texto] : campos)
        base[posicao] = texto;
    return Cnab(banco, u'3', base);
}

QStringList Trailers(const QString& banco) { return {Cnab(banco, u'5'), Cnab(banco, u'9')}; }

QByteArray Arquivo240(const QString& banco, const QStringList& detalhes, std::map<int, QString> header = {})
{
    return ArquivoDeLinhas(QStringList{Header(banco, std::move(header)), Lote(banco)} + detalhes + Trailers(banco));
}

// --- 500 and 400-position files ---------------------------------------------

QString PagFor(std::map<int, QString> campos)
{
    // Here dates run year, month, day, so "20240615" at 266 becomes 15/06/2024. An amount takes
    // two fields, such as 195 and 203, with the last two digits apart. No payment key or result
    // code is set: callers add the key at 120 or 121 and the codes from 279 on.
    std::map<int, QString> base = {
        {1, QStringLiteral("1")},          {96, QStringLiteral("237")},
        {105, QStringLiteral("0000000000001")},
        {166, QStringLiteral("20240610")}, {195, QStringLiteral("00000100")},
        {203, QStringLiteral("00")},       {205, QStringLiteral("0000000000100")},
        {218, QStringLiteral("00")},       {250, QStringLiteral("01")},
        {264, QStringLiteral("01")},       {266, QStringLiteral("20240615")},
    };
    for (auto& [posicao, texto] : campos)
        base[posicao] = texto;
    return LinhaFixa(500, base);
}

QString HeaderPagFor(const QString& tipoArquivo = QStringLiteral("2"))
{
    // Position 68 holds the file kind: "1" for a scheduling confirmation, "2" for a payment
    // confirmation. Position 106 tells a return ("1") from a remittance ("0").
    return LinhaFixa(500, {{1, QStringLiteral("0")}, {68, tipoArquivo}, {106, QStringLiteral("1")}});
}

QString Safra(std::map<int, QString> campos)
{
    // The defaults describe a "D" record of form "L" with code "00"; the date at 385 has a
    // two-digit year. The payment number at 39 is left to the caller, as are the fields of a "T"
    // record.
    std::map<int, QString> base = {
        {1, QStringLiteral("1")}, {38, QStringLiteral("D")}, {108, QStringLiteral("L")},
        {109, QStringLiteral("00")}, {153, QStringLiteral("0000000000100")},
        {218, QStringLiteral("0000000000100")}, {385, QStringLiteral("150624")},
    };
    for (auto& [posicao, texto] : campos)
        base[posicao] = texto;
    return LinhaFixa(400, base);
}

QString HeaderSafra(const QString& tipo = QStringLiteral("2"))
{
    // Position 2 separates a return ("2") from a remittance ("1").
    return LinhaFixa(400, {{1, QStringLiteral("0")}, {2, tipo}});
}

// Holds the snapshot that refusal tests compare against. A test calls LeituraAnterior before the
// bad file and EsperaJanelaIntacta after it.
class Falhas : public RetornoFixture {
protected:
    // A previous reading, so that a refused file visibly changes nothing.
    void LeituraAnterior()
    {
        // The sample must leave exactly three rows, so that a reader which clears the dataset
        // before checking its file is caught. The window's values are set after this reading,
        // since the reading itself may change them.
        LeAmostra(ProcessarRetornoBradescoCNAB240, QStringLiteral("bradesco_cnab240.ret"));
        anteriores_ = Linhas();
        // ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_EQ(anteriores_.size(), 3);
        janela_.legenda = QStringLiteral("antes");
        janela_.processaHabilitado = true;
        janela_.confirmacaoAgendamento = 7;
    }

    void EsperaJanelaIntacta()
    {
        // Rows, caption, button and file kind are all compared, because a reader that fails
        // halfway could have touched any one of them.
        EXPECT_EQ(Linhas(), anteriores_);
        EXPECT_EQ(janela_.legenda, QStringLiteral("antes"));
        EXPECT_TRUE(janela_.processaHabilitado);
        EXPECT_EQ(janela_.confirmacaoAgendamento, 7);
    }

    QStringList anteriores_;
};

// --- refusals ----------------------------------------------------------------

TEST_F(Falhas, AFileOfAnotherBankIsRefusedAndChangesNothing)
{
    LeituraAnterior();
    // The reader expects bank 237 and the sample's header says 341. This kind of mismatch ends in
    // one warning dialog, not in an exception.
    LeAmostra(ProcessarRetornoBradescoCNAB240, QStringLiteral("itau.ret"));
    ASSERT_EQ(dialogos_->Shown().size(), 1u);
    EXPECT_EQ(dialogos_->Shown()[0].type, mtWarning);
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Atenção! O arquivo não é um retorno do banco 237: o cabeçalho é do banco 341.")});
    EsperaJanelaIntacta();
}

TEST_F(Falhas, EveryReaderRefusesAFileOfAnotherLayoutOrBank)
{
    struct Caso {
        const char* nome;
        Processador processa;
        const char* amostra;
    };
    // The pairs cover a wrong bank within the same layout (Real given Itau) and a wrong layout
    // altogether (PagFor given Safra). The earlier reading is done once, before the loop: each
    // refusal must leave it as it was, so it also serves the next case.
    const Caso casos[] = {
        {"Real, Itau file", ProcessarRetornoReal, "itau.ret"},
        {"Itau, Santander file", ProcessarRetornoItau, "santander.ret"},
        {"Santander, HSBC file", ProcessarRetornoSantander, "hsbc.ret"},
        {"HSBC, Real file", ProcessarRetornoHSBC, "real.ret"},
        {"CNAB 240, PagFor file", ProcessarRetornoCNAB240, "pagfor.ret"},
        {"PagFor, CNAB 240 file", ProcessarRetornoBradesco, "cnab240.ret"},
        {"PagFor, Safra file", ProcessarRetornoBradesco, "safra.ret"},
        {"Safra, CNAB 240 file", ProcessarRetornoSafra, "itau.ret"},
        {"Unibanco, CNAB 240 file", ProcessarRetornoUnibanco, "itau.ret"},
    };
    LeituraAnterior();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Shown dialogs accumulate, so without clearing them the count of one would fail from the
        // second case on.
        dialogos_->ClearShown();
        LeAmostra(caso.processa, QString::fromLatin1(caso.amostra));
        ASSERT_EQ(dialogos_->Shown().size(), 1u);
        // Only the shared opening is compared, as the rest of the text depends on which check
        // refused the file.
        EXPECT_TRUE(dialogos_->Texts()[0].startsWith(QStringLiteral("Atenção! O arquivo n")))
            << dialogos_->Texts()[0].toStdString();
        EsperaJanelaIntacta();
    }
}

// A header that fits the layout but for blanks after it: the first record of
// another length refuses the file.
TEST_F(Falhas, ALongerLayoutWithABlankHeaderIsRefusedAtItsFirstRecord)
{
    LeituraAnterior();
    try {
        LeAmostra(ProcessarRetornoSafra, QStringLiteral("unibanco.ret"));
        // Without this line a reader that accepted the file would pass the message check
        // unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const ErroArquivoRetorno& erro) {
        EXPECT_EQ(erro.Message(), QStringLiteral("Arquivo de retorno, linha 2: o registro tem 500 posições; "
                                                 "o layout do banco 422 tem 400."));
    }
    EsperaJanelaIntacta();
}

TEST_F(Falhas, ARemittanceFileIsRefused)
{
    struct Caso {
        const char* nome;
        Processador processa;
        QByteArray arquivo;
    };
    // Each layout marks a remittance at its own position: 143, 106 and 2. In the PagFor case
    // position 68 keeps the valid kind "2", so the mark at 106 alone must cause the refusal. All
    // three files carry a detail after the header, which must not become a row.
    const Caso casos[] = {
        {"Santander", ProcessarRetornoSantander,
         Arquivo240(QStringLiteral("033"), {DetalheA(QStringLiteral("033"), QStringLiteral("1001"), QStringLiteral("00"))},
                    {{143, QStringLiteral("1")}})},
        {"PagFor", ProcessarRetornoBradesco,
         ArquivoDeLinhas({LinhaFixa(500, {{1, QStringLiteral("0")}, {68, QStringLiteral("2")}, {106, QStringLiteral("0")}}),
                          PagFor({{120, QStringLiteral("D")}, {121, QStringLiteral("000000000001001")}})})},
        {"Safra", ProcessarRetornoSafra,
         ArquivoDeLinhas({HeaderSafra(QStringLiteral("1")), Safra({{39, QStringLiteral("1001")}})})},
    };
    LeituraAnterior();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos_->ClearShown();
        LeBytes(caso.processa, caso.arquivo);
        EXPECT_EQ(dialogos_->Texts(), QStringList{kAvisoRemessa});
        EsperaJanelaIntacta();
    }
}

// --- bad input -----------------------------------------------------------------

TEST_F(Falhas, ABadFileRaisesNamingTheLineAndChangesNothing)
{
    const QString b = QStringLiteral("237");
    // A detail without errors, used as the base for the long line and as the good line ahead of a
    // bad one.
    const QString bom = DetalheA(b, QStringLiteral("1001"), QStringLiteral("00"));
    struct Caso {
        const char* nome;
        Processador processa;
        QByteArray arquivo;
        QString mensagem;
    };
    const Caso casos[] = {
        {"long line", ProcessarRetornoBradescoCNAB240, Arquivo240(b, {bom + QStringLiteral("XYZ")}),
         QStringLiteral("Arquivo de retorno, linha 3: o registro tem 243 posições; o layout CNAB 240 tem 240.")},
        {"unknown record type", ProcessarRetornoBradescoCNAB240, Arquivo240(b, {Cnab(b, u'7')}),
         QStringLiteral("Arquivo de retorno, linha 3: tipo de registro \"7\" (posição 8) desconhecido.")},
        {"amount with letters", ProcessarRetornoBradescoCNAB240,
         Arquivo240(b, {bom, DetalheA(b, QStringLiteral("1002"), QStringLiteral("00"),
                                      {{163, QStringLiteral("0000000001O0000")}})}),
         QStringLiteral("Arquivo de retorno, linha 4: Valor \"0000000001O0000\" (posições 163 a 177) não é numérico.")},
        {"payment date of an accepted line", ProcessarRetornoBradescoCNAB240,
         Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("00"), {{155, QStringLiteral("32062024")}})}),
         QStringLiteral("Arquivo de retorno, linha 3: Data \"32062024\" (posições 155 a 162) inválida.")},
        {"account with letters", ProcessarRetornoCNAB240,
         Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("00"), {{30, QStringLiteral("00000001234X")}})}),
         QStringLiteral("Arquivo de retorno, linha 3: Número \"00000001234X\" (posições 30 a 41) não é numérico.")},
        {"HSBC file kind", ProcessarRetornoHSBC,
         Arquivo240(QStringLiteral("399"), {}, {{181, QStringLiteral("X")}}),
         QStringLiteral("Arquivo de retorno, linha 1: \"X\" (posição 181) não é um dígito.")},
        {"PagFor file kind", ProcessarRetornoBradesco, ArquivoDeLinhas({HeaderPagFor(QStringLiteral(" "))}),
         QStringLiteral("Arquivo de retorno, linha 1: \" \" (posição 68) não é um dígito.")},
        {"PagFor unknown record type", ProcessarRetornoBradesco,
         ArquivoDeLinhas({HeaderPagFor(), PagFor({{1, QStringLiteral("5")}})}),
         QStringLiteral("Arquivo de retorno, linha 2: tipo de registro \"5\" (posição 1) desconhecido.")},
        {"PagFor amount", ProcessarRetornoBradesco,
         ArquivoDeLinhas({HeaderPagFor(), PagFor({{120, QStringLiteral("D")}, {121, QStringLiteral("000000000001001")},
                                                  {203, QStringLiteral("5X")}})}),
         QStringLiteral("Arquivo de retorno, linha 2: Valor \"5X\" (posições 203 a 204) não é numérico.")},
        {"Safra long line", ProcessarRetornoSafra,
         ArquivoDeLinhas({HeaderSafra(), Safra({{39, QStringLiteral("1001")}}) + QStringLiteral("XY")}),
         QStringLiteral("Arquivo de retorno, linha 2: o registro tem 402 posições; o layout do banco 422 tem 400.")},
        {"Safra amount", ProcessarRetornoSafra,
         ArquivoDeLinhas({HeaderSafra(), Safra({{39, QStringLiteral("1001")}, {218, QStringLiteral("00000000001-0")}})}),
         QStringLiteral("Arquivo de retorno, linha 2: Valor \"00000000001-0\" (posições 218 a 230) não é numérico.")},
        {"Unibanco short line", ProcessarRetornoUnibanco,
         ArquivoDeLinhas({LinhaFixa(500, {{1, QStringLiteral("0")}}),
                          LinhaFixa(300, {{1, QStringLiteral("2")}, {65, QStringLiteral("1")}})}),
         QStringLiteral("Arquivo de retorno, linha 2: o registro tem 300 posições; faltam campos até a posição 403.")},
        {"Unibanco unknown record type", ProcessarRetornoUnibanco,
         ArquivoDeLinhas({LinhaFixa(500, {{1, QStringLiteral("0")}}), LinhaFixa(500, {{1, QStringLiteral("4")}})}),
         QStringLiteral("Arquivo de retorno, linha 2: tipo de registro \"4\" (posição 1) desconhecido.")},
        // A zero byte would cut the keys sent to the server.
        {"zero byte in a tracking code", ProcessarRetornoBradesco,
         ArquivoDeLinhas({HeaderPagFor(), PagFor({{120, QStringLiteral("RASTRO") + QChar(0) + QStringLiteral("23")},
                                                  {264, QStringLiteral("30")}})}),
         QStringLiteral("Arquivo de retorno, linha 2: caractere de controle (código 0) na posição 126.")},
        {"escape in a CNAB 240 name", ProcessarRetornoCNAB240,
         Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("00"), {{44, QStringLiteral("FOR\x1bN")}})}),
         QStringLiteral("Arquivo de retorno, linha 3: caractere de controle (código 27) na posição 47.")},
        {"empty PagFor file", ProcessarRetornoBradesco, QByteArray(),
         QStringLiteral("O arquivo de retorno está vazio: falta o cabeçalho.")},
        {"empty HSBC file", ProcessarRetornoHSBC, QByteArray(),
         QStringLiteral("O arquivo de retorno está vazio: falta o cabeçalho.")},
    };
    LeituraAnterior();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        try {
            LeBytes(caso.processa, caso.arquivo);
            ADD_FAILURE() << "no exception";
        } catch (const ErroArquivoRetorno& erro) {
            // Converted to std::string so that a failure prints readable text.
            EXPECT_EQ(erro.Message().toStdString(), caso.mensagem.toStdString());
        }
        // Malformed content is raised and not also shown; dialogs are for files refused by their
        // header.
        EXPECT_TRUE(dialogos_->Shown().empty());
        EsperaJanelaIntacta();
    }
}

TEST_F(Falhas, ADatabaseFailureIsReportedNotTakenForNoMatch)
{
    LeituraAnterior();
    // Renaming the table makes the item query fail instead of finding nothing. A reader that took
    // the error for an empty result would skip the rows and end normally, with no exception to
    // expect.
    Executa(QStringLiteral("ALTER TABLE korva_fin.item_pagamento_eletronico RENAME TO item_renomeado"));
    EXPECT_THROW(LeAmostra(ProcessarRetornoCNAB240, QStringLiteral("cnab240.ret")), platform::EDatabaseError);
    EsperaJanelaIntacta();
}

TEST_F(Falhas, AFileThatCannotBeOpenedChangesNothing)
{
    LeituraAnterior();
    // The path lies in the fixture's folder but no such file was written, so opening fails before
    // there is any content to judge.
    EXPECT_THROW(Le(ProcessarRetornoCNAB240, pasta_.filePath(QStringLiteral("nao_existe.ret"))), platform::Exception);
    EsperaJanelaIntacta();
}

TEST_F(Falhas, AReaderHandedNoWindowRaises)
{
    korva::host::TF_Processar_Retorno* nenhuma = nullptr;
    // The null pointer must be noticed and raised as the platform's exception, before the reader
    // touches any member of the window.
    EXPECT_THROW(ProcessarRetornoSafra(nenhuma), platform::Exception);
}

// --- empty and near-empty files -------------------------------------------------

TEST_F(RetornoFixture, AnEmptyFileGivesNoRows)
{
    struct Caso {
        const char* nome;
        Processador processa;
        int confirmacaoAgendamento;
        QString legenda;
        bool processaHabilitado;
    };
    const QString pagamentos = QStringLiteral("Confirmação de Pagamentos");
    const QString inicial = QStringLiteral("inicial");
    // The expected values tell what each reader writes when there is no header. A 5 or "inicial"
    // means the reader left that member alone, so Unibanco and Safra change neither kind nor
    // caption, while Itau and Santander set the kind to 1 and keep the caption. PagFor and HSBC
    // are absent because they raise on an empty file.
    const Caso casos[] = {
        {"CNAB240", ProcessarRetornoCNAB240, 0, pagamentos, true},
        {"BradescoCNAB240", ProcessarRetornoBradescoCNAB240, 0, pagamentos, true},
        {"Real", ProcessarRetornoReal, 0, pagamentos, true},
        {"Itau", ProcessarRetornoItau, 1, inicial, false},
        {"Santander", ProcessarRetornoSantander, 1, inicial, false},
        {"Unibanco", ProcessarRetornoUnibanco, 5, inicial, true},
        {"Safra", ProcessarRetornoSafra, 5, inicial, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rows are loaded first so that an empty dataset afterwards proves the reader cleared it.
        LeAmostra(ProcessarRetornoCNAB240, QStringLiteral("cnab240.ret"));
        janela_.confirmacaoAgendamento = 5;
        janela_.legenda = inicial;
        // Starting from the opposite of the expected value shows that the reader itself sets the
        // button.
        janela_.processaHabilitado = !caso.processaHabilitado;
        LeBytes(caso.processa, QByteArray());
        EXPECT_TRUE(Linhas().isEmpty());
        EXPECT_EQ(janela_.confirmacaoAgendamento, caso.confirmacaoAgendamento);
        EXPECT_EQ(janela_.legenda, caso.legenda);
        EXPECT_EQ(janela_.processaHabilitado, caso.processaHabilitado);
    }
}

TEST_F(RetornoFixture, AFileWithOnlyHeadersAndTrailersGivesNoRows)
{
    // With no details the file still has four lines: file header, batch header and their two
    // trailers.
    LeBytes(ProcessarRetornoItau, Arquivo240(QStringLiteral("341"), {}));
    EXPECT_TRUE(Linhas().isEmpty());
    LeBytes(ProcessarRetornoBradesco, ArquivoDeLinhas({HeaderPagFor(), LinhaFixa(500, {{1, QStringLiteral("9")}})}));
    EXPECT_TRUE(Linhas().isEmpty());
    LeBytes(ProcessarRetornoSafra, ArquivoDeLinhas({HeaderSafra(), LinhaFixa(400, {{1, QStringLiteral("9")}})}));
    EXPECT_TRUE(Linhas().isEmpty());
}

// --- the last line ---------------------------------------------------------------

TEST_F(RetornoFixture, PagForAndSafraReadTheLastDetailWithoutTrailer)
{
    // The detail is the last record, so a reader that handled a line only on reaching the next one
    // would lose it.
    const QByteArray pagfor = ArquivoDeLinhas(
        {HeaderPagFor(), PagFor({{120, QStringLiteral("D")}, {121, QStringLiteral("000000000001001")},
                                 {279, QStringLiteral("BW")}})});
    LeBytes(ProcessarRetornoBradesco, pagfor.chopped(2));  // no final line break either
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), QStringList{QStringLiteral("OK")});

    // This file has no trailer either, but does keep its final line break.
    LeBytes(ProcessarRetornoSafra, ArquivoDeLinhas({HeaderSafra(), Safra({{39, QStringLiteral("1001")}})}));
    EXPECT_EQ(Coluna(QStringLiteral("NUMERO_PAGAMENTO")), QStringList{QStringLiteral("1001")});
}

TEST_F(RetornoFixture, TheTrailerIsNeverADetail)
{
    // A trailer whose positions would match an item.
    LeBytes(ProcessarRetornoSafra,
            ArquivoDeLinhas({HeaderSafra(), Safra({{39, QStringLiteral("1001")}}),
                             Safra({{1, QStringLiteral("9")}, {39, QStringLiteral("1002")}})}));
    EXPECT_EQ(Coluna(QStringLiteral("NUMERO_PAGAMENTO")), QStringList{QStringLiteral("1001")});
}

// --- decisions -----------------------------------------------------------------

TEST_F(RetornoFixture, GenericReaderJudgesOnlyTheFirstCode)
{
    const QString b = QStringLiteral("001");
    // The details differ in one respect each: code BD, code 00, a refusal followed by 00, a zeroed
    // payment date, a key that gives no row, and a plain payment.
    LeBytes(ProcessarRetornoCNAB240,
            Arquivo240(b, {
                              DetalheA(b, QStringLiteral("1001"), QStringLiteral("BD")),
                              DetalheA(b, QStringLiteral("1002"), QStringLiteral("0000")),
                              DetalheA(b, QStringLiteral("1004"), QStringLiteral("AB00")),
                              DetalheA(b, QStringLiteral("1005"), QStringLiteral("00"), {{155, QStringLiteral("00000000")}}),
                              DetalheA(b, QStringLiteral("1003"), QStringLiteral("00")),
                              DetalheA(b, QStringLiteral("1006"), QStringLiteral("00")),
                          }));
    // Numbers follow the details, not the rows: the fifth detail, key 1003, gives no row but uses
    // up 5, so the last row is 6.
    EXPECT_EQ(Coluna(QStringLiteral("ID")), (QStringList{"1", "2", "3", "4", "6"}));
    // "AB00" is refused on AB although 00 follows. The fourth detail has code 00 but a date of
    // zeros, which leaves it undecided: the status, the scheduling flag and the payment date all
    // stay blank.
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"OK", "OK", "REJEITADO", "", "OK"}));
    EXPECT_EQ(Coluna(QStringLiteral("AGENDAMENTO")), (QStringList{"1", "0", "0", "", "0"}));
    EXPECT_EQ(Coluna(QStringLiteral("DATA_PAGAMENTO")),
              (QStringList{"15/06/2024", "15/06/2024", "", "", "15/06/2024"}));
}

TEST_F(RetornoFixture, ADetailBeforeAnyBatchHeaderHasNoFormOfEntry)
{
    const QString b = QStringLiteral("001");
    // The first detail stands ahead of the batch header on purpose. Its row is still made, with an
    // empty form, and the 41 applies from the batch header on, not backwards.
    LeBytes(ProcessarRetornoCNAB240,
            ArquivoDeLinhas(QStringList{Header(b), DetalheA(b, QStringLiteral("1001"), QStringLiteral("00")), Lote(b),
                                        DetalheA(b, QStringLiteral("1002"), QStringLiteral("00"))} +
                            Trailers(b)));
    EXPECT_EQ(Coluna(QStringLiteral("FORMA_PAGAMENTO")), (QStringList{"", "41"}));
}

// A boleto answered by its J record and a J-52 supplement: the readers that
// look the supplement up use up a line number on it.
TEST_F(RetornoFixture, WhoLooksTheJ52SupplementUp)
{
    // Both records are segment J and share the key position 183. They differ at 18, where the
    // supplement has "52" and the payment has its barcode; the other payment fields are filled for
    // the payment alone.
    auto j = [](const QString& banco, const QString& chave, bool j52) {
        std::map<int, QString> campos = {{14, QStringLiteral("J")}, {183, chave}, {231, QStringLiteral("00")}};
        if (j52) {
            campos[18] = QStringLiteral("52");
        } else {
            campos[18] = QStringLiteral("34191000000000100001");
            campos[62] = QStringLiteral("BOLETO");
            campos[92] = QStringLiteral("10062024");
            campos[100] = QStringLiteral("000000000010000");
            campos[145] = QStringLiteral("15062024");
            campos[153] = QStringLiteral("000000000010000");
        }
        return Cnab(banco, u'3', campos);
    };
    // Line numbers reveal how each reader treats the supplement. With ids 1 and 2 it was passed
    // over before numbering; with 1 and 3 it was numbered, looked up under key 9999 and dropped
    // for want of an item.
    const struct {
        const char* nome;
        Processador processa;
        const char* banco;
        QStringList ids;
    } casos[] = {
        {"CNAB240", ProcessarRetornoCNAB240, "001", {"1", "2"}},
        {"BradescoCNAB240", ProcessarRetornoBradescoCNAB240, "237", {"1", "2"}},
        {"Santander", ProcessarRetornoSantander, "033", {"1", "2"}},
        {"Real", ProcessarRetornoReal, "356", {"1", "3"}},
        {"Itau", ProcessarRetornoItau, "341", {"1", "3"}},
        {"HSBC", ProcessarRetornoHSBC, "399", {"1", "3"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString b = QString::fromLatin1(caso.banco);
        // Position 181 is there for the HSBC reader, which demands a digit at that place; the same
        // header serves the other banks.
        LeBytes(caso.processa,
                Arquivo240(b,
                           {j(b, QStringLiteral("1001"), false), j(b, QStringLiteral("9999"), true),
                            DetalheA(b, QStringLiteral("1002"), QStringLiteral("00"))},
                           {{181, QStringLiteral("0")}}));
        EXPECT_EQ(Coluna(QStringLiteral("ID")), caso.ids);
        // Titles are the same for all six readers: the supplement never becomes a row of its own.
        EXPECT_EQ(Coluna(QStringLiteral("NUMERO_TITULO")), (QStringList{"5001", "5002"}));
    }
}

TEST_F(RetornoFixture, ItauSchedulingConfirmationNeedsProcessingOnlyForRefusals)
{
    const QString b = QStringLiteral("341");
    // The second detail has blanks for its first code and BD for its second, and still counts as
    // scheduled: a blank code does not end the search.
    LeBytes(ProcessarRetornoItau, Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("BD")),
                                                 DetalheA(b, QStringLiteral("1002"), QStringLiteral("  BD"))}));
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"OK", "OK"}));
    EXPECT_EQ(janela_.confirmacaoAgendamento, 1);
    EXPECT_EQ(janela_.legenda, QStringLiteral("Confirmação de Agendamento"));
    // Everything was accepted as scheduled, so nothing is left to process and the button stays
    // off.
    EXPECT_FALSE(janela_.processaHabilitado);

    // One refusal, XX, is enough to turn the button on, while the file kind remains 1.
    LeBytes(ProcessarRetornoItau, Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("BD")),
                                                 DetalheA(b, QStringLiteral("1002"), QStringLiteral("XX"))}));
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"OK", "REJEITADO"}));
    EXPECT_EQ(janela_.confirmacaoAgendamento, 1);
    EXPECT_TRUE(janela_.processaHabilitado);
}

TEST_F(RetornoFixture, SantanderWithoutPaidLinesRefusesEverything)
{
    const QString b = QStringLiteral("033");
    // Set to true beforehand, so that the false expected below must come from the reader.
    janela_.processaHabilitado = true;
    LeBytes(ProcessarRetornoSantander, Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("BD")),
                                                      DetalheA(b, QStringLiteral("1002"), QStringLiteral("AB"))}));
    // BD, which the Itau reader accepts as a scheduling, is a refusal here since no line of the
    // file is paid.
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"REJEITADO", "REJEITADO"}));
    EXPECT_EQ(janela_.confirmacaoAgendamento, 1);
    // The button stays off even though there are refusals, the reverse of the Itau rule.
    EXPECT_FALSE(janela_.processaHabilitado);
}

TEST_F(RetornoFixture, HsbcConsistencyFileAcceptsSchedulings)
{
    const QString b = QStringLiteral("399");
    // The "1" at position 181 makes this a consistency file; a "0" there is used by the tests that
    // read ordinary HSBC payments.
    const std::map<int, QString> consistencia = {{181, QStringLiteral("1")}};
    LeBytes(ProcessarRetornoHSBC, Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("BD")),
                                                 DetalheA(b, QStringLiteral("1002"), QStringLiteral("BD"))},
                                             consistencia));
    // In a consistency file BD means accepted, and with no refusal there is nothing to process.
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"OK", "OK"}));
    EXPECT_EQ(janela_.legenda, QStringLiteral("Consistência de Arquivo"));
    EXPECT_EQ(janela_.confirmacaoAgendamento, 1);
    EXPECT_FALSE(janela_.processaHabilitado);

    LeBytes(ProcessarRetornoHSBC, Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("BD")),
                                                 DetalheA(b, QStringLiteral("1002"), QStringLiteral("00"))},
                                             consistencia));
    // The payment code 00 is refused in this kind of file, and that one refusal turns the button
    // on.
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"OK", "REJEITADO"}));
    EXPECT_TRUE(janela_.processaHabilitado);
}

TEST_F(RetornoFixture, PagForPaymentConfirmationAcceptsOnlyPaymentCodes)
{
    // Keys are given as four digits here and as fifteen with leading zeros elsewhere; both find
    // the item.
    auto detalhe = [](const char* chave, const char* codigos) {
        return PagFor({{120, QStringLiteral("D")}, {121, QString::fromLatin1(chave)},
                       {279, QString::fromLatin1(codigos)}});
    };
    LeBytes(ProcessarRetornoBradesco,
            ArquivoDeLinhas({HeaderPagFor(QStringLiteral("2")), detalhe("1001", "BD"), detalhe("1002", "  BW"),
                             detalhe("1004", "HF"), LinhaFixa(500, {{1, QStringLiteral("9")}})}));
    // BD confirms a scheduling, so a payment confirmation refuses it. BW is accepted although it
    // follows a blank first code, and HF is accepted as well.
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"REJEITADO", "OK", "OK"}));
    EXPECT_EQ(janela_.legenda, QStringLiteral("Confirmação de Pagamentos"));
    // The kind matches the "2" in the header's position 68.
    EXPECT_EQ(janela_.confirmacaoAgendamento, 2);
    EXPECT_TRUE(janela_.processaHabilitado);
}

TEST_F(RetornoFixture, PagForTrackingCodeOfNoModalityGivesNoRow)
{
    // With "30" at 264, position 120 holds a tracking code instead of a "D" and a title number.
    // The first code belongs to no modality, the second to 7030.
    LeBytes(ProcessarRetornoBradesco,
            ArquivoDeLinhas({HeaderPagFor(QStringLiteral("2")),
                             PagFor({{120, QStringLiteral("RASTRO000")}, {264, QStringLiteral("30")},
                                     {279, QStringLiteral("BW")}}),
                             PagFor({{120, QStringLiteral("RASTRO123")}, {264, QStringLiteral("30")},
                                     {279, QStringLiteral("BW")}}),
                             LinhaFixa(500, {{1, QStringLiteral("9")}})}));
    // The unmatched record takes number 1 without giving a row, so the row that remains has ID 2.
    EXPECT_EQ(Coluna(QStringLiteral("ID")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(Coluna(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")), QStringList{QStringLiteral("7030")});
    // Its payment number comes from the window's own lookup of the modality.
    EXPECT_EQ(Coluna(QStringLiteral("NUMERO_PAGAMENTO")), QStringList{QStringLiteral("1030")});
}

TEST_F(RetornoFixture, PagForSchedulingConfirmationAllScheduledNeedsNoProcessing)
{
    // The second detail leaves 279 empty and puts HA at 287, the fifth of the two-character codes
    // (279, 281, 283, 285, 287). It counts as scheduled, so the reader looks past the blank ones.
    LeBytes(ProcessarRetornoBradesco,
            ArquivoDeLinhas({HeaderPagFor(QStringLiteral("1")),
                             PagFor({{120, QStringLiteral("D")}, {121, QStringLiteral("1001")}, {279, QStringLiteral("BD")}}),
                             PagFor({{120, QStringLiteral("D")}, {121, QStringLiteral("1002")}, {287, QStringLiteral("HA")}}),
                             LinhaFixa(500, {{1, QStringLiteral("9")}})}));
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"OK", "OK"}));
    EXPECT_EQ(Coluna(QStringLiteral("DATA_PAGAMENTO")), (QStringList{"15/06/2024", "15/06/2024"}));
    // Both lines are scheduled and none refused, so the button is off.
    EXPECT_FALSE(janela_.processaHabilitado);
}

TEST_F(RetornoFixture, SafraLookupRules)
{
    // Five details in this order use up the numbers 1 to 5. The record type "T" takes its number
    // from 121 instead of 39.
    LeBytes(ProcessarRetornoSafra,
            ArquivoDeLinhas({HeaderSafra(),
                             // form "A": never looked up
                             Safra({{39, QStringLiteral("1001")}, {108, QStringLiteral("A")}}),
                             // form "K" with code "11": never looked up
                             Safra({{39, QStringLiteral("1002")}, {108, QStringLiteral("K")}, {109, QStringLiteral("11")}}),
                             // a payment number that is no number counts as 0
                             Safra({{39, QStringLiteral("10O4")}}),
                             // another form: no values, no decision
                             Safra({{39, QStringLiteral("1005")}, {108, QStringLiteral("X")}}),
                             Safra({{38, QStringLiteral("T")}, {121, QStringLiteral("2002")}}),
                             LinhaFixa(400, {{1, QStringLiteral("9")}})}));
    // One row comes out. "10O4" has a letter O, so it is looked up as 0 and finds nothing, and the
    // "T" record gives no row either. Item 1005 is found, but form "X" leaves the amounts at 0.00
    // although the record carries digits in both amount fields, and no SITUACAO is written.
    EXPECT_EQ(Linhas(), QStringList{QStringLiteral(
                            "ID=4; NUMERO_PAGAMENTO=1005; VALOR_DOCUMENTO=0.00; VALOR_PAGAMENTO=0.00; "
                            "TIPO_DOCUMENTO=0; FORMA_PAGAMENTO=0; IR1=00; IR2=00; IR3=00; IR4=00; IR5=00; TIPO=D; "
                            "ID_TITULO_PAGAR_MODALIDADE=7005")});
}

TEST_F(RetornoFixture, SafraButtonFollowsTheWindowsFileKind)
{
    // The Safra reader takes the file kind from the window and does not write it, so the test has
    // to set it before reading.
    janela_.confirmacaoAgendamento = 1;
    janela_.processaHabilitado = true;
    LeBytes(ProcessarRetornoSafra, ArquivoDeLinhas({HeaderSafra(), Safra({{39, QStringLiteral("1001")}})}));
    // The button was on and the line is a payment; the window's kind of 1 is what turns it off.
    EXPECT_FALSE(janela_.processaHabilitado);
    EXPECT_EQ(janela_.confirmacaoAgendamento, 1);
}

TEST_F(RetornoFixture, UnibancoTaxPaymentWithoutDecisionDate)
{
    // Position 65 decides where the key is read: the tax record, "6", has it at 357, and the
    // other, "1", at 79. The tax record's date at 351 is all zeros, while the second has a date
    // and the code XX at 384.
    LeBytes(ProcessarRetornoUnibanco,
            ArquivoDeLinhas({LinhaFixa(500, {{1, QStringLiteral("0")}}),
                             LinhaFixa(500, {{1, QStringLiteral("2")}, {13, QStringLiteral("RECEITA")},
                                             {65, QStringLiteral("6")}, {66, QStringLiteral("0000000000100")},
                                             {334, QStringLiteral("1")}, {351, QStringLiteral("000000")},
                                             {357, QStringLiteral("1001")}, {376, QStringLiteral("52")}}),
                             LinhaFixa(500, {{1, QStringLiteral("2")}, {65, QStringLiteral("1")},
                                             {66, QStringLiteral("0000000000100")}, {79, QStringLiteral("1002")},
                                             {351, QStringLiteral("150624")}, {376, QStringLiteral("52")},
                                             {384, QStringLiteral("XX")}})}));
    // Without a date the tax payment is left undecided instead of refused; the second line is
    // refused for its code.
    EXPECT_EQ(Coluna(QStringLiteral("SITUACAO")), (QStringList{"", "REJEITADO"}));
    // A tax row shows the text from position 13 where other rows show branch and account. Those
    // fields are blank in the second record, so only the separators remain.
    EXPECT_EQ(Coluna(QStringLiteral("CAMPO_TOTAL")), (QStringList{"409/DARF/RECEITA", "/-/-"}));
    EXPECT_EQ(Coluna(QStringLiteral("PROCESSAR")), (QStringList{"1", "1"}));
}

// Columns a reader does not write keep what the host's new record holds.
TEST_F(RetornoFixture, UnwrittenColumnsKeepTheNewRecordsValues)
{
    // The handler runs as each record is created, before the reader fills it, so a "?" that
    // survives marks a column the reader did not write. It stays installed for both readings
    // below.
    janela_.Retorno().OnNewRecord = [](platform::db::DataSet& retorno) {
        for (const char* coluna : {"DIGITO_AGENCIA", "IR2", "CGC"})
            retorno.FieldByName(QLatin1String(coluna))->SetAsString(QStringLiteral("?"));
    };
    const QString b = QStringLiteral("399");
    LeBytes(ProcessarRetornoHSBC, Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("00AA"))},
                                             {{181, QStringLiteral("0")}}));
    EXPECT_EQ(Coluna(QStringLiteral("DIGITO_AGENCIA")), QStringList{QStringLiteral("?")});
    EXPECT_EQ(Coluna(QStringLiteral("IR2")), QStringList{QStringLiteral("?")});
    // The text is composed from the row's columns, so the "?" left in DIGITO_AGENCIA appears
    // between branch and account. The account loses its leading zeros: 000000012345 becomes 12345.
    EXPECT_EQ(Coluna(QStringLiteral("CAMPO_TOTAL")), QStringList{QStringLiteral("341/01234-?/12345-")});

    LeBytes(ProcessarRetornoCNAB240, Arquivo240(b, {DetalheA(b, QStringLiteral("1001"), QStringLiteral("00AA"))}));
    // The generic reader does write this column, with an empty text, so the handler's value is
    // gone.
    EXPECT_EQ(Coluna(QStringLiteral("DIGITO_AGENCIA")), QStringList{QString()});
    // The codes "00AA" are split in pairs, and the second one lands in IR2; the HSBC reader left
    // that column alone.
    EXPECT_EQ(Coluna(QStringLiteral("IR2")), QStringList{QStringLiteral("AA")});
    EXPECT_EQ(Coluna(QStringLiteral("CGC")), QStringList{QStringLiteral("?")});
}

}  // namespace

namespace {

// Each row's "COLUNA=valor" entries in name order, whatever the field order.
QStringList EmOrdemDeNome(QStringList linhas)
{
    // Iterates by reference, so each row is rewritten in place in the by-value copy and the
    // caller's list is untouched. The order of the rows is kept; only the entries inside each are
    // sorted.
    for (QString& linha : linhas) {
        QStringList colunas = linha.split(QStringLiteral("; "));
        colunas.sort();
        linha = colunas.join(QStringLiteral("; "));
    }
    return linhas;
}

// A host dataset with the result columns in another order and one of its own
// gets the same rows.
TEST_F(RetornoFixture, TheHostsColumnOrderDoesNotChangeTheRows)
{
    LeAmostra(ProcessarRetornoCNAB240, QStringLiteral("cnab240.ret"));
    const QStringList esperadas = EmOrdemDeNome(Linhas());
    // Two empty lists would compare equal at the end, so the test stops here if the first reading
    // gave nothing.
    ASSERT_FALSE(esperadas.isEmpty());

    // Supplies the names, types and sizes of the result columns, so the rebuilt dataset differs
    // from the usual one in order and in the extra column alone.
    platform::db::MemTable modelo;
    DefineReturnRows(modelo);
    auto& retorno = janela_.Retorno();
    // The dataset is closed before its columns are replaced and opened again once they are
    // complete.
    retorno.Close();
    retorno.RemoveFields();
    // Placed first, the extra column shifts the others, and the loop below adds them last to
    // first. A reader that addressed columns by index would write into the wrong ones.
    retorno.AddField(QStringLiteral("OBSERVACAO"), platform::db::FieldType::String, 10);
    for (int i = modelo.FieldCount() - 1; i >= 0; --i) {
        const auto* campo = modelo.Fields(i);
        retorno.AddField(campo->FieldName(), campo->DataType(), campo->Size());
    }
    retorno.Open();
    LeAmostra(ProcessarRetornoCNAB240, QStringLiteral("cnab240.ret"));
    // The extra column must not show up in the rows, which also means that the reader left it
    // unset.
    EXPECT_EQ(EmOrdemDeNome(Linhas()), esperadas);
}

}  // namespace
