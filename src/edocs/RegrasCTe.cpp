/*
 * Rules on CT-e data that work on values handed in and answer with values, touching neither
 * database nor screen. They check a document's vehicles and ICMS fields before sending, read SEFAZ
 * stoppages and event XML out of reply text, and decide what a selection allows. The selection
 * checks answer with the message to show, and an empty string means the action may go ahead.
 */
#include "src/edocs/RegrasCTe.h"

namespace korva::edoc {

namespace {

// Codes of two letters packed without separators. ValidaUF walks them in steps of two, so an entry
// of any other length would misalign all that follow it.
const QString kEstados = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");

bool Vazio(const QString& Texto) { return Texto.isEmpty(); }

// Only the first letter of the situation counts, and an empty situation is refused. With documents
// 12 in "E", 15 in "A" and 18 in "X", the result is Antes, "12,18", Depois.
QString SelecaoSomenteAutorizadas(const std::vector<CTeListado>& CTes, const QString& Antes, const QString& Depois)
{
    if (CTes.empty())
        return QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ");
    QStringList recusadas;
    for (const CTeListado& c : CTes)
        if (!c.situacao.startsWith(QLatin1Char('A')) && !c.situacao.startsWith(QLatin1Char('C')))
            recusadas << c.numero;
    if (recusadas.isEmpty())
        return {};
    return Antes + recusadas.join(QLatin1Char(',')) + Depois;
}

}  // namespace

// An empty code is accepted, so an unfilled field is no failure. Case is ignored but spaces are
// not trimmed: "sp" passes, "SP " has three characters and fails.
bool ValidaUF(const QString& Uf)
{
    if (Uf.isEmpty())
        return true;
    const QString u = Uf.toUpper();
    if (u.size() != 2)
        return false;
    // Only a match at a code's own start counts ("PM" spans SP and MG).
    for (int i = 0; i + 1 < kEstados.size(); i += 2)
        if (kEstados.mid(i, 2) == u)
            return true;
    return false;
}

// The word is matched in any case, anywhere in the reply, and needs 108 or 109 beside it; alone it
// leaves paralisado false. When both codes occur, 108 chooses the message.
ParalisacaoSefaz VerificaSefazParalisado(const QString& Resposta)
{
    const bool palavra = Resposta.toUpper().contains(QLatin1String("PARALISADO"));
    const bool p108 = palavra && Resposta.contains(QLatin1String("108"));
    const bool p109 = palavra && Resposta.contains(QLatin1String("109"));
    ParalisacaoSefaz r;
    r.paralisado = p108 || p109;
    if (p108)
        r.mensagem = QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente");
    else if (p109)
        r.mensagem = QStringLiteral("SEFAZ: Serviço paralizado sem Previsão");
    return r;
}

// Drops the first 9 characters, then keeps everything up to and including the closing tag. That
// tag has 16 characters, so one found at position 100 of the rest gives 116 characters. Without
// it, at most 15 characters of the rest come back.
QString ExtraiXmlEventoCTe(const QString& Texto)
{
    const QString resto = Texto.mid(9);
    const QString fim = QStringLiteral("</procEventoCTe>");
    const int p = resto.indexOf(fim);
    if (p < 0)
        return resto.left(15);
    return resto.left(p + fim.size());
}

// Gathers all failures instead of stopping at the first, so the user sees them together. A null
// Icms skips the tax checks and returns what the vehicles gave.
ResultadoVerificacaoCTe VerificaTagsCTe(const QString& Numero, const std::vector<VeiculoVerificacao>& Veiculos,
                                       const IcmsVerificacao* Icms)
{
    ResultadoVerificacaoCTe r;
    const QString prefixo = QStringLiteral("ERRO TAG CTe ") + Numero;
    const auto falha = [&r, &prefixo](const QString& texto) {
        // Puts one blank line before the first failure only: once aceito is false, later failures
        // add just their own text.
        if (r.aceito)
            r.linhas.push_back({QString(), true});
        r.aceito = false;
        r.linhas.push_back({prefixo + texto, true});
    };
    // Does not go through falha: a missing vehicle adds its line but leaves aceito as it was, and
    // the ICMS checks still run.
    if (Veiculos.empty())
        r.linhas.push_back({QStringLiteral("ERRO CTE: ") + Numero + QStringLiteral(". É necessário informar um veículo."),
                            false});
    for (const VeiculoVerificacao& v : Veiculos) {
        // The length of the text is measured, not the weight: "123456" passes, while "1234.56" has
        // seven characters and fails.
        if (v.capacidadeKg.size() > 6)
            falha(QStringLiteral(".O campo Capacidade (KG) do Veículo ") + v.placa
                  + QStringLiteral(" ultrapassou 6 caracteres."));
        if (!ValidaUF(v.ufPlaca))
            falha(QStringLiteral(".O campo UF Placa do Veículo ") + v.placa + QStringLiteral(" está incorreto."));
        if (!ValidaUF(v.ufProprietario))
            falha(QStringLiteral(".O campo UF do Proprietário do Veículo ") + v.placa
                  + QStringLiteral(" está incorreto."));
    }
    if (!Icms)
        return r;
    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    const QString reducao = QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido.");
    const IcmsVerificacao& i = *Icms;
    // The three groups are tested independently, each only when its flag is set, so more than one
    // may report.
    if (i.tem609) {
        if (Vazio(i.vBC_610))
            falha(base);
        if (Vazio(i.pICMS_611))
            falha(aliquota);
        if (Vazio(i.vICMS_612))
            falha(valor);
    }
    if (i.tem613) {
        // A reduction of "0.00" counts as unfilled, compared as text, so "0" would pass. The other
        // fields are refused only when empty.
        if (Vazio(i.pRedBC_614) || i.pRedBC_614 == QLatin1String("0.00"))
            falha(reducao);
        if (Vazio(i.vBC_615))
            falha(base);
        if (Vazio(i.pICMS_616))
            falha(aliquota);
        if (Vazio(i.vICMS_617))
            falha(valor);
    }
    if (i.tem619) {
        if (Vazio(i.vBCSTRet_620))
            falha(base);
        if (Vazio(i.vICMSSTRet_621))
            falha(valor);
        if (Vazio(i.pICMSSTRet_622))
            falha(aliquota);
    }
    return r;
}

QString SelecaoExportaXMLCTe(const std::vector<CTeListado>& CTes)
{
    return SelecaoSomenteAutorizadas(
        CTes, QStringLiteral("A(s) CTe(s) "),
        QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
                       "Autorizadas ou Canceladas! "));
}

QString SelecaoReenviarEmailCTe(const std::vector<CTeListado>& CTes)
{
    return SelecaoSomenteAutorizadas(
        CTes, QStringLiteral("Para a(s) cte(s) "),
        QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes "
                       "Autorizadas ou Canceladas! "));
}

// The whole code must match after trimming and upper-casing: " cte" gives Documento, "CT" gives
// Papel, and "CTE1" or an empty text gives Nenhuma.
AcoesSelecaoCTe AcoesPorEspecie(const QString& Especie)
{
    const QString e = Especie.trimmed().toUpper();
    if (e == QLatin1String("CTE"))
        return AcoesSelecaoCTe::Documento;
    if (e == QLatin1String("CT"))
        return AcoesSelecaoCTe::Papel;
    return AcoesSelecaoCTe::Nenhuma;
}

}  // namespace korva::edoc
