#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/invoice_entry/AbasDetalheNota.h"
#include "src/invoice_entry/AbasItensImpostos.h"
#include "src/invoice_entry/AnaliseNotaEntrada.h"
#include "src/invoice_entry/BaixaDivergenciasNotaEntrada.h"
#include "src/invoice_entry/BoletinsOcorrenciaNotaEntrada.h"
#include "src/invoice_entry/ConferenciaNotaEntrada.h"
#include "src/invoice_entry/DetalheCabecalho.h"
#include "src/invoice_entry/EstadoTelaNotaEntrada.h"
#include "src/invoice_entry/FechamentoNotaEntrada.h"
#include "src/invoice_entry/GravacaoNotaEntrada.h"
#include "src/invoice_entry/RegrasCategoriaEntrada.h"
#include "src/invoice_items/api/DetalheDoItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Novo;
}

namespace platform::ui {
class DBDateEdit;
class DBEdit;
}

namespace korva::nota_entrada {
class AbaAnexosNotaEntrada;
class AbaDocumentosRelacionadosNotaEntrada;
class DetalheFinanceiroNota;
class TAbaFinanceiroNotaEntrada;
class TAbaHistoricoBemNotaEntrada;
class GrupoOrdemCompraNotaEntrada;
class GrupoOrdensAnimaisAbastecimento;
class TransporteNotaEntrada;
class AbaInvoicesNotaEntrada;
class HistoricoOC;
class ContratoComissaoNotaEntrada;
class ConsultaChaveSefaz;
class PainelSefaz;
class TemporizadorSefaz;
}

class TF_Consulta_Divergencia_Detalhe_Novo;

// What the detail asks of the parts of the register that later work fills
// in: each call is empty until its part is built.
struct GanchosDetalheNotaEntrada {
    // The validation of the invoice at every save (situation D, V or F).
    std::function<void()> ValidaNota;
    // "&Fechar Nota" / "&Reabrir Nota".
    std::function<void()> ConferirNota;
    // The database generation blocks of the tabs: tax lines, items from the
    // purchase orders, freight cost distribution.
    std::function<void()> GeraTributacao;
    std::function<void()> GeraItensOrdemCompra;
    std::function<void()> GeraCustoFrete;
    // What each tab refreshes on entering it (tab name → work).
    std::function<void(const QString& Aba)> AtualizaAba;
    // Consult of the access key at the tax authority, carrier of a CT-e,
    // workflow panel.
    std::function<void()> ConsultaChaveAcesso;
    std::function<void()> BuscaTransportadoraCTe;
    std::function<void()> VerificaWorkflow;
    // The invoice has titles payable (they lock the identifying fields).
    std::function<bool()> PossuiTitulos;
    // The items' taxes after a change of products or expenses.
    std::function<void()> RecalculaImpostoItens;
};

