// The forms that give the invoice its number at its first print (Lurdane,
// LurdaneNovo, Pelvaro): the golden invoice, the number taken from the
// company's sequence under its lock, the calling list's row, and the sheets
// that carry the running total.
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/printing/formularios_entrada/FormulariosClientes.h"
#include "src/printing/formularios_entrada/MotorFormulario.h"
#include "src/printing/formularios_entrada/NumeracaoNotaEntrada.h"
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"
#include "tests/printing/formularios_entrada/FormularioFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

namespace fe = korva::formularios_entrada;
using platform::EAbort;

namespace {

using Rotina = void (*)(korva::host::InvoiceListForm*, platform::dotmatrix::TRDprint&, double);

// Company 6 numbers from two series of its sequence (the greatest is 41),
// company 5 has a sequence of its own; the invoice's items have their stock
// movements, and a movement of another invoice's item stands beside them.
class NumeracaoFormularios : public korva::test::FormularioFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the statements below change the golden invoice and
        // its items, which must already be there.
        FormularioFixture::SetUp();
        // Items are tied to their movements by sequencial_material, so item 11801 becomes 511801
        // and owns movement 1. Movement 4 has the same codigo_material as movement 1 but another
        // sequencial_material, so an update that went by the material's code would wrongly change
        // it. The last insert adds a configuration row just when the table has none for the update
        // to reach.
        Exec(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, serie, sequencia_nota) VALUES (6, '1', 41), (6, '2', 30), (5, '1', 900);
UPDATE korva_mat.item_entrada SET sequencial_material = sequencial_item_entrada + 500000 WHERE sequencial_nota_entrada = 11801;
UPDATE korva_mat.item_entrada SET ipi = 0, valor_ipi = 0 WHERE sequencial_item_entrada = 11801;
UPDATE korva_mat.item_entrada SET ipi = 5, valor_ipi = 25 WHERE sequencial_item_entrada = 11802;
INSERT INTO korva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material, codigo_material, documento)
VALUES (1, 511801, 11801, 123), (2, 511802, 11802, 123), (3, 511803, 11803, 123), (4, 777777, 11801, 555);
UPDATE korva.config_korva SET codigo_posto_fiscal = '0123';
INSERT INTO korva.config_korva (id, codigo_posto_fiscal) SELECT 1, '0123' WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
)SQL"));
    }

    // Prints the golden invoice; tests that print a copy call the form's routine directly with the
    // copy's key.
    void Imprime(Rotina rotina, korva::host::InvoiceListForm* lista)
    {
        rotina(lista, printer, static_cast<double>(kNota));
    }
    // A copy of the golden invoice never printed yet.
    void CopiaNaoImpressa(qint64 nota)
    {
        CopiaNota(nota, 6);
        // An empty uso_interno is what makes the next print give a number. The copy may be taken
        // from an invoice that is already printed, so the mark has to be cleared here.
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL WHERE sequencial_nota_entrada = %1").arg(nota));
    }
    // Reads the number from the table, apart from what the calling list shows.
    QString Numero() { return Valor(QStringLiteral("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11801")); }
    // Gives all the sequence rows as one text in a fixed order, such as "5/1=900 6/1=41 6/2=30",
    // so one comparison also catches a change to another company's row.
    QString Sequencias()
    {
        return Valor(QStringLiteral("SELECT string_agg(codigo_empresa || '/' || serie || '=' || sequencia_nota, ' ' "
                                    "ORDER BY codigo_empresa, serie) FROM korva_mat.nota_saida_sequencia"));
    }
    // Same idea for the stock movements: "1=123 2=123 3=123 4=555" is the state before any
    // numbering.
    QString Documentos()
    {
        return Valor(QStringLiteral("SELECT string_agg(id_conta_corrente_estoque || '=' || documento, ' ' "
                                    "ORDER BY id_conta_corrente_estoque) FROM korva_mat.conta_corrente_estoque"));
    }
    // The list holds its own value, which is empty until a numbering fills it, even while the
    // table already says 123.
    QString NumeroDaLista(korva::test::ListaNotasTeste& lista)
    {
        return lista.Notas().FieldByName("NOTA_ENTRADA")->AsString();
    }
    // The company's greatest number, in its first series (the second is behind).
    void Sequencia(qint64 maior)
    {
        // Both places take the same argument: 41 gives series 1 the value 41 and series 2 the
        // value 30, as in the set-up. A numbering that read series 2 would therefore give 31
        // instead of 42.
        Exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = CASE serie WHEN '1' THEN %1 ELSE %1 - 11 END"
                            " WHERE codigo_empresa = 6")
                 .arg(maior));
    }
};

