#pragma once

#include <QByteArray>
#include <QStringList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "src/foundation/forms/C_DetailGrid5.h"
#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/MapeamentoItens.h"
#include "src/xml_import/CategoriaImportacao.h"
#include "src/xml_import/ChecagensGradeImportacao.h"
#include "src/xml_import/PesquisasImportacao.h"
#include "src/xml_import/ItensGravacaoImportacao.h"
#include "src/xml_import/RateioCustoImportacao.h"
#include "src/xml_import/ImportacaoNota.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace Ui {
class TF_Nota_Entrada_DE_PARA_Produtos;
}

namespace platform::db {
class Transaction;
}
namespace platform::ui {
class DBGrid;
class GridColumn;
}

namespace korva::xml {
class FonteDadosCargaBanco;
class FonteTitulosCargaBanco;
class MemoriaMapeamentoBanco;
class RegrasImpostoEntradaItens;
class AbridorArquivos;
}  // namespace korva::xml

// The import of a supplier's NF-e or CT-e: one code base for the window of
// NF-e 4.00 / CT-e 3.00 and 4.00 and its older twin of NF-e 3.10 / CT-e 2.00.
// The window is a view over one import (ImportacaoNota): the caller hands in
// the import built from its document (DefineImportacao) and shows the window,
// or drives it unshown: CarregaDadosNotaFiscal, the entry date and category,
// edt_CategoriaEntradaExit. "Importar" writes the import through GravaImportacao.
class TF_Nota_Entrada_DE_PARA_Produtos : public TF_DetailGrid5, private korva::xml::EscolhaAdiantamentos {
    Q_OBJECT

public:
    TF_Nota_Entrada_DE_PARA_Produtos(korva::xml::VersaoImportacao versao, QObject* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos() override;

    // Overrides of what the window reads (tests). Left empty, the load and the
    // mapping use the shared connection and the item subsystem's automatic
    // entry tax rules.
    struct ServicosJanela {
        korva::xml::FonteTitulosCarga* titulos = nullptr;
        korva::xml::RegrasImpostoEntrada* regras = nullptr;
        // Overrides of the database look-ups (tests).
        korva::xml::FonteDadosCarga* dados = nullptr;
        korva::xml::MemoriaMapeamento* memoria = nullptr;
        korva::xml::ResolucaoMaterial* material = nullptr;
        // The picker of several open advances; none: nothing is taken.
        std::function<std::vector<korva::xml::TituloAdiantamento>(const std::vector<korva::xml::TituloAdiantamento>&,
                                                                  const platform::Decimal&)>
            seletorAdiantamentos;
        // Opens the downloaded printout; none: the desktop's program for PDF.
        korva::xml::AbridorArquivos* abridorArquivos = nullptr;
    };

    ServicosJanela& Servicos() { return servicos_; }

    // The import the window shows and edits.
    const korva::xml::ImportacaoNota& Importacao() const { return imp_; }
    korva::xml::ImportacaoNota& Importacao() { return imp_; }
    void DefineImportacao(korva::xml::ImportacaoNota importacao);

    // Run unattended (the Multi CT-e import): a check that would show a box
    // raises its text instead.
    bool ModoMultiCTe() const { return modoMultiCTe_; }
    void DefineModoMultiCTe(bool multiCte) { modoMultiCTe_ = multiCte; }

    // Set by the source dialog: the older window runs it once its invoice is
    // committed (a CT-e taken from a folder goes to the backup folder).
    void DefineMoverXML(std::function<void()> mover) { moverXML_ = std::move(mover); }
    const std::function<void()>& MoverXML() const { return moverXML_; }

    // The chosen parcel's title number; the issuer's customer of the bulletins.
    const QString& NumeroTituloContrato() const { return NumeroTitulo; }
    qint64 ClienteBoletim() const { return ClienteBOCodigo; }

    // The window's controls and in-memory tables, for its callers and tests.
    struct Controles {
        QAction* Adiciona1;
        QAction* Exclui1;
        QPlainTextEdit* Memo_OrdemCompra;
        QToolButton* b_Pesquisa;
        QLabel* pnlGerandoNota;
        QLineEdit* edtContrato;
        QLabel* txtContrato;
        QLineEdit* edtParcela;
        QLabel* txtValor;
        QLineEdit* edtDataVencimento;
        QToolButton* btnContrato;
        QToolButton* btnParcela;
        QToolButton* btnAdicionaBO;
        QToolButton* btnExcluiBO;
        QToolButton* btnAdicionaOcAnimais;
        QToolButton* btnExcluiOcAnimais;
        platform::db::MemTable& RxMemoryData;
        platform::db::MemTable& RxMTitulos;
        platform::db::MemTable& RxMemoryDocRelacionados;
        platform::db::MemTable& RxMDistribuicaoCusto;
        platform::db::MemTable& RxMemoryOrdemCompra;
        platform::db::MemTable& RxMemoryBO;
        platform::db::MemTable& RxMemoryOcAnimais;
        QLabel* L_Remetente;
        QLabel* L_Documento;
        QLabel* L_Valor;
        QLabel* L_Categoria;
        QLabel* lbPreenchimento;
        QLineEdit* edt_DataEmi;
        QLineEdit* edt_Data;
        QLineEdit* edt_CategoriaEntrada;
        QPushButton* btnVisualizaRegrasImpostos;
        QPushButton* btnPreview;
        platform::ui::DBGrid* cxGrid1;
        platform::ui::DBGrid* cxGrid2;
        platform::ui::DBGrid* cxGridDocumentos;
        QWidget* pTituloPagar;
        QToolButton* sbInserirTitulo;
        QToolButton* sbExcluirTitulo;
        QGroupBox* grpDocReferenciados;
        QLabel* pnlDocRefNaoEncontrado;
        QGroupBox* GBOrdemCompra;
        QGroupBox* GBBoletim;
        QGroupBox* GBRegraFinanceira;
        QGroupBox* GBContrato;
        QGroupBox* GBOcAnimais;
        QGroupBox* GBDistribuicao;
        QToolButton* b_add_ordem;
        QToolButton* b_exclui_ordem;
        QToolButton* BIncluirDistribuicao;
        QToolButton* BExcluirDistribuicao;
        platform::db::MemTable& RxMDistribuicaoCustoAux;
    };
    Controles Tela();

    // Binds the import's document as the kind it was named (newer callers
    // build the import with MontaImportacao, which binds it).
    void ExecutaWS(const QString& sEspecie);
    void CarregaDadosNotaFiscal();
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();
    void edt_CategoriaEntradaExit();
    void buscaDeParaCategoria();
    // A CT-e's titles again for the category: the carrier's instalments, or
    // the document's invoice; the advances taken stay.
    void geraTitulosAutomaticos();
    // The titles grid: a CT-e's titles added and removed by hand ("Inclui
    // Titulo", "Exclui Titulo"), the supplier looked up and its name shown.
    void sbInserirTituloClick();
    void sbExcluirTituloClick();
    void cxGrid2DBTableView1FornedeorPropertiesButtonClick();
    void RxMTitulosfornecedorChange();
    // What the advance rows take of the invoice.
    platform::Decimal TotalAdiantamentos();

    // The material of the current row was set: name, units, factor, warehouse
    // and direct application. A material not available empties the row's
    // material and raises "Material não existe ou está bloqueado!" (the older
    // window shows it in a box after the document's number instead).
    void rxmDataProdutoChange();
    // A new ICMS or PIS/COFINS situation: its rate columns are typed only when
    // the situation is taxed (CT-e; an NF-e's ICMS rate is the document's).
    void RxMemoryDataIcmsParaChange();
    void RxMemoryDataCofinsParaChange();
    // Completes every row that has a material (after the orders change).
    void CarregaProdutoPara();
    // The orders listed for the invoice, "year/number" each.
    QStringList OrdensCompraListadas() const;
    // The lookup of a grid column's kind (0 material ... 9 cost object): the
    // code chosen, empty when cancelled or for a kind the window has not.
    QString MontaSQLPesquisa(int Tipo);
    // F3 on an item column with a lookup (an NF-e whose taxes are not the
    // automatic rules'): the column's button.
    void PesquisaColunaItens();
    // The "..." of an item column: the chosen code goes into the cell and
    // through the column's own checks. The tax columns' lookups stay shut
    // while the automatic rules decide the taxes.
    void BotaoColunaItens(const QString& campo);


    // Run unattended (the Multi CT-e import): a check that would show a box
    // raises its text instead.
    // Taken from the entry category at its exit.

    // Checks of the PARA values written into the item rows; quiet until the
    // load is done (Confere).
    void RxMemoryDataCfopParaValidate();
    void ValidaDirecaoCFOP();
    void RxMemoryDataIcmsParaValidate();
    void RxMemoryDataIpiParaValidate();
    void RxMemoryDataCofinsParaValidate();
    void RxMemoryDataIpiParaChange();
    void ReducaoIcmsValidate();
    void RxMemoryDataNotaRemessaValidate();
    void RxMemoryDataUnidadeMaterialValidate();
    void RxMemoryDataFatorConversaoChange();
    void AtualizaFatorConversao(const QString& codigoMaterial, const QString& unidade);
    // The button of the unit column: a unit the material converts, with its factor.
    // False, with its message, when the material has no stock record there.
    bool VerificaAlmoxarifadoMaterial(const platform::Decimal& codigoMaterial,
                                      const platform::Decimal& codigoAlmoxarifado);
    void ExibeColunaNotaRemessa();
    // The cost split of a direct-application material from the listed
    // orders' requests; a split already made is kept.
    void RateiaCustoOrdemCompra(qint64 codigoMaterial);
    void btnVisualizaRegrasImpostosClick();
    // "&Imprimir Divergencias": the divergences the company's imports recorded today.
    void B_NovoClick() override;
    // "&DANFE": the printout of the document by its key, from the e-document manager.
    void btnPreviewClick();

    // The side panels of the category: emptied, then set for the new one.
    // The order panel: an open order of the supplier's group added, the
    // current one removed after confirmation.
    void b_add_ordemClick();
    void b_exclui_ordemClick();

    // The older window's order list: an order added by its document number,
    // the list emptied, merged with the orders the items name.
    void B_OrdemCompraClick();
    void B_LimpaOCClick();
    void ConsolidaOrdensCompra();

    // The category picked from the lookup goes into the edit and is taken
    // as if the edit were left.
    void b_PesquisaClick();

    void LimpaDadosCategoria();
    void ConfiguraPaineisCategoria(const korva::xml::ConfiguracaoCategoria& categoria);

    // "&Importar": the checks, then the invoice with everything it carries
    // under one transaction; the invoice opens in the detail window.
    void B_GravaClick();
    // The save's steps after the header, on the grids as they stand; each runs inside
    // the caller's transaction and raises to roll it back.
    void AgrupaItensGravacao(platform::db::Transaction& transacao);
    void GravaItensNota(platform::db::Transaction& transacao, qint64 sequencialNota);
    void GravaCustosOrdensTitulos(platform::db::Transaction& transacao, qint64 sequencialNota);
    void GravaDocumentosReferenciados(platform::db::Transaction& transacao, qint64 sequencialNota);
    // The closing of a save: the direct-order flag refreshed from the listed
    // orders, the notice shown while the register reopens on the new invoice.
    void verificaOrdemCompraDireta();
    void MostraGerandoNota();
    // The category groups: occurrence bulletins of the issuer's customer,
    // cattle purchase orders, and an expense contract with its parcel.
    void btnAdicionaBOClick();
    void btnExcluiBOClick();
    void btnAdicionaOcAnimaisClick();
    void btnExcluiOcAnimaisClick();
    void btnContratoClick();
    void edtContratoExit();
    void btnParcelaClick();
    void edtParcelaExit();
    void edtDataVencimentoExit();
    // The checks inside the transaction and every write; the new invoice's key.
    qint64 GravaNotaImportada(platform::db::Transaction& transacao);
    QString ErroImportacao(const QString& causa) const;
    bool RegraFinanceiraAtiva();



    // The cost rows of the current direct-application item: a row added with
    // value 0, the current one removed, account and cost object picked.
    void BIncluirDistribuicaoClick();
    void BExcluirDistribuicaoClick();
    void cxGrid5DBCodigoContaContabilPropertiesButtonClick();
    void cxGrid5DBCodObjetoCustoPropertiesButtonClick();
    // The cost rows the save generates before it writes, in this order: from
    // the listed orders (only while no row exists), for a Multi CT-e run, for
    // a freight category. Account and cost object go through their lookups.
    void GeraRateioOrdemCompra();
    void GeraRateioMultiCte();
    void GeraRateioFrete();
    // The save's copy of the cost rows, showing those of CodigoProdutoAux.
    void FiltraDistribuicaoAux(const QString& codigoProduto);
    // The panel shows the cost rows of this material.
    void FiltraDistribuicao(const QString& codigoProduto);
    // The account and cost object a Multi CT-e run hands over.

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;
    platform::ui::GridColumn* ColunaItens(const char* campo) const;

private:
    // The import shown: its document, load, mapping, category and what the save writes.
    korva::xml::ImportacaoNota imp_;
    ServicosJanela servicos_;
    bool modoMultiCTe_ = false;
    std::function<void()> moverXML_;
    // The items grouped for the save, one row per material and remittance,
    // and the warehouse that cost rows without one take.
    korva::xml::ItensAgrupados RxMemoryDataAux;
    QString NumeroTitulo;  // the chosen parcel's title number
    qint64 ClienteBOCodigo = 0;
    QString ClienteBOCnpj;
    QString CodigoProdutoAux;  // the save's copy of the cost rows shows this material's
    // The grids' rows and the save's answers into the import.
    void AtualizaGravacao();
    // The import's save refusals in each window's form.
    void ComRecusasDaJanela(const std::function<void()>& passo);

    QAction* Adiciona1 = nullptr;
    QAction* Exclui1 = nullptr;
    QPlainTextEdit* Memo_OrdemCompra = nullptr;
    QToolButton* b_Pesquisa = nullptr;
    QLabel* pnlGerandoNota = nullptr;
    QLineEdit* edtContrato = nullptr;
    QLabel* txtContrato = nullptr;
    QLineEdit* edtParcela = nullptr;
    QLabel* txtValor = nullptr;
    QLineEdit* edtDataVencimento = nullptr;
    QToolButton* btnContrato = nullptr;
    QToolButton* btnParcela = nullptr;
    QToolButton* btnAdicionaBO = nullptr;
    QToolButton* btnExcluiBO = nullptr;
    QToolButton* btnAdicionaOcAnimais = nullptr;
    QToolButton* btnExcluiOcAnimais = nullptr;
    platform::db::MemTable RxMemoryData;
    platform::db::MemTable RxMTitulos;
    platform::db::MemTable RxMemoryDocRelacionados;
    platform::db::MemTable RxMDistribuicaoCusto;
    platform::db::MemTable RxMemoryOrdemCompra;
    platform::db::MemTable RxMemoryBO;
    platform::db::MemTable RxMemoryOcAnimais;
    QLabel* L_Remetente = nullptr;
    QLabel* L_Documento = nullptr;
    QLabel* L_Valor = nullptr;
    QLabel* L_Categoria = nullptr;
    QLabel* lbPreenchimento = nullptr;
    QLineEdit* edt_DataEmi = nullptr;
    QLineEdit* edt_Data = nullptr;
    QLineEdit* edt_CategoriaEntrada = nullptr;
    QPushButton* btnVisualizaRegrasImpostos = nullptr;
    QPushButton* btnPreview = nullptr;
    platform::ui::DBGrid* cxGrid1 = nullptr;
    platform::ui::DBGrid* cxGrid2 = nullptr;
    platform::ui::DBGrid* cxGridDocumentos = nullptr;
    QWidget* pTituloPagar = nullptr;
    QToolButton* sbInserirTitulo = nullptr;
    QToolButton* sbExcluirTitulo = nullptr;
    QGroupBox* grpDocReferenciados = nullptr;
    QLabel* pnlDocRefNaoEncontrado = nullptr;
    QGroupBox* GBOrdemCompra = nullptr;
    QGroupBox* GBBoletim = nullptr;
    QGroupBox* GBRegraFinanceira = nullptr;
    QGroupBox* GBContrato = nullptr;
    QGroupBox* GBOcAnimais = nullptr;
    QGroupBox* GBDistribuicao = nullptr;
    QToolButton* b_add_ordem = nullptr;
    QToolButton* b_exclui_ordem = nullptr;
    QToolButton* BIncluirDistribuicao = nullptr;
    QToolButton* BExcluirDistribuicao = nullptr;
    platform::db::MemTable RxMDistribuicaoCustoAux;

    bool AdicionaAdiantamento() override;
    std::vector<korva::xml::TituloAdiantamento> Escolhe(const std::vector<korva::xml::TituloAdiantamento>& abertos,
                                                       const platform::Decimal& valorTotalNota) override;

    QDate DataEntrada() const;
    qint64 CategoriaDigitada() const;
    void MostraPreenchimento();
    void MontaColunas();
    void CompletaLinhaAtual();
    void PreencheMapeamento();
    void LigaChecagensGrade();
    void LigaPesquisasItens();
    void LigaDistribuicaoCusto();
    void LigaTitulos();
    // The rows written into the titles grid, and whether the user may change them.
    void MostraTitulos(bool editaveis);
    void LigaDocumentosReferenciados();
    korva::xml::ItemRateioCusto ItemRateioAtual();
    std::vector<korva::xml::ItemRateioCusto> ItensRateio();
    void AcrescentaLinhasCusto(const std::vector<korva::xml::LinhaCustoImportacao>& linhas);
    // Puts the cost grid's focus on the account code of its current row.
    void FocaContaDistribuicao();
    QString produtoDistribuicao_;
    void LigaGruposCategoria();
    void LimpaContrato();
    korva::xml::EstadoPesquisa EstadoPesquisaAtual();
    bool ExcecaoInterestadualCategoria();
    // A refused PARA value: the newer window raises the text, the older one
    // shows it in a box (warning, or information with a caption) and stops.
    [[noreturn]] void RecusaValor(const QString& texto, const QString& textoCaixa, const QString& tituloCaixa = {});
    void MostraDistribuicao();
    // After a material is picked for the row: direct application from the orders' requests, its split.
    void MaterialEscolhido();
    QString AbrePesquisa(const korva::xml::ConsultaPesquisa& consulta, int colunaResultado, bool buscaPorPalavra,
                         const QString& operador = QStringLiteral("Contendo"));
    void ChecaSituacao(const char* campo, korva::xml::ImpostoSituacao imposto);

    // Stores the import without closing the window; true when the closing
    // action reported inconsistencies.
    bool GravaImportacaoDaJanela();
    // A mapped or edited document not stored yet: closing would lose it.
    bool TemImportacaoNaoGravada() const;
    bool gravada_ = false;
    bool fechaSemPerguntar_ = false;  // the window closes itself on a document it cannot take in
    bool alterada_ = false;  // the user changed a row or a header field after the load
    bool preenchendo_ = false;  // rows written by the load or the mapping, not by the user
    bool gerandoRateio_ = false;  // cost rows written from the orders carry their own descriptions

    korva::xml::VersaoImportacao versao_;
    std::unique_ptr<Ui::TF_Nota_Entrada_DE_PARA_Produtos> ui_;
    korva::xml::FonteTitulosCarga& Titulos();
    korva::xml::RegrasImpostoEntrada& Regras();

    std::unique_ptr<korva::xml::FonteDadosCargaBanco> dadosBanco_;
    std::unique_ptr<korva::xml::FonteTitulosCargaBanco> titulosBanco_;
    std::unique_ptr<korva::xml::RegrasImpostoEntradaItens> regrasItens_;
    std::unique_ptr<korva::xml::MemoriaMapeamentoBanco> memoriaBanco_;
    platform::db::DataSource DS_Itens{&RxMemoryData};
    platform::db::DataSource DS_Titulos{&RxMTitulos};
    platform::db::DataSource DS_Documentos{&RxMemoryDocRelacionados};
    platform::db::DataSource DS_OrdemCompra{&RxMemoryOrdemCompra};
    platform::db::DataSource DS_Boletins{&RxMemoryBO};
    platform::db::DataSource DS_OcAnimais{&RxMemoryOcAnimais};
    platform::db::DataSource DS_Distribuicao{&RxMDistribuicaoCusto};
};

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_Nota_Entrada_DE_PARA_Produtos {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(QObject* owner = nullptr);
};

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_Nota_Entrada_DE_PARA_Produtos {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(QObject* owner = nullptr);
};
