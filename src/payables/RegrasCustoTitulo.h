#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The checks a cost row of a title payable passes before it is stored or
// deleted. Two rule sets: the classic one (commitments allowed per company
// and cost object) and the unified chart of accounts (the commitment is a
// ledger account's code, with the cost objects linked to the account).
// Every refusal shows its message and aborts silently.
namespace korva::titulo_pagar {

// The title the row belongs to.
struct TituloDoCusto {
    QVariant sequencial;
    QVariant empresa;
    QVariant empresaLocal;
    QVariant fornecedor;
    QVariant notaEntrada;
    QString numero;
    QString origem;
    QDate emissao;
    QDate vencimento;
    bool liquidado = false;
};

// The row being posted.
struct LinhaCusto {
    QVariant empenho;
    QVariant objetoCusto;
    bool nova = false;
    QVariant empenhoAnterior;
    QVariant objetoAnterior;
    QVariant codigoHistorico;
};

// What the ledger account of a commitment says about cost objects.
struct FatosConta {
    QVariant codigoContaContabil;
    int possuiCentroCusto = 0;
    // How many cost objects are linked to the account.
    int possuiObjetoCusto = 0;
    QVariant objetoUnico;
};

// The account whose code is the commitment, of the company or of a company
// it is a branch of; all zero when there is none.
FatosConta LeFatosConta(const QVariant& empenho, const QVariant& empresa);

// The account's facts applied to the row: a single linked cost object is
// filled in, an account without cost centres clears it.
void AplicaFatosConta(const FatosConta& fatos, LinhaCusto& linha);

// Whether the title's distribution is adjusted on its incoming invoice instead.
bool DistribuicaoTravadaPelaNota(const TituloDoCusto& titulo);

// Refuses a deletion under the invoice's lock.
void VerificaExclusaoCusto(const TituloDoCusto& titulo);

struct PlanoContas {
    // The detail window's flag (steps on the user's rights) and the cost-row
    // window's (the account checks).
    bool unificadoDetalhe = false;
    bool unificadoJanela = false;
    // The account facts last read by the cost-row window; refreshed here
    // when the window's flag is set.
    FatosConta* fatos = nullptr;
};

// Runs every check in order; may fill or clear the row's cost object.
// Returns the id of the row's accounting history (Null when none).
QVariant VerificaCustoAntesDeGravar(const TituloDoCusto& titulo, LinhaCusto& linha, const PlanoContas& plano);

// What the cost-row window checks when its edits are left.
// The commitment may be typed: active, financial, of a group 'D' or 'I' and,
// unified, the code of a leaf account of the company (or of a company it is
// a branch of); classic, with an EMPENHO_CONTA row of the company for one of
// the user's cost objects.
bool EmpenhoPermitido(const QVariant& empenho, const QVariant& empresa, bool unificado);
// The cost object may be typed: one of the user's active cost objects;
// unified, linked to the facts' account when it has several; classic, with
// an EMPENHO_CONTA row for the commitment and the company.
bool ObjetoCustoPermitido(const QVariant& objeto, const QVariant& empenho, const QVariant& empresa, bool unificado,
                          const FatosConta& fatos);
// "CONTA - DESCRICAO" of the ledger account the commitment posts to for the
// company and cost object (korva_fin.procura_conta_empenho); empty when none.
// `soComEmpenhoConta` asks that the cost object have the commitment for the company.
QString ContaDoObjetoCusto(const QVariant& empenho, const QVariant& empresa, const QVariant& objeto,
                           bool soComEmpenhoConta);

// The lookups of the cost-row window (parameters :empresa, and for the cost
// objects :empenho, :modo and :conta, see PesquisaObjetoCusto).
QString SQLPesquisaEmpenho(bool unificado);
QString SQLPesquisaObjetoCusto();
// The :modo of the cost-object lookup and check: 0 classic, 1 unified against
// the account's several cost objects, 2 unified with no more to check.
int ModoObjetoCusto(bool unificado, const FatosConta& fatos);

}  // namespace korva::titulo_pagar
