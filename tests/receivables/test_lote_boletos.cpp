// The list's "&Boleto" run over the ticked titles, and the inconsistency window.
#include "tests/receivables/BoletosDuplos.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/ui/Application.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/InconsistenciasTitulo.h"
#include "src/receivables/PaginaBoleto.h"
#include "src/receivables/RegrasBoletoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>


using namespace teste_titulo_receber;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
namespace b = korva::titulo_receber::boleto;
using Janela = TF_Titulo_Receber_Novo_Detalhe_Boleto;

namespace {

// Base for the runs of the list's boleto button. A test stores titles, reads the list, ticks some
// rows, scripts the answers and then runs the handler, so the dialogs must be scripted before the
// click. Results are read from three places: the calls recorded in `impressao` and `servico`, the
// messages stored per title, and the state left on the list.
class LoteBoletosTest : public TituloReceberFixture {
protected:
    void SetUp() override
    {
        // The base is set up before the list exists and torn down after the list is gone, so the
        // form lives entirely inside the base's environment.
        TituloReceberFixture::SetUp();
        // Leftover rows here would change the outcome: a stored boleto decides which way a title
        // takes through the run, and old messages would show up in `Mensagens`.
        Executa("TRUNCATE korva_fin.titulo_receber_boleto, korva_fin.titulo_receb_inconsistencia");
        lista_ = CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        lista_->CheckBox2->setChecked(true);
        // Tests rely on this order: it makes the expected calls come out by ascending title
        // number, and it lets grid row 0 stand for title 1.
        lista_->OrdenacaoCxGrid = QStringLiteral("CHAVE ASC");
    }
    void TearDown() override
    {
        // The list was created without a parent, so the fixture has to delete it, and does so
        // while the base's environment is still up.
        delete lista_;
        TituloReceberFixture::TearDown();
    }

    // A "CO" title of the Itaú account 10 (species kind 2 is "CT"), with a stored boleto when asked.
    void Titulo(qint64 chave, bool comBoleto, int especie = 1, const QString& baixa = QStringLiteral("NULL"))
    {
        // `baixa` is pasted into the SQL as it is, so a caller passes a complete SQL expression
        // such as DATE '2024-05-08', and the default NULL leaves the title unsettled.
        GravaTitulo(chave, "DATE '2024-05-20'", baixa,
                    QStringLiteral("id_especie_cobranca = %1, codigo_banco = 341, sequencial_conta_corrente = 10").arg(especie));
        // A single `arg` replaces every %1, so title 4 gets boleto id 4 and file b4.pdf. Keys must
        // therefore be unique within a test for the boleto ids too.
        if (comBoleto)
            Executa(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
                                   "sequencial_titulo_receber, nome_arquivo, origem) VALUES (%1, %1, 'b%1.pdf', 'M')")
                        .arg(chave));
    }

    // Rows inserted after this call are not in the list until it is read again, so titles and
    // inconsistencies are stored first. One test inserts a boleto afterwards on purpose.
    void Lista() { lista_->B_PesquisaClick(); }

    // Ticks through the dataset's Edit and Post, as an edit of the row, and adds to the ticks
    // already there. The ASSERT leaves just this helper when a key is not found: the test is
    // marked as failed but goes on with the remaining titles unticked.
    void Marca(std::initializer_list<qint64> chaves)
    {
        auto& q = lista_->Q_Titulo_Receber;
        for (qint64 c : chaves) {
            ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), c)) << c;
            q.Edit();
            q.FieldByName("CHECK")->SetAsInteger(1);
            lista_->Regras.vSelecao = true;
            q.Post();
        }
    }

    QString NumeroDoTitulo(qint64 chave)
    {
        return Valor(QStringLiteral("SELECT trim(numero_titulo) FROM korva_fin.titulo_receber "
                                    "WHERE sequencial_titulo_receber = %1").arg(chave));
    }

    // Joins a title's messages in id order, so two messages would read "a|b". Comparing with a
    // single text therefore also proves that nothing else was recorded. An aggregate over no rows
    // is NULL, which `coalesce` turns into the empty text that the tests expect for a title
    // without problems.
    QString Mensagens(qint64 chave)
    {
        return Valor(QStringLiteral("SELECT coalesce(string_agg(mensagem, '|' ORDER BY id_titulo_receb_inconsistencia), '') "
                                    "FROM korva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = %1")
                         .arg(chave));
    }

    // The issue window shown to the user: a justification, then "Visualiza".
    void VisualizaNaJanela(ScriptedDialogs& dialogos, const QString& justificativa = QStringLiteral("reimpressão pedida"))
    {
        // The answer runs later, when the run shows the window and this helper has already
        // returned, so the justification is captured by value. The global form pointer must name
        // the window being shown; the tests check afterwards that it is null again.
        dialogos->AnswerModal<Janela>([justificativa](Janela& j) {
            EXPECT_TRUE(j.ImpressaoBoletoPelaTelaTituloReceber);
            EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, &j);
            j.mmJustificativa->setPlainText(justificativa);
            j.B_Visualiza->click();
            return mrNone;
        });
    }

    TF_Titulo_Receber_Novo* lista_ = nullptr;
    // GoogleTest builds a new fixture for each test, so both recorders start empty. A test that
    // makes several runs has to clear the calls itself.
    ImpressaoGravada impressao;
    ServicoWebGravado servico;
};