// --- golden invoice ----------------------------------------------------------

struct Grade {
    const char* grade;
    Rotina rotina;
    platform::dotmatrix::FonteTamanho fonte;
    int colunas, linhas;
    platform::dotmatrix::QteLPP lpp;
    bool configura;  // the set-up shows at every print
};

// Runs the three forms on one database, so each turn first puts back the unprinted invoice and the
// sequence at 41; otherwise the second form would print the stored number 42 without numbering
// anything.
TEST_F(NumeracaoFormularios, TheGoldenInvoicePrintsWithItsFirstNumberAsTheLayoutPlacesIt)
{
    using platform::dotmatrix::FonteTamanho;
    using platform::dotmatrix::QteLPP;
    const Grade grades[] = {
        {"lurdane", fe::ImprimeNotaEntradaLurdane, FonteTamanho::S17cpp, 80, 68, QteLPP::Oito, false},
        {"lurdane_novo", fe::ImprimeNotaEntradaLurdaneNovo, FonteTamanho::S17cpp, 80, 68, QteLPP::Oito, false},
        {"pelvaro", fe::ImprimeNotaEntradaPelvaro, FonteTamanho::S12cpp, 166, 66, QteLPP::Seis, true},
    };
    for (const Grade& g : grades) {
        SCOPED_TRACE(g.grade);
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL, nota_entrada = 123"));
        Sequencia(41);
        // A new list for each form, so that the number written into the row by the previous one
        // cannot satisfy the check.
        korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
        if (g.configura)
            dialogs->AnswerSetup(true);
        // The dialog counter runs on through the loop, so the check uses the difference and not
        // the total.
        const int setups = dialogs->SetupCount();
        // Neither form writes the print manager nor reads the set-up flag.
        printer.SetUsaGerenciadorImpr(false);
        printer.SetTag(0);
        Imprime(g.rotina, &lista);
        ComparaComGrade(QString::fromLatin1(g.grade));
        EXPECT_EQ(printer.FonteTamanhoPadrao(), g.fonte);
        EXPECT_EQ(printer.TamanhoQteColunas(), g.colunas);
        EXPECT_EQ(printer.TamanhoQteLinhas(), g.linhas);
        EXPECT_EQ(printer.TamanhoQteLPP(), g.lpp);
        // The flag was set to false before the print: it stays false for the two Lurdane forms and
        // is true after Pelvaro, the one form here that shows the set-up.
        EXPECT_EQ(printer.UsaGerenciadorImpr(), g.configura);
        // The tag was zero before the print and must still be zero, although Pelvaro showed its
        // set-up.
        EXPECT_EQ(printer.Tag(), 0);
        EXPECT_EQ(dialogs->SetupCount() - setups, g.configura ? 1 : 0);
        EXPECT_EQ(UsoInterno(), "I");
        EXPECT_EQ(Numero(), "42");
        EXPECT_EQ(NumeroDaLista(lista), "42");
        EXPECT_TRUE(mensagens->Texts().isEmpty()) << mensagens->Texts().join(u'|').toStdString();
    }
}

// --- the number ---------------------------------------------------------------

TEST_F(NumeracaoFormularios, TheNumberIsTheCompanysGreatestPlusOneUnderTheSixDigitRule)
{
    struct Caso {
        qint64 maior;
        const char* numero;
        const char* impresso;  // Lurdane's row 3: the last six characters
    };
    // The next number is skipped when its last six digits would all be zero: 999999 + 1 = 1000000
    // becomes 1000001, and 1999999 leads to 2000001. 1234567 is kept whole in the table but
    // printed as 234567. 999999 itself is an ordinary number and is not skipped.
    const Caso casos[] = {{41, "42", "42"}, {999999, "1000001", "000001"}, {1999999, "2000001", "000001"},
                          {1234566, "1234567", "234567"}, {999998, "999999", "999999"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.maior);
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL, nota_entrada = 123"));
        Sequencia(c.maior);
        korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
        Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
        EXPECT_EQ(Numero(), c.numero);
        EXPECT_EQ(UsoInterno(), "I");
        EXPECT_EQ(NumeroDaLista(lista), c.numero);
        // Every row of the company, no other company's.
        EXPECT_EQ(Sequencias(), QStringLiteral("5/1=900 6/1=%1 6/2=%1").arg(QLatin1String(c.numero)));
        // The three movements of the invoice's items take the new number as their document;
        // movement 4 belongs to another item and keeps 555.
        EXPECT_EQ(Documentos(), QStringLiteral("1=%1 2=%1 3=%1 4=555").arg(QLatin1String(c.numero)));
        // The number stands twice on Lurdane's sheet, on row 3 and again on row 64, and both must
        // be cut in the same way.
        EXPECT_EQ(Em(0, 3, 130, 8), QLatin1String(c.impresso));
        EXPECT_EQ(Em(0, 64, 124, 8), QLatin1String(c.impresso));
        // The list's row keeps the number as saved: nothing waits in its cache.
        EXPECT_FALSE(lista.Notas().UpdatesPending());
    }
}

