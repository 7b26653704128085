// Notifications: the address rule, texts and sizes, recording and the window.
#include "tests/integrations/IntegracoesFixture.h"

#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/integrations/notificacoes/NotificacaoBoleto.h"
#include "src/integrations/notificacoes/RegrasNotificacao.h"
#include "src/integrations/notificacoes/U_Notify.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/ui/Form.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace korva::integracoes;
using namespace teste_integracoes;
namespace regras = korva::integracoes::notificacao;
using platform::ui::testing::ScriptedDialogs;

TEST(RegraEmail, EnderecosAceitosERecusados)
{
    const std::pair<const char*, bool> casos[] = {
        {"ab@c.com", true},     {"a@c.com", false},    {".ab@c.com", false}, {"ab.@c.com", false},
        {"ab@.c.com", false},   {"a@b@c.com", false},  {"joão@x.com", false}, {"ab@c.com.", false},
        {"abcdefgh", false},    {"ab c@d.com", true},  {"ab@c.com@", false},  {"@abc.com.br", false},
        {"ab#c@d.com", false},  {"ab@c.com;", false},
    };
    for (const auto& [email, aceito] : casos)
        EXPECT_EQ(regras::validarEmail(QString::fromUtf8(email)), aceito) << email;
}

// Each row fills in one more field than the row before it, so the warning shows which check runs
// next: message, sender, subject, then address. Moving a check would change the text for the rows
// where several fields are empty, as in the first row, where all four are blank but only the
// message is reported.
TEST(RegraEmail, ValidacaoParaNaPrimeiraFalhaNaOrdemDosCampos)
{
    // Builds a list of one notification. The number and name set here are what the warnings print
    // as "5 - CLIENTE X".
    auto notificacao = [](const char* mensagem, const char* remetente, const char* assunto, const char* destino) {
        auto n = std::make_shared<TNotificacoes>();
        n->chave = 5;
        n->nome = QStringLiteral("CLIENTE X");
        n->mensagem = QString::fromUtf8(mensagem);
        n->remetente = QString::fromUtf8(remetente);
        n->assunto = QString::fromUtf8(assunto);
        n->destinatario = QString::fromUtf8(destino);
        return ListaNotificacoes{{QStringLiteral("5"), n}};
    };
    // A message of two spaces counts as empty. In the address field a trailing semicolon makes the
    // whole list invalid, while a semicolon between two good addresses is accepted. An empty
    // result means that nothing was refused.
    const std::pair<ListaNotificacoes, const char*> casos[] = {
        {notificacao("  ", "", "", ""), "É Necessário Informar uma Mensagem para a Entidade: 5 - CLIENTE X!"},
        {notificacao("m", "", "", ""), "É Necessário Informar o Remetente para a Entidade: 5 - CLIENTE X!"},
        {notificacao("m", "r@x.com", "", ""), "É Necessário Informar o Assunto para a Entidade: 5 - CLIENTE X!"},
        {notificacao("m", "r@x.com", "a", ""), "É Necessário informar o Email para a Entidade: 5 - CLIENTE X!"},
        {notificacao("m", "r@x.com", "a", "ab@c.com;"), "Email Inválido para a Entidade: 5 - CLIENTE X!"},
        {notificacao("m", "r@x.com", "a", "ab@c.com;cd@e.com"), ""},
    };
    for (const auto& [lista, aviso] : casos)
        EXPECT_EQ(regras::ValidaNotificacoes(lista), QString::fromUtf8(aviso));
}

// The unit changes only above 1024, not at it: 1024 stays "1024 bytes" and 1048576 gives "1024
// Kb", while 1536 / 1024 gives "1,5 Kb" with a decimal comma. Zero prints no digit at all, just "
// bytes". The last size needs the LL suffix and a 64-bit parameter, since 5 * 1024^3 does not fit
// in 32 bits.
TEST(TextosNotificacao, TamanhoDeArquivo)
{
    const std::pair<qint64, const char*> casos[] = {
        {0, " bytes"},      {-1, "-1 bytes"},   {1024, "1024 bytes"},         {1536, "1,5 Kb"},
        {1048576, "1024 Kb"}, {3145728, "3 Mb"}, {5368709120LL, "5 Gb"},
    };
    for (const auto& [tamanho, texto] : casos)
        EXPECT_EQ(regras::FormataTamanhoArquivo(tamanho), QString::fromUtf8(texto)) << tamanho;
}

