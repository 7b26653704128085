/*
 * Runs the tab of payments already made: a list of payments, the titles of the current payment
 * and, for some rows, the cheques used. Executing the search opens Q_Cheque, and a move to another
 * row goes through Q_ChequeAfterScroll, which reloads the detail and then sets the buttons. The
 * actions work from LinhaAtual, a copy of the row; cancelling, reversing and exchanging then run
 * the search again and refresh the parent window. Reversal, cheque exchange, offset detail and
 * justification are reached through replaceable function members that the constructor fills.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/payments/BotoesOcupados.h"
#include "src/payments/ModificacaoPagamento.h"
#include "src/payments/SQLTitulosPagos.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Estornar.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"
#include "src/records/payables/PagamentosEfetuados.h"

#include "ui_U_Pagamento_Titulo_Novo_Pagos.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace korva::pagamento;
using platform::Decimal;
using platform::ui::GridFooter;
using platform::ui::On;

namespace {

void Erro(const QString& texto) { platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK}); }

// Clear makes the call replace the columns instead of adding to them. The columns are read-only,
// so the grids do not edit their queries.
void Colunas(platform::ui::DBGrid* grade, std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    auto& c = grade->Columns();
    c.Clear();
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = c.Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        coluna->SetReadOnly(true);
    }
}

// Uses FindField, so a field that the query does not return is skipped and not treated as an
// error.
void Formata(platform::db::Query& q, std::initializer_list<const char*> campos)
{
    for (const char* campo : campos)
        if (auto* f = q.FindField(QLatin1String(campo)))
            f->DisplayFormat = QStringLiteral(",0.00");
}

// Reads a key as 0 when the field is absent or null, so callers cannot tell those two cases from a
// stored 0.
qint64 Chave(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? 0 : f->AsLargeInt();
}

// Trims the text and gives an empty string for an absent or null field, which lets codes be
// compared directly, as AplicaBotoes does with CHE.
QString Texto(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? QString() : f->AsString().trimmed();
}

}  // namespace

AbaTitulosPagos::AbaTitulosPagos(TF_Pagamento_Titulo_Novo& janela, QWidget* parent)
    : QWidget(parent), janela_(janela), ui_(std::make_unique<Ui::AbaTitulosPagos>())
{
    ui_->setupUi(this);
    AbreEstorno = [](const LinhaPagamento& l, const TituloPago& t) {
        return EstornaPagamentoTitulo(l.movimento, t.idPagamentoTitulo);
    };
    AbreTrocaCheque = [](const LinhaPagamento& l) { return TrocaChequeDoMovimento(l.movimento); };
    AbreDetalheLiquidacao = MostraDetalheLiquidacao;
    // The leading :: selects the free function; inside this class the bare name means the member
    // being assigned.
    JustificaCancelamentoCheque = [](platform::db::Transaction& t, const LinhaPagamento& l) {
        return ::JustificaCancelamentoCheque(t, l.movimento);
    };
    auto& u = *ui_;
    dDataInicial = u.dDataInicial, dDataFinal = u.dDataFinal, b_ExecutaTit = u.b_ExecutaTit;
    cxGridMovimento = u.cxGridMovimento, SpeedButton2 = u.SpeedButton2, b_trocar = u.b_trocar;
    b_DetalheLiquidacao = u.b_DetalheLiquidacao, DBText3 = u.DBText3, DBText4 = u.DBText4;
    cxGridDetalhe = u.cxGridDetalhe, b_modifica = u.b_modifica, SpeedButton4 = u.SpeedButton4;
    b_estornar = u.b_estornar, Pn_Cheques = u.Pn_Cheques, View_Cheques = u.View_Cheques;
    for (QToolButton* b : {SpeedButton2, b_trocar, b_modifica, SpeedButton4})
        b->setEnabled(false);
    Pn_Cheques->setVisible(false);

    for (platform::db::Query* q : {&Q_Cheque, &Q_Titulo, &Q_Pagamento_Fatura, &Q_ChequeMovimento, &Q_Modifica})
        q->SetDatabase(&Data_Base());
    // Edited in its cache only; the gateway writes what may change.
    Q_Modifica.SetCachedUpdates(true);
    Q_Cheque.Name = QStringLiteral("Q_Cheque");
    Q_Cheque.SQL().SetText(SQLCheque(false));
    Q_Titulo.SQL().SetText(SQLTitulo());
    Q_Pagamento_Fatura.SQL().SetText(SQLPagamentoFatura());
    Q_ChequeMovimento.SQL().SetText(SQLChequeMovimento());
    // Needs both keys, because one movement can pay several titles. The column valor_pago is
    // renamed valor_liquido.
    Q_Modifica.SQL().SetText(QStringLiteral(
        "SELECT /*PRG# 3755*/ p.sequencial_movimento_bancario, p.sequencial_titulo_pagar, p.valor_bruto, p.valor_pago "
        "valor_liquido, p.valor_acrescimo, p.valor_desconto, p.conta_acrescimo1, p.conta_acrescimo2, p.conta_desconto1, "
        "p.conta_desconto2, p.observacao, t.numero_titulo FROM korva_fin.pagamento_titulo p JOIN korva_fin.titulo_pagar t "
        "ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar WHERE p.sequencial_movimento_bancario = "
        "CAST(:movimento AS numeric) AND p.sequencial_titulo_pagar = CAST(:titulo AS numeric)"));
    Q_Cheque.AfterOpen = [this](platform::db::DataSet&) {
        Formata(Q_Cheque, {"VALOR"});
        // "Valor Total" and "Quantidade" of the whole list, summed here once.
        Decimal total;
        // A null amount adds nothing but its row still counts: 100.00, null and 50.50 give a total
        // of 150.50 and a quantity of 3. Rows are read by number from 1, so the loop itself does
        // not step the current row.
        const auto* valor = Q_Cheque.FieldByName("VALOR");
        const int linhas = Q_Cheque.RecordCount();
        for (int i = 1; i <= linhas; ++i) {
            const QVariant v = Q_Cheque.RecordValue(i, *valor);
            if (!v.isNull())
                total += Decimal::Parse(v.toString());
        }
        // An empty list blanks both labels instead of showing zeros.
        DBText3->setText(linhas > 0 ? korva::FormatFloat(QStringLiteral(",0.00"), total) : QString());
        DBText4->setText(linhas > 0 ? QString::number(linhas) : QString());
    };
    // While controls are disabled the detail is left alone; b_ExecutaTitClick relies on this and
    // loads it itself after the open.
    Q_Cheque.AfterScroll = [this](platform::db::DataSet&) {
        if (!Q_Cheque.ControlsDisabled())
            Q_ChequeAfterScroll();
    };
    // The cheques belong to a row of this list, so they go when it closes.
    Q_Cheque.AfterClose = [this](platform::db::DataSet&) {
        Q_ChequeMovimento.Close();
        Pn_Cheques->setVisible(false);
    };
    Q_Titulo.AfterOpen = [this](platform::db::DataSet&) {
        Formata(Q_Titulo, {"VALOR_LIQUIDO", "VALOR_BRUTO", "ACRESCIMO", "DESCONTO"});
    };
    Q_Pagamento_Fatura.AfterOpen = [this](platform::db::DataSet&) {
        Formata(Q_Pagamento_Fatura, {"VALOR_LIQUIDO", "VALOR_BRUTO", "ACRESCIMO", "DESCONTO"});
    };
    Q_ChequeMovimento.AfterOpen = [this](platform::db::DataSet&) { Formata(Q_ChequeMovimento, {"VALOR", "VALOR_LIQUIDO"}); };

    cxGridMovimento->SetDataSource(&DSQ_Cheque);
    Colunas(cxGridMovimento, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", "Chave"}, {"DATA", "Data"}, {"CODIGO_ESPECIE", "Espécie"},
                              {"DOCUMENTO", "Documento"}, {"DESCRICAO_BAIXA", "Tipo Baixa"}, {"NOMINAL", "Nominal"},
                              {"HISTORICO_BANCARIO", "Histórico Bancário"}, {"CONTA_CORRENTE", "Conta Corrente"},
                              {"CIFRA", "Moeda"}, {"VALOR", "Valor"}, {"SITUACAO", "Situação"}});
    cxGridDetalhe->SetDataSource(&DSQ_Titulo);
    Colunas(cxGridDetalhe, {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Título"},
                            {"DESCRICAO", "Razão Social Fornecedor"}, {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMO", "Acréscimo"},
                            {"DESCONTO", "Desconto"}, {"VALOR_LIQUIDO", "Líquido"}});
    View_Cheques->SetDataSource(&DS_ChequeMovimento);
    Colunas(View_Cheques, {{"CODIGO_BANCO", "Banco"}, {"CODIGO_AGENCIA", "Agência"}, {"CONTA", "Conta"},
                           {"NUMERO_CHEQUE", "Cheque"}, {"DATA_VENCIMENTO", "Vencimento"},
                           {"RAZAO_SOCIAL_CLIENTE", "Cliente"}, {"VALOR", "Valor"}, {"VALOR_LIQUIDO", "Valor Liquído"}});
    for (const char* campo : {"VALOR", "VALOR_LIQUIDO"})
        View_Cheques->Footer().SetAggregate(QLatin1String(campo), GridFooter::Aggregate::Sum, QStringLiteral("#,###,###,##0.00"));
    View_Cheques->Footer().SetAggregate(QStringLiteral("NUMERO_CHEQUE"), GridFooter::Aggregate::Count);

    On(b_ExecutaTit, &QToolButton::clicked, this, &AbaTitulosPagos::b_ExecutaTitClick);
    On(SpeedButton2, &QToolButton::clicked, this, &AbaTitulosPagos::SpeedButton2Click);
    On(SpeedButton4, &QToolButton::clicked, this, &AbaTitulosPagos::SpeedButton4Click);
    On(b_modifica, &QToolButton::clicked, this, &AbaTitulosPagos::b_modificaClick);
    On(b_estornar, &QToolButton::clicked, this, &AbaTitulosPagos::b_estornarClick);
    On(b_trocar, &QToolButton::clicked, this, &AbaTitulosPagos::b_trocarClick);
    On(b_DetalheLiquidacao, &QToolButton::clicked, this, &AbaTitulosPagos::b_DetalheLiquidacaoClick);
    // Double-clicking a title is a shortcut for b_modifica and follows the enabled state that
    // AplicaBotoes gave the button.
    On(cxGridDetalhe, &QAbstractItemView::doubleClicked, [this] {
        if (b_modifica->isEnabled())
            b_modifica->click();
    });
}

