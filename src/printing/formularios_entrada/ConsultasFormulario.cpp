/*
 * Builds the SELECT texts behind the printed forms of an entry note and runs two small lookups
 * itself. The Sql functions only assemble text: the options passed in choose columns, joins and
 * filters, and the named parameters still have to be bound before opening, the note's key through
 * DefineChave. The three header texts differ in where the other party comes from: the note itself,
 * or a client and property given as parameters. EmpresaDaNota and ProximoNumeroNota open their
 * queries on the shared connection, and the company found by the first is the key the second
 * needs.
 */
#include "src/printing/formularios_entrada/ConsultasFormulario.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::formularios_entrada {

namespace {

// The result is spliced between "SELECT " and the first column, so the mark must be something SQL
// accepts there, such as a comment. It brings its own trailing space; an empty mark adds nothing,
// and the column follows directly.
QString Marcado(const QString& marca) { return marca.isEmpty() ? QString() : marca + u' '; }

// The sum of the items' units: the volumes of the carrier box.
const char* const kVolumes = "(SELECT SUM(I.QUANTIDADE_UND) FROM KORVA_MAT.ITEM_ENTRADA I"
                             " WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES";

// Refers to the note by the alias N, so it has to stand after NOTA_ENTRADA N in the FROM clause,
// and a text using it can read NAT.NOME. As a LEFT JOIN it keeps the note when no nature of
// operation matches; the description is then null.
const char* const kNatureza =
    "  LEFT JOIN KORVA_MAT.NATUREZA_OPERACAO NAT\n"
    "         ON NAT.CODIGO_NATUREZA_OPERACAO = KORVA_MAT.NATUREZA_DEVOLUCAO(N.SEQUENCIAL_NOTA_ENTRADA)\n";

}  // namespace

