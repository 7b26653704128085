#pragma once

#include "host/host_api.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QDialog>

#include <memory>

class HostConnection;
class QTableWidget;

// The host's password window: its file dialog, its CNPJ/CPF validators and
// the running totals the remittance generators keep.
class RemittancePasswordWindow : public korva::host::TF_Enviar_Pagamento_Banco_Senha {
public:
    explicit RemittancePasswordWindow(QWidget* parent);
    ~RemittancePasswordWindow() override;

    korva::host::TOpenDialog& OpenDialog1() override { return *openDialog_; }
    korva::host::TCheckCGC& CheckCGC1() override { return *checkCgc_; }
    korva::host::TCheckCPF& CheckCPF1() override { return *checkCpf_; }

private:
    std::unique_ptr<korva::host::TOpenDialog> openDialog_;
    std::unique_ptr<korva::host::TCheckCGC> checkCgc_;
    std::unique_ptr<korva::host::TCheckCPF> checkCpf_;
};

// "Enviar Pagamento Eletrônico para o Banco": the approved electronic
// payments; "Enviar" hands the chosen one to a remittance entry point of the
// financial library.
class RemittanceWindow : public QDialog, public korva::host::TF_Enviar_Pagamento_Banco {
    Q_OBJECT
public:
    RemittanceWindow(HostConnection& connection, korva::host::RemittanceFn entry, const QString& caption,
                     QWidget* parent = nullptr);

    platform::db::Query& Q_Pagamento() override { return pagamento_; }
    platform::db::Query& Q_Parametro() override { return parametro_; }
    platform::db::Query& Q_Arquivo() override { return arquivo_; }
    platform::db::Query& Q_Remessa() override { return remessa_; }
    platform::db::Query& Q_Lote() override { return lote_; }
    QString TextoSQLArquivo() const override;
    QWidget* Janela() override { return this; }

private:
    void Refresh();
    void Send();
    void OpenParameters();

    korva::host::RemittanceFn entry_;
    platform::db::Database database_{QStringLiteral("HostRemessa")};
    platform::db::Query pagamento_{&database_};
    platform::db::Query parametro_{&database_};
    platform::db::Query arquivo_{&database_};
    platform::db::Query remessa_{&database_};
    platform::db::Query lote_{&database_};
    RemittancePasswordWindow senha_;
    QTableWidget* list_ = nullptr;
};