AbaTitulosPagos::~AbaTitulosPagos() = default;

void AbaTitulosPagos::SetComChave(bool comChave)
{
    // An unchanged mode keeps the open list; a changed one closes it, and the rows come back with
    // the next b_ExecutaTitClick, which also fills the parameters.
    if (comChave == comChave_)
        return;
    comChave_ = comChave;
    Q_Cheque.Close();
    Q_Cheque.SQL().SetText(SQLCheque(comChave));
}

// Copies the current row into a plain value, so a handler can close and reopen Q_Cheque and still
// use what it read. Callers must handle nullopt, which stands for a closed or empty list.
std::optional<LinhaPagamento> AbaTitulosPagos::LinhaAtual() const
{
    if (!Q_Cheque.Active() || Q_Cheque.IsEmpty())
        return std::nullopt;
    const auto& q = Q_Cheque;
    LinhaPagamento l;
    l.movimento = Chave(q, "SEQUENCIAL_MOVIMENTO_BANCARIO");
    l.contaCorrente = Chave(q, "SEQUENCIAL_CONTA_CORRENTE");
    l.data = q.FieldByName("DATA")->AsDateTime().date();
    l.especie = Texto(q, "CODIGO_ESPECIE");
    if (const auto* tipo = q.FieldByName("CODIGO_TIPO_BAIXA"); !tipo->IsNull())
        l.codigoTipoBaixa = tipo->AsLargeInt();
    l.tipo = Texto(q, "TIPO");
    l.documento = Texto(q, "DOCUMENTO");
    l.nominal = Texto(q, "NOMINAL");
    l.situacao = Texto(q, "SITUACAO");
    l.valor = q.FieldByName("VALOR")->IsNull() ? Decimal(0) : q.FieldByName("VALOR")->AsDecimal();
    l.titulo = Chave(q, "SEQUENCIAL_TITULO_PAGAR");
    l.idPagamentoFatura = Chave(q, "ID_PAGAMENTO_FATURA");
    l.origem = Texto(q, "ORIGEM_LANCAMENTO");
    return l;
}

