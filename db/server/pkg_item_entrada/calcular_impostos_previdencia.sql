-- The item's social-security withholding: the principal on its base at its
-- rate, the additional on the 15, 20 and 25-year bases at their rates; each
-- base times rate / 100, rounded to cents. The INOUT amounts come back as
-- the row's columns.
CREATE OR REPLACE FUNCTION pkg_item_entrada.calcular_impostos_previdencia(
    p_prev_base_calculo numeric, p_prev_aliquota numeric,
    p_prev_base_15_anos numeric, p_prev_aliquota_15_anos numeric,
    p_prev_base_20_anos numeric, p_prev_aliquota_20_anos numeric,
    p_prev_base_25_anos numeric, p_prev_aliquota_25_anos numeric,
    OUT p_valor_principal numeric, OUT p_valor_adicional numeric)
LANGUAGE sql IMMUTABLE AS $$
    SELECT round(coalesce(p_prev_base_calculo, 0) * coalesce(p_prev_aliquota, 0) / 100, 2),
           round(coalesce(p_prev_base_15_anos, 0) * coalesce(p_prev_aliquota_15_anos, 0) / 100, 2)
         + round(coalesce(p_prev_base_20_anos, 0) * coalesce(p_prev_aliquota_20_anos, 0) / 100, 2)
         + round(coalesce(p_prev_base_25_anos, 0) * coalesce(p_prev_aliquota_25_anos, 0) / 100, 2)
$$;
