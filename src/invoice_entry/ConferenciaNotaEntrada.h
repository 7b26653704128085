#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QVariant>

namespace platform::ui {
class DBGrid;
struct CellStyle;
struct GridCell;
}  // namespace platform::ui

// The datasets of the tab "Conferência": the invoice's divergences, those
// under resolution in the divergence console and the resolved ones, the
// comparison with the physical reception per product, and the approval
// requests of the workflow.
namespace korva::nota_entrada {

class TConferenciaNotaEntrada {
public:
    TConferenciaNotaEntrada();

    // Sub-tabs of pgcConferencia, in order.
    enum SubAba { DivergenciasNota = 0, DivergenciasCompra = 1, DivergenciasResolvidas = 2 };

    // UTILIZA_CONSOLE_DIVERGENCIA of the company (1: purchase divergences
    // are resolved in the console).
    static int UtilizaConsole(const QVariant& CodigoEmpresa);

    // Reopens every dataset of the tab for the invoice.
    void Abre(const QVariant& SequencialNota, int Console);
    // Reopens qryWorkflow; the situation of the latest request as shown
    // ("Aprovado", "Vistado", "Reprovado", "Pendente"), empty without any.
    QString AbreWorkflow(const QVariant& SequencialNota);
    // The sub-tab shown: the filter of Q_Compra and the dataset it lists.
    void MudaSubAba(SubAba Aba);

    // The reception grids: the comparison's bands and columns ("Pç" for
    // pieces, "Kg" for weights under their band's name), and the sources of
    // the product shown.
    static void MontaColunasRecepcao(platform::ui::DBGrid& Comparacao, platform::ui::DBGrid& Fontes);

    // Divergences drawn red when obligatory.
    static void CorDaDivergencia(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo);
    // A negative weight difference drawn red and bold.
    static void CorDaDiferenca(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo);

    platform::db::Query Q_Compra;
    platform::db::Query Q_DivergenciaCompra;
    platform::db::Query Q_ItensOcorencias;
    platform::db::Query Q_DivergenciaRecepcaoFisica;
    // The sources of every product of the comparison; filtered to the
    // product of the comparison's current row.
    platform::db::Query Q_DivergenciaRecepcaoFisicaDet;
    platform::db::Query qryWorkflow;
    platform::db::DataSource DS_Compra;
    platform::db::DataSource DS_DivergenciaCompra;
    platform::db::DataSource DS_ItensOcorencias;
    platform::db::DataSource DS_DivergenciaRecepcaoFisica;
    platform::db::DataSource DS_DivergenciaRecepcaoFisicaDet;
    platform::db::DataSource DS_Workflow;

private:
    void FiltraFontes();

    QVariant chave_;
    int console_ = 0;
};

}  // namespace korva::nota_entrada