// Markers match without regard to case, so <NOME> and <nome> are the same marker and the value
// added first, "Ana", stays.
TEST(TextosNotificacao, MarcadoresSemCaixaPrimeiroVenceValorVazioApaga)
{
    TEntidade entidade;
    EXPECT_FALSE(entidade.adicionarTag(QStringLiteral("<NOME>"), QStringLiteral("Ana")));
    EXPECT_FALSE(entidade.adicionarTag(QStringLiteral("<nome>"), QStringLiteral("Outra")));
    entidade.adicionarTag(QStringLiteral("<VALOR>"), 12.5);
    entidade.adicionarTag(QStringLiteral("<VAZIO>"), QVariant());
    // The number 12.5 comes out with a dot, unlike the file sizes, which use a comma. A marker
    // with a null value is removed from the text, leaving "[]", but a marker that was never added,
    // <OUTRO>, stays as typed.
    EXPECT_EQ(regras::SubstituiVariavelMensagem(entidade.ListaTags,
                                                 QStringLiteral("Olá <Nome>, <NOME>: <valor> [<vazio>] <OUTRO>")),
              QStringLiteral("Olá Ana, Ana: 12.5 [] <OUTRO>"));
}

namespace {

// Seeds two entities with addresses of several types and offers helpers to write files, build
// entity lists and open a loaded window. The tests compare exact ids, counts and addresses with
// this seed, so a new row here can break tests that never mention it.
class NotificacaoTest : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // Entity 5 has two FI addresses, one CP and one with no type; entity 7 has a single FI.
        // Moving the sequence to 100 makes its next value 101, so addresses registered by a test
        // cannot collide with ids 1 to 5 and can be picked out with "id > 100". Process 3 is left
        // without a row on purpose of the tests that use it.
        Executa(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (5, 105, 'CLIENTE X'), (7, 107, 'CLIENTE Y');
INSERT INTO korva_ven.entidade_email VALUES
  (1, 5, 'FI', 'fin@clientex.com'), (2, 5, 'CP', 'compras@clientex.com'), (3, 5, 'FI', 'fin2@clientex.com'),
  (4, 5, NULL, 'pessoal@clientex.com'), (5, 7, 'FI', 'fin@clientey.com');
SELECT setval('korva_ven.sq_entidade_email', 100);
INSERT INTO korva.processo_notificacao VALUES (1, 'Boletos', 'cobranca@empresa.com'), (2, 'Compras', 'compras@empresa.com');
INSERT INTO korva.auto_texto VALUES (1, 1, 'Boleto disponível', 'Segue o boleto <LISTA_ANEXO>.');
)SQL");
        ASSERT_TRUE(pasta_.isValid());
    }

    // The file is closed when the QFile goes out of scope on return, so its content is on disk
    // before the caller uses the path. Writing the same name again replaces the earlier content.
    QString Arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta_.filePath(nome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(conteudo);
        return caminho;
    }

    TAnexo Anexo(const QString& nome, const QByteArray& conteudo = "%PDF")
    {
        TAnexo anexo;
        anexo.nomeArquivo = nome;
        anexo.caminhoArquivo = Arquivo(nome, conteudo);
        return anexo;
    }

    // Fills in only the id and the <LISTA_ANEXO> marker. Names and addresses have to come from the
    // database, which is why an id without a row, such as 99, yields no line in the grid. The list
    // key is the id as text.
    static EntidadesPorChave Entidades(std::initializer_list<int> ids)
    {
        EntidadesPorChave lista;
        for (int id : ids) {
            auto e = std::make_shared<TEntidade>();
            e->idEntidade = id;
            e->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
            lista.append({QString::number(id), e});
        }
        return lista;
    }

    // Loads the window without showing it, so a test that checks visibility or the attachment list
    // must call show() itself. The 1 is the company number that later appears in codigo_empresa.
    std::unique_ptr<TF_Notify> Janela(double processo, const EntidadesPorChave& entidades)
    {
        std::unique_ptr<TF_Notify> janela(platform::ui::CreateForm<TF_Notify>(nullptr));
        janela->gerenciarNotificacoes(processo, QStringLiteral("KORVA_VEN.ENTIDADE"), entidades, 1, true);
        return janela;
    }

    // Turns a one-column query into a single string, so that rows, their order and their number
    // are checked in one comparison. The ORDER BY belongs in the inner query. A null in any part
    // joined with || makes the whole value null, and string_agg skips it, so such a row would be
    // missing from the result.
    QString Linhas(const QString& sql) { return Valor(QStringLiteral("SELECT string_agg(x, ' | ') FROM (%1) t(x)").arg(sql)); }

    // Removes the folder with its files when the fixture is destroyed, after the windows local to
    // the test body are gone.
    QTemporaryDir pasta_;
};

