/*
 * Runs the boleto generation of TF_eDocImpressaoBoleto against the fixture's database and checks
 * what stays stored, what was opened or printed and which dialogs appeared. A test lists its
 * titles first, by invoice with ListaNota or by number with ListaTitulos, then sets options on a
 * form and starts the run through Gera, GerarBoleto or another entry of the form. The tests pair
 * origin "A" with the invoice list and "M" with the title list. Effects outside the database are
 * read from the fixture's shell and dialogos, which keep growing during a test and are cleared
 * where a second run is checked. Failures, a competing session and forced numbers are set up
 * around the run, not inside it.
 */
#include "tests/printing/BoletoFixture.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <QFileInfo>

using namespace korva::test;
using platform::ui::CreateForm;

namespace {

// An e-document form that counts as existing and showing, so the boleto form can ask which page is
// visible. The nfse field makes exactly one of the two pages visible: false shows the NF-e page,
// true the NFS-e page.
class FormularioEDocAberto : public korva::edoc::FormularioEDoc {
public:
    bool nfse = false;
    bool Existe() const override { return true; }
    bool Showing() const override { return true; }
    bool TabSheetNFeVisivel() const override { return !nfse; }
    bool TabSheetNFSeVisivel() const override { return nfse; }
    void exibirLog(const QString& texto, unsigned int) override { log << texto; }
    void imprimeCartaFrete(bool) override {}
    void previewAbastecimentoViagem(bool) override {}
    korva::edoc::ConsultaImpressaoEDoc Q_NotaFiscal() const override { return {}; }
    korva::edoc::ConsultaImpressaoEDoc Q_ItemNota() const override { return {}; }
    QStringList log;
};

// Common ground of the generation tests. The form and the fixture share the database, so a test
// reads the result of a run with Conta and Valor rather than from the form.
class GeracaoBoleto : public BoletoFixture {
protected:
    std::unique_ptr<TF_eDocImpressaoBoleto> Formulario()
    {
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        // Range warnings land in faixas instead of on the screen. The callback holds the fixture's
        // pointer, so the form must not outlive the test.
        f->MostraMensagemFaixa = [this](const QString& texto) { faixas << texto; };
        return f;
    }
    bool Gera(TF_eDocImpressaoBoleto& f, const QString& origem = QStringLiteral("A"), int opcao = 0)
    {
        // The base date is fixed at 20/02/2024 and the justification is "teste", which the stored
        // row must repeat. Of the three closing flags, the first regenerates boletos that are
        // already stored, the second leaves kinds marked as not billing boletos out of the merge,
        // and the third asks for the typeable line alone. A test that needs one of them calls
        // GerarBoleto itself.
        return f.GerarBoleto(origem, QStringLiteral("I"), opcao, QDate(2024, 2, 20), QStringLiteral("teste"), false, false, false);
    }
    QStringList faixas;
};

}  // namespace

TEST_F(GeracaoBoleto, InvoiceRunStoresEachTitleWithItsNumberAndLineAndMergesThem)
{
    ListaNota();
    auto f = Formulario();
    // With 0 the merged PDF is opened; with 1 it goes to the printer, unless the employee's own
    // mode says otherwise.
    f->Imprimir = 0;
    EXPECT_TRUE(Gera(*f));

    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 3);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero_titulo_banco, ',' ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber")),
              QStringLiteral("101,102,103"));
    // The bank's counter holds the last number handed out, not the next free one.
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 341")), QStringLiteral("103"));
    const QString linha = Valor(QStringLiteral("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501"));
    // An assertion that stops the test, because the slices below need a complete 47-digit line to
    // cut from.
    ASSERT_EQ(linha.size(), 47);
    EXPECT_TRUE(korva::ValidaLinhaDigitavel(linha));
    const QString codigo = korva::boleto::CodigoDaLinhaDigitavel(linha);
    EXPECT_TRUE(korva::ValidaCodigoBarras(codigo));
    // The due date as days counted from 07/10/1997: 15/03/2024 gives 9656.
    EXPECT_EQ(codigo.mid(5, 4), QStringLiteral("9656"));
    // The value in cents, padded to ten digits: 1234.50 becomes 0000123450.
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000123450"));
    // Portfolio 109, nosso número 101, agency 0057, account 12345.
    EXPECT_EQ(codigo.mid(19, 11), QStringLiteral("10900000101"));

    // Origin and justification come from the call, the value from the title and the user from the
    // database session.
    EXPECT_EQ(Valor(QStringLiteral("SELECT origem || '|' || valor_boleto || '|' || justificativa || '|' || usuario_criacao "
                                   "FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 502")),
              QStringLiteral("A|1234.50|teste|") + Valor(QStringLiteral("SELECT korva.usuario()")));
    // The size limit tells a rendered PDF from an empty or token one.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto WHERE octet_length(boleto_impresso) > 1000 "
                                   "AND nome_arquivo LIKE 'Tit%.pdf'")),
              3);

    // The three boletos reach the shell as one merged file of three pages, one page for each
    // title, and not as three files.
    ASSERT_EQ(shell.abertos.size(), 1);
    EXPECT_TRUE(shell.impressos.isEmpty());
    EXPECT_EQ(QFileInfo(shell.abertos.first()).fileName(), QStringLiteral("Merge.pdf"));
    EXPECT_EQ(PdfPageCount(shell.abertos.first()), 3);
    EXPECT_TRUE(dialogos->Shown().empty());
}