TEST_F(NumeracaoFormularios, APrintedInvoicePrintsItsStoredNumberAndRunsNoStatement)
{
    // With the mark "I" already set, the stored 77 must be printed as it is and the sequence left
    // alone.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = 'I', nota_entrada = 77"));
    // Another clerk holds the sequence: a numbering would have to wait for it.
    korva::test::SessaoConcorrente outro;
    // ACCESS EXCLUSIVE blocks even a plain SELECT in PostgreSQL, so the print would be held up by
    // merely reading the sequence, not just by locking or writing it.
    outro.Executa("BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN ACCESS EXCLUSIVE MODE");
    // Turns a wait for the lock into an error after two seconds; without it a form that touched
    // the sequence would hang the test, since the other session lets go only further down.
    Exec(QStringLiteral("SET lock_timeout = '2s'"));
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    dialogs->AnswerSetup(true);
    EXPECT_NO_THROW(Imprime(fe::ImprimeNotaEntradaPelvaro, &lista));
    EXPECT_NO_THROW(Imprime(fe::ImprimeNotaEntradaLurdane, &lista));
    Exec(QStringLiteral("RESET lock_timeout"));
    outro.Executa("ROLLBACK");
    EXPECT_EQ(sink.Jobs().size(), 2u);
    // This is Lurdane's place for the number, so the check looks at the second of the two prints.
    EXPECT_EQ(Em(0, 3, 130, 3), QStringLiteral("77"));
    EXPECT_EQ(Numero(), "77");
    EXPECT_EQ(Sequencias(), "5/1=900 6/1=41 6/2=30");
    EXPECT_EQ(Documentos(), "1=123 2=123 3=123 4=555");
    // The list's row was not put into edit either, and its number stays empty, because nothing was
    // assigned.
    EXPECT_EQ(lista.Notas().State(), platform::db::DataSetState::Browse);
    EXPECT_EQ(NumeroDaLista(lista), "");
}

TEST_F(NumeracaoFormularios, TwoClerksNumberingAtOnceGet42And43)
{
    // The other clerk numbers invoice 11802 and holds the lock until our print waits on it.
    CopiaNaoImpressa(11802);
    korva::test::SessaoConcorrente outro;
    // The other clerk's 42 is not yet committed, so a print that read the greatest number before
    // getting the lock would still see 41 and give 42 a second time. The read has to come after
    // the lock.
    outro.Executa("BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE;"
                  "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 42 WHERE codigo_empresa = 6;"
                  "UPDATE korva_mat.nota_entrada SET uso_interno = 'I', nota_entrada = 42 WHERE sequencial_nota_entrada = 11802");
    // The commit is tied to our connection's backend being blocked, which fixes the order of
    // events without any sleep.
    outro.AoBloquear(korva::test::PidDe(banco), "COMMIT");
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    EXPECT_EQ(outro.Aguarda(), "");
    // Shows that the print really waited. Without this check the test could pass with the two
    // numberings simply one after the other.
    EXPECT_TRUE(outro.ViuBloqueio());
    EXPECT_EQ(Numero(), "43");
    EXPECT_EQ(Valor(QStringLiteral("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11802")), "42");
    // Both series end at 43, each overwritten with the new greatest number.
    EXPECT_EQ(Sequencias(), "5/1=900 6/1=43 6/2=43");
}

// Here the other clerk numbers the very invoice being printed. When the print began the invoice
// had no mark, so the form must look at it again once it holds the lock; going by the first
// reading it would replace 42 with 43.
TEST_F(NumeracaoFormularios, AnInvoiceNumberedMeanwhileByAnotherClerkKeepsItsNumber)
{
    korva::test::SessaoConcorrente outro;
    outro.Executa("BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE;"
                  "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 42 WHERE codigo_empresa = 6;"
                  "UPDATE korva_mat.nota_entrada SET uso_interno = 'I', nota_entrada = 42 WHERE sequencial_nota_entrada = 11801");
    outro.AoBloquear(korva::test::PidDe(banco), "COMMIT");
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio());
    EXPECT_EQ(Numero(), "42");
    EXPECT_EQ(Em(0, 3, 130, 3), QStringLiteral("42"));
    EXPECT_EQ(Sequencias(), "5/1=900 6/1=42 6/2=42");
    // The other session did not touch the movements, so their old 123 shows that our print wrote
    // nothing after finding the invoice already numbered.
    EXPECT_EQ(Documentos(), "1=123 2=123 3=123 4=555");
}

