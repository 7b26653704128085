#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/receivables/ContaCorrenteTitulo.h"
#include "src/receivables/RegrasCamposTituloReceber.h"
#include "src/receivables/RegrasTituloReceber.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QFrame;
class QTemporaryDir;
class QLabel;
class QTabWidget;
class QToolButton;
class TF_GerarParcelasContasReceber;
class QWidget;
class PaginaComentarios;
class PaginaHistorico;
class PaginaNegociacao;
class PaginaConversao;
class PaginaBoleto;
class PaginaComissao;
class ComissaoAgentesTitulo;
class HistCancelamentoBaixaTitulo;
class PaginaObservacoes;
class PaginaSerasa;
class PaginaLucrosPerdas;
class TF_Titulo_Receber_Novo;
class PaginaInstrucoesTitulo;

namespace Ui {
class TF_Titulo_Receber_Novo_Detalhe;
}

namespace platform::ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
}  // namespace platform::ui

// "Detalhes do Título a Receber": one title receivable, the current row of
// the list's Q_Titulo_Receber, created, changed or sent for approval. The
// list creates it with itself; the header fields check each value when
// left, and the save posts the row (the list's rules run) and applies it in
// one transaction.
class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2, public korva::titulo_receber::DetalheTitulo {
    Q_OBJECT

public:
    explicit TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& Lista, QObject* owner = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    void B_GravaClick() override;
    void B_NovoClick() override;
    void B_SairClick() override;
    void B_EnviarAprovacaoClick();
    void b_parcelaClick();

    // Field exits and entries.
    void SaidaCliente();
    void SaidaCedente();
    void SaidaAgente();
    void SaidaEmitente();
    void SaidaEmpenho();
    void SaidaObjetoCusto();
    void EntradaBanco();
    void SaidaBanco();
    void SaidaEmpresa();
    void SaidaEmpresaLocal() override;
    void SaidaEspecie();
    void SaidaEspecieCobranca();
    void AplicaEspecieCobranca(const QVariant& especie);
    void SaidaValor();
    void SaidaIndice();
    void SaidaDesconto();
    void EntradaDesconto();
    void AtualizaDataDesconto();
    // True when an instruction of the title governs the field of that letter
    // ("T" discount, "L" local company).
    bool CampoLiberadoPorInstrucao(const QString& campo) const;
    // Discount and local company locked while an instruction governs them.
    void AplicaCamposDaInstrucao();
    void TravaDescontoPorInstrucao();
    void TravaEmpresaLocalPorInstrucao();
    // The first control that can take the focus, in the window's order.
    void FocaPrimeiroCampo();
    // The index's rate today on the server; 1 when it has none.
    platform::Decimal CotacaoIndice(const QVariant& indice) const;
    QString CifraIndice(const QVariant& indice) const;
    void MostraCifrasMoedaNacional();
    // The gain-or-loss index chosen: the stored title's open value at its rate
    // on the due date (its edit stands on the "Lucros e Perdas" page).
    void SaidaIndiceLucroPerda();
    void SaidaNumeroConta();
    void OrigemAlterada();
    void VarezuDBDateTimeEdit2Exit();

    // The account lookup of the title's bank: the chosen row's column, or Null.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    // The lookup of a coded field by its button's name; the chosen value runs the field's exit.
    void PesquisaCampo(const char* botao);
    void LimpaContaCorrente();
    void HabilitaEnvioAprovacao();
    // The stored title read again into the list's row, which then holds no
    // pending change (after a dialog changed the title in the database).
    void AtualizaTituloReceber();
    void RecarregaTituloReceber(bool ignorado) { (void)ignorado; AtualizaTituloReceber(); }
    void HabilitaCamposTitulo(bool Habilita);
    // On every page change: the entered page read again, the instruction locks re-applied.
    void PageControl1Change();
    // Guard of the boleto operations: the title's NF-e must be authorised.
    void VerificaSituacaoNota(double chave);

    // Page "Boleto": view, send, issue, substitute or complement the title's
    // boleto; page "Serasa/PEFIN": the credit-bureau item's boleto.
    void btnVisualizaBoletoClick();
    void btnEnviaClick();
    void btnNovoBoletoClick();
    void btnSubstituirBoletoClick();
    void btnComplementarClick();
    void btnVisualizaBoletoSerasaClick();
    // The boleto issue window ("Impressão Boleto") for one title, shown
    // modally: answers whether a new boleto was made.
    std::function<bool(QObject& dono, qint64 titulo, bool habilitaValorDocumento)> EmissaoBoleto;

