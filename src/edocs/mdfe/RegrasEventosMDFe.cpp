/*
 * Builds the request fields of the MDF-e events, reads the reply to a cancellation and supplies
 * the messages shown when an event is refused or fails. Each body function returns a list of
 * name=value entries made by Campo, and joining them is left to the caller. For a cancellation,
 * LeRetornoCancelamento splits the reply and CancelamentoHomologado then judges its code.
 */
#include "src/edocs/mdfe/RegrasEventosMDFe.h"

#include "src/edocs/ClienteManager.h"

namespace korva::edoc::mdfe {

namespace {

QString Campo(const char* nome, const QString& valor)
{
    // Only the value is encoded; the name and the "=" stay readable as the field's frame, so names
    // must be plain Latin-1 text that needs no encoding.
    return QString::fromLatin1(nome) + QLatin1Char('=') + CodificaUrl(valor);
}

}  // namespace

QStringList CorpoCancelamento(const QString& Chave, const QString& Justificativa, const QString& DHEvento)
{
    return {Campo("ChaveNota", Chave), Campo("Justificativa", Justificativa), Campo("DHEvento", DHEvento)};
}

QStringList CorpoEncerramento(const DadosEncerramento& d)
{
    // The event sequence is fixed at 1, and the other values are passed on without a check, so an
    // empty one is sent as an empty field.
    return {Campo("ChaveNota", d.chave),
            Campo("DHEvento", d.dhEvento),
            Campo("NumProtocolo", d.protocolo),
            Campo("SequenciaEvento", QStringLiteral("1")),
            Campo("DataEncerramento", d.dataEncerramento),
            Campo("CodUfEncerramento", d.codigoUf),
            Campo("CodMunicipioEncerramento", d.codigoMunicipio)};
}

QStringList CorpoCondutor(const DadosCondutor& d)
{
    // Documento and SequenciaEvento are constants here; the rest comes from the caller's data.
    return {Campo("ChaveNota", d.chave),
            Campo("DHEvento", d.dhEvento),
            Campo("NumProtocolo", d.protocolo),
            Campo("SequenciaEvento", QStringLiteral("1")),
            Campo("Documento", QStringLiteral("ICO")),
            Campo("NomeCondutor", d.nome),
            Campo("CPFCondutor", d.cpf)};
}

RetornoCancelamento LeRetornoCancelamento(const QString& Retorno, const QString& Delimitador)
{
    RetornoCancelamento r;
    // With nothing to split on, the whole reply lands in the protocol. The code stays empty, so
    // CancelamentoHomologado answers false.
    if (Delimitador.isEmpty()) {
        r.protocolo = Retorno;
        return r;
    }
    // With "|" as delimiter, "123|135|ok|x" gives protocol "123", code "135" and message "ok|x",
    // because only the first two delimiters split.
    const qsizetype a = Retorno.indexOf(Delimitador);
    if (a < 0) {
        r.protocolo = Retorno;
        return r;
    }
    r.protocolo = Retorno.left(a);
    const qsizetype inicioCodigo = a + Delimitador.size();
    const qsizetype b = Retorno.indexOf(Delimitador, inicioCodigo);
    // A reply of two fields still gives its code; only the message stays empty.
    if (b < 0) {
        r.codigo = Retorno.mid(inicioCodigo);
        return r;
    }
    r.codigo = Retorno.mid(inicioCodigo, b - inicioCodigo);
    r.mensagem = Retorno.mid(b + Delimitador.size());
    return r;
}

// The comparison is exact and the reader does not trim, so a code with a space around it is not
// accepted.
bool CancelamentoHomologado(const RetornoCancelamento& Retorno) { return Retorno.codigo == u"135"; }

QString AvisoSelecaoCancelamento(const std::vector<ManifestoSelecionado>& Lista)
{
    // Stricter than the export check: a manifest already in "C" is refused here as well.
    QStringList fora;
    for (const auto& m : Lista)
        if (m.situacao != u"A")
            fora << m.numero;
    if (!fora.isEmpty())
        return QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + fora.join(QLatin1Char(','))
               + QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! ");
    if (Lista.empty())
        return QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
    return {};
}

QString AvisoCancelamentoNaoAutorizado()
{
    return QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
}

QString AvisoEncerramentoNaoAutorizado()
{
    return QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!");
}

QString AvisoCondutorNaoAutorizado()
{
    return QStringLiteral(
        "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
}

QString MensagemErroEncerramento()
{
    // The "\r" starts a new line inside the message.
    return QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho "
                          "no campo \"Progresso\" !");
}

QString CondutorNaoLocalizado(const QString& Codigo)
{
    return QStringLiteral("Condutor ") + Codigo + QStringLiteral("não localizado...");
}

QString AvisoCondutorJaIncluido(const QString& Nome, const QString& Numero)
{
    // Both values go into one arg call, which replaces the markers in a single pass, so a "%2"
    // inside the name is not taken for the second marker.
    return QStringLiteral("Atenção! O condutor %1 já está incluído na MDFe %2.").arg(Nome, Numero);
}

}  // namespace korva::edoc::mdfe
