#pragma once

#include "platform/core/Decimal.h"
#include "src/payments/RegrasLinhaBaixa.h"
#include "src/payments/ValoresBaixa.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace platform::db {
class DataSet;
}

// The checks and reads of the write-off start ("&Baixar" of the payment
// window), apart from the window: every refusal raises RecusaBaixa before
// anything is written.
namespace korva::pagamento {

// One title of the open-titles list as the start reads it.
struct TituloBaixa {
    qint64 chave = 0;
    QString numero;
    qint64 empresa = 0;
    qint64 indice = 0;
    qint64 indiceVlrAberto = 0;
    QString cgcFornecedor;
    qint64 fornecedor = 0;
    QString origem;
    QDate vencimento;
    int antecipadoLiberado = 0;
    QString descricao;
    bool marcado = false;
    EncargosTitulo encargos;  // rates left at 1: the start fills them
};

// The current row of the open-titles list.
TituloBaixa LeTituloBaixa(const platform::db::DataSet& lista);

// The company's write-off parameters: default account numbers and flags.
struct ParametrosBaixa {
    NumerosContas contas;
    DistribuicaoEncargos flags;
    int agrupa = 0;
};
std::optional<ParametrosBaixa> LeParametrosBaixa(qint64 empresaLocal);

// The pending cancellation waiting for approval refuses any write-off.
void RecusaCancelamentoPendente(qint64 titulo);

// The paying currency of a kind that pays from an account ('B', 'A', 'T',
// 'CD'): the title's when the kind has no default account for the company,
// the account's when national or first foreign, the national one when the
// list mixes currencies and a foreign one exists; else refused.
qint64 MoedaDaContaDefault(qint64 tipoBaixa, qint64 empresaLocal, qint64 indiceTitulo, int indicesSelecionados);

// With early payment not allowed: the first title due after the base date
// without early release is refused, naming it.
void RecusaAntecipados(const std::vector<TituloBaixa>& titulos, const QDate& dataBase);

// An offset ('CD') under financial offsetting: one company and one currency.
void RecusaCompensacaoMista(const std::vector<TituloBaixa>& titulos);

// Per title, in list order: one supplier and one currency in country 5860;
// under advance compensation ('A') no advance title, one supplier and an
// open advance of the last title's supplier; a registered bank when banks
// are required.
void RecusaTitulos(const std::vector<TituloBaixa>& titulos, bool pais5860, const QString& tipo, bool bancoObrigatorio);

// The currency the write-off dialog shows.
qint64 MoedaDoDialogo(qint64 indiceContaDefault, qint64 indiceTitulo, qint64 moedaNacional, qint64 moedaEstrangeira1);

}  // namespace korva::pagamento
