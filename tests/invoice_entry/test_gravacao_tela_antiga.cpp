// Saving and deleting in the older invoice detail: the refusals before the
// save, the number audit and the webhook inside its transaction, a header
// another clerk saved meanwhile, and the buttons while they run.
#include "tests/invoice_entry/ServicoWebhookFake.h"
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "platform/core/Exceptions.h"
#include "tests/support/FalhaInjetada.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::db::DataSetState;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The tests compare the whole list of dialog texts against this one, so the wording must match to
// the letter, and a dialog shown on top of it makes them fail as well.
const QString kSemConferencia = QStringLiteral(
    "A conferência da nota (\"Fechar Nota\") ainda não está disponível na tela antiga de Notas Fiscais de Entrada: a "
    "nota será gravada sem ser conferida.");

// The tests drive the real detail form against the database: fields are set through the form, the
// save runs through Grava, and the result is read back with SQL, so a value that stayed in the
// form alone is not taken for saved.
class GravacaoTelaAntigaTest : public TelaAntigaFixture {
protected:
    void SetUp() override
    {
        TelaAntigaFixture::SetUp();
        // Category 40 sets nfe_produtor_rural, on which the series range cases rest, and 42 sets
        // nota_complemento for the complementary invoice case. 41 sets neither and serves the
        // requester tests, which also insert a grupo_workflow row.
        Executa("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
                "devolucao, imprime_nota_devolucao, nota_complemento, utiliza_permissao_usuario, "
                "atualiza_estoque_entrada, id_modelo_documento_efd, nfe_produtor_rural, obrigatorio_ordem_compra) "
                "VALUES (40, 'Compra de produtor rural', 1, 0, 0, 0, 0, 'S', 2, 1, 0), "
                "(41, 'Compra com solicitante', 1, 0, 0, 0, 0, 'S', 2, 0, 0), "
                "(42, 'Compra de gado em nota', 1, 0, 0, 1, 0, 'S', 2, 0, 1)");
    }