// Joins the rows with "|", while the addresses inside one row are already joined with ";". It
// moves the grid's cursor and leaves it past the last row, so a test that edits the current row
// has to call First() afterwards.
QString EmailsDaGrade(TF_Notify& janela)
{
    QStringList emails;
    for (janela.qryDestinatario.First(); !janela.qryDestinatario.Eof(); janela.qryDestinatario.Next())
        emails << janela.qryDestinatario.FieldByName("EMAIL")->AsString();
    return emails.join(u'|');
}

}  // namespace

TEST_F(NotificacaoTest, ProcessoEscolheOTipoDeEnderecoDaGradeEORemetente)
{
    // Ties the database user to entity 7, whose FI address then becomes the second sender on
    // offer, after the one of the process.
    Executa("INSERT INTO korva_rh.funcionario (username, id_entidade) VALUES (current_user, 7)");
    auto p1 = Janela(1, Entidades({5, 7, 99}));
    EXPECT_EQ(EmailsDaGrade(*p1), "fin@clientex.com;fin2@clientex.com|fin@clientey.com");  // 99 does not exist
    EXPECT_EQ(p1->cmbRemetente->count(), 2);
    EXPECT_EQ(p1->cmbRemetente->currentText(), "cobranca@empresa.com");
    EXPECT_EQ(p1->cmbRemetente->itemText(1), "fin@clientey.com");
    EXPECT_EQ(p1->meMensagens->height(), 248);

    // The same entity 5 shows its CP address under process 2 and an empty one under process 3,
    // which has no row to select a type.
    auto p2 = Janela(2, Entidades({5}));
    EXPECT_EQ(EmailsDaGrade(*p2), "compras@clientex.com");
    auto p3 = Janela(3, Entidades({5}));
    EXPECT_EQ(EmailsDaGrade(*p3), "");
    EXPECT_EQ(p3->cmbRemetente->currentText(), "fin@clientey.com");  // no process row: the user's own only
}

