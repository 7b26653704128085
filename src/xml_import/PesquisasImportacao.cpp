/*
 * Turns a lookup type and the window's current state into a query ready to run: SQL text, bound
 * values and a column number. MontaConsultaPesquisa chooses among the constant texts, and Consulta
 * packs the chosen one with its parameters. User values travel as bound parameters, so each name
 * in a parameter list must match a placeholder in its SQL. Building a query does not touch the
 * database; only ExcecaoInterestadual runs one, to tell whether a category has an exception for a
 * state.
 */
#include "src/xml_import/PesquisasImportacao.h"

#include "src/xml_import/MapeamentoItens.h"

#include "platform/db/Query.h"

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

// The product code sits between code and name, which makes the description the third column; the
// caller passes 3 for that reason.
constexpr const char* kSQLMateriais = R"SQL(SELECT CODIGO_MATERIAL "Código Material", CODIGO_PRODUTO_IMPORTACAO "Código Produto",
       NOME "Descrição"
  FROM KORVA_MAT.MATERIAL
 WHERE SITUACAO = 'D'
 ORDER BY 1)SQL";

// EXISTS instead of a join keeps each material on one row, even when several items of the bulletin
// lead to it through their products. The columns match those of the full list, so both use column
// 3.
constexpr const char* kSQLMateriaisDoBoletim = R"SQL(SELECT M.CODIGO_MATERIAL "Código Material", M.CODIGO_PRODUTO_IMPORTACAO "Código Produto",
       M.NOME "Descrição"
  FROM KORVA_MAT.MATERIAL M
 WHERE M.SITUACAO = 'D'
   AND EXISTS (SELECT 1
                 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B
                 JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = B.SEQUENCIAL_PRODUTO
                WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
                  AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)
 ORDER BY 1)SQL";

constexpr const char* kSQLMateriaisAntiga = R"SQL(SELECT CODIGO_MATERIAL "Código", NOME "Descrição"
  FROM KORVA_MAT.MATERIAL
 WHERE SITUACAO = 'D'
 ORDER BY 1)SQL";

// The first character of the code is compared as text: digit "1" keeps 1102 and leaves out 2102.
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

// The list without any restriction on digit or state, for when no narrower rule can be applied.
constexpr const char* kSQLNaturezasEntrada = R"SQL(SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
 ORDER BY 1)SQL";

// No filter by operation here, unlike the IPI and PIS/COFINS lists below.
constexpr const char* kSQLSituacoesIcms = R"SQL(SELECT CODIGO_SITUACAO_TRIBUTARIA "Código", DESCRICAO "Descrição"
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA
 ORDER BY 1)SQL";

constexpr const char* kSQLSituacoesIpi = R"SQL(SELECT CODIGO_SITUACAO_IPI "Código", DESCRICAO "Descrição"
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE OPERACAO = 'E'
 ORDER BY 1)SQL";

constexpr const char* kSQLSituacoesPisCofins = R"SQL(SELECT CODIGO_SITUACAO_TRIBUTARIA "Código", DESCRICAO "Descrição"
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'E'
 ORDER BY 1)SQL";

// The user's active cost objects; only those the account allows when it
// allows two or more. The row holds the commitment code: its account is the
// ledger account of that number of the company, or of the company it is a
// branch of.
constexpr const char* kSQLObjetosCusto = R"SQL(SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM KORVA_GER.OBJETO_CUSTO O
  LEFT JOIN (SELECT C.CODIGO_CONTA_CONTABIL
               FROM KORVA_FIS.CONTA_CONTABIL C
              WHERE C.CONTA = :CODIGO_EMPENHO
                AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
                     OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                                               FROM KORVA_FIS.FILIAL F
                                              WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
              ORDER BY CASE WHEN C.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END
              LIMIT 1) CONTA ON TRUE
 WHERE O.ATIVO = 1
   AND EXISTS (SELECT 1
                 FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF
                 JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
                WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
                  AND UPPER(F.USERNAME) = KORVA.USUARIO())
   AND ((SELECT COUNT(*)
           FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C
          WHERE C.CODIGO_CONTA_CONTABIL = CONTA.CODIGO_CONTA_CONTABIL) <= 1
        OR EXISTS (SELECT 1
                     FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C
                    WHERE C.CODIGO_CONTA_CONTABIL = CONTA.CODIGO_CONTA_CONTABIL
                      AND C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))
 ORDER BY 1)SQL";

