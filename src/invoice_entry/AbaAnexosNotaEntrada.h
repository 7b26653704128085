#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/invoice_entry/AbasDetalheNota.h"

class QAction;
class QToolButton;
class QWidget;
class TF_Nota_Entrada_Detalhe_Anexos_Novo;

namespace platform::ui {
class DBGrid;
}

namespace korva::nota_entrada {

// The tab "Anexos" of the incoming-invoice detail: the list of the invoice's
// own attachments and of its titles', their commands and the opening of a file.
class AbaAnexosNotaEntrada {
public:
    struct Controles {
        QToolButton* adiciona;
        QToolButton* modifica;
        QToolButton* exclui;
        platform::ui::DBGrid* grade;
    };
    AbaAnexosNotaEntrada(QWidget& Janela, DetalheDasAbas& Detalhe, const Controles& controles);

    // The detail shows an invoice: the list is read again.
    void Abre();
    // The tab is entered.
    void AoEntrar();

    void Adiciona();
    void Modifica();
    void Exclui();
    // Writes the current attachment out and hands it to the desktop.
    void AbreAtual();

    platform::db::Query Q_NotaEntradaAnexos;
    platform::db::UpdateSQL UPD_NotaEntradaAnexos;
    platform::db::DataSource DS_NotaEntradaAnexos;
    TF_Nota_Entrada_Detalhe_Anexos_Novo* Dialogo = nullptr;

private:
    void HabilitaAlteracao(bool AnaliseComoFechada);
    QChar Situacao() const;

    DetalheDasAbas& detalhe_;
    Controles controles_;
};

}  // namespace korva::nota_entrada