TEST_F(NumeracaoFormularios, ARefusalOfTheListsChecksLeavesTheInvoiceUnnumbered)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    // Stands for a check of the list that refuses the row: Abort raises EAbort, which must reach
    // the caller and take the whole numbering back with it.
    lista.Notas().BeforePost = [](platform::db::DataSet&) { platform::Abort(); };
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaLurdane, &lista), EAbort);
    EXPECT_EQ(UsoInterno(), "");
    EXPECT_EQ(Numero(), "123");
    // Sequence, invoice and movements belong together: if one of them kept its change after the
    // refusal, a number would be lost or a document would point to an unnumbered invoice.
    EXPECT_EQ(Sequencias(), "5/1=900 6/1=41 6/2=30");
    EXPECT_EQ(Documentos(), "1=123 2=123 3=123 4=555");
    // The row shows its saved values again, out of edit.
    EXPECT_EQ(lista.Notas().State(), platform::db::DataSetState::Browse);
    EXPECT_EQ(NumeroDaLista(lista), "");
    EXPECT_TRUE(sink.Jobs().empty());
    // A printer left open would get in the way of the next print, so the refusal must leave no job
    // and no open printer.
    EXPECT_FALSE(printer.Aberto());
    // No lock is left behind: another clerk numbers at once.
    korva::test::SessaoConcorrente outro;
    // PostgreSQL keeps a table lock until its transaction ends, so getting this one within a
    // second shows that the refused numbering ended its transaction. The empty text means that the
    // statement ran without error.
    EXPECT_EQ(outro.Tenta("SET lock_timeout = '1s'; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE"), "");
}

TEST_F(NumeracaoFormularios, AFailedWriteUndoesTheNumberAndTheListsRow)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    {
        // The failure strikes the table of stock movements, one of the several writes of a
        // numbering, and is in force just inside this block so that the checks below run on a
        // normal connection.
        korva::test::FalhaInjetada falha(banco, QStringLiteral("korva_mat.conta_corrente_estoque"));
        EXPECT_ANY_THROW(Imprime(fe::ImprimeNotaEntradaLurdane, &lista));
    }
    EXPECT_EQ(UsoInterno(), "");
    EXPECT_EQ(Numero(), "123");
    EXPECT_EQ(Sequencias(), "5/1=900 6/1=41 6/2=30");
    EXPECT_EQ(NumeroDaLista(lista), "");
    // A change left waiting in the list would send the undone number to the table at the next
    // save.
    EXPECT_FALSE(lista.Notas().UpdatesPending());
    EXPECT_TRUE(sink.Jobs().empty());
}

TEST_F(NumeracaoFormularios, ACompanyWithoutSequenceRowsIsRefusedNotNumberedZero)
{
    // Company 5 keeps its row with 900, so a search for the greatest number that forgot the
    // company would give 901 here instead of refusing.
    Exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 6"));
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaLurdane, &lista), EAbort);
    // One message naming the company, and then EAbort: the user learns the reason once, and
    // nothing has been written or printed.
    EXPECT_EQ(mensagens->Texts(), QStringList{fe::MensagemEmpresaSemSequencia(6)});
    EXPECT_EQ(UsoInterno(), "");
    EXPECT_EQ(Numero(), "123");
    EXPECT_EQ(NumeroDaLista(lista), "");
    EXPECT_TRUE(sink.Jobs().empty());
    EXPECT_FALSE(printer.Aberto());
}

TEST_F(NumeracaoFormularios, ThePrintCommitsTheTransactionTheCallerHadOpen)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    // Opened before the print so that the change of especie_volumes is still uncommitted when the
    // numbering starts.
    platform::db::Transaction pendente(banco);
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET especie_volumes = 'FARDOS' WHERE sequencial_nota_entrada = 11801"));
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    // A second connection sees committed rows only. Reading both FARDOS and 42 there, before the
    // caller's own commit, shows that the print committed the earlier change along with its
    // number.
    korva::test::SessaoConcorrente outro;
    EXPECT_EQ(outro.Valor("SELECT especie_volumes || '/' || nota_entrada FROM korva_mat.nota_entrada "
                          "WHERE sequencial_nota_entrada = 11801"),
              "FARDOS/42");
    // The caller's usual commit comes after the print has already ended the transaction, and it
    // must still go through without an exception.
    pendente.Commit();
}

