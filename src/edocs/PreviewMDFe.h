#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// The preview of the selected MDF-e: each printable manifest's DAMDFE asked
// of the manager, the files merged into one PDF and opened.
namespace platform::db {
class DataSet;
}

namespace korva::edoc {

class ClienteManager;

// A selected manifest as the preview reads it.
struct MDFeParaImpressao {
    QString situacao;        // SITUACAO_MDFE
    int formaEmissao = 1;    // FORMA_EMISSAO
    QString numero;          // NUMERO_MDFE
    QString chave;           // CHAVE_ACESSO
};

// The rows of a selection query (SITUACAO_MDFE, FORMA_EMISSAO, NUMERO_MDFE,
// CHAVE_ACESSO), first to last; the query is left on its first row.
QList<MDFeParaImpressao> SelecaoParaImpressao(platform::db::DataSet& Selecao);

struct AmbientePreviewMDFe {
    // The window's document actions off and on again.
    std::function<void(bool)> habilitaBotoes;
    // Where the downloads go (the user's temporary folder when empty); the
    // merged file always goes to the temporary folder.
    QString pasta;
    // The moment that names the merged file (the clock's when invalid).
    QDateTime agora;
};

// The preview action of the MDF-e tab. Warnings through the dialog service;
// a manager error reply raises after its download attempt. Returns the
// merged file's path, empty when nothing was merged.
QString previewMDFe(const ClienteManager& Cliente, const QList<MDFeParaImpressao>& Selecao,
                    const AmbientePreviewMDFe& Ambiente);

}  // namespace korva::edoc
