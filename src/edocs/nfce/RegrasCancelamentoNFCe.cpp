#include "src/edocs/nfce/RegrasCancelamentoNFCe.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/ClienteManager.h"

namespace korva::edoc::nfce {

QString RotaManager(TTipoEnvioNFCe TipoEnvio)
{
    return TipoEnvio == TTipoEnvioNFCe::teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe");
}

QStringList FormularioCancelamento(const QString& Chave, const QString& Justificativa, const QString& Cnpj,
                                   const QString& Grupo)
{
    return {QStringLiteral("ChaveNota=") + CodificaUrl(Chave) + QStringLiteral("&Justificativa=")
                + CodificaUrl(Justificativa),
            QStringLiteral("CNPJ=") + CodificaUrl(Cnpj), QStringLiteral("Grupo=") + CodificaUrl(Grupo)};
}

QStringList FormularioInutilizacao(const QString& Ano, const QString& Serie, const QString& NotaIni,
                                   const QString& NotaFin, const QString& Cnpj, const QString& Motivo)
{
    return {QStringLiteral("Ano=") + CodificaUrl(Ano),         QStringLiteral("Serie=") + CodificaUrl(Serie),
            QStringLiteral("NFIni=") + CodificaUrl(NotaIni),   QStringLiteral("NFFin=") + CodificaUrl(NotaFin),
            QStringLiteral("CNPJ=") + CodificaUrl(Cnpj), QStringLiteral("Justificativa=") + CodificaUrl(Motivo)};
}

QString AnoInutilizacao(const QDateTime& DataServidor)
{
    return QStringLiteral("%1").arg(DataServidor.date().year() % 100, 2, 10, QLatin1Char('0'));
}

QString DataCancelamento(const QDateTime& DataServidor)
{
    return DataServidor.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

RetornoEvento InterpretarRetornoEvento(const QString& Resposta, const QString& Delimitador)
{
    RetornoEvento r;
    r.retornoCompleto = Resposta;
    if (Delimitador.isEmpty()) {
        r.protocolo = Resposta;
        return r;
    }
    r.protocolo = Resposta.section(Delimitador, 0, 0);
    r.codigoRetorno = Resposta.section(Delimitador, 1, 1);
    r.descricaoRetorno = RetornoSemDoisCampos(Resposta, Delimitador);
    return r;
}

QString RetornoSemDoisCampos(const QString& Resposta, const QString& Delimitador)
{
    if (Delimitador.isEmpty())
        return {};
    return Resposta.section(Delimitador, 2);
}

void validarRetornoInutilizacao(const QString& Resposta, const QString& Delimitador)
{
    const bool excecao = Resposta.contains(QLatin1String("EXCEPTION"));
    const bool rejeicao = Resposta.contains(QLatin1String("REJEICAO"), Qt::CaseInsensitive)
                          || Resposta.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive);
    const bool aceita = Resposta.contains(QLatin1String("|102|"));
    if (!excecao && !rejeicao && aceita)
        return;
    const QString texto = RetornoSemDoisCampos(Resposta, Delimitador);
    // A reply without fields still says why.
    throw platform::Exception(texto.trimmed().isEmpty() ? Resposta : texto);
}

}  // namespace korva::edoc::nfce