// Header for the supplier or, by consulta.destinatario, the client stored on the note. The text
// grows in pieces whose order matters: select list, FROM with the fixed joins, the join that
// supplies E, the optional joins, then the WHERE. Dates come out as text in DD/MM/YYYY, unlike the
// two client headers below, which return the date columns as they are.
QString SqlCabecalho(const ConsultaCabecalho& consulta)
{
    // This %1 is the mark. Each literal gets its own arg() before it is appended, because the next
    // one uses %1 again, for the volumes; a single arg() on the joined text would put the same
    // value in both places.
    QString sql = QStringLiteral("SELECT %1N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.CODIGO_FORNECEDOR, N.CODIGO_EMPRESA,\n"
                                 "       N.ESPECIE, N.SERIE, TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,\n"
                                 "       TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,\n")
                      .arg(Marcado(consulta.marca));
    // The time is taken from KORVA.AGORA() when the query runs, not from the note. The piece must
    // stay between two others that end and begin as parts of the column list, hence its trailing
    // comma.
    if (consulta.horaEntrada)
        sql += QStringLiteral("       TO_CHAR(KORVA.AGORA(), 'HH24:MI:SS') HORA_ENTRADA,\n");
    // Address columns fall back one by one from the rural property to the entity, so a property
    // without a district still prints the entity's. COALESCE passes over null only; for the
    // carrier's name and the plate, NULLIF makes a blank count as missing too. The plate is tried
    // on the carrier, then on the note, then becomes 'DVS'. A note without a carrier prints 'O
    // Mesmo' and gets TIPO_FRETE 2, since a null name is not equal to 'PROPRIO'. Codes are padded
    // to eight digits: 123 starts the name as "00000123 - ".
    sql += QStringLiteral(
        "       N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.FRETE, N.OBSERVACOES, N.DESCONTOS DESCONTO, N.DESPESAS_ACESSORIAS,\n"
        "       N.USO_INTERNO, E.TIPO_ENTIDADE TIPO_PESSOA, E.ID_ENTIDADE,\n"
        "       CONCAT(TO_CHAR(E.CODIGO_ENTIDADE, 'FM00000000'), ' - ', E.NOME) RAZAO_SOCIAL_FORNECEDOR,\n"
        "       TRANSLATE(E.CPF_CNPJ, '.-/', '') CGC_FORNECEDOR,\n"
        "       COALESCE(PR.INSCRICAO_PRODUTOR, E.INSCRICAO_ESTADUAL) IE_FORNECEDOR,\n"
        "       COALESCE(PR.DESCRICAO, CONCAT(E.LOGRADOURO, ' ', E.NUMERO_ENDERECO)) ENDERECO_FORNECEDOR,\n"
        "       COALESCE(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR, COALESCE(C.DESCRICAO, E.MUNICIPIO) CIDADE_FORNECEDOR,\n"
        "       COALESCE(PR.CEP, E.CEP) CEP_FORNECEDOR, E.FONE FONE_FORNECEDOR, COALESCE(C.UF, E.UF) UF_FORNECEDOR,\n"
        "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, SUBSTR(CAT.DESCRICAO, 1, 40) NOME_CATEGORIA, CAT.FRETE EH_FRETE,\n"
        "       COALESCE(NULLIF(T.RAZAO_SOCIAL, ''), 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       T.CGC CGC_TRANSPORTADORA, T.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,\n"
        "       CONCAT(T.ENDERECO, ' ', T.NUMERO) ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA,\n"
        "       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,\n"
        "       %1,\n"
        "       COALESCE(NULLIF(T.PLACA_VEICULO, ''), NULLIF(N.PLACA_VEICULO, ''), 'DVS') PLACA_CAMINHAO,\n"
        "       N.ESPECIE_VOLUMES, N.PESO_BRUTO, N.PESO_LIQUIDO,\n"
        "       CASE WHEN T.RAZAO_SOCIAL = 'PROPRIO' THEN 1 ELSE 2 END TIPO_FRETE,\n"
        "       KORVA_MAT.F_NATUREZA_OPERACAO(N.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
        "       NAT.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KORVA_MAT.F_BASE_ICMS(N.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,\n"
        "       KORVA_MAT.F_VALOR_ICMS(N.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,\n"
        "       KORVA_MAT.F_VALOR_IPI(N.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI\n"
        "  FROM KORVA_MAT.NOTA_ENTRADA N\n"
        "  JOIN KORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n")
               .arg(QLatin1String(kVolumes));
    // Both branches must define the alias E, which the select list reads for the party's data.
    // They are inner joins: a note whose client or supplier, or that party's entity, is not found
    // gives no row at all.
    if (consulta.destinatario == Destinatario::Cliente)
        sql += QStringLiteral("  JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                              "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE\n");
    else
        sql += QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                              "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n");
    // Optional data, so LEFT JOINs: without them a note with no property or no carrier would
    // vanish from the print. PR, CEP and C form a chain in which the property's CEP leads to the
    // city, so their order cannot change; a break in the chain leaves C null and the entity's city
    // and state are used.
    sql += QStringLiteral("  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
                          "  LEFT JOIN KORVA_FIN.CEP CEP ON CEP.CEP = PR.CEP\n"
                          "  LEFT JOIN KORVA_FIN.CIDADE C ON C.ID_CIDADE = CEP.CODIGO_CIDADE\n"
                          "  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n");
    sql += QLatin1String(kNatureza);
    sql += QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
    return sql;
}

