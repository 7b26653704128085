// Every text the e-document window shows of its frame, modes, selection
// checks, cancellation questions, contingency alert, status, certificate
// notice, look-ups and small operations, compared character by character
// with the words the window is meant to use (their typos kept), one table
// per area; each row reaches its text through the window or the rule that
// holds it.
#include "tests/edocs/EDocFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/RegrasManager.h"
#include "src/edocs/RegrasSelecao.h"
#include "src/edocs/RegrasTX2.h"
#include "src/edocs/RegrasCancelamento.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/support/FalhaInjetada.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <vector>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

using korva::edoc::NotaSelecionada;

// One text: where it shows, how the test reaches it, and what it must read.
struct Texto {
    // Label of the row in the failure output. Rows run in a loop over the same expectation, so
    // this text is what tells a maintainer which one failed.
    const char* onde;
    // Run when the row is compared, not when the table is built, so a row may change the window,
    // the database or the manager's replies first and then read the text.
    std::function<QString()> mostrado;
    // Fixed while the table is being built, before a single row has run. A value put into it, such
    // as the manager's port, is therefore taken before any row's action.
    QString esperado;
};

// Runs the rows strictly in table order. Several tables count on this: a row may read what the one
// before it left in the log, the combo or a label, so moving or removing a row can change the
// result of the next.
void Confere(const std::vector<Texto>& tabela)
{
    for (const Texto& t : tabela) {
        // Lives for one pass of the loop, so the label is attached to this row's failure and is
        // gone before the next row starts.
        SCOPED_TRACE(t.onde);
        // EXPECT rather than ASSERT: a wrong text is reported and the remaining rows still run,
        // which shows several differing texts in one go.
        EXPECT_EQ(t.mostrado(), t.esperado);
    }
}

// Builds a selected invoice in memory for the rules that take a list of them, without window or
// database. In the rows below "A" stands for authorised, "D" for being typed and "P" for in
// processing. The emission form defaults to 1, which is Normal; a row about another mode passes
// its own, as in Nota("10", "A", 3) for SCAN.
NotaSelecionada Nota(const char* numero, const char* situacao, int forma = 1)
{
    NotaSelecionada n;
    n.numero = QString::fromLatin1(numero);
    n.situacao = QString::fromLatin1(situacao);
    n.forma_emissao = forma;
    // The same document type for every note built here; no row in these tables varies it.
    n.tipo_documento = QStringLiteral("1");
    return n;
}

// Gives each test its own window on top of the base fixture, with helpers that put it on an
// invoice, run an action and hand back what the user would have read. Window state is thus shared
// between the rows of one test but not between tests.
class MensagensJanelaTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the window is created on what it prepares; TearDown goes
        // through the same steps in reverse.
        EDocFixture::SetUp();
        // Created with a null parent, so no other object owns the window and TearDown has to
        // delete it.
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // Must go before the base's TearDown, so that the window does not outlive the fixture it
        // was opened on.
        delete janela_;
        EDocFixture::TearDown();
    }

    // The NF-e page on one invoice with its settings read, not shown.
    void PaginaNFe(int id)
    {
        QTabWidget* pc = janela_->PageControl1;
        // Leaves the NF-e tab as the one visible page, then makes it current.
        for (int i = 0; i < pc->count(); ++i)
            pc->setTabVisible(i, pc->widget(i) == janela_->TabSheetNFe);
        pc->setCurrentWidget(janela_->TabSheetNFe);
        // Rows call this helper repeatedly, so the query may still be open on an earlier invoice.
        // Closing it before setting the parameter makes Open() read the invoice asked for now.
        janela_->Q_NFe.Close();
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(id);
        janela_->Q_NFe.Open();
        // The connection settings are set up before the emission modes are loaded. The rows that
        // choose comboModo by index, 0 for Normal and 1 for FS-DA, depend on the list filled here.
        janela_->ConfigurarConexaoManager(QVariant());
        janela_->carregarModosEmissao();
    }

    // The boxes the action shows (a refusal's silent abort swallowed), the
    // answers given in turn.
    QStringList Caixas(const std::function<void()>& acao, const std::vector<ModalResult>& respostas = {})
    {
        // A new script for each call, so the answers and recorded boxes of one action do not mix
        // with those of another.
        ScriptedDialogs dialogos;
        // Answers are queued before the action runs, because a box is shown from inside the action
        // and needs its reply at that moment.
        for (ModalResult r : respostas)
            dialogos->Answer(r);
        // Swallowing the abort lets the boxes shown before it be collected below. Another kind of
        // exception is not caught here and fails the test.
        try {
            acao();
        } catch (const platform::EAbort&) {
        }
        // Read while the script is still alive; the texts come in the order the boxes appeared,
        // which is what lets a row join two warnings with "|".
        return dialogos->Texts();
    }
    // Picks one box out of those shown, the first unless told otherwise. If there are fewer boxes,
    // value() gives the placeholder instead of reading out of range, and the comparison then fails
    // with "(nenhuma caixa)" in view.
    QString Caixa(const std::function<void()>& acao, const std::vector<ModalResult>& respostas = {}, int indice = 0)
    {
        return Caixas(acao, respostas).value(indice, QStringLiteral("(nenhuma caixa)"));
    }
    // The text an action raises.
    static QString Erro(const std::function<void()>& acao)
    {
        // For actions that report by throwing instead of showing a box. When nothing is thrown the
        // placeholder below comes back, so an action that wrongly succeeds shows up as a text
        // difference.
        try {
            acao();
        } catch (const std::exception& e) {
            return korva::edoc::TextoDoErro(e);
        }
        return QStringLiteral("(nenhum erro)");
    }
    // Reads the progress log one text block per line. A cleared document still has one empty
    // block, so an empty log gives a list with one empty string, not an empty list.
    QStringList LinhasDoLog() const
    {
        QStringList linhas;
        for (QTextBlock b = janela_->RichProgresso->document()->begin(); b.isValid(); b = b.next())
            linhas << b.text();
        return linhas;
    }
    // Finds the caption through the page widget, so the rows do not depend on tab order. For a
    // page that is not in the control indexOf() gives -1 and tabText() an empty string.
    QString Rotulo(QWidget* pagina) const
    {
        return janela_->PageControl1->tabText(janela_->PageControl1->indexOf(pagina));
    }

    // `n` typed invoices of load list 70.
    void Romaneio(int n)
    {
        // Both statements use %1, and a single arg() call fills the two places. With n = 51 this
        // makes invoices 1001 to 1051, numbered 5001 to 5051 and in situation "D", and outgoing
        // notes 2001 to 2051 that tie them to load list 70.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, numero_documento)
SELECT 1000 + g, 0, 'D', 1, 1, 5000 + g FROM generate_series(1, %1) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal)
SELECT 2000 + g, 1, 70, 1000 + g FROM generate_series(1, %1) g;
)SQL")
                    .arg(n));
        // Clears list 14 before adding 70, so that what an earlier use left there does not add
        // other load lists. gerenciarRomaneio() takes no argument, so the load list has to be in
        // place before it is called.
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, 70.0);
    }

    // Owned by the fixture: set in SetUp, deleted in TearDown and null outside that span. The
    // helpers use it without checking, so they may be called only from a test body.
    TF_eDoc* janela_ = nullptr;
};

