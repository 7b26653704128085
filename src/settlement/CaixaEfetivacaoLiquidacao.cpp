/*
 * Locks and checks the cash account before a settlement, then writes its header and title rows
 * afterwards. The two public methods form a pair: AntesDeLiquidar stores the account's printed
 * number and last sequence in members, and DepoisDeLiquidar relies on them, so the order cannot be
 * swapped. Both must receive the same database transaction, since the lock taken in the first
 * protects the numbers counted in the second. The authentication flag splits the work: with it the
 * printer is used and the titles go to a callback, without it the rows are built here and written
 * in one batch.
 */
#include "src/settlement/CaixaEfetivacaoLiquidacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/settlement/ImpressoraAutenticacao.h"
#include "src/settlement/RegrasCaixa.h"

#include <vector>

namespace korva::liquidacao {

namespace {

// Takes the time from the database server, so the header does not depend on the workstation's
// clock.
QDateTime MomentoDoServidor()
{
    platform::db::Query q;
    q.SetDatabase(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT korva.agora() AS momento"));
    q.Open();
    return q.FieldByName(QStringLiteral("MOMENTO"))->AsDateTime();
}

// Gives an empty string when the account has no row, so callers print a blank number instead of
// failing.
QString NumeroConta(qint64 conta)
{
    platform::db::Query q;
    q.SetDatabase(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT numero_conta FROM korva_fin.conta_corrente "
                                   "WHERE sequencial_conta_corrente = CAST(:conta AS numeric)"));
    q.ParamByName(QStringLiteral("conta"))->SetValue(conta);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString();
}

}  // namespace

CaixaEfetivacaoLiquidacao::CaixaEfetivacaoLiquidacao(qint64 contaCaixa, bool autentica, qint64 empresaImpressa,
                                                     qint64 empresaCabecalho)
    : conta_(contaCaixa), autentica_(autentica), empresaImpressa_(empresaImpressa), empresaCabecalho_(empresaCabecalho)
{
}

void CaixaEfetivacaoLiquidacao::AntesDeLiquidar(platform::db::Transaction& transacao, qint64)
{
    // Held until the posting ends: no closing slips in between, and the
    // numbers counted from here are nobody else's.
    const registros::EstadoCaixa estado =
        registros::CaixaFinanceira(BancoCompartilhado()).TravaEstado(transacao, conta_);
    // Read ahead of the state test because the refusal message quotes it; the header row reuses it
    // after the settlement.
    numeroConta_ = NumeroConta(conta_);
    // Any state other than "A" refuses, an empty one included. The exception leaves before the
    // printer is touched.
    if (estado.situacao != QLatin1String("A"))
        throw platform::Exception(MensagemCaixaFechado(numeroConta_));
    ultimoNumero_ = estado.ultimoSequencial;
    if (!autentica_)
        return;
    // The printer is reset and waited for while the settlement has not yet begun, so an exception
    // from it stops the posting early instead of after the titles are settled.
    auto impressora = AbreImpressoraAutenticacao();
    impressora->Imprime(controle::kReset);
    impressora->AguardaReset();
}

void CaixaEfetivacaoLiquidacao::DepoisDeLiquidar(platform::db::Transaction& transacao, qint64 idTransacao)
{
    CaixaLiquidacao caixa(BancoCompartilhado());
    if (autentica_) {
        // Paper comes before the row: if printing raises, the header row is not written.
        ImprimeCabecalho(numeroConta_, MomentoDoServidor());
        caixa.RegistraCabecalho(transacao, conta_, numeroConta_, MomentoDoServidor());
        // The callback may be left unset; then the header stands alone and no title is
        // authenticated here.
        if (AutenticaTitulos)
            AutenticaTitulos(idTransacao);
        return;
    }
    caixa.RegistraCabecalho(transacao, conta_, numeroConta_, MomentoDoServidor());
    platform::db::Query titulos;
    titulos.SetDatabase(&BancoCompartilhado());
    // Ordering by the title row's id fixes which title gets which number, since the numbers are
    // dealt out in reading order.
    titulos.SQL().SetText(QStringLiteral(
        "SELECT x.sequencial_titulo_receber, r.codigo_cliente, x.valor_liquidado, t.usuario, t.data "
        "FROM korva_fin.transacao_titulo_receber x "
        "JOIN korva_fin.transacao_liquidacao t ON t.id_transacao_liquidacao = x.id_transacao_liquidacao "
        "JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = x.sequencial_titulo_receber "
        "WHERE x.id_transacao_liquidacao = CAST(:id AS numeric) ORDER BY x.id_transacao_titulo_receber"));
    titulos.ParamByName(QStringLiteral("id"))->SetValue(idTransacao);
    titulos.Open();
    // The numbers rise by one per title from the one read under the lock.
    std::vector<CamposAutenticacao> linhas;
    // Counts on a local copy with a prefix increment, so the first title gets the number after the
    // last one used: from 41, three titles get 42, 43 and 44. ultimoNumero_ itself stays as read
    // under the lock.
    qint64 numero = ultimoNumero_;
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        CamposAutenticacao campos;
        campos.empresa = empresaImpressa_;
        campos.transacao = idTransacao;
        campos.numero = ++numero;
        campos.data = titulos.FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
        campos.usuario = titulos.FieldByName(QStringLiteral("USUARIO"))->AsString();
        campos.cliente = titulos.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt();
        campos.titulo = titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt();
        campos.valor = titulos.FieldByName(QStringLiteral("VALOR_LIQUIDADO"))->AsDecimal();
        campos.tipo = QStringLiteral("+");
        linhas.push_back(std::move(campos));
    }
    // Uses the lock taken in AntesDeLiquidar, as RegistraTitulos takes none itself.
    caixa.RegistraTitulos(transacao, conta_, linhas);
}