// Two boleto runs over the invoice's three titles, 20 rounds: each round the
// other workstation's run holds one title (501, 502 or 503 by turns) from
// "no stored boleto" on, and numbers and stores it only once this run waits
// for it; this run then serves that boleto and makes the other two. Each
// title ends with one stored boleto and one nosso número.
TEST_F(GeracaoBoleto, TwoRunsGiveEachTitleOneBoletoAndOneNumber)
{
    // A second database session, playing the other workstation. The process id of the fixture's
    // own connection lets it see when this run is blocked.
    korva::test::SessaoConcorrente outra;
    const int pid = korva::test::PidDe(banco);
    ListaNota();
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        // Stored boletos, numbers and lines go, so every title starts the round as never printed.
        // The bank's counter is left alone, which is why its value is read anew each round.
        Exec(QStringLiteral("DELETE FROM korva_fin.titulo_receber_boleto; "
                            "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL"));
        const int antes = Conta(QStringLiteral("SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 341"));
        // The held title goes round: round 0 holds 501, round 1 holds 502, round 2 holds 503 and
        // round 3 holds 501 again.
        const qint64 titulo = 501 + rodada % 3;
        // The lock must be taken before this run starts, otherwise the run could number the title
        // itself and there would be no wait to test.
        outra.Executa(QStringLiteral("SELECT pkg_titulo_receber.trava_boleto(%1)").arg(titulo).toStdString());
        // As a run stores: the number and the boleto committed, then the title let go.
        outra.AoBloquear(pid, QStringLiteral(
                                  "BEGIN; CALL pkg_titulo_receber.geranossonumero(%1);"
                                  "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
                                  "sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, "
                                  "origem) VALUES (nextval('korva_fin.sq_titulo_receber_boleto'), %1, 'Outra%1.pdf', "
                                  "'\\x255044462d', 'OUTRA', localtimestamp, 'A'); COMMIT;"
                                  "SELECT pkg_titulo_receber.libera_boleto(%1)")
                                  .arg(titulo)
                                  .toStdString());
        auto f = Formulario();
        f->Faturamento = 1;  // no merged print: the other run's file is not a whole PDF
        EXPECT_TRUE(Gera(*f));
        // Waits for the other session to finish and hands back its error text, empty when all went
        // well. The checks below read rows that session wrote.
        EXPECT_EQ(outra.Aguarda(), "");
        // Without a real wait the remaining checks could pass on two runs that simply followed
        // each other.
        EXPECT_TRUE(outra.ViuBloqueio()) << "the run did not wait for the title";
        // Each title shows who stored its boleto, followed by how many there are. Round 0 must
        // give 501:OUTRA1,502:POSTGRES1,503:POSTGRES1; a title stored twice would end in 2.
        EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(b.titulo || ':' || b.quem, ',' ORDER BY b.titulo) FROM "
                                       "(SELECT sequencial_titulo_receber titulo, min(usuario_criacao) || count(*) quem "
                                       "FROM korva_fin.titulo_receber_boleto GROUP BY 1) b"))
                      .toStdString(),
                  QStringLiteral("501:%1,502:%2,503:%3")
                      .arg(titulo == 501 ? "OUTRA1" : "POSTGRES1", titulo == 502 ? "OUTRA1" : "POSTGRES1",
                           titulo == 503 ? "OUTRA1" : "POSTGRES1")
                      .toStdString());
        // One number taken by the other session and two by this run. A fourth would mean that a
        // title was numbered twice.
        EXPECT_EQ(Conta(QStringLiteral("SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 341")), antes + 3);
        // Distinct count, lowest and highest number: starting from 100 this reads 3/101-103. The
        // cast makes the comparison numeric, since as text 99 would rank above 100.
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(DISTINCT numero_titulo_banco) || '/' || min(numero_titulo_banco::int) "
                                       "|| '-' || max(numero_titulo_banco::int) FROM korva_fin.titulo_receber "
                                       "WHERE sequencial_titulo_receber BETWEEN 501 AND 503"))
                      .toStdString(),
                  QStringLiteral("3/%1-%2").arg(antes + 1).arg(antes + 3).toStdString());
    }
}

