-- The operation nature text of an outgoing invoice: the name of each nature
-- of its ICMS tax lines, by code, joined with " / ".
CREATE OR REPLACE FUNCTION korva_ven.concatena_cfop_saida(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(trim(n.nome), ' / ' ORDER BY n.codigo_natureza_operacao)::varchar
      FROM (SELECT DISTINCT t.codigo_natureza_operacao
              FROM korva_fis.tributacao_saida t
             WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.codigo_tipo_imposto = 1) c
      JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = c.codigo_natureza_operacao
$$;
