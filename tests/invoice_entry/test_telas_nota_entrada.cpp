// The incoming-invoice detail opened one invoice after another from the same
// list: what one invoice locks never carries to the next, and the locks and
// buttons the category, the items, the bulletins and the workflow ask for.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/invoice_entry/AbaFinanceiroNotaEntrada.h"
#include "src/invoice_entry/ConsultaSefazChave.h"
#include "src/invoice_entry/FechamentoNotaEntrada.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The checks run inside the callback given to Altera or AnswerModal, while the detail is open;
// what must hold after closing is checked after the call. A callback that leaves an edit pending
// makes the window ask about saving, so it ends by queuing the answer or by cancelling the edit.
class TelasNotaEntradaTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        // The two categories differ in two columns: 20 has obrigatorio_titulo_pagar = 2 and no
        // contract, 21 has 0 there and contrato_despesa = 1. The tests also use categories 1 and
        // 2, which are not created here.
        Executa("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao, "
                "imprime_nota_devolucao, nota_complemento, utiliza_permissao_usuario, atualiza_estoque_entrada, "
                "obrigatorio_titulo_pagar, contrato_despesa) VALUES "
                "(20, 'Sem títulos à mão', 1, 0, 0, 0, 0, 'S', 2, 0), (21, 'Contrato de despesa', 1, 0, 0, 0, 0, 'S', 0, 1)");
    }

    // Takes the SET list as raw SQL, so one call can change several columns and text needs its own
    // quotes, as in "situacao = 'O'". The list must hold no %1 marker: the second arg() would fill
    // that one with the key instead of %2. It writes to the table directly, so call it before the
    // invoice is opened.
    void Atualiza(qint64 chave, const QString& atribuicoes)
    {
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1 WHERE sequencial_nota_entrada = %2")
                    .arg(atribuicoes)
                    .arg(chave));
    }

    // Looks in the list's dataset, which the detail edits too, so a value set here reaches the
    // open window. Each call goes through Lista(), so the lookup still works after a test has
    // replaced the list; a Field pointer kept from the old list does not.
    platform::db::Field* Campo(const char* nome) { return Lista().Q_Nota_Entrada.FieldByName(QLatin1String(nome)); }

    // For a window, focusWidget() is the child that has the focus or would get it on activation,
    // so the answer does not depend on the window being the active one. "(nenhum)" avoids a null
    // dereference and reads clearly in a failure message.
    static QString Foco(const QWidget& janela)
    {
        return janela.focusWidget() ? janela.focusWidget()->objectName() : QStringLiteral("(nenhum)");
    }
};

}  // namespace

TEST_F(TelasNotaEntradaTest, NotaEmAnaliseNaoTravaANotaAbertaDepoisDelaNaMesmaLista)
{
    GravaNota(1);
    GravaNota(2);
    // Only invoice 1 gets situation 'O'. Invoice 2 is opened right after it and shows whether a
    // lock was left behind.
    Atualiza(1, "situacao = 'O'");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The lock is partial: saving and the cost tab are blocked, but the items, the conference
        // and the purchase divergences can still be opened.
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.Controle("TabSheetCusto")->isEnabled());
        EXPECT_TRUE(d.Controle("TabSheetItens")->isEnabled());
        EXPECT_TRUE(d.Controle("TabSheetConferencia")->isEnabled());
        EXPECT_TRUE(d.Controle("tsDivergenciasCompra")->isEnabled());
    });
    Altera(dialogos, 2, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_TRUE(d.b_conferir_nota->isEnabled());
        EXPECT_TRUE(d.Controle("pnTopoEsquerdo")->isEnabled());
        EXPECT_TRUE(d.Controle("GroupBox1")->isEnabled());
        // Walks every page of both tab controls instead of naming them, so a lock left on a page
        // added later fails here too. The object name in the message tells which page it was.
        for (QTabWidget* abas : {d.PageControl1, d.PageControl2})
            for (int i = 0; i < abas->count(); ++i)
                EXPECT_TRUE(abas->widget(i)->isEnabled()) << abas->widget(i)->objectName().toStdString();
    });
}

TEST_F(TelasNotaEntradaTest, BotoesDeTitulosSeguemACategoriaEOContrato)
{
    // The last three members are the expected enabled state of the add, modify and delete buttons.
    struct Caso {
        const char* nome;
        int categoria;
        bool comTitulo;
        bool adiciona, modifica, exclui;
    };
    // Category 20 blocks the three buttons even when a title exists, so the lock comes from the
    // category and not from an empty list. A contract allows one thing, changing a title it
    // already has. The common category, without a title, allows just adding.
    const Caso casos[] = {
        {"categoria sem títulos à mão", 20, false, false, false, false},
        {"categoria sem títulos à mão, com título", 20, true, false, false, false},
        {"contrato sem título", 21, false, false, false, false},
        {"contrato com título", 21, true, false, true, false},
        // Without a title only "Adiciona" has anything to act on.
        {"categoria comum", 1, false, true, false, false},
    };
    // Everything is stored before the first window opens. Keys follow the order of the table, and
    // the second loop starts again at 1 and counts the same way, so both loops must walk the cases
    // in the same order.
    qint64 chave = 1;
    for (const Caso& c : casos) {
        GravaNota(chave);
        Atualiza(chave, QStringLiteral("sequencial_categoria_entrada = %1").arg(c.categoria));
        // The title takes the number 7700 plus the invoice key, which keeps the numbers apart: the
        // second case gets 7702 and the fourth 7704.
        if (c.comTitulo)
            Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                                   "codigo_fornecedor, origem, valor, sequencial_nota_entrada) VALUES (%1, 1, 100, 'M', 10, %2)")
                        .arg(7700 + chave)
                        .arg(chave));
        ++chave;
    }
    chave = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs dialogos;
        Altera(dialogos, chave++, [&c](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetCusto"));
            EXPECT_EQ(d.AbaFinanceiro->b_add_vencimento->isEnabled(), c.adiciona);
            EXPECT_EQ(d.AbaFinanceiro->b_modifica_vencimento->isEnabled(), c.modifica);
            EXPECT_EQ(d.AbaFinanceiro->b_exclui_vencimento->isEnabled(), c.exclui);
        });
    }
}

