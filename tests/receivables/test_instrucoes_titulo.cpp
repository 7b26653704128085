// The collection instructions of a title receivable: the kind's rules, the
// database side of title-updating kinds and the "Instruções" page driven
// through the detail window.
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/receivables/PaginaInstrucoesTitulo.h"
#include "src/receivables/RegrasInstrucaoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "src/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace teste_titulo_receber;
using namespace platform::ui;
using namespace korva::titulo_receber;
using platform::ui::testing::ScriptedDialogs;
using Detalhe = TF_Titulo_Receber_Novo_Detalhe;
using Linha = TF_Titulo_Receber_Novo_Detalhe_Instrucao;

namespace {

// Kinds: 1 discount (T, text), 2 local company (L, none), 3 collection
// species (I), 4 value with no typed complement (V, 'V'), 5 rebate (A,
// updates the title), 6 extension (date), 7 rebate undone (A, 'S', updates),
// 8 a kind only another user may use, 9 a kind not offered for titles.
const char* const kTipos = R"SQL(
TRUNCATE korva_fin.instrucao_titulo, korva_fin.instrucao_cobranca, korva_fin.instrucao_cobranca_usuario;
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao, complemento, visivel_titulo_receber, atualiza_titulo,
                                          necessita_aprovacao) VALUES
    (1, 'Concessão de desconto', 'T', 'C', NULL, 1, 1, 0, 1),
    (2, 'Troca de filial', 'L', NULL, NULL, 0, 1, 0, 0),
    (3, 'Troca de espécie', 'I', 'C', NULL, 1, 1, 0, 0),
    (4, 'Alteração de valor', 'V', 'V', NULL, 1, 1, 0, 0),
    (5, 'Abatimento', 'A', 'N', 'A', 1, 1, 1, 0),
    (6, 'Prorrogação', NULL, 'D', NULL, 1, 1, 0, 0),
    (7, 'Cancela abatimento', 'A', 'N', 'S', 1, 1, 1, 0),
    (8, 'Protesto', NULL, 'C', NULL, 1, 1, 0, 0),
    (9, 'Baixa interna', NULL, 'C', NULL, 1, 0, 0, 0);
INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (8, 'OUTRO');
UPDATE korva_rh.funcionario SET permite_excluir_instrucoes = 1;
)SQL";