void AbaTitulosPagos::b_ExecutaTitClick()
{
    Q_Cheque.Close();
    Q_Cheque.ParamByName(QStringLiteral("data_inicial"))->SetValue(dDataInicial->Date());
    Q_Cheque.ParamByName(QStringLiteral("data_final"))->SetValue(dDataFinal->Date());
    Q_Cheque.ParamByName(QStringLiteral("empresa"))->SetAsInteger(janela_.EmpresaFiltro());
    Q_Cheque.ParamByName(QStringLiteral("local"))->SetAsInteger(janela_.EmpresaLocal());
    Q_Cheque.ParamByName(QStringLiteral("utiliza_empresa_local_cc"))
        ->SetAsInteger(janela_.V_UtilizaEmpresaLocalConformeContaCorrente);
    // A scroll event during Open would otherwise load details midway; with controls off, the
    // AfterScroll hook does nothing.
    Q_Cheque.DisableControls();
    Q_Cheque.Open();
    Q_Cheque.EnableControls();
    // With no row Q_ChequeAfterScroll leaves the detail queries untouched, so the titles of the
    // previous search have to be closed here.
    if (Q_Cheque.IsEmpty()) {
        Q_Titulo.Close();
        Q_Pagamento_Fatura.Close();
    }
    Q_ChequeAfterScroll();
}