TEST_F(TelasNotaEntradaTest, AprovacaoPendenteTravaAJanelaAoAbrirESoEla)
{
    Executa("UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1 WHERE codigo_empresa = 1");
    GravaNota(1);
    GravaNota(2);
    // Both invoices have situation 'D', so the situation alone cannot explain a difference between
    // the two windows.
    Atualiza(1, "situacao = 'D'");
    Atualiza(2, "situacao = 'D'");
    // This pending row, 'P', is the one thing that sets invoice 1 apart from invoice 2.
    Executa("INSERT INTO korva_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, "
            "sequencial_nota_entrada, situacao) VALUES (1, 1, 'P')");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.FecharNota1->isEnabled());
        EXPECT_FALSE(d.BaixarDivergncias1->isEnabled());
        // Reopening the divergences is the way out of the lock, so its menu item and its button
        // must stay enabled while the other commands are held. The save button is not part of this
        // lock either.
        EXPECT_TRUE(d.ReabrirDivergncias1->isEnabled());
        EXPECT_TRUE(d.Controle("b_reabrir")->isEnabled());
        EXPECT_FALSE(d.b_conferir_nota->isEnabled());
        EXPECT_FALSE(d.Controle("DBEdit7")->isEnabled());
        EXPECT_TRUE(d.B_Grava->isEnabled());
        // The tabs' commands are held too.
        for (const char* botao : {"b_add_item", "b_add_ordem"})
            EXPECT_FALSE(d.Controle(botao)->isEnabled()) << botao;
        EXPECT_FALSE(d.AbaFinanceiro->b_add_vencimento->isEnabled());
        // The question comes while the window closes, after this callback has returned, so its
        // answer is queued beforehand.
        dialogos->Answer(mrYes);  // "Deseja realmente sair?"
    });
    // The mirror image: with no approval pending, closing the invoice is offered, reopening is
    // not, and the fields and item buttons that invoice 1 held are free again.
    Altera(dialogos, 2, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.FecharNota1->isEnabled());
        EXPECT_FALSE(d.ReabrirDivergncias1->isEnabled());
        EXPECT_TRUE(d.b_conferir_nota->isEnabled());
        EXPECT_TRUE(d.Controle("DBEdit7")->isEnabled());
        for (const char* botao : {"b_add_item", "b_add_ordem"})
            EXPECT_TRUE(d.Controle(botao)->isEnabled()) << botao;
        dialogos->Answer(mrYes);  // "Deseja realmente sair?"
    });
}

TEST_F(TelasNotaEntradaTest, DescontoDaNotaTravadoQuandoOsItensTemDesconto)
{
    GravaNota(1);
    GravaNota(2);
    // Both invoices have an item, with a discount of 5 on one and 0 on the other. The lock must
    // come from the discount and not from the mere presence of items.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_desconto_item) "
            "VALUES (11, 1, 5), (21, 2, 0)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) { EXPECT_FALSE(d.Controle("DBEdit8")->isEnabled()); });
    Altera(dialogos, 2, [](TF_Nota_Entrada_Detalhe_Novo& d) { EXPECT_TRUE(d.Controle("DBEdit8")->isEnabled()); });
}

TEST_F(TelasNotaEntradaTest, BoletinsVinculadosTravamDatasEValorProdutos)
{
    // Category 2 is made to ask for a bulletin and both invoices get that category, so what
    // separates them is the bulletin linked to invoice 1 further down.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1, imprime_nota_devolucao = 1 "
            "WHERE sequencial_categoria_entrada = 2;"
            "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_cliente) "
            "VALUES (5, 5005, 10, 200);");
    for (const qint64 chave : {1, 2}) {
        // The products total starts at 100, so the test can tell a value that was kept from one
        // that was reset.
        GravaNota(chave, "codigo_cliente, total_produtos", "200, 100");
        Atualiza(chave, "sequencial_categoria_entrada = 2");
    }
    Executa("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, codigo_empresa, codigo_cliente, "
            "sequencial_pedido, operacao, nota_entrada, sequencial_nota_entrada) VALUES (1, DATE '2026-02-20', 1, 200, 10, "
            "'I', 1, 1)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* entrada = d.Controle<DBDateEdit>("DBDateEdit1");
        auto* emissao = d.Controle<DBDateEdit>("dbDataEmissao");
        // The enter handlers are called directly instead of moving the focus. The two kinds of
        // field refuse in different ways: the dates turn read-only and the call returns, while the
        // products value aborts.
        entrada->OnEnter();
        emissao->OnEnter();
        EXPECT_TRUE(entrada->ReadOnly());
        EXPECT_TRUE(emissao->ReadOnly());
        EXPECT_THROW(d.Controle<DBEdit>("DBEdit7")->OnEnter(), platform::EAbort);
        // The abort must come before the reset that entering this field normally does, as invoice
        // 2 shows below. The total is still 100.
        EXPECT_EQ(Campo("TOTAL_PRODUTOS")->AsDecimal(), platform::Decimal::Parse(u"100"));
        // Compares the whole list, so the three refusals must come once each, in the order the
        // fields were entered, with nothing else in between.
        EXPECT_EQ(dialogos->Texts(),
                  (QStringList{"Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na "
                               "Nota de Entrada ",
                               "Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na "
                               "Nota de Entrada ",
                               "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na "
                               "Nota de Entrada "}));
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
    });
    // A second script, so that the empty text list checked below speaks for invoice 2 alone and
    // does not hold the three refusals of invoice 1.
    ScriptedDialogs semBoletim;
    Altera(semBoletim, 2, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* entrada = d.Controle<DBDateEdit>("DBDateEdit1");
        entrada->OnEnter();
        EXPECT_FALSE(entrada->ReadOnly());
        // Without a bulletin, entering the field resets the total from 100 to zero. That change is
        // also what brings the save question on closing.
        d.Controle<DBEdit>("DBEdit7")->OnEnter();
        EXPECT_TRUE(Campo("TOTAL_PRODUTOS")->AsDecimal().IsZero());
        EXPECT_TRUE(semBoletim->Texts().isEmpty());
        semBoletim->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
    });
}

