#pragma once

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QString>
#include <QVariant>

#include <optional>

// Notes of an incoming invoice about the assets its items were charged to,
// without a window.
namespace korva::nota_entrada {

// Q_HistoricoEquip (parameter sequencial_nota_entrada) with its update
// object: the note and the asset are written, the shown columns are not.
void PreparaHistoricoEquip(platform::db::Query& Q_HistoricoEquip, platform::db::UpdateSQL& Upd);

// The assets of the invoice's item cost-object rows (the lookup, parameter
// SEQUENCIAL_NOTA_ENTRADA): Código, Descrição, Código Identificador.
QString SQLBensDaNota();

struct BemDaNota {
    QVariant idBem;
    QVariant codigoBem;
    QString descricao;
};
// The asset with that code among the invoice's item assets; an empty code
// reads as 0.
std::optional<BemDaNota> ProcuraBemDaNota(const QVariant& Nota, const QString& CodigoDigitado);
// Whether the invoice charged anything to the asset.
bool BemLancadoNaNota(const QVariant& Nota, const QVariant& IdBem);

inline const char kBemInvalidoCodigo[] = "Bem Inválido! Não existe lançamento para o mesmo nesta nota !";
inline const char kBemInvalidoGravacao[] = "Bem Inválido! Não existe lançamentos para o mesmo nesta nota !";

// The grid text of a note just posted (its first 40 characters).
inline QString ObservacaoDaGrade(const QString& Observacoes) { return Observacoes.left(40); }

}  // namespace korva::nota_entrada
