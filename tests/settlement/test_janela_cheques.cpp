/*
 * Runs the settlement detail window against the database, with scripted answers standing in for
 * the user in its modal cheque dialog. The fixture puts titles 5001 and 5002 into the session's
 * list 2 and builds the window on a stub origin with a fixed company, base date and rate. A test
 * validates the titles, selects kind 3 in the panel, queues the dialog answer and only then types
 * the amount that opens the dialog. Results are read back from the tables through SQL, and in the
 * first test from the window's own cheque list as well.
 */
#include "platform/ui/Application.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/settlement/EntradaChequesLiquidacao.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"
#include "tests/settlement/TiposBaixaFixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using platform::Decimal;
using platform::ui::CreateForm;

namespace {

// Constant answers keep the expected amounts independent of any selection window, its base date
// field and the rate table.
class OrigemCheques : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// The detail window on titles 5001 and 5002; cheques entered under kind 3.
class JanelaChequesTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        // Leftover settlements and cheques would otherwise show up in Cheques(), which filters by
        // kind and not by title. With setval at 500, the next id drawn from the sequence comes
        // after 500.
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, "
                               "korva_fin.cheque_pre CASCADE;"
                               "UPDATE korva.config_korva SET utiliza_leitor_cheque = 0;"
                               "SELECT setval('korva_fin.sq_transacao_recebimento', 500)"));
        // Key 2 is emptied before it is filled, so the window sees 5001 and 5002 and no title left
        // under that key.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    }
    void TearDown() override
    {
        // The window goes first, while the base fixture it was built on is still standing.
        janela_.reset();
        TiposBaixaFixture::TearDown();
    }

    QString Cheques()
    {
        // One "bank/number=amount" entry per receipt of kind 3, in id order and separated by
        // blanks, for example "237/000200=150.00". A second receipt would therefore lengthen the
        // string, so an exact match also proves that no duplicate was written.
        return Valor("SELECT string_agg(r.codigo_banco || '/' || r.numero_cheque || '=' || r.valor, ' ' "
                     "ORDER BY r.id_transacao_recebimento) FROM korva_fin.transacao_recebimento r "
                     "JOIN korva_fin.transacao_tipo_baixa t USING (id_transacao_tipo_baixa) WHERE t.codigo_tipo_baixa = 3");
    }

    OrigemCheques origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

}  // namespace

TEST_F(JanelaChequesTeste, ValorNoTipoChequeAbreOPrimeiroChequeEModificaReescreveOMesmo)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    // Procura turns kind code 3 into the position that Seleciona and DigitaValor both take.
    const int cheque = painel->Tipos().Procura(3);
    painel->Seleciona(cheque);
    // Locked while the kind has no amount: the buttons do nothing.
    janela_->Entrada_Cheques->b_novo_cheque->click();
    EXPECT_TRUE(dialogos_->Shown().empty());

    // The answer has to be queued before DigitaValor, because the dialog opens and finishes inside
    // that call.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        auto& q = *d.MainTable;
        // The dialog arrives already filled with the amount typed in the panel: "150,00" there is
        // 150.00 here.
        EXPECT_EQ(q.FieldByName("VALOR")->AsDecimal(), Decimal::Parse(u"150.00"));
        q.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("237"));
        q.FieldByName("CODIGO_AGENCIA")->SetAsString(QStringLiteral("1234"));
        q.FieldByName("NUMERO_CONTA")->SetAsString(QStringLiteral("555"));
        q.FieldByName("NUMERO_CHEQUE")->SetAsString(QStringLiteral("000200"));
        d.B_GravaClick();
        return platform::ui::mrOk;
    });
    painel->DigitaValor(cheque, QStringLiteral("150,00"));
    // Zero pending answers proves that the dialog really opened; an unused answer would still be
    // counted.
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(Cheques(), QStringLiteral("237/000200=150.00"));
    EXPECT_EQ(janela_->Lista_Cheques->Consulta().RecordCount(), 1);

    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        // Only the amount changes. The bank and number expected afterwards are those of the first
        // entry, which shows that the same cheque was rewritten and not a second one added.
        d.MainTable->FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"120.00"));
        d.B_GravaClick();
        return platform::ui::mrOk;
    });
    // A double click on the list modifies the current cheque.
    emit janela_->grdCheques->doubleClicked(janela_->grdCheques->model()->index(0, 0));
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(Cheques(), QStringLiteral("237/000200=120.00"));
    EXPECT_EQ(janela_->Lista_Cheques->ValorTotal(), Decimal::Parse(u"120.00"));
}

// The cheque list's pop-up menu holds the three buttons with Insert, Enter
// and Ctrl+Del; an item does what its button does.
TEST_F(JanelaChequesTeste, MenuDaListaDeChequesRepeteOsTresBotoesComSeusAtalhos)
{
    janela_->validarTitulos();
    auto* menu = janela_->grdCheques->findChild<QMenu*>(QStringLiteral("PopupCheques"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(janela_->grdCheques->contextMenuPolicy(), Qt::CustomContextMenu);
    const QList<QAction*> itens = menu->actions();
    EXPECT_EQ(itens[0]->text(), QStringLiteral("Adiciona"));
    EXPECT_EQ(itens[0]->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(itens[1]->text(), QStringLiteral("Modifica"));
    // Checked with contains, so Modifica may carry further shortcuts besides Return.
    EXPECT_TRUE(itens[1]->shortcuts().contains(QKeySequence(Qt::Key_Return)));
    EXPECT_EQ(itens[2]->text(), QStringLiteral("Exclui"));
    EXPECT_EQ(itens[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int cheque = painel->Tipos().Procura(3);
    painel->Seleciona(cheque);
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        auto& q = *d.MainTable;
        q.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("237"));
        q.FieldByName("CODIGO_AGENCIA")->SetAsString(QStringLiteral("1234"));
        q.FieldByName("NUMERO_CONTA")->SetAsString(QStringLiteral("555"));
        q.FieldByName("NUMERO_CHEQUE")->SetAsString(QStringLiteral("000300"));
        d.B_GravaClick();
        return platform::ui::mrOk;
    });
    painel->DigitaValor(cheque, QStringLiteral("150,00"));
    // An assertion and not an expectation, since the menu item below needs this cheque to modify.
    ASSERT_EQ(Cheques(), QStringLiteral("237/000300=150.00"));

    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        d.MainTable->FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"90.00"));
        d.B_GravaClick();
        return platform::ui::mrOk;
    });
    // Triggering the action takes the same path as Modifica: 150.00 becomes 90.00 under the same
    // number 000300.
    itens[1]->trigger();
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(Cheques(), QStringLiteral("237/000300=90.00"));
}
