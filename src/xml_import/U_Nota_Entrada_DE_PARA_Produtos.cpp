/*
 * Shows a supplier's document and maps its items to the company's materials, taxes and purchase
 * orders, in a newer (V3) and an older (V2) form. DefineImportacao and ExecutaWS bind the
 * document, and FormShow loads its header, titles and references. The item grid is filled later,
 * when the first category leaves its field and buscaDeParaCategoria maps the lines. imp_ carries
 * the state between these steps. The flag preenchendo_ separates rows written by the program from
 * edits by the user, and alterada_ makes FormClose ask about saving.
 */
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/db/Query.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/xml_import/PesquisasImportacao.h"
#include "src/xml_import/FonteDadosCargaBanco.h"
#include "src/xml_import/FonteTitulosCargaBanco.h"
#include "src/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "src/xml_import/MemoriaMapeamentoBanco.h"
#include "src/xml_import/RegrasImpostoEntradaItens.h"
#include "src/xml_import/TabelasImportacao.h"
#include "src/xml_import/CategoriaImportacao.h"
#include "src/xml_import/OrdensCompraImportacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/core/Formatacao.h"

#include "ui_U_Nota_Entrada_DE_PARA_Produtos.h"

using namespace korva::xml;
using platform::ui::DBGrid;

namespace {

// One grid column: the dataset field it shows, its heading and who may change it. Both flags
// default to false, so an entry with just two texts gives a read-only column that the tax rules
// leave alone.
struct Coluna {
    const char* campo;
    const char* titulo;
    bool regraAutomatica = false;  // decided by the automatic entry tax rules
    bool editavel = false;         // the user corrects it in the grid
};

// The order here is the grid order, and HabilitaDesabilitaColunasImpostoAuto relies on it by
// index: CfopDe is entry 18 and must be grid column 18. Headings repeat ("DE", "PARA", "Código"),
// so code finds a column by its field name.
const Coluna kColunasItens[] = {
    {"ProdutoDe", "Código"}, {"ProdutoDescricao", "Descrição"}, {"ProdutoQtde", "Qtde"},
    {"ProdutoUnitario", "Unitário"}, {"ProdutoValor", "Valor Bruto"}, {"ProdutoValorLiquido", "Valor Líquido"},
    {"UnidadeMedida", "Und"}, {"ProdutoPara", "Código", false, true}, {"DescricaoProdutoPara", "Descrição"},
    {"NotaRemessa", "Nota Remessa", false, true}, {"UnidadeMaterial", "Und", false, true}, {"QuantidadeCompra", "Qtde Compra"}, {"FatorConversao", "Fator"},
    {"UnidadeEstoque", "Und Estoque"}, {"QuantidadeConvertida", "Qtde Estoque"}, {"AplicacaoDireta", "Ap.D", false, true},
    {"CodigoAlmoxarifado", "Almox", false, true}, {"AgruparMaterial", "Agrupar Qtde*", false, true},
    {"CfopDe", "DE", true}, {"CfopPara", "PARA", true, true}, {"IcmsDe", "DE", true}, {"IcmsPara", "PARA", true, true},
    {"ReducaoIcms", "% Redução", false, true}, {"AliquotaIcms", "Alíq.ICMS", true, true}, {"IpiDe", "DE", true},
    {"IpiPara", "PARA", true, true}, {"AliquotaIPI", "Alíq.IPI", true, true}, {"CofinsDe", "DE", true},
    {"CofinsPara", "PARA", true, true}, {"AliquotaPis", "Alíq.PIS", true, true},
    {"AliquotaCofins", "Alíq.COF", true, true}, {"QtdeCxPc", "Qtde Cx/Pç", false, true},
    // Retained ICMS-ST, newer window only.
    {"FORMATO_ICMS_ST_RETIDO", "Formato", true, true}, {"BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo"},
    {"ALIQUOTA_ICMS_ST_RETIDO", "Alíq."}, {"VALOR_ICMS_ST_RETIDO", "Valor"}, {"ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red."},
};

// These names must match entries of kColunasItens, because the constructor uses the result of
// ColunaItens for each of them without a null test.
const char* const kColunasStRetido[] = {"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                                        "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"};

// How retained ICMS-ST is booked: a fixed choice.
std::vector<platform::ui::PickItem> FormatosStRetido()
{
    // The blank first pair lets the user go back to no choice.
    return {{QString(), QString()},
            {QStringLiteral("1"), QStringLiteral("ICMS Retido por ST")},
            {QStringLiteral("2"), QStringLiteral("ICMS/ST Apurado no Momento da Entrada no Estabelecimento")}};
}

// Display formats of the item and title values.
const std::pair<const char*, const char*> kFormatosItens[] = {
    {"ProdutoQtde", "#,###,##0.00"},         {"ProdutoUnitario", "###,###,###,##0.00"},
    {"ProdutoValor", "###,###,###,##0.00"},  {"ProdutoValorLiquido", "###,###,###,##0.00"},
    {"QuantidadeCompra", "#,0.000"},         {"QuantidadeConvertida", "#,0.000"},
    {"AliquotaIcms", ",00.00"},              {"AliquotaIPI", ",00.00"},
    {"AliquotaPis", ",00.0000"},             {"AliquotaCofins", ",00.0000"},
    {"BASE_CALCULO_ICMS_ST_RETIDO", "###,###,###,##0.00"}, {"VALOR_ICMS_ST_RETIDO", "###,###,###,##0.00"},
    {"ALIQUOTA_ICMS_ST_RETIDO", ",00.00"},   {"ALIQUOTA_RED_ICMS_ST_RETIDO", ",00.00"},
};

// Neither this nor the smaller tables below set a flag, so Colunas creates their columns
// read-only.
const Coluna kColunasTitulos[] = {
    {"Fornecedor", "Fornecedor"}, {"RazaoSocial", "Razão Social"}, {"NumeroDuplicata", "Duplicata"},
    {"Valor", "Valor"}, {"DataVencimento", "Vencimento"}, {"AdiantamentoDescricao", "Observação"},
};

const Coluna kColunasOrdens[] = {
    {"ANO_ORDEM_COMPRA", "Ano"}, {"NUMERO_ORDEM_COMPRA", "Número"}, {"CODIGO_EMPENHO", "Conta Contábil"},
    {"PRAZO_PAGAMENTO", "Prazo Pagamento"},
};

const Coluna kColunasDistribuicao[] = {
    {"CodigoContaContabil", "Conta Contábil"}, {"ContaContabil", "Descrição"}, {"CodigoObjetoCusto", "Objeto Custo"},
    {"ObjetoCusto", "Descrição"}, {"Valor", "Valor"},
};

const Coluna kColunasDocumentos[] = {
    {"Mod", "Modelo"}, {"Nota", "Número"}, {"DataEmissao", "Data Emissão"}, {"especie", "Espécie"},
    {"serie", "Série"}, {"chaveacesso", "Chave Acesso"},
};

const Coluna kColunasBoletim[] = {
    {"ID_BOLETIM_OCORRENCIA_DEV", "B.O."}, {"DATA", "Data"}, {"SEQUENCIAL_PEDIDO", "Pedido"},
    {"NF", "N.F."}, {"TIPO_DEVOLUCAO", "Tipo Devolução"},
};

const Coluna kColunasOcAnimais[] = {
    {"ID_ORDEM_COMPRA_GADO", "Número"}, {"PECUARISTA", "Pecuarista"}, {"PROPRIEDADE", "Propriedade"},
    {"VALOR_TOTAL", "Valor Total"},
};

// Appends to whatever the grid already has, so a second call on the same grid would duplicate its
// columns. Headings are decoded as UTF-8 because they carry accents; field names are plain.
template <size_t N>
void Colunas(DBGrid& grade, const Coluna (&colunas)[N])
{
    for (const Coluna& c : colunas) {
        auto* coluna = grade.Columns().Add();
        coluna->SetFieldName(QString::fromLatin1(c.campo));
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
        // Just the starting state: the tax rules, the category and the tax situation handlers
        // change ReadOnly on some item columns later.
        coluna->SetReadOnly(!c.editavel);
    }
}

// The completion a row's material gets, written back into the current row.
void GravaMaterial(platform::db::MemTable& t, const LinhaImportacao& l)
{
    t.FieldByName("DescricaoProdutoPara")->SetAsString(l.descricaoProdutoPara);
    t.FieldByName("UnidadeEstoque")->SetAsString(l.unidadeEstoque);
    t.FieldByName("UnidadeMaterial")->SetAsString(l.unidadeMaterial);
    // A missing factor or direct-application flag leaves the row's present value alone, unlike a
    // missing warehouse, which is cleared below.
    if (l.fatorConversao)
        t.FieldByName("FatorConversao")->SetAsDecimal(*l.fatorConversao);
    if (l.aplicacaoDireta)
        t.FieldByName("AplicacaoDireta")->SetAsInteger(*l.aplicacaoDireta);
    // Clearing keeps the warehouse of a previously chosen material from staying on the row.
    if (l.codigoAlmoxarifado)
        t.FieldByName("CodigoAlmoxarifado")->SetAsDecimal(*l.codigoAlmoxarifado);
    else
        t.FieldByName("CodigoAlmoxarifado")->Clear();
}

}  // namespace

// Builds the window in a fixed order: widgets, table fields, handlers, then grid columns. Later
// steps look up what earlier ones created. The version decides here which purchase order controls
// and ICMS-ST columns are visible.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(VersaoImportacao versao, QObject* owner)
    : TF_DetailGrid5(owner), versao_(versao), ui_(std::make_unique<Ui::TF_Nota_Entrada_DE_PARA_Produtos>())
{
    imp_.versao = versao;
    // The Ui structure has no widgets before this, so the pointer copies must follow it.
    MontaCorpo(*this, *ui_);
    L_Remetente = ui_->L_Remetente;
    L_Documento = ui_->L_Documento;
    L_Valor = ui_->L_Valor;
    L_Categoria = ui_->L_Categoria;
    lbPreenchimento = ui_->lbPreenchimento;
    edt_DataEmi = ui_->edt_DataEmi;
    edt_Data = ui_->edt_Data;
    edt_CategoriaEntrada = ui_->edt_CategoriaEntrada;
    btnVisualizaRegrasImpostos = ui_->btnVisualizaRegrasImpostos;
    btnPreview = ui_->btnPreview;
    cxGrid1 = ui_->cxGrid1;
    cxGrid2 = ui_->cxGrid2;
    cxGridDocumentos = ui_->cxGridDocumentos;
    pTituloPagar = ui_->pTituloPagar;
    sbInserirTitulo = ui_->sbInserirTitulo;
    sbExcluirTitulo = ui_->sbExcluirTitulo;
    grpDocReferenciados = ui_->grpDocReferenciados;
    pnlDocRefNaoEncontrado = ui_->pnlDocRefNaoEncontrado;
    GBOrdemCompra = ui_->GBOrdemCompra;
    GBBoletim = ui_->GBBoletim;
    GBRegraFinanceira = ui_->GBRegraFinanceira;
    GBContrato = ui_->GBContrato;
    GBOcAnimais = ui_->GBOcAnimais;
    GBDistribuicao = ui_->GBDistribuicao;
    b_add_ordem = ui_->b_add_ordem;
    b_exclui_ordem = ui_->b_exclui_ordem;

    // The fields must exist before the formats and change handlers below are attached to them by
    // name.
    DefineTabelaItens(RxMemoryData);
    DefineTabelaTitulos(RxMTitulos);
    DefineTabelaDocumentos(RxMemoryDocRelacionados);
    DefineTabelaDistribuicaoCusto(RxMDistribuicaoCusto);
    DefineTabelaOrdensCompra(RxMemoryOrdemCompra);
    DefineTabelaBoletins(RxMemoryBO);
    DefineTabelaOrdensAnimais(RxMemoryOcAnimais);
    for (const auto& [campo, formato] : kFormatosItens)
        RxMemoryData.FieldByName(campo)->DisplayFormat = QString::fromLatin1(formato);
    // Every amount of the window with its thousands point ("64.237,04").
    for (platform::db::Field* valor : {RxMTitulos.FieldByName("Valor"), RxMDistribuicaoCusto.FieldByName("Valor"),
                                       RxMemoryOcAnimais.FieldByName("VALOR_TOTAL")})
        valor->DisplayFormat = QStringLiteral("###,###,###,##0.00");
    // The guard matters because PreencheItens and CompletaLinhaAtual write to these fields
    // themselves. Without it, clearing ProdutoPara or filling a grid row would start the same
    // completion again from inside itself.
    RxMemoryData.FieldByName("ProdutoPara")->OnChange = [this](platform::db::Field&) {
        if (!preenchendo_)
            rxmDataProdutoChange();
    };
    RxMemoryData.FieldByName("IcmsPara")->OnChange = [this](platform::db::Field&) {
        if (!preenchendo_)
            RxMemoryDataIcmsParaChange();
    };
    RxMemoryData.FieldByName("CofinsPara")->OnChange = [this](platform::db::Field&) {
        if (!preenchendo_)
            RxMemoryDataCofinsParaChange();
    };
    cxGrid1->SetDataSource(&DS_Itens);
    cxGrid2->SetDataSource(&DS_Titulos);
    cxGridDocumentos->SetDataSource(&DS_Documentos);
    ui_->cxGridOrdem->SetDataSource(&DS_OrdemCompra);
    Colunas(*ui_->cxGridOrdem, kColunasOrdens);
    platform::ui::On(b_add_ordem, &QToolButton::clicked, [this] { b_add_ordemClick(); });
    platform::ui::On(b_exclui_ordem, &QToolButton::clicked, [this] { b_exclui_ordemClick(); });
    Memo_OrdemCompra = ui_->Memo_OrdemCompra;
    b_Pesquisa = ui_->b_Pesquisa;
    platform::ui::On(b_Pesquisa, &QToolButton::clicked, [this] { b_PesquisaClick(); });
    platform::ui::OnEvent(edt_CategoriaEntrada, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        b_Pesquisa->click();
        return true;
    });
    // textChanged also reports text set by code, so the fill-in hint stays right after a load or a
    // search. textEdited, used next, reports typing alone, so loading the document does not mark
    // it as changed.
    platform::ui::On(edt_CategoriaEntrada, &QLineEdit::textChanged, [this] { MostraPreenchimento(); });
    for (QLineEdit* campo : {edt_CategoriaEntrada, edt_Data, edt_DataEmi})
        platform::ui::On(campo, &QLineEdit::textEdited, [this] { alterada_ = true; });
    // Rows posted while the document loads or the mapping is written do not count as changes; a
    // row posted later does, and FormClose then asks.
    for (platform::db::MemTable* tabela : {&RxMemoryData, &RxMTitulos, &RxMDistribuicaoCusto})
        tabela->AfterPost = [this](platform::db::DataSet&) {
            if (imp_.carregada && !preenchendo_)
                alterada_ = true;
        };
    platform::ui::On(edt_Data, &QLineEdit::textChanged, [this] { MostraPreenchimento(); });
    platform::ui::On(ui_->B_OrdemCompra, &QPushButton::clicked, [this] { B_OrdemCompraClick(); });
    platform::ui::On(ui_->B_LimpaOC, &QPushButton::clicked, [this] { B_LimpaOCClick(); });
    // The older window keeps its orders as a list of document numbers, not a grid.
    const bool listaOrdens = versao_ == VersaoImportacao::V2;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cxGridOrdem, b_add_ordem, b_exclui_ordem})
        w->setVisible(!listaOrdens);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->B_OrdemCompra, ui_->B_LimpaOC, Memo_OrdemCompra})
        w->setVisible(listaOrdens);
    ui_->cxGridBoletim->SetDataSource(&DS_Boletins);
    ui_->cxGridOcAnimais->SetDataSource(&DS_OcAnimais);
    ui_->cxGridDistribuicao->SetDataSource(&DS_Distribuicao);
    Colunas(*ui_->cxGridDistribuicao, kColunasDistribuicao);
    // Has to run before the ColunaItens calls below, which would find no column and return null.
    MontaColunas();
    // Hidden until the newer window gets a category that works with box quantities.
    ColunaItens("QtdeCxPc")->SetVisible(false);
    ColunaItens("FORMATO_ICMS_ST_RETIDO")->SetPickList(FormatosStRetido());
    for (const char* campo : kColunasStRetido)
        ColunaItens(campo)->SetVisible(versao_ != VersaoImportacao::V2);
    // Four of these panels wait for a category, whose settings decide in ConfiguraPaineisCategoria
    // which of them appear; GBDistribuicao is not handled there.
    for (QWidget* painel : std::initializer_list<QWidget*>{GBBoletim, GBRegraFinanceira, GBContrato, GBOcAnimais, GBDistribuicao})
        painel->setVisible(false);
    LigaChecagensGrade();
    LigaPesquisasItens();
    LigaDistribuicaoCusto();
    LigaTitulos();
    LigaDocumentosReferenciados();
    LigaGruposCategoria();
    platform::ui::On(btnVisualizaRegrasImpostos, &QPushButton::clicked, [this] { btnVisualizaRegrasImpostosClick(); });
    platform::ui::On(btnPreview, &QPushButton::clicked, [this] { btnPreviewClick(); });
    B_Novo->setText(QStringLiteral("&Imprimir Divergencias"));
    // Moving to another item refreshes the cost distribution, so the panel follows the current
    // row.
    RxMemoryData.AfterScroll = [this](platform::db::DataSet&) { MostraDistribuicao(); };

    // Returning false lets the field carry on with its own focus handling after the category has
    // been processed.
    platform::ui::OnEvent(edt_CategoriaEntrada, QEvent::FocusOut, [this](QEvent&) {
        edt_CategoriaEntradaExit();
        return false;
    });
    platform::ui::OnEvent(cxGrid1, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        PesquisaColunaItens();
        return true;
    });
    platform::ui::OnEvent(edt_Data, QEvent::FocusOut, [this](QEvent&) {
        // The older window takes its rules once, at show: a date typed
        // later only refreshes the fill-in hint.
        if (versao_ != VersaoImportacao::V2)
            HabilitaDesabilitaImpostoEntradaAutomatico();
        MostraPreenchimento();
        return false;
    });
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() = default;