// Active expense or investment accounts of the material's group: its own
// account; without one, the accounts listed for the group; any account when
// the group allows all.
constexpr const char* kSQLContasContabeis = R"SQL(SELECT E.CODIGO_EMPENHO "Conta Contábil", E.DESCRICAO "Descrição"
  FROM KORVA_GER.EMPENHO E
  JOIN KORVA_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
 WHERE E.ATIVO = 1
   AND GE.TIPO IN ('D', 'I')
   AND EXISTS (SELECT 1
                 FROM KORVA_MAT.MATERIAL M
                 JOIN KORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
                WHERE CAST(M.CODIGO_MATERIAL AS TEXT) = :CODIGO_MATERIAL
                  AND (G.PERMITE_TODAS_CONTAS_CONSUMO = 1
                       OR (COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO = E.CODIGO_EMPENHO)
                       OR (COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO IS NULL
                           AND EXISTS (SELECT 1
                                         FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO GO
                                        WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA
                                          AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO
                                          AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO))))
 ORDER BY 1)SQL";

// Storage remittances to the supplier's own entity that carried the material.
constexpr const char* kSQLNotasRemessa = R"SQL(SELECT DISTINCT NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída"
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE NS.SITUACAO = 'I'
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND EXISTS (SELECT 1
                 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I
                 JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                  AND CAST(PR.CODIGO_MATERIAL AS TEXT) = :CODIGO_MATERIAL)
 ORDER BY 2)SQL";

// A stock row is enough for a warehouse to be listed, whatever its quantity. The material code is
// cast to text, so a blank or non-numeric value matches nothing instead of failing a conversion,
// and "007" does not match 7.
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

// Only units with a conversion for the material are offered, each once however many conversion
// rows it has. The code is compared as text, as in the warehouse list.
constexpr const char* kSQLUnidades = R"SQL(SELECT U.CODIGO_UNIDADE_MEDIDA "Código", U.DESCRICAO "Descrição"
  FROM KORVA_MAT.UNIDADE_MEDIDA U
 WHERE EXISTS (SELECT 1
                 FROM KORVA_MAT.CONVERSAO_UNIDADE_MATERIAL C
                WHERE C.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA
                  AND CAST(C.CODIGO_MATERIAL AS TEXT) = :CODIGO_MATERIAL)
 ORDER BY 1)SQL";

// The default column 2 is where the description stands in the code-and-description lists; wider
// lists can pass another number.
ConsultaPesquisa Consulta(const char* sql, QList<QPair<QString, QVariant>> parametros = {}, int coluna = 2)
{
    // The captions contain accented letters, so the text has to be decoded as UTF-8. The values
    // are in member order of ConsultaPesquisa.
    return {QString::fromUtf8(sql), std::move(parametros), coluna};
}

}  // namespace

