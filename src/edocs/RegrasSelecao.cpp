/*
 * Decides whether an action may go on over the selected documents, answering with the text that
 * stops it or an empty one. The checks run in a fixed order and only the first refusal is
 * reported, so reordering them changes what the user reads. Where the message names the documents,
 * the loop first gathers every refused number and the text is built afterwards. Cancelling an
 * invoice also yields separate information lines and an outgoing-invoice flag.
 */
#include "src/edocs/RegrasSelecao.h"

namespace korva::edoc {

namespace {

const QString kSelecione = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");

}  // namespace

// SigSifFechada and ExisteGuia are worked out by the caller and looked at last, after the
// invoices' status, the empty selection and the SCAN mode. At most one of these reasons reaches
// aviso.
ResultadoCancelamento SelecaoCancelamento(const std::vector<NotaSelecionada>& Notas, int FormaEscolhida,
                                          bool SigSifFechada, bool ExisteGuia)
{
    ResultadoCancelamento r;
    QStringList recusadas;
    int contadas = 0, scan = 0;
    for (const NotaSelecionada& n : Notas) {
        // An invoice with a return occurrence is reported and then left out of everything below,
        // including its status and the flag. The number is padded to eight digits, "123" becoming
        // "00000123"; a longer one is kept whole.
        if (n.ocorrenciaDevolucao) {
            r.informacoes << QStringLiteral("Nota fiscal [") + n.numero.rightJustified(8, QLatin1Char('0'))
                                 + QStringLiteral("] \rcontem Ocorrencia de Devolução não podendo ser cancelada!");
            continue;
        }
        // Counted here instead of using Notas.size(), so a selection made up only of
        // return-occurrence invoices also ends in the "select an invoice" refusal, next to its
        // information lines.
        ++contadas;
        if (n.situacao != u"A")
            recusadas << n.numero;
        // One counted invoice of type "1" is enough, and the flag is set even when aviso ends up
        // holding a refusal.
        if (n.tipo_documento == u"1")
            r.notaDeSaida = true;
        // The comparison adds 1 or 0, so scan is the number of counted invoices with emission form
        // 3.
        scan += n.forma_emissao == 3;
    }
    if (!recusadas.isEmpty())
        r.aviso = QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + recusadas.join(QLatin1Char(','))
                  + QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! ");
    else if (contadas == 0)
        r.aviso = kSelecione;
    else if (scan > 0 && FormaEscolhida != 3)
        r.aviso = QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe "
                                 "selecionada transmitida em Contigência SCAN ");
    else if (SigSifFechada)
        r.aviso = QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de "
                                 "Abate SIGSIF. Caso seja necessário reabra a apuração.!");
    else if (ExisteGuia)
        r.aviso = QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) "
                                 "possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as "
                                 "Guia Recolhimento ICMS Antes de prosseguir com o cancelamento.");
    return r;
}

// Same order as for invoices, without the return-occurrence, SIGSIF and guide checks. An empty
// selection leaves recusadas empty and so reaches its own message.
QString SelecaoCancelamentoCTe(const std::vector<NotaSelecionada>& CTes, int FormaEscolhida)
{
    QStringList recusadas;
    int scan = 0;
    for (const NotaSelecionada& c : CTes) {
        if (c.situacao != u"A")
            recusadas << c.numero;
        scan += c.forma_emissao == 3;
    }
    if (!recusadas.isEmpty())
        return QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + recusadas.join(QLatin1Char(','))
               + QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! ");
    if (CTes.empty())
        return QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ");
    if (scan > 0 && FormaEscolhida != 3)
        return QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe "
                              "selecionada transmitida em Contigência SCAN ");
    return {};
}

QString SelecaoReenviarEmail(const std::vector<NotaSelecionada>& Notas)
{
    QStringList recusadas;
    // An invoice is refused only when it is neither "A" nor "C"; the message lists all such
    // numbers, joined by commas.
    for (const NotaSelecionada& n : Notas)
        if (n.situacao != u"A" && n.situacao != u"C")
            recusadas << n.numero;
    if (!recusadas.isEmpty())
        return QStringLiteral("Para a(s) nota(s) ") + recusadas.join(QLatin1Char(','))
               + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                                "notas fiscais Autorizadas ou Canceladas! ");
    return Notas.empty() ? kSelecione : QString();
}

QString SelecaoAutorizada(const std::vector<NotaSelecionada>& Notas)
{
    QStringList recusadas;
    for (const NotaSelecionada& n : Notas) {
        // Status "D" or "P" passes only with an emission form other than 1: "P" with form 4 may
        // print, "P" with form 1 is refused. Since forma_emissao starts at 1, an entry whose form
        // was not filled in does not count as contingency.
        const bool contingencia = (n.situacao == u"D" || n.situacao == u"P") && n.forma_emissao != 1;
        if (n.situacao != u"A" && !contingencia)
            recusadas << n.numero;
    }
    if (!recusadas.isEmpty())
        return QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ")
               + recusadas.join(QLatin1Char(','))
               + QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou "
                                "Emitidas em Contingência! ");
    return Notas.empty() ? kSelecione : QString();
}

QString SelecaoFaturamento(const std::vector<NotaSelecionada>& Notas, PaginaSelecao Pagina)
{
    if (Notas.empty())
        return Pagina == PaginaSelecao::MDFe  ? QStringLiteral("Selecione um MDFe para processeguir!")
               : Pagina == PaginaSelecao::CTe ? QStringLiteral("Selecione um CTe para prosseguir!")
                                              : QStringLiteral("Selecione uma nota para prosseguir!");
    // Any one of the three flags excuses a document that is not in status "D". The first document
    // without an excuse ends the check, and its number is not part of the message, whose wording
    // depends on the page.
    for (const NotaSelecionada& n : Notas)
        if (n.situacao != u"D" && !n.pedidoFaturado && !n.cteImportadoTerceiro && !n.reentrega)
            return Pagina == PaginaSelecao::MDFe
                       ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                   : Pagina == PaginaSelecao::CTe
                       ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                       : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
    return {};
}

QString SelecaoObservacoes(const std::vector<NotaSelecionada>& Notas)
{
    if (Notas.empty())
        return QStringLiteral("Selecione uma nota para prosseguir!");
    int foraDeDigitacao = 0, canceladas = 0;
    for (const NotaSelecionada& n : Notas) {
        // A cancelled invoice adds to both counts. One "A" with one "D" gives 1 and 0 and is
        // refused; one "A" with one "C" gives 2 and 1 and passes.
        foraDeDigitacao += n.situacao != u"D";
        canceladas += n.situacao == u"C";
    }
    // A selection holding a cancelled invoice passes as it always did.
    if (foraDeDigitacao > 0 && canceladas == 0)
        return QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
    return {};
}

}  // namespace korva::edoc
