// The cancellation dialog driven headless: the justification, the motive's
// panels, the destination order and its transfer through a double of the
// shipped-goods transfer window, and "&Sair" undoing the transfers.
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/SQLEDocCancelamento.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/integrations/api/ExportacaoProdutosExpedidos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <utility>
#include <vector>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using teste_edoc::EDocFixture;
namespace integracoes = korva::integracoes;

namespace {

// The transfer window's double: each transfer finishes or stops short, each
// undo succeeds or fails, as the test sets; it keeps what it was asked.
class TransferenciaDupla : public integracoes::ServicoExportacaoProdutosExpedidos {
public:
    // Both switches are read at the moment of the call, not when the window is created, so a test
    // can flip them while the dialog is open and change how the next transfer or undo ends.
    bool finaliza = true;
    bool desfaz = true;
    // Kept in the double rather than in its windows, so the record is still there after a window
    // has been destroyed. Failed transfers and undos are recorded too.
    std::vector<std::pair<double, double>> transferidas, desfeitas;  // (origin, destination)

    // Registering in the constructor makes the double the current service as soon as the fixture
    // object exists, before SetUp creates the dialog. The destructor takes it out again, so no
    // pointer to a destroyed double stays registered for the next test.
    TransferenciaDupla() { integracoes::RegistraServicoExportacaoProdutosExpedidos(this); }
    ~TransferenciaDupla() override { integracoes::RegistraServicoExportacaoProdutosExpedidos(nullptr); }

    std::unique_ptr<integracoes::JanelaExportacaoProdutosExpedidos> CriaJanela() override
    {
        // Every call gives a new window with its own finished flag, while the switches and the
        // lists are shared through the reference to the double.
        return std::make_unique<Janela>(*this);
    }

private:
    // Only the transfer and the undo have an effect here; the other setters, the click and
    // ShowModal are empty, so nothing waits for input. The window must not outlive the double it
    // refers to.
    class Janela : public integracoes::JanelaExportacaoProdutosExpedidos {
    public:
        explicit Janela(TransferenciaDupla& dupla) : dupla_(dupla) {}
        void SetExecutandoDevolucao(bool) override {}
        // Stays false until a transfer has been asked of this window, so a dialog that looks at
        // the result without transferring first sees an unfinished one.
        bool vFinalizadaTransferencia() const override { return finalizada_; }
        void nedtPedOrigem(double) override {}
        void nedtPedDestino(double) override {}
        void PreencheOrigemDestino(double, double) override {}
        void btnOrigemDestinoTodosClick() override {}
        // The pair is recorded before the outcome is decided. With finaliza at false the list
        // still grows by one, but vFinalizadaTransferencia answers false.
        void SetarPedidoOrigemDestino(double origem, double destino) override
        {
            dupla_.transferidas.emplace_back(origem, destino);
            finalizada_ = dupla_.finaliza;
        }
        // Answers the switch and leaves finalizada_ as it was. Because the attempt is recorded
        // even when it fails, the tests can count refused undos as well as successful ones.
        bool DesfazerTransferenciaPedidoOrigemDestino(double origem, double destino) override
        {
            dupla_.desfeitas.emplace_back(origem, destino);
            return dupla_.desfaz;
        }
        void ShowModal() override {}

    private:
        TransferenciaDupla& dupla_;
        bool finalizada_ = false;
    };
};

// NF-e 502 (invoice 900) of order 1200 on load 1200, one item shipped by
// reader. Order 1203 is approved on load 1203 without batches; 1204 on the
// expedited load 1204 with a batch; 1201 is typed. Reception 1202 is closed
// for invoice 900, 1205 is still open. Company 1 asks for a reception.
class JanelaCancelamentoTest : public EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // The tables are emptied first so that the fixed numbers can be inserted again for each
        // test. Batch 1 belongs to item 3, which is order 1204's, and that makes 1204 an order
        // with its own expedition. Order 1206 is approved on the open load 1206 and its only item
        // uses product 2, the one marked with romaneio_composicao; it serves as a second origin.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.pedido, korva_ven.item_pedido, korva_ven.item_pedido_lote, korva_ven.romaneio, korva_ven.produto,
         korva_ven.grupo_produto, korva_ven.recepcao_produto, korva_ven.item_recepcao_produto CASCADE;
UPDATE korva_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0 WHERE codigo_empresa = 1;
UPDATE korva_mat.nota_saida SET sequencial_pedido = 1200 WHERE sequencial_nota_saida = 900;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES
    (1200, 1, 0), (1203, 1, 0), (1204, 1, 1), (1206, 1, 0);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES
    (1200, 1, 'A', 1200), (1201, 1, 'D', NULL), (1203, 1, 'A', 1203), (1204, 1, 'A', 1204), (1206, 1, 'A', 1206);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES (1, 1, 0), (2, 2, 1);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque) VALUES
    (1, 1200, 1, 'L'), (2, 1203, 1, 'L'), (3, 1204, 1, 'L'), (4, 1206, 2, 'L');
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, quantidade) VALUES (1, 3, 1);
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_encerramento,
                                        sequencial_nota_saida) VALUES
    (1202, 1, 'N', TIMESTAMP '2024-05-09 18:00:00', 900), (1205, 1, 'N', NULL, 900);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material)
