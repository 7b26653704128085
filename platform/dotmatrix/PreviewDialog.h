#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace platform::dotmatrix {

// Shows a job's pages as text in a fixed-pitch font; "Imprimir" accepts.
class PreviewDialog : public QDialog {
public:
    explicit PreviewDialog(const QStringList& pages, QWidget* parent = nullptr);

    QPlainTextEdit* Text() const { return text_; }

private:
    QPlainTextEdit* text_;
};

}  // namespace platform::dotmatrix