// Each test starts from the kinds of kTipos, one title numbered 40 and a list form built over
// them. Lines reach the title either straight through SQL (Instrucao) or through the real windows
// (NoDetalhe with Adiciona), so a test can tell what the database does from what the screens do.
class InstrucoesTituloTest : public TituloReceberFixture {
protected:
    // The order matters: the base fixture comes first, then the kinds, then title 40, and the list
    // form last, once the rows it will work on exist.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(kTipos);
        GravaTitulo(40, "DATE '2024-06-01'");
        lista_ = CreateForm<TF_Titulo_Receber_Novo>(nullptr);
    }

    // Undoes SetUp in reverse: the form goes while everything the base fixture set up is still
    // there.
    void TearDown() override
    {
        delete lista_;
        TituloReceberFixture::TearDown();
    }

    // Writes a line of title 40 by plain SQL, past the dialog and the checks of the Verifica
    // functions, so whatever happens to the title afterwards is the database's own doing. The
    // complement is put between quotes as it stands and must hold no apostrophe; `extras` goes in
    // unquoted as the remittance key, so it is a number or NULL.
    void Instrucao(qint64 chave, int tipo, const QString& complemento, const QString& criacao,
                   const QString& extras = QStringLiteral("NULL"))
    {
        // One timestamp fills both the date and the creation date, because %3 appears twice. The
        // last three values go in through a single arg call, which replaces them in one pass, so a
        // percent sign inside a complement such as "5%" is never taken for a marker.
        Executa(QStringLiteral("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, "
                               "sequencial_titulo_receber, codigo_instrucao_cobranca, data, data_criacao, complemento, "
                               "sequencial_remessa) VALUES (%1, 40, %2, TIMESTAMP '%3', TIMESTAMP '%3', '%4', %5)")
                    .arg(chave)
                    .arg(tipo)
                    .arg(criacao, complemento, extras));
    }

    // The detail window opened on title 40 through the list; `passo` drives it.
    void NoDetalhe(const std::function<void(Detalhe&)>& passo)
    {
        // Closing and reopening the query makes every call read the title again. Tests that call
        // this in a loop rely on it, since they change the rows by SQL between two calls.
        auto& q = lista_->Q_Titulo_Receber;
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(40);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.Open();
        // The answer is queued before the click that opens the window, because the window is
        // driven from inside its own modal run. An ASSERT that fails in `passo` returns from
        // `passo` only, so the cancel below it still runs and the window still closes. Whatever a
        // test finds stored afterwards was saved before that cancel.
        dialogos_->AnswerModal<Detalhe>([&](Detalhe& d) {
            passo(d);
            d.Cancela();
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    // A new line typed in the instruction dialog and saved.
    void Adiciona(Detalhe& d, int tipo, const QString& complemento)
    {
        // Queued while the detail window's own answer is still running: the line dialog is a
        // second modal window on top of it, opened by the click at the end of this method.
        dialogos_->AnswerModal<Linha>([&](Linha& l) {
            l.DBEdit1->Field()->SetAsInteger(tipo);
            // Setting the field from code moves no focus, so the exit handler, which looks up the
            // kind and prepares the complement, has to be called by hand.
            l.DBEdit1->OnExit();
            // An empty complement means "leave what the exit handler put there", not "write an
            // empty text".
            if (!complemento.isEmpty())
                l.DBEdit2->Field()->SetAsString(complemento);
            // A refused save raises. The exception is swallowed here so that the caller can go on
            // and judge the refusal by the messages shown and the rows stored.
            try {
                l.B_GravaClick();
            } catch (const platform::EAbort&) {
            } catch (const platform::Exception&) {
            }
            // Still being modal is the sign that the save was refused: the line is then cancelled
            // and the dialog closed with mrCancel. After a successful save the dialog has already
            // ended by itself, and mrNone adds no result of its own.
            if (l.IsShowingModal()) {
                l.Cancela();
                return mrCancel;
            }
            return mrNone;
        });
        d.PaginaInstrucoes->b_add_instrucao->click();
    }

    // Counts the lines of the whole table, not just those of title 40.
    int Instrucoes() { return Valor("SELECT count(*) FROM korva_fin.instrucao_titulo").toInt(); }

    // Lives as long as the test, so the texts of successive dialogs pile up in it. A test that
    // compares the exact list calls ClearShown first; the others look for a part of the text or at
    // the last one.
    ScriptedDialogs dialogos_;
    // Created without a parent in SetUp and owned by the fixture, which deletes it in TearDown.
    TF_Titulo_Receber_Novo* lista_ = nullptr;
};

// ---- rules without a database ---------------------------------------------

TEST(RegrasInstrucao, ComplementoConformeOTipo)
{
    // One row of the table: the kind's two settings on the left, the state expected of the
    // complement field on the right.
    struct Caso {
        bool temComplemento;
        const char* tipoComplemento;
        bool habilitado, somenteLeitura;
        const char* mascara;
        const char* fixo;  // nullptr: typed by the user
    };
    // Type V stays enabled but read-only and gets a dot. Without a complement the type no longer
    // counts: "C" and "D" both give a disabled field, no mask and the dot, although "D" with a
    // complement brings the date mask.
    const Caso casos[] = {
        {true, "D", true, false, "99/99/0000", nullptr},
        {true, "C", true, false, "", nullptr},
        {true, "V", true, true, "", "."},
        {false, "C", false, false, "", "."},
        {false, "D", false, false, "", "."},
    };
    for (const Caso& c : casos) {
        TipoInstrucao tipo;
        tipo.existe = true;
        tipo.temComplemento = c.temComplemento;
        tipo.tipoComplemento = QLatin1String(c.tipoComplemento);
        const ModoComplemento modo = ComplementoDoTipo(tipo);
        // The types C and D each appear twice, so the trace adds "com" or "sem" to tell which row
        // failed.
        SCOPED_TRACE(std::string(c.tipoComplemento) + (c.temComplemento ? " com" : " sem"));
        EXPECT_EQ(modo.habilitado, c.habilitado);
        EXPECT_EQ(modo.somenteLeitura, c.somenteLeitura);
        EXPECT_EQ(modo.mascara, QLatin1String(c.mascara));
        EXPECT_EQ(modo.fixo.has_value(), c.fixo != nullptr);
        if (c.fixo)
            EXPECT_EQ(*modo.fixo, QLatin1String(c.fixo));
    }
}

TEST(RegrasInstrucao, BotoesDaLinhaAtual)
{
    // `linha` is filled by position, so a new member in the middle of LinhaAtual would shift the
    // meaning of the rows below without a compile error where the types still fit.
    struct Caso {
        LinhaAtual linha;
        int aprovacao;
        bool exclui, modifica;
    };
    // With the first flag false there is no line and both buttons are off. A bank return or a
    // remittance takes away only the delete. Changing is refused only when three things meet:
    // approvals on (1), a kind that needs approval and status "A". The fifth row has all three,
    // and each of the last three rows drops one of them and gets the button back.
    const Caso casos[] = {
        {{false, false, false, false, {}}, 0, false, false},
        {{true, false, false, false, {}}, 0, true, true},
        {{true, false, true, false, {}}, 0, false, true},                  // sent in a remittance
        {{true, true, false, false, {}}, 0, false, true},                  // answered by a bank return
        {{true, false, false, true, QStringLiteral("A")}, 1, true, false}, // approved, approval on
        {{true, false, false, true, QStringLiteral("A")}, 0, true, true},  // approval off
        {{true, false, false, true, QStringLiteral("P")}, 1, true, true},  // not yet approved
        {{true, false, false, false, QStringLiteral("A")}, 1, true, true}, // kind needs no approval
    };
    // The rows have no name of their own, so their index is printed with a failure.
    int i = 0;
    for (const Caso& c : casos) {
        const BotoesInstrucao b = EstadoBotoesInstrucao(c.linha, c.aprovacao);
        EXPECT_EQ(b.exclui, c.exclui) << i;
        EXPECT_EQ(b.modifica, c.modifica) << i;
        ++i;
    }
}

// Pins the limit from both sides: 500 characters still fit without a scroll bar, 501 do not, and a
// null string counts as short.
TEST(RegrasInstrucao, RolagemSoAcimaDe500Caracteres)
{
    EXPECT_FALSE(ObservacaoComRolagem(QString(500, QLatin1Char('x'))));
    EXPECT_TRUE(ObservacaoComRolagem(QString(501, QLatin1Char('x'))));
    EXPECT_FALSE(ObservacaoComRolagem(QString()));
}

// ---- checks over the database ----------------------------------------------

TEST_F(InstrucoesTituloTest, VerificacoesAntesDeGravar)
{
    // An invalid QVariant in `tipo` means that no kind was typed, and in `boletim` that the line
    // does not come from a financial return.
    struct Caso {
        QVariant tipo;
        QString complemento;
        QVariant boletim;
        bool complementoEditavel;
        QString mensagem;  // empty: accepted
    };
    // The message quotes the user's name without padding, so the expected text is built from the
    // trimmed name.
    const QString usuario = korva::RetornaUsuario().trimmed();
    // Each refused row breaks one rule and is meant to stop at that rule's message. The last two
    // are accepted: kind 1 with its complement typed, and kind 4 with an empty complement, because
    // a field the user cannot edit is not required.
    const Caso casos[] = {
        {QVariant(), QString(), QVariant(), true,
         QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! .")},
        {8, QStringLiteral("x"), QVariant(), true,
         QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                        "\"Protesto\".  Por favor, verifique")
             .arg(usuario)},
        {3, QStringLiteral("x"), QVariant(), true,
         QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir "
                        "do programa específico para inclusão de instruções -> \"Cadastro de Instruções\"")},
        {99, QStringLiteral("x"), QVariant(), true,
         QStringLiteral("A instrução de cobrança informada não é válida.")},
        {1, QStringLiteral("x"), 77, true,
         QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este programa "
                        "(Devolução Financeira) para efetuar a manutenção da instrução.")},
        {1, QString(), QVariant(), true,
         QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! .")},
        {1, QStringLiteral("10%"), QVariant(), true, QString()},
        {4, QString(), QVariant(), false, QString()},  // complement not typed
    };
    for (const Caso& c : casos) {
        // A fresh object for each row, so its texts belong to that row alone.
        ScriptedDialogs dialogos;
        bool focou = false;
        bool abortou = false;
        try {
            // The check does not know the form: it gets the values of the line and a callback for
            // putting the focus back on the kind, which here only records that it was called.
            VerificaInstrucaoAntesDeGravar({c.tipo, c.complemento, c.boletim, c.complementoEditavel},
                                           [&] { focou = true; });
        } catch (const platform::EAbort&) {
            abortou = true;
        }
        SCOPED_TRACE(c.tipo.toString().toStdString());
        EXPECT_EQ(abortou, !c.mensagem.isEmpty());
        // Comparing the whole list also proves that a refusal shows one message and no second one,
        // and that an accepted line shows none.
        EXPECT_EQ(dialogos->Texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // Focus goes back to the kind only when the kind itself is the problem: none typed, or 99,
        // which is not in the table. The other refusals leave the focus alone.
        EXPECT_EQ(focou, !c.tipo.isValid() || c.tipo.toInt() == 99);
        if (c.tipo.toInt() == 3)
            EXPECT_EQ(dialogos->Shown().front().caption, QStringLiteral(".:: Atenção ::."));
    }
}

TEST_F(InstrucoesTituloTest, DireitoDeExcluir)
{
    const QString semDireito = QStringLiteral("Usuário não possui permissão para excluir a Instrução !");
    struct Caso {
        const char* preparo;
        int tipo;
        QString mensagem;
    };
    // No employee row, a 0 and a NULL all count as lacking the right and share one message.
    // "SELECT 1" prepares nothing: those rows keep the right, so kind 8 is refused for belonging
    // to another user and kind 1 passes.
    const Caso casos[] = {
        {"DELETE FROM korva_rh.funcionario", 1, semDireito},
        {"UPDATE korva_rh.funcionario SET permite_excluir_instrucoes = 0", 1, semDireito},
        {"UPDATE korva_rh.funcionario SET permite_excluir_instrucoes = NULL", 1, semDireito},
        {"SELECT 1", 8,
         QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança.  Por "
                        "favor, verifique!")
             .arg(korva::RetornaUsuario().trimmed())},
        {"SELECT 1", 1, QString()},
    };
    for (const Caso& c : casos) {
        // The preparations delete or change the employee row, so each case starts from a new one
        // that grants the right. Without this the first case would leave every later one with no
        // employee at all.
        Executa("DELETE FROM korva_rh.funcionario; INSERT INTO korva_rh.funcionario (username, codigo_funcionario, "
                "permite_excluir_instrucoes) VALUES ('POSTGRES', 1, 1)");
        Executa(QString::fromUtf8(c.preparo));
        ScriptedDialogs dialogos;
        bool abortou = false;
        try {
            VerificaDireitoExcluirInstrucao(c.tipo);
        } catch (const platform::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, !c.mensagem.isEmpty()) << c.preparo;
        EXPECT_EQ(dialogos->Texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.preparo;
    }
}

// Title-updating kinds change the title when written and give it back when
// deleted; only the newest of them may be deleted.
TEST_F(InstrucoesTituloTest, TiposQueAtualizamOTitulo)
{
    // A starting rebate other than zero shows that lines add to and take from what the title
    // already has instead of replacing it.
    Executa("UPDATE korva_fin.titulo_receber SET abatimento = 10 WHERE sequencial_titulo_receber = 40");
    // The amount is stored as text in the Brazilian form, and the database has to read "1.150,50"
    // as 1150.50: 10.00 + 1150.50 = 1160.50.
    Instrucao(1, 5, QStringLiteral("1.150,50"), QStringLiteral("2024-05-02 08:00:00"));
    EXPECT_EQ(Valor("SELECT abatimento FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40"),
              QStringLiteral("1160.50"));
    // Kind 7 has the modification type 'S' and subtracts: 1160.50 - 100.25 = 1060.25. This
    // complement uses a point for the decimals, so both ways of writing an amount must be
    // understood.
    Instrucao(2, 7, QStringLiteral("100.25"), QStringLiteral("2024-05-03 08:00:00"));
    EXPECT_EQ(Valor("SELECT abatimento FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40"),
              QStringLiteral("1060.25"));
    // A kind that updates nothing leaves the title as it was.
    Instrucao(3, 1, QStringLiteral("texto"), QStringLiteral("2024-05-04 08:00:00"));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40"),
              QStringLiteral("1000.00"));

    const QString ordem = QStringLiteral(
        "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas "
        "de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.");
    struct Caso {
        int chave;
        const char* criacao;
        bool recusa;
    };
    for (const Caso& c : {Caso{1, "2024-05-02T08:00:00", true}, Caso{2, "2024-05-03T08:00:00", false},
                          Caso{1, "2024-05-02T08:00:00", false}}) {
        ScriptedDialogs dialogos;
        bool abortou = false;
        try {
            VerificaExclusaoInstrucao({40, c.chave == 1 ? 5 : 7,
                                       QDateTime::fromString(QLatin1String(c.criacao), Qt::ISODate), QVariant()});
        } catch (const platform::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.recusa) << c.chave;
        EXPECT_EQ(dialogos->Texts(), c.recusa ? QStringList{ordem} : QStringList()) << c.chave;
        if (!c.recusa)
            Executa(QStringLiteral("DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = %1")
                        .arg(c.chave));
    }
    // Both amounts are given back: 1060.25 + 100.25 = 1160.50, then 1160.50 - 1150.50 = 10.00, the
    // rebate the title had before its first line.
    EXPECT_EQ(Valor("SELECT abatimento FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40"),
              QStringLiteral("10.00"));
}

// A line written by a financial return is kept up by that program alone.
TEST_F(InstrucoesTituloTest, LinhaDeDevolucaoFinanceiraNaoSeExclui)
{
    Instrucao(1, 1, QStringLiteral("texto"), QStringLiteral("2024-05-04 08:00:00"));
    ScriptedDialogs dialogos;
    // Kind 1 does not update the title, so the rule on the order of creation cannot be the cause:
    // the refusal comes from the 77 in the last member.
    EXPECT_THROW(VerificaExclusaoInstrucao({40, 1, QDateTime::fromString(QStringLiteral("2024-05-04T08:00:00"),
                                                                         Qt::ISODate),
                                            77}),
                 platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este "
                                         "programa (Devolução Financeira) para efetuar a manutenção da instrução.")});
}

