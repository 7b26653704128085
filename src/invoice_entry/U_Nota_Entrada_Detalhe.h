#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/invoice_entry/AbasItensImpostos.h"
#include "src/invoice_entry/DetalheCabecalho.h"
#include "src/invoice_entry/GravacaoNotaEntrada.h"
#include "src/invoice_entry/RegrasCategoriaEntrada.h"
#include "src/invoice_items/api/DetalheDoItem.h"
#include "src/invoice_items/api/FormularioItemEntrada.h"

#include <QPoint>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QTabWidget;
class QTimer;
class QToolButton;

class TF_Nota_Entrada;

namespace korva::nota_entrada {
class ConsultaChaveSefaz;
class ContratoComissaoNotaEntrada;
class GrupoOrdensAnimaisAbastecimento;
class PainelSefazQt;
class TemporizadorSefazQt;
class TransporteNotaEntrada;
}  // namespace korva::nota_entrada

namespace Ui {
class TF_Nota_Entrada_Detalhe;
}

// What the later parts of the older register plug into its detail; each
// names the unit that will fill it. A hook left empty does nothing where it
// only refreshes what its tab shows; the commands of those parts are not
// hooks but rows of kComandosIndisponiveis (U_Nota_Entrada_Detalhe.cpp),
// which tell the clerk the function is not on this screen yet.
struct GanchosDetalheNotaEntradaAntiga {
    // The tabs' lists read again for the invoice being shown (titles, costs
    // and offsets: TAbaFinanceiroNotaEntrada; purchase orders and bulletins:
    // GrupoOrdemCompraNotaEntrada, TGrupoBoletimOcorrencia; related
    // documents, attachments and export invoices:
    // AbaDocumentosRelacionadosNotaEntrada, AbaAnexosNotaEntrada,
    // AbaInvoicesNotaEntrada). Items and taxes, cattle and fuel orders and
    // freight links are read by their groups at every show.
    std::function<void()> AbreListas;
    // The account rules of the header's commitment (ConsultasDistribuicaoNota).
    std::function<void(const QVariant& CodigoEmpenho)> verifica_conta_contabil;
    // The divergence-approval workflow panel and lock (TBaixaDivergencias).
    std::function<void()> verificaWorkflow;
    // The current cost line was generated (ORIGEM 'A'); empty without a line
    // (TAbaFinanceiroNotaEntrada).
    std::function<std::optional<bool>()> CustoGerado;
    // The close and reopen of "&Fechar Nota" (TFechamentoNotaEntrada).
    std::function<void()> ConferirNota;
    // The detail's cost totals and distribution read again for the invoice
    // (TAbaFinanceiroNotaEntrada).
    std::function<void()> ReabreTotaisCusto;
    // What a page change does on the tabs of later parts, by the tab entered:
    // the conference's divergences and reception grid (TBaixaDivergencias),
    // the equipment history, the distribution, titles and offsets
    // (TAbaFinanceiroNotaEntrada, TAbaHistoricoBemNotaEntrada), related
    // documents' columns and attachments' buttons
    // (AbaDocumentosRelacionadosNotaEntrada, AbaAnexosNotaEntrada).
    std::function<void(const QString& Aba)> AtualizaAba;
    // The invoice has titles payable (TAbaFinanceiroNotaEntrada's list);
    // empty: read from the database.
    std::function<bool()> PossuiTitulos;
};

// The window's place when it is made: the older dialog fits a screen 780 to
// 820 pixels wide at top 1, left 11; on any other screen it is centred.
std::optional<QPoint> PosicaoDetalheNotaEntrada(int LarguraTela);