// The two refusals reach the user differently. On the default road an empty list shows a box and
// aborts; with the titles-receivable flag set, a title without a bank raises its message as an
// exception and shows no box.
TEST_F(GeracaoBoleto, RefusalsOfTheFirstRow)
{
    {
        auto f = Formulario();
        EXPECT_THROW(Gera(*f), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não há boletos a serem impressos!")});
    }
    // Drops the first case's box so that the empty check further down speaks of the second case
    // alone.
    dialogos->ClearShown();
    ListaNota();
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_banco = NULL"));
    {
        auto f = Formulario();
        // Marks the call as coming from the titles-receivable screen, whose caller gets the text
        // in the exception.
        f->ImpressaoBoletoPelaTelaTituloReceber = true;
        try {
            Gera(*f);
            FAIL() << "accepted";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O título referente a nota 5120 não esta relacionado a nenhum banco!"));
        }
        EXPECT_TRUE(dialogos->Shown().empty());
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
}

// Titles are handled one after the other and each is stored for itself. With 502 unapproved, 501
// is already stored when the run stops and 503 is not reached.
TEST_F(GeracaoBoleto, UnapprovedTitleStopsTheRunAndEarlierTitlesStayStored)
{
    ListaNota();
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 502"));
    auto f = Formulario();
    EXPECT_THROW(Gera(*f), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                     "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("501"));
    // Opening and printing come after the last title, so a run that stops half way shows no
    // document, not even for 501.
    EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());

    // Only the typeable line: the approval is waived.
    dialogos->ClearShown();
    // 501 would otherwise be served from storage, and the count of three would not show that this
    // run made them all.
    Exec(QStringLiteral("DELETE FROM korva_fin.titulo_receber_boleto"));
    // The last flag is the one that waives the approval; 502 is still unapproved in the table.
    EXPECT_TRUE(f->GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, true));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 3);
}

TEST_F(GeracaoBoleto, FailureStoringTheSecondTitleEndsTheRunWithItsErrorAndNoBox)
{
    // The e-document road raises the failure for its caller to log; no box of its own.
    ListaNota();
    auto f = Formulario();
    {
        // While this object lives, storing the boleto row of 502 fails in the database; the rows
        // of the other titles go through.
        FalhaInjetada falha(banco, QStringLiteral("korva_fin.titulo_receber_boleto"),
                            QStringLiteral("NEW.sequencial_titulo_receber = 502"));
        try {
            Gera(*f);
            FAIL() << "accepted";
        } catch (const platform::EAbort&) {
            FAIL() << "aborted silently";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(falha.Mensagem())) << e.what();
        }
        EXPECT_TRUE(dialogos->Shown().empty());
    }
    // The failure on 502 does not take back 501, and 503 is never tried.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("501"));
    // The line is written together with the boleto row, so a title whose row failed has none.
    EXPECT_EQ(Valor(QStringLiteral("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 502")),
              QString());
    // The number was taken and stays taken.
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 502")),
              QStringLiteral("102"));
    EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
}

// The boleto row and the title's typeable line stand or fall together. If the row stayed without
// its line, the next run would serve a stored boleto for a title that shows no line.
TEST_F(GeracaoBoleto, FailureOnTheTitlesLineUndoesItsBoletoRow)
{
    ListaTitulos({501});
    auto f = Formulario();
    f->ImpressaoBoletoPelaTelaTituloReceber = true;
    // The failure is tied to updates that leave a typeable line on the title. Setting just the
    // number passes while the line is still null, so the error strikes at the later step.
    FalhaInjetada falha(banco, QStringLiteral("korva_fin.titulo_receber"), QStringLiteral("NEW.linha_digitavel_boleto IS NOT NULL"));
    EXPECT_THROW(Gera(*f, QStringLiteral("M")), std::exception);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
}

// Three runs over the same titles: the first stores two boletos, the second adds the missing one
// and merges only that, the third makes them all again.
TEST_F(GeracaoBoleto, StoredBoletosServeAndMayStayOutOfTheMerge)
{
    ListaTitulos({501, 502});
    {
        auto f = Formulario();
        f->Faturamento = 1;  // stored, nothing opened
        EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    }
    EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
    ListaTitulos({501, 502, 503});
    auto f = Formulario();
    f->Imprimir = 0;
    // Titles that already have a boleto are left out of the merge, so of the three listed titles
    // only 503 gives a page.
    f->SetEnviaBoletoApenasSeNaoExistir(1);
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    // 501 and 502 were served from storage, not numbered again.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 3);
    // The first run took 101 and 102 and the second took 103. Had the stored titles been numbered
    // again, the counter would stand at 105.
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 341")), QStringLiteral("103"));
    ASSERT_EQ(shell.abertos.size(), 1);
    EXPECT_EQ(PdfPageCount(shell.abertos.first()), 1);

    // Regeneration makes a new row for every title.
    shell.abertos.clear();
    // A new form, so the option that kept stored boletos out of the merge does not carry over from
    // the form before.
    auto r = Formulario();
    r->Imprimir = 0;
    EXPECT_TRUE(r->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), true, false, false));
    // Regeneration adds rows and keeps the earlier ones: 3 + 3 = 6. The merge takes one boleto per
    // title, hence three pages and not six.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 6);
    EXPECT_EQ(PdfPageCount(shell.abertos.first()), 3);
}

// The employee's emission mode wins over the form's Imprimir option: "V" opens the file although
// printing was asked for. Without an employee row the option decides.
TEST_F(GeracaoBoleto, EmployeeInViewModeGetsTheMergeOpenedEvenWhenPrinting)
{
    ListaTitulos({501});
    // The name is stored in lower case with blanks around it, so the test passes only if the
    // lookup ignores both.
    Exec(QStringLiteral("INSERT INTO korva_rh.funcionario (codigo_funcionario, username, modo_emissao_documento_edoc) "
                        "VALUES (1, ' ' || lower(korva.usuario()) || ' ', 'V')"));
    auto f = Formulario();
    f->Imprimir = 1;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    EXPECT_EQ(shell.abertos.size(), 1);
    EXPECT_TRUE(shell.impressos.isEmpty());

    Exec(QStringLiteral("DELETE FROM korva_rh.funcionario"));
    shell.abertos.clear();
    auto g = Formulario();
    g->Imprimir = 1;
    // The same request as before, now regenerating because 501 has a boleto from the first half.
    // This time the file goes to the printer.
    EXPECT_TRUE(g->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), true, false, false));
    EXPECT_TRUE(shell.abertos.isEmpty());
    EXPECT_EQ(shell.impressos.size(), 1);
}

