// The forms' behaviours beyond the golden invoice: titles, line limits,
// paging, the company dispatch, the projected number, the entry mark, the
// client forms' list, and how every run ends its job and marks the invoice.
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/printing/formularios_entrada/MotorFormulario.h"
#include "src/printing/formularios_entrada/FormulariosClientes.h"
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"
#include "tests/printing/formularios_entrada/FormularioFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <QScopeGuard>

#include <libpq-fe.h>

namespace fe = korva::formularios_entrada;
using platform::EAbort;

namespace {

using Rotina = void (*)(korva::host::InvoiceListForm*, platform::dotmatrix::TRDprint&, double);

// Each test starts from the golden invoice and a printer whose set-up was already shown. Inside
// one test the database, the sent jobs and the shown messages carry over from print to print.
// Loops over several forms therefore reset uso_interno, clear the messages and compare job counts
// with the count before the print.
class CasosFormularios : public korva::test::FormularioFixture {
protected:
    // Keys reach the routines as double, which holds values of this size exactly. Forms that read
    // client and carrier from the calling list need `lista`; the others run with the null default.
    void Imprime(Rotina rotina, qint64 nota = kNota, korva::host::InvoiceListForm* lista = nullptr)
    {
        rotina(lista, printer, static_cast<double>(nota));
    }
    // The message the run showed, expecting exactly one.
    QString Mensagem()
    {
        // With more than one message the texts come back joined, so a comparison with the expected
        // one fails and prints them all. No message gives an empty string.
        const QStringList textos = mensagens->Texts();
        return textos.size() == 1 ? textos.first() : textos.join(QStringLiteral(" | "));
    }
    // The run sent nothing (jobs sent before it: `antes`) and left no job open.
    void SemCarga(size_t antes = 0)
    {
        // Checking Aberto matters as much as the count: a job left open would reach into the next
        // print of the same test.
        EXPECT_EQ(sink.Jobs().size(), antes);
        EXPECT_FALSE(printer.Aberto());
    }
    // Items of material 11803 (a service) after the golden ones.
    void Servicos(int quantidade)
    {
        // The services cost 5,00 each, so a carried sum tells how many were printed. Their keys
        // start at 90001, clear of the golden items and of the 80001 onwards used for products.
        Exec(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            "  codigo_material, quantidade_und, unidade_entrada, valor_unitario_item, valor_total)"
                            " SELECT 90000 + i, %1, 11803, 1, 'SV', 5, 5 FROM generate_series(1, %2) i")
                 .arg(kNota)
                 .arg(quantidade));
    }
};

// A title takes 30 characters and the next starts 40 columns on: at 1, 41 and 81. A fourth would
// run from 121 to 150, past column 145, so it opens row 19 at column 1.
TEST_F(CasosFormularios, CorvaneRunsItsTitlesAlongRow18AndWrapsBeforeColumn146)
{
    // Each title's text is 10 + 2 + 10 + 2 + 6 = 30 characters.
    Exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar;"
                        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento,"
                        "  valor, sequencial_especie_titulo, sequencial_nota_entrada)"
                        " SELECT i, 'TIT-00000' || i, DATE '2024-08-01', 400, 11801, 11801 FROM generate_series(1, 4) i"));
    Imprime(fe::ImprimeNotaEntradaCorvane);
    // The first two slices end in ten blanks because another title follows; the third is the end
    // of the row, where trailing blanks are gone, and has just its 30 characters.
    EXPECT_EQ(Em(0, 18, 1, 40), QStringLiteral("TIT-000001  01/08/2024  400,00          "));
    EXPECT_EQ(Em(0, 18, 41, 40), QStringLiteral("TIT-000002  01/08/2024  400,00          "));
    EXPECT_EQ(Em(0, 18, 81, 40), QStringLiteral("TIT-000003  01/08/2024  400,00"));
    EXPECT_EQ(Linha(0, 19), QStringLiteral("TIT-000004  01/08/2024  400,00"));
}

TEST_F(CasosFormularios, AnInvoiceWithoutTitlesPrintsNothingInTheTitlesArea)
{
    // Species 11801 is TIT, so the golden DUP title 123/X stays in the database. Without it the
    // last expectation would prove nothing.
    Exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar WHERE sequencial_especie_titulo = 11801"));
    Imprime(fe::ImprimeNotaEntradaCorvane);
    EXPECT_EQ(Linha(0, 18), QString());
    EXPECT_FALSE(Pagina().join(u'\n').contains(QStringLiteral("123/X")));  // another species never prints
}

