/*
 * Answers the import's questions about the issuer, the company's state and invoices already
 * registered, with one query per question. Each method builds its own Query on the connection held
 * by reference, binds the parameters, opens it and reads the first row only. Finding nothing is a
 * normal answer, given as an empty optional or, for the state, an empty text. Results aren't kept,
 * so asking twice reads the database twice.
 */
#include "src/xml_import/FonteDadosCargaBanco.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::xml {

namespace {

// The issuer by supplier code or by tax number; its framing as a customer and
// as a supplier.
constexpr const char* kSQLFornecedor = R"SQL(SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,
       COALESCE(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,
       CASE WHEN COALESCE(E.SIMPLES_NACIONAL, 0) = 1 THEN 2
            ELSE CASE WHEN COALESCE(E.CONSUMIDOR_FINAL, 0) = 1 THEN 1 ELSE 0 END
       END ENQUADRAMENTO_CLIENTE,
       CASE WHEN COALESCE(E.SIMPLES_NACIONAL, 0) = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR
  FROM KORVA_VEN.ENTIDADE E
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE )SQL";

// The invoice's own model wins over the one of its category, which COALESCE uses only as a
// fallback. The join to the category is an inner one, so an invoice without a matching category
// isn't found at all.
constexpr const char* kSQLNotaEntradaPorChave = R"SQL(SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.ESPECIE, NE.SERIE, NE.NOTA_ENTRADA DOCUMENTO,
       NE.DATA_EMISSAO, NE.VALOR_TOTAL,
       COALESCE(MN.CODIGO, MC.CODIGO) CODIGO_MODELO_DOCUMENTO
  FROM KORVA_MAT.NOTA_ENTRADA NE
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MN ON MN.ID_MODELO_DOCUMENTO_EFD = NE.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE NE.CHAVE_ACESSO_NFE = :CHAVE_ACESSO
   AND NE.CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL";

constexpr const char* kSQLNotaFiscalPorChave = R"SQL(SELECT ID_NOTA_FISCAL, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, ESPECIE, SERIE,
       NUMERO_DOCUMENTO, DATA_EMISSAO
  FROM KORVA_NFE.NOTA_FISCAL
 WHERE CHAVE_ACESSO = :CHAVE_ACESSO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL";

// For columns that the result structs keep as text, dates and totals among them.
QString Campo(const platform::db::Query& q, const char* nome)
{
    return q.FieldByName(QLatin1String(nome))->AsString();
}

}  // namespace

FonteDadosCargaBanco::FonteDadosCargaBanco(platform::db::Database& banco) : banco_(banco) {}

FonteDadosCargaBanco::FonteDadosCargaBanco() : banco_(BancoCompartilhado()) {}

// A supplier code other than 0 decides alone, and cnpj is then ignored; the tax number is used
// only when the code is 0.
std::optional<FornecedorImportacao> FonteDadosCargaBanco::Fornecedor(qint64 codigoFornecedor, const QString& cnpj)
{
    platform::db::Query q(&banco_);
    if (codigoFornecedor != 0) {
        // kSQLFornecedor ends at its WHERE, so exactly one condition has to be appended before the
        // query can open.
        q.SQL().SetText(QString::fromUtf8(kSQLFornecedor) + QStringLiteral("F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsInteger(codigoFornecedor);
    } else {
        // An entity found by tax number may have no supplier record. The left join still returns
        // it, with CODIGO_FORNECEDOR null and NATUREZA_ESTABELECIMENTO turned into 0.
        q.SQL().SetText(QString::fromUtf8(kSQLFornecedor) + QStringLiteral("E.CPF_CNPJ = :CNPJ"));
        q.ParamByName(QStringLiteral("CNPJ"))->SetAsString(cnpj);
    }
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    FornecedorImportacao f;
    f.codigoFornecedor = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt();
    f.idEntidade = q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsLargeInt();
    f.nome = Campo(q, "NOME");
    f.uf = Campo(q, "UF");
    f.naturezaEstabelecimento = q.FieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO"))->AsInteger();
    // SIMPLES_NACIONAL takes precedence over CONSUMIDOR_FINAL: with both at 1 the two framings are
    // 2 and 2, with only CONSUMIDOR_FINAL at 1 they are 1 as a customer and 0 as a supplier, and
    // with neither both are 0.
    f.enquadramentoCliente = q.FieldByName(QStringLiteral("ENQUADRAMENTO_CLIENTE"))->AsInteger();
    f.enquadramentoFornecedor = q.FieldByName(QStringLiteral("ENQUADRAMENTO_FORNECEDOR"))->AsInteger();
    return f;
}

QString FonteDadosCargaBanco::UfEmpresa(qint64 codigoEmpresa)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QStringLiteral("SELECT UF FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : Campo(q, "UF");
}

std::optional<DocumentoEncontrado> FonteDadosCargaBanco::NotaEntradaPorChave(const QString& chave, qint64 codigoEmpresa)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(kSQLNotaEntradaPorChave));
    q.ParamByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(chave);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The values go in by position, so they must follow the member order of DocumentoEncontrado.
    // Most are texts, and swapping two of them would still compile.
    return DocumentoEncontrado{q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsLargeInt(),
                               Campo(q, "ESPECIE"),     Campo(q, "SERIE"),
                               Campo(q, "DOCUMENTO"),   Campo(q, "DATA_EMISSAO"),
                               Campo(q, "VALOR_TOTAL"), Campo(q, "CODIGO_MODELO_DOCUMENTO")};
}

std::optional<DocumentoEncontrado> FonteDadosCargaBanco::NotaFiscalPorChave(const QString& chave, qint64 codigoEmpresa)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QString::fromUtf8(kSQLNotaFiscalPorChave));
    q.ParamByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(chave);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Only kind, series, number and date are filled; the other members reach the caller at their
    // defaults.
    DocumentoEncontrado doc;
    doc.especie = Campo(q, "ESPECIE");
    doc.serie = Campo(q, "SERIE");
    doc.documento = Campo(q, "NUMERO_DOCUMENTO");
    doc.dataEmissao = Campo(q, "DATA_EMISSAO");
    return doc;
}

}  // namespace korva::xml