TEST_F(LoteBoletosTest, SemMarcadosSoAvisa)
{
    // The title has a boleto and is in the list, so the missing tick is what stops the run.
    // Comparing the whole list of texts shows that no confirmation follows the notice.
    Titulo(1, true);
    Lista();
    ScriptedDialogs dialogos;
    EXPECT_EQ(lista_->b_Boleto->text(), QStringLiteral("&Boleto"));
    lista_->b_Boleto->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{b::kNenhumSelecionado});
    EXPECT_TRUE(impressao.chamadas.isEmpty());
}

TEST_F(LoteBoletosTest, ConfirmacaoNoSingularENoPluralENaoNaoFazNada)
{
    Titulo(1, true);
    Titulo(2, true);
    Lista();
    Marca({1});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrNo);
    lista_->b_BoletoClick();
    // Title 1 is still ticked after the first "No", so this makes two ticked titles and the second
    // question turns to the plural.
    Marca({2});
    dialogos->Answer(mrNo);
    lista_->b_BoletoClick();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Confirma a geração do boleto do Título selecionado?"),
                                              QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?")}));
    EXPECT_TRUE(impressao.chamadas.isEmpty());
}

TEST_F(LoteBoletosTest, JanelaUmaVezDepoisReimpressaoERecusasViramInconsistencias)
{
    Titulo(1, true);
    Titulo(2, true, 2);                              // not a "CO" kind
    Titulo(3, true, 1, QStringLiteral("DATE '2024-05-08'"));  // settled
    Titulo(4, true);
    Titulo(5, true);                                 // its stored file fails
    Titulo(6, true);                                 // not ticked
    // An old message on a title that will succeed, to show that a new attempt clears it.
    korva::titulo_receber::InsereInconsistencia(4, QStringLiteral("tentativa anterior"));
    Lista();
    Marca({1, 2, 3, 4, 5});
    // The failure is set on the last ticked title, so the calls for titles 1 and 4 are already
    // recorded when it happens.
    impressao.tituloQueFalha = 5;

    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos);
    // Records each change of the button's state during the run. Exactly one off and one on means
    // that it is not released between titles, nor left disabled by the refusals and the failing
    // file.
    EstadosDoBotao boleto(lista_->b_Boleto);
    lista_->b_BoletoClick();
    EXPECT_EQ(boleto.estados, (QList<bool>{false, true}));  // off for the whole run

    // Title 1 goes through the window and so through `GerarBoleto`; 4 and 5 reuse its choices and
    // are printed from their stored files. Titles 2 and 3 are refused before any printing call,
    // while 5 appears because its call is recorded even though it fails. "Visualiza" gives V and
    // imprimir=0, and the 1 after the title number in the later calls.
    EXPECT_EQ(impressao.chamadas,
              (QStringList{QStringLiteral("GerarBoleto(M,V,0,10/05/2024,reimpressão pedida,1,1,0) lote=1 imprimir=0"),
                           QStringLiteral("ImprimeBoletoGerado(4,1) empresa=1"),
                           QStringLiteral("ImprimeBoletoGerado(5,1) empresa=1")}));
    EXPECT_EQ(Mensagens(1), "");
    EXPECT_EQ(Mensagens(2), b::kSomenteCobranca);
    EXPECT_EQ(Mensagens(3), b::kTituloLiquidado);
    EXPECT_EQ(Mensagens(4), "");  // attempted again: the old message goes
    EXPECT_EQ(Mensagens(5), QStringLiteral("Arquivo do boleto ilegível."));
    // The choices stay on the list for the rest of the run.
    EXPECT_EQ(lista_->ImprimeVisualiza, QStringLiteral("V"));
    EXPECT_EQ(lista_->ImpressaoBoletoJustificativa, QStringLiteral("reimpressão pedida"));
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, nullptr);
    EXPECT_FALSE(lista_->Detalhe()->ImpressaoBoletoPelaTelaTituloReceber);
    // The list was read again: the settled title's "Gerado" offers its inconsistencies.
    auto& q = lista_->Q_Titulo_Receber;
    // The settled title has a stored boleto and still reads "Não": the inconsistency recorded by
    // the run decides the column once the list is read again.
    ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), 3));
    EXPECT_EQ(q.FieldByName("GERADO")->AsString(), QStringLiteral("Não"));
    EXPECT_EQ(q.FieldByName("QTDE_INCONSISTENCIAS")->AsInteger(), 1);
    EXPECT_TRUE(servico.chamadas.isEmpty());
}

