/*
 * Answers lookups against the import memory and completes import rows from material, unit, stock
 * and purchase-order data. Each memory lookup runs one query with bound values and returns nullopt
 * when no row matches, so a caller can tell a missing mapping from a found one. A row's path is
 * Completa: it checks the material, fills the name, units, factor and warehouse, then lets
 * DasOrdens replace the application and warehouse when purchase orders are listed. The orders and
 * the bulletin are kept as state between calls, so they must be set before Completa runs. The free
 * functions at the end keep no state and work on the database handed to them.
 */
#include "src/xml_import/MemoriaMapeamentoBanco.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace korva::xml {

namespace {

// The code exactly as the supplier writes it: "AB-123" and "CD-123" are two products.
constexpr const char* kSQLMaterialFornecedor = R"SQL(SELECT MF.CODIGO_MATERIAL, M.ID_CLASSIFICACAO_FISCAL
  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = MF.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE F.CGC = :CGC
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 LIMIT 1)SQL";

// A mapping belongs to a category, so the same CFOP can lead to different codes under two
// categories. This query and the two after it share one shape because Para runs all three: the
// parameters must be called DE and SEQUENCIAL_CATEGORIA_ENTRADA, and the mapped code must be the
// first column.
constexpr const char* kSQLNatureza = R"SQL(SELECT CODIGO_NATUREZA_OPERACAO_PARA
  FROM KORVA_MAT.DEPARA_NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)SQL";

constexpr const char* kSQLIcms = R"SQL(SELECT CODIGO_ST_PARA
  FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA
 WHERE CODIGO_ST_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)SQL";

constexpr const char* kSQLIpi = R"SQL(SELECT CODIGO_SITUACAO_IPI_PARA
  FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)SQL";

// The company's default rates of the mapped situation: non-cumulative when its
// incidence is 1 (or not given), else cumulative.
constexpr const char* kSQLPisCofins = R"SQL(SELECT D.CODIGO_ST_PIS_COFINS_PARA,
       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQUOTA_PIS_NAO_CUMULATIVO
            ELSE S.ALIQUOTA_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,
       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQUOTA_COFINS_NAO_CUMULATIVO
            ELSE S.ALIQUOTA_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT
  FROM KORVA_MAT.DEPARA_ST_PIS_COFINS D
  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_TRIBUTARIA = D.CODIGO_ST_PIS_COFINS_PARA
  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE D.CODIGO_ST_PIS_COFINS_DE = :DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 LIMIT 1)SQL";

// The description is matched without regard to case, as both sides go through UPPER. The material
// is joined on the left so that a parameter still comes back when its material has no record; only
// the fiscal classification is then NULL.
constexpr const char* kSQLParametroCTe = R"SQL(SELECT P.MATERIAL_DESCRICAO_DE, P.CODIGO_MATERIAL, P.UNIDADE_MEDIDA, P.CST_ICMS, P.ALIQUOTA_ICMS,
       P.CST_IPI, P.ALIQUOTA_IPI, P.CST_PIS_COFINS, P.ALIQUOTA_PIS, P.ALIQUOTA_COFINS, M.ID_CLASSIFICACAO_FISCAL
  FROM KORVA_MAT.PARAMETRO_IMPORT_XML_CTE P
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:DESCRICAO)
 LIMIT 1)SQL";

// The newest entry by DATA_ENTRADA wins among those with the same material, supplier CGC and
// operation code. The material and operation codes arrive as text and are cast here, so a code
// that is not a number makes the query fail rather than return no row.
constexpr const char* kSQLUltimaSituacaoIpi = R"SQL(SELECT I.SITUACAO_TRIBUTARIA_IPI
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE I.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS NUMERIC)
   AND F.CGC = :CGC
   AND I.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS NUMERIC)
 ORDER BY N.DATA_ENTRADA DESC
 LIMIT 1)SQL";

