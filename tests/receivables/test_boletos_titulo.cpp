// The boleto page of a title receivable's detail, the substitute or
// complementary boleto dialog and the credit-bureau boleto, through the real
// windows with the scripted dialogs and recording boleto and notification
// services.
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/integrations/api/Notificacoes.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/receivables/PaginaBoleto.h"
#include "src/receivables/PaginaSerasa.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

using platform::ui::mrCancel;
using platform::ui::mrNo;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;
using Detalhe = TF_Titulo_Receber_Novo_Detalhe;
using Complementar = TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

namespace {

namespace imp = korva::impressao;
namespace ig = korva::integracoes;

// Records what the detail asks of the boleto printing; `aoGerar` runs inside
// GerarBoleto (a failure, or a look at the database mid-way).
class ImpressaoGravada : public imp::ImpressaoBoletos {
public:
    // The call is recorded before the hook runs, so it stays in `geradas` even when `aoGerar`
    // throws. Without a throw the answer is always success.
    bool GerarBoleto(const imp::OpcoesBoleto& o, const imp::ParametrosGeracao& p) override
    {
        geradas.push_back({o, p});
        if (aoGerar)
            aoGerar();
        return true;
    }
    // Reports failure and records nothing; a test that came to depend on this road would need it
    // recorded first.
    bool GerenciarGeracaoBoleto(const imp::OpcoesBoleto&, imp::TOperacaoBoleto, bool, bool) override { return false; }
    // Keeps the title and the preview flag and drops the options, because the tests compare just
    // this pair, for example (21, true) for a preview of title 21.
    bool ImprimeBoletoGerado(const imp::OpcoesBoleto&, qint64 titulo, bool visualizar) override
    {
        impressos.push_back({titulo, visualizar});
        return true;
    }
    bool VisualizaDuplicatas() override { return false; }

    std::vector<std::pair<imp::OpcoesBoleto, imp::ParametrosGeracao>> geradas;
    std::vector<std::pair<qint64, bool>> impressos;
    // Empty by default, in which case GerarBoleto just records. When set, it runs synchronously in
    // the middle of the detail's own work, so it sees that work before it is finished.
    std::function<void()> aoGerar;
};

// Holds what a notification window was given, apart from the window itself, so a test can still
// read it after the window is gone. The shared pointer keeps the entity alive for the same reason.
struct Notificacao {
    QString tabela;
    double empresa = 0;
    std::shared_ptr<ig::TEntidade> entidade;
    ig::TAnexo anexo;
    QByteArray conteudoAnexo;
    QString assunto, mensagem;
    bool mostrada = false;
};

class JanelaGravada : public ig::JanelaNotificacao {
public:
    explicit JanelaGravada(Notificacao& n) : n_(n) {}
    // Keeps the entity found under 0 in the list. If there is none, the pointer stays null, which
    // is why a test must know that the window was filled before it follows the pointer.
    void gerenciarNotificacoes(double, const QString& tabela, const ig::EntidadesPorChave& lista, double empresa,
                               bool) override
    {
        n_.tabela = tabela;
        n_.empresa = empresa;
        n_.entidade = lista.value(0).second;
    }
    bool adicionarAnexo(const ig::TAnexo& anexo, double) override
    {
        n_.anexo = anexo;
        // The attachment is read at the moment it is handed over, so the check does not depend on
        // how long the sender keeps its file. If it cannot be opened the content stays empty, and
        // the comparison with the expected bytes fails.
        QFile f(anexo.caminhoArquivo.toString());
        if (f.open(QIODevice::ReadOnly))
            n_.conteudoAnexo = f.readAll();
        return true;
    }
    QString getTamanhoArquivoFormatado(const QString&) override { return QStringLiteral("1 KB"); }
    void DefineAssunto(const QString& a) override { n_.assunto = a; }
    // The message is appended while the subject is replaced. A text added twice would therefore
    // show up doubled in the record.
    void AcrescentaMensagem(const QString& m) override { n_.mensagem += m; }
    // Shows nothing on screen; the flag alone tells the test that the detail got as far as
    // presenting the notification.
    void Mostra() override { n_.mostrada = true; }
    bool notificar(const ig::ListaNotificacoes&) override { return false; }

private:
    // A reference into the service that created the window, so that service has to outlive it. The
    // window itself is handed out as a unique_ptr and owned by whoever asked for it.
    Notificacao& n_;
};

class NotificacoesGravadas : public ig::ServicoNotificacoes {
public:
    std::unique_ptr<ig::JanelaNotificacao> CriaJanela() override { return std::make_unique<JanelaGravada>(ultima); }
    // One record serves all the windows of a test. A second window would overwrite most of its
    // values and go on appending to the same message.
    Notificacao ultima;
};

// Title 21 of 1000.00 due 01/06/2024, collected ("CO" species 1) in Itaú
// account 12345, numbered 5001/01, with 5001/02 taken by another title of
// the same customer and species; the bank-withdrawal instruction is 9.
class BoletosTituloTest : public teste_titulo_receber::TituloReceberFixture {
protected:
    // Order matters here: base data first, then the emptied tables and the titles, then the
    // recording services, and the list window last. When the windows start working, both the rows
    // and the recorders are in place.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // Emptying these tables lets the tests insert fixed keys such as 1 and count whole tables.
        // CASCADE also empties the tables that refer to them, so rows needed there have to be
        // inserted afterwards.
        Executa(R"SQL(
TRUNCATE korva_fin.titulo_receber_boleto, korva_fin.instrucao_titulo, korva_fin.instrucao_cobranca,
         korva_ven.parametros, korva_fin.item_conversao_receber, korva_fin.recebimento_titulo,
         korva_fin.recebimento_titulo_cheque, korva_ger.recebimento_fatura_wf, korva_fin.serasa_pefin,
         korva_fin.serasa_pefin_item,
         korva_fin.serasa_pefin_item_documento, korva.auto_texto, korva_fin.homologacao_boleto CASCADE;
INSERT INTO korva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) VALUES (1, 9);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9, 'Pedido de baixa');
)SQL");
        GravaTitulo(21, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"),
                    QStringLiteral("numero_titulo = '5001/01', id_especie_cobranca = 1, codigo_banco = 341, "
                                   "sequencial_conta_corrente = 10"));
        // This title takes 5001/02, so the next free number in the series of title 21 is 5001/03,
        // the one the boleto dialog is expected to propose.
        GravaTitulo(22, QStringLiteral("DATE '2024-07-01'"), QStringLiteral("NULL"),
                    QStringLiteral("numero_titulo = '5001/02'"));
        imp::RegistraImpressaoBoletos(&impressao_);
        ig::RegistraServicoNotificacoes(&notificacoes_);
        lista_ = platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        AbreLista();
    }

    // Undoes SetUp in reverse: the window goes first, while the services it may use are still
    // registered. The registrations hold plain pointers to members of this fixture, so they are
    // cleared before those members are destroyed.
    void TearDown() override
    {
        delete lista_;
        imp::RegistraImpressaoBoletos(nullptr);
        ig::RegistraServicoNotificacoes(nullptr);
        TituloReceberFixture::TearDown();
    }

    void AbreLista()
    {
        auto& q = lista_->Q_Titulo_Receber;
        // The query is closed before its parameters change and opened again with the new ones. Key
        // 21 narrows the list to one title, and the three states are all set to "S" so that the
        // title's state does not filter it out.
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(21);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.Open();
    }

    // Stores a boleto whose bytes are "PDF " followed by its key, so the content of a file can be
    // traced back to the row: boleto 1 holds "PDF 1". The origin "M" is the one the page describes
    // as "Manual".
    void Boleto(int id, const char* nome = "boleto.pdf", const char* criacao = "2024-05-02 10:00", int titulo = 21)
    {
        // `id` fills both places of %1. The name and the date are then replaced in one
        // two-argument call, so a percent sign in the name is not taken for the date's place.
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
                               "sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, "
                               "origem, valor_boleto) VALUES (%1, %4, '%2', convert_to('PDF %1', 'UTF8'), 'POSTGRES', "
                               "TIMESTAMP '%3', 'M', 1000)")
                    .arg(id)
                    .arg(QString::fromUtf8(nome), QString::fromUtf8(criacao))
                    .arg(titulo));
    }
    // Gross and net are the same amount. The key is fixed at 1, so it can be called once per test;
    // with "400", title 21 of 1000.00 is left with 600.00 open.
    void Recebimento(const char* valor)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, "
                               "sequencial_titulo_receber, data, valor_bruto, valor_liquido) VALUES "
                               "(1, 21, DATE '2024-05-05', %1, %1)")
                    .arg(QString::fromLatin1(valor)));
    }
    // Instruction 9 is the code SetUp set as the company's codigo_instrucao_cancelamento. Without
    // this row the substitute boleto is refused.
    void InstrucaoRetirada()
    {
        Executa("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                "codigo_instrucao_cobranca, data) VALUES (1, 21, 9, TIMESTAMP '2024-05-06 09:00')");
    }

    // Runs `passo` on the boleto page of title 21's detail; `respostas`
    // queues the answers of what the page asks, after the window's own.
    void NaPaginaBoleto(ScriptedDialogs& dialogos, const std::function<void(Detalhe&)>& passo,
                        const std::function<void()>& respostas = {})
    {
        // The handler captures `passo` by reference. That holds because B_AlteraClick below shows
        // the detail modally, so the handler has run before this method returns.
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            // The page is found by its object name and made current before the step runs, so the
            // step starts where a user would be after choosing the tab.
            d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsBoleto")));
            passo(d);
            // The detail is left as cancelled, so what a test finds in the database comes from the
            // page's own actions and not from saving the title.
            return mrCancel;
        });
        if (respostas)
            respostas();
        // Opens the detail of the list's current title. The answers must be queued by now, because
        // the call does not return until the detail has been closed.
        lista_->B_AlteraClick();
    }

    ImpressaoGravada impressao_;
    NotificacoesGravadas notificacoes_;
    TF_Titulo_Receber_Novo* lista_ = nullptr;
};

