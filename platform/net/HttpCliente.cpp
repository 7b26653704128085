/*
 * Performs one blocking HTTP request through libcurl and returns the reply or throws ErroHttp. The
 * verb helpers all end in Envia, which makes a new handle for each call, fills it from the
 * PedidoHttp and lets Acumula gather the body. An HTTP error status is not a failure here: it
 * comes back in the reply for the caller to judge.
 */
#include "platform/net/HttpCliente.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform::net {

namespace {

// Travels to Acumula through CURLOPT_WRITEDATA. It does not own corpo, so the reply must outlive
// the transfer.
struct Destino {
    QByteArray* corpo;
    qint64 maximo;
    bool excedido = false;
};

size_t Acumula(char* dados, size_t tamanho, size_t quantidade, void* destino)
{
    auto* d = static_cast<Destino*>(destino);
    const qint64 n = static_cast<qint64>(tamanho * quantidade);
    // Tested before appending, so the body never grows past the limit: with a limit of 10 and 8
    // bytes held, a piece of 2 is taken and one of 3 refused.
    if (d->maximo > 0 && d->corpo->size() + n > d->maximo) {
        d->excedido = true;
        return 0;  // libcurl stops the transfer
    }
    d->corpo->append(dados, static_cast<qsizetype>(n));
    return tamanho * quantidade;
}

void IniciaUmaVez()
{
    // The static runs the initialisation once, even with several threads calling. A failure is
    // remembered too, so every later request throws.
    static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!iniciado)
        throw ErroHttp("libcurl could not be initialised", false);
}

}  // namespace

RespostaHttp Envia(const QByteArray& Metodo, const PedidoHttp& Pedido)
{
    IniciaUmaVez();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw ErroHttp("libcurl could not create a request", false);

    curl_slist* cabecalhos = nullptr;
    for (const auto& [nome, valor] : Pedido.cabecalhos)
        cabecalhos = curl_slist_append(cabecalhos, (nome + ": " + valor).constData());
    // libcurl keeps only the pointer to this list, so it must stay alive until the transfer is
    // over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> listaCabecalhos(cabecalhos, &curl_slist_free_all);

    const QByteArray url = Pedido.url.toUtf8();
    const QByteArray usuario = Pedido.usuario.toUtf8();
    const QByteArray senha = Pedido.senha.toUtf8();
    RespostaHttp resposta;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    const QByteArray metodo = Metodo.toUpper();
    if (metodo == "GET" && Pedido.corpo.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        // Every other request carries the body, a GET with one included.
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy this body; it stays in Pedido, which outlives the transfer. The
        // explicit size below lets it contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, Pedido.corpo.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(Pedido.corpo.size()));
        // The POST option makes libcurl send a body; this only replaces the verb in the request
        // line.
        if (metodo != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, metodo.constData());
    }
    if (Pedido.seguirRedirecionamentos)
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Pedido.tempoLimiteMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(Pedido.tempoLimiteMs));
    // Keeps libcurl from using signals for its time-outs, which would not suit a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Acumula);
    Destino destino{&resposta.corpo, Pedido.tamanhoMaximoResposta};
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
    if (!Pedido.usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }
    const CURLcode rc = curl_easy_perform(c);
    // Must come before the test of rc: when Acumula stops the transfer, libcurl reports a plain
    // write error that would hide the real cause.
    if (destino.excedido) {
        // Shown as it is where a caller has no text of its own for it.
        ErroHttp erro("A resposta passa de " + std::to_string(Pedido.tamanhoMaximoResposta) + " bytes e foi recusada.",
                      false);
        erro.MarcaGrandeDemais();
        throw erro;
    }
    if (rc != CURLE_OK) {
        ErroHttp erro(curl_easy_strerror(rc), rc == CURLE_COULDNT_CONNECT);
        if (rc == CURLE_OPERATION_TIMEDOUT)
            erro.MarcaTempoEsgotado();
        throw erro;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.status);
    // The string belongs to the handle and goes away with it, hence the copy into the reply.
    char* tipo = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipo) == CURLE_OK && tipo)
        resposta.tipoConteudo = QByteArray(tipo);
    return resposta;
}

RespostaHttp Post(const PedidoHttp& Pedido) { return Envia("POST", Pedido); }

RespostaHttp Get(const PedidoHttp& Pedido)
{
    // Works on a copy so the caller's request keeps its body; the emptied one leads Envia to a
    // plain GET.
    PedidoHttp semCorpo = Pedido;
    semCorpo.corpo.clear();
    return Envia("GET", semCorpo);
}

RespostaHttp Put(const PedidoHttp& Pedido) { return Envia("PUT", Pedido); }

RespostaHttp Delete(const PedidoHttp& Pedido) { return Envia("DELETE", Pedido); }

RespostaHttp Patch(const PedidoHttp& Pedido) { return Envia("PATCH", Pedido); }

}  // namespace platform::net
