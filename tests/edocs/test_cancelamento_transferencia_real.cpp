// The cancellation dialog's transfer through the real shipped-goods transfer
// window: the boxes of the origin order move to the destination, and "&Sair"
// brings them back.
#include "tests/integrations/shipping/ExpedicaoFixture.h"

#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/integrations/api/ExportacaoProdutosExpedidos.h"
#include "src/integrations/shipping/U_ExportacaoProdutosExpedidos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
namespace integracoes = korva::integracoes;

namespace {

// The real window behind the interface, as the frame gives it.
class TransferenciaReal : public integracoes::ServicoExportacaoProdutosExpedidos {
public:
    // The object registers itself as the service while it lives, and the destructor puts nullptr
    // back, so no later test can reach a service that has been destroyed.
    TransferenciaReal() { integracoes::RegistraServicoExportacaoProdutosExpedidos(this); }
    ~TransferenciaReal() override { integracoes::RegistraServicoExportacaoProdutosExpedidos(nullptr); }
    std::unique_ptr<integracoes::JanelaExportacaoProdutosExpedidos> CriaJanela() override
    {
        return std::make_unique<Janela>();
    }

private:
    class Janela : public integracoes::JanelaExportacaoProdutosExpedidos {
    public:
        // The form is built in the initialiser list because the global has to point at a finished
        // form; the unique_ptr owns it and the global only borrows it.
        Janela() : janela_(CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr))
        {
            F_ExportacaoProdutosExpedidos = janela_.get();
        }
        // The destructor body runs before janela_ is destroyed, so the global is already null when
        // the form goes away.
        ~Janela() override { F_ExportacaoProdutosExpedidos = nullptr; }
        void SetExecutandoDevolucao(bool v) override { janela_->executandoDevolucao = v; }
        bool vFinalizadaTransferencia() const override { return janela_->vFinalizadaTransferencia; }
        // These four do nothing here: the movement of boxes checked below can only come from
        // SetarPedidoOrigemDestino, ShowModal and the undo call, which reach the real form.
        void nedtPedOrigem(double) override {}
        void nedtPedDestino(double) override {}
        void PreencheOrigemDestino(double, double) override {}
        void btnOrigemDestinoTodosClick() override {}
        void SetarPedidoOrigemDestino(double origem, double destino) override
        {
            janela_->SetarPedidoOrigemDestino(origem, destino);
        }
        bool DesfazerTransferenciaPedidoOrigemDestino(double origem, double destino) override
        {
            return janela_->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
        }
        void ShowModal() override { janela_->ShowModal(); }

    private:
        std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela_;
    };
};

class TransferenciaRealTest : public teste_expedicao::ExpedicaoFixture {};

TEST_F(TransferenciaRealTest, NovoFaturamentoMoveAsCaixasESairAsDevolve)
{
    // Declared before the dialog, so the service is registered when the transfer button asks for a
    // window, and is destroyed after the dialog.
    TransferenciaReal transferencia;
    platform::db::MemTable notas;
    for (const char* campo : {"NUMERO_DOCUMENTO", "QTD_ITENS_LEITOR", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_NOTA",
                              "CODIGO_EMPRESA", "ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PEDIDO_DESTINO",
                              "FINALIZADA_TRANFERENCIA_PEDIDO", "BOTAO_TRANFERENCIA_PEDIDO"})
        notas.AddField(QString::fromUtf8(campo), platform::db::FieldType::LargeInt);
    notas.CreateDataSet();
    notas.Append();
    // The single row is an invoice of order 500 that has not been transferred: destination,
    // finished flag and button flag are all 0.
    for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, int>>{
             {"NUMERO_DOCUMENTO", 1002}, {"QTD_ITENS_LEITOR", 1}, {"SEQUENCIAL_PEDIDO", 500}, {"SEQUENCIAL_NOTA", 0},
             {"CODIGO_EMPRESA", 1}, {"ID_RECEPCAO_PRODUTO", 0}, {"SEQUENCIAL_PEDIDO_DESTINO", 0},
             {"FINALIZADA_TRANFERENCIA_PEDIDO", 0}, {"BOTAO_TRANFERENCIA_PEDIDO", 0}})
        notas.FieldByName(campo)->SetValue(valor);
    notas.Post();

    std::unique_ptr<TF_eDocCancelamento> janela(CreateForm<TF_eDocCancelamento>(nullptr));
    janela->Prepara(notas, true, true);
    ScriptedDialogs dialogos;
    // The lambda runs inside the ShowModal call further down. It returns mrNone, so the mrCancel
    // expected there has to come from the click on B_Sair.
    dialogos->AnswerModal<TF_eDocCancelamento>([this](TF_eDocCancelamento& j) {
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Refaturar em outro pedido"));
        j.rdbNovoFaturamento->click();
        j.edtPedidoDestino->setText(QStringLiteral("600"));
        j.btnTranferenciaExpedicao->click();
        EXPECT_TRUE(j.ckbRealizaTransferencia->isChecked());
        // Box 51 goes from item 5001 to 6001 and box 52 from 5002 to 6002, checked while the
        // dialog is still open and before B_Sair undoes it.
        EXPECT_EQ(ItemDaCaixa(51), "6001");
        EXPECT_EQ(ItemDaCaixa(52), "6002");
        j.B_Sair->click();
        return mrNone;
    });
    // The transfer window opens from within the first script, so its answer must be in place
    // before ShowModal runs. The mrOk stands for a user who confirms.
    dialogos->AnswerModal<TF_ExportacaoProdutosExpedidos>([](TF_ExportacaoProdutosExpedidos&) { return mrOk; });
    EXPECT_EQ(janela->ShowModal(), mrCancel);
    // Exactly one message is expected over the whole run, so the undo made by B_Sair must be
    // silent.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Transferência Concluída")});
    EXPECT_EQ(ItemDaCaixa(51), "5001");
    EXPECT_EQ(ItemDaCaixa(52), "5002");
}

}  // namespace
