#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/receivables/ItensPedidoDevolucao.h"
#include "src/receivables/PedidoDevolucao.h"

#include <QString>

#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class OrigemDetalhesDevolucao;
namespace platform::ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
}  // namespace platform::ui

// The return in progress as the order typing window reads it (kept by the
// goods-return window).
class ContextoDevolucaoPedido {
public:
    virtual ~ContextoDevolucaoPedido() = default;
    virtual qint64 IdDevolucaoPedido() const = 0;
    // The return kind is "Refaturamento".
    virtual bool Refaturamento() const = 0;
    virtual std::vector<korva::devolucao::ItemDevolvido> ItensDevolvidos() const = 0;
    // The unit type of the current returned item (for a composition).
    virtual QString TipoUnidadeItemAtual() const = 0;
    virtual QVariant Transportadora() const = 0;
    virtual QString PlacaVeiculo() const = 0;
    virtual QString NumeroLacre() const = 0;
};

// "Digitação Pedido": the order a return of goods produces, its header typed
// against the agent's and customer's registers and its items brought from
// the return and priced against the order's price table.
//
// Opening a new order (the wizard's "&Gerar Pedido"):
//   LimpaClausulaIn(0); pedido.Abre(0);
//   TF_DevolucaoDigitacaoPedido janela(pedido, contexto, owner);
//   janela.NovoRegistro(pedido.Q_Pedido);   // modal; delete the window afterwards
// Read only: pedido.Abre(chave); HabilitaControles(&janela, false);
//   janela.B_Sair->setEnabled(true); janela.AlteraRegistro(pedido.Q_Pedido).
class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2, public korva::devolucao::JanelaPedido {
    Q_OBJECT

public:
    TF_DevolucaoDigitacaoPedido(korva::devolucao::TPedidoDevolucao& pedido, ContextoDevolucaoPedido& contexto,
                                QObject* owner = nullptr);
    ~TF_DevolucaoDigitacaoPedido() override;

    // JanelaPedido
    QString FiltroDigitacaoPedido() const override { return vFiltro_digitacao_pedido; }
    int EspeciePagamentoCliente() const override { return especie_pagamento_cliente; }
    bool TabelaPrecoHabilitada() const override;
    int VisualizarPedidos() const override;
    void FocaEquipeVenda() override;

    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int especie_pagamento_cliente = 0;
    bool vRepresentanteDigitando = false;
    QString vTipoRepresentante;
    bool efetivado = false;
    bool Historico_Pedido = false;
    int sequencial_linha = 0;
    // The title the "&Devolução" button shows (history mode).
    OrigemDetalhesDevolucao* tituloHistorico = nullptr;

    // Exit checks and lookups of the header.
    void DBEdit2Exit();
    void DBEdit1Exit();
    void DBEdit4Exit();
    void dbEquipeVendaExit();
    void DBEdit7Exit();
    void DBEdit9Exit();
    void DBEdit3Exit();
    void DBEdit5Exit();
    void DBEdit6Exit();
    void DBEdit11Exit();
    void CheckBox1Click();
    void Visualiza_Descontos();
    void AbreCreditoCliente();
    void Q_ClienteAfterOpen();

    // Items.
    void b_adicionaClick();
    void b_ComposicaoClick();
    void SpeedButton4Click();
    void B_DevolucaoClick();

    void B_NovoClick() override;
    void B_GravaClick() override;

    korva::devolucao::TPedidoDevolucao& Pedido;
    ContextoDevolucaoPedido& Contexto;
    korva::devolucao::TItensPedidoDevolucao Itens;
    platform::db::Query Q_VerificaPermissao;
    platform::db::Query Q_Cliente;
    platform::db::Query Q_Credito_Cliente;
    platform::db::Query Q_Peso;

    QToolButton* B_Devolucao = nullptr;
    platform::ui::DBEdit *DBEdit2 = nullptr, *DBEdit1 = nullptr, *DBEdit4 = nullptr, *dbEquipeVenda = nullptr,
                         *DBEdit7 = nullptr, *DBEdit9 = nullptr, *DBEdit3 = nullptr, *DBEdit5 = nullptr,
                         *DBEdit6 = nullptr, *DBEdit11 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *b_representante = nullptr, *b_Cliente = nullptr, *b_EquipeVenda = nullptr,
                *SpeedButton2 = nullptr, *b_secao = nullptr, *B_Categoria = nullptr, *B_TabelaPreco = nullptr,
                *B_CondicaoPagamento = nullptr, *B_EspeciePagamento = nullptr, *SpeedButton4 = nullptr;
    QFrame *pnlEquipeVenda = nullptr, *pnlRegiaoVenda = nullptr, *pnlSecaoComercial = nullptr;
    QFrame *gbDescontoPromocional = nullptr, *gbDescontoEspecial = nullptr, *gbDescontoFinanceiro = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    platform::ui::DBDateEdit* dtDataEntrega = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsDescontos = nullptr;
    QPushButton *b_adiciona = nullptr, *b_Composicao = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QPlainTextEdit* mmObsRomaneio = nullptr;
    QLabel *lblSituacao = nullptr, *lblLimiteCredito = nullptr, *lblLimiteDebito = nullptr,
           *lblPedidosPendentes = nullptr, *lblSaldo = nullptr, *lblValorTotal = nullptr, *lblPesoTotal = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    platform::db::Field* Campo(const char* nome) const;
    QVariant Valor(const char* nome) const;
    bool Preenchido(const char* nome) const;
    bool Alterado() const;
    void Trava(QWidget* campo, QToolButton* botao, bool travado);
    QVariant Pesquisa(const QString& sql, const QList<QPair<QString, QVariant>>& parametros, int resultado,
                      int campoPadrao, int operadorPadrao);
    void Escolhe(platform::ui::DBEdit* edit, const char* campo, const QVariant& valor, void (TF_DevolucaoDigitacaoPedido::*saida)());
    void AbreItens();
    // After an item is written: the grid reopened on that item, in edit.
    void ReabreNoItem(qint64 item);
    void FocaQuantidade();
    void MostraEquipeOuRegiao();
};