TEST_F(NumeracaoFormularios, WithoutAListTheInvoiceStillGetsItsNumberAndPrintsItsOwnClient)
{
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET id_propriedade_rural = NULL"));
    // With a null list there is no row to update and no property to read, so the number goes to
    // the tables and the header comes from the invoice's own data.
    Imprime(fe::ImprimeNotaEntradaLurdane, nullptr);
    EXPECT_EQ(Numero(), "42");
    EXPECT_EQ(UsoInterno(), "I");
    // 11802 is the client's code printed before the name, not the invoice that other tests copy
    // under the same number.
    EXPECT_EQ(Em(0, 11, 24, 29), QStringLiteral("11802- Açougue Bom Preço Ltda"));
    dialogs->AnswerSetup(true);
    // Copied after 11801 was printed, so the sequence stands at 42 and this copy must get 43.
    CopiaNaoImpressa(11803);
    fe::ImprimeNotaEntradaPelvaro(nullptr, printer, 11803);
    EXPECT_EQ(Valor(QStringLiteral("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11803")), "43");
    EXPECT_EQ(Em(0, 47, 4, 22), QStringLiteral("Transportes Rápido Sul"));
}

// --- the rural property of the print ------------------------------------------

TEST_F(NumeracaoFormularios, TheRuralPropertyOfThePrintTakesTheClientsAddressAndGoesIntoTheInvoice)
{
    // The two properties have gaps in different places: 71 lacks the district and the state
    // registration, 72 lacks the city, the state and the CNPJ. Together they show which empty
    // fields have a substitute and which stay blank.
    Exec(QStringLiteral("INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, uf, cep,"
                        "  inscricao_estadual, inscricao_produtor, cnpj) VALUES"
                        " (71, 'Fazenda Santa Luzia, km 8', NULL, 'Jaciara', 'MT', '78820000', NULL, 'PR-5544', '44.555.666/0001-77'),"
                        " (72, 'Sítio Boa Vista', 'Zona Rural', NULL, NULL, '78825000', '13.999.888-1', 'PR-1', NULL)"));
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    lista.propriedade = 71;
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    EXPECT_EQ(Em(0, 11, 101, 18), QStringLiteral("44.555.666/0001-77"));
    EXPECT_EQ(Em(0, 13, 24, 25), QStringLiteral("Fazenda Santa Luzia, km 8"));
    EXPECT_EQ(Em(0, 13, 81, 10).trimmed(), QString());  // an empty district leaves its place blank
    EXPECT_EQ(Em(0, 13, 109, 8), QStringLiteral("78820000"));
    EXPECT_EQ(Em(0, 15, 24, 7), QStringLiteral("Jaciara"));
    EXPECT_EQ(Em(0, 15, 102, 7), QStringLiteral("PR-5544"));  // no state registration: the producer's
    // The property chosen in the list is also saved in the invoice, not just printed.
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_propriedade_rural FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11801")), "71");

    // A property without CNPJ prints the client's; its state registration comes first.
    CopiaNaoImpressa(11802);
    lista.propriedade = 72;
    fe::ImprimeNotaEntradaLurdane(&lista, printer, 11802);
    EXPECT_EQ(Em(0, 11, 101, 18), QStringLiteral("98.765.432/0001-10"));
    EXPECT_EQ(Em(0, 13, 81, 10), QStringLiteral("Zona Rural"));
    // The city and the state stay blank; filling them from the client would join two different
    // addresses. Of the fields checked here, the CNPJ is the one that falls back on the client.
    EXPECT_EQ(Em(0, 15, 24, 20).trimmed(), QString());
    EXPECT_EQ(Em(0, 15, 92, 2).trimmed(), QString());
    // Property 72 has both registrations, and the state one is printed instead of the producer's
    // PR-1.
    EXPECT_EQ(Em(0, 15, 102, 12), QStringLiteral("13.999.888-1"));
}

TEST_F(NumeracaoFormularios, WithoutPropertyTheInvoicesPropertyIsNotTouchedAndAClientAbroadPrintsNoRegistration)
{
    // The 9 is put into the invoices while the list names no property, so a numbering that wrote
    // the list's empty value would erase it. The state 'EX' is the case of a client abroad.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET id_propriedade_rural = 9;"
                        "UPDATE korva_fin.cliente SET uf = 'EX'"));
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_propriedade_rural FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11801")), "9");
    EXPECT_EQ(Em(0, 13, 109, 9).trimmed(), QString());
    // Thirty columns from 92 take in both the state and the registration at 102, so neither may
    // appear; the postal code is checked on the line above.
    EXPECT_EQ(Em(0, 15, 92, 30).trimmed(), QString());

    // The copy is made after the update and so brings the 9 along, which lets the same rule be
    // checked for Pelvaro.
    CopiaNaoImpressa(11802);
    dialogs->AnswerSetup(true);
    fe::ImprimeNotaEntradaPelvaro(&lista, printer, 11802);
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_propriedade_rural FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11802")), "9");
    EXPECT_EQ(Em(0, 12, 73, 9).trimmed(), QString());
    EXPECT_EQ(Em(0, 14, 59, 30).trimmed(), QString());
}

