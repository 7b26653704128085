-- DIFAL value of an incoming item on its base, in cents (half away from
-- zero); the rules are in docs/DIFAL.md. 'D': the internal ICMS of the base
-- less the origin state's ICMS of the value; any other form: the base times
-- the rate difference.
CREATE OR REPLACE FUNCTION pkg_item_entrada.calcula_valor_dif_aliquota(p_forma_calculo_difal varchar,
                                                                       p_valor_mercadoria numeric,
                                                                       p_base_diferencial_aliquota numeric,
                                                                       p_diferencial_aliquota numeric,
                                                                       p_aliquota_icms_interno numeric,
                                                                       p_aliquota_estado_origem numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
             WHEN p_forma_calculo_difal = 'D' THEN
               round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_aliquota_icms_interno, 0) / 100
                     - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100, 2)
             ELSE round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_diferencial_aliquota, 0) / 100, 2)
           END
$$;
