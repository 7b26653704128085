// Occurrences and attachments of a title in its detail window.
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/core/LeituraLimitada.h"
#include "src/payables/AnexosTitulo.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"

#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QToolButton>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Kinds: 1 and 2 change the title, 3 takes no complement, 4 is another
// user's; the user may delete occurrences.
const char* const kOcorrencias = R"SQL(
TRUNCATE korva_fin.historico_ocorrencia, korva_fin.ocorrencia_pagar, korva_fin.ocorrencia_pagar_usuario,
         korva_fin.ocorrencia_logistica, korva_fin.titulo_pagar_anexos;
INSERT INTO korva_fin.ocorrencia_pagar (codigo_ocorrencia, descricao, tipo_complemento, campo_modificacao,
    atualiza_titulo, complemento) VALUES
    (1, 'Prorrogação', 'D', NULL, 1, 1), (2, 'Abatimento', 'N', 'A', 1, 1), (3, 'Aviso', NULL, NULL, 0, 0),
    (4, 'Troca de número', 'C', 'U', 0, 1);
INSERT INTO korva_fin.ocorrencia_pagar_usuario VALUES (4, 'OUTRO');
UPDATE korva_rh.funcionario SET permite_excluir_ocorrencia = 1;
)SQL";

// Gives each test title 30, four kinds of occurrence and the title list window. A test adds rows
// with Ocorrencia, works inside the detail window through NoDetalhe, and then compares the tables
// and the texts that dialogos_ collected.
class OcorrenciasAnexosTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        Executa(QString::fromUtf8(kOcorrencias));
        Executa(QStringLiteral("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0"));
        // The number "O-1" matters later: it is what the occurrence window proposes as complement
        // for a kind that changes the title's number.
        Titulo(30, QStringLiteral("O-1"), QStringLiteral("100"));
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base class tears down, the reverse of SetUp. lista_ starts as
        // null, so the delete does nothing if SetUp stopped before the window was made.
        delete lista_;
        ComplementosFixture::TearDown();
    }

    // Inserts straight into the table, so none of the window's checks run. Title, complement, date
    // and user are fixed; only the id, the kind and the creation time vary, and the creation time
    // is what the deletion order depends on.
    void Ocorrencia(int id, int tipo, const char* criacao)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, "
                               "sequencial_titulo_pagar, codigo_ocorrencia, complemento, data, usuario, data_criacao) "
                               "VALUES (%1, 30, %2, 'x', DATE '2024-05-01', 'ANA', TIMESTAMP '%3')")
                    .arg(id)
                    .arg(tipo)
                    .arg(QLatin1String(criacao)));
    }
    // Reads the whole table, not just title 30. With no rows string_agg yields NULL, which the
    // tests expect to arrive here as an empty text.
    QString Restantes()
    {
        return Valor(QStringLiteral("SELECT string_agg(id_historico_ocorrencia::text, ' ' ORDER BY 1) "
                                    "FROM korva_fin.historico_ocorrencia"));
    }

    // Opens title 30 in the list's query, then runs `corpo` inside the modal detail window. An
    // ASSERT that fails in `corpo` only leaves that lambda, so the lines of the test after this
    // call still run.
    void NoDetalhe(const std::function<void(TF_Titulo_Pagar_Detalhe&)>& corpo)
    {
        auto& q = lista_->Q_TituloPagar;
        // Some tests call this once per case in a loop, so the query may still be open from the
        // previous round when the parameters are set again.
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(30);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
        // The handler has to be registered before B_AlteraClick, because the modal window opens
        // and closes within that call.
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            corpo(d);
            // The window is left by cancelling, so whatever a test finds in the tables afterwards
            // was stored by its own body and not by closing the window.
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    // Leaves the query standing on the row it finds, which is the row ExcluiOcorrencia then works
    // on. When the id is absent the query ends at Eof and the result is false, so callers assert
    // on it before deleting.
    static bool VaiPara(platform::db::Query& q, int id)
    {
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("ID_HISTORICO_OCORRENCIA")->AsInteger() == id)
                return true;
        return false;
    }

    // Answers are queued before the question comes up. Texts() keeps growing for the whole test,
    // so tests that loop over cases remember its count or size first and look only at what was
    // added.
    ScriptedDialogs dialogos_;
    TF_Titulo_Pagar* lista_ = nullptr;
};