// Name, units, conversion factors, direct application and warehouse of an
// available material. The warehouse is the material's own when it is the
// company's, else the company's lowest holding stock of it, else the
// material's own all the same.
constexpr const char* kSQLDadosMaterial = R"SQL(SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRINCIPAL,
       COALESCE((SELECT C.CODIGO_UNIDADE_MEDIDA
                   FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
                   JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.CODIGO_UNIDADE_MEDIDA
                  WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                    AND C.CODIGO_UNIDADE_MEDIDA = :UNIDADE_DOCUMENTO),
                M.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       (SELECT C.FATOR
          FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
         WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL
           AND C.CODIGO_UNIDADE_MEDIDA = :UNIDADE_DOCUMENTO) FATOR_DOCUMENTO,
       (SELECT C.FATOR
          FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
         WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL
           AND C.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA) FATOR_PRINCIPAL,
       COALESCE(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,
       COALESCE((SELECT A.CODIGO_ALMOXARIFADO
                   FROM KORVA_MAT.V_ALMOXARIFADO A
                  WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
                    AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA),
                (SELECT MIN(A.CODIGO_ALMOXARIFADO)
                   FROM KORVA_MAT.V_ALMOXARIFADO A
                   JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
                  WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                    AND COALESCE(A.CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA),
                M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.SITUACAO = 'D'
   AND (CAST(:ID_BOLETIM_OCORRENCIA_DEV AS NUMERIC) IS NULL
        OR EXISTS (SELECT 1
                     FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B
                     JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = B.SEQUENCIAL_PRODUTO
                    WHERE B.ID_BOLETIM_OCORRENCIA_DEV = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS NUMERIC)
                      AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)))SQL";

// The listed orders travel as one bound value, a line per order.
constexpr const char* kSQLOrdemDireta = R"SQL(SELECT O.DIRETA
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = ANY (STRING_TO_ARRAY(:ORDENS_COMPRA, CHR(10)))
 LIMIT 1)SQL";

// Direct orders: the order item's application, else the material's; the
// material's warehouse when it is the company's.
constexpr const char* kSQLOrdensDiretas = R"SQL(SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0
                   ELSE COALESCE(M.APLICACAO_DIRETA, 0) END APLICACAO_DIRETA,
       (SELECT A.CODIGO_ALMOXARIFADO
          FROM KORVA_MAT.ALMOXARIFADO A
         WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
           AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA) CODIGO_ALMOXARIFADO
  FROM KORVA_MAT.MATERIAL M
  LEFT JOIN KORVA_MAT.ITEM_COMPRA I
         ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
        AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA = ANY (STRING_TO_ARRAY(:ORDENS_COMPRA, CHR(10)))
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
 LIMIT 1)SQL";

// Other orders: their purchase requests decide, the material where a request
// gives nothing.
constexpr const char* kSQLOrdensSolicitacoes = R"SQL(SELECT CASE WHEN S.ID_SOLICITACAO_COMPRA IS NULL THEN COALESCE(M.APLICACAO_DIRETA, 0)
            WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA,
       COALESCE(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KORVA_MAT.ITEM_COMPRA I
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  LEFT JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
 WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA = ANY (STRING_TO_ARRAY(:ORDENS_COMPRA, CHR(10)))
 LIMIT 1)SQL";

// Keeps NULL apart from zero: a rate of 0 comes back as a value, a NULL one as an empty Valor.
// Completa depends on this to leave a row's factor alone when no conversion is registered.
Valor DecimalOuVazio(const platform::db::Query& q, const char* campo)
{
    // QLatin1String reads the bytes as Latin-1, so the column names passed in must stay plain
    // ASCII; an accented name from a UTF-8 source would be misread.
    const platform::db::Field* f = q.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Valor() : Valor(f->AsDecimal());
}

QString Texto(const platform::db::Query& q, const char* campo)
{
    return q.FieldByName(QLatin1String(campo))->AsString();
}

}  // namespace

// Finds the supplier through its CGC rather than its internal code. The material is joined on the
// left, so a remembered code is returned even if the material no longer has a record, and nothing
// here tests whether it is available. That test is made in Completa, which takes only materials
// with SITUACAO 'D'.
std::optional<MaterialFornecedor> MemoriaMapeamentoBanco::Material(const QString& cnpjFornecedor, const QString& codigoProduto)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(kSQLMaterialFornecedor));
    q.ParamByName(QStringLiteral("CGC"))->SetAsString(cnpjFornecedor);
    // Bound without trimming or changing case, because the stored code is compared exactly as
    // written.
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))->SetAsString(codigoProduto);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return MaterialFornecedor{Texto(q, "CODIGO_MATERIAL"),
                              q.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->AsLargeInt()};
}

// Common path of the three one-column mappings. The caller supplies the SQL; this binds the
// document's code and the category and returns the mapped code, or nullopt when the category has
// no mapping for it.
std::optional<QString> MemoriaMapeamentoBanco::Para(const QString& sql, const QString& de, qint64 categoria)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("DE"))->SetAsString(de);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Read by position because the column has a different name in each of the three queries.
    return q.Fields(0)->AsString();
}