TEST_F(InstrucoesTituloTest, ValorDoTituloPeloTipoV)
{
    // Kind 4 is seeded as one that leaves the title alone. It must be switched to an updating,
    // numeric kind before the line is written, as the insert is what changes the title.
    Executa("UPDATE korva_fin.instrucao_cobranca SET atualiza_titulo = 1, tipo_complemento = 'N' "
            "WHERE codigo_instrucao_cobranca = 4");
    // The title starts at 1000.00, so the line brings it to 1250.00.
    Instrucao(1, 4, QStringLiteral("250"), QStringLiteral("2024-05-02 08:00:00"));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40"),
              QStringLiteral("1250.00"));
    // Deleted by SQL with no check in between, which shows that the database itself takes the 250
    // back.
    Executa("DELETE FROM korva_fin.instrucao_titulo");
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40"),
              QStringLiteral("1000.00"));
}

// ---- the page through the detail window ------------------------------------

TEST_F(InstrucoesTituloTest, AdicionaAbatimentoReleOTitulo)
{
    NoDetalhe([&](Detalhe& d) {
        Adiciona(d, 5, QStringLiteral("300"));
        EXPECT_EQ(d.PaginaInstrucoes->Q_Instrucao.RecordCount(), 1);
        // The list's row holds the rebate the database wrote, with nothing pending.
        EXPECT_EQ(d.MainTable->FieldByName("ABATIMENTO")->AsDecimal(), platform::Decimal(300));
        // 300 of a title worth 1000 is a partial rebate, so the flag that asks for a new search
        // stays at 0.
        EXPECT_EQ(d.gerou_abatimento_integral, 0);
    });
    // The detail window was cancelled by now, so a line found here was stored by its own dialog
    // and does not depend on saving the window.
    EXPECT_EQ(Valor("SELECT codigo_instrucao_cobranca || ':' || complemento || ':' || usuario_criacao "
                    "FROM korva_fin.instrucao_titulo"),
              QStringLiteral("5:300:") + korva::RetornaUsuario().trimmed())
        << dialogos_.operator->()->Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(InstrucoesTituloTest, AbatimentoDoValorInteiroPedeNovaPesquisa)
{
    struct Caso {
        const char* abatimento;
        int pesquisas;
    };
    // The title is worth 1000, so the first rebate covers all of it and the second only a part.
    for (const Caso& c : {Caso{"1000", 1}, Caso{"300", 0}}) {
        // Starts each round without lines and without a rebate; otherwise the 1000 of the first
        // round would still weigh on the second.
        Executa("DELETE FROM korva_fin.instrucao_titulo; UPDATE korva_fin.titulo_receber SET abatimento = 0");
        int pesquisas = 0;
        const auto ligacao = QObject::connect(lista_->B_Pesquisa, &QAbstractButton::clicked, [&] { ++pesquisas; });
        NoDetalhe([&](Detalhe& d) {
            Adiciona(d, 5, QString::fromLatin1(c.abatimento));
            EXPECT_EQ(d.gerou_abatimento_integral, c.pesquisas);
            EXPECT_EQ(pesquisas, 0);  // only closing the detail searches again
        });
        // The handler holds a reference to a counter that ends with this round, while the button
        // lives until TearDown, so the connection must be cut here.
        QObject::disconnect(ligacao);
        EXPECT_EQ(pesquisas, c.pesquisas) << c.abatimento;
    }
}

// Adding saves a changed title first (never from the returns wizard); changing always saves it.
TEST_F(InstrucoesTituloTest, TituloAlteradoGravadoAntesDoDialogo)
{
    // The row that changes a line needs one to stand on when the window opens.
    Instrucao(1, 1, QStringLiteral("5%"), QStringLiteral("2024-05-02 08:00:00"));
    struct Caso {
        bool modifica;
        bool devolucao;
        bool altera;
        const char* esperada;  // the title's observation while the line dialog is open
    };
    // Only the third row keeps the old text although the title was changed: a line added from the
    // returns wizard does not save the title first.
    const Caso casos[] = {
        {false, false, true, "Alterada"},
        {false, false, false, "Original"},
        {false, true, true, "Original"},
        {true, false, true, "Alterada"},
    };
    for (const Caso& c : casos) {
        // A former row may have stored "Alterada", which would make the next one pass or fail for
        // the wrong reason.
        Executa("UPDATE korva_fin.titulo_receber SET observacao = 'Original' WHERE sequencial_titulo_receber = 40");
        QString noDialogo;
        NoDetalhe([&](Detalhe& d) {
            d.titulo_devolucao = c.devolucao;
            if (d.MainTable->State() == platform::db::DataSetState::Browse)
                d.MainTable->Edit();
            d.MainTable->FieldByName("OBSERVACAO")
                ->SetAsString(QString::fromLatin1(c.altera ? "Alterada" : "Original"));
            // The observation is read from the table, not from the form, while the line dialog is
            // open. A changed text found at that moment can only have been saved before the dialog
            // came up.
            dialogos_->AnswerModal<Linha>([&](Linha& l) {
                noDialogo = Valor("SELECT observacao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40");
                l.Cancela();
                return mrCancel;
            });
            if (c.modifica)
                d.PaginaInstrucoes->b_mod_Instrucao->click();
            else
                d.PaginaInstrucoes->b_add_instrucao->click();
        });
        EXPECT_EQ(noDialogo, QString::fromLatin1(c.esperada))
            << c.modifica << c.devolucao << c.altera << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(InstrucoesTituloTest, TipoTTravaDescontoNoCabecalho)
{
    NoDetalhe([&](Detalhe& d) {
        // Checked before the line is added as well, so the locked state afterwards is known to
        // come from the kind T line.
        EXPECT_TRUE(d.Edit("DESCONTO")->isEnabled());
        Adiciona(d, 1, QStringLiteral("5%"));
        EXPECT_FALSE(d.Edit("DESCONTO")->isEnabled());
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("edDataDesconto"))->isEnabled());
    });
    EXPECT_EQ(Instrucoes(), 1);
}

TEST_F(InstrucoesTituloTest, TipoSemComplementoOuVRecebePonto)
{
    NoDetalhe([&](Detalhe& d) {
        // Kind 2 takes no complement and kind 4 has type V: two different ways to the same dot,
        // which the exit handler fills in.
        for (int tipo : {2, 4}) {
            dialogos_->AnswerModal<Linha>([&](Linha& l) {
                l.DBEdit1->Field()->SetAsInteger(tipo);
                l.DBEdit1->OnExit();
                EXPECT_EQ(l.DBEdit2->Field()->AsString(), QStringLiteral(".")) << tipo;
                // Either state keeps the user from typing: a kind without a complement disables
                // the field, type V leaves it enabled but read-only.
                EXPECT_TRUE(!l.DBEdit2->isEnabled() || l.DBEdit2->isReadOnly()) << tipo;
                // Called without a catch, unlike in Adiciona, because both lines must be accepted.
                l.B_GravaClick();
                return mrNone;
            });
            d.PaginaInstrucoes->b_add_instrucao->click();
        }
        dialogos_->AnswerModal<Linha>([&](Linha& l) {
            l.DBEdit1->Field()->SetAsInteger(6);
            l.DBEdit1->OnExit();
            // A Qt input mask may carry its blank character after a semicolon, so only the part
            // before it is compared.
            EXPECT_EQ(l.DBEdit2->inputMask().section(QLatin1Char(';'), 0, 0), QStringLiteral("99/99/0000"));
            l.Cancela();
            return mrCancel;
        });
        d.PaginaInstrucoes->b_add_instrucao->click();
    });
    // The date kind was cancelled, so only the two saved lines remain, each with its dot.
    EXPECT_EQ(Valor("SELECT string_agg(codigo_instrucao_cobranca || ':' || complemento, ' ' ORDER BY "
                    "codigo_instrucao_cobranca) FROM korva_fin.instrucao_titulo"),
              QStringLiteral("2:. 4:."));
}

TEST_F(InstrucoesTituloTest, TipoIRecusadoNadaGravado)
{
    NoDetalhe([&](Detalhe& d) { Adiciona(d, 3, QStringLiteral("x")); });
    EXPECT_EQ(Instrucoes(), 0);
    // An empty table alone would not tell why nothing was stored; this text belongs to the refusal
    // of kinds that change the species.
    EXPECT_TRUE(dialogos_->Texts().join(QLatin1Char('|')).contains(QStringLiteral("Cadastro de Instruções")));
}

TEST_F(InstrucoesTituloTest, FalhaAoRelerOTituloNaoDeixaInstrucao)
{
    // The title's re-read reads its updated value: that read fails once inside the save.
    Executa("ALTER FUNCTION pkg_titulo_receber.valor_atualizado(numeric) RENAME TO valor_atualizado_guardado");
    Executa("CREATE FUNCTION pkg_titulo_receber.valor_atualizado(numeric) RETURNS numeric LANGUAGE plpgsql AS "
            "$$ BEGIN IF EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo) THEN RAISE EXCEPTION 'releitura recusada'; "
            "END IF; RETURN pkg_titulo_receber.valor_atualizado_guardado($1); END $$");
    NoDetalhe([&](Detalhe& d) { Adiciona(d, 5, QStringLiteral("300")); });
    // The wrapper has to go first, since it holds the name the original gets back.
    Executa("DROP FUNCTION pkg_titulo_receber.valor_atualizado(numeric)");
    Executa("ALTER FUNCTION pkg_titulo_receber.valor_atualizado_guardado(numeric) RENAME TO valor_atualizado");
    // Neither half may survive the failed save: no line is left, and the rebate of 300 that came
    // with it is gone from the title too.
    EXPECT_EQ(Instrucoes(), 0);
    EXPECT_EQ(Valor("SELECT coalesce(abatimento, 0) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40")
                  .toDouble(),
              0.0);
}

TEST_F(InstrucoesTituloTest, ExclusaoPelaPagina)
{
    Instrucao(1, 5, QStringLiteral("100"), QStringLiteral("2024-05-02 08:00:00"));
    Instrucao(2, 5, QStringLiteral("50"), QStringLiteral("2024-05-03 08:00:00"));
    Instrucao(3, 1, QStringLiteral("x"), QStringLiteral("2024-05-04 08:00:00"), QStringLiteral("9"));
    NoDetalhe([&](Detalhe& d) {
        PaginaInstrucoesTitulo& p = *d.PaginaInstrucoes;
        auto& q = p.Q_Instrucao;
        ASSERT_EQ(q.RecordCount(), 3);
        // Sent in a remittance: no delete.
        q.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 3, {});
        EXPECT_FALSE(p.b_del_instrucao->isEnabled());
        EXPECT_FALSE(p.Exclui1->isEnabled());
        // The menu action is triggered although it is disabled, and the three lines must still be
        // there.
        p.Exclui1->trigger();
        EXPECT_EQ(q.RecordCount(), 3);
        // The older title-updating one is refused, the newer then the older go.
        q.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 1, {});
        ASSERT_TRUE(p.b_del_instrucao->isEnabled());
        // The answer to the confirmation has to be queued before the click that asks for it.
        dialogos_->Answer(mrYes);
        p.b_del_instrucao->click();
        EXPECT_TRUE(dialogos_->Texts().last().startsWith(QStringLiteral("Exclusão Não Permitida!")));
        // The newest goes first. Each line is located again by its key, as the deletion before it
        // moved the query's position.
        for (int chave : {2, 1}) {
            ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), chave, {})) << chave;
            dialogos_->Answer(mrYes);
            p.b_del_instrucao->click();
        }
        // Only the line sent in a remittance is left, and the title's row in the window already
        // shows the rebate back at zero: 150 - 50 - 100.
        EXPECT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(d.MainTable->FieldByName("ABATIMENTO")->AsDecimal(), platform::Decimal());
    });
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_instrucao_receber::text, ' ') FROM korva_fin.instrucao_titulo"),
              QStringLiteral("3"));
}

