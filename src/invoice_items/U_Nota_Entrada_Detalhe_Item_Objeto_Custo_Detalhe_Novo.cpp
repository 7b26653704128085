/*
 * Runs the dialog that assigns part of an invoice item's cost to an account or commitment, a cost
 * object, an asset and a service order. Vincula ties the edits to the cost rows and keeps the
 * callbacks that read the invoice header and the item. FormShow then reads the chart-of-accounts
 * setting, resets the edits and buttons and applies the locks. Each search button writes its pick
 * into the row and calls the matching exit handler, so picked and typed codes meet the same check.
 * In those handlers a refusal with a warning also calls AposRecusa, which a derived dialog may
 * override.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "platform/ui/EventRouting.h"
#include "src/invoice_items/DistribuicaoCustoItem.h"
#include "src/invoice_items/EntradaMaterialItem.h"
#include "src/invoice_items/EstadoCamposImposto.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include <QFont>
#include <QGroupBox>
#include <QPalette>
#include <QLabel>
#include <QToolButton>

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

namespace {

// Regular black text, or the bold navy of a value the dialog keeps.
void DefineFonte(QWidget* edit, bool travado)
{
    QFont fonte = edit->font();
    fonte.setBold(travado);
    edit->setFont(fonte);
    QPalette paleta = edit->palette();
    const QColor cor = travado ? QColor(0x00, 0x00, 0x80) : QColor(Qt::black);
    // Line edits draw with Text and label-like widgets with WindowText, so setting both colours
    // either kind.
    paleta.setColor(QPalette::Text, cor);
    paleta.setColor(QPalette::WindowText, cor);
    edit->setPalette(paleta);
}

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"));
    SetCaption(QStringLiteral("Detalhes da Distribuição Financeira"));
    // The body is built first because the widget pointers copied below, and the handlers set on
    // them, need the finished layout.
    MontaCorpo(*this, *ui_);
    DBEdit2 = ui_->DBEdit2;
    DBEdit1 = ui_->DBEdit1;
    DBEdit4 = ui_->DBEdit4;
    DBEdit3 = ui_->DBEdit3;
    b_objeto_custo = ui_->b_objeto_custo;
    lblDistribuido = ui_->lblDistribuido;
    lblADistribuir = ui_->lblADistribuir;
    pnlBem = ui_->pnlBem;
    // Leaving a code edit runs its check; leaving the value, fuel, mileage or order-quantity edits
    // only refreshes the totals.
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    for (DBEdit* valor : {DBEdit3, ui_->edtQuantidadeComb, ui_->edtKMAtual})
        valor->OnExit = [this] { Atualiza_Valores(); };
    On(ui_->b_empenho, &QToolButton::clicked, [this] { b_empenhoClick(); });
    On(b_objeto_custo, &QToolButton::clicked, [this] { b_objeto_custoClick(); });
    korva::LigaF3(DBEdit2, ui_->b_empenho);
    korva::LigaF3(DBEdit1, b_objeto_custo);
    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    On(ui_->b_equipamento, &QToolButton::clicked, [this] { b_equipamentoClick(); });
    korva::LigaF3(DBEdit4, ui_->b_equipamento);
    ui_->DBEditNROS->OnExit = [this] { DBEditNROSExit(); };
    ui_->DBEdit6->OnExit = [this] { DBEdit6Exit(); };
    for (DBEdit* quantidade : {ui_->DBEditQTOS, ui_->DBEdit5})
        quantidade->OnExit = [this] { Atualiza_Valores(); };
    On(ui_->b_pesquisaOrdemServicoFrotas, &QToolButton::clicked, [this] { b_pesquisaOrdemServicoFrotasClick(); });
    On(ui_->b_OrdemServicoFrotas, &QToolButton::clicked, [this] { b_OrdemServicoFrotasClick(); });
    korva::LigaF3(ui_->DBEditNROS, ui_->b_pesquisaOrdemServicoFrotas);
    korva::LigaF3(ui_->DBEdit6, ui_->b_OrdemServicoFrotas);
}

// Shows the service-order group that the invoice's category asks for. Both groups stay hidden
// unless EXIGE is 1; then TIPO M shows the maintenance group and F the fleet group, so the two
// never appear together. An invoice without a category finds no row and hides both.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::MostraOrdensServico()
{
    const auto categoria = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nvl(c.exige_os_mnt_aplicacao_direta, 0) exige,
       c.tipo_os_aplicacao_direta tipo
  FROM korva_mat.nota_entrada n
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE n.sequencial_nota_entrada = :nota)SQL"),
                                            {{"nota", contexto_.Cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
    const bool exige = !categoria->IsEmpty() && categoria->FieldByName(QStringLiteral("EXIGE"))->AsInteger() == 1;
    const QString tipo = categoria->IsEmpty() ? QString() : categoria->FieldByName(QStringLiteral("TIPO"))->AsString();
    manutencao_ = exige && tipo == u"M";
    ui_->grpManutencaoIndustrial->setVisible(manutencao_);
    ui_->gpOrdemServicoFrotas->setVisible(exige && tipo == u"F");
    // Cleared at each showing so that the text of the row shown before does not stay.
    ui_->lblDescOrdemManutencao->clear();
    ui_->lblDescOrdemFrotas->clear();
    // A new row proposes the first order of the invoice's purchases for the item's quantity.
    if (!manutencao_ || !MainTable || MainTable->State() != DataSetState::Insert)
        return;
    const QList<QVariant> ordens = OrdensServicoDaNota(contexto_.Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
    if (ordens.isEmpty())
        return;
    // DBEditNROSExit must come after both writes because it reads the order from the row: it fills
    // in the description, or clears the number when the order has none.
    MainTable->FieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO"))->SetValue(ValorItem("QUANTIDADE_CONVERSAO"));
    MainTable->FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL"))->SetValue(ordens.first());
    DBEditNROSExit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick()
{
    Escolhe(ui_->DBEditNROS, SqlOrdensManutencaoAbertas(), {}, 1, "NUM_OS_MANUTENCAO_INDUSTRIAL",
            &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit);
}

// Looks up the description of the row's maintenance order. The row is written only when it is
// already in edit or insert, so leaving the edit on a browsed row changes nothing in it; the label
// follows in any state. A null description gives an empty label.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit()
{
    if (!MainTable)
        return;
    auto* ordem = MainTable->FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL"));
    const QVariant descricao = ordem->IsNull() ? QVariant() : DescricaoOrdemManutencao(ordem->Value());
    // An unknown order goes without a word.
    if (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert) {
        if (descricao.isNull())
            ordem->Clear();
        // The description column is optional: FindField gives null when the dataset lacks it, and
        // only the label is then filled.
        if (auto* f = MainTable->FindField(QStringLiteral("DESC_ORDEM_SERVICO")))
            f->SetValue(descricao);
    }
    ui_->lblDescOrdemManutencao->setText(descricao.toString());
}

// Guards the fleet-order steps, which look orders up by asset. It reads MainTable without a test,
// so callers check that first. The false result counts only where AposRecusa returns; an override
// that throws leaves the caller at once.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::BemInformado()
{
    if (!MainTable->FieldByName(QStringLiteral("CODIGO_BEM"))->AsString().trimmed().isEmpty())
        return true;
    MessageDlg(QStringLiteral("É Necessário Infromar o Bem!"), mtWarning, {mbOK});
    AposRecusa();
    return false;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick()
{
    if (!MainTable || !BemInformado())
        return;
    // The search takes the row's asset as a parameter, which is why BemInformado has to pass
    // first.
    Escolhe(ui_->DBEdit6, SqlOrdensFrotasAbertas(),
            {{QStringLiteral("codigo_bem"), MainTable->FieldByName(QStringLiteral("CODIGO_BEM"))->AsString()}}, 1,
            "NUM_OS_FROTAS", &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit);
}

// Checks a fleet order against the row's asset. Null and 0 both mean no order and pass without a
// message, even when the asset is blank. An order not found for that asset is cleared from the row
// along with its label, and this is done before AposRecusa because that call may not return.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit()
{
    if (!MainTable)
        return;
    auto* ordem = MainTable->FieldByName(QStringLiteral("NUM_OS_FROTAS"));
    if (ordem->IsNull() || ordem->AsFloat() == 0)
        return;
    if (!BemInformado())
        return;
    const QVariant abertura = AberturaOrdemFrotas(ordem->Value(), MainTable->FieldByName(QStringLiteral("CODIGO_BEM"))->AsString());
    if (abertura.isNull()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."), mtWarning, {mbOK});
        ordem->Clear();
        ui_->lblDescOrdemFrotas->clear();
        AposRecusa();
        return;
    }
    if (auto* f = MainTable->FindField(QStringLiteral("DESC_ORDEM_SERVICO")))
        f->SetValue(abertura);
    ui_->lblDescOrdemFrotas->setText(abertura.toString());
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick()
{
    Escolhe(DBEdit4, SqlBensEquipamento(), {}, 2, "CODIGO_BEM",
            &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit);
}

// Shared path for the searches that fill one field: focus the edit, open the search, write the
// pick, run the exit handler. `saida` is a member pointer, so each caller names the handler that
// checks its own field. From b_equipamentoClick, for example, a pick of 15 goes into CODIGO_BEM
// and DBEdit4Exit then looks up asset 15.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Escolhe(
    QWidget* edit, const QString& sql, const QList<QPair<QString, QVariant>>& parametros, int coluna, const char* campo,
    void (TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::*saida)())
{
    if (!MainTable)
        return;
    edit->setFocus();
    // A null result means nothing was picked; the row then keeps its value and its state.
    const QVariant escolhido = F_PesquisaGlobal2->Open(sql, parametros, coluna, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    // A browsed row has to be opened before a field is written; a row already in edit or insert is
    // left in that state.
    if (MainTable->State() != DataSetState::Edit && MainTable->State() != DataSetState::Insert)
        MainTable->Edit();
    MainTable->FieldByName(QLatin1String(campo))->SetValue(escolhido);
    (this->*saida)();
}

// Checks the asset and passes its cost object on to the row. A null code or a disabled edit ends
// it quietly. A missing or inactive asset is refused, with the focus put back before AposRecusa.
// Code 0 skips the lookup, so `bem` stays empty and the cost object becomes 0.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit()
{
    if (!MainTable || !DBEdit4->isEnabled() || MainTable->FieldByName(QStringLiteral("CODIGO_BEM"))->IsNull())
        return;
    const QVariant codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BEM"))->Value();
    BemEquipamento bem;
    if (codigo.toDouble() != 0) {
        bem = LocalizaBemEquipamento(codigo, contexto_.Cabecalho("CODIGO_EMPRESA"));
        if (!bem.Achado || !bem.Ativo) {
            MessageDlg(bem.Achado ? QStringLiteral("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!")
                                  : QStringLiteral("ATENÇÃO: O Bem não foi localizado !"),
                       mtError, {mbOK});
            DBEdit4->setFocus();
            AposRecusa();
            return;
        }
        if (auto* f = MainTable->FindField(QStringLiteral("DESCRICAO_BEM")))
            f->SetAsString(bem.Descricao);
        ui_->lblDescricaoBem->setText(bem.Descricao);
    }
    // The asset brings its cost object (0 when it has none, which the cost-object check refuses).
    if (DBEdit1->ReadOnly())
        return;
    // Reached only while the cost object is editable. When it is read-only the account decides it,
    // through verifica_conta_contabil, and the asset must not replace it.
    if (MainTable->State() != DataSetState::Edit && MainTable->State() != DataSetState::Insert)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
        ->SetValue(bem.CodigoObjetoCusto.isNull() ? QVariant(0) : bem.CodigoObjetoCusto);
    // Called directly because the value was set by code: the new cost object still needs its
    // permission check and its description.
    DBEdit1Exit();
}

// Reads a field of the invoice item, or gives an invalid QVariant when there is no item. Callers
// lean on its conversions: toInt then yields 0, so AplicacaoDireta is false without an item.
QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::ValorItem(const char* campo) const
{
    const platform::db::DataSet* item = contexto_.Item ? contexto_.Item() : nullptr;
    return item ? item->FieldByName(QLatin1String(campo))->Value() : QVariant();
}

// A derived dialog can supply the mode itself. The account search and the account check both go
// through this method, so they work with the same mode.
int TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Referenciada() const
{
    return NotaReferenciada(ValorItem("SEQUENCIAL_NOTA_ENTRADA"));
}

bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::AplicacaoDireta() const
{
    return ValorItem("APLICACAO_DIRETA").toInt() == 1;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick()
{
    if (!MainTable)
        return;
    DBEdit2->setFocus();
    const QVariant empresa = contexto_.Cabecalho("CODIGO_EMPRESA");
    // The order of the tests matters: direct application decides first, whatever the chart
    // setting, then the unified chart, and commitments are what remains. DBEdit2Exit branches the
    // same way, so a change to one belongs in the other too, or the search could offer codes that
    // the check refuses. The code parameter is null here, where the check passes the row's code.
    const QVariant codigo =
        AplicacaoDireta()
            ? F_PesquisaGlobal2->Open(SqlContasAplicacaoDireta(),
                                      {{QStringLiteral("codigo_material"), ValorItem("CODIGO_MATERIAL")},
                                       {QStringLiteral("codigo_empenho"), QVariant()},
                                       {QStringLiteral("codigo_empresa"), empresa},
                                       {QStringLiteral("nota"), ValorItem("SEQUENCIAL_NOTA_ENTRADA")},
                                       {QStringLiteral("referenciada"), Referenciada()},
                                       {QStringLiteral("pesquisa"), 1}},
                                      2, 1, 1, pgWordSearch)
        : plano_contas_unificado == 1
            ? F_PesquisaGlobal2->Open(SqlContasFinanceiras(),
                                      {{QStringLiteral("codigo_empenho"), QVariant()},
                                       {QStringLiteral("codigo_empresa"), empresa},
                                       {QStringLiteral("referenciada"), Referenciada()},
                                       {QStringLiteral("nota"), ValorItem("SEQUENCIAL_NOTA_ENTRADA")},
                                       {QStringLiteral("codigo_material"), ValorItem("CODIGO_MATERIAL")}},
                                      2, 1, 1, pgWordSearch)
            : F_PesquisaGlobal2->Open(SqlEmpenhosDoUsuario(),
                                      {{QStringLiteral("codigo_empenho"), QVariant()},
                                       {QStringLiteral("codigo_empresa"), empresa}},
                                      2, 1, 1, pgWordSearch);
    if (codigo.isNull())
        return;
    MainTable->Edit();
    // Written before DBEdit2Exit, which reads the code back from the row.
    MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetValue(codigo);
    DBEdit2Exit();
}

// Searches the cost objects for the row's account. In the unified chart the account's rules are
// applied to the row first and its PossuiObjetoCusto goes to the query; otherwise `conta` keeps
// its defaults. A pick is checked by DBEdit1Exit with the same query, this time with the code
// filled in.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick()
{
    if (!MainTable || !b_objeto_custo->isEnabled())
        return;
    DBEdit1->setFocus();
    const QVariant codigoEmpenho = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    ContaCusto conta;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(codigoEmpenho);
        conta = ContaContabilDaLinha(codigoEmpenho, contexto_.Cabecalho("CODIGO_EMPRESA"));
    }
    const QVariant codigo = F_PesquisaGlobal2->Open(SqlObjetosCustoDoUsuario(),
                                                    {{QStringLiteral("codigo_objeto_custo"), QVariant()},
                                                     {QStringLiteral("codigo_empenho"), codigoEmpenho},
                                                     {QStringLiteral("codigo_empresa"), contexto_.Cabecalho("CODIGO_EMPRESA")},
                                                     {QStringLiteral("plano_contas_unificado"), plano_contas_unificado},
                                                     {QStringLiteral("objetos_da_conta"), conta.PossuiObjetoCusto}},
                                                    2, 1, 1, pgWordSearch);
    if (codigo.isNull())
        return;
    MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(codigo);
    DBEdit1Exit();
}

// Defined here because deleting the Ui object held by the unique_ptr needs its complete type,
// which the ui header above provides.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() = default;

// Must run before the dialog is shown: FormShow and the handlers call Cabecalho without testing
// it, and calling an empty std::function throws. Item and LinhaDeDespesa are tested at each use
// and may be left empty. The edits receive the address of the data source, so it has to live as
// long as they use it.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Vincula(platform::db::DataSource& DS_Objeto_Custo_Empenho,
                                                                     Contexto contexto)
{
    contexto_ = std::move(contexto);
    // QUANTIDADE_OS_MANUTENCAO is listed twice on purpose of the binding: DBEditQTOS and DBEdit5
    // show and write the same field.
    const std::pair<DBEdit*, const char*> campos[] = {{DBEdit2, "CODIGO_EMPENHO"},
                                                      {DBEdit1, "CODIGO_OBJETO_CUSTO"},
                                                      {DBEdit4, "CODIGO_BEM"},
                                                      {DBEdit3, "VALOR"},
                                                      {ui_->edtQuantidadeComb, "QUANTIDADE_COMBUSTIVEL"},
                                                      {ui_->edtKMAtual, "KM_ATUAL"},
                                                      {ui_->DBEditNROS, "NUM_OS_MANUTENCAO_INDUSTRIAL"},
                                                      {ui_->DBEditQTOS, "QUANTIDADE_OS_MANUTENCAO"},
                                                      {ui_->DBEdit6, "NUM_OS_FROTAS"},
                                                      {ui_->DBEdit5, "QUANTIDADE_OS_MANUTENCAO"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&DS_Objeto_Custo_Empenho);
        edit->SetDataField(QLatin1String(campo));
    }
}

// Tells whether the invoice's category asks for equipment. NVL covers a null flag, and toInt turns
// the null of an invoice without a category row into 0, so both cases give false.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::InformaEquipamento() const
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT nvl(c.informar_equipamento_item, 0)
  FROM korva_mat.nota_entrada n
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE n.sequencial_nota_entrada = :nota)SQL"),
                             {{"nota", contexto_.Cabecalho("SEQUENCIAL_NOTA_ENTRADA")}})
               .toInt()
           == 1;
}

// Prepares the dialog for one row. It can run again on the same object, so it undoes earlier locks
// before setting new ones. The order counts: the chart setting first, since later branches read
// it, then the reset, then the account's limits, then the expense lock on top of both, and the
// account check last.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow()
{
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    // Set ahead of the inherited showing so that it is in place when that runs.
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow();
    Atualiza_Valores();
    const bool equipamento = InformaEquipamento();
    pnlBem->setVisible(equipamento);
    const platform::db::DataSet* item = contexto_.Item ? contexto_.Item() : nullptr;
    // The fuel group needs both a category that asks for equipment and an item of the fuel family.
    // The && chain also keeps the item from being read when there is none.
    frotas_ = equipamento && item
              && korva::itens_entrada::MaterialFamiliaCombustivel(item->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value(),
                                                                  contexto_.Cabecalho("CODIGO_EMPRESA"));
    ui_->gpbFrotas->setVisible(frotas_);
    MostraOrdensServico();
    ui_->lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    for (QToolButton* botao : {ui_->b_empenho, b_objeto_custo, ui_->b_equipamento})
        botao->setEnabled(true);
    // An earlier showing may have left DBEdit1 read-only because of its account, or all six edits
    // disabled, grey and bold because of an expense row.
    for (DBEdit* edit : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, ui_->edtQuantidadeComb, ui_->edtKMAtual}) {
        edit->setEnabled(true);
        edit->SetReadOnly(false);
        korva::DefineCor(edit, korva::clWhite());
        DefineFonte(edit, false);
    }
    // Comes after the reset, which would otherwise make the cost object editable again. A row
    // being inserted is left to DBEdit2Exit, which does nothing until an account is present.
    if (MainTable && MainTable->State() == DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    // A row made from a trip expense keeps its destination, value and fuel data.
    if (contexto_.LinhaDeDespesa && contexto_.LinhaDeDespesa()) {
        for (QToolButton* botao : {ui_->b_empenho, b_objeto_custo, ui_->b_equipamento})
            botao->setEnabled(false);
        for (DBEdit* edit : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, ui_->edtQuantidadeComb, ui_->edtKMAtual}) {
            edit->setEnabled(false);
            korva::DefineCor(edit, korva::clMenu());
            DefineFonte(edit, true);
        }
    }
    // Checks the account and fills in its description. For an expense row DBEdit2 is disabled by
    // now, so the call returns at once and the kept account is not checked here.
    DBEdit2Exit();
}

// Puts the item's current totals to ValidaSaldoParaAdicionar before a new row is opened, and a
// false result stops it. Without an item there is no total to test, and the inherited step runs
// directly.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick()
{
    if (contexto_.Item && contexto_.Item() && !ValidaSaldoParaAdicionar(TotalCustoItem(*contexto_.Item())))
        return;
    TF_DetailGrid2::B_NovoClick();
}

// Works both totals out again from the item on each call instead of adjusting the old ones, so it
// can be called after any change. Without an item the labels keep their text.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores()
{
    if (!contexto_.Item || !contexto_.Item())
        return;
    const TotalCusto total = TotalCustoItem(*contexto_.Item());
    lblDistribuido->setText(korva::FormatFloat(QStringLiteral(",0.00"), total.ValorDistribuido));
    lblADistribuir->setText(korva::FormatFloat(QStringLiteral(",0.00"), total.ADistribuir));
}

// Makes the row and the cost-object controls follow the account. AplicaContaContabil works on the
// row itself, hence the switch to edit beforehand. The read-only flag set here also steers other
// handlers: while it is on, DBEdit1Exit skips its check and DBEdit4Exit does not bring in the
// asset's cost object.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(const QVariant& CodigoEmpenho)
{
    if (!MainTable)
        return;
    const ContaCusto conta = ContaContabilDaLinha(CodigoEmpenho, contexto_.Cabecalho("CODIGO_EMPRESA"));
    if (MainTable->State() != DataSetState::Edit && MainTable->State() != DataSetState::Insert)
        MainTable->Edit();
    AplicaContaContabil(*MainTable, conta);
    const bool editavel = conta.ObjetoCustoEditavel();
    b_objeto_custo->setEnabled(editavel);
    DBEdit1->SetReadOnly(!editavel);
    // Read from the row only after AplicaContaContabil, so that the label shows what the account
    // left there.
    ui_->lblDescricaoObjetoCusto->setText(MainTable->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->AsString());
}

// Accepts or refuses the account or commitment in the row. A disabled edit or blank text passes
// without a check. `existe` starts false, so in the unified chart a code is refused when there is
// no item to validate it against, unless direct application applies.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit()
{
    if (!MainTable || !DBEdit2->isEnabled() || DBEdit2->text().trimmed().isEmpty())
        return;
    const QVariant codigo = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    bool existe = false;
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo);
    if (AplicacaoDireta()) {
        existe = korva::sql::Existe(SqlContasAplicacaoDireta(),
                                    {{"codigo_material", ValorItem("CODIGO_MATERIAL")},
                                     {"codigo_empenho", codigo},
                                     {"codigo_empresa", contexto_.Cabecalho("CODIGO_EMPRESA")},
                                     {"nota", ValorItem("SEQUENCIAL_NOTA_ENTRADA")},
                                     {"referenciada", Referenciada()},
                                     {"pesquisa", 0}});
    } else if (plano_contas_unificado == 1) {
        existe = contexto_.Item && contexto_.Item()
                 && ContaFinanceiraValida(codigo, *contexto_.Item(), contexto_.Cabecalho("CODIGO_EMPRESA"),
                                          Referenciada());
    } else {
        existe = korva::sql::Existe(SqlEmpenhosDoUsuario(),
                                    {{"codigo_empenho", codigo}, {"codigo_empresa", contexto_.Cabecalho("CODIGO_EMPRESA")}});
    }
    if (!existe) {
        MessageDlg(AplicacaoDireta()
                       ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não "
                                        "estar no grupo famila deste material! Verifique o cadastro de Conta Contábil!")
                   : plano_contas_unificado == 1
                       ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                        "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta "
                                        "Contábil!")
                       : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, "
                                        "pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro "
                                        "de empenho!"),
                   mtWarning, {mbOK});
        // The focus goes back before AposRecusa, which may throw. The code stays in the row for
        // the user to correct, and the description is left as it was.
        DBEdit2->setFocus();
        AposRecusa();
        return;
    }
    // Accounts and commitments are both described from korva_ger.empenho, so one query serves all
    // three branches.
    const QVariant descricao = korva::sql::Valor(
        QStringLiteral("SELECT descricao FROM korva_ger.empenho WHERE codigo_empenho = :codigo"), {{"codigo", codigo}});
    if (auto* f = MainTable->FindField(QStringLiteral("DESCRICAO_EMPENHO")))
        f->SetValue(descricao);
    ui_->lblDescricaoEmpenho->setText(descricao.toString());
}

// Checks the row's cost object against those the query allows for the user, the account and the
// company. A read-only edit is skipped because the account governs its value, and blank text
// passes. The query's value doubles as the answer: null is a refusal, anything else is the
// description to show.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit()
{
    if (!MainTable || !DBEdit1->isEnabled() || DBEdit1->ReadOnly() || DBEdit1->text().trimmed().isEmpty())
        return;
    const QVariant codigoEmpenho = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    // Outside the unified chart a default ContaCusto supplies `objetos_da_conta`, just as in
    // b_objeto_custoClick, so search and check agree.
    const ContaCusto conta = plano_contas_unificado == 1
                                 ? ContaContabilDaLinha(codigoEmpenho, contexto_.Cabecalho("CODIGO_EMPRESA"))
                                 : ContaCusto();
    const QVariant descricao = korva::sql::Valor(
        SqlObjetosCustoDoUsuario(),
        {{"codigo_objeto_custo", MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsString()},
         {"codigo_empenho", codigoEmpenho},
         {"codigo_empresa", contexto_.Cabecalho("CODIGO_EMPRESA")},
         {"plano_contas_unificado", plano_contas_unificado},
         {"objetos_da_conta", conta.PossuiObjetoCusto}});
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"),
                   mtWarning, {mbOK});
        DBEdit1->setFocus();
        AposRecusa();
        return;
    }
    // Row and label change only once the check has passed; after a refusal both keep the earlier
    // description.
    MainTable->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->SetValue(descricao);
    ui_->lblDescricaoObjetoCusto->setText(descricao.toString());
}