TEST_F(LoteBoletosTest, FalhaDentroDaJanelaViraInconsistenciaEOLoteSegue)
{
    Titulo(1, true);
    Titulo(2, true);
    Lista();
    Marca({1, 2});
    // Makes the generation behind the window fail, after the user has already given the
    // justification and pressed "Visualiza".
    impressao.falhaGeracao = "Carteira sem convênio.";
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos);
    lista_->b_BoletoClick();
    // The failed window was released; the next title is printed again as chosen.
    EXPECT_EQ(impressao.chamadas.size(), 2);
    EXPECT_EQ(impressao.chamadas.last(), QStringLiteral("ImprimeBoletoGerado(2,1) empresa=1"));
    EXPECT_EQ(Mensagens(1), QStringLiteral("Carteira sem convênio."));
    EXPECT_EQ(Mensagens(2), QString());
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, nullptr);
}

TEST_F(LoteBoletosTest, DivergenciaDeHomologacaoMostraORelatorioUmaVezNoFim)
{
    Titulo(1, true);
    Titulo(2, true);
    Lista();
    Marca({1, 2});
    // Every title of this run meets the divergence, and the exact list below still holds one
    // report: it is asked for once per run and not once per title.
    servico.divergencia = true;
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos);
    lista_->b_BoletoClick();
    EXPECT_EQ(servico.chamadas, QStringList{QStringLiteral("RelatorioDivergencia")});
}