TEST_F(InstrucoesTituloTest, ObservacaoLongaNoDialogo)
{
    Instrucao(1, 1, QStringLiteral("x"), QStringLiteral("2024-05-02 08:00:00"));
    // The same limit as in RolagemSoAcimaDe500Caracteres, this time followed from the stored text
    // to the scroll bar of the window.
    for (int tamanho : {500, 501}) {
        Executa(QStringLiteral("UPDATE korva_fin.instrucao_titulo SET observacao = repeat('a', %1)").arg(tamanho));
        NoDetalhe([&](Detalhe& d) {
            dialogos_->AnswerModal<TF_Titulo_Receber_Novo_Observacao_Instrucao>(
                [&](TF_Titulo_Receber_Novo_Observacao_Instrucao& o) {
                    EXPECT_EQ(o.Memo1->toPlainText().size(), tamanho);
                    EXPECT_TRUE(o.Memo1->isReadOnly());
                    EXPECT_EQ(o.Memo1->verticalScrollBarPolicy(),
                              tamanho > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                    return mrCancel;
                });
            d.PaginaInstrucoes->MostraObservacao();
        });
    }
}

// A stored line changes only its observation; an approved line of a kind
// that needs approval stays as it is while approvals are on.
TEST_F(InstrucoesTituloTest, ModificaSoAObservacao)
{
    Instrucao(1, 1, QStringLiteral("5%"), QStringLiteral("2024-05-02 08:00:00"));
    NoDetalhe([&](Detalhe& d) {
        dialogos_->AnswerModal<Linha>([&](Linha& l) {
            // On a stored line the kind, the complement, the date and the lookup button are
            // locked; only the memo can be typed in.
            EXPECT_FALSE(l.DBEdit1->isEnabled());
            EXPECT_FALSE(l.DBEdit2->isEnabled());
            EXPECT_FALSE(l.DBDateEdit1->isEnabled());
            EXPECT_FALSE(l.b_instrucao->isEnabled());
            EXPECT_TRUE(l.DBMemo1->isEnabled());
            l.DBMemo1->Field()->SetAsString(QStringLiteral("Cliente pediu por telefone."));
            l.B_GravaClick();
            return mrNone;
        });
        d.PaginaInstrucoes->b_mod_Instrucao->click();
    });
    // The observation is new while kind and complement are the ones written at the start.
    EXPECT_EQ(Valor("SELECT codigo_instrucao_cobranca || ':' || complemento || ':' || observacao "
                    "FROM korva_fin.instrucao_titulo"),
              QStringLiteral("1:5%:Cliente pediu por telefone."))
        << dialogos_->Texts().join(QLatin1Char('|')).toStdString();

    // Kind 1 is seeded as needing approval, so with the status "A" only the general setting is
    // left to decide whether the line may change.
    Executa("UPDATE korva_fin.instrucao_titulo SET situacao_aprovacao = 'A'");
    struct Caso {
        int aprovacao;
        bool modifica;
    };
    for (const Caso& c : {Caso{1, false}, Caso{0, true}}) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = %1").arg(c.aprovacao));
        NoDetalhe([&](Detalhe& d) { EXPECT_EQ(d.PaginaInstrucoes->b_mod_Instrucao->isEnabled(), c.modifica); });
    }
}