    // The save's outcome: "" when saved, else the error raised (the silent
    // abort reads "abort").
    static QString Grava(TF_Nota_Entrada_Detalhe& d)
    {
        // Handlers are tried in the order written, so the narrower EAbort comes before the general
        // one; otherwise a silent abort could come back as its what() text and not as "abort".
        try {
            d.B_GravaClick();
        } catch (const platform::EAbort&) {
            return QStringLiteral("abort");
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        return {};
    }

    // A new invoice filled as the clerk would: category, supplier 100, model
    // "01", number 123 series 1.
    static void Preenche(TF_Nota_Entrada_Detalhe& d, int categoria)
    {
        // The category goes in first and its exit handler is called by hand, as if the clerk had
        // left the field. Whatever that handler fills in is then overwritten by the values set
        // below it.
        Campo(d, "SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(categoria);
        d.DBEdit28Exit(d.Controle("DBEdit28"));
        Campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(100);
        Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Fazenda Boa Vista");
        Campo(d, "ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(2);
        Campo(d, "CODIGO_MODELO_DOCUMENTO")->SetAsString("01");
        Campo(d, "NOTA_ENTRADA")->SetAsInteger(123);
        Campo(d, "SERIE")->SetAsString("1");
        Campo(d, "ESPECIE")->SetAsString("NF");
        Campo(d, "DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    }

    // The invoice's composite items posted to stock, and the webhook API on `porta`.
    void PreparaWebhook(qint64 nota, int porta)
    {
        // %1 takes the port and %2 the invoice in both item rows, since arg() replaces each
        // occurrence of the lowest marker left. The port must therefore be passed before the
        // invoice.
        Executa(QStringLiteral("INSERT INTO korva_mat.integracao_api VALUES (1, 'MarvessaWebhooks', "
                               "'http://127.0.0.1:%1', 'korva', 'segredo');"
                               "INSERT INTO korva_mat.integracao_recurso VALUES (1, 1, 'Reclassificacao', 'reclassificacao');"
                               "INSERT INTO korva_mat.item_entrada_composto VALUES (1, %2, 1, 500, 510, 4, 2, 120.5), "
                               "(2, %2, 1, 500, 511, 4, 1, 80)")
                    .arg(porta)
                    .arg(nota));
        GravaRecepcaoComposta(nota);
    }

    // `colunas` goes into the SQL as it is, so an expression works as well as a column name.
    // concat_ws leaves out nulls: a null column reads as empty text, and a caller that must tell
    // the two apart wraps it in coalesce.
    QString Gravada(qint64 chave, const char* colunas)
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', %1) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %2")
                         .arg(QLatin1String(colunas))
                         .arg(chave));
    }
};

// The checks of the header refuse in their order; each shows its message
// and nothing is written. The closing still to come says so first.
TEST_F(GravacaoTelaAntigaTest, RecusasDaGravacaoMostramSuaMensagemENadaGravam)
{
    const QString serieForaDoIntervalo = QStringLiteral(
        "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
        "Parametros Comerciais, aba Faturamento!");
    struct Caso {
        const char* nome;
        int categoria;
        // Runs after Preenche, so it needs to set just the fields that make the case differ from
        // an invoice that would be saved.
        std::function<void(TF_Nota_Entrada_Detalhe&)> prepara;
        QString mensagem;  // empty: saved
    };
    // 919 and 970 lie one step outside the permitted range, 920 and 969 are its two ends and must
    // pass. The refused cases come first, so the expected row count stays at 0 through them and
    // then goes to 1 and 2.
    const Caso casos[] = {
        {"Serie919", 40, [](TF_Nota_Entrada_Detalhe& d) { Campo(d, "SERIE")->SetAsString("919"); }, serieForaDoIntervalo},
        {"Serie970", 40, [](TF_Nota_Entrada_Detalhe& d) { Campo(d, "SERIE")->SetAsString("970"); }, serieForaDoIntervalo},
        {"SemFornecedor", 1, [](TF_Nota_Entrada_Detalhe& d) { Campo(d, "CODIGO_FORNECEDOR")->Clear(); },
         QStringLiteral("Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada")},
        {"ComplementaASiMesma", 42,
         [](TF_Nota_Entrada_Detalhe& d) {
             // Preenche has already given the invoice number 123 and series 1, so these two values
             // make it complement itself.
             Campo(d, "NOTA_COMPLEMENTO")->SetAsInteger(123);
             Campo(d, "SERIE_COMPLEMENTO")->SetAsString("1");
         },
         QStringLiteral("O N° da NF(123/1) não pode ser igual ao N° da NF Complementar(123/1)")},
        {"Serie920", 40, [](TF_Nota_Entrada_Detalhe& d) { Campo(d, "SERIE")->SetAsString("920"); }, {}},
        {"Serie969", 40,
         [](TF_Nota_Entrada_Detalhe& d) {
             Campo(d, "SERIE")->SetAsString("969");
             // The Serie920 case has already stored number 123 for the same supplier; another
             // number keeps the two invoices apart.
             Campo(d, "NOTA_ENTRADA")->SetAsInteger(124);
         },
         {}},
    };
    int gravadas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new script for each case starts with no texts, which the exact comparisons below
        // depend on.
        ScriptedDialogs dialogos;
        Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
            Preenche(d, c.categoria);
            c.prepara(d);
            const QString resultado = Grava(d);
            if (c.mensagem.isEmpty()) {
                EXPECT_EQ(resultado, QString());
                EXPECT_EQ(dialogos->Texts(), QStringList{kSemConferencia});
                ++gravadas;
            } else {
                EXPECT_EQ(resultado, "abort");
                // The order in the list matters: the notice about the closing comes first, then
                // the one refusal. A second refusal after it would also fail here.
                EXPECT_EQ(dialogos->Texts(), (QStringList{kSemConferencia, c.mensagem}));
                // A refusal must leave the new invoice open and still in insert, so that the clerk
                // can correct the field and save again without typing everything anew.
                EXPECT_EQ(d.CabecalhoNota().State(), DataSetState::Insert);
                EXPECT_TRUE(d.IsShowingModal());
            }
        });
        // Counted after the form is gone, so a row written by closing it would show up here too.
        EXPECT_EQ(NotasGravadas(), gravadas);
    }
}

