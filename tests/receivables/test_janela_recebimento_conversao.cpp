// The receipt by conversion and the promissory note, headless on the real
// windows.
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/receivables/RecebimentoFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace platform::ui;

namespace teste_titulo_receber {
namespace {

// Drives the receipt-by-conversion window and the promissory note on their real forms and a
// database, with the dialogs answered by a script. Most tests go through Mostra: it queues a
// handler for the conversion window, lets the test queue what opens inside it, then runs the
// window modally. The handlers click buttons while the modal loop runs, and the test afterwards
// compares the messages shown and the rows stored. Answers must therefore be queued in the order
// in which the dialogs appear. The form in janela_ outlives its modal run, so its fields can still
// be read after it closes.
class JanelaRecebimentoConversao : public RecebimentoFixture {
protected:
    // The base fixture comes first because the insert needs its database. Species NPR has to exist
    // by the time a title is added, since a new title is proposed with it;
    // SemEspecieNPRONovoTituloFicaSemEspecie deletes it again to see the other outcome.
    void SetUp() override
    {
        RecebimentoFixture::SetUp();
        Executa("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                " VALUES (9, 'NPR', 'Nota Promissória')");
        janela_.reset(CreateForm<TF_Recebimento_Titulo_Conversao>(nullptr));
    }
    // The window is destroyed before the base fixture is torn down, so the form never outlives
    // what that fixture set up for it.
    void TearDown() override
    {
        janela_.reset();
        RecebimentoFixture::TearDown();
    }
    // Runs the window once and returns its modal result. `respostas` queues the answers for the
    // inner dialogs and `acao` plays the user inside the window; both finish before this method
    // returns, so the tests may capture their locals by reference.
    ModalResult Mostra(std::function<void()> respostas, std::function<void(TF_Recebimento_Titulo_Conversao&)> acao)
    {
        // Queued ahead of `respostas` because the conversion window is the first to appear. If
        // `acao` has already closed it, the result it closed with is passed on (mrOk after an
        // accepted B_OK); if it is still open, mrCancel ends the modal loop so that the test
        // cannot hang.
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao>([acao](TF_Recebimento_Titulo_Conversao& j) {
            acao(j);
            return j.IsShowingModal() ? mrCancel : j.GetModalResult();
        });
        respostas();
        return janela_->ShowModal();
    }
    // The next new title is shown: its proposed value is kept in `proposto`,
    // it gets `valor` (empty: as proposed) and a due date, and is saved.
    void NovoTitulo(QString& proposto, const char* valor)
    {
        // The handler runs later, during ShowModal, and writes through the reference, so the
        // caller's string must live until Mostra returns. `valor` is kept as a bare pointer, which
        // is enough for the string literals the tests pass.
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>(
            [&proposto, valor](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
                auto& t = *d.MainTable;
                // Read before anything is overwritten: this is the proposal itself, as value,
                // space, species code, for example "1530.00 NPR". A title without a species leaves
                // the trailing space.
                proposto = t.FieldByName("VALOR")->AsString() + QLatin1Char(' ') + t.FieldByName("CODIGO_ESPECIE")->AsString();
                if (valor)
                    t.FieldByName("VALOR")->SetAsString(QLatin1String(valor));
                t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsString(QStringLiteral("2024-07-10"));
                t.FieldByName("DATA_VENCIMENTO")->SetAsString(QStringLiteral("2024-07-10"));
                d.B_Grava->click();
                return mrNone;
            });
    }

    platform::ui::testing::ScriptedDialogs dialogos_;
    std::unique_ptr<TF_Recebimento_Titulo_Conversao> janela_;
};

// The work rows add up to 1530.00. The first new title is proposed with all of it and cut to
// 1000.00, so the second is proposed with 1530.00 - 1000.00 = 530.00 and is saved as it stands.
// With both sides equal, B_OK stores the conversion.
TEST_F(JanelaRecebimentoConversao, NovosTitulosPropoemORestoEOkGravaAConversao)
{
    LinhaTrabalho(1, "1000.00");
    LinhaTrabalho(2, "530.00");
    QString primeiro, segundo;
    const ModalResult r = Mostra(
        [&] {
            // The two handlers are used up by the two clicks on b_adiciona, in this order.
            NovoTitulo(primeiro, "1000.00");
            NovoTitulo(segundo, nullptr);
        },
        [](TF_Recebimento_Titulo_Conversao& j) {
            EXPECT_EQ(j.lbCliente->text(), QStringLiteral("100 - SILVA CARNES LTDA"));
            j.b_adiciona->click();
            j.b_adiciona->click();
            EXPECT_EQ(j.lbTotalTitulo->text(), QStringLiteral("1.530,00"));
            QStringList valores;
            for (j.Q_Titulo_Destino.First(); !j.Q_Titulo_Destino.Eof(); j.Q_Titulo_Destino.Next())
                valores << platform::ui::DisplayText(*j.Q_Titulo_Destino.FieldByName("VALOR"));
            // Sorted as text so that the order of the query does not matter; "1.000,00" comes
            // before "530,00" because '1' sorts before '5'.
            valores.sort();
            EXPECT_EQ(valores, (QStringList{QStringLiteral("1.000,00"), QStringLiteral("530,00")}));
            // Built before the click so that it records what happens to the button while the click
            // is being handled: one change to false, then one back to true. A second change of
            // either kind would make the list longer and fail the comparison.
            EstadosDoBotao ok(j.B_OK);
            j.B_OK->click();
            EXPECT_EQ(ok.estados, (QList<bool>{false, true}));
        });
    EXPECT_EQ(r, mrOk);
    // An empty list means that neither the two saves nor the confirmation raised a message.
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    EXPECT_EQ(primeiro, QStringLiteral("1530.00 NPR"));
    EXPECT_EQ(segundo, QStringLiteral("530.00 NPR"));
    // Keys above 5000 single out the titles created by the window from those the fixture stores.
    // The expected text reads as two titles, 1530.00 in total, origin D and client 100.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || ' ' || sum(valor) || ' ' || min(origem) || ' ' || min(codigo_cliente)"
                                   "  FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000")),
              QStringLiteral("2 1530.00 D 100"));
    // count(column) skips nulls, so "2/2" says that the items of this conversion name two origin
    // titles and two destination titles, whichever way they are spread over the rows.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(sequencial_titulo_origem) || '/' || count(sequencial_titulo_destino)"
                                   "  FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = %1")
                        .arg(janela_->Conversao)),
              QStringLiteral("2/2"));
}

