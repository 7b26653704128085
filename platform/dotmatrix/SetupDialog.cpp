/*
 * Lets the user choose a printer queue or a file, and the number of copies. The constructor fills
 * the widgets from the initial options, UpdateState keeps them consistent while the user edits,
 * and Options reads the choice back out of them. The widgets are the only state, so Options can be
 * called once the dialog has closed but must be called before it is destroyed.
 */
#include "platform/dotmatrix/SetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::dotmatrix {

SetupDialog::SetupDialog(const QString& caption, const QStringList& printers, const PrintOptions& initial,
                         QWidget* parent)
    : QDialog(parent),
      printerChoice_(new QRadioButton(QStringLiteral("&Impressora"))),
      fileChoice_(new QRadioButton(QStringLiteral("&Arquivo"))),
      printers_(new QComboBox),
      filePath_(new QLineEdit),
      copies_(new QSpinBox),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(caption);

    // The first entry stands for the system's default printer (empty name).
    printers_->addItem(QStringLiteral("(padrão do sistema)"), QString());
    // The name is stored as item data as well as shown, because Options and the search below work
    // on the data.
    for (const QString& name : printers)
        printers_->addItem(name, name);
    auto* browse = new QToolButton;
    browse->setText(QStringLiteral("..."));
    // The spin box clamps to this range, so an initial count of 0 comes back as 1.
    copies_->setRange(1, 999);
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancela"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(filePath_);
    fileRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(printerChoice_, printers_);
    form->addRow(fileChoice_, fileRow);
    form->addRow(QStringLiteral("Cópias"), copies_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons_);

    if (initial.destino.tipo == Destino::Tipo::Arquivo) {
        fileChoice_->setChecked(true);
        filePath_->setText(initial.destino.nome);
    } else {
        printerChoice_->setChecked(true);
        const int index = printers_->findData(initial.destino.nome);
        if (index >= 0)
            printers_->setCurrentIndex(index);
        else {
            // A queue that is not in the list is added, so that confirming without a change
            // returns the same name.
            printers_->addItem(initial.destino.nome, initial.destino.nome);
            printers_->setCurrentIndex(printers_->count() - 1);
        }
    }
    copies_->setValue(initial.copias);

    // One radio button is enough to watch: both share the dialog as parent and exclude each other,
    // so each switch toggles this one.
    connect(printerChoice_, &QRadioButton::toggled, this, &SetupDialog::UpdateState);
    connect(filePath_, &QLineEdit::textChanged, this, &SetupDialog::UpdateState);
    connect(browse, &QToolButton::clicked, this, &SetupDialog::BrowseFile);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The initial values were set before the signals were connected, so the first update is called
    // by hand.
    UpdateState();
}

PrintOptions SetupDialog::Options() const
{
    PrintOptions options;
    // The path is trimmed just as in UpdateState, so a path of blanks counts as empty in both
    // places.
    if (fileChoice_->isChecked())
        options.destino = {Destino::Tipo::Arquivo, filePath_->text().trimmed()};
    else
        options.destino = {Destino::Tipo::Impressora, printers_->currentData().toString()};
    options.copias = copies_->value();
    return options;
}

void SetupDialog::UpdateState()
{
    const bool toFile = fileChoice_->isChecked();
    printers_->setEnabled(!toFile);
    filePath_->setEnabled(toFile);
    // A file destination needs a path before it can be confirmed.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!toFile || !filePath_->text().trimmed().isEmpty());
}

void SetupDialog::BrowseFile()
{
    const QString path = QFileDialog::getSaveFileName(this, windowTitle(), filePath_->text());
    // An empty path means the user cancelled, and nothing changes. Otherwise picking a file also
    // selects the file destination, and the signals of both widgets bring UpdateState in.
    if (!path.isEmpty()) {
        fileChoice_->setChecked(true);
        filePath_->setText(path);
    }
}

}  // namespace platform::dotmatrix
