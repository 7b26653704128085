#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/invoice_entry/PesquisaNotaEntrada.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace platform::ui {
class DBGrid;
class DateEdit;
}  // namespace platform::ui

// The tab "Multi CTe" of the invoice list: CT-e documents of the integration,
// imported one at a time without showing the import window; refusals go into
// each row's error column.
class TAbaMultiCte : public QWidget {
    Q_OBJECT

public:
    explicit TAbaMultiCte(QWidget* parent = nullptr);

    void Localiza(const std::optional<korva::nota_entrada::CondicaoPesquisa>& Condicao, bool PorChave);
    void DefinePeriodo(const QDate& Data);

    // The list's search on the active tab, its company and the jump's target.
    std::function<void()> OnLocaliza;
    std::function<qint64()> EmpresaLista;
    // Shows the key on the recipient documents tab (no invoice) or on the
    // invoice tab, opening an open or divergent invoice.
    std::function<void(const QString& chave, bool temNota, const QString& situacaoNota)> OnPosiciona;

    void btnImportarMultiCTEClick();
    void btnPosicinarInconcistenciaClick();
    void view_MultiCTEDblClick();
    // The button of the "Erro" cell: the row's whole error text, read-only.
    void MostraErro();

    platform::db::Query Q_MultiCTE;
    platform::db::DataSource DS_MultiCTE{&Q_MultiCTE};

    platform::ui::DateEdit* cxDataInicialMultiCTE = nullptr;
    platform::ui::DateEdit* cxDataFinalMultiCTE = nullptr;
    QLabel* lbPeriodoEmissaoMultiCTE = nullptr;
    QToolButton* btnPosicinarInconcistencia = nullptr;
    QToolButton* btnImportarMultiCTE = nullptr;
    platform::ui::DBGrid* grd_MultiCTE = nullptr;
    QLabel* pnlGerandoNota = nullptr;
    QPlainTextEdit* memoErro = nullptr;

private:
    QString sqlOriginal_;
};