// Nearing the end of the account's number range gives a message and nothing more: the run still
// succeeds and the boleto is stored.
TEST_F(GeracaoBoleto, RangeWarningNeverStopsTheBoleto)
{
    // The range ends at 1000 and the counter stands at 998, close enough to the end for the
    // warning.
    Exec(QStringLiteral("UPDATE korva_fin.banco SET numero_boleto = 998; "
                        "UPDATE korva_fin.conta_corrente SET nosso_numero_ini = 1, nosso_numero_fim = 1000"));
    ListaTitulos({501});
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    // Stops here if no warning arrived, since the next check reads the first entry.
    ASSERT_EQ(faixas.size(), 1);
    // The message's parts are separated by carriage returns. mid(2, 2) takes the third and fourth,
    // which carry the current number and the limit.
    EXPECT_EQ(faixas.first().split(u'\r').mid(2, 2), (QStringList{QStringLiteral(" Atual  -> 1000"), QStringLiteral(" Limite -> 1000")}));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 1);
}

// The bank's observation is filled in first and then spread over the instruction lines, one
// sentence to a line. The fine of 2 is a rate here: 2% of 1.234,50 is 24,69.
TEST_F(GeracaoBoleto, ObservationPlaceholdersReachTheStoredLines)
{
    Exec(QStringLiteral("UPDATE korva_fin.banco SET observacao_boleto = 'NF <numero nota>. Multa de <valor_multa>. Juros diários.'"));
    ListaTitulos({501});
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    // concat_ws leaves nulls out, so the fourth line is turned into a dash to prove that it is
    // null and not merely missing from the text.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, "
                                   "coalesce(linha_instrucao_4, '-')) FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("NF 5120.|Multa de 24,69.|Juros diários.|-"));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT mensagem_completa FROM korva_fin.titulo_receber_boleto")).contains(QStringLiteral("NF 5120.")));
}

// The title's fine column is a rate of its value unless the fine method is
// "METODO_C", where the title stores the fine as an amount (title 501: 1.234,50
// with a fine of 2).
TEST_F(GeracaoBoleto, FineFollowsTheFineCalculationMethod)
{
    struct Caso {
        const char* metodo;
        const char* linha;
    };
    // The method's name is matched without regard to case. Under "METODO_C" the stored 2 is
    // printed as it is; otherwise it gives 1.234,50 x 2% = 24,69.
    const Caso casos[] = {{"METODO_C", "Multa de 2,00."}, {"metodo_c", "Multa de 2,00."},
                          {"METODO_A", "Multa de 24,69."}, {"", "Multa de 24,69."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        // The boleto of the round before must go, because a stored one would be served again with
        // the old fine line.
        Exec(QStringLiteral("DELETE FROM korva_fin.titulo_receber_boleto; "
                            "UPDATE korva_fin.banco SET observacao_boleto = 'Multa de <valor_multa>.'; "
                            "UPDATE korva.config_korva SET calculo_multa = nullif('%1', '')")
                 .arg(QLatin1String(c.metodo)));
        ListaTitulos({501});
        auto f = Formulario();
        f->Faturamento = 1;
        EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
        EXPECT_EQ(Valor(QStringLiteral("SELECT linha_instrucao_1 FROM korva_fin.titulo_receber_boleto")),
                  QString::fromUtf8(c.linha));
    }
}

// A bank that no layout covers must stop the run with a message naming its code, before a boleto
// row is written.
TEST_F(GeracaoBoleto, BankWithoutLayoutIsRefusedAndNothingStored)
{
    Exec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, sequencial_conta_corrente) "
                        "VALUES (604, 'INDUSTRIAL', 'B', 1); UPDATE korva_fin.titulo_receber SET codigo_banco = 604"));
    ListaTitulos({501});
    auto f = Formulario();
    // Makes the refusal arrive as an exception with its text, which the test then compares.
    f->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        Gera(*f, QStringLiteral("M"));
        FAIL() << "accepted";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("O banco 604 não possui leiaute de boleto")));
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
}