std::optional<QString> MemoriaMapeamentoBanco::NaturezaOperacao(const QString& cfop, qint64 categoria)
{
    return Para(QString::fromUtf8(kSQLNatureza), cfop, categoria);
}

std::optional<QString> MemoriaMapeamentoBanco::SituacaoIcms(const QString& cst, qint64 categoria)
{
    return Para(QString::fromUtf8(kSQLIcms), cst, categoria);
}

// The code must already have three digits, since it is compared as text: "49" would not find a
// mapping kept under "049".
std::optional<QString> MemoriaMapeamentoBanco::SituacaoIpi(const QString& cstTresDigitos, qint64 categoria)
{
    return Para(QString::fromUtf8(kSQLIpi), cstTresDigitos, categoria);
}

// The rates depend on the company as well as on the mapping. With an incidence of 2, for example,
// both cumulative rates are returned. A company code without a record behaves like incidence 1,
// since the left join leaves the field NULL and COALESCE turns it into 1. A mapped situation
// without a record of its own still returns its code, with both rates empty.
std::optional<PisCofinsMemoria> MemoriaMapeamentoBanco::SituacaoPisCofins(const QString& cst, qint64 categoria,
                                                                          qint64 codigoEmpresa)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(kSQLPisCofins));
    q.ParamByName(QStringLiteral("DE"))->SetAsString(cst);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return PisCofinsMemoria{Texto(q, "CODIGO_ST_PIS_COFINS_PARA"), DecimalOuVazio(q, "ALIQ_PIS_DEFAULT"),
                            DecimalOuVazio(q, "ALIQ_COFINS_DEFAULT")};
}

// Looks up the parameters of a freight line by category and description. All of them come from one
// row, so a caller gets either the full set or nullopt, never a mix of two parameters.
std::optional<ParametroCTe> MemoriaMapeamentoBanco::ParametroFrete(qint64 categoria, const QString& descricao)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(kSQLParametroCTe));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(descricao);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    ParametroCTe p;
    // This is the description as stored, which can differ in case from the one asked for.
    p.materialDescricao = Texto(q, "MATERIAL_DESCRICAO_DE");
    p.codigoMaterial = Texto(q, "CODIGO_MATERIAL");
    p.unidadeMedida = Texto(q, "UNIDADE_MEDIDA");
    p.cstIcms = Texto(q, "CST_ICMS");
    p.cstIpi = Texto(q, "CST_IPI");
    p.cstPisCofins = Texto(q, "CST_PIS_COFINS");
    // The four rates may each be empty: a parameter that leaves a rate open is different from one
    // that sets it to 0.
    p.aliquotaIcms = DecimalOuVazio(q, "ALIQUOTA_ICMS");
    p.aliquotaIpi = DecimalOuVazio(q, "ALIQUOTA_IPI");
    p.aliquotaPis = DecimalOuVazio(q, "ALIQUOTA_PIS");
    p.aliquotaCofins = DecimalOuVazio(q, "ALIQUOTA_COFINS");
    p.idClassificacaoFiscal = q.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->AsLargeInt();
    return p;
}

// Uses real past entries instead of a mapping table, so it can answer where no mapping was ever
// taught. The operation code must be the mapped one, because it is compared with the code stored
// on entry items, not with the one in the supplier's document.
std::optional<QString> MemoriaMapeamentoBanco::UltimaSituacaoIpi(const QString& codigoMaterial, const QString& cnpjFornecedor,
                                                                 const QString& cfopPara)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(kSQLUltimaSituacaoIpi));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsString(codigoMaterial);
    q.ParamByName(QStringLiteral("CGC"))->SetAsString(cnpjFornecedor);
    q.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetAsString(cfopPara);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return Texto(q, "SITUACAO_TRIBUTARIA_IPI");
}

// NULL flags are read as 0, so a category that never had them filled in behaves as one with both
// turned off.
std::optional<CategoriaEntrada> LeCategoriaEntrada(platform::db::Database& banco, qint64 categoria)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT DESCRICAO, COALESCE(DEVOLUCAO, 0) DEVOLUCAO,
       COALESCE(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0) INFORMAR_QTDE_AUX_MOV_ESTOQUE
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The category number is the argument handed back, not a column. DEVOLUCAO becomes true for
    // exactly 1, while the auxiliary quantity setting stays an integer, so its other values are
    // not lost.
    return CategoriaEntrada{categoria, Texto(q, "DESCRICAO"), q.FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 1,
                            q.FieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE"))->AsInteger()};
}

