/*
 * Edits one destination title of a conversion, on the row its caller's data source points to. The
 * constructor binds the edits and hangs most of the behaviour on their enter and exit events,
 * while FormShow sets what depends on the configuration and on whether the title is new. Leaving a
 * code field refreshes the descriptions beside the codes, and a look-up writes the chosen code and
 * then runs that same exit event. Title, labels and enabled fields therefore stay in step whether
 * a code is typed or picked.
 */
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/receivables/SQLRecebimentoConversao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/SQLRecebimentoCheque.h"

#include "ui_U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <QLabel>
#include <QToolButton>

using platform::db::DataSetState;
using platform::ui::DBEdit;

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(
    platform::db::DataSource& DS_Titulo_Destino, QObject* owner)
    : TF_DetailGrid2(owner)
{
    SetName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Título"));
    Ui::TF_Recebimento_Titulo_Conversao_Detalhe ui;
    MontaCorpo(*this, ui);
    DBEdit_Empresa_Local = ui.DBEdit_Empresa_Local;
    DBEdit_Empresa = ui.DBEdit_Empresa;
    DBEdit_Numero = ui.DBEdit_Numero;
    DBEdit_Empenho = ui.DBEdit_Empenho;
    DBEdit_Especie = ui.DBEdit_Especie;
    DBEdit_Valor = ui.DBEdit_Valor;
    DBEdit_Vencimento_Original = ui.DBEdit_Vencimento_Original;
    DBEdit_Vencimento = ui.DBEdit_Vencimento;
    DBEdit_Desconto = ui.DBEdit_Desconto;
    DBEdit_Data_Desconto = ui.DBEdit_Data_Desconto;
    DBEdit_Despesas = ui.DBEdit_Despesas;
    DBEdit_Banco = ui.DBEdit_Banco;
    DBEdit_Agente = ui.DBEdit_Agente;
    DBEdit_Cobranca = ui.DBEdit_Cobranca;
    DBEdit_Moeda = ui.DBEdit_Moeda;
    Label_NomeEmpresaLocal = ui.Label_NomeEmpresaLocal;
    Label_NomeEmpresa = ui.Label_NomeEmpresa;
    Label_DescricaoEmpenho = ui.Label_DescricaoEmpenho;
    Label_NomeBanco = ui.Label_NomeBanco;
    Label_NomeAgente = ui.Label_NomeAgente;
    Label_DescricaoCobranca = ui.Label_DescricaoCobranca;
    Label_DescricaoMoeda = ui.Label_DescricaoMoeda;
    B_Empresa_Local = ui.B_Empresa_Local;
    B_Empresa = ui.B_Empresa;
    B_Empenho = ui.B_Empenho;
    B_Especie = ui.B_Especie;
    B_Banco = ui.B_Banco;
    B_Agente = ui.B_Agente;
    B_Cobranca = ui.B_Cobranca;
    B_Moeda = ui.B_Moeda;
    Label_Empenho = ui.Label_Empenho;
    Label_NomeCliente = ui.Label_NomeCliente;
    FirstTabField = DBEdit_Empresa_Local;
    korva::VinculaCampos(*this, DS_Titulo_Destino);
    // Each code field with the button that searches for it; F3 in the field is tied to the same
    // button.
    const std::pair<DBEdit*, QToolButton*> pesquisas[] = {
        {DBEdit_Empresa_Local, B_Empresa_Local}, {DBEdit_Empenho, B_Empenho}, {DBEdit_Especie, B_Especie},
        {DBEdit_Banco, B_Banco},           {DBEdit_Agente, B_Agente},   {DBEdit_Cobranca, B_Cobranca},
        {DBEdit_Moeda, B_Moeda},           {DBEdit_Empresa, B_Empresa}};
    for (const auto& [campo, botao] : pesquisas) {
        // A plain copy of the pointer, because a structured binding cannot be captured by a lambda
        // before C++20.
        DBEdit* edit = campo;
        platform::ui::On(botao, &QToolButton::clicked, [this, edit] { Pesquisa(edit); });
        korva::LigaF3(campo, botao);
    }
    for (DBEdit* codigo :
         {DBEdit_Empresa_Local, DBEdit_Empresa, DBEdit_Empenho, DBEdit_Banco, DBEdit_Agente, DBEdit_Cobranca})
        codigo->OnExit = [this] { MostraDescricoes(); };
    // Leaving the currency does more than the other codes: the masks of the amounts depend on it
    // too.
    DBEdit_Moeda->OnExit = [this] {
        MostraDescricoes();
        AplicaMascaraDaMoeda();
    };
    DBEdit_Desconto->OnEnter = [this] { DescontoEnter(); };
    DBEdit_Data_Desconto->OnEnter = [this] { DataDescontoEnter(); };
    // The species' description follows its code.
    DBEdit_Especie->OnExit = [this] {
        // Outside an insert or edit the description must not be written; merely passing through
        // the field leaves the title alone.
        if (!MainTable || MainTable->State() == DataSetState::Browse)
            return;
        const auto especie = korva::recebimento::LeEspecieTitulo(MainTable->FieldByName("CODIGO_ESPECIE")->AsString());
        // An unknown code empties the description, so that the text of the previous species does
        // not remain.
        MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO")->SetAsString(especie ? especie->descricao : QString());
    };
    // A new title's due date follows its first due date.
    DBEdit_Vencimento_Original->OnExit = [this] {
        // Only a new title is treated this way. On a stored one the due date may differ from the
        // first due date, and copying would overwrite it.
        if (!MainTable || MainTable->State() != DataSetState::Insert)
            return;
        MainTable->FieldByName("DATA_VENCIMENTO")->SetValue(MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
        // The date has just been copied, so on a new title it is not open to typing.
        DBEdit_Vencimento->setEnabled(false);
        DBEdit_Moeda->setFocus();  // the currency comes next
    };
}

// Runs at each showing, so the account label, the customer and the state of the due date match the
// title now being edited.
void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    Label_NomeCliente->setText(korva::recebimento::NomeCliente(MainTable->FieldByName("CODIGO_CLIENTE")->Value()));
    // On a new title the due date comes from the first due date; on an existing one it can be
    // changed by itself.
    DBEdit_Vencimento->setEnabled(MainTable->State() != DataSetState::Insert);
    MostraDescricoes();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::MostraDescricoes()
{
    if (!MainTable || !MainTable->Active())
        return;
    // Pairs each label with the code field it describes. All are looked up again each time,
    // whichever field was left.
    const struct {
        QLabel* rotulo;
        const char* campo;
    } descricoes[] = {{Label_NomeEmpresaLocal, "CODIGO_EMPRESA_LOCAL"}, {Label_NomeEmpresa, "CODIGO_EMPRESA"},
                      {Label_DescricaoEmpenho, "CODIGO_EMPENHO"},
                      {Label_NomeBanco, "CODIGO_BANCO"},          {Label_NomeAgente, "CODIGO_REPRESENTANTE"},
                      {Label_DescricaoCobranca, "ID_ESPECIE_COBRANCA"}, {Label_DescricaoMoeda, "CODIGO_INDICE"}};
    for (const auto& d : descricoes)
        d.rotulo->setText(korva::recebimento::DescricaoDoCampoConversao(
            QLatin1String(d.campo), MainTable->FieldByName(QLatin1String(d.campo))->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::AplicaMascaraDaMoeda()
{
    if (!MainTable || !MainTable->Active())
        return;
    const QString mascara = korva::recebimento::MascaraDoIndice(MainTable->FieldByName("CODIGO_INDICE")->Value());
    if (mascara.isEmpty())
        return;
    // Replaces the two-decimal masks given when the query was opened. The formats belong to the
    // query's fields, so the grid of the main window shows them as well.
    for (const char* valor : {"VALOR", "MULTA", "DESPESAS"})
        MainTable->FieldByName(QLatin1String(valor))->DisplayFormat = mascara;
}

// Runs one search for all the code buttons. The edit's "campo" property names the field, which
// decides the query, the result column and the kind of search.
void TF_Recebimento_Titulo_Conversao_Detalhe::Pesquisa(DBEdit* campo)
{
    using korva::recebimento::PesquisaTituloConversao;
    const PesquisaTituloConversao p = korva::recebimento::PesquisaDoCampo(campo->property("campo").toString(),
                                                                          plano_contas_unificado == 1);
    F_PesquisaGlobal->Query.SQL().SetText(p.sql);
    // Not every search asks for a company; the parameter is filled only where the query has one.
    if (auto* empresa = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("empresa")))
        empresa->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
    F_PesquisaGlobal->ResultField = p.coluna;
    F_PesquisaGlobal->WordSearch = p.palavras;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // No choice was made: the field keeps its value and the title is not put into edit.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // A field can be written only while the row is being edited or inserted.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(campo->property("campo").toString())->SetAsString(escolhido.toString());
    // Writing the field from code does not leave the edit, so the exit event is run by hand to
    // refresh the description and, for the currency, the masks.
    if (campo->OnExit)
        campo->OnExit();
}

// Undoes the closing done by DataDescontoEnter, so that a discount entered later can be given its
// date.
void TF_Recebimento_Titulo_Conversao_Detalhe::DescontoEnter() { DBEdit_Data_Desconto->setEnabled(true); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter()
{
    // With a discount of 10.00 the date stays open for typing. With 0.00 the steps below clear and
    // close it.
    if (!MainTable || MainTable->FieldByName("DESCONTO")->AsDecimal() != platform::Decimal())
        return;
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName("DATA_DESCONTO")->SetValue(QVariant());
    DBEdit_Data_Desconto->setEnabled(false);
    // The date field has just been disabled, so the focus is handed on to the next field in use.
    DBEdit_Despesas->setFocus();
}