// The incoming-invoice detail: the header of the list's current invoice,
// its tabs and groups, the screen state of its situation, the partner,
// category and document-model rules, the save with the number audit and the
// webhook hook, and the page change. The list creates it once and opens it
// with NovoRegistro / AlteraRegistro on Q_Nota_Entrada.
class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2,
                                     public korva::nota_entrada::DetalheCabecalho,
                                     public korva::nota_entrada::DetalheDasAbas,
                                     public korva::nota_entrada::DetalheItensImpostos {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    // Binds every header control to the list's data source.
    void VinculaCabecalho(platform::db::DataSource& DS_Nota_Entrada, platform::db::Query& Q_Nota_Entrada);

    void B_GravaClick() override;
    void B_NovoClick() override;
    void PageControl1Change();
    void ativaDesativaTela(bool status);
    void habilitaDesabilitaCampos();
    void exibePageControlInferior();
    void DBEdit1Exit();
    // The hint boxes in front of the empty partner fields.
    void edtCodTransparenteEnter();
    void edtCNPJTransparenteEnter();
    void edtCodTransparenteExit();
    void DBEdit7Enter();
    void DBEdtCNPJPessoaExit();
    void b_fornecedorClick();
    void DBEdit28Exit();
    void DBEdtModeloDocumentoExit();
    // The series in the layout of the header's document model.
    void DBEdit3Exit();
    void AbreEspecieSerie();
    void b_NF_OrigemClick();
    void HabilitaAbaEnergia();
    void HabilitaPropriedadeRural(bool Value);
    // The rural-property panel by the partner the invoice holds.
    void AtualizaDicaFornecedorCliente();
    // The access key takes input for an electronic model the company did not issue.
    void ExibeChaveAcesso();
    void DBEdit5Exit();
    void DBEdit1Change();
    void b_categoriaClick();
    void b_empresaClick();
    void B_ModeloDocumentoClick();
    void b_propriedadeClick();
    // "Recepção Produto": the lookup and the check of the reception.
    void SpeedButton7Click();
    void DBEdit16Exit();

    // --- DetalheCabecalho ---------------------------------------------------------
    bool Exibindo() const override;
    bool NotaFechada() const override;
    QString ErroChaveAcessoSefaz() const override { return ErroChaveAcessoSefaz_; }
    int NFEProdutorRural() const override { return vNFE_Produtor_Rural; }
    QString CampoParceiro() const override;
    QString LegendaParceiro() const override;
    bool ChaveAcessoHabilitada(int imprimeNota) const override;
    bool ValidarEmissaoCompra() const override;
    int PlanoContasUnificado() const override { return plano_contas_unificado; }
    int ContratoDespesa() const override { return contrato_despesa; }
    bool ValidaOrdemCompraAnimais() const override { return valida_ordem_compra_animais; }
    bool SemOrdensCompraAnimais() const override;
    void VerificaContaContabil(const QVariant& codigoEmpenho) override;
    void HabilitaFornecedorOuCliente(int Devolucao) override;
    void ExibePaginaItens() override;
    void FocaModeloDocumento() override;
    void FocaParceiro() override;
    void FocaSerie() override;
    void FocaChaveAcesso() override;
    void TravaCategoria() override;
    void TravaEmpresa() override;
    void ExibeChaveValidaSefaz(bool Visivel) override;

    // --- DetalheDasAbas -----------------------------------------------------------
    platform::db::Query& CabecalhoNota() const override { return *cabecalho_; }
    void GravaAntesDaAba() override;
    // --- DetalheItensImpostos -----------------------------------------------------
    void GravaCabecalho() override;
    korva::nota_entrada::ContextoItemEntrada ContextoItem() override;
    QVariant CodigoPaisEmpresa() override;
    bool ImportacaoCat108() override { return Categoria.nfImportacaoCat108; }
    void AtualizaCampos() override { habilitaDesabilitaCampos(); }
    void ExibeAbaImpostos() override;
    void MarcaDivergencia() override { encontrouDivergencia = true; }
    void MudancaDePagina() override { PageControl1Change(); }
    void AtualizaDataEntrada() override;
    int& SolicitaBoletimOcorrencia() override { return solicita_boletim_ocorrencia; }
    QVariant ChaveNotaImportada() override { return SequenceNotaEntradaImportacao; }

    // The tabs "I&tens" and "Imp&ostos".
    std::unique_ptr<korva::nota_entrada::TAbasItensImpostos> ItensImpostos;
    // The item form, reached through its interface, and what it asks of this window.
    std::unique_ptr<korva::itens_entrada::DetalheDoItem> DetalheParaItem;
    std::unique_ptr<korva::itens_entrada::FormularioItemEntrada> F_Nota_Entrada_Detalhe_Item_Novo;
    // RecalculaImpostoItens and the discount's exit.
    void RecalculaImpostoItens();
    void DBEdit8Exit();
    bool encontrouDivergencia = false;
    // Key of the invoice an XML import has just written.
    qint64 SequenceNotaEntradaImportacao = 0;

    // A control of the window by its name (nullptr when there is none).
    template <class T = QWidget>
    T* Controle(const char* nome) const { return findChild<T*>(QLatin1String(nome)); }

    GanchosDetalheNotaEntrada Ganchos;
    korva::nota_entrada::TWebhookReclassificacao Webhook;
    korva::nota_entrada::ExibicaoCategoria Categoria;
    std::unique_ptr<korva::nota_entrada::AbaAnexosNotaEntrada> AbaAnexos;
    std::unique_ptr<korva::nota_entrada::AbaDocumentosRelacionadosNotaEntrada> AbaDocumentos;
    // The tabs "Fin&anceiro" and "Histórico do Bem", and the titles-payable
    // windows they open on the invoice's titles.
    korva::nota_entrada::TAbaFinanceiroNotaEntrada* AbaFinanceiro = nullptr;
    korva::nota_entrada::TAbaHistoricoBemNotaEntrada* AbaHistoricoBem = nullptr;
    std::unique_ptr<korva::nota_entrada::DetalheFinanceiroNota> DetalheParaFinanceiro;
    // The item split of the current item (item form and item save).
    bool Verifica_RateioItem();
    QVariant IncluiTituloManual(const platform::Decimal& Valor, const QVariant& Favorecido, const QVariant& EmpresaLocal);
    void AlteraTituloPagar(const QVariant& Titulo);
    // The group "Ordem Compra" and its requester.
    std::unique_ptr<korva::nota_entrada::GrupoOrdemCompraNotaEntrada> OrdensCompra;
    // The groups "Ordem Compra Animais" and "Ordem Abastecimento".
    std::unique_ptr<korva::nota_entrada::GrupoOrdensAnimaisAbastecimento> OrdensAnimais;
    // The tabs "Rateio de Frete" and "Transporte" and the group "Carta Frete".
    std::unique_ptr<korva::nota_entrada::TransporteNotaEntrada> Transporte;
    // The tab "Invoices" and the items' "Histórico OC".
    std::unique_ptr<korva::nota_entrada::AbaInvoicesNotaEntrada> Invoices;
    std::unique_ptr<korva::nota_entrada::HistoricoOC> HistoricoOrdemCompra;
    void HabilitaHistoricoOC();
    // "Contrato Despesas", the commission closings and the currency lookup.
    std::unique_ptr<korva::nota_entrada::ContratoComissaoNotaEntrada> ContratoComissao;
    // The access key's check at the tax authority, its panel and TimerSefaz.
    std::unique_ptr<korva::nota_entrada::PainelSefaz> PainelConsultaSefaz;
    std::unique_ptr<korva::nota_entrada::TemporizadorSefaz> TimerSefaz;
    std::unique_ptr<korva::nota_entrada::ConsultaChaveSefaz> ConsultaSefaz;

    // The group "Boletim Ocorrência" and its financial rule.
    std::unique_ptr<korva::nota_entrada::TGrupoBoletimOcorrencia> Boletins;
    // "Regra Financeira" shown for returns entered since INICIO_NOVA_DEV_FINANCEIRA.
    void ExibeRegraFinanceira();

    // Closing and reopening, and the divergence dialog it shows.
    std::unique_ptr<korva::nota_entrada::TelaFechamento> TelaDoFechamento;
    std::unique_ptr<korva::nota_entrada::TFechamentoNotaEntrada> Fechamento;
    TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo = nullptr;
    void b_conferir_notaClick();

    // The write-off of divergences, the workflow lock and the analysis.
    std::unique_ptr<korva::nota_entrada::TelaBaixaDivergencias> TelaDaBaixa;
    std::unique_ptr<korva::nota_entrada::TBaixaDivergencias> BaixaDivergencias;
    void b_baixarClick();
    void b_reabrirClick();
    // The workflow panel and lock; true when an approval awaited locked the window.
    bool verificaWorkflow();
    // Title buttons by the entry category and the expense contract.
    void controlaBotoesTitulosPagar();
    // "Descontos" typed only while no item carries a discount.
    void configurarCampoDesconto();
    // The tab "Conferência": its datasets reopened for the invoice.
    korva::nota_entrada::TConferenciaNotaEntrada Conferencia;
    void AbreConferencia();
    void b_EnviarAnaliseClick();
    void btnProtocoloClick();
    // Analysis mode: false leaves only the conference and the items usable.
    void HabilitaTelaAnalise(bool Habilita);
    std::unique_ptr<korva::nota_entrada::TelaAnalise> TelaDaAnalise;

    QToolButton* b_conferir_nota = nullptr;
    QToolButton* btnProtocolo = nullptr;
    QAction* FecharNota1 = nullptr;
    QAction* BaixarDivergncias1 = nullptr;
    QAction* ReabrirDivergncias1 = nullptr;
    QAction* Protocolo1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;

    // State of the form read by several rules.
    int auxT = 0;
    qint64 numero_antigo = 0;
    int GERAR_ITEM_ENTRADA = 0;
    int plano_contas_unificado = 0;
    int utiliza_workflow = 0;
    int obriga_ordem_compra = 1;
    int contrato_despesa = 0;
    int vNFE_Produtor_Rural = 0;
    int solicita_boletim_ocorrencia = 0;
    bool V_Carrega_CPF_CNPJ = false;
    bool valida_ordem_compra_animais = false;
    QString vCGCFornecedorold;
    QVariant v_codigo_cliente_old;
    QVariant v_codigo_fornecedor_old;
    QString v_codigo_modelo_documento_old;
    QVariant v_sequencial_categoria_entrada_old;
    qint64 codigo_fornecedor_pesquisa_lupa = 0;
    platform::Decimal old_total_produtos, new_total_produtos;
    platform::Decimal old_descontos, new_descontos;
    platform::Decimal old_despesas_acessorias, new_despesas_acessorias;
    QString ErroChaveAcessoSefaz_ = QStringLiteral("N");
    // Default species and series of the header's model, and its series layout.
    platform::db::Query Q_EspecieSerie;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    platform::db::Field* Campo(const char* nome) const;
    QChar Situacao() const;
    bool EmEdicao() const;
    void PoeEmEdicao();
    // The base save, with the number audit written inside its transaction.
    void GravaComAuditoria(bool AuditaNumero);
    void AplicaExibicaoCategoria();
    // The tabs, groups and locks of a category that was found.
    void AplicaGruposCategoria();
    void Mostra(const char* nome, bool visivel);
    void MostraAba(QTabWidget* abas, const char* nome, bool visivel);
    void ExibeDicaFornecedor();
    void LigaControles();
    void CriaGrupoOrdemCompra();
    void CriaGrupoBoletim();
    void CriaGruposDocumentos();
    void LigaFinanceiro();
    void LigaContabil();
    void AbreFinanceiro();
    void LigaConsultaSefaz();
    void LigaFechamento();
    void LigaBaixaDivergencias();
    void LigaConferencia();
    void TravaPeloWorkflow(bool Trava);
    // Gives back what the workflow lock disabled.
    void DestravaWorkflow();
    void CriaAbasItensImpostos();
    void SaiDoParceiro(bool PeloCNPJ);
    void EntraNaDica(QLineEdit* Dica, QWidget* Campo);
    // The dates and "Valor Produtos" under linked occurrence bulletins.
    bool PossuiBoletins() const;
    void DataSobBoletim(platform::ui::DBDateEdit* Data, const QString& Nome);
    // "Adiciona", "Modifica" and "Exclui" of the titles payable.
    void HabilitaBotoesTitulos(bool Habilita);
    // Leaving products or expenses: the total, the new amount, the items' taxes.
    void SaiDoValor(const char* Coluna, platform::Decimal& Novo);
    // A value picked in a lookup goes into its column and the field's exit runs.
    void AplicaEscolha(const QVariant& Escolha, const char* Coluna, const std::function<void()>& Saida);
    // Focuses the first of the fields that can take the focus; false when none can.
    bool FocaPrimeiro(std::initializer_list<QWidget*> Campos);
    // Where the typing starts when the window opens.
    void FocoInicial(bool Nova);
    // The invoice number of a foreign entity ('E') is free text; any other
    // follows the company's document-number mask.
    void AplicaMascaraNumero(const QString& TipoEntidade);
    // Captions and columns of the commitment by the configured chart of accounts.
    void ExibePlanoContas();

    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Novo> ui_;
    platform::db::Query* cabecalho_ = nullptr;
    bool parceiroCliente_ = false;
    bool auditaNumero_ = false;
    // The category field was left with the keyboard (Tab, Enter), not by a click elsewhere.
    bool categoriaDeixadaPeloTeclado_ = false;
    bool chaveAcessoHabilitada_ = true;
    std::vector<QPointer<QWidget>> travadosPeloWorkflow_;
};

extern TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo;