// Where observations share the item area, items and slices add up against one limit. Corvane holds
// 13 rows: 12 items and 80 characters fill them, while the 81st character opens a second slice and
// makes 14. Norvale takes 18 + 2 = 20 and refuses 21; Brondel takes 16 + 2 = 18 and refuses 19.
// VarnocCP and Quimel accept 13 items beside 240 characters, so there the observations do not
// count against the items.
TEST_F(CasosFormularios, ALineLimitOverflowShowsTheMessageAndLeavesNothingBehind)
{
    const struct {
        const char* caso;
        Rotina rotina;
        int itens;
        int observacao;  // characters, joined
        bool imprime;
    } casos[] = {
        {"Corvane, 12 items and one slice", fe::ImprimeNotaEntradaCorvane, 12, 80, true},
        {"Corvane, 12 items and two slices", fe::ImprimeNotaEntradaCorvane, 12, 81, false},
        {"Norvale, 18 items and two slices", fe::ImprimeNotaEntradaOstrelNorvale, 18, 200, true},
        {"Norvale, 21 items", fe::ImprimeNotaEntradaOstrelNorvale, 21, 0, false},
        {"Brondel, 16 items and two slices", fe::ImprimeNotaEntradaOstrelBrondel, 16, 200, true},
        {"Brondel, 19 items", fe::ImprimeNotaEntradaOstrelBrondel, 19, 0, false},
        {"Ostrel, 20 items", fe::ImprimeNotaEntradaOstrel, 20, 0, true},
        {"Ostrel, 18 items and three slices", fe::ImprimeNotaEntradaOstrel, 18, 200, false},
        {"Brevan, 18 items and two slices", fe::ImprimeNotaEntradaBrevan, 18, 100, true},
        {"Brevan, 19 items and two slices", fe::ImprimeNotaEntradaBrevan, 19, 100, false},
        {"Dalmero, 20 items", fe::ImprimeNotaEntradaDalmero, 20, 0, true},
        {"Selbar, 19 items and two slices", fe::ImprimeNotaEntradaSelbar, 19, 200, false},
        {"VarnocCP, 13 items and a long observation", fe::ImprimeNotaEntradaVarnocCP, 13, 240, true},
        {"VarnocCP, 14 items", fe::ImprimeNotaEntradaVarnocCP, 14, 0, false},
        {"Quimel, 13 items", fe::ImprimeNotaEntradaQuimel, 13, 240, true},
        {"Quimel, 14 items", fe::ImprimeNotaEntradaQuimel, 14, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A mark left by the case before would hide whether this run set it, so it is cleared
        // first.
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
        ItensNumerados(c.itens);
        Observacoes(QString(c.observacao, u'o'));
        const size_t antes = sink.Jobs().size();
        mensagens->ClearShown();
        // Quimel shows the set-up dialog at each print, even with the tag at 1, so an answer has
        // to be queued. The other routines of the table find the tag set and do not ask.
        if (c.rotina == fe::ImprimeNotaEntradaQuimel)
            dialogs->AnswerSetup(true);
        if (c.imprime) {
            EXPECT_NO_THROW(Imprime(c.rotina));
            EXPECT_EQ(sink.Jobs().size(), antes + 1);
            EXPECT_EQ(UsoInterno(), "I");
            EXPECT_TRUE(mensagens->Texts().isEmpty());
        } else {
            // The refusal must leave no trace: one message, no job sent or open, an empty document
            // and no mark on the invoice, so that the user can shorten it and print again.
            EXPECT_THROW(Imprime(c.rotina), EAbort);
            EXPECT_EQ(Mensagem(), fe::MensagemLimiteItens());
            EXPECT_EQ(sink.Jobs().size(), antes);
            EXPECT_FALSE(printer.Aberto());
            EXPECT_FALSE(printer.Documento().HasText());
            EXPECT_EQ(UsoInterno(), "");
        }
    }
}

// The three prints take the carrier block through its fallbacks: a carrier named PROPRIO gives
// freight type 1; no carrier gives "O Mesmo", type 2 and the plate stored on the invoice; with
// that plate missing too, "DVS" stands in its place.
TEST_F(CasosFormularios, WithoutACarrierTheFormPrintsTheSameOneAndFreightType2)
{
    // The company's own transport is freight type 1.
    Exec(QStringLiteral("UPDATE korva_ven.transportadora SET razao_social = 'PROPRIO'"));
    Imprime(fe::ImprimeNotaEntradaCorvane);
    EXPECT_EQ(Em(0, 46, 2, 8), QStringLiteral("PROPRIO "));
    EXPECT_EQ(Em(0, 46, 73, 1), QStringLiteral("1"));

    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET sequencial_transportadora = NULL, placa_veiculo = 'XYZ9K87'"));
    Imprime(fe::ImprimeNotaEntradaCorvane);
    EXPECT_EQ(Em(0, 46, 2, 7), QStringLiteral("O Mesmo"));
    EXPECT_EQ(Em(0, 46, 73, 1), QStringLiteral("2"));
    EXPECT_EQ(Em(0, 46, 79, 7), QStringLiteral("XYZ9K87"));
    // An empty document number still passes through its mask, which leaves the punctuation alone.
    EXPECT_EQ(Em(0, 46, 105, 4), QStringLiteral("..-"));
    EXPECT_EQ(Linha(0, 48).trimmed(), QString());

    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET placa_veiculo = NULL"));
    Imprime(fe::ImprimeNotaEntradaCorvane);
    EXPECT_EQ(Em(0, 46, 79, 3), QStringLiteral("DVS"));
}

// Norvale fills its grid row by row, in pairs at columns 12 and 79 from row 17, and stops after
// the fifth title; Brondel stops after the fourth. Further titles are left out without a message,
// unlike items beyond the limit.
TEST_F(CasosFormularios, ThePlantFormsFillTheirTitlesGridAndSkipTheRest)
{
    TitulosNumerados(6);
    Imprime(fe::ImprimeNotaEntradaOstrelNorvale);
    EXPECT_EQ(Em(0, 17, 12, 3), QStringLiteral("T01"));
    EXPECT_EQ(Em(0, 17, 79, 3), QStringLiteral("T02"));
    EXPECT_EQ(Em(0, 18, 12, 3), QStringLiteral("T03"));
    EXPECT_EQ(Em(0, 18, 79, 3), QStringLiteral("T04"));
    EXPECT_EQ(Em(0, 19, 12, 3), QStringLiteral("T05"));
    // Title 5 is worth 100 * 5, right-aligned in ten columns.
    EXPECT_EQ(Em(0, 19, 57, 10), QStringLiteral("    500,00"));
    EXPECT_FALSE(Pagina().join(u'\n').contains(QStringLiteral("T06")));

    TitulosNumerados(5);
    Imprime(fe::ImprimeNotaEntradaOstrelBrondel);
    EXPECT_EQ(Em(0, 18, 79, 3), QStringLiteral("T04"));
    EXPECT_FALSE(Pagina().join(u'\n').contains(QStringLiteral("T05")));
}

// Item i stands on row 21 + i and again on row 71 + i, one column further right. Twenty items fill
// the area, so item 20, at 10 + 20 = 30,00, closes the lists on rows 41 and 91.
TEST_F(CasosFormularios, NorvaleListsItsItemsTwice)
{
    ItensNumerados(20);
    Observacoes(QString());
    Imprime(fe::ImprimeNotaEntradaOstrelNorvale);
    for (int i = 1; i <= 20; ++i) {
        const QString descricao = QStringLiteral("Item %1").arg(i, 3, 10, QChar(u'0'));
        EXPECT_EQ(Em(0, 21 + i, 16, 8), descricao) << i;
        EXPECT_EQ(Em(0, 71 + i, 17, 8), descricao) << i;
    }
    EXPECT_EQ(Em(0, 41, 122, 10), QStringLiteral("     30,00"));
    EXPECT_EQ(Em(0, 91, 122, 10), QStringLiteral("     30,00"));
    // The number on row 66 is compared with the one on row 3, so the check holds for whatever
    // number the invoice has.
    EXPECT_EQ(Em(0, 66, 118, 6), Em(0, 3, 120, 6));
}

// The company of the invoice, not the routine called, decides the form. Companies 4 and 5 are told
// apart by where the number stands: rows 3 and 66 for the one, rows 2 and 64 for the other.
TEST_F(CasosFormularios, PlantInvoicesPrintOnTheirPlantsFormWhateverExportIsConfigured)
{
    const struct {
        const char* caso;
        Rotina rotina;
        int empresa;
        int linhaNumero, colunaNumero, linhaNumeroRodape;
    } casos[] = {
        {"company 4 through the continuous form", fe::ImprimeNotaEntradaOstrelContinuo, 4, 3, 120, 66},
        {"company 5 through the continuous form", fe::ImprimeNotaEntradaOstrelContinuo, 5, 2, 120, 64},
        {"company 4 through the single sheet", fe::ImprimeNotaEntradaOstrel, 4, 3, 120, 66},
        {"company 5 through Passeira", fe::ImprimeNotaEntradaOstrelPasseira, 5, 2, 120, 64},
        {"company 4 through Quelvora", fe::ImprimeNotaEntradaOstrelQuelvora, 4, 3, 120, 66},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_empresa = %1, uso_interno = NULL").arg(c.empresa));
        // The record's version is read before the print: one update raises it by 1, so a mark set
        // by both the plant's form and the calling routine would show as 2.
        const QString versao = Valor(QStringLiteral("SELECT versao_registro FROM korva_mat.nota_entrada"));
        const size_t antes = sink.Jobs().size();
        // The plant's form ran; the call then ends in the silent abort.
        EXPECT_THROW(Imprime(c.rotina), EAbort);
        // EAbort does not mean a failed print here: the job was sent and the invoice marked before
        // it was thrown.
        EXPECT_EQ(sink.Jobs().size(), antes + 1);
        EXPECT_EQ(printer.TamanhoQteLinhas(), 96);
        EXPECT_EQ(Em(0, c.linhaNumero, c.colunaNumero, 6), QStringLiteral("000123"));
        EXPECT_EQ(Em(0, c.linhaNumeroRodape, 118, 6), QStringLiteral("000123"));
        EXPECT_EQ(UsoInterno(), "I");
        // Marked once.
        EXPECT_EQ(Valor(QStringLiteral("SELECT versao_registro FROM korva_mat.nota_entrada")).toInt(), versao.toInt() + 1);
        EXPECT_TRUE(mensagens->Texts().isEmpty());
    }
}

// The same failing lookup is handled in two ways: the continuous form shows its warning and goes
// on until a later statement fails, the single sheet passes the error on at once. Both end in
// EDatabaseError, so the messages tell the two paths apart.
TEST_F(CasosFormularios, AFailedCompanyLookupWarnsOnTheContinuousFormsAndStopsTheSingleSheet)
{
    // Another session holds the invoices' table: every statement of the run
    // gives up waiting for it.
    PGconn* outra = korva::test::Connect();
    // The guard is set before the lock is taken and runs however the test ends, a failed ASSERT
    // included. Without it the other session would keep the table locked, and the fixture's
    // session its short timeout.
    const auto libera = qScopeGuard([&] {
        PQclear(PQexec(outra, "ROLLBACK"));
        PQfinish(outra);
        Exec(QStringLiteral("SET lock_timeout = 0"));
    });
    // ACCESS EXCLUSIVE conflicts even with a plain SELECT, so reading the company already has to
    // wait.
    PQclear(PQexec(outra, "BEGIN; LOCK TABLE korva_mat.nota_entrada IN ACCESS EXCLUSIVE MODE"));
    // The timeout turns that wait into an error. Without it the run would block for good, since
    // the lock is released only when this same test ends.
    Exec(QStringLiteral("SET lock_timeout = '100ms'"));

    // The continuous form says the invoice was not found and goes on as for
    // any other company, until its own statements fail too.
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaOstrelContinuo), platform::EDatabaseError);
    ASSERT_EQ(mensagens->Shown().size(), 1u);
    EXPECT_EQ(mensagens->Shown()[0].text, fe::MensagemNotaNaoEncontrada());
    EXPECT_EQ(mensagens->Shown()[0].caption, QStringLiteral(".:: Advertência ::."));
    SemCarga();

    // The single sheet lets the failure through before anything else.
    mensagens->ClearShown();
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaOstrel), platform::EDatabaseError);
    EXPECT_TRUE(mensagens->Texts().isEmpty()) << Mensagem().toStdString();
    SemCarga();
}