// The older incoming-invoice detail ("Detalhes Nota Entrada"): the header
// of the list's current invoice, its ten tabs, the screen state of its
// situation and document model, the entry category rules, and the save with
// the number audit and the reclassification webhook. The list creates it
// once and opens it with NovoRegistro / AlteraRegistro on Q_Nota_Entrada.
class TF_Nota_Entrada_Detalhe : public TF_DetailGrid2,
                                public korva::nota_entrada::DetalheCabecalho,
                                public korva::nota_entrada::DetalheItensImpostos {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe() override;

    // Binds every header control to the list's data source.
    void VinculaCabecalho(platform::db::DataSource& DS_Nota_Entrada, platform::db::Query& Q_Nota_Entrada,
                          TF_Nota_Entrada& Lista);
    // What the list's "&Novo" and "&Altera" switch before opening the dialog.
    void PreparaNova();
    void PreparaAlteracao();

    void B_GravaClick() override;
    void B_NovoClick() override;
    // The category rules; Sender is the category edit when the user left it.
    void DBEdit28Exit(QObject* Sender = nullptr);
    void b_categoriaClick();
    bool validar_emissao_compra() const;
    void Panel24Exit();
    // The base save's commit hook: the reclassification webhook.
    void OnCommitReclassificacao(bool Deleting);

    // --- screen state -------------------------------------------------------------
    void ativaDesativaTela(bool status);
    void habilitaDesabilitaCampos();
    void exibePageControlInferior();
    void HabilitaAbaEnergia();
    void HabilitaConsultaSefaz();
    void ExibePlacaVeiculo(bool Value);
    void ConfiguraTransporteModelo();
    void ExibePropriedadeRural(bool Value);
    // The key edit takes input for an electronic model the company did not issue.
    void ExibeChaveAcesso();

    // --- header party -------------------------------------------------------------
    void DBEdit1Enter();
    void DBEdit1Exit();
    void DBEdtCNPJPessoaExit();
    void DBEdit1Change();
    void b_fornecedorClick();
    void b_NF_OrigemClick();
    void b_propriedadeClick();
    void ExibeDicaFornecedor();
    void VerificaPropriedadeRural();
    // The carrier of a CT-e (model 57) follows a party that changed.
    void BuscaTransportadoraCTe();

    // --- header document, transport and values ----------------------------------
    void DBEdit5Exit();
    void b_empresaClick();
    void DBEdtModeloDocumentoExit();
    void B_ModeloDocumentoClick();
    void DBEdit31Exit();
    void DBEdit11Exit();
    void b_solicitanteClick();
    void DBDateEdit1Enter();
    void DBDateEdit2Enter();
    void DBDateEdit1Exit();
    void DBEdit7Enter();
    void DBEdit7Exit();
    void DBEdit8Exit();
    void DBEdit9Enter();
    void DBEdit9Exit();

    // --- party-linked references -------------------------------------------------
    void DBETimbradoExit();
    void SpeedButton7Click();
    void DBEdit16Exit();

    // Saves the header and leaves it in edit state, so a link can refer to it.
    void GravaCabecalho() override;

    // --- items, taxes and page change -------------------------------------------
    // The change of tab: what the database generates for the tab entered,
    // its lists read again, the screen state applied again.
    void PageControl1Change();
    // The header's total from its amounts (nothing on a CAT 108 import).
    void Valor_Total();
    // The header's ICMS-ST, freight and import tax from the items, saved.
    void AtualizaValorNota();
    void PesoNota();
    // The items' shares of discount and expenses after a header amount changed.
    void RecalculaImpostoItens();
    // Value x 10^Casas to the nearest integer, halves to even, for 2 or 4 places.
    static double ArredondaCasas(std::uint8_t Casas, double Valor);
    // The observation of a tax line for a nature, tax and taxation type.
    QString Observacao_Imposto(const QVariant& Cfop, const QVariant& TipoImposto, const QVariant& TipoTributacao,
                               const QVariant& CodigoEmpresa) const;
    // The item checks the item form calls back.
    void BeforePostItemEntrada(platform::db::DataSet& Item);
    bool Verifica_RateioItem();
    QString ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                               const QVariant& CodigoMaterial);
    // Invoice-wide item checks the titles, closing and conference use.
    void verificaDivergenciaRateioItem();
    bool existeInventarioFinalizado(const QString& Acao);
    bool existemItensCompostos();
    // The invoice's referenced notes (1 incoming, 2 outgoing, 0 none), as the
    // last page change read them.
    int NotasReferenciadas() const { return notasReferenciadas_; }

    // --- DetalheCabecalho -------------------------------------------------------------
    bool Exibindo() const override;
    bool NotaFechada() const override;
    QString ErroChaveAcessoSefaz() const override { return ErroChaveAcessoSefaz_; }
    int NFEProdutorRural() const override { return vNFE_Produtor_Rural; }
    QString CampoParceiro() const override;
    QString LegendaParceiro() const override;
    bool ChaveAcessoHabilitada(int imprimeNota) const override;
    bool ValidarEmissaoCompra() const override { return validar_emissao_compra(); }
    int PlanoContasUnificado() const override { return plano_contas_unificado; }
    int ContratoDespesa() const override { return contrato_despesa; }
    bool ValidaOrdemCompraAnimais() const override { return valida_ordem_compra_animais; }
    bool SemOrdensCompraAnimais() const override;
    void VerificaContaContabil(const QVariant& codigoEmpenho) override;
    void HabilitaFornecedorOuCliente(int Devolucao) override;
    // The header's fields are on the data tab.
    void ExibePaginaItens() override;
    void FocaModeloDocumento() override;
    void FocaParceiro() override;
    void FocaSerie() override;
    void FocaChaveAcesso() override;
    void TravaCategoria() override;
    void TravaEmpresa() override;
    void ExibeChaveValidaSefaz(bool) override {}

    // A control of the window by its name (nullptr when there is none).
    template <class T = QWidget>
    T* Controle(const char* nome) const { return findChild<T*>(QLatin1String(nome)); }
    platform::db::Query& CabecalhoNota() const override { return *cabecalho_; }

    // --- DetalheItensImpostos --------------------------------------------------
    korva::nota_entrada::ContextoItemEntrada ContextoItem() override;
    QVariant CodigoPaisEmpresa() override;
    bool ImportacaoCat108() override { return v_nf_importacao_cat108; }
    void AtualizaCampos() override { habilitaDesabilitaCampos(); }
    void ExibeAbaImpostos() override;
    void MarcaDivergencia() override {}
    void MudancaDePagina() override { PageControl1Change(); }
    void AtualizaDataEntrada() override;
    int& SolicitaBoletimOcorrencia() override { return solicita_boletim_ocorrencia; }
    QVariant ChaveNotaImportada() override;
    void ReabreCustos() override;

    // The tabs "I&tens" and "Imp&ostos".
    std::unique_ptr<korva::nota_entrada::TAbasItensImpostos> ItensImpostos;

    GanchosDetalheNotaEntradaAntiga Ganchos;
    // Tipo_Operacao and EnviaWebHooks, set by the close, reopen and write-off.
    korva::nota_entrada::TWebhookReclassificacao Webhook;
    korva::nota_entrada::ExibicaoCategoria Categoria;

    // Freight split, transport tab and freight letter; cattle and fuel
    // orders; commission closings and currency; the access key's check.
    std::unique_ptr<korva::nota_entrada::TransporteNotaEntrada> Transporte;
    std::unique_ptr<korva::nota_entrada::GrupoOrdensAnimaisAbastecimento> OrdensAnimais;
    std::unique_ptr<korva::nota_entrada::ContratoComissaoNotaEntrada> ContratoComissao;
    std::unique_ptr<korva::nota_entrada::PainelSefazQt> PainelConsultaSefaz;
    std::unique_ptr<korva::nota_entrada::TemporizadorSefazQt> TemporizadorSefaz;
    std::unique_ptr<korva::nota_entrada::ConsultaChaveSefaz> ConsultaSefaz;

    // The item form "Detalhes Item Entrada" and what it asks of this window.
    std::unique_ptr<korva::itens_entrada::DetalheDoItem> DetalheParaItem;
    std::unique_ptr<korva::itens_entrada::FormularioItemEntrada> F_Nota_Entrada_Detalhe_Item;

    QToolButton* b_conferir_nota = nullptr;
    QToolButton* b_baixar = nullptr;
    QToolButton* b_reabrir = nullptr;
    QToolButton* btnProtocolo = nullptr;
    QAction* N2 = nullptr;
    QAction* FecharNota1 = nullptr;
    QAction* N3 = nullptr;
    QAction* BaixarDivergncias1 = nullptr;
    QAction* ReabrirDivergncias1 = nullptr;
    QAction* N4 = nullptr;
    QAction* Protocolo1 = nullptr;
    // The titles' and the distribution's menu items.
    QAction* Adiciona2 = nullptr;
    QAction* Modifica2 = nullptr;
    QAction* Exclui2 = nullptr;
    QAction* MenuItem5 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    // Hides the tax-authority result 6 s after it is shown (TemporizadorSefaz's).
    QTimer* TimerSefaz = nullptr;

    // Read-only helpers of the rules.
    platform::db::Query Q_Parametros;
    platform::db::Query Q_EspecieSerie;
    platform::db::Query Q_UF;
    platform::db::DataSource DS_UF{&Q_UF};
    platform::db::Query Q_ModalidadeFrete;
    platform::db::DataSource DS_ModalidadeFrete{&Q_ModalidadeFrete};
    platform::db::Query qryTipoLigacao;
    platform::db::DataSource DS_TipoLigacao{&qryTipoLigacao};
    platform::db::Query qryGrupoTensao;
    platform::db::DataSource DS_GrupoTensao{&qryGrupoTensao};

    // --- form state -------------------------------------------------------------------
    bool V_Carrega_CPF_CNPJ = false;
    int auxT = 0;
    int GERAR_ITEM_ENTRADA = 0;
    int v_larguracoluna = 193;
    int v_credito_icms_ativo_permanente = 0;
    bool nao_gravou_detalhe = false;
    QString vCGCFornecedorold;
    QVariant v_codigo_cliente_old;
    QVariant v_codigo_fornecedor_old;
    int quebraPeso = 0;
    int utilizaQuantidadeCaixa = 0;
    int vNFE_Produtor_Rural = 0;
    int vNF_Frete = 0;
    int utiliza_registroc100 = 0;
    int vObrigatorioTituloPagar = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
    int vInformarQtdeAuxMovEstoque = 0;
    int obriga_ordem_compra = 1;
    int contrato_despesa = 0;
    int solicita_boletim_ocorrencia = 0;
    int solicitarBoletimOcorrencia = 0;
    int exige_ordem_abastecimento = 0;
    bool valida_comissao = false;
    bool valida_comissao_compra = false;
    bool valida_fechamento_frete_compra = false;
    int utiliza_workflow = 0;
    int plano_contas_unificado = 0;
    bool valida_ordem_compra_animais = false;
    bool v_atualiza_boletim = false;
    int NFE_transferenciaICMS = 0;
    int NFeEstorno = 0;
    int Estoque = 0;
    bool v_nf_importacao_cat108 = false;
    double numero_antigo = 0;
    platform::Decimal new_despesas_acessorias, old_despesas_acessorias;
    platform::Decimal new_total_produtos, old_total_produtos;
    platform::Decimal new_descontos, old_descontos;
    QString v_codigo_modelo_documento_old;
    QVariant v_sequencial_categoria_entrada_old;
    QString ErroChaveAcessoSefaz_ = QStringLiteral("N");
    int tamanho_form = 0;
    double codigo_fornecedor_pesquisa_lupa = 0;
    QVariant valor_total_invoice;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    platform::db::Field* Campo(const char* nome) const;
    QChar Situacao() const;
    bool EmEdicao() const;
    bool Inserindo() const;
    void PoeEmEdicao();
    void Mostra(const char* nome, bool visivel);
    bool Visivel(const char* nome) const;
    void MostraAba(QTabWidget* abas, const char* nome, bool visivel);
    bool AbaVisivel(QTabWidget* abas, const char* nome) const;
    void Habilita(const char* nome, bool habilitado);
    bool Ativo(const char* nome) const;
    // The identification fields as habilitaDesabilitaCampos last found them.
    void AplicaTravaIdentificacao();
    void HabilitaEmCor(const char* nome, bool habilitado);
    void HabilitaBotoesTitulos(bool habilitado);
    void LigaControles();
    void LigaCabecalho();
    void LigaComandosIndisponiveis();
    void CriaGrupos();
    void CriaAbasItensImpostos();
    // Saves the header for a tab (not on a closed invoice).
    void GravaParaAba();
    bool PossuiTitulos() const;
    // Party exit from the code (false) or the tax number (true).
    void SaiDoParceiro(bool PeloCNPJ);
    void CarregaFornecedor(bool PeloCNPJ);
    void CarregaCliente(bool PeloCNPJ);
    void VerificaPropriedadeCliente();
    void SaiDoValor(const char* Coluna, platform::Decimal& Novo);
    // A returned sale's bulletin keeps the dates and products value it gave.
    void DataSobBoletim(const char* Edit, const QString& Nome);
    void ExibeRegraFinanceira();
    void AplicaEscolha(const QVariant& Escolha, const char* Coluna, const std::function<void()>& Saida);
    // The key is validated again (another company or model).
    void RevalidaChave();
    void CriaSubdialogos();
    void LiberaSubdialogos();
    // The show's steps after the base show, in their order.
    void ExibeConfiguracao();
    void ExibeOrigem();
    void ExibeBotoesSituacao();
    void ExibeDistribuicao(bool nova);
    void ExibePlanoContas();
    void LeCategoriaDaNota();
    void ExibeComissoes();
    void ExibePais();
    void ExibeCompensados();
    // The category rules' steps on the window, after AplicaRegrasCategoria.
    void AplicaCategoriaNaTela(QObject* Sender);
    void AplicaGruposCategoria();
    void AplicaModoCompra(const korva::nota_entrada::ExibicaoCategoria& e);
    void AplicaTransporte(const korva::nota_entrada::ExibicaoCategoria& e);
    void AplicaNumeracao(const korva::nota_entrada::ExibicaoCategoria& e);
    void AplicaRecepcaoFisica(bool recepcaoMaterial);
    void AbreParametros();
    // The base save inside one transaction, with the number audit written in it.
    void GravaComAuditoria(bool AuditaNumero);
    // The close action that save and new run first on an open invoice.
    void ConfereAntesDeGravar();
    // A button that writes is off while its work runs.
    void ExecutaComBotao(QToolButton* Botao, const std::function<void()>& Trabalho);

    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe> ui_;
    platform::db::Query* cabecalho_ = nullptr;
    TF_Nota_Entrada* lista_ = nullptr;
    bool parceiroCliente_ = false;
    bool identificacaoTravada_ = false;
    bool auditaNumero_ = false;
    int notasReferenciadas_ = 0;
};

// The list's detail while the list lives; cleared when it goes.
extern TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe;