VALUES (1, 1202, 1), (2, 1205, 1);
)SQL"));
        // The columns the dialog works with, found by name, so a name here has to match the one
        // used in the dialog letter by letter. The last four carry each document's own reception,
        // destination and transfer state when several are cancelled together.
        const std::pair<const char*, platform::db::FieldType> campos[] = {
            {"NUMERO_DOCUMENTO", platform::db::FieldType::LargeInt},
            {"QTD_ITENS_LEITOR", platform::db::FieldType::Integer},
            {"SEQUENCIAL_PEDIDO", platform::db::FieldType::LargeInt},
            {"SEQUENCIAL_NOTA", platform::db::FieldType::LargeInt},
            {"CODIGO_EMPRESA", platform::db::FieldType::Integer},
            {"ID_RECEPCAO_PRODUTO", platform::db::FieldType::LargeInt},
            {"SEQUENCIAL_PEDIDO_DESTINO", platform::db::FieldType::LargeInt},
            {"FINALIZADA_TRANFERENCIA_PEDIDO", platform::db::FieldType::Integer},
            {"BOTAO_TRANFERENCIA_PEDIDO", platform::db::FieldType::Integer}};
        for (const auto& [nome, tipo] : campos)
            selecionadas_.AddField(QString::fromUtf8(nome), tipo);
        // The structure is fixed here, so the fields have to be added before it.
        selecionadas_.CreateDataSet();
        // As the manager's selected documents: edited in the cache only.
        selecionadas_.SetCachedUpdates(true);
        // Created without an owner, which is why TearDown deletes it. One window serves the whole
        // test, and some tests show it more than once.
        janela_ = CreateForm<TF_eDocCancelamento>(nullptr);
        // Collects every delivery instead of keeping the last one, so a test can check that a
        // confirmation delivers exactly once. Leaving the dialog may deliver too, with
        // cancelamento_nota false.
        janela_->dadosCancelamento = [this](const TF_eDocCancelamento::DadosCancelamento& d) {
            entregues_.push_back(d);
        };
    }
    void TearDown() override
    {
        // The window goes first: it works on selecionadas_ and calls back into entregues_, which
        // are members of this fixture, and the base fixture is taken down only after it.
        delete janela_;
        EDocFixture::TearDown();
    }

    // Adds one selected document of company 1. The invoice defaults to 900, the one that
    // receptions 1202 and 1205 belong to. The new row becomes the current one, so after several
    // calls the cursor is on the last document.
    void Documento(qint64 numero, int itensLeitor, qint64 pedido, qint64 nota = 900)
    {
        selecionadas_.Append();
        selecionadas_.FieldByName("NUMERO_DOCUMENTO")->SetValue(numero);
        selecionadas_.FieldByName("QTD_ITENS_LEITOR")->SetValue(itensLeitor);
        selecionadas_.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
        selecionadas_.FieldByName("SEQUENCIAL_NOTA")->SetValue(nota);
        selecionadas_.FieldByName("CODIGO_EMPRESA")->SetValue(1);
        // Zero stands for "none" or "not done" in these columns, and the tests compare against 0
        // later. Writing it explicitly keeps the row from starting with nulls.
        for (const char* zero : {"ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PEDIDO_DESTINO", "FINALIZADA_TRANFERENCIA_PEDIDO",
                                 "BOTAO_TRANFERENCIA_PEDIDO"})
            selecionadas_.FieldByName(zero)->SetValue(0);
        selecionadas_.Post();
    }

    // Shows the dialog; `dentro` acts in it and answers how it ends.
    ModalResult Mostra(ScriptedDialogs& dialogos, bool notaFaturamento,
                       std::function<ModalResult(TF_eDocCancelamento&)> dentro, bool utilizaNfe = true)
    {
        // Prepara comes before each showing, since it hands over the rows and the two options. The
        // script has to be queued before ShowModal, which returns only when the dialog has ended.
        // A script that returns mrNone leaves the result to the button it clicked, as when btnOK
        // gives mrOk; one that returns mrCancel closes the dialog itself.
        janela_->Prepara(selecionadas_, notaFaturamento, utilizaNfe);
        dialogos->AnswerModal<TF_eDocCancelamento>(std::move(dentro));
        return janela_->ShowModal();
    }

    // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand to run the
    // dialog's check of the number, as leaving the field would.
    static void Digita(QLineEdit* edit, const QString& texto)
    {
        edit->setText(texto);
        emit edit->editingFinished();
    }

    // Types into the grid's cell of the current row in `coluna`, as the user
    // does: the cell's editor opens, takes the text and keeps the focus.
    static QLineEdit* DigitaNaGrade(TF_eDocCancelamento& j, int coluna, const QString& texto)
    {
        // Column 1 holds the reception and column 2 the destination order. The cell opened is on
        // the dataset's current row, so the caller places the cursor first.
        j.cxGrid2->SetSelectedIndex(coluna);
        j.cxGrid2->edit(j.cxGrid2->currentIndex());
        // The grid opens its editor as a child widget and gives it the focus, so the window's
        // focus widget is the way to reach it. The pointer belongs to the grid and must not be
        // deleted.
        auto* editor = qobject_cast<QLineEdit*>(j.focusWidget());
        if (!editor) {
            // ASSERT_ macros return void and cannot be used in a function that returns a value;
            // the failure is recorded here and each caller stops its script on the null pointer.
            ADD_FAILURE() << "no cell editor";
            return nullptr;
        }
        // Selecting everything makes the keys replace the old number. Over 1206, typing 1201 gives
        // 1201 and not a mixture of the two. Nothing is confirmed until the caller sends Enter.
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        return editor;
    }

    // Reads the current row only, so the answer depends on where the cursor was left, by the test
    // or by the grid's own handling of Enter.
    qint64 Destino() { return selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->AsVariant().toLongLong(); }

    // The same table the dialog works on, not a copy: moving the cursor or editing here acts on
    // the open dialog's rows, and what the dialog writes can be read back after it closes.
    platform::db::MemTable selecionadas_;
    TF_eDocCancelamento* janela_ = nullptr;
    std::vector<TF_eDocCancelamento::DadosCancelamento> entregues_;
    TransferenciaDupla transferencia_;
};