// The first half works without a boleto: the view button is still enabled but asks whether to
// generate one, and the answer No must print nothing. The second half adds two boletos and checks
// their order and the preview.
TEST_F(BoletosTituloTest, PaginaListaOsBoletosDoMaisNovoEVisualizaOfereceGerarSemBoleto)
{
    ScriptedDialogs dialogos;
    NaPaginaBoleto(
        dialogos,
        [&](Detalhe& d) {
            EXPECT_TRUE(d.paginaBoleto->b_Visualiza->isEnabled());
            d.paginaBoleto->b_Visualiza->click();
            d.paginaBoleto->b_Substituir->click();
        },
        [&] { dialogos->Answer(mrNo); });
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"),
                           QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, "
                                          "verifique!")}));
    EXPECT_TRUE(impressao_.impressos.empty());

    Boleto(1, "velho.pdf", "2024-05-02 10:00");
    Boleto(2, "novo.pdf", "2024-05-03 10:00");
    // A second recorder starts with no texts and an empty queue, so nothing from the first visit
    // to the page can mix with this one.
    ScriptedDialogs outra;
    NaPaginaBoleto(outra, [&](Detalhe& d) {
        auto& q = d.paginaBoleto->qryTituloReceberBoleto;
        // With two boletos stored, an ASSERT guards the row reads below. Inside a lambda it leaves
        // just the lambda, so the detail is still closed in the normal way.
        ASSERT_EQ(q.RecordCount(), 2);
        q.First();
        EXPECT_EQ(q.FieldByName("NOME_ARQUIVO")->AsString(), QStringLiteral("novo.pdf"));
        EXPECT_EQ(q.FieldByName("DESCRICAO_ORIGEM")->AsString(), QStringLiteral("Manual"));
        d.paginaBoleto->b_Visualiza->click();
    });
    ASSERT_EQ(impressao_.impressos.size(), 1u);
    // The preview is requested for title 21, not for a boleto key, and with the preview flag set.
    EXPECT_EQ(impressao_.impressos[0], std::make_pair(qint64(21), true));
}

// Whatever the receipt history lists counts: a bank line, a cheque receipt,
// a receipt at the cash (an invoice receipt, also one awaiting approval).
TEST_F(BoletosTituloTest, AtualizarComRecebimentoApontaComplementarSemAbrirAEmissao)
{
    // Four separate sources of receipts, each one enough for the refusal. In all of them 400 of
    // the 1000.00 is received, so a partial receipt already counts.
    const struct {
        const char* nome;
        const char* recebimento;
    } casos[] = {
        {"banco", "INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
                  "data, valor_bruto, valor_liquido) VALUES (1, 21, DATE '2024-05-05', 400, 400)"},
        {"cheque", "INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, "
                   "sequencial_titulo_receber, data, valor_bruto, valor_liquido) VALUES (1, 21, DATE '2024-05-05', 400, 400)"},
        {"caixa", "INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data, "
                  "valor_bruto, valor_liquido) VALUES (1, 21, DATE '2024-05-05', 400, 400)"},
        {"caixa aguardando aprovação",
         "INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, data, "
         "valor_bruto, valor_liquido, situacao) VALUES (1, 21, DATE '2024-05-05', 400, 400, 'P')"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The four tables are emptied on each turn so that one source is tested at a time. A
        // receipt left from the previous case would bring the same refusal and hide a source that
        // is not looked at.
        Executa("TRUNCATE korva_fin.recebimento_titulo, korva_fin.recebimento_titulo_cheque, "
                "korva_fin.recebimento_fatura, korva_ger.recebimento_fatura_wf CASCADE");
        Executa(QString::fromUtf8(c.recebimento));
        bool emitiu = false;
        ScriptedDialogs dialogos;
        NaPaginaBoleto(dialogos, [&](Detalhe& d) {
            // Stands in for the issue window. The assignment also supplies the return value true,
            // so if the page did get this far it would be told that a boleto was issued.
            d.EmissaoBoleto = [&](QObject&, qint64, bool) { return emitiu = true; };
            d.paginaBoleto->b_Atualizar->click();
        });
        EXPECT_FALSE(emitiu);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Operação não permitida porque o título já possui "
                                                                "histórico de recebimento. Por favor utilize a opção "
                                                                "Complementar!")});
    }
}

