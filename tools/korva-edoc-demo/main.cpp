// A stand-in for the e-document manager, for the demo only: it answers the
// requests the manager window makes when it opens, reads the status and
// switches the mode, and hands out the sample NF-e XML by key. It signs and
// sends nothing. It ends when the program that started it ends.
//
//   korva-edoc-demo [--port 18780] [--samples DIR]
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Data(int diasAFrente)
{
    const std::time_t agora = std::time(nullptr) + std::time_t(diasAFrente) * 86400;
    std::tm t{};
    localtime_r(&agora, &t);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &t);
    return texto;
}

std::string PrimeiraAmostra(const std::filesystem::path& pasta)
{
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta / "nfe", erro)) {
        if (entrada.path().extension() != ".xml")
            continue;
        std::ifstream arquivo(entrada.path(), std::ios::binary);
        std::ostringstream texto;
        texto << arquivo.rdbuf();
        return texto.str();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    int porta = 18780;
    std::filesystem::path amostras = "samples";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcao = argv[i];
        if (opcao == "--port")
            porta = std::stoi(argv[i + 1]);
        else if (opcao == "--samples")
            amostras = argv[i + 1];
    }

    std::mutex mutex;
    std::string modo = "NORMAL";
    httplib::Server servidor;
    const auto texto = [](httplib::Response& r, const std::string& corpo) {
        r.set_content(corpo, "text/plain; charset=utf-8");
    };
    servidor.Get(R"(/ManagerAPIWeb/(\w+)/modo)", [&](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(mutex);
        if (q.target.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
            return texto(r, Data(40));
        if (q.has_param("Modo")) {
            modo = q.get_param_value("Modo");
            return texto(r, "OK|Modo de emissão alterado para " + modo);
        }
        texto(r, "ModoOperacao=" + modo + "\r\nNumeroAutomatico=0\r\n");
    });
    servidor.Get(R"(/ManagerAPIWeb/(\w+)/status)", [&](const httplib::Request&, httplib::Response& r) {
        std::lock_guard trava(mutex);
        const std::string atual = modo == "NORMAL" ? "Normal" : modo;
        texto(r, "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=" + atual
                     + "|SCAN=0 - Inativo|NORMAL=1 - Serviço em operação (demonstração)|\r\n[Estatística]\r\n");
    });
    servidor.Get("/ManagerAPIWeb/nfe/xml", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(PrimeiraAmostra(amostras), "application/xml; charset=utf-8");
    });
    // Every NF-e sent is authorised; the batch is remembered for its query.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> lotes;
    // The NF-e cancelled here, with their cancel protocol.
    std::map<std::string, std::string> canceladas;
    // Read as a stream: the library refuses URL-encoded forms above 8 KiB.
    servidor.Post("/ManagerAPIWeb/nfe/envia", [&](const httplib::Request&, httplib::Response& r,
                                                  const httplib::ContentReader& leitor) {
        std::string corpo;
        leitor([&corpo](const char* dados, size_t n) {
            corpo.append(dados, n);
            return true;
        });
        std::lock_guard trava(mutex);
        httplib::Params campos;
        httplib::detail::parse_query_text(corpo, campos);
        const auto campo = campos.find("arquivo");
        std::istringstream arquivo(campo == campos.end() ? std::string() : campo->second);
        std::string linha, lote, chave;
        while (std::getline(arquivo, linha)) {
            if (!linha.empty() && linha.back() == '\r')
                linha.pop_back();
            if (linha.rfind("NumLote=", 0) == 0)
                lote = linha.substr(8);
            else if (linha.rfind("ID_A03=NFe", 0) == 0)
                chave = linha.substr(10);
            else if (linha.rfind("nNF_B08=", 0) == 0 && !chave.empty())
                lotes[lote].emplace_back(chave, linha.substr(8));
        }
        texto(r, "OK");
    });
    servidor.Get("/ManagerAPIWeb/nfe/consulta", [&](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(mutex);
        // Taken from the raw target: the parser keeps only what comes before a
        // second "=", and the filter is "chave=…" or "lote=…".
        std::string filtro;
        if (const auto onde = q.target.find("Filtro="); onde != std::string::npos)
            filtro = q.target.substr(onde + 7, q.target.find('&', onde) - onde - 7);
        const std::string agora = Data(0);
        const auto linha = [&](const std::string& chave, const std::string& numero) {
            return "151240000" + numero + "|" + chave + "|100|Autorizado o uso da NF-e (demonstração)|AUTORIZADA||||"
                   + agora + "|" + numero + "|1|\r\n";
        };
        std::string corpo;
        if (filtro.rfind("lote=", 0) == 0) {
            for (const auto& [chave, numero] : lotes[filtro.substr(5)])
                corpo += linha(chave, numero);
        } else if (filtro.rfind("chave=", 0) == 0) {
            const std::string chave = filtro.substr(6);
            if (q.get_param_value("Campos") == "xmlcancdestinatario")
                corpo = "xmlcancd=<procCancNFe versao=\"1.00\"><chNFe>" + chave + "</chNFe></procCancNFe>";
            else if (canceladas.count(chave))
                corpo = "151240000" + chave.substr(25, 9) + "|" + chave
                        + "|135|Evento registrado e vinculado a NF-e (demonstração)|CANCELADA|||" + agora + "||"
                        + chave.substr(25, 9) + "|1|" + canceladas[chave] + "\r\n";
            else
                corpo = linha(chave, chave.substr(25, 9));
        }
        texto(r, corpo);
    });
    servidor.Post(R"(/ManagerAPIWeb/nfe/(resolve|descarta))", [&](const httplib::Request&, httplib::Response& r) {
        texto(r, "OK");
    });
    // Every cancel is accepted; an NF-e's consult says CANCELADA afterwards.
    servidor.Post(R"(/ManagerAPIWeb/(nfe|cte)/cancela)", [&](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(mutex);
        const std::string chave = q.get_param_value("ChaveNota");
        const std::string protocolo = "1352400" + std::to_string(100000 + canceladas.size());
        if (q.matches[1] == "nfe")
            canceladas[chave] = protocolo;
        texto(r, protocolo + "|135|Cancelamento homologado (demonstração)");
    });
    const auto recusa = [&](const httplib::Request&, httplib::Response& r) {
        texto(r, "EXCEPTION|EDemo|Operação não disponível no gerenciador de demonstração");
    };
    servidor.Get(".*", recusa);
    servidor.Post(".*", recusa);

    const pid_t pai = getppid();
    std::thread vigia([&] {
        while (getppid() == pai)
            std::this_thread::sleep_for(std::chrono::seconds(1));
        servidor.stop();
    });
    vigia.detach();
    if (!servidor.listen("127.0.0.1", porta)) {
        std::cerr << "korva-edoc-demo: porta " << porta << " indisponível\n";
        return 1;
    }
    return 0;
}
