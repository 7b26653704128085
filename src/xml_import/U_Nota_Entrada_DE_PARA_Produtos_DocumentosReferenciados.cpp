// The drawing of the referenced-documents grid: in a CT-e import a document
// whose key is on none of the company's incoming invoices is drawn red and
// the warning above the grid is shown.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QLabel>

#include "platform/ui/data/DBGrid.h"

void TF_Nota_Entrada_DE_PARA_Produtos::LigaDocumentosReferenciados()
{
    cxGridDocumentos->OnDrawColumnCell = [this](const platform::ui::GridCell& celula, platform::ui::CellStyle& estilo) {
        if (imp_.tipoDocumento != QLatin1String("CTe")
            || celula.FieldValue(QStringLiteral("NotaEntradaNaoEncontrada")).toInt() != 1)
            return;
        estilo.Foreground = Qt::red;
        if (!pnlDocRefNaoEncontrado->isVisibleTo(this))
            pnlDocRefNaoEncontrado->setVisible(true);
    };
}
