/*
 * Declares the dialog that lends its own state to a duplicate print routine. The queries, the
 * texts of the amount, the printer and the special-conditions answer are members here, and the
 * accessors of the form interface hand them out by reference, so what the routine changes through
 * them stays in the window. The queries all work through the one database object of the window.
 */
#pragma once

#include "host/host_api.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/dotmatrix/RawTextWriter.h"
#include "platform/dotmatrix/TRDprint.h"
#include "platform/core/Extenso.h"

#include <QDialog>

class HostConnection;
class QTableWidget;

// The outgoing-invoice window's duplicate printing: the user picks an
// invoice, the host puts its key (list 0) and its titles' keys (list 2) into
// KORVA.CLAUSULA_IN and hands itself to a duplicate entry point.
class DuplicateWindow : public QDialog, public korva::host::DuplicatePrintForm {
    Q_OBJECT
public:
    DuplicateWindow(HostConnection& connection, korva::host::DuplicatePrintFn entry, const QString& caption,
                    QWidget* parent = nullptr);

    // These return references to members, which hold only while the dialog lives; a routine must
    // not keep one past that.
    platform::db::Query& Q_Duplicata() override { return duplicatas_; }
    QString& SQLDuplicata() override { return sqlDuplicata_; }
    platform::db::DataSet& Q_Nota_Saida() override { return notasSaida_; }
    platform::db::Query& Q_Quantidade_Romaneio() override { return quantidadeRomaneio_; }
    platform::db::Query& Q_Duplicata_Romaneio() override { return duplicataRomaneio_; }
    platform::db::Query& Q_Observacao() override { return observacao_; }
    platform::TExtenso& Extenso() override { return extenso_; }
    QString& TextoExtenso() override { return textoExtenso_; }
    QString& LinhaExtenso1() override { return linhasExtenso_[0]; }
    QString& LinhaExtenso2() override { return linhasExtenso_[1]; }
    QString& LinhaExtenso3() override { return linhasExtenso_[2]; }
    platform::dotmatrix::TRDprint& RDprint() override { return impressora_; }
    QString& CondicoesEspeciais() override { return condicoesEspeciais_; }
    // Starts false for each new window; a value written through the reference is still there at
    // the next print from the same window.
    bool& CondicoesEspeciaisPerguntadas() override { return condicoesPerguntadas_; }

private:
    void Refresh();
    void SelectKeys();
    void Print();

    korva::host::DuplicatePrintFn entry_;
    // Declared ahead of the queries that take its address: members are destroyed in reverse order,
    // so the queries go before the database they point to.
    platform::db::Database database_{QStringLiteral("HostDuplicatas")};
    platform::db::Query notasSaida_{&database_};
    platform::db::Query duplicatas_{&database_};
    platform::db::Query quantidadeRomaneio_{&database_};
    platform::db::Query duplicataRomaneio_{&database_};
    platform::db::Query observacao_{&database_};
    QString sqlDuplicata_;
    platform::TExtenso extenso_;
    QString textoExtenso_;
    QString linhasExtenso_[3];
    platform::dotmatrix::TRDprint impressora_;
    QString condicoesEspeciais_;
    bool condicoesPerguntadas_ = false;
    QTableWidget* list_ = nullptr;
};
