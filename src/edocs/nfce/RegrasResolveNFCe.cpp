/*
 * Classifies the manager's texts by the words they contain, to decide whether a coupon may be
 * resolved, discarded or cleared of its contingency mark. The functions keep no state between
 * calls apart from constant tables built on first use.
 */
#include "src/edocs/nfce/RegrasResolveNFCe.h"

#include <QHash>

namespace korva::edoc::nfce {

QString NomeDocumento(TTipoEnvioNFCe TipoEnvio)
{
    return TipoEnvio == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

bool SituacaoResolvivel(const QString& Situacao)
{
    static const QStringList resolviveis = {QStringLiteral("P"), QStringLiteral("REGISTRADA"),
                                            QStringLiteral("ENVIADA"), QStringLiteral("RECEBIDA"),
                                            QStringLiteral("REJEITADA")};
    // The match is exact and case-sensitive: "P" passes, "p" or "Registrada" does not.
    return resolviveis.contains(Situacao);
}

// Searches with case respected, unlike FalhaStandBy. An empty text contains none of the phrases
// and so answers true.
bool DescartaAposFalhaResolve(const QString& Falha)
{
    // The resolve's reply loses its accents before it is tested: the
    // contingency text is also known without them.
    return !Falha.contains(QLatin1String("EspdManNFCeHandleNotFoundException"))
           && !Falha.contains(QStringLiteral("O ManagerEdoc está em modo de contingência"))
           && !Falha.contains(QLatin1String("O ManagerEdoc esta em modo de contingencia"))
           && !Falha.contains(QLatin1String("EspdManNFCeStandByException"));
}

bool FalhaStandBy(const QString& Texto)
{
    return Texto.toUpper().contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION"));
}

bool LimpaResolucaoContingencia(const QString& Retorno)
{
    const QString texto = Retorno.toUpper();
    // Upper-casing keeps accents, so the late-date phrase is found only in a text that arrives
    // without them.
    return texto.contains(QLatin1String("DATA-HORA DE EMISSAO ATRASADA")) || FalhaStandBy(texto);
}

QString DescricaoAutorizacao(const QString& Descricao, const QString& Codigo, bool NFe)
{
    // A "100" in either argument is enough; 150 counts only as Codigo.
    if (Descricao != u"100" && Codigo != u"100" && Codigo != u"150")
        return Descricao;
    if (NFe)
        return QStringLiteral("Autorizado o uso da NFe");
    return Codigo == u"150" ? QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo")
                            : QStringLiteral("Autorizado o uso da NFCe");
}

QString ReplaceCaracteres(const QString& Texto)
{
    static const QHash<QChar, QChar> tabela = [] {
        const QString de = QStringLiteral("áçéíóúàèìòùâêîôûãõëüÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
        const QString para = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
        QHash<QChar, QChar> t;
        // The two strings pair by position, so a letter added to one needs its partner at the same
        // index in the other.
        for (qsizetype i = 0; i < de.size(); ++i)
            t.insert(de.at(i), para.at(i));
        return t;
    }();
    QString saida = Texto;
    for (QChar& c : saida)
        c = tabela.value(c, c);
    return saida;
}

}  // namespace korva::edoc::nfce