TEST_F(TelasNotaEntradaTest, FornecedorDigitadoPelasCaixasDeDica)
{
    struct Caso {
        const char* dica;
        const char* campo;
        const char* coluna;
        const char* valor;
    };
    // Both rows lead to the same supplier, once by its code and once by its tax number. Each names
    // the hint box, the real field behind it and the column that field edits.
    const Caso casos[] = {
        {"edtCodTransparente", "DBEdit1", "CODIGO_FORNECEDOR", "100"},
        {"edtCNPJTransparente", "DBEdtCNPJPessoa", "CGC_FORNECEDOR", "22333444000190"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dica);
        // Each case gets a list of its own, so the second does not start from the supplier found
        // by the first. The pointer must be set to null after the delete; otherwise Lista() would
        // go on using the destroyed object.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        auto& lista = Lista();
        // The script must be in place before B_NovoClick below, because that call shows the window
        // modally and returns only after it has closed.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            auto* dica = d.Controle(c.dica);
            auto* campo = d.Controle<DBEdit>(c.campo);
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            // Sending the event by hand runs the swap from hint box to real field without waiting
            // for the window system to give the focus.
            QCoreApplication::sendEvent(dica, &entra);
            // isVisibleTo() asks whether the widget would show if the window did, so the result
            // does not depend on the window being on screen.
            EXPECT_FALSE(dica->isVisibleTo(&d));
            EXPECT_TRUE(campo->isVisibleTo(&d));
            Campo(c.coluna)->SetAsString(QString::fromLatin1(c.valor));
            // Leaving the field starts the search. Whichever key was typed, the supplier's code
            // and name must both be filled in.
            campo->OnExit();
            EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 100);
            EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Fazenda Boa Vista");
            // Both fields filled: the hints stay behind.
            EXPECT_FALSE(d.Controle("edtCodTransparente")->isVisibleTo(&d));
            EXPECT_FALSE(d.Controle("edtCNPJTransparente")->isVisibleTo(&d));
            dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
            return mrCancel;
        });
        lista.B_NovoClick();
    }
}

TEST_F(TelasNotaEntradaTest, OrdemEmitidaDepoisDaNotaRecusaAGravacaoNaJanela)
{
    // Order 77 is dated 2026-03-06 and linked to invoice 1. The test counts on GravaNota giving
    // the invoice an earlier issue date.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1 "
            "WHERE sequencial_categoria_entrada = 1;"
            "INSERT INTO korva_mat.ordem_compra VALUES (77, 1, DATE '2026-03-06');"
            "INSERT INTO korva_mat.ordem_compra_entregue VALUES (77, 1)");
    GravaNota(1);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // With these two hooks empty their work stays out of the save, so the exact text list
        // below can hold the order's message alone.
        d.Ganchos.ValidaNota = nullptr;
        d.Ganchos.ConferirNota = nullptr;
        // The edit gives the save something to write, and the query after the window closes looks
        // for this same text.
        Campo("OBSERVACOES")->SetAsString("alterada");
        EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"})
            << dialogos->Texts().join(u'|').toStdString();
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
    });
    // The refused save must not have reached the table: the stored note does not carry "alterada".
    EXPECT_EQ(Valor("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1"), "");
}

TEST_F(TelasNotaEntradaTest, DivergenciasAchadasSemMostrarAbremAConferenciaNaProximaExibicao)
{
    GravaNota(1);
    GravaNota(2);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.PageControl1->currentWidget()->objectName(), "TabSheetItens");
        // Set by hand, as if closing the invoice had found divergences without showing them. The
        // flag must outlive this window, because the next display is the one that acts on it.
        d.Fechamento->encontrouDivergencia = true;
    });
    // The flag applies to whichever invoice is shown next, here invoice 2, and moves it from the
    // usual items tab to the conference.
    Altera(dialogos, 2, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.PageControl1->currentWidget()->objectName(), "TabSheetConferencia");
    });
    // The previous display used the flag up, so this opening starts on the items again. A flag
    // that stayed set would send every later invoice to the conference.
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.PageControl1->currentWidget()->objectName(), "TabSheetItens");
    });
}

TEST_F(TelasNotaEntradaTest, OutraEmpresaConsultaAChaveDeNovo)
{
    // GravaNota takes the extra columns and their values as SQL text, so the key carries its own
    // single quotes.
    GravaNota(1, "chave_acesso_nfe", "'51260311222333000181550010000000011000000019'");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        // ASSERT leaves just this callback, but it does so before the pointer is used below.
        ASSERT_TRUE(d.ConsultaSefaz);
        // A different remembered key makes the field's exit see a new one. If the exit skipped the
        // query, this text would still be there afterwards; instead the invoice's own key takes
        // its place.
        d.ConsultaSefaz->v_ChaveAcessoNfe = QStringLiteral("chave já consultada");
        d.DBEdit5Exit();
        EXPECT_EQ(d.ConsultaSefaz->v_ChaveAcessoNfe, "51260311222333000181550010000000011000000019");
        EXPECT_EQ(d.ErroChaveAcessoSefaz(), "N");
    });
}

