/*
 * Declares a Qt dialog that starts from a given PrintOptions and hands the user's choice back
 * through Options(). The accessors give outside code the child widgets, so that it can read or
 * drive them.
 */
#pragma once

#include "platform/dotmatrix/PrintDialogs.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QDialogButtonBox;

namespace platform::dotmatrix {

// The printer set-up window: a printer queue or a file, and the copies.
class SetupDialog : public QDialog {
public:
    SetupDialog(const QString& caption, const QStringList& printers, const PrintOptions& initial,
                QWidget* parent = nullptr);

    PrintOptions Options() const;

    // These accessors return the widgets themselves, so whatever a caller changes through them
    // changes the dialog's own state.
    QRadioButton* PrinterChoice() const { return printerChoice_; }
    QRadioButton* FileChoice() const { return fileChoice_; }
    QComboBox* Printers() const { return printers_; }
    QLineEdit* FilePath() const { return filePath_; }
    QSpinBox* Copies() const { return copies_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

private:
    void UpdateState();
    void BrowseFile();

    QRadioButton* printerChoice_;
    QRadioButton* fileChoice_;
    QComboBox* printers_;
    QLineEdit* filePath_;
    QSpinBox* copies_;
    QDialogButtonBox* buttons_;
};

}  // namespace platform::dotmatrix
