/*
 * Carries out one button press on the route planner's layout. It resets the session's per-action
 * fields, validates the settings, runs the optional login, and then chooses the calls by the
 * action text and the status. Resource lookups pass through a thin wrapper around the database
 * object, which notes the last name found. An exception from validation, login or the calls lands
 * in one handler, which turns it into a reply text, a line and a log row built from the session's
 * fields.
 */
#include "src/integrations/trips/DespachoRoteirizador.h"

#include "platform/core/Exceptions.h"

namespace korva::integracoes::viagens {

namespace {

// Remembers the last resource looked up: the failure row of every button
// but "Envia" goes to it.
class BaseComUltimoRecurso : public BaseRoteirizador {
public:
    explicit BaseComUltimoRecurso(BaseRoteirizador& base) : base_(base) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        std::optional<RecursoIntegracao> r = base_.Recurso(nome);
        // A lookup that finds nothing keeps the earlier name, so ultimo is the last resource
        // actually found, not the last one asked for.
        if (r)
            ultimo = r->nomeRecurso;
        return r;
    }
    void GravaStatusRomaneio(int status) override { base_.GravaStatusRomaneio(status); }
    void GravaLog(const RegistroLogViagem& registro) override { base_.GravaLog(registro); }
    QString ultimo;

private:
    BaseRoteirizador& base_;
};

void Sequencia(SessaoMonitoramento& s, OperacoesRoteirizador& op, const AcaoRoteirizador& a)
{
    const QString& acao = a.estado.acao;
    const int status = a.estado.status;
    if (acao == QLatin1String("Envia")) {
        s.Linha(QStringLiteral("Integração Monitoramento de Viagens.."), CorLinha::Preto);
        // The release needs both a true result and a clear s.erro. The flag is tested after the
        // confirmation has run, so an error set during that call also stops the sequence.
        if (op.ConfirmarCarregamento(QStringLiteral("confirmarCarregamento"), a.idRotaPois, a.pois) && !s.erro)
            op.LiberarViagem(QStringLiteral("consultarliberacaoViagem"), a.idRota);
    } else if (acao == QLatin1String("Resolve") && status == 1) {
        op.LiberarViagem(QStringLiteral("liberarViagem"), a.idRota);
    } else if (acao == QLatin1String("Resolve") && status == 2) {
        op.ConsultarLiberacaoViagem(QStringLiteral("consultaliberacaoViagem"), a.idRota);
    } else if (acao == QLatin1String("Cancela")) {
        op.ReverterLiberacaoViagem(QStringLiteral("reverterliberacaoViagem"), a.idRota);
    } else if (acao == QLatin1String("Processa Retorno") && a.obterRotas) {
        a.obterRotas();
    } else if (acao == QLatin1String("Cancela Rota") && a.cancelarRota) {
        a.cancelarRota();
    }
}

}  // namespace

void ExecutaAcaoRoteirizador(SessaoMonitoramento& s, BaseRoteirizador& base, const AcaoRoteirizador& a)
{
    const QString& acao = a.estado.acao;
    s.actionButton = acao;
    // These texts are copied into the failure row, so leftovers from the previous button would be
    // logged under this one.
    s.recurso.clear();
    s.jsonEnvio.clear();
    s.jsonRetorno.clear();
    s.identificador.clear();
    const bool envia = acao == QLatin1String("Envia");
    if (envia) {
        s.viagemFaturada = false;
        s.erro = false;
    }
    // Declared before the try so that the handler can still read ultimo. The operations must
    // receive this wrapper and not base, or ultimo would stay empty.
    BaseComUltimoRecurso registrando(base);
    OperacoesRoteirizador op(s, registrando);
    try {
        const QStringList recusas = ValidaParametrizacao(a.estado);
        for (const QString& linha : recusas)
            s.Linha(linha, CorLinha::Vermelho);
        // All refusals are shown before stopping, and this exit writes no log row.
        if (!recusas.isEmpty()) {
            s.erro = true;
            return;
        }
        // A missing login callback counts as passed. A false result ends the action without a line
        // or row from here, while an exception goes to the handler below.
        if (a.autentica && !a.autentica())
            return;
        Sequencia(s, op, a);
    } catch (const std::exception& e) {
        // A request without reply raises the client's error, not the system's.
        const auto* doSistema = dynamic_cast<const platform::Exception*>(&e);
        const QString mensagem = doSistema ? doSistema->Message() : QString::fromUtf8(e.what());
        const bool abortoSilencioso = dynamic_cast<const platform::EAbort*>(&e) != nullptr;
        s.jsonRetorno = envia ? TextoFalhaEnvio(s.statusCode, mensagem, abortoSilencioso, true) : mensagem;
        s.Linha(s.jsonRetorno, envia ? CorLinha::Vermelho : CorLinha::Preto);
        RegistroLogViagem r;
        // The route return looks its resources up itself and names them in the session.
        const bool retorno = acao == QLatin1String("Processa Retorno") || acao == QLatin1String("Cancela Rota");
        r.nomeRecurso = envia || retorno ? s.recurso : registrando.ultimo;
        r.identificador = s.identificador;
        r.jsonRetorno = s.jsonRetorno;
        r.jsonEnvio = s.jsonEnvio;
        r.chave = s.Romaneio();
        r.statusCode = s.statusCode;
        r.idApi = s.idApi;
        r.layout = s.layout;
        r.msgRetorno = s.msgRetorno;
        // This runs inside the handler, outside the try, so an exception from it reaches the
        // caller.
        base.GravaLog(r);
    }
}

}  // namespace korva::integracoes::viagens
