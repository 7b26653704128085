/*
 * Creates, in the test database, the few objects that the MDF-e tests read beyond the tables
 * already there. A fixture calls the function once its connection is up and before it inserts into
 * mdfe_documento. Each step checks first whether its object exists, so the call can be repeated
 * before every test. The table has to come before the view, which counts its rows.
 */
#pragma once

#include "tests/support/TestDatabase.h"

#include <string>

namespace teste_mdfe {

// The manifest descriptions, the manifest view and the manifests' documents
// come with the manifest text; until they are in this tree the tests put plain
// ones in place (nothing is replaced once they are).
inline void GaranteObjetosDoTextoMDFe()
{
    korva::test::ExecSql(R"SQL(
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_documento (
id_mdfe_documento numeric PRIMARY KEY, id_mdfe numeric NOT NULL, modelo_tipo numeric(1) NOT NULL,
municipio_descarregamento_id numeric NOT NULL, id_cte numeric, id_nota_fiscal numeric);
)SQL");
    // One lookup stands for all three functions, so they have to be created together. An unknown
    // status letter comes back unchanged, while the other two functions give NULL for an unknown
    // number.
    if (korva::test::QueryValue("SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                "WHERE n.nspname = 'pkg_mdfe' AND p.proname = 'descricao_situacao'")
        == "0")
        korva::test::ExecSql(R"SQL(
CREATE SCHEMA IF NOT EXISTS pkg_mdfe;
CREATE FUNCTION pkg_mdfe.descricao_situacao(p varchar) RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
SELECT CASE p WHEN 'D' THEN 'Digitado' WHEN 'P' THEN 'Em Processamento' WHEN 'A' THEN 'Autorizado'
              WHEN 'E' THEN 'Encerrado' WHEN 'C' THEN 'Cancelado' WHEN 'G' THEN 'Denegado' ELSE p END::varchar $$;
CREATE FUNCTION pkg_mdfe.descricao_forma_emissao(p numeric) RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
SELECT CASE p WHEN 1 THEN 'NORMAL' WHEN 2 THEN 'CONTINGÊNCIA' END::varchar $$;
CREATE FUNCTION pkg_mdfe.descricao_tipo_emitente(p numeric) RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
SELECT CASE p WHEN 1 THEN 'PRESTADOR DE SERVIÇO' WHEN 2 THEN 'CARGA PRÓPRIA' END::varchar $$;
)SQL");
    // State code, city code and plate are fixed and equal for every manifest; the totals are
    // counted per modelo_tipo, 1 to 4. The LEFT JOIN keeps a manifest whose company is not found,
    // with null issuer fields.
    if (korva::test::QueryValue("SELECT count(*) FROM pg_views WHERE schemaname = 'korva_fis' AND viewname = 'v_mdfe'")
        == "0")
        korva::test::ExecSql(R"SQL(
CREATE VIEW korva_fis.v_mdfe AS
SELECT m.id_mdfe, korva.so_numero(e.cgc) emitente_cnpj, e.razao_social emitente_razao_social,
   CAST('35' AS varchar) emitente_uf_codigo_ibge, CAST('3550308' AS varchar) emitente_municipio_codigo,
   CAST('ABC1D23' AS varchar) veiculo1_placa,
   (SELECT count(*) FROM korva_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 1) total_quantidade_cte,
   (SELECT count(*) FROM korva_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 2) total_quantidade_ct,
   (SELECT count(*) FROM korva_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 3) total_quantidade_nfe,
   (SELECT count(*) FROM korva_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 4) total_quantidade_nf
  FROM korva_fis.mdfe m LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = m.codigo_empresa;
)SQL");
}

}  // namespace teste_mdfe