// For company 3 both routines print the shared form, compared with the same grid as Brevan's, and
// end in EAbort after sending and marking. The page length separates the forms: 86 rows for the
// shared one, 100 for Selbar's own.
TEST_F(CasosFormularios, CompanyThreeInvoicesPrintOnTheSharedForm)
{
    for (Rotina rotina : {fe::ImprimeNotaEntradaDalmero, fe::ImprimeNotaEntradaSelbar}) {
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_empresa = 3, uso_interno = NULL"));
        EXPECT_THROW(Imprime(rotina), EAbort);
        ComparaComGrade(QStringLiteral("brevan"));
        EXPECT_EQ(Em(0, 7, 116, 2), QStringLiteral("XX"));
        EXPECT_EQ(printer.TamanhoQteLinhas(), 86);
        EXPECT_EQ(UsoInterno(), "I");
    }
    // Any other company prints on the routine's own form.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_empresa = 4"));
    // Company 4 has a plant form on the Ostrel routines, yet Selbar treats it as any other
    // company: the call returns normally and prints Selbar's own form.
    Imprime(fe::ImprimeNotaEntradaSelbar);
    EXPECT_EQ(printer.TamanhoQteLinhas(), 100);
    EXPECT_EQ(Em(0, 1, 127, 6), QStringLiteral("000123"));
}

