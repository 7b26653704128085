#pragma once

#include "host/HostConnection.h"
#include "host/LoadedLibrary.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QCheckBox;

// The host's main window: the libraries and the entry points each one offers.
class LauncherWindow : public QMainWindow {
    Q_OBJECT
public:
    LauncherWindow(HostConnection& connection, std::vector<std::unique_ptr<LoadedLibrary>>& libraries);

    // Launches the entry point of that name, as a double click on it would.
    bool LaunchByName(const QString& name);

private:
    void Populate();
    void Launch(QTreeWidgetItem* item);
    // Asks whether to connect again after the session was lost and, when so,
    // hands the new session to every library; whether it is connected. A
    // "No" closes the launcher, which ends the host.
    bool OfferReconnect();

    HostConnection& connection_;
    std::vector<std::unique_ptr<LoadedLibrary>>& libraries_;
    QTreeWidget* tree_ = nullptr;
    QCheckBox* modal_ = nullptr;
};