// Entity number 0 means every recipient, any other number only that one. So 5 ends up with two
// files and 7 with three, both in the recorded attachments and in the text that replaces
// <LISTA_ANEXO>.
TEST_F(NotificacaoTest, AnexoDaEntidadeZeroVaiParaTodosEODeOutraSoParaEla)
{
    auto janela = Janela(1, Entidades({5, 7}));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(janela->adicionarAnexo(Anexo("a.pdf", "AAA"), 0));
    EXPECT_TRUE(janela->adicionarAnexo(Anexo("b.pdf", "BBB"), 0));
    EXPECT_TRUE(janela->adicionarAnexo(Anexo("c.pdf", "CCC"), 7));
    // Differs from "a.pdf" only in case and is therefore a duplicate: nothing is added and the
    // list below still has three files.
    EXPECT_FALSE(janela->adicionarAnexo(Anexo("A.PDF"), 0));
    EXPECT_EQ(dialogos->Texts().last(),
              QString::fromUtf8("ATENÇÃO: O Arquivo \" A.PDF\" já foi anexado. Por favor verifique."));

    janela->edtAssunto->setText(QStringLiteral("Boleto"));
    janela->meMensagens->setPlainText(QStringLiteral("Anexos: <lista_anexo>"));
    // The answer is queued before the click because btnEnviarClick asks for confirmation before it
    // returns.
    dialogos->Answer(platform::ui::mrYes);
    janela->show();
    ASSERT_EQ(janela->lvAnexos->topLevelItemCount(), 3);  // those added before the window was shown
    EXPECT_EQ(janela->lvAnexos->topLevelItem(2)->text(0), "c.pdf");
    janela->btnEnviarClick();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(dialogos->Texts().last(), QString::fromUtf8("Notificações Geradas com Sucesso!"));

    // "E0" is tipo 'E' followed by enviado 0: sending only records the notification and leaves it
    // marked as not sent. There is one row for each entity, with all its addresses in one field.
    EXPECT_EQ(Linhas("SELECT chave || ':' || mensagem || ':' || tipo || enviado || ':' || remetente || ':' || "
                     "destinatario || ':' || tabela || ':' || codigo_empresa FROM korva.notificacao ORDER BY id_notificacao"),
              "5:Anexos: a.pdf; b.pdf:E0:cobranca@empresa.com:fin@clientex.com;fin2@clientex.com:KORVA_VEN.ENTIDADE:1 | "
              "7:Anexos: a.pdf; b.pdf; c.pdf:E0:cobranca@empresa.com:fin@clientey.com:KORVA_VEN.ENTIDADE:1");
    // Every notification stores its own copy of the bytes, so the two shared files appear twice: 2
    // rows for entity 5 and 3 for entity 7. convert_from turns the binary column into text for the
    // comparison.
    EXPECT_EQ(Linhas("SELECT n.chave || ':' || a.nome_arquivo || ':' || convert_from(a.anexo, 'UTF8') "
                     "FROM korva.notificacao_anexo a JOIN korva.notificacao n USING (id_notificacao) "
                     "ORDER BY a.id_notificacao_anexo"),
              "5:a.pdf:AAA | 5:b.pdf:BBB | 7:a.pdf:AAA | 7:b.pdf:BBB | 7:c.pdf:CCC");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.notificacao WHERE usuario_criacao = upper(current_user) "
                    "AND data_criacao IS NOT NULL AND id_processo_notificacao = 1"),
              "2");
}

TEST_F(NotificacaoTest, EnderecosDigitadosSaoRegistradosComOTipoDoProcesso)
{
    auto janela = Janela(3, Entidades({5}));
    janela->qryDestinatario.First();
    janela->qryDestinatario.Edit();
    // Mixes the separators a user may type, a space or a line break after the semicolon. Neither
    // may end up in the stored address.
    janela->qryDestinatario.FieldByName("EMAIL")->SetAsString(
        QStringLiteral("Novo@ClienteX.com; pessoal@clientex.com;\nfin@clientex.com"));
    janela->qryDestinatario.Post();
    janela->edtAssunto->setText(QStringLiteral("Aviso"));
    janela->meMensagens->setPlainText(QStringLiteral("Texto"));
    // Process 3 brings no sender of its own, and without one the sender check would refuse the
    // notification before anything is recorded.
    janela->cmbRemetente->addItem(QStringLiteral("eu@empresa.com"));
    janela->cmbRemetente->setCurrentIndex(0);
    ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrYes);
    janela->btnEnviarClick();
    // pessoal@ exists untyped (PE); fin@ exists only as FI, so it is registered as PE too.
    EXPECT_EQ(Linhas("SELECT tipo_mail || ':' || email FROM korva_ven.entidade_email WHERE id_entidade_email > 100 "
                     "ORDER BY id_entidade_email"),
              "PE:novo@clientex.com | PE:fin@clientex.com");
}

