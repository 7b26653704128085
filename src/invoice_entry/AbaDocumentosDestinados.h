#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/invoice_entry/DocumentosDestinados.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace platform::ui {
class DBGrid;
class DateEdit;
struct CellStyle;
struct GridCell;
}  // namespace platform::ui

// The tab "Importação XML" of the invoice list: the documents addressed to
// the company, their marks, ignore marks, import and manifest, and the result
// box of those batch actions. The list owns the company box and the search
// box and calls Localiza; the tab asks the list to search again (OnLocaliza).
class TAbaDocumentosDestinados : public QWidget, public korva::nota_entrada::QuadroResultado {
    Q_OBJECT

public:
    explicit TAbaDocumentosDestinados(QWidget* parent = nullptr);

    // The list's search on this tab: the company, the search box's condition
    // (on ColunasPesquisaDocumentosDestinados) and whether it is a key search.
    void Localiza(qint64 CodigoEmpresa, const std::optional<korva::nota_entrada::CondicaoPesquisa>& Condicao,
                  bool PorChave);
    std::function<void()> OnLocaliza;
    // The company of the list's company box.
    std::function<qint64()> EmpresaLista;
    // "Exportar XML em pasta local": the list opens the export window.
    std::function<void()> OnExportarXml;

    void DefinePeriodo(const QDate& Data);
    void AtualizaBotoesIgnorar();

    void b_importa_notaClick();
    void b_mdeClick();
    void b_SelecionarTodosClick() { marcaTodos(1); }
    void b_DesmarcarTodosClick() { marcaTodos(0); }
    void b_InverterSelecaoClick() { inverteSelecao(); }
    void btnIgnorarImportacaoClick();
    void btnDesfazerIgnorarImportacaoClick();
    void cbExibiDocumentosImportacaoXmllgnoradaClick();
    void btnExportaExcelClick();
    // The history of the row's manifest events (rows that have any).
    void MdeDescricaoClick();
    // The hint of a grid column's cells; empty: none.
    QString DicaCelula(int Coluna) const;
    void view_ImportacaoXmlCustomDrawCell(const platform::ui::GridCell& Cell, platform::ui::CellStyle& Style);

    void marcaTodos(int Valor);
    void inverteSelecao();
    int quantidadeSelecionadas();
    int quantidadeSelecionadasAutorizadas();
    // After a check changed on the current row: NF-e and CT-e are never marked together.
    void verificaEspecieSelecionada(const QString& Especie);

    // The result box.
    void adicionaMensagem(const QString& Texto, korva::nota_entrada::CorMensagem Cor) override;
    void Limpa() override;
    // The box's lines, as shown, with their colours.
    QList<QPair<QString, QColor>> LinhasResultado() const;

    platform::db::Query Q_ImportaXML;
    platform::db::DataSource DS{&Q_ImportaXML};

    platform::ui::DateEdit* cxDataInicial = nullptr;
    platform::ui::DateEdit* cxDataFinal = nullptr;
    QLabel* lbPeriodoEmissao = nullptr;
    QCheckBox* cbExibiDocumentosImportacaoXmllgnorada = nullptr;
    QPushButton* b_importa_nota = nullptr;
    platform::ui::DBGrid* grd_ImportacaoXml = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    QToolButton* btnExportaExcel = nullptr;
    QToolButton* b_mde = nullptr;
    QToolButton* cxButton2 = nullptr;
    QToolButton* btnIgnorarImportacao = nullptr;
    QToolButton* btnDesfazerIgnorarImportacao = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTextEdit* redtResultado = nullptr;

private:
    void ConfiguraGrade();
    void LigaControles();
    void MarcaIgnorar(int Valor, const QString& Pergunta);
    QColor CorDaLegenda(korva::nota_entrada::LegendaDocumento Legenda) const;
    void Q_ImportaXMLAfterOpen();

    QString sqlOriginal_;
    std::vector<std::pair<korva::nota_entrada::LegendaDocumento, QLabel*>> legendas_;
};