// One title for each of seven banks goes through a single run, so each bank's layout is fed from
// the account, agency, portfolio and kind rows as a real run would feed it.
TEST_F(GeracaoBoleto, EveryCoveredBankGetsAValidLine)
{
    // Identifiers 11 to 17 tie together the agency, account, portfolio and kind of one bank, and
    // titles 611 to 617 follow the same order. Numbering type "B" counts on the bank's row and "C"
    // on the account's, which is why bank 33 has no counter of its own while its account starts at
    // 5000. Kind 15, of bank 399, is the one without registered collection.
    Exec(QStringLiteral(R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, sequencial_conta_corrente) VALUES
    (1, 'BB', 'B', 2000, 11), (33, 'SANTANDER', 'C', NULL, 12), (104, 'CAIXA', 'B', 7000, 13),
    (237, 'BRADESCO', 'B', 300, 14), (399, 'HSBC', 'B', 8000, 15), (756, 'SICOOB', 'B', 40, 16),
    (107, 'BBM', 'B', 10, 17);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES
    (11, 1, '1234'), (12, 33, '3421'), (13, 104, '1234'), (14, 237, '1234'), (15, 399, '0742'), (16, 756, '3069'),
    (17, 107, '1234');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, codigo_cedente, codigo_empresa_banco, numero_boleto) VALUES
    (11, 11, 1, '00123456', '7', 'BB', '123456', '1234567', NULL), (12, 12, 1, '130001234', '5', 'SANT', '1234567', NULL, 5000),
    (13, 13, 1, '00012345', '0', 'CEF', '123456', NULL, NULL), (14, 14, 1, '0012345', '6', 'BRAD', '0012345', NULL, NULL),
    (15, 15, 1, '0012345', '7', 'HSBC', '1234567', NULL, NULL), (16, 16, 1, '12345', '6', 'SIC', '1234567', NULL, NULL),
    (17, 17, 1, '0012345', '6', 'BBM', '0012345', NULL, NULL);
INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) VALUES
    (11, '18', 'DM', 1), (12, '101', 'DM', 1), (13, '14', 'DM', 1), (14, '09', 'DM', 1), (15, NULL, 'DM', 0),
    (16, '1', 'DM', 1), (17, '09', 'DM', 1);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, cobranca_registrada)
SELECT c, 'K' || c, 'CO', c, CASE WHEN c = 15 THEN 0 ELSE 1 END FROM generate_series(11, 17) c;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor)
VALUES (611, 1, 1, 10, 1, 11, 'B1', '2024-02-15', '2024-03-15', 10), (612, 1, 1, 10, 33, 12, 'B2', '2024-02-15', '2024-03-15', 10),
       (613, 1, 1, 10, 104, 13, 'B3', '2024-02-15', '2024-03-15', 10), (614, 1, 1, 10, 237, 14, 'B4', '2024-02-15', '2024-03-15', 10),
       (615, 1, 1, 10, 399, 15, 'B5', '2024-02-15', '2024-03-15', 10), (616, 1, 1, 10, 756, 16, 'B6', '2024-02-15', '2024-03-15', 10),
       (617, 1, 1, 10, 107, 17, 'B7', '2024-02-15', '2024-03-15', 10);
)SQL"));
    ListaTitulos({611, 612, 613, 614, 615, 616, 617});
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    // The filter keeps the fixture's own titles out, and the order by title makes the positions
    // match the list of banks below.
    const QStringList linhas = Valor(QStringLiteral("SELECT string_agg(linha_digitavel_boleto, ',' ORDER BY sequencial_titulo_receber) "
                                                    "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 600"))
                                   .split(u',');
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(linhas.size(), 7);
    // The last entry is on purpose not 107: boletos of that bank carry 237 as the bank code of
    // their line.
    const QStringList bancos{QStringLiteral("001"), QStringLiteral("033"), QStringLiteral("104"), QStringLiteral("237"),
                             QStringLiteral("399"), QStringLiteral("756"), QStringLiteral("237")};
    for (int i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(bancos[i].toStdString());
        EXPECT_TRUE(korva::ValidaLinhaDigitavel(linhas[i]));
        // Rebuilding the barcode from the line and checking it again catches a line whose own
        // digits agree but whose barcode digit does not.
        EXPECT_TRUE(korva::ValidaCodigoBarras(korva::boleto::CodigoDaLinhaDigitavel(linhas[i])));
        EXPECT_EQ(linhas[i].left(3), bancos[i]);
    }
    // Santander numbers per account: 5001 from the account's counter.
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 612")),
              QStringLiteral("5001"));
}

// With an item identifier set on the form, the run writes line, payment place and PDF to the
// item's row. The title gets neither a boleto row nor a typeable line.
TEST_F(GeracaoBoleto, CreditBureauItemKeepsTheBoletoInsteadOfTheTitle)
{
    // The item row exists before the run and is filled in by it; the last check reads it without a
    // filter, so it must be the only one.
    Exec(QStringLiteral("INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (77, 501)"));
    ListaTitulos({501});
    auto f = Formulario();
    f->ID_SERASA_PEFIN_ITEM = 77;
    f->Faturamento = 1;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")),
              QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT length(linha_digitavel) || '|' || local_pagamento || '|' || (octet_length(boleto_impresso) > 1000) "
                                   "FROM korva_fin.serasa_pefin_item")),
              QStringLiteral("47|APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ|true"));
}