// Goes through three ways to stop, in the same window: answering No, a blank message, and no
// recipient selected. After each one the window must still be open so that the user can correct
// the input.
TEST_F(NotificacaoTest, RecusasDeEnviarMantemAJanelaENadaGravam)
{
    auto janela = Janela(1, Entidades({5}));
    janela->show();
    janela->edtAssunto->setText(QStringLiteral("Assunto"));
    janela->meMensagens->setPlainText(QStringLiteral("  "));
    ScriptedDialogs dialogos;

    dialogos->Answer(platform::ui::mrNo);
    janela->btnEnviarClick();
    EXPECT_TRUE(janela->isVisible());

    dialogos->Answer(platform::ui::mrYes);
    janela->btnEnviarClick();
    EXPECT_EQ(dialogos->Texts().last(),
              QString::fromUtf8("É Necessário Informar uma Mensagem para a Entidade: 5 - CLIENTE X!"));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->edtAssunto->text(), "Assunto");

    // The message is still blank here, yet the warning is about recipients, which shows that the
    // selection is checked before the contents.
    janela->b_DesmarcarTodosClick();
    dialogos->Answer(platform::ui::mrYes);
    janela->btnEnviarClick();
    EXPECT_EQ(dialogos->Texts().last(),
              QString::fromUtf8("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.notificacao"), "0");
    // The five seeded addresses and no more: a refused send must not register addresses either.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.entidade_email"), "5");
}

TEST_F(NotificacaoTest, SelecaoDosDestinatarios)
{
    auto janela = Janela(1, Entidades({5, 7}));
    // Reads the selection flags in grid order as one string, "10" meaning first selected and
    // second not. It moves the cursor, hence the First() before the edit below.
    auto marcas = [&] {
        QString m;
        for (janela->qryDestinatario.First(); !janela->qryDestinatario.Eof(); janela->qryDestinatario.Next())
            m += janela->qryDestinatario.FieldByName("SELECIONADO")->AsString();
        return m;
    };
    EXPECT_EQ(marcas(), "11");
    janela->qryDestinatario.First();
    janela->qryDestinatario.Edit();
    // The edit is left unposted, and the inversion must still take it into account: "11" becomes
    // "01" and is inverted to "10". If the pending 0 were lost, the result would be "00".
    janela->qryDestinatario.FieldByName("SELECIONADO")->SetAsInteger(0);
    janela->b_InverterSelecaoClick();
    EXPECT_EQ(marcas(), "10");
    janela->b_SelecionarTodosClick();
    EXPECT_EQ(marcas(), "11");
    janela->b_DesmarcarTodosClick();
    EXPECT_EQ(marcas(), "00");
}

// Choosing a ready text replaces the subject but appends to the message on a new line, so choosing
// it twice doubles only the message. Cancelling the search changes nothing.
TEST_F(NotificacaoTest, AssuntoDoTextoProntoEEnderecoDaEntidade)
{
    auto janela = Janela(1, Entidades({5}));
    ScriptedDialogs dialogos;
    // One scripted answer for each of the two clicks that follow. The search finds a single text,
    // the one seeded for process 1.
    for (int vez = 0; vez < 2; ++vez)
        dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            EXPECT_EQ(f.Query.RecordCount(), 1);
            return platform::ui::mrOk;
        });
    janela->btnLocalizarAssuntoClick();
    janela->btnLocalizarAssuntoClick();
    EXPECT_EQ(janela->edtAssunto->text(), QString::fromUtf8("Boleto disponível"));
    EXPECT_EQ(janela->meMensagens->toPlainText(), "Segue o boleto <LISTA_ANEXO>.\nSegue o boleto <LISTA_ANEXO>.");
    dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2&) { return platform::ui::mrCancel; });
    janela->btnLocalizarAssuntoClick();
    EXPECT_EQ(janela->edtAssunto->text(), QString::fromUtf8("Boleto disponível"));

    // Process 1 offers the party's addresses other than FI.
    dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        EXPECT_EQ(f.Query.RecordCount(), 2);
        // The row under the cursor when the search closes with OK is the one taken, so the script
        // moves there first. The two rows offered are the CP address and the untyped one.
        f.Query.Locate(QStringLiteral("Email"), QStringLiteral("compras@clientex.com"));
        EXPECT_EQ(f.Query.FieldByName("Tipo de Email")->AsString(), "Compras");
        return platform::ui::mrOk;
    });
    // The chosen address is added to the current grid row, and the cursor has to be on one. It
    // goes after those already there, separated by a semicolon.
    janela->qryDestinatario.First();
    janela->btnEmailDestinatarioClick();
    EXPECT_EQ(EmailsDaGrade(*janela), "fin@clientex.com;fin2@clientex.com;compras@clientex.com");
}