// A new line of a title the returns wizard is typing (not saved first)
// takes the server's day, without time.
TEST_F(InstrucoesTituloTest, LinhaDeTituloNovoNoDiaDoServidor)
{
    // NoDetalhe is no use here: it opens title 40 for changing, while this test needs the window
    // of a new title.
    auto& q = lista_->Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    q.Open();
    dialogos_->AnswerModal<Detalhe>([&](Detalhe& d) {
        dialogos_->AnswerModal<Linha>([&](Linha& l) {
            EXPECT_FALSE(l.DBDateEdit1->isEnabled());
            EXPECT_TRUE(l.DBEdit1->isEnabled());
            // The expected day is a constant, so the test holds only while the server's day is 10
            // May 2024. The time must be midnight.
            EXPECT_EQ(l.MainTable->FieldByName("DATA")->AsDateTime(), QDateTime(QDate(2024, 5, 10), QTime(0, 0)));
            l.Cancela();
            return mrCancel;
        });
        // With the flag on, adding a line does not save the title first, so the line dialog opens
        // over a title that is still being typed. The flag is taken back before the window is
        // cancelled.
        d.titulo_devolucao = true;
        d.PaginaInstrucoes->b_add_instrucao->click();
        d.titulo_devolucao = false;
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    // The expectations sit inside the queued answers. If a dialog never opened they would be
    // skipped in silence, and this count is what would show it.
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(Instrucoes(), 0);
}

// Leaving the kind: an unknown or hidden kind is named invalid and the line
// stays; another user's kind is refused; the lookup offers only the kinds
// offered for titles that the user may use.
TEST_F(InstrucoesTituloTest, SaidaDoTipoEPesquisa)
{
    NoDetalhe([&](Detalhe& d) {
        dialogos_->AnswerModal<Linha>([&](Linha& l) {
            // 99 does not exist and 9 exists but is not offered for titles; the user gets the same
            // message for both.
            for (int tipo : {99, 9}) {
                dialogos_->ClearShown();
                l.DBEdit1->Field()->SetAsInteger(tipo);
                l.DBEdit1->OnExit();
                EXPECT_EQ(dialogos_->Texts(),
                          QStringList{QStringLiteral("A instrução de cobrança informada não é válida.")}) << tipo;
                EXPECT_EQ(l.MainTable->State(), platform::db::DataSetState::Insert) << tipo;
            }
            dialogos_->ClearShown();
            l.DBEdit1->Field()->SetAsInteger(8);
            // An invalid kind only brings a message, but a kind reserved for another user also
            // aborts the exit.
            EXPECT_THROW(l.DBEdit1->OnExit(), platform::EAbort);
            EXPECT_TRUE(dialogos_->Texts().value(0).contains(QStringLiteral("\"Protesto\"")));
            // Emptying the kind is no error when leaving the field: it clears the complement along
            // with it.
            l.DBEdit1->Field()->Clear();
            l.DBEdit1->OnExit();
            EXPECT_TRUE(l.DBEdit2->Field()->IsNull());
            // A third level of answers: the lookup opens from the line dialog, which itself runs
            // inside the detail window.
            dialogos_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
                // Kinds 1 to 7: 8 is another user's, 9 is not offered for titles.
                EXPECT_EQ(p.Query.RecordCount(), 7);
                p.Query.Locate(QStringLiteral("Código"), 6, {});
                return mrOk;
            });
            l.b_instrucao->click();
            // Choosing a row in the lookup fills both the code and the description of the line.
            EXPECT_EQ(l.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsInteger(), 6);
            EXPECT_EQ(l.MainTable->FieldByName("DESCRICAO")->AsString(), QStringLiteral("Prorrogação"));
            l.Cancela();
            return mrCancel;
        });
        d.PaginaInstrucoes->b_add_instrucao->click();
    });
    EXPECT_EQ(Instrucoes(), 0);
}

}  // namespace