// "Atualizar" on a title without receipts: an instruction that changed the
// value after a boleto refuses; an account and kind not homologated stop at
// the check; homologated, the issue window opens (with the value option when
// the company discounts rebates on boletos) and a new boleto refreshes the page.
TEST_F(BoletosTituloTest, AtualizarVerificaValorModificadoHomologacaoEAbreAEmissao)
{
    // Takes the same button through three gates, removing one obstacle at a time: the changed
    // value, the missing homologation, and then the open road. The first two must leave one boleto
    // on the page, the last must leave two.
    Boleto(1);
    Executa("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, "
            "tipo_complemento, atualiza_titulo) VALUES (5, 'Alteração de valor', 'V', 'N', 0)");
    Executa("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
            "codigo_instrucao_cobranca, complemento) VALUES (2, 21, 5, '10')");
    // The flag is raised after the instruction is stored, so the click below meets an instruction
    // of a kind that has campo_modificacao 'V' and atualiza_titulo 1.
    Executa("UPDATE korva_fin.instrucao_cobranca SET atualiza_titulo = 1 WHERE codigo_instrucao_cobranca = 5");
    std::vector<std::pair<qint64, bool>> emissoes;
    // Clicks once on a newly opened detail. `boletosDepois` is compared while that detail is still
    // open, so the step from 1 to 2 proves that the page refreshes itself after an issue, without
    // being reopened.
    const auto clica = [&](ScriptedDialogs& dialogos, int boletosDepois) {
        NaPaginaBoleto(dialogos, [&](Detalhe& d) {
            d.EmissaoBoleto = [&](QObject&, qint64 titulo, bool valorDocumento) {
                emissoes.push_back({titulo, valorDocumento});
                // Plays the part of the issue window by storing a new boleto. A query that was not
                // refreshed would go on showing one row.
                Boleto(9, "emitido.pdf", "2024-05-10 11:00");
                return true;
            };
            d.paginaBoleto->b_Atualizar->click();
            EXPECT_EQ(d.paginaBoleto->qryTituloReceberBoleto.RecordCount(), boletosDepois);
        });
    };
    ScriptedDialogs modificado;
    clica(modificado, 1);
    EXPECT_EQ(modificado->Texts(), QStringList{QStringLiteral("Operação não permitida porque o valor original do título "
                                                              "já foi modificado. Por favor utilize a opção Substituir ou "
                                                              "Complementar!")});
    // Removing the instruction clears the first gate, so the next message can come from the
    // homologation check.
    Executa("DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 2");
    ScriptedDialogs semHomologacao;
    clica(semHomologacao, 1);
    EXPECT_EQ(semHomologacao->Texts().size(), 1);
    // Covers both earlier attempts, because `emissoes` collects from all three clicks.
    EXPECT_TRUE(emissoes.empty());
    // Homologates exactly the pair title 21 uses, species 1 with account key 10. Turning on the
    // rebate discount is what makes the second value passed to the issue window true.
    Executa("INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
            "VALUES (1, 10, 1); UPDATE korva_ven.parametros SET desconto_abatimento_boleto = 1");
    ScriptedDialogs homologado;
    clica(homologado, 2);
    EXPECT_TRUE(homologado->Texts().isEmpty());
    ASSERT_EQ(emissoes.size(), 1u);
    EXPECT_EQ(emissoes[0], std::make_pair(qint64(21), true));
}

// The first visit has a boleto but no withdrawal instruction, so the substitute stops there and
// the message quotes code 9. The second visit supplies the instruction and makes title 21 itself
// the product of a boleto conversion.
TEST_F(BoletosTituloTest, SubstituirSemInstrucaoDeRetiradaETituloNascidoDeBoletoSaoRecusados)
{
    Boleto(1);
    ScriptedDialogs dialogos;
    NaPaginaBoleto(dialogos, [&](Detalhe& d) { d.paginaBoleto->b_Substituir->click(); });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Operação não permitida! O título não possui a instrução (9) "
                                                            "de retirada do banco. Por favor verifique!")});

    // Title 21 itself made by a boleto conversion of title 22.
    Executa("INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
            "sequencial_titulo_origem, sequencial_titulo_destino, origem) VALUES (1, 1, 22, 21, 'B')");
    // With the withdrawal instruction present, the earlier refusal no longer applies. What stops
    // both buttons now is the origin of title 21.
    InstrucaoRetirada();
    ScriptedDialogs outra;
    NaPaginaBoleto(outra, [&](Detalhe& d) {
        d.paginaBoleto->b_Substituir->click();
        d.paginaBoleto->b_Complementar->click();
    });
    EXPECT_EQ(outra->Texts(),
              (QStringList{QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de "
                                          "um Boleto Substituto ou Complementar! "),
                           QStringLiteral("Não é permitido gerar um Boleto Complementar de um Título que foi originado "
                                          "de um Boleto Substituto ou Complementar! ")}));
}

