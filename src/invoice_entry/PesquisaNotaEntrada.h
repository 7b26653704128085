#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

// The search box of the register's lists: a field, an operator and a text
// become a condition on one column of the list query, its value always bound
// as the parameter :VALOR_PESQUISA.
namespace korva::nota_entrada {

enum class CampoPesquisa { Documento = 0, ChaveAcesso = 1, CodigoEmitente = 2, CpfCnpjEmitente = 3, NomeEmitente = 4 };

// Captions of ComboCampo and ComboOperador, in their order.
const QStringList& CamposPesquisa();
const QStringList& OperadoresPesquisa();
// The operator a field starts with: "Contendo" for "Nome Emitente", else "=".
QString OperadorInicial(CampoPesquisa Campo);

// The column each field searches, in the order of CampoPesquisa.
using ColunasPesquisa = std::array<QString, 5>;
const ColunasPesquisa& ColunasPesquisaNotaEntrada();

struct CondicaoPesquisa {
    QString sql;      // " AND ..." with :VALOR_PESQUISA
    QVariant valor;   // the value of :VALOR_PESQUISA
};

// The condition for a non-empty search text; none when a field that needs a
// number ("Documento", "Código Emitente") gets other text. Keys and tax
// numbers are searched by their digits only.
std::optional<CondicaoPesquisa> MontaCondicaoPesquisa(CampoPesquisa Campo, const QString& Operador,
                                                      const QString& Texto, const ColunasPesquisa& Colunas);

}  // namespace korva::nota_entrada