const QString kOrdem = QStringLiteral(
    "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas "
    "de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.");

// Title-changing occurrences go newest first; others are not in the way.
TEST_F(OcorrenciasAnexosTest, OcorrenciasQueAlteramOTituloSaemDaMaisNovaParaAMaisVelha)
{
    Ocorrencia(1, 1, "2024-05-01 10:00");
    Ocorrencia(2, 2, "2024-05-01 11:00");
    // The newest of the three, but of a kind that does not change the title; it must neither block
    // the others nor be removed with them.
    Ocorrencia(3, 3, "2024-05-01 12:00");
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        auto& o = d.Q_HistoricoOcorrencia;
        // Starts with the older title-changing occurrence, while number 2, created an hour later,
        // still exists. The question is answered with yes, so it is the order rule that stops the
        // deletion.
        ASSERT_TRUE(VaiPara(o, 1));
        dialogos_->Answer(mrYes);
        EXPECT_THROW(d.ExcluiOcorrencia(), platform::EAbort);
        EXPECT_EQ(Restantes(), QStringLiteral("1 2 3"));
        // Number 2 goes first; after that number 1 is the newest one that changes the title, and
        // the same call that was refused above succeeds.
        for (int id : {2, 1}) {
            ASSERT_TRUE(VaiPara(o, id));
            dialogos_->Answer(mrYes);
            d.ExcluiOcorrencia();
        }
    });
    EXPECT_EQ(Restantes(), QStringLiteral("3"));
    // The refusal stands between the first and second question: the order is checked only after
    // the user has confirmed.
    EXPECT_EQ(dialogos_->Texts(),
              (QStringList{QStringLiteral("Deseja excluir registro?"), kOrdem, QStringLiteral("Deseja excluir registro?"),
                           QStringLiteral("Deseja excluir registro?")}));
}

// An occurrence the fixed-day due rule made for an invoice stays; one that only
// looks alike (another origin, another observation) may go.
TEST_F(OcorrenciasAnexosTest, OcorrenciaAutomaticaDoVencimentoFixoNaoSai)
{
    const QString automatica = QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente "
                                              "conforme Regra de Vencimento em dias Fixo. Por favor verifique.");
    // The first case is the one refused. Each of the others differs from it in one point: no
    // invoice, origin M instead of A, or "(CVF)" in the observation but not at its start.
    struct Caso {
        const char* nota;
        const char* origem;
        const char* observacao;
        bool recusada;
    } casos[] = {
        {"700", "A", "(CVF) vencimento fixo dia 10", true},
        {"NULL", "A", "(CVF) vencimento fixo dia 10", false},
        {"700", "M", "(CVF) vencimento fixo dia 10", false},
        {"700", "A", "Prorrogado (CVF)", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nota) + c.origem + c.observacao);
        // Emptying the table lets every round insert id 6 again and keeps Restantes limited to the
        // row of the current case.
        Executa(QStringLiteral("TRUNCATE korva_fin.historico_ocorrencia"));
        Ocorrencia(6, 3, "2024-05-01 10:00");
        // The invoice goes into the statement without quotes, so the case text "NULL" becomes an
        // SQL NULL and not a word. Origin and observation are quoted.
        Executa(QStringLiteral("UPDATE korva_fin.historico_ocorrencia SET sequencial_nota_entrada = %1, "
                               "origem = '%2', observacao = '%3'")
                    .arg(QLatin1String(c.nota), QLatin1String(c.origem), QString::fromUtf8(c.observacao)));
        // Earlier rounds may have shown the same message already, so only the increase during this
        // round counts.
        const qsizetype antes = dialogos_->Texts().count(automatica);
        NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(VaiPara(d.Q_HistoricoOcorrencia, 6));
            dialogos_->Answer(mrYes);
            if (c.recusada)
                EXPECT_THROW(d.ExcluiOcorrencia(), platform::EAbort);
            else
                d.ExcluiOcorrencia();
        });
        // A refused row must still be there, while an accepted one leaves the table empty.
        EXPECT_EQ(Restantes(), c.recusada ? QStringLiteral("6") : QString());
        EXPECT_EQ(dialogos_->Texts().count(automatica) - antes, c.recusada ? 1 : 0);
    }
}

