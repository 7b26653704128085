-- The operation nature text of an incoming invoice: the name of each nature
-- of its items, by code, joined with " / ".
CREATE OR REPLACE FUNCTION korva_mat.concatena_cfop_entrada(p_sequencial_nota_entrada numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(trim(n.nome), ' / ' ORDER BY n.codigo_natureza_operacao)::varchar
      FROM (SELECT DISTINCT i.codigo_natureza_operacao
              FROM korva_mat.item_entrada i
             WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada) c
      JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = c.codigo_natureza_operacao
$$;
