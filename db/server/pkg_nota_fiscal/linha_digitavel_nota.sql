-- The typeable line of the invoice's first open boleto (earliest due date);
-- empty when it has none.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.linha_digitavel_nota(p_id_nota_fiscal numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT t.linha_digitavel_boleto
                       FROM korva_mat.nota_saida s
                       JOIN korva_fin.titulo_receber t ON t.sequencial_nota_saida = s.sequencial_nota_saida
                      WHERE s.id_nota_fiscal = p_id_nota_fiscal
                        AND t.data_baixa IS NULL
                        AND t.linha_digitavel_boleto IS NOT NULL
                      ORDER BY t.data_vencimento, t.sequencial_titulo_receber
                      LIMIT 1), '')
$$;
