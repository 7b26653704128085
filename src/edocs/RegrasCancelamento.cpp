/*
 * Builds the requests and texts used around the cancellation of fiscal documents, without sending,
 * showing or storing anything itself. The three form builders pass each value through Campo and
 * return a list of form pieces, where one piece may hold several fields. Fetching a recipient's
 * cancellation takes two steps: CaminhoXmlCancelamentoDestinatario gives the query path, and
 * XmlCancelamentoDestinatario cuts the XML out of the reply. The other functions return Portuguese
 * messages, some completed with a situation or an error text.
 */
#include "src/edocs/RegrasCancelamento.h"

#include "src/edocs/ClienteManager.h"

namespace korva::edoc::cancelamento {

namespace {

const QString kFimXml = QStringLiteral("</procCancNFe>");
// What the manager puts before the XML in the consult reply.
constexpr int kPrefixoConsulta = 9;
// One less than the 14 characters of kFimXml, which is also what fim + kFimXml.size() gives when
// indexOf returns -1. A change to kFimXml needs a new value here to keep the two equal.
constexpr int kSemFimXml = 13;

// Only the value is encoded. The name goes out as written, so it must bring its own "=" and, when
// it follows another field in the same piece, its leading "&".
QString Campo(const char* Nome, const QString& Valor) { return QString::fromLatin1(Nome) + CodificaUrl(Valor); }

}  // namespace

QStringList FormularioCancelamentoNFe(const QString& Chave, const QString& Justificativa, const QString& Cnpj,
                                      const QString& Grupo)
{
    // Four fields in three entries: the key and the justification share the first one.
    return {Campo("ChaveNota=", Chave) + Campo("&Justificativa=", Justificativa), Campo("CNPJ=", Cnpj),
            Campo("Grupo=", Grupo)};
}

QStringList FormularioCancelamentoNFSe(const QString& Cidade, const QString& Serie, const QString& Numero,
                                       qint64 IdNota, const QString& Cnpj, const QString& Grupo)
{
    // Unlike the NF-e and CT-e forms, each field is an entry of its own, six in all.
    return {Campo("NomeCidade=", Cidade), Campo("SerieRPS=", Serie),       Campo("NumRPS=", Numero),
            Campo("IDIntegracao=", QString::number(IdNota)), Campo("CNPJ=", Cnpj), Campo("Grupo=", Grupo)};
}

QStringList FormularioCancelamentoCTe(const QString& Chave, const QString& Justificativa, const QString& Fuso,
                                      const QString& Cnpj, const QString& Grupo)
{
    // The time zone joins the first entry, so CNPJ and Grupo keep the same positions as in the
    // NF-e list.
    return {Campo("ChaveNota=", Chave) + Campo("&Justificativa=", Justificativa) + Campo("&fuso=", Fuso),
            Campo("CNPJ=", Cnpj), Campo("Grupo=", Grupo)};
}

QString CaminhoXmlCancelamentoDestinatario(const QString& Chave)
{
    // Only the key is encoded, because the separators of the fixed query string must stay literal.
    return QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=")
           + CodificaUrl(Chave);
}

QString XmlCancelamentoDestinatario(const QString& Resposta)
{
    // A reply of 9 characters or fewer leaves an empty text here, and the result is then empty
    // too.
    const QString resto = Resposta.mid(kPrefixoConsulta);
    const qsizetype fim = resto.indexOf(kFimXml);
    // With the tag found at position 100 of resto, the first 114 characters are returned, closing
    // tag included.
    return fim < 0 ? resto.left(kSemFimXml) : resto.left(fim + kFimXml.size());
}

QString AvisoNFeNaoAutorizada()
{
    return QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!");
}

QString AvisoNFeEmMDFe(const QString& DescricaoSituacao)
{
    return QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                          "situação \"")
           + DescricaoSituacao + QStringLiteral("\"!");
}

QString AvisoCTeNaoAutorizado()
{
    return QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
}

QString AvisoCTeEmMDFe(const QString& DescricaoSituacao)
{
    return QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"")
           + DescricaoSituacao + QStringLiteral("\"!");
}

QString AvisoCTeComTituloBaixado(const QString& DescricaoSituacao)
{
    return QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele "
                          "a baixa do Titulo se quiser continuar o Cancelamento!\"")
           + DescricaoSituacao + QStringLiteral("\"!");
}

QString AvisoSemControle()
{
    return QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem "
                          "Controle.");
}

QString ErroCancelamentoNFe(bool UtilizaNfe, const QString& Erro)
{
    const QString inicio = QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\r");
    // Erro is not used in this branch, so the caller must have written it to the progress log for
    // the user to see it.
    if (UtilizaNfe)
        return inicio + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !");
    return inicio + QStringLiteral("Segue abaixo o erro retornado.\r") + Erro;
}

QString ErroCancelamentoCTe()
{
    return QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no "
                          "campo \"Progresso\" !");
}

QString MensagemCancelamentoNFSe() { return QStringLiteral("Cancelamento de NFSe feito com sucesso!"); }

QString PerguntaCancelamentoNFe() { return QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"); }
QString PerguntaCancelamentoCTe() { return QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"); }
QString PerguntaCancelamentoMDFe() { return QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"); }

}  // namespace korva::edoc::cancelamento
