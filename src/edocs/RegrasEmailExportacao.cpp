/*
 * Prepares the text side of exporting and e-mailing documents: the export refusal, the request
 * bodies, the log lines and the choice of a CT-e's recipient. The body builders for NF-e, CT-e and
 * NFS-e list their fields as "name=value" and hand them to Codifica, which joins and encodes them.
 * Nothing is sent from here, and each result depends only on the arguments.
 */
#include "src/edocs/RegrasEmailExportacao.h"

#include "src/edocs/ClienteManager.h"

#include <QRegularExpression>
#include <QStringList>

namespace korva::edoc::emailexportacao {

namespace {

// The field list as one text, one "name=value" line each, encoded whole.
QString Codifica(const QStringList& Campos) { return CodificaUrl(Campos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

}  // namespace

QString AvisoExportacaoNFe(const std::vector<DocumentoExportado>& Selecao)
{
    QStringList fora;
    // Only the first letter of the situation counts, in upper case. One unsuitable invoice refuses
    // the whole selection, and the message names just the unsuitable ones: with 101 "Autorizada",
    // 102 "Rejeitada" and 103 "Pendente" it lists "102,103".
    for (const auto& d : Selecao)
        if (!d.situacao.startsWith(QLatin1Char('A')) && !d.situacao.startsWith(QLatin1Char('C')))
            fora << d.numero;
    if (!fora.isEmpty())
        return QStringLiteral("A(s) nota(s) ") + fora.join(QLatin1Char(','))
               + QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas "
                                "fiscais Autorizadas ou Canceladas! ");
    // An empty selection adds nothing to fora, so it needs this test of its own to be refused.
    if (Selecao.empty())
        return QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    return {};
}

QString CorpoEmailNFe(const QString& Email, const QString& Chave, const QString& Numero)
{
    return Codifica({QStringLiteral("EmailDestinatario=") + Email, QStringLiteral("ChaveNota=") + Chave,
                     QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + Numero,
                     QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"),
                     QStringLiteral("AnexaPDF=1")});
}

QString CorpoEmailCTe(const QString& Email, const QString& Chave, const QString& Numero)
{
    // The two copy fields are sent empty here, while the NF-e body leaves them out.
    return Codifica({QStringLiteral("EmailDestinatario=") + Email, QStringLiteral("ChaveNota=") + Chave,
                     QStringLiteral("EmailCCo="), QStringLiteral("EmailCC="),
                     QStringLiteral("Assunto=Envio de Conhecimento Transporte Eletrônico CT-e: ") + Numero,
                     QStringLiteral("Texto=Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"),
                     QStringLiteral("AnexaPDF=1")});
}

QString LinhaEmailEnviado(const QString& Resposta, const QString& Familia, const QString& Numero,
                          const QString& Destinatario)
{
    // Works on a copy, because remove() changes the string it is called on. It takes out every
    // "OK,": the reply "OK,Enviado" for CTe 12 gives "Enviado! CTe: 12 ! Destinatário :" and the
    // recipient.
    return QString(Resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! ") + Familia + QStringLiteral(": ")
           + Numero + QStringLiteral(" ! Destinatário :") + Destinatario;
}

QString LinhaSemEmailNFe(const QString& Destinatario, const QString& Numero)
{
    return QStringLiteral("Não  existe email cadastrado para destinatário: ") + Destinatario
           + QStringLiteral(", nota :") + Numero;
}

QString LinhaSemEmailCTe(const QString& Destinatario, const QString& Numero)
{
    return QStringLiteral("Não existe email cadastrado para destinatário: ") + Destinatario
           + QStringLiteral(", cte :") + Numero;
}

Parte DestinatarioCTe(int TomadorPapel, const std::vector<Parte>& Partes)
{
    // The role is an index into Partes, from 0 to 4. The negative test must come before the cast,
    // which would turn -1 into a huge number. A valid role beyond a shorter list, such as 3 with
    // two parties, also gives a default Parte.
    if (TomadorPapel < 0 || TomadorPapel > 4 || std::size_t(TomadorPapel) >= Partes.size())
        return {};
    return Partes[std::size_t(TomadorPapel)];
}

QString FormularioExportaNFSe(const QString& DataEmissao, const QString& Numero, const QString& Cidade,
                              const QString& Cnpj)
{
    // Both ends of the date and number ranges get the same value, which narrows the export to a
    // single invoice.
    return Codifica({QStringLiteral("DtInicial=") + DataEmissao, QStringLiteral("DtFinal=") + DataEmissao,
                     QStringLiteral("NInicial=") + Numero, QStringLiteral("NFinal=") + Numero,
                     QStringLiteral("Tipo=EMISSAO"), QStringLiteral("NomeCidade=") + Cidade, QStringLiteral("URL=1"),
                     QStringLiteral("CNPJ=") + Cnpj});
}

bool ChaveNomeiaArquivo(const QString& Chave)
{
    // The anchored pattern must match the whole key, so an empty key or one with a dot, slash or
    // space is refused.
    static const QRegularExpression seguro(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z]+")));
    return seguro.match(Chave).hasMatch();
}

}  // namespace korva::edoc::emailexportacao