// A sheet holds 25 items, on rows 28 to 52. Exactly 25 need no carry row; the 26th adds "A
// TRANSPORTAR" on row 53 and a second sheet that opens with "DE TRANSPORTE", which pushes its
// first item down to row 29.
TEST_F(CasosFormularios, TheContinuousFormsCarryTheRunningTotalFromSheetToSheet)
{
    Observacoes(QString());
    ItensNumerados(25);
    Imprime(fe::ImprimeNotaEntradaOstrelContinuo);
    ASSERT_EQ(Documento().PageCount(), 1);
    EXPECT_EQ(Em(0, 28, 14, 8), QStringLiteral("Item 001"));
    EXPECT_EQ(Em(0, 52, 14, 8), QStringLiteral("Item 025"));
    EXPECT_FALSE(Pagina().join(u'\n').contains(u'*'));

    ItensNumerados(26);
    Imprime(fe::ImprimeNotaEntradaOstrelContinuo);
    ASSERT_EQ(Documento().PageCount(), 2);
    // 11 + 12 + ... + 35: the 25 items of the first sheet.
    EXPECT_EQ(Linha(0, 53).mid(9), QStringLiteral("A TRANSPORTAR....           575,00"));
    // Sheets before the last show asterisks in the boxes of the totals, so that an amount is not
    // read from an unfinished invoice.
    EXPECT_EQ(Em(0, 57, 145, 8), QStringLiteral("********"));
    EXPECT_EQ(Em(0, 63, 99, 2), QStringLiteral("* "));
    EXPECT_EQ(Em(0, 65, 126, 3), QStringLiteral("** "));
    EXPECT_EQ(Em(1, 4, 147, 6), QStringLiteral("000123"));
    EXPECT_EQ(Linha(1, 28).mid(9), QStringLiteral("DE TRANSPORTE....           575,00"));
    EXPECT_EQ(Em(1, 29, 14, 8), QStringLiteral("Item 026"));
    // The closing total is the stored total_produtos, 1.125,00. The 26 numbered items would add up
    // to 575 + 36 = 611,00, so a form that summed them would fail here.
    EXPECT_EQ(Em(1, 57, 145, 10), QStringLiteral("  1.125,00"));
    EXPECT_FALSE(Pagina(1).join(u'\n').contains(u'*'));

    const struct {
        Rotina rotina;
        int itens;
        int primeiraLinha;
        std::vector<int> porFolha;
    } casos[] = {{fe::ImprimeNotaEntradaOstrelPasseira, 48, 28, {24, 23, 1}},
                 {fe::ImprimeNotaEntradaOstrelQuelvora, 50, 26, {25, 24, 1}}};
    // Later sheets hold one item fewer because the carried sum takes their first row: 48 items
    // split as 24 + 23 + 1 on Passeira, 50 as 25 + 24 + 1 on Quelvora.
    for (const auto& c : casos) {
        ItensNumerados(c.itens);
        Imprime(c.rotina);
        ASSERT_EQ(Documento().PageCount(), static_cast<int>(c.porFolha.size()));
        // The item number runs on over the sheets, so an item lost or repeated at a page break
        // shifts the ones after it and fails.
        int item = 0;
        for (size_t folha = 0; folha < c.porFolha.size(); ++folha) {
            // From the second sheet on, the first row belongs to "DE TRANSPORTE" and the items
            // start one below.
            const int primeira = c.primeiraLinha + (folha == 0 ? 0 : 1);
            for (int i = 0; i < c.porFolha[folha]; ++i)
                EXPECT_TRUE(Linha(static_cast<int>(folha), primeira + i)
                                .contains(QStringLiteral("Item %1").arg(++item, 3, 10, QChar(u'0'))))
                    << "sheet " << folha + 1 << " row " << primeira + i;
        }
    }
}

// The observations are absent here, yet the invoice total still prints: it comes from the invoice
// row, not from the items just deleted.
TEST_F(CasosFormularios, AContinuousFormWithoutItemsPrintsNoObservations)
{
    Exec(QStringLiteral("DELETE FROM korva_mat.item_entrada"));
    Imprime(fe::ImprimeNotaEntradaOstrelContinuo);
    const QString pagina = Pagina().join(u'\n');
    EXPECT_FALSE(pagina.contains(QStringLiteral("Entrega parcial")));
    EXPECT_EQ(Em(0, 59, 145, 10), QStringLiteral("  1.201,25"));
}

// Rows 24 to 55 hold 32 items on the first sheet; the carried sum takes row 24 of the next ones,
// which leaves 31, and the last 7 end on row 31. Together 32 + 31 + 7 = 70.
TEST_F(CasosFormularios, GelvorinPagesSeventyItemsAs32_31_7)
{
    Observacoes(QString());
    ItensNumerados(70);
    Imprime(fe::ImprimeNotaEntradaGelvorin);
    ASSERT_EQ(Documento().PageCount(), 3);
    EXPECT_EQ(Em(0, 24, 11, 8), QStringLiteral("Item 001"));
    EXPECT_EQ(Em(0, 55, 11, 8), QStringLiteral("Item 032"));
    EXPECT_TRUE(Linha(0, 56).contains(QStringLiteral("A TRANSPORTAR....")));
    EXPECT_TRUE(Linha(1, 24).contains(QStringLiteral("DE TRANSPORTE....")));
    EXPECT_EQ(Em(1, 25, 11, 8), QStringLiteral("Item 033"));
    EXPECT_EQ(Em(1, 55, 11, 8), QStringLiteral("Item 063"));
    EXPECT_EQ(Em(2, 25, 11, 8), QStringLiteral("Item 064"));
    EXPECT_EQ(Em(2, 31, 11, 8), QStringLiteral("Item 070"));
    EXPECT_EQ(Linha(2, 32).trimmed(), QString());
    // Every page repeats its number; the last one closes with the client and the total.
    for (int pagina = 0; pagina < 3; ++pagina)
        EXPECT_EQ(Em(pagina, 83, 147, 6), QStringLiteral("000123"));
    EXPECT_EQ(Em(0, 59, 17, 8), QStringLiteral("********"));
    EXPECT_FALSE(Linha(0, 83).contains(QStringLiteral("Cliente:")));
    // The code is codigo_entidade 8765 of the client's entity, padded to eight digits, not the
    // client key 11802.
    EXPECT_TRUE(Linha(2, 83).contains(QStringLiteral("Cliente: 00008765")));
}

TEST_F(CasosFormularios, GelvorinWarnsOfAKeyWithoutInvoiceAndSendsNothing)
{
    // Tag 0 makes the set-up dialog due again. SetupCount at 0 then proves that the missing
    // invoice is found before a dialog could open; with the fixture's tag of 1 the check would
    // pass either way.
    printer.SetTag(0);
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaGelvorin, 999), EAbort);
    ASSERT_EQ(mensagens->Shown().size(), 1u);
    EXPECT_EQ(mensagens->Shown()[0].text, QStringLiteral("Nota Fiscal não encontrada para impressão."));
    EXPECT_EQ(mensagens->Shown()[0].caption, QStringLiteral(".:: Advertência ::."));
    SemCarga();
    EXPECT_EQ(dialogs->SetupCount(), 0);
}

