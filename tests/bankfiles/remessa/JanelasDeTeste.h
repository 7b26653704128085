#pragma once

#include "host/host_api.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QSet>
#include <QWidget>

// Stand-ins of the host's remittance window and password window: the host's
// own statements on the test's connection, a file dialog answered by the
// scripted dialog service, and validators that refuse the numbers a test
// names.

class JanelaEnvioDeTeste : public korva::host::TF_Enviar_Pagamento_Banco {
public:
    explicit JanelaEnvioDeTeste(platform::db::Database& banco);

    // Stands Q_Pagamento on the approved payment and opens its account's
    // parameters.
    void Abre(double sequencialPagamento);

    platform::db::Query& Q_Pagamento() override { return pagamento_; }
    platform::db::Query& Q_Parametro() override { return parametro_; }
    platform::db::Query& Q_Arquivo() override { return arquivo_; }
    platform::db::Query& Q_Remessa() override { return remessa_; }
    platform::db::Query& Q_Lote() override { return lote_; }
    QString TextoSQLArquivo() const override;
    QWidget* Janela() override { return &janela_; }

private:
    platform::db::Query pagamento_;
    platform::db::Query parametro_;
    platform::db::Query arquivo_;
    platform::db::Query remessa_;
    platform::db::Query lote_;
    QWidget janela_;
};

class OpenDialogDeTeste : public korva::host::TOpenDialog {
public:
    QString FileName() const override { return fileName_; }
    void SetFileName(const QString& fileName) override { fileName_ = fileName; }
    bool Execute() override;

private:
    QString fileName_;
};

class CheckCGCDeTeste : public korva::host::TCheckCGC {
public:
    explicit CheckCGCDeTeste(const QSet<QString>& invalidos) : invalidos_(invalidos) {}
    void SetCGC(const QString& cgc) override { numero_ = cgc; }
    bool Valid() const override { return !invalidos_.contains(numero_); }

private:
    const QSet<QString>& invalidos_;
    QString numero_;
};

class CheckCPFDeTeste : public korva::host::TCheckCPF {
public:
    explicit CheckCPFDeTeste(const QSet<QString>& invalidos) : invalidos_(invalidos) {}
    void SetCPF(const QString& cpf) override { numero_ = cpf; }
    bool Valid() const override { return !invalidos_.contains(numero_); }

private:
    const QSet<QString>& invalidos_;
    QString numero_;
};

class SenhaDeTeste : public korva::host::TF_Enviar_Pagamento_Banco_Senha {
public:
    korva::host::TOpenDialog& OpenDialog1() override { return dialogo_; }
    korva::host::TCheckCGC& CheckCGC1() override { return cgc_; }
    korva::host::TCheckCPF& CheckCPF1() override { return cpf_; }

    // Numbers the validators refuse.
    QSet<QString> Invalidos;

private:
    OpenDialogDeTeste dialogo_;
    CheckCGCDeTeste cgc_{Invalidos};
    CheckCPFDeTeste cpf_{Invalidos};
};