// Without the right to delete occurrences (the flag off, or no employee row)
// nothing is deleted, before any question is asked.
TEST_F(OcorrenciasAnexosTest, SemDireitoDeExcluirOcorrenciaNadaSai)
{
    const QString semDireito = QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !");
    // The order of the two statements matters: the UPDATE needs employee rows to act on, and the
    // DELETE removes them. The other way round, the case with the flag off would never be tried.
    for (const char* retira : {"UPDATE korva_rh.funcionario SET permite_excluir_ocorrencia = 0",
                               "DELETE FROM korva_rh.funcionario"}) {
        SCOPED_TRACE(retira);
        Executa(QStringLiteral("TRUNCATE korva_fin.historico_ocorrencia"));
        Ocorrencia(7, 3, "2024-05-01 10:00");
        Executa(QLatin1String(retira));
        const qsizetype antes = dialogos_->Texts().size();
        NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(VaiPara(d.Q_HistoricoOcorrencia, 7));
            // No answer is queued here because the refusal has to come before the confirmation.
            EXPECT_THROW(d.ExcluiOcorrencia(), platform::EAbort);
        });
        EXPECT_EQ(Restantes(), QStringLiteral("7"));
        // Takes only the texts added in this round and compares the whole list, so an extra
        // question would fail the test as well as a missing refusal.
        EXPECT_EQ(dialogos_->Texts().mid(antes), QStringList{semDireito});
    }
}

TEST_F(OcorrenciasAnexosTest, OcorrenciaDeLogisticaNuncaSaiPorAqui)
{
    // Kind 3 does not change the title and belongs to no particular user, so neither the order
    // rule nor the user rule can cause the refusal. Only the logistics row below can.
    Ocorrencia(5, 3, "2024-05-01 10:00");
    // The first value is the logistics occurrence, whose number 77 reappears in the message; the
    // second is the id of the title's occurrence.
    Executa(QStringLiteral("INSERT INTO korva_fin.ocorrencia_logistica VALUES (77, 5)"));
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(VaiPara(d.Q_HistoricoOcorrencia, 5));
        EXPECT_THROW(d.ExcluiOcorrencia(), platform::EAbort);
    });
    EXPECT_EQ(Restantes(), QStringLiteral("5"));
    // A single text is expected: unlike the order rule, this one refuses before asking for
    // confirmation.
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). "
                                         "Por favor, efetue a exclusão pela tela de Ocorrência de Logística.")});
}

