/*
 * Applies the rules of the settlement detail: accounts for accruals and discounts, the gross value
 * limit, totals, currency handling, offsetting against payables and the header check. The slot
 * functions let the account check treat a line's four amounts alike, with kSlots fixing the order.
 * ControlesDaMoeda first asks ModoMoedaInternacional, then sets the currency controls and the
 * rate. Refusals come back as a message or a Recusa, and nullopt means no objection.
 */
#include "src/settlement/RegrasLiquidacaoTituloDetalhe.h"

#include "src/foundation/core/Formatacao.h"
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"

namespace korva::liquidacao {

using platform::Decimal;

Decimal Acrescimos(const LinhaTituloLiquidacao& l) { return l.acrescimo1 + l.acrescimo2; }

Decimal Descontos(const LinhaTituloLiquidacao& l) { return l.desconto1 + l.desconto2; }

// Returns a reference into the line, so the line must outlive the result; the same holds for
// ValorDoSlot.
const std::optional<qint64>& ContaDoSlot(const LinhaTituloLiquidacao& l, SlotConta slot)
{
    switch (slot) {
    case SlotConta::Acrescimo1: return l.contaAcrescimo1;
    case SlotConta::Acrescimo2: return l.contaAcrescimo2;
    case SlotConta::Desconto1: return l.contaDesconto1;
    case SlotConta::Desconto2: break;
    }
    return l.contaDesconto2;
}

const Decimal& ValorDoSlot(const LinhaTituloLiquidacao& l, SlotConta slot)
{
    switch (slot) {
    case SlotConta::Acrescimo1: return l.acrescimo1;
    case SlotConta::Acrescimo2: return l.acrescimo2;
    case SlotConta::Desconto1: return l.desconto1;
    case SlotConta::Desconto2: break;
    }
    return l.desconto2;
}

// An account code of 0 counts as no account.
bool TemConta(const std::optional<qint64>& conta) { return conta && *conta != 0; }

namespace {

constexpr SlotConta kSlots[] = {SlotConta::Acrescimo1, SlotConta::Acrescimo2, SlotConta::Desconto1,
                                SlotConta::Desconto2};

QString NomeDoSlot(SlotConta slot)
{
    switch (slot) {
    case SlotConta::Acrescimo1: return QStringLiteral("Acréscimo 1");
    case SlotConta::Acrescimo2: return QStringLiteral("Acréscimo 2");
    case SlotConta::Desconto1: return QStringLiteral("Desconto 1");
    case SlotConta::Desconto2: break;
    }
    return QStringLiteral("Desconto 2");
}

}  // namespace

std::optional<QString> RecusaFaltaConta(const LinhaTituloLiquidacao& l)
{
    // Only amounts above zero need an account, and the first gap in kSlots order is reported: with
    // accrual 2 and discount 1 both lacking one, the message names "Acréscimo 2".
    for (SlotConta slot : kSlots)
        if (ValorDoSlot(l, slot) > Decimal() && !TemConta(ContaDoSlot(l, slot)))
            return QStringLiteral("Falta Conta %1 !").arg(NomeDoSlot(slot));
    return std::nullopt;
}

QString MensagemContaInativa(SlotConta slot)
{
    return QStringLiteral("ATENÇÃO: Conta %1 não está ativa. Por Favor, selecione outra.").arg(NomeDoSlot(slot));
}

QString MensagemContaNaoAnalitica(SlotConta slot)
{
    return slot == SlotConta::Acrescimo1 || slot == SlotConta::Acrescimo2
               ? QStringLiteral("Conta Acréscimo não é de último nível !")
               : QStringLiteral("Conta Desconto não é de último nível !");
}

std::optional<QString> RecusaValorBruto(const QString& codigoPais, const Decimal& novo, const Decimal& gravado)
{
    // Outside country 55 both values are first rounded to whole units, halves to even. Against a
    // recorded 100.00, a new 100.50 rounds to 100 and passes, while 100.51 becomes 101 and is
    // refused; in country 55 even 100.01 is refused.
    const bool cresceu = codigoPais.trimmed() == QLatin1String("55")
                             ? novo > gravado
                             : novo.Round(0, platform::Rounding::HalfEven) > gravado.Round(0, platform::Rounding::HalfEven);
    if (cresceu)
        return QStringLiteral("Total de Valor Bruto maior que Valor do Título!");
    return std::nullopt;
}

Decimal TotalTitulos(const std::vector<Decimal>& valoresLiquidos)
{
    Decimal total;
    for (const Decimal& v : valoresLiquidos)
        total += v;
    return total;
}

Decimal SaldoAtual(const Decimal& anterior, const Decimal& debito, const Decimal& credito)
{
    return anterior - debito + credito;
}

bool ModoMoedaInternacional(const ConfiguracaoMoedas& m, qint64 indiceTitulo)
{
    if (indiceTitulo == m.nacional)
        return false;
    // An unset foreign currency differs from every index, so with neither configured each
    // non-national title is international.
    return m.contaMoedaInternacional || (indiceTitulo != m.estrangeira1 && indiceTitulo != m.estrangeira2);
}

QString FiltroTiposBaixa(const ConfiguracaoMoedas& m, qint64 indiceTitulo)
{
    return tipos::TextoFiltro(tipos::FiltroDaMoeda(indiceTitulo, m.nacional, m.estrangeira1.value_or(0),
                                                   m.estrangeira2.value_or(0), m.contaMoedaInternacional));
}

ControlesMoeda ControlesDaMoeda(const ContextoMoeda& c)
{
    const ConfiguracaoMoedas& m = c.moedas;
    const bool internacional = ModoMoedaInternacional(m, c.indiceTitulo);
    ControlesMoeda r;
    // With a first foreign currency configured, the defaults of ControlesMoeda stay, except that
    // transaction index 1 clears cambio.
    if (!m.estrangeira1) {
        r.rotuloMoeda = internacional;
        r.camposMoeda = internacional && c.cifrasSelecionadas == 1;
        r.cambio = internacional;
    } else if (c.indiceTransacao == 1) {
        r.cambio = false;
    }
    if (!internacional)
        return r;
    // The rate of the selection window, unless a cancellation keeps its own.
    const std::optional<Decimal> daSelecao =
        c.cancelamento ? std::nullopt : std::optional<Decimal>(c.tcValorSelecao);
    // Unset and 0 count as the same from here on, unlike in the test of estrangeira1 above.
    const qint64 e1 = m.estrangeira1.value_or(0), e2 = m.estrangeira2.value_or(0);
    const bool semEstrangeiras = e1 == 0 && e2 == 0;
    // Starts again from a rate of 1 with cambio off, whatever the first step set; the branches
    // below replace these only for the cases they name.
    r.cambio = false;
    r.tcValor = Decimal::Parse(u"1");
    if (c.indiceTransacao == m.nacional) {
        const bool outraMoeda = c.indiceTitulo != m.nacional && c.indiceTitulo != e1 && c.indiceTitulo != e2;
        // With national 5 and foreign 6 and 7, a title in 8 settled in 5 takes the selection's
        // rate, and cambio is on if at most one symbol is selected. A title in 6 keeps the rate of
        // 1.
        if ((semEstrangeiras && c.indiceTransacao != c.indiceTitulo) || outraMoeda) {
            r.tcValor = daSelecao;
            r.cambio = c.cifrasSelecionadas <= 1;
        }
    } else if (semEstrangeiras && c.cifrasSelecionadas > 1) {
        // Several symbols take the selection's rate here, but cambio stays off.
        r.tcValor = daSelecao;
    }
    return r;
}

std::optional<QString> RecusaCompensacao(const std::vector<TituloDaCompensacao>& titulos)
{
    if (titulos.empty())
        return std::nullopt;
    const TituloDaCompensacao& primeiro = titulos.front();
    struct Regra {
        qint64 TituloDaCompensacao::*campo;
        const char* texto;
    };
    static const Regra regras[] = {
        {&TituloDaCompensacao::cliente, "Operação não permitida! Os Títulos selecionados não são do mesmo Cliente!"},
        {&TituloDaCompensacao::empresa, "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!"},
        {&TituloDaCompensacao::indice, "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!"},
    };
    // The rules form the outer loop, so all titles are compared by client before company and
    // currency: if the second differs in company and the third in client, the client message is
    // returned.
    for (const Regra& regra : regras)
        for (const TituloDaCompensacao& t : titulos)
            if (t.*regra.campo != primeiro.*regra.campo)
                return QString::fromUtf8(regra.texto);
    return std::nullopt;
}

QString PerguntaCompensacao(qint64 cliente, const QString& descricao)
{
    return QStringLiteral("Identificamos que o Cliente ") + korva::FloatToStr(double(cliente)) + QStringLiteral(" - ")
           + descricao + QStringLiteral(" possui Títulos a Pagar abertos. Deseja compensá-los?");
}

std::optional<Recusa> RecusaCabecalho(const CabecalhoAConferir& c)
{
    // Comes before the offsetting tests and applies to ordinary settlements too. An account not
    // found is let through when caixaEmUso is false and the type count is zero.
    if (!c.contaEncontrada && (c.caixaEmUso || c.tiposChequeOuConversao > 0))
        return Recusa{QStringLiteral("Número de Conta Corrente Inválido !"), false};
    if (!c.compensacao)
        return std::nullopt;
    if (c.titulosPagar == 0)
        return Recusa{QStringLiteral("Não existe Titulos a Pagar selecionados, verifique!"), true};
    // Only a return note demands equal totals, and they are compared as Decimal; the conversion to
    // double serves the message text alone.
    if (c.notaDevolucao > 0 && !(c.totalTitulosPagar == c.totalTitulos))
        return Recusa{QStringLiteral("Para Compensação utilizando Títulos a Pagar de Devolução, a Soma do(s) Título(s) a "
                                     "Pagar (R$)")
                          + korva::FloatToStr(c.totalTitulosPagar.ToString().toDouble())
                          + QStringLiteral(" deve  conferir com  o valor do(s) Título(s) a Receber Selecionado(s) (R$) ")
                          + korva::FloatToStr(c.totalTitulos.ToString().toDouble()),
                      true};
    return std::nullopt;
}

}  // namespace korva::liquidacao
