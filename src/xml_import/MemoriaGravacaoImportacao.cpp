#include "src/xml_import/MemoriaGravacaoImportacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace korva::xml {

namespace {

using platform::db::Query;

bool Existe(platform::db::Database& banco, const QString& sql, std::initializer_list<std::pair<const char*, QString>> valores)
{
    Query q(&banco);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QLatin1String(nome))->SetAsString(valor);
    q.Open();
    return !q.IsEmpty();
}

void Executa(platform::db::Database& banco, const QString& sql,
             std::initializer_list<std::pair<const char*, QString>> valores)
{
    Query q(&banco);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QLatin1String(nome))->SetAsString(valor);
    q.ExecSQL();
}

// One DE-PARA table: its name, the columns of the pair and the key's sequence.
struct TabelaDePara {
    const char* tabela;
    const char* de;
    const char* para;
    const char* id;
    const char* sequencia;
};

const TabelaDePara kNatureza{"KORVA_MAT.DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE",
                             "CODIGO_NATUREZA_OPERACAO_PARA", "ID_DEPARA_NATUREZA_OPERACAO",
                             "korva_mat.sq_depara_natureza_operacao"};
const TabelaDePara kIcms{"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA", "ID_DEPARA_ST",
                         "korva_mat.sq_depara_situacao_tributaria"};
const TabelaDePara kIpi{"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI_DE",
                        "CODIGO_SITUACAO_IPI_PARA", "ID_DEPARA_ST_IPI", "korva_mat.sq_depara_st_ipi"};
const TabelaDePara kPisCofins{"KORVA_MAT.DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA",
                              "ID_DEPARA_ST_PIS_COFINS", "korva_mat.sq_depara_st_pis_cofins"};

void GravaDePara(platform::db::Database& banco, const TabelaDePara& t, const QString& categoria, const QString& de,
                 const QString& para)
{
    const auto nome = [](const char* texto) { return QString::fromLatin1(texto); };
    const QString condicao = QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %1 = :DE").arg(nome(t.de));
    const std::initializer_list<std::pair<const char*, QString>> valores = {
        {"CATEGORIA", categoria}, {"DE", de}, {"PARA", para}};
    if (Existe(banco, QStringLiteral("SELECT 1 FROM %1").arg(nome(t.tabela)) + condicao,
               {{"CATEGORIA", categoria}, {"DE", de}}))
        Executa(banco, QStringLiteral("UPDATE %1 SET %2 = :PARA").arg(nome(t.tabela), nome(t.para)) + condicao, valores);
    else
        Executa(banco,
                QStringLiteral("INSERT INTO %1 (%2, SEQUENCIAL_CATEGORIA_ENTRADA, %3, %4) "
                               "VALUES (nextval('%5'), :CATEGORIA, :DE, :PARA)")
                    .arg(nome(t.tabela), nome(t.id), nome(t.de), nome(t.para), nome(t.sequencia)),
                valores);
}

QString ComZeros(const QString& codigo) { return codigo.size() < 3 ? codigo.rightJustified(3, u'0') : codigo; }

}  // namespace

QString SituacaoIpiMemoria(const QString& codigo)
{
    return codigo.isEmpty() ? QStringLiteral("049") : ComZeros(codigo);
}

QString SituacaoIcmsMemoria(const QString& codigo) { return codigo.isEmpty() ? QStringLiteral("000") : codigo; }