// Deleting an occurrence stores the title being changed first and reads the
// title back afterwards, so what the delete changed in the table reaches the
// row. A user who may delete occurrences is still refused a kind he may not
// use, before anything is stored.
TEST_F(OcorrenciasAnexosTest, ExclusaoGravaOTituloAntesERecarregaDepois)
{
    Ocorrencia(8, 3, "2024-05-01 10:00");
    // Kind 4 is assigned to the user OUTRO only, so this row is the one whose deletion is refused.
    Ocorrencia(9, 4, "2024-05-01 11:00");
    // Stands in for a rule of the server that changes the title when one of its occurrences goes.
    Executa(QStringLiteral(R"SQL(
CREATE FUNCTION korva_fin.teste_ocorrencia_excluida() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    UPDATE korva_fin.titulo_pagar SET numero_titulo_banco = 'SAIU-' || OLD.id_historico_ocorrencia
     WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
    RETURN OLD;
END $f$;
CREATE TRIGGER teste_ocorrencia_excluida AFTER DELETE ON korva_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION korva_fin.teste_ocorrencia_excluida();)SQL"));
    // This is the list's own query. The test changes the title through it and later reads the
    // reloaded row from it, while the detail window is open.
    auto& titulo = lista_->Q_TituloPagar;
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        // The change exists only in the row on screen at this point. Whether and when it reaches
        // the table shows which step of the deletion stored it.
        titulo.FieldByName("OBSERVACAO")->SetAsString(QStringLiteral("mudada na tela"));
        ASSERT_TRUE(VaiPara(d.Q_HistoricoOcorrencia, 9));
        EXPECT_THROW(d.ExcluiOcorrencia(), platform::EAbort);
        // The observation in the table is still NULL, shown as "-", so the refused deletion did
        // not store the title.
        EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(observacao, '-') FROM korva_fin.titulo_pagar")),
                  QStringLiteral("-"));

        ASSERT_TRUE(VaiPara(d.Q_HistoricoOcorrencia, 8));
        dialogos_->Answer(mrYes);
        d.ExcluiOcorrencia();
        // The deletion itself stored the pending observation; the test never posts the title.
        EXPECT_EQ(Valor(QStringLiteral("SELECT observacao FROM korva_fin.titulo_pagar")),
                  QStringLiteral("mudada na tela"));
        // After the reload the title must be open for editing again, since the user is still in
        // the detail window.
        EXPECT_EQ(titulo.State(), platform::db::DataSetState::Edit);
        // The trigger wrote this value straight into the table for occurrence 8. It can be in the
        // row only if the title was read again after the deletion.
        EXPECT_EQ(titulo.FieldByName("NUMERO_TITULO_BANCO")->AsString(), QStringLiteral("SAIU-8"));
    });
    // Trigger and function are objects of the schema and would outlive this test, changing titles
    // in later ones. The trigger goes first because PostgreSQL refuses to drop a function that a
    // trigger still uses.
    Executa(QStringLiteral("DROP TRIGGER teste_ocorrencia_excluida ON korva_fin.historico_ocorrencia;"
                           "DROP FUNCTION korva_fin.teste_ocorrencia_excluida()"));
    EXPECT_EQ(Restantes(), QStringLiteral("9"));
    // The first text belongs to occurrence 9, refused without a question; the second is the
    // confirmation for occurrence 8.
    EXPECT_EQ(dialogos_->Texts(),
              (QStringList{QStringLiteral("Operação não permitida! Usuário: \"POSTGRES\", não tem permissão na "
                                          "Ocorrência à pagar.  Por favor, verifique!"),
                           QStringLiteral("Deseja excluir registro?")}));
}

// The pop-up entries of the occurrence and attachment grids click their
// buttons, and only while the button is enabled.
TEST_F(OcorrenciasAnexosTest, MenusDasGradesSoAgemComOBotaoHabilitado)
{
    Ocorrencia(8, 3, "2024-05-01 10:00");
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        // Looks the entries up by their text, including the "&" of the mnemonic. QMap sorts its
        // keys, so the comparisons below do not depend on the order in which the entries were
        // added.
        const auto entradas = [&d](const char* grade) {
            QMap<QString, QAction*> porTexto;
            for (QAction* acao : d.findChild<QWidget*>(QLatin1String(grade))->actions())
                porTexto.insert(acao->text(), acao);
            return porTexto;
        };
        // The occurrence grid's columns, the complement among them.
        QStringList titulos;
        const auto& colunas = d.findChild<platform::ui::DBGrid*>(QStringLiteral("GridOcorrencia"))->Columns();
        for (int i = 0; i < colunas.Count(); ++i)
            titulos << colunas.Items(i)->Title().Caption();
        EXPECT_EQ(titulos, (QStringList{"Id", "Data", "Usuário", "Ocorrência", "Descrição", "Complemento", "Observação"}));

        const auto ocorrencias = entradas("GridOcorrencia");
        ASSERT_EQ(ocorrencias.keys(), (QStringList{QStringLiteral("Adiciona"), QStringLiteral("Exclui")}));
        EXPECT_EQ(ocorrencias[QStringLiteral("Adiciona")]->shortcut(), QKeySequence(Qt::Key_Insert));
        EXPECT_EQ(ocorrencias[QStringLiteral("Exclui")]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        auto* exclui = d.findChild<QPushButton*>(QStringLiteral("b_del_ocorrencia"));
        // With the button off, the entry must do nothing. No answer is queued yet, and the single
        // question expected at the end proves that only the second trigger got through.
        exclui->setEnabled(false);
        ocorrencias[QStringLiteral("Exclui")]->trigger();
        exclui->setEnabled(true);
        // Answering no shows that the entry reached the button's action while occurrence 8 stays
        // in the table for the check after the window closes.
        dialogos_->Answer(mrNo);
        ocorrencias[QStringLiteral("Exclui")]->trigger();

        const auto anexos = entradas("GridAnexos");
        ASSERT_EQ(anexos.keys(),
                  (QStringList{QStringLiteral("&Adiciona"), QStringLiteral("&Exclui"), QStringLiteral("&Modifica")}));
        EXPECT_EQ(anexos[QStringLiteral("&Modifica")]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
        EXPECT_EQ(anexos[QStringLiteral("&Exclui")]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        // No attachment yet: "&Modifica" is off and its entry opens nothing.
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("b_mod_anexo"))->isEnabled());
        anexos[QStringLiteral("&Modifica")]->trigger();
    });
    EXPECT_EQ(Restantes(), QStringLiteral("8"));
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
}

