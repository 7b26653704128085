/*
 * Shows the loaded libraries as a tree of routines and opens the chosen one. Populate stores on
 * each routine's item what Launch needs to find it again: the library's index, the name, and
 * either a kind or a window position. Launch checks the session, tells the server the screen, then
 * calls the entry point or opens the host dialog for its kind. A lost session, noticed before or
 * after the routine runs, leads to OfferReconnect, which hands the new connection to the libraries
 * one by one.
 */
#include "host/LauncherWindow.h"

#include "host/BoletoPrintWindow.h"
#include "host/DuplicateWindow.h"
#include "host/HostFormat.h"
#include "host/InvoicePrintWindow.h"
#include "host/RemittanceWindow.h"
#include "host/ReturnWindow.h"
#include "platform/ui/EventRouting.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// An index into libraries_, so that vector must not be reordered or shortened while the tree
// exists.
constexpr int kLibraryRole = Qt::UserRole;
// Set on routines but not on the library headings, which is how Launch tells them apart.
constexpr int kExportRole = Qt::UserRole + 1;
constexpr int kKindRole = Qt::UserRole + 2;
// Position of a plugin window in its plugin's list.
constexpr int kWindowRole = Qt::UserRole + 3;
}  // namespace

// Both arguments are kept by reference and must outlive the window.
LauncherWindow::LauncherWindow(HostConnection& connection, std::vector<std::unique_ptr<LoadedLibrary>>& libraries)
    : connection_(connection), libraries_(libraries)
{
    setWindowTitle(QStringLiteral("Korva - %1@%2").arg(connection.settings().user, connection.settings().database));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Rotinas disponíveis:"), central));
    tree_ = new QTreeWidget(central);
    tree_->setHeaderLabels({QStringLiteral("Rotina"), QStringLiteral("Tipo")});
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(tree_);
    modal_ = new QCheckBox(QStringLiteral("Abrir janela modal"), central);
    modal_->setChecked(true);
    layout->addWidget(modal_);
    auto* open = new QPushButton(QStringLiteral("&Abrir"), central);
    layout->addWidget(open);
    setCentralWidget(central);
    resize(640, 480);

    // With nothing selected currentItem() is null, which Launch accepts and ignores.
    platform::ui::On(open, &QPushButton::clicked, [this] { Launch(tree_->currentItem()); });
    platform::ui::On(tree_, &QTreeWidget::itemActivated, [this](QTreeWidgetItem* item, int) { Launch(item); });
    Populate();
}

void LauncherWindow::Populate()
{
    for (size_t i = 0; i < libraries_.size(); ++i) {
        const auto& library = *libraries_[i];
        // Carries no role data, so activating a library's heading opens nothing.
        auto* top = new QTreeWidgetItem(tree_, {QFileInfo(library.path()).fileName()});
        for (const auto& info : library.AvailableExports()) {
            // The entry point's own name only as a hint: the clerk reads what it is.
            auto* item = new QTreeWidgetItem(top, {QString::fromUtf8(info.caption), HostExportKindText(info.kind)});
            item->setToolTip(0, QString::fromLatin1(info.name));
            item->setData(0, kLibraryRole, int(i));
            item->setData(0, kExportRole, QString::fromLatin1(info.name));
            item->setData(0, kKindRole, int(info.kind));
        }
        const auto windows = library.Windows();
        for (size_t w = 0; w < windows.size(); ++w) {
            const auto& window = windows[w];
            auto* item = new QTreeWidgetItem(top, {QString::fromUtf8(window.title), HostWindowKindText()});
            item->setToolTip(0, QString::fromLatin1(window.name));
            item->setData(0, kLibraryRole, int(i));
            item->setData(0, kExportRole, QString::fromLatin1(window.name));
            // Marks the item as a plugin window. No kind is stored for it, so Launch has to look
            // for this role first.
            item->setData(0, kWindowRole, int(w));
        }
        top->setExpanded(true);
    }
}

bool LauncherWindow::LaunchByName(const QString& name)
{
    // Walks headings and routines in tree order, and the first match wins when two libraries share
    // a name. True means the item was found, not that the routine opened: Launch shows its errors
    // itself.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->data(0, kExportRole).toString() == name) {
            tree_->setCurrentItem(*it);
            Launch(*it);
            return true;
        }
    }
    return false;
}

