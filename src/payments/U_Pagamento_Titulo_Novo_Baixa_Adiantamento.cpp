/*
 * Shows advance titles in one of two modes, chosen by CompensacaoDeAdiantamentos: a pick list fed
 * by Q_TitulosAdiantamento, or a reminder list fed by Q_Titulo. The caller sets that flag and
 * opens the matching query through AbreTitulosAdiantamento or AbreLembrete before the form shows,
 * because FormShow opens nothing: it only picks the visible grid and button and closes the other
 * mode's query. A pick ends the form with mrOk, while the reminder hands the current row's keys to
 * the registered title consultation.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/api/ConsultaTituloPagar.h"
#include "src/payments/SQLAdiantamentosBaixa.h"

#include "ui_U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"

#include <QAbstractItemView>
#include <QToolButton>

using namespace platform::ui;
namespace adiantamentos = korva::pagamento::adiantamentos;

namespace {

using Colunas = std::initializer_list<std::pair<const char*, const char*>>;

// Columns appear in the order of the list, each pair being field name and caption. Columns are
// appended to what the grid already holds, so a second call on the same grid would add them again.
void MontaColunas(DBGrid& grade, Colunas colunas)
{
    grade.SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    grade.SetReadOnly(true);
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        // Captions carry accents ("Número", "Emissão") and need UTF-8 decoding; the field names
        // are plain ASCII, for which Latin-1 is enough.
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

// Gives the named fields a two-decimal display. A name the result set lacks is skipped, so a
// change to the SELECT list does not break the opening.
void Formata(platform::db::DataSet& q, std::initializer_list<const char*> campos)
{
    for (const char* campo : campos)
        if (auto* f = q.FindField(QLatin1String(campo)))
            f->DisplayFormat = QStringLiteral(",0.00");
}

}  // namespace

TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::TF_Pagamento_Titulo_Novo_Baixa_Adiantamento(QObject* owner)
    : TF_Single_Form(owner),
      Q_Titulo(&korva::BancoCompartilhado()),
      Q_TitulosAdiantamento(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Adiantamento"));
    SetCaption(QStringLiteral("Titulos de Adiantamento"));
    SetSizeable(true);
    btnAdicionar = CriaBotaoToolBar(*ToolBar1, QStringLiteral("btnAdicionar"), QStringLiteral("&Adicionar"));
    b_detalhes = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"));
    // Must come before the grid pointers are read from ui_, since the column set-up below
    // dereferences them.
    MontaCorpo(*this, *ui_);
    DBGrid1 = ui_->DBGrid1;
    grdAdiantamentosTV = ui_->grdAdiantamentosTV;

    Q_Titulo.SQL().SetText(adiantamentos::SQLAdiantamentosDosFornecedores());
    // Runs after the opening because the fields are looked up in the opened result set; hooked
    // here, it also covers every later reopening.
    Q_Titulo.AfterOpen = [](platform::db::DataSet& q) { Formata(q, {"VALOR"}); };
    Q_TitulosAdiantamento.SQL().SetText(adiantamentos::SQLTitulosAdiantamento());
    Q_TitulosAdiantamento.AfterOpen = [](platform::db::DataSet& q) { Formata(q, {"VALOR", "VALOR_ABERTO"}); };

    DBGrid1->SetDataSource(&DS_Titulo);
    MontaColunas(*DBGrid1, {{"CODIGO_EMPRESA", "Empresa"},
                            {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                            {"NUMERO_TITULO", "Número"},
                            {"DATA_EMISSAO", "Emissão"},
                            {"DATA_VENCIMENTO", "Vencimento"},
                            {"VALOR", "Valor"},
                            {"DATA_BAIXA", "Liquidação"}});
    grdAdiantamentosTV->SetDataSource(&DS_TitulosAdiantamento);
    MontaColunas(*grdAdiantamentosTV, {{"CODIGO_EMPRESA", "Empresa"},
                                       {"DATA_EMISSAO", "Emissão"},
                                       {"NUMERO_TITULO", "Número"},
                                       {"DATA_VENCIMENTO", "Vencimento"},
                                       {"VALOR", "Valor Título"},
                                       {"VALOR_ABERTO", "Valor Aberto"},
                                       {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"},
                                       {"DATA_BAIXA", "Data Liquidação"},
                                       {"DESCRICAO_ORIGEM", "Origem"},
                                       {"CODIGO_FORNECEDOR", "Fornecedor"},
                                       {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}});

    OnShow = [this] { FormShow(); };
    On(btnAdicionar, &QToolButton::clicked, [this] { btnAdicionarClick(); });
    On(b_detalhes, &QToolButton::clicked, [this] { b_detalhesClick(); });
    // A double click on a reminder row does the same as the button. The pick grid has no such
    // shortcut: choosing there takes btnAdicionar.
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { b_detalhesClick(); });
}

// Defined here, where the generated Ui class is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::~TF_Pagamento_Titulo_Novo_Baixa_Adiantamento() = default;

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::AbreTitulosAdiantamento(const QVariant& empresa,
                                                                          const QVariant& cgcFornecedor)
{
    // Closed first so that a repeated call runs the query again with the new parameters instead of
    // keeping the previous supplier's rows.
    Q_TitulosAdiantamento.Close();
    Q_TitulosAdiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    Q_TitulosAdiantamento.ParamByName(QStringLiteral("CGC_FORNECEDOR"))->SetValue(cgcFornecedor);
    Q_TitulosAdiantamento.Open();
}

// The result lets the caller skip showing the form when there is nothing to remind of; the query
// stays open for the grid.
bool TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::AbreLembrete(const QVariant& idTransacaoPagamento)
{
    Q_Titulo.Close();
    Q_Titulo.ParamByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))->SetValue(idTransacaoPagamento);
    Q_Titulo.Open();
    return !Q_Titulo.IsEmpty();
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::FormShow()
{
    // One mode at a time: the pick list or the reminder.
    grdAdiantamentosTV->setVisible(CompensacaoDeAdiantamentos);
    btnAdicionar->setVisible(CompensacaoDeAdiantamentos);
    DBGrid1->setVisible(!CompensacaoDeAdiantamentos);
    b_detalhes->setVisible(!CompensacaoDeAdiantamentos);
    if (CompensacaoDeAdiantamentos) {
        Q_Titulo.Close();
        // If the caller never opened the query, or it found no rows, the form still shows but with
        // the button disabled.
        btnAdicionar->setEnabled(Q_TitulosAdiantamento.Active() && !Q_TitulosAdiantamento.IsEmpty());
        grdAdiantamentosTV->setFocus();
    } else {
        Q_TitulosAdiantamento.Close();
        b_detalhes->setEnabled(Q_Titulo.Active() && !Q_Titulo.IsEmpty());
        DBGrid1->setFocus();
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::btnAdicionarClick()
{
    if (!Q_TitulosAdiantamento.Active() || Q_TitulosAdiantamento.IsEmpty())
        return;
    // The picked title is not copied anywhere: it is simply the current row of
    // Q_TitulosAdiantamento, which stays open after the form closes with mrOk.
    SetModalResult(mrOk);
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::b_detalhesClick()
{
    // Needed even though FormShow disables the button on an empty list, because the grid's double
    // click arrives here without passing through the button.
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    // A title is identified by company and sequential number together, so both are passed, along
    // with the current user.
    korva::titulo_pagar::ConsultaTituloPagarRegistrada().MostraTitulo(
        Q_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value(),
        Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value(), korva::RetornaUsuario());
}