// The frame: captions, the entry routines' warning, the romaneio question,
// the communication alert and the box every log line raises in country 5860.
TEST_F(MensagensJanelaTest, MolduraDaJanela)
{
    TF_eDoc& j = *janela_;
    // Turns a button into a row's callable. The inner lambda copies the pointer, since it runs
    // after this outer one has returned, and it reads the caption only when its row is compared.
    const auto texto = [](QAbstractButton* b) { return [b] { return b->text(); }; };
    // The caption rows leave the window as it is. The row that stops the manager comes after them
    // because nothing starts it again, and the last row needs just the database setting and the
    // log.
    Confere({
        {"legenda", [&] { return j.Caption(); }, QStringLiteral("Gerenciador e-Doc")},
        {"página NFe", [&] { return Rotulo(j.TabSheetNFe); }, QStringLiteral("NFe")},
        {"página CTe", [&] { return Rotulo(j.TabSheetCTe); }, QStringLiteral("CTe")},
        {"página NFSe", [&] { return Rotulo(j.TabSheetNFSe); }, QStringLiteral("NFSe")},
        {"página Romaneio", [&] { return Rotulo(j.TabSheetRomaneio); }, QStringLiteral("Romaneio")},
        {"página Ordem de Compra", [&] { return Rotulo(j.TabSheetOrdemCompra); }, QStringLiteral("Ordem de Compra")},
        {"página Viagem", [&] { return Rotulo(j.TabSheetViagem); }, QStringLiteral("Viagem")},
        {"página MDFe", [&] { return Rotulo(j.TabSheetMDFe); }, QStringLiteral("MDFe")},
        {"página DFe", [&] { return Rotulo(j.TabSheetDFe); }, QStringLiteral(" DFe ")},
        {"Envia", texto(j.btnEnvia), QStringLiteral("Envia")},
        {"Resolve", texto(j.btnResolve), QStringLiteral("Resolve")},
        {"Cancela", texto(j.btnCancela), QStringLiteral("Cancela")},
        {"Imprime", texto(j.btnImprime), QStringLiteral("Imprime")},
        {"Preview", texto(j.btnPreview), QStringLiteral("Preview")},
        {"Reenvia Email", texto(j.btnReenvia), QStringLiteral("Reenvia Email")},
        {"Exporta XML", texto(j.btnExporta), QStringLiteral("Exporta XML")},
        {"Inutiliza", texto(j.btnInutiliza), QStringLiteral("Inutiliza")},
        {"Documentos", texto(j.btnDocumentos), QStringLiteral("Documentos")},
        {"Certificados", texto(j.BtnCertificados), QStringLiteral("Certificados")},
        {"Comprovantes", texto(j.btnComprovantes), QStringLiteral("Comprovantes")},
        {"Encerra", texto(j.btnEncerra), QStringLiteral("Encerra")},
        {"Monitoramento", texto(j.btnMonitoramento), QStringLiteral("Monitoramento")},
        {"Termo Compromisso", texto(j.btnTermoCompromisso), QStringLiteral("Termo Compromisso")},
        {"Observações (compra)", texto(j.btnObservacoesCompraGado), QStringLiteral("Observações")},
        {"Observações (romaneio)", texto(j.btnObservacoesRomaneio), QStringLiteral("Observações")},
        {"Selecionar Todos", texto(j.b_SelecionarTodos), QStringLiteral("Selecionar Todos")},
        {"Desmarcar Todos", texto(j.b_DesmarcarTodos), QStringLiteral("Desmarcar Todos")},
        {"Inverter Seleção", texto(j.b_InverterSelecao), QStringLiteral("Inverter Seleção")},
        {"Atualiza", texto(j.btnAtualizaStatus), QStringLiteral("Atualiza")},
        {"impressão pelo manager", texto(j.CheckUtilizaImpressaoEdoc), QStringLiteral("Utilizar Gerenciador eDoc")},
        {"grupo do manager", [&] { return j.GroupBoxEdoc->title(); }, QStringLiteral("Gerenciador e-Doc")},
        {"nenhum documento", [&] { return Caixa([&] { j.gerenciarNFe(9999); }); },
         QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")},
        {"falha de comunicação",
         [&] {
             // Stopped before the page is opened, so the page setup and the mode query both meet a
             // manager that does not answer. The port in the expected address was read earlier,
             // while the table was being built.
             manager_.Para();
             PaginaNFe(502);
             j.consultarModoManager();
             return j.MemoMensagemFalhaComunicacao->toPlainText();
         },
         QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [Não foi "
                        "possível conectar ao Manager e-Doc em http://127.0.0.1:%1.]")
             .arg(manager_.Porta())},
        {"linha do log no país 5860",
         [&] {
             // The setting is changed in the database right before the log line is written, so
             // exibirLog() has to act on the current value for the box to appear.
             Executa("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
             const QString c = Caixa([&] { j.exibirLog(QStringLiteral("Falhou a consulta"), Qt::red); });
             // Put back before the text is returned, so that later log lines go without the box.
             Executa("UPDATE korva.config_korva SET codigo_pais_empresa = 1058");
             return c;
         },
         QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r"
                        "Falhou a consulta")},
    });
}

// The romaneio question is a box titled "Atenção".
TEST_F(MensagensJanelaTest, PerguntaDasCinquentaPrimeiras)
{
    // One more than the fifty the question offers, the smallest count that goes over the limit.
    Romaneio(51);
    ScriptedDialogs dialogos;
    QString caixa;
    // Only registers the callback. It runs later, when gerenciarRomaneio() opens its window
    // modally, and it works on the window handed to it, not on janela_.
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        // Forgets whatever was shown while the window opened, so that the first recorded box is
        // the one the click raises.
        dialogos->ClearShown();
        // Queued before the click, because click() does not return until the question has been
        // answered.
        dialogos->Answer(mrNo);
        j.b_SelecionarTodos->click();
        const auto& mostrados = dialogos->Shown();
        // Without a box, front() on the empty list would be undefined. Skipping it leaves caixa
        // empty, and the comparison at the end reports the missing question.
        if (!mostrados.empty())
            caixa = mostrados.front().caption + QLatin1Char('|') + mostrados.front().text;
        // Closes the modal window; without a result gerenciarRomaneio() would not return to the
        // test.
        return mrCancel;
    });
    // Opens the window and runs the callback above before returning, so caixa is filled by the
    // time it is compared.
    janela_->gerenciarRomaneio();
    EXPECT_EQ(caixa, QStringLiteral("Atenção|Deseja selecionar apenas as 50 primeiras NFe´s ?"));
}