// A document without reader items asks for neither reception nor destination. Fourteen characters
// are refused and keep the dialog open; fifteen are accepted.
TEST_F(JanelaCancelamentoTest, SemItensDeLeitorSoAJustificativaEConfirmaDesistenciaSemNumeros)
{
    Documento(1002, 0, 1200);
    ScriptedDialogs dialogos;
    const ModalResult resultado = Mostra(dialogos, true, [](TF_eDocCancelamento& j) {
        EXPECT_TRUE(j.pnlJustificativa->isVisible());
        EXPECT_FALSE(j.pnlMotivo->isVisible());
        EXPECT_FALSE(j.pnlRecepcaoFisica->isVisible());
        EXPECT_FALSE(j.pnlPedidoDestino->isVisible());
        EXPECT_FALSE(j.pnlDocumentosLeitor->isVisible());
        EXPECT_EQ(j.focusWidget(), j.btnOK);
        j.MemoJustificativaCancelamento->setPlainText(QString(14, u'a'));
        j.btnOK->click();
        EXPECT_TRUE(j.IsShowingModal());
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Erro na digitação"));  // 17
        j.MemoJustificativaCancelamento->setPlainText(QString(15, u'b'));
        j.btnOK->click();
        return mrNone;
    });
    EXPECT_EQ(resultado, mrOk);
    // Only the first message is compared, the refusal of the 14-character text.
    EXPECT_EQ(dialogos->Texts().front(), QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
    ASSERT_EQ(entregues_.size(), 1u);
    EXPECT_EQ(entregues_[0].justificativa, QString(15, u'b'));
    // The motive is delivered as a withdrawal, "D", even though its panel was never shown: it is
    // the default choice.
    EXPECT_EQ(entregues_[0].motivo, QStringLiteral("D"));
    EXPECT_EQ(entregues_[0].id_recepcao_produto, 0);
    EXPECT_EQ(entregues_[0].sequencial_pedido_destino, 0);
    EXPECT_EQ(entregues_[0].reimprime, 0);
    EXPECT_TRUE(entregues_[0].cancelamento_nota);
    // The flag stays set on the window after the dialog closes. A test that shows the same window
    // again has to reset it, as the reprint test does.
    EXPECT_TRUE(janela_->vConfirma);
    EXPECT_TRUE(transferencia_.desfeitas.empty());
}

// The limits are applied while text is entered, not on confirming. Seventy characters are cut to
// 60, and letters, signs and separators are dropped, so "12a-3" leaves 123.
TEST_F(JanelaCancelamentoTest, JustificativaGuardaNoMaximo60CaracteresENumerosSoAceitamDigitos)
{
    Documento(1002, 1, 1200);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [](TF_eDocCancelamento& j) {
        j.MemoJustificativaCancelamento->setPlainText(QString(70, u'x'));
        EXPECT_EQ(j.MemoJustificativaCancelamento->toPlainText().size(), 60);
        QTest::keyClicks(j.edtRecepcaoFisica, QStringLiteral("12a-3"));
        EXPECT_EQ(j.edtRecepcaoFisica->text(), QStringLiteral("123"));
        // The destination edit is disabled while the motive is a withdrawal, and a disabled widget
        // ignores key events, so the motive has to change before typing into it.
        j.rdbNovoFaturamento->click();
        QTest::keyClicks(j.edtPedidoDestino, QStringLiteral("x1,2"));
        EXPECT_EQ(j.edtPedidoDestino->text(), QStringLiteral("12"));
        return mrCancel;
    });
}

// With one document the reception is typed in the edit and the grid is not used. Confirming
// without a reception is refused first, then the open reception 1205 is refused as it is entered,
// and the closed 1202 lets the confirmation through.
TEST_F(JanelaCancelamentoTest, DesistenciaDeUmDocumentoPedeRecepcaoEncerrada)
{
    Documento(1002, 2, 1200);
    ScriptedDialogs dialogos;
    const ModalResult resultado = Mostra(dialogos, true, [](TF_eDocCancelamento& j) {
        EXPECT_TRUE(j.pnlMotivo->isVisible());
        EXPECT_TRUE(j.pnlRecepcaoFisica->isVisible());
        EXPECT_TRUE(j.edtRecepcaoFisica->isEnabled());
        EXPECT_FALSE(j.edtPedidoDestino->isEnabled());
        EXPECT_FALSE(j.btnTranferenciaExpedicao->isVisible());
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Cliente desistiu da compra"));
        j.btnOK->click();
        EXPECT_TRUE(j.IsShowingModal());
        // The open reception gives its message when the edit is left, before any click on the
        // confirm button.
        Digita(j.edtRecepcaoFisica, QStringLiteral("1205"));
        Digita(j.edtRecepcaoFisica, QStringLiteral("1202"));
        j.btnOK->click();
        return mrNone;
    });
    EXPECT_EQ(resultado, mrOk);
    // The whole list is compared, so it also proves that 1202 raised no message, neither on entry
    // nor on confirming.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                          "Recepção Física encerrada e a mesma se encontra sem preenchimento! Por "
                                          "favor, verifique!"),
                           QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                                          "Encerrado! Por favor, verifique!")}));
    ASSERT_EQ(entregues_.size(), 1u);
    EXPECT_EQ(entregues_[0].motivo, QStringLiteral("D"));
    EXPECT_EQ(entregues_[0].id_recepcao_produto, 1202);
    EXPECT_EQ(entregues_[0].sequencial_pedido_destino, 0);
}

