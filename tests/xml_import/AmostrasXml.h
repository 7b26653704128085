#pragma once

#include "tests/support/AmostrasPublicas.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korva::xml::teste {

// A sample document as it is on disk: the project's own fixtures from
// tests/fixtures, the public samples (nfe/, cte/) from ../shared/samples and
// the documents made from them (a road CT-e with its collection group, the
// NF-e in windows-1252). Empty when absent: a test reading a public sample
// starts with KORVA_PULA_SEM_AMOSTRAS_PUBLICAS().
inline QByteArray Amostra(const QString& caminho)
{
    if (caminho.endsWith(QLatin1String("-cte-cobr-fat.xml")))
        return korva::test::CTeRodoviarioComCobranca(false);
    if (caminho.endsWith(QLatin1String("-cte-cobr-fat-dup.xml")))
        return korva::test::CTeRodoviarioComCobranca(true);
    if (caminho.endsWith(QLatin1String("-nfe-windows-1252.xml")))
        return korva::test::NFeEmWindows1252();
    if (caminho.startsWith(QLatin1String("nfe/")) || caminho.startsWith(QLatin1String("cte/")))
        return korva::test::LeAmostraPublica(caminho);
    QFile arquivo(QStringLiteral(KORVA_FIXTURES_DIR "/") + caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

inline const QString kNFeIcms40 = QStringLiteral("nfe/26180875335849000115550010000016871192213331-nfe.xml");
inline const QString kNFeEmitenteCpf = QStringLiteral("nfe/35180834128745000152550010000474281920007498-nfe.xml");
inline const QString kNFeSimples = QStringLiteral("nfe/41170706117473000150550010000463202612756525-procNFe.xml");
inline const QString kNFeSemAssinatura = QStringLiteral("nfe/42210775277525000178550030000266631762885493-procNFe.xml");
inline const QString kCTeRodoviario = QStringLiteral("cte/43120178408960000182570010000000041000000047-cte.xml");
inline const QString kCTeMultimodal = QStringLiteral("cte/35190602427026001207570040000522031000522035-cte-multimodal.xml");

// An authorised NF-e around the given infNFe content.
inline QByteArray NFe(const QByteArray& conteudo, const QByteArray& id = "NFe35240100000000000000550010000000011000000010")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\""
        + id + "\" versao=\"4.00\">" + conteudo
        + "</infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/></Signature></NFe>"
          "<protNFe versao=\"4.00\"><infProt><nProt>135240000000001</nProt></infProt></protNFe></nfeProc>";
}

// An authorised CT-e around the given infCte content.
inline QByteArray CTe(const QByteArray& conteudo, const QByteArray& id = "CTe35240100000000000000570010000000011000000010")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\""
        + id + "\" versao=\"4.00\">" + conteudo + "</infCte></CTe>"
        + "<protCTe versao=\"4.00\"><infProt><nProt>1</nProt></infProt></protCTe></cteProc>";
}

}  // namespace korva::xml::teste
