/*
 * Writes back what an import taught, so that the next one can fill the company's values by itself.
 * GravaCodigosFornecedor keeps the supplier's code of each material, and GravaConversoesEDePara
 * keeps the unit conversions and the DE-PARA pairs of CFOP, ICMS, IPI and PIS/COFINS for the
 * category. Both first reduce the rows in memory to one entry per key, the last row winning, and
 * then send them as JSON in a few set-wide statements. No transaction is opened here, so
 * statements already run are undone only if the caller has one.
 */
#include "src/xml_import/MemoriaGravacaoImportacao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/core/Texto.h"

namespace korva::xml {

namespace {

using platform::db::Query;

// Values of many rows go to the server as one JSON parameter, read back with
// jsonb_to_recordset: one statement for the whole document instead of one per item.
// An empty text is null, as every other bound value.
QJsonValue Texto(const QString& texto) { return texto.isEmpty() ? QJsonValue() : QJsonValue(texto); }

QString Json(const QJsonArray& linhas) { return QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)); }

// Every value is bound as text, so the SQL has to cast it to numeric or jsonb where it needs
// another type. The names are given without the colon.
void Executa(platform::db::Database& banco, const QString& sql, std::initializer_list<std::pair<const char*, QString>> valores)
{
    Query q(&banco);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QLatin1String(nome))->SetAsString(valor);
    q.ExecSQL();
}

// One DE-PARA table: its name, the columns of the pair and the key's sequence.
struct TabelaDePara {
    // These names are pasted into the SQL text, not bound as parameters, so they must be constant
    // identifiers and never come from data.
    const char* tabela;
    const char* de;
    const char* para;
    const char* id;
    const char* sequencia;
};

// Filled by position: table, DE, PARA, key, sequence. Exchanging DE and PARA would still compile
// but store the pairs backwards.
const TabelaDePara kNatureza{"KORVA_MAT.DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE",
                             "CODIGO_NATUREZA_OPERACAO_PARA", "ID_DEPARA_NATUREZA_OPERACAO",
                             "korva_mat.sq_depara_natureza_operacao"};
const TabelaDePara kIcms{"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA", "ID_DEPARA_ST",
                         "korva_mat.sq_depara_situacao_tributaria"};
const TabelaDePara kIpi{"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI_DE",
                        "CODIGO_SITUACAO_IPI_PARA", "ID_DEPARA_ST_IPI", "korva_mat.sq_depara_st_ipi"};
const TabelaDePara kPisCofins{"KORVA_MAT.DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA",
                              "ID_DEPARA_ST_PIS_COFINS", "korva_mat.sq_depara_st_pis_cofins"};

// The pairs one table learns, in the order first met; a later row's PARA
// replaces an earlier one of the same DE, as writing the rows one by one would.
class ParesDePara {
public:
    // Keeps each DE once. "5102" to "1102" followed by "5102" to "1556" leaves one pair, "5102" to
    // "1556", in the first one's place. The statements in Grava rely on this: with a DE given
    // twice, the UPDATE would take either PARA and the INSERT would add both.
    void Acrescenta(const QString& de, const QString& para)
    {
        const auto existente = std::find_if(pares_.begin(), pares_.end(), [&](const auto& p) { return p.first == de; });
        if (existente != pares_.end())
            existente->second = para;
        else
            pares_.emplace_back(de, para);
    }