// A title with 400.00 received, the withdrawal instruction and a boleto: the
// complementary dialog proposes 5001/03, today's date (the due date is not
// past) and makes a title of the open 600.00; undo is refused once the new
// title has a boleto and works before.
TEST_F(BoletosTituloTest, ComplementarGeraTituloDoValorAbertoEDesfazEnquantoSemBoleto)
{
    // Preconditions of the complementary boleto in this test: an issued boleto, a receipt of 400
    // that leaves 600.00 open, and the withdrawal instruction.
    Boleto(1);
    Recebimento("400");
    InstrucaoRetirada();
    ScriptedDialogs dialogos;
    const auto dialogo = [&](Complementar& c) {
        EXPECT_EQ(c.Caption(), QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
        // The same dialog class serves both roads; the letter "C" here and "S" in the substitute
        // test tell them apart.
        EXPECT_EQ(c.v_origem_processo, QStringLiteral("C"));
        EXPECT_EQ(c.edtTitulo->text(), QStringLiteral("5001/03"));
        EXPECT_EQ(c.edtBanco->text(), QStringLiteral("341"));
        EXPECT_EQ(c.edtContaCorrente->text(), QStringLiteral("12345"));
        // The proposal keeps title 21's own due date, 01/06/2024, because it has not passed yet.
        // VencimentoPropostoPelaDataDoServidor covers the case where it has.
        EXPECT_EQ(c.edtDataVencimento->date(), QDate(2024, 6, 1));
        EXPECT_FALSE(c.b_imprime->isEnabled());
        // Choosing the open amount makes the dialog compute the value: 1000.00 less the 400.00
        // received gives 600,00.
        c.rbAberto->setChecked(true);
        EXPECT_EQ(c.txtValor->text(), QStringLiteral("600,00"));
        // Watches the enabled state of the button during the save. The expected pair false, true
        // means that it was locked while the work ran, so a second click could not start another
        // conversion, and released afterwards.
        EstadosDoBotao gravar(c.B_Gravar);
        c.B_GravarClick();
        EXPECT_EQ(gravar.estados, (QList<bool>{false, true}));
        // One button has two roles: after a save the same click undoes. The three calls to
        // B_GravarClick in this script are therefore a save, a refused undo and an undo that
        // works.
        EXPECT_EQ(c.B_Gravar->text(), QStringLiteral("&Desfazer"));
        EXPECT_TRUE(c.b_imprime->isEnabled());
        EXPECT_EQ(Valor("SELECT valor || '|' || numero_titulo || '|' || origem || '|' || sequencial_conta_corrente "
                        "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"),
                  QStringLiteral("600.00|5001/03|O|10"));
        // The link from origin 21 to destination 5001, marked 'B', is the kind of row that also
        // bars a title from being converted again, as the refusal test above shows.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.item_conversao_receber WHERE sequencial_titulo_origem = 21 "
                        "AND sequencial_titulo_destino = 5001 AND origem = 'B'"),
                  QStringLiteral("1"));
        // Title 21 is settled by the conversion although 600.00 was still open, because the new
        // title now carries that amount.
        EXPECT_EQ(Valor("SELECT data_baixa IS NOT NULL FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 21"),
                  QStringLiteral("t"));

        // A boleto on the new title is what blocks the undo. It is deleted again a few lines
        // below, so the next attempt differs in that one respect.
        Boleto(7, "novo.pdf", "2024-05-10 10:00", 5001);
        c.B_GravarClick();
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"),
                  QStringLiteral("1"));
        Executa("DELETE FROM korva_fin.titulo_receber_boleto WHERE id_titulo_receber_boleto = 7");
        c.B_GravarClick();
        EXPECT_EQ(c.B_Gravar->text(), QStringLiteral("&Gravar"));
        return mrCancel;
    };
    NaPaginaBoleto(
        dialogos, [&](Detalhe& d) { d.paginaBoleto->b_Complementar->click(); },
        [&] {
            dialogos->AnswerModal<Complementar>(dialogo);
            // Two answers for two undo attempts. The refused one uses up a Yes as well, because
            // the confirmation comes before the check for a printed boleto, as the order of the
            // expected texts shows.
            dialogos->Answer(mrYes);
            dialogos->Answer(mrYes);
        });
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Conversão realizada com sucesso! Gerado a Chave 5001"),
                           QStringLiteral("Deseja realmente desfazer a Conversão do Título?"),
                           QStringLiteral("Operação não permitida o boleto já foi impresso!"),
                           QStringLiteral("Deseja realmente desfazer a Conversão do Título?"),
                           QStringLiteral("Conversão desfeita com sucesso!")}));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"),
              QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.item_conversao_receber"), QStringLiteral("0"));
    // The undo has to restore the origin as well as delete the new title and its link; otherwise
    // the customer's debt would be missing from the open titles.
    EXPECT_EQ(Valor("SELECT data_baixa IS NULL FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 21"),
              QStringLiteral("t"));
}

// Substitute of a title without receipts: "Atualizado" sends its updated value;
// an account number of another bank is refused; a failing write leaves nothing.
TEST_F(BoletosTituloTest, SubstitutoRecusaContaDeOutroBancoENadaFicaDeUmaFalha)
{
    Boleto(1);
    InstrucaoRetirada();
    ScriptedDialogs dialogos;
    const auto dialogo = [&](Complementar& c) {
        EXPECT_EQ(c.Caption(), QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        EXPECT_EQ(c.v_origem_processo, QStringLiteral("S"));
        // 555 is bank 1's account, not Itaú's.
        c.edtContaCorrente->setText(QStringLiteral("555"));
        // The exit handler is called directly, because setText alone does not move the focus and
        // so would not start the account check.
        c.edtContaCorrenteExit();
        EXPECT_THROW(c.B_GravarClick(), platform::EAbort);
        // The refused number leaves no account key behind, so the save cannot fall back on the
        // account the dialog had before.
        EXPECT_TRUE(c.v_sequencial_conta_corrente.isNull());
        c.edtContaCorrente->setText(QStringLiteral("12345"));
        c.edtContaCorrenteExit();
        EXPECT_EQ(c.v_sequencial_conta_corrente.toLongLong(), 10);
        {
            // The failure hits the row that links the two titles. The braces end it before the
            // repeated save further down.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.item_conversao_receber"));
            EXPECT_THROW(c.B_GravarClick(), std::exception);
        }
        // The button must still offer to save. Had it turned to "&Desfazer", the next click would
        // try to undo a conversion that was never stored.
        EXPECT_EQ(c.B_Gravar->text(), QStringLiteral("&Gravar"));
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
                  QStringLiteral("0"));
        EXPECT_EQ(Valor("SELECT data_baixa IS NULL FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 21"),
                  QStringLiteral("t"));
        // The same dialog saves successfully after the failure, which shows that no state from the
        // failed attempt stands in the way.
        c.B_GravarClick();
        EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE numero_titulo = '5001/03'"),
                  QStringLiteral("1000.00"));
        return mrCancel;
    };
    NaPaginaBoleto(
        dialogos, [&](Detalhe& d) { d.paginaBoleto->b_Substituir->click(); },
        [&] { dialogos->AnswerModal<Complementar>(dialogo); });
    // First and last are compared instead of the whole list, which leaves the texts shown in
    // between open. The key is 5002 because the failed attempt had already drawn 5001, while the
    // title number is still 5001/03.
    EXPECT_EQ(dialogos->Texts().first(),
              QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"));
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Conversão realizada com sucesso! Gerado a Chave 5002"));
}