TEST_F(TelasNotaEntradaTest, PropriedadeRuralDoParceiroDaNotaGuardada)
{
    // Property 31 belongs to entity 10 and property 32 to entity 12, so a supplier and a client
    // each lead to one of their own.
    Executa("INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) "
            "VALUES (31, 'Fazenda Boa Vista', 10), (32, 'Sítio do cliente', 12)");
    GravaNota(1);                                          // supplier 100, entity 10: a property
    GravaNota(2);                                          // supplier 103: none
    GravaNota(3, "codigo_cliente", "200");                 // a return from client 200: a property
    Atualiza(2, "codigo_fornecedor = 103");
    // With the supplier removed, the client is the partner left on invoice 3, so a visible panel
    // there means that the client was looked up.
    Atualiza(3, "sequencial_categoria_entrada = 2, codigo_fornecedor = NULL");
    ScriptedDialogs dialogos;
    for (const auto& [chave, visivel] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}}) {
        // A structured binding cannot be captured by a lambda in C++17, so the callback takes this
        // copy.
        const bool esperado = visivel;
        Altera(dialogos, chave, [esperado](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Checked on three invoices in a row, shown, hidden, shown: the panel must follow the
            // partner both ways and not keep the state of the invoice before.
            EXPECT_EQ(d.Controle("panel_propriedade")->isVisibleTo(&d), esperado);
            EXPECT_EQ(d.Controle("b_propriedade")->isEnabled(), esperado);
        });
    }
    // F3 in the property code opens the partner's properties; the choice brings its description.
    Altera(dialogos, 1, [&dialogos](TF_Nota_Entrada_Detalhe_Novo& d) {
        QStringList oferecidas;
        // Registered before F3 is sent, because sendEvent() does not return until the search
        // window that the key opens has closed.
        dialogos->AnswerModal([&oferecidas](Form& f) {
            // A cast to a reference throws if another form was opened, so a wrong window cannot
            // pass as an empty search.
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
            for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                oferecidas << pesquisa.Query.FieldByName(QStringLiteral("Código"))->AsString();
            // The loop above leaves the query at its end, so the row has to be located again
            // before it can be chosen. If 31 was not offered, the search is cancelled.
            return pesquisa.Query.Locate(QStringLiteral("Código"), 31) ? mrOk : mrCancel;
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(d.Controle("DBEdit32"), &f3);
        // Property 32 must not be offered: invoice 1 has supplier 100, whose entity is 10, and
        // that property belongs to entity 12.
        EXPECT_EQ(oferecidas, QStringList{"31"});
        EXPECT_EQ(d.CabecalhoNota().FieldByName("ID_PROPRIEDADE_RURAL")->AsInteger(), 31);
        EXPECT_EQ(d.CabecalhoNota().FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), QStringLiteral("Fazenda Boa Vista"));
        // Choosing the property edited the header. Cancelling here leaves nothing pending, so no
        // answer to a save question has to be queued.
        d.CabecalhoNota().Cancel();
    });
}

TEST_F(TelasNotaEntradaTest, FecharComInvoicesQueNaoSomamOTotalPergunta)
{
    // The tables are emptied first because the rows below use fixed keys, and rows left in them
    // would also enter the sums.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET utiliza_invoice = 1 WHERE sequencial_categoria_entrada = 1;"
            "TRUNCATE korva_mat.nota_entrada_invoice, korva_ven.invoice, korva_ven.ordem_venda;"
            "INSERT INTO korva_ven.ordem_venda VALUES (1, 'Exportação Xangai', 1);"
            "INSERT INTO korva_ven.invoice VALUES (1, 'INV-001', 1), (2, 'INV-002', 1);");
    GravaNota(1);  // total 100
    GravaNota(2);
    GravaNota(3);  // no export invoice: nothing to compare
    // The second value is the invoice and the last the amount. Invoice 1 gets 60 against a total
    // of 100, so it must ask; invoice 2 gets 60 + 40 = 100 and must not.
    Executa("INSERT INTO korva_mat.nota_entrada_invoice VALUES (1, 1, 1, 60), (2, 2, 1, 60), (3, 2, 2, 40)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Answering no must stop the close: the call returns and the window is still showing.
        dialogos->Answer(mrNo);
        d.Close();
        EXPECT_TRUE(d.Exibindo());
        EXPECT_EQ(dialogos->Texts(), QStringList{"A soma das despesas por Invoices deverá ser igual ao Valor total da "
                                                 "Nota! Deseja continuar?"});
        dialogos->Answer(mrYes);  // the window's own close asks again
    });
    for (const qint64 chave : {2, 3}) {
        // One script for each invoice, so its text list tells whether that very invoice asked
        // something.
        ScriptedDialogs semPergunta;
        Altera(semPergunta, chave, [](TF_Nota_Entrada_Detalhe_Novo&) {});
        EXPECT_TRUE(semPergunta->Texts().isEmpty()) << chave;
    }
}

TEST_F(TelasNotaEntradaTest, FocoAoAbrirEAoSairDaCategoria)
{
    GravaNota(1);
    GravaNota(2);
    // Invoice 2 gets an item and invoice 1 stays without, for the two openings at the end of the
    // test.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) VALUES (21, 2)");
    ScriptedDialogs dialogos;
    auto& lista = Lista();
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(Foco(d), "DBEdit28");
        // The event sent by hand does not move the focus itself. When Foco() changes after it, the
        // exit handler moved it, and the handler must tell the mouse from the tab key by the
        // reason given here.
        auto sai = [&](Qt::FocusReason motivo) {
            QFocusEvent saida(QEvent::FocusOut, motivo);
            QCoreApplication::sendEvent(d.Controle("DBEdit28"), &saida);
        };
        // A click elsewhere leaves the focus where the user put it.
        d.Controle("DBEdit4")->setFocus();
        // The focus was put on DBEdit4 just before, so it must still be there after the handler
        // has run.
        sai(Qt::MouseFocusReason);
        EXPECT_EQ(Foco(d), "DBEdit4");
        // Tabbing out of the category goes on to the tax number, behind its hint box.
        sai(Qt::TabFocusReason);
        EXPECT_EQ(Foco(d), "DBEdtCNPJPessoa");
        // Reaching the tax number from the category has to make the same swap as entering through
        // the hint box: the real field shows and the hint hides.
        EXPECT_TRUE(d.Controle("DBEdtCNPJPessoa")->isVisibleTo(&d));
        EXPECT_FALSE(d.Controle("edtCNPJTransparente")->isVisibleTo(&d));
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    lista.B_NovoClick();
    // A stored invoice keeps its number locked: the items take the focus,
    // with or without items.
    for (qint64 chave : {1, 2})
        Altera(dialogos, chave, [](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_FALSE(d.Controle("DBEdit4")->isEnabled());
            EXPECT_EQ(Foco(d), "TabSheetItens");
            // Coming back to the items starts a search.
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetConferencia"));
            // The trip through the conference is needed because a tab control reports a change
            // only when the current page really changes. Selecting the items while they are
            // already current would start nothing, and the focus would stay on the tab.
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetItens"));
            EXPECT_EQ(Foco(d), "edtPesq");
        });
}

