#include "src/edocs/nfse/RegrasNFSe.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RetornoManager.h"

namespace korva::edoc::nfse {

namespace {

const QString kCamposConsulta = QStringLiteral(
    "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,"
    "dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

// The text after Abre up to the next ")"; empty when Abre is missing.
QString EntreParenteses(const QString& Linha, const QString& Abre)
{
    const qsizetype i = Linha.indexOf(Abre);
    if (i < 0)
        return {};
    const qsizetype inicio = i + Abre.size();
    const qsizetype fim = Linha.indexOf(QLatin1Char(')'), inicio);
    return fim < 0 ? Linha.mid(inicio) : Linha.mid(inicio, fim - inicio);
}

}  // namespace

bool CidadeLayoutProprio(const QString& Cidade)
{
    return Cidade.trimmed().toUpper() == QLatin1String(kCidadeLayoutProprio);
}

QString CidadeResolveNFSe(const QString& Cidade)
{
    return CidadeLayoutProprio(Cidade) ? QStringLiteral("BiriguiSP") : Cidade;
}

QString CidadeDescarteNFSe(const QString& Cidade)
{
    return CidadeLayoutProprio(Cidade) ? QStringLiteral("Birigui") : Cidade;
}

QStringList CabecalhoLoteNFSe(const QString& Cidade)
{
    QStringList linhas{QStringLiteral("formato=tx2")};
    if (!CidadeLayoutProprio(Cidade))
        linhas << QStringLiteral("padrao=TecnoNFSe");
    linhas << QStringLiteral("nomecidade=") + Cidade;
    return linhas;
}

QString CaminhoConsultaPorHandle(const QString& Handle)
{
    return kCamposConsulta + QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + CodificaUrl(Handle);
}

QString CaminhoConsultaPorIntegracao(qint64 Id)
{
    return kCamposConsulta + QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + QString::number(Id);
}

QString CaminhoConsultaPorRps(const QString& Cnpj, const QString& Numero, const QString& Serie)
{
    return kCamposConsulta + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + CodificaUrl(Cnpj)
           + QStringLiteral("+and+nrps=") + CodificaUrl(Numero) + QStringLiteral("+and+serie=") + CodificaUrl(Serie);
}

QString CaminhoConsultaHandle(const QString& Cnpj, qint64 Id)
{
    return QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=")
           + CodificaUrl(Cnpj) + QStringLiteral("+and+idintegracao=") + QString::number(Id);
}

bool LinhaRpsExistente(const QString& Linha)
{
    return Linha.toUpper().contains(QLatin1String("ESPDMANNFSEJAEXISTE"));
}

RpsDaLinha RpsDaLinhaExistente(const QString& Linha)
{
    return {EntreParenteses(Linha, QStringLiteral("rps(")), EntreParenteses(Linha, QStringLiteral("série("))};
}

bool nfseEncontrada(const QString& Resposta)
{
    return !Resposta.toUpper().contains(QLatin1String("NENHUM"));
}

QString HandleDaResposta(const QString& Resposta, const QString& Cnpj, qint64 Id)
{
    if (!nfseEncontrada(Resposta))
        throw platform::Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + Cnpj
                                  + QStringLiteral("Código Integração: ") + QString::number(Id));
    return Resposta.trimmed();
}

TRetornoManager interpretarRetornoNFSe(const QString& Linha, const QString& Delimitador)
{
    TRetornoManager r = InterpretarRetornoManager(Linha, 0, Delimitador, PaginaRetorno::NFSe, {});
    if (!r.chaveAcesso.isEmpty()) {
        bool ok = false;
        const qint64 id = r.chaveAcesso.trimmed().toLongLong(&ok);
        r.id_documento = ok ? double(id) : 0;
    }
    const QString s = r.situacao.toUpper();
    if (s == u"REGISTRADA" || s == u"PENDENTE")
        r.situacao = QStringLiteral("D");
    if (r.descricaoRetorno.isEmpty())
        r.descricaoRetorno = r.descricaoSituacao;
    return r;
}

AcaoSituacao AcaoDaSituacao(const QString& Situacao)
{
    if (Situacao == u"A")
        return AcaoSituacao::Autorizar;
    if (Situacao == u"G")
        return AcaoSituacao::Denegar;
    if (Situacao == u"C")
        return AcaoSituacao::Cancelar;
    if (Situacao == u"P")
        return AcaoSituacao::Processar;
    if (Situacao == u"D")
        return AcaoSituacao::DescartarEDigitar;
    return AcaoSituacao::Nenhuma;
}

QString AssuntoEmailNFSe(const QString& Numero)
{
    return QStringLiteral("Envio de Nota de Serviço Eletronica - ") + Numero;
}

QString TextoEmailNFSe(const QString& Numero)
{
    return QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ")
           + Numero;
}

QStringList FormularioEmailNFSe(const QString& Email, const QString& Handle, const QString& Cnpj,
                                const QString& Cidade, const QString& Numero)
{
    // Each value encoded on its own, so an "&" in a text cannot split the form.
    const auto linha = [](const char* nome, const QString& valor) {
        return QLatin1String(nome) + QLatin1Char('=') + CodificaUrl(valor);
    };
    return {linha("EmailTomador", Email),   linha("Handle", Handle),
            linha("CNPJ", Cnpj),            linha("NomeCidade", Cidade),
            linha("EmailCCo", QString()),   linha("EmailCC", QString()),
            linha("Assunto", AssuntoEmailNFSe(Numero)), linha("Texto", TextoEmailNFSe(Numero))};
}

QString LogRetornoEmailNFSe(const QString& Resposta, const QString& Numero, const QString& Destinatario)
{
    QString texto = Resposta;
    texto.remove(QStringLiteral("OK,"));
    return texto + QStringLiteral("! Nota: ") + Numero + QStringLiteral(" ! Destinatário :") + Destinatario;
}

QString AvisoSelecaoEmailNFSe(const QList<LinhaEmail>& Linhas)
{
    QStringList numeros;
    for (const LinhaEmail& l : Linhas)
        if (!l.situacao.startsWith(QLatin1Char('A')) && !l.situacao.startsWith(QLatin1Char('C')))
            numeros << l.numero_documento;
    if (!numeros.isEmpty())
        return QStringLiteral("Para a(s) NFSe(s) ") + numeros.join(QLatin1Char(','))
               + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                "e-mail de NFSes Autorizadas ou Canceladas! ");
    if (Linhas.isEmpty())
        return QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! ");
    return {};
}

QString ValidaChaveNFSe(const QString& Chave, const QString& NumeroNFSe)
{
    // Blanks are no part of a key: eight of them are refused as a short key.
    if (Chave.trimmed().size() < 8 || NumeroNFSe.trimmed().isEmpty())
        return QStringLiteral("Informe a chave!");
    return {};
}

QString ProtocoloChaveNFSe(const QString& Chave, const QDate& Hoje)
{
    return Chave + QLatin1Char('_') + Hoje.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" 00:00:00_1_2705101");
}

}  // namespace korva::edoc::nfse
