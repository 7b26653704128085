/*
 * Loads one title through a list form that is not itself shown, then opens that list's detail form
 * over it. The order matters: parameters, Open, general lock, the exceptions to it, approval flag,
 * ShowModal. The list holds the query and hands out the detail, so it has to live until the modal
 * call returns.
 */
#include "src/payables/ConsultaDetalheTitulo.h"

#include "platform/ui/Application.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include <QAction>
#include <QToolButton>

#include <memory>

namespace korva::titulo_pagar {

void MostraTituloSomenteLeitura(const QVariant& codigoEmpresa, const QVariant& sequencialTitulo, const QString& usuario)
{
    // Released on every way out, as the payment window expects.
    std::unique_ptr<TF_Titulo_Pagar> lista(platform::ui::CreateForm<TF_Titulo_Pagar>(nullptr));
    auto& q = lista->Q_TituloPagar;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(codigoEmpresa);
    if (auto* p = q.Params().FindParam(QStringLiteral("USUARIO")))
        p->SetAsString(usuario);
    q.ParamByName(QStringLiteral("CHAVE"))->SetValue(sequencialTitulo);
    // All three state filters are on, so the title is found whether open, settled or overdue.
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    if (auto* p = q.Params().FindParam(QStringLiteral("RETORNO_PAGFOR")))
        p->SetAsInteger(0);
    q.Open();

    TF_Titulo_Pagar_Detalhe& detalhe = *lista->Detalhe();
    // The general lock comes first; the lines below reopen single controls, and run before it they
    // would be undone.
    HabilitaControles(&detalhe, false);
    detalhe.B_Sair->setEnabled(true);
    detalhe.Novo1->setVisible(false);
    detalhe.VarezuDBCalcEdit4->SetReadOnly(true);
    detalhe.Grava1->setVisible(false);
    detalhe.Grava1->setEnabled(false);
    for (platform::ui::DBMemo* memo : {detalhe.edmObservacao, detalhe.edmObservacaoPagEletronico}) {
        memo->setEnabled(true);
        memo->SetReadOnly(true);
        memo->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
    const bool semAprovacao = q.FieldByName("EXISTE_APROVACAO")->AsInteger() == 0;
    // Existing approval and sight counts of 0 and 0 give true, 1 and 0 true, 1 and 1 false.
    detalhe.AtivaOuDesativa = semAprovacao || q.FieldByName("EXISTE_VISTO")->AsInteger() == 0;
    detalhe.ShowModal();
}

}  // namespace korva::titulo_pagar
