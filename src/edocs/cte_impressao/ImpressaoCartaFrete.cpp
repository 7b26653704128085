/*
 * Runs a freight letter printing from selection to report. Imprime splits the selected CT-e into
 * first prints and reprints; the first prints are recorded and emitted before Reimprime decides
 * whether and how the others go out. An exception on the way ends the run, so a refused first
 * print also stops the reprints.
 */
#include "src/edocs/cte_impressao/ImpressaoCartaFrete.h"

#include "src/edocs/cte_impressao/EmissoesCartaFrete.h"

namespace korva::edoc::cte_impressao {

namespace {

QList<qint64> Sequenciais(const QList<CartaFrete>& cartas)
{
    QList<qint64> ids;
    for (const auto& c : cartas)
        ids << c.sequencial;
    return ids;
}

// Enables the buttons when it goes out of scope, also on an exception.
class BotoesReabilitados {
public:
    explicit BotoesReabilitados(PassosCartaFrete& passos) : passos_(passos) { passos_.HabilitaBotoes(false); }
    ~BotoesReabilitados() { passos_.HabilitaBotoes(true); }
    BotoesReabilitados(const BotoesReabilitados&) = delete;
    BotoesReabilitados& operator=(const BotoesReabilitados&) = delete;

private:
    PassosCartaFrete& passos_;
};

}  // namespace

void ImpressaoCartaFrete::Imprime(bool imprimir)
{
    // Created before the selection is read, so the early return enables the buttons again too.
    BotoesReabilitados botoes(passos_);
    const QList<CTeParaCartaFrete> selecao = passos_.Selecao();
    if (selecao.isEmpty()) {
        passos_.Aviso(kNenhumSelecionado);
        return;
    }
    const DestinoCartasFrete destino = SeparaCTeCartaFrete(selecao);
    for (const QString& aviso : destino.avisos)
        passos_.Aviso(aviso);

    // Both lists are loaded before anything is recorded, so a failing letter query leaves no
    // emission behind.
    const QList<CartaFrete> reimpressas =
        destino.reimpressao.isEmpty() ? QList<CartaFrete>() : passos_.CartasDe(destino.reimpressao);
    const QList<CartaFrete> novas =
        destino.primeiraImpressao.isEmpty() ? QList<CartaFrete>() : passos_.CartasDe(destino.primeiraImpressao);
    if (!novas.isEmpty()) {
        // Recorded before the report: a refused record prints nothing.
        QHash<qint64, qint64> numeros;
        // Maps key to printed number, for the message of a refused letter.
        for (const auto& c : novas)
            numeros.insert(c.sequencial, c.numero);
        emissoes_.RegistraPrimeiras(Sequenciais(novas), numeros);
        passos_.Emite(novas, imprimir, semValor_);
    }
    if (!reimpressas.isEmpty())
        Reimprime(reimpressas, imprimir);
}

void ImpressaoCartaFrete::Reimprime(const QList<CartaFrete>& cartas, bool imprimir)
{
    DecisaoReimpressao decisao;
    // Without the permission no question is asked and the rules alone decide.
    if (!emissoes_.PermiteSegundaVia()) {
        decisao = DecideSemPermissao();
    } else {
        QList<qint64> numeros;
        for (const auto& c : cartas)
            numeros << c.numero;
        const RespostaReimpressao resposta =
            passos_.PerguntaReimpressao(kTituloReimpressao, PerguntaReimpressao(numeros), kCaixaModoRascunho);
        decisao = DecideResposta(resposta.sim, resposta.modoRascunho);
    }
    // A declined reprint leaves semValor_ as it was.
    if (!decisao.imprime)
        return;
    semValor_ = decisao.semValor;
    // Recorded before the report, as for first prints, but without the check for an earlier
    // emission, since these letters already count as printed.
    if (decisao.registraEmissoes)
        emissoes_.Registra(Sequenciais(cartas));
    passos_.Emite(cartas, imprimir, semValor_);
}

}  // namespace korva::edoc::cte_impressao