// Builds the 40-column header as one text and sends it in a single print. The company shown here
// is empresaCabecalho_, which may differ from empresaImpressa_, the one printed on the title
// lines.
void CaixaEfetivacaoLiquidacao::ImprimeCabecalho(const QString& numeroConta, const QDateTime& momento)
{
    platform::db::Query q;
    q.SetDatabase(&BancoCompartilhado());
    // concat_ws leaves out null parts, so an address without a number, or the reverse, gets no
    // stray space and does not turn the whole field null.
    q.SQL().SetText(QStringLiteral(
        "SELECT razao_social, concat_ws(' ', endereco, numero) AS endereco, korva.formata_cnpj(cgc) AS cnpj, "
        "cidade, uf, cep FROM korva_fis.empresa WHERE codigo_empresa = CAST(:empresa AS numeric)"));
    q.ParamByName(QStringLiteral("empresa"))->SetValue(empresaCabecalho_);
    q.Open();
    // A company without a row yields empty fields, so the header still prints with its fixed
    // labels and rules.
    auto campo = [&](const char* nome) { return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(nome))->AsString(); };
    const QString traco = QString(40, u'-') + QChar(u'\n');
    QString texto = controle::kFimBloco + traco;
    // Cut before centring so the line cannot pass the paper's width: a name of 45 characters loses
    // its last 5.
    texto += CentralizaTexto(campo("RAZAO_SOCIAL").left(40), 40) + QChar(u'\n');
    texto += CentralizaTexto(QStringLiteral("C.N.P.J.: ") + campo("CNPJ"), 40) + QChar(u'\n');
    texto += CentralizaTexto(campo("ENDERECO").left(40), 40) + QChar(u'\n');
    // The city is cut to 20 to leave room for the rest: with a 2-letter state and a 9-character
    // postal code the line takes 20 + 1 + 2 + 5 + 9 = 37 of the 40 columns.
    texto += CentralizaTexto(campo("CIDADE").left(20) + QStringLiteral("-") + campo("UF") + QStringLiteral(" CEP ")
                                 + campo("CEP"),
                             40)
        + QChar(u'\n');
    texto += traco;
    texto += LinhaContaCaixa(numeroConta, momento);
    AbreImpressoraAutenticacao()->Imprime(texto);
}

}  // namespace korva::liquidacao