// One failing attachment gives one warning and a false result, but neither the notification nor
// the other attachments are lost. In PostgreSQL an error blocks the rest of an open transaction,
// so each insert has to be isolated from the next for this to hold.
TEST_F(NotificacaoTest, FalhaNumAnexoAvisaSegueEDevolveFalso)
{
    // Opened without entities, since notificar receives its list directly and does not read the
    // grid.
    auto janela = Janela(1, {});
    auto n = std::make_shared<TNotificacoes>();
    n->chave = 5;
    n->remetente = QStringLiteral("r@x.com");
    n->destinatario = QStringLiteral("ab@c.com");
    n->assunto = QStringLiteral("A");
    n->mensagem = QStringLiteral("M");
    n->Entidade->idEntidade = 5;
    for (const char* nome : {"a.pdf", "b.pdf", "c.pdf"})
        n->ListaAnexos.append({QString::fromLatin1(nome), std::make_shared<TAnexo>(Anexo(QString::fromLatin1(nome)))});
    // Makes only the insert of b.pdf fail, the middle one, so that the test sees a success both
    // before and after the failure. It stays active until the end of the test.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.notificacao_anexo"),
                                     QStringLiteral("NEW.nome_arquivo = 'b.pdf'"));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(janela->notificar({{QStringLiteral("5"), n}}));
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QString::fromUtf8("Erro ao gerar Anexo Notificação. Erro: ")));
    EXPECT_TRUE(dialogos->Texts()[0].contains(falha.Mensagem()));
    EXPECT_EQ(Linhas("SELECT nome_arquivo FROM korva.notificacao_anexo ORDER BY 1"), "a.pdf | c.pdf");

    // A file that vanished before recording fails its own insert only.
    QFile::remove(pasta_.filePath("a.pdf"));
    // Clears the earlier warning so that index 0 below is the new one. The two removals leave only
    // a.pdf, so the injected failure for b.pdf cannot be the cause of this second warning.
    dialogos->ClearShown();
    n->ListaAnexos.removeLast();
    n->ListaAnexos.removeLast();
    EXPECT_FALSE(janela->notificar({{QStringLiteral("5"), n}}));
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QString::fromUtf8("Erro ao gerar Anexo Notificação. Erro: ")));
    // One from each call: the notification row remains even when its only attachment fails.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.notificacao"), "2");
}

// The failure hits the first of two notifications, so finding "7" recorded proves that the loop
// went on. The items have no sender, subject or address, and notificar records them anyway: the
// contents are checked earlier, on the way from the button.
TEST_F(NotificacaoTest, FalhaNaNotificacaoSegueParaAProxima)
{
    auto janela = Janela(1, {});
    ListaNotificacoes lista;
    for (int chave : {5, 7}) {
        auto n = std::make_shared<TNotificacoes>();
        n->chave = chave;
        n->mensagem = QStringLiteral("M");
        lista.append({QString::number(chave), n});
    }
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.notificacao"), QStringLiteral("NEW.chave = '5'"));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(janela->notificar(lista));
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QString::fromUtf8("Erro ao gerar Notificação. Erro: ")));
    EXPECT_EQ(Valor("SELECT string_agg(chave, ',') FROM korva.notificacao"), "7");
}

// Checks the size read from disk together with its formatting. A missing file counts as -1, not as
// 0, and so can be told from an empty one.
TEST_F(NotificacaoTest, TamanhoDoArquivoNoDisco)
{
    auto janela = Janela(1, {});
    EXPECT_EQ(janela->getTamanhoArquivoFormatado(Arquivo("v.txt", "")), " bytes");
    EXPECT_EQ(janela->getTamanhoArquivoFormatado(Arquivo("m.txt", QByteArray(1536, 'x'))), "1,5 Kb");
    EXPECT_EQ(janela->getTamanhoArquivoFormatado(pasta_.filePath("nao_existe")), "-1 bytes");
}