TEST_F(TelasNotaEntradaTest, EmpresaDoParaguaiLeIVANosImpostosENoValorDosItens)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    struct Caso {
        int pais;
        const char* grupo;
        const char* coluna;
    };
    // Country 5860 turns both captions into IVA. Opening the same invoice from the same list with
    // 1058 then checks that the usual captions come back, so neither may be set on one side alone.
    for (const Caso& c : {Caso{5860, "IVA", "IVA"}, Caso{1058, "ICMS/IPI/PIS/COFINS/ISS", "Valor Total"}}) {
        SCOPED_TRACE(c.pais);
        // The country has to be stored before the window opens, since the captions are checked as
        // they stand on opening.
        Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = %1").arg(c.pais));
        Altera(dialogos, 1, [&c](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.Controle<QGroupBox>("GrIcmsIpi")->title(), c.grupo);
            auto* total = d.Controle<platform::ui::DBGrid>("grd_Itens")->Columns().ColumnByFieldName("VALOR_TOTAL");
            // A missing column would give null here; stopping the callback avoids using it on the
            // next line.
            ASSERT_NE(total, nullptr);
            EXPECT_EQ(total->Title().Caption(), c.coluna);
        });
    }
}

TEST_F(TelasNotaEntradaTest, NumeroDaNotaDeEntidadeEstrangeiraSemMascara)
{
    Executa("UPDATE korva_mat.nota_entrada_parametros SET mascara_numero_documento = '000-000-0000000' "
            "WHERE codigo_empresa = 1");
    // Entity 13 is the one behind supplier 103, which makes that supplier foreign for the cases
    // below.
    Executa("UPDATE korva_ven.entidade SET tipo_entidade = 'E' WHERE id_entidade = 13");
    ScriptedDialogs dialogos;
    auto& lista = Lista();
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* codigo = d.Controle<DBEdit>("DBEdit1");
        struct Caso {
            int fornecedor;
            const char* mascara;
        };
        // Domestic, foreign and domestic again: the second step shows that the mask is removed and
        // the third that it is put back. Two steps would miss a mask lost for good.
        for (const Caso& c : {Caso{100, "000-000-0000000"}, Caso{103, ""}, Caso{100, "000-000-0000000"}}) {
            SCOPED_TRACE(c.fornecedor);
            Campo("CODIGO_FORNECEDOR")->SetAsInteger(c.fornecedor);
            // Leaving the supplier's code is what looks up the entity, so the mask can be checked
            // only after this call.
            codigo->OnExit();
            EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), c.fornecedor);
            EXPECT_EQ(Campo("NOTA_ENTRADA")->DisplayFormat, c.mascara);
            // The mask goes into the display format alone; the edit mask must stay empty in every
            // case.
            EXPECT_EQ(Campo("NOTA_ENTRADA")->EditMask, "");
        }
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    lista.B_NovoClick();

    // A company that numbers by the mask: a stored invoice of a foreign
    // entity opens without it.
    Executa("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
    GravaNota(1);
    GravaNota(2);
    Atualiza(2, "codigo_fornecedor = 103");
    // The old list was built before the country changed. Dropping it makes the next one open under
    // the new configuration.
    delete lista_;
    lista_ = nullptr;
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.CabecalhoNota().FieldByName("NOTA_ENTRADA")->DisplayFormat, "000-000-0000000");
    });
    // Invoice 2 comes right after one that showed the mask on the same list, so the foreign
    // supplier must clear the format and not just leave it unset.
    Altera(dialogos, 2, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.CabecalhoNota().FieldByName("NOTA_ENTRADA")->DisplayFormat, "");
    });
}

TEST_F(TelasNotaEntradaTest, ConsultaDaChaveParaAoFecharAJanela)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    // Filled in by the callback and read after the window has closed, so the test counts on the
    // detail object outliving its own closing.
    TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        detalhe = &d;
        // Started by hand so that there is something to stop; a timer that never ran would pass
        // the last check as well.
        d.TimerSefaz->Inicia();
    });
    ASSERT_NE(detalhe, nullptr);
    EXPECT_FALSE(detalhe->TimerSefaz->Ativo());
}

TEST_F(TelasNotaEntradaTest, EstadoDoParceiroVemDaPropriedadeRuralDaNota)
{
    // Property 31 belongs to entity 10, the entity of supplier 100, but its CEP lies in SP while
    // that supplier is in MT. The two states differ, so the result tells which one was used.
    Executa("INSERT INTO korva_fin.cidade VALUES (3550308, 'São Paulo', 'SP');"
            "INSERT INTO korva_fin.cep VALUES ('01000-000', 3550308);"
            "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep) "
            "VALUES (31, 'Fazenda Paulista', 10, '01000-000')");
    GravaNota(1);
    // The invoice starts with supplier 103, so typing 100 below is a real change of partner.
    Atualiza(1, "codigo_fornecedor = 103");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* codigo = d.Controle<DBEdit>("DBEdit1");
        // Supplier 100 (state MT) with the property kept: the property's state.
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(100);
        // The property has to be set before the exit handler runs, because that handler settles
        // the state.
        Campo("ID_PROPRIEDADE_RURAL")->SetAsInteger(31);
        codigo->OnExit();
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 100);
        EXPECT_EQ(Campo("UF_CLIENTE_FORNECEDOR")->AsString(), "SP");
        // Supplier 103 has no property: it is cleared and the supplier's state stays.
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(103);
        codigo->OnExit();
        // Property 31 belongs to supplier 100's entity and must not stay on an invoice of supplier
        // 103. If it did, its SP would hide the GO of the new supplier.
        EXPECT_TRUE(Campo("ID_PROPRIEDADE_RURAL")->IsNull());
        EXPECT_EQ(Campo("UF_CLIENTE_FORNECEDOR")->AsString(), "GO");
        // Drops the pending edits, so closing the window has nothing to ask and no answer is
        // queued.
        Lista().Q_Nota_Entrada.CancelUpdates();
    });
}

