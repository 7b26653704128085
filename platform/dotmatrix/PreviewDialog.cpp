/*
 * Builds a read-only text view of the pages with a print and a close button. The window only
 * reports the choice through its dialog result; printing is left to the caller.
 */
#include "platform/dotmatrix/PreviewDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::dotmatrix {

PreviewDialog::PreviewDialog(const QStringList& pages, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit)
{
    setWindowTitle(QStringLiteral("Visualização"));
    text_->setReadOnly(true);
    // Wrapping would break the column layout that the fixed-pitch font preserves.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList shown;
    // Page headings count from 1, while the list index starts at 0.
    for (qsizetype i = 0; i < pages.size(); ++i)
        shown.append(QStringLiteral("--- Página %1 ---\n").arg(i + 1) + pages.at(i));
    text_->setPlainText(shown.join(u'\n'));

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The layout belongs to the dialog, which thereby becomes the parent of the widgets added to
    // it and deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(900, 600);
}

}  // namespace platform::dotmatrix