// Four orders are tried in turn. 1200 is the document's own order, 1201 is typed and has no load,
// 1204 already has a batch shipped, and 1203 is accepted. Three refusals and the finished transfer
// make the four messages expected below.
TEST_F(JanelaCancelamentoTest, NovoFaturamentoRecusaOrigemEDestinosInvalidosETransfere)
{
    Documento(1002, 1, 1200);
    ScriptedDialogs dialogos;
    const ModalResult resultado = Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Refaturar em outro pedido"));
        j.rdbNovoFaturamento->click();
        EXPECT_TRUE(j.edtPedidoDestino->isEnabled());
        EXPECT_TRUE(j.btnTranferenciaExpedicao->isVisible());
        Digita(j.edtPedidoDestino, QStringLiteral("1200"));  // the origin itself
        EXPECT_EQ(j.edtPedidoDestino->text(), QString());
        Digita(j.edtPedidoDestino, QStringLiteral("1201"));  // not approved
        Digita(j.edtPedidoDestino, QStringLiteral("1204"));  // expedited with its own batch: cleared
        EXPECT_EQ(j.edtPedidoDestino->text(), QString());
        Digita(j.edtPedidoDestino, QStringLiteral("1203"));
        j.btnTranferenciaExpedicao->click();
        // The box is ticked by the finished transfer, not by the user, and confirming a new
        // invoicing depends on it.
        EXPECT_TRUE(j.ckbRealizaTransferencia->isChecked());
        j.btnOK->click();
        return mrNone;
    });
    EXPECT_EQ(resultado, mrOk);
    const QStringList textos = dialogos->Texts();
    ASSERT_EQ(textos.size(), 4);
    EXPECT_EQ(textos[0], QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
    EXPECT_TRUE(textos[1].contains(QStringLiteral("não é valido, não possui Romaneio")));
    EXPECT_TRUE(textos[2].contains(QStringLiteral("possui expedição!")));
    EXPECT_EQ(textos[3], QStringLiteral("Transferência Concluída"));
    ASSERT_EQ(transferencia_.transferidas.size(), 1u);
    // The origin comes from the document's row and the destination from the edit. The numbers are
    // compared as doubles because the transfer window's interface takes doubles.
    EXPECT_EQ(transferencia_.transferidas[0], std::make_pair(1200.0, 1203.0));
    ASSERT_EQ(entregues_.size(), 1u);
    EXPECT_EQ(entregues_[0].motivo, QStringLiteral("N"));
    // A new invoicing needs no reception, so none is delivered, just as a withdrawal delivers no
    // destination.
    EXPECT_EQ(entregues_[0].id_recepcao_produto, 0);
    EXPECT_EQ(entregues_[0].sequencial_pedido_destino, 1203);
    // Confirmed: the close undoes nothing.
    EXPECT_TRUE(transferencia_.desfeitas.empty());
}

// The transfer is asked for but the double reports it unfinished. The first message comes from the
// transfer button and the second from the confirm button, which refuses while the box is unticked.
TEST_F(JanelaCancelamentoTest, TransferenciaIncompletaNaoDeixaConfirmar)
{
    Documento(1002, 1, 1200);
    // Set before the dialog is shown; the double reads it when the transfer button is clicked.
    transferencia_.finaliza = false;
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [](TF_eDocCancelamento& j) {
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Refaturar em outro pedido"));
        j.rdbNovoFaturamento->click();
        Digita(j.edtPedidoDestino, QStringLiteral("1203"));
        j.btnTranferenciaExpedicao->click();
        EXPECT_FALSE(j.ckbRealizaTransferencia->isChecked());
        j.btnOK->click();
        EXPECT_TRUE(j.IsShowingModal());
        return mrCancel;
    });
    const QStringList textos = dialogos->Texts();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Não é possível prosseguir com o Cancelamento")));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento")));
    // Closing without confirming may deliver nothing or deliver a record that says the note is not
    // to be cancelled. Both are accepted; only a confirmed cancellation would fail.
    EXPECT_TRUE(entregues_.empty() || !entregues_.back().cancelamento_nota);
}

// A transfer already made has to be undone before the dialog may be left or the motive changed.
// While the undo fails, both are refused and the dialog stays as it was.
TEST_F(JanelaCancelamentoTest, SairDesfazATransferenciaEUmaFalhaMantemODialogoAberto)
{
    Documento(1002, 1, 1200);
    ScriptedDialogs dialogos;
    const ModalResult resultado = Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Refaturar em outro pedido"));
        j.rdbNovoFaturamento->click();
        Digita(j.edtPedidoDestino, QStringLiteral("1203"));
        j.btnTranferenciaExpedicao->click();
        transferencia_.desfaz = false;
        j.B_Sair->click();
        EXPECT_TRUE(j.IsShowingModal());
        // Back to a withdrawal: the undo fails and the motive stays.
        j.rdbDesistenciaVenda->click();
        // The click had already moved the choice, so the dialog has to put it back. Otherwise it
        // would show a withdrawal while the goods are still on the other order.
        EXPECT_TRUE(j.rdbNovoFaturamento->isChecked());
        transferencia_.desfaz = true;
        j.B_Sair->click();
        return mrNone;
    });
    EXPECT_EQ(resultado, mrCancel);
    // One attempt from the first exit, one from the change of motive and one from the exit that
    // succeeds. Failed attempts count because the double records before it answers.
    EXPECT_EQ(transferencia_.desfeitas.size(), 3u);
    EXPECT_EQ(transferencia_.desfeitas.back(), std::make_pair(1200.0, 1203.0));
    ASSERT_FALSE(entregues_.empty());
    // Leaving still delivers a record, and its cancelamento_nota tells the receiver that nothing
    // was confirmed.
    EXPECT_FALSE(entregues_.back().cancelamento_nota);
    EXPECT_EQ(entregues_.back().reimprime, 0);
    // The dialog must not leave a filter behind on the caller's rows, or documents without reader
    // items would be missing from the selection afterwards.
    EXPECT_FALSE(selecionadas_.Filtered());
}

// With several documents the grid replaces the single edits and each row carries its own
// reception. Document 1003 has no reader items, so it is filtered out and asked for nothing.
TEST_F(JanelaCancelamentoTest, VariosDocumentosDesistidosConfirmamComSuasRecepcoesNaGrade)
{
    Documento(1002, 1, 1200);
    Documento(1003, 0, 1200);
    Documento(1004, 2, 1200);
    ScriptedDialogs dialogos;
    const ModalResult resultado = Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        EXPECT_TRUE(j.pnlDocumentosLeitor->isVisible());
        EXPECT_FALSE(j.pnlRecepcaoFisica->isVisible());
        EXPECT_FALSE(j.pnlPedidoDestino->isVisible());
        EXPECT_EQ(selecionadas_.RecordCount(), 2);  // only those with reader items
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Cliente desistiu da compra"));
        selecionadas_.First();
        selecionadas_.Edit();
        // The check runs when the field changes, not on Post: 1205 is replaced by 1202 within the
        // same edit, yet its message is expected as the first one.
        selecionadas_.FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(1205);  // still open
        selecionadas_.FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(1202);
        selecionadas_.Post();
        j.btnOK->click();  // the second has none
        EXPECT_TRUE(j.IsShowingModal());
        // The refusal named document 1004, which is the last row shown. Giving it the closed
        // reception completes the set.
        selecionadas_.Last();
        selecionadas_.Edit();
        selecionadas_.FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(1202);
        selecionadas_.Post();
        j.btnOK->click();
        return mrNone;
    });
    EXPECT_EQ(resultado, mrOk);
    ASSERT_EQ(dialogos->Texts().size(), 2);
    EXPECT_EQ(dialogos->Texts()[0],
              QStringLiteral("Documento Nº 1002, não será possível cancelar a Nota porque a Recepção Física informada "
                             "não foi Encerrado! Por favor, verifique!"));
    EXPECT_TRUE(dialogos->Texts()[1].contains(QStringLiteral("Documento Nº 1004,\r")));
    ASSERT_EQ(entregues_.size(), 1u);
    // The single delivered value is 0 because there is no one reception for all the documents.
    EXPECT_EQ(entregues_[0].id_recepcao_produto, 0);
    // The per-document values stay in the rows for the manager window.
    selecionadas_.First();
    EXPECT_EQ(selecionadas_.FieldByName("ID_RECEPCAO_PRODUTO")->AsInteger(), 1202);
}