// Must run just once for a window, since Colunas appends. The grids for purchase orders and cost
// distribution get their columns in the constructor instead.
void TF_Nota_Entrada_DE_PARA_Produtos::MontaColunas()
{
    Colunas(*cxGrid1, kColunasItens);
    Colunas(*cxGrid2, kColunasTitulos);
    Colunas(*cxGridDocumentos, kColunasDocumentos);
    Colunas(*ui_->cxGridBoletim, kColunasBoletim);
    Colunas(*ui_->cxGridOcAnimais, kColunasOcAnimais);
}

// The document has to be bound before the window is shown, because the load refuses to run without
// one. The rules switch is set first, so it already has a value when the load ends by locking or
// opening the tax columns.
void TF_Nota_Entrada_DE_PARA_Produtos::FormShow()
{
    TF_DetailGrid5::FormShow();
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
    pnlDocRefNaoEncontrado->setVisible(false);
}

// Decides whether FormClose asks its question. A saved import, a forced close, the multi CT-e mode
// or a load that did not finish answer no at once. After that a typed change, a row still being
// edited or one mapped material is enough for yes.
bool TF_Nota_Entrada_DE_PARA_Produtos::TemImportacaoNaoGravada() const
{
    if (gravada_ || fechaSemPerguntar_ || modoMultiCTe_ || !imp_.carregada)
        return false;
    if (alterada_ || RxMemoryData.State() == platform::db::DataSetState::Edit
        || RxMemoryData.State() == platform::db::DataSetState::Insert)
        return true;
    // Rows the memory mapped count as the clerk's work too: the question is
    // the same as for an edited row.
    auto& itens = const_cast<platform::db::MemTable&>(RxMemoryData);
    // The scan moves the table's cursor, so the position is saved and put back and the grids are
    // frozen meanwhile. The cast is needed because moving the cursor is not a const operation.
    const platform::db::Bookmark posicao = itens.GetBookmark();
    bool mapeada = false;
    itens.DisableControls();
    // Stops at the first row with a material code, since one is enough.
    for (itens.First(); !itens.Eof() && !mapeada; itens.Next())
        mapeada = !itens.FieldByName("ProdutoPara")->AsString().trimmed().isEmpty();
    if (itens.BookmarkValid(posicao))
        itens.GotoBookmark(posicao);
    itens.EnableControls();
    return mapeada;
}

