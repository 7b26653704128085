/*
 * Stands in for the return window with plain members, so a reader can run without a form. The
 * constructor defines and opens the in-memory result table and prepares the payment lookup against
 * the given database. A reader then takes the path from Edit2Text, fills Q_Retorno and changes the
 * label, button state and confirmation value through the setters, which a test reads back from the
 * public members.
 */
#pragma once

#include "host/ReturnRows.h"
#include "host/host_api.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

#include <QString>

// The host's return window as the readers see it, with the host's result
// columns; a test sets the file path and reads back what the reader left.
class JanelaRetornoDeTeste : public korva::host::TF_Processar_Retorno {
public:
    // Keeps only the address of banco, which must outlive this window; the connection may still be
    // closed here, since the lookup is given its text but not run.
    explicit JanelaRetornoDeTeste(platform::db::Database& banco)
    {
        DefineReturnRows(retorno_);
        retorno_.Open();
        localizaPagamento_.SetDatabase(&banco);
        localizaPagamento_.SQL().SetText(QStringLiteral(
            "SELECT sequencial_item_pagamento FROM korva_fin.item_pagamento_eletronico"
            " WHERE id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade"));
    }

    QString caminho;
    QString legenda = QStringLiteral("Confirmação de Agendamento");
    bool processaHabilitado = false;
    int confirmacaoAgendamento = 0;

    platform::db::MemTable& Retorno() { return retorno_; }

    QString Edit2Text() const override { return caminho; }
    platform::db::DataSet& Q_Retorno() override { return retorno_; }
    QString Label8Caption() const override { return legenda; }
    void SetLabel8Caption(const QString& caption) override { legenda = caption; }
    bool B_ProcessaEnabled() const override { return processaHabilitado; }
    void SetB_ProcessaEnabled(bool enabled) override { processaHabilitado = enabled; }
    platform::db::Query& Q_LocalizaPagamento() override { return localizaPagamento_; }
    int ConfirmacaoAgendamento() const override { return confirmacaoAgendamento; }
    void SetConfirmacaoAgendamento(int value) override { confirmacaoAgendamento = value; }

private:
    platform::db::MemTable retorno_;
    platform::db::Query localizaPagamento_;
};