// The tree shown to the user and listaAnexos must change together, so both are checked after
// removing.
TEST_F(NotificacaoTest, AnexarERemoverPelaJanela)
{
    auto janela = Janela(1, Entidades({5}));
    ScriptedDialogs dialogos;
    dialogos->AnswerFile(Arquivo("x.pdf", "12345"));
    janela->btnAnexarArquivoClick();
    // This path is chosen in the dialog but was never written, so the click adds nothing and the
    // count below stays at 1.
    dialogos->AnswerFile(pasta_.filePath("sumiu.pdf"));
    janela->btnAnexarArquivoClick();
    ASSERT_EQ(janela->lvAnexos->topLevelItemCount(), 1);
    EXPECT_EQ(janela->lvAnexos->topLevelItem(0)->text(1), "5 bytes");
    janela->btnRemoverAnexoClick();  // nothing selected
    EXPECT_EQ(janela->listaAnexos.size(), 1);
    janela->lvAnexos->setCurrentItem(janela->lvAnexos->topLevelItem(0));
    janela->btnRemoverAnexoClick();
    EXPECT_EQ(janela->lvAnexos->topLevelItemCount(), 0);
    EXPECT_TRUE(janela->listaAnexos.isEmpty());
}

// Follows a title through its client to entity 5, whose FI addresses receive the boleto, and takes
// subject and message from the text named in the company's parameters.
TEST_F(NotificacaoTest, BoletoDoTituloVaiAnexadoComOTextoAutomatico)
{
    // Title 300 has two boletos and the later one must be attached; its file name has spaces and a
    // folder part, which are dropped to give "boleto300.pdf". Title 301 has none and ends in the
    // warning.
    Executa(R"SQL(
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade) VALUES (70, 'CLIENTE X', '11222333000181', 5);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, data_vencimento, valor)
  VALUES (300, 1, 70, '2026-04-10', 99.9), (301, 1, 70, '2026-04-10', 10);
INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, boleto_impresso,
  nome_arquivo, data_criacao) VALUES (1, 300, 'velho', 'velho.pdf', '2026-03-01'), (2, 300, '%PDF-novo', ' ../boleto300.pdf ', '2026-03-05');
INSERT INTO korva.auto_texto VALUES (9, 1, 'Boleto <CLIENTE_RAZAO_SOCIAL>', 'Vence em <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>');
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) VALUES (1, 1, 9);
)SQL");
    ScriptedDialogs dialogos;
    korva::integracoes::notificacao::NotificaBoletoTitulo(301);
    EXPECT_EQ(dialogos->Texts().last(), QString::fromUtf8("ATENÇÃO: Não existe Boleto Gerado."));

    // Answers the question asked before the window opens. The second Yes, queued inside the
    // script, is for the confirmation of the send button.
    dialogos->Answer(platform::ui::mrYes);
    dialogos->AnswerModal<TF_Notify>([&](TF_Notify& janela) {
        // The window still shows the markers as written. They are replaced only when the
        // notification is recorded, as the query after the call shows, where the date 2026-04-10
        // becomes 10/04/2026.
        EXPECT_EQ(janela.edtAssunto->text(), "Boleto <CLIENTE_RAZAO_SOCIAL>");
        EXPECT_EQ(janela.meMensagens->toPlainText(), "Vence em <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>");
        EXPECT_EQ(janela.lvAnexos->topLevelItemCount(), 1);
        dialogos->Answer(platform::ui::mrYes);
        janela.btnEnviarClick();
        // Returns no result of its own because a successful btnEnviarClick already closes the
        // window.
        return platform::ui::mrNone;
    });
    korva::integracoes::notificacao::NotificaBoletoTitulo(300);
    EXPECT_EQ(Linhas("SELECT assunto || ':' || mensagem || ':' || destinatario || ':' || tabela || ':' || chave "
                     "FROM korva.notificacao"),
              "Boleto CLIENTE X:Vence em 10/04/2026: boleto300.pdf:fin@clientex.com;fin2@clientex.com:KORVA_VEN.ENTIDADE:5");
    EXPECT_EQ(Linhas("SELECT nome_arquivo || ':' || convert_from(anexo, 'UTF8') FROM korva.notificacao_anexo"),
              "boleto300.pdf:%PDF-novo");
}
