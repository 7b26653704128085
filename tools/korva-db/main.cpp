// korva-db: creates or upgrades a Korva database from the SQL files of db/.
#include "DbInstaller.h"

#include <cstring>
#include <iostream>

namespace {
void Usage()
{
    std::cerr << "usage: korva-db --conninfo CONNINFO --database NAME [--demo] [--recreate | --reset-on-change] [--dir DBDIR]\n"
                 "  CONNINFO reaches the cluster (host, port, user) without a dbname.\n"
                 "  --recreate and --reset-on-change drop only a database korva-db created as disposable.\n";
}
}  // namespace

// Exits with 2 for a wrong command line, 1 when the installation fails and 0 on success.
int main(int argc, char** argv)
{
    DbInstaller::Options options;
    // The default folder is fixed at build time by a macro; --dir replaces it.
    options.dbDir = KORVA_DB_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument as the option's value and moves i past it, so the loop
        // doesn't read it as an option. Ends the program when none is left.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--conninfo")
            options.conninfo = next();
        else if (arg == "--database")
            options.database = next();
        else if (arg == "--dir")
            options.dbDir = next();
        else if (arg == "--demo")
            options.demo = true;
        else if (arg == "--recreate")
            options.recreate = true;
        else if (arg == "--reset-on-change")
            options.resetOnChange = true;
        else {
            Usage();
            return 2;
        }
    }
    // Only the database name is required. With an empty conninfo, libpq falls back on its
    // environment variables and defaults.
    if (options.database.empty()) {
        Usage();
        return 2;
    }
    try {
        DbInstaller(options).Run();
    } catch (const std::exception& e) {
        std::cerr << "korva-db: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
