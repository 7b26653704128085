#pragma once

#include "src/records/settlement/RecebimentoBanco.h"
#include "src/settlement/RegrasRecebimentoBanco.h"

#include <optional>

// The reads behind the bank receipt checks of a settlement; all values bound.
namespace korva::liquidacao::banco::sql {

// The active account of that number allowed to the kind, of the company (or,
// with local companies in use, of one of its branches); none when not found.
std::optional<ContaLida> ProcuraConta(const QString& numero, qint64 tipoBaixa, qint64 empresa, bool utilizaEmpresaLocal);

// The lookups: accounts of :INDICE allowed to the kind :TIPO (:LOCAL,
// :EMPRESA as in ProcuraConta), columns "Conta", "Nome", "Código da
// Empresa", "Agência", the name by :WordSearch; credit histories that book
// no unidentified credit, "Código", "Descrição", the description by
// :WordSearch; credit species, "Espécie", "Tipo".
QString TextoPesquisaConta();
QString TextoPesquisaHistorico();
QString TextoPesquisaEspecie();

// The history with its species' letter; none when the code does not exist.
std::optional<HistoricoLido> LeHistorico(qint64 codigo);

// The letter of a movement species; none when the code does not exist.
std::optional<QString> TipoEspecie(const QString& codigo);

// The kind's default row for the company (a row without company serves
// every company); none without one.
std::optional<PermissoesPadrao> LePermissoesPadrao(qint64 tipoBaixa, qint64 empresa);

// The bank receipt stored under a kind's row, with its account's number;
// none while the kind has none.
struct RecebimentoLido {
    registros::liquidacao::RecebimentoBanco linha;
    QString numeroConta;
};
std::optional<RecebimentoLido> LeRecebimento(qint64 idTransacaoTipoBaixa);

// Rewrites the bank receipt in a unit of work of its own.
void GravaRecebimento(const registros::liquidacao::RecebimentoBanco& recebimento);

}  // namespace korva::liquidacao::banco::sql
