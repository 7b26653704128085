/*
 * Shows the cancelled write-offs of one title in a read-only grid. The constructor wires query,
 * data source and grid but reads nothing; rows appear once Abre is called with a title key, and
 * each later call replaces them.
 */
#include "src/receivables/HistCancelamentoBaixaTitulo.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "ui_HistCancelamentoBaixaTitulo.h"

HistCancelamentoBaixaTitulo::HistCancelamentoBaixaTitulo(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::HistCancelamentoBaixaTitulo>())
{
    ui_->setupUi(this);
    Q_HistCancelamentoBaixa.SetDatabase(&Data_Base());
    Q_HistCancelamentoBaixa.Name = QStringLiteral("Q_HistCancelamentoBaixa");
    Q_HistCancelamentoBaixa.SQL().SetText(QStringLiteral(R"SQL(SELECT v.sequencial_titulo_receber AS "Título",
       v.data_cancelamento AS "Cancelamento", v.usuario AS "Usuário", v.data_baixa AS "Baixa", v.valor AS "Valor"
  FROM korva_fin.v_cancelamento_tit_receber v
 WHERE v.sequencial_titulo_receber = :CHAVE
 ORDER BY v.data_cancelamento)SQL"));
    DS_HistCancelamentoBaixa.SetDataSet(&Q_HistCancelamentoBaixa);
    grHistCancelamentoBaixa = ui_->grHistCancelamentoBaixa;
    grHistCancelamentoBaixa->SetDataSource(&DS_HistCancelamentoBaixa);
    grHistCancelamentoBaixa->SetReadOnly(true);
    grHistCancelamentoBaixa->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    // These names are the aliases of the SELECT above and serve as both field name and caption, so
    // an alias and its entry here must change together. The key has to stay first, because column
    // 0 is hidden below.
    for (const char* coluna : {"Título", "Cancelamento", "Usuário", "Baixa", "Valor"}) {
        platform::ui::GridColumn* c = grHistCancelamentoBaixa->Columns().Add();
        c->SetFieldName(QString::fromUtf8(coluna));
        c->Title().SetCaption(QString::fromUtf8(coluna));
    }
    // The title is the page's own: its key is not shown.
    grHistCancelamentoBaixa->Columns()[0]->SetVisible(false);
}

// Defined here, where the generated ui header is included, because unique_ptr needs the complete
// Ui type to delete it.
HistCancelamentoBaixaTitulo::~HistCancelamentoBaixaTitulo() = default;

void HistCancelamentoBaixaTitulo::Abre(const QVariant& chave)
{
    // Closed before the new key is bound, so that Open runs the query for that title.
    Q_HistCancelamentoBaixa.Close();
    Q_HistCancelamentoBaixa.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    Q_HistCancelamentoBaixa.Open();
    Q_HistCancelamentoBaixa.FieldByName(QStringLiteral("Valor"))->DisplayFormat = QStringLiteral(",0.00");
}
