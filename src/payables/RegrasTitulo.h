#pragma once

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/payables/api/TitulosPagarDaNota.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The rules every title payable passes, whoever drives the list's dataset:
// the defaults of a new title, the ordered checks before every post, what
// follows a post and the start of an edit, the delete guard, whether the
// list's change opens a title editable, and the issue-date window of titles
// typed by hand. Every refusal shows its message and abandons the step,
// leaving the row as it was.
namespace korva::titulo_pagar {

// The invoice window open now (JanelaNotaEntrada); nullptr: none.
JanelaNotaEntrada* JanelaNotaAberta();
// Registers the invoice window while it asks (nullptr when it is done).
void RegistraJanelaNota(JanelaNotaEntrada* janela);

// What the rules read from the list window.
class ContextoLista {
public:
    virtual ~ContextoLista() = default;
    // The company of the company box; 0: "<Todas>".
    virtual QVariant EmpresaSelecionada() const = 0;
    // The invoice of the invoice window open now, if any.
    virtual std::optional<NotaDoTitulo> NotaEmInclusao() const;
};

// The detail window as the rules see it; without one nothing is asked.
class DetalheTitulo {
public:
    virtual ~DetalheTitulo() = default;
    virtual bool TemDistribuicaoCusto() const { return false; }
    virtual void FocaDataDesconto() {}
    virtual void FocaEspecie() {}
    // The issue date passed its window: it may no longer be typed.
    virtual void TravaDataEmissao() {}
    // The title has a company and companies are replicated.
    virtual void TravaEmpresa() {}
    virtual void GeraCustoTituloPagar() {}
    // The origin choices of a stored title of this origin.
    virtual void AjustaOrigens(const QString& /*origem*/) {}
};

class TRegrasTitulo {
public:
    // Installs the dataset's events and its update object (the query must
    // use cached updates).
    TRegrasTitulo(platform::db::Query& Q_TituloPagar, const ContextoLista& Lista);
    ~TRegrasTitulo();
    TRegrasTitulo(const TRegrasTitulo&) = delete;
    TRegrasTitulo& operator=(const TRegrasTitulo&) = delete;

    void SetDetalhe(DetalheTitulo* Detalhe) { detalhe_ = Detalhe; }

    void AfterInsert(platform::db::DataSet& T);
    void BeforePost(platform::db::DataSet& T);
    void AfterPost(platform::db::DataSet& T);
    void AfterEdit(platform::db::DataSet& T);
    void BeforeDelete(platform::db::DataSet& T);

    // Whether the list's change opens the current title editable: always
    // without approval and visa rows, else only when its company allows
    // approved titles to change.
    bool TituloEditavel(const platform::db::DataSet& T) const;

    // The issue date of a new hand-typed title may be typed when the
    // issue-day window is open.
    bool habilitarDataEmissao(const platform::db::DataSet& T) const;
    // Refuses (with its message) an issue date outside the window.
    bool ValidaDataEmissao(platform::db::DataSet& T);

    platform::db::UpdateSQL Upd_TituloPagar;

private:
    DetalheTitulo& Detalhe() const;

    platform::db::Query& Q_TituloPagar;
    const ContextoLista& lista_;
    mutable DetalheTitulo semDetalhe_;
    DetalheTitulo* detalhe_ = nullptr;
};

// Days of the issue-date window ('p$dias_emissao_titulo_avulso'); 0 when missing.
int RetornaDiasEmissaoAvulso();

}  // namespace korva::titulo_pagar
