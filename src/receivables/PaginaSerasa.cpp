/*
 * Lists a title's Serasa origin and boleto rows in two read-only grids, each fed by its own query.
 * The constructor places the form in the window's tab and wires query, data source and grid; Abre
 * then reruns both queries for one title and sets the boleto button to match the result.
 */
#include "src/receivables/PaginaSerasa.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/SQLPaginaSerasa.h"

#include "ui_PaginaSerasa.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

using platform::ui::DBGrid;

namespace {

// Each name serves as both field name and caption, so it must match the alias in the query's SQL,
// accents included. Renaming a caption here would unbind its column.
void Colunas(DBGrid& grade, platform::db::DataSource& fonte, std::initializer_list<const char*> colunas)
{
    grade.SetDataSource(&fonte);
    grade.SetReadOnly(true);
    for (const char* coluna : colunas) {
        platform::ui::GridColumn* c = grade.Columns().Add();
        c->SetFieldName(QString::fromUtf8(coluna));
        c->Title().SetCaption(QString::fromUtf8(coluna));
    }
}

void Prepara(platform::db::Query& q, const char* nome, const QString& sql)
{
    q.SetDatabase(&Data_Base());
    q.Name = QLatin1String(nome);
    q.SQL().SetText(sql);
}

}  // namespace

PaginaSerasa::PaginaSerasa(QWidget& aba) : QWidget(&aba), ui_(std::make_unique<Ui::PaginaSerasa>())
{
    ui_->setupUi(this);
    auto* layout = new QVBoxLayout(&aba);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    grOrigemSerasa = ui_->grOrigemSerasa;
    grBoletoSerasa = ui_->grBoletoSerasa;
    btnVisualizaBoletoSerasa = ui_->btnVisualizaBoletoSerasa;
    Prepara(Q_OrigemSerasa, "Q_OrigemSerasa", korva::titulo_receber::sql_serasa::OrigemSerasa());
    Prepara(Q_BoletoSerasa, "Q_BoletoSerasa", korva::titulo_receber::sql_serasa::BoletoSerasa());
    DS_OrigemSerasa.SetDataSet(&Q_OrigemSerasa);
    DS_BoletoSerasa.SetDataSet(&Q_BoletoSerasa);
    Colunas(*grOrigemSerasa, DS_OrigemSerasa,
            {"Empresa", "Chave", "Índice", "Espécie", "Número Título", "Vencimento", "Valor"});
    // The footer adds up "Valor" over the origin rows: 100.00 and 50.50 give 150.50. The boleto
    // grid has no total.
    grOrigemSerasa->Footer().SetAggregate(QStringLiteral("Valor"), platform::ui::GridFooter::Aggregate::Sum,
                                          QStringLiteral(",0.00"));
    Colunas(*grBoletoSerasa, DS_BoletoSerasa,
            {"Empresa", "Número Título", "Número Título Banco", "Emissão", "Vencimento", "Valor"});
}

PaginaSerasa::~PaginaSerasa() = default;

void PaginaSerasa::Abre(const QVariant& titulo)
{
    // One loop serves both queries, so each SQL must keep a TITULO parameter and a "Valor" column.
    for (platform::db::Query* q : {&Q_OrigemSerasa, &Q_BoletoSerasa}) {
        q->Close();
        q->ParamByName(QStringLiteral("TITULO"))->SetValue(titulo);
        q->Open();
        q->FieldByName("Valor")->DisplayFormat = QStringLiteral(",0.00");
    }
    // Read after the loop, once the boleto query has been reopened for this title; without rows
    // the button stays disabled.
    btnVisualizaBoletoSerasa->setEnabled(!Q_BoletoSerasa.IsEmpty());
}
