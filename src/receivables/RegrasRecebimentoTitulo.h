#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rules of a settlement of titles receivable that need no window and no
// database: which road a write-off kind takes, the default amounts of a work
// row, the kind ban's message, gross and net, the totals.
namespace korva::recebimento {

enum class Roteiro { Direto, Banco, Cheque, Conversao, Invalido };

// The road of a write-off type by the first letter of its TIPO: D, F and N
// settle one title straight; B by bank, C by cheques, V by conversion.
Roteiro RoteiroDoTipo(const QString& tipo);
// B, C and V settle several marked titles at once.
bool AceitaVariosTitulos(Roteiro roteiro);
QString MensagemTipoInvalido();  // kind outside the six, with the allowed ones

// One row of korva_fin.parametros: the default ledger account numbers and the
// eight flags that say what goes into the surcharges and deductions.
struct ParametrosRecebimento {
    QString contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    bool acrescimo1Multa = false, acrescimo1Mora = false, acrescimo2Multa = false, acrescimo2Mora = false;
    bool desconto1DescontoAte = false, desconto1Abatimento = false;
    bool desconto2DescontoAte = false, desconto2Abatimento = false;
};

// What the settlement reads of a pending title.
struct TituloPendente {
    qint64 sequencialTituloReceber = 0;
    QString numeroTitulo;
    qint64 codigoEmpresaLocal = 0;
    platform::Decimal valorAberto, valorAtualizado, valorMulta, valorMora;
    int diasAtraso = 0;
    QDate dataDesconto;          // empty: the discount date has passed
    platform::Decimal desconto;  // percentage of the gross
    platform::Decimal abatimento;
};

// A work row of korva_fin.work_recebimento as the run builds it; the four
// ledger accounts by number (turned into keys when the row is written).
struct LinhaRecebimento {
    qint64 sequencialTituloReceber = 0;
    qint64 codigoTipoBaixa = 0;
    QDate data;
    platform::Decimal valorBruto, valorLiquido, acrescimo1, acrescimo2, desconto1, desconto2;
    QString contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    QString observacao;
};

// The defaults of a work row: gross the open value, net the updated value (not
// recomputed), the fine and interest of a late title into the surcharges, the
// early-payment discount up to its date (inclusive) and the rebate into the
// deductions, each by its flag; the parameter accounts.
LinhaRecebimento ValoresPadrao(const TituloPendente& titulo, const ParametrosRecebimento& parametros,
                               qint64 codigoTipoBaixa, const QDate& dataBase);
// The row of a full return on the direct road: every amount 0, no accounts.
LinhaRecebimento LinhaDevolucaoIntegral(qint64 sequencialTituloReceber, qint64 codigoTipoBaixa,
                                        const QDate& dataBase);

// The refusal when collection kinds of the run's titles forbid the type; none
// when no title is barred.
std::optional<QString> MensagemTipoProibido(const QStringList& numerosTitulos);

// Gross and net of a line: typing the gross gives the net (gross + surcharges
// - deductions), typing the net gives the gross back.
enum class ValorDigitado { Bruto, Liquido };
void AtualizaValor(LinhaRecebimento& linha, ValorDigitado digitado);

// The sum of the nets, at two decimals, and as the dialogs show it.
platform::Decimal TotalLiquido(const std::vector<LinhaRecebimento>& linhas);
QString FormataTotal(const platform::Decimal& total);  // defined with the bank receipt's rules

// Sorting a list by a column title: whether cell `a` comes before cell `b`,
// as dates (dd/MM/yyyy) when both are, else as amounts or numbers ("1.234,50")
// when both are, else as text ignoring case.
bool CelulaAntes(const QString& a, const QString& b);
// The row order that sorts the cells of one column (ties keep their order).
std::vector<int> OrdemDasLinhas(const QStringList& celulas);

}  // namespace korva::recebimento