// Returning normally means that the unit exists. The text is put in upper case for the lookup
// only: "cx" passes when CX is registered, but the caller's string stays "cx" and has to be
// converted separately wherever the exact code matters.
void ValidaUnidadeMedida(platform::db::Database& banco, const QString& unidade)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(
        "SELECT 1 FROM KORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA"));
    q.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->SetAsString(unidade.toUpper());
    q.Open();
    if (q.IsEmpty())
        throw platform::Exception(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"));
}

// Fills the row in layers, each able to replace the one before: material data, then the conversion
// factors, then the purchase orders. An empty material code returns at once and changes nothing,
// not even the direct-order flag. A code that is not a number, or that finds no available
// material, clears the code and description and throws; the other fields of the row keep what they
// had.
void ResolucaoMaterialBanco::Completa(LinhaImportacao& linha)
{
    if (linha.produtoPara.isEmpty())
        return;
    bool numero = false;
    // toLongLong accepts the text only as a whole, so "12A" leaves numero false and no query is
    // run for it.
    const qint64 codigo = linha.produtoPara.toLongLong(&numero);
    platform::db::Query q(&banco_);
    if (numero) {
        // The newer window looks the document's unit up in upper case, both the
        // unit it is taken in and its factor, so "cx" is taken in as CX with
        // CX's factor, never as the main unit with CX's factor.
        const QString unidade = versao_ == VersaoImportacao::V3 ? linha.unidadeMedida.toUpper() : linha.unidadeMedida;
        q.SQL().SetText(QString::fromUtf8(kSQLDadosMaterial));
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsInteger(codigo);
        q.ParamByName(QStringLiteral("UNIDADE_DOCUMENTO"))->SetAsString(unidade);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa_);
        // Bound only for a real bulletin. Binding 0 would not count as NULL in the query, which
        // would then ask for products of bulletin 0 instead of taking any available material.
        if (boletim_ > 0)
            q.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsInteger(boletim_);
        q.Open();
    }
    // The order of the two tests matters: when the code is not a number the query was never
    // opened, so numero has to be checked before its result is.
    if (!numero || q.IsEmpty()) {
        // Cleared before the throw, so that a caller who catches the exception is not left with a
        // row that still names the refused material.
        linha.produtoPara.clear();
        linha.descricaoProdutoPara.clear();
        throw platform::Exception(kMaterialIndisponivel);
    }
    // The name is cut to its first 60 characters.
    linha.descricaoProdutoPara = Texto(q, "NOME").left(60);
    linha.unidadeEstoque = Texto(q, "UNIDADE_MEDIDA_PRINCIPAL");
    // This is the document's unit when the material has a conversion for it, else the main unit.
    // With main unit UN and a document in CX of factor 12, it becomes CX and the factor 12. With a
    // document in PC and no conversion for PC, it becomes UN and takes UN's own factor, if one is
    // registered.
    linha.unidadeMaterial = Texto(q, "CODIGO_UNIDADE_MEDIDA");
    // The factor of the unit taken in, then of the document's unit when it has one.
    if (linha.unidadeMaterial == linha.unidadeEstoque) {
        // When the main unit has no conversion row, the factor already in the row is kept.
        if (const Valor fator = DecimalOuVazio(q, "FATOR_PRINCIPAL"))
            linha.fatorConversao = fator;
    }
    // Read last so that it wins. If the document's unit is the main unit, both columns come from
    // the same conversion row and the second assignment changes nothing.
    if (const Valor fator = DecimalOuVazio(q, "FATOR_DOCUMENTO"))
        linha.fatorConversao = fator;
    linha.aplicacaoDireta = q.FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger();
    linha.codigoAlmoxarifado = DecimalOuVazio(q, "CODIGO_ALMOXARIFADO");
    // Has to be refreshed before DasOrdens, which picks its query by this flag. With no orders
    // listed it goes back to 0, so a value from an earlier row or list does not linger.
    ordemCompraDireta_ = OrdemCompraDireta();
    // The material's own application and warehouse set above stand only when no order is listed;
    // otherwise DasOrdens replaces both.
    if (!ordens_.isEmpty())
        DasOrdens(linha, codigo);
}

