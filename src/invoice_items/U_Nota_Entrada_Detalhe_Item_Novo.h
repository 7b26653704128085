#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/data/FieldDataLink.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/invoice_items/DadosNotaItem.h"
#include "src/invoice_items/api/DetalheDoItem.h"
#include "src/invoice_items/api/FormularioItemEntrada.h"
#include "src/invoice_items/RecalculoImpostoItem.h"

#include <QDateTime>
#include <QHash>

#include <memory>

class QGroupBox;
class QTabWidget;
class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
class TAbaImportacaoItem;
class TAbaPatrimonioItem;
class TAbaDistribuicaoCustoItem;
class TAbaLoteValidadeItem;
class TAbaPrevidenciaItem;
class QToolButton;
class QMoveEvent;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Item_Novo;
}

namespace platform::ui {
class DBCheckBox;
class DBEdit;
class DBMemo;
}

// "Detalhes Item Entrada": one item of an incoming invoice, edited on the
// detail's item dataset. Created once with the detail and shown modally for
// every item; the detail reaches it through FormularioItemEntrada.
class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2, public korva::itens_entrada::FormularioItemEntrada {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(korva::itens_entrada::DetalheDoItem& detalhe);
    ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

    // --- FormularioItemEntrada ---------------------------------------------
    void NovoRegistro(platform::db::Query& itens) override;
    void AlteraRegistro(platform::db::Query& itens) override;
    bool ClickAdiciona() const override { return ClickAdiciona_; }
    int ControlePatrimonial() const override;
    QString OperacaoControlePatrimonial() const override;
    int NotaComplemento() const override;
    int NotaTransferenciaIcms() const override;
    bool IntermediadorExigido() const override;
    platform::Decimal TotalLote(const QVariant& SequencialItemEntrada) override;
    void HabilitaDescontoItem(bool Habilita) override;
    void TravaMaterial(bool Trava) override;
    void MostraCodigoMaterialFornecedor(const QString& Codigo) override;
    void FocaCampo(korva::itens_entrada::CampoItem campo) override;
    void ValorUnitario() override;
    void VerificaSituacao(const QString& Icms, const QString& Ipi, const QString& PisCofins) override;
    bool ValidaSomaParcelaCIAPBem() override;
    void GerarBem() override;
    void AtualizaDadosBemPatrimonio() override;
    void ExcluirCiapItem(const QVariant& SequencialItemEntrada) override;
    void ConfigurarCampoDesconto(const QVariant& SequencialItemEntrada, const platform::Decimal& DescontoItem,
                                 const QString& GravarValor) override;
    void NaturezaOperacaoAlterada() override { DBEdit18Exit(); }
    bool ValidaCFOPEntrada(const QVariant& Natureza) override;
    bool ValidaBaseCreditoCFOP(const QVariant& BaseCredito, const QVariant& Natureza) override;
    bool ValidaTipoCreditoCFOP(const QVariant& TipoCredito, const QVariant& Natureza) override;
    bool ValidaTributacaoICMS(const QString& Situacao, const QString& CategoriaEntrada,
                              int NotaTransferenciaIcms) override;
    bool ValidaTributacaoIPI(const QString& Situacao) override;
    bool ValidaTributacaoPISCOFINS(const QString& Situacao) override;
    bool ValidaPISCOFINSPessoaFisica(const QString& Situacao, const QVariant& Fornecedor) override;

    // --- commands ------------------------------------------------------------
    void B_GravaClick() override;
    void B_SairClick() override;
    // Stores the item without closing (the asset tabs store it before their
    // work): the detail completes it, it is posted and applied (with the cost
    // rows a cleared "Aplicação Direta" leaves) in one transaction, and it goes
    // back to edit whatever happens.
    void GravaItem();
    // The save of the cost and social-security tabs: the detail completes and
    // checks the item, then the base save stores it; the CIAP check is the
    // asset tab's and does not apply here (an invoice without stock has a zero
    // unit value).
    void GravaPeloDetalhe();
    void btnVisualizaRegrasImpostosClick();
    // A lower tab works on a stored item: a new one is saved first and put
    // back in edit.
    void PageControl1Change();
    // The chosen tax tab's first field takes the focus.
    void PageControl4Change();

    // Field states.
    void UsaRegraImpostoAutomatico();
    void LimpaCamposImpostos();
    void BloqueiaCamposImpostos();
    void HabilitaIcmsDestacado(int TipoTributacao);
    void HabilitaAbaDifal();