// The complement a kind starts with, and what is stored.
TEST_F(OcorrenciasAnexosTest, ComplementoDoTipoEVerificacaoAoGravar)
{
    // Works on the occurrence query directly, calling OcorrenciaEscolhida after each choice of
    // kind, so the rules are tested without the occurrence window.
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        auto& o = d.Q_HistoricoOcorrencia;
        o.Append();
        o.FieldByName("CODIGO_OCORRENCIA")->SetAsInteger(3);
        d.OcorrenciaEscolhida();
        // Kind 3 takes no complement, so the field gets "." in place of a value and the row can be
        // posted without the user typing anything.
        EXPECT_EQ(o.FieldByName("COMPLEMENTO")->AsString(), QStringLiteral("."));
        EXPECT_EQ(o.FieldByName("DESCRICAO")->AsString(), QStringLiteral("Aviso"));
        o.Post();
        o.ApplyUpdates();
        o.CommitUpdates();

        o.Append();
        o.FieldByName("CODIGO_OCORRENCIA")->SetAsInteger(1);
        d.OcorrenciaEscolhida();
        // Kind 1 demands a complement and has none to propose, so the field stays null and Post
        // refuses the row. The row remains open, which lets the next lines try another kind on it.
        EXPECT_TRUE(o.FieldByName("COMPLEMENTO")->IsNull());
        EXPECT_THROW(o.Post(), platform::EAbort);
        o.FieldByName("CODIGO_OCORRENCIA")->SetAsInteger(4);
        // For another user's kind the refusal already comes when the kind is chosen, before any
        // attempt to post.
        EXPECT_THROW(d.OcorrenciaEscolhida(), platform::EAbort);
        // Drops the refused row, so the kind 3 row is the only one stored.
        o.Cancel();
    });
    // User and creation time were not set by the test, so they are filled in on the way to the
    // table. Joining with || gives NULL if one part is NULL, so the comparison fails if any of
    // them is left out.
    EXPECT_EQ(Valor(QStringLiteral("SELECT complemento || ' ' || usuario || ' ' || data_criacao "
                                   "FROM korva_fin.historico_ocorrencia")),
              QStringLiteral(". POSTGRES 2024-05-10 10:00:00"));
    EXPECT_EQ(dialogos_->Texts(),
              (QStringList{QStringLiteral("Por Favor informe o Complemento!"),
                           QStringLiteral("Operação não permitida! Usuário: \"POSTGRES\", não tem permissão na "
                                          "oocorrencia a pagar: \"Troca de número\".  Por favor, verifique!")}));
}