// Look-ups of the dialog: a "CO" kind fixes and locks its bank; another bank
// drops the account typed for the old one; after "Gravar" the detail shows
// the new title and the print button opens its stored boleto.
TEST_F(BoletosTituloTest, PesquisasTravamOBancoEDetalheEImpressaoMostramONovoTitulo)
{
    Boleto(1);
    InstrucaoRetirada();
    ScriptedDialogs dialogos;
    QStringList pesquisas;
    const auto dialogo = [&](Complementar& c) {
        // Captured by reference and changed before each look-up, so one stub gives different
        // answers. The meaning of the number depends on the look-up: 1 is first the key of a
        // collection kind and later the code of a bank.
        QVariant escolha;
        c.Pesquisa = [&](const QString& sql, int coluna, const QVariantMap&) {
            // Notes the column asked for and which of the two look-ups ran, told apart by the
            // table name in the SQL. This pins the expected sequence of two kind look-ups followed
            // by two bank look-ups.
            pesquisas << QStringLiteral("%1:%2").arg(coluna).arg(sql.contains(QLatin1String("especie_cobranca"))
                                                                      ? QStringLiteral("especie")
                                                                      : QStringLiteral("banco"));
            return escolha;
        };
        escolha = 2;  // the "CT" kind: the bank stays free
        // The field takes the focus before F3 is sent, so the first look-up goes through the
        // keyboard; the later ones call the button handlers.
        c.edtEspecieCobranca->setFocus();
        QTest::keyClick(c.edtEspecieCobranca, Qt::Key_F3);
        EXPECT_TRUE(c.edtBanco->isEnabled());
        EXPECT_TRUE(c.v_sequencial_conta_corrente.isNull());
        escolha = 1;  // the "CO" kind of Itaú
        c.btnEspecieCobrancaClick();
        EXPECT_EQ(c.edtBanco->text(), QStringLiteral("341"));
        EXPECT_FALSE(c.edtBanco->isEnabled());
        EXPECT_FALSE(c.btnBanco->isEnabled());
        // An Itaú account is entered on purpose, so that the change of bank that follows has
        // something to drop.
        c.edtContaCorrente->setText(QStringLiteral("12345"));
        c.edtContaCorrenteExit();
        escolha = 1;  // Banco Parceiro: Itaú's account no longer holds
        c.btnBancoClick();
        EXPECT_EQ(c.txtDescricaoBanco->text(), QStringLiteral("Banco Parceiro"));
        EXPECT_TRUE(c.edtContaCorrente->text().isEmpty());
        // Going back to 341 does not bring the old account back by itself, so it is typed again
        // before saving.
        escolha = 341;
        c.btnBancoClick();
        c.edtContaCorrente->setText(QStringLiteral("12345"));
        c.edtContaCorrenteExit();
        c.B_GravarClick();
        EXPECT_TRUE(c.b_detalhe->isEnabled());
        c.b_detalheClick();
        // Stored for the new title 5001 before printing. With a boleto present the print button
        // shows that one; without it, it would take the road to the issue window.
        Boleto(8, "novo.pdf", "2024-05-10 10:00", 5001);
        c.b_imprimeClick();
        return mrCancel;
    };
    QList<QPair<QString, QString>> vistos;
    NaPaginaBoleto(
        dialogos, [&](Detalhe& d) { d.paginaBoleto->b_Substituir->click(); },
        [&] {
            // Queued in the order the windows open: the dialog first, then the detail view that
            // b_detalheClick opens from inside it.
            dialogos->AnswerModal<Complementar>(dialogo);
            dialogos->AnswerModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(
                [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza& v) {
                    EXPECT_EQ(v.Caption(), QStringLiteral("Detalhes Título Receber"));
                    // Copies the label and value pairs out of the view, since the window no longer
                    // exists when they are compared.
                    vistos = v.Valores;
                    return mrCancel;
                });
        });
    EXPECT_EQ(pesquisas, (QStringList{QStringLiteral("1:especie"), QStringLiteral("1:especie"),
                                      QStringLiteral("2:banco"), QStringLiteral("2:banco")}));
    EXPECT_TRUE(vistos.contains({QStringLiteral("Número"), QStringLiteral("5001/03")}));
    EXPECT_TRUE(vistos.contains({QStringLiteral("Valor"), QStringLiteral("1.000,00")}));
    EXPECT_TRUE(vistos.contains({QStringLiteral("Banco"), QStringLiteral("341 - Itaú")}));
    ASSERT_EQ(impressao_.impressos.size(), 1u);
    EXPECT_EQ(impressao_.impressos[0], std::make_pair(qint64(5001), true));
}

// The complementary dialog of title 21 (400,00 received, withdrawal
// instruction, a boleto) opened from its detail; `passo` drives it and
// `respostas` queues what it asks.
class ComplementarTest : public BoletosTituloTest {
protected:
    void SetUp() override
    {
        BoletosTituloTest::SetUp();
        Boleto(1);
        Recebimento("400");
        InstrucaoRetirada();
    }

    // Nests two modal windows: the handler of the detail clicks the button, and the dialog's
    // handler, queued behind it, runs `passo`. Texts and answers of both windows share the one
    // `dialogos`.
    void NoComplementar(ScriptedDialogs& dialogos, const std::function<void(Complementar&)>& passo,
                        const std::function<void()>& respostas = {})
    {
        NaPaginaBoleto(
            dialogos,
            [&](Detalhe& d) {
                // Has to be set on the detail before the dialog is opened, because printing a new
                // title without a boleto reaches this same function. Calls land in `emissoes`
                // instead of opening a window.
                d.EmissaoBoleto = [this](QObject&, qint64 titulo, bool valorDocumento) {
                    emissoes.push_back({titulo, valorDocumento});
                    return true;
                };
                d.paginaBoleto->b_Complementar->click();
            },
            [&] {
                dialogos->AnswerModal<Complementar>([&](Complementar& c) {
                    passo(c);
                    return mrCancel;
                });
                // These answers go in after the dialog's own handler, since they belong to windows
                // the dialog opens.
                if (respostas)
                    respostas();
            });
    }

    // The real look-up: every row it offers in `coluna`, choosing `escolha` (none: cancelled).
    void NaPesquisa(ScriptedDialogs& dialogos, const char* coluna, QStringList& oferecidos, const QVariant& escolha)
    {
        // `coluna` is captured as a bare pointer and `oferecidos` by reference, so both must last
        // until the look-up opens. The callers pass literals and variables of the test body.
        dialogos->AnswerModal<TF_PesquisaGlobal>([&oferecidos, coluna, escolha](TF_PesquisaGlobal& p) {
            // Where the look-up filters by a typed word, the word is replaced by "%", which
            // matches any text. The rows collected are then all that the rest of the query allows,
            // not those of one search.
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            // Rows are appended, so two look-ups given the same list leave both offers in it, one
            // after the other.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidos << p.Query.FieldByName(QString::fromUtf8(coluna))->AsString();
            // An invalid QVariant stands for closing the look-up without a choice. The rows are
            // collected before this point, so the offer is known in that case too.
            if (!escolha.isValid())
                return mrCancel;
            // Places the query on the wanted row, which is the row taken when the look-up is
            // accepted. A value that was not offered fails here with its own text.
            EXPECT_TRUE(p.Query.Locate(QString::fromUtf8(coluna), escolha)) << escolha.toString().toStdString();
            return platform::ui::mrOk;
        });
    }