void GravaCodigosFornecedor(platform::db::Database& banco, qint64 codigoFornecedor,
                            const std::vector<LinhaMemoriaImportacao>& linhas)
{
    const QString fornecedor = QString::number(codigoFornecedor);
    for (const LinhaMemoriaImportacao& l : linhas) {
        // The code as the supplier writes it: the mapping looks it up so.
        const QString codigo = l.produtoDe.trimmed();
        if (codigo.isEmpty() || l.produtoPara.trimmed().isEmpty())
            continue;
        Query q(&banco);
        q.SQL().SetText(QStringLiteral(R"SQL(SELECT SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR
  FROM KORVA_MAT.MATERIAL_FORNECEDOR
 WHERE CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS NUMERIC)
   AND CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS NUMERIC)
 ORDER BY SEQUENCIAL_MATERIAL_FORNECEDOR
 LIMIT 1)SQL"));
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsString(l.produtoPara.trimmed());
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsString(fornecedor);
        q.Open();
        if (!q.IsEmpty()) {
            if (q.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))->AsString() != codigo)
                Executa(banco,
                        QStringLiteral("UPDATE KORVA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = :CODIGO "
                                       "WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = CAST(:SEQUENCIAL AS NUMERIC)"),
                        {{"CODIGO", codigo},
                         {"SEQUENCIAL", q.FieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))->AsString()}});
            continue;
        }
        Executa(banco, QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
   CODIGO_MATERIAL_FORNECEDOR)
VALUES (nextval('korva_mat.sq_material_fornecedor'), :CODIGO_FORNECEDOR, :CODIGO_MATERIAL, :DESCRICAO,
        (SELECT M.CODIGO_UNIDADE_MEDIDA FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS NUMERIC)),
        :CODIGO))SQL"),
                {{"CODIGO_FORNECEDOR", fornecedor},
                 {"CODIGO_MATERIAL", l.produtoPara.trimmed()},
                 {"DESCRICAO", l.descricaoProdutoPara},
                 {"CODIGO", codigo}});
    }
}

void GravaConversoesEDePara(platform::db::Database& banco, qint64 categoria,
                            const std::vector<LinhaMemoriaImportacao>& linhas)
{
    const QString textoCategoria = QString::number(categoria);
    for (const LinhaMemoriaImportacao& l : linhas) {
        const QString unidade = l.unidadeMedida.trimmed().toUpper();
        const QString material = l.produtoPara.trimmed();
        if (!unidade.isEmpty() && !material.isEmpty()) {
            const std::initializer_list<std::pair<const char*, QString>> chave = {{"MATERIAL", material},
                                                                                 {"UNIDADE", unidade}};
            if (!Existe(banco,
                        QStringLiteral("SELECT 1 FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL "
                                       "WHERE CODIGO_MATERIAL = CAST(:MATERIAL AS NUMERIC) AND CODIGO_UNIDADE_MEDIDA = :UNIDADE"),
                        chave))
                throw platform::Exception(
                    QStringLiteral("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                                   "unidade ")
                    + unidade + QStringLiteral(" ou informar manualmente um tipo de unidade já cadastrado."));
            // The default unit's factor is the material's own: an import never changes it.
            if (l.fatorConversao)
                Executa(banco, QStringLiteral(R"SQL(UPDATE KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL
   SET FATOR = CAST(:FATOR AS NUMERIC)
 WHERE CODIGO_MATERIAL = CAST(:MATERIAL AS NUMERIC)
   AND CODIGO_UNIDADE_MEDIDA = :UNIDADE
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL D
                    WHERE D.CODIGO_MATERIAL = CAST(:MATERIAL AS NUMERIC)
                      AND D.CODIGO_UNIDADE_MEDIDA = :UNIDADE
                      AND D.UNIDADE_DEFAULT = 1))SQL"),
                        {{"FATOR", l.fatorConversao->ToString()}, {"MATERIAL", material}, {"UNIDADE", unidade}});
        }
        if (l.agrupar)
            continue;
        GravaDePara(banco, kNatureza, textoCategoria, l.cfopDe, l.cfopPara);
        GravaDePara(banco, kIcms, textoCategoria, SituacaoIcmsMemoria(l.icmsDe), l.icmsPara);
        GravaDePara(banco, kIpi, textoCategoria, SituacaoIpiMemoria(l.ipiDe), ComZeros(l.ipiPara));
        if (!l.cofinsDe.isEmpty())
            GravaDePara(banco, kPisCofins, textoCategoria, l.cofinsDe, l.cofinsPara);
    }
}

}  // namespace korva::xml
