#pragma once

#include "src/receivables/RegrasRecebimentoTitulo.h"

#include <QDate>
#include <QString>

// The settlement window's calls into the receipt dialogs (the receipt line,
// bank, cheque and conversion dialogs), one function each, each showing the
// real dialog modally.
namespace korva::recebimento {

// How the receipt line dialog is opened.
struct EdicaoLinha {
    bool devolucao = false;     // return mode
    qint64 codigoEmpresa = 0;   // whose permissions and ledger accounts apply
    bool somenteContas = false; // a stored line: amounts and date read-only
};

// The receipt line dialog on one work row (the settlement's direct road, with
// its date editable) or on a stored receipt line (the settled tab, its
// amounts read-only: only the accounts are kept). The dialog edits a copy of
// `linha`; the caller stores the confirmed values in its own transaction.
// Out: true when the user confirmed ("&Grava", or "&Sair" answered Yes),
// with `linha` holding the confirmed values; false leaves `linha` as it came.
bool EditaLinhaRecebimento(LinhaRecebimento& linha, const EdicaoLinha& edicao);

// What the bank dialog is opened with; the work rows of the run are in
// korva_fin.work_recebimento. It records the movement and its lines itself;
// the company's receipt history and currency are put in before it shows.
struct AberturaBanco {
    QDate data;
    QString total;      // the nets' sum, formatted
    QString documento;  // the title number with one row, "DIVERSOS" with more
    qint64 codigoEmpresa = 0;
    qint64 codigoTipoBaixa = 0;
    bool devolucao = false;
};
void AbreRecebimentoBanco(const AberturaBanco& abertura);

// The cheque dialog in operation "N" for the company (0 in return mode: the
// title's local company).
struct AberturaCheque {
    QDate data;
    qint64 ultimaSequencia = 0;
    qint64 codigoEmpresa = 0;
    qint64 codigoTipoBaixa = 0;
    bool devolucao = false;
};
void AbreRecebimentoCheque(const AberturaCheque& abertura);

// The conversion dialog over the run's work rows (all of one customer).
// Cancelled, it deletes its new titles and the work rows.
struct AberturaConversao {
    qint64 codigoCliente = 0;
    qint64 codigoEmpresa = 0;
    bool devolucao = false;
};
void AbreRecebimentoConversao(const AberturaConversao& abertura);

// The promissory notes of a conversion's destination titles (key list 0),
// shown in the report's preview.
void ImprimeNotasConversao(qint64 sequencialConversao);

// The calls above behind one seam, so a run can be driven with doubles.
class DialogosRecebimento {
public:
    virtual ~DialogosRecebimento() = default;
    virtual bool EditaLinha(LinhaRecebimento& linha, const EdicaoLinha& e) { return EditaLinhaRecebimento(linha, e); }
    virtual void Banco(const AberturaBanco& a) { AbreRecebimentoBanco(a); }
    virtual void Cheque(const AberturaCheque& a) { AbreRecebimentoCheque(a); }
    virtual void Conversao(const AberturaConversao& a) { AbreRecebimentoConversao(a); }
    virtual void NotasConversao(qint64 conversao) { ImprimeNotasConversao(conversao); }
};

}  // namespace korva::recebimento
