/*
 * Reads the manager's reply text into status values and turns emission modes, printer lists,
 * certificate days and timer settings into what a window shows. The two status readers walk the
 * reply from left to right, cutting off what precedes each marker, so the markers have to arrive
 * as AMBIENTE=, MODOATUAL=, SCAN=, NORMAL=. Mode list positions link several functions: the lists,
 * the position readers and the emission forms must agree on what stands at 0 to 3. No state is
 * kept between calls.
 */
#include "src/edocs/RegrasManager.h"

#include "src/edocs/ClienteManager.h"

namespace korva::edoc {

namespace {

// Everything after the first Marcador plus Salto characters; the text
// itself when the marker is missing.
QString DepoisDe(const QString& Texto, const QString& Marcador, int Salto = 0)
{
    const qsizetype i = Texto.indexOf(Marcador);
    if (i < 0)
        return Texto;
    // When fewer than Salto characters follow the marker, mid() starts past the end and the result
    // is empty.
    return Texto.mid(i + Marcador.size() + Salto);
}

// The text up to Marcador (the whole text when it is missing).
QString AteAntes(const QString& Texto, const QString& Marcador)
{
    const qsizetype i = Texto.indexOf(Marcador);
    return i < 0 ? Texto : Texto.left(i);
}

// Separators become blanks before the trim, so the one left at the end of a cut piece goes too:
// "Normal|" gives "Normal".
QString Limpa(QString Valor)
{
    Valor.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return Valor.trimmed();
}

QString Normaliza(const QString& Retorno)
{
    // Each CR LF pair becomes one blank; a lone LF inside the text stays, since trimmed() only
    // clears the ends.
    QString s = Retorno;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return s.trimmed();
}

}  // namespace

StatusServico LeStatusNFe(const QString& Retorno)
{
    StatusServico st;
    // From here s always holds the rest of the reply after the last marker found. For
    // "AMBIENTE=X|MODOATUAL=Normal|SCAN=" it becomes "X|MODOATUAL=Normal|SCAN=", and the cut
    // before MODOATUAL gives "X".
    QString s = DepoisDe(Normaliza(Retorno), QStringLiteral("AMBIENTE="));
    st.ambiente = Limpa(AteAntes(s, QStringLiteral("MODOATUAL")));
    s = DepoisDe(s, QStringLiteral("MODOATUAL="));
    st.modo = Limpa(AteAntes(s, QStringLiteral("SCAN=")));
    // The words are compared with their case, so "NORMAL" matches nothing here and posicao stays
    // -1, which leaves the list alone.
    if (st.modo == QLatin1String("Normal"))
        st.posicao = 0;
    else if (st.modo == QLatin1String("FSDA") || st.modo == QLatin1String("FS"))
        st.posicao = 1;
    else if (st.modo == QLatin1String("SVCAN") || st.modo == QLatin1String("SVCRS"))
        st.posicao = 2;
    else if (st.modo == QLatin1String("EPEC"))
        st.posicao = 3;
    // The extra 4 drops the four characters right after the marker: "SCAN=107|Ativo|NORMAL=" gives
    // "Ativo".
    s = DepoisDe(s, QStringLiteral("SCAN="), 4);
    st.scan = Limpa(AteAntes(s, QStringLiteral("NORMAL=")));
    s = DepoisDe(s, QStringLiteral("NORMAL="), 4);
    st.sefaz = Limpa(AteAntes(s, QStringLiteral("[Estatística]")));
    return st;
}

StatusServico LeStatusCTe(const QString& Retorno)
{
    StatusServico st;
    // The reply is not normalised here as it is for the NF-e, so line breaks inside a value
    // survive and only those at its ends are trimmed.
    QString s = DepoisDe(Retorno, QStringLiteral("AMBIENTE="));
    st.ambiente = Limpa(AteAntes(s, QStringLiteral("MODOATUAL")));
    s = DepoisDe(s, QStringLiteral("MODOATUAL="));
    const QString inicio = s.left(10).toUpper();
    // The word is searched in a capitals copy of the first ten characters but cut from s, so modo
    // keeps the reply's own spelling: "Normal|SCAN=" gives "Normal". The first word of the table
    // that is found wins; with none, modo stays empty.
    for (const auto& [palavra, tamanho] : {std::pair{"NORMAL", 6}, {"FSDA", 4}, {"SVCRS", 5}, {"SVCSP", 5}}) {
        if (inicio.contains(QLatin1String(palavra))) {
            st.modo = s.mid(inicio.indexOf(QLatin1String(palavra)), tamanho).trimmed();
            break;
        }
    }
    const QStringList comoEscrito{QStringLiteral("Normal"), QStringLiteral("FSDA"), QStringLiteral("SVCRS"),
                                  QStringLiteral("SVCSP")};
    // indexOf respects case and answers -1 when nothing matches, which is also the "leave the
    // list" value. A reply with "NORMAL" therefore fills the label but does not move the list.
    st.posicao = int(comoEscrito.indexOf(st.modo));
    s = DepoisDe(s, QStringLiteral("SCAN="), 4);
    st.scan = Limpa(AteAntes(s, QStringLiteral("NORMAL=")));
    s = DepoisDe(s, QStringLiteral("NORMAL="), 4);
    st.sefaz = Limpa(AteAntes(s, QStringLiteral("[Estatística]")));
    return st;
}

int PosicaoModoManager(const QString& Modo)
{
    const QString m = Modo.trimmed().toUpper();
    if (m == QLatin1String("NORMAL"))
        return 0;
    if (m == QLatin1String("FSDA") || m == QLatin1String("FS"))
        return 1;
    // Both SVC modes share position 2 because the NF-e list has a single SVC entry, the one passed
    // to ModosEmissaoNFe.
    if (m == QLatin1String("SVCAN") || m == QLatin1String("SVCRS"))
        return 2;
    if (m == QLatin1String("EPEC"))
        return 3;
    return -1;
}

QStringList ModosEmissaoNFe(const QString& Svc)
{
    // The order is a contract with LeStatusNFe and PosicaoModoManager, which answer these
    // positions as numbers.
    return {QStringLiteral("Normal"), QStringLiteral("FS-DA"), Svc, QStringLiteral("EPEC")};
}

QStringList ModosEmissaoCTe()
{
    return {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")};
}

TFormaEmissao FormaEmissaoNFe(int Indice, const QString& Texto)
{
    // FS-DA is recognised by position alone, whatever the text. The others go by text, as position
    // 2 may hold either SVC. "Normal" or an unknown text falls through to the default form, code
    // 1.
    if (Indice == 1)
        return {5, QStringLiteral("FS-DA"), {}};
    if (Texto == QLatin1String("SVC-AN"))
        return {6, Texto, {}};
    if (Texto == QLatin1String("SVC-RS"))
        return {7, Texto, {}};
    if (Texto == QLatin1String("EPEC"))
        return {4, Texto, {}};
    return {};
}

TFormaEmissao FormaEmissaoCTe(int Posicao)
{
    // Positions follow ModosEmissaoCTe; 0, -1 and anything else give the default form, code 1
    // "Normal".
    switch (Posicao) {
    case 1: return {5, QStringLiteral("FS-DA"), {}};
    case 2: return {7, QStringLiteral("SVC-RS"), {}};
    case 3: return {8, QStringLiteral("SVC-SP"), {}};
    default: return {};
    }
}

QString NomeServicoModo(const QString& Modo)
{
    if (Modo == QLatin1String("FS-DA"))
        return QStringLiteral("FSDA");
    if (Modo == QLatin1String("SVC-AN"))
        return QStringLiteral("SVCAN");
    if (Modo == QLatin1String("SVC-RS"))
        return QStringLiteral("SVCRS");
    // Names without a branch above, such as "Normal" and "EPEC", pass unchanged.
    return Modo;
}

CoresItemModo CoresDoItemModo(int Indice, bool Selecionado, const QColor& Destaque)
{
    // Tested before the selection, so the FS-DA entry stays grey even when it is the selected one.
    if (Indice == 1)
        return {QColor(Qt::white), QColor(Qt::gray)};
    if (Selecionado)
        return {Destaque, QColor(Qt::white)};
    return {QColor(Qt::white), QColor(Qt::black)};
}

QStringList MotivosContingencia(const QString& Texto)
{
    QStringList motivos;
    for (const QString& parte : Texto.split(QLatin1Char(';')))
        if (!parte.trimmed().isEmpty())
            motivos << parte.trimmed();
    return motivos;
}

ListaImpressoras Impressoras(const QString& Lista, const QString& Atual)
{
    ListaImpressoras lista;
    for (const QString& parte : Lista.split(QLatin1Char(';'))) {
        const QString nome = parte.trimmed();
        if (nome.isEmpty())
            continue;
        lista.nomes << nome;
        // The position counts kept names only: for "A;;B" and Atual "B" it is 1, not 2. It is also
        // 0 for an empty list, so nomes has to be checked before indexing.
        if (nome == Atual)
            lista.escolhida = int(lista.nomes.size()) - 1;
    }
    return lista;
}

std::optional<QString> CertificadoVencido(const QString& Resposta)
{
    // Capitals serve the search only; the notice is cut from the reply as written. The marker
    // takes 22 of the 43 characters, leaving 21 for what follows, or fewer if the reply ends
    // sooner.
    const qsizetype i = Resposta.toUpper().indexOf(QLatin1String("CERTIFICADO VENCIDO EM"));
    if (i < 0)
        return std::nullopt;
    return QStringLiteral("Atenção! ") + Resposta.mid(i, 43);
}

QString AvisoCertificado(int Dias, int DiasNotificacao)
{
    if (Dias < 0)
        return QStringLiteral("O Certificado Digital expirou!");
    if (Dias == 0)
        return QStringLiteral("O Certificado Digital Vence Hoje!");
    // The limit itself gives no notice: with 30 days configured, 29 left warns and 30 does not.
    // Expired and last-day notices come earlier and ignore the setting.
    if (Dias < DiasNotificacao)
        return QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(Dias);
    return {};
}

QString TextoFalhaComunicacao(const QString& Erro)
{
    return QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [") + Erro
           + QLatin1Char(']');
}

AvisoFormatado FormataAviso(const QString& Mensagem)
{
    if (Mensagem.size() > 99)
        return {Mensagem, 8, false, false};
    return {QStringLiteral("\r\n\r\n") + Mensagem, 12, true, true};
}

ControleEpec ControleContingenciaEpec(bool Habilitar, int AtivaControle, int IntervaloMinutos, int IntervaloAtualMs)
{
    ControleEpec c;
    c.intervaloMs = IntervaloAtualMs;
    // With the control off, Habilitar is overridden and the current interval is handed back. With
    // it on, the interval is converted even if the timer stays off: 5 minutes give 300000 ms. A
    // refusal returns with ativo false and the interval untouched.
    if (AtivaControle == 1) {
        if (IntervaloMinutos == 0) {
            c.recusa = QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros "
                                      "da NFe. Por favor Verique!");
            return c;
        }
        c.intervaloMs = IntervaloMinutos * 60000;
    } else {
        Habilitar = false;
    }
    c.ativo = Habilitar;
    return c;
}

QString TextoDocumentosPendentes(int Quantidade)
{
    return QStringLiteral("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(Quantidade);
}

}  // namespace korva::edoc
