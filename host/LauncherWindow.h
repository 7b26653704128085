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

    HostConnection& connection_;
    std::vector<std::unique_ptr<LoadedLibrary>>& libraries_;
    QTreeWidget* tree_ = nullptr;
    QCheckBox* modal_ = nullptr;
};