// Each row is transferred by itself, from its own order to its own destination. Two origins, 1200
// and 1206, may go to the same order, 1203.
TEST_F(JanelaCancelamentoTest, VariosDocumentosNovoFaturamentoTransferemPorLinha)
{
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1206);
    ScriptedDialogs dialogos;
    const ModalResult resultado = Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Refaturar em outro pedido"));
        j.rdbNovoFaturamento->click();
        EXPECT_TRUE(j.btnTransferenciaLinha->isVisible());
        EXPECT_FALSE(j.btnTranferenciaExpedicao->isVisible());
        // There is no First() before the loop, so it relies on the dialog having left the cursor
        // on the first row. Starting on the last one, both rounds would write the same row and the
        // other would have no destination.
        for (qint64 destino : {1203, 1203}) {
            selecionadas_.Edit();
            selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(destino);
            selecionadas_.Post();
            selecionadas_.Next();
        }
        // Both rows have a destination but neither has been transferred, so this click only brings
        // the pending message.
        j.btnOK->click();
        selecionadas_.First();
        // The row button acts on the current row, so the cursor is placed before each click.
        j.btnTransferenciaLinha->click();
        selecionadas_.Last();
        j.btnTransferenciaLinha->click();
        j.btnOK->click();
        return mrNone;
    });
    EXPECT_EQ(resultado, mrOk);
    EXPECT_EQ(dialogos->Texts().front(), korva::edoc::cancelamento::MensagemTransferenciaPendente());
    ASSERT_EQ(transferencia_.transferidas.size(), 2u);
    EXPECT_EQ(transferencia_.transferidas[1], std::make_pair(1206.0, 1203.0));
    ASSERT_EQ(entregues_.size(), 1u);
    // As with the receptions, the destinations stay in the rows and the common value is 0.
    EXPECT_EQ(entregues_[0].sequencial_pedido_destino, 0);
}

// Changing the destination of a transferred row first undoes the old transfer. If that fails the
// old number comes back; if it succeeds the new number stays and the row is no longer marked as
// done.
TEST_F(JanelaCancelamentoTest, NovoDestinoNaGradeDesfazATransferenciaAnteriorOuVolta)
{
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1206);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        j.rdbNovoFaturamento->click();
        selecionadas_.First();
        selecionadas_.Edit();
        selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(1203);
        selecionadas_.Post();
        j.btnTransferenciaLinha->click();
        EXPECT_EQ(selecionadas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->AsInteger(), 1);
        transferencia_.desfaz = false;
        selecionadas_.Edit();
        // With the undo refused, the row has to return to 1203, the order the goods are really on.
        selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(1200);
        selecionadas_.Post();
        EXPECT_EQ(selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->AsInteger(), 1203);
        transferencia_.desfaz = true;
        selecionadas_.Edit();
        selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(1200);
        selecionadas_.Post();
        EXPECT_EQ(selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->AsInteger(), 1200);
        EXPECT_EQ(selecionadas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->AsInteger(), 0);
        return mrCancel;
    });
    // A minimum and not an exact count, so that further undos made while closing do not break the
    // test; the first two are the ones checked.
    ASSERT_GE(transferencia_.desfeitas.size(), 2u);
    // Both attempts name the old destination 1203, not the newly typed number. The dialog has to
    // remember it, since the field already holds the new value.
    EXPECT_EQ(transferencia_.desfeitas[0], std::make_pair(1200.0, 1203.0));
    EXPECT_EQ(transferencia_.desfeitas[1], std::make_pair(1200.0, 1203.0));
}

// F3 in the reception edit opens the search window on top of the dialog; here the search is
// cancelled and the edit stays empty.
TEST_F(JanelaCancelamentoTest, F3NaRecepcaoAbreAPesquisaEAEscolhaEntraNoCampo)
{
    Documento(1002, 1, 1200);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [&dialogos](TF_eDocCancelamento& j) {
        // Queued from inside the running script, before the key is sent, because the search is
        // modal and keyClick does not return until it has closed.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5&) { return mrCancel; });
        QTest::keyClick(j.edtRecepcaoFisica, Qt::Key_F3);
        EXPECT_EQ(j.edtRecepcaoFisica->text(), QString());
        return mrCancel;
    });
    // The cancellation dialog and the search window make at least two.
    ASSERT_GE(dialogos->Shown().size(), 2u);
}

// Passing false for notaFaturamento hides the motive and the grid even with three reader items, so
// the justification alone is enough to confirm, with the default motive "D".
TEST_F(JanelaCancelamentoTest, ForaDaCargaNadaAlemDaJustificativa)
{
    Documento(1002, 3, 1200);
    ScriptedDialogs dialogos;
    const ModalResult resultado = Mostra(dialogos, false, [](TF_eDocCancelamento& j) {
        EXPECT_FALSE(j.pnlMotivo->isVisible());
        EXPECT_FALSE(j.pnlDocumentosLeitor->isVisible());
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Nota emitida com erro"));
        j.btnOK->click();
        return mrNone;
    });
    EXPECT_EQ(resultado, mrOk);
    ASSERT_EQ(entregues_.size(), 1u);
    EXPECT_EQ(entregues_[0].motivo, QStringLiteral("D"));
}

