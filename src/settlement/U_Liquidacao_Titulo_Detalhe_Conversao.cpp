/*
 * Edits one title of a conversion on the row of a data source supplied by the caller. Leaving a
 * code field looks up its description and writes it to the same row, and a search from a button
 * stores the chosen code and then runs that same exit method. Lookups shared by most fields go
 * through Texto and Define, which work on MainTable, while EmEdicao tells whether its row is open
 * for writing. FormShow loads the settings that the commitment search and the amounts' display
 * depend on, so it comes before any use of the fields. The due date and discount date are enabled
 * and disabled as the focus moves.
 */
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Conversao.h"

#include "platform/db/DataSource.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/settlement/RegrasConversaoLiquidacao.h"
#include "src/settlement/SQLConversaoLiquidacao.h"

#include "ui_U_Liquidacao_Titulo_Detalhe_Conversao.h"

#include <QLabel>
#include <QPalette>
#include <QToolButton>

using platform::db::DataSetState;
namespace csql = korva::liquidacao::conversao::sql;

namespace {

// Counted in QString units, the measure used by size() and left() in the memo's handler.
const int kMaximoObservacao = 1024;

}  // namespace

// The edits are bound to fonte here and keep using it, so the source must outlive the dialog.
TF_Liquidacao_Titulo_Detalhe_Conversao::TF_Liquidacao_Titulo_Detalhe_Conversao(platform::db::DataSource& fonte,
                                                                               QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Liquidacao_Titulo_Detalhe_Conversao>())
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Detalhe_Conversao"));
    SetCaption(QStringLiteral("Detalhes do Título de Conversão"));
    MontaCorpo(*this, *ui_);
    DBEdit_Local = ui_->DBEdit_Local;
    DBEdit_Empresa = ui_->DBEdit_Empresa;
    DBEdit_Chave = ui_->DBEdit_Chave;
    DBEdit_Numero = ui_->DBEdit_Numero;
    DBEdit_Especie = ui_->DBEdit_Especie;
    DBEdit_Empenho = ui_->DBEdit_Empenho;
    DBEdit_Agente = ui_->DBEdit_Agente;
    DBEdit_Especie_Cobranca = ui_->DBEdit_Especie_Cobranca;
    DBEdit_Banco = ui_->DBEdit_Banco;
    DBEdit_Emitente = ui_->DBEdit_Emitente;
    DBEdit_Moeda = ui_->DBEdit_Moeda;
    DBEdit_Valor = ui_->DBEdit_Valor;
    DBEdit_Desconto = ui_->DBEdit_Desconto;
    DBEdit_Despesas = ui_->DBEdit_Despesas;
    DBDate_Emissao = ui_->DBDate_Emissao;
    DBDate_Vencimento_Original = ui_->DBDate_Vencimento_Original;
    DBDate_Vencimento = ui_->DBDate_Vencimento;
    DBDate_Data_Desconto = ui_->DBDate_Data_Desconto;
    DBMemo_Observacao = ui_->DBMemo_Observacao;
    DBCombo_Origem = ui_->DBCombo_Origem;
    Label_Empenho = ui_->Label_Empenho;
    B_Pesquisa_Local = ui_->B_Pesquisa_Local;
    B_Pesquisa_Empresa = ui_->B_Pesquisa_Empresa;
    B_Pesquisa_Especie = ui_->B_Pesquisa_Especie;
    B_Pesquisa_Empenho = ui_->B_Pesquisa_Empenho;
    B_Pesquisa_Agente = ui_->B_Pesquisa_Agente;
    B_Pesquisa_Especie_Cobranca = ui_->B_Pesquisa_Especie_Cobranca;
    B_Pesquisa_Banco = ui_->B_Pesquisa_Banco;
    B_Pesquisa_Emitente = ui_->B_Pesquisa_Emitente;
    B_Pesquisa_Moeda = ui_->B_Pesquisa_Moeda;

    // Texts and stored values are matched by position: "Previsões" is kept as "P". A new entry has
    // to go into both lists at the same place.
    DBCombo_Origem->SetItems({QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento")});
    DBCombo_Origem->SetValues({QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F")});
    // Origin, issue date and key are shown for information; the user cannot change them here.
    DBCombo_Origem->setEnabled(false);
    DBDate_Emissao->setEnabled(false);
    DBEdit_Chave->SetReadOnly(true);
    korva::VinculaCampos(*this, fonte);

    using Self = TF_Liquidacao_Titulo_Detalhe_Conversao;
    const std::pair<platform::ui::DBEdit*, void (Self::*)()> saidas[] = {
        {DBEdit_Local, &Self::LocalExit},         {DBEdit_Empresa, &Self::EmpresaExit},
        {DBEdit_Especie, &Self::EspecieExit},     {DBEdit_Agente, &Self::AgenteExit},
        {DBEdit_Empenho, &Self::EmpenhoExit},     {DBEdit_Especie_Cobranca, &Self::EspecieCobrancaExit},
        {DBEdit_Banco, &Self::BancoExit},         {DBEdit_Emitente, &Self::EmitenteExit},
        {DBEdit_Moeda, &Self::MoedaExit}};
    // The member pointer is copied into each lambda with an initialiser, since a structured
    // binding cannot be captured by plain name before C++20. The copy also keeps it valid after
    // the local table is gone.
    for (const auto& [edit, saida] : saidas)
        edit->OnExit = [this, saida = saida] { (this->*saida)(); };
    DBDate_Vencimento_Original->OnExit = [this] { VencimentoOriginalExit(); };
    DBEdit_Desconto->OnEnter = [this] { DescontoEnter(); };
    DBDate_Data_Desconto->OnEnter = [this] { DataDescontoEnter(); };
    // The memo keeps at most what the title's observation holds.
    platform::ui::On(DBMemo_Observacao, &QPlainTextEdit::textChanged, [this] {
        const QString texto = DBMemo_Observacao->toPlainText();
        if (texto.size() <= kMaximoObservacao)
            return;
        // Replacing the text fires textChanged again. With 1030 characters the first pass cuts to
        // 1024, and the nested one finds 1024, which is within the limit, and returns.
        // setPlainText also sends the cursor to the start, so it is moved back to the end for
        // typing to go on.
        DBMemo_Observacao->setPlainText(texto.left(kMaximoObservacao));
        DBMemo_Observacao->moveCursor(QTextCursor::End);
    });

    // Ties one edit, its button and its search together, so that F3 and a click reach the same
    // lookup.
    auto liga = [this](platform::ui::DBEdit* edit, QToolButton* botao, auto&& pesquisa) {
        korva::LigaF3(edit, botao);
        platform::ui::On(botao, &QToolButton::clicked, pesquisa);
    };
    liga(DBEdit_Local, B_Pesquisa_Local, [this] {
        Pesquisa(B_Pesquisa_Local, csql::TextoPesquisaEmpresas(), 2, true, "CODIGO_EMPRESA_LOCAL", &Self::LocalExit);
    });
    liga(DBEdit_Empresa, B_Pesquisa_Empresa, [this] {
        Pesquisa(B_Pesquisa_Empresa, csql::TextoPesquisaEmpresas(), 2, true, "CODIGO_EMPRESA", &Self::EmpresaExit);
    });
    liga(DBEdit_Especie, B_Pesquisa_Especie, [this] {
        Pesquisa(B_Pesquisa_Especie, csql::TextoPesquisaEspecies(), 2, false, "CODIGO_ESPECIE", &Self::EspecieExit);
    });
    liga(DBEdit_Agente, B_Pesquisa_Agente, [this] {
        Pesquisa(B_Pesquisa_Agente, csql::TextoPesquisaRepresentantes(), 2, true, "CODIGO_REPRESENTANTE",
                 &Self::AgenteExit);
    });
    // The chart-of-accounts setting is read when the search is started, not when the lambda is
    // made, because FormShow fills it after construction.
    liga(DBEdit_Empenho, B_Pesquisa_Empenho, [this] {
        Pesquisa(B_Pesquisa_Empenho, csql::TextoPesquisaEmpenhos(plano_contas_unificado == 1), 2, true,
                 "CODIGO_EMPENHO", &Self::EmpenhoExit);
    });
    // The final true stores the result as an integer; the other searches store text.
    liga(DBEdit_Especie_Cobranca, B_Pesquisa_Especie_Cobranca, [this] {
        Pesquisa(B_Pesquisa_Especie_Cobranca, csql::TextoPesquisaEspeciesCobranca(), 1, true, "ID_ESPECIE_COBRANCA",
                 &Self::EspecieCobrancaExit, true);
    });
    liga(DBEdit_Banco, B_Pesquisa_Banco, [this] {
        Pesquisa(B_Pesquisa_Banco, csql::TextoPesquisaBancos(), 2, true, "CODIGO_BANCO_PORTADOR", &Self::BancoExit);
    });
    liga(DBEdit_Emitente, B_Pesquisa_Emitente, [this] {
        Pesquisa(B_Pesquisa_Emitente, csql::TextoPesquisaClientes(), 2, true, "CODIGO_CLIENTE_EMITENTE",
                 &Self::EmitenteExit);
    });
    // The currency follows the title; its lookup stays disabled.
    korva::LigaF3(DBEdit_Moeda, B_Pesquisa_Moeda);
}

TF_Liquidacao_Titulo_Detalhe_Conversao::~TF_Liquidacao_Titulo_Detalhe_Conversao() = default;

void TF_Liquidacao_Titulo_Detalhe_Conversao::FormShow()
{
    FirstTabField = DBEdit_Local;
    TF_DetailGrid2::FormShow();
    // Called by hand so that the amounts have the currency's mask from the start; the user cannot
    // edit the currency to trigger it.
    MoedaExit();
    DBEdit_Moeda->SetReadOnly(true);
    QPalette menu = DBEdit_Moeda->palette();
    // The read-only currency takes the window's colour so that it does not look like an input.
    menu.setColor(QPalette::Base, palette().color(QPalette::Window));
    DBEdit_Moeda->setPalette(menu);
    B_Pesquisa_Moeda->setEnabled(false);
    // A setting that is empty or not numeric becomes 0 through toInt.
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    Label_Empenho->setText(korva::liquidacao::conversao::RotuloEmpenho(plano_contas_unificado));
}

// False as well when no table is set, so the exit methods that ask this first can run before the
// dialog has a row. In browse state they leave the row alone instead of writing to it.
bool TF_Liquidacao_Titulo_Detalhe_Conversao::EmEdicao() const
{
    return MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert);
}

// Neither this nor Define tests MainTable, so it must be set before either runs.
QString TF_Liquidacao_Titulo_Detalhe_Conversao::Texto(const char* campo) const
{
    return MainTable->FieldByName(QLatin1String(campo))->AsString();
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::Define(const char* campo, const QString& valor)
{
    MainTable->FieldByName(QLatin1String(campo))->SetAsString(valor);
}

// The state test comes first, so the field is not read and no lookup is made unless the row can
// take the result. The exits of company, kind and agent follow the same pattern.
void TF_Liquidacao_Titulo_Detalhe_Conversao::LocalExit()
{
    if (EmEdicao())
        Define("RAZAO_SOCIAL_EMPRESA_LOCAL", csql::RazaoSocialEmpresa(Texto("CODIGO_EMPRESA_LOCAL")));
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::EmpresaExit()
{
    if (EmEdicao())
        Define("RAZAO_SOCIAL_EMPRESA", csql::RazaoSocialEmpresa(Texto("CODIGO_EMPRESA")));
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::EspecieExit()
{
    if (EmEdicao())
        Define("DESCRICAO_ESPECIE_TITULO", csql::DescricaoEspecie(Texto("CODIGO_ESPECIE")));
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::AgenteExit()
{
    if (EmEdicao())
        Define("RAZAO_SOCIAL_REPRESENTANTE", csql::RazaoSocialRepresentante(Texto("CODIGO_REPRESENTANTE")));
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::EmpenhoExit()
{
    // Looks at what is typed in the edit and skips the lookup when it is blank.
    if (EmEdicao() && !DBEdit_Empenho->text().trimmed().isEmpty())
        Define("DESCRICAO_EMPENHO", csql::DescricaoEmpenho(Texto("CODIGO_EMPENHO")));
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::EspecieCobrancaExit()
{
    if (!DBEdit_Especie_Cobranca->text().trimmed().isEmpty())
        Define("DESCRICAO_ESPECIE_COBRANCA", csql::DescricaoEspecieCobranca(Texto("ID_ESPECIE_COBRANCA")));
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::BancoExit()
{
    Define("NOME_BANCO_PORTADOR", csql::NomeBanco(Texto("CODIGO_BANCO_PORTADOR")));
}

void TF_Liquidacao_Titulo_Detalhe_Conversao::EmitenteExit()
{
    Define("RAZAO_SOCIAL_EMITENTE", csql::RazaoSocialCliente(Texto("CODIGO_CLIENTE_EMITENTE")));
}

// Does two jobs with different conditions: the description is written only to a row open for
// editing, while the mask is set whenever the table is active. FormShow therefore gets the right
// number format even on a row that is only being viewed.
void TF_Liquidacao_Titulo_Detalhe_Conversao::MoedaExit()
{
    if (!MainTable || !MainTable->Active())
        return;
    const QString moeda = Texto("CODIGO_INDICE");
    if (EmEdicao())
        Define("DESCRICAO_INDICE", csql::DescricaoIndice(moeda));
    const QString mascara = csql::MascaraIndice(moeda);
    // The mask belongs to the field and not to an edit, so it applies wherever these fields are
    // displayed.
    for (const char* campo : {"VALOR", "MULTA", "DESPESAS"})
        MainTable->FieldByName(QLatin1String(campo))->DisplayFormat = mascara;
}

// On a new title the due date follows the original one: 15 May there gives 15 May here, and an
// emptied date empties both. Outside insert nothing happens, so the due date of an existing title
// is kept.
void TF_Liquidacao_Titulo_Detalhe_Conversao::VencimentoOriginalExit()
{
    if (!MainTable || MainTable->State() != DataSetState::Insert)
        return;
    auto* original = MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    auto* vencimento = MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    if (original->IsNull())
        vencimento->Clear();
    else
        vencimento->SetAsDateTime(original->AsDateTime());
    // The due date has just been derived, so it is disabled and the focus skips past it to the
    // currency.
    DBDate_Vencimento->setEnabled(false);
    DBEdit_Moeda->setFocus();
}

// Reopens the date that DataDescontoEnter may have disabled; without this, a discount typed later
// could not be given a date.
void TF_Liquidacao_Titulo_Detalhe_Conversao::DescontoEnter() { DBDate_Data_Desconto->setEnabled(true); }

void TF_Liquidacao_Titulo_Detalhe_Conversao::DataDescontoEnter()
{
    // The rule goes by the discount amount on the row. If it allows a date, the field is simply
    // entered; if not, the date is cleared, provided the row is open, and the user is sent on.
    if (!MainTable || korva::liquidacao::conversao::DataDescontoPermitida(
                          MainTable->FieldByName(QStringLiteral("DESCONTO"))->AsDecimal()))
        return;
    if (EmEdicao())
        MainTable->FieldByName(QStringLiteral("DATA_DESCONTO"))->Clear();
    // The focus moves away before the field is disabled; disabling a focused widget would let Qt
    // choose where it goes.
    DBEdit_Despesas->setFocus();
    DBDate_Data_Desconto->setEnabled(false);
}

// Stores the chosen code in campo and then calls saida to refresh the description, so the two must
// refer to the same lookup. A cancelled search returns before the row is touched.
void TF_Liquidacao_Titulo_Detalhe_Conversao::Pesquisa(QToolButton* botao, const QString& sql, int coluna, bool palavra,
                                                      const char* campo,
                                                      void (TF_Liquidacao_Titulo_Detalhe_Conversao::*saida)(),
                                                      bool numero)
{
    if (!botao->isEnabled() || !MainTable)
        return;
    F_PesquisaGlobal->Query.SQL().SetText(sql);
    // Only some of the search texts have a parameter named "empresa"; for the others FindParam
    // yields null and nothing is set. The value is the company now on the row, so that should be
    // filled in before such a search.
    if (platform::db::Param* empresa = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("empresa")))
        empresa->SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt());
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = palavra;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // Opens a browsed row for editing before the assignment. It also makes EmEdicao true, without
    // which most of the exit methods called at the end would skip the description.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    auto* f = MainTable->FieldByName(QLatin1String(campo));
    if (numero)
        f->SetAsInteger(escolhido.toLongLong());
    else
        f->SetAsString(escolhido.toString());
    (this->*saida)();
}