// Loads the detail of the current row. Bank rows find their titles by movement and other rows by
// id_pagamento_fatura and tipo; without a row it only updates the buttons.
void AbaTitulosPagos::Q_ChequeAfterScroll()
{
    const auto linha = LinhaAtual();
    if (linha) {
        const QString usuario = korva::RetornaUsuario().trimmed().toUpper();
        if (linha->Bancario()) {
            // Closing the other detail first keeps at most one of the two open, which
            // TitulosDetalhe uses to pick its source.
            Q_Pagamento_Fatura.Close();
            Q_Titulo.Close();
            Q_Titulo.ParamByName(QStringLiteral("movimento"))->SetAsInteger(linha->movimento);
            Q_Titulo.ParamByName(QStringLiteral("usuario"))->SetValue(usuario);
            Q_Titulo.Open();
            // One grid serves both details, so its source has to follow the query just opened.
            cxGridDetalhe->SetDataSource(&DSQ_Titulo);
        } else {
            Q_Titulo.Close();
            Q_Pagamento_Fatura.Close();
            Q_Pagamento_Fatura.ParamByName(QStringLiteral("id_pagamento_fatura"))->SetAsInteger(linha->idPagamentoFatura);
            Q_Pagamento_Fatura.ParamByName(QStringLiteral("tipo"))->SetValue(linha->tipo);
            Q_Pagamento_Fatura.ParamByName(QStringLiteral("usuario"))->SetValue(usuario);
            Q_Pagamento_Fatura.Open();
            cxGridDetalhe->SetDataSource(&DS_Pagamento_Fatura);
        }
        // Closed for every row, then reopened just for Transacao rows, so the previous row's
        // cheques do not remain.
        Q_ChequeMovimento.Close();
        if (linha->Transacao()) {
            Q_ChequeMovimento.ParamByName(QStringLiteral("id_pagamento_fatura"))->SetAsInteger(linha->idPagamentoFatura);
            Q_ChequeMovimento.Open();
        }
    }
    AplicaBotoes();
}

// Gives the row and the clerk's rights to BotoesDaLinha and copies its answer to the widgets, so
// the choice of buttons is decided there.
void AbaTitulosPagos::AplicaBotoes()
{
    const auto linha = LinhaAtual();
    // Evaluated from left to right: without a row nothing is read, and PermissaoTipoBaixa is asked
    // for species CHE only. A row of another species gets false.
    const bool permitido = linha && linha->especie == QLatin1String("CHE") && PermissaoTipoBaixa(linha->codigoTipoBaixa);
    const BotoesTitulosPagos b = BotoesDaLinha(linha ? &*linha : nullptr, janela_.permite_cancelar, permitido);
    SpeedButton2->setEnabled(b.cancelarMovimento);
    b_modifica->setEnabled(b.modifica);
    SpeedButton4->setEnabled(b.cancelarTitulo);
    b_estornar->setEnabled(b.estornar);
    b_trocar->setEnabled(b.trocar);
    b_DetalheLiquidacao->setVisible(b.detalheVisivel);
    b_DetalheLiquidacao->setEnabled(b.detalheVisivel);
    Pn_Cheques->setVisible(b.painelCheques);
}