TEST_F(LoteBoletosTest, JanelaDeInconsistenciasDoTituloAtualMaisAntigaPrimeiro)
{
    Titulo(1, false);
    Titulo(2, false);
    // The ids are out of insertion order, 9 before 3, so "primeira" can come first just by sorting
    // on the id. The row of title 2 must not appear for title 1. Without a column list, the values
    // depend on the table's column order: id, title, message.
    Executa("INSERT INTO korva_fin.titulo_receb_inconsistencia VALUES (9, 1, 'segunda'), (3, 1, 'primeira'), (5, 2, 'outro')");
    Lista();
    ASSERT_TRUE(lista_->Q_Titulo_Receber.Locate(QStringLiteral("CHAVE"), 1));
    // The window reads the list's current title, so the list is positioned first. The pointer
    // releases the window at the end of the test body, before TearDown deletes the list it was
    // created with.
    std::unique_ptr<TF_Titulo_Receber_Inconsistencias> j(CreateForm<TF_Titulo_Receber_Inconsistencias>(lista_));
    // The window is never really shown here, so its show handler is called by hand to load the
    // rows.
    j->OnShow();
    EXPECT_EQ(j->Caption(), QStringLiteral("Detalhes Inconsistência"));
    EXPECT_TRUE(j->B_Novo->isHidden());
    EXPECT_TRUE(j->B_Grava->isHidden());
    QStringList mensagens;
    for (j->Q_Inconsistencias.First(); !j->Q_Inconsistencias.Eof(); j->Q_Inconsistencias.Next())
        mensagens << j->Q_Inconsistencias.FieldByName("MENSAGEM")->AsString();
    EXPECT_EQ(mensagens, (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda")}));

    // Moves the list to title 2 and removes its one message. If the click did not read again, the
    // window would still hold the two messages of title 1. The button is hidden, but a click from
    // code still reaches its handler.
    ASSERT_TRUE(lista_->Q_Titulo_Receber.Locate(QStringLiteral("CHAVE"), 2));
    Executa("DELETE FROM korva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 2");
    j->B_Novo->click();  // shows again, for the list's current title
    EXPECT_TRUE(j->Q_Inconsistencias.IsEmpty());
}

TEST_F(LoteBoletosTest, CelulaGeradoAbreAsInconsistencias)
{
    Titulo(1, true);
    korva::titulo_receber::InsereInconsistencia(1, QStringLiteral("sem convênio"));
    Lista();
    ScriptedDialogs dialogos;
    // The expectation sits inside the scripted answer, so it is checked while the window is open
    // over the list's current title, the one row stored here.
    dialogos->AnswerModal<TF_Titulo_Receber_Inconsistencias>([](TF_Titulo_Receber_Inconsistencias& j) {
        EXPECT_EQ(j.Q_Inconsistencias.FieldByName("MENSAGEM")->AsString(), QStringLiteral("sem convênio"));
        return mrCancel;
    });
    // Finds the column by its field name, so the test does not depend on the order of the grid's
    // columns. The ASSERT below guards the dereference if the column is gone.
    GridColumn* gerado = nullptr;
    for (int i = 0; i < lista_->grd_TituloReceber->Columns().Count(); ++i)
        if (lista_->grd_TituloReceber->Columns()[i]->FieldName() == QLatin1String("GERADO"))
            gerado = lista_->grd_TituloReceber->Columns()[i];
    ASSERT_NE(gerado, nullptr);
    lista_->grd_TituloReceber->OnEditButtonClick(*gerado);
}

TEST_F(LoteBoletosTest, BotaoDoGeradoSoNosTitulosSemBoletoComInconsistencias)
{
    Titulo(1, false);  // no boleto, one inconsistency: the button
    Titulo(2, true);   // boleto and an inconsistency: "Não", the button
    Titulo(3, true);   // boleto, nothing wrong: "Sim", no button
    Titulo(4, false);  // no boleto, nothing recorded: no button
    korva::titulo_receber::InsereInconsistencia(1, QStringLiteral("sem conta"));
    korva::titulo_receber::InsereInconsistencia(2, QStringLiteral("sem convênio"));
    Lista();
    DBGrid& grade = *lista_->grd_TituloReceber;
    GridColumn* gerado = nullptr;
    for (int i = 0; i < grade.Columns().Count(); ++i)
        if (grade.Columns()[i]->FieldName() == QLatin1String("GERADO"))
            gerado = grade.Columns()[i];
    ASSERT_NE(gerado, nullptr);
    QList<bool> botoes;
    // Rows 0 to 3 are titles 1 to 4 because the list is ordered by key. The cell is filled by hand
    // and passed to the grid's own handler, so nothing has to be painted. The result follows the
    // recorded inconsistencies, not the boleto: titles 1 and 2 have one, 3 and 4 have none.
    for (int linha = 0; linha < 4; ++linha) {
        GridCell celula;
        celula.Model = grade.Model();
        celula.Row = linha;
        celula.Column = gerado;
        botoes << grade.OnShowEditButton(celula);
    }
    EXPECT_EQ(botoes, (QList<bool>{true, true, false, false}));
}

// 500 ticked titles with stored boletos: each goes to the boleto printing once
// (its speed is measured by bench_lote_boletos).
TEST_F(LoteBoletosTest, QuinhentosTitulosMarcadosVaoTodosAImpressao)
{
    // One statement writes all 500 titles with the same kind, bank and account that `Titulo` uses,
    // so each one can be served.
    Executa("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
            "codigo_empresa_local, codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_indice, valor, "
            "data_emissao, data_vencimento, data_vencimento_original, origem, manual, situacao_aprovacao, usuario_criacao, "
            "valor_recebido, id_especie_cobranca, codigo_banco, sequencial_conta_corrente) "
            "SELECT g, 'T' || g, 1, 1, 100, '3101', 1, 1, 1000, DATE '2024-05-01', DATE '2024-05-20', DATE '2024-05-20', "
            "'D', 1, 'P', 'POSTGRES', 0, 1, 341, 10 FROM generate_series(1, 500) g");
    Executa("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, "
            "origem) SELECT g, g, 'b.pdf', 'M' FROM generate_series(1, 500) g");
    Lista();
    lista_->b_SelecionarTodosClick();
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos);
    lista_->b_BoletoClick();
    // One generation through the window for the first title plus 499 reprints. A title skipped or
    // printed twice would change the total.
    EXPECT_EQ(impressao.chamadas.size(), 500);
}

// Titles without a boleto: the list hands them to the detail's own
// "Atualizar" in batch mode, the loop the product runs.
class LoteBoletosNovosTest : public LoteBoletosTest {
protected:
    void SetUp() override
    {
        // The list and the tables of the base test come first; what follows adds the data that the
        // detail's checks read for a title without a boleto.
        LoteBoletosTest::SetUp();
        Executa("TRUNCATE korva_fin.homologacao_boleto, korva_fin.recebimento_titulo, korva_fin.recebimento_titulo_cheque, "
                "korva_fin.instrucao_titulo, korva_fin.instrucao_cobranca, korva_fin.relacionamento_titulo_receber, "
                "korva_mat.nota_saida, "
                "korva_nfe.nota_fiscal CASCADE");
        // Kind 7 is of type "CO" but gets no homologation row, while kind 1 gets one for account
        // 10. A title of kind 7 thus passes the check on the kind and is refused by the one on
        // homologation.
        Executa("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                "VALUES (7, 'Cobrança Sete', 'CO', 341)");
        Executa("INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                "sequencial_conta_corrente, versao_patch, homologado) VALUES (1, 1, 10, '1.0', 1)");
    }

    // The run (its dialogs scripted by the caller) ends with `mensagem`: the
    // window released, the list read again and the detail out of batch mode.
    void EsperaFimDoLote(const QString& mensagem)
    {
        try {
            lista_->b_BoletoClick();
            ADD_FAILURE() << "the run should end";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), mensagem);
        }
        EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, nullptr);
        EXPECT_FALSE(lista_->Detalhe()->ImpressaoBoletoPelaTelaTituloReceber);
        EXPECT_TRUE(lista_->Q_Titulo_Receber.Active());
        // Ticks do not survive the reading of the list, so a tick still set on the current row
        // would mean that the list was not read again after the error.
        EXPECT_EQ(lista_->Q_Titulo_Receber.FieldByName("CHECK")->AsInteger(), 0);
    }
};

