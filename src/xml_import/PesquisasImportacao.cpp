#include "src/xml_import/PesquisasImportacao.h"

#include "src/xml_import/MapeamentoItens.h"

namespace korva::xml {

namespace {

// The listed orders travel as one bound value, a line per order.
constexpr const char* kSQLMateriaisDasOrdens = R"SQL(SELECT M.CODIGO_MATERIAL "Código",
       SUBSTR(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA, 1, 15) "Ordem Compra",
       M.NOME "Descrição"
  FROM KORVA_MAT.ITEM_COMPRA I
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA = ANY (STRING_TO_ARRAY(:ORDENS_COMPRA, CHR(10)))
   AND M.SITUACAO = 'D'
UNION ALL
SELECT M.CODIGO_MATERIAL, NULL, M.NOME
  FROM KORVA_MAT.MATERIAL M
 WHERE M.SITUACAO = 'D'
 ORDER BY 2, 1)SQL";

constexpr const char* kSQLMateriais = R"SQL(SELECT CODIGO_MATERIAL "Código Material", CODIGO_PRODUTO_IMPORTACAO "Código Produto",
       NOME "Descrição"
  FROM KORVA_MAT.MATERIAL
 WHERE SITUACAO = 'D'
 ORDER BY 1)SQL";

constexpr const char* kSQLMateriaisAntiga = R"SQL(SELECT CODIGO_MATERIAL "Código", NOME "Descrição"
  FROM KORVA_MAT.MATERIAL
 WHERE SITUACAO = 'D'
 ORDER BY 1)SQL";

constexpr const char* kSQLNaturezasPorDigito = R"SQL(SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND SUBSTR(CAST(CODIGO_NATUREZA_OPERACAO AS TEXT), 1, 1) = :DIGITO
 ORDER BY 1)SQL";

// Natures for inside the state when supplier and company share it, else for
// outside; an unknown supplier has no state.
constexpr const char* kSQLNaturezasPorEstado = R"SQL(SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND TIPO_NATUREZA = CASE WHEN (SELECT MIN(F.UF)
                                    FROM KORVA_MAT.FORNECEDOR F
                                    JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
                                   WHERE E.CPF_CNPJ = :CGC)
                               = (SELECT UF FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)
                            THEN 'DE' ELSE 'FE' END
 ORDER BY 1)SQL";

constexpr const char* kSQLAlmoxarifados = R"SQL(SELECT A.CODIGO_ALMOXARIFADO "Código", A.NOME "Descrição"
  FROM KORVA_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1
                 FROM KORVA_MAT.ESTOQUE E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
                  AND CAST(E.CODIGO_MATERIAL AS TEXT) = :CODIGO_MATERIAL)
 ORDER BY 1)SQL";

constexpr const char* kSQLFornecedores = R"SQL(SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social"
  FROM KORVA_MAT.FORNECEDOR
 ORDER BY 1)SQL";

constexpr const char* kSQLUnidades = R"SQL(SELECT U.CODIGO_UNIDADE_MEDIDA "Código", U.DESCRICAO "Descrição"
  FROM KORVA_MAT.UNIDADE_MEDIDA U
 WHERE EXISTS (SELECT 1
                 FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
                WHERE C.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA
                  AND CAST(C.CODIGO_MATERIAL AS TEXT) = :CODIGO_MATERIAL)
 ORDER BY 1)SQL";

ConsultaPesquisa Consulta(const char* sql, QList<QPair<QString, QVariant>> parametros = {}, int coluna = 2)
{
    return {QString::fromUtf8(sql), std::move(parametros), coluna};
}

}  // namespace

std::optional<ConsultaPesquisa> MontaConsultaPesquisa(TipoPesquisa tipo, const EstadoPesquisa& estado)
{
    switch (tipo) {
    case TipoPesquisa::Material:
        if (!estado.ordensCompra.isEmpty())
            return Consulta(kSQLMateriaisDasOrdens, {{QStringLiteral("ORDENS_COMPRA"), estado.ordensCompra.join(QLatin1Char('\n'))}});
        return estado.versaoNova ? Consulta(kSQLMateriais, {}, 3) : Consulta(kSQLMateriaisAntiga);
    case TipoPesquisa::NaturezaOperacao:
        if (estado.documentoNFe) {
            if (const auto digito = DigitoCfopEntradaNFe(estado.cfopDe))
                return Consulta(kSQLNaturezasPorDigito, {{QStringLiteral("DIGITO"), QString::number(*digito)}});
        }
        return Consulta(kSQLNaturezasPorEstado,
                        {{QStringLiteral("CGC"), estado.cnpjEmitente}, {QStringLiteral("CODIGO_EMPRESA"), estado.codigoEmpresa}});
    case TipoPesquisa::Almoxarifado:
        return Consulta(kSQLAlmoxarifados, {{QStringLiteral("CODIGO_EMPRESA"), estado.codigoEmpresa},
                                            {QStringLiteral("CODIGO_MATERIAL"), estado.codigoMaterial}});
    case TipoPesquisa::Fornecedor:
        return Consulta(kSQLFornecedores);
    case TipoPesquisa::UnidadeMaterial:
        return Consulta(kSQLUnidades, {{QStringLiteral("CODIGO_MATERIAL"), estado.codigoMaterial}});
    }
    return std::nullopt;
}

}  // namespace korva::xml
