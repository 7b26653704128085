// Stands in for the outside traceability library in tests: every call is
// appended to "chamadas" in the folder named by SAFETRACE_TESTE_PASTA (each
// argument as its byte length, ':' and its bytes, four per call) and
// answered with the line of "respostas" of the same number (the last line
// once they run out; "<nulo>" answers a null pointer). It keeps no state of
// its own, so it works although it is loaded and unloaded for every call.
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Pasta()
{
    const char* pasta = std::getenv("SAFETRACE_TESTE_PASTA");
    return pasta ? pasta : ".";
}

int ChamadasAnteriores(const std::string& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    size_t posicao = 0;
    int argumentos = 0;
    while (posicao < texto.size()) {
        const size_t doisPontos = texto.find(':', posicao);
        if (doisPontos == std::string::npos)
            break;
        posicao = doisPontos + 1 + std::stoul(texto.substr(posicao, doisPontos - posicao));
        ++argumentos;
    }
    return argumentos / 4;
}

std::string resposta;

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha)
{
    const std::string chamadas = Pasta() + "/chamadas";
    const int numero = ChamadasAnteriores(chamadas);
    {
        std::ofstream saida(chamadas, std::ios::binary | std::ios::app);
        for (const char* argumento : {url, xml, usuario, senha}) {
            const std::string texto = argumento ? argumento : "";
            saida << texto.size() << ':' << texto;
        }
    }
    std::ifstream respostas(Pasta() + "/respostas", std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(respostas, linha);)
        linhas.push_back(linha);
    resposta = linhas.empty() ? std::string() : linhas[std::min<size_t>(numero, linhas.size() - 1)];
    return resposta == "<nulo>" ? nullptr : resposta.c_str();
}