// A number changed on a stored invoice leaves one audit row, written by the
// save itself; a new invoice leaves none; a save refused leaves neither.
TEST_F(GravacaoTelaAntigaTest, NumeroAlteradoDeixaUmaAuditoriaDentroDaGravacao)
{
    // The number audit is expected further down although this switch is 0, so the audit row must
    // not be made to depend on it.
    Executa("UPDATE korva.config_korva SET ativa_log_auditoria = 0");
    GravaNota(100);
    {
        ScriptedDialogs dialogos;
        // Makes the write to the log table fail in the middle of the save. The object lives only
        // in this block, because the second half needs the log to accept its row.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.log_korva"));
        Altera(dialogos, 100, [](TF_Nota_Entrada_Detalhe& d) {
            Campo(d, "NOTA_ENTRADA")->SetAsInteger(101);
            const QString resultado = Grava(d);
            EXPECT_TRUE(resultado.contains("gravação recusada em log_korva")) << resultado.toStdString();
        });
    }
    // The header still has number 100, which shows that the audit and the header share one
    // transaction: were the header committed first, 101 would stand here without an audit row.
    EXPECT_EQ(Gravada(100, "nota_entrada"), "100");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.log_korva").toInt(), 0);

    ScriptedDialogs dialogos;
    Altera(dialogos, 100, [](TF_Nota_Entrada_Detalhe& d) {
        Campo(d, "NOTA_ENTRADA")->SetAsInteger(101);
        EXPECT_EQ(Grava(d), QString());
    });
    EXPECT_EQ(Gravada(100, "nota_entrada"), "101");
    // The text is compared whole, with user and date, so the test depends on the form working with
    // 10/03/2026 as its date.
    EXPECT_EQ(Valor("SELECT concat_ws('|', form, action, observacao) FROM korva.log_korva"),
              "F_Nota_Entrada_Detalhe|update|(Alteração) Numero Antigo da Nota: 100 - Numero Novo da Nota: 101 - "
              "Usuário: POSTGRES - Data: 10/03/2026");

    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        Preenche(d, 1);
        EXPECT_EQ(Grava(d), QString());
    });
    // Two invoices are stored, 100 and the new one, but the log still holds the single row of the
    // change from 100 to 101.
    EXPECT_EQ(NotasGravadas(), 2);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.log_korva").toInt(), 1);
}

// The webhook of a close answered "falha": the save is undone with its message.
TEST_F(GravacaoTelaAntigaTest, WebhookQueFalhaDesfazAGravacao)
{
    // The service has to exist before PreparaWebhook, which stores its port in the database as the
    // address to post to.
    ServicoWebhook servico;
    servico.status = 500;
    servico.corpo = "falha";
    GravaNota(110);
    PreparaWebhook(110, servico.Porta());
    ScriptedDialogs dialogos;
    Altera(dialogos, 110, [](TF_Nota_Entrada_Detalhe& d) {
        // These two fields are set by hand to ask for a post during the save, without going
        // through a close.
        d.Webhook.Tipo_Operacao = "I";
        d.Webhook.EnviaWebHooks = "S";
        Campo(d, "OBSERVACOES")->SetAsString("conferida");
        EXPECT_EQ(Grava(d), "Erro ao comunicar com o WebHooks falha");
        // After the failure the form is as before the click: still in edit, the post still asked
        // for and the button on again, so the clerk can retry and the retry posts again.
        EXPECT_EQ(d.CabecalhoNota().State(), DataSetState::Edit);
        EXPECT_EQ(d.Webhook.EnviaWebHooks, "S");
        EXPECT_TRUE(d.B_Grava->isEnabled());
    });
    // The request did reach the service although the save was undone, since the post happens
    // before the commit. The count of 2 at the end is this one plus the one answered "OK".
    EXPECT_EQ(servico.Corpos().size(), 1u);
    EXPECT_EQ(Gravada(110, "coalesce(observacoes, '-')"), "-");

    // Answered "OK": saved, and a second save in the same show posts nothing.
    servico.status = 200;
    servico.corpo = R"({"status":"OK","message":"Recebido"})";
    Altera(dialogos, 110, [](TF_Nota_Entrada_Detalhe& d) {
        d.Webhook.Tipo_Operacao = "I";
        d.Webhook.EnviaWebHooks = "S";
        Campo(d, "OBSERVACOES")->SetAsString("conferida");
        EXPECT_EQ(Grava(d), QString());
        EXPECT_EQ(d.Webhook.EnviaWebHooks, "N");
    });
    EXPECT_EQ(Gravada(110, "observacoes"), "conferida");
    EXPECT_EQ(servico.Corpos().size(), 2u);
}