// Products and services have separate areas that overflow on their own. The first print fills the
// products: ten at 10,00 fit, 100,00 is carried, and the eleventh opens row 27 of the second
// sheet. The second print fills the services: 13 at 5,00 on rows 42 to 54 carry 65,00, and the
// fourteenth brings the total to 70,00.
TEST_F(CasosFormularios, PlunetCarriesEachAreaOnToTheNextSheet)
{
    // Plunet opens a preview instead of the set-up dialog, and the job is sent when the preview is
    // answered with true. The answer has to be queued before each print.
    dialogs->AnswerPreview(true);
    Exec(QStringLiteral("DELETE FROM korva_mat.item_entrada"));
    Exec(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                        " codigo_material, quantidade_und, unidade_entrada, valor_unitario_item, valor_total)"
                        " SELECT 80000 + i, 11801, 11801, 1, 'UN', 10, 10 FROM generate_series(1, 11) i"));
    Imprime(fe::ImprimeNotaEntradaPlunet);
    ASSERT_EQ(Documento().PageCount(), 2);
    EXPECT_EQ(Linha(0, 36).mid(27), QStringLiteral("A TRANSPORTAR....    100,00"));
    // The number stands bare on the first sheet and padded to six digits on the last.
    EXPECT_EQ(Em(0, 84, 87, 6), QStringLiteral("123"));
    EXPECT_EQ(Em(0, 58, 8, 6), QStringLiteral("******"));
    EXPECT_EQ(Em(0, 53, 86, 6), QString());  // no services: their boxes stay empty
    EXPECT_EQ(Linha(1, 26).mid(1), QStringLiteral("DE TRANSPORTE ..... 100,00"));
    EXPECT_EQ(Em(1, 27, 1, 5), QStringLiteral("11801"));
    EXPECT_EQ(Em(1, 84, 87, 6), QStringLiteral("000123"));
    EXPECT_EQ(Em(1, 4, 74, 2), QStringLiteral("XX"));
    EXPECT_EQ(dialogs->SetupCount(), 0);

    Exec(QStringLiteral("DELETE FROM korva_mat.item_entrada"));
    Servicos(14);
    dialogs->AnswerPreview(true);
    Imprime(fe::ImprimeNotaEntradaPlunet);
    ASSERT_EQ(Documento().PageCount(), 2);
    for (int linha = 42; linha <= 54; ++linha)
        EXPECT_EQ(Em(0, linha, 5, 19), QStringLiteral("Montagem de paletes")) << linha;
    EXPECT_TRUE(Linha(0, 55).contains(QStringLiteral("A TRANSPORTAR....    65,00")));
    // With services present, their total box gets asterisks on the first sheet; in the print
    // before, without services, it stayed empty.
    EXPECT_EQ(Em(0, 53, 86, 6), QStringLiteral("******"));
    EXPECT_TRUE(Linha(1, 42).contains(QStringLiteral("DE TRANSPORTE ..... 65,00")));
    EXPECT_EQ(Em(1, 43, 5, 19), QStringLiteral("Montagem de paletes"));
    EXPECT_EQ(Em(1, 53, 84, 10), QStringLiteral("     70,00"));
}

// One product is left beside 20 services, which need two sheets (13 + 7). The product waits for
// the last sheet and prints there on row 26, where a carried sum would stand had products come
// before it. The test also shows that such a run comes to an end.
TEST_F(CasosFormularios, PlunetEndsWhenTheLastProductWaitsForManyServices)
{
    dialogs->AnswerPreview(true);
    Exec(QStringLiteral("DELETE FROM korva_mat.item_entrada WHERE codigo_material <> 11801"));
    Servicos(20);
    Imprime(fe::ImprimeNotaEntradaPlunet);
    ASSERT_EQ(Documento().PageCount(), 2);
    EXPECT_EQ(Em(1, 26, 11, 17), QStringLiteral("Bandeja de isopor"));
    EXPECT_EQ(UsoInterno(), "I");
}

// "TRES" comes without its accent, and the blank after "REAIS" shows that nothing follows
// directly. The first title shares row 27 with the words.
TEST_F(CasosFormularios, OstrelWritesTheAmountInPlainCapitals)
{
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET valor_total = 3"));
    Imprime(fe::ImprimeNotaEntradaOstrel);
    EXPECT_EQ(Em(0, 27, 14, 11), QStringLiteral("TRES REAIS "));
    EXPECT_EQ(Em(0, 27, 101, 5), QStringLiteral("123/1"));
}

// With words on rows 27 and 28 the titles start on 28 and end on 30. The number of title rows
// stays at three wherever the block starts, so T04 is dropped.
TEST_F(CasosFormularios, OstrelsTitlesStartOnTheRowOfTheLastSliceOfWords)
{
    // Words of more than 80 characters take a second row; a fourth title does not print.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET valor_total = 987654321.99"));
    TitulosNumerados(4);
    Imprime(fe::ImprimeNotaEntradaOstrel);
    EXPECT_FALSE(Em(0, 28, 14, 80).trimmed().isEmpty());
    EXPECT_EQ(Em(0, 28, 101, 3), QStringLiteral("T01"));
    EXPECT_EQ(Em(0, 29, 101, 3), QStringLiteral("T02"));
    EXPECT_EQ(Em(0, 30, 101, 3), QStringLiteral("T03"));
    EXPECT_FALSE(Pagina().join(u'\n').contains(QStringLiteral("T04")));
    // Columns 14 to 93 are full to the last character, which shows that the words were cut at 80
    // and not wrapped at a shorter width.
    EXPECT_EQ(Linha(0, 27).mid(13, 80).size(), 80);
}

TEST_F(CasosFormularios, TheOwnFormsOfTheSharedFormsUsersLeaveABlankRowBeforeTheirObservations)
{
    const struct {
        const char* caso;
        Rotina rotina;
        int linha;
        int coluna;
        int largura;
    } casos[] = {{"Brevan", fe::ImprimeNotaEntradaBrevan, 30, 11, 80},
                 {"Dalmero", fe::ImprimeNotaEntradaDalmero, 30, 22, 133},
                 {"Selbar", fe::ImprimeNotaEntradaSelbar, 27, 22, 133}};
    Exec(QStringLiteral("DELETE FROM korva_mat.item_entrada"));
    QString observacao;
    // The letters run from a to z and start over, so a slice that begins one character too early
    // or too late cannot match. At width 133 three slices take 399 of the 400 characters; at width
    // 80 they take 240.
    for (int i = 0; i < 400; ++i)
        observacao += QChar(u'a' + i % 26);
    Observacoes(observacao);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Imprime(c.rotina);
        // Without items the first slice goes where the form puts it; three slices at most.
        EXPECT_EQ(Em(0, c.linha, c.coluna, c.largura), observacao.left(c.largura));
        EXPECT_EQ(Em(0, c.linha + 1, c.coluna, c.largura), observacao.mid(c.largura, c.largura));
        // One character more than the width is read, so a third slice that ran on into the rest of
        // the text would fail.
        EXPECT_EQ(Em(0, c.linha + 2, c.coluna, c.largura + 1), observacao.mid(2 * c.largura, c.largura));
        EXPECT_EQ(Linha(0, c.linha + 3).trimmed(), QString());
    }
}

