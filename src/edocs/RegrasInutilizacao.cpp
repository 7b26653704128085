/*
 * Checks a typed number range, builds the fields sent to the manager and reads its reply, for NF-e
 * and CT-e. ConfereFaixa validates the input, CamposNFe or CamposCTe lists the fields, and
 * CodificaFormulario turns a list into a form body. A reply should pass validaException before
 * LeRetornoNFe or LeRetornoCTe splits it, since those two check nothing.
 */
#include "src/edocs/RegrasInutilizacao.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/ClienteManager.h"

namespace korva::edoc::inutilizacao {

namespace {

bool Numero(const QString& Texto, qlonglong& Valor)
{
    // toLongLong also fails on overflow, so a pasted number of twenty nines is refused as not
    // numeric rather than wrapped.
    bool ok = false;
    Valor = Texto.trimmed().toLongLong(&ok);
    return ok;
}

// Everything up to and including the first "," (nothing without one).
QString DepoisDaVirgula(const QString& Texto)
{
    const qsizetype pos = Texto.indexOf(u',');
    return pos < 0 ? Texto : Texto.mid(pos + 1);
}

}  // namespace

// Returns the first refusal only, so the order of the tests is the order in which the user meets
// them; nullopt means accepted. Empty fields are tested before parsing so they get their own
// message.
std::optional<Recusa> ConfereFaixa(const FaixaDigitada& Faixa, bool ExigeEmitente, bool TemEmitente)
{
    if (Faixa.faixaInicial.trimmed().isEmpty())
        return Recusa{QStringLiteral("O Campo faixa inicial deve ser preenchido!")};
    if (Faixa.faixaFinal.trimmed().isEmpty())
        return Recusa{QStringLiteral("O Campo faixa final deve ser preenchido!")};
    if (Faixa.serie.trimmed().isEmpty())
        return Recusa{QStringLiteral("O Campo Série deve ser preenchido!")};
    if (ExigeEmitente && !TemEmitente)
        return Recusa{QStringLiteral("O Emitente deve ser preenchido!")};
    qlonglong inicial = 0, final_ = 0;
    // The edits take digits only; a pasted text is refused here all the same.
    if (!Numero(Faixa.faixaInicial, inicial) || !Numero(Faixa.faixaFinal, final_))
        return Recusa{QStringLiteral("As faixas de numeração devem ser numéricas!")};
    // Equal ends pass, so 10 to 10 is a range of one number.
    if (final_ < inicial)
        return Recusa{QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), true};
    if (Faixa.motivo.length() < kMotivoMinimo)
        return Recusa{QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!")};
    return std::nullopt;
}

void validaException(const QString& Retorno, const QString& Delimitador)
{
    const QString maiusculo = Retorno.toUpper();
    // Acceptance must be proved: the reply needs "|102|" and none of the error words, so an empty
    // or unknown reply is refused.
    const bool aceito = !Retorno.contains(QStringLiteral("EXCEPTION"))
                        && !maiusculo.contains(QStringLiteral("REJEICAO"))
                        && !maiusculo.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive)
                        && maiusculo.contains(QStringLiteral("|102|"));
    if (!aceito) {
        // Drops the first two comma-separated parts: "a,b,Motivo" leaves "Motivo". With fewer
        // commas it drops what it can, and a reply without any stays whole.
        const QString texto = DepoisDaVirgula(DepoisDaVirgula(Retorno));
        // A manager exception in its own form ("EXCEPTION|class|message", no
        // comma): its class and message, never the raw reply.
        if (texto.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive))
            korva::edoc::validaException(texto, Delimitador);
        // Reached for a refusal without the word, and also if the qualified call above returns, so
        // a refused reply always raises. That call needs its namespace, as the bare name would
        // find this function again.
        throw platform::Exception(texto);
    }
}

namespace {

// Trimmed, "|" and ";" as blanks, the protocol before the first blank.
RetornoAceito SeparaProtocolo(const QString& Retorno)
{
    QString texto = Retorno.trimmed();
    texto.replace(u'|', u' ').replace(u';', u' ');
    const qsizetype branco = texto.indexOf(u' ');
    RetornoAceito r;
    r.protocolo = branco < 0 ? texto : texto.left(branco);
    r.mensagem = branco < 0 ? QString() : texto.mid(branco + 1);
    return r;
}

}  // namespace

RetornoAceito LeRetornoNFe(const QString& Retorno)
{
    // "135|102|x,Feito" splits into protocol "135" and "102 x,Feito"; cutting at the comma leaves
    // "Feito".
    RetornoAceito r = SeparaProtocolo(Retorno);
    r.mensagem = DepoisDaVirgula(r.mensagem);
    return r;
}

RetornoAceito LeRetornoCTe(const QString& Retorno)
{
    RetornoAceito r = SeparaProtocolo(Retorno);
    // The CT-e message is cut at its first blank, not at a comma: "135|102|Feito" gives protocol
    // "135" and message "Feito".
    const qsizetype branco = r.mensagem.indexOf(u' ');
    r.mensagem = branco < 0 ? r.mensagem : r.mensagem.mid(branco + 1);
    return r;
}

QString CodificaFormularioValor(const QString& Texto)
{
    QString saida;
    for (const char c : Texto.toUtf8()) {
        // Plain char may be signed, so bytes above 127 must become unsigned before the ranges and
        // the hexadecimal: "ã" is C3 A3 in UTF-8 and comes out as "%C3%A3".
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '*' || b == '-'
            || b == '.' || b == '_')
            saida += QChar(b);
        else if (b == ' ')
            saida += u'+';
        else
            saida += QStringLiteral("%%1").arg(b, 2, 16, QChar(u'0')).toUpper();
    }
    return saida;
}

QString CodificaFormulario(const Campos& Lista)
{
    QStringList partes;
    for (const auto& [nome, valor] : Lista)
        partes << CodificaFormularioValor(nome) + u'=' + CodificaFormularioValor(valor);
    return partes.join(u'&');
}

Campos CamposNFe(const Pedido& P)
{
    return {{QStringLiteral("Grupo"), P.grupo},  {QStringLiteral("CNPJ"), P.cnpj},
            {QStringLiteral("Ano"), P.ano},      {QStringLiteral("Serie"), P.serie},
            {QStringLiteral("NFIni"), P.inicial}, {QStringLiteral("NFFin"), P.final_},
            {QStringLiteral("Justificativa"), P.motivo}};
}

Campos CamposCTe(const Pedido& P)
{
    const Campos todos = {{QStringLiteral("Ano"), P.ano},      {QStringLiteral("cnpj"), P.cnpj},
                          {QStringLiteral("Serie"), P.serie},  {QStringLiteral("CTIni"), P.inicial},
                          {QStringLiteral("CTFin"), P.final_}, {QStringLiteral("Justificativa"), P.motivo}};
    // Empty fields are left out of both the list and the file text, which repeats each field as a
    // name=value line ending in CR LF. The arquivo field is added last, even if all others were
    // skipped.
    Campos campos;
    QString arquivo;
    for (const auto& campo : todos) {
        if (campo.second.isEmpty())
            continue;
        campos << campo;
        arquivo += campo.first + u'=' + campo.second + QStringLiteral("\r\n");
    }
    // The file travels URL-encoded as the manager's own requests are.
    campos << qMakePair(QStringLiteral("arquivo"), CodificaUrl(arquivo));
    return campos;
}

}  // namespace korva::edoc::inutilizacao