// --- sheets ---------------------------------------------------------------------

TEST_F(NumeracaoFormularios, LurdaneBreaksAfter19ItemsAndCarriesTheTotal)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    {
        SCOPED_TRACE("20 items fit rows 19 to 38");
        // The items are worth 11, 12, 13 and so on, item n being 10 + n, so a printed value tells
        // which item stands on a row: 30,00 on row 38 is the twentieth.
        ItensNumerados(20);
        Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
        ASSERT_EQ(Documento().Pages().size(), 1u);
        EXPECT_EQ(Em(0, 19, 122, 11), QStringLiteral("      11,00"));
        EXPECT_EQ(Em(0, 38, 122, 11), QStringLiteral("      30,00"));
    }
    {
        SCOPED_TRACE("21 items: 19, the carry line, then 2");
        // The first block left the invoice marked as printed. Clearing the mark makes this print
        // number it again, which is why 43 is expected further down.
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
        ItensNumerados(21);
        Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
        ASSERT_EQ(Documento().Pages().size(), 2u);
        // Item 19 on row 37 leaves row 38 for the carry line. With 20 items that row held the last
        // item, since nothing had to be carried.
        EXPECT_EQ(Em(0, 37, 122, 11), QStringLiteral("      29,00"));
        // 11 + 12 + ... + 29 = 380.
        EXPECT_EQ(Em(0, 38, 32, 34), QStringLiteral("A TRANSPORTAR....    380,00"));
        // A sheet that is not the last shows asterisks in place of the totals, so that it cannot
        // be taken for the complete invoice.
        EXPECT_EQ(Em(0, 41, 24, 6), QStringLiteral("******"));
        EXPECT_EQ(Em(0, 50, 64, 8), QStringLiteral("DIVERSAS"));
        EXPECT_EQ(Em(0, 64, 124, 2), QStringLiteral("43"));
        EXPECT_EQ(Em(1, 19, 32, 34), QStringLiteral("DE TRANSPORTE .....  380,00"));
        // The brought-forward line takes row 19, so the items of a continued sheet begin on row
        // 20, one lower than on the first.
        EXPECT_EQ(Em(1, 20, 122, 11), QStringLiteral("      30,00"));
        EXPECT_EQ(Em(1, 21, 122, 11), QStringLiteral("      31,00"));
        EXPECT_EQ(Linha(1, 22).trimmed(), QString());
        // The continued header, with its CEP cut at the fifth digit; the totals on the last sheet.
        EXPECT_EQ(Em(1, 11, 24, 29), QStringLiteral("11802- Açougue Bom Preço Ltda"));
        EXPECT_EQ(Em(0, 13, 109, 9), QStringLiteral("78110-000"));
        EXPECT_EQ(Em(1, 13, 109, 9), QStringLiteral("78110--00"));
        // The 21 items add up to 441,00, yet 1.125,00 is expected, the same as with 37 items in a
        // later test: this total does not follow the sum carried from sheet to sheet.
        EXPECT_EQ(Em(1, 41, 105, 21), QStringLiteral("             1.125,00"));
    }
}

TEST_F(NumeracaoFormularios, LurdaneBreaksEveryFullSheetAndNeverPrintsItemsOverTheTotals)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    ItensNumerados(250);
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    // 19 on the first sheet, 18 on each after: 1 + ceil(231 / 18) = 14 sheets.
    const auto paginas = Documento().Pages();
    // Fatal because the loop and the last check index the pages, up to page 13.
    ASSERT_EQ(paginas.size(), 14u);
    int itens = 0;
    for (int p = 0; p < static_cast<int>(paginas.size()); ++p) {
        SCOPED_TRACE(p + 1);
        // Rows 39 and 40 lie between the items and the totals at row 41. Text there would mean
        // that a sheet ran on past its last item row.
        for (int linha = 39; linha <= 40; ++linha)
            EXPECT_EQ(Em(p, linha, 24, 100).trimmed(), QString()) << linha;
        // Counts the items by their description at column 33. The carry and brought-forward lines
        // begin at column 32, so the comparison does not take them for items.
        for (int linha = 19; linha <= 38; ++linha)
            if (Em(p, linha, 33, 7) == u"Bandeja")
                ++itens;
    }
    EXPECT_EQ(itens, 250);
    // The last sheet holds 250 - 19 - 12 * 18 = 15 items and still opens with the sum brought
    // forward.
    EXPECT_EQ(Em(13, 19, 32, 13), QStringLiteral("DE TRANSPORTE"));
}