// The emission modes and the service status of NF-e.
TEST_F(MensagensJanelaTest, ModosDeEmissaoDaNFe)
{
    TF_eDoc& j = *janela_;
    // The replies are set before PaginaNFe(), which configures the connection and loads the modes.
    // They stay in force until a row replaces them.
    manager_.Responde("/ManagerAPIWeb/nfe/modo", "OK|Modo alterado");
    manager_.Responde("/ManagerAPIWeb/nfe/status",
                      "AMBIENTE=Produção|MODOATUAL=Normal;SCAN=xxxxDesativado|NORMAL=yyyyAtivo|[Estatística]");
    PaginaNFe(502);
    // Joins code and description into one text, so one comparison covers both. The caption matters
    // as well as the index: index 2 gives "6 SVC-AN" or "7 SVC-RS" depending on the text passed.
    const auto forma = [](int indice, const char* texto) {
        return [indice, texto] {
            const korva::edoc::TFormaEmissao f = korva::edoc::FormaEmissaoNFe(indice, QString::fromUtf8(texto));
            return QString::number(f.codigo) + QLatin1Char(' ') + f.descricao;
        };
    };
    // The first rows call rules without touching the window. From the change to contingency on,
    // order counts: the row after it reads the three log lines that change wrote, so no other row
    // that logs may come between or before them.
    Confere({
        {"lista de modos", [] { return korva::edoc::ModosEmissaoNFe(QStringLiteral("SVC-AN")).join(u'|'); },
         QStringLiteral("Normal|FS-DA|SVC-AN|EPEC")},
        {"forma FS-DA", forma(1, "FS-DA"), QStringLiteral("5 FS-DA")},
        {"forma SVC-AN", forma(2, "SVC-AN"), QStringLiteral("6 SVC-AN")},
        {"forma SVC-RS", forma(2, "SVC-RS"), QStringLiteral("7 SVC-RS")},
        {"forma EPEC", forma(3, "EPEC"), QStringLiteral("4 EPEC")},
        {"forma Normal", forma(0, "Normal"), QStringLiteral("1 Normal")},
        {"nome FS-DA no serviço", [] { return korva::edoc::NomeServicoModo(QStringLiteral("FS-DA")); },
         QStringLiteral("FSDA")},
        {"nome SVC-AN no serviço", [] { return korva::edoc::NomeServicoModo(QStringLiteral("SVC-AN")); },
         QStringLiteral("SVCAN")},
        {"nome SVC-RS no serviço", [] { return korva::edoc::NomeServicoModo(QStringLiteral("SVC-RS")); },
         QStringLiteral("SVCRS")},
        {"motivos A; ;B;", [] { return korva::edoc::MotivosContingencia(QStringLiteral("A; ;B;")).join(u'|'); },
         QStringLiteral("A|B")},
        {"troca para contingência", [&] { return Caixa([&] { j.alterarModoNFe(QStringLiteral("FS-DA")); }); },
         QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da "
                        "Contingência.")},
        {"passos da troca", [&] { return LinhasDoLog().join(u'|'); },
         QStringLiteral("Solicitando alteração de modo ...|recuperando retorno ...|Modo alterado")},
        {"troca para normal", [&] { return Caixa([&] { j.alterarModoNFe(QStringLiteral("Normal")); }); },
         QStringLiteral("Modo de Emissão alterado com sucesso para Normal")},
        {"troca recusada",
         [&] {
             // Replaces the accepting reply from here on, so rows that need a successful change
             // must stand above. The reply's second and third fields reach the box joined by a
             // space: "EModo" and "Modo indisponível" give "EModo Modo indisponível".
             manager_.Responde("/ManagerAPIWeb/nfe/modo", "EXCEPTION|EModo|Modo indisponível");
             return Caixa([&] { j.alterarModoNFe(QStringLiteral("EPEC")); });
         },
         QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\rEModo Modo "
                        "indisponível")},
        {"pergunta da troca",
         [&] {
             // Calls the combo's handler directly, as if the list had just been closed on the
             // first entry, and declines the question.
             j.comboModo->setCurrentIndex(0);
             return Caixa([&] { j.comboModoCloseUp(); }, {mrNo});
         },
         QStringLiteral("Deseja realmente mudar o Modo de Transmissão?")},
        {"FS-DA desabilitado",
         [&] {
             // The permission is a plain member of the window, so it can be switched off for this
             // row alone and is switched on again before the row returns.
             j.vPermiteContigenciaFSDA = false;
             // Index 1 is FS-DA in the list loaded for NF-e, the mode whose permission was just
             // withdrawn.
             j.comboModo->setCurrentIndex(1);
             const QString c = Caixa([&] { j.comboModoCloseUp(); });
             j.vPermiteContigenciaFSDA = true;
             return c;
         },
         QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.")},
        {"consulta do status",
         [&] {
             // A reply with an expired certificate in place of the status fields. The notice
             // starts at "certificado vencido", keeps date and time and stops before the dash, so
             // "Aviso:" and "renove" do not reach the panel.
             manager_.Responde("/ManagerAPIWeb/nfe/status", "Aviso: certificado vencido em 01/05/2024 00:00:00 - renove");
             // Earlier rows have written to the log; clearing it leaves just the line of this
             // query to compare.
             j.RichProgresso->clear();
             j.btnAtualizaStatus->setEnabled(true);
             j.consultarStatusServicoNFe();
             return LinhasDoLog().join(u'|') + QLatin1Char('|') + j.MemoMensagemFalhaComunicacao->toPlainText();
         },
         QStringLiteral("Consultando Status do Serviço...|\n\nAtenção! certificado vencido em 01/05/2024 00:00:00 ")},
    });
}