TEST_F(OcorrenciasAnexosTest, AnexoGravadoComSeuArquivoEAbertoNaPastaPropria)
{
    QTemporaryDir origem;
    const QString caminho = origem.filePath(QStringLiteral("boleto.pdf"));
    // The length is given because the content has a zero byte in ninth place; without it
    // QByteArray would stop there and keep 8 bytes instead of 15.
    const QByteArray bytes("%PDF-1.4\0\x01\xff fim", 15);
    {
        // The inner block closes the file at its end, so all bytes are on disk before the
        // attachment is read from that path.
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }
    QString aberto;
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        auto& a = d.Q_TituloPagarAnexos;
        a.Append();
        a.FieldByName("DESCRICAO")->SetAsString(QStringLiteral("Boleto"));
        // A new row with a description but no file: an empty path is refused here, though it is
        // accepted further down for a row that already has its file.
        EXPECT_THROW(d.GravaAnexo(QString()), platform::EAbort);
        // The name carries folder parts with both kinds of slash. The opened copy must
        // nevertheless be called just "boleto.pdf" and lie directly in the attachment folder.
        a.FieldByName("NOME_ARQUIVO")->SetAsString(QStringLiteral("..\\outra/../boleto.pdf"));
        a.FieldByName("DESCRICAO")->Clear();
        // Now the file is there but the description is missing, which leads to the second refusal.
        EXPECT_THROW(d.GravaAnexo(caminho), platform::EAbort);
        a.FieldByName("DESCRICAO")->SetAsString(QStringLiteral("Boleto"));
        d.GravaAnexo(caminho);

        // Only the description changes: the stored file stays.
        a.Edit();
        a.FieldByName("DESCRICAO")->SetAsString(QStringLiteral("Boleto de maio"));
        // An empty path on an existing row means that no new file was chosen. The 15 bytes stored
        // before must survive, as the query below confirms.
        d.GravaAnexo(QString());
        aberto = d.AbreAnexo([](const QString&) { return true; });
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT descricao || ' ' || length(arquivo) FROM korva_fin.titulo_pagar_anexos")),
              QStringLiteral("Boleto de maio 15"));
    const QFileInfo info(aberto);
    EXPECT_EQ(info.fileName(), QStringLiteral("boleto.pdf"));
    EXPECT_EQ(info.absolutePath(), korva::titulo_pagar::PastaAnexosTitulo());
    // Neither the group nor other users may read the folder, because it holds copies of the
    // attached documents.
    EXPECT_EQ(QFileInfo(info.absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QFile lido(aberto);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    // Compares every byte, the zero and the non-text ones included, after the way into the
    // database and back to disk.
    EXPECT_EQ(lido.readAll(), bytes);
    EXPECT_EQ(dialogos_->Texts(),
              (QStringList{QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
                           QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. "
                                          "Por favor verifique.")}));
}

TEST_F(OcorrenciasAnexosTest, AnexoAcimaDoLimiteERecusadoSemGravarNada)
{
    QTemporaryDir origem;
    const QString caminho = origem.filePath(QStringLiteral("enorme.pdf"));
    {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // One byte above the limit is the smallest size that must be refused. Only the length is
        // set, so the test does not have to write the content.
        ASSERT_TRUE(arquivo.resize(korva::kTamanhoMaximoAnexo + 1));  // sparse
    }
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        auto& a = d.Q_TituloPagarAnexos;
        a.Append();
        a.FieldByName("NOME_ARQUIVO")->SetAsString(QStringLiteral("enorme.pdf"));
        a.FieldByName("DESCRICAO")->SetAsString(QStringLiteral("Grande demais"));
        // A try block is used instead of EXPECT_THROW because the message is checked too; it has
        // to name the full path of the file. Reaching the line after GravaAnexo counts as a
        // failure.
        try {
            d.GravaAnexo(caminho);
            ADD_FAILURE() << "an attachment above the cap was stored";
        } catch (const platform::Exception& erro) {
            EXPECT_EQ(erro.Message(), QStringLiteral("O anexo \"%1\" passa de 50 MB, o maior tamanho aceito, e não foi "
                                                     "lido.").arg(caminho));
        }
        // The refused row is still pending and is dropped here, before the detail window closes.
        a.Cancel();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_anexos")), QStringLiteral("0"));
}