// GerenciarGeracaoBoleto picks the query and the origin by the visible page of the registered
// e-document form, so the test switches that page between its two halves.
TEST_F(GeracaoBoleto, DocumentsButtonChoosesTextAndLettersByTheEDocumentForm)
{
    FormularioEDocAberto edoc;
    // The registry is given the address of a local object. It has to be cleared before the test
    // ends, as the last statement does.
    korva::edoc::RegistraFormularioEDoc(&edoc);
    ListaNota();
    {
        // NF-e page shown: the loose-invoice text, origin "A".
        auto f = Formulario();
        f->Faturamento = 1;
        EXPECT_TRUE(f->GerenciarGeracaoBoleto(TF_eDocImpressaoBoleto::TOperacaoBoleto::opVisualizar, false, false));
        EXPECT_TRUE(f->Q_Impressao_Boleto_Laser->SQL().Text().contains(QStringLiteral("korva_fin.parametros_cobranca")));
        EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto WHERE origem = 'A'")), 3);
    }
    {
        // NFS-e page: origin "M", over the titles of list 10 (none here).
        edoc.nfse = true;
        auto f = Formulario();
        // The invoice listed above does not count on this page. Its own list is empty, so the run
        // refuses as it does for an empty invoice list.
        EXPECT_THROW(f->GerenciarGeracaoBoleto(TF_eDocImpressaoBoleto::TOperacaoBoleto::opVisualizar, false, false), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não há boletos a serem impressos!")});
    }
    korva::edoc::RegistraFormularioEDoc(nullptr);
}

// A title with a supplier authorisation code is served from storage even when regeneration is
// asked for; 502, without a code, gets its second row.
TEST_F(GeracaoBoleto, SupplierAuthorisationCodeKeepsTheStoredBoletoEvenOnRegeneration)
{
    ListaTitulos({501, 502});
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    // Set after the first run, so both titles start with one stored boleto and differ only in the
    // code.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT1' WHERE sequencial_titulo_receber = 501"));
    auto r = Formulario();
    r->Faturamento = 1;
    EXPECT_TRUE(r->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), true, false, false));
    // Each title with its number of boletos: one for the protected title, two for the regenerated
    // one.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || n, ',' ORDER BY sequencial_titulo_receber) "
                                   "FROM (SELECT sequencial_titulo_receber, count(*) n FROM korva_fin.titulo_receber_boleto "
                                   "GROUP BY 1) x")),
              QStringLiteral("501:1,502:2"));
}

TEST_F(GeracaoBoleto, KindThatDoesNotBillBoletosStaysOutOfTheInvoiceMerge)
{
    Exec(QStringLiteral("UPDATE korva_fin.especie_cobranca SET nao_emite_boleto_faturamento = 1"));
    ListaNota();
    auto f = Formulario();
    f->Imprimir = 0;
    // The seventh argument makes the run heed the kind's mark. The call still returns true
    // although there is nothing to open.
    EXPECT_TRUE(f->GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, true, false));
    // Generated and stored, but neither listed nor merged.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 3);
    EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
}

// Callers elsewhere use the registered interface and pass structures: form options travel in
// OpcoesBoleto, run parameters in ParametrosGeracao. The effects on shell and storage are those of
// a run on the form.
TEST_F(GeracaoBoleto, OtherSubsystemsReachTheRunThroughItsInterface)
{
    ListaTitulos({501});
    korva::impressao::OpcoesBoleto opcoes;
    opcoes.ImpressaoBoletoPelaTelaTituloReceber = true;
    opcoes.Imprimir = 0;
    korva::impressao::ParametrosGeracao p;
    p.DataBase = QDate(2024, 2, 20);
    auto& impressao = korva::impressao::ImpressaoBoletosRegistrada();
    EXPECT_TRUE(impressao.GerarBoleto(opcoes, p));
    EXPECT_EQ(shell.abertos.size(), 1);
    // Prints the boleto that the run above stored, without making a new one.
    EXPECT_TRUE(impressao.ImprimeBoletoGerado(opcoes, 501, false));
    EXPECT_EQ(shell.impressos.size(), 1);
    // 502 has no stored boleto, and that is answered with false rather than an exception.
    EXPECT_FALSE(impressao.ImprimeBoletoGerado(opcoes, 502, true));
}

// Option 2 charges the open value and makes the base date the due date, with two fixed instruction
// lines. The rebate comes off first: 1234.50 - 34.50 = 1200.00.
TEST_F(GeracaoBoleto, UpdatedValueOptionDuesOnTheBaseDateWithItsFixedLines)
{
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET abatimento = 34.50 WHERE sequencial_titulo_receber = 501"));
    ListaTitulos({501});
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 2, QDate(2024, 2, 28), QString(), false, false, false));
    const QString codigo = korva::boleto::CodigoDaLinhaDigitavel(
        Valor(QStringLiteral("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")));
    // Sixteen days before the title's own due date of 15/03/2024, whose factor is 9656.
    EXPECT_EQ(codigo.mid(5, 4), QStringLiteral("9640"));        // 28/02/2024
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000120000"));  // the open value
    // The first line is cut at 70 characters, in the middle of a word, and the expected text keeps
    // that cut. The dash shows that the third line is null.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', valor_boleto, linha_instrucao_1, linha_instrucao_2, coalesce(linha_instrucao_3, '-')) "
                                   "FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("1200.00|ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CA|"
                             "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.|-"));
}