    // What the list's rules ask of the window.
    bool Mostrando() const override;
    void DesabilitaOrigens(const QStringList& origens) override;
    int PlanoContasUnificado() const override { return plano_contas_unificado; }
    // The ledger account's cost-object rule applied to the title and its controls.
    korva::titulo_receber::ContaContabil VerificaContaContabil(const QString& codigoEmpenho) override;
    void CorSituacaoAprovacao();
    void ValidaContaCorrente() override;
    void MostraPainelCorrespondente(bool mostra) override;
    void TravaDataEmissao() override;
    void TravaEmpresa() override;
    void LembraBancoConta(const QVariant& banco, const QVariant& conta) override;

    // The title of a return is being made (returns wizard): saved in the
    // window's own transaction, closed without the question.
    bool titulo_devolucao = false;
    // Set by the list for a batch boleto run: no focus handling at the opening.
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    // In a batch run: the boleto issue window was already shown once.
    bool vMostrouTelaImpressaoBoleto = false;
    // In a batch run: a title failed the bank's configuration check (the divergence report is due).
    bool vErroHomologacao = false;
    int plano_contas_unificado = 0;
    korva::titulo_receber::EstadoConta Conta;
    platform::Decimal mora, multa;
    QVariant OldCodBanco, NewCodBanco;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;

    platform::db::DataSource& DS_Titulo_Receber;
    // The "Instruções" page.
    PaginaInstrucoesTitulo* PaginaInstrucoes = nullptr;

    QToolButton* b_parcela = nullptr;
    QToolButton* B_EnviarAprovacao = nullptr;
    platform::ui::DBRadioGroup* VarezuDBRadioGroup1 = nullptr;
    platform::ui::DBDateEdit* VarezuDBDateTimeEdit1 = nullptr;
    platform::ui::DBDateEdit* VarezuDBDateTimeEdit2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QFrame* Panel8 = nullptr;
    QFrame* PanelAprovacao = nullptr;
    QLabel* lbValorCNPJ = nullptr;
    QLabel* lbEmpenho = nullptr;
    std::unique_ptr<PaginaComentarios> paginaComentarios;
    std::unique_ptr<PaginaHistorico> paginaHistorico;
    std::unique_ptr<PaginaNegociacao> paginaNegociacao;
    std::unique_ptr<PaginaConversao> paginaConversao;
    std::unique_ptr<PaginaBoleto> paginaBoleto;
    std::unique_ptr<PaginaComissao> paginaComissao;
    ComissaoAgentesTitulo* comissaoAgentes = nullptr;
    HistCancelamentoBaixaTitulo* histCancelamentoBaixa = nullptr;
    std::unique_ptr<PaginaObservacoes> paginaObservacoes;
    PaginaSerasa* paginaSerasa = nullptr;
    PaginaLucrosPerdas* paginaLucrosPerdas = nullptr;

    // The edit of a field (by its column), nullptr when the window has none.
    platform::ui::DBEdit* Edit(const char* coluna) const;
    QWidget* Controle(korva::titulo_receber::CampoTitulo campo) const;

protected:
    void MostraDocumentoOrigem();
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    qint64 ChaveTitulo() const;
    bool TemBoletoGerado();
    void AbreBoletoNovo(bool substituto);
    void EmiteBoletosDoLote();
    QString PastaBoletosEnviados();
    std::unique_ptr<QTemporaryDir> pastaEnvio_;
    // Made on the first use, owned by this window.
    TF_GerarParcelasContasReceber* parcelas_ = nullptr;
    platform::db::Query& Titulo() const;
    bool Editado() const;
    void VinculaCampos();
    void LigaSaidas();
    void AplicaPerfil(const korva::titulo_receber::Perfil& perfil);
    void Escreve(QWidget* controle, bool escreve);
    void VerificaEntidade(const QVariant& codigo, const char* tabela, const char* chave, const QString& mensagem);
    void ItensOrigem();
    korva::titulo_receber::SituacaoTitulo Situacao() const;

    TF_Titulo_Receber_Novo& lista_;
    std::unique_ptr<Ui::TF_Titulo_Receber_Novo_Detalhe> ui_;
    std::map<QString, platform::ui::DBEdit*> edits_;
};

extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;