// 999.00 against 1000.00 is refused at B_OK and the window stays open, which is why B_Cancela can
// still be clicked. The new title was already saved by its own dialog, so cancelling has to delete
// it from the table.
TEST_F(JanelaRecebimentoConversao, TotaisDiferentesCancelamECancelarApagaOsNovosTitulos)
{
    LinhaTrabalho(1, "1000.00");
    QString proposto;
    Mostra([&] { NovoTitulo(proposto, "999.00"); },
           [](TF_Recebimento_Titulo_Conversao& j) {
               j.b_adiciona->click();
               j.B_OK->click();
               EXPECT_TRUE(j.IsShowingModal());
               j.B_Cancela->click();
           });
    // The whole list is compared, not just its first entry: the refusal is the one message, and
    // the cancel that follows asks nothing.
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
                                         "Processamento Cancelado.")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.conversao_titulo_receber"), QStringLiteral("0"));
}

// Commitment 4101 is not a revenue one, so the save is refused and the detail dialog remains open
// for the handler to cancel.
TEST_F(JanelaRecebimentoConversao, EmpenhoDeDespesaERecusado)
{
    LinhaTrabalho(1, "1000.00");
    Mostra(
        [&] {
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>([](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
                d.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString(QStringLiteral("4101"));
                d.B_Grava->click();
                EXPECT_TRUE(d.IsShowingModal());
                return mrCancel;
            });
            // Answers the question asked on closing a title with unsaved changes; No drops them.
            dialogos_->Answer(mrNo);
        },
        [](TF_Recebimento_Titulo_Conversao& j) {
            j.b_adiciona->click();
            j.B_Cancela->click();
        });
    // value(0) gives an empty string when nothing was shown, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(dialogos_->Texts().value(0),
              QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"));
}

