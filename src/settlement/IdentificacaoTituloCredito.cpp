/*
 * Turns a title picked by the user into a receipt against a credit. PreparaTitulo only reads and
 * asks, filling a TituloPreparado; IdentificaTituloRapido puts the approval check before it and
 * the accounts, the ceiling check, the write and the bank withdrawal after it. Talking to the user
 * goes through the AcoesDaAba callbacks, and a refusal leaves by an abort rather than by a return
 * value. PesquisaTituloDoCredito is separate: it only fills the search edit from the global search
 * form.
 */
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/IdentificacaoTituloCredito.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/settlement/RegrasIdentificacaoTitulo.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"

#include <QLineEdit>

namespace korva::liquidacao::credito {

namespace {

// The tab's refusal aborts; this makes sure nothing runs on after it.
[[noreturn]] void Recusa(const std::function<void()>& acao)
{
    // The abort after the callback is what lets callers use an optional right after testing it,
    // even if the callback returns.
    acao();
    platform::Abort();
}

}  // namespace

TituloPreparado PreparaTitulo(qint64 chave, const CreditoAIdentificar& c, const AcoesDaAba& aba)
{
    if (DataForaDoIntervalo(c.dataIdentificacao))
        Recusa([&] { aba.recusa(kDataInvalida); });
    const sql::ContaDoCredito conta = sql::ContaDoCreditoIndefinido(c.credito);
    // The title is read as of the identification date and with the index of the credit's account,
    // so the account has to be resolved first.
    const auto titulo = sql::TituloEscolhidoNaData(chave, c.dataIdentificacao, conta.indice);
    if (!titulo)
        Recusa(aba.tituloInexistente);

    TituloPreparado p;
    // An alias into p: everything set on r below is part of the returned value.
    sql::RecebimentoIdentificado& r = p.recebimento;
    // A title without a local company has none to move.
    if (titulo->empresaLocal && *titulo->empresaLocal != conta.empresa) {
        // For a title of local company 3 and an account of company 1, the question shows (3) and
        // then (1).
        const QString pergunta =
            QStringLiteral("O Título não pertence a mesma empresa da conta seleciona.Deseja alterar a empresa local (%1)"
                           " para a mesma empresa da conta (%2)?")
                .arg(*titulo->empresaLocal)
                .arg(conta.empresa);
        if (!aba.confirma(pergunta))
            platform::Abort();
        // Only noted for the later write; it stays unset when the companies already agree, and a
        // No has aborted before this point.
        r.empresaLocalNova = conta.empresa;
    }
    const auto parametros = sql::ParametrosRecebimentoDaEmpresa(conta.empresa);
    if (!parametros)
        Recusa([&] { aba.recusa(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!")); });
    // The comparison is strict: a credit that came in on the 10th can be identified on the 10th,
    // but not on the 9th.
    if (c.dataCredito > c.dataIdentificacao)
        aba.recusa(QStringLiteral("Data da Identificação não pode ser menor que a data de entrada do crédito!"));

    r.valores = ValoresDoTitulo(titulo->valores, *parametros, c.dataCredito);
    r.credito = c.credito;
    r.movimento = c.movimento;
    r.titulo = titulo->titulo;
    r.tipoBaixa = c.tipoBaixa;
    r.moeda = conta.indice;
    r.cotacao = titulo->cotacao;
    // The second lookup runs only when the first answers no; either one is enough for the currency
    // to be written.
    r.gravaMoeda = sql::ContaMoedaInternacional() || sql::UtilizaControleFinanceiroOrdem(c.credito, conta.empresa);
    r.data = c.dataIdentificacao;
    p.cliente = titulo->cliente;
    // The open amount as read with the title, kept beside the computed values in r.
    p.aberto = titulo->valores.aberto;
    p.indiceConta = conta.indice;
    p.empresa = conta.empresa;
    return p;
}

void PedeRetiradaSeRegistrado(qint64 titulo)
{
    if (sql::TituloRegistradoBanco(titulo))
        sql::GeraInstrucaoRetiradaAuto(titulo);
}

TituloIdentificado IdentificaTituloRapido(qint64 chave, const CreditoAIdentificar& c, const AcoesDaAba& aba)
{
    // Read here as well as in PreparaTitulo, because the approval check needs the account's
    // company before anything is prepared.
    const sql::ContaDoCredito conta = sql::ContaDoCreditoIndefinido(c.credito);
    // Only status "A" passes; any other status is refused.
    if (sql::SituacaoAprovacaoTitulo(chave, conta.empresa) != QLatin1String("A"))
        aba.recusa(QStringLiteral("Atenção! Não é permitido incluir Títulos a Receber originados de Notas de Saída "
                                  "não autorizada!"));
    TituloPreparado p = PreparaTitulo(chave, c, aba);
    sql::RecebimentoIdentificado& r = p.recebimento;
    // Depends on the values computed by PreparaTitulo. A filled refusal text, not an exception, is
    // how this lookup reports that the accounts cannot be determined.
    const sql::ContasRecebimento contas = sql::ContasDoRecebimento(conta.empresa, r.valores);
    if (!contas.recusa.isEmpty())
        aba.recusa(contas.recusa);
    r.contas = contas.contas;
    // The net amount is what counts against the credit's ceiling. It is tested before the write,
    // so an abort here leaves no receipt behind.
    if (aba.ultrapassa(r.valores.liquido))
        platform::Abort();
    TituloIdentificado feito;
    feito.recebimento = sql::GravaRecebimentoIdentificado(r);
    feito.titulo = r.titulo;
    feito.cliente = p.cliente;
    // After the commit, on its own: the bank is told to withdraw a title it holds.
    PedeRetiradaSeRegistrado(r.titulo);
    return feito;
}

}  // namespace korva::liquidacao::credito

namespace korva::liquidacao::credito {

void PesquisaTituloDoCredito(QLineEdit& pesquisa, const std::optional<qint64>& cliente, int colunaResultado)
{
    // The search form is a shared global, so query text, parameter, result column and word search
    // are all set before each Open. The text comes first because the parameter belongs to it.
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaTitulosCredito());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("cliente"))->SetValue(cliente ? QVariant(*cliente) : QVariant());
    F_PesquisaGlobal->ResultField = colunaResultado;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // An invalid result leaves the edit untouched, while a valid but null one empties it. The
    // focus returns to the edit either way.
    if (escolhido.isValid())
        pesquisa.setText(escolhido.isNull() ? QString() : escolhido.toString());
    pesquisa.setFocus();
}

}  // namespace korva::liquidacao::credito
