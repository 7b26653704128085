// korva-host: stand-in for the host ERP program. Opens the database session,
// loads the libraries and its window plugin, hands them the session through
// DBSync and offers their entry points and windows in a launcher.
#include "host/HostConnection.h"
#include "host/HostFormat.h"
#include "host/LauncherWindow.h"
#include "host/LoadedLibrary.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/Translator.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <vector>

namespace {
QString LibraryDir()
{
    const QByteArray dir = qgetenv("KORVA_LIBDIR");
    return dir.isEmpty() ? QStringLiteral(KORVA_DEFAULT_LIBDIR) : QString::fromLocal8Bit(dir);
}

// The plugin that stands in for the host ERP's own forms opening library windows.
QString WindowPluginPath()
{
    const QByteArray path = qgetenv("KORVA_HOST_WINDOWS");
    return path.isEmpty() ? QStringLiteral(KORVA_DEFAULT_HOST_WINDOWS) : QString::fromLocal8Bit(path);
}

void Attach(HostConnection& connection, LoadedLibrary& library)
{
    platform::db::Transaction handOver = connection.BeginHandOver();
    library.DBSync(connection.Handle());
    // The rows carry the password: their deletion is committed at once.
    handOver.Commit();
}
}  // namespace

int main(int argc, char** argv)
{
    UseBrazilianDatesOfTheSystem();
    // An exception a window lets out of an event reaches its library's error window.
    platform::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-host"));
    platform::ui::InstallQtTranslations(platform::ui::Portuguese);
    platform::ui::InstallQtTextComplements();
    InstallHostFormats();

    auto settings = HostConnection::FromEnvironment();
    if (settings.password.isEmpty()) {
        bool ok = false;
        settings.password = QInputDialog::getText(nullptr, QStringLiteral("Korva"),
                                                  QStringLiteral("Senha de %1:").arg(settings.user),
                                                  QLineEdit::Password, {}, &ok);
        if (!ok)
            return 1;
    }

    HostConnection connection(settings);
    std::vector<std::unique_ptr<LoadedLibrary>> libraries;
    try {
        connection.Open();
        const QDir dir(LibraryDir());
        libraries.push_back(std::make_unique<LoadedLibrary>(dir.filePath(QStringLiteral("libTarquel_2.so")),
                                                            korva::host::kIncomingInvoiceExports));
        libraries.push_back(std::make_unique<LoadedLibrary>(dir.filePath(QStringLiteral("libTarquel.so")),
                                                            korva::host::kFinancialExports));
        libraries.push_back(
            std::make_unique<LoadedLibrary>(WindowPluginPath(), std::span<const korva::host::ExportInfo>()));
        for (auto& library : libraries)
            Attach(connection, *library);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Korva"), QString::fromUtf8(e.what()));
        return 1;
    }

    int rc = 0;
    {
        LauncherWindow window(connection, libraries);
        window.show();
        // --open NAME launches an entry point at start (demonstrations, screenshots).
        const QStringList arguments = QApplication::arguments();
        const qsizetype open = arguments.indexOf(QStringLiteral("--open"));
        if (open >= 0 && open + 1 < arguments.size()) {
            const QString name = arguments.at(open + 1);
            QTimer::singleShot(0, &window, [&window, name] {
                if (!window.LaunchByName(name))
                    QMessageBox::warning(&window, QStringLiteral("Korva"),
                                         QStringLiteral("Rotina não disponível: %1").arg(name));
            });
        }
        rc = app.exec();
    }
    // LibExit runs as each library is released, before the connection closes.
    libraries.clear();
    return rc;
}
