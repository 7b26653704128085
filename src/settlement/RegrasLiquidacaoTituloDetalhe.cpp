#include "src/settlement/RegrasLiquidacaoTituloDetalhe.h"
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"

namespace korva::liquidacao {

using platform::Decimal;

Decimal Acrescimos(const LinhaTituloLiquidacao& l) { return l.acrescimo1 + l.acrescimo2; }

Decimal Descontos(const LinhaTituloLiquidacao& l) { return l.desconto1 + l.desconto2; }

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
    return m.contaMoedaInternacional || (indiceTitulo != m.estrangeira1 && indiceTitulo != m.estrangeira2);
}

QString FiltroTiposBaixa(const ConfiguracaoMoedas& m, qint64 indiceTitulo)
{
    return tipos::TextoFiltro(tipos::FiltroDaMoeda(indiceTitulo, m.nacional, m.estrangeira1.value_or(0),
                                                   m.estrangeira2.value_or(0), m.contaMoedaInternacional));
}

}  // namespace korva::liquidacao