TEST_F(TelasNotaEntradaTest, CategoriaDeFreteEscolhidaOfereceATabelaDeRateioEAUFDestino)
{
    Executa("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, frete, "
            "utiliza_permissao_usuario, atualiza_estoque_entrada) VALUES (22, 'Frete sobre compras', 1, 1, 0, 'S')");
    GravaNota(1);
    Atualiza(1, "sequencial_categoria_entrada = 22");
    ScriptedDialogs dialogos;
    // A stored freight invoice opens without the table (it lives in "Fin&anceiro").
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        // isHidden() looks at the panel's own state, so the answer is the same whether or not the
        // tab that holds the panel is the current one. isVisibleTo() would also give false for a
        // page that is not selected.
        EXPECT_TRUE(d.Controle("pnDistribuicaoFinanceiraTopo")->isHidden());
        EXPECT_TRUE(d.Controle("DBLookupComboBox1")->isVisibleTo(&d));
    });
    auto& lista = Lista();
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // A new invoice starts with the table hidden as well, which makes the check after the
        // category is chosen mean something.
        EXPECT_TRUE(d.Controle("pnDistribuicaoFinanceiraTopo")->isHidden());
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(22);
        // Setting the field is not enough: the panel appears when the category's box is left,
        // since its exit handler applies the chosen category.
        d.Controle<DBEdit>("DBEdit28")->OnExit();
        EXPECT_FALSE(d.Controle("pnDistribuicaoFinanceiraTopo")->isHidden());
        EXPECT_TRUE(d.Controle("DBLookupComboBox1")->isVisibleTo(&d));
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    lista.B_NovoClick();
}

TEST_F(TelasNotaEntradaTest, CadaNotaAbreNosItensENaPrimeiraPaginaDaConferencia)
{
    GravaNota(1);
    GravaNota(2);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetConferencia"));
        // Leaves invoice 1 on the third page of the conference, away from both defaults, so a
        // position carried over would show in the next window.
        d.Controle<QTabWidget>("pgcConferencia")->setCurrentIndex(2);
    });
    Altera(dialogos, 2, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.PageControl1->currentWidget(), d.Controle("TabSheetItens"));
        EXPECT_EQ(d.Controle<QTabWidget>("pgcConferencia")->currentIndex(), 0);
    });
}

TEST_F(TelasNotaEntradaTest, ReabrirDivergenciasValidaDeNovoEDestravaAposARecusaDoPedido)
{
    Executa("UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1 WHERE codigo_empresa = 1");
    GravaNota(1);
    Atualiza(1, "situacao = 'D'");
    // Empties the approvals first, because the row inserted next uses the fixed key 1.
    Executa("DELETE FROM korva_mat.aprovacao_divergencia_workflow");
    Executa("INSERT INTO korva_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, "
            "sequencial_nota_entrada, situacao) VALUES (1, 1, 'P')");
    // A pending divergence with no description. The query at the end looks for exactly this mark,
    // so it finds the row only if the validation did not replace it.
    Executa("INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, "
            "tipo, situacao) VALUES (1, 1, 'O', 'P')");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The lock must be there at the start, or the unlocking checked below would prove nothing.
        ASSERT_FALSE(d.Controle("DBEdit7")->isEnabled());
        // Still pending: the lock stays.
        d.Controle<QToolButton>("b_reabrir")->click();
        // The approval is still 'P', so the click must leave the fields locked and the button
        // usable for another try.
        EXPECT_FALSE(d.Controle("DBEdit7")->isEnabled());
        EXPECT_TRUE(d.Controle("b_reabrir")->isEnabled());
        // Rejected meanwhile: the window is given back.
        Executa("UPDATE korva_mat.aprovacao_divergencia_workflow SET situacao = 'R'");
        // The rejection was written straight to the table while the window was open. The unlock
        // therefore shows that each click reads the approval again and does not use what was read
        // on opening.
        d.Controle<QToolButton>("b_reabrir")->click();
        EXPECT_TRUE(d.Controle("DBEdit7")->isEnabled());
        EXPECT_TRUE(d.FecharNota1->isEnabled());
        // With the window given back there is nothing left to reopen, so the button turns itself
        // off.
        EXPECT_FALSE(d.Controle("b_reabrir")->isEnabled());
        dialogos->Answer(mrYes);  // "Deseja realmente sair?"
    });
    // The database validated the invoice again: the stale divergence was recomputed.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 1 "
                    "AND situacao = 'P' AND tipo = 'O' AND descricao IS NULL"),
              "0");
    // Removes the approval again, so that it does not stay behind in the table when this test
    // ends.
    Executa("DELETE FROM korva_mat.aprovacao_divergencia_workflow");
}

TEST_F(TelasNotaEntradaTest, ItensTravamParceiroDocumentoEDatasSoDaNotaQueOsTem)
{
    // Keys of their own: other tests leave titles on the low ones.
    GravaNota(61);
    GravaNota(62);
    // The item belongs to invoice 61 alone; invoice 62 is opened after it and must come up with
    // everything free.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) VALUES (611, 61)");
    const char* const identificadores[] = {"DBEdit1", "DBEdtCNPJPessoa", "DBEdit2", "DBEdit3", "DBEdit31"};
    ScriptedDialogs dialogos;
    for (const qint64 chave : {61, 62}) {
        SCOPED_TRACE(chave);
        // The one condition that all the expectations below turn on: enabled is its opposite,
        // read-only is equal to it.
        const bool comItens = chave == 61;
        Altera(dialogos, chave, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            for (const char* nome : identificadores)
                EXPECT_EQ(d.Controle(nome)->isEnabled(), !comItens) << nome;
            // The screen state enables the dates again; they stay read-only.
            for (const char* nome : {"DBDateEdit1", "dbDataEmissao"})
                EXPECT_EQ(d.Controle<DBDateEdit>(nome)->ReadOnly(), comItens) << nome;
        });
    }
}

