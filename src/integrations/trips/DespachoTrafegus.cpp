/*
 * Carries out one button press on layout T, with the session as the state shared between the
 * steps. After the reset, the validation and the optional login, "Envia" runs a chain of lookups,
 * the insert and an update, while "Resolve" and "Cancela" make a single call if the status allows
 * it. An exception ends the chain and is turned into a reply text, a line and a log row.
 */
#include "src/integrations/trips/DespachoTrafegus.h"

#include "platform/core/Exceptions.h"

namespace korva::integracoes::viagens {

namespace {

void SequenciaEnvia(SessaoMonitoramento& s, OperacoesTrafegus& op, const AcaoTrafegus& a)
{
    // The argument is evaluated first, so s.erro is read after the operation has run; a step that
    // returns true but sets the flag still stops the chain.
    auto segue = [&s](bool resultado) { return resultado && !s.erro; };
    if (!segue(op.BuscarVeiculo(a.romaneio)))
        return;
    if (!segue(op.BuscarMotorista(a.romaneio)))
        return;
    // Without a delivery helper the lookup is skipped and the chain goes on; with one, a failed
    // lookup stops it like the others.
    if (a.possuiEntregador && !segue(op.BuscarAjudante(a.romaneio)))
        return;
    if (!segue(op.BuscarTransportador(a.romaneio)))
        return;
    // The document is built only once the lookups have succeeded. Without a callback, an empty
    // text is passed to the insert.
    if (!segue(op.InserirViagem(a.documentoViagem ? a.documentoViagem() : QString())))
        return;
    // The load list is read again because the copy in a.romaneio dates from before the insert and
    // lacks the trip code stored by it.
    op.AtualizarViagem(a.releRomaneio ? a.releRomaneio() : a.romaneio);
}

}  // namespace

void ExecutaAcaoTrafegus(SessaoMonitoramento& s, OperacoesTrafegus& op, BaseTrafegus& base, const AcaoTrafegus& a)
{
    const QString& acao = a.estado.acao;
    s.actionButton = acao;
    s.recurso.clear();
    s.jsonEnvio.clear();
    s.jsonRetorno.clear();
    s.identificador.clear();
    const bool envia = acao == QLatin1String("Envia");
    if (envia) {
        s.viagemFaturada = false;
        s.erro = false;
    }
    try {
        const QStringList recusas = ValidaParametrizacao(a.estado);
        for (const QString& linha : recusas)
            s.Linha(linha, CorLinha::Vermelho);
        if (!recusas.isEmpty()) {
            s.erro = true;
            return;
        }
        if (a.autentica && !a.autentica())
            return;
        const int status = a.estado.status;
        // Other combinations fall through without a call: "Resolve" acts only on status 1, and
        // "Cancela" on 1 or 2.
        if (envia)
            SequenciaEnvia(s, op, a);
        else if (acao == QLatin1String("Resolve") && status == 1)
            op.AtualizarViagem(a.releRomaneio ? a.releRomaneio() : a.romaneio);
        else if (acao == QLatin1String("Cancela") && (status == 1 || status == 2))
            op.CancelarViagem(a.releRomaneio ? a.releRomaneio() : a.romaneio);
    } catch (const std::exception& e) {
        // A request without reply raises the client's error, not the system's.
        const auto* doSistema = dynamic_cast<const platform::Exception*>(&e);
        const QString mensagem = doSistema ? doSistema->Message() : QString::fromUtf8(e.what());
        const bool abortoSilencioso = dynamic_cast<const platform::EAbort*>(&e) != nullptr;
        s.jsonRetorno = envia ? TextoFalhaEnvio(op.UltimoStatus(), mensagem, abortoSilencioso, true) : mensagem;
        s.Linha(s.jsonRetorno, envia ? CorLinha::Vermelho : CorLinha::Preto);
        RegistroLogViagem r;
        // Outside "Envia" the resource name comes from the operations object, which must therefore
        // outlive the try block; here the caller owns it.
        r.nomeRecurso = envia ? s.recurso : op.UltimoRecurso();
        r.identificador = s.identificador;
        r.jsonRetorno = s.jsonRetorno;
        r.jsonEnvio = s.jsonEnvio;
        r.chave = s.Romaneio();
        r.statusCode = s.statusCode;
        r.idApi = s.idApi;
        r.layout = s.layout;
        r.msgRetorno = s.msgRetorno;
        base.GravaLog(r);
    }
}

}  // namespace korva::integracoes::viagens
