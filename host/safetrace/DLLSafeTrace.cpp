// The traceability library the host ships on Linux: the one export the
// remittance calls, delivering the order's XML to the service's address by an
// HTTPS POST with Basic authentication. Texts come and go in Windows-1252.
// The reply is the service's body; a failure of any kind answers a text that
// starts with "FALHA", the word the remittance looks for. A reply in UTF-8
// is handed on in Windows-1252. Credentials never
// travel in clear: an address that is not https is refused, save the
// machine's own (127.0.0.1, localhost), where services are tried out.
#include <curl/curl.h>

#include <string>

namespace {

std::string resposta;

// Characters 0x80..0x9F of Windows-1252.
const char32_t kFaixa80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// UTF-8 text as Windows-1252 ('?' for what the code page lacks); a text that
// is not UTF-8 is taken to be Windows-1252 already.
std::string ParaWindows1252(const std::string& texto)
{
    std::string saida;
    for (size_t i = 0; i < texto.size();) {
        const auto b = static_cast<unsigned char>(texto[i]);
        char32_t c = 0;
        size_t n = 0;
        if (b < 0x80) {
            c = b, n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F, n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F, n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07, n = 4;
        } else {
            return texto;
        }
        if (i + n > texto.size())
            return texto;
        for (size_t k = 1; k < n; ++k) {
            const auto m = static_cast<unsigned char>(texto[i + k]);
            if ((m & 0xC0) != 0x80)
                return texto;
            c = (c << 6) | (m & 0x3F);
        }
        i += n;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            saida += static_cast<char>(c);
            continue;
        }
        char byte = '?';
        for (int k = 0; k < 32; ++k)
            if (kFaixa80[k] == c && c != 0)
                byte = static_cast<char>(0x80 + k);
        saida += byte;
    }
    return saida;
}

const char* Responde(const std::string& texto)
{
    resposta = ParaWindows1252(texto);
    return resposta.c_str();
}

size_t Acumula(char* dados, size_t tamanho, size_t quantos, void* destino)
{
    static_cast<std::string*>(destino)->append(dados, tamanho * quantos);
    return tamanho * quantos;
}

std::string Minusculas(std::string texto)
{
    for (char& c : texto)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return texto;
}

// Why the address cannot carry credentials, or empty when it can.
std::string RecusaEndereco(const char* url)
{
    CURLU* partes = curl_url();
    std::string motivo;
    if (curl_url_set(partes, CURLUPART_URL, url, 0) != CURLUE_OK) {
        motivo = "endereço inválido";
    } else {
        char* esquema = nullptr;
        char* servidor = nullptr;
        curl_url_get(partes, CURLUPART_SCHEME, &esquema, 0);
        curl_url_get(partes, CURLUPART_HOST, &servidor, 0);
        const std::string e = esquema ? Minusculas(esquema) : std::string();
        const std::string h = servidor ? Minusculas(servidor) : std::string();
        const bool local = h == "127.0.0.1" || h == "localhost" || h == "[::1]";
        if (e != "https" && !(e == "http" && local))
            motivo = "o endereço do webservice precisa ser https";
        curl_free(esquema);
        curl_free(servidor);
    }
    curl_url_cleanup(partes);
    return motivo;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha)
{
    const std::string motivo = RecusaEndereco(url ? url : "");
    if (!motivo.empty())
        return Responde("FALHA: " + motivo);
    CURL* curl = curl_easy_init();
    if (!curl)
        return Responde("FALHA: não foi possível iniciar a conexão");
    std::string corpo;
    curl_slist* cabecalhos = curl_slist_append(nullptr, "Content-Type: text/xml; charset=windows-1252");
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, xml ? xml : "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(curl, CURLOPT_USERNAME, usuario ? usuario : "");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, senha ? senha : "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Acumula);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &corpo);
    const CURLcode codigo = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
    if (codigo != CURLE_OK)
        return Responde(std::string("FALHA: ") + curl_easy_strerror(codigo));
    if (status < 200 || status >= 300)
        return Responde("FALHA: HTTP " + std::to_string(status) + (corpo.empty() ? "" : " " + corpo));
    return Responde(corpo.empty() ? "HTTP " + std::to_string(status) : corpo);
}
