#pragma once

#include "src/receivables/RegrasRecebimentoTitulo.h"

#include <QDate>
#include <QString>

// The settlement window's calls into the receipt dialogs built apart (the
// receipt line, bank, cheque and conversion dialogs), one function each.
// Until those dialogs are joined here each throws
// platform::Exception("Recebimento indisponível.").
namespace korva::recebimento {

// The receipt line dialog on one work row (the settlement's direct road, with
// its date editable) or on a stored receipt line (the settled tab, its
// amounts read-only: only the accounts are kept). In: the row, and whether
// the window is in return mode. Out: true when the user confirmed
// ("&Grava", or "&Sair" answered Yes), with `linha` holding the confirmed
// values; false leaves `linha` as it came.
bool EditaLinhaRecebimento(LinhaRecebimento& linha, bool devolucao);

// What the bank dialog is opened with; the work rows of the run are in
// korva_fin.work_recebimento. It records the movement and its lines itself.
struct AberturaBanco {
    QDate data;
    QString total;      // the nets' sum, formatted
    QString documento;  // the title number with one row, "DIVERSOS" with more
    qint64 codigoEmpresa = 0;
    qint64 codigoTipoBaixa = 0;
    bool devolucao = false;
};
void AbreRecebimentoBanco(const AberturaBanco& abertura);

// The cheque dialog in operation "N": cheques created from `ultimaSequencia`
// on, dated `data`, for the company.
struct AberturaCheque {
    QDate data;
    qint64 ultimaSequencia = 0;
    qint64 codigoEmpresa = 0;
    qint64 codigoTipoBaixa = 0;
    bool devolucao = false;
};
void AbreRecebimentoCheque(const AberturaCheque& abertura);

// The conversion dialog over the run's work rows (all of one customer).
struct AberturaConversao {
    qint64 codigoCliente = 0;
    qint64 codigoEmpresa = 0;
    bool devolucao = false;
};
void AbreRecebimentoConversao(const AberturaConversao& abertura);

// The calls above behind one seam, so a run can be driven with doubles.
class DialogosRecebimento {
public:
    virtual ~DialogosRecebimento() = default;
    virtual bool EditaLinha(LinhaRecebimento& linha, bool devolucao) { return EditaLinhaRecebimento(linha, devolucao); }
    virtual void Banco(const AberturaBanco& a) { AbreRecebimentoBanco(a); }
    virtual void Cheque(const AberturaCheque& a) { AbreRecebimentoCheque(a); }
    virtual void Conversao(const AberturaConversao& a) { AbreRecebimentoConversao(a); }
};

}  // namespace korva::recebimento