// A new title of no value or with a date outside 1900-2099 is refused
// before it is stored; nothing of it reaches the table.
TEST_F(JanelaRecebimentoConversao, NovoTituloSemValorOuComDataForaDaFaixaERecusado)
{
    const QString valor = QStringLiteral("O valor do título deve ser maior que zero!");
    const QString data = QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.");
    // Each case breaks one field of an otherwise valid title and names the message expected for
    // it. 2100-01-01 is the first day past the upper limit of 31/12/2099, while 0001-01-01 lies
    // far below the lower one.
    const struct {
        const char* nome;
        const char* campo;
        const char* conteudo;
        QString recusa;
    } casos[] = {
        {"zero", "VALOR", "0", valor},
        {"negativo", "VALOR", "-5.00", valor},
        {"vencimento 0001", "DATA_VENCIMENTO", "0001-01-01", data},
        {"original 2100", "DATA_VENCIMENTO_ORIGINAL", "2100-01-01", data},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LinhaTrabalho(1, "1000.00");  // the cancel below takes the work row away
        // The same scripted dialogs serve all the cases, so the texts of the previous one are
        // cleared; otherwise value(0) below would still be the first case's message.
        dialogos_->ClearShown();
        Mostra(
            [&] {
                dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>([&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
                    auto& t = *d.MainTable;
                    t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsString(QStringLiteral("2024-07-10"));
                    t.FieldByName("DATA_VENCIMENTO")->SetAsString(QStringLiteral("2024-07-10"));
                    t.FieldByName("VALOR")->SetAsString(QStringLiteral("100.00"));
                    // Written last, over the valid values above, so that the field under test is
                    // the one thing wrong with the title. For the case "zero", VALOR goes from
                    // 100.00 to 0 and both due dates stay at 2024-07-10.
                    t.FieldByName(QLatin1String(c.campo))->SetAsString(QLatin1String(c.conteudo));
                    d.B_Grava->click();
                    EXPECT_TRUE(d.IsShowingModal());
                    return mrCancel;
                });
                dialogos_->Answer(mrNo);
            },
            [](TF_Recebimento_Titulo_Conversao& j) {
                j.b_adiciona->click();
                j.B_Cancela->click();
            });
        EXPECT_EQ(dialogos_->Texts().value(0), c.recusa);
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
                  QStringLiteral("0"));
    }
}

// With the unified chart of accounts switched on, the commitment field of the detail stands for an
// accounting account and its label changes to match. The account added here belongs to company 2,
// while the title comes from an origin of company 1, so saving the proposal untouched is refused.
TEST_F(JanelaRecebimentoConversao, PlanoUnificadoExigeContaFolhaDaEmpresa)
{
    // Runs before the detail dialog is opened, because the label and the check on saving both
    // depend on this setting.
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 1;"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
            " VALUES (1, 2, '3101', 'Vendas da outra empresa')");
    LinhaTrabalho(1, "1000.00");
    QString proposto;
    Mostra(
        [&] {
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>([](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
                EXPECT_EQ(d.Label_Empenho->text(), QStringLiteral("Conta Contábil"));
                d.B_Grava->click();
                EXPECT_TRUE(d.IsShowingModal());
                return mrCancel;
            });
            dialogos_->Answer(mrNo);
        },
        [](TF_Recebimento_Titulo_Conversao& j) {
            j.b_adiciona->click();
            j.B_Cancela->click();
        });
    EXPECT_EQ(dialogos_->Texts().value(0), QStringLiteral(
        "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
        "configurá-la no cadastro de Plano de Contas! "));
}

