#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/foundation/forms/DialogoImpressao.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/invoice_entry/ImpressaoListaNotaEntrada.h"
#include "src/invoice_entry/ImportadorDocumentoRecebido.h"

#include <QChar>
#include <QString>

#include <functional>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace platform::ui {
class DateEdit;
class DBGrid;
struct CellStyle;
struct GridCell;
}  // namespace platform::ui

class TF_Nota_Entrada_Detalhe;

// The older incoming-invoice list ("Notas Entrada"): the invoices of the
// chosen company, entry period and situations, coloured by situation. Its
// dataset Q_Nota_Entrada is the header the older detail edits; the header's
// defaults and checks are TCabecalhoNotaEntrada's, as on the newer list.
// The window refuses to work while the unified screen is configured
// (ATIVA_NOTA_ENTRADA_UNIFICADA = 1).
class TF_Nota_Entrada : public TF_EntryGrid2, private korva::nota_entrada::ContextoLista {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada(QObject* owner = nullptr);
    ~TF_Nota_Entrada() override;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void b_executaClick();
    // F9: clicks b_executa when it is enabled.
    void ExecutaConsulta1Click();
    void Combo_EmpresaCloseUp();
    void CheckBox6Click();
    void DBGrid1DrawColumnCell(const platform::ui::GridCell& Cell, platform::ui::CellStyle& Style);
    void BtneDocClick();
    void btnImportaXMLClick();

    // The status box of a situation letter (nullptr for any other letter).
    QCheckBox* CaixaSituacao(QChar Codigo) const;
    // The company of the company box; 0 for "<Todas>".
    qint64 EmpresaDaCaixa() const;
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
    // Nothing sets it: the older XML import forms refresh the list only when it is true.
    bool telaChamadaNotaEntrada = false;
    QString vCalculoFaturamento;
    QString vFluxoEntrada;
    bool v_AprovacaoTituloPagar = false;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;

    QFrame* Panel1 = nullptr;
    QComboBox* Combo_Empresa = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    platform::ui::DateEdit* DataInicialEd = nullptr;
    platform::ui::DateEdit* DataFinalEd = nullptr;
    QCheckBox* CkbAbertas = nullptr;
    QCheckBox* CkbAdvertencia = nullptr;
    QCheckBox* CkbDivergentes = nullptr;
    QCheckBox* CkbCanceladas = nullptr;
    QCheckBox* CkbDenegadas = nullptr;
    QCheckBox* CkbFechadas = nullptr;
    QToolButton* b_executa = nullptr;
    QLabel* Label5 = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QToolButton* BtneDoc = nullptr;
    QToolButton* b_imprime_nota = nullptr;
    QToolButton* BtnImprime1 = nullptr;
    QToolButton* b_recibo = nullptr;
    QToolButton* btnImportaXML = nullptr;
    QAction* eDoc1 = nullptr;
    QAction* ImportaXML1 = nullptr;
    QAction* ExecutaConsulta1 = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    std::unique_ptr<platform::dotmatrix::TRDprint> rdprint_;
    korva::nota_entrada::ListaImpressa listaImpressa_{{Q_Nota_Entrada, DS_Nota_Entrada, Cabecalho, id_propriedade,
                                                       [this]() -> platform::dotmatrix::TRDprint& { return RDprint(); },
                                                       PrintDialog1, this}};

    // What the header's rules read of the list.
    QVariant EmpresaSelecionada() const override { return EmpresaDaCaixa(); }
    QString FluxoEntrada() const override { return vFluxoEntrada; }
    int UtilizaNfe() const override { return utiliza_nfe; }
    int TipoAmbiente() const override { return tipo_ambiente; }
    QVariant CodigoPaisEmpresa() const override;
    bool TelaAntiga() const override { return true; }

    void ConfiguraGrade();
    void LigaControles();
    void AplicaLegendasSituacao();
    void CarregaEmpresas();
    void DefinePeriodo();
    void Q_Nota_EntradaBeforeOpen();
    void Q_Nota_EntradaAfterOpen();
    // The window's own FormDestroy (its base's and the register's switch).
    void FormDestroy() override;
    // A button that writes is off while its work runs.
    void ExecutaComBotao(QToolButton* Botao, const std::function<void()>& Trabalho);

    // The XML source dialog, made with the list and gone with it.
    std::unique_ptr<korva::nota_entrada::OrigemDocumentoXml> origemXml_;
};

// The list the entry point created; cleared when it goes.
extern TF_Nota_Entrada* F_Nota_Entrada;
// The list's XML source dialog while the list lives.
extern korva::nota_entrada::OrigemDocumentoXml* F_Dados_XML;