    std::vector<std::pair<qint64, bool>> emissoes;
};

// With a unified chart the ledger account must be a last-level account of the
// chart of the title's company (or of a company whose branch list names it):
// the look-up offers only those, and the exit runs the detail's account check
// and refuses an inactive, a non-financial or another company's account.
TEST_F(ComplementarTest, ContaContabilDoPlanoUnificadoNaPesquisaENaSaida)
{
    // A small chart in which each account has its own reason: 31 is a parent and not last level,
    // 3102 is inactive, 3103 is not financial, 3104 belongs to company 2, and 3105 belongs to
    // company 3, whose branch list names company 1. Just 3101 and 3105 qualify.
    Executa(R"SQL(
UPDATE korva.config_korva SET plano_contas_unificado = 1;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('31', 'Receitas', 1, 1, 1), ('3102', 'Venda inativa', 0, 1, 1), ('3103', 'Venda sem financeiro', 1, 0, 1),
    ('3104', 'Venda da Oriental', 1, 1, 1), ('3105', 'Venda da matriz', 1, 1, 1);
TRUNCATE korva_fis.conta_contabil, korva_fis.filial CASCADE;
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, codigo_conta_pai) VALUES
    (1, 1, '31', NULL), (2, 1, '3101', 1), (3, 1, '3102', 1), (4, 1, '3103', 1), (5, 2, '3104', NULL),
    (6, 3, '3105', NULL);
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (3, 1);
)SQL");
    ScriptedDialogs dialogos;
    QStringList verificadas, oferecidas;
    NoComplementar(
        dialogos,
        [&](Complementar& c) {
            EXPECT_EQ(c.plano_contas_unificado, 1);
            ASSERT_TRUE(c.VerificaContaContabil) << "the detail's check is handed to the dialog";
            // Keeps the check the detail handed over and wraps it: the replacement notes the
            // account and then calls the original. The refusals are therefore the real ones, and
            // the list shows how often the check was reached.
            const auto daJanela = c.VerificaContaContabil;
            c.VerificaContaContabil = [&, daJanela](const QString& conta) {
                verificadas << conta;
                daJanela(conta);
            };
            // Each of the three ends in EAbort after its message. Company 2's account 3104 gets
            // the same text as the inactive one, which is why "Conta Contábil Desativada!!" is
            // expected twice.
            for (const char* recusada : {"3102", "3103", "3104"}) {
                c.edtContaContabil->setText(QString::fromLatin1(recusada));
                EXPECT_THROW(c.edtContaContabilExit(), platform::EAbort) << recusada;
            }
            // Emptied so that the 3105 found afterwards can only come from the look-up.
            c.edtContaContabil->clear();
            c.btnContaContabilClick();
            EXPECT_EQ(c.edtContaContabil->text(), QStringLiteral("3105"));
            EXPECT_EQ(c.txtDescricaoContaContabil->text(), QStringLiteral("Venda da matriz"));
        },
        [&] { NaPesquisa(dialogos, "Código", oferecidas, QStringLiteral("3105")); });
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Conta Contábil Desativada!!"),
                                              QStringLiteral("Conta Contábil não ativada para Financeiro!!"),
                                              QStringLiteral("Conta Contábil Desativada!!")}));
    // 3105 appears although no exit handler was called for it: an account chosen in the look-up
    // passes through the same check as a typed one.
    EXPECT_EQ(verificadas, (QStringList{QStringLiteral("3102"), QStringLiteral("3103"), QStringLiteral("3104"),
                                        QStringLiteral("3105")}));
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("3101"), QStringLiteral("3105")}));
}

// Without a unified chart the ledger account is the commitment alone.
TEST_F(ComplementarTest, EmpenhoSemPlanoUnificadoRecusaDesativadoENaoFinanceiro)
{
    // Refuses the same two kinds of account as the unified chart does, but with texts that speak
    // of the commitment. No rows of conta_contabil are prepared, as they play no part here.
    Executa("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
            "codigo_grupo_empenho) VALUES ('3102', 'Venda inativa', 0, 1, 1), ('3103', 'Venda sem financeiro', 1, 0, 1)");
    ScriptedDialogs dialogos;
    bool verificou = false;
    NoComplementar(dialogos, [&](Complementar& c) {
        // Replaces the detail's check with a flag. It has to stay false, since that check belongs
        // to the unified chart alone.
        c.VerificaContaContabil = [&](const QString&) { verificou = true; };
        for (const char* recusado : {"3102", "3103"}) {
            c.edtContaContabil->setText(QString::fromLatin1(recusado));
            EXPECT_THROW(c.edtContaContabilExit(), platform::EAbort) << recusado;
        }
        // The accepted case: no exception, and no third text in the list below.
        c.edtContaContabil->setText(QStringLiteral("3101"));
        c.edtContaContabilExit();
    });
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Empenho Desativado!!"),
                                              QStringLiteral("Empenho não ativado para Financeiro!!")}));
    EXPECT_FALSE(verificou);
}

// A new bank proposes its default account when so configured, only of the
// title's company (accounts filtered by local company); without the
// configuration the account of the old bank is just dropped.
TEST_F(ComplementarTest, BancoNovoPropoeSuaContaPadraoDaEmpresa)
{
    // Gives both banks a default account, but 341's is account 12 of company 2. A proposal that
    // ignored the company would fill it in, and the second entry of `vistos` would not be empty.
    Executa("UPDATE korva_fin.banco SET sequencial_conta_corrente = 11 WHERE codigo_banco = 1;"
            "UPDATE korva_fin.banco SET sequencial_conta_corrente = 12 WHERE codigo_banco = 341");
    ScriptedDialogs dialogos;
    QStringList vistos;
    NoComplementar(dialogos, [&](Complementar& c) {
        // Enters the field, changes the text and leaves it, in the order a user would, so that the
        // exit handler can tell that the bank has changed. The result is kept as
        // number/key/description, and "//" means that all three are empty.
        const auto banco = [&](const char* codigo) {
            c.edtBancoEnter();
            c.edtBanco->setText(QString::fromLatin1(codigo));
            c.edtBancoExit();
            vistos << c.edtContaCorrente->text() + u'/' +
                          c.v_sequencial_conta_corrente.toString() + u'/' + c.txtDescricaoContaCorrente->text();
        };
        banco("1");
        banco("341");  // its default account is of company 2
        // Fills in an account again, so that the last change of bank has one to drop.
        c.edtContaCorrente->setText(QStringLiteral("12345"));
        c.edtContaCorrenteExit();
        // Switched off while the dialog is open. Bank 1 gave 555 with key 11 at first and now
        // gives nothing, so the setting is read when the field is left and not kept from the
        // opening.
        Executa("UPDATE korva.config_korva SET conta_corrente_titulo_receber = 0");
        banco("1");
    });
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("555/11/Parceiro Cobrança"), QStringLiteral("//"),
                                   QStringLiteral("//")}));
}