TEST_F(LoteBoletosNovosTest, TresSemBoletoJanelaUmaVezOSegundoRecusadoOTerceiroRepeteAsEscolhas)
{
    Titulo(1, false);
    Titulo(2, false, 2);  // not a "CO" kind
    Titulo(3, false);
    Titulo(4, false, 7);  // kind 7 is not homologated for account 12345
    Lista();
    Marca({1, 2, 3, 4});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos, QStringLiteral("emissão do lote de maio"));
    lista_->b_BoletoClick();

    const QString gerado = QStringLiteral("GerarBoleto(M,V,0,10/05/2024,emissão do lote de maio,1,1,0) lote=1 imprimir=0");
    // The recorded text holds no title number, so titles 1 and 3 give the same line. Which titles
    // were served follows from the messages below: 1 and 3 have none, 2 and 4 have theirs.
    EXPECT_EQ(impressao.chamadas, (QStringList{gerado, gerado}));
    EXPECT_EQ(Mensagens(1), QString());
    EXPECT_EQ(Mensagens(2), b::kSomenteCobranca);
    EXPECT_EQ(Mensagens(3), QString());
    // The text shows the kind padded to five digits, 7 as 00007, and the account's number 12345
    // instead of its key 10.
    EXPECT_EQ(Mensagens(4), QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 12345 \", "
                                           "espécie de cobrança 00007 e não será possível a emissão do boleto, por "
                                           "favor, contacte o administrador do sistema!"));
    // The run ends saying which titles got no boleto and why; an account that
    // is not homologated has no divergence, so no (empty) divergence report.
    EXPECT_EQ(dialogos->Texts().mid(1),
              QStringList{QStringLiteral("Os boletos de 2 títulos não foram gerados:\n") + NumeroDoTitulo(2) + ": "
                          + b::kSomenteCobranca + "\n" + NumeroDoTitulo(4) + ": " + Mensagens(4)});
    EXPECT_TRUE(servico.chamadas.isEmpty()) << servico.chamadas.join(u',').toStdString();
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, nullptr);
}