void LauncherWindow::Launch(QTreeWidgetItem* item)
{
    if (!item || !item->data(0, kExportRole).isValid())
        return;
    const auto& library = *libraries_[size_t(item->data(0, kLibraryRole).toInt())];
    const QString name = item->data(0, kExportRole).toString();
    // For a plugin window the role is missing and this reads as 0, which may equal a real kind;
    // the value counts only after the window test below has failed.
    const auto kind = korva::host::ExportKind(item->data(0, kKindRole).toInt());
    // After a successful reconnection the launch simply goes on, as nothing has been taken from
    // the old session yet.
    if (connection_.Lost() && !OfferReconnect())
        return;
    try {
        // Comes before the routine opens, because the libraries read the rights of the screen set
        // here. It is also a first call to the server, so a session that dropped unnoticed fails
        // here and is caught below.
        connection_.SetScreen(name);
        if (item->data(0, kWindowRole).isValid()) {
            // The list is asked for again, so it must keep the order it had in Populate. A
            // position past its end makes at() throw, and the catch below reports it.
            library.Windows().at(size_t(item->data(0, kWindowRole).toInt())).open(nullptr, modal_->isChecked());
        } else if (kind == korva::host::ExportKind::Form) {
            // The cast is unchecked: the kind alone decides the signature, so a kind paired with
            // the wrong function type would make the call undefined. The name was read as Latin-1
            // and goes back to the same bytes.
            auto entry = reinterpret_cast<korva::host::FormExportFn>(library.Symbol(name.toLatin1().constData()));
            entry(nullptr, modal_->isChecked());
        } else if (kind == korva::host::ExportKind::BoletoPrint) {
            auto entry = reinterpret_cast<korva::host::BoletoPrintFn>(library.Symbol(name.toLatin1().constData()));
            // exec() blocks until the dialog closes, and the temporary dialog is destroyed right
            // after. The host's own dialogs are therefore modal whatever the check box says.
            BoletoPrintWindow(connection_, entry, item->text(0), this).exec();
        } else if (kind == korva::host::ExportKind::DuplicatePrint) {
            auto entry = reinterpret_cast<korva::host::DuplicatePrintFn>(library.Symbol(name.toLatin1().constData()));
            DuplicateWindow(connection_, entry, item->text(0), this).exec();
        } else if (kind == korva::host::ExportKind::InvoicePrint) {
            auto entry = reinterpret_cast<korva::host::InvoicePrintFn>(library.Symbol(name.toLatin1().constData()));
            InvoicePrintWindow(connection_, entry, item->text(0), this).exec();
        } else if (kind == korva::host::ExportKind::ReturnReader) {
            // The window receives all the return readers of this library, not just the chosen one,
            // whose name goes along as a separate argument.
            std::vector<ReturnWindow::Reader> readers;
            for (const auto& info : library.AvailableExports())
                if (info.kind == korva::host::ExportKind::ReturnReader)
                    readers.push_back({QString::fromUtf8(info.caption), QString::fromLatin1(info.name),
                                       reinterpret_cast<korva::host::ReturnReaderExportFn>(library.Symbol(info.name))});
            ReturnWindow(connection_.Handle(), std::move(readers), name, this).exec();
        } else if (kind == korva::host::ExportKind::Remittance) {
            auto entry = reinterpret_cast<korva::host::RemittanceFn>(library.Symbol(name.toLatin1().constData()));
            RemittanceWindow(connection_, entry, item->text(0), this).exec();
        }
    } catch (const std::exception& e) {
        // With the session lost the error is only a consequence, and the question below takes the
        // place of this message.
        if (!connection_.Lost())
            QMessageBox::critical(this, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
    // Also reached when nothing was thrown, since the session may have dropped while the routine's
    // window was open.
    if (connection_.Lost())
        OfferReconnect();
}

bool LauncherWindow::OfferReconnect()
{
    if (QMessageBox::question(this, QStringLiteral("Korva"),
                              QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?"))
        != QMessageBox::Yes) {
        // Nothing more can be done on the dead session.
        close();
        return false;
    }
    try {
        // Reconnect calls this only after the new session is open, so Handle() already gives the
        // new connection.
        connection_.Reconnect([this] {
            for (auto& library : libraries_) {
                // Each library gets its own transaction and its own set of rows. If DBSync throws,
                // the guard rolls back the rows of that library, the loop ends and the catch below
                // reports the failure.
                platform::db::Transaction handOver = connection_.BeginHandOver();
                library->DBSync(connection_.Handle());
                handOver.Commit();
            }
        });
        return true;
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Korva"),
                              QStringLiteral("Não foi possível conectar novamente ao banco de dados:\n")
                                  + QString::fromUtf8(e.what()));
        // The launcher stays open. When no new session could be opened, the old one is back in
        // place and still counts as lost, so the next launch asks again.
        return false;
    }
}