TEST_F(NumeracaoFormularios, LurdaneWith37ItemsEndsOnASheetOfTotalsOnlyAndZeroItemsBringNothingForward)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    // 37 = 19 + 18 fills two sheets exactly. The second still breaks after its eighteenth item, on
    // row 37, and so a third sheet follows with no items left for it.
    ItensNumerados(37);
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    ASSERT_EQ(Documento().Pages().size(), 3u);
    EXPECT_EQ(Em(1, 37, 122, 11), QStringLiteral("      47,00"));
    EXPECT_EQ(Em(1, 38, 32, 13), QStringLiteral("A TRANSPORTAR"));
    // No items remain, so no sum is brought forward either and the whole row is blank.
    EXPECT_EQ(Em(2, 19, 24, 100).trimmed(), QString());
    EXPECT_EQ(Em(2, 41, 105, 21), QStringLiteral("             1.125,00"));

    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
    ItensNumerados(21);
    // With all items at zero the carried sum is zero: the first sheet still prints its carry line
    // with 0,00, but the second drops the brought-forward line and items 20 and 21 move up to rows
    // 19 and 20.
    Exec(QStringLiteral("UPDATE korva_mat.item_entrada SET valor_total = 0 WHERE sequencial_nota_entrada = 11801"));
    Imprime(fe::ImprimeNotaEntradaLurdane, &lista);
    ASSERT_EQ(Documento().Pages().size(), 2u);
    EXPECT_EQ(Em(0, 38, 32, 26), QStringLiteral("A TRANSPORTAR....    0,00"));
    EXPECT_EQ(Em(1, 19, 33, 7), QStringLiteral("Bandeja"));
    EXPECT_EQ(Em(1, 20, 33, 7), QStringLiteral("Bandeja"));
}

TEST_F(NumeracaoFormularios, PelvaroShowsTheSetupAtEveryPrintAndBreaksAfter14Items)
{
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    {
        SCOPED_TRACE("the set-up refused: nothing numbered, nothing printed");
        dialogs->AnswerSetup(false);
        // The refusal of the set-up comes before any numbering. It ends in a silent EAbort,
        // without a message, because the user made that choice.
        EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaPelvaro, &lista), EAbort);
        EXPECT_EQ(UsoInterno(), "");
        EXPECT_EQ(Sequencias(), "5/1=900 6/1=41 6/2=30");
        EXPECT_TRUE(sink.Jobs().empty());
        EXPECT_FALSE(printer.Aberto());
        EXPECT_TRUE(mensagens->Texts().isEmpty());
    }
    {
        SCOPED_TRACE("15 items on rows 22 to 36");
        ItensNumerados(15);
        dialogs->AnswerSetup(true);
        Imprime(fe::ImprimeNotaEntradaPelvaro, &lista);
        ASSERT_EQ(Documento().Pages().size(), 1u);
        EXPECT_EQ(Em(0, 22, 79, 11), QStringLiteral("      11,00"));
        // Item 15 is worth 10 + 15 = 25 and takes row 36, the row that a carry line would use if
        // more items followed.
        EXPECT_EQ(Em(0, 36, 79, 11), QStringLiteral("      25,00"));
        // The observations below the last item.
        EXPECT_EQ(Em(0, 37, 20, 7), QStringLiteral("Entrega"));
    }
    {
        SCOPED_TRACE("16 items: 14, the carry line on 36, then 2 under the brought-forward line");
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
        ItensNumerados(16);
        dialogs->AnswerSetup(true);
        Imprime(fe::ImprimeNotaEntradaPelvaro, &lista);
        // The count includes the refused set-up: one refusal and two prints make three.
        EXPECT_EQ(dialogs->SetupCount(), 3);
        ASSERT_EQ(Documento().Pages().size(), 2u);
        EXPECT_EQ(Em(0, 35, 79, 11), QStringLiteral("      24,00"));
        // 11 + ... + 24 = 245.
        EXPECT_EQ(Em(0, 36, 28, 27), QStringLiteral("A TRANSPORTAR....    245,00"));
        EXPECT_EQ(Em(0, 42, 82, 6), QStringLiteral("******"));
        EXPECT_EQ(Em(0, 51, 85, 7), QStringLiteral("*******"));
        // On a continued sheet the sum stands on row 23 and the items start on row 24, while the
        // first sheet starts them on row 22.
        EXPECT_EQ(Em(1, 23, 1, 27), QStringLiteral("DE TRANSPORTE .....  245,00"));
        EXPECT_EQ(Em(1, 24, 79, 11), QStringLiteral("      25,00"));
        EXPECT_EQ(Em(1, 25, 79, 11), QStringLiteral("      26,00"));
        EXPECT_EQ(Em(1, 10, 2, 22), QStringLiteral("Açougue Bom Preço Ltda"));
        // The observations follow the last item wherever it falls: row 37 after 15 items, and row
        // 26 here, after the two items on rows 24 and 25.
        EXPECT_EQ(Em(1, 26, 20, 7), QStringLiteral("Entrega"));
        EXPECT_EQ(Em(1, 44, 80, 16), QStringLiteral("        1.201,25"));
    }
    {
        SCOPED_TRACE("27 items: the second sheet carries on row 37, the third holds the totals");
        Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET uso_interno = NULL"));
        // 27 = 14 + 13: the second sheet takes rows 24 to 36 and ends with item 27, worth 37,00.
        // Row 37 carries the sum, and the third sheet has neither items nor a brought-forward
        // line.
        ItensNumerados(27);
        dialogs->AnswerSetup(true);
        Imprime(fe::ImprimeNotaEntradaPelvaro, &lista);
        ASSERT_EQ(Documento().Pages().size(), 3u);
        EXPECT_EQ(Em(1, 36, 79, 11), QStringLiteral("      37,00"));
        EXPECT_EQ(Em(1, 37, 28, 13), QStringLiteral("A TRANSPORTAR"));
        EXPECT_EQ(Em(2, 23, 1, 13).trimmed(), QString());
    }
}

