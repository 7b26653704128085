#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"

namespace korva::xml {

// What one item row teaches the mapping memory.
struct LinhaMemoriaImportacao {
    QString produtoDe;  // the supplier's code, as written
    QString produtoPara;
    QString descricaoProdutoPara;
    QString unidadeMedida;  // the supplier's unit
    std::optional<platform::Decimal> fatorConversao;
    QString cfopDe, cfopPara, icmsDe, icmsPara, ipiDe, ipiPara, cofinsDe, cofinsPara;
    bool agrupar = false;  // "Agrupar Qtde": teaches codes and factors only
};

// Situation codes as the memory keeps them: IPI with three digits ("049" when
// the document has none), ICMS "000" when the document has none.
QString SituacaoIpiMemoria(const QString& codigo);
QString SituacaoIcmsMemoria(const QString& codigo);

// The supplier's code of each own material: a new code replaces the one the
// supplier had for that material. Rows without a code or material teach nothing.
void GravaCodigosFornecedor(platform::db::Database& banco, qint64 codigoFornecedor,
                            const std::vector<LinhaMemoriaImportacao>& linhas);

// What a unit the material has no conversion for does to the save: the newer
// window refuses it, the older one registers it with the row's factor.
enum class ConversaoFaltante { Recusa, Cria };

// For each row in order: the factor of the supplier's unit (a missing
// conversion as `faltante` says; a default unit's factor is kept) and,
// for rows not marked to group, the CFOP and tax-situation pairs of the category.
void GravaConversoesEDePara(platform::db::Database& banco, qint64 categoria,
                            const std::vector<LinhaMemoriaImportacao>& linhas,
                            ConversaoFaltante faltante = ConversaoFaltante::Recusa);

}  // namespace korva::xml
