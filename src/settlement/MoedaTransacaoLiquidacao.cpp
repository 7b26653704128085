/*
 * Carries a change of currency or rate from the edits to the stored transaction and back.
 * MoedaExit stores the titles' currencies, lets DecideMudanca judge the new code and, if it is to
 * be applied, hands a conversion to Aplica; CambioExit does the same for a rate without that
 * decision. Aplica stores and reopens the header before it runs the conversion, then reopens the
 * titles. Both datasets are the caller's and must be open, and Abre has to run first because id_
 * and the mode come from it.
 */
#include "src/settlement/MoedaTransacaoLiquidacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/records/settlement/MoedaLiquidacao.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/SQLMoedaTransacao.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace korva::liquidacao {

using platform::db::DataSetState;

MoedaTransacaoLiquidacao::MoedaTransacaoLiquidacao(platform::db::Query& cabecalho, platform::db::Query& titulos,
                                                   Campos campos)
    : cabecalho_(cabecalho), titulos_(titulos), campos_(campos)
{
}

void MoedaTransacaoLiquidacao::Abre(qint64 idTransacao, bool internacional, bool cancelamento,
                                    std::function<platform::Decimal()> tcSelecao)
{
    id_ = idTransacao;
    internacional_ = internacional;
    cancelamento_ = cancelamento;
    tcSelecao_ = std::move(tcSelecao);
    // Read from the open header, this is the baseline that MoedaExit gives DecideMudanca; after
    // that only a finished Aplica moves it.
    ultimaAplicada_ = cabecalho_.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
}

void MoedaTransacaoLiquidacao::PesquisaClick()
{
    campos_.moeda->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(moeda::sql::TextoPesquisaMoeda(internacional_));
    // The chosen value is written to CODIGO_INDICE, so the second column of the lookup has to be
    // the currency's code.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    if (cabecalho_.State() == DataSetState::Browse)
        cabecalho_.Edit();
    cabecalho_.FieldByName(QStringLiteral("CODIGO_INDICE"))->SetAsInteger(escolhido.toLongLong());
    campos_.moeda->setText(escolhido.toString());
    // QLineEdit::setText does not emit editingFinished, so the check and the conversion are
    // started by hand.
    MoedaExit();
}

void MoedaTransacaoLiquidacao::MoedaExit()
{
    const QString texto = campos_.moeda->text().trimmed();
    // The edit stands for the header's field: leaving it edits the header
    // (also after a failed apply left it posted).
    if (cabecalho_.State() == DataSetState::Browse)
        cabecalho_.Edit();
    if (cabecalho_.State() != DataSetState::Edit && cabecalho_.State() != DataSetState::Insert)
        return;
    // Only shows the box and moves the focus; ending the method is left to each caller, by return
    // for an empty text and by Abort for a refused change.
    const auto recusa = [this](const QString& mensagem, platform::ui::MsgDlgType tipo) {
        platform::ui::MessageDlg(mensagem, tipo, {platform::ui::mbOK});
        campos_.moeda->setFocus();
    };
    if (texto.isEmpty()) {
        recusa(moeda::MensagemMoedaInvalida(), platform::ui::mtWarning);
        return;
    }
    // Each title is received in its own currency; no selection window is
    // needed for it (a cancellation has none).
    std::vector<registros::MoedaDoTitulo> moedas;
    // The loop leaves the dataset on its last row. The row is restored because indiceTituloAtual
    // is read from the current title further down.
    const int atual = titulos_.RecNo();
    for (titulos_.First(); !titulos_.Eof(); titulos_.Next())
        moedas.emplace_back(titulos_.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt(),
                            titulos_.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt());
    if (atual > 0)
        titulos_.SetRecNo(atual);
    {
        // Committed before the change is decided, so the titles' currencies stay stored even when
        // the new currency is refused.
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::GravaMoedasLiquidacao(moedas);
        transacao.Commit();
    }
    cabecalho_.First();
    // Tested again after the move to the first row, since the fields below can only be written in
    // edit state.
    if (cabecalho_.State() == DataSetState::Browse)
        cabecalho_.Edit();
    auto* indice = cabecalho_.FieldByName(QStringLiteral("CODIGO_INDICE"));
    // A text that is no number gives 0, for example "abc"; DecideMudanca therefore also receives
    // the text as typed.
    indice->SetAsInteger(texto.toLongLong());
    const QDate dataBaixa = cabecalho_.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();

    moeda::ContextoMudanca c;
    c.internacional = internacional_;
    c.cancelamento = cancelamento_;
    if (!titulos_.IsEmpty())
        c.indiceTituloAtual = titulos_.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    // The selection window's rate is asked for at this moment, not when the transaction opened, so
    // a rate changed there meanwhile is the one used.
    if (!cancelamento_ && tcSelecao_)
        c.tcValorSelecao = tcSelecao_();
    c.ultimaAplicada = ultimaAplicada_;
    const auto lida = moeda::sql::LeMoeda(texto.toLongLong(), dataBaixa);
    const moeda::Mudanca m = moeda::DecideMudanca(texto, lida, c);
    if (m.recusa) {
        recusa(*m.recusa, platform::ui::mtError);
        platform::Abort();
    }
    if (!m.aplica)
        return;
    // Without a rate in the decision the header keeps the one it has.
    if (m.tcValor)
        cabecalho_.FieldByName(QStringLiteral("TC_VALOR"))->SetAsDecimal(*m.tcValor);
    campos_.rotuloCambio->setVisible(m.mostraCambio);
    campos_.cambio->setVisible(m.mostraCambio);
    // Copied because Aplica closes and reopens the header before it runs the lambda. The local
    // company is read inside the lambda, so it comes from the reopened row.
    const qint64 codigo = indice->AsLargeInt();
    Aplica([&](platform::db::Transaction& transacao) {
        registros::liquidacao::AtualizaConversaoValores(
            transacao, id_, codigo, dataBaixa,
            cabecalho_.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsLargeInt());
    });
}