std::optional<ConsultaPesquisa> MontaConsultaPesquisa(TipoPesquisa tipo, const EstadoPesquisa& estado)
{
    switch (tipo) {
    case TipoPesquisa::Material:
        // Listed orders take priority over the window version and the bulletin. "2024/15" and
        // "2024/16" are joined by a line feed, which the SQL splits again with CHR(10). Materials
        // of the orders come first, because the general rows have a null order and PostgreSQL
        // sorts nulls last; a material on an order therefore appears again further down.
        if (!estado.ordensCompra.isEmpty())
            return Consulta(kSQLMateriaisDasOrdens, {{QStringLiteral("ORDENS_COMPRA"), estado.ordensCompra.join(QLatin1Char('\n'))}});
        if (!estado.versaoNova)
            return Consulta(kSQLMateriaisAntiga);
        // Both conditions are needed: with the bulletin requested but no id yet, the full material
        // list is shown.
        if (estado.solicitaBoletim && estado.idBoletim > 0)
            return Consulta(kSQLMateriaisDoBoletim, {{QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), estado.idBoletim}}, 3);
        return Consulta(kSQLMateriais, {}, 3);
    case TipoPesquisa::NaturezaOperacao: {
        // Two facts are tracked apart: the digit found, and whether a digit rule governed the
        // choice. The second decides what happens when there is no digit.
        std::optional<int> digito;
        bool regra = false;
        if (estado.documentoNFe) {
            digito = DigitoCfopEntradaNFe(estado.cfopDe);
            // An NF-e whose supplier CFOP gives no digit counts as having no rule, so it can still
            // fall back to the choice by state.
            regra = digito.has_value();
        } else if (estado.versaoNova) {
            digito = DigitoCfopEntradaCTe(estado.ufOrigem, estado.ufDestinatario, estado.excecaoInterestadual);
            // The rule holds even when no digit comes back, so a CT-e in the newer window never
            // reaches the choice by state.
            regra = true;
        }
        if (digito)
            return Consulta(kSQLNaturezasPorDigito, {{QStringLiteral("DIGITO"), QString::number(*digito)}});
        // With no digit left at this point, two cases get the full list: a CT-e in the newer
        // window, and an NF-e there whose category has the interstate exception.
        if (regra || (estado.versaoNova && estado.excecaoInterestadual))
            return Consulta(kSQLNaturezasEntrada);
        // Reached by a CT-e in the older window and by an NF-e without digit or exception. MIN in
        // the SQL reduces several supplier rows of one tax number to a single state. For an
        // unknown supplier the comparison with null is not true, so the CASE yields 'FE'.
        return Consulta(kSQLNaturezasPorEstado,
                        {{QStringLiteral("CGC"), estado.cnpjEmitente}, {QStringLiteral("CODIGO_EMPRESA"), estado.codigoEmpresa}});
    }
    case TipoPesquisa::SituacaoIcms:
        return Consulta(kSQLSituacoesIcms);
    case TipoPesquisa::SituacaoIpi:
        return Consulta(kSQLSituacoesIpi);
    case TipoPesquisa::SituacaoPisCofins:
        return Consulta(kSQLSituacoesPisCofins);
    case TipoPesquisa::Almoxarifado:
        return Consulta(kSQLAlmoxarifados, {{QStringLiteral("CODIGO_EMPRESA"), estado.codigoEmpresa},
                                            {QStringLiteral("CODIGO_MATERIAL"), estado.codigoMaterial}});
    case TipoPesquisa::Fornecedor:
        return Consulta(kSQLFornecedores);
    case TipoPesquisa::UnidadeMaterial:
        return Consulta(kSQLUnidades, {{QStringLiteral("CODIGO_MATERIAL"), estado.codigoMaterial}});
    case TipoPesquisa::ContaContabil:
        // A null allow-all flag counts as 0, so the group's own account is tried first and its
        // listed accounts only when it has none.
        return Consulta(kSQLContasContabeis, {{QStringLiteral("CODIGO_MATERIAL"), estado.codigoMaterial}});
    case TipoPesquisa::ObjetoCusto:
        // An account that is not found leaves the left join null and the count at 0, so the user's
        // active cost objects are all offered. When the number exists in both companies, the
        // ordering with LIMIT 1 takes the company's own account before that of its parent.
        return Consulta(kSQLObjetosCusto, {{QStringLiteral("CODIGO_EMPENHO"), estado.contaContabil.trimmed()},
                                           {QStringLiteral("CODIGO_EMPRESA"), estado.codigoEmpresa}});
    case TipoPesquisa::NotaRemessa:
        // The older window has no remittance lookup, so the caller must be ready for an empty
        // result.
        if (!estado.versaoNova)
            return std::nullopt;
        return Consulta(kSQLNotasRemessa, {{QStringLiteral("CODIGO_FORNECEDOR"), estado.codigoFornecedor},
                                           {QStringLiteral("CODIGO_MATERIAL"), estado.codigoMaterial}});
    }
    // The switch has no default label, which lets the compiler warn about a type without a case;
    // such a value gives no query.
    return std::nullopt;
}

bool ExcecaoInterestadual(platform::db::Database& banco, qint64 categoria, const QString& ufDestinatario)
{
    platform::db::Query q(&banco);
    // Only the presence of a row matters. The category must have its flag at 1, with null counting
    // as 0, and must also list the state; either one alone gives false.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  JOIN KORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP X ON X.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND COALESCE(C.PERMITIR_TRANSP_INTERESTADUAL, 0) = 1
   AND X.UF = :UF)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.ParamByName(QStringLiteral("UF"))->SetAsString(ufDestinatario);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace korva::xml