// F3 in the cost offers revenue costs only; in the species it fills the description.
TEST_F(JanelaRecebimentoConversao, PesquisasDoNovoTitulo)
{
    LinhaTrabalho(1, "1000.00");
    // Queues the answer to one search window: it looks for `codigo` in `coluna` and expects to
    // find it or not according to `oferecido`. The arguments are captured by value because the
    // handler runs after this lambda has returned.
    const auto escolhe = [this](const char* coluna, const char* codigo, bool oferecido) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([coluna, codigo, oferecido](TF_PesquisaGlobal& p) {
            // Not every search has this parameter, hence the test for null. Where it exists, "%"
            // matches everything, so a code that is not found is really not offered and was not
            // just left out by the search text. The query is closed before the parameter changes
            // and opened again below.
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            EXPECT_EQ(p.Query.Locate(QString::fromUtf8(coluna), QString::fromLatin1(codigo)), oferecido) << codigo;
            // A code that must not be offered leaves nothing to choose, so that search is
            // cancelled and the field keeps its value.
            return oferecido ? mrOk : mrCancel;
        });
    };
    Mostra(
        [&] {
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>([&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
                QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
                // Queued right before the key is sent: sendEvent is synchronous, so the search
                // window opens, is answered and closes before the call returns.
                escolhe("Código", "4101", false);
                QCoreApplication::sendEvent(d.DBEdit_Empenho, &f3);
                escolhe("Código", "DM", true);
                QCoreApplication::sendEvent(d.DBEdit_Especie, &f3);
                EXPECT_EQ(d.MainTable->FieldByName("CODIGO_ESPECIE")->AsString(), QStringLiteral("DM"));
                EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO")->AsString(),
                          QStringLiteral("Duplicata Mercantil"));
                // A discount date without a discount is cleared and closed.
                d.MainTable->FieldByName("DATA_DESCONTO")->SetAsString(QStringLiteral("2024-06-01"));
                // Called directly in place of moving the focus. With no discount in the title,
                // entering the date empties it and disables its control, so DescontoEnter is then
                // needed to enable it again.
                d.DataDescontoEnter();
                EXPECT_TRUE(d.MainTable->FieldByName("DATA_DESCONTO")->IsNull());
                EXPECT_FALSE(d.DBEdit_Data_Desconto->isEnabled());
                d.DescontoEnter();
                EXPECT_TRUE(d.DBEdit_Data_Desconto->isEnabled());
                dialogos_->Answer(mrNo);  // the close asks
                return mrCancel;
            });
        },
        [](TF_Recebimento_Titulo_Conversao& j) {
            j.b_adiciona->click();
            j.B_Cancela->click();
        });
    // The closing question is the only text, so neither search nor the clearing of the discount
    // date raised a message of its own.
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
}

// The due date 05/03/2024 and the amount 1234.50 are written out in words over two lines each, and
// what the words leave free is filled with asterisks up to the border.
TEST_F(JanelaRecebimentoConversao, NotaPromissoriaPorExtensoComAsteriscosAteABorda)
{
    GravaTitulo(77, QStringLiteral("DATE '2024-03-05'"), QStringLiteral("NULL"), QStringLiteral("valor = 1234.50"));
    // List 0 is emptied first so that title 77 is the one key the note's query finds in it.
    korva::LimpaClausulaIn(0);
    korva::InsereClausulaIn(0, 77);
    TF_RRelatorioNotaPromissoria nota(Data_Base());
    nota.Q_Relatorio.Open();
    // An assertion that stops the test, since everything after it reads the words built from this
    // row.
    ASSERT_FALSE(nota.Q_Relatorio.IsEmpty());
    nota.PreencheExtensos();
    // The two lines are joined by a space, so the check does not depend on the word at which the
    // text breaks.
    const QString data = nota.Linha1ExtensoData->Caption() + QLatin1Char(' ') + nota.Linha2ExtensoData->Caption();
    EXPECT_TRUE(data.startsWith(QStringLiteral("cinco dia(s) do mês de março do ano de dois mil e vinte e quatro *"))) << data.toStdString();
    EXPECT_TRUE(nota.Linha1ValorExtenso->Caption().startsWith(
        QStringLiteral("mil duzentos e trinta e quatro reais e cinquenta centavos *")));
    for (auto* linha : {nota.Linha1ExtensoData, nota.Linha2ExtensoData, nota.Linha1ValorExtenso, nota.Linha2ValorExtenso})
        EXPECT_TRUE(linha->Caption().endsWith(QStringLiteral(" *"))) << linha->Caption().toStdString();
    // A short amount leaves its second line all asterisks.
    EXPECT_TRUE(nota.Linha2ValorExtenso->Caption().startsWith(QStringLiteral("* * *")));
    EXPECT_FALSE(nota.qrl_mensagem->Enabled());

    // A note that settles a receipt lists its title.
    Executa("INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,"
            " valor_liquido) VALUES (900, 1, 990.00);"
            "INSERT INTO korva_fin.link_recebimento_nota VALUES (77, 900)");
    // Run again because this call decides whether the message is enabled: it was off while title
    // 77 had no linked receipt, and goes on once the link to receipt 900 exists. The query is not
    // reopened for it.
    nota.PreencheExtensos();
    EXPECT_TRUE(nota.qrl_mensagem->Enabled());
    // simplified() reduces the padding between the columns to single spaces. What remains is the
    // value of title 1, the 990.00 net of its receipt, and T1.
    EXPECT_EQ(nota.qrl_titulos->Caption().simplified(), QStringLiteral("1.000,00 990,00 T1"));
    // Laid out, it is one page.
    EXPECT_EQ(nota.PageCount(), 1);
}