// Forms with fixed observation rows print three slices of 80 and drop what follows. The third
// slice starts with three blanks and still prints from the column of the others, so it was
// trimmed.
TEST_F(CasosFormularios, FixedObservationRowsTakeTheirSlicesAndTrimTheThird)
{
    const QString tres = QStringLiteral("   ") + QString(77, u'b');  // characters 161 to 240
    const QString depois = QStringLiteral("cccc");                    // from the 241st: never printed
    {
        SCOPED_TRACE("VarnocCP: the observations joined");
        Observacoes(QString(160, u'a') + tres + depois);
        Imprime(fe::ImprimeNotaEntradaVarnocCP);
        EXPECT_EQ(Linha(0, 33).mid(6), QString(80, u'a'));
        EXPECT_EQ(Linha(0, 34).mid(6), QString(80, u'a'));
        EXPECT_EQ(Linha(0, 35).mid(6), QString(77, u'b'));
        EXPECT_FALSE(Pagina().join(u'\n').contains(depois));
    }
    {
        SCOPED_TRACE("Quimel: the observations as stored, a line break counting as its characters");
        // 40 letters, two characters of line break and 118 letters make 160, which puts the third
        // slice at the same place as before. The break prints as two blanks inside the first row.
        Observacoes(QString(40, u'a') + QStringLiteral("\r\n") + QString(118, u'a') + tres + depois);
        dialogs->AnswerSetup(true);
        Imprime(fe::ImprimeNotaEntradaQuimel);
        EXPECT_EQ(Linha(0, 41).mid(6), QString(40, u'a') + QStringLiteral("  ") + QString(38, u'a'));
        EXPECT_EQ(Linha(0, 42).mid(6), QString(80, u'a'));
        EXPECT_EQ(Linha(0, 43).mid(6), QString(77, u'b'));
        EXPECT_FALSE(Pagina().join(u'\n').contains(depois));
    }
    {
        SCOPED_TRACE("Gelvorin: slices of 130 right below the last item");
        ItensNumerados(2);
        // 130 + 130 + 1 characters give three slices. Two items end on row 25, so the slices stand
        // on rows 26 to 28.
        Observacoes(QString(130, u'x') + QString(130, u'y') + QStringLiteral("z"));
        Imprime(fe::ImprimeNotaEntradaGelvorin);
        EXPECT_EQ(Em(0, 25, 11, 8), QStringLiteral("Item 002"));
        EXPECT_EQ(Linha(0, 26).mid(10), QString(130, u'x'));
        EXPECT_EQ(Linha(0, 27).mid(10), QString(130, u'y'));
        EXPECT_EQ(Linha(0, 28).mid(10), QStringLiteral("z"));
        EXPECT_EQ(Linha(0, 29).trimmed(), QString());
    }
}

