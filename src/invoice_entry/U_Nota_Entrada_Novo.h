#pragma once

#include "src/invoice_entry/ImportadorDocumentoRecebido.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/foundation/forms/DialogoImpressao.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/invoice_entry/ImpressaoListaNotaEntrada.h"
#include "src/invoice_entry/PesquisaNotaEntrada.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

class TAbaDocumentosDestinados;
class TAbaMultiCte;

namespace platform::ui {
class DBGrid;
struct CellStyle;
struct GridCell;
}  // namespace platform::ui

// The incoming-invoice list: the invoices of the chosen company, filtered by
// situation, entry period and the search box, coloured by situation. "&Novo"
// and "&Altera" open the header for entry; the header's own rules are in
// TCabecalhoNotaEntrada. The window works only while the configuration
// switch ATIVA_NOTA_ENTRADA_UNIFICADA is not 0.
class TF_Nota_Entrada_Novo : public TF_EntryGrid2, private korva::nota_entrada::ContextoLista {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Novo() override;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void btnLocalizaClick();
    void B_LocalizaClick() override { btnLocalizaClick(); }
    void Combo_EmpresaCloseUp();
    void ComboCampoCloseUp();
    void ComboOperadorCloseUp();
    void Word_SearchChange();
    void Word_SearchExit();
    void btnPesquisaEmitenteClick();
    void pgPrincipalChange();
    void view_NotasEntradaDblClick();
    void view_NotasEntradaCustomDrawCell(const platform::ui::GridCell& Cell, platform::ui::CellStyle& Style);
    // The e-document manager on the current invoice's NF-e; the list reopens after it.
    void BtneDocClick();
    void btn_ExportaExcelNotaEntradaClick();
    // "&Imprime": shown only on an invoice the company issues itself (company
    // using NF-e), whose NF-e text it generates for the outside emitter.
    void B_PrintClick() override;
    // "Exportar XML em pasta local" of the recipient documents tab.
    void cxButton2Click();
    // The ellipsis of the "MDe" column: the manifest history of the invoice's key.
    void HistoricoManifestoClick();
    // The hint at a point of the invoice grid (the history button's); empty: none.
    QString DicaNotas(const QPoint& Ponto) const;

    // The list's number formats on a query of invoice headers.
    void AplicaFormatosNotas(platform::db::Query& Notas) const;

    // The status box of a situation code (nullptr for an unknown code).
    QCheckBox* CaixaSituacao(QChar Codigo) const;
    // The company of the company box; 0 for "<Todas>".
    qint64 EmpresaDaCaixa() const;
    // Shows that company in the box (nothing when the box does not list it).
    void SelecionaEmpresa(qint64 CodigoEmpresa);

    // The print on the invoice's pre-printed form (its dialog first), the
    // single-invoice report and the materials receipt, each button off while it runs.
    void b_imprime_notaClick();
    void BtnImprime1Click();
    void b_reciboClick();
    // The list's dot-matrix printer component, made when first asked for.
    platform::dotmatrix::TRDprint& RDprint();
    std::function<std::unique_ptr<platform::dotmatrix::TRDprint>()> CriaImpressora;
    // The list as its print dialog, reports and print routines reach it.
    korva::nota_entrada::ListaImpressa& ListaDaImpressao() { return listaImpressa_; }

    platform::db::Query Q_Nota_Entrada;
    platform::db::DataSource DS_Nota_Entrada{&Q_Nota_Entrada};
    // The header's rules and its update object Upd_Nota_Entrada.
    korva::nota_entrada::TCabecalhoNotaEntrada Cabecalho{Q_Nota_Entrada, *this};
    // The print set-up of the receipt and the rural property chosen for a print (0: none).
    TPrintDialog PrintDialog1;
    double id_propriedade = 0;
    platform::db::Query Q_Empresa;
    platform::db::DataSource DSEmpresa{&Q_Empresa};
    platform::db::Query Q_NotaEntradaParametro;
    platform::db::Query Q_ConfigKorva;
    platform::db::Query qryFluxoEntrada;
    platform::db::StoredProc SP_DESCRICAO_SITUACAO_TELAS;
    // The register's switch for the session; the routine commits the whole connection.
    platform::db::StoredProc SP_SET_NOTA_SUPRIMENTO;