// The grid shows the remittance's number and date, the return's date and the
// latest visa and approval of each line.
TEST_F(InstrucoesTituloTest, GradeMostraRemessaRetornoVistoEAprovacao)
{
    Executa("INSERT INTO korva_fin.remessa VALUES (9, 57, TIMESTAMP '2024-05-03 18:00:00');"
            "INSERT INTO korva_fin.retorno VALUES (4, TIMESTAMP '2024-05-05 07:30:00')");
    Instrucao(1, 1, QStringLiteral("x"), QStringLiteral("2024-05-02 08:00:00"), QStringLiteral("9"));
    Instrucao(2, 1, QStringLiteral("y"), QStringLiteral("2024-05-04 08:00:00"));
    Executa("UPDATE korva_fin.instrucao_titulo SET sequencial_retorno = 4 WHERE sequencial_instrucao_receber = 1;"
            "INSERT INTO korva_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_instrucao_receber) VALUES "
            "('V', 'ANA', TIMESTAMP '2024-05-04 09:00:00', 2), ('V', 'BIA', TIMESTAMP '2024-05-04 10:00:00', 2),"
            "('A', 'CAIO', TIMESTAMP '2024-05-04 11:00:00', 2), ('V', 'DINO', TIMESTAMP '2024-05-04 12:00:00', 1)");
    NoDetalhe([&](Detalhe& d) {
        auto& q = d.PaginaInstrucoes->Q_Instrucao;
        ASSERT_EQ(q.RecordCount(), 2);
        q.First();
        EXPECT_EQ(q.FieldByName("NUMERO_REMESSA")->AsString(), QStringLiteral("57"));
        EXPECT_EQ(q.FieldByName("DATA_REMESSA")->AsDateTime(),
                  QDateTime::fromString(QStringLiteral("2024-05-03T18:00:00"), Qt::ISODate));
        EXPECT_EQ(q.FieldByName("DATA_RETORNO")->AsDateTime(),
                  QDateTime::fromString(QStringLiteral("2024-05-05T07:30:00"), Qt::ISODate));
        EXPECT_EQ(q.FieldByName("USUARIO_VISTO")->AsString(), QStringLiteral("DINO"));
        EXPECT_TRUE(q.FieldByName("USUARIO_APROVACAO")->IsNull());
        q.Next();
        EXPECT_TRUE(q.FieldByName("NUMERO_REMESSA")->IsNull());
        EXPECT_EQ(q.FieldByName("USUARIO_VISTO")->AsString(), QStringLiteral("BIA"));
        EXPECT_EQ(q.FieldByName("DATA_VISTO")->AsString(), QStringLiteral("04/05/2024 10:00:00"));
        EXPECT_EQ(q.FieldByName("USUARIO_APROVACAO")->AsString(), QStringLiteral("CAIO"));
        EXPECT_EQ(q.FieldByName("DATA_APROVACAO")->AsString(), QStringLiteral("04/05/2024 11:00:00"));
    });
}