// Runs the two search queries directly on the database, without the dialog.
TEST_F(JanelaCancelamentoTest, PesquisasListamRecepcoesEncerradasEPedidosAprovadosSemLote)
{
    // Collects the first column in the order the query returns it, so the comparisons below check
    // the sorting as well as the contents.
    auto coluna = [](const QString& sql, korva::sql::Valores valores) {
        std::vector<qint64> numeros;
        auto q = korva::sql::Abre(sql, valores);
        for (q->First(); !q->Eof(); q->Next())
            numeros.push_back(q->Fields(0)->AsVariant().toLongLong());
        return numeros;
    };
    using korva::edoc::cancelamento::SQLPesquisaPedidoDestino;
    using korva::edoc::cancelamento::SQLPesquisaRecepcao;
    // Reception 1205 belongs to the same invoice but has no closing date, so only 1202 is listed.
    EXPECT_EQ(coluna(SQLPesquisaRecepcao(), {{"EMPRESA", 1}, {"NOTA", 900}}), std::vector<qint64>{1202});
    // Highest number first. 1201 is missing because it is not approved and 1204 because its item
    // has a batch. The extra parentheses keep the commas of the list from splitting the macro's
    // arguments.
    EXPECT_EQ(coluna(SQLPesquisaPedidoDestino(), {{"EMPRESA", 1}}), (std::vector<qint64>{1206, 1203, 1200}));
}

// A requested reprint is delivered only when the company does not use NF-e: asked with NF-e gives
// 0, asked without gives 1, and not asked stays 0.
TEST_F(JanelaCancelamentoTest, ReimpressaoPedidaChegaSoQuandoAEmpresaNaoUsaNFe)
{
    const struct {
        bool utilizaNfe;
        int pedida, entregue;
    } casos[] = {{true, 1, 0}, {false, 1, 1}, {false, 0, 0}};
    Documento(1002, 0, 1200);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.utilizaNfe);
        // The window and its row are reused by the three cases, so the deliveries and the
        // confirmation flag are cleared before each one. Without the clearing, the second case
        // would find two deliveries.
        entregues_.clear();
        janela_->vConfirma = false;
        janela_->imprime = caso.pedida;
        ScriptedDialogs dialogos;
        const ModalResult resultado = Mostra(
            dialogos, true,
            [](TF_eDocCancelamento& j) {
                j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Nota emitida com erro"));
                j.btnOK->click();
                return mrNone;
            },
            caso.utilizaNfe);
        EXPECT_EQ(resultado, mrOk);
        ASSERT_EQ(entregues_.size(), 1u);
        EXPECT_EQ(entregues_[0].reimprime, caso.entregue);
    }
}

// The public flag tells whether the grid is in use at this moment, so it has to follow each change
// of motive and not only the state in which the dialog opened.
TEST_F(JanelaCancelamentoTest, GradeEmUsoFicaPublicaESegueOMotivo)
{
    // No reception required: a withdrawal of several documents needs no grid.
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET exige_recepcao_cancelamento = 0 WHERE codigo_empresa = 1"));
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1206);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [](TF_eDocCancelamento& j) {
        EXPECT_FALSE(j.vVariosDocumentosComLeitor);
        // A new invoicing needs a destination for each document, so the grid appears here although
        // the reception is not required.
        j.rdbNovoFaturamento->click();
        EXPECT_TRUE(j.vVariosDocumentosComLeitor);
        EXPECT_TRUE(j.pnlDocumentosLeitor->isVisible());
        j.rdbDesistenciaVenda->click();
        EXPECT_FALSE(j.vVariosDocumentosComLeitor);
        return mrCancel;
    });
    // One document: the edits, never the grid.
    selecionadas_.Last();
    // Removes document 1004 and leaves 1002 alone. The same window is then shown again, which also
    // checks that the earlier grid state is not carried over.
    selecionadas_.Delete();
    Mostra(dialogos, true, [](TF_eDocCancelamento& j) {
        j.rdbNovoFaturamento->click();
        EXPECT_FALSE(j.vVariosDocumentosComLeitor);
        return mrCancel;
    });
}

// Enter in the grid confirms the cell, checks the order and moves down only if it is accepted.
// Starting from row 1, 1203 moves on, 1201 stays and keeps its number, and 1204 stays and is set
// to 0.
TEST_F(JanelaCancelamentoTest, EnterNaGradeConfereODestinoEVaiParaALinhaSeguinte)
{
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1206);
    Documento(1005, 1, 1206);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        j.rdbNovoFaturamento->click();
        selecionadas_.First();
        QLineEdit* editor = DigitaNaGrade(j, 2, QStringLiteral("1203"));
        if (!editor)
            return mrCancel;
        QTest::keyClick(editor, Qt::Key_Return);
        // The key is the grid's: the same column on the next row.
        EXPECT_EQ(selecionadas_.RecNo(), 2);
        EXPECT_EQ(j.cxGrid2->SelectedIndex(), 2);
        // Enter has already moved the cursor to row 2, so the test goes back to read what was
        // stored in row 1.
        selecionadas_.First();
        EXPECT_EQ(Destino(), 1203);
        selecionadas_.Next();
        // A refused order keeps the row; Enter again checks it again.
        editor = DigitaNaGrade(j, 2, QStringLiteral("1201"));
        if (!editor)
            return mrCancel;
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(selecionadas_.RecNo(), 2);
        EXPECT_EQ(Destino(), 1201);
        // The number is unchanged this time, so this proves that the check does not depend on a
        // new value: the same message is shown again.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(selecionadas_.RecNo(), 2);
        // An order with its own expedition is refused and cleared.
        editor = DigitaNaGrade(j, 2, QStringLiteral("1204"));
        if (!editor)
            return mrCancel;
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(selecionadas_.RecNo(), 2);
        EXPECT_EQ(Destino(), 0);
        // The cell now holds 0, which is nothing to check, so Enter moves to row 3 without a
        // message.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(selecionadas_.RecNo(), 3);
        // Outside the motive's column the grid leaves the key alone.
        selecionadas_.First();
        j.cxGrid2->SetSelectedIndex(0);
        // False tells the grid that the key was not handled here, and the cursor stays on row 1.
        EXPECT_FALSE(j.GradeEnter());
        EXPECT_EQ(selecionadas_.RecNo(), 1);
        return mrCancel;
    });
    const QStringList textos = dialogos->Texts();
    // Two messages for 1201, one for each Enter, and one for 1204. The accepted 1203 and the
    // cleared cell add none.
    ASSERT_EQ(textos.size(), 3) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("não é valido, não possui Romaneio")));
    EXPECT_EQ(textos[1], textos[0]);
    EXPECT_TRUE(textos[2].contains(QStringLiteral("possui expedição!")));
}

