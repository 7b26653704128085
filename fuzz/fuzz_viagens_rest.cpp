// The trip-monitoring REST calls (layouts "T" and "P") answered by any
// bytes: the real operations on a base kept in memory, the transport
// stubbed by the input. A button never lets an error out; a reply nested
// past the bound writes nothing and is logged with its text.
#include "fuzz/FuzzText.h"
#include "fuzz/ProfundidadeJson.h"
#include "fuzz/RespostaDaEntrada.h"
#include "platform/core/Exceptions.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/integrations/trips/DespachoTrafegus.h"
#include "src/integrations/trips/OperacoesRoteirizador.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include <exception>

using namespace korva::integracoes::viagens;

namespace {

class BaseEmMemoria : public BaseTrafegus, public BaseRoteirizador {
public:
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        RecursoIntegracao r;
        r.usuario = QStringLiteral("u");
        r.senha = QStringLiteral("s");
        r.nomeRecurso = nome.toUpper();
        r.url = QStringLiteral("https://servico/") + nome + QStringLiteral("/:id_viagem");
        return r;
    }
    void GravaCodigoMotorista(const QString&, const QString&) override { ++gravacoes; }
    void GravaStatusRomaneio(int) override { ++gravacoes; }
    void GravaCodigoVeiculo(const QString&, const QString&) override { ++gravacoes; }
    void GravaViagemInserida(const QString&) override { ++gravacoes; }
    void GravaLog(const RegistroLogViagem& r) override { logs << r.jsonRetorno; }
    int gravacoes = 0;
    QStringList logs;
};

// Judged apart from the client's own check.
bool Profundo(const QByteArray& dados) { return fuzz::NiveisJson(dados) > korva::json::ProfundidadeMaxima; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const QString texto = TextoDosBytes(dados, tamanho);
    const bool profundo = Profundo(bytes);
    fuzz::DefineResposta(200, bytes);

    // "Envia" on layout T: every call of the sequence reads this reply.
    {
        SessaoMonitoramento sessao;
        sessao.layout = QStringLiteral("T");
        sessao.sequencialRomaneio = 501;
        BaseEmMemoria base;
        OperacoesTrafegus operacoes(sessao, base, "123");
        AcaoTrafegus acao;
        acao.estado.layout = QStringLiteral("T");
        acao.estado.possuiApi = true;
        acao.estado.possuiPgr = true;
        acao.estado.acao = QStringLiteral("Envia");
        acao.possuiEntregador = true;
        acao.romaneio.idViagem = QStringLiteral("0");
        acao.documentoViagem = [] { return QStringLiteral("{\"viagem\":[{}]}"); };
        acao.autentica = [] { return true; };
        try {
            ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
        } catch (const std::exception& e) {
            Achado("a layout-T button let an error out", QString::fromUtf8(e.what()));
        }
        if (profundo && (base.gravacoes != 0 || base.logs.size() != 1
                         || base.logs[0] != korva::json::MensagemRespostaProfunda()))
            Achado("a reply nested past the bound was taken", texto.left(200));
    }

    // The route planner's release calls.
    {
        SessaoMonitoramento sessao;
        sessao.layout = QStringLiteral("P");
        BaseEmMemoria base;
        OperacoesRoteirizador operacoes(sessao, base);
        const auto chama = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const platform::Exception&) {
                // the calls end in a silent abort or the reply's error, as the window expects
            }
        };
        chama([&] { operacoes.ConfirmarCarregamento(QStringLiteral("confirmarCarregamento"), QStringLiteral("9"), {}); });
        chama([&] { operacoes.LiberarViagem(QStringLiteral("liberarViagem"), QStringLiteral("9")); });
        chama([&] { operacoes.ConsultarLiberacaoViagem(QStringLiteral("consultaliberacaoViagem"), QStringLiteral("9")); });
        chama([&] { operacoes.ReverterLiberacaoViagem(QStringLiteral("reverterLiberacaoViagem"), QStringLiteral("9")); });
        if (profundo && base.gravacoes != 0)
            Achado("a planner reply nested past the bound was taken", texto.left(200));
    }

    // The lookups and the log's masking read any text.
    try {
        (void)getCamposJsonString(texto, QStringLiteral("codigo"));
        if (profundo)
            Achado("a lookup read a reply nested past the bound", texto.left(200));
    } catch (const korva::json::ErroRespostaProfunda&) {
        // read as ASCII, a text the raw reading stopped early in may go deeper
    }
    (void)MascaraCampos(texto, {QStringLiteral("token"), QStringLiteral("access_token")});
    return 0;
}
