#pragma once

#include "Acervo.h"

#include <httplib.h>

#include <QByteArray>

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace korva::edoc_demo {

// What the routes share.
struct Contexto {
    Acervo acervo;
    // The demo's own NF-e and CT-e files (named by their keys).
    std::string pastaDocumentos;
    int porta = 18780;
    // Draws a document's printout (on the application's GUI thread).
    std::function<QByteArray(const Documento&)> imprime;
    // Paths ("cte/envia") that answer a forced refusal with its message,
    // "EXCEPTION|EDemo|<message>", until cleared through /demo/recusa.
    std::map<std::string, std::string> recusas;
    std::mutex travaRecusas;
};

// A value of the raw query (name compared without case, value URL-decoded,
// up to the next "&"): the service's filters hold "=" that a plain query
// parser would cut.
std::string Parametro(const httplib::Request& q, const std::string& nome);
// The fields of a URL-encoded form by lower-case name.
std::map<std::string, std::string> Formulario(const std::string& corpo);
std::string DecodificaUrl(const std::string& texto);

// The forced refusal of the request's path, when one is set: answered
// before any route.
httplib::Server::HandlerResponse RecusaForcada(Contexto& c, const httplib::Request& q, httplib::Response& r);

// Every path of the manager that the demo's NF-e routes of main.cpp do not
// answer: CT-e, MDF-e, NFC-e (and the point of sale's SAT), NFS-e, the
// prints of every kind with their PDF, e-mail, voiding, the MDF-e events,
// and the demo's own control of forced refusals.
void RegistraRotas(httplib::Server& servidor, Contexto& c);

}  // namespace korva::edoc_demo