TEST_F(TelasNotaEntradaTest, CadaNotaAbreComAsSuasLinhasDeImposto)
{
    // Country ids are made equal to country codes so that the link for 1058 points at the country
    // with that code. ON CONFLICT DO NOTHING lets the two inserts run where the rows already
    // exist.
    Executa(R"SQL(
UPDATE korva_fis.pais SET id_pais = codigo_pais;
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, base_calculo_cumulativa,
                                    incluir_dirf, permitir_todas_categorias) VALUES (20, 'IRRF', 1, 1, 0, 0, 1)
    ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 20) ON CONFLICT DO NOTHING;
)SQL");
    GravaNota(1);
    GravaNota(2);
    // The last value, origin 'A', marks the line as made by the system, which is what keeps it
    // from being changed by hand.
    Executa("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, origem) "
            "VALUES (910, 1, 20, 1, 1101, 100, 'A')");
    ScriptedDialogs dialogos;
    // The invoice with a line the system made: that line is not changed by hand.
    Altera(dialogos, 1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.ItensImpostos->Q_Outra_Tributacao.RecordCount(), 1);
        // The window has to look at the line's origin as it opens, since no row was clicked before
        // this check.
        EXPECT_FALSE(d.Controle("b_modifica_tributacao")->isEnabled());
        EXPECT_FALSE(d.Controle("b_del_tributacao")->isEnabled());
        EXPECT_EQ(d.ItensImpostos->Q_Grid_Tributacao.FieldByName("BASE_CALCULO")->DisplayFormat, "#,###,###,##0.00");
    });
    // The next invoice has none: nothing of the first one's lines is left.
    Altera(dialogos, 2, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.ItensImpostos->Q_Outra_Tributacao.IsEmpty());
        EXPECT_TRUE(d.ItensImpostos->Q_Grid_Tributacao.IsEmpty());
        // With no line at all the button is enabled. That is the point of the check: the lock came
        // from the first invoice's line and must go with it.
        EXPECT_TRUE(d.Controle("b_modifica_tributacao")->isEnabled());
        EXPECT_TRUE(d.Controle<QComboBox>("Edit1")->currentText().isEmpty());
    });
}

TEST_F(TelasNotaEntradaTest, DocumentosRelacionadosDigitadosSoOndeACategoriaPermite)
{
    Executa("UPDATE korva_mat.categoria_nota_entrada SET relacionar_documentos = 1, permitir_digitacao_manual = 0 "
            "WHERE sequencial_categoria_entrada = 20;"
            "UPDATE korva_mat.categoria_nota_entrada SET relacionar_documentos = 1, permitir_digitacao_manual = 1 "
            "WHERE sequencial_categoria_entrada = 1;");
    // Both invoices have the same type of related documents, so the difference checked below comes
    // from their categories.
    GravaNota(1, "tipo_documentos_relacionados", "'NE'");
    GravaNota(2, "tipo_documentos_relacionados", "'NE'");
    Atualiza(1, "sequencial_categoria_entrada = 20");
    ScriptedDialogs dialogos;
    for (const qint64 chave : {1, 2}) {
        SCOPED_TRACE(chave);
        Altera(dialogos, chave, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The tab shows for both, since both categories relate documents;
            // permitir_digitacao_manual must not hide it.
            EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.Controle("tsDocumentosRelacionados"))));
            // The tab's own buttons follow the screen state; the rest the category.
            EXPECT_TRUE(d.Controle("b_add_documento")->isEnabled());
            // Invoice 1 has category 20, which forbids typing by hand, so the manual apportionment
            // is locked there and free on invoice 2.
            EXPECT_EQ(d.Controle("checkRateioManual")->isEnabled(), chave == 2);
        });
    }
}

TEST_F(TelasNotaEntradaTest, PlacaComMascaraSoComAAbaTransporte)
{
    // registro_88_grf is what makes category 20 show the transport tab. Invoice 2 stays in a
    // category that was not changed.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET registro_88_grf = 1 WHERE sequencial_categoria_entrada = 20");
    GravaNota(1);
    GravaNota(2);
    Atualiza(1, "sequencial_categoria_entrada = 20");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte"))));
        EXPECT_EQ(Campo("PLACA_VEICULO")->EditMask, "LLL 0A00");
    });
    Altera(dialogos, 2, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte"))));
        // The mask sits on a field of the list's dataset, which both windows share. It would reach
        // this invoice if opening it did not clear the mask.
        EXPECT_TRUE(Campo("PLACA_VEICULO")->EditMask.isEmpty());
    });
}