// "&Grava" is off while the save runs, and "&Exclui" while the delete does.
TEST_F(GravacaoTelaAntigaTest, GravaEExcluiFicamDesligadosEnquantoTrabalham)
{
    GravaNota(120);
    // The port is merely stored: Envia is replaced below, so the test needs no service listening.
    PreparaWebhook(120, 9);
    ScriptedDialogs dialogos;
    Altera(dialogos, 120, [](TF_Nota_Entrada_Detalhe& d) {
        d.Webhook.Tipo_Operacao = "D";
        d.Webhook.EnviaWebHooks = "S";
        // Stays empty if the hook does not run. Comparing with optional(false) thus fails both
        // when the button was on and when nothing was posted at all.
        std::optional<bool> gravaLigado;
        // The save calls this from inside its transaction, which gives the test a look at the
        // button midway. "OK" lets the save go on to its commit.
        d.Webhook.Envia = [&d, &gravaLigado](const QString&, const QString&) {
            gravaLigado = d.B_Grava->isEnabled();
            return QStringLiteral("OK");
        };
        EXPECT_EQ(Grava(d), QString());
        EXPECT_EQ(gravaLigado, std::optional<bool>(false));
        EXPECT_TRUE(d.B_Grava->isEnabled());
    });

    auto& lista = Lista();
    // The delete acts on the current row of the list, so the test stops here if the list cannot be
    // placed on invoice 120.
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 120));
    std::optional<bool> excluiLigado;
    F_Nota_Entrada_Detalhe->OnCommit = [&lista, &excluiLigado](bool Exclusao) {
        // The hook is told whether the commit belongs to a deletion; other commits must not set
        // the value.
        if (Exclusao)
            excluiLigado = lista.B_Exclui->isEnabled();
    };
    // The answer is queued before the click, because the click itself asks the question and waits
    // for it.
    dialogos->Answer(mrYes);
    lista.B_ExcluiClick();
    EXPECT_EQ(excluiLigado, std::optional<bool>(false));
    EXPECT_TRUE(lista.B_Exclui->isEnabled());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 120").toInt(), 0);
}

TEST_F(GravacaoTelaAntigaTest, NotaComOrdemDeCompraNaoEExcluida)
{
    GravaNota(130);
    Executa("INSERT INTO korva_mat.ordem_compra VALUES (77, 1, DATE '2026-03-01');"
            "INSERT INTO korva_mat.ordem_compra_entregue VALUES (77, 130)");
    ScriptedDialogs dialogos;
    auto& lista = ListaCompleta();
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 130));
    dialogos->Answer(mrYes);
    lista.Exclui1->trigger();
    // The question is asked first and the purchase order is looked for after the yes, so a refused
    // delete shows two dialogs. This pass goes through the menu action, the later one through the
    // button's handler.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Deseja excluir registro?",
                           "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA "
                           "ANTES DE EXCLUIR A NOTA"}));
    EXPECT_EQ(NotasGravadas(), 1);
    EXPECT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 130));

    // Removing the link is enough to free the invoice; order 77 itself stays in ordem_compra.
    Executa("DELETE FROM korva_mat.ordem_compra_entregue");
    dialogos->Answer(mrYes);
    lista.B_ExcluiClick();
    EXPECT_EQ(NotasGravadas(), 0);
}

