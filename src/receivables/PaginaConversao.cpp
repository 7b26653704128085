/*
 * Shows two read-only grids for the conversions a title takes part in. Abre collects the
 * conversion numbers, stores them in a key list in the database and opens both queries. The origin
 * query joins through that list, so the list must be filled before it opens; the destination query
 * takes a single number as a parameter. Both selects share one block of quoted column aliases, and
 * the grids find their fields by those aliases.
 */
#include "src/receivables/PaginaConversao.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>
#include <vector>

using platform::ui::DBGrid;

namespace {

// The key list the page's conversions go into.
constexpr int kListaConversoes = 50;

// Columns of the titles of both grids; "Local" only for the destinations.
const QString kColunasTitulo = QStringLiteral(R"SQL(t.codigo_empresa_local AS "Local", t.codigo_empresa AS "Empresa",
       t.sequencial_titulo_receber AS "Chave", t.codigo_indice AS "Índice", t.sequencial_especie_titulo AS "Espécie",
       t.numero_titulo AS "Número Título", t.data_vencimento AS "Vencimento", t.valor AS "Valor")SQL");

// Stacks a label, a grid and its footer on the layout; `pagina` owns the widgets. Each entry of
// `colunas` serves as field name and caption at once, so it must match an alias of the select
// letter for letter, accents included. `fonte` is kept by address and has to outlive the grid's
// use of it.
DBGrid* Grade(QWidget& pagina, QVBoxLayout& layout, const char* nome, const char* legenda,
              platform::db::DataSource& fonte, std::vector<const char*> colunas)
{
    layout.addWidget(new QLabel(QString::fromUtf8(legenda), &pagina));
    auto* grade = new DBGrid(&pagina);
    grade->setObjectName(QLatin1String(nome));
    grade->SetDataSource(&fonte);
    grade->SetReadOnly(true);
    for (const char* coluna : colunas) {
        platform::ui::GridColumn* c = grade->Columns().Add();
        c->SetFieldName(QString::fromUtf8(coluna));
        c->Title().SetCaption(QString::fromUtf8(coluna));
    }
    grade->Footer().SetAggregate(QStringLiteral("Valor"), platform::ui::GridFooter::Aggregate::Sum,
                                 QStringLiteral(",0.00"));
    layout.addWidget(grade);
    return grade;
}

}  // namespace

PaginaConversao::PaginaConversao(QWidget& pagina)
{
    Q_Origem.SetDatabase(&Data_Base());
    Q_Origem.Name = QStringLiteral("Q_Origem");
    // The first arg fills %1 with the columns and the second fills %2 with the list number.
    // DISTINCT keeps a title that is the origin of several items, or of several listed
    // conversions, down to one row.
    Q_Origem.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT %1
  FROM korva_fin.item_conversao_receber i
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_origem
 WHERE i.sequencial_conversao IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = %2)
 ORDER BY "Empresa", "Chave")SQL")
                               .arg(kColunasTitulo)
                               .arg(kListaConversoes));
    Q_Destino.SetDatabase(&Data_Base());
    Q_Destino.Name = QStringLiteral("Q_Destino");
    Q_Destino.SQL().SetText(QStringLiteral(R"SQL(SELECT %1
  FROM korva_fin.item_conversao_receber i
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_destino
 WHERE i.sequencial_conversao = :CONVERSAO
 ORDER BY i.sequencial_item_conversao)SQL")
                                .arg(kColunasTitulo));
    DS_Origem.SetDataSet(&Q_Origem);
    DS_Destino.SetDataSet(&Q_Destino);
    auto* layout = new QVBoxLayout(&pagina);
    grOrigem = Grade(pagina, *layout, "grOrigem", "Origem", DS_Origem,
                     {"Empresa", "Chave", "Índice", "Espécie", "Número Título", "Vencimento", "Valor"});
    grDestino = Grade(pagina, *layout, "grDestino", "Destino", DS_Destino,
                      {"Local", "Empresa", "Chave", "Índice", "Espécie", "Número Título", "Vencimento", "Valor"});
}

void PaginaConversao::Abre(const QVariant& titulo)
{
    const auto conversoes = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT DISTINCT sequencial_conversao
  FROM korva_fin.item_conversao_receber
 WHERE sequencial_titulo_origem = :origem OR sequencial_titulo_destino = :destino
 ORDER BY sequencial_conversao)SQL"),
                                             {{"origem", titulo}, {"destino", titulo}});
    // Emptied first, or the conversions of the title shown before would still count in Q_Origem.
    korva::LimpaClausulaIn(kListaConversoes);
    // Ends as the highest number, since the rows come in ascending order. With conversions 12 and
    // 15 the list holds both, the origin grid shows the origins of both and the destination grid
    // those of 15. Without any, the list stays empty and the origin grid has no rows.
    QVariant ultima;
    for (conversoes->First(); !conversoes->Eof(); conversoes->Next()) {
        ultima = conversoes->Fields(0)->Value();
        korva::InsereClausulaIn(kListaConversoes, ultima);
    }
    Q_Origem.Close();
    Q_Origem.Open();
    Q_Destino.Close();
    Q_Destino.ParamByName(QStringLiteral("CONVERSAO"))->SetValue(ultima);
    Q_Destino.Open();
    // The constructor declares no fields, so the format is set after each open, on the fields the
    // result brought.
    for (platform::db::Query* q : {&Q_Origem, &Q_Destino})
        q->FieldByName("Valor")->DisplayFormat = QStringLiteral(",0.00");
}
