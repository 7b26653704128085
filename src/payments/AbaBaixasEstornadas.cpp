/*
 * Searches the reversed payments of a period and lets the user undo a reversal. The search button
 * checks the dates and reopens Qr_Estorno, whose handlers do the rest: BeforeOpen binds the
 * filters, AfterOpen sets the undo button, and AfterScroll loads the titles of the current row
 * into Qr_TitulosEstornos. The undo runs in its own transaction, then repeats the search and
 * refreshes the payment window. The tab keeps a reference to that window for the company filter
 * and the right to cancel, so the window must outlive it.
 */
#include "src/payments/AbaBaixasEstornadas.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/payments/RegrasEstornoPagamento.h"
#include "src/payments/SQLEstornoPagamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/records/payables/EstornoPagamento.h"

#include "ui_AbaBaixasEstornadas.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace platform::ui;
using namespace korva::pagamento;

namespace {

using Coluna = std::pair<const char*, const char*>;

// Makes a grid a read-only row list over the given source. The order of the pairs is the order of
// the columns, and captions are read as UTF-8 because of their accents.
void Colunas(DBGrid* grade, platform::db::DataSource* fonte, std::initializer_list<Coluna> colunas)
{
    grade->SetDataSource(fonte);
    grade->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    grade->SetReadOnly(true);
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

// Drives both the display formats and the footer sums, so a value column added here gets both; it
// must exist in the titles query, where FieldByName looks it up.
const char* const kValoresTitulos[] = {"VALOR_BRUTO", "ACRESCIMO", "DESCONTO", "VALOR_LIQUIDO"};

}  // namespace

TAbaBaixasEstornadas::TAbaBaixasEstornadas(TF_Pagamento_Titulo_Novo& janela, QWidget* aba)
    : QWidget(aba),
      Qr_Estorno(&korva::BancoCompartilhado()),
      Qr_TitulosEstornos(&korva::BancoCompartilhado()),
      janela_(janela),
      ui_(std::make_unique<Ui::TAbaBaixasEstornadas>())
{
    ui_->setupUi(this);
    // With a tab page given, the widget fills it without margins; with null, no layout is made and
    // placing it is left to the caller.
    if (aba) {
        auto* layout = new QVBoxLayout(aba);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(this);
    }
    Edt_DataInicial = ui_->Edt_DataInicial;
    Edt_DataFinal = ui_->Edt_DataFinal;
    SpB_BaixasEstornadas = ui_->SpB_BaixasEstornadas;
    View_Estornos = ui_->View_Estornos;
    SpdB_DesfazerBaixa = ui_->SpdB_DesfazerBaixa;
    View_TitulosEstornos = ui_->View_TitulosEstornos;
    // Both ends start at today, so a first search with the dates untouched covers a single day.
    Edt_DataInicial->SetDate(platform::Clock::Now().date());
    Edt_DataFinal->SetDate(platform::Clock::Now().date());

    Qr_Estorno.SQL().SetText(SQLEstornos());
    Qr_TitulosEstornos.SQL().SetText(SQLTitulosEstornos());
    // The filters are read at the moment of opening, so any reopening follows the dates and the
    // company then chosen, not those of the previous search.
    Qr_Estorno.BeforeOpen = [this](platform::db::DataSet&) {
        Qr_Estorno.ParamByName(QStringLiteral("DATA_INICIAL"))->SetValue(Edt_DataInicial->Date());
        Qr_Estorno.ParamByName(QStringLiteral("DATA_FINAL"))->SetValue(Edt_DataFinal->Date());
        Qr_Estorno.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(janela_.EmpresaFiltro());
    };
    Qr_Estorno.AfterOpen = [this](platform::db::DataSet& q) {
        q.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral(",0.00");
        // Undoing takes the right to cancel payments, like the other buttons.
        SpdB_DesfazerBaixa->setEnabled(!q.IsEmpty() && janela_.permite_cancelar == 1);
    };
    // Keeps the titles on the selected reversal. While controls are disabled the detail is left
    // alone, so code that walks the rows does not run one titles query per row.
    Qr_Estorno.AfterScroll = [this](platform::db::DataSet& q) {
        if (!q.ControlsDisabled())
            AbreTitulosEstornos();
    };
    // Without this the lower grid would go on showing the titles of a row that is no longer
    // listed.
    Qr_Estorno.AfterClose = [this](platform::db::DataSet&) { Qr_TitulosEstornos.Close(); };
    Qr_TitulosEstornos.AfterOpen = [](platform::db::DataSet& q) {
        for (const char* campo : kValoresTitulos)
            q.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    };

    Colunas(View_Estornos, &DS_Estorno,
            {{"SEQUENCIAL_MOVIMENTO_BANCARIO", "Chave"}, {"DATA", "Data"}, {"CODIGO_ESPECIE", "Espécie"},
             {"DOCUMENTO", "Documento"}, {"DESCRICAO_BAIXA", "Tipo Baixa"}, {"HISTORICO_BANCARIO", "Histórico Bancário"},
             {"CONTA_CORRENTE", "Conta Corrente"}, {"CIFRA", "Moeda"}, {"VALOR", "Valor"}});
    Colunas(View_TitulosEstornos, &DS_TitulosEstornos,
            {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Título"},
             {"RAZAO_SOCIAL", "Razão Social Fornecedor"}, {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMO", "Acréscimo"},
             {"DESCONTO", "Desconto"}, {"VALOR_LIQUIDO", "Líquido"}});
    // The footer counts the keys and sums the four values.
    View_TitulosEstornos->Footer().SetAggregate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), GridFooter::Aggregate::Count);
    for (const char* campo : kValoresTitulos)
        View_TitulosEstornos->Footer().SetAggregate(QLatin1String(campo), GridFooter::Aggregate::Sum,
                                                    QStringLiteral("#,###,###,##0.00"));