// Posting a line shows the national symbol beside the amounts only for a title in another currency.
TEST_F(InstrucoesTituloTest, CifraNacionalAposGravarLinha)
{
    struct Caso {
        int indice;
        bool mostra;
    };
    for (const Caso& c : {Caso{2, true}, Caso{1, false}}) {
        // The line posted in the first round is deleted so that the record count of the second is
        // 1 again.
        Executa(QStringLiteral("DELETE FROM korva_fin.instrucao_titulo; UPDATE korva_fin.titulo_receber SET "
                               "codigo_indice = %1 WHERE sequencial_titulo_receber = 40")
                    .arg(c.indice));
        NoDetalhe([&](Detalhe& d) {
            auto* rotulo = d.findChild<QLabel*>(QStringLiteral("lbCifraAbatimento"));
            ASSERT_NE(rotulo, nullptr);
            // isHidden tells whether the label itself was hidden, whatever the state of the
            // widgets around it, which isVisible would mix in.
            EXPECT_EQ(!rotulo->isHidden(), c.mostra) << "at opening, index " << c.indice;
            // Puts the label in the wrong state on purpose. Otherwise the check after the save
            // would pass on what the opening had set, even if posting a line never touched the
            // label.
            rotulo->setVisible(!c.mostra);
            Adiciona(d, 1, QStringLiteral("10%"));
            EXPECT_EQ(d.PaginaInstrucoes->Q_Instrucao.RecordCount(), 1);
            EXPECT_EQ(!rotulo->isHidden(), c.mostra) << "after posting, index " << c.indice;
            EXPECT_EQ(rotulo->text(), QStringLiteral("R$"));
        });
    }
}
