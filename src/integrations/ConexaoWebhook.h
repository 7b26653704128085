#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// The webhook API connection: JSON requests to an API registered by name in
// KORVA_MAT.INTEGRACAO_API, each exchange logged on a connection of its own
// (the rows stay when the caller's save is rolled back).
namespace korva::integracoes {

using JsonOrdenado = nlohmann::ordered_json;

// The error object the integration modules give back for failures of their own.
QString RetornaJsonErro(const QString& texto);
// The refusal of a registered API whose URL would carry its user, password or
// token unencrypted (plain http to a host other than the loopback).
QString MensagemEnderecoApiSemCriptografia(const QString& ANomeApi);
// "insert" (I), "delete" (D), "update" (anything else).
QString RetornaOperacao(const QString& AOperacao);
// {"documento", "operacao", "id_integracao" as a number}.
JsonOrdenado RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);

class TConexao {
public:
    // Limit of one exchange; the caller may be holding a save open.
    int TempoLimiteMs = 15000;

    // A resource of that name (without case) under an API whose name contains
    // ANomeApi and whose URL is set.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    // The resource's service path; the resource's name when there is none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // The name of the resource whose service path is AServico (without case);
    // AServico itself when there is none.
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);

    // One exchange with the API named exactly ANomeApi (without case):
    // AOperacao I POST, U PUT, D DELETE (any other sends nothing); the log's
    // operation word from AMetodoLog and its key Aid_integracao. The reply
    // must carry "status" and "message" ("mensagem" is taken for it);
    // AJsonRetorno "N" demands status "OK" and then returns "OK". An HTTP
    // error status returns its body; other failures raise after their log row
    // (a reply nested deeper than json::ProfundidadeMaxima among them).
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const JsonOrdenado& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);
};

}  // namespace korva::integracoes
