/*
 * Turns the manager's delimited consult reply into a TRetornoManager and decides what a send
 * finally answers. InterpretarConsulta fills the record and reduces the situation to a letter
 * where it knows the word; AplicaContingencia may then overwrite the code, situation and
 * descriptions; ResultadoEnvio reads the outcome. That order matters, because the later steps
 * compare against the letters and words left by the earlier ones.
 */
#include "src/edocs/nfce/RetornoCupom.h"

namespace korva::edoc::cupom {

// One character always replaces one character, so the length and every position stay the same.
// "não" becomes "NãO", which matters to the terms compared below.
QString MaiusculasAscii(const QString& Texto)
{
    QString s = Texto;
    for (QChar& c : s)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(char16_t(c.unicode() - 32));
    return s;
}

TRetornoManager InterpretarConsulta(const QString& Resposta, double Id, const QString& Delimitador,
                                    const DescricaoSituacao& Descricao)
{
    TRetornoManager r;
    r.id_documento = Id;
    QString resto = Resposta;
    bool acabou = false;
    // Each call consumes one field from the front of resto, so the sequence of calls below is the
    // field layout of the reply; moving one line shifts the values of its neighbours.
    const auto proximo = [&]() -> QString {
        if (acabou)
            return {};
        // An empty delimiter would be found at position 0 every time and yield only empty fields.
        // Treated as not found, it puts the whole reply in protocolo.
        const qsizetype p = Delimitador.isEmpty() ? -1 : resto.indexOf(Delimitador);
        QString campo;
        if (p < 0) {
            campo = resto;
            resto.clear();
            acabou = true;
        } else {
            campo = resto.left(p);
            resto = resto.mid(p + Delimitador.size());
        }
        return campo.trimmed();
    };
    r.protocolo = proximo();
    r.chaveAcesso = proximo();
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = proximo();
    r.descricaoRetorno = proximo();
    r.situacao = proximo();
    r.eMailEnviado = proximo();
    r.destinatariosEmail = proximo();
    r.dataCancelamento = proximo();
    r.dataAutorizacao = proximo();
    r.numero_documento = proximo();
    r.serie_documento = proximo();
    r.protocoloCancelamento = proximo();
    // The remainder is stored whole and untrimmed, so a delimiter inside the XML does not split
    // it.
    if (!acabou && !resto.trimmed().isEmpty())
        r.xmlDestinatario = resto;

    // A word outside this list stays as received; "REGISTRADA", for one, is tested by that name in
    // AplicaContingencia.
    const QString s = MaiusculasAscii(r.situacao);
    if (s == u"AUTORIZADA")
        r.situacao = QStringLiteral("A");
    else if (s == u"CANCELADA")
        r.situacao = QStringLiteral("C");
    else if (s == u"DENEGADA")
        r.situacao = QStringLiteral("G");
    else if (s == u"REJEITADA" || s == u"INUTILIZADA")
        r.situacao = QStringLiteral("D");

    static const char* const kEmProcessamento[] = {"INDEVIDO",
                                                   "EXISTE NFe JA AUTORIZADO",
                                                   "LOTE EM PROCESSAMENTO",
                                                   "DUPLICIDADE",
                                                   "INVALIDCONTENTTYPE",
                                                   "OPERATION TIMED OUT",
                                                   "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                                                   "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                                                   "ENVIADA",
                                                   "ENVIADO"};
    const QString motivo = MaiusculasAscii(r.descricaoRetorno);
    bool pendente = false;
    for (const char* termo : kEmProcessamento)
        pendente = pendente || motivo.contains(MaiusculasAscii(QString::fromUtf8(termo)));
    // These terms win over any situation: "AUTORIZADA" with the reason "Duplicidade" ends as P. A
    // reason with "NULL" is weaker and leaves situations that begin with A, C or G alone.
    if (pendente)
        r.situacao = QStringLiteral("P");
    else if (motivo.contains(QLatin1String("NULL")) && !r.situacao.startsWith(QLatin1Char('A'))
             && !r.situacao.startsWith(QLatin1Char('C')) && !r.situacao.startsWith(QLatin1Char('G')))
        r.situacao = QStringLiteral("P");

    // The words are looked up last, so that they describe the final letter and not the one
    // replaced by P.
    if (!r.situacao.isEmpty() && Descricao)
        r.descricaoSituacao = Descricao(r.situacao);
    return r;
}

void AplicaContingencia(TRetornoManager& Retorno, const QString& Resposta, const QString& DescricaoForma,
                        TTipoEnvioNFCe TipoEnvio)
{
    const QString maiusculas = MaiusculasAscii(Resposta);
    const QString& d = DescricaoForma;
    bool contingencia = false;
    // The form's description is compared exactly. "FS-DA", "DPEC" and "OFFLINE" need proof in the
    // reply, while "FSDA" and "Contingencia Offline" are contingency by themselves.
    if (d == u"FS-DA")
        contingencia = maiusculas.contains(QLatin1String("REGISTRADA")) && Resposta.contains(QLatin1String("999"));
    else if (d == u"DPEC")
        contingencia = maiusculas.contains(QLatin1String("DPEC")) && maiusculas.contains(QLatin1String("124"))
                       && maiusculas.contains(QLatin1String("RECEBIDO"));
    else if (d == u"OFFLINE")
        contingencia = maiusculas.contains(QLatin1String("REGISTRADA"));
    else if (d == u"FSDA" || d == u"Contingencia Offline")
        contingencia = true;
    // Without contingency the record is left exactly as the consult filled it.
    if (!contingencia)
        return;
    if (d == u"FS-DA") {
        Retorno.codigoRetorno = QStringLiteral("999");
    } else if (d == u"DPEC") {
        Retorno.codigoRetorno = QStringLiteral("124");
    } else if (d == u"OFFLINE") {
        Retorno.situacao = QStringLiteral("R");
        Retorno.descricaoSituacao = QStringLiteral("Em Digitação");
    } else if (Retorno.situacao != u"REGISTRADA") {
        Retorno.situacao = QStringLiteral("P");
        Retorno.descricaoSituacao = QStringLiteral("Processamento");
    }
    Retorno.descricaoRetorno = (TipoEnvio == TTipoEnvioNFCe::TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                                    : QStringLiteral("NFCe emitida em Contingência "))
                               + d;
    Retorno.descricaoFormaEmissao = d;
}

QString limparRetornoXML(const QString& Texto)
{
    QString s = Texto;
    // The opening "<![CDATA[" is nine characters long and is cut from position 0, so the wrapper
    // is expected at the very start; the tenth character tested is the XML's own "<".
    if (MaiusculasAscii(s).contains(QLatin1String("<![CDATA[<")))
        s.remove(0, 9);
    const auto tiraPrimeiro = [&s](const QString& alvo) {
        const qsizetype p = s.indexOf(alvo);
        if (p >= 0)
            s.remove(p, alvo.size());
    };
    // The longer ending goes first. Removing "]]>" first would break it and leave "\linedelimiter"
    // in the XML.
    tiraPrimeiro(QStringLiteral("\\linedelimiter]]>"));
    tiraPrimeiro(QStringLiteral("]]>"));
    return s;
}

bool IgnorarModo(const QString& Chave, int CodigoForma)
{
    // The size test protects at(34), the 35th character, from a short or empty key.
    return Chave.size() >= 35 && Chave.at(34) == QLatin1Char('9') && QString::number(CodigoForma) != u"9";
}

bool ResultadoEnvio(bool Falhou, const TRetornoManager& Retorno, const QString& SituacaoCupom, int CodigoForma)
{
    // An exception in the reason is tested first, so it answers false even when the coupon stands
    // at A or G.
    if (Falhou || Retorno.descricaoRetorno.contains(QLatin1String("Exception")))
        return false;
    if (SituacaoCupom == u"A" || SituacaoCupom == u"G")
        return true;
    if (CodigoForma == 1)
        return false;
    // In contingency a coupon the manager rejected was discarded and is back
    // in typing: it was not issued.
    return Retorno.situacao != u"D";
}

}  // namespace korva::edoc::cupom