// Collects the title keys of the whole detail, not just the selected one, in record order. With
// both details closed the result is empty.
std::vector<qint64> AbaTitulosPagos::TitulosDetalhe()
{
    std::vector<qint64> titulos;
    platform::db::Query& detalhe = Q_Titulo.Active() ? Q_Titulo : Q_Pagamento_Fatura;
    if (!detalhe.Active())
        return titulos;
    const auto* campo = detalhe.FieldByName("SEQUENCIAL_TITULO_PAGAR");
    for (int i = 1; i <= detalhe.RecordCount(); ++i)
        titulos.push_back(detalhe.RecordValue(i, *campo).toLongLong());
    return titulos;
}

// Bundles row, titles, right and user at the moment of the press. Without a current row linha
// stays default, so the callers test LinhaAtual beforehand.
PedidoCancelamento AbaTitulosPagos::Pedido()
{
    PedidoCancelamento p;
    if (const auto linha = LinhaAtual())
        p.linha = *linha;
    p.titulosDetalhe = TitulosDetalhe();
    p.permiteCancelar = janela_.permite_cancelar;
    p.usuario = korva::RetornaUsuario().trimmed().toUpper();
    return p;
}

void AbaTitulosPagos::Reexecuta()
{
    b_ExecutaTitClick();
    janela_.Reativa_Sql();
}

// Returns true only if the cancellation went through. A missing row or a refused press returns at
// once; otherwise the lists are refreshed, even when nothing was cancelled.
bool AbaTitulosPagos::CancelaLinhaAtual()
{
    if (!LinhaAtual())
        return false;
    bool cancelou = false;
    {
        // Both cancel buttons stay off until the cancellation has ended.
        const BotoesOcupados ocupados(cancelando_, {SpeedButton2, SpeedButton4});
        // cancelando_ is shared with SpeedButton4Click, so one kind of cancellation also keeps out
        // the other.
        if (ocupados.Recusado())
            return false;
        ServicosCancelamento servicos;
        servicos.justificaCheque = JustificaCancelamentoCheque;
        cancelou = CancelamentoPagamento(servicos).CancelaLinha(Pedido());
    }
    if (!cancelou && cxGridMovimento->isVisible() && cxGridMovimento->isEnabled())
        cxGridMovimento->setFocus();
    // Runs after the block above has ended the guard, so AplicaBotoes has the last word on the
    // buttons for the new current row.
    Reexecuta();
    return cancelou;
}

void AbaTitulosPagos::SpeedButton2Click() { CancelaLinhaAtual(); }

// Cancels one title of the payment, the selected one, where SpeedButton2Click cancels the whole
// row. It needs Q_Titulo open, so rows that are not bank payments stop at the first test.
void AbaTitulosPagos::SpeedButton4Click()
{
    const auto linha = LinhaAtual();
    if (!linha || !Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    const qint64 titulo = Q_Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt();
    bool cancelou = false;
    {
        const BotoesOcupados ocupados(cancelando_, {SpeedButton2, SpeedButton4});
        if (ocupados.Recusado())
            return;
        ServicosCancelamento servicos;
        servicos.justificaCheque = JustificaCancelamentoCheque;
        cancelou = CancelamentoPagamento(servicos).CancelaTitulo(Pedido(), titulo);
    }
    const qint64 movimento = linha->movimento;
    b_ExecutaTitClick();
    // Looks for the same movement after the new search. If movement 500 is still listed, its
    // remaining titles are shown; if it is gone, the first row is taken. When nothing was
    // cancelled, the position given by the search stays.
    if (cancelou && !Q_Cheque.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), movimento)) {
        Q_Cheque.First();
        Q_ChequeAfterScroll();
    } else if (cancelou) {
        Q_ChequeAfterScroll();
    }
    janela_.Reativa_Sql();
}