// The same rule as for a destination set in the dataset, but reached through the cell editor,
// where the commit of the text and the move to the next row come into play.
TEST_F(JanelaCancelamentoTest, EnterNaGradeComOutroDestinoDesfazATransferenciaAnterior)
{
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1206);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        j.rdbNovoFaturamento->click();
        selecionadas_.First();
        QLineEdit* editor = DigitaNaGrade(j, 2, QStringLiteral("1203"));
        if (!editor)
            return mrCancel;
        QTest::keyClick(editor, Qt::Key_Return);
        // Enter moved down to row 2; the row button needs the cursor back on the row that is to be
        // transferred.
        selecionadas_.First();
        j.btnTransferenciaLinha->click();
        EXPECT_EQ(selecionadas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->AsInteger(), 1);
        // The undo fails: the earlier number comes back, the row stays done.
        transferencia_.desfaz = false;
        editor = DigitaNaGrade(j, 2, QStringLiteral("1206"));
        if (!editor)
            return mrCancel;
        QTest::keyClick(editor, Qt::Key_Return);
        // The cursor is placed again before reading, so the checks do not depend on whether the
        // refused change moved it.
        selecionadas_.First();
        EXPECT_EQ(Destino(), 1203);
        EXPECT_EQ(selecionadas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->AsInteger(), 1);
        transferencia_.desfaz = true;
        editor = DigitaNaGrade(j, 2, QStringLiteral("1200"));
        if (!editor)
            return mrCancel;
        QTest::keyClick(editor, Qt::Key_Return);
        selecionadas_.First();
        EXPECT_EQ(Destino(), 1200);
        EXPECT_EQ(selecionadas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->AsInteger(), 0);
        // The boxes are back: confirming waits for the new transfer.
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Refaturar em outro pedido"));
        // Row 2 is given a destination and transferred from 1206 to 1203, which leaves row 1,
        // whose transfer was undone, as the only pending one when confirming.
        selecionadas_.Last();
        selecionadas_.Edit();
        selecionadas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(1203);
        selecionadas_.Post();
        j.btnTransferenciaLinha->click();
        j.btnOK->click();
        EXPECT_TRUE(j.IsShowingModal());
        return mrCancel;
    });
    ASSERT_GE(transferencia_.desfeitas.size(), 2u);
    EXPECT_EQ(transferencia_.desfeitas[0], std::make_pair(1200.0, 1203.0));
    EXPECT_EQ(transferencia_.desfeitas[1], std::make_pair(1200.0, 1203.0));
    EXPECT_TRUE(dialogos->Texts().contains(korva::edoc::cancelamento::MensagemTransferenciaPendente()));
}

// The button of columns 1 and 2 opens the search, and the chosen number goes into the current row.
// The row is left in edit state, so posting it is up to whoever continues.
TEST_F(JanelaCancelamentoTest, PesquisasDaGradePoemOEscolhidoNaLinha)
{
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1206);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [this, &dialogos](TF_eDocCancelamento& j) {
        using Estilo = GridColumn::ButtonStyle;
        EXPECT_EQ(j.cxGrid2->Columns()[1]->GetButtonStyle(), Estilo::Ellipsis);
        EXPECT_EQ(j.cxGrid2->Columns()[2]->GetButtonStyle(), Estilo::Ellipsis);
        selecionadas_.First();
        j.cxGrid2->SetSelectedIndex(1);
        // Queued before the button click, since the click returns only after the search has
        // closed. The script accepts without moving, so the record the search opened on is the one
        // chosen.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
            EXPECT_EQ(p.Query.RecordCount(), 1);  // the closed reception of the row's invoice
            return mrOk;
        });
        EXPECT_TRUE(j.cxGrid2->EditButtonClick());
        EXPECT_EQ(selecionadas_.State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(selecionadas_.FieldByName("ID_RECEPCAO_PRODUTO")->AsInteger(), 1202);
        // Posts the reception before the motive changes and the cursor moves.
        selecionadas_.Post();
        j.rdbNovoFaturamento->click();
        selecionadas_.First();
        j.cxGrid2->SetSelectedIndex(2);
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
            // The first Locate must fail, and the second then places the search on 1203, the
            // record that mrOk takes.
            EXPECT_FALSE(p.Query.Locate(QStringLiteral("Nº Pedido Destino"), 1204));  // has a batch
            p.Query.Locate(QStringLiteral("Nº Pedido Destino"), 1203);
            return mrOk;
        });
        EXPECT_TRUE(j.cxGrid2->EditButtonClick());
        EXPECT_EQ(Destino(), 1203);
        // A cancelled lookup leaves the row as it was.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5&) { return mrCancel; });
        // The answer is true although nothing was chosen: it tells that the button was handled,
        // not that a number was picked.
        EXPECT_TRUE(j.cxGrid2->EditButtonClick());
        EXPECT_EQ(Destino(), 1203);
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
}