// The due date is proposed from the database server's date, not the
// workstation's clock: past the origin's due date, the server's day.
TEST_F(ComplementarTest, VencimentoPropostoPelaDataDoServidor)
{
    // The false argument makes the setting last for the whole session, not just the current
    // transaction, so it is still in force when the dialog asks for the date. Title 21 was due on
    // 01/06/2024, which makes it 14 days late on this date.
    NaSessao("SELECT set_config('korva.agora', '2024-06-15 08:00:00', false)");
    ScriptedDialogs dialogos;
    QDate proposto;
    NoComplementar(dialogos, [&](Complementar& c) { proposto = c.edtDataVencimento->date(); });
    EXPECT_EQ(proposto, QDate(2024, 6, 15));
}

// An account number held twice in the bank warns and lets the look-up of the
// bank's accounts choose; no choice leaves the account 0 and no key.
TEST_F(ComplementarTest, NumeroDeContaRepetidoNoBancoEscolheNaPesquisa)
{
    ScriptedDialogs dialogos;
    // Both rounds add to `oferecidas`. The last check compares its first half, that is, the
    // accounts offered in the first look-up.
    QStringList oferecidas, depois;
    NoComplementar(
        dialogos,
        [&](Complementar& c) {
            // Types the same number twice: in the first round the look-up answers with account 14,
            // in the second it is cancelled. The second result also shows that key 14 from the
            // first round does not survive.
            for (int vez = 0; vez < 2; ++vez) {
                c.edtContaCorrente->setText(QStringLiteral("777"));
                c.edtContaCorrenteExit();
                depois << c.edtContaCorrente->text() + u'/' + c.v_sequencial_conta_corrente.toString() + u'/' +
                              c.txtDescricaoContaCorrente->text();
            }
        },
        [&] {
            // The choice is made by the ID column, because the number 777 is the same for more
            // than one account and could not tell them apart.
            NaPesquisa(dialogos, "ID", oferecidas, 14);
            NaPesquisa(dialogos, "ID", oferecidas, QVariant());
        });
    const QString aviso = QStringLiteral("Existem várias contas correntes com o número informado..\r"
                                         " Informe a conta corrente desejada na pesquisa a seguir!");
    EXPECT_EQ(dialogos->Texts(), (QStringList{aviso, aviso}));
    EXPECT_EQ(depois, (QStringList{QStringLiteral("777/14/Itaú Sete B"), QStringLiteral("0//")}));
    // Itaú's accounts of the title's local company only (999 is company 2's).
    EXPECT_EQ(oferecidas.mid(0, oferecidas.size() / 2), (QStringList{QStringLiteral("10"), QStringLiteral("13"),
                                                                     QStringLiteral("14")}));
}

// Printing the new title while it has no boleto: the account and kind must
// be homologated, then the issue window opens for it, with the value option
// when the company discounts rebates on boletos.
TEST_F(ComplementarTest, ImpressaoSemBoletoVerificaHomologacaoEAbreAEmissao)
{
    ScriptedDialogs dialogos;
    NoComplementar(dialogos, [&](Complementar& c) {
        // Saves first so that title 5001 exists. Printing it without a boleto then has to pass the
        // homologation check.
        c.B_GravarClick();
        c.b_imprimeClick();
        EXPECT_TRUE(emissoes.empty()) << "not homologated: no issue window";
        Executa("INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
                "VALUES (1, 10, 1); UPDATE korva_ven.parametros SET desconto_abatimento_boleto = 1");
        // The same call again, now with the pair of species 1 and account 10 homologated. The
        // issue window is opened for the new title 5001, not for title 21, and with the value
        // option on.
        c.b_imprimeClick();
    });
    ASSERT_EQ(dialogos->Texts().size(), 2);
    EXPECT_EQ(dialogos->Texts()[0], QStringLiteral("Conversão realizada com sucesso! Gerado a Chave 5001"));
    EXPECT_TRUE(dialogos->Texts()[1].startsWith(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto")))
        << dialogos->Texts()[1].toStdString();
    EXPECT_EQ(emissoes, (std::vector<std::pair<qint64, bool>>{{5001, true}}));
    // The issue road must not also ask for a stored boleto to be shown, since there is none.
    EXPECT_TRUE(impressao_.impressos.empty());
}

// The stored file name contains folders. The attachment must use just its last part and lie in a
// folder of its own below the temporary directory, so the folders in the name have no say in where
// it is written.
TEST_F(BoletosTituloTest, EnviaGravaOBoletoSoComAUltimaParteDoNomeEmPastaPropria)
{
    Boleto(1, "../../tmp/boleto 21.pdf");
    // Text 3 becomes company 1's notification text. Its subject and message have to arrive
    // unchanged in the recorded window.
    Executa("INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
            "(3, 1, 'Seu boleto', 'Segue o boleto.'); "
            "UPDATE korva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 3 WHERE codigo_empresa = 1");
    ScriptedDialogs dialogos;
    NaPaginaBoleto(
        dialogos, [&](Detalhe& d) { d.paginaBoleto->b_Envia->click(); }, [&] { dialogos->Answer(mrYes); });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?")});
    const Notificacao& n = notificacoes_.ultima;
    // Asserted before the entity is used: if no window had been shown, the pointer in the record
    // would be null and the lines below would dereference it.
    ASSERT_TRUE(n.mostrada);
    EXPECT_EQ(n.tabela, QStringLiteral("KORVA_VEN.ENTIDADE"));
    EXPECT_EQ(n.entidade->idEntidade.toInt(), 10);
    EXPECT_EQ(n.entidade->Tag(QStringLiteral("<LISTA_ANEXO>"))->valor.toString(), QStringLiteral("boleto 21.pdf"));
    EXPECT_EQ(n.entidade->Tag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"))->valor.toString(),
              QStringLiteral("SILVA CARNES LTDA"));
    const QFileInfo arquivo(n.anexo.caminhoArquivo.toString());
    EXPECT_EQ(arquivo.fileName(), QStringLiteral("boleto 21.pdf"));
    // Together with the next check this means strictly below the temporary directory: not the
    // directory itself, yet a path that starts with it.
    EXPECT_NE(arquivo.absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_TRUE(arquivo.absolutePath().startsWith(QDir(QDir::tempPath()).absolutePath()));
    // The bytes are those Boleto(1) stored, so the file was written from the database row and was
    // complete when it was attached.
    EXPECT_EQ(n.conteudoAnexo, QByteArray("PDF 1"));
    EXPECT_EQ(n.assunto, QStringLiteral("Seu boleto"));
    EXPECT_EQ(n.mensagem, QStringLiteral("Segue o boleto."));
}

// Credit-bureau items: of batch 15 still open, and of closed batch 16.
class BoletoSerasaTest : public BoletosTituloTest {
protected:
    void SetUp() override
    {
        BoletosTituloTest::SetUp();
        // One item, worth 1050 and tied to title 21, starts in batch key 1. Its value differs from
        // the title's 1000.00, so a test can tell which of the two a generated title was based on.
        Executa(R"SQL(
INSERT INTO korva_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento) VALUES
    (1, 15, NULL, NULL), (2, 16, TIMESTAMP '2024-05-08 17:00', 'COBRANCA');
INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado,
                                         codigo_empresa, numero_titulo, data_emissao, data_vencimento, data_base,
                                         valor_boleto, id_especie_cobranca) VALUES
    (1, 1, 'B', 1, 'PEFIN 1', DATE '2024-05-08', DATE '2024-05-20', DATE '2024-05-08', 1050, 1);
INSERT INTO korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item,
                                                   sequencial_titulo_receber) VALUES (1, 1, 21);
)SQL");
    }

    // Takes the batch's key, not its number: 1 is the open batch 15 and 2 the closed batch 16.
    // There is no WHERE because the fixture holds a single item.
    void Lote(int lote) { Executa(QStringLiteral("UPDATE korva_fin.serasa_pefin_item SET id_serasa_pefin = %1").arg(lote)); }

    // The counterpart of NaPaginaBoleto for the credit-bureau page. It queues no further answers,
    // so the steps run here must not open a window that needs one.
    void NaPaginaSerasa(ScriptedDialogs& dialogos, const std::function<void(Detalhe&)>& passo)
    {
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsSerasa")));
            passo(d);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
};

TEST_F(BoletoSerasaTest, RemessaAbertaRecusaSemCriarTitulo)
{
    Lote(1);
    ScriptedDialogs dialogos;
    NaPaginaSerasa(dialogos, [&](Detalhe& d) {
        // The exception is caught inside the handler, so the detail can still be closed normally
        // and the test goes on to check the message.
        EXPECT_THROW(d.btnVisualizaBoletoSerasaClick(), platform::EAbort);
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 15 ainda não foi "
                                         "fechada. Por favor, verifique!")});
    // The refusal comes before the boleto printing is called at all.
    EXPECT_TRUE(impressao_.geradas.empty());
}

