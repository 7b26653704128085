#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/payables/ChavePix.h"
#include "src/payables/CodigoBarraBoleto.h"
#include "src/payables/LeitorCodigoBarra.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QFocusEvent;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TF_Titulo_Pagar_Detalhe;

namespace korva::titulo_pagar {
struct TelaModalidade;
struct TelaModalidadeBanco;
struct PaginaFormaLancamento;
}  // namespace korva::titulo_pagar

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Modalidade;
}

namespace platform::ui {
class DBComboBox;
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// One payment modality row of a title: the paying bank's tab with its launch
// forms, payee data, bar-code entries and PIX key. It edits the current row
// of the detail window's Q_Titulo_Modalidade, is created and released with
// that window and shown modally for an add or a change.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe& Detalhe, QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // Banrisul's PIX rules, then the base save.
    void Grava() override;
    void B_GravaClick() override;

    // Shows only the paying bank's tab (Bradesco by its layout), fills the
    // database lists of banks 41, 422, 637 and 756, then configures.
    void MostraTabBanco();
    // Derives the screen state of the row's modality.
    void ConfiguraModalidade();
    void CarregaListasModalidade();
    // Banco do Brasil: the launch form's code and defaults.
    void SetaModalidadeBB();
    // Opens the serial reader with the workstation's settings (none: closed,
    // without a message).
    void ConfiguraLeitor();
    void B_LeitorClick();
    void ComDataPacketLeitorPacket(const QString& texto);
    // Cuts the paying bank's boleto text into the row by the layout of
    // ID_TIPO_CODBAR; a short text is refused and nothing changes.
    void SetarCodBarraBoleto();
    // Rebuilds the field grid of the paying bank's boleto page from the
    // layout of ID_TIPO_CODBAR and the row's current values.
    void CarregaCamposCodigoBarra();
    // Writes the grid's values back into the row: the current grid row, or
    // every one; only while the row is being inserted or edited.
    void SetaValorCampoBoleto(bool todosCampos);
    // The field grid of a paying bank's boleto page; null without one.
    QTableWidget* GradeDoBanco(int banco) const;
    // The exits of the boleto and bill entries; false: refused (shown).
    bool SaidaCodigoBarraBoleto(QLineEdit* edit);
    void GuardaBoletoDigitado();
    bool SaidaCodigoBarraConta(QLineEdit* edit);
    // The paying bank was typed: its name and layout, then its tab.
    void DBEdit2Exit();

    // The lookups: paying bank ("Pesquisa Banco"), the registry ("Cadastrar
    // Bancos") and the supplier refresh ("&Atualizar Fornecedor").
    void SpeedButton6Click();
    void cadBancoClick();
    void B_AtualizaCadFornClick();
    // The payee bank of a boleto page left or chosen: its name, then the
    // bank's default bar-code layout when the bank changed.
    void SaidaBancoFornecedorBoleto(const QString& pagina);
    // The payee bank of an account-credit page left or chosen.
    void SaidaBancoFornecedorCredito(const QString& pagina);
    // A clear button of a bar-code entry or of a bill's digitable line, by its name.
    void LimpaCodigoBarra(const QString& botao);
    // The old Bradesco DDA page's payee bank left: its name, and the
    // other-bank panel only for a bank other than 237.
    void DBEdit115Exit();
    // The old Bradesco DOC page's balance time left: the DOC/TED kind kept.
    void VarezuDBDateTimeEdit4Exit();
    // The HSBC account-credit page's INSS code left.
    void DBEdit11Exit();
    // The Citibank branch left: its name beside it.
    void dbeFilialCitiBankExit();
    // The Unibanco tax page's GPS lookups: the payment code and its document type.
    void psqCodPagGPSUnbClick();
    void psqTipoDocUnbClick();
    void psqFilialCitiBankClick();

    // The bank tab a paying bank shows; empty for a bank without one.
    QString TabDoBanco(int banco) const;
    // The boleto and bill bar-code edits of a paying bank.
    QLineEdit* EditCodigoBarra(int banco) const;
    QLineEdit* EditCodigoBarraConta(int banco) const;
    // The payee-bank edit a boleto tab needs before its text; nullptr: none.
    QWidget* BancoFornecedorDoBoleto(int banco) const;
    // The payee-bank lookups of the account-credit pages.
    QList<QWidget*> BotoesBancoDoCredito() const;
    void TravaVencimentoConta(int banco, bool vencimentoLido);

    // The bill entry's edits by what is typed: the bar code ("B") or the
    // four blocks of the line ("L").
    void HabilitaCamposCodigoBarra(bool porLinhaDigitavel);
    // Leaving block `indice` (0-3) of a bank's bill line; false: refused.
    bool SaidaBlocoLinhaDigitavel(int banco, int indice);
    // Leaving the older Bradesco DOC purpose group; true: TIPO_CONTA changed.
    bool VarezuRadioGroup3Exit();
    // Leaving the older Bradesco DDA page's account type: an empty document
    // type becomes "01" and takes the focus; true: it did.
    bool cxDBRadioGroup10Exit();
    void SaidaTipoCodigoBarra(const char* rotulo, bool mostraErro, const char* bancoFornecedor = nullptr);
    void SaidaCodigoInss();
    // The type edit's exit of the boleto page whose payee-bank edit is named.
    void SaidaTipoCodigoBarraDoBanco(const QString& bancoFornecedor);
    // A control's own visibility flag as the configuration left it.
    bool VisivelMarcado(const QString& controle) const;

