#pragma once

#include "platform/ui/Form.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TNumEdit;

namespace platform::report {
class PaginatedDocument;
class ReportViewer;
}  // namespace platform::report

// The modal, maximised report preview: paging, a page-number box, zoom and
// printing. The caller creates it, calls Execute with its report and frees it.
class TF_Preview : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Preview(QObject* owner = nullptr);

    // Binds the report to the viewer and shows the window modally.
    platform::ui::ModalResult Execute(platform::report::PaginatedDocument& Report);

    void B_SairClick();
    void B_ImprimeClick();
    // Generates the report into the viewer the first time the box gets the focus.
    void NumEdit1Enter();
    // Goes to the page the box holds.
    void NumEdit1Exit();
    // Keys of the page box: Enter goes to the page typed, the others page
    // and scroll the viewer; true when the key was used.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift);
    void VarezuComboBox1Change();

    bool Executed() const { return Executed_; }

    platform::report::ReportViewer* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* SpeedButton3 = nullptr;  // first page
    QToolButton* SpeedButton4 = nullptr;  // prior page
    QToolButton* SpeedButton5 = nullptr;  // next page
    QToolButton* SpeedButton6 = nullptr;  // last page
    TNumEdit* NumEdit1 = nullptr;
    QComboBox* VarezuComboBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* IrParaPagina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;

protected:
    void FormShow() override;

private:
    platform::report::PaginatedDocument* report_ = nullptr;
    bool Executed_ = false;
};

// The preview window of the current preview, for the callers that keep it
// in the library's global.
extern TF_Preview* F_Preview;