// A resend for titles that all have a boleto succeeds without work: the count stays at three,
// where a regenerated title would have raised it.
TEST_F(GeracaoBoleto, ResendServesTheStoredBoletoAndAsksItsEmail)
{
    ListaNota();
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(Gera(*f));
    shell.abertos.clear();
    auto g = Formulario();
    g->Imprimir = 0;
    g->SetEnviaBoletoApenasSeNaoExistir(1);
    // The company sends no boleto e-mails: nothing to do, the stored ones serve.
    EXPECT_TRUE(g->GerenciarGeracaoBoleto(TF_eDocImpressaoBoleto::TOperacaoBoleto::opReenviar, true, false));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 3);
    // Every title had a boleto: none goes to the merge, nothing is opened.
    EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
}

// Under this billing method the lines come from fixed wording with the kind's fine worked in. The
// 2.5 must appear as 2,5, with a decimal comma and without trailing zeros.
TEST_F(GeracaoBoleto, BillingMethodELinesCarryTheKindsFineAsTyped)
{
    // The kind's fine is kept with four places; the stored line shows it as the user typed it.
    Exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_E'; "
                        "UPDATE korva_fin.especie_cobranca SET multa = 2.5"));
    ListaTitulos({501});
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', linha_instrucao_1, linha_instrucao_2, linha_instrucao_3) "
                                   "FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("Apos o vencimento cobrar 2,5%|***Ordem de pagamento nao quita o boleto***|"
                             "Sujeito a protesto apos 03 dias do vencimento"));
}

namespace {

// The server's numbering rewritten to a given text while the guard lives, as
// a number typed by hand or kept from another system would arrive.
class NossoNumeroForcado {
public:
    NossoNumeroForcado(BoletoFixture& f, const QString& numero) : f_(f)
    {
        // The trigger fires when an update names the number column and replaces whatever the
        // server assigned; an update of the line alone passes untouched. The number is put between
        // quotes as it is, so it must not contain a quote itself.
        Exec(QStringLiteral("CREATE FUNCTION pg_temp.nn_forcado() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "NEW.numero_titulo_banco := %1; RETURN NEW; END $$; "
                            "CREATE TRIGGER nn_forcado BEFORE UPDATE OF numero_titulo_banco ON korva_fin.titulo_receber "
                            "FOR EACH ROW EXECUTE FUNCTION pg_temp.nn_forcado()")
                 .arg(u'\'' + numero + u'\''));
    }
    ~NossoNumeroForcado()
    {
        // The trigger goes first because it depends on the function. Left behind, it would also
        // stop the next guard from creating one of the same name.
        Exec(QStringLiteral("DROP TRIGGER nn_forcado ON korva_fin.titulo_receber; DROP FUNCTION pg_temp.nn_forcado()"));
    }

private:
    void Exec(const QString& sql) { f_.ExecPublico(sql); }
    // Held by reference: the fixture has to outlive the guard, whose destructor still runs SQL
    // through it.
    BoletoFixture& f_;
};

}  // namespace

// Three ways into the generation must refuse a number that cannot be used, with the same text and
// without a box. The check has to come before storing, so neither a boleto row nor a typeable line
// may remain.
TEST_F(GeracaoBoleto, ABadNossoNumeroIsRefusedOnEveryRoadAndNothingIsStored)
{
    for (const char* numero : {"2233A50", "", "0"}) {
        SCOPED_TRACE(numero);
        const QString esperado = QStringLiteral("Nosso Número em branco ou Inválido (%1)").arg(QString::fromLatin1(numero));
        // Created inside the loop, so each round's trigger is dropped before the next number is
        // forced.
        NossoNumeroForcado forcado(*this, QString::fromLatin1(numero));
        // Turns the outcome of a road into one text: the error's message, or a fixed phrase for a
        // silent abort or a run that went through. All three roads can then be compared with the
        // same expected message.
        auto motivo = [](const std::function<void()>& road) -> QString {
            try {
                road();
            } catch (const platform::EAbort&) {
                return QStringLiteral("aborted silently");
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
            return QStringLiteral("accepted");
        };
        // The titles-receivable screens, the e-document road and the laser print.
        ListaTitulos({501});
        auto titulos = Formulario();
        titulos->ImpressaoBoletoPelaTelaTituloReceber = true;
        EXPECT_EQ(motivo([&] { Gera(*titulos, QStringLiteral("M")); }), esperado);
        // The e-document and laser roads read their titles from the invoice list, which the title
        // list above does not fill.
        ListaNota();
        auto edoc = Formulario();
        EXPECT_EQ(motivo([&] { Gera(*edoc); }), esperado);
        auto laser = Formulario();
        laser->Imprimir = 1;
        EXPECT_EQ(motivo([&] { laser->B_ImpressaoLaserClick(); }), esperado);

        EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
        EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE linha_digitavel_boleto IS NOT NULL")), 0);
        EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
        EXPECT_TRUE(dialogos->Shown().empty());
    }
}

// The accounts' own data reach each layout as the worked examples of
// test_leiautes_bancos.cpp have them, so the stored lines are those examples'.
TEST_F(GeracaoBoleto, TheBanksNewHereComposeThroughTheRun)
{
    // All four accounts number for themselves, so the first number is the account's counter plus
    // one: 15736 gives 15737, 98 gives 99. Only account 22 asks for the check digit to be printed.
    Exec(QStringLiteral(R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, sequencial_conta_corrente) VALUES
    (422, 'SAFRA', 'C', 21), (707, 'DAYCOVAL', 'C', 22), (246, 'ABC', 'C', 23), (104, 'CAIXA', 'C', 24);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES
    (21, 422, '1980', '0'), (22, 707, '1234', '5'), (23, 246, '0001', NULL), (24, 104, '1234', NULL);
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, codigo_cedente, digito_cedente, codigo_operacao, codigo_convenio_pagamento,
                                      numero_boleto, imprime_digito_verificador) VALUES
    (21, 21, 1, '00582837', '2', 'SAFRA', '12345', NULL, NULL, NULL, 15736, NULL),
    (22, 22, 1, '1234567', '8', 'DAYCOVAL', '123456', '7', '1234567', NULL, 100, 1),
    (23, 23, 1, '1234567', NULL, 'ABC', '98765', NULL, NULL, '1122334', 98, NULL),
    (24, 24, 1, '00012345', '0', 'CAIXA', '1234567', NULL, NULL, NULL, 100, NULL);
INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) VALUES
    (21, '02', 'DM', 1), (22, '121', 'DM', 1), (23, '110', 'DM', 1), (24, '14', 'DM', 1);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira)