// A settled title and one whose invoice is not authorised get their messages;
// the window is shown for the first title that can be served.
TEST_F(LoteBoletosNovosTest, LiquidadoENotaNaoAutorizadaViramInconsistenciasEOSeguinteVeAJanela)
{
    Titulo(1, false, 1, QStringLiteral("DATE '2024-05-08'"));
    Titulo(2, false);
    Titulo(3, false);
    // Links title 2 to its invoice in three steps: relationship 1 points to outgoing note 60,
    // which points to invoice 70. The expected message shows the document number 77, not the id
    // 70.
    Executa("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento) VALUES (70, 'D', 77);"
            "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (60, 70);"
            "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
            "sequencial_titulo_receber, sequencial_nota_saida) VALUES (1, 2, 60)");
    korva::titulo_receber::InsereInconsistencia(3, QStringLiteral("tentativa anterior"));
    Lista();
    Marca({1, 2, 3});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    QList<qint64> mostradas;
    // Records which title the window was opened for. The exact list {3} proves that it was not
    // shown for the two refused titles before it.
    dialogos->AnswerModal<Janela>([&](Janela& j) {
        mostradas << j.SequencialTitulo;
        j.mmJustificativa->setPlainText(QStringLiteral("emissão do lote de maio"));
        j.B_Imprime->click();
        return mrNone;
    });
    lista_->b_BoletoClick();
    EXPECT_EQ(Mensagens(1), b::kTituloLiquidado);
    EXPECT_EQ(Mensagens(2), QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 77 estiver Autorizada!"));
    EXPECT_EQ(Mensagens(3), QString());  // attempted again: the old message goes
    EXPECT_EQ(mostradas, QList<qint64>{3});
    EXPECT_EQ(impressao.chamadas,
              QStringList{QStringLiteral("GerarBoleto(M,I,0,10/05/2024,emissão do lote de maio,1,1,0) lote=1 imprimir=1")});
}

// The shown window fails on the first title, by an error or a silent abort,
// each recorded as the title's inconsistency (the abort with its own text):
// it closes, the second title gets a new window with the stored choices,
// which the third then reuses.
TEST_F(LoteBoletosNovosTest, FalhaNaJanelaDaAoTituloSeguinteUmaJanelaNova)
{
    // Each case throws from inside the generation. An abort carries no message for the user, so
    // the run has to supply the text that is recorded for it.
    const struct {
        std::function<void()> falha;
        QString mensagem;
    } casos[] = {
        {[] { throw platform::Exception(QStringLiteral("Conta sem carteira configurada.")); },
         QStringLiteral("Conta sem carteira configurada.")},
        {[] { platform::Abort(); }, QStringLiteral("Operação interrompida.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        // Both cases use keys 1 to 3, so the titles of the previous round must go first. CASCADE
        // also empties the tables that reference them, and the recorded calls are cleared by hand
        // below.
        Executa("TRUNCATE korva_fin.titulo_receber CASCADE");
        Titulo(1, false);
        Titulo(2, false);
        Titulo(3, false);
        Lista();
        Marca({1, 2, 3});
        impressao.chamadas.clear();
        QList<QPointer<Janela>> janelas;
        QList<bool> anterioresVivas;
        // Runs inside each generation and notes whether the previous window still exists before
        // storing the current one. A QPointer turns null when its object is destroyed, so the
        // question can be asked safely after the release. The hook refers to locals of this round
        // and must be set anew in the next. It fails just for the first title, when one window has
        // been stored.
        impressao.aoGerar = [&] {
            anterioresVivas << (!janelas.isEmpty() && !janelas.back().isNull());
            janelas << QPointer<Janela>(F_Titulo_Receber_Novo_Detalhe_Boleto);
            if (janelas.size() == 1)
                caso.falha();
        };
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        // One window answer is scripted for three generations: the later titles take the stored
        // choices and do not ask the user again.
        VisualizaNaJanela(dialogos, QStringLiteral("emissão do lote de maio"));
        lista_->b_BoletoClick();

        const QString gerado =
            QStringLiteral("GerarBoleto(M,V,0,10/05/2024,emissão do lote de maio,1,1,0) lote=1 imprimir=0");
        // The failed attempt is recorded too, hence three calls. The second and third carry the
        // justification typed in the window that failed.
        EXPECT_EQ(impressao.chamadas, (QStringList{gerado, gerado, gerado}));
        EXPECT_EQ(Mensagens(1), caso.mensagem);
        EXPECT_EQ(Mensagens(2), QString());
        EXPECT_EQ(Mensagens(3), QString());
        // The failed window was gone before the second title; the second's served the third.
        EXPECT_EQ(anterioresVivas, (QList<bool>{false, false, true}));
        EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, nullptr);
    }
}

// Without a boleto and with one in the same run: the window is shown for the
// first (the detail's loop), and the title with a stored boleto is printed
// again as chosen there, without a window.
TEST_F(LoteBoletosNovosTest, SemBoletoPelaJanelaDepoisOGuardadoReimpresso)
{
    Titulo(1, false);
    Titulo(2, true);
    Lista();
    Marca({1, 2});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    int janelasMostradas = 0;
    dialogos->AnswerModal<Janela>([&](Janela& j) {
        ++janelasMostradas;
        EXPECT_TRUE(j.ImpressaoBoletoPelaTelaTituloReceber);
        EXPECT_EQ(j.SequencialTitulo, 1);
        j.mmJustificativa->setPlainText(QStringLiteral("emissão do lote de maio"));
        j.B_Imprime->click();
        return mrNone;
    });
    lista_->b_BoletoClick();
    EXPECT_EQ(janelasMostradas, 1);
    // Counts the one ticked title that had no boleto when the run began; title 2 is not part of
    // it.
    EXPECT_EQ(lista_->BoletosNovos, 1);
    // The 0 after title 2 is the choice to print, where a run with "Visualiza" gives 1.
    EXPECT_EQ(impressao.chamadas,
              (QStringList{QStringLiteral("GerarBoleto(M,I,0,10/05/2024,emissão do lote de maio,1,1,0) lote=1 imprimir=1"),
                           QStringLiteral("ImprimeBoletoGerado(2,0) empresa=1")}));
}

// Receipts on the third ticked title end the whole run: the first was
// issued, the title with a stored boleto (2) is not reached.
TEST_F(LoteBoletosNovosTest, HistoricoDeRecebimentoEncerraOLote)
{
    Titulo(1, false);
    Titulo(2, true);
    Titulo(3, false);
    // The receipt is on a title without a boleto, so it is met in the detail's loop, which comes
    // before the reprints.
    Executa("INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
            "data, valor_bruto) VALUES (1, 3, DATE '2024-05-05', 100)");
    Lista();
    Marca({1, 2, 3});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos, QStringLiteral("emissão do lote de maio"));
    EsperaFimDoLote(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por "
                                   "favor utilize a opção Complementar!"));
    // The titles without a boleto, 1 and 3, are handled before the stored one. Title 3 stops the
    // run, so title 2 has no reprint here although it comes earlier in the list.
    EXPECT_EQ(impressao.chamadas,
              QStringList{QStringLiteral("GerarBoleto(M,V,0,10/05/2024,emissão do lote de maio,1,1,0) lote=1 imprimir=0")});
}