    bool vAtivaCadNotaEntrada = false;
    QString SQLOriginalNotaEntrada;
    QString vFluxoEntrada;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    QString vCalculoFaturamento;
    bool v_AprovacaoTituloPagar = false;
    QString v_numero_titulo;

    QToolButton* btnLocaliza = nullptr;

    QTabWidget* pgPrincipal = nullptr;
    QWidget* tsNotasEntrada = nullptr;
    QComboBox* Combo_Empresa = nullptr;
    QCheckBox* CkbAbertas = nullptr;
    QCheckBox* CkbAdvertencia = nullptr;
    QCheckBox* CkbDivergentes = nullptr;
    QCheckBox* CkbCanceladas = nullptr;
    QCheckBox* CkbDenegadas = nullptr;
    QCheckBox* CkbFechadas = nullptr;
    QCheckBox* ChkAgAnalise = nullptr;
    QCheckBox* ChkAnalisado = nullptr;
    QLabel* lbSituacao = nullptr;
    QLabel* lbPeriodoEntrada = nullptr;
    platform::ui::DateEdit* DataInicialEd = nullptr;
    platform::ui::DateEdit* DataFinalEd = nullptr;
    QComboBox* ComboCampo = nullptr;
    QComboBox* ComboOperador = nullptr;
    QLineEdit* Word_Search = nullptr;
    QLabel* lbEmitente = nullptr;
    QToolButton* btnPesquisaEmitente = nullptr;
    platform::ui::DBGrid* grd_NotasEntrada = nullptr;
    QToolButton* btn_ExportaExcelNotaEntrada = nullptr;
    QToolButton* BtneDoc = nullptr;
    QToolButton* b_imprime_nota = nullptr;
    QToolButton* BtnImprime1 = nullptr;
    QToolButton* b_recibo = nullptr;
    QAction* eDoc1 = nullptr;  // the menu's item for "e&Doc"
    // The XML source dialog, made with the list and gone with it (nullptr
    // when no maker is registered).
    std::unique_ptr<korva::nota_entrada::OrigemDocumentoXml> F_Dados_XML_Novo;
    // The tabs of the recipient documents and of the Multi CT-e documents.
    TAbaDocumentosDestinados* tsImportacaoXML = nullptr;
    TAbaMultiCte* tsMultiCte = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<platform::dotmatrix::TRDprint> rdprint_;
    korva::nota_entrada::ListaImpressa listaImpressa_{{Q_Nota_Entrada, DS_Nota_Entrada, Cabecalho, id_propriedade,
                                                       [this]() -> platform::dotmatrix::TRDprint& { return RDprint(); },
                                                       PrintDialog1, this}};

    bool NotaEmitidaComNFe() const;
    void AtualizaImpressao();
    // What the header's rules read of the list.
    QVariant EmpresaSelecionada() const override;
    QString FluxoEntrada() const override { return vFluxoEntrada; }
    int UtilizaNfe() const override { return utiliza_nfe; }
    int TipoAmbiente() const override { return tipo_ambiente; }
    QVariant CodigoPaisEmpresa() const override;

    void LigaControles();
    void ConfiguraGrade();
    void Q_Nota_EntradaBeforeOpen();
    void Q_Nota_EntradaAfterOpen();
    void Q_Nota_EntradaAfterScroll();
    void CarregaEmpresas();
    void DefinePeriodoNotas();
    void LeParametrosEmpresa(qint64 CodigoEmpresa);
    void ExibeSituacoesConsole();
    void AplicaLegendasSituacao();
    bool NaAbaNotas() const;
    // "Empresa não foi selecionada.": the box goes back to the current company.
    void RecusaSemEmpresa();
    void MontaAbasDocumentos();
    void LocalizaOutraAba();
    // The search box's condition on these columns; none for an empty text.
    // Refuses a text the field cannot search.
    std::optional<korva::nota_entrada::CondicaoPesquisa> CondicaoDaPesquisa(
        const korva::nota_entrada::ColunasPesquisa& Colunas);
    // The Multi CT-e tab's jump: the key on the recipient documents tab, or its invoice.
    void PosicionaChave(const QString& Chave, bool TemNota, const QString& SituacaoNota);
};

// The window the entry point created last.
extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;
