#pragma once

#include "platform/ui/Form.h"
#include "src/foundation/forms/ToolBar.h"

#include <QFrame>
#include <QStringList>
#include <QVBoxLayout>

namespace platform::db {
class DataSet;
}

// The financial library's own base window: a tool bar that starts with a
// separator, key preview, centred; Enter moves to the next control, or to
// the next column of a grid (from the last back to the first).
class TCF_Global_Form7 : public platform::ui::Form {
    Q_OBJECT

public:
    explicit TCF_Global_Form7(QObject* owner = nullptr);

    // Every named field of the dataset takes exactly these provider flags and
    // is no longer required.
    static void SetFlagField(platform::db::DataSet& DataSet, const QStringList& Fields, unsigned Flags);
    // The named fields become the key (in update, in where, in key); every
    // other field leaves the where clause and keeps its other flags.
    static void SetFlagKey(platform::db::DataSet& DataSet, const QStringList& Keys);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;

    // A sunken divider at the end of the tool bar.
    static QFrame* AdicionaDivisor(TToolBar& barra, const QString& nome);
    // The shown controls side by side from the left in this order (hidden ones leave no gap).
    static void OrdenaToolBar(const QList<QWidget*>& ordem);

    QVBoxLayout* Layout() const { return static_cast<QVBoxLayout*>(layout()); }

protected:
    void FormKeyPress(QChar& Key) override;
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};
