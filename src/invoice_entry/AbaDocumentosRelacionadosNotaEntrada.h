#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/invoice_entry/AbasDetalheNota.h"
#include "src/invoice_entry/DocumentosRelacionadosNotaEntrada.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QToolButton;
class QWidget;
class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

namespace platform::ui {
class DBGrid;
}

namespace korva::nota_entrada {

// The tab "Documentos Relacionados" of the incoming-invoice detail: the list
// of the documents the invoice references, its commands, the invoice's kind
// of documents and its manual apportionment (both locked while rows exist).
class AbaDocumentosRelacionadosNotaEntrada {
public:
    struct Controles {
        QToolButton* adiciona;
        QToolButton* modifica;
        QToolButton* exclui;
        platform::ui::DBGrid* grade;
        QComboBox* tipo;
        QCheckBox* rateioManual;
    };
    AbaDocumentosRelacionadosNotaEntrada(QWidget& Janela, DetalheDasAbas& Detalhe, const Controles& controles);
    ~AbaDocumentosRelacionadosNotaEntrada();

    // The detail shows an invoice: the list is read again.
    void Abre();
    // The tab is entered.
    void AoEntrar();

    void Adiciona();
    void Modifica();
    void Exclui();
    // The kind chosen in the combo: manual apportionment and the freight column.
    void AplicaTipo();

    platform::db::Query q_DocumentosRelacionados;
    platform::db::UpdateSQL UPD_DocumentosRelacionados;
    platform::db::DataSource ds_DocumentosRelacionados;
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* Dialogo = nullptr;

private:
    void Reabre();
    // After the dialog or a delete: the list again, and the kind locked while rows exist.
    void AposAlteracao();
    void DefineNoCabecalho(const char* Campo, const QVariant& Valor);
    void MostraColuna(const char* Campo, bool Visivel);

    DetalheDasAbas& detalhe_;
    Controles controles_;
    std::unique_ptr<RegrasDocumentosRelacionados> regras_;
    bool fechamentoFreteFaturamento_ = false;
};

}  // namespace korva::nota_entrada