SELECT c, 'K' || c, 'CO', c FROM generate_series(21, 24) c;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_banco,
                                      id_especie_cobranca, sequencial_conta_corrente, numero_titulo, data_emissao, data_vencimento, valor)
VALUES (621, 1, 1, 10, 422, 21, 21, 'S1', '2024-02-15', '2024-03-15', 1234.50),
       (622, 1, 1, 10, 707, 22, 22, 'D1', '2024-02-15', '2024-03-15', 1234.50),
       (623, 1, 1, 10, 246, 23, 23, 'A1', '2024-02-15', '2024-03-15', 1234.50),
       (624, 1, 1, 10, 104, 24, 24, 'C1', '2024-02-15', '2024-03-15', 1234.50);
)SQL"));
    ListaTitulos({621, 622, 623, 624});
    auto f = Formulario();
    f->Imprimir = 0;
    EXPECT_TRUE(Gera(*f, QStringLiteral("M")));
    // Number and line side by side for each title. The four lines end in the same fourteen digits,
    // 9656 for 15/03/2024 and 0000123450 for 1234.50, so differences before them belong to the
    // bank's layout.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero_titulo_banco || '=' || linha_digitavel_boleto, ',' ORDER BY sequencial_titulo_receber) "
                                   "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 620")),
              QStringLiteral("15737=42297198040005828372200001573724196560000123450,"
                             "101=70791234152112345670500000010165196560000123450,"
                             "99=24690001171011223340700000009985196560000123450,"
                             "101=10491234566700010004900000010108196560000123450"));
    // Bank 707's account prints the nosso número with its digit; the others as stored.
    ASSERT_EQ(shell.abertos.size(), 1);
    const QString texto = PdfToText(shell.abertos.first());
    EXPECT_EQ(texto.count(QStringLiteral("0000000101-6")), 2) << texto.toStdString();
    // The number 15737 must not show up in its zero-padded form, since that account prints it as
    // stored.
    EXPECT_FALSE(texto.contains(QStringLiteral("000015737")));
}

// Two titles with the same receipts differ only in their index, which decides whether receipts are
// counted up to the base date or up to the server's today.
TEST_F(GeracaoBoleto, OpenValueOfAnIndexedTitleIsTakenAtTheBaseDate)
{
    // Received 200,00 on 01/05 and 100,00 on 01/06; the server's today is 15/06.
    Exec(QStringLiteral("SELECT set_config('korva.agora', '2024-06-15 10:00:00', false); "
                        "UPDATE korva_fin.titulo_receber SET data_vencimento = '2024-07-15' WHERE sequencial_titulo_receber IN (501, 502); "
                        "INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto) "
                        "VALUES (1, 501, '2024-05-01', 200), (2, 501, '2024-06-01', 100), "
                        "       (3, 502, '2024-05-01', 200), (4, 502, '2024-06-01', 100); "
                        "UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 501; "
                        "UPDATE korva_fin.titulo_receber SET codigo_indice = 1 WHERE sequencial_titulo_receber = 502"));
    ListaTitulos({501, 502});
    auto f = Formulario();
    f->Faturamento = 1;
    // Option 1 charges the open value. The base date of 10/05 lies between the two receipts, which
    // is what separates the two titles.
    EXPECT_TRUE(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 1, QDate(2024, 5, 10), QString(), false, false, false));
    // 501 in index 2: 1.234,50 - 200,00 on 10/05; 502 in index 1: - 300,00 today.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || '=' || valor_boleto, ',' ORDER BY sequencial_titulo_receber) "
                                   "FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("501=1034.50,502=934.50"));
    const QString codigo = korva::boleto::CodigoDaLinhaDigitavel(
        Valor(QStringLiteral("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")));
    // The reduced value must reach the barcode as well as the stored row: 1034.50 becomes
    // 0000103450.
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000103450"));
}