    QString leiaute_pagfor;
    QString V_ModalidadePagamento;
    qint64 NovoCodBanco = 0;

    QTabWidget* PageControl1 = nullptr;
    platform::ui::DBEdit* DBEdit2 = nullptr;
    QToolButton* B_AtualizaCadForn = nullptr;
    QToolButton* B_Leitor = nullptr;
    korva::titulo_pagar::LeitorCodigoBarra ComPortLeitor;
    platform::db::Query Q_ModalidadePagFor;

protected:
    void FormShow() override;

private:
    platform::db::Query& Linha() const;
    platform::db::Query& Titulo() const;
    bool LinhaNova() const;
    bool Editando() const;
    int BancoPagador() const;
    bool BradescoCnab240() const;
    QTabWidget* PaginasDoBanco(int banco) const;
    // `somenteEla`: the other sub-pages' tabs are hidden.
    void MostraPagina(int banco, const QString& pagina, const QString& titulo = {}, bool somenteEla = false);
    void MostraPaginaDaModalidade();
    // The option groups, panels and vehicle-tax pages built apart, put in their pages.
    void MontaGruposEPaineis();
    void VinculaCampos();
    void LigaFormasLancamento();
    void LigaEntradasCodigoBarra();
    void CriaGradesBoleto();
    void GravaLinhaDaGrade(const QTableWidget& grade, int linha);
    void SaidaEntradaCodigoBarra(QLineEdit* edit, QFocusEvent& saida);
    korva::titulo_pagar::LeiauteBoleto LeiauteDoBanco(int banco) const;
    void EscolheFormaLancamento(int banco, int posicao);
    void LigaEditoresPix();
    void PreencheContaDoFornecedor();
    void LimpaContaDePix();
    void ColocaEmLeitura(bool somenteLeitura);
    void LigaRegrasDaLinha();
    // The rules of the title's rows before one is posted; a refusal aborts.
    void ConfereLinhaAntesDeGravar();
    void FocaControleDaRecusa(korva::titulo_pagar::RecusaModalidade::Foco foco);
    void AtualizaSaldoModalidades();
    void GuardaValorCarteira(const std::optional<platform::Decimal>& valorCarteira);
    // The key check of the PIX page; a refusal aborts.
    void ConfereChavePix();
    // The title list runs for a goods return.
    bool ModoDevolucao() const;
    void MostraLedsLeitor(bool conectado);
    QString ColunaDoFornecedor(const QString& coluna) const;
    // The lookup rows of the boleto and account-credit pages.
    void LigaConsultas();
    void AtualizaContaFornecedor();
    // The payee bank proposed, the paying bank's name and layout; a bank
    // without electronic payment is refused and hides every tab.
    void LeBancoPagadorDaLinha(const QVariant& banco);
    // The bank lookup on behalf of an edit of CODIGO_BANCO_FORNECEDOR.
    bool EscolheBancoFornecedor(QWidget* edit);
    // The INSS code lookup on behalf of `edit`; true: a code was stored.
    bool EscolheCodigoInss(QWidget* edit);
    // A lookup over a fixed list whose chosen value goes to `coluna` as text.
    void EscolheDaLista(QWidget* edit, const QString& sql, int campo, const QString& coluna);
    void LigaConsultasFixas();

    void LigaEscolhasBanco();
    void CarregaListasPagamento();
    // The clearing-house group of a database-list bank; null for the others.
    QWidget* CamaraDoBanco(int banco) const;
    // The older Bradesco and HSBC tabs: the launch form's sub-page and the
    // states of its controls.
    void MostraPaginaAntiga(int banco, const korva::titulo_pagar::PaginaFormaLancamento& pagina);
    void AplicaTela(const korva::titulo_pagar::TelaModalidade& tela);
    void AplicaTelaDoBanco(int banco, const korva::titulo_pagar::TelaModalidadeBanco& tela);
    void LigaBlocosLinhaDigitavel();
    void LigaLeiautesCodigoBarra();
    void LigaGruposOpcoes();
    void LigaTiposCodigoBarra();
    void LigaCodigosInss();
    void MudaFgts();
    // Banrisul's PIX panel, key type, key and account type, open or closed together.
    void HabilitaPixBanrisul(bool habilitado);
    void PesquisaTipoCodigoBarra(const char* edit, const char* bancoFornecedor, const char* rotulo, bool mostraErro);

    TF_Titulo_Pagar_Detalhe& detalhe_;
    std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Modalidade> ui_;
    platform::db::UpdateSQL Upd_Titulo_Modalidade;
    bool carregandoGrade_ = false;
    bool pediuBancoFornecedor_ = false;  // the last boleto exit sent the focus to the payee bank
    bool aplicandoTela_ = false;
    // Visibility flags set by the configuration, also of controls the layout lacks.
    QHash<QString, bool> marcados_;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;
