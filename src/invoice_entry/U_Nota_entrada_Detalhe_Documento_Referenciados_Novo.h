#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid5.h"
#include "src/invoice_entry/DocumentosRelacionadosNotaEntrada.h"

#include <functional>
#include <memory>

class QComboBox;
class QTabWidget;
class QToolButton;

namespace Ui {
class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
}

namespace platform::ui {
class DBEdit;
}

// "Detalhes Documentos Relacionados": one referenced document of an incoming
// invoice, entered on the tab of its kind. The row rules run when the row is
// posted (the tab installs them); this dialog fills the row from what is
// typed and answers what the rules ask of it.
class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5,
                                                               public korva::nota_entrada::DialogoDocumento {
    Q_OBJECT

public:
    explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(QObject* owner = nullptr);
    ~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() override;

    // Binds the controls to the tab's list and reads the invoice from its header.
    void Vincula(platform::db::DataSource& ds_DocumentosRelacionados, platform::db::DataSet& Cabecalho);

    void B_NovoClick() override;
    void B_GravaClick() override;
    // Clears what the row got from the tab left (runs whenever the tab changes).
    void limparCampos();

    // --- DialogoDocumento ---------------------------------------------------------
    korva::nota_entrada::AbaDocumento AbaAtiva() const override;
    QString NumeroNota() const override;
    QString Romaneio() const override;
    QString CTe() const override;
    QDateTime DataEmissao() const override;
    void FechaAposRomaneio() override { fechaAposGravar_ = true; }

    QTabWidget* pc_Notas = nullptr;
    QWidget* ts_nota_entrada = nullptr;
    QWidget* ts_nota_saida = nullptr;
    QWidget* TabNFP = nullptr;
    QWidget* TabNP = nullptr;
    QWidget* TabCTe = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;
    platform::ui::DBEdit* edt_fornecedor_cliente_ne = nullptr;
    platform::ui::DBEdit* edt_numero_nota_ne = nullptr;
    platform::ui::DBEdit* DBEditValorRateio = nullptr;
    platform::ui::DBEdit* edt_romaneio_ns = nullptr;
    platform::ui::DBEdit* edt_numero_nota_ns = nullptr;
    platform::ui::DBEdit* edtforn = nullptr;
    platform::ui::DBEdit* EDTnfp = nullptr;
    platform::ui::DBEdit* edtRecebimento = nullptr;
    platform::ui::DBEdit* DBEdit10ChaveAcesso = nullptr;
    platform::ui::DBEdit* DBEdit2 = nullptr;
    platform::ui::DBEdit* DBEdit3 = nullptr;
    platform::ui::DBEdit* edt_data_emissao_np = nullptr;
    platform::ui::DBEdit* edtNumeroCTe = nullptr;

protected:
    void FormShow() override;

private:
    platform::db::Field* Campo(const char* nome) const;
    QString TipoDaNota() const;
    bool Editando() const;
    void MostraSo(QWidget* aba);
    void SaiDoCNPJEntrada();
    void SaiDoNumeroEntrada();
    void SaiDoRomaneio();
    void SaiDoNumeroSaida(bool DaPesquisa = false);
    void SaiDaNotaProdutor();
    void SaiDoFornecedorGado();
    void SaiDoCTe();
    void AplicaModelo();
    void SaiDoPecuarista();
    void SaiDaPropriedade();
    void SaiDoRecebimento();
    void LigaPesquisas();
    // The common lookup: the chosen value goes to Edit's field and AoSair runs;
    // nothing chosen empties the field.
    void b_pesquisaClick(platform::ui::DBEdit* Edit, const korva::nota_entrada::busca_documento::Pesquisa& Pesquisa,
                         const std::function<void()>& AoSair);
    // Saves the row; false when a refusal after a whole romaneio closed the
    // dialog and discarded the row.
    bool GravaLinha();

    std::unique_ptr<Ui::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo> ui_;
    platform::db::DataSet* cabecalho_ = nullptr;
    QVariant result;
    QString cgc_anterior, seq_anterior, rom_anterior, cte_anterior;
    QVariant vPecuaristaOld;
    bool montando_ = false;
    bool fechaAposGravar_ = false;
};