TEST_F(NumeracaoFormularios, PelvaroWithoutAHeaderRowClosesAnEmptyJobAndNumbersNothing)
{
    // The invoice's own carrier is not registered: the list row's does not stand in.
    Exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET sequencial_transportadora = 999"));
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    dialogs->AnswerSetup(true);
    EXPECT_THROW(Imprime(fe::ImprimeNotaEntradaPelvaro, &lista), EAbort);
    // The set-up had already been shown when the missing header was found, so the job was begun
    // and must be closed again: nothing reaches the sink and the printer is not left open.
    EXPECT_EQ(dialogs->SetupCount(), 1);
    EXPECT_EQ(UsoInterno(), "");
    EXPECT_EQ(Sequencias(), "5/1=900 6/1=41 6/2=30");
    EXPECT_TRUE(sink.Jobs().empty());
    EXPECT_FALSE(printer.Aberto());
    // The message is built from Pelvaro's own form description, so the expected text follows that
    // description if it changes.
    EXPECT_EQ(mensagens->Texts(), QStringList{fe::MensagemSemCabecalho(fe::FormularioPelvaro())});
}

TEST_F(NumeracaoFormularios, TheLibrarysEntryPointsAreFoundByTheirExactNames)
{
    // Comparing addresses shows that the name leads to the same function the other tests call
    // directly.
    EXPECT_EQ(fe::RotinaDaExportacao(QStringLiteral("ex_imprime_nota_entrada_lurdane")), &fe::ImprimeNotaEntradaLurdane);
    // This name is written with capitals, unlike its two neighbours, and callers must spell it
    // just so.
    EXPECT_EQ(fe::RotinaDaExportacao(QStringLiteral("ex_ImprimeNotaEntradaLurdaneNovo")),
              &fe::ImprimeNotaEntradaLurdaneNovo);
    EXPECT_EQ(fe::RotinaDaExportacao(QStringLiteral("ex_imprime_nota_entrada_pelvaro")), &fe::ImprimeNotaEntradaPelvaro);
    // The same name in capitals finds nothing, nor does a name without its ex_ prefix or an empty
    // one. The answer is a null pointer, so a caller has to test it before calling.
    EXPECT_EQ(fe::RotinaDaExportacao(QStringLiteral("EX_IMPRIME_NOTA_ENTRADA_LURDANE")), nullptr);
    EXPECT_EQ(fe::RotinaDaExportacao(QStringLiteral("ImprimeNotaEntradaLurdane")), nullptr);
    EXPECT_EQ(fe::RotinaDaExportacao(QString()), nullptr);
    // Fixes the size of the table: adding or removing an exported routine means changing this
    // count as well.
    EXPECT_EQ(fe::RotinasExportadas().size(), 18u);
}

}  // namespace
