/*
 * Collects a date, a history code and a species for undoing one payment and posts the reversal in
 * its own transaction. Carrega must succeed before the form is shown, because it stores the keys
 * and the amount that B_OKClick later puts into the request. The field exits check a value as the
 * clerk leaves it, and B_OKClick runs them again before the history and date rules, so the checks
 * do not depend on the focus having moved. The Recusa functions supply the refusal texts, and an
 * empty string from them means accepted.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Estornar.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/payments/BotoesOcupados.h"
#include "src/payments/RegrasEstornoPagamento.h"
#include "src/payments/SQLEstornoPagamento.h"
#include "src/records/payables/EstornoPagamento.h"

#include "ui_U_Pagamento_Titulo_Novo_Estornar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

using namespace platform::ui;
using namespace korva::pagamento;

namespace {

void Erro(const QString& texto) { MessageDlg(texto, mtError, {mbOK}); }
void Aviso(const QString& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// Reads one history row; nullopt means the code is not registered. The optional pointers are
// filled only when given and only when the row exists, so a caller's variables keep their values
// on failure.
std::optional<HistoricoEstorno> LeHistorico(qint64 codigo, QString* descricao = nullptr, QString* especie = nullptr,
                                            int* permiteAlterar = nullptr)
{
    auto q = korva::sql::Abre(SQLHistoricoEstorno(), {{"codigo", codigo}});
    if (q->IsEmpty())
        return std::nullopt;
    HistoricoEstorno h;
    h.tipo = q->FieldByName(QStringLiteral("TIPO"))->AsString();
    h.gerarMovimentoBancario = q->FieldByName(QStringLiteral("GERAR_MOVIMENTO_BANCARIO"))->AsInteger();
    h.transferencia = q->FieldByName(QStringLiteral("TRANSFERENCIA"))->AsInteger();
    h.transferenciaAutomatica = q->FieldByName(QStringLiteral("TRANSFERENCIA_AUTOMATICA"))->AsInteger();
    h.geraMovimentoContrapartida = q->FieldByName(QStringLiteral("GERA_MOVIMENTO_CONTRAPARTIDA"))->AsInteger();
    h.geraCreditoIndefinido = q->FieldByName(QStringLiteral("GERA_CREDITO_INDEFINIDO"))->AsInteger();
    if (descricao)
        *descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    if (especie)
        *especie = q->FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString();
    if (permiteAlterar)
        *permiteAlterar = q->FieldByName(QStringLiteral("PERMITE_ALTERAR_ESPECIE"))->AsInteger();
    return h;
}

// A disabled widget cannot take the focus, so the request is dropped; EdtEspecie is disabled when
// the history fixes the species.
void Foca(QWidget* w)
{
    if (w->isEnabled())
        w->setFocus();
}

}  // namespace

TF_Pagamento_Titulo_Novo_Estornar::TF_Pagamento_Titulo_Novo_Estornar(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Estornar>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Estornar"));
    SetCaption(QStringLiteral("Estornar Pagamento"));
    MontaCorpo(*this, *ui_);
    cxDateEdit1 = ui_->cxDateEdit1;
    NumEdit1 = ui_->NumEdit1;
    b_historico = ui_->b_historico;
    lbhistorico = ui_->lbhistorico;
    EdtEspecie = ui_->EdtEspecie;
    B_Especie = ui_->B_Especie;
    DBText1 = ui_->DBText1;
    DBText2 = ui_->DBText2;
    DBText3 = ui_->DBText3;
    // A history code is whole, and the value is cast to qint64 where it is read.
    NumEdit1->SetDecimals(0);
    // The date starts empty: the clerk gives the reversal's own.
    cxDateEdit1->SetDate(QDate());
    On(EdtEspecie, &QLineEdit::textEdited, [this](const QString& texto) {
        // setText moves the cursor to the end, which would disturb typing in the middle of the
        // text. It does not emit textEdited, so the handler does not call itself.
        const int cursor = EdtEspecie->cursorPosition();
        EdtEspecie->setText(texto.toUpper());
        EdtEspecie->setCursorPosition(cursor);
    });
    NumEdit1->OnExit = [this] { RunGuarded(NumEdit1, [this] { NumEdit1Exit(); }); };
    OnEvent(EdtEspecie, QEvent::FocusOut, [this](QEvent&) {
        EdtEspecieExit();
        return false;
    });
    korva::LigaF3(NumEdit1, b_historico);
    On(b_historico, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo_Estornar::b_historicoClick);
    On(B_Especie, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo_Estornar::B_EspecieClick);
}

TF_Pagamento_Titulo_Novo_Estornar::~TF_Pagamento_Titulo_Novo_Estornar() = default;

bool TF_Pagamento_Titulo_Novo_Estornar::Carrega(qint64 movimento, qint64 idPagamentoTitulo)
{
    auto q = korva::sql::Abre(SQLPagamentoEstorno(), {{"movimento", movimento}, {"id_pagamento_titulo", idPagamentoTitulo}});
    if (q->IsEmpty())
        return false;
    // Stored only after the row was found, so a failed load leaves the form's keys as they were.
    movimento_ = movimento;
    idPagamentoTitulo_ = idPagamentoTitulo;
    titulo_ = q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt();
    valorLiquido_ = q->FieldByName(QStringLiteral("VALOR_LIQUIDO"))->AsDecimal();
    DBText1->setText(q->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString());
    DBText2->setText(QString::number(titulo_));
    DBText3->setText(korva::FormatFloat(QStringLiteral(",0.00"), valorLiquido_));
    return true;
}

bool TF_Pagamento_Titulo_Novo_Estornar::NumEdit1Exit()
{
    const qint64 codigo = qint64(NumEdit1->Value());
    // An empty field may be left without a message; label and species then stay unchanged, and
    // B_OKClick still puts the code through ValidaHistoricoEstorno.
    if (codigo == 0)
        return true;
    QString descricao, especie;
    int permiteAlterar = 0;
    if (!LeHistorico(codigo, &descricao, &especie, &permiteAlterar)) {
        Erro(QStringLiteral("Histórico não cadastrado !"));
        Foca(NumEdit1);
        return false;
    }
    lbhistorico->setText(descricao);
    EdtEspecie->setText(especie);
    // Only the value 1 opens the species to the clerk; otherwise the field and its search button
    // are off and the field takes the window colour.
    const bool altera = permiteAlterar == 1;
    EdtEspecie->setEnabled(altera);
    B_Especie->setEnabled(altera);
    QPalette cor = EdtEspecie->palette();
    cor.setColor(QPalette::Base, palette().color(altera ? QPalette::Base : QPalette::Window));
    EdtEspecie->setPalette(cor);
    return true;
}

bool TF_Pagamento_Titulo_Novo_Estornar::EdtEspecieExit()
{
    const QString especie = EdtEspecie->text();
    if (especie.isEmpty())
        return true;
    // An invalid and a null variant both go to the rule as nullopt, so a species without a known
    // type is judged there and not here.
    const QVariant tipo = korva::sql::Valor(SQLTipoEspecieMovimento(), {{"especie", especie}});
    const QString recusa =
        RecusaEspecieEstorno(especie, tipo.isValid() && !tipo.isNull() ? std::optional<QString>(tipo.toString()) : std::nullopt);
    if (!recusa.isEmpty()) {
        Aviso(recusa);
        Foca(EdtEspecie);
        return false;
    }
    return true;
}

void TF_Pagamento_Titulo_Novo_Estornar::b_historicoClick()
{
    NumEdit1->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(SQLPesquisaHistoricoEstorno(), 2, 1, 1, pgWordSearch);
    // Closing the search without a choice keeps the current code.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    NumEdit1->SetValue(escolhido.toDouble());
    // Called directly so that the description and species follow the chosen code at once, without
    // waiting for the field to lose focus.
    NumEdit1Exit();
}

void TF_Pagamento_Titulo_Novo_Estornar::B_EspecieClick()
{
    EdtEspecie->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(SQLPesquisaEspecieEstorno(), 1, 1, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    EdtEspecie->setText(escolhido.toString());
    // Runs the type rule at once on the picked species.
    EdtEspecieExit();
}

bool TF_Pagamento_Titulo_Novo_Estornar::PagamentoPorCheque(qint64 movimento)
{
    return korva::sql::Existe(SQLPagamentoPorCheque(), {{"movimento", movimento}});
}

// Static, with no access to the fields: it rereads the history by code, shows the refusal and
// leaves the focus alone.
bool TF_Pagamento_Titulo_Novo_Estornar::ValidaHistoricoEstorno(qint64 codigo)
{
    const QString recusa = RecusaHistoricoEstorno(LeHistorico(codigo));
    if (recusa.isEmpty())
        return true;
    Erro(recusa);
    return false;
}

void TF_Pagamento_Titulo_Novo_Estornar::B_OKClick()
{
    // Off while the reversal posts: a second press would reverse it again.
    const korva::pagamento::BotoesOcupados ocupados(estornando_, {B_OK, B_Cancela});
    if (ocupados.Recusado())
        return;
    // Short-circuits: with a refused history the species is not checked, so the clerk sees one
    // message at a time.
    if (!NumEdit1Exit() || !EdtEspecieExit())
        return;
    if (!ValidaHistoricoEstorno(qint64(NumEdit1->Value())))
        return;
    // Mended: the server never gets an empty reversal date.
    if (const QString recusa = RecusaDataEstorno(cxDateEdit1->Date()); !recusa.isEmpty()) {
        Erro(recusa);
        Foca(cxDateEdit1);
        return;
    }
    // The question depends on whether the movement was paid by cheque, since that reversal reaches
    // every title the cheque paid.
    if (MessageDlg(PerguntaEstorno(PagamentoPorCheque(movimento_)), mtConfirmation, {mbYes, mbNo}) == mrYes) {
        korva::registros::pagar::PedidoEstorno pedido;
        pedido.movimento = movimento_;
        pedido.titulo = titulo_;
        pedido.valor = valorLiquido_;
        pedido.data = cxDateEdit1->Date();
        pedido.historico = qint64(NumEdit1->Value());
        pedido.idPagamentoTitulo = idPagamentoTitulo_;
        pedido.especie = EdtEspecie->text();
        // Mended: a failed call rolls back (the guard) instead of committing;
        // its error reaches the error dialog and the dialog stays open.
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::pagar::EstornaPagamento(transacao, pedido);
        transacao.Commit();
    }
    // Reached after Yes and after No alike, so No also ends in mrOk although nothing was posted.
    // An exception from the posting leaves before this line.
    SetModalResult(mrOk);
}

void TF_Pagamento_Titulo_Novo_Estornar::B_CancelaClick() { SetModalResult(mrCancel); }

bool EstornaPagamentoTitulo(qint64 movimento, qint64 idPagamentoTitulo)
{
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Estornar> dialogo(
        CreateForm<TF_Pagamento_Titulo_Novo_Estornar>(nullptr));
    // Loading before ShowModal lets a payment that has left the movement end as an exception, with
    // no empty form on screen.
    if (!dialogo->Carrega(movimento, idPagamentoTitulo))
        throw platform::Exception(
            QStringLiteral("O pagamento %1 não pertence mais ao movimento %2.").arg(idPagamentoTitulo).arg(movimento));
    return dialogo->ShowModal() == mrOk;
}
