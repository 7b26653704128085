#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <libpq-fe.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The host's own database session, which the libraries adopt.
class HostConnection {
public:
    struct Settings {
        QString host;      // socket folder or host name
        QString port;
        QString database;
        QString user;
        QString password;
        int defaultCompany = 1;
        int language = 1;  // 1 Portuguese, 2 Spanish, 3 English
    };

    static Settings FromEnvironment();

    explicit HostConnection(Settings settings);
    ~HostConnection();

    void Open();
    PGconn* Handle() const { return conn_; }

    // The session died (the server ended it, the network dropped).
    bool Lost() const;
    // Opens a new session for the same login; `handOver` gives it to the
    // libraries (DBSync) before the dead one is let go. When the new session
    // cannot be opened the dead one stays and the failure is raised.
    void Reconnect(const std::function<void()>& handOver);
    const Settings& settings() const { return settings_; }

    // Writes the parameter rows DBSync reads, inside a transaction the caller
    // commits after DBSync so they never outlive it; the returned guard rolls
    // them back when DBSync fails. The password is not among them: the library
    // adopts this connection, and a deleted row would still keep it in the
    // table's pages and the WAL.
    platform::db::Transaction BeginHandOver();

    // Selects the screen whose rights the libraries read.
    void SetScreen(const QString& screen);

private:
    void Exec(const QString& sql, const QStringList& params = {});

    Settings settings_;
    PGconn* conn_ = nullptr;
    // The same session seen through the data layer, for the hand-over's transaction.
    platform::db::Database session_{QStringLiteral("HostSession")};
};
