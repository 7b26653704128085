/*
 * Turns one delimited reply line into a TRetornoManager and decides how it is shown.
 * InterpretarRetornoManager cuts the fields in a fixed order and reduces the situations it knows
 * to one letter. trataRetornoManager then lays a confirmed contingency over a copy of that result,
 * and exibirRetornoManager picks text and colour from the situation and the emission mode left
 * there. LinhaReconhecida and ChaveDaLinha look at a raw line without interpreting it. No state
 * passes between calls except through the result itself.
 */
#include "src/edocs/RetornoManager.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/ClienteManager.h"

#include <QRegularExpression>
#include <QStringList>

namespace korva::edoc {

namespace {

// Takes the text up to the next delimiter and removes it with the delimiter;
// without one, the rest of the line when Resto, else nothing. The line's end
// stays in the text: a protocol stored with it would not match the printed one.
QString ProximoCampo(QString& s, const QString& d, bool Resto)
{
    const qsizetype i = d.isEmpty() ? -1 : s.indexOf(d);
    static const QRegularExpression kFimDaLinha(QStringLiteral("[\\r\\n]"));
    // Only a Resto field looks for the line end, which wins when it comes before the delimiter.
    // With "1\r\n" left, the series takes "1"; the next Resto call finds the end at 0, returns
    // empty and removes nothing.
    const qsizetype fim = Resto ? s.indexOf(kFimDaLinha) : -1;
    if (fim >= 0 && (i < 0 || fim < i)) {
        QString campo = s.left(fim);
        s.remove(0, fim);
        return campo;
    }
    if (i < 0) {
        QString campo = Resto ? s : QString();
        if (Resto)
            s.clear();
        return campo;
    }
    QString campo = s.left(i);
    s.remove(0, i + d.size());
    return campo;
}

}  // namespace

TRetornoManager InterpretarRetornoManager(const QString& Resposta, double Id, const QString& Delimitador,
                                          PaginaRetorno Pagina, const DescricaoSituacao& Descricao)
{
    try {
        TRetornoManager r;
        r.id_documento = Id;
        QString s = Resposta;
        // Tested before the fields are cut from s, since each cut removes text in which the word
        // may stand.
        const bool epecNoTexto = s.contains(QLatin1String(" EPEC "));
        const QString& d = Delimitador;
        // A short line fills what it has: missing fields stay empty.
        r.protocolo = ProximoCampo(s, d, false);
        r.chaveAcesso = ProximoCampo(s, d, false);
        r.codigoRetorno = ProximoCampo(s, d, false);
        r.descricaoRetorno = ProximoCampo(s, d, false);
        r.situacao = ProximoCampo(s, d, false);
        r.eMailEnviado = ProximoCampo(s, d, false);
        r.destinatariosEmail = ProximoCampo(s, d, false);
        r.dataCancelamento = ProximoCampo(s, d, false);
        r.dataAutorizacao = ProximoCampo(s, d, false);
        r.numero_documento = ProximoCampo(s, d, false);
        r.serie_documento = ProximoCampo(s, d, true);
        r.protocoloCancelamento = ProximoCampo(s, d, true);
        if (!r.chaveAcesso.isEmpty()) {
            // Positions count from 0 in the 44-digit access key: 20 and 21 are the document model,
            // 34 the emission type, the last one the check digit. A key too short for a position
            // gives an empty part, not an error.
            r.digitoChaveAcesso = r.chaveAcesso.right(1);
            r.formaEmissao = r.chaveAcesso.mid(34, 1);
            r.modeloDocumento = r.chaveAcesso.mid(20, 2);
        }
        r.EPEC = r.modeloDocumento == u"55" && (epecNoTexto || r.formaEmissao == u"4");
        if (Pagina == PaginaRetorno::MDFe) {
            r.dataEncerramento = ProximoCampo(s, d, false);
            r.protocoloEncerramento = ProximoCampo(s, d, false);
        } else if (!s.trimmed().isEmpty()) {
            // The trim only decides whether anything is left, so a bare line end is not kept as
            // XML; real content is stored untrimmed.
            r.xmlDestinatario = s;
        }

        const QString S = r.situacao.toUpper();
        const QString M = r.descricaoRetorno.toUpper();
        const bool autorizado = M.contains(QLatin1String("AUTORIZADO"));
        // Starts as the received word, so a situation that no branch takes passes through
        // unchanged, such as RECEBIDA with neither an authorization nor EPEC.
        QString sit = r.situacao;
        if (S == u"ENCERRADA")
            sit = QStringLiteral("E");
        else if (S == u"AUTORIZADA")
            sit = QStringLiteral("A");
        else if (S == u"CANCELADA")
            sit = QStringLiteral("C");
        else if (S == u"DENEGADA")
            sit = QStringLiteral("G");
        else if ((S == u"REJEITADA" || S == u"INUTILIZADA") && !autorizado && !r.EPEC)
            sit = QStringLiteral("D");
        else if ((S == u"REJEITADA" || S == u"RECEBIDA") && (autorizado || r.EPEC))
            sit = QStringLiteral("P");
        // Runs after the mapping and overrides its choice: outside EPEC, REJEITADA with "Rejeição:
        // Duplicidade de NF-e" first becomes D, then P.
        if (M.contains(QLatin1String("INDEVIDO")) || M.contains(QLatin1String("EXISTE CT-E JA AUTORIZADO"))
            || M.contains(QLatin1String("LOTE EM PROCESSAMENTO")) || M.contains(QLatin1String("DUPLICIDADE"))
            || (Pagina == PaginaRetorno::MDFe && M.contains(QLatin1String("POSTERIOR A DATA/HORA"))))
            sit = QStringLiteral("P");
        r.situacao = sit;
        if (!r.situacao.isEmpty())
            r.descricaoSituacao = Pagina == PaginaRetorno::NFSe || !Descricao ? r.situacao : Descricao(r.situacao);
        return r;
    } catch (const std::exception& erro) {
        // Covers what Descricao throws too, as it is called inside the try block.
        throw platform::Exception(
            QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")
            + TextoDoErro(erro));
    }
}

bool ContingenciaConfirmada(const QString& Modo, const QString& Resposta)
{
    // Only the reply is uppercased; Modo must match exactly. The words and codes are searched in
    // the whole reply, not in its parsed fields.
    const QString R = Resposta.toUpper();
    const auto tem = [&R](const char* t) { return R.contains(QLatin1String(t)); };
    if (Modo == u"FS-DA")
        return tem("REGISTRADA") && tem("999");
    if (Modo == u"CONTINGENCIA")
        return tem("REGISTRADA");
    if (Modo == u"DPEC")
        return tem("DPEC") && tem("124") && tem("RECEBIDO");
    if (Modo == u"EPEC")
        return tem("EPEC") && tem("124") && (tem("RECEBIDO") || tem("ENVIAD"));
    // An unknown or empty Modo confirms nothing, so trataRetornoManager leaves the situation as
    // interpreted.
    return false;
}

TRetornoManager trataRetornoManager(double Id, const TRetornoManager& Interpretado, const QString& Modo,
                                    const QString& Resposta)
{
    TRetornoManager r = Interpretado;
    r.id_documento = Id;
    // Must stay before the contingency block, which replaces the description: with a confirmed
    // contingency this notice is not shown.
    if (r.EPEC && r.codigoRetorno == u"468")
        r.descricaoRetorno += QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional "
                                             "e Realize a Trasmissão da NFe Novamente.");
    if (ContingenciaConfirmada(Modo, Resposta)) {
        r.codigoRetorno = Modo == u"FS-DA" || Modo == u"CONTINGENCIA" ? QStringLiteral("999") : QStringLiteral("124");
        r.situacao = QStringLiteral("P");
        r.descricaoSituacao = QStringLiteral("Processamento");
        r.descricaoRetorno = Modo == u"CONTINGENCIA" ? QStringLiteral("MDFe emitido em Contingência")
                                                     : QStringLiteral("NFe emitida em Contingência ") + Modo;
        // exibirRetornoManager compares this text with its list of modes, so the spelling must be
        // the same in both places.
        r.descricaoFormaEmissao = Modo;
    }
    return r;
}

