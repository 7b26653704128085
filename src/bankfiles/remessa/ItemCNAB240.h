#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

// What the CNAB 240 layouts work out alike for one item of the payment.
namespace korva::remessa {

// The columns the amounts of an item come from, looked up once per run. The
// item query keeps its Field objects when it is reopened with the same
// columns, as the batches of a run reopen it.
struct CamposValoresItem {
    const platform::db::Field* Tipo = nullptr;
    const platform::db::Field* ValorBruto = nullptr;
    const platform::db::Field* Despesas = nullptr;
    const platform::db::Field* TaxaBoleto = nullptr;
    const platform::db::Field* ValorMora = nullptr;
    const platform::db::Field* Multa = nullptr;
    const platform::db::Field* Abatimento = nullptr;
    const platform::db::Field* Desconto = nullptr;
    const platform::db::Field* TipoDesconto = nullptr;
    const platform::db::Field* DataDesconto1 = nullptr;
    const platform::db::Field* DescontoDiario = nullptr;
    const platform::db::Field* DataVencimentoOriginal = nullptr;

    static CamposValoresItem Resolve(const platform::db::DataSet& itens);
};

// Amounts of one item in whole cents, each taken once from the exact values.
// Titles ("D"): additions are expenses, boleto fee, interest and fine;
// deductions the rebate, the early-payment discount when its date reaches
// the payment date, and the daily discount up to the original due date.
// Transfers carry neither.
struct ValoresItem {
    std::int64_t Bruto = 0;
    std::int64_t Acrescimos = 0;
    std::int64_t Deducoes = 0;
    std::int64_t Nominal = 0;  // gross - additions + deductions
    std::int64_t Abatimento = 0;
    std::int64_t Mora = 0;
};

ValoresItem CalculaValoresItem(const CamposValoresItem& campos, const QDate& dataPagamento, const QDate& hoje);

// The rate of a DARF Simples: the gross over the accumulated gross revenue,
// in hundredths of a percent, a half to the even neighbour (450.00 on
// 10,000.00 is 450). Both in cents; a revenue of 0 raises.
std::int64_t AliquotaDarfSimples(std::int64_t bruto, std::int64_t receitaBruta);

// The parts of a boleto's bar code as the item gives them.
struct PartesCodigoBarras {
    QString Banco;
    QString Digito;
    QString Fator;
    QString CampoLivre;
    std::int64_t ValorDocumento = 0;  // cents; 0: the code is rebuilt
    std::int64_t ValorBruto = 0;      // cents, for a rebuilt code
    QDate Vencimento;                 // for a rebuilt code
};

// The 44 characters of the bar code, plain and in upper case: from its typed
// parts, or, when the document's value is missing, rebuilt from the due-date
// factor in force on the due date and the gross amount, with its check digit
// computed again.
QString CodigoBarrasBoleto(const PartesCodigoBarras& partes);

}  // namespace korva::remessa
