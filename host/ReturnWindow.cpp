/*
 * Lets the user pick a return file and a bank, then runs that bank's reader on the window itself.
 * The reader works through the TF_Processar_Retorno interface and fills Q_Retorno_, a memory table
 * shown in the upper grid. When the current row changes, ShowOccurrences looks up the descriptions
 * of its five codes in the database for the lower grid. The database session comes from the
 * caller, and the destructor detaches it.
 */
#include "host/ReturnWindow.h"

#include "host/ReturnRows.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Descriptions of the five codes of a result row, in the bank of the file.
QString OccurrencesSql()
{
    QStringList selects;
    // Each pass adds one SELECT with its own parameter, :ir1 to :ir5, while :codigo_banco is
    // common to all. UNION ALL keeps duplicates, so a code that stands in two columns of the row
    // is described twice.
    for (int n = 1; n <= 5; ++n)
        selects << QStringLiteral("SELECT digito_bancario, descricao FROM korva_fin.ocorrencia_retorno"
                                  " WHERE digito_bancario = :ir%1 AND codigo_banco = :codigo_banco")
                       .arg(n);
    return selects.join(QStringLiteral("\nUNION ALL\n"));
}

// The parent owns the grid, so callers keep a plain pointer and do not delete it.
platform::ui::DBGrid* ReadOnlyGrid(platform::db::DataSource& source, QWidget* parent)
{
    auto* grid = new platform::ui::DBGrid(parent);
    grid->SetReadOnly(true);
    grid->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    grid->SetDataSource(&source);
    return grid;
}

}  // namespace

ReturnWindow::ReturnWindow(PGconn* connection, std::vector<Reader> readers, const QString& chosenExport,
                           QWidget* parent)
    : QDialog(parent), readers_(std::move(readers))
{
    database_.SetHandle(connection);
    DefineReturnRows(Q_Retorno_);
    // The table can open only after its columns are defined. It lives in memory and, unlike the
    // two queries, is not tied to database_.
    Q_Retorno_.Open();
    Q_LocalizaPagamento_.SetDatabase(&database_);
    Q_LocalizaPagamento_.SQL().SetText(QStringLiteral(
        "SELECT sequencial_item_pagamento FROM korva_fin.item_pagamento_eletronico"
        " WHERE id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade"));
    Q_Ocorrencias_.SetDatabase(&database_);
    Q_Ocorrencias_.SQL().SetText(OccurrencesSql());
    // Runs after each open, because ShowOccurrences closes and reopens the query for every row it
    // describes.
    Q_Ocorrencias_.AfterOpen = [](platform::db::DataSet& rows) {
        rows.FieldByName(QStringLiteral("DIGITO_BANCARIO"))->SetDisplayLabel(QStringLiteral("Código"));
        rows.FieldByName(QStringLiteral("DESCRICAO"))->SetDisplayLabel(QStringLiteral("Descrição"));
    };
    DS_Retorno_.SetDataSet(&Q_Retorno_);
    DS_Retorno_.AutoEdit = false;
    DS_Ocorrencias_.SetDataSet(&Q_Ocorrencias_);
    DS_Ocorrencias_.AutoEdit = false;

    setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
    auto* layout = new QVBoxLayout(this);

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Arquivo"), this), 0, 0);
    Edit2_ = new QLineEdit(this);
    choices->addWidget(Edit2_, 0, 1);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    choices->addWidget(browse, 0, 2);
    choices->addWidget(new QLabel(QStringLiteral("Banco"), this), 1, 0);
    bank_ = new QComboBox(this);
    // Entries are added in the order of readers_, so a combo index is also an index into that
    // vector; ReadFile relies on this, and sorting the combo would run the wrong reader.
    for (const Reader& reader : readers_)
        bank_->addItem(reader.caption);
    // When no reader has the chosen export, the combo stays on its first entry.
    for (size_t i = 0; i < readers_.size(); ++i)
        if (readers_[i].exportName == chosenExport)
            bank_->setCurrentIndex(int(i));
    choices->addWidget(bank_, 1, 1);
    auto* read = new QPushButton(QStringLiteral("&Ler Arquivo"), this);
    choices->addWidget(read, 1, 2);
    layout->addLayout(choices);

    Label8_ = new QLabel(QStringLiteral("Confirmação de Agendamento"), this);
    Label8_->setAlignment(Qt::AlignCenter);
    QFont font = Label8_->font();
    font.setBold(true);
    Label8_->setFont(font);
    layout->addWidget(Label8_);

    grid_ = ReadOnlyGrid(DS_Retorno_, this);
    // Stretch 3 against 1 for the occurrences grid: of 400 spare pixels in height, the results get
    // about 300.
    layout->addWidget(grid_, 3);
    layout->addWidget(new QLabel(QStringLiteral("Ocorrências"), this));
    occurrencesGrid_ = ReadOnlyGrid(DS_Ocorrencias_, this);
    layout->addWidget(occurrencesGrid_, 1);

    auto* buttons = new QHBoxLayout;
    b_processa_ = new QPushButton(QStringLiteral("&Processa Retorno"), this);
    b_processa_->setEnabled(false);
    b_processa_->setToolTip(QStringLiteral("A liquidação dos títulos é feita pelo sistema principal."));
    auto* close = new QPushButton(QStringLiteral("&Sair"), this);
    buttons->addStretch();
    buttons->addWidget(b_processa_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(1000, 600);

    platform::ui::On(browse, &QPushButton::clicked, this, &ReturnWindow::ChooseFile);
    platform::ui::On(read, &QPushButton::clicked, this, &ReturnWindow::ReadFile);
    platform::ui::On(close, &QPushButton::clicked, this, &QDialog::reject);
    // Connected last, so opening the table above does not trigger a lookup. A notice that names a
    // field concerns one column and is ignored; one without a field stands for a change of row.
    DS_Retorno_.OnDataChange = [this](platform::db::DataSource&, platform::db::Field* field) {
        if (!field)
            ShowOccurrences();
    };
}

ReturnWindow::~ReturnWindow()
{
    // The handler goes first, since a late change notice would reopen the occurrences query during
    // teardown. Both queries are then closed while database_ still has the session they ran on.
    DS_Retorno_.OnDataChange = nullptr;
    Q_Ocorrencias_.Close();
    Q_LocalizaPagamento_.Close();
    database_.SetHandle(nullptr);
}

QString ReturnWindow::Edit2Text() const { return Edit2_->text(); }

QString ReturnWindow::Label8Caption() const { return Label8_->text(); }

void ReturnWindow::SetLabel8Caption(const QString& caption) { Label8_->setText(caption); }

bool ReturnWindow::B_ProcessaEnabled() const { return b_processa_->isEnabled(); }

void ReturnWindow::SetB_ProcessaEnabled(bool enabled) { b_processa_->setEnabled(enabled); }

void ReturnWindow::ChooseFile()
{
    // With no file chosen yet the dialog opens in the installation's folder
    // of return files (KORVA_RETURN_DIR; the demo's returns under tarquel.sh).
    const QString start = Edit2_->text().isEmpty() ? qEnvironmentVariable("KORVA_RETURN_DIR") : Edit2_->text();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo Retorno"), start,
                                                      QStringLiteral("Arquivos de retorno (*.ret *.RET *.txt *.TXT);;"
                                                                     "Todos os arquivos (*)"));
    // A cancelled dialog returns an empty path, and the name already entered is kept.
    if (!path.isEmpty())
        Edit2_->setText(path);
}