// The flag of a single matching order decides for the whole list. This only returns the value: the
// stored flag changes when Completa assigns it. No orders, no match or any flag other than 1 gives
// 0.
int ResolucaoMaterialBanco::OrdemCompraDireta()
{
    if (ordens_.isEmpty())
        return 0;
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(kSQLOrdemDireta));
    // The line feed must stay the same separator as CHR(10) in the query, which splits the text
    // again: "2024/15" and "2024/16" travel as two lines and become a two-element array. Each line
    // is compared whole with year, slash and number, so a stray blank would prevent a match.
    q.ParamByName(QStringLiteral("ORDENS_COMPRA"))->SetAsString(ordens_.join(QLatin1Char('\n')));
    q.Open();
    return !q.IsEmpty() && q.Fields(0)->AsInteger() == 1 ? 1 : 0;
}

// Expects a non-empty order list and a fresh ordemCompraDireta_. For a direct order, application
// 'A' on the item gives 1 and 'E' gives 0 whatever the material says, and other values fall back
// to the material. For the others, a purchase request of TIPO 2 gives 1, another type gives 0, and
// an item without a request takes the material's setting.
void ResolucaoMaterialBanco::DasOrdens(LinhaImportacao& linha, qint64 material)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(ordemCompraDireta_ == 1 ? kSQLOrdensDiretas : kSQLOrdensSolicitacoes));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsInteger(material);
    q.ParamByName(QStringLiteral("ORDENS_COMPRA"))->SetAsString(ordens_.join(QLatin1Char('\n')));
    // Only the direct query has this parameter; the other one takes the warehouse from the request
    // or the material without looking at the company.
    if (ordemCompraDireta_ == 1)
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa_);
    q.Open();
    // The direct query starts from the material and so returns a row even if no listed order
    // contains it. The other starts from order items, so a material absent from the listed orders
    // ends up here.
    if (q.IsEmpty()) {
        linha.aplicacaoDireta = 0;
        // A default Decimal is stored, not an empty Valor, and it replaces the material's
        // warehouse that Completa had just set.
        linha.codigoAlmoxarifado = platform::Decimal();
        return;
    }
    linha.aplicacaoDireta = q.FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger();
    const Valor almoxarifado = DecimalOuVazio(q, "CODIGO_ALMOXARIFADO");
    // As in the branch above, a missing warehouse becomes a default Decimal, so after this method
    // the field is never empty.
    linha.codigoAlmoxarifado = almoxarifado ? almoxarifado : Valor(platform::Decimal());
}

// The material column is turned into text, so a code that is not a number finds nothing instead of
// making the query fail. The comparison is then textual: "007" does not find material 7. The unit
// is compared as given, so upper case is up to the caller.
std::optional<platform::Decimal> FatorConversao(platform::db::Database& banco, const QString& codigoMaterial,
                                                const QString& unidade)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT FATOR
  FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL
 WHERE CAST(CODIGO_MATERIAL AS TEXT) = :CODIGO_MATERIAL
   AND CODIGO_UNIDADE_MEDIDA = :UNIDADE)SQL"));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsString(codigoMaterial);
    q.ParamByName(QStringLiteral("UNIDADE"))->SetAsString(unidade);
    q.Open();
    return q.IsEmpty() ? std::nullopt : std::optional<platform::Decimal>(q.Fields(0)->AsDecimal());
}

// Any calculaQtd other than 0 returns the converted quantity without touching the database. With
// 0, the document quantity is multiplied by the purchase factor: if the database function gives
// 12, a quantity of 3 becomes 36.
platform::Decimal RetornaQtd(platform::db::Database& banco, int calculaQtd, const QString& codigoMaterial,
                             const platform::Decimal& produtoQtde, const platform::Decimal& qtdeConvertida,
                             const QString& unidade)
{
    if (calculaQtd != 0)
        return qtdeConvertida;
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(CAST(:CODIGO_MATERIAL AS NUMERIC), :UNIDADE)"));
    // The query casts this text to a number, so the code must be numeric by the time this is
    // called.
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsString(codigoMaterial);
    q.ParamByName(QStringLiteral("UNIDADE"))->SetAsString(unidade);
    q.Open();
    // A SELECT of a single expression without FROM yields one row, which is why there is no test
    // for an empty result.
    return q.Fields(0)->AsDecimal() * produtoQtde;
}

}  // namespace korva::xml
