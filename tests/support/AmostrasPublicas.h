#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// The public sample NF-e and CT-e: they stay beside the source tree, in
// ../shared/samples of its root, and are never copied into it. A test that
// reads them skips, saying why, where that folder is absent.
namespace korva::test {

// KORVA_AMOSTRAS_PUBLICAS names another folder (a run without the samples
// points it at one that does not exist).
inline QString PastaAmostrasPublicas()
{
    return QDir::cleanPath(qEnvironmentVariable(
        "KORVA_AMOSTRAS_PUBLICAS", QStringLiteral(KORVA_FIXTURES_DIR "/../../../shared/samples")));
}

inline bool AmostrasPublicasPresentes()
{
    const QDir pasta(PastaAmostrasPublicas());
    return pasta.exists(QStringLiteral("nfe")) && pasta.exists(QStringLiteral("cte"));
}

inline std::string MotivoSemAmostrasPublicas()
{
    return ("as amostras públicas de NF-e e CT-e não estão em " + PastaAmostrasPublicas()
            + " (a pasta ../shared/samples ao lado do código-fonte)")
        .toStdString();
}

// The sample as it is on disk ("nfe/<chave>-nfe.xml"); empty when absent.
inline QByteArray LeAmostraPublica(const QString& relativo)
{
    QFile arquivo(PastaAmostrasPublicas() + u'/' + relativo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

// The road CT-e sample as an authorised document (cteProc with its protCTe),
// nothing changed inside infCte but a collection group (infCTeNorm/cobr)
// added after infModal: its invoice fat of 2300.00 and, with duplicatas, the
// invoice's two duplicates.
inline QByteArray CTeRodoviarioComCobranca(bool duplicatas)
{
    QByteArray xml = LeAmostraPublica(QStringLiteral("cte/43120178408960000182570010000000041000000047-cte.xml"));
    if (xml.isEmpty())
        return {};
    QByteArray cobr = "      <cobr>\n        <fat>\n          <nFat>4</nFat>\n          <vOrig>2300.00</vOrig>\n"
                      "          <vDesc>0.00</vDesc>\n          <vLiq>2300.00</vLiq>\n        </fat>\n";
    if (duplicatas)
        cobr += "        <dup>\n          <nDup>001</nDup>\n          <dVenc>2012-02-06</dVenc>\n"
                "          <vDup>1150.00</vDup>\n        </dup>\n        <dup>\n          <nDup>002</nDup>\n"
                "          <dVenc>2012-03-06</dVenc>\n          <vDup>1150.00</vDup>\n        </dup>\n";
    cobr += "      </cobr>\n";
    xml.replace("    </infCTeNorm>", cobr + "    </infCTeNorm>");
    xml.replace("<CTe xmlns=", "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\">\n<CTe xmlns=");
    xml.replace("</CTe>", "</CTe>\n  <protCTe versao=\"3.00\">\n    <infProt>\n      <tpAmb>2</tpAmb>\n"
                          "      <chCTe>43120178408960000182570010000000041000000047</chCTe>\n"
                          "      <dhRecbto>2012-01-06T17:30:00-02:00</dhRecbto>\n      <nProt>143120000000001</nProt>\n"
                          "      <cStat>100</cStat>\n      <xMotivo>Autorizado o uso do CT-e</xMotivo>\n"
                          "    </infProt>\n  </protCTe>\n</cteProc>");
    return xml;
}

// The NF-e 26180875335849000115550010000016871192213331 declared and encoded
// as windows-1252, its first item's description changed to text outside
// ASCII that the code page holds ("AÇÚCAR “CRISTAL” – 5 kg € 1").
inline QByteArray NFeEmWindows1252()
{
    const QByteArray utf8 = LeAmostraPublica(QStringLiteral("nfe/26180875335849000115550010000016871192213331-nfe.xml"));
    if (utf8.isEmpty())
        return {};
    QString texto = QString::fromUtf8(utf8);
    const QString antes = QStringLiteral("<xProd>ESPAÇADOR TEMPORARIO DE ACRILICO PARA QUADRIL COM GENTAMICINA</xProd>");
    texto.replace(texto.indexOf(antes), antes.size(), QStringLiteral("<xProd>AÇÚCAR “CRISTAL” – 5 kg € 1</xProd>"));
    texto.replace(QStringLiteral("encoding=\"utf-8\""), QStringLiteral("encoding=\"windows-1252\""));
    QByteArray cp1252;
    cp1252.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case 0x20AC: cp1252 += '\x80'; break;  // €
        case 0x201C: cp1252 += '\x93'; break;  // “
        case 0x201D: cp1252 += '\x94'; break;  // ”
        case 0x2013: cp1252 += '\x96'; break;  // –
        default: cp1252 += char(c.unicode() < 0x100 ? c.unicode() : '?');
        }
    }
    return cp1252;
}

}  // namespace korva::test

// Skips the test, saying why, when the public samples are not beside the tree.
#define KORVA_PULA_SEM_AMOSTRAS_PUBLICAS()                                          \
    do {                                                                            \
        if (!korva::test::AmostrasPublicasPresentes())                              \
            GTEST_SKIP() << korva::test::MotivoSemAmostrasPublicas();               \
    } while (false)