    // Quantities and values, material entry, CFOP and PIS/COFINS codes,
    // ICMS relief and DIFAL (their handlers live in their own unit).
    void LigaValoresMaterialDifal();
    void LigaPesquisasImpostos();
    void DBEdit1Exit();
    // Material lookup: a chosen material goes through the material's exit.
    void b_fornecedorClick();
    // The warehouse typed or picked: its name, once the detail accepts it.
    void DBEdit11Exit();
    void b_almoxarifadoClick();
    // The supplier's own code finds the material (without the automatic rules).
    void Edit1Exit();
    // The storage remittance the item returns, by its number.
    void edtNotaRemessaExit();
    void btnNotaRemessaClick();
    // The code row: the remittance only on categories that record returns of remittances.
    void AjustaPaineisCodigo();
    void DBEdit12Exit();
    void ValorExit(platform::ui::DBEdit* edit);
    void DBEdit16Exit();
    void DBEdit21Exit();
    void DBEdit18Exit();
    void DBEdit51Exit();
    void Edt_AliquotaDesoneracaoExit();
    void DBEdit20Exit();
    void DBEdit38Exit();
    // The code lookups of the tax fields: a pick goes through the field's exit.
    void b_cfopClick();
    void b_STributariaClick();
    void SpeedButton11Click();
    void b_sit_pis_cofinsClick();
    void b_base_creditoClick();
    void b_tipo_creditoClick();
    void b_cst_obsicmsClick();
    void B_RubroClick();
    // The supplier's own ICMS figures printed in the books' observation.
    void LigaObservacaoLivros();
    void dbCheckImprimeObsLivrosClick();
    // Off clears the observation columns of an item being edited (unless Limpa is false).
    void HabilitaObservacaoLivros(bool Habilita, bool Limpa = true);
    void DBEditCSTOBSExit();
    // The box follows a change of the ICMS code (or "Rubro") between
    // taxation types: into type 1 it is ticked unless locked, out of it
    // its click runs.
    void AtualizaObservacaoLivrosPorCst(const QString& anterior, const QString& atual, bool alterado, bool travada);
    // The IVA tab's code: its description and the recalculation.
    void DBEditRubroExit();
    // A company that levies IVA takes the material's IVA defaults and keeps them.
    void AplicaIvaDoMaterial();
    // "Aplicação Direta": a stored item with cost rows keeps it; unticked
    // on a category without cost objects, the item's cost rows go with the
    // item's next save.
    void cbTipoAplicacaoClick();
    void ReducaoIcmsExit();
    void AliquotaIcmsExit();
    void AliquotaIpiExit();
    // The bases, rates and values of the tax tabs: a change unticks their
    // release boxes and the values that depend on them follow.
    void LigaCamposImposto();
    // The release boxes' one click handler, also run by a program: the
    // states of the value the box frees; unticked by the user, the value is
    // computed again. Ends by deciding the automatic rules again.
    void chkLiberadoICMSClick(platform::ui::DBCheckBox* caixa);
    // The box ends unticked (its column 0) and its click has run.
    void Desmarca(platform::ui::DBCheckBox* caixa);
    // "Não Considerar Desconto nos Impostos": every tax follows the box.
    void cbNaoConsideraDescontoClick();
    void AliquotaDifalExit();
    void btnCalcularDifalClick();
    void BasesPisCofinsLiminar();
    void chkLiberaBaseDifalClick();
    // On showing: the DIFAL rate from the item's rates and its box.
    void MostraDifal();
    // The invoice of the item as stored.
    korva::itens_entrada::DadosNotaItem DadosNota() const;

    // The header and category values of the recalculation, as they stand.
    korva::itens_entrada::NotaDoItem NotaAtual() const;

    korva::itens_entrada::RecalculoImpostoItem& Recalculo() { return *recalculo_; }

    // The rules viewer, created with the form.
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;

    bool vImpostoEntradaAutomatico = false;
    QVariant vDataImpostoEntradaAutomatico;