    // The pairs of the category updated where the DE is known, added where not.
    void Grava(platform::db::Database& banco, const TabelaDePara& t, const QString& categoria) const
    {
        if (pares_.empty())
            return;
        QJsonArray linhas;
        for (const auto& [de, para] : pares_)
            linhas.append(QJsonObject{{QStringLiteral("de"), Texto(de)}, {QStringLiteral("para"), Texto(para)}});
        const auto nome = [](const char* texto) { return QString::fromLatin1(texto); };
        // Only rows of this category are changed; the same DE in another category keeps its own
        // PARA.
        Executa(banco,
                QStringLiteral("UPDATE %1 T SET %2 = X.PARA "
                               "FROM jsonb_to_recordset(CAST(:LINHAS AS jsonb)) AS X(DE text, PARA text) "
                               "WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:CATEGORIA AS numeric) AND T.%3 = X.DE")
                    .arg(nome(t.tabela), nome(t.para), nome(t.de)),
                {{"LINHAS", Json(linhas)}, {"CATEGORIA", categoria}});
        // Runs after the UPDATE and adds just the pairs whose DE the category does not hold yet,
        // numbering each from the table's sequence.
        Executa(banco,
                QStringLiteral("INSERT INTO %1 (%2, SEQUENCIAL_CATEGORIA_ENTRADA, %3, %4) "
                               "SELECT nextval('%5'), CAST(:CATEGORIA AS numeric), X.DE, X.PARA "
                               "FROM jsonb_to_recordset(CAST(:LINHAS AS jsonb)) AS X(DE text, PARA text) "
                               "WHERE NOT EXISTS (SELECT 1 FROM %1 T WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = "
                               "CAST(:CATEGORIA AS numeric) AND T.%3 = X.DE)")
                    .arg(nome(t.tabela), nome(t.id), nome(t.de), nome(t.para), nome(t.sequencia)),
                {{"LINHAS", Json(linhas)}, {"CATEGORIA", categoria}});
    }

private:
    std::vector<std::pair<QString, QString>> pares_;
};

// "53" becomes "053" and an empty code "000"; codes of three or more characters pass unchanged.
QString ComZeros(const QString& codigo) { return codigo.size() < 3 ? codigo.rightJustified(3, u'0') : codigo; }

// The material of a row as a number's digits; empty when the row has none.
QString Material(const LinhaMemoriaImportacao& l) { return korva::SomenteNumeros(l.produtoPara); }

}  // namespace

// An item without an IPI situation is remembered under "049". The test for empty must come first,
// since the padding would turn it into "000".
QString SituacaoIpiMemoria(const QString& codigo)
{
    return codigo.isEmpty() ? QStringLiteral("049") : ComZeros(codigo);
}

// Only the empty code is replaced; a short one is not padded, unlike the IPI codes.
QString SituacaoIcmsMemoria(const QString& codigo) { return codigo.isEmpty() ? QStringLiteral("000") : codigo; }

// Reduces the rows to one per material, reads what the supplier already has for them, then updates
// the codes that differ and inserts the materials that are new.
void GravaCodigosFornecedor(platform::db::Database& banco, qint64 codigoFornecedor,
                            const std::vector<LinhaMemoriaImportacao>& linhas)
{
    // Row by row a supplier ends with the last code of each material: the
    // first row inserts or replaces, each later one replaces again.
    std::vector<const LinhaMemoriaImportacao*> ultimas;
    // Material to its index in ultimas, whose pointers lead into `linhas`.
    std::map<QString, size_t> posicao;
    for (const LinhaMemoriaImportacao& l : linhas) {
        // The code as the supplier writes it: the mapping looks it up so.
        if (l.produtoDe.trimmed().isEmpty() || Material(l).isEmpty())
            continue;
        // For rows 10/A, 20/B and 10/C the third finds material 10 at index 0 and replaces it
        // there, which leaves 10/C and 20/B. The order of first appearance is kept for the
        // inserts.
        const auto [it, nova] = posicao.emplace(Material(l), ultimas.size());
        if (nova)
            ultimas.push_back(&l);
        else
            ultimas[it->second] = &l;
    }
    if (ultimas.empty())
        return;
    QJsonArray materiais;
    for (const LinhaMemoriaImportacao* l : ultimas)
        materiais.append(Material(*l));
    const QString fornecedor = QString::number(codigoFornecedor);
    Query atuais(&banco);
    // When the supplier has several records of a material, DISTINCT ON with this ordering picks
    // the one with the lowest sequence number, and that is the one updated.
    atuais.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT ON (MF.CODIGO_MATERIAL) MF.CODIGO_MATERIAL,
       MF.SEQUENCIAL_MATERIAL_FORNECEDOR, MF.CODIGO_MATERIAL_FORNECEDOR
  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF
 WHERE MF.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)
   AND MF.CODIGO_MATERIAL IN (SELECT CAST(M.VALUE AS numeric) FROM jsonb_array_elements_text(CAST(:MATERIAIS AS jsonb)) M)
 ORDER BY MF.CODIGO_MATERIAL, MF.SEQUENCIAL_MATERIAL_FORNECEDOR)SQL"));
    atuais.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsString(fornecedor);
    atuais.ParamByName(QStringLiteral("MATERIAIS"))->SetAsString(Json(materiais));
    atuais.Open();
    // Found again by the text of the material, so the number as the database writes it has to
    // match the digits that Material gives.
    std::map<QString, std::pair<QString, QString>> registrados;  // material: row, code
    for (atuais.First(); !atuais.Eof(); atuais.Next())
        registrados[atuais.Fields(0)->AsString()] = {atuais.Fields(1)->AsString(), atuais.Fields(2)->AsString()};

    QJsonArray alteracoes;
    QJsonArray inclusoes;
    for (const LinhaMemoriaImportacao* l : ultimas) {
        const QString codigo = l->produtoDe.trimmed();
        const auto registrado = registrados.find(Material(*l));
        // A material the supplier does not have yet is inserted, with "n" carrying its place into
        // the ORDER BY of the INSERT. A known one is updated only when its code differs, so
        // importing the same codes again writes nothing.
        if (registrado == registrados.end())
            inclusoes.append(QJsonObject{{QStringLiteral("n"), inclusoes.size()},
                                         {QStringLiteral("material"), Material(*l)},
                                         {QStringLiteral("descricao"), Texto(l->descricaoProdutoPara)},
                                         {QStringLiteral("codigo"), codigo}});
        else if (registrado->second.second != codigo)
            alteracoes.append(QJsonObject{{QStringLiteral("sequencial"), registrado->second.first},
                                          {QStringLiteral("codigo"), codigo}});
    }
    if (!alteracoes.isEmpty())
        Executa(banco, QStringLiteral(R"SQL(UPDATE KORVA_MAT.MATERIAL_FORNECEDOR MF
   SET CODIGO_MATERIAL_FORNECEDOR = X.CODIGO
  FROM jsonb_to_recordset(CAST(:LINHAS AS jsonb)) AS X(SEQUENCIAL numeric, CODIGO text)
 WHERE MF.SEQUENCIAL_MATERIAL_FORNECEDOR = X.SEQUENCIAL)SQL"),
                {{"LINHAS", Json(alteracoes)}});
    // The unit comes from the material's own record. The LEFT JOIN keeps a row whose material is
    // not found, with a null unit, instead of dropping it silently.
    if (!inclusoes.isEmpty())
        Executa(banco, QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
   CODIGO_MATERIAL_FORNECEDOR)
