/*
 * Lists the incoming invoices and runs a print entry point on the chosen one. Refresh reopens the
 * query and fills the list in the same order, and Print relies on that order to place the dataset
 * on the selected row, because the entry point can read the current record through the form
 * interface. Print also sets the printer's destination beforehand, and afterwards refreshes the
 * list and finds the invoice again by its key.
 */
#include "host/InvoicePrintWindow.h"

#include "host/HostConnection.h"
#include "host/HostList.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/EventRouting.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list's columns the print routines read (CODIGO_CLIENTE and
// SEQUENCIAL_TRANSPORTADORA: the client and carrier of the print).
const QString kSqlNotas = QStringLiteral(
    "SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.data_emissao,\n"
    "       coalesce(f.razao_social, c.razao_social) parceiro, n.valor_total, n.codigo_cliente,\n"
    "       n.sequencial_transportadora, n.id_propriedade_rural,\n"
    "       (SELECT count(*) FROM korva_mat.item_entrada i\n"
    "         WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) itens,\n"
    "       CASE n.uso_interno WHEN 'I' THEN 'Impressa' ELSE 'Não impressa' END impressao\n"
    "  FROM korva_mat.nota_entrada n\n"
    "  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor\n"
    "  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente\n"
    " ORDER BY n.codigo_empresa DESC, n.nota_entrada, n.sequencial_nota_entrada\n");

}  // namespace

