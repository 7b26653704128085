/*
 * Decides what the title's detail pages show and allow, from plain values handed in by the caller.
 * HistoricoRecebimento does the most: it stamps the lines of four sources with their origin and
 * status, may add a line for the title itself, and sorts the result. LinhasDoResumo chooses which
 * settled rows appear and under which currency, while the smaller functions answer single
 * questions about boletos, comments, borderos and invoices. Nothing is stored between calls.
 */
#include "src/receivables/RegrasPaginasTitulo.h"

#include <algorithm>

namespace korva::titulo_receber {

namespace {

// Text of blanks only counts as empty, but a numeric 0 does not, since it reads as "0".
bool Vazio(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

}  // namespace

QString SituacaoDaFonte(FonteHistorico fonte)
{
    return fonte == FonteHistorico::FaturaWorkflow ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Aprovação");
}

QString CifraDaFatura(const QString& indiceTitulo, const QString& estrangeira1, const QString& estrangeira2,
                      const QString& nacional)
{
    // The empty check comes first because a foreign currency that is not configured may be empty
    // too; an empty index would match it and return no symbol instead of the national one.
    if (!indiceTitulo.isEmpty() && (indiceTitulo == estrangeira1 || indiceTitulo == estrangeira2))
        return indiceTitulo;
    return nacional;
}

std::vector<LinhaHistorico> HistoricoRecebimento(const FontesHistorico& fontes)
{
    std::vector<LinhaHistorico> linhas;
    // Each line is copied before it is stamped, so the caller's sources stay unchanged. Any status
    // read with a line is overwritten, and only receipts keep their own species and settlement
    // date, apart from the species of cheques and invoices being fixed here.
    const auto junta = [&linhas](const std::vector<LinhaHistorico>& fonte, FonteHistorico tipo) {
        for (LinhaHistorico l : fonte) {
            l.fonte = tipo;
            l.situacao = SituacaoDaFonte(tipo);
            if (tipo == FonteHistorico::Cheque)
                l.especie = QStringLiteral("PRE");
            if (tipo == FonteHistorico::Fatura || tipo == FonteHistorico::FaturaWorkflow) {
                l.especie = QStringLiteral("FAT");
                l.observacao = l.observacao.left(240);
            }
            if (tipo != FonteHistorico::Recebimento)
                l.dataLiquidacao = QVariant();
            linhas.push_back(std::move(l));
        }
    };
    junta(fontes.recebimentos, FonteHistorico::Recebimento);
    junta(fontes.cheques, FonteHistorico::Cheque);
    junta(fontes.faturas, FonteHistorico::Fatura);
    junta(fontes.faturasWorkflow, FonteHistorico::FaturaWorkflow);
    // Invoice receipts awaiting approval do not count as receipts here: a
    // settled title with only those still shows its own line.
    const TituloDoHistorico& t = fontes.titulo;
    if (t.dataBaixa.isValid() && fontes.recebimentos.empty() && fontes.cheques.empty() && fontes.faturas.empty()) {
        LinhaHistorico l;
        l.fonte = FonteHistorico::Titulo;
        l.data = t.dataBaixa;
        l.especie = QStringLiteral("BAI");
        l.documento = t.numeroTitulo;
        l.banco = 0;
        l.conta = 0;
        l.situacao = SituacaoDaFonte(FonteHistorico::Titulo);
        l.idTransacaoLiquidacao = t.codigoTransacao;
        l.cifra = t.cifra;
        l.valor = t.valor;
        l.valorLiquido = t.valorRecebido;
        l.usuario = t.usuarioBaixa;
        linhas.push_back(std::move(l));
    }
    // The sort must be stable, because lines equal in date and bank keep the order in which the
    // sources were joined above. A null bank converts to 0, so on the same day a cheque without a
    // bank comes before a receipt of bank 5.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaHistorico& a, const LinhaHistorico& b) {
        if (a.data != b.data)
            return a.data < b.data;
        return a.banco.toLongLong() < b.banco.toLongLong();
    });
    return linhas;
}