// Yes saves and closes, No closes without saving, and other answers, Cancel among them, set caNone
// and keep the window open. The return there also skips the base class's closing work.
void TF_Nota_Entrada_DE_PARA_Produtos::FormClose(platform::ui::CloseAction& action)
{
    if (TemImportacaoNaoGravada()) {
        switch (platform::ui::MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                         platform::ui::mtConfirmation, platform::ui::mbYesNoCancel)) {
        case platform::ui::mrYes:
            // A refused save keeps the window open with its message.
            GravaImportacaoDaJanela();
            break;
        case platform::ui::mrNo:
            break;
        default:
            action = platform::ui::caNone;
            return;
        }
    }
    // Each import makes a window of its own; the newer one frees itself.
    if (versao_ == VersaoImportacao::V3)
        action = platform::ui::caFree;
    TF_DetailGrid5::FormClose(action);
}

void TF_Nota_Entrada_DE_PARA_Produtos::b_PesquisaClick()
{
    const QString categoria = AbrePesquisa(
        {QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" "
                        "FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY DESCRICAO"),
         {},
         2},
        1, true);
    // An empty result means nothing was chosen, and the present category stays.
    if (categoria.isEmpty())
        return;
    edt_CategoriaEntrada->setText(categoria);
    // Setting the text does not move the focus, so the exit handler that looks up the category and
    // maps the items is called directly.
    edt_CategoriaEntradaExit();
}