// An unmarked invoice shows the highest counted number plus one, a marked one its own. The prints
// build on each other: the first marks 11801, which is why its later print shows 000123, and
// clearing uso_interno brings the projection back.
TEST_F(CasosFormularios, VarnocCPProjectsTheNextNumberOfTheSeriesUntilPrinted)
{
    // Of species NF and series 1: 123 and 130; of origin 'D' or another series: not counted.
    CopiaNota(11810, 6);
    // CopiaNota gives the copy its key as number. Without this UPDATE 11810 would be the highest
    // and the projection would jump to 11811.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET nota_entrada = 130, uso_interno = 'I' WHERE sequencial_nota_entrada = 11810"));
    CopiaNota(11811, 6);
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET nota_entrada = 900, origem = 'D' WHERE sequencial_nota_entrada = 11811"));
    CopiaNota(11812, 6);
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET nota_entrada = 800, serie = '2' WHERE sequencial_nota_entrada = 11812"));

    Imprime(fe::ImprimeNotaEntradaVarnocCP);
    EXPECT_EQ(Em(0, 4, 144, 6), QStringLiteral("000131"));
    EXPECT_EQ(Em(0, 62, 144, 6), QStringLiteral("000131"));
    // The projection appears on paper only; printing does not write it to the invoice.
    EXPECT_EQ(Valor(QStringLiteral("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11801")),
              "123");
    // Another invoice never printed shows the same projection.
    Imprime(fe::ImprimeNotaEntradaVarnocCP, 11812);
    // Invoice 11812 is itself of series 2, number 800, and still shows 131: the series is not
    // taken from the invoice being printed.
    EXPECT_EQ(Em(0, 4, 144, 6), QStringLiteral("000131"));
    // Printed before: the stored number.
    Imprime(fe::ImprimeNotaEntradaVarnocCP);
    EXPECT_EQ(Em(0, 4, 144, 6), QStringLiteral("000123"));

    // Without numbering by series: the next among the company's NF invoices (series 2 counts).
    Exec(QStringLiteral("UPDATE korva_ven.parametros SET controla_numeracao_nota = 0; UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
    Imprime(fe::ImprimeNotaEntradaVarnocCP);
    // Now 800 of series 2 counts and gives 801, while 900 of origin 'D' still stays out.
    EXPECT_EQ(Em(0, 4, 144, 6), QStringLiteral("000801"));
    // Without sales parameters.
    Exec(QStringLiteral("DELETE FROM korva_ven.parametros; UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
    Imprime(fe::ImprimeNotaEntradaVarnocCP);
    EXPECT_EQ(Em(0, 4, 144, 6), QStringLiteral("000000"));
}

// The values 2 and 3 print the mark; 1, NULL and a missing row do not. The case that deletes the
// parameters must come last, since an UPDATE after it would find no row to change.
TEST_F(CasosFormularios, QuimelMarksEntriesByTheCompanysParameterAndShowsTheSetupAtEveryPrint)
{
    const struct {
        const char* parametro;
        bool marca;
    } casos[] = {{"2", true}, {"3", true}, {"1", false}, {"NULL", false}, {nullptr, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parametro ? c.parametro : "no row");
        if (c.parametro)
            Exec(QStringLiteral("UPDATE korva_ven.parametros SET imprime_tipo_nota = %1").arg(QLatin1String(c.parametro)));
        else
            Exec(QStringLiteral("DELETE FROM korva_ven.parametros"));
        dialogs->AnswerSetup(true);
        Imprime(fe::ImprimeNotaEntradaQuimel);
        // Where the mark is absent the row ends before column 119, so the slice is empty.
        EXPECT_EQ(Em(0, 8, 119, 2), c.marca ? QStringLiteral("XX") : QString());
    }
    // A fresh component shows it twice: after the job opens and at its end.
    const int antes = dialogs->SetupCount();
    printer.SetTag(0);
    dialogs->AnswerSetup(true);
    dialogs->AnswerSetup(true);
    Imprime(fe::ImprimeNotaEntradaQuimel);
    EXPECT_EQ(dialogs->SetupCount(), antes + 2);
    EXPECT_EQ(printer.Tag(), 1);
}

// The steps share one database, so each builds on the rows left by the one before, the three
// observation lines included. On Nurvest 11 items and those 3 lines fill rows 25 to 38; a twelfth
// item is refused.
TEST_F(CasosFormularios, TheClientFormsTakeClientAndCarrierFromTheCallingList)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    ItensNumerados(11);
    Observacoes(QStringLiteral("um\r\ndois\r\ntrês"));
    dialogs->AnswerPreview(true);
    Imprime(fe::ImprimeNotaEntradaNurvest, kNota, &lista);
    EXPECT_EQ(Em(0, 25, 8, 8), QStringLiteral("Item 001"));
    EXPECT_EQ(Em(0, 35, 8, 8), QStringLiteral("Item 011"));
    EXPECT_EQ(Em(0, 36, 8, 2), QStringLiteral("um"));
    EXPECT_EQ(Em(0, 38, 8, 4), QStringLiteral("três"));

    ItensNumerados(12);
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaNurvest, kNota, &lista), EAbort);
    EXPECT_EQ(Mensagem(), fe::MensagemLimiteItens());
    // One job is expected because the print before it was sent; the refused one must not add a
    // second.
    SemCarga(1);
    EXPECT_EQ(UsoInterno(), "");

    // Nurvest: codes right-aligned in 5, unit values in 7 (a longer one whole), rates without decimals.
    ItensNumerados(2);
    // Key 11801002 is item 2 of ItensNumerados (11801 * 1000 + 2). A price of eight characters
    // does not fit the seven columns and prints whole instead of being cut; a rate of 0 leaves its
    // place blank.
    Exec(QStringLiteral("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (42, 'Item curto');"
                        "UPDATE korva_mat.item_entrada SET codigo_material = 42, valor_unitario_item = 1234.56, icms = 0"
                        " WHERE sequencial_item_entrada = 11801002"));
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
    dialogs->AnswerPreview(true);
    Imprime(fe::ImprimeNotaEntradaNurvest, kNota, &lista);
    // By the material's name: "Bandeja de isopor" (11801) on row 25, "Item curto" (42) on row 26.
    EXPECT_EQ(Em(0, 26, 2, 5), QStringLiteral("   42"));
    EXPECT_EQ(Em(0, 26, 57, 8), QStringLiteral("1.234,56"));
    EXPECT_EQ(Em(0, 26, 76, 2).trimmed(), QString());
    EXPECT_EQ(Em(0, 25, 76, 2), QStringLiteral("12"));

    // Tovrin takes 20 items, not 21.
    ItensNumerados(20);
    dialogs->AnswerPreview(true);
    EXPECT_NO_THROW(Imprime(fe::ImprimeNotaEntradaTovrin, kNota, &lista));
    ItensNumerados(21);
    mensagens->ClearShown();
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaTovrin, kNota, &lista), EAbort);
    EXPECT_EQ(Mensagem(), fe::MensagemLimiteItens());

    // The list's client is printed, not the invoice's; abroad without CEP, UF and registration.
    ItensNumerados(3);
    // The invoice still names client 11802 and only the list row says 11803, so the printed name
    // shows which of them the form follows.
    Exec(QStringLiteral("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, cep, inscricao_estadual)"
                        " VALUES (11803, 'Importadora Exterior', '123', 'EX', '99999', 'ISENTO')"));
    korva::test::ListaNotasTeste exterior(kNota, 11803, 11801);
    mensagens->ClearShown();
    dialogs->AnswerPreview(true);
    Imprime(fe::ImprimeNotaEntradaTovrin, kNota, &exterior);
    EXPECT_EQ(Em(0, 15, 2, 20), QStringLiteral("Importadora Exterior"));
    // The document mask is applied even to a three-digit number, and its empty groups leave their
    // punctuation.
    EXPECT_EQ(Em(0, 15, 110, 6), QStringLiteral("123..-"));
    EXPECT_EQ(Em(0, 17, 130, 5).trimmed(), QString());
    EXPECT_EQ(Em(0, 20, 103, 2).trimmed(), QString());
    EXPECT_EQ(Em(0, 20, 115, 6).trimmed(), QString());
    EXPECT_EQ(Em(0, 35, 2, 2), QStringLiteral("um"));  // three items on rows 32 to 34

    // An invoice without carrier prints the one the list row names ("O Mesmo" when unnamed).
    Exec(QStringLiteral("INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social) VALUES (11802, NULL);"
                        "UPDATE korva_mat.nota_entrada SET sequencial_transportadora = NULL"));
    korva::test::ListaNotasTeste escolhida(kNota, 11802, 11802);
    dialogs->AnswerPreview(true);
    Imprime(fe::ImprimeNotaEntradaTovrin, kNota, &escolhida);
    EXPECT_EQ(Em(0, 67, 2, 8), QStringLiteral("O Mesmo "));

    // No carrier on either side: nothing to print.
    korva::test::ListaNotasTeste semTransportadora(kNota, 11802, 0);
    mensagens->ClearShown();
    const size_t enviados = sink.Jobs().size();
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaTovrin, kNota, &semTransportadora), EAbort);
    EXPECT_EQ(Mensagem(), fe::MensagemSemCabecalho(fe::FormularioTovrin()));
    SemCarga(enviados);
}

