// A stand-in for the e-document manager, for the demo only. It answers every
// path of the manager the programs call: the status and the mode, the sends
// of NF-e, NFC-e (and the point of sale's SAT), CT-e, MDF-e and NFS-e (every
// document is authorised at once), their queries, resolves, cancels, the
// MDF-e events, voiding, e-mail, the XML by key and the printouts, drawn here
// as PDF files; as the XML storage, it answers the consult of a key. It signs
// and sends nothing. A refusal is only ever forced:
// "--recusa cte/envia=message", or /demo/recusa?caminho=…&mensagem=… while it
// runs, makes that path answer "EXCEPTION|EDemo|message". It ends when the
// program that started it ends.
//
//   korva-edoc-demo [--port 18780] [--samples DIR] [--recusa PATH=MESSAGE]...
//
// DIR holds the demo's own NF-e and CT-e files, named by their keys.
#include "Impresso.h"
#include "Rotas.h"

#include <httplib.h>

#include <unistd.h>

#include <QGuiApplication>
#include <QMetaObject>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using korva::edoc_demo::Data;

int main(int argc, char** argv)
{
    // The printouts are drawn with the GUI's fonts; no display is needed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication aplicacao(argc, argv);

    korva::edoc_demo::Contexto c;
    c.pastaDocumentos = "samples";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcao = argv[i];
        const std::string valor = argv[i + 1];
        if (opcao == "--port") {
            c.porta = std::stoi(valor);
        } else if (opcao == "--samples") {
            c.pastaDocumentos = valor;
        } else if (opcao == "--recusa") {
            const auto igual = valor.find('=');
            if (igual != std::string::npos)
                c.recusas[valor.substr(0, igual)] = valor.substr(igual + 1);
        }
    }
    const int porta = c.porta;
    // One printout at a time, on the GUI thread.
    std::mutex travaImpressao;
    c.imprime = [&](const korva::edoc_demo::Documento& d) {
        std::lock_guard trava(travaImpressao);
        QByteArray pdf;
        QMetaObject::invokeMethod(
            &aplicacao, [&] { pdf = korva::edoc_demo::PdfDoDocumento(d); }, Qt::BlockingQueuedConnection);
        return pdf;
    };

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
        if (const std::string novo = korva::edoc_demo::Parametro(q, "Modo"); !novo.empty()) {
            modo = novo;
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
    servidor.set_pre_routing_handler([&c](const httplib::Request& q, httplib::Response& r) {
        return korva::edoc_demo::RecusaForcada(c, q, r);
    });
    servidor.Get("/ManagerAPIWeb/nfe/xml", [&](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(c.acervo.Trava());
        const auto& d = c.acervo.PorChave("nfe", korva::edoc_demo::Parametro(q, "ChaveNota"));
        r.set_content(korva::edoc_demo::XmlDoDocumento(d, c.pastaDocumentos), "application/xml; charset=utf-8");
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
        const auto campos = korva::edoc_demo::Formulario(corpo);
        const auto campo = campos.find("arquivo");
        const std::string enviado = campo == campos.end() ? std::string() : campo->second;
        // The query of the documents addressed to the company: none is new.
        if (enviado.rfind("Documento=dfe", 0) == 0)
            return texto(r, "0|137|Nenhum documento localizado para o destinatário (demonstração)");
        std::istringstream arquivo(enviado);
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
        // Kept for the printout and the XML.
        std::lock_guard travaAcervo(c.acervo.Trava());
        for (const auto& documento : korva::edoc_demo::DocumentosDoTexto(enviado))
            c.acervo.Recebe("nfe", documento, lote);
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
    // Every cancel is accepted; the consult says CANCELADA afterwards.
    servidor.Post("/ManagerAPIWeb/nfe/cancela", [&](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(mutex);
        const std::string chave = q.get_param_value("ChaveNota");
        const std::string protocolo = "1352400" + std::to_string(100000 + canceladas.size());
        canceladas[chave] = protocolo;
        std::lock_guard travaAcervo(c.acervo.Trava());
        auto& d = c.acervo.PorChave("nfe", chave);
        d.situacao = "CANCELADA";
        d.protocoloCancelamento = protocolo;
        d.dataCancelamento = Data(0);
        texto(r, protocolo + "|135|Cancelamento homologado (demonstração)");
    });
    // The XML storage's consult of one key (SOAP, ConsultaNotasDestinadas):
    // a key whose number begins with 9 is cancelled, with 8 unknown, any
    // other authorised.
    servidor.Post("/soap/IXRD", [&](const httplib::Request& q, httplib::Response& r) {
        std::string chave;
        if (const auto onde = q.body.find("chave like '"); onde != std::string::npos)
            chave = q.body.substr(onde + 12, q.body.find('\'', onde + 12) - onde - 12);
        std::string itens;
        if (chave.size() == 44 && chave[25] != '8')
            itens = "<item xsi:type=\"NS2:NFeStruct\"><chave xsi:type=\"xsd:string\">" + chave
                    + "</chave><situacao xsi:type=\"xsd:string\">" + (chave[25] == '9' ? "CANCELADA" : "AUTORIZADA")
                    + "</situacao><nnf xsi:type=\"xsd:int\">" + std::to_string(std::stoi(chave.substr(25, 9)))
                    + "</nnf></item>";
        r.set_content(R"(<?xml version="1.0"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
                      R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:NS2="urn:U_XRD"><SOAP-ENV:Body>)"
                      R"(<NS1:ConsultaNotasDestinadasResponse xmlns:NS1="urn:U_XRD-IXRD"><return xsi:type="NS2:NFeStructArray">)"
                          + itens + "</return></NS1:ConsultaNotasDestinadasResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                      "text/xml; charset=utf-8");
    });
    korva::edoc_demo::RegistraRotas(servidor, c);
    // A path the manager does not have.
    const auto desconhecido = [&](const httplib::Request& q, httplib::Response& r) {
        r.status = 404;
        texto(r, "Caminho desconhecido do gerenciador de demonstração: " + q.path);
    };
    servidor.Get(".*", desconhecido);
    servidor.Post(".*", desconhecido);

    if (!servidor.bind_to_port("127.0.0.1", porta)) {
        std::cerr << "korva-edoc-demo: porta " << porta << " indisponível\n";
        return 1;
    }
    std::thread escuta([&] { servidor.listen_after_bind(); });
    const pid_t pai = getppid();
    std::thread vigia([&] {
        while (getppid() == pai)
            std::this_thread::sleep_for(std::chrono::seconds(1));
        servidor.stop();
        QMetaObject::invokeMethod(&aplicacao, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    vigia.detach();
    const int resultado = aplicacao.exec();
    servidor.stop();
    escuta.join();
    return resultado;
}
