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

    // The reception grid: the comparison's bands over its columns ("Pç" for
    // pieces, "Kg" for weights), and under each product its sources.
    static void MontaColunasRecepcao(platform::ui::DBGrid& Comparacao);
    // The resolved divergences under the bands "Divergência", "Ocorrência de
    // Resolução", "Criação" and "Aprovação".
    static void MontaColunasResolvidas(platform::ui::DBGrid& Resolvidas);
    // What the reception grid shows for the invoice's category: the returns of
    // a bulletin show the outgoing note instead of the complement and return
    // notes (and no tolerance); a reception by material shows its quantities
    // under the weight columns, captioned "Quantidade".
    static constexpr int LarguraColuna = 193;  // the product column
    static void DisposicaoRecepcao(platform::ui::DBGrid& Comparacao, bool DevolucaoBoletim, bool RecepcaoMaterial,
                                   int LarguraProduto);

    // Divergences drawn red when obligatory.
    static void CorDaDivergencia(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo);
    // A negative weight difference drawn red and bold.
    static void CorDaDiferenca(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo);

    platform::db::Query Q_Compra;
    platform::db::Query Q_DivergenciaCompra;
    platform::db::Query Q_ItensOcorencias;
    platform::db::Query Q_DivergenciaRecepcaoFisica;
    // The sources of every product of the comparison, by CODIGO_MATERIAL_PAI.
    platform::db::Query Q_DivergenciaRecepcaoFisicaDet;
    platform::db::Query qryWorkflow;
    platform::db::DataSource DS_Compra;
    platform::db::DataSource DS_DivergenciaCompra;
    platform::db::DataSource DS_ItensOcorencias;
    platform::db::DataSource DS_DivergenciaRecepcaoFisica;
    platform::db::DataSource DS_DivergenciaRecepcaoFisicaDet;
    platform::db::DataSource DS_Workflow;
    // POSSUI_RECEPCAO_MATERIAL of the invoice's category, as last applied.
    bool RecepcaoMaterial = false;

private:
    QVariant chave_;
    int console_ = 0;
};

}  // namespace korva::nota_entrada