void MoedaTransacaoLiquidacao::CambioExit()
{
    if (!internacional_)
        return;
    if (cabecalho_.State() == DataSetState::Browse)
        cabecalho_.Edit();
    // the edit shows ",0.0000": thousands by '.', decimals by ','
    QString texto = campos_.cambio->text().trimmed();
    // The dots go first, or the new decimal point would be removed with them: "1.234,5000" becomes
    // "1234,5000" and then "1234.5000".
    texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    const auto valor = platform::Decimal::TryParse(texto);
    // An unreadable text leaves the field's rate alone, and the conversion below runs with that
    // rate.
    if (valor)
        cabecalho_.FieldByName(QStringLiteral("TC_VALOR"))->SetAsDecimal(*valor);
    const platform::Decimal taxa = cabecalho_.FieldByName(QStringLiteral("TC_VALOR"))->AsDecimal();
    const QDate dataBaixa = cabecalho_.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
    Aplica([&](platform::db::Transaction& transacao) {
        registros::liquidacao::AtualizaConversao(transacao, id_, taxa, dataBaixa,
                                                 cabecalho_.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsLargeInt());
    });
}

void MoedaTransacaoLiquidacao::Aplica(const std::function<void(platform::db::Transaction&)>& converte)
{
    cabecalho_.Post();
    registros::liquidacao::CabecalhoTransacao c;
    c.id = id_;
    // An account of 0 counts as none and leaves c.conta unset.
    if (const qint64 conta = cabecalho_.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt())
        c.conta = conta;
    c.dataBaixa = cabecalho_.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
    c.indice = cabecalho_.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    // A null rate stays unset instead of being stored as 0.
    if (!cabecalho_.FieldByName(QStringLiteral("TC_VALOR"))->IsNull())
        c.tcValor = cabecalho_.FieldByName(QStringLiteral("TC_VALOR"))->AsDecimal();
    {
        // The header is committed apart from the conversion. If converte throws, the new header
        // remains stored while ultimaAplicada_ still holds the earlier currency.
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::liquidacao::GravaCabecalho(transacao, c);
        transacao.Commit();
    }
    cabecalho_.CommitUpdates();
    cabecalho_.Close();
    cabecalho_.ParamByName(QStringLiteral("id_transacao_liquidacao"))->SetValue(id_);
    cabecalho_.Open();
    // Left in edit state, so the next change can write its fields directly.
    cabecalho_.Edit();
    MostraCabecalho();
    {
        platform::db::Transaction transacao(BancoCompartilhado());
        converte(transacao);
        transacao.Commit();
    }
    // Reopened only after the conversion is committed, so the rows show the converted values.
    titulos_.Close();
    titulos_.ParamByName(QStringLiteral("id_transacao_liquidacao"))->SetValue(id_);
    titulos_.Open();
    ultimaAplicada_ = c.indice;
}

void MoedaTransacaoLiquidacao::MostraCabecalho()
{
    campos_.moeda->setText(cabecalho_.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsString());
    campos_.descricao->setText(cabecalho_.FieldByName(QStringLiteral("DESCRICAO_INDICE"))->AsString());
    // A rate of 1234.5 appears as "1.234,5000", the form CambioExit turns back into a number.
    campos_.cambio->setText(
        FormatFloat(QStringLiteral(",0.0000"), cabecalho_.FieldByName(QStringLiteral("TC_VALOR"))->AsDecimal()));
}

}  // namespace korva::liquidacao