    // Controls (the layout's names).
    QWidget* Panel1 = nullptr;
    QWidget* pnlCodigo = nullptr;
    QWidget* pnlValores = nullptr;
    platform::ui::DBEdit* DBEdit1 = nullptr;      // material
    QToolButton* b_fornecedor = nullptr;
    platform::ui::DBEdit* DBEdit11 = nullptr;     // warehouse
    QToolButton* b_almoxarifado = nullptr;
    platform::ui::DBEdit* DBEdit12 = nullptr;     // purchase quantity
    platform::ui::DBEdit* DBEdit17 = nullptr;     // discount %
    platform::ui::DBEdit* DBEdit21 = nullptr;     // discount value
    platform::ui::DBEdit* DBEdit18 = nullptr;     // CFOP
    platform::ui::DBEdit* DBEdit20 = nullptr;     // ICMS CST
    platform::ui::DBEdit* DBEdit38 = nullptr;     // IPI CST
    platform::ui::DBEdit* DBEdit51 = nullptr;     // PIS/COFINS CST
    QToolButton* b_cfop = nullptr;
    QToolButton* b_STributaria = nullptr;
    QToolButton* SpeedButton11 = nullptr;         // IPI CST lookup
    QToolButton* b_sit_pis_cofins = nullptr;
    QToolButton* b_base_credito = nullptr;
    QToolButton* b_tipo_credito = nullptr;
    QToolButton* b_cst_obsicms = nullptr;
    QToolButton* B_Rubro = nullptr;
    platform::ui::DBCheckBox* dbCheckImprimeObsLivros = nullptr;
    platform::ui::DBCheckBox* cbTipoAplicacao = nullptr;
    platform::ui::DBEdit* DBEditCSTOBS = nullptr;
    platform::ui::DBEdit* DBEditRubro = nullptr;
    // The ICMS code "090" of a transfer or special category keeps the book
    // observation off.
    bool vHabilitaCheck = false;
    platform::ui::DBEdit* DBEdit58 = nullptr;     // ISS base
    platform::ui::DBEdit* edtIcmsDestacado = nullptr;
    QToolButton* btnVisualizaRegrasImpostos = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QTabWidget* PageControl4 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tbDifal = nullptr;
    QWidget* tbIva = nullptr;
    platform::ui::DBCheckBox* chkPossuiRetencao = nullptr;
    // The item's tabs of their own units.
    TAbaImportacaoItem* AbaImportacao = nullptr;
    TAbaPrevidenciaItem* AbaPrevidencia = nullptr;
    TAbaLoteValidadeItem* AbaLotes = nullptr;
    TAbaDistribuicaoCustoItem* AbaCusto = nullptr;
    TAbaPatrimonioItem* AbaPatrimonio = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;
    // A window dragged off the screen comes back to it.
    void moveEvent(QMoveEvent* event) override;

public:
    // Keeps the form on the screen, clear of the task bar.
    void AjustaForm();

protected:

private:
    QVariant Cabecalho(const char* campo) const;
    QString SituacaoNota() const;
    void AbreCategoria();
    void MostraAbasPorPais();
    void AplicaLiberacoes();
    void HabilitaPorNota();
    // The lower tabs opened on the item and shown as the invoice allows.
    void AbreAbasDoItem();
    QList<QWidget*> CamposImpostos() const;
    // The category splits item costs by cost object, or the item is of direct application.
    bool TemRateio() const;

    korva::itens_entrada::DetalheDoItem& detalhe_;
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Item_Novo> ui_;
    platform::db::DataSource DS_Item_Entrada;
    // The material's name beside its code, as the item shows it.
    platform::ui::FieldDataLink nomeMaterial_;
    platform::db::Query Q_Categoria;
    platform::db::Query Q_FormatoICMSSTRetido;
    platform::db::DataSource DS_FormatoICMSSTRetido{&Q_FormatoICMSSTRetido};
    void LigaFormatoIcmsSt();
    void LigaLiberacoes();
    // The IVA tab's base, rate and tax.
    void LigaValoresIva();
    // "by the user": the clicked box is the active control.
    bool PeloUsuario(const QWidget* caixa) const;
    bool atualizandoDestacado_ = false;
    // The tax fields the automatic rules decided for the material typed in
    // this showing (empty: the rules lock every tax field).
    QStringList camposDaRegra_;
    // The automatic rules decided again, their fields locked again.
    void ReaplicaRegraImpostoAutomatico();
    void ValorIcmsStExit();
    std::unique_ptr<korva::itens_entrada::RecalculoImpostoItem> recalculo_;
    bool ClickAdiciona_ = false;
    void AplicaRegrasMaterial();
    // The recalculation reaches the item's DIFAL and average cost.
    void ConfiguraRecalculo();
    void CalculaDesoneracao();
    void VerificaSituacaoCom(const korva::itens_entrada::AtualizacoesImposto& atualiza);
    // The edit's value on entering differs from the one it leaves with.
    bool Alterado(const QWidget* edit) const;
    QHash<const QWidget*, QString> valoresEntrada_;
    void RefazImpostos(bool alterado, bool soIcmsIpi = false);
    // Values remembered on entering their edits.
    QVariant materialAnterior_, cfopAnterior_, pisCofinsAnterior_;
    // The item's cost rows to delete with its next save.
    bool excluiCustosAoGravar_ = false;
    // Opened for a new item (it stays so after a tab stored it).
    bool novoItem_ = false;
    void ExcluiCustosPendentes();
    bool ItemTemCustos() const;
    // "Sair" with saving off discards without the question.
    bool descartando_ = false;
    // The instalment check looks at the instalments once the form was shown.
    bool validaBaseCiap = false;

    // What the detail says of the invoice, read at each showing.
    korva::itens_entrada::SituacaoDetalheItem situacaoDetalhe_;
    // The stock quantity follows the purchase quantity (else the user types it).
    bool vCalculaQtdeEstoque = true;
    void MostraEstadosDoDetalhe();
    // The price-list boxes, "Aplicação Direta", the material edit under
    // grid purchasing and the description of a stored item's material.
    void MostraMaterialDoItem();
    void MostraQuantidadeEstoque();
    bool ExigeBeneficioFiscalEmpresa() const;
    void HabilitaDesoneracaoDoItem();

public:
    // Locks quantity, unit value and goods value of an invoice with an occurrence bulletin.
    void verificaBoletimNotaEntrada();
    void HabilitaCamposDesoneracao(platform::ui::DBEdit* EditAliquota, platform::ui::DBEdit* EditValor,
                                   platform::ui::DBCheckBox* CheckLibera, double PossuiRegimeEspecial);
};