// Binds the XML already held in imp_. The old document is released first: if binding throws,
// imp_.documento stays empty and CarregaDadosNotaFiscal refuses to load instead of showing the
// previous document.
void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS(const QString& sEspecie)
{
    imp_.documento.reset();
    imp_.documento = VinculaDocumento(imp_.xml, sEspecie);
    imp_.cnpjEmitente = imp_.documento->cnpjEmitente;
}

// Fills the header, titles and referenced documents and sets the layout for an NF-e or a CT-e. The
// item table is just emptied here: its rows come from buscaDeParaCategoria, once a category is
// given.
void TF_Nota_Entrada_DE_PARA_Produtos::CarregaDadosNotaFiscal()
{
    if (!imp_.documento)
        throw platform::Exception(QStringLiteral("O documento XML não foi carregado."));
    // Switched off for the whole load, so posted rows are not taken as user changes and a failed
    // load leaves nothing to save.
    imp_.carregada = false;
    edt_CategoriaEntrada->clear();
    edt_DataEmi->clear();
    const bool nfe = imp_.especie == QLatin1String("NFE");
    cxGrid1->setMinimumHeight(nfe ? 262 : (versao_ == VersaoImportacao::V3 ? 210 : 135));
    pTituloPagar->setVisible(!nfe);
    btnPreview->setVisible(nfe);
    grpDocReferenciados->setVisible(!nfe);
    RxMemoryData.EmptyTable();
    RxMDistribuicaoCusto.EmptyTable();
    RxMemoryOrdemCompra.EmptyTable();
    RxMemoryBO.EmptyTable();
    RxMemoryOcAnimais.EmptyTable();

    // A data source given in servicos_ takes precedence; the database one is created at the first
    // need and then kept.
    if (!dadosBanco_)
        dadosBanco_ = std::make_unique<FonteDadosCargaBanco>();
    FonteDadosCarga& dados = servicos_.dados ? *servicos_.dados : *dadosBanco_;
    // No advance is set aside yet: the picker fills the list as titles are taken.
    korva::LimpaClausulaIn(1);
    try {
        // The window passes itself as the last argument because it answers the load's questions
        // about advances, through AdicionaAdiantamento and Escolhe.
        CarregaImportacao(imp_, dados, Titulos(), *this);
    } catch (const EntidadeNaoCadastrada& e) {
        // The newer window lets the exception go up to its caller. The older one shows the message
        // itself and then aborts, so the opening stops there.
        if (versao_ != VersaoImportacao::V2)
            throw;
        platform::ui::MessageBox(e.Message(), QStringLiteral("Importação XML"),
                                 platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
        platform::Abort();
    }
    L_Remetente->setText(imp_.carga.fornecedor.nome);
    L_Documento->setText(imp_.carga.cabecalho.numeroNota);
    L_Valor->setText(korva::FormatFloat(QStringLiteral("#,##0.00"), imp_.carga.cabecalho.valorTotal));
    // "//" is a date without day, month or year, meaning the document gave none. The field is then
    // opened for typing; a date that came from the document is locked.
    if (imp_.carga.cabecalho.dataEmissao != QLatin1String("//")) {
        edt_DataEmi->setText(imp_.carga.cabecalho.dataEmissao);
        edt_DataEmi->setEnabled(false);
    } else {
        edt_DataEmi->setEnabled(true);
    }
    MostraTitulos(imp_.carga.titulosEditaveis);
    PreencheDocumentos(RxMemoryDocRelacionados, imp_.carga.documentos);
    // Set after the titles and documents are in their tables, so filling them does not raise the
    // unsaved changes question.
    imp_.carregada = true;
    MostraPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
}

// The window's own version replaces the one in the incoming data, so imp_ and the controls on
// screen cannot disagree.
void TF_Nota_Entrada_DE_PARA_Produtos::DefineImportacao(ImportacaoNota importacao)
{
    importacao.versao = versao_;
    imp_ = std::move(importacao);
}

// The values are matched to the members of Controles by position. A member added there needs its
// value at the same place in this list.
TF_Nota_Entrada_DE_PARA_Produtos::Controles TF_Nota_Entrada_DE_PARA_Produtos::Tela()
{
    return {Adiciona1, Exclui1, Memo_OrdemCompra, b_Pesquisa, pnlGerandoNota, edtContrato, txtContrato, edtParcela,
            txtValor, edtDataVencimento, btnContrato, btnParcela, btnAdicionaBO, btnExcluiBO, btnAdicionaOcAnimais,
            btnExcluiOcAnimais, RxMemoryData, RxMTitulos, RxMemoryDocRelacionados, RxMDistribuicaoCusto,
            RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais, L_Remetente, L_Documento, L_Valor, L_Categoria,
            lbPreenchimento, edt_DataEmi, edt_Data, edt_CategoriaEntrada, btnVisualizaRegrasImpostos, btnPreview,
            cxGrid1, cxGrid2, cxGridDocumentos, pTituloPagar, sbInserirTitulo, sbExcluirTitulo, grpDocReferenciados,
            pnlDocRefNaoEncontrado, GBOrdemCompra, GBBoletim, GBRegraFinanceira, GBContrato, GBOcAnimais,
            GBDistribuicao, b_add_ordem, b_exclui_ordem, BIncluirDistribuicao, BExcluirDistribuicao,
            RxMDistribuicaoCustoAux};
}

// Prefers the source supplied in servicos_; otherwise it creates the database one on the first
// call and keeps it for later calls. Regras follows the same pattern.
FonteTitulosCarga& TF_Nota_Entrada_DE_PARA_Produtos::Titulos()
{
    if (servicos_.titulos)
        return *servicos_.titulos;
    if (!titulosBanco_)
        titulosBanco_ = std::make_unique<FonteTitulosCargaBanco>();
    return *titulosBanco_;
}

RegrasImpostoEntrada& TF_Nota_Entrada_DE_PARA_Produtos::Regras()
{
    if (servicos_.regras)
        return *servicos_.regras;
    if (!regrasItens_)
        regrasItens_ = std::make_unique<RegrasImpostoEntradaItens>();
    return *regrasItens_;
}

bool TF_Nota_Entrada_DE_PARA_Produtos::AdicionaAdiantamento()
{
    return platform::ui::MessageDlg(kPerguntaAdiantamentoUnico, platform::ui::mtConfirmation, platform::ui::mbYesNo)
        == platform::ui::mrYes;
}

// Refusing the question returns an empty list, so no advance is taken. Otherwise the choice comes
// from the selector supplied in servicos_, if there is one, or from the dialog, which must get the
// note's total and the open titles before it is shown.
std::vector<TituloAdiantamento> TF_Nota_Entrada_DE_PARA_Produtos::Escolhe(const std::vector<TituloAdiantamento>& abertos,
                                                                          const platform::Decimal& valorTotalNota)
{
    if (platform::ui::MessageDlg(kPerguntaAdiantamentos, platform::ui::mtConfirmation, platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return {};
    if (servicos_.seletorAdiantamentos)
        return servicos_.seletorAdiantamentos(abertos, valorTotalNota);
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> seletor(
        platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(nullptr));
    seletor->rVALOR_TOTAL = valorTotalNota;
    seletor->Lista(abertos);
    seletor->ShowModal();
    return seletor->Escolhidos();
}

// An empty, incomplete or impossible date such as 31/02/2024 gives an invalid QDate. Callers test
// isValid or pass the value on as it is.
QDate TF_Nota_Entrada_DE_PARA_Produtos::DataEntrada() const
{
    return QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
}

// Zero stands for no category: " 12 " gives 12, while an empty text, "12a" and "-3" give 0.
qint64 TF_Nota_Entrada_DE_PARA_Produtos::CategoriaDigitada() const
{
    bool ok = false;
    const qint64 categoria = edt_CategoriaEntrada->text().trimmed().toLongLong(&ok);
    return ok && categoria > 0 ? categoria : 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos::MostraPreenchimento()
{
    // The hint stays up until both a valid entry date and a positive category are present; it does
    // not check whether the category exists.
    lbPreenchimento->setVisible(!DataEntrada().isValid() || CategoriaDigitada() == 0);
}

// The rules count as on only for a valid entry date on which they are in force; without a date the
// rules source is not even asked. The result is kept in imp_, where the mapping and the column
// locks read it.
void TF_Nota_Entrada_DE_PARA_Produtos::HabilitaDesabilitaImpostoEntradaAutomatico()
{
    imp_.categoria.regrasAutomaticas = DataEntrada().isValid() && RegrasEmVigor(Regras(), DataEntrada());
    btnVisualizaRegrasImpostos->setVisible(imp_.categoria.regrasAutomaticas);
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos::HabilitaDesabilitaColunasImpostoAuto()
{
    // The columns the rules decide are edited by hand only while the rules are off.
    for (size_t i = 0; i < std::size(kColunasItens); ++i) {
        // Index i is used for both the array and the grid, so columns must not be inserted or
        // moved apart from kColunasItens. This overwrites the ReadOnly that the tax situation
        // handlers gave to the ICMS, PIS and COFINS rates: the last call decides.
        if (kColunasItens[i].regraAutomatica)
            cxGrid1->Columns()[static_cast<int>(i)]->SetReadOnly(imp_.categoria.regrasAutomaticas);
    }
}

// Handles a category when it is typed or picked. The first one after a load also maps the items,
// through buscaDeParaCategoria, which records it in categoria.anterior; later ones change settings
// and panels but do not map again. The older window returns early, having mapped the items, joined
// the orders and generated the titles; the newer one goes on to the columns and panels.
void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit()
{
    const qint64 categoria = CategoriaDigitada();
    MostraPreenchimento();  // also when the mapping below fails
    // Reset before the lookup, so an unknown category does not keep the settings of the one
    // before.
    imp_.categoria.apontamentoRemessa = 0;
    imp_.categoria.idModalidadeTransporte = 0;
    imp_.categoria.servicos = 0;
    const auto configuracao =
        categoria > 0 ? LeConfiguracaoCategoria(korva::BancoCompartilhado(), categoria) : std::nullopt;
    L_Categoria->setText(configuracao ? configuracao->descricao : QString());
    // The items are mapped once, by the first category given after the load,
    // whether or not the entry date is filled yet.
    const bool mapeia = categoria > 0 && imp_.categoria.anterior == 0 && imp_.carregada;
    if (versao_ == VersaoImportacao::V2) {
        // Once the items are mapped, an unknown category is no longer refused here; the
        // description is left blank and no titles are generated.
        if (categoria > 0 && !configuracao && imp_.categoria.anterior == 0) {
            edt_CategoriaEntrada->setFocus();
            RecusaValor({}, imp_.carga.cabecalho.numeroNota + QStringLiteral(" - Categoria de entrada não cadastrada"),
                        QStringLiteral(".:: Informação ::."));
        }
        // The rules switch taken at show decides the mapping; the exit only
        // sets the tax columns after it.
        if (mapeia) {
            imp_.categoria.codigo = categoria;
            buscaDeParaCategoria();
            ConsolidaOrdensCompra();
        }
        if (categoria > 0 && configuracao)
            geraTitulosAutomaticos();
        MostraPreenchimento();
        HabilitaDesabilitaColunasImpostoAuto();
        return;
    }
    if (categoria > 0) {
        // anterior holds the category that mapped the items. With 7 mapped, typing 9 withdraws the
        // permission to correct the PIS and COFINS rates, while giving 7 again keeps it.
        if (categoria != imp_.categoria.anterior)
            imp_.mapeamento.permiteAlterarAliquotaPisCofins = false;
        if (!configuracao) {
            edt_CategoriaEntrada->setFocus();
            throw platform::Exception(QStringLiteral("Categoria de entrada não cadastrada"));
        }
        ColunaItens("QtdeCxPc")->SetVisible(configuracao->utilizaQuantidadeCaixa);
        imp_.categoria.codigo = categoria;
        if (mapeia) {
            // Refreshed first because buscaDeParaCategoria copies the rules switch into the
            // mapping context; the mapping has to see the state for the present entry date.
            HabilitaDesabilitaImpostoEntradaAutomatico();
            buscaDeParaCategoria();
        }
        // Puts back the values zeroed at the top. This happens after the mapping, so a mapping
        // that throws leaves them at zero.
        imp_.categoria.apontamentoRemessa = configuracao->realizarApontamentoRetRem;
        imp_.categoria.servicos = configuracao->servicos;
        imp_.categoria.idModalidadeTransporte = configuracao->idModalidadeTransporte.value_or(0);
        imp_.categoria.permiteTransporteInterestadual = configuracao->permitirTranspInterestadual;
        // Quantities come from the mapping and are normally locked; a return or a complementary
        // note opens both columns to typing.
        const bool quantidadesEditaveis = configuracao->devolucao || configuracao->notaComplemento;
        ColunaItens("QuantidadeConvertida")->SetReadOnly(!quantidadesEditaveis);
        ColunaItens("QuantidadeCompra")->SetReadOnly(!quantidadesEditaveis);
        geraTitulosAutomaticos();
    }
    ExibeColunaNotaRemessa();
    // The ICMS situation is read from the current row, so there must be one. Without items the
    // category panels keep their present state too.
    if (!RxMemoryData.IsEmpty()) {
        const QString icmsDe = RxMemoryData.FieldByName("IcmsDe")->AsString();
        ColunaItens("ReducaoIcms")->SetVisible(ReducaoIcmsPermitida(korva::BancoCompartilhado(), icmsDe));
        if (configuracao) {
            // The orders the mapping has just taken from the items stay.
            if (!mapeia)
                LimpaDadosCategoria();
            ConfiguraPaineisCategoria(*configuracao);
        }
    }
    MostraPreenchimento();
    // Repeated at the end so that the lock on the tax columns is applied after the other column
    // changes.
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

// Drops what was picked for the previous category: orders, occurrence reports, animal orders and
// contract. The flags go to zero here and get their new values in ConfiguraPaineisCategoria, which
// must be called afterwards.
void TF_Nota_Entrada_DE_PARA_Produtos::LimpaDadosCategoria()
{
    RxMemoryOrdemCompra.EmptyTable();
    RxMemoryBO.EmptyTable();
    RxMemoryOcAnimais.EmptyTable();
    LimpaContrato();
    imp_.categoria.solicitaBoletim = 0;
    imp_.categoria.contratoDespesa = 0;
    imp_.categoria.ordemCompraAnimais = 0;
}

// Visibility and the matching flags come from one decision, so the rest of the window can trust a
// flag such as solicitaBoletim to agree with the panel on screen.
void TF_Nota_Entrada_DE_PARA_Produtos::ConfiguraPaineisCategoria(const ConfiguracaoCategoria& categoria)
{
    const PaineisCategoria paineis =
        DecidePaineisCategoria(categoria, imp_.tipoDocumento == QLatin1String("NFe"), RegraFinanceiraAtiva());
    GBOrdemCompra->setVisible(paineis.ordemCompra);
    GBBoletim->setVisible(paineis.boletim);
    GBRegraFinanceira->setVisible(paineis.regraFinanceira);
    GBContrato->setVisible(paineis.contrato);
    GBOcAnimais->setVisible(paineis.ordemCompraAnimais);
    imp_.categoria.solicitaBoletim = paineis.solicita_boletim_ocorrencia;
    imp_.categoria.contratoDespesa = paineis.contrato_despesa;
    imp_.categoria.ordemCompraAnimais = paineis.ordem_compra_animais;
}

bool TF_Nota_Entrada_DE_PARA_Produtos::RegraFinanceiraAtiva()
{
    // The qualified name is needed: inside this class the plain name finds this method and not the
    // function that compares the two dates.
    return korva::xml::RegraFinanceiraAtiva(korva::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA")).toDate(),
                                            DataEntrada());
}

// Maps the document's items to materials and fills the grid. It gathers the category, company,
// supplier and entry date in a context and lets MapeiaItens write rows, orders and rule failures
// into imp_.mapeamento. The result goes to the tables even when the mapping stops halfway.
void TF_Nota_Entrada_DE_PARA_Produtos::buscaDeParaCategoria()
{
    const qint64 codigo = CategoriaDigitada();
    if (codigo == 0)
        return;
    // Recorded before the work starts, so an attempt that fails counts as the one mapping: the
    // next exit from the field will not start another.
    imp_.categoria.anterior = codigo;
    const auto categoria = LeCategoriaEntrada(korva::BancoCompartilhado(), codigo);
    if (!categoria)
        throw platform::Exception(QStringLiteral("Categoria de entrada não encontrada."));
    L_Categoria->setText(categoria->descricao);

    // The mapping memory is created once and reused, while the material resolver is built for each
    // call from the current company and version.
    if (!memoriaBanco_)
        memoriaBanco_ = std::make_unique<MemoriaMapeamentoBanco>(korva::BancoCompartilhado());
    ResolucaoMaterialBanco materialBanco(korva::BancoCompartilhado(), imp_.codigoEmpresa, versao_);
    if (imp_.tipoDocumento == QLatin1String("NFe"))
        imp_.categoria.calculaQuantidade = categoria->informarQtdeAuxiliar;
    // The context is a snapshot: the entry date and the rules switch are taken now, and changing
    // them later does not affect rows already mapped.
    ContextoMapeamento contexto;
    contexto.versao = versao_;
    contexto.categoria = *categoria;
    contexto.dataEntrada = DataEntrada();
    contexto.regrasAutomaticas = imp_.categoria.regrasAutomaticas;
    contexto.codigoEmpresa = imp_.codigoEmpresa;
    contexto.ufEmpresa = imp_.ufEmpresa;
    contexto.cnpjEmitente = imp_.cnpjEmitente;
    contexto.fornecedor = imp_.carga.fornecedor;
    // Emptied first, so that the rows, orders and failures belong to this run alone. MapeiaItens
    // fills it by reference, which is what leaves the partial result available to the handler
    // below.
    imp_.mapeamento = {};
    try {
        MapeiaItens(*imp_.documento, contexto, servicos_.memoria ? *servicos_.memoria : *memoriaBanco_, Regras(),
                    servicos_.material ? *servicos_.material : materialBanco, imp_.mapeamento);
    } catch (...) {
        // The rows mapped before the failure stay.
        PreencheMapeamento();
        throw;
    }
    PreencheMapeamento();
    btnVisualizaRegrasImpostos->setVisible(imp_.mapeamento.mostraRegras);
    // The older window warns of each rule it missed, reports it and closes.
    if (!imp_.mapeamento.falhasRegras.empty()) {
        // Each failure shows its warning, if it has one, and then its error, before the window
        // closes once for the whole list.
        for (const FalhaRegraImposto& falha : imp_.mapeamento.falhasRegras) {
            if (!falha.aviso.isEmpty())
                platform::ui::MessageDlg(falha.aviso, platform::ui::mtWarning, {platform::ui::mbOK});
            platform::ui::MessageDlg(falha.erro, platform::ui::mtError, {platform::ui::mbOK});
        }
        // A document the window cannot take in is closed without the question.
        QScopedValueRollback<bool> semPergunta(fechaSemPerguntar_, true);
        // Close leads to FormClose, which reads fechaSemPerguntar_ through
        // TemImportacaoNaoGravada. It therefore has to run while the guard above is alive; the
        // guard restores the old value afterwards, even if Close throws.
        Close();
    }
}

// Writes the mapped rows and orders with the change handlers muted, so the materials are not
// resolved a second time. The flag is lowered on both paths: left on after an error, it would
// silence the handlers and the tracking of changes from then on.
void TF_Nota_Entrada_DE_PARA_Produtos::PreencheMapeamento()
{
    preenchendo_ = true;
    try {
        PreencheItens(RxMemoryData, imp_.mapeamento.linhas);
        AcrescentaOrdensCompra(RxMemoryOrdemCompra, imp_.mapeamento.ordensCompra);
    } catch (...) {
        preenchendo_ = false;
        throw;
    }
    preenchendo_ = false;
}

// Gives the orders in one list for both windows. The older one returns the lines of its memo,
// skipping blank ones; the newer one builds year/number from the grid, so year 2024 and number
// 1532 become "2024/1532". Rows without a year are left out.
QStringList TF_Nota_Entrada_DE_PARA_Produtos::OrdensCompraListadas() const
{
    if (versao_ == VersaoImportacao::V2)
        return Memo_OrdemCompra->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList ordens;
    auto& tabela = const_cast<platform::db::MemTable&>(RxMemoryOrdemCompra);
    if (tabela.IsEmpty())
        return ordens;
    // The loop moves the current order, so its record number is kept and restored.
    const int atual = tabela.RecNo();
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        const auto* ano = tabela.FieldByName("ANO_ORDEM_COMPRA");
        if (!ano->IsNull())
            ordens << ano->AsString() + QLatin1Char('/') + tabela.FieldByName("NUMERO_ORDEM_COMPRA")->AsString();
    }
    tabela.SetRecNo(atual);
    return ordens;
}

// Looks up the material of the current item and writes its description, units, factor, direct
// application and warehouse to the row. The listed orders are given to the resolver first, since
// they influence the result. The row is left in edit mode: posting is up to the caller or the
// grid.
void TF_Nota_Entrada_DE_PARA_Produtos::CompletaLinhaAtual()
{
    LinhaImportacao linha;
    linha.produtoPara = RxMemoryData.FieldByName("ProdutoPara")->AsString();
    linha.unidadeMedida = RxMemoryData.FieldByName("UnidadeMedida")->AsString();
    ResolucaoMaterialBanco material(korva::BancoCompartilhado(), imp_.codigoEmpresa, versao_);
    material.DefineOrdensCompra(OrdensCompraListadas());
    // The occurrence report counts only while the category asks for one and one has been picked.
    if (imp_.categoria.solicitaBoletim == 1 && !RxMemoryBO.IsEmpty())
        material.DefineBoletim(RxMemoryBO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsLargeInt());
    // Fields can be written only in edit or insert mode. A row the user is already editing is left
    // in its state, so the values typed so far are kept.
    if (RxMemoryData.State() == platform::db::DataSetState::Browse)
        RxMemoryData.Edit();
    preenchendo_ = true;
    try {
        if (servicos_.material)
            servicos_.material->Completa(linha);
        else
            material.Completa(linha);
    } catch (...) {
        // A code that could not be resolved is removed together with its description, so the row
        // does not look mapped. preenchendo_ is still on, which keeps this clearing from calling
        // the change handler; the exception then goes on to the caller.
        RxMemoryData.FieldByName("ProdutoPara")->Clear();
        RxMemoryData.FieldByName("DescricaoProdutoPara")->Clear();
        preenchendo_ = false;
        throw;
    }
    imp_.categoria.ordemCompraDireta = material.ordemCompraDireta();
    GravaMaterial(RxMemoryData, linha);
    preenchendo_ = false;
}

// Collects what the searches may filter by, from the current row of each table. An empty table
// gives an empty text, which turns into 0 for the occurrence report's number.
EstadoPesquisa TF_Nota_Entrada_DE_PARA_Produtos::EstadoPesquisaAtual()
{
    auto campoAtual = [](platform::db::MemTable& tabela, const char* campo) {
        return tabela.IsEmpty() ? QString() : tabela.FieldByName(campo)->AsString();
    };
    EstadoPesquisa estado;
    estado.versaoNova = versao_ == VersaoImportacao::V3;
    estado.ordensCompra = OrdensCompraListadas();
    estado.documentoNFe = imp_.tipoDocumento == QLatin1String("NFe");
    estado.cfopDe = campoAtual(RxMemoryData, "CfopDe");
    estado.cnpjEmitente = imp_.cnpjEmitente;
    estado.codigoEmpresa = imp_.codigoEmpresa;
    estado.codigoMaterial = campoAtual(RxMemoryData, "ProdutoPara");
    estado.solicitaBoletim = imp_.categoria.solicitaBoletim == 1;
    estado.idBoletim = campoAtual(RxMemoryBO, "ID_BOLETIM_OCORRENCIA_DEV").toLongLong();
    estado.ufOrigem = imp_.carga.fornecedor.uf;
    estado.ufDestinatario = imp_.carga.ufDestinatario;
    // The category is tested first, so the database is not asked when none is typed.
    estado.excecaoInterestadual = CategoriaDigitada() > 0
        && ExcecaoInterestadual(korva::BancoCompartilhado(), CategoriaDigitada(), imp_.carga.ufDestinatario);
    estado.contaContabil = campoAtual(RxMDistribuicaoCusto, "CodigoContaContabil");
    estado.codigoFornecedor = imp_.codigoFornecedor;
    return estado;
}

// Returns the value the user picked, not SQL text. The result is empty for a type outside 0 to 10,
// for a search that does not apply to the present state and when nothing was chosen.
QString TF_Nota_Entrada_DE_PARA_Produtos::MontaSQLPesquisa(int Tipo)
{
    // Tested before the cast, so that a number outside this range does not become a TipoPesquisa.
    if (Tipo < 0 || Tipo > 10)
        return {};
    const EstadoPesquisa estado = EstadoPesquisaAtual();
    const auto consulta = MontaConsultaPesquisa(static_cast<TipoPesquisa>(Tipo), estado);
    if (!consulta)
        return {};
    return AbrePesquisa(*consulta, 1, true);
}

// Opens the shared search dialog when the application has one and a temporary one otherwise, which
// is destroyed on return. The answer is the value of the requested column as text, empty when
// there is no choice.
QString TF_Nota_Entrada_DE_PARA_Produtos::AbrePesquisa(const ConsultaPesquisa& consulta, int colunaResultado,
                                                      bool buscaPorPalavra, const QString& operador)
{
    std::unique_ptr<TF_PesquisaGlobal5> local;
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
    if (!pesquisa) {
        local.reset(platform::ui::CreateForm<TF_PesquisaGlobal5>(nullptr));
        pesquisa = local.get();
    }
    // The dialog numbers its operators from 1.
    const int indiceOperador = static_cast<int>(OperadoresPesquisaGlobal5().indexOf(operador)) + 1;
    const QVariant escolhido = pesquisa->Open(consulta.sql, consulta.parametros, colunaResultado, consulta.colunaPadrao,
                                              indiceOperador, buscaPorPalavra ? pgWordSearch : pgSingle, {});
    return escolhido.isValid() && !escolhido.isNull() ? escolhido.toString() : QString();
}

// Used by the newer window. The picked order is read again from the database to get its year,
// number, account and payment terms, and is added to the grid when found. An order without an
// account leaves that field unset.
void TF_Nota_Entrada_DE_PARA_Produtos::b_add_ordemClick()
{
    const QString escolhida =
        AbrePesquisa(ConsultaOrdensAbertas(imp_.cnpjEmitente, imp_.codigoEmpresa, DataEntrada()), 2, false);
    if (escolhida.isEmpty())
        return;
    if (const auto ordem = LeOrdemCompra(korva::BancoCompartilhado(), escolhida)) {
        RxMemoryOrdemCompra.Append();
        RxMemoryOrdemCompra.FieldByName("ANO_ORDEM_COMPRA")->SetAsDecimal(ordem->ano);
        RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(ordem->numero);
        if (ordem->codigoEmpenho)
            RxMemoryOrdemCompra.FieldByName("CODIGO_EMPENHO")->SetAsDecimal(*ordem->codigoEmpenho);
        RxMemoryOrdemCompra.FieldByName("PRAZO_PAGAMENTO")->SetAsString(ordem->prazoPagamento);
        RxMemoryOrdemCompra.Post();
    }
    // Warehouse and direct application follow the orders.
    CarregaProdutoPara();
}

// The older window's counterpart of b_add_ordemClick: the order goes to the memo as one more line,
// where OrdensCompraListadas reads it, and the materials are completed again with it.
void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick()
{
    const QString escolhida =
        AbrePesquisa(ConsultaOrdensAbertas(imp_.cnpjEmitente, imp_.codigoEmpresa, DataEntrada()), 2, false);
    if (escolhida.isEmpty())
        return;
    Memo_OrdemCompra->appendPlainText(escolhida);
    CarregaProdutoPara();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick()
{
    Memo_OrdemCompra->clear();
}

// Only the older window calls this, after the mapping. The mapping puts the orders it found in
// RxMemoryOrdemCompra, whose grid that window hides, so they are brought into the visible memo
// together with those already listed. Orders for which the lookup returns no number are skipped.
void TF_Nota_Entrada_DE_PARA_Produtos::ConsolidaOrdensCompra()
{
    if (RxMemoryOrdemCompra.IsEmpty())
        return;
    QStringList dosItens;
    for (RxMemoryOrdemCompra.First(); !RxMemoryOrdemCompra.Eof(); RxMemoryOrdemCompra.Next()) {
        const QString numero =
            RetornaNumeroOrdem(korva::BancoCompartilhado(), RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA")->AsString());
        if (!numero.isEmpty())
            dosItens << numero;
    }
    RxMemoryOrdemCompra.First();
    Memo_OrdemCompra->setPlainText(ConsolidaOrdens(OrdensCompraListadas(), dosItens).join(QLatin1Char('\n')));
    // The rows were mapped before the memo held these orders, so their materials are completed
    // again.
    CarregaProdutoPara();
}

void TF_Nota_Entrada_DE_PARA_Produtos::b_exclui_ordemClick()
{
    if (RxMemoryOrdemCompra.IsEmpty())
        return;
    if (platform::ui::MessageDlg(QStringLiteral("Confirma exclusão do registro selecionado?"), platform::ui::mtConfirmation,
                                 platform::ui::mbYesNo)
        == platform::ui::mrYes)
        RxMemoryOrdemCompra.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos::PesquisaColunaItens()
{
    const platform::db::Field* campo = cxGrid1->SelectedField();
    // F3 is the focused column's button, for an NF-e whose taxes are typed.
    if (!campo || imp_.tipoDocumento != QLatin1String("NFe") || imp_.categoria.regrasAutomaticas)
        return;
    BotaoColunaItens(campo->FieldName());
}

// Finds a column by its exact field name, wherever it stands in the grid. An unknown name gives
// null, and callers in this class use the result directly, so a field renamed in kColunasItens
// must be renamed in those calls too.
platform::ui::GridColumn* TF_Nota_Entrada_DE_PARA_Produtos::ColunaItens(const char* campo) const
{
    for (int i = 0; i < cxGrid1->Columns().Count(); ++i) {
        if (cxGrid1->Columns()[i]->FieldName() == QLatin1String(campo))
            return cxGrid1->Columns()[i];
    }
    return nullptr;
}

namespace {

// Whether a situation of the table is taxed (tax type 1).
bool SituacaoTributada(const char* tabela, const QString& codigo)
{
    // A table name cannot be a bound parameter, so it is put into the text; callers pass fixed
    // names. The code, which comes from the grid, is bound. A code with no row counts as not
    // taxed.
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO FROM %1 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO")
                        .arg(QLatin1String(tabela)));
    q.ParamByName(QStringLiteral("CODIGO"))->SetAsString(codigo);
    q.Open();
    return !q.IsEmpty() && q.Fields(0)->AsString() == QLatin1String("1");
}

}  // namespace

// Runs when the ICMS situation of a row changes. On an NF-e the rate is locked whatever the code.
// On other documents a taxed situation opens the column, and an untaxed one locks it and sets the
// rate to zero, so a row that had 12.00 goes to 0.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIcmsParaChange()
{
    auto* coluna = ColunaItens("AliquotaIcms");
    if (imp_.tipoDocumento == QLatin1String("NFe")) {
        coluna->SetReadOnly(true);
        return;
    }
    const bool tributada =
        SituacaoTributada("KORVA_FIS.SITUACAO_TRIBUTARIA", RxMemoryData.FieldByName("IcmsPara")->AsString());
    if (!tributada)
        RxMemoryData.FieldByName("AliquotaIcms")->SetAsDecimal(platform::Decimal());
    coluna->SetReadOnly(!tributada);
}

// The COFINS situation governs both rates: PIS is opened, locked or zeroed along with COFINS. On
// an NF-e the database is not asked; the permission left by the mapping decides.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCofinsParaChange()
{
    if (imp_.tipoDocumento == QLatin1String("NFe")) {
        // The company's default rates, once applied, stay open to correction.
        ColunaItens("AliquotaPis")->SetReadOnly(!imp_.mapeamento.permiteAlterarAliquotaPisCofins);
        ColunaItens("AliquotaCofins")->SetReadOnly(!imp_.mapeamento.permiteAlterarAliquotaPisCofins);
        return;
    }
    const bool tributada = SituacaoTributada("KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
                                             RxMemoryData.FieldByName("CofinsPara")->AsString());
    if (!tributada) {
        RxMemoryData.FieldByName("AliquotaCofins")->SetAsDecimal(platform::Decimal());
        RxMemoryData.FieldByName("AliquotaPis")->SetAsDecimal(platform::Decimal());
    }
    ColunaItens("AliquotaPis")->SetReadOnly(!tributada);
    ColunaItens("AliquotaCofins")->SetReadOnly(!tributada);
}

// Answers a change of material made by the user. An emptied code is ignored, which leaves the
// row's other values as they were. Once the row is completed, the cost distribution is shown for
// the new material.
void TF_Nota_Entrada_DE_PARA_Produtos::rxmDataProdutoChange()
{
    if (RxMemoryData.FieldByName("ProdutoPara")->AsString().isEmpty())
        return;
    if (versao_ == VersaoImportacao::V2 && !modoMultiCTe_) {
        // The older window tells of a material not available in a box and goes on.
        try {
            CompletaLinhaAtual();
        } catch (const platform::Exception& e) {
            // The case is recognised by its message text, so the resolver must raise exactly
            // kMaterialIndisponivel for the older window to show the box; another text goes up as
            // an error.
            if (e.Message() != kMaterialIndisponivel)
                throw;
            platform::ui::MessageBox(imp_.carga.cabecalho.numeroNota + QStringLiteral(" - ") + e.Message(),
                                     QStringLiteral("Material"), platform::ui::MB_ICONINFORMATION);
            return;
        }
        MostraDistribuicao();
        return;
    }
    CompletaLinhaAtual();
    MostraDistribuicao();
}

// Completes the mapped rows again after the orders change, skipping rows without a material. An
// error is shown and the next row follows, except in multi CT-e mode, where it stops the pass and
// goes to the caller.
void TF_Nota_Entrada_DE_PARA_Produtos::CarregaProdutoPara()
{
    if (RxMemoryData.IsEmpty() || RxMemoryData.FieldByName("ProdutoPara")->AsString().isEmpty())
        return;
    const int atual = RxMemoryData.RecNo();
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        if (RxMemoryData.FieldByName("ProdutoPara")->AsString().isEmpty())
            continue;
        try {
            CompletaLinhaAtual();
            // The cost is shared out from the orders only for a material applied directly, and
            // only if the order table has rows.
            if (RxMemoryData.FieldByName("AplicacaoDireta")->AsInteger() == 1 && !RxMemoryOrdemCompra.IsEmpty())
                RateiaCustoOrdemCompra(RxMemoryData.FieldByName("ProdutoPara")->AsString().toLongLong());
        } catch (const platform::Exception& e) {
            if (modoMultiCTe_)
                throw;
            // The older window names the document first.
            const QString texto =
                versao_ == VersaoImportacao::V2 ? imp_.carga.cabecalho.numeroNota + QStringLiteral(" - ") + e.Message() : e.Message();
            platform::ui::MessageBox(texto, QStringLiteral("Material"), platform::ui::MB_ICONINFORMATION);
        }
        // Closes the edit that CompletaLinhaAtual opened. It also runs after a reported error, so
        // the cleared material code is stored and the loop can move on.
        RxMemoryData.Post();
    }
    // Brings back the item the user was on before the pass.
    RxMemoryData.SetRecNo(atual);
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(QObject* owner)
    : TF_Nota_Entrada_DE_PARA_Produtos(VersaoImportacao::V3, owner)
{
    SetName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
    SetCaption(QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(QObject* owner)
    : TF_Nota_Entrada_DE_PARA_Produtos(VersaoImportacao::V2, owner)
{
    SetName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo"));
    // The base constructor has already built the columns, so the lookup finds this one.
    ColunaItens("NotaRemessa")->SetVisible(false);  // the older window returns no remittances
    // The older window shows its PIS and COFINS rates with two places, as the others.
    for (const char* campo : {"AliquotaPis", "AliquotaCofins"})
        Tela().RxMemoryData.FieldByName(campo)->DisplayFormat = QStringLiteral(",00.00");
    SetCaption(QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
}