    On(SpB_BaixasEstornadas, &QToolButton::clicked, this, &TAbaBaixasEstornadas::SpB_BaixasEstornadasClick);
    On(SpdB_DesfazerBaixa, &QToolButton::clicked, this, &TAbaBaixasEstornadas::SpdB_DesfazerBaixaClick);
}

// Members are destroyed in reverse order of declaration, so Qr_TitulosEstornos is gone before
// Qr_Estorno; an AfterClose still set on the latter could then close a destroyed query.
TAbaBaixasEstornadas::~TAbaBaixasEstornadas()
{
    // The lists go before the labels and each other: no handler may reach them.
    for (platform::db::Query* q : {&Qr_Estorno, &Qr_TitulosEstornos})
        q->AfterOpen = q->AfterClose = q->AfterScroll = q->BeforeOpen = nullptr;
}

// Closes before testing for rows, so an empty search leaves the titles grid empty too.
void TAbaBaixasEstornadas::AbreTitulosEstornos()
{
    Qr_TitulosEstornos.Close();
    if (Qr_Estorno.IsEmpty())
        return;
    Qr_TitulosEstornos.ParamByName(QStringLiteral("id_estorno_pagamento"))
        ->SetValue(Qr_Estorno.FieldByName(QStringLiteral("ID_ESTORNO_PAGAMENTO"))->AsLargeInt());
    Qr_TitulosEstornos.Open();
}

void TAbaBaixasEstornadas::SpB_BaixasEstornadasClick()
{
    // An empty text means the period is accepted. A refused period leaves the current list as it
    // was and puts the focus back on the start date.
    if (const QString recusa = RecusaPeriodoEstornos(Edt_DataInicial->Date(), Edt_DataFinal->Date()); !recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        Edt_DataInicial->setFocus();
        return;
    }
    Qr_Estorno.Close();
    Qr_Estorno.Open();
}

void TAbaBaixasEstornadas::SpdB_DesfazerBaixaClick()
{
    // Mended: the undo checks the right itself, not only through the button.
    if (janela_.permite_cancelar != 1) {
        MessageDlg(QString::fromUtf8(kSemPermissaoDesfazer), mtError, {mbOK});
        return;
    }
    if (!Qr_Estorno.Active() || Qr_Estorno.IsEmpty())
        return;
    // Two different keys: the bank movement is the number the user sees in the grid and in the
    // question, while the reversal's id is what the undo works on.
    const qint64 movimento = Qr_Estorno.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    const qint64 estorno = Qr_Estorno.FieldByName(QStringLiteral("ID_ESTORNO_PAGAMENTO"))->AsLargeInt();
    if (MessageDlg(PerguntaDesfazerEstorno(movimento), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    try {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::pagar::DesfazEstornoPagamento(transacao, estorno);
        transacao.Commit();
        // Runs after the commit so that both windows read the undone state; an exception in the
        // undo skips the commit and these refreshes.
        SpB_BaixasEstornadasClick();
        janela_.Reativa_Sql();
    } catch (const platform::EAbort&) {
        // Placed before the broader clauses so that an abort passes on unchanged instead of being
        // wrapped in the undo's error text.
        throw;
    } catch (const platform::Exception& e) {
        throw platform::Exception(ErroDesfazerEstorno(e.Message()));
    } catch (const std::exception& e) {
        throw platform::Exception(ErroDesfazerEstorno(QString::fromUtf8(e.what())));
    }
}
