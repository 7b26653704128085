#pragma once

#include "platform/dotmatrix/Fonte.h"

#include <QString>

#include <optional>

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The rules of the transit guide and sanitary certificate of an outgoing
// loose invoice: the page each configured firm's form takes, the firm
// routines the library offers by name, and the statements of the dialog.
namespace korva::formularios_entrada::certificado {

// What a configured name sets on the printer component; an empty value
// leaves the component's own.
struct Geometria {
    std::optional<int> linhas;
    std::optional<int> colunas;
    std::optional<platform::dotmatrix::QteLPP> lpp;
    std::optional<platform::dotmatrix::FonteTamanho> fonte;
    bool operator==(const Geometria&) const = default;
};

// The guide's page by its configured name (trimmed by the caller, compared
// exactly), after the preset of 44 lines by 136 columns; the edible check's
// result decides one firm's form.
Geometria GeometriaGuia(const QString& nome, int layoutComestivel);
// The certificate's page by its configured name (no preset).
Geometria GeometriaCertificado(const QString& nome);
// The guides whose click first checks whether the invoice's products are edible.
bool GuiaVerificaComestivel(const QString& nome);
// The guide whose firm reads the report query with the product's SIF code
// (and no issue date), for both documents, for the dialog's life.
bool GuiaUsaConsultaQuimel(const QString& nome);

// A firm routine: it prints the document on the open job of the dialog it
// is handed (the address of the dialog's variable).
using RotinaFirma = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Dialogo);
enum class Documento { GuiaTransito, CertificadoSanitario };
// The firm routine of that name, from the library's typed table (no lookup
// of its symbols); nullptr for a name it does not have. The library has no
// firm routine of its own, so every name ends in the lookup message.
RotinaFirma RotinaFirmaExportada(Documento documento, const QString& nome);

QString MensagemRotinaNaoEncontrada(Documento documento);
QString MensagemSemProdutos();

// The report query: one row per product group of the invoice (:NOTA_SAIDA,
// its key) in situation 'I'; with the product's SIF code first and no issue
// date for the one firm that asks for it.
QString SqlRelatorio(bool comCodigoProdutoSif);
// The edible mark of the invoice's products (:SEQUENCIAL_NOTA_SAIDA).
QString SqlComestivel();

}  // namespace korva::formularios_entrada::certificado