// Clerk B saves the header while clerk A has it open; A's save waits on B's
// row and, once B commits, is refused: B's value stays, A's is not written.
TEST_F(GravacaoTelaAntigaTest, CabecalhoGravadoPorOutroNoMeioTempoERecusado)
{
    GravaNota(140);
    ScriptedDialogs dialogos;
    Altera(dialogos, 140, [this](TF_Nota_Entrada_Detalhe& d) {
        Campo(d, "OBSERVACOES")->SetAsString("de A");
        std::atomic<bool> alterou{false};
        std::atomic<bool> esperou{false};
        // Read before the thread starts. Clerk B uses it to find, in pg_locks, a lock that A's
        // session is still waiting for.
        const int pidA = PQbackendPID(conexao_);
        std::thread clerkB([&] {
            // B needs a connection of its own, both to be another session for the row lock and
            // because a libpq connection must not be used by two threads at once.
            PGconn* conexao = korva::test::Connect();
            PQclear(PQexec(conexao, "BEGIN"));
            PQclear(PQexec(conexao, "UPDATE korva_mat.nota_entrada SET observacoes = 'de B' "
                                    "WHERE sequencial_nota_entrada = 140"));
            alterou = true;
            // B commits once A's save waits on its row.
            for (int tentativa = 0; tentativa < 3000; ++tentativa) {
                // The loop gives up after 3000 rounds of 10 ms, about 30 seconds. B then commits
                // anyway, so the join below cannot hang when A does not wait.
                if (korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = "
                                            + std::to_string(pidA))
                    != "0")
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // Asked again because the loop also ends by running out. B still holds the row at this
            // point, so a wait that was found cannot have ended meanwhile.
            esperou = korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = "
                                               + std::to_string(pidA))
                       != "0";
            PQclear(PQexec(conexao, "COMMIT"));
            PQfinish(conexao);
        });
        // A may save only once B's uncommitted update holds the row; earlier, A would win and
        // there would be no conflict.
        while (!alterou)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const QString resultado = Grava(d);
        // The thread refers to locals of this lambda, so it must end before they do, and `esperou`
        // has its final value only after the join.
        clerkB.join();
        EXPECT_TRUE(esperou) << "A's save never waited on B's row";
        EXPECT_TRUE(resultado.startsWith("O registro foi alterado por outro usuário. Feche e abra novamente."))
            << resultado.toStdString();
        EXPECT_EQ(d.CabecalhoNota().State(), DataSetState::Edit);
        // What A typed stays on the screen although it was refused, while the database keeps B's
        // text.
        EXPECT_EQ(Campo(d, "OBSERVACOES")->AsString(), "de A");
    });
    EXPECT_EQ(Gravada(140, "observacoes"), "de B");
}

TEST_F(GravacaoTelaAntigaTest, SemSolicitanteDaOrdemDeCompraNaoGrava)
{
    Executa("INSERT INTO korva_ger.grupo_workflow VALUES (1, 1, 1)");
    ScriptedDialogs dialogos;
    Novo(dialogos, [this, &dialogos](TF_Nota_Entrada_Detalhe& d) {
        Preenche(d, 41);
        EXPECT_FALSE(d.Controle("panel_Solicitante")->isHidden());
        EXPECT_EQ(Grava(d), "abort");
        // The notice about the closing is absent from the list, so the requester is asked for
        // before that notice would be shown.
        EXPECT_EQ(dialogos->Texts(), QStringList{"Informe o solicitante da ordem de compra!"});
        EXPECT_EQ(d.PageControl1->currentIndex(), 0);
        EXPECT_EQ(NotasGravadas(), 0);
    });
}

// A closed, cancelled or denied invoice is saved as it is: no requester
// check and no closing first.
TEST_F(GravacaoTelaAntigaTest, NotaFechadaGravaSemConferirAntes)
{
    Executa("INSERT INTO korva_ger.grupo_workflow VALUES (1, 1, 1)");
    for (const char* situacao : {"F", "C", "R"}) {
        SCOPED_TRACE(situacao);
        // The character code gives each situation its own key: 'F' is 70 and makes 220, 'C' is 67
        // and makes 217, 'R' is 82 and makes 232.
        const qint64 chave = 150 + situacao[0];
        GravaNota(chave);
        // Category 41 together with the workflow row is what makes an open invoice demand a
        // requester, so a save without any dialog shows that the situation alone skips the check.
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1', sequencial_categoria_entrada = 41 "
                               "WHERE sequencial_nota_entrada = %2")
                    .arg(QLatin1String(situacao))
                    .arg(chave));
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [](TF_Nota_Entrada_Detalhe& d) { EXPECT_EQ(Grava(d), QString()); });
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    }
}

// "&Novo" on an invoice still with divergences stays on it, in edit.
TEST_F(GravacaoTelaAntigaTest, NovoEmNotaComDivergenciasFicaNela)
{
    GravaNota(160);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'D' WHERE sequencial_nota_entrada = 160");
    ScriptedDialogs dialogos;
    Altera(dialogos, 160, [&dialogos](TF_Nota_Entrada_Detalhe& d) {
        EXPECT_THROW(d.B_NovoClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{kSemConferencia});
        EXPECT_EQ(d.CabecalhoNota().State(), DataSetState::Edit);
        EXPECT_EQ(d.CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 160);
        // Queued for the question asked when the form closes after this lambda; without it that
        // dialog would have no answer.
        dialogos->Answer(mrYes);  // leaving with divergences
    });
    EXPECT_EQ(NotasGravadas(), 1);
}

}  // namespace
