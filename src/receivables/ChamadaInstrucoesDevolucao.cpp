/*
 * Opens the title instruction window on behalf of a goods return. ContextoDasInstrucoes copies the
 * wizard's choices, keys and totals into a plain structure, and AbreInstrucoesDevolucao hands that
 * to the window, loads the order's titles and locks the search controls before showing it. Total
 * and Valor read the wizard's datasets in a way that tolerates closed, empty or narrower ones.
 */
#include "src/receivables/ChamadaInstrucoesDevolucao.h"

#include "host/host_api.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/receivables/SQLInstrucaoDevolucao.h"
#include "src/receivables/U_Instrucao_Titulo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace korva::devolucao {

namespace {

// A missing column or an empty row reads as zero / null (a host window may
// carry fewer columns than its full list).
platform::Decimal Total(platform::db::DataSet& itens, const char* coluna)
{
    if (!itens.Active() || itens.IsEmpty())
        return {};
    platform::db::Field* campo = itens.FindField(coluna);
    return campo && !campo->IsNull() ? campo->AsDecimal() : platform::Decimal();
}

QVariant Valor(platform::db::DataSet& dados, const char* coluna)
{
    if (!dados.Active() || dados.IsEmpty())
        return {};
    platform::db::Field* campo = dados.FindField(coluna);
    return campo ? campo->Value() : QVariant();
}

}  // namespace

korva::titulo_receber::ContextoDevolucao ContextoDasInstrucoes(korva::host::TF_DevolucaoMercadoria& contexto)
{
    korva::titulo_receber::ContextoDevolucao d;
    d.tipoDevolucao = contexto.TipoDevolucao();
    // Extent 1 is the full return; other values count as partial.
    d.integral = contexto.ExtensaoDevolucao() == 1;
    d.quebraPeso = contexto.QuebraPeso();
    d.pedidoAgrupado = int(contexto.pedido_agrupado);
    d.sequencialPedido = qint64(contexto.sequencial_pedido);
    d.idDevolucaoPedido = qint64(contexto.id_devolucao_pedido);
    d.composicao = Valor(contexto.Q_Representante(), "COMPOSICAO").toString();
    // Kept as a variant so that an instruction not configured stays distinct from code 0.
    d.codigoInstrucaoIntegral = Valor(contexto.Q_Parametros(), "codigo_instrucao_integral");
    platform::db::DataSet& itens = contexto.Q_WorkItemPedido();
    d.totalDesconto = Total(itens, "TOTAL_DESCONTO");
    d.totalDesconto2 = Total(itens, "TOTAL_DESCONTO_2");
    d.totalValorIcmsSt = Total(itens, "TOTAL_VALOR_ICMS_ST");
    d.totalGeral = Total(itens, "TOTAL_GERAL");
    d.descontoSobrepreco = Total(itens, "DESCONTO_SOBREPRECO");
    return d;
}

void AbreInstrucoesDevolucao(const ChamadaInstrucoes& chamada)
{
    std::unique_ptr<TF_Instrucao_Titulo> janela(platform::ui::CreateForm<TF_Instrucao_Titulo>(chamada.owner));
    janela->devolucao = true;
    // Without a wizard the window keeps its default context, but return mode is still on.
    if (chamada.contexto)
        janela->contextoDevolucao = ContextoDasInstrucoes(*chamada.contexto);
    janela->Q_Titulo.Close();
    // A blank or all-space text falls back to the standard query for the order's open titles. The
    // parameter below is bound in both cases, so a caller's own query must contain
    // SEQUENCIAL_PEDIDO.
    janela->Q_Titulo.SQL().SetText(chamada.sqlTitulos.trimmed().isEmpty() ? korva::titulo_receber::SqlTitulosAbertosDoPedido()
                                                                          : chamada.sqlTitulos);
    janela->Q_Titulo.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(chamada.sequencialPedido);
    janela->Q_Titulo.Open();
    // The full-return step leaves the period, company and select-all usable.
    janela->ComboBox1->setEnabled(false);
    janela->ComboBox2->setEnabled(false);
    janela->B_Pesquisa->setEnabled(false);
    if (!chamada.passoIntegral) {
        janela->CheckBox1->setEnabled(false);
        janela->DBLookupComboBox1->setEnabled(false);
        janela->b_seleciona->setEnabled(false);
    }
    // A null code would convert to 0 and show as an instruction number, so the field is then left
    // as it is.
    if (!chamada.codigoInstrucao.isNull() && chamada.codigoInstrucao.isValid())
        janela->Edit_Instrucao->setText(QString::number(chamada.codigoInstrucao.toLongLong()));
    janela->Lb_Instrucao->setText(chamada.descricaoInstrucao);
    janela->ShowModal();
    janela->devolucao = false;
}

}  // namespace korva::devolucao