QString LegendaComCifra(const QString& legenda, const QString& cifra)
{
    return legenda + QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

platform::Decimal LiquidoEstrangeiro(int contaMoedaInternacional, const platform::Decimal& somaConfigurada,
                                     const platform::Decimal& somaDoRecebimento)
{
    // With setting 0, sums of 0 and 150 give 150, and sums of 200 and 150 give 200; with setting 1
    // the latter pair gives 150.
    if (contaMoedaInternacional == 0)
        return somaConfigurada == platform::Decimal() ? somaDoRecebimento : somaConfigurada;
    return somaDoRecebimento;
}

LinhasLiquidado LinhasDoResumo(const ConfigResumo& c)
{
    LinhasLiquidado r;
    const QString liquidado = QStringLiteral("Liquidado");
    const bool semRecebimentoEstrangeiro = c.moedaInternacional1.isEmpty() && c.moedaInternacional2.isEmpty();
    // No foreign currency is configured first, the setting is off and no foreign receipt exists,
    // so both rows stay hidden.
    if (c.estrangeira1.isEmpty() && c.contaMoedaInternacional == 0 && semRecebimentoEstrangeiro)
        return r;
    // Without foreign receipts the configured currencies name both rows. Once a receipt currency
    // exists, or the setting is 1, the rows below follow the receipt currencies, and one that is
    // empty hides its row.
    if (c.contaMoedaInternacional != 1 && semRecebimentoEstrangeiro) {
        r.primeira = r.segunda = true;
        r.legendaPrimeira = LegendaComCifra(liquidado, c.estrangeira1);
        r.legendaSegunda = LegendaComCifra(liquidado, c.estrangeira2);
        return r;
    }
    r.primeira = !c.moedaInternacional1.isEmpty();
    r.segunda = !c.moedaInternacional2.isEmpty();
    if (r.primeira)
        r.legendaPrimeira = LegendaComCifra(liquidado, c.moedaInternacional1);
    if (r.segunda)
        r.legendaSegunda = LegendaComCifra(liquidado, c.moedaInternacional2);
    return r;
}

BotoesBoleto BotoesDoBoleto(const TituloDoBoleto& t)
{
    // The outgoing invoice and the calculation method matter only in the first group: species type
    // "CO" or origin "F" is enough by itself, even when the title has an outgoing invoice.
    const bool usavel = (t.temEspecieCobranca && !t.temNotaSaida && t.calculoFaturamento == QLatin1String("METODO_A")) ||
                        t.tipoEspecieCobranca == QLatin1String("CO") || t.origem == QLatin1String("F");
    BotoesBoleto b;
    b.visualiza = b.envia = usavel;
    // With a supplier authorisation only viewing and sending stay.
    b.atualizar = b.substituir = b.complementar = usavel && !t.autorizacaoSupplier;
    return b;
}

bool PodeAlterarComentario(const QString& usuarioDoComentario, const QString& usuarioConectado)
{
    return usuarioDoComentario == usuarioConectado;
}

bool PodeExcluirComentario(const ParametrosExclusaoComentario& p, const QString& usuarioDoComentario,
                           const QString& usuarioConectado)
{
    // Either route is enough, and each needs its own parameter to be exactly 1. The second ignores
    // who wrote the comment, so a collection user can delete another user's.
    return (p.permiteUsuarioExcluir == 1 && usuarioDoComentario == usuarioConectado) ||
           (p.permiteOutrosExcluir == 1 && p.usuarioDeCobranca);
}

QString ComentarioNaGrade(const QString& comentario) { return comentario.left(200); }

// A value of 0 counts as given; only null or blank input makes the line incomplete.
bool LinhaObservacaoIncompleta(const QVariant& dia, const QVariant& valor) { return Vazio(dia) || Vazio(valor); }

bool ZeraCotacaoHoje(const platform::Decimal& valorAberto, const platform::Decimal& liquidoN,
                     const platform::Decimal& liquidoE1, const platform::Decimal& liquidoE2)
{
    const platform::Decimal zero;
    // A zero balance alone is not enough: some net receipt must be above zero, so a title with
    // nothing open and nothing received keeps its rate.
    return valorAberto == zero && (liquidoN > zero || liquidoE2 > zero || liquidoE1 > zero);
}

NegociadoCom NegociacaoDoBordero(const QVariant& empresaColigada, const QVariant& codigoBanco,
                                 const QVariant& codigoFactoring)
{
    // The order sets the precedence: a linked company rules out both choices, and a bank wins when
    // a factoring code is filled in as well.
    if (!Vazio(empresaColigada))
        return NegociadoCom::Nenhum;
    if (!Vazio(codigoBanco))
        return NegociadoCom::Banco;
    if (!Vazio(codigoFactoring))
        return NegociadoCom::Factoring;
    return NegociadoCom::Nenhum;
}

QString TextoComissaoTransferida(const std::vector<TituloTransferido>& titulos)
{
    QString texto;
    // Each entry ends in a carriage return, the last included: number "12" with key 7 adds "12,
    // chave 7" and the return. An empty list gives an empty text.
    for (const TituloTransferido& t : titulos)
        texto += t.numero + QStringLiteral(", chave ") + t.chave.toString() + QLatin1Char('\r');
    return texto;
}

std::optional<QString> RecusaSituacaoNota(const std::optional<NotaDoTitulo>& nota, bool semTela)
{
    // The missing invoice is tested before its status is read. Any status other than "A", an empty
    // one included, leads to the refusal.
    if (!nota || nota->situacao == QLatin1String("A"))
        return std::nullopt;
    const QString texto =
        QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ") + nota->numeroDocumento.toString() +
        QStringLiteral(" estiver Autorizada!");
    return semTela ? texto : texto + QStringLiteral(" Por favor, verifique!");
}

}  // namespace korva::titulo_receber