// An instruction changed the value of a title since its boleto (stored by
// someone else after the list was read): the whole run ends.
TEST_F(LoteBoletosNovosTest, ValorModificadoPorInstrucaoEncerraOLote)
{
    Titulo(1, false);
    Titulo(2, false);
    Lista();
    Marca({1, 2});
    // Stored after the list was read, so the list still takes title 1 for one without a boleto and
    // hands it to the detail. The instruction type has `atualiza_titulo` at 0 while the title's
    // instruction is inserted and at 1 by the time the run reads it, so the order of these
    // statements matters.
    Executa("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
            "nome_arquivo, origem) VALUES (11, 1, 'b11.pdf', 'M');"
            "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, "
            "tipo_complemento, atualiza_titulo) VALUES (5, 'Alteração de valor', 'V', 'N', 0);"
            "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
            "codigo_instrucao_cobranca, complemento) VALUES (2, 1, 5, '10');"
            "UPDATE korva_fin.instrucao_cobranca SET atualiza_titulo = 1 WHERE codigo_instrucao_cobranca = 5");
    ScriptedDialogs dialogos;
    // No window answer is scripted, because the run must end on title 1 before showing one. Title
    // 2 has nothing wrong and is still not issued, as the empty list of calls shows.
    dialogos->Answer(mrYes);
    EsperaFimDoLote(QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. Por "
                                   "favor utilize a opção Substituir ou Complementar!"));
    EXPECT_TRUE(impressao.chamadas.isEmpty());
}

}  // namespace
