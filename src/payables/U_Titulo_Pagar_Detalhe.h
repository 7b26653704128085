#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/payables/EstadoControlesTitulo.h"
#include "src/payables/RegrasCustoTitulo.h"
#include "src/payables/RegrasTitulo.h"

#include <QString>

#include <functional>
#include <memory>

class QTabWidget;
class QToolButton;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Modalidade;
class TF_Titulo_Pagar;

namespace Ui {
class TF_Titulo_Pagar_Detalhe;
}

namespace platform::ui {
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
}  // namespace platform::ui

// One title payable, created, changed or only viewed: the current row of the
// list's Q_TituloPagar with, in tabs, what hangs on the title. The list
// creates it with itself and releases it with itself. The save posts the
// title (the list's checks run), applies and commits it in one transaction.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2,
                                public korva::titulo_pagar::DetalheTitulo,
                                private korva::titulo_pagar::ControlesTitulo {
    Q_OBJECT

public:
    TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& Lista, QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe() override;

    void B_GravaClick() override;
    // The base's save; a save that fails after its cost rows were rebuilt
    // shows the stored rows again, as they were before the attempt.
    void Grava() override;
    // "&Novo": the title's distribution checked and the title saved, then a
    // new row with the fields a new title may take enabled.
    void B_NovoClick() override;
    // Stores the title without a transaction of its own (goods-return mode):
    // post, apply, commit the cache, back to edit; on an error back to edit.
    void Gravar(platform::db::Query& Titulo);
    // VALOR_ATUALIZADO from the database and VALOR_LIQUIDO of the row.
    void Calcula_Valor_Liquido();
    platform::Decimal CalculaValorLiquidoTitulo() const;
    void AtivaDesativaControle();
    void HabilitaParcelas(bool Habilita);
    // Re-reads the stored title into the row, leaving no pending change.
    void RecarregaTitulo();
    // Whether the user may add (0), change (1) or delete (2) cost rows of
    // the title; a refusal shows its message.
    bool PermiteAlterarDistribuicao(int Acao);
    // The origin group's events.
    void RG_OrigemEnter();
    void RG_OrigemClick();
    void RG_OrigemExit();
    // The advance totals of the title (Q_Total), after the list's change.
    void ReabreTotalAdiantamento();
    // Refuses, by aborting after its message, a title whose stored cost
    // distribution does not add up to its value.
    void Verifica_Rateio();
    // A title of an incoming invoice gets its distribution rebuilt from the
    // invoice's (pkg_nota_entrada_custo.gera_custo_titulo_pagar).
    void GeraCustoTituloPagar() override;
    // "G&erar Parcelas": the instalment dialog, then the last title made.
    void b_parcelaClick();
    // The gross amount settled outside the payment modalities, read apart
    // from the history the grid and the print show.
    platform::Decimal TotalBaixasSemModalidade();
    // The panels under the payment history: captions and rows by currency,
    // the quotation and foreign panels only for a foreign title.
    void PaineisPorMoeda();
    // "Im&prime": the payment history in the preview.
    void b_imprimeClick();
    // The kind of the current occurrence was chosen: the user's right on it,
    // its description and the complement it starts with.
    void OcorrenciaEscolhida();
    // Deletes the current occurrence after the rights and the guards.
    void ExcluiOcorrencia();
    // Stores the current attachment row with the file chosen for it (none:
    // the stored file stays).
    void GravaAnexo(const QString& arquivoAnexado);
    // Writes the current attachment's file out and opens it; returns its path.
    QString AbreAnexo(const std::function<bool(const QString&)>& abre);

    // The cost tab's commands: a new row, the current row changed or deleted.
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    // The totals of the stored distribution into the cost tab's labels;
    // returns them as shown ("Distribuído", "A Distribuir").
    std::pair<QString, QString> ReabreTotalCusto();
    // "Aplicar": the distribution rebuilt from the apportionment table typed.
    void btnAplicaTabelaClick();
    // The apportionment table's id: its description shown on leaving the
    // edit; the lookup (or F3) puts a chosen id there.
    void edtTabelaRateioExit();
    void btnTabelaRateioClick();
    korva::titulo_pagar::TituloDoCusto TituloDoCustoAtual() const;
    // The list was opened by the goods-return assistant.
    bool EmDevolucao() const;

    // "Ocorrências": a new occurrence through its window (the title stored first).
    void b_add_ocorrenciaClick();
    // "Anexos": a new, the current changed or deleted attachment.
    void b_add_anexoClick();
    void b_mod_anexoClick();
    void b_del_anexoClick();
    // "Nota Entrada": the invoice's files and its titles.
    void btnAnexosNotaClick();
    void btnVencimentosClick();
    // "Modalidade Pagamento": a new modality row, the current one changed or
    // deleted in the modality window (the title stored first when it is new).
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // Created at first use, released with this window.
    TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    // Created at the first "G&erar Parcelas", released with this window.
    TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;
    // The account facts last read for a cost row.
    korva::titulo_pagar::FatosConta fatosConta;

    bool AtivaOuDesativa = false;
    bool v_nota_entrada_fechado = false;
    bool nao_gravou = false;
    bool altera_distribuicao = false;
    int gerou_parcela = 0;
    int oldOrigem = -1;
    QString sql_baixa;
    int plano_contas_unificado = 0;

    platform::db::DataSource DS_Titulo;
    platform::db::Query Q_Cotacao;
    platform::db::Query Q_ValorAtualizado;
    platform::db::Query Q_Custo_Titulo_Pagar;
    platform::db::Query Q_Titulo_Modalidade;
    platform::db::Query Q_Total_Modalidade;
    platform::db::Query Q_Baixa;
    platform::db::Query Q_HistoricoOcorrencia;
    platform::db::Query Q_TituloPagarAnexos;
    platform::db::Query Q_NotaEntrada;
    platform::db::Query Q_TipoBaixa;
    platform::db::Query Q_Total;
    platform::db::Query Q_TitulosAdiantamento;
    platform::db::Query Q_HistoricoCancelamentoPagFor;
    platform::db::Query Q_HistoricoCancelamento;
    platform::db::Query Q_Conversao;
    platform::db::Query Q_ConversaoOrigem;
    platform::db::Query Q_ConversaoDestino;
    platform::db::DataSource DS_Custo{&Q_Custo_Titulo_Pagar};
    platform::db::DataSource DS_Modalidade{&Q_Titulo_Modalidade};
    platform::db::DataSource DS_Baixa{&Q_Baixa};
    platform::db::DataSource DS_Ocorrencia{&Q_HistoricoOcorrencia};
    platform::db::DataSource DS_Anexos{&Q_TituloPagarAnexos};
    platform::db::DataSource DS_NotaEntrada{&Q_NotaEntrada};
    platform::db::DataSource DS_Total{&Q_Total};
    platform::db::DataSource DS_TipoBaixa{&Q_TipoBaixa};
    platform::db::DataSource DS_CancelamentoPagFor{&Q_HistoricoCancelamentoPagFor};
    platform::db::DataSource DS_ConversaoOrigem{&Q_ConversaoOrigem};
    platform::db::DataSource DS_ConversaoDestino{&Q_ConversaoDestino};
    platform::db::DataSource DS_TitulosAdiantamento{&Q_TitulosAdiantamento};
    platform::db::DataSource DS_CancelamentoBaixa{&Q_HistoricoCancelamento};

    platform::ui::DBRadioGroup* RG_Origem = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Panel_Cabecalho = nullptr;
    platform::ui::DBEdit* DBEdit1 = nullptr;   // number
    platform::ui::DBEdit* DBEdit2 = nullptr;   // supplier
    platform::ui::DBEdit* DBEdit4 = nullptr;   // currency
    platform::ui::DBEdit* DBEdit7 = nullptr;   // value
    platform::ui::DBEdit* DBEdit8 = nullptr;   // fine
    platform::ui::DBEdit* DBEdit9 = nullptr;   // daily late charge
    platform::ui::DBEdit* DBEdit12 = nullptr;  // interest value
    platform::ui::DBEdit* DBEdit13 = nullptr;  // collection place
    platform::ui::DBEdit* DBEdit15 = nullptr;  // species
    platform::ui::DBEdit* DBEdit16 = nullptr;  // daily discount
    platform::ui::DBEdit* DBEdit20 = nullptr;  // company
    platform::ui::DBEdit* dbMultaPerc = nullptr;
    platform::ui::DBEdit* dbMoraPerc = nullptr;
    platform::ui::DBEdit* dbEdtTaxaBoleto = nullptr;
    platform::ui::DBEdit* VarezuDBCalcEdit4 = nullptr;
    platform::ui::DBComboBox* DBComboBox1 = nullptr;
    platform::ui::DBDateEdit* DBDateEdit1 = nullptr;
    platform::ui::DBDateEdit* DBDateEdit2 = nullptr;
    platform::ui::DBDateEdit* DBDateEdit3 = nullptr;
    platform::ui::DBDateEdit* DBDateEdit4 = nullptr;
    platform::ui::DBMemo* edmObservacao = nullptr;
    platform::ui::DBMemo* edmObservacaoPagEletronico = nullptr;
    QToolButton* b_parcela = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

    // What the title's rules ask of the window.
    bool TemDistribuicaoCusto() const override;
    void FocaDataDesconto() override;
    void FocaEspecie() override;
    void TravaDataEmissao() override;
    void TravaEmpresa() override;
    void AjustaOrigens(const QString& origem) override;

private:
    // The controls as the origin and state rules name them.
    void Habilita(const QString& nome, bool habilitado) override;
    void SomenteLeitura(const QString& nome, bool somenteLeitura) override;
    void Mostra(const QString& nome, bool visivel) override;
    void Colore(const QString& nome, bool branco) override;
    bool Habilitado(const QString& nome) const override;
    void HabilitaOrigem(const QString& codigo, bool habilitado) override;

    platform::db::Query& Titulo() const;
    bool Editado() const;
    korva::titulo_pagar::SituacaoTitulo Situacao() const;
    void PreparaDatasets();
    void VinculaCampos();
    void LigaSaidas();
    void AbreDatasets();
    void HabilitaCamposAoFechar();
    void PesquisaListaAposParcelas();
    bool PrazoMinimoAoFechar();
    void SaidaComFoco(QWidget* controle, const std::function<void()>& regra);
    void AbaNotaPorOrigem();
    void CarregaEmpresaLocal();
    void AplicaDevolucao();
    void ChamadaDaNota();
    void FechamentoECotacao();
    void LigaPesquisas();
    void PageControl1Change();
    // Instalments, cost-row checks (U_Titulo_Pagar_Detalhe_Complementos.cpp).
    void LigaComplementos();
    void LigaModalidades();
    void ReabreModalidades();
    void LigaMenus();
    korva::titulo_pagar::TituloDoCusto TituloDoCusto() const;
    void Q_Custo_Titulo_PagarAfterInsert();
    void Q_Custo_Titulo_PagarBeforePost();
    bool gerandoCusto_ = false;
    // The cost grid shows rows rebuilt inside a save not yet committed.
    bool custosDeGravacaoPendente_ = false;
    // Runs a save; on its failure the cost grid gets the stored rows back.
    void GravaDevolvendoCustos(const std::function<void()>& gravacao);
    platform::db::UpdateSQL Upd_Custo_Titulo_Pagar;
    platform::db::UpdateSQL Upd_HistoricoOcorrencia;
    platform::db::UpdateSQL Upd_TituloPagarAnexos;

    TF_Titulo_Pagar_Detalhe_Modalidade* modalidade_ = nullptr;
    TF_Titulo_Pagar& lista_;
    std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe> ui_;
};

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;
