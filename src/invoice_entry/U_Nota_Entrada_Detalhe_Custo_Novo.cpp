#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"

#include "ui_U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include <QLabel>
#include <QToolButton>

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Custo_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo"));
    SetCaption(QStringLiteral("Detalhes Distribuição Financeira"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    DBEdit4 = ui_->DBEdit4;
    b_ObjetoCusto = ui_->b_ObjetoCusto;
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
}

TF_Nota_Entrada_Detalhe_Custo_Novo::~TF_Nota_Entrada_Detalhe_Custo_Novo() = default;

void TF_Nota_Entrada_Detalhe_Custo_Novo::Vincula(platform::db::DataSource& DS, korva::nota_entrada::DetalheDasAbas& Detalhe)
{
    detalhe_ = &Detalhe;
    const std::pair<DBEdit*, const char*> campos[] = {
        {ui_->DBEdit2, "CODIGO_EMPENHO"},       {ui_->DBTextEmpenho, "DESCRICAO_EMPENHO"},
        {ui_->DBEdit1, "CODIGO_OBJETO_CUSTO"},  {ui_->DBTextObjetoCusto, "DESCRICAO_OBJETO_CUSTO"},
        {ui_->DBEdit3, "CONTA"},                {ui_->DBTextConta, "DESCRICAO_CONTA_CONTABIL"},
        {ui_->DBEdit4, "VALOR"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&DS);
        edit->SetDataField(QLatin1String(campo));
    }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow()
{
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    ui_->lblEmpenho->setText(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    ui_->Panel1->setVisible(!unificado);
    if (unificado && MainTable && MainTable->State() == platform::db::DataSetState::Edit)
        verifica_conta_contabil();
    vchecaFormShow = true;
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil()
{
    if (!MainTable || !detalhe_)
        return;
    const QString situacao = Cabecalho().FieldByName("SITUACAO")->AsString();
    if (situacao.startsWith(u'C') || situacao.startsWith(u'F') || situacao.startsWith(u'R'))
        return;
    const auto regra = korva::nota_entrada::RegraDaConta(MainTable->FieldByName("CODIGO_EMPENHO")->Value(),
                                                         Cabecalho().FieldByName("CODIGO_EMPRESA")->Value());
    if (!regra.encontrada)
        return;
    if (regra.objetoImposto) {
        MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(*regra.objetoImposto);
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(regra.objetoImposto->isNull() ? QVariant() : QVariant(regra.descricaoObjetoUnico));
    }
    MainTable->FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(regra.codigoContaContabil);
    DBEdit1->setEnabled(!regra.objetoTravado);
    b_ObjetoCusto->setEnabled(!regra.objetoTravado);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit()
{
    if (!vchecaFormShow || !MainTable || DBEdit2->text().isEmpty())
        return;
    if (plano_contas_unificado == 1)
        verifica_conta_contabil();
    const QVariant descricao = korva::RetornaValorCampo(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("CODIGO_EMPENHO"), QString(), DBEdit2->text());
    MainTable->FieldByName("DESCRICAO_EMPENHO")->SetValue(descricao);
}
