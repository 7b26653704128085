#pragma once

#include "src/foundation/forms/C_PesquisaGlobalBase.h"

#include <QString>
#include <QVariant>

// Lookups of an invoice's financial distribution (dialog and the header's
// "Contábil" tab) and the limit that referenced invoices put on accounts.
namespace korva::nota_entrada {

struct RegraContaObjeto;

// How the invoices this one references limit its accounts: 1 to the accounts
// of their distribution rows, 2 to the stock-expense accounts of the groups
// of this invoice's items, anything else no limit.
int RestricaoNotasReferenciadas(const QVariant& Nota);

// Condition on a ledger account aliased `cc` (parameters :referenciada,
// :nota, :empresa) that keeps only the accounts the restriction allows.
QString CondicaoContaReferenciada();

// A lookup's statement with the values of its parameters.
struct PesquisaDistribuicao {
    QString sql;
    TF_PesquisaGlobalCampo::ValoresParametros valores;
};

// Where the lookups run: the header's company and invoice, the chart mode
// and the invoice's referenced restriction.
struct ContextoPesquisaDistribuicao {
    QVariant empresa;
    QVariant nota;
    bool unificado = false;
    int referenciada = 0;
};

// Commitments of the dialog: unified, the active financial commitments of an
// expense group that are a leaf account of the company (and pass the
// restriction); separate, those linked for the company to the user's cost objects.
PesquisaDistribuicao PesquisaEmpenhoDistribuicao(const ContextoPesquisaDistribuicao& Contexto);
// The user's active cost objects; separate chart, linked to the commitment
// for the company; unified with several objects on the account, those.
PesquisaDistribuicao PesquisaObjetoDistribuicao(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho,
                                                const RegraContaObjeto& Conta);
// Active leaf accounts of the company (and passing the restriction).
PesquisaDistribuicao PesquisaContaDistribuicao(const ContextoPesquisaDistribuicao& Contexto);

// The header's lookups: active financial commitments (unified, only those
// that are a leaf account of the company); active cost objects (unified with
// several objects on the header account, only those).
PesquisaDistribuicao PesquisaEmpenhoCabecalho(const QVariant& Empresa, bool Unificado);
PesquisaDistribuicao PesquisaObjetoCabecalho(bool Unificado, const RegraContaObjeto& Conta);

// Whether a typed commitment is offered by the dialog's commitment lookup.
bool EmpenhoDistribuicaoPermitido(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho);

// A cost object typed in the dialog: the refusal (empty when it passes) and
// its description. It must be the user's, among those the object lookup
// offers for the commitment and account, and active.
struct ObjetoDistribuicao {
    QString recusa;
    QVariant descricao;
};
ObjetoDistribuicao ConfereObjetoDistribuicao(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho,
                                             const RegraContaObjeto& Conta, const QVariant& Objeto);

// Separate chart: the account a commitment gives a row (its own account, else
// the one linked for the company and object, else the account numbered as
// the commitment); null when none.
QVariant ContaDoEmpenho(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho, const QVariant& Objeto);

// An account typed in the dialog: key and description of the company's
// active leaf account with that number; a null key when there is none.
struct ContaDistribuicao {
    QVariant codigo;
    QVariant descricao;
};
ContaDistribuicao ContaAtivaDistribuicao(const ContextoPesquisaDistribuicao& Contexto, const QString& Conta);

}  // namespace korva::nota_entrada
