/*
 * Lets a bank's return reader work directly on a dialog: the window implements the interface that
 * readers receive, so what a reader writes through it lands in the window's own datasets and
 * fields. The window holds the list of readers, the database objects and the widgets together, and
 * the accessors are the only route a reader has to them.
 */
#pragma once

#include "host/host_api.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class DBGrid;
}

// The host's "Processar Arquivo Retorno" window: the user picks a return
// file and the bank, the library's reader fills the result rows, and the
// occurrence grid describes the codes of the current row.
class ReturnWindow : public QDialog, public korva::host::TF_Processar_Retorno {
    Q_OBJECT
public:
    struct Reader {
        QString caption;
        QString exportName;
        // Takes the address of a TF_Processar_Retorno pointer; a ReturnWindow** does not convert
        // to that, so the call needs a variable of the base pointer type.
        korva::host::ReturnReaderExportFn entry;
    };

    ReturnWindow(PGconn* connection, std::vector<Reader> readers, const QString& chosenExport,
                 QWidget* parent = nullptr);
    ~ReturnWindow() override;

    QString Edit2Text() const override;
    // Hands out the member itself, so the reference is valid only while the window lives.
    platform::db::DataSet& Q_Retorno() override { return Q_Retorno_; }
    QString Label8Caption() const override;
    void SetLabel8Caption(const QString& caption) override;
    bool B_ProcessaEnabled() const override;
    void SetB_ProcessaEnabled(bool enabled) override;
    platform::db::Query& Q_LocalizaPagamento() override { return Q_LocalizaPagamento_; }
    int ConfirmacaoAgendamento() const override { return confirmacaoAgendamento_; }
    void SetConfirmacaoAgendamento(int value) override { confirmacaoAgendamento_ = value; }

private:
    void ChooseFile();
    void ReadFile();
    void ShowOccurrences();

    // Declared before the datasets and data sources: members are destroyed in reverse order, so
    // this one outlives them.
    platform::db::Database database_{QStringLiteral("HostRetorno")};
    platform::db::MemTable Q_Retorno_;
    platform::db::Query Q_LocalizaPagamento_;
    platform::db::Query Q_Ocorrencias_;
    platform::db::DataSource DS_Retorno_;
    platform::db::DataSource DS_Ocorrencias_;
    std::vector<Reader> readers_;
    // Reads as a return of payments until a reader sets 1.
    int confirmacaoAgendamento_ = 0;

    QLineEdit* Edit2_ = nullptr;
    QComboBox* bank_ = nullptr;
    QLabel* Label8_ = nullptr;
    QPushButton* b_processa_ = nullptr;
    platform::ui::DBGrid* grid_ = nullptr;
    platform::ui::DBGrid* occurrencesGrid_ = nullptr;
};
