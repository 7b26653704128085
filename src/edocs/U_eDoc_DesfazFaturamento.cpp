// "Desfazer Faturamento" of the romaneio page: the marked orders of the load
// list are undone one by one, each in its own transaction (reclassification,
// the outgoing-invoice package, the retained ICMS-ST control of its invoice);
// a failure stops the run there with the earlier orders undone.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/edocs/RegrasDesfazFaturamento.h"
#include "src/edocs/SQLDesfazFaturamento.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include "ui_U_eDoc.h"

#include <QPushButton>

#include <vector>

namespace desfaz = korva::edoc::desfaz;

namespace {

// Turns the steps that DesfazPedido asks for into SQL calls or calls on the window. It neither
// opens nor commits a transaction; desfazerFaturamentoPedido holds the one around these steps.
class PassosDaJanela : public desfaz::PassosDesfazFaturamento {
public:
    explicit PassosDaJanela(TF_eDoc& Janela) : janela_(Janela) {}

    void ReclassificaRomaneio(qint64 SequencialRomaneio) override
    {
        // The hook is filled by LigaDesfazFaturamento. While it is empty this step is skipped
        // without an error.
        if (janela_.ReclassificacaoRomaneio)
            janela_.ReclassificacaoRomaneio(SequencialRomaneio, QStringLiteral("D"));
    }
    void DesfazFaturamentoPedido(qint64 SequencialRomaneio, qint64 SequencialPedido) override
    {
        korva::sql::Executa(desfaz::SQLDesfazerFaturamento(),
                            {{"seq_romaneio", SequencialRomaneio}, {"sequencial_pedido", SequencialPedido}});
    }
    int ControlesIcmsSt(qint64 SequencialNotaSaida) override
    {
        // A null result converts to 0, which reads as no control for the invoice.
        return korva::sql::Valor(desfaz::SQLVerificaControle(), {{"P_NOTA_SAIDA", SequencialNotaSaida}}).toInt();
    }
    void AtualizaUnidadesIcmsSt(qint64 SequencialNotaSaida) override
    {
        janela_.atualizarUnidadesIcmsStRetido(QString::number(SequencialNotaSaida));
    }
    void ExcluiControleIcmsSt(qint64 SequencialNotaSaida) override
    {
        janela_.excluirControleICMSSTRetido(SequencialNotaSaida);
    }

private:
    // Borrowed, not owned: the object is built on the stack for one order and must not outlive the
    // window.
    TF_eDoc& janela_;
};

// Copies the marked rows out before the first order is undone, so the run does not depend on the
// list's cursor or on the list staying open.
std::vector<desfaz::PedidoDoRomaneio> PedidosMarcados(platform::db::Query& Lista)
{
    std::vector<desfaz::PedidoDoRomaneio> pedidos;
    // A closed list gives an empty result instead of a field access on a closed query.
    if (!Lista.Active())
        return pedidos;
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        if (Lista.FieldByName(QStringLiteral("SEL"))->AsInteger() != 1)
            continue;
        desfaz::PedidoDoRomaneio p;
        p.SequencialRomaneio = Lista.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsLargeInt();
        p.SequencialPedido = Lista.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsLargeInt();
        p.SequencialNotaSaida = Lista.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsLargeInt();
        // Exact comparison: a different case or spelling of the text counts as no redelivery.
        p.Reentrega = Lista.FieldByName(QStringLiteral("REENTREGA"))->AsString() == u"Sim";
        pedidos.push_back(p);
    }
    // The scan left the cursor at the end; put it back on the first row.
    Lista.First();
    return pedidos;
}

}  // namespace

void TF_eDoc::LigaDesfazFaturamento()
{
    btnDesfazer = ui_->btnDesfazer;
    btnDesfazer->setVisible(false);
    platform::ui::On(btnDesfazer, &QPushButton::clicked, [this] { btnDesfazerClick(); });
    // Without this assignment the reclassification step of the undo does nothing. The lambda keeps
    // a pointer to the window, which also owns the hook.
    ReclassificacaoRomaneio = [this](qint64 SequencialRomaneio, const QString& Operacao) {
        enviarReclassificacaoRomaneio(QString::number(SequencialRomaneio), Operacao);
    };
}

void TF_eDoc::btnDesfazerClick()
{
    platform::db::Query& selecao = selecionarNFe();
    verificaSelecaoFaturamento(selecao);
    if (platform::ui::MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"),
                                 platform::ui::mtConfirmation, platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    // The count comes from the current row of the load list, and is 0 when the query is closed or
    // empty, so that no field is read without a row.
    const int reentregas = Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()
                               ? int(Q_Romaneio.FieldByName(QStringLiteral("QTDE_REENTREGA"))->AsInteger())
                               : 0;
    if (desfaz::PerguntaReentrega(reentregas, V_QtdeReentradaSelecionado)
        && platform::ui::MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram "
                                                   "selecionados. Deseja continuar?"),
                                    platform::ui::mtConfirmation, platform::ui::mbYesNo)
               != platform::ui::mrYes)
        return;
    // Taken before the run, because both the failure path and the normal end mark the same
    // invoices again.
    const QList<int> ids = IdsSelecionados();
    // After both questions, so that answering No leaves the buttons as they were.
    habilitaBotoes(false, false);
    try {
        platform::db::Query* lista = retornaQueryDocumento();
        // Each call commits its own order. With three marked orders and a failure in the second,
        // the first stays undone and the third is not tried.
        for (const auto& pedido : lista ? PedidosMarcados(*lista) : std::vector<desfaz::PedidoDoRomaneio>{})
            desfazerFaturamentoPedido(pedido);
    } catch (...) {
        habilitaBotoes(true, true);
        marcarNFeSelecionadas(ids);
        // Rethrown so that the completion message below is not shown for an interrupted run.
        throw;
    }
    platform::ui::MessageDlg(QStringLiteral("Processamento Concluído!"), platform::ui::mtInformation,
                             {platform::ui::mbOK});
    marcarNFeSelecionadas(ids);
    habilitaBotoes(true, false);
}

void TF_eDoc::desfazerFaturamentoPedido(const desfaz::PedidoDoRomaneio& Pedido)
{
    // The ICMS-ST recompute and removal belong to the order's undo: one commit.
    platform::db::Transaction transacao(Data_Base());
    // Under the invoices' lock: one another clerk sent meanwhile is at the
    // manager, and the package would remove it.
    const korva::sql::Valores doPedido = {{"seq_romaneio", Pedido.SequencialRomaneio},
                                          {"sequencial_pedido", Pedido.SequencialPedido}};
    // Opened for its lock alone; the rows are not used. It has to come before the check below, or
    // an invoice could change state between the check and the undo.
    korva::sql::Abre(desfaz::SQLTravaNotasDoPedido(), doPedido);
    // Null means that no invoice of the order is in processing; otherwise the value is the number
    // shown in the message.
    const QVariant enviada = korva::sql::Valor(desfaz::SQLNotaEmProcessamentoDoPedido(), doPedido);
    if (!enviada.isNull())
        throw platform::Exception(QStringLiteral("Atenção! A NFe %1 do pedido %2 está em processamento no Manager "
                                                 "e-Doc: o faturamento do pedido não foi desfeito.")
                                      .arg(enviada.toString())
                                      .arg(Pedido.SequencialPedido));
    PassosDaJanela passos(*this);
    desfaz::DesfazPedido(Pedido, passos);
    // The last step: an exception from a step above leaves the order without a commit.
    transacao.Commit();
}
