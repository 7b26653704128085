/*
 * Builds the SQL of lookups whose rows are constants in the program, written out as a VALUES list
 * that the query reads like a table. The GPS list takes its descriptions from a table; the branch
 * list needs none. FilialCitibank wraps the branch SQL to find one name, so lookup and name come
 * from the same rows. The constants are pasted between quotes, so an entry must not contain an
 * apostrophe.
 */
#include "src/payables/ListasFixasModalidade.h"

#include "src/foundation/data/ConsultaSql.h"

#include <QStringList>

namespace korva::titulo_pagar {

namespace {

// Each GPS code by the identifier the payment needs: 1 DEBCAD, 2 reference,
// 3 CNPJ, 6 CEI, 7 NIT/PIS/PASEP, 8 NB, 9 title number.
struct CodigosGps {
    const char* tipo;
    std::initializer_list<int> codigos;
};

// A code stands in one group only; listed in two, it would appear twice in the lookup.
const CodigosGps kCodigosGps[] = {
    {"1", {1201, 3204, 4006, 6440}},
    {"2", {6009, 6106, 6203, 6300, 8001, 8109, 8133, 8141, 8150, 8168, 8176, 8206, 8257}},
    {"3", {2003, 2011, 2020, 2100, 2119, 2305, 2402, 2437, 2445, 2500, 2607, 2615, 2631, 2640, 2909,
           2917, 3000, 4103, 4316, 5037, 5045, 5053, 5061, 5088, 5096, 5100, 5118, 5126, 5134, 6408}},
    {"6", {2208, 2216, 2321, 2429, 2682, 2704, 2712, 2801, 2810, 3107, 6432}},
    {"7", {1007, 1104, 1120, 1147, 1406, 1457, 1503, 1554, 1600, 1651, 1708, 6467}},
    {"8", {6459, 9008, 9016}},
    {"9", {4200, 4308}},
};

const std::pair<const char*, const char*> kFiliaisCitibank[] = {
    {"001", "SÃO PAULO"},   {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
    {"007", "SALVADOR"},    {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
};

}  // namespace

QString SQLTipoDocUnb()
{
    QStringList linhas;
    // The first pair becomes (1201, '1'): the code stays a number for the join with p.codigo, the
    // type is text.
    for (const CodigosGps& grupo : kCodigosGps)
        for (int codigo : grupo.codigos)
            linhas << QStringLiteral("(%1, '%2')").arg(codigo).arg(QLatin1String(grupo.tipo));
    return QStringLiteral("SELECT /*PRG #6018 */ g.codigo AS \"Código\", coalesce(p.descricao, '') AS \"Descrição\", "
                          "g.tipo AS \"Tipo documento\" FROM (VALUES %1) AS g (codigo, tipo) "
                          "LEFT JOIN korva_rh.parametro_pagamento_inss p ON p.codigo = g.codigo "
                          "ORDER BY \"Tipo documento\", \"Código\"")
        .arg(linhas.join(QStringLiteral(", ")));
}

QString SQLFilialCitiBank()
{
    // The quotes keep the codes as text, since 001 as a number would lose its zeros. The names
    // hold accents and are therefore read as UTF-8.
    QStringList linhas;
    for (const auto& [codigo, filial] : kFiliaisCitibank)
        linhas << QStringLiteral("('%1', '%2')").arg(QLatin1String(codigo), QString::fromUtf8(filial));
    return QStringLiteral("SELECT /*PRG #6018 */ f.codigo AS \"Código\", f.filial AS \"Filial\" "
                          "FROM (VALUES %1) AS f (codigo, filial)")
        .arg(linhas.join(QStringLiteral(", ")));
}

QString FilialCitibank(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    // The list's SQL is pasted in as a subquery while the code is bound as a parameter. The
    // double-quoted column name must match the alias in SQLFilialCitiBank exactly, accent and case
    // included.
    const auto q = sql::Abre(QStringLiteral("select /*PRG #6018 */ * from (%1) AS filiais where \"Código\" = :codigo_filial")
                                 .arg(SQLFilialCitiBank()),
                             {{"codigo_filial", codigo}});
    return q->Eof() ? QString() : q->FieldByName(QStringLiteral("Filial"))->AsString();
}

}  // namespace korva::titulo_pagar