InvoicePrintWindow::InvoicePrintWindow(HostConnection& connection, korva::host::InvoicePrintFn entry,
                                       const QString& caption, QWidget* parent,
                                       std::shared_ptr<platform::dotmatrix::PrintDialogs> dialogs,
                                       platform::dotmatrix::TRDprint::SinkFactory sinks)
    : QDialog(parent), entry_(entry), impressora_(std::move(dialogs), std::move(sinks))
{
    // The handle is taken once, so the connection must already be open, and a session opened later
    // does not reach this window.
    database_.SetHandle(connection.Handle());
    notas_.SQL().SetText(kSqlNotas);
    // The number a numbering form gives the invoice shows on its row; the
    // form stores it itself, nothing is written back from here.
    notas_.SetCachedUpdates(true);

    setWindowTitle(caption);
    setObjectName(QStringLiteral("InvoicePrintWindow"));
    auto* layout = new QVBoxLayout(this);
    list_ = NewHostList(this, ListSelection::OneRow);
    layout->addWidget(list_);

    auto* destination = new QHBoxLayout;
    preview_ = new QRadioButton(QStringLiteral("&Visualizar na tela"), this);
    preview_->setObjectName(QStringLiteral("Visualizar"));
    file_ = new QRadioButton(QStringLiteral("Gravar em &arquivo:"), this);
    file_->setObjectName(QStringLiteral("Arquivo"));
    path_ = new QLineEdit(QDir::home().filePath(QStringLiteral("nota_entrada.prn")), this);
    path_->setObjectName(QStringLiteral("CaminhoArquivo"));
    // Radio buttons with the same parent exclude each other, so one of the two stays checked and
    // Print needs to test only file_.
    preview_->setChecked(true);
    destination->addWidget(preview_);
    destination->addWidget(file_);
    destination->addWidget(path_, 1);
    layout->addLayout(destination);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    print_ = new QPushButton(QStringLiteral("&Imprimir nota"), this);
    print_->setObjectName(QStringLiteral("Imprimir"));
    auto* close = new QPushButton(QStringLiteral("&Sair"), this);
    buttons->addWidget(print_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(900, 480);

    platform::ui::On(print_, &QPushButton::clicked, this, &InvoicePrintWindow::Print);
    platform::ui::On(close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last: it needs the database handle, the SQL text and the list set up above.
    Refresh();
}

void InvoicePrintWindow::Refresh()
{
    // Read before the list is refilled, which clears the selection. With no current row the value
    // is -1 and becomes 0.
    const int current = std::max(list_->currentRow(), 0);
    // Closing first makes Open run the query again and bring in changes a print has stored.
    notas_.Close();
    notas_.Open();
    FillHostList(*list_, notas_,
                 {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("NOTA_ENTRADA"), QStringLiteral("SERIE"),
                  QStringLiteral("DATA_EMISSAO"), QStringLiteral("PARCEIRO"), QStringLiteral("VALOR_TOTAL"),
                  QStringLiteral("ITENS"), QStringLiteral("IMPRESSAO")},
                 {QStringLiteral("Empresa"), QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Emissão"),
                  QStringLiteral("Fornecedor / cliente"), QStringLiteral("Total"), QStringLiteral("Itens"),
                  QStringLiteral("Impressão")});
    // Keeps the position when the list shrinks: with row 9 chosen and 6 rows left, row 5 is
    // selected. An empty list gets no selection, and Print then returns at once.
    if (list_->rowCount() > 0)
        list_->selectRow(std::min(current, list_->rowCount() - 1));
}

bool InvoicePrintWindow::SelectInvoice(qint64 sequencialNotaEntrada)
{
    // Searches the dataset because the key is not among the columns shown. RecNo counts from 1 and
    // table rows from 0, so record 3 is row 2. On a miss the selection stays as it was, with the
    // dataset at its end.
    for (notas_.First(); !notas_.Eof(); notas_.Next())
        if (notas_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt() == sequencialNotaEntrada) {
            list_->selectRow(notas_.RecNo() - 1);
            return true;
        }
    return false;
}

void InvoicePrintWindow::Print()
{
    // The current row is -1 when nothing is chosen.
    const int row = list_->currentRow();
    if (row < 0 || row >= notas_.RecordCount())
        return;
    // One job at a time: the button comes back when the entry point returns.
    print_->setEnabled(false);
    // A guard, so the button returns on every way out, also when the refresh at the end throws.
    const auto reenable = qScopeGuard([this] { print_->setEnabled(true); });
    // Filling or searching the list has left the cursor elsewhere. It must stand on the chosen
    // record before any field is read, here or by the entry point: row 4 is record 5.
    notas_.SetRecNo(row + 1);
    // Copied now because Refresh closes and reopens the dataset before the key is needed again.
    const qint64 chave = notas_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
    try {
        // Set before the entry point runs, since id_propriedade() answers from this member and not
        // from the dataset.
        propriedade_ = notas_.FieldByName("ID_PROPRIEDADE_RURAL")->AsFloat();
        impressora_.OpcoesPreview().Preview = preview_->isChecked();
        // The file stands in for the printer only while it is chosen: a print
        // from the preview goes to the printer of the set-up again.
        if (file_->isChecked()) {
            // The printer's destination is saved only on the change from printer to file. Printing
            // to one file and then to another would otherwise save the first file as the place to
            // go back to.
            if (!destinoArquivo_)
                destinoImpressora_ = impressora_.Destinacao();
            destinoArquivo_ = platform::dotmatrix::Destino{platform::dotmatrix::Destino::Tipo::Arquivo, path_->text()};
            impressora_.SetDestinacao(*destinoArquivo_);
        } else if (destinoArquivo_) {
            // The saved destination returns only if the file set here is still in force; a
            // destination chosen elsewhere in the meantime is kept.
            if (impressora_.Destinacao() == *destinoArquivo_)
                impressora_.SetDestinacao(destinoImpressora_);
            // Empty again means the printer is in use, so the next choice of a file saves its
            // destination anew.
            destinoArquivo_.reset();
        }
        // The key goes as a double, which holds whole numbers exactly up to 2^53.
        entry_(this, impressora_, notas_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    } catch (const platform::EAbort&) {
        // The library said why it stopped, or printed on another company's form.
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    // A number given at the print may move the invoice in the list: it stays chosen.
    Refresh();
    // Refresh restores only the row position, which may now belong to another invoice. If the key
    // is no longer listed, the row Refresh chose stays selected.
    SelectInvoice(chave);
}