TEST_F(BoletoSerasaTest, RemessaFechadaGeraNoItemENaoDeixaTituloTemporario)
{
    Lote(2);
    QString durante;
    // Looks at the database from within the generation, the one moment when the temporary title
    // exists. It joins the item to that title and reads the list of title keys stored under key 10
    // of clausula_in.
    impressao_.aoGerar = [&] {
        // On the window's own connection: the work is not committed yet.
        durante = korva::sql::Valor(QStringLiteral(
                                        "SELECT i.sequencial_titulo_gerado || '|' || t.valor || '|' || "
                                        "(SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 10) "
                                        "FROM korva_fin.serasa_pefin_item i JOIN korva_fin.titulo_receber t "
                                        "ON t.sequencial_titulo_receber = i.sequencial_titulo_gerado"))
                      .toString();
    };
    ScriptedDialogs dialogos;
    NaPaginaSerasa(dialogos, [&](Detalhe& d) { d.btnVisualizaBoletoSerasaClick(); });
    ASSERT_EQ(impressao_.geradas.size(), 1u);
    // Binds to the recorded pair without copying it. The size was asserted just before, so the
    // first element exists.
    const auto& [opcoes, p] = impressao_.geradas[0];
    EXPECT_EQ(opcoes.ID_SERASA_PEFIN_ITEM, 1);
    EXPECT_EQ(opcoes.Imprimir, 0);
    EXPECT_EQ(opcoes.Faturamento, 0);
    EXPECT_EQ(opcoes.Empresa, 1);
    EXPECT_EQ(p.Origem, QStringLiteral("M"));
    EXPECT_EQ(p.Operacao, QStringLiteral("N"));
    // The base date is the item's own data_base, 08/05/2024, not the date of the title.
    EXPECT_EQ(p.DataBase, QDate(2024, 5, 8));
    EXPECT_TRUE(p.regerar && p.Enviar && !p.SomenteLinhaDigitavel);
    // The generated title had key 5001 and the item's value of 1050.00, and the same key was in
    // the list. The checks after this one show that the title and the item's reference to it are
    // gone again.
    EXPECT_EQ(durante, QStringLiteral("5001|1050.00|5001"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"),
              QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT coalesce(sequencial_titulo_gerado::text, 'nulo') FROM korva_fin.serasa_pefin_item"),
              QStringLiteral("nulo"));
}

// The real boleto run commits the connection when it numbers the boleto: the
// item keeps its boleto and the temporary title still goes.
TEST_F(BoletoSerasaTest, GeracaoQueConfirmaAConexaoNaoDeixaTituloTemporario)
{
    // The rollback alone cannot be enough here: once the generation has committed, the temporary
    // title is permanent until it is deleted. The test therefore asks for both, the title gone and
    // the file name kept.
    Lote(2);
    impressao_.aoGerar = [] {
        platform::db::Query bloco(&Data_Base());
        // Makes the statement commit the shared connection, and with it the temporary title and
        // the item's reference that were still pending.
        bloco.EndsWithCommit = true;
        bloco.SQL().SetText(QStringLiteral("UPDATE korva_fin.serasa_pefin_item SET nome_arquivo = 'pefin.pdf' "
                                           "WHERE id_serasa_pefin_item = 1"));
        bloco.ExecSQL();
    };
    ScriptedDialogs dialogos;
    NaPaginaSerasa(dialogos, [&](Detalhe& d) { d.btnVisualizaBoletoSerasaClick(); });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("0"));
    // The reference to the temporary title is cleared while the committed file name stays, so the
    // clean-up touches just the one column and does not undo the item as a whole.
    EXPECT_EQ(Valor("SELECT coalesce(sequencial_titulo_gerado::text, 'nulo') || '|' || nome_arquivo "
                    "FROM korva_fin.serasa_pefin_item"),
              QStringLiteral("nulo|pefin.pdf"));
}

TEST_F(BoletoSerasaTest, FalhaNaGeracaoNaoDeixaTituloTemporario)
{
    Lote(2);
    // The error is raised when the temporary title already exists, so the detail has to clear it
    // away on the failing path as well.
    impressao_.aoGerar = [] { throw platform::Exception(QStringLiteral("componente de boleto indisponível")); };
    ScriptedDialogs dialogos;
    // The original exception must still reach the caller: the clean-up is not allowed to swallow
    // it and make a failed generation look finished.
    NaPaginaSerasa(dialogos, [&](Detalhe& d) { EXPECT_THROW(d.btnVisualizaBoletoSerasaClick(), platform::Exception); });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT coalesce(sequencial_titulo_gerado::text, 'nulo') FROM korva_fin.serasa_pefin_item"),
              QStringLiteral("nulo"));
}

}  // namespace