// Removes the origins one by one until nothing is left on either side, then tries to confirm.
TEST_F(JanelaRecebimentoConversao, ExcluirOrigemTiraDoTrabalhoENadaParaGravarERecusado)
{
    LinhaTrabalho(1, "1000.00");
    LinhaTrabalho(2, "530.00");
    Mostra(
        [&] {
            // Used up in this order by the three clicks on b_exclui_origem: the first keeps the
            // row, the other two remove one each.
            dialogos_->Answer(mrNo);
            dialogos_->Answer(mrYes);
            dialogos_->Answer(mrYes);
        },
        [this](TF_Recebimento_Titulo_Conversao& j) {
            EXPECT_EQ(j.lbTotal->text(), QStringLiteral("1.530,00"));
            j.b_exclui_origem->click();  // answered No
            EXPECT_EQ(NaBiblioteca("SELECT count(*) FROM korva_fin.work_recebimento"), QStringLiteral("2"));
            j.b_exclui_origem->click();
            EXPECT_EQ(NaBiblioteca("SELECT count(*) FROM korva_fin.work_recebimento"), QStringLiteral("1"));
            // Checks just that the total was worked out again. Which of the two rows went is left
            // open, so it may now be 530,00 or 1.000,00.
            EXPECT_NE(j.lbTotal->text(), QStringLiteral("1.530,00"));
            j.b_exclui_origem->click();
            EXPECT_TRUE(j.Q_Recebimento_Titulo.IsEmpty());
            // Two empty sides have equal totals, so the comparison of totals has nothing to object
            // to; the refusal comes with a different message.
            j.B_OK->click();  // nothing on either side
            EXPECT_TRUE(j.IsShowingModal());
            j.B_Cancela->click();
        });
    // Index 3 is the fourth text: the three questions of the removals take 0 to 2.
    EXPECT_EQ(dialogos_->Texts().value(3), QStringLiteral("Dados inválidos ! Processo Cancelado."));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.conversao_titulo_receber"), QStringLiteral("0"));
}

// The species is deleted after SetUp has created the window, so this also shows that it is looked
// up when the title is added. The title is still proposed with its value, 1000.00, and an empty
// species, which leaves the space at the end of the expected text.
TEST_F(JanelaRecebimentoConversao, SemEspecieNPRONovoTituloFicaSemEspecie)
{
    Executa("DELETE FROM korva_fin.especie_titulo WHERE codigo_especie = 'NPR'");
    LinhaTrabalho(1, "1000.00");
    QString proposto;
    Mostra([&] { NovoTitulo(proposto, nullptr); },
           [](TF_Recebimento_Titulo_Conversao& j) {
               j.b_adiciona->click();
               j.B_Cancela->click();
           });
    EXPECT_EQ(proposto, QStringLiteral("1000.00 "));
}

// The names shown beside the codes are checked twice: as the dialog opens with what it took from
// the origin title, and after the codes have been changed.
TEST_F(JanelaRecebimentoConversao, NovoTituloMostraNomesDosCodigos)
{
    LinhaTrabalho(1, "1000.00");
    Mostra(
        [&] {
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>([](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
                // From the origin title: local company 1, cost 3101, currency 1.
                EXPECT_EQ(d.Label_NomeEmpresaLocal->text(), QStringLiteral("Frigorífico Teste Ltda"));
                EXPECT_EQ(d.Label_DescricaoEmpenho->text(), QStringLiteral("Venda de carnes"));
                EXPECT_EQ(d.Label_DescricaoMoeda->text(), QStringLiteral("Real"));
                auto& t = *d.MainTable;
                t.FieldByName("CODIGO_REPRESENTANTE")->SetAsString(QStringLiteral("200"));
                t.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("341"));
                t.FieldByName("ID_ESPECIE_COBRANCA")->SetAsString(QStringLiteral("2"));
                t.FieldByName("CODIGO_INDICE")->SetAsString(QStringLiteral("99"));
                // Setting fields through the dataset moves no focus, so the exit handler is called
                // by hand. This single call refreshes the names of the agent, bank, collection and
                // currency together, although only the agent's control is left.
                d.DBEdit_Agente->OnExit();
                EXPECT_EQ(d.Label_NomeAgente->text(), QStringLiteral("Agente Ativo"));
                EXPECT_EQ(d.Label_NomeBanco->text(), QStringLiteral("Itaú"));
                EXPECT_EQ(d.Label_DescricaoCobranca->text(), QStringLiteral("Carteira"));
                // Code 99 does not exist: the label is emptied, so "Real" from the former currency
                // does not stay beside it.
                EXPECT_TRUE(d.Label_DescricaoMoeda->text().isEmpty());  // unknown currency
                return mrCancel;
            });
            dialogos_->Answer(mrNo);
        },
        [](TF_Recebimento_Titulo_Conversao& j) {
            j.b_adiciona->click();
            j.B_Cancela->click();
        });
}