TEST_F(TelasNotaEntradaTest, PlacaComMascaraPeloPaisDoFornecedorEncontrado)
{
    // Category 20 shows the transport tab, so the plate starts masked; category 1 starts unmasked.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET registro_88_grf = 1 WHERE sequencial_categoria_entrada = 20;"
            "INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (55, 'Brasil (DDI)', 7055);"
            "UPDATE korva_fis.pais SET id_pais = 7598 WHERE codigo_pais = 598;"
            "UPDATE korva_fis.pais SET id_pais = 71058 WHERE codigo_pais = 1058");
    // One search each: the category sets the mask at opening, the supplier's country may change
    // it, and mascara is what must be left at the end.
    struct Caso {
        const char* nome;
        int categoria;
        const char* paisDaEntidade;  // ID_PAIS of entity 13, behind suppliers 102 and 103
        const char* campo;
        const char* coluna;
        const char* valor;
        const char* mascara;
    };
    // The country found has the last word over the category. In the first two cases the plate
    // starts without a mask and gains one; in the next three it starts with one and loses it. The
    // ids differ from the codes, as 7055 for code 55, so a comparison made with the id would fail.
    const Caso casos[] = {
        {"país 55 pelo código", 1, "7055", "DBEdit1", "CODIGO_FORNECEDOR", "103", "LLL 0A00"},
        {"país 55 pelo CNPJ", 1, "7055", "DBEdtCNPJPessoa", "CGC_FORNECEDOR", "66777888000103", "LLL 0A00"},
        {"outro país limpa a máscara da aba de transporte", 20, "7598", "DBEdit1", "CODIGO_FORNECEDOR", "103", ""},
        {"código de país 1058 não é o 55", 20, "71058", "DBEdit1", "CODIGO_FORNECEDOR", "103", ""},
        {"entidade sem país limpa a máscara", 20, "NULL", "DBEdtCNPJPessoa", "CGC_FORNECEDOR", "66777888000103", ""},
        // No supplier found: the plate keeps what the category gave it.
        {"fornecedor não encontrado com a aba", 20, "7598", "DBEdit1", "CODIGO_FORNECEDOR", "999", "LLL 0A00"},
        {"fornecedor não encontrado sem a aba", 1, "7055", "DBEdit1", "CODIGO_FORNECEDOR", "999", ""},
    };
    qint64 chave = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaNota(chave);
        // Without a supplier yet, either box searches what is typed.
        Atualiza(chave, QStringLiteral("sequencial_categoria_entrada = %1, codigo_fornecedor = NULL").arg(c.categoria));
        // The country is put into the SQL without quotes, so the text "NULL" becomes a real null
        // and gives the case of an entity without a country.
        Executa(QStringLiteral("UPDATE korva_ven.entidade SET id_pais = %1 WHERE id_entidade = 13")
                    .arg(QLatin1String(c.paisDaEntidade)));
        // A new list for each case, so the mask set by the one before cannot decide the result.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Fixes the starting point before the search, so the last check can tell a mask that
            // was changed from one that was simply kept.
            EXPECT_EQ(Campo("PLACA_VEICULO")->EditMask, c.categoria == 20 ? "LLL 0A00" : "");
            auto* campo = d.Controle<DBEdit>(c.campo);
            // Enter and exit are called as a pair around the typed value, the way the focus would
            // do it.
            campo->OnEnter();
            Campo(c.coluna)->SetAsString(QString::fromLatin1(c.valor));
            campo->OnExit();
            const bool encontrado = QByteArray(c.valor) != "999";
            // A code that is not found must not stay on the invoice: 999 is typed and the field
            // ends up empty.
            EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsString(), encontrado ? "103" : "");
            EXPECT_EQ(Campo("PLACA_VEICULO")->EditMask, QString::fromLatin1(c.mascara));
            // The search that finds nothing leaves no save question to answer, so the reply is
            // queued just for the cases with a supplier.
            if (encontrado)
                dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        });
        ++chave;
    }
}

TEST_F(TelasNotaEntradaTest, PlanoDeContasUnificadoChamaOEmpenhoDeContaContabil)
{
    GravaNota(1);
    struct Caso {
        int unificado;
        const char* legenda;
    };
    // Both settings are written explicitly, the unified plan first, so the result does not hang on
    // the stored configuration. The second pass also shows that the captions and columns come
    // back.
    for (const Caso& c : {Caso{1, "Conta Contábil"}, Caso{0, "Empenho"}}) {
        SCOPED_TRACE(c.unificado);
        Executa(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = %1").arg(c.unificado));
        ScriptedDialogs dialogos;
        Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.Controle<QLabel>("L_Empenho")->text(), QString::fromUtf8(c.legenda));
            auto& colunas = d.AbaFinanceiro->grd_Custo->Columns();
            // The label and the grid column have to change together; the column is found by its
            // field name, which stays the same under either caption.
            EXPECT_EQ(colunas.ColumnByFieldName("DESCRICAO_EMPENHO")->Title().Caption(), QString::fromUtf8(c.legenda));
            // The two account columns show only when the plan is not unified; under the unified
            // one the renamed column stands without them.
            for (const char* campo : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
                EXPECT_EQ(colunas.ColumnByFieldName(campo)->Visible(), c.unificado == 0) << campo;
        });
    }
}

TEST_F(TelasNotaEntradaTest, RecebiveisCompensadosSoNaNotaQueNaoEDevolucao)
{
    // Inserts the parameters of company 1 or, when the row already exists, just switches the
    // compensation on, so it works from either state.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa, utiliza_compensacao_financeira) VALUES (1, 1) "
            "ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_compensacao_financeira = 1");
    GravaNota(1);
    GravaNota(2, "codigo_cliente", "200");
    // Invoice 2 becomes a return: category 2, with a client and no supplier.
    Atualiza(2, "sequencial_categoria_entrada = 2, codigo_fornecedor = NULL");
    ScriptedDialogs dialogos;
    for (const qint64 chave : {1, 2}) {
        SCOPED_TRACE(chave);
        Altera(dialogos, chave, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Visibility is asked relative to the financial tab itself, so it does not matter that
            // another tab is the current one.
            EXPECT_EQ(d.AbaFinanceiro->GrCompensados->isVisibleTo(d.AbaFinanceiro), chave == 1);
        });
    }
}

TEST_F(TelasNotaEntradaTest, ModeloDesconhecidoRecusadoVoltaAoCampo)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("99");
        // The focus is moved away first. Finding it on the model's box afterwards shows that the
        // refusal brought it back.
        d.Controle("DBEdit4")->setFocus();
        EXPECT_THROW(d.DBEdtModeloDocumentoExit(), platform::EAbort);
        EXPECT_EQ(Foco(d), "DBEdtModeloDocumento");
        // The id that belonged to the earlier model must not stay beside the unknown code 99.
        EXPECT_TRUE(Campo("ID_MODELO_DOCUMENTO_EFD")->IsNull());
        EXPECT_EQ(dialogos->Texts(), QStringList{"Modelo do Documento inválido ou não cadastrado!"});
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
    });
}
