/*
 * Loads the titles settled by one transaction, then numbers, registers and prints an
 * authentication for them one at a time, and builds the text of the transaction's totals. The
 * constructor reads the whole list once; Autentica works on the title at atual_, and Proximo moves
 * to the next one. numeroAtual_ carries the number given to the current title from one Autentica
 * call to the next. Totais stands apart from that position and queries the database at each call.
 */
#include "src/settlement/AutenticacaoTitulos.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/settlement/CaixaLiquidacao.h"
#include "src/settlement/ImpressoraAutenticacao.h"

namespace korva::liquidacao {

using platform::Decimal;

AutenticacaoTitulos::AutenticacaoTitulos(qint64 idTransacao, qint64 empresa, bool cancelando)
    : idTransacao_(idTransacao), empresa_(empresa), cancelando_(cancelando)
{
    // The ORDER BY fixes the sequence Proximo walks through. The inner joins leave out a settled
    // title whose transaction or receivable row is absent.
    auto q = korva::sql::Abre(QStringLiteral(
        "SELECT tt.id_transacao_titulo_receber, t.sequencial_conta_corrente, coalesce(t.usuario, '') usuario, t.data, "
        "       tr.sequencial_titulo_receber, coalesce(tr.numero_titulo, '') numero_titulo, "
        "       coalesce(tr.codigo_cliente, 0) codigo_cliente, coalesce(tt.valor_liquidado, 0) valor_liquidado "
        "  FROM korva_fin.transacao_titulo_receber tt "
        "  JOIN korva_fin.transacao_liquidacao t ON t.id_transacao_liquidacao = tt.id_transacao_liquidacao "
        "  JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = tt.sequencial_titulo_receber "
        " WHERE tt.id_transacao_liquidacao = CAST(:id AS numeric) ORDER BY tt.id_transacao_titulo_receber"),
        {{"id", idTransacao}});
    // Account, user and date belong to the transaction and repeat on each row, so overwriting them
    // is harmless; with no rows they keep their initial values and titulos_ stays empty.
    for (; !q->Eof(); q->Next()) {
        conta_ = q->FieldByName(QStringLiteral("sequencial_conta_corrente"))->AsLargeInt();
        usuario_ = q->FieldByName(QStringLiteral("usuario"))->AsString();
        data_ = q->FieldByName(QStringLiteral("data"))->AsDateTime().date();
        titulos_.push_back({q->FieldByName(QStringLiteral("id_transacao_titulo_receber"))->AsLargeInt(),
                            q->FieldByName(QStringLiteral("sequencial_titulo_receber"))->AsLargeInt(),
                            q->FieldByName(QStringLiteral("numero_titulo"))->AsString(),
                            q->FieldByName(QStringLiteral("codigo_cliente"))->AsLargeInt(),
                            q->FieldByName(QStringLiteral("valor_liquidado"))->AsDecimal()});
    }
}

void AutenticacaoTitulos::Proximo()
{
    if (Ultimo())
        return;
    ++atual_;
    // The number belongs to the title just left; kept, it would be carried over to the next one.
    numeroAtual_ = 0;
}

void AutenticacaoTitulos::Autentica(ImpressoraAutenticacao& impressora)
{
    if (titulos_.empty())
        return;
    const TituloAutenticavel& titulo = titulos_[size_t(atual_)];
    CaixaLiquidacao caixa(BancoCompartilhado());
    platform::db::Transaction t(BancoCompartilhado());
    CamposAutenticacao campos;
    campos.empresa = empresa_;
    campos.transacao = idTransacao_;
    // A title already authenticated reuses its number, so a repeat draws no new one; otherwise the
    // number is drawn inside the same transaction that registers it.
    campos.numero = AtualAutenticado() ? numeroAtual_ : caixa.ProximoNumero(t, conta_);
    campos.data = data_;
    campos.usuario = usuario_;
    campos.cliente = titulo.cliente;
    campos.titulo = titulo.sequencialTitulo;
    campos.valor = titulo.valor;
    // The direction travels as this sign; the amount is passed as it was read.
    campos.tipo = cancelando_ ? QStringLiteral("-") : QStringLiteral("+");
    const Autenticacao a = caixa.RegistraTitulo(t, conta_, campos, AtualAutenticado());
    impressora.Imprime(a.Impressao());
    // Reached only once printing has returned: if Imprime throws, neither the commit nor the
    // update of numeroAtual_ happens.
    t.Commit();
    numeroAtual_ = campos.numero;
}

QString AutenticacaoTitulos::Totais() const
{
    auto q = korva::sql::Abre(QStringLiteral(
        "SELECT tb.tipo, sum(tr.valor) valor FROM korva_fin.transacao_tipo_baixa tr "
        "  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = tr.codigo_tipo_baixa "
        " WHERE tr.id_transacao_liquidacao = CAST(:id AS numeric) GROUP BY tb.tipo ORDER BY tb.tipo"),
        {{"id", idTransacao_}});
    const auto nome = [](const QString& letra) {
        static const QHash<QString, QString> nomes = {
            {QStringLiteral("C"), QStringLiteral("Cheque Pré-Datado")}, {QStringLiteral("B"), QStringLiteral("Banco")},
            {QStringLiteral("N"), QStringLiteral("Cancelamento")},      {QStringLiteral("D"), QStringLiteral("A Vista")},
            {QStringLiteral("F"), QStringLiteral("Desconto Folha")},    {QStringLiteral("V"), QStringLiteral("Conversão")},
            {QStringLiteral("P"), QStringLiteral("Nota Promissória")}};
        // A letter outside the table gives an empty name, yet its amount is still listed and
        // summed.
        return nomes.value(letra);
    };
    QString linhas;
    Decimal total;
    // Rows of D 100.00 and B 50.00 give two lines and a total of 150.00.
    for (; !q->Eof(); q->Next()) {
        const Decimal valor = q->FieldByName(QStringLiteral("valor"))->AsDecimal();
        total = total + valor;
        linhas += EspacosEsquerda(nome(q->FieldByName(QStringLiteral("tipo"))->AsString()), 20) + u' '
                + ValorImpresso(valor) + u'\n';
    }
    // The total prints above the breakdown, so the loop has to finish first. The 45 blanks match
    // the label's 44 columns plus one space, which puts the dashes over the amount.
    return controle::kCondensado + QString(45, u' ') + Replica(u'-', 15) + u'\n'
         + EspacosEsquerda(QStringLiteral("TOTAL :"), 44) + u' ' + ValorImpresso(total) + u'\n'
         + QStringLiteral("RESUMO POR TIPO DE BAIXA\n") + linhas + controle::kFimBloco + Replica(u'-', 40) + u'\n';
}

}  // namespace korva::liquidacao
