/*
 * Builds the SQL texts that feed a service invoice's RPS: the tag row of each layout, the titles,
 * the items, the print data and the user's printer preference. Nothing runs here; the functions
 * return constant text and the caller binds the parameters. Both tag queries are glued from a
 * select list, the shared FROM block of DaNotaDeServico and an ending with the WHERE, so a join
 * added to that block reaches both layouts. Amounts and dates leave as formatted text, ready for a
 * tag line.
 */
#include "src/edocs/nfse/SQLNFSe.h"

namespace korva::edoc::nfse::sql {

namespace {

// The invoice with its company, the manager's settings, the service taker,
// its country and the first outgoing invoice's remarks: the rows both RPS
// layouts read from.
QString DaNotaDeServico()
{
    // The aliases n, e, pv, d, pa and ns are what both select lists refer to, so renaming one
    // breaks both queries. The LEFT JOINs keep the invoice's row when the taker, country or
    // remarks are absent; their columns then come out null. LIMIT 1 in the lateral join stops an
    // invoice with several nota_saida rows from being returned several times: the lowest
    // sequencial_nota_saida wins.
    return QStringLiteral(R"SQL(  FROM korva_nfe.nota_fiscal n
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.parametros pv ON pv.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
  LEFT JOIN korva_fis.pais pa ON pa.id_pais = d.id_pais
  LEFT JOIN LATERAL (SELECT ns.observacoes_corpo FROM korva_mat.nota_saida ns
                      WHERE ns.id_nota_fiscal = n.id_nota_fiscal
                      ORDER BY ns.sequencial_nota_saida LIMIT 1) ns ON true
)SQL");
}

}  // namespace

// Collapses the items in the lateral subquery s, which has no GROUP BY and so gives one row even
// for an invoice without items; valor is then null and QuantidadeServicos stays null too. Items of
// 100.00 at 2% and 50.50 at 3% become quantity 1, ValorUnitarioServico 150.50 and AliquotaISS
// 3.00. The service code is that of the first numero_item even when null, since array_agg keeps
// nulls.
QString TagsNFSe()
{
    // FM drops to_char's padding, and a number too wide for its pattern comes out as # signs. The
    // coalesce around observacoes_corpo matters because || with a null gives null, which would
    // wipe the print data as well; for the same reason :DADOSIMPRESSAO must not be null here. A --
    // remark runs to the end of its line, so the newline after the CHAVE remark must stay or FROM
    // would become part of it.
    return QStringLiteral(R"SQL(
SELECT to_char(n.numero_documento, 'FM999999999') AS "NumeroRps",
       n.serie AS "SerieRps",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "DataEmissao",
       '6' AS "TipoTributacao", -- taxable within the municipality
       lpad(e.codigo_municipio::text, 7, '0') AS "CodigoCidadePrestacao",
       coalesce(d.nome, n.nome_destinatario) AS "RazaoSocialTomador",
       d.logradouro AS "EnderecoTomador",
       d.numero_endereco AS "NumeroTomador",
       d.municipio AS "DescricaoCidadeTomador",
       lpad(d.codigo_municipio::text, 7, '0') AS "CodigoCidadeTomador",
       d.uf AS "UfTomador",
       to_char(pa.codigo_pais, 'FM9999') AS "PaisTomador",
       korva.so_numero(d.fone) AS "TelefoneTomador",
       korva.so_numero(d.cep) AS "CepTomador",
       d.bairro AS "BairroTomador",
       korva.so_numero(d.cpf_cnpj) AS "CpfCnpjTomador",
       d.inscricao_estadual AS "InscricaoEstadualTomador",
       CASE WHEN pv.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END
           AS "InscricaoMunicipalPrestador",
       e.razao_social AS "razaoSocialPrestador",
       s.codigo_servico AS "CodigoTributacaoMunicipio",
       d.inscricao_municipal AS "InscricaoMunicipalTomador",
       to_char(n.valor_pis_retido, 'FM99999999999990.00') AS "ValorPis",
       to_char(n.valor_cofins_retido, 'FM99999999999990.00') AS "ValorCofins",
       to_char(n.valor_csll_retido, 'FM99999999999990.00') AS "ValorCsll",
       to_char(n.valor_ir_retido, 'FM99999999999990.00') AS "ValorIr",
       to_char(n.valor_inss_retido, 'FM99999999999990.00') AS "ValorInss",
       CASE WHEN s.valor IS NOT NULL THEN '1' END AS "QuantidadeServicos",
       s.discriminacao AS "DiscriminacaoServico",
       to_char(s.valor, 'FM99999999999990.00') AS "ValorUnitarioServico",
       to_char(s.aliquota, 'FM990.00') AS "AliquotaISS",
       '2' AS "IssRetido",
       to_char(n.id_nota_fiscal, 'FM999999999999') AS "idIntegracao",
       CAST(:DADOSIMPRESSAO AS varchar) || '|Observacao=' || coalesce(ns.observacoes_corpo, '') AS "dadosimpressao",
       n.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag - Sempre deixar na ultima coluna
)SQL") + DaNotaDeServico() + QStringLiteral(R"SQL(  -- One service: the items' descriptions, their total, the first item's code and the highest rate.
  LEFT JOIN LATERAL (SELECT string_agg(i.descricao, ' / ' ORDER BY i.numero_item) AS discriminacao,
                            sum(i.valor_total) AS valor, max(i.aliquota_iss) AS aliquota,
                            (array_agg(i.codigo_servico_municipio ORDER BY i.numero_item))[1] AS codigo_servico
                       FROM korva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal) s ON true
 WHERE n.id_nota_fiscal = :id_nota
)SQL");
}

// Reads no items, unlike TagsNFSe: ItensNFSeBirigui lists them one by one. The remarks have a tag
// of their own, so nothing is joined to :DADOSIMPRESSAO and a null there remains null.
QString TagsNFSeBirigui()
{
    // CodNaturezaOperacao is the first four characters, trimmed: "5933 Service" gives 5933 and a
    // blank text gives null. tppessoa is J when so_numero leaves 14 characters, F for another
    // non-null document and null without one. DADOSIMPRESSAO is unquoted, so PostgreSQL folds it
    // to dadosimpressao, the name the standard layout spells out in quotes.
    return QStringLiteral(R"SQL(
SELECT to_char(n.numero_documento, 'FM999999999') AS "Numerort",
       n.serie AS "codigoseriert",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "DataEmissaoRT",
       '0' AS "NumeroNfd",
       n.serie AS "CodSerieDocumento",
       nullif(trim(substr(n.natureza_operacao, 1, 4)), '') AS "CodNaturezaOperacao",
       lpad(e.codigo_municipio::text, 7, '0') AS "CodigoCidade",
       CASE WHEN pv.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END
           AS "InscricaoMunicipalEmissor",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "DataEmissao",
       coalesce(d.nome, n.nome_destinatario) AS "RazaoTomador",
       d.nome_fantasia AS "NomeFantasiaTomador",
       d.logradouro AS "EnderecoTomador",
       d.numero_endereco AS "NumeroEnderecoTomador",
       d.municipio AS "CidadeTomador",
       d.uf AS "EstadoTomador",
       to_char(pa.codigo_pais, 'FM9999') AS "PaisTomador",
       korva.so_numero(d.fone) AS "FoneTomador",
       korva.so_numero(d.fax) AS "FaxTomador",
       korva.so_numero(d.cep) AS "CepTomador",
       d.bairro AS "BairroTomador",
       (SELECT string_agg(trim(m.email), ';' ORDER BY m.email) FROM korva_ven.entidade_email m
         WHERE m.id_entidade = n.id_entidade_destino AND m.tipo_mail = 'FA') AS "EmailTomador",
       CASE WHEN length(korva.so_numero(d.cpf_cnpj)) = 14 THEN 'J' WHEN d.cpf_cnpj IS NOT NULL THEN 'F' END
           AS "tppessoa",
       korva.so_numero(d.cpf_cnpj) AS "CpfCnpjTomador",
       d.inscricao_estadual AS "InscricaoEstadualTomador",
       d.inscricao_municipal AS "InscricaoMunicipalTomador",
       ns.observacoes_corpo AS "Observacao",
       to_char(n.valor_pis_retido, 'FM99999999999990.00') AS "Pis",
       to_char(n.valor_cofins_retido, 'FM99999999999990.00') AS "Cofins",
       to_char(n.valor_csll_retido, 'FM99999999999990.00') AS "Csll",
       to_char(n.valor_ir_retido, 'FM99999999999990.00') AS "Irrf",
       to_char(n.valor_inss_retido, 'FM99999999999990.00') AS "Inss",
       '0' AS "TotalDeducoesConstrucao",
       NULL AS "DescDeducoesConstrucao", -- empty: no tag
       'True' AS "TributadoNoMunicipio",
       CAST(:DADOSIMPRESSAO AS varchar) AS DADOSIMPRESSAO,
       to_char(n.id_nota_fiscal, 'FM999999999999') AS "idIntegracao",
       n.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag - Sempre deixar na ultima coluna
)SQL") + DaNotaDeServico() + QStringLiteral(R"SQL( WHERE n.id_nota_fiscal = :id_nota
)SQL");
}

// The titles of the invoice's outgoing invoice, by due date.
QString FaturaNFSe()
{
    // Titles hang on the outgoing invoice, so the path from :id_nota goes through nota_saida; with
    // the inner join, no titles means no rows. The number and key after the due date settle ties
    // and keep the order stable.
    return QStringLiteral(R"SQL(
SELECT t.numero_titulo AS numero,
       to_char(t.data_vencimento, 'DD/MM/YYYY') AS vencimento,
       to_char(t.valor, 'FM99999999999990.00') AS valor
  FROM korva_mat.nota_saida ns
  JOIN korva_fin.titulo_receber t ON t.sequencial_nota_saida = ns.sequencial_nota_saida
 WHERE ns.id_nota_fiscal = :id_nota
 ORDER BY t.data_vencimento, t.numero_titulo, t.sequencial_titulo_receber
)SQL");
}

QString ItensNFSeBirigui()
{
    // In the fraction of a pattern, 0 forces a digit and 9 prints one only when needed: a quantity
    // of 2 gives 2.00 and 1.2345 stays whole, while a unit price may carry up to ten decimals.
    return QStringLiteral(R"SQL(
SELECT to_char(i.quantidade, 'FM99999999990.0099') AS quantidade,
       i.descricao,
       i.codigo_servico_municipio AS codatividade,
       to_char(i.valor_unitario, 'FM99999999990.0099999999') AS valor_unitario,
       to_char(i.aliquota_iss, 'FM990.00') AS aliquota
  FROM korva_nfe.item_nota i
 WHERE i.id_nota_fiscal = :id_nota
 ORDER BY i.numero_item, i.id_item_nota
)SQL");
}

// Returns SQL only; the function of the same name in the enclosing namespace composes the print
// text.
QString DadosImpressaoNFSe()
{
    // The window functions put whole-invoice values on each title row: with titles of 100.00 and
    // 150.00, both rows carry total 250.00 and keep their own due dates. The client is a LEFT JOIN
    // so that titles survive without one, with null addresses.
    return QStringLiteral(R"SQL(
SELECT t.numero_titulo AS numero,
       to_char(t.data_vencimento, 'DD/MM/YYYY') AS vencimento,
       to_char(t.valor, 'FM99999999999990.00') AS valor,
       -- Highest in number order: "12/10" comes after "12/9".
       first_value(t.numero_titulo) OVER (ORDER BY length(t.numero_titulo) DESC, t.numero_titulo DESC
                                          ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) AS numero_maior,
       to_char(sum(t.valor) OVER (), 'FM99999999999990.00') AS total,
       korva.extenso(sum(t.valor) OVER ()) AS extenso,
       c.endereco_cobranca,
       c.endereco
  FROM korva_mat.nota_saida ns
  JOIN korva_fin.titulo_receber t ON t.sequencial_nota_saida = ns.sequencial_nota_saida
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
 WHERE ns.id_nota_fiscal = :id_nota
 ORDER BY t.data_vencimento, t.numero_titulo, t.sequencial_titulo_receber
)SQL");
}

QString PreferenciaImpressaoNFSe()
{
    // When several employees share the username, the lowest codigo_funcionario wins; without LIMIT
    // 1 the subquery could return more than one row, which PostgreSQL rejects in a comparison. No
    // matching employee makes it null, and the equality then selects no row.
    return QStringLiteral(R"SQL(
SELECT p.utiliza_impressao_edoc, p.impressora
  FROM korva.usuario_preferencias p
 WHERE p.id_entidade = (SELECT f.id_entidade FROM korva_rh.funcionario f WHERE upper(f.username) = korva.usuario()
                         ORDER BY f.codigo_funcionario LIMIT 1)
)SQL");
}

}  // namespace korva::edoc::nfse::sql