// Header for a client chosen by the caller: CL is joined on :CODIGO_CLIENTE and the note's own
// client is not looked at. Besides the note's key, :TRANSPORTADORA must be bound too, as the
// carrier for notes that have none.
QString SqlCabecalhoClienteDaLista(const QString& marca)
{
    // The carrier is an inner join with two cases. A note with carrier 7 prints 7 even when
    // :TRANSPORTADORA is 9; a note with a null carrier prints 9. If neither case finds a carrier,
    // no header row comes back. For a client in state 'EX' the registration, CEP and state are
    // returned as null. The three markers are filled by one arg() call, so %3 may stand before %1
    // in the text.
    return QStringLiteral(
               "SELECT %3N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.CODIGO_FORNECEDOR, N.CODIGO_EMPRESA,\n"
               "       N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL,\n"
               "       N.OBSERVACOES OBSERVACOES_CORPO, N.DESCONTOS DESCONTO, N.FRETE, N.DESPESAS_ACESSORIAS, N.USO_INTERNO,\n"
               "       COALESCE(NULLIF(T.RAZAO_SOCIAL, ''), 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,\n"
               "       T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA, CONCAT(T.ENDERECO, ' ', T.NUMERO) ENDERECO_TRANSPORTADORA,\n"
               "       T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,\n"
               "       %1, N.ESPECIE_VOLUMES, N.SITUACAO, '2' TIPO_FRETE, N.PESO_BRUTO, N.PESO_LIQUIDO,\n"
               "       CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CL.NOME_FANTAZIA,\n"
               "       CONCAT(CL.ENDERECO, ' ', CL.NUMERO) ENDERECO_CLIENTE, CL.BAIRRO BAIRRO_CLIENTE,\n"
               "       CID.DESCRICAO CIDADE_CLIENTE,\n"
               "       CASE WHEN CL.UF = 'EX' THEN NULL ELSE CL.INSCRICAO_ESTADUAL END IE_CLIENTE,\n"
               "       CASE WHEN CL.UF = 'EX' THEN NULL ELSE CL.CEP END CEP_CLIENTE,\n"
               "       CASE WHEN CL.UF = 'EX' THEN NULL ELSE CL.UF END UF_CLIENTE,\n"
               "       CL.CGC CGC_CLIENTE, CL.FONE FONE_CLIENTE, CL.FAX FAX_CLIENTE, CL.TIPO_PESSOA,\n"
               "       N.OBSERVACOES OBSERVACAO_NOTA,\n"
               "       KORVA_MAT.F_NATUREZA_OPERACAO(N.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
               "       NAT.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
               "       KORVA_MAT.F_BASE_ICMS(N.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
               "       KORVA_MAT.F_VALOR_ICMS(N.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,\n"
               "       KORVA_MAT.F_VALOR_IPI(N.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI\n"
               "  FROM KORVA_MAT.NOTA_ENTRADA N\n"
               "  JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
               "  JOIN KORVA_VEN.TRANSPORTADORA T\n"
               "    ON ((N.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA) OR\n"
               "        ((N.SEQUENCIAL_TRANSPORTADORA IS NULL) AND (T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA)))\n"
               "  LEFT JOIN KORVA_FIN.CIDADE CID ON CID.ID_CIDADE = CL.ID_CIDADE\n"
               "%2"
               " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
        .arg(QLatin1String(kVolumes), QLatin1String(kNatureza), Marcado(marca));
}

// Needs :CODIGO_CLIENTE, :PROPRIEDADE and the note's key. Whether a property was found is read
// from P.ID_PROPRIEDADE_RURAL, so a null or unknown :PROPRIEDADE gives the client's own data. The
// choice is made for the whole address: an empty district of a found property stays empty instead
// of being mixed with the client's, unlike in SqlCabecalho. The registration falls back inside the
// property, from the state one to the producer's, and the document from the property's CNPJ to the
// client's CGC. CONFIG_KORVA is joined without a key, so the header is a single row only while
// that table has at most one.
QString SqlCabecalhoClienteEPropriedade(const QString& marca)
{
    // A property of the print replaces the client's address block; a client
    // abroad ("EX") without one prints no registration, CEP or state.
    return QStringLiteral(
               "SELECT %3N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.CODIGO_EMPRESA, N.USO_INTERNO,\n"
               "       N.DATA_EMISSAO, N.DATA_ENTRADA, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.FRETE, N.ESPECIE_VOLUMES,\n"
               "       N.PESO_BRUTO, N.PESO_LIQUIDO, N.OBSERVACOES OBSERVACOES_CORPO,\n"
               "       COALESCE(NULLIF(T.RAZAO_SOCIAL, ''), 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,\n"
               "       T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA,\n"
               "       CONCAT(T.ENDERECO, ' ', T.NUMERO) ENDERECO_TRANSPORTADORA,\n"
               "       %1, '2' TIPO_FRETE,\n"
               "       CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
               "       CONCAT(CL.CODIGO_CLIENTE, '- ', CL.RAZAO_SOCIAL) CODIGO_RAZAO_SOCIAL_CLIENTE,\n"
               "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN P.ENDERECO\n"
               "            ELSE CONCAT(CL.ENDERECO, ' ', CL.NUMERO) END ENDERECO_CLIENTE,\n"
               "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN P.BAIRRO ELSE CL.BAIRRO END BAIRRO_CLIENTE,\n"
               "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
               "            THEN COALESCE(NULLIF(P.INSCRICAO_ESTADUAL, ''), P.INSCRICAO_PRODUTOR)\n"
               "            WHEN CL.UF = 'EX' THEN NULL ELSE CL.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,\n"
               "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN P.CIDADE ELSE CID.DESCRICAO END CIDADE_CLIENTE,\n"
               "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN P.CEP\n"
               "            WHEN CL.UF = 'EX' THEN NULL ELSE CL.CEP END CEP_CLIENTE,\n"
               "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN P.UF\n"
               "            WHEN CL.UF = 'EX' THEN NULL ELSE CL.UF END UF_CLIENTE,\n"
               "       P.CNPJ CNPJ_PROPRIEDADE, COALESCE(NULLIF(P.CNPJ, ''), CL.CGC) DOCUMENTO_CLIENTE,\n"
               "       CL.CGC CGC_CLIENTE, CL.FONE FONE_CLIENTE, P.ID_PROPRIEDADE_RURAL ID_PROPRIEDADE_ENCONTRADA,\n"
               "       KORVA_MAT.F_NATUREZA_OPERACAO(N.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
               "       NAT.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
               "       KORVA_MAT.F_BASE_ICMS(N.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
               "       KORVA_MAT.F_VALOR_ICMS(N.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
               "       CFG.CODIGO_POSTO_FISCAL\n"
               "  FROM KORVA_MAT.NOTA_ENTRADA N\n"
               "  JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
               "  LEFT JOIN KORVA_COOP.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = :PROPRIEDADE\n"
               "  LEFT JOIN KORVA_FIN.CIDADE CID ON CID.ID_CIDADE = CL.ID_CIDADE\n"
               "  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
               "%2"
               "  LEFT JOIN KORVA.CONFIG_KORVA CFG ON TRUE\n"
               " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
        .arg(QLatin1String(kVolumes), QLatin1String(kNatureza), Marcado(marca));
}

// Reads the client, carrier and property stored on the note: the same three keys that the two
// client headers take as parameters instead of reading them from the note.
QString SqlEscolhasDaNota()
{
    return QStringLiteral("SELECT CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, ID_PROPRIEDADE_RURAL\n"
                          "  FROM KORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// Lists the note's payable titles of species 'TIT' only; the inner join also drops a title whose
// species is not found. Rows follow the title's key, not the due date, and the due date is already
// text, so it cannot be sorted as a date afterwards.
QString SqlTitulos(const QString& marca)
{
    return QStringLiteral("SELECT %1TITULO_PAGAR.NUMERO_TITULO,\n"
                          "       TO_CHAR(TITULO_PAGAR.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO, TITULO_PAGAR.VALOR\n"
                          "  FROM KORVA_FIN.TITULO_PAGAR\n"
                          "  JOIN KORVA_MAT.NOTA_ENTRADA\n"
                          "    ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = TITULO_PAGAR.SEQUENCIAL_NOTA_ENTRADA\n"
                          "  JOIN KORVA_FIN.ESPECIE_TITULO\n"
                          "    ON ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO = TITULO_PAGAR.SEQUENCIAL_ESPECIE_TITULO\n"
                          " WHERE TITULO_PAGAR.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND ESPECIE_TITULO.CODIGO_ESPECIE = 'TIT'\n"
                          " ORDER BY TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR")
        .arg(Marcado(marca));
}

// Item lines of a note. The base columns are fixed, while the flags choose the unit value, the
// source of the description, the classification, the count and the material types. Any combination
// must yield valid SQL, so each optional piece carries its own commas and both classification
// joins provide the same alias C.
QString SqlItens(const ConsultaItens& consulta)
{
    // %2 is the item's VALOR_UNITARIO or VALOR_UNITARIO_ITEM; %3 is the material's name, or the
    // item's own DETALHES with the name in place of a null or blank one. The literal ends in a
    // comma, so another column has to follow.
    QString sql = QStringLiteral("SELECT %1I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, %2 VALOR_UNITARIO, I.VALOR_TOTAL,\n"
                                 "       M.CODIGO_MATERIAL, %3 DESCRICAO, C.CODIGO_NCM,\n"
                                 "       I.CODIGO_SITUACAO_TRIBUTARIA,")
                      .arg(Marcado(consulta.marca),
                           consulta.valorUnitarioCusto ? QStringLiteral("I.VALOR_UNITARIO")
                                                       : QStringLiteral("I.VALOR_UNITARIO_ITEM"),
                           consulta.descricaoDoMaterial ? QStringLiteral("M.NOME")
                                                        : QStringLiteral("COALESCE(NULLIF(I.DETALHES, ''), M.NOME)"));
    // Asking for the product's classification implies the column, even when the plain
    // classificacao flag is off.
    if (consulta.classificacao || consulta.classificacaoDoProduto)
        sql += QStringLiteral(" C.CODIGO_CLASSIFICACAO,");
    // Closes the fixed part of the list without a comma; for that reason the optional count below
    // starts with one.
    sql += QStringLiteral(" 0 DESCONTO, I.ICMS ALIQUOTA_ICMS, I.IPI ALIQUOTA_IPI, I.VALOR_IPI, M.TIPO_MATERIAL");
    // The window count repeats the total on every row and sees only rows that pass the WHERE: a
    // note of five items, two of them services, gives 2 when only services are asked for.
    if (consulta.quantidadeItens)
        sql += QStringLiteral(",\n       COUNT(1) OVER() QTD_ITENS");
    sql += QStringLiteral("\n  FROM KORVA_MAT.ITEM_ENTRADA I\n"
                          "  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n");
    // The subquery takes the product with the lowest SEQUENCIAL_PRODUTO for each material. LEFT
    // JOIN with ON TRUE keeps an item whose material has no product; its classification columns
    // are then null. In the other branch the classification comes from the material itself.
    if (consulta.classificacaoDoProduto)
        // One product per material: a material sold as two products prints its item once.
        sql += QStringLiteral("  LEFT JOIN LATERAL (SELECT P.ID_CLASSIFICACAO_FISCAL FROM KORVA_VEN.PRODUTO P\n"
                              "                      WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
                              "                      ORDER BY P.SEQUENCIAL_PRODUTO LIMIT 1) P ON TRUE\n"
                              "  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n");
    else
        sql += QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n");
    sql += QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n");
    // Any other value of tipos adds no filter, so materials of every type are listed, also those
    // that are neither 'P', 'M' nor 'S'.
    if (consulta.tipos == TiposMaterial::Produtos)
        sql += QStringLiteral("   AND M.TIPO_MATERIAL IN ('P', 'M')\n");
    else if (consulta.tipos == TiposMaterial::Servicos)
        sql += QStringLiteral("   AND M.TIPO_MATERIAL = 'S'\n");
    // Items of one material keep the order they were written in.
    sql += QStringLiteral(" ORDER BY M.NOME, I.SEQUENCIAL_ITEM_ENTRADA");
    return sql;
}

// A sum without GROUP BY gives one row in any case: for a note with no services TOTAL_SERVICO is
// null, not 0, and the query is not empty.
QString SqlTotalServicos(const QString& marca)
{
    return QStringLiteral("SELECT %1SUM(I.VALOR_TOTAL) TOTAL_SERVICO\n"
                          "  FROM KORVA_MAT.ITEM_ENTRADA I\n"
                          "  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                          " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND M.TIPO_MATERIAL = 'S'")
        .arg(Marcado(marca));
}

QString SqlValorIss(const QString& marca)
{
    // COALESCE covers single rows with a null tax. When no row of type 11 exists, the sum itself
    // is still null.
    return QStringLiteral("SELECT %1SUM(COALESCE(T.IMPOSTO_CREDITADO, 0)) VALOR_ISS\n"
                          "  FROM KORVA_MAT.TRIBUTACAO_ENTRADA T\n"
                          " WHERE T.CODIGO_TIPO_IMPOSTO = 11\n"
                          "   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
        .arg(Marcado(marca));
}

// Keyed by company, not by note; a caller that holds only the note's key gets the company from
// EmpresaDaNota.
QString SqlParametrosVenda()
{
    return QStringLiteral("SELECT * FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The SQL text must be set first, because the parameter is looked up by name in it and used at
// once. Binding as a decimal matches keys held as doubles, which are exact for whole numbers up to
// 2^53.
void DefineChave(platform::db::Query& consulta, const QString& parametro, double sequencialNotaEntrada)
{
    consulta.ParamByName(parametro)->SetAsDecimal(platform::Decimal::FromDouble(sequencialNotaEntrada));
}

// Returns nullopt when the note does not exist, so a caller can tell that case from a company
// code.
std::optional<platform::Decimal> EmpresaDaNota(double sequencialNotaEntrada, const QString& marca)
{
    platform::db::Query consulta(&BancoCompartilhado());
    consulta.SQL().Add(QStringLiteral(" SELECT %1codigo_empresa").arg(Marcado(marca)));
    consulta.SQL().Add(QStringLiteral("   FROM korva_mat.nota_entrada"));
    consulta.SQL().Add(QStringLiteral("  WHERE sequencial_nota_entrada = :nota_entrada"));
    DefineChave(consulta, QStringLiteral("nota_entrada"), sequencialNotaEntrada);
    consulta.Open();
    // Tested before the field is read, since without a row there is no company to return.
    if (consulta.IsEmpty())
        return std::nullopt;
    return consulta.FieldByName("codigo_empresa")->AsDecimal();
}

// Works out the next note number for a company from the highest one stored. It only reads: the
// number counts as taken once a note carrying it is stored. A company without a PARAMETROS row
// gets a default-constructed Decimal.
platform::Decimal ProximoNumeroNota(const platform::Decimal& codigoEmpresa)
{
    platform::db::Query consulta(&BancoCompartilhado());
    // Two candidates are computed side by side. A looks at the company's notes of species 'NF' in
    // any series; B looks at those whose species and series match PARAMETROS.
    // CONTROLA_NUMERACAO_NOTA = 1 picks B, anything else, null included, picks A. With a highest
    // number of 120 for A and 45 for B the result is 46 or 121. Without notes, COALESCE makes it 0
    // + 1 = 1. Origin 'D' is left out, and so is a null origin, because <> is not true for null. A
    // and B are aggregates, so X is one row and does not multiply P.
    consulta.SQL().SetText(QStringLiteral(
        "SELECT /*PRG #7591*/ CASE WHEN P.CONTROLA_NUMERACAO_NOTA = 1 THEN X.B_NOTA_ENTRADA ELSE X.A_NOTA_ENTRADA END\n"
        "         NOTA_ENTRADA,\n"
        "       CASE WHEN P.CONTROLA_NUMERACAO_NOTA = 1 THEN X.B_DATA_EMISSAO ELSE X.A_DATA_EMISSAO END\n"
        "         ULTIMA_DATA_FATURAMENTO\n"
        "  FROM KORVA_VEN.PARAMETROS P,\n"
        "       (SELECT A.A_NOTA_ENTRADA, A.A_DATA_EMISSAO, B.B_NOTA_ENTRADA, B.B_DATA_EMISSAO\n"
        "          FROM (SELECT COALESCE(MAX(NS.NOTA_ENTRADA), 0) + 1 A_NOTA_ENTRADA,\n"
        "                       COALESCE(MAX(NS.DATA_EMISSAO), CAST(KORVA.AGORA() AS DATE)) A_DATA_EMISSAO\n"
        "                  FROM KORVA_MAT.NOTA_ENTRADA NS\n"
        "                 WHERE NS.CODIGO_EMPRESA = :EMPRESA\n"
        "                   AND NS.ESPECIE        = 'NF'\n"
        "                   AND NS.ORIGEM         <> 'D') A,\n"
        "               (SELECT COALESCE(MAX(NS1.NOTA_ENTRADA), 0) + 1 B_NOTA_ENTRADA,\n"
        "                       COALESCE(MAX(NS1.DATA_EMISSAO), CAST(KORVA.AGORA() AS DATE)) B_DATA_EMISSAO\n"
        "                  FROM KORVA_MAT.NOTA_ENTRADA NS1, KORVA_VEN.PARAMETROS R\n"
        "                 WHERE R.CODIGO_EMPRESA   = :EMPRESA\n"
        "                   AND NS1.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
        "                   AND NS1.ESPECIE        = R.ESPECIE\n"
        "                   AND NS1.SERIE          = R.SERIE\n"
        "                   AND NS1.ORIGEM         <> 'D') B) X\n"
        "  WHERE P.CODIGO_EMPRESA = :EMPRESA "));
    // One binding by name serves all three uses of :EMPRESA in the text.
    consulta.ParamByName(QStringLiteral("EMPRESA"))->SetAsDecimal(codigoEmpresa);
    consulta.Open();
    return consulta.IsEmpty() ? platform::Decimal() : consulta.FieldByName("NOTA_ENTRADA")->AsDecimal();
}

}  // namespace korva::formularios_entrada