void ReturnWindow::ReadFile()
{
    // The index is -1 when there are no readers, and the conversion to size_t below would turn
    // that into a huge index.
    if (bank_->currentIndex() < 0)
        return;
    korva::host::TF_Processar_Retorno* self = this;
    try {
        readers_[size_t(bank_->currentIndex())].entry(&self);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
    // Also runs after a failed read, so the lower grid matches whatever row is current by then.
    ShowOccurrences();
}

void ReturnWindow::ShowOccurrences()
{
    // Closed before anything else, so an empty result table leaves no descriptions of an earlier
    // row on screen.
    Q_Ocorrencias_.Close();
    if (Q_Retorno_.IsEmpty())
        return;
    for (int n = 1; n <= 5; ++n) {
        const QString code = QStringLiteral("IR%1").arg(n);
        // Column and parameter share a name: for n = 3, the value of column IR3 goes to the
        // parameter that the third SELECT compares.
        Q_Ocorrencias_.ParamByName(code)->SetAsString(Q_Retorno_.FieldByName(code)->AsString());
    }
    const auto* bank = Q_Retorno_.FieldByName(QStringLiteral("CODIGO_BANCO"));
    auto* bankParam = Q_Ocorrencias_.ParamByName(QStringLiteral("codigo_banco"));
    // A null bank is passed on as no value; in SQL a comparison with null matches nothing, so no
    // other bank's descriptions appear.
    if (bank->IsNull())
        bankParam->Clear();
    else
        bankParam->SetAsFloat(bank->AsFloat());
    // This also runs from the data change handler, so a database error is shown here and does not
    // escape into the code that moved the row.
    try {
        Q_Ocorrencias_.Open();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}
