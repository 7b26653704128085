/*
 * Creates the shared search, error and data module objects, ties the data module to the host's
 * open PostgreSQL connection, and guards modal windows with a clock check. The order is LibInit,
 * DBSync, window calls, LibExit: DBSync reaches through DataModule_Library, which LibInit creates
 * and LibExit clears. The global pointers are the shared state, and null means the object is not
 * there.
 */
#include "src/frame/LibraryFrame.h"

#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Translator.h"
#include "platform/ui/data/FieldText.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/U_Erro.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/C_PesquisaGlobal5Report.h"

#include <QStringList>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace frame {

namespace {

constexpr qint64 kClockToleranceMs = 10'800'000;  // 0.125 day

// Takes the pointer by reference and clears it before deleting, so code run by the destructor
// already finds the global null. A null pointer passes through harmlessly, which makes a second
// LibExit harmless too.
template <class T>
void FreeGlobal(T*& instance)
{
    T* object = instance;
    instance = nullptr;
    delete object;
}

QDateTime ServerClock()
{
    platform::db::Query query(&Data_Base());
    query.SQL().SetText(QStringLiteral("SELECT korva.agora() \"Data\" FROM DUAL"));
    query.Open();
    return query.FieldByName("Data")->AsDateTime();
}

// Fields shown with a display format use the library's own formatter.
QString FormatForDisplay(const QString& format, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return korva::FormatDateTime(format, value.toDateTime());
    case QMetaType::QDate:
        return korva::FormatDateTime(format, value.toDate());
    default:
        return korva::FormatFloat(format, value.toDouble());
    }
}

// Both limits are accepted: with the server at 12:00, a local time from 09:00 to 15:00 agrees,
// while 15:01 does not.
bool ClocksAgree(const QDateTime& server, const QDateTime& local)
{
    return !(server.addMSecs(-kClockToleranceMs) > local) && !(server.addMSecs(kClockToleranceMs) < local);
}

}  // namespace

void LibInit()
{
    auto& application = platform::ui::Application::Instance();
    F_PesquisaGlobal = application.CreateForm<TF_PesquisaGlobal>();
    F_PesquisaGlobal2 = application.CreateForm<TF_PesquisaGlobal2>();
    F_PesquisaGlobal5 = application.CreateForm<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5Report = application.CreateForm<TF_PesquisaGlobal5Report>();
    F_Erro = application.CreateForm<TF_Erro>();
    DataModule_Library = new TDataModule_Library;
    platform::ui::SetDisplayFormatter(FormatForDisplay);
    // Dates are formatted "dd/mm/yyyy" by the library's own formatter whatever
    // the machine's locale, so there is no process-wide setting to change.
}

void DBSync(void* /*ignored1*/, PGconn* hostHandle, void* /*ignored2*/)
{
    auto& application = platform::ui::Application::Instance();
    application.CreateHandle();
    // F_Erro is looked up when the error happens, so the handler does nothing once LibExit has
    // cleared the pointer.
    application.OnException = [](QObject* sender, const std::exception& error) {
        if (F_Erro)
            F_Erro->Translate(sender, error);
    };

    auto& database = DataModule_Library->Database1;
    // Datasets and connection are closed before the new handle goes in, so a repeated call leaves
    // no dataset open on the previous session.
    database.CloseDataSets();
    database.Close();
    database.SetHandle(hostHandle);

    QString texto;
    CarregaParametrosSessao(texto);

    // The handle is taken off while the parameters are replaced, then put back. The text holds one
    // parameter per line and blank lines are dropped. LANGUAGE is read last because it comes from
    // these parameters.
    database.SetHandle(nullptr);
    database.Params() = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    database.SetHandle(hostHandle);

    platform::ui::Translator::Instance().SetActiveLanguage(database.ParamValue(QStringLiteral("LANGUAGE")));
}

void LibExit()
{
    FreeGlobal(F_PesquisaGlobal);
    FreeGlobal(F_PesquisaGlobal2);
    FreeGlobal(F_PesquisaGlobal5);
    FreeGlobal(F_PesquisaGlobal5Report);
    FreeGlobal(F_Erro);
    FreeGlobal(DataModule_Library);
}

void ShowLibraryForm(platform::ui::Form*& form, bool modal)
{
    const QDateTime server = ServerClock();
    if (!modal) {
        form->Show();
        return;
    }
    if (ClocksAgree(server, platform::Clock::Now()))
        form->ShowModal();
    else
        platform::ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
    // Reached whether the window was shown or refused. Clearing form is also what tells the typed
    // overload to clear the caller's own variable; the modeless branch returns earlier and leaves
    // it set.
    FreeGlobal(form);
}

}  // namespace frame
