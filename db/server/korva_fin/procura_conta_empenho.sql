-- The ledger account (its CONTA) a commitment posts to for a company and a
-- cost object; null when the commitment names none there.
CREATE OR REPLACE FUNCTION korva_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                           p_codigo_objeto_custo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT c.conta
      FROM korva_ger.empenho_conta ec
      JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = ec.codigo_conta_contabil
     WHERE ec.codigo_empenho = p_codigo_empenho::text
       AND ec.codigo_empresa = p_codigo_empresa
       AND ec.codigo_objeto_custo = coalesce(p_codigo_objeto_custo, 0)
     ORDER BY c.codigo_conta_contabil
     LIMIT 1
$$;
