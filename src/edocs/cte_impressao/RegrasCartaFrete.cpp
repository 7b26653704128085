/*
 * Sorts the selected CT-e into first prints, reprints and warnings, and derives the wording, flags
 * and header visibility that a freight letter prints with. The functions keep no state and touch
 * neither window nor database, so each result depends on the arguments alone. Two of them read the
 * CIOT registration, and both trim it first, so a registration made of blanks counts as none.
 */
#include "src/edocs/cte_impressao/RegrasCartaFrete.h"

namespace korva::edoc::cte_impressao {

DestinoCartasFrete SeparaCTeCartaFrete(const QList<CTeParaCartaFrete>& selecao)
{
    DestinoCartasFrete destino;
    for (const auto& cte : selecao) {
        // Only emission form 1 is checked against the status, and the status is trimmed and
        // upper-cased first, so " a " passes as "A".
        if (cte.situacao.trimmed().toUpper() != QLatin1String("A") && cte.formaEmissao == 1) {
            destino.avisos << QStringLiteral("O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.")
                                  .arg(cte.numero);
            continue;
        }
        (cte.impressa ? destino.reimpressao : destino.primeiraImpressao) << cte.idCte;
    }
    return destino;
}

QString ListaNumerosCartas(const QList<qint64>& numeros)
{
    QString lista;
    for (qint64 numero : numeros)
        lista += QStringLiteral(", ") + QString::number(numero);
    // Each number adds ", n", so {12, 7} builds ", 12, 7"; mid(1) drops the leading comma and
    // trimmed() the blank after it. An empty list stays empty.
    return lista.mid(1).trimmed();
}

QString PerguntaReimpressao(const QList<qint64>& numeros)
{
    return QStringLiteral("Carta Frete  Nº [") + ListaNumerosCartas(numeros) + QStringLiteral("] já impressa.")
           + QChar(u'\r') + QStringLiteral("Deseja reimprimir?");
}

// The flags are, in order, print, mark as "Sem Valor" and record emissions; this is the same
// result as a yes in draft mode.
DecisaoReimpressao DecideSemPermissao() { return {true, true, false}; }

DecisaoReimpressao DecideResposta(bool sim, bool modoRascunho)
{
    // A refusal returns the struct's defaults, all false, whatever the draft box says.
    if (!sim)
        return {};
    if (modoRascunho)
        return {true, true, false};
    return {true, false, true};
}

TextosCartaFrete TextosPorCIOT(const QString& registroCiot)
{
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    TextosCartaFrete t;
    if (!registroCiot.trimmed().isEmpty()) {
        const QStringList linhas{atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                                 QStringLiteral("REGISTRO NO CIOT: ") + registroCiot};
        // With a CIOT the three copies share one notice; without one each copy gets its own below,
        // and label278 stays empty.
        t.memo1 = t.memo2 = t.memo3 = linhas;
        t.titulo = QStringLiteral("CONTRATO DE TRANSPORTES");
        t.label278 = QStringLiteral("RODOVIÁRIO DE BENS");
        return t;
    }
    t.memo3 = {atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
               QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")};
    t.memo1 = {atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
               QStringLiteral("PLACA E DADOS DO MOTORISTA")};
    t.memo2 = {atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")};
    t.titulo = QStringLiteral("CARTA FRETE");
    return t;
}

CabecalhoCartaFrete VisibilidadeCabecalho(bool retiraCabecalho, const QString& registroCiot)
{
    if (!retiraCabecalho)
        return CabecalhoCartaFrete::ComoDesenhado;
    return registroCiot.trimmed().isEmpty() ? CabecalhoCartaFrete::Oculto : CabecalhoCartaFrete::Visivel;
}

bool TituloVisivel(bool retiraCabecalho) { return !retiraCabecalho; }

}  // namespace korva::edoc::cte_impressao
