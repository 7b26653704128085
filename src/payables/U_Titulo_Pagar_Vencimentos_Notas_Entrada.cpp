/*
 * Lists the payable titles of one incoming invoice in a read-only grid. The constructor sets up
 * the query text, the number formats and the columns but opens nothing. FormShow runs the base
 * class's step and then Abre, which binds the invoice key and opens the query, so
 * pb_Sequencial_Nota_Entrada has to be set before the window is shown, or Abre called again once
 * it changes.
 */
#include "src/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/NotaDoTitulo.h"

#include "ui_U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

using platform::ui::DBGrid;
using platform::ui::GridColumn;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QObject* owner)
    : TF_Single_Form5(owner), Q_Vencimentos(&Data_Base()),
      ui_(std::make_unique<Ui::TF_Titulo_Pagar_Vencimentos_Notas_Entrada>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    SetCaption(QStringLiteral("Vencimentos da Nota de Entrada"));
    MontaCorpo(*this, *ui_);
    Grid = ui_->Grid;
    Q_Vencimentos.SQL().SetText(korva::titulo_pagar::SQLVencimentosNotaEntrada());
    // The formats belong to the fields of the result, so they are applied on each opening.
    Q_Vencimentos.AfterOpen = [](platform::db::DataSet& q) {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            q.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    };
    Grid->SetDataSource(&DS_Vencimentos);
    Grid->SetReadOnly(true);
    const std::pair<const char*, const char*> colunas[] = {
        {"ORIGEM", "Origem"},         {"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Número Título"}, {"DATA_EMISSAO", "Emissão"},    {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"},           {"VALOR_ABERTO", "Aberto"},           {"VALOR_LIQUIDADO", "Liquidado"}};
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = Grid->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        // Captions hold accents ("Espécie") and need UTF-8; the field names are plain ASCII.
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() = default;

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Abre()
{
    // Closed first so that a repeated call reads with the current key.
    Q_Vencimentos.Close();
    Q_Vencimentos.ParamByName(QStringLiteral("pb_Sequencial_Nota_Entrada"))->SetAsInteger(pb_Sequencial_Nota_Entrada);
    Q_Vencimentos.Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow()
{
    TF_Single_Form5::FormShow();
    Abre();
}