SELECT nextval('korva_mat.sq_material_fornecedor'), CAST(:CODIGO_FORNECEDOR AS numeric), X.MATERIAL, X.DESCRICAO,
       M.CODIGO_UNIDADE_MEDIDA, X.CODIGO
  FROM jsonb_to_recordset(CAST(:LINHAS AS jsonb)) AS X(N integer, MATERIAL numeric, DESCRICAO text, CODIGO text)
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = X.MATERIAL
 ORDER BY X.N)SQL"),
                {{"LINHAS", Json(inclusoes)}, {"CODIGO_FORNECEDOR", fornecedor}});
}

// The conversions are settled before any DE-PARA pair is written, so a missing unit raises while
// those tables are still untouched.
void GravaConversoesEDePara(platform::db::Database& banco, qint64 categoria,
                            const std::vector<LinhaMemoriaImportacao>& linhas, ConversaoFaltante faltante)
{
    // The conversions the rows name: every one must exist; the last factor given wins.
    QJsonArray conversoes;
    // Material and unit to the index of their entry in `conversoes`.
    std::map<std::pair<QString, QString>, qsizetype> posicao;
    for (const LinhaMemoriaImportacao& l : linhas) {
        // Trimmed and in capitals, so " kg" and "KG" make one entry.
        const QString unidade = l.unidadeMedida.trimmed().toUpper();
        if (unidade.isEmpty() || Material(l).isEmpty())
            continue;
        const auto [it, nova] = posicao.emplace(std::pair(Material(l), unidade), conversoes.size());
        QJsonObject conversao{{QStringLiteral("n"), conversoes.size()},
                              {QStringLiteral("material"), Material(l)},
                              {QStringLiteral("unidade"), unidade}};
        // A repeated pair goes on from the stored entry and so keeps its "n" and its factor. With
        // factors 2, none and 3 for the same unit, the entry holds 2, then still 2, then 3.
        if (!nova)
            conversao = conversoes[it->second].toObject();
        if (l.fatorConversao)
            conversao[QStringLiteral("fator")] = l.fatorConversao->ToString();
        // The array hands out copies of its objects, so the changed entry has to be put back.
        if (nova)
            conversoes.append(conversao);
        else
            conversoes[it->second] = conversao;
    }
    // Without Cria nothing is added here, and a missing conversion is reported by the query below.
    // New conversions are never the default unit, so the factor update further down can reach
    // them.
    if (!conversoes.isEmpty() && faltante == ConversaoFaltante::Cria)
        // A factor the row does not give counts one unit as one.
        Executa(banco, QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL
  (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR, UNIDADE_DEFAULT)
SELECT X.MATERIAL, X.UNIDADE, COALESCE(X.FATOR, 1), 0
  FROM jsonb_to_recordset(CAST(:LINHAS AS jsonb)) AS X(N integer, MATERIAL numeric, UNIDADE text, FATOR numeric)
 WHERE NOT EXISTS (SELECT 1 FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
                    WHERE C.CODIGO_MATERIAL = X.MATERIAL AND C.CODIGO_UNIDADE_MEDIDA = X.UNIDADE)
 ORDER BY X.N)SQL"),
                {{"LINHAS", Json(conversoes)}});
    // Checked in both modes, before any factor is changed. Only the first missing unit, in row
    // order, is named in the message.
    if (!conversoes.isEmpty()) {
        Query faltantes(&banco);
        faltantes.SQL().SetText(QStringLiteral(R"SQL(SELECT X.UNIDADE
  FROM jsonb_to_recordset(CAST(:LINHAS AS jsonb)) AS X(N integer, MATERIAL numeric, UNIDADE text)
 WHERE NOT EXISTS (SELECT 1 FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
                    WHERE C.CODIGO_MATERIAL = X.MATERIAL AND C.CODIGO_UNIDADE_MEDIDA = X.UNIDADE)
 ORDER BY X.N
 LIMIT 1)SQL"));
        faltantes.ParamByName(QStringLiteral("LINHAS"))->SetAsString(Json(conversoes));
        faltantes.Open();
        if (!faltantes.IsEmpty())
            throw platform::Exception(
                QStringLiteral("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                               "unidade ")
                + faltantes.Fields(0)->AsString()
                + QStringLiteral(" ou informar manualmente um tipo de unidade já cadastrado."));
        // The default unit's factor is the material's own: an import never changes it.
        Executa(banco, QStringLiteral(R"SQL(UPDATE KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
   SET FATOR = X.FATOR
  FROM jsonb_to_recordset(CAST(:LINHAS AS jsonb)) AS X(MATERIAL numeric, UNIDADE text, FATOR numeric)
 WHERE X.FATOR IS NOT NULL
   AND C.CODIGO_MATERIAL = X.MATERIAL
   AND C.CODIGO_UNIDADE_MEDIDA = X.UNIDADE
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL D
                    WHERE D.CODIGO_MATERIAL = X.MATERIAL
                      AND D.CODIGO_UNIDADE_MEDIDA = X.UNIDADE
                      AND D.UNIDADE_DEFAULT = 1))SQL"),
                {{"LINHAS", Json(conversoes)}});
    }

    ParesDePara naturezas, icms, ipi, pisCofins;
    for (const LinhaMemoriaImportacao& l : linhas) {
        // A row marked agrupar teaches no tax pair, though its unit conversion was taken into
        // account above.
        if (l.agrupar)
            continue;
        naturezas.Acrescenta(l.cfopDe, l.cfopPara);
        icms.Acrescenta(SituacaoIcmsMemoria(l.icmsDe), l.icmsPara);
        // Both sides are brought to three digits: "53" to "3" is kept as "053" to "003". An empty
        // DE becomes "049", while an empty PARA becomes "000".
        ipi.Acrescenta(SituacaoIpiMemoria(l.ipiDe), ComZeros(l.ipiPara));
        if (!l.cofinsDe.isEmpty())
            pisCofins.Acrescenta(l.cofinsDe, l.cofinsPara);
    }
    const QString textoCategoria = QString::number(categoria);
    // A table that learned no pair costs no statement; the others take one UPDATE and one INSERT
    // each, however many rows the document has.
    naturezas.Grava(banco, kNatureza, textoCategoria);
    icms.Grava(banco, kIcms, textoCategoria);
    ipi.Grava(banco, kIpi, textoCategoria);
    pisCofins.Grava(banco, kPisCofins, textoCategoria);
}

}  // namespace korva::xml