// Two situations lead to the same refusal: no list at all, and a list whose dataset has no row.
// Both must stop before anything is sent or marked.
TEST_F(CasosFormularios, AClientFormCalledWithoutAnInvoiceListRefuses)
{
    for (Rotina rotina : {fe::ImprimeNotaEntradaNurvest, fe::ImprimeNotaEntradaTovrin}) {
        mensagens->ClearShown();
        EXPECT_THROW(Imprime(rotina, kNota, nullptr), EAbort);
        EXPECT_EQ(Mensagem(), fe::MensagemSemListaDeNotas());
        SemCarga();
    }
    korva::test::ListaNotasTeste vazia;  // a list that stands on no invoice
    mensagens->ClearShown();
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaNurvest, kNota, &vazia), EAbort);
    EXPECT_EQ(Mensagem(), fe::MensagemSemListaDeNotas());
    EXPECT_EQ(UsoInterno(), "");
}

// Losing the client makes the header query of the first four forms come back empty although the
// invoice exists. Corvane and Dalmero get key 999 instead, which matches no invoice.
TEST_F(CasosFormularios, AFormFindingNoHeaderRowSaysSoAndMarksNothing)
{
    // A supplier invoice (no client) on the client-join forms; a key without invoice on the others.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_cliente = NULL"));
    const struct {
        const char* caso;
        Rotina rotina;
        qint64 nota;
        const fe::Formulario& formulario;
    } casos[] = {
        {"Norvale", fe::ImprimeNotaEntradaOstrelNorvale, kNota, fe::FormularioOstrelNorvale()},
        {"Brondel", fe::ImprimeNotaEntradaOstrelBrondel, kNota, fe::FormularioOstrelBrondel()},
        {"Ostrel", fe::ImprimeNotaEntradaOstrel, kNota, fe::FormularioOstrel()},
        {"continuous", fe::ImprimeNotaEntradaOstrelContinuo, kNota, fe::FormularioOstrelContinuo()},
        {"Corvane, no invoice", fe::ImprimeNotaEntradaCorvane, 999, fe::FormularioCorvane()},
        {"Dalmero, no invoice", fe::ImprimeNotaEntradaDalmero, 999, fe::FormularioDalmero()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens->ClearShown();
        EXPECT_THROW(Imprime(c.rotina, c.nota), EAbort);
        // The expected text is built from the form itself, so a routine that ran with another
        // form's definition would show the wrong message.
        EXPECT_EQ(Mensagem(), fe::MensagemSemCabecalho(c.formulario));
        SemCarga();
        EXPECT_EQ(UsoInterno(), "");
    }
}

// Refusing the dialog is not an error: the routine returns normally, with nothing sent and nothing
// marked. The tag becomes 1 all the same, so the next print goes straight through without asking.
TEST_F(CasosFormularios, TheSetupShowsOnceAComponentAndARefusedOneSendsAndMarksNothing)
{
    printer.SetTag(0);
    dialogs->AnswerSetup(false);
    Imprime(fe::ImprimeNotaEntradaCorvane);
    EXPECT_EQ(dialogs->SetupCount(), 1);
    EXPECT_EQ(printer.Tag(), 1);
    SemCarga();
    EXPECT_EQ(UsoInterno(), "");

    Imprime(fe::ImprimeNotaEntradaCorvane);
    EXPECT_EQ(dialogs->SetupCount(), 1);
    EXPECT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(UsoInterno(), "I");
    // Reprints print and mark again.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = 'X'"));
    Imprime(fe::ImprimeNotaEntradaGelvorin);
    EXPECT_EQ(sink.Jobs().size(), 2u);
    EXPECT_EQ(UsoInterno(), "I");

    // A preview closed without printing: nothing sent, not marked.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
    dialogs->AnswerPreview(false);
    Imprime(fe::ImprimeNotaEntradaPlunet);
    // The count stays at 2 and no exception comes: closing the preview ends the run as quietly as
    // refusing the set-up.
    EXPECT_EQ(sink.Jobs().size(), 2u);
    EXPECT_EQ(UsoInterno(), "");
}

// The mark follows the print and cannot take it back: when it fails, the job has been sent, the
// error reaches the caller and the invoice stays unmarked. A caller must not read the exception as
// "nothing was printed".
TEST_F(CasosFormularios, AFailedMarkReachesTheCallerAfterThePrintAndLeavesTheInvoiceUnmarked)
{
    // The condition limits the failure to updates, so the form can still read the invoice and gets
    // as far as the mark.
    korva::test::FalhaInjetada falha(banco, QStringLiteral("korva_mat.nota_entrada"), QStringLiteral("TG_OP = 'UPDATE'"));
    try {
        Imprime(fe::ImprimeNotaEntradaCorvane);
        ADD_FAILURE() << "the refused mark was not reported";
    } catch (const platform::Exception& e) {
        // Comparing the message makes sure that the injected failure arrived, and not some other
        // error on the way.
        EXPECT_TRUE(e.Message().contains(falha.Mensagem())) << e.Message().toStdString();
    }
    EXPECT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(UsoInterno(), "");
}

// Setting the mark commits the transaction that was open on the same session, together with its
// unrelated change. A caller that prints in the middle of a transaction can no longer undo what it
// did before.
TEST_F(CasosFormularios, TheMarkCommitsWhateverThePrintingSessionHadPending)
{
    platform::db::Transaction pendente(banco);
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET observacoes = 'gravada antes' WHERE sequencial_nota_entrada = 11801"));
    Imprime(fe::ImprimeNotaEntradaCorvane);
    // Another session sees both the mark and the change that was pending.
    EXPECT_EQ(korva::test::QueryValue("SELECT uso_interno || observacoes FROM korva_mat.nota_entrada"), "Igravada antes");
    // The rollback comes too late to undo anything: the mark is still there afterwards.
    pendente.Rollback();
    EXPECT_EQ(UsoInterno(), "I");
}

// Thirty items exceed Corvane's limit and stop the run. The next print must then give a single
// page with its first item on row 22, with no rows of the stopped document and no job still open.
TEST_F(CasosFormularios, AStoppedRunLeavesTheComponentReadyForTheNext)
{
    ItensNumerados(30);
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaCorvane), EAbort);
    EXPECT_FALSE(printer.Aberto());
    ItensNumerados(2);
    Imprime(fe::ImprimeNotaEntradaCorvane);
    ASSERT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(Documento().PageCount(), 1);
    EXPECT_EQ(Em(0, 22, 9, 8), QStringLiteral("Item 001"));
}

}  // namespace