LinhaLog exibirRetornoManager(const TRetornoManager& Retorno, const QString& Texto)
{
    const QString& s = Retorno.situacao;
    const QString n = Retorno.numero_documento;
    const QString curto = Texto + QStringLiteral(": ") + n + QStringLiteral(" : ") + Retorno.descricaoRetorno;
    const QString longo = Texto + QStringLiteral(": ") + n + QStringLiteral(" : Código ")
                          + Retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + Retorno.descricaoRetorno;
    static const QStringList contingencias{QStringLiteral("FS-DA"), QStringLiteral("DPEC"), QStringLiteral("SCAN"),
                                           QStringLiteral("EPEC")};
    // Has to come before the general P test: a P issued in FS-DA is a good outcome and goes green,
    // while a P without a listed mode falls to the red line with its code.
    if (s == u"C" || (s == u"P" && contingencias.contains(Retorno.descricaoFormaEmissao)))
        return {curto, Qt::darkGreen};
    if (s == u"P" || s == u"D" || s == u"G")
        return {longo, Qt::red};
    if (s == u"A")
        return {curto, Qt::darkGreen};
    // Reached by E, by an empty situation and by words the mapping left as received.
    return {longo, Qt::black};
}

bool LinhaReconhecida(const QString& Linha, const QString& Delimitador)
{
    // Splitting by an empty separator would cut between characters, and a longer text could then
    // pass for five fields.
    if (Delimitador.isEmpty())
        return false;
    const QStringList campos = Linha.split(Delimitador);
    static const QRegularExpression chave(QStringLiteral("^[0-9]+$"));
    // The size test guards at(1): "OK" gives one field and stops there.
    return campos.size() >= 5 && chave.match(campos.at(1).trimmed()).hasMatch();
}

QString RespostaNaoReconhecida(const QString& Sigla, const QString& Numero)
{
    const QString documento =
        Sigla == u"NFe" || Sigla == u"NFCe" ? QStringLiteral("A nota") : QStringLiteral("O ") + Sigla;
    return Sigla + QLatin1Char(' ') + Numero + QStringLiteral(": resposta do Manager e-Doc não reconhecida. ") + documento
           + QStringLiteral(" continua em processamento; utilize o botão Resolver.");
}

QString ChaveDaLinha(const QString& Linha)
{
    // The separator is fixed here, unlike the Delimitador used elsewhere. "10|3519|100" has bars
    // at 2 and 7, so mid(3, 4) gives "3519"; without a second bar the rest of the line is the key.
    const qsizetype a = Linha.indexOf(QLatin1Char('|'));
    if (a < 0)
        return {};
    const qsizetype b = Linha.indexOf(QLatin1Char('|'), a + 1);
    return b < 0 ? Linha.mid(a + 1) : Linha.mid(a + 1, b - a - 1);
}

}  // namespace korva::edoc