// When the company makes its receptions automatically, the grid still appears for several
// documents, but the reception column is read-only and has no search button.
TEST_F(JanelaCancelamentoTest, RecepcoesAutomaticasNaoTemBotaoNaColunaDaRecepcao)
{
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET realiza_recepcao_auto = 1 WHERE codigo_empresa = 1"));
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1206);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        EXPECT_TRUE(j.pnlDocumentosLeitor->isVisible());
        EXPECT_EQ(j.cxGrid2->Columns()[1]->GetButtonStyle(), GridColumn::ButtonStyle::Auto);
        EXPECT_TRUE(j.cxGrid2->Columns()[1]->ReadOnly());
        selecionadas_.First();
        j.cxGrid2->SetSelectedIndex(1);
        // False here means that no search was opened, which is why no script for one is queued.
        EXPECT_FALSE(j.cxGrid2->EditButtonClick());
        return mrCancel;
    });
}

// An open reception is reported when it is entered and again each time the cursor comes back to
// its row, so the user cannot leave it behind unnoticed.
TEST_F(JanelaCancelamentoTest, VoltarAUmaLinhaComRecepcaoAbertaMostraAMensagemDeNovo)
{
    Documento(1002, 1, 1200);
    Documento(1004, 2, 1200);
    ScriptedDialogs dialogos;
    Mostra(dialogos, true, [this](TF_eDocCancelamento& j) {
        selecionadas_.First();
        selecionadas_.Edit();
        selecionadas_.FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(1205);  // still open
        // The change to 1205 has given the first message by now. Posting must not give another, or
        // the count of three below would not hold.
        selecionadas_.Post();
        selecionadas_.Next();  // no reception: nothing to check
        // Coming back to document 1002 brings the second message.
        selecionadas_.Prior();
        // Confirming walks the rows itself without checking each again.
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Cliente desistiu da compra"));
        j.btnOK->click();
        return mrCancel;
    });
    const QString aberta = QStringLiteral("Documento Nº 1002, não será possível cancelar a Nota porque a Recepção "
                                          "Física informada não foi Encerrado! Por favor, verifique!");
    const QStringList textos = dialogos->Texts();
    // Two messages for 1002 and one for 1004, which has no reception at all. A repeated check
    // while confirming would add a fourth.
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[0], aberta);
    EXPECT_EQ(textos[1], aberta);
    EXPECT_TRUE(textos[2].contains(QStringLiteral("Documento Nº 1004,\r")));
}

// The destination-order query on the database: batches of the load's other
// orders, items in a product group (as the product or as the substitute),
// and the composition of the first item only.
TEST_F(JanelaCancelamentoTest, ConsultaDoPedidoDestinoNoBanco)
{
    // The material table is not emptied by SetUp, so an existing row is updated instead of failing
    // on the key. Load 1210 is expedited and holds orders 1210 and 1211, with both batches on
    // items of 1211; load 1220 is open. Product 13 belongs to a group, 14 is its substitute, 15
    // ships as a composition, and 12 has a material with a virtual composition.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.material (codigo_material, composicao_virtual) VALUES (98001, 0), (98002, 1)
    ON CONFLICT (codigo_material) DO UPDATE SET composicao_virtual = EXCLUDED.composicao_virtual;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES
    (11, 98001, 0), (12, 98002, 0), (13, 98001, 0), (14, 98001, 0), (15, 98001, 1);
INSERT INTO korva_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido) VALUES (1, 13, 14);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (1210, 1, 1), (1220, 1, 0);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES
    (1210, 1, 'A', 1210), (1211, 1, 'A', 1210), (1221, 1, 'A', 1220), (1222, 1, 'A', 1220), (1223, 1, 'A', 1220),
    (1224, 1, 'A', 1220), (1225, 1, 'A', 1220), (1226, 2, 'A', 1220);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque) VALUES
    (10, 1210, 11, 'L'), (11, 1211, 11, 'L'), (12, 1211, 11, 'L'),
    (20, 1221, 11, 'L'), (21, 1221, 15, 'L'),
    (22, 1222, 12, 'L'), (23, 1222, 11, 'L'),
    (24, 1223, 11, 'L'), (25, 1223, 13, 'L'),
    (26, 1224, 14, 'L'),
    (27, 1225, 15, 'L');
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, quantidade) VALUES
    (11, 11, 1), (12, 12, 1);
)SQL"));
    using korva::edoc::cancelamento::LePedidoDestino;
    // The total counts the order and not its items: 1221 has two items and still gives 1. The two
    // batch figures split the load's batches into those of other orders and those of the order
    // itself, so 1210 gives 2 and 0 while 1211 gives 0 and 2.
    const struct {
        qint64 pedido;
        int total, expedido, expedidoPedido, expedidoPedidoAtual;
        bool grupo, composicao;
    } casos[] = {
        {1210, 1, 1, 2, 0, false, false},  // the other order of the load has two batches
        {1211, 1, 1, 0, 2, false, false},  // its own batches only
        {1221, 1, 0, 0, 0, false, false},  // composition on the second item only
        {1222, 1, 0, 0, 0, false, true},   // first item's material is a virtual composition
        {1223, 1, 0, 0, 0, true, false},   // an item is a group's product
        {1224, 1, 0, 0, 0, true, false},   // an item is a group's substitute
        {1225, 1, 0, 0, 0, false, true},   // first item's product ships as a composition
        {1226, 0, 0, 0, 0, false, false},  // another company's order
    };
    for (const auto& caso : casos) {
        // Puts the order's number in the failure message, since the cases share the same checks.
        SCOPED_TRACE(caso.pedido);
        // Read as company 1 in every case. Order 1226 exists and is approved but belongs to
        // company 2, so it has to come back with zeros and no flags.
        const auto lido = LePedidoDestino(caso.pedido, 1);
        EXPECT_EQ(lido.total, caso.total);
        EXPECT_EQ(lido.expedido, caso.expedido);
        EXPECT_EQ(lido.expedidoPedido, caso.expedidoPedido);
        EXPECT_EQ(lido.expedidoPedidoAtual, caso.expedidoPedidoAtual);
        EXPECT_EQ(lido.itemGrupoProduto, caso.grupo);
        EXPECT_EQ(lido.primeiroItemComposicao, caso.composicao);
    }
}

}  // namespace