// The refusals of the NF-e selection: the send and resolve checks through
// the window, the other actions' checks as their rules give them.
TEST_F(MensagensJanelaTest, ChecagensDaSelecao)
{
    TF_eDoc& j = *janela_;
    // Shared by several rows, with its trailing space, which belongs to the expected text.
    const QString selecione = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    // Opens the page on an invoice, selects it and checks it for an operation, "E" for sending and
    // "R" for resolving. id and operacao are captured by value because the row runs after this
    // outer lambda has ended. The boxes are joined, so an unexpected second warning also fails the
    // row.
    const auto valida = [&](int id, const char* operacao) {
        return [&, id, operacao] {
            PaginaNFe(id);
            j.selecionarNFe();
            return Caixas([&] { j.validarSelecaoNFe(QString::fromLatin1(operacao)); }).join(u'|');
        };
    };
    // An authorised note that could be cancelled but for its return occurrence. The rule leaves it
    // out with an information text, its number padded to eight digits as [00000077], and with
    // nothing left to cancel it also gives the "select a note" warning.
    NotaSelecionada bo = Nota("77", "A");
    bo.ocorrenciaDevolucao = true;
    using korva::edoc::PaginaSelecao;
    // The first three rows go through the window, the rest call the rules on notes built in
    // memory. In SelecaoCancelamento the 1 is the current emission form, which is why a note of
    // form 3 is refused; of the two flags after it, the first true brings the SIGSIF refusal and
    // the second the one about the collection slip.
    Confere({
        {"envio fora de digitação", valida(502, "E"),
         QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha "
                        "NFe em Processamento.")},
        {"resolve fora de processamento", valida(501, "R"),
         QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso "
                        "tenha NFe em Digitação.")},
        {"nada selecionado, em contingência sem motivo",
         [&] {
             PaginaNFe(502);
             // Closing the query after the page has loaded leaves selecionarNFe() without an
             // invoice to pick, while the mode list stays filled.
             j.Q_NFe.Close();
             j.selecionarNFe();
             // Contingency chosen (index 1, FS-DA) with no reason (index -1). Together with the
             // empty selection this brings two warnings from one check, in the order the expected
             // text joins them.
             j.comboModo->setCurrentIndex(1);
             j.ComboBoxMotivoContingencia->setCurrentIndex(-1);
             const QString c = Caixas([&] { j.validarSelecaoNFe(QStringLiteral("E")); }).join(u'|');
             // Returns to Normal, so the contingency does not carry over into later rows.
             j.comboModo->setCurrentIndex(0);
             return c;
         },
         selecione + QStringLiteral("|Atenção! Informe o motivo da Contingência para prosseguir! ")},
        {"cancelamento de não autorizadas",
         [] { return korva::edoc::SelecaoCancelamento({Nota("10", "A"), Nota("11", "D"), Nota("12", "P")}, 1, false,
                                                      false).aviso; },
         QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 11,12 pois somente é permitido o cancelamento de "
                        "notas fiscais Autorizadas! ")},
        {"cancelamento com ocorrência de devolução",
         [&] {
             // The result has two parts: a list of information texts and one warning. Both are
             // compared, separated by "|".
             const auto r = korva::edoc::SelecaoCancelamento({bo}, 1, false, false);
             return r.informacoes.join(u'|') + QLatin1Char('|') + r.aviso;
         },
         QStringLiteral("Nota fiscal [00000077] \rcontem Ocorrencia de Devolução não podendo ser cancelada!|") + selecione},
        {"cancelamento de SCAN",
         [] { return korva::edoc::SelecaoCancelamento({Nota("10", "A", 3)}, 1, false, false).aviso; },
         QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada "
                        "transmitida em Contigência SCAN ")},
        {"cancelamento com apuração SIGSIF fechada",
         [] { return korva::edoc::SelecaoCancelamento({Nota("10", "A")}, 1, true, false).aviso; },
         QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
                        "SIGSIF. Caso seja necessário reabra a apuração.!")},
        {"cancelamento com guia de recolhimento",
         [] { return korva::edoc::SelecaoCancelamento({Nota("10", "A")}, 1, false, true).aviso; },
         QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) "
                        "Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS "
                        "Antes de prosseguir com o cancelamento.")},
        {"cancelamento de CT-e não autorizado",
         [] { return korva::edoc::SelecaoCancelamentoCTe({Nota("5", "A"), Nota("6", "D")}, 1); },
         QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) 6 pois somente é permitido o cancelamento de CTe "
                        "Autorizadas! ")},
        {"cancelamento sem CT-e", [] { return korva::edoc::SelecaoCancelamentoCTe({}, 1); },
         QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ")},
        {"cancelamento de CT-e em SCAN", [] { return korva::edoc::SelecaoCancelamentoCTe({Nota("8", "A", 3)}, 1); },
         QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada "
                        "transmitida em Contigência SCAN ")},
        {"e-mail de nota em digitação",
         [] { return korva::edoc::SelecaoReenviarEmail({Nota("1", "A"), Nota("2", "D"), Nota("3", "P")}); },
         QStringLiteral("Para a(s) nota(s) 2,3 selecionada(s) não é permitido envio de email! Somente é permitido "
                        "enviar e-mail de notas fiscais Autorizadas ou Canceladas! ")},
        {"e-mail sem nota", [] { return korva::edoc::SelecaoReenviarEmail({}); }, selecione},
        {"documentos de nota em digitação normal", [] { return korva::edoc::SelecaoAutorizada({Nota("4", "D")}); },
         QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 4 pois somente é permitido a "
                        "impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ")},
        {"documentos sem nota", [] { return korva::edoc::SelecaoAutorizada({}); }, selecione},
        {"desfazer sem MDF-e", [] { return korva::edoc::SelecaoFaturamento({}, PaginaSelecao::MDFe); },
         QStringLiteral("Selecione um MDFe para processeguir!")},
        {"desfazer sem CT-e", [] { return korva::edoc::SelecaoFaturamento({}, PaginaSelecao::CTe); },
         QStringLiteral("Selecione um CTe para prosseguir!")},
        {"desfazer sem nota", [] { return korva::edoc::SelecaoFaturamento({}, PaginaSelecao::NFe); },
         QStringLiteral("Selecione uma nota para prosseguir!")},
        {"desfazer MDF-e autorizado", [] { return korva::edoc::SelecaoFaturamento({Nota("1", "A")}, PaginaSelecao::MDFe); },
         QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")},
        {"desfazer CT-e autorizado", [] { return korva::edoc::SelecaoFaturamento({Nota("1", "A")}, PaginaSelecao::CTe); },
         QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")},
        {"desfazer nota autorizada", [] { return korva::edoc::SelecaoFaturamento({Nota("1", "A")}, PaginaSelecao::NFe); },
         QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!")},
        {"observações sem nota", [] { return korva::edoc::SelecaoObservacoes({}); },
         QStringLiteral("Selecione uma nota para prosseguir!")},
        {"observações de autorizada", [] { return korva::edoc::SelecaoObservacoes({Nota("1", "A")}); },
         QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!")},
    });
}

// Fifty-one marked invoices are refused before their situations are read.
TEST_F(MensagensJanelaTest, EnvioDeMaisDeCinquenta)
{
    // All of these invoices are in typing, the situation that may be sent, so their number is the
    // one reason left for a refusal: 51 against a limit of 50.
    Romaneio(51);
    ScriptedDialogs dialogos;
    QStringList caixas;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        // The selection is made inside the modal window, and the boxes seen so far are dropped
        // next, so the list read below belongs to the check alone.
        j.selecionarNFe();
        dialogos->ClearShown();
        // The return value matters as much as the box: false is what tells the caller not to go on
        // with sending.
        EXPECT_FALSE(j.validarSelecaoNFe(QStringLiteral("E")));
        caixas = dialogos->Texts();
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
    // Compares the whole list, so a second box, for instance one about the situation of the notes,
    // would fail the test too.
    EXPECT_EQ(caixas, QStringList{QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s")});
}

// The cancellation facade's questions and the mark that puts a CT-e in processing.
TEST_F(MensagensJanelaTest, FachadaDoCancelamento)
{
    namespace regras = korva::edoc::cancelamento;
    // Inserted before the table begins, because one of the rows makes work on korva_fis.cte fail
    // and the CT-e has to exist by then.
    Executa("INSERT INTO korva_fis.cte (id_cte, codigo_empresa, situacao) VALUES (901, 1, 'A')");
    // In the last row the XML has an opening tag and no closing one: from
    // "123456789<procCancNFe>sem fim" just the tag comes back, without the nine digits before it
    // or the text after it.
    Confere({
        {"pergunta MDF-e", [] { return regras::PerguntaCancelamentoMDFe(); },
         QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?")},
        {"pergunta CT-e", [] { return regras::PerguntaCancelamentoCTe(); },
         QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?")},
        {"pergunta NF-e",
         [&] {
             // cancelarFacade() is not told which document it is for, so the NF-e page is brought
             // to the front first. Declining the question means this row goes no further than its
             // text.
             PaginaNFe(502);
             return Caixa([&] { janela_->cancelarFacade(); }, {mrNo});
         },
         QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")},
        {"CT-e em processamento recusado",
         [&] {
             // The failure is bound to this variable and ends with the row. It must be declared
             // before the call whose error is wanted.
             korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte"));
             // Keeps the part before the first carriage return, the window's own words; what
             // follows comes from the underlying failure and is not part of the text checked here.
             return Erro([&] { janela_->setarSituacaoCTeProcessamento(901); }).section(u'\r', 0, 0);
         },
         QStringLiteral("Problemas ao setar a CTe em processamento")},
        {"recorte do XML de cancelamento sem a marca",
         [] { return regras::XmlCancelamentoDestinatario(QStringLiteral("123456789<procCancNFe>sem fim")); },
         QStringLiteral("<procCancNFe>")},
    });
}

// The contingency alert and the stand-by timer's refresh.
TEST_F(MensagensJanelaTest, IndicadoresDeContingencia)
{
    // Makes invoice 502 a pending contingency document: in processing, with emission form 4, which
    // is EPEC. The page is opened after the update so that it reads these values, and the alert is
    // expected to count 1.
    Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 4 WHERE id_nota_fiscal = 502");
    PaginaNFe(502);
    // The window itself is in Normal mode, so the alert comes from the stored document and not
    // from the mode chosen.
    janela_->comboModo->setCurrentIndex(0);
    Confere({
        {"alerta", [&] {
             // Calls the timer's handler directly, so the test neither waits for an interval nor
             // depends on timing.
             janela_->TimerStandByTimer();
             return janela_->lblTextoDocumentosPendentes->text();
         },
         QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)")},
    });
}

// The status of the CT-e and NFS-e pages, the manager's mode at start-up
// and the warning panel.
TEST_F(MensagensJanelaTest, StatusModosEAvisos)
{
    TF_eDoc& j = *janela_;
    // Set for the CT-e addresses only. The rows call the CT-e methods directly while the NF-e page
    // stays in front.
    manager_.Responde("/ManagerAPIWeb/cte/modo", "OK|Modo CT-e alterado");
    manager_.Responde("/ManagerAPIWeb/cte/status",
                      "AMBIENTE=Homologação|MODOATUAL=Normal;SCAN=xxxxDesativado|NORMAL=yyyyAtivo|[Estatística]");
    PaginaNFe(502);
    Confere({
        {"lista do CT-e",
         [&] {
             // Replaces the NF-e modes that PaginaNFe() left in the combo; the two lists share
             // their first two entries and differ after that.
             j.carregarModosCTe();
             QStringList itens;
             for (int i = 0; i < j.comboModo->count(); ++i)
                 itens << j.comboModo->itemText(i);
             return itens.join(u'|');
         },
         QStringLiteral("Normal|FS-DA|SVC-RS|SVC-SP")},
        {"FS-DA desabilitado na lista",
         [&] {
             // The suffix is added while the list is being filled, so the flag has to be off
             // before the reload. Switching it on again does not change the entries already there;
             // the next row reloads the list.
             j.vPermiteContigenciaFSDA = false;
             j.carregarModosCTe();
             j.vPermiteContigenciaFSDA = true;
             return j.comboModo->itemText(1);
         },
         QStringLiteral("FS-DA (Desabilitado)")},
        {"CT-e para contingência",
         [&] {
             // Needed to drop the "(Desabilitado)" caption the row before left, so that index 1 is
             // plain FS-DA again.
             j.carregarModosCTe();
             j.comboModo->setCurrentIndex(1);
             return Caixa([&] { j.alterarModoCTe(QStringLiteral("FS-DA")); });
         },
         QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da "
                        "Contingência.")},
        {"CT-e para normal",
         [&] {
             j.comboModo->setCurrentIndex(0);
             // The button is enabled by hand so that the row does not depend on how earlier ones
             // left it. The row below then expects lblAmbiente to read "Homologação", as in the
             // status reply set at the top, so it has to stay after this change.
             j.btnAtualizaStatus->setEnabled(true);
             return Caixa([&] { j.alterarModoCTe(QStringLiteral("Normal")); });
         },
         QStringLiteral("Modo de Emissão alterado com sucesso para Normal")},
        {"ambiente do CT-e", [&] { return j.lblAmbiente->text(); }, QStringLiteral("Homologação")},
        {"CT-e recusado",
         [&] {
             // From here on a change of the CT-e mode is refused, so the two accepted changes must
             // come first.
             manager_.Responde("/ManagerAPIWeb/cte/modo", "EXCEPTION|EModo|Sem SVC-SP");
             return Caixa([&] { j.alterarModoCTe(QStringLiteral("SVC-SP")); });
         },
         QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\rEModo Sem "
                        "SVC-SP")},
        {"NFS-e", [&] {
             // This test sets no reply for NFS-e. The labels must move away from the CT-e values
             // of earlier rows: the environment from "Homologação" to "Produção", the other two to
             // a dash.
             j.carregarModosNFSe();
             j.btnAtualizaStatus->setEnabled(true);
             j.consultarStatusServicoNFSe();
             return j.lblAmbiente->text() + QLatin1Char('|') + j.lblSefaz->text() + QLatin1Char('|') + j.lblScan->text()
                    + QLatin1Char('|') + j.comboModo->itemText(0);
         },
         QStringLiteral("Produção|-|-|Normal")},
        {"certificado vencido",
         [] {
             // The upper-case counterpart of the notice in the NF-e test: the words are found in
             // either case and quoted as received. The cut falls before the dash, so the trailing
             // space stays. An empty optional would turn into an empty text and fail the row.
             return korva::edoc::CertificadoVencido(
                        QStringLiteral("Erro: CERTIFICADO VENCIDO EM 01/05/2024 00:00:00 - renove o certificado agora"))
                 .value_or(QString());
         },
         QStringLiteral("Atenção! CERTIFICADO VENCIDO EM 01/05/2024 00:00:00 ")},
        {"aviso curto",
         [] {
             // 99 characters is the longest text still treated as short. The first four characters
             // of the result are the two line breaks put in front of it; then come font size 12, N
             // for bold and C for centred.
             const auto a = korva::edoc::FormataAviso(QString(99, u'x'));
             return a.texto.left(4) + QString::number(a.tamanhoFonte) + (a.negrito ? u'N' : u'-')
                    + (a.centralizado ? u'C' : u'-');
         },
         QStringLiteral("\r\n\r\n12NC")},
        {"aviso longo",
         [] {
             // One character more and the text counts as long: its size stays 100, so nothing was
             // put in front, and it is shown in size 8, neither bold nor centred.
             const auto a = korva::edoc::FormataAviso(QString(100, u'x'));
             return QString::number(a.texto.size()) + QLatin1Char(' ') + QString::number(a.tamanhoFonte)
                    + (a.negrito ? u'N' : u'-') + (a.centralizado ? u'C' : u'-');
         },
         QStringLiteral("100 8--")},
    });
}

// The certificate notice by the days left.
TEST_F(MensagensJanelaTest, AvisoDoCertificado)
{
    TF_eDoc& j = *janela_;
    PaginaNFe(502);
    // Runs the check on a given reply and returns the text from wherever it was shown: the label
    // if it holds something, otherwise the first box. A row that expects a box therefore also
    // needs the check to leave the label empty, whatever the row before it wrote there.
    const auto aviso = [&](const char* resposta) {
        return [&, resposta] {
            manager_.Responde("/ManagerAPIWeb/nfe/modo", resposta);
            const QString c = Caixa([&] { j.VerificaVencimentoCertificado(QStringLiteral("nfe")); },
                                    {}, 0);
            return j.lblInfoCertificado->text().isEmpty() ? c : j.lblInfoCertificado->text();
        };
    };
    // The expected texts take 10/05/2024 as today. Up to 28/06/2024 there are 21 days left in May
    // plus 28 in June, hence 49. Calendar days decide, not hours: 23:00 of the same day is still
    // "Hoje", and 23:59:59 of the day before has already expired.
    Confere({
        {"sem data", aviso(""), QStringLiteral("Data de Validade do Certificado não encontrada!")},
        {"49 dias", aviso("28/06/2024 10:00:00"), QStringLiteral("Faltam 49 Dia(s) para vencer o Certificado Digital!")},
        {"hoje", aviso("10/05/2024 23:00:00"), QStringLiteral("O Certificado Digital Vence Hoje!")},
        {"expirado", aviso("09/05/2024 23:59:59"), QStringLiteral("O Certificado Digital expirou!")},
        {"falha", aviso("EXCEPTION|ECert|Certificado não cadastrado"),
         QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager "
                        "eDoc!\rECert Certificado não cadastrado")},
    });
}

// The look-ups' texts: the billing date, the CT-e's mode and the CT-e's
// recipients without a billing e-mail.
TEST_F(MensagensJanelaTest, ConsultasEChecagens)
{
    TF_eDoc& j = *janela_;
    PaginaNFe(502);
    // Feeds the billing date rule with whether the date exists, its situation, the date chosen and
    // the date of the note. Captured by value, since the row runs after this lambda has returned;
    // the arguments are string literals, so the copied pointers stay valid.
    const auto data = [](bool existe, const char* situacao, const char* faturamento, const char* nota) {
        return [=] {
            // The rule reports a refusal by throwing and gives no value back. Its message becomes
            // the row's text, and "(aceita)" marks the case in which it let the note pass.
            try {
                korva::edoc::RegraDataFaturamento(existe, QString::fromLatin1(situacao), QString::fromLatin1(faturamento),
                                                  QString::fromLatin1(nota));
            } catch (const platform::Exception& e) {
                return e.Message();
            }
            return QStringLiteral("(aceita)");
        };
    };
    // Gives the mode query a configuration reply and returns the mode together with the
    // environment label. One row writes "modooperacao" in lower case, so the key has to be found
    // regardless of case. FSDA is reported as CONTINGENCIA, with Ambiente 2 shown as "Homologação"
    // and 1 as "Produção".
    const auto modoCTe = [&](const char* resposta) {
        return [&, resposta] {
            manager_.Responde("/ManagerAPIWeb/cte/modo?getconfig", resposta);
            QString modo;
            j.retornaModoCTe(modo);
            return modo + QLatin1Char('|') + j.lblAmbiente->text();
        };
    };
    // The date rows follow the rule's cases: a date not opened, a closed one, then an open one
    // with the note a day before, a day after and on the same day. The two mismatches have
    // different texts, so 09/05 and 11/05 against 10/05 are both needed.
    Confere({
        {"data não aberta", data(false, "", "10/05/2024", "10/05/2024"),
         QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ")},
        {"data fechada", data(true, "F", "10/05/2024", "10/05/2024"),
         QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
        {"nota anterior", data(true, "A", "10/05/2024", "09/05/2024"),
         QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida "
                        "na tela principal! (Data Saída Nota: 09/05/2024 Data de Faturamento: 10/05/2024)")},
        {"nota posterior", data(true, "A", "10/05/2024", "11/05/2024"),
         QStringLiteral("A Data Movimento 11/05/2024 maior que a Data do Faturamento 10/05/2024")},
        {"mesma data", data(true, "A", "10/05/2024", "10/05/2024"), QStringLiteral("(aceita)")},
        {"CT-e em FS-DA de homologação", modoCTe("modooperacao=FSDA\r\nAmbiente=2\r\n"),
         QStringLiteral("CONTINGENCIA|Homologação")},
        {"CT-e em FS-DA de produção", modoCTe("ModoOperacao=FSDA\r\nAmbiente=1\r\n"),
         QStringLiteral("CONTINGENCIA|Produção")},
        {"CT-e normal", modoCTe("ModoOperacao=NORMAL\r\nAmbiente=2\r\n"), QStringLiteral("NORMAL|Produção")},
        {"CT-e sem e-mail de faturamento",
         [&] {
             // Prepares CT-e 902 with payer 9101, whose sole billing address is a single space: a
             // row exists, but it must count as having no e-mail. The entity is inserted or
             // renamed and its old addresses are removed, so the result does not depend on what
             // was there before.
             Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (9101, 'Tomador Sem Email')
    ON CONFLICT (id_entidade) DO UPDATE SET nome = EXCLUDED.nome;
DELETE FROM korva_ven.entidade_email WHERE id_entidade = 9101;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail) VALUES (9101, 9101, ' ', 'FA');
INSERT INTO korva_fis.cte (id_cte, codigo_empresa, situacao, tomador_papel, tomador_id_entidade)
VALUES (902, 1, 'D', 4, 9101);
)SQL"));
             // Clears what earlier rows logged, so that the three lines about the payer are the
             // whole log.
             j.RichProgresso->clear();
             QStringList texto;
             // Adds to the list passed in and logs along the way. Even without an address the
             // "emaildestinatario=" line is written, with nothing after the equals sign, and both
             // results are compared in one text.
             j.adicionarEmailDestinatarioCTe(texto, 902);
             return LinhasDoLog().join(u'|') + QLatin1Char('|') + texto.join(u'|');
         },
         QStringLiteral("Email não enviado ao Tomador|Informe o email do tipo Faturamento no cadastro de Entidade - Aba "
                        "\"Email\"|Tomador: 9101 - Tomador Sem Email|emaildestinatario=")},
    });
}

// The small operations: the EPEC control without an interval, the
// commitment term without its template, the access key's menu.
TEST_F(MensagensJanelaTest, PequenasOperacoes)
{
    TF_eDoc& j = *janela_;
    // One page setup serves the whole table; the copied key at the end belongs to this invoice,
    // 502.
    PaginaNFe(502);
    Confere({
        {"EPEC sem intervalo",
         [&] {
             // Zero is the value that counts as not configured.
             Executa("UPDATE korva_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 1");
             // Closed so that the parameters are read again after the update, instead of from rows
             // fetched while the page was being set up.
             j.Q_Parametros.Close();
             return Caixa([&] { j.HabilitarControleContingenciaEPEC(true); });
         },
         QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por "
                        "favor Verique!")},
        {"termo sem modelo",
         [&] {
             // Closed for the same reason as the NF-e parameters above: the click then has to work
             // from freshly read sales parameters.
             j.Q_ParametrosVendas.Close();
             return Caixa([&] { j.btnTermoCompromissoClick(); });
         },
         QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
                        "Comerciais aba Faturamento. Verifique!")},
        {"menu da chave", [&] { return j.CopiarChaveAcesso1->text(); }, QStringLiteral("Copiar Chave Acesso")},
        {"chave copiada",
         [&] {
             // Uses its own script instead of Caixa(), because the result is on the clipboard and
             // not in a box, and it has to be read while the script is still alive.
             ScriptedDialogs dialogos;
             // Calls the menu entry's handler directly. The key must arrive as its 44 digits
             // alone, without spaces or separators.
             j.CopiarChaveAcesso1Click();
             return dialogos->ClipboardText();
         },
         QStringLiteral("35240599888777000166550010000010021000010020")},
    });
}

}  // namespace