// Changes the accounts and the note of the selected title's payment. The two refusal checks come
// first and hold for both ways of editing, the parent window's detail and the AbreModificacao
// hook.
void AbaTitulosPagos::b_modificaClick()
{
    const auto linha = LinhaAtual();
    if (!linha || !linha->Bancario() || !Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    const qint64 titulo = Q_Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt();
    // The detail title: the row of a bank payment carries none.
    if (BaixaPorConversao(titulo)) {
        Erro(QString::fromUtf8(kBaixaConversao));
        return;
    }
    if (RetencaoNoTitulo(titulo)) {
        platform::ui::MessageDlg(QString::fromUtf8(kRetencaoParcial), platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    // Without a dialog of its own the per-title detail edits the row.
    if (!AbreModificacao) {
        // EAbort ends quietly and is caught ahead of the general handler, which shows its
        // exception as an error.
        try {
            ModificaNoDetalhe(janela_, linha->movimento, titulo);
        } catch (const platform::EAbort&) {
        } catch (const std::exception& e) {
            Erro(QString::fromUtf8(e.what()));
        }
        return;
    }
    Q_Modifica.Close();
    Q_Modifica.ParamByName(QStringLiteral("movimento"))->SetAsInteger(linha->movimento);
    Q_Modifica.ParamByName(QStringLiteral("titulo"))->SetAsInteger(titulo);
    Q_Modifica.Open();
    // A payment that is no longer there, or a dialog that returns false, ends here with nothing
    // written.
    if (Q_Modifica.IsEmpty() || !AbreModificacao(Q_Modifica))
        return;
    // Keeps a null account apart from 0, unlike Chave: nullopt means that the column is null.
    auto chave = [this](const char* campo) -> std::optional<qint64> {
        const auto* f = Q_Modifica.FieldByName(QLatin1String(campo));
        return f->IsNull() ? std::nullopt : std::optional<qint64>(f->AsLargeInt());
    };
    korva::registros::pagar::ContasPagamento contas;
    contas.acrescimo1 = chave("CONTA_ACRESCIMO1");
    contas.acrescimo2 = chave("CONTA_ACRESCIMO2");
    contas.desconto1 = chave("CONTA_DESCONTO1");
    contas.desconto2 = chave("CONTA_DESCONTO2");
    contas.observacao = Q_Modifica.FieldByName("OBSERVACAO")->AsString();
    // Comes after the values were copied, since it discards the edits held in the cache. Just the
    // four accounts and the note go on to the gateway; an amount altered in the dialog is dropped.
    Q_Modifica.CancelUpdates();
    try {
        // Leaving the try without Commit undoes the change. The transaction is already destroyed
        // when the handler opens its message, so it is not held while the clerk reads.
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::pagar::ModificaContasPagamento(transacao, linha->movimento, titulo, contas);
        transacao.Commit();
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
    }
}

void AbaTitulosPagos::b_estornarClick()
{
    const auto linha = LinhaAtual();
    if (!linha || !Q_Titulo.Active() || Q_Titulo.IsEmpty() || !AbreEstorno)
        return;
    // Mended: the right is checked at the press too.
    if (janela_.permite_cancelar != 1) {
        Erro(QString::fromUtf8(kSemPermissaoCancelar));
        return;
    }
    TituloPago t;
    t.titulo = Q_Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt();
    t.idPagamentoTitulo = Q_Titulo.FieldByName("ID_PAGAMENTO_TITULO")->AsLargeInt();
    t.numeroTitulo = Q_Titulo.FieldByName("NUMERO_TITULO")->AsString();
    t.valorLiquido = Q_Titulo.FieldByName("VALOR_LIQUIDO")->AsDecimal();
    // With the default hook, true means that the dialog closed with OK, which includes answering
    // No, so the refresh can run without a reversal.
    if (AbreEstorno(*linha, t))
        Reexecuta();
}

void AbaTitulosPagos::b_trocarClick()
{
    const auto linha = LinhaAtual();
    if (!linha)
        return;
    // Asked by movement key at the press, before the dialog opens, so a reconciled movement does
    // not reach the exchange.
    if (MovimentoConciliado(linha->movimento)) {
        Erro(QString::fromUtf8(kTrocaConciliado));
        return;
    }
    if (AbreTrocaCheque && AbreTrocaCheque(*linha))
        Reexecuta();
}

void AbaTitulosPagos::b_DetalheLiquidacaoClick()
{
    const auto linha = LinhaAtual();
    // Passes the row's ID_PAGAMENTO_FATURA, which LinhaAtual gives as 0 when it is null. No
    // refresh follows, as the detail only displays.
    if (linha && AbreDetalheLiquidacao)
        AbreDetalheLiquidacao(linha->idPagamentoFatura);
}