// The title's company has its own field: its look-up fills the code and the
// company's name follows it; the currency's mask becomes the display format of
// the amount, the fine and the expenses (an unknown currency keeps it).
TEST_F(JanelaRecebimentoConversao, EmpresaDoTituloEMascaraDaMoeda)
{
    LinhaTrabalho(1, "1000.00");
    Executa(QStringLiteral("UPDATE korva_fin.indice SET mascara = ',0.000' WHERE codigo_indice = 2"));
    Mostra(
        [&] {
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>([&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
                auto& t = *d.MainTable;
                // The control carries the name of its field in the property `campo`; this tells
                // the title's company apart from the local company, which has a field of its own.
                EXPECT_EQ(d.DBEdit_Empresa->property("campo").toString(), QStringLiteral("CODIGO_EMPRESA"));
                EXPECT_EQ(d.Label_NomeEmpresa->text(), QStringLiteral("Frigorífico Teste Ltda"));  // the origin's
                // Queued inside the detail's handler, just ahead of the F3 that opens the search.
                // As in PesquisasDoNovoTitulo, "%" lists everything before company 2 is looked
                // for.
                dialogos_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
                    if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                        p.Query.Close();
                        palavra->SetAsString(QStringLiteral("%"));
                    }
                    if (!p.Query.Active())
                        p.Query.Open();
                    EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), QStringLiteral("2")));
                    return mrOk;
                });
                QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
                QCoreApplication::sendEvent(d.DBEdit_Empresa, &f3);
                EXPECT_EQ(t.FieldByName("CODIGO_EMPRESA")->AsString(), QStringLiteral("2"));
                EXPECT_EQ(t.FieldByName("CODIGO_EMPRESA_LOCAL")->AsString(), QStringLiteral("1")) << "the local company stays";
                EXPECT_EQ(d.Label_NomeEmpresa->text(), QStringLiteral("Frigorífico Oriental SA"));
                EXPECT_EQ(d.Label_NomeEmpresaLocal->text(), QStringLiteral("Frigorífico Teste Ltda"));

                struct Caso {
                    const char* indice;
                    const char* mascara;
                };
                // The order matters. Currency 2 sets ",0.000"; the unknown 99 comes next and must
                // keep it, which could not be told from a return to the usual format if 1 came
                // before it; currency 1 then puts ",0.00" back.
                for (const Caso& c : {Caso{"2", ",0.000"}, Caso{"99", ",0.000"}, Caso{"1", ",0.00"}}) {
                    SCOPED_TRACE(c.indice);
                    t.FieldByName("CODIGO_INDICE")->SetAsString(QString::fromLatin1(c.indice));
                    // The mask is applied when the currency's control is left, so the handler is
                    // called after each change of code.
                    d.DBEdit_Moeda->OnExit();
                    for (const char* campo : {"VALOR", "MULTA", "DESPESAS"})
                        EXPECT_EQ(t.FieldByName(QLatin1String(campo))->DisplayFormat, QString::fromLatin1(c.mascara)) << campo;
                }
                EXPECT_EQ(t.FieldByName("MORA_DIARIA")->DisplayFormat, QStringLiteral(",0.0000")) << "not the currency's";
                dialogos_->Answer(mrNo);  // the close asks
                return mrCancel;
            });
        },
        [](TF_Recebimento_Titulo_Conversao& j) {
            j.b_adiciona->click();
            j.B_Cancela->click();
        });
}

}  // namespace
}  // namespace teste_titulo_receber