// The occurrence window: the kind's complement is proposed in the box, what
// is typed there reaches the row; a kind without complement stores ".".
TEST_F(OcorrenciasAnexosTest, OcorrenciaPelaJanela)
{
    // A fifth kind with a text complement that stands for the title's number. No user is assigned
    // to it, so it is open to everyone.
    Executa(QStringLiteral("INSERT INTO korva_fin.ocorrencia_pagar (codigo_ocorrencia, descricao, tipo_complemento, "
                           "campo_modificacao, atualiza_titulo, complemento) VALUES (5, 'Número', 'C', 'U', 0, 1)"));
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        auto* adiciona = d.findChild<QPushButton*>(QStringLiteral("b_add_ocorrencia"));
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            EXPECT_FALSE(o.DBDateEdit1->isEnabled());
            // Setting the field from code does not leave the box as a user would, so OnExit is
            // called by hand to make the window react to the kind.
            o.DBEdit1->Field()->SetAsInteger(5);
            o.DBEdit1->OnExit();
            // The proposal is the number of title 30, taken over for the user to change.
            EXPECT_EQ(o.edtComplemento->text(), QStringLiteral("O-1"));
            EXPECT_TRUE(o.edtComplemento->isEnabled());
            o.edtComplemento->setFocus();
            o.edtComplemento->setText(QStringLiteral("O-1A"));
            o.B_GravaClick();
            return mrOk;
        });
        // The modal window runs inside this click, so its handler has to be queued beforehand; the
        // same holds for the second click.
        adiciona->click();
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([this](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            // The second occurrence starts with an empty box: the "O-1A" typed for the first one
            // must not carry over.
            EXPECT_TRUE(o.edtComplemento->text().isEmpty());
            // The lookup leaves out kind 4, another user's.
            dialogos_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
                // Five kinds exist in this test, 1 to 5; without kind 4 the search shows four.
                EXPECT_EQ(p.Query.RecordCount(), 4);
                p.Query.Locate(QStringLiteral("Código"), 3, {});
                return mrOk;
            });
            o.b_ocorrencia->click();
            // Kind 3 takes no complement, so the box is locked and the "." has to come from the
            // window or the row, not from typing.
            EXPECT_FALSE(o.edtComplemento->isEnabled());
            o.B_GravaClick();
            return mrOk;
        });
        adiciona->click();
        EXPECT_EQ(d.Q_HistoricoOcorrencia.RecordCount(), 2);
    });
    // Both rows in the order they were made: the typed "O-1A" has replaced the proposed "O-1", and
    // the kind chosen by search has ".".
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_ocorrencia || ':' || complemento, ' ' ORDER BY "
                                   "id_historico_ocorrencia) FROM korva_fin.historico_ocorrencia")),
              QStringLiteral("5:O-1A 3:.")) << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
}

// The attachment window keeps the chosen file and stores it with the row.
TEST_F(OcorrenciasAnexosTest, AnexoPelaJanela)
{
    QTemporaryDir origem;
    const QString caminho = origem.filePath(QStringLiteral("nota.xml"));
    {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("<nfe/>");
    }
    NoDetalhe([&](TF_Titulo_Pagar_Detalhe& d) {
        // Without an attachment there is nothing to modify. The same button must be enabled once
        // the first one is stored, with the detail window still open.
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("b_mod_anexo"))->isEnabled());
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
            // Queued before the click, because the file choice is asked for and answered inside
            // btnArquivoClick.
            dialogos_->AnswerFile(caminho);
            a.btnArquivoClick();
            // Choosing a file only remembers its path; the content reaches the table through
            // B_GravaClick.
            EXPECT_EQ(a.arquivoAnexado, caminho);
            a.edtDescricao->Field()->SetAsString(QStringLiteral("XML da nota"));
            a.B_GravaClick();
            return mrOk;
        });
        d.findChild<QPushButton*>(QStringLiteral("b_add_anexo"))->click();
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("b_mod_anexo"))->isEnabled());
    });
    // The stored name is "nota.xml" without its folder, although a full path was chosen.
    // convert_from turns the stored bytes back into text for the comparison.
    EXPECT_EQ(Valor(QStringLiteral("SELECT nome_arquivo || ' ' || descricao || ' ' || convert_from(arquivo, 'UTF8') "
                                   "FROM korva_fin.titulo_pagar_anexos")),
              QStringLiteral("nota.xml XML da nota <nfe/>"))
        << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(OcorrenciasAnexosTest, NotaSemArquivosNaoAbreAJanela)
{
    // Created without a parent, so the unique_ptr is the window's only owner.
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela(
        CreateForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(nullptr));
    // No invoice 99 has files, so Abre must return false after the notice. No modal answer is
    // queued, as the window is not supposed to come up.
    EXPECT_FALSE(janela->Abre(99));
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.")});
}

}  // namespace
