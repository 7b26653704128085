-- DIFAL base of an incoming item, in cents (half away from zero); the rules
-- are in docs/DIFAL.md. 'D' (double base): the value without the origin
-- state's ICMS, grossed up by the internal rate; any other form: the value
-- itself. A released base is the typed one.
CREATE OR REPLACE FUNCTION pkg_item_entrada.calcula_base_dif_aliquota(p_forma_calculo_difal varchar,
                                                                      p_valor_mercadoria numeric,
                                                                      p_diferencial_aliquota numeric,
                                                                      p_aliquota_estado_origem numeric,
                                                                      p_aliquota_icms_interno numeric,
                                                                      p_libera_base_dif_aliquota numeric,
                                                                      p_base_diferencial_aliquota numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
             WHEN coalesce(p_libera_base_dif_aliquota, 0) = 1 THEN round(coalesce(p_base_diferencial_aliquota, 0), 2)
             -- An internal rate of 100 % or more has no gross-up: the value stands.
             WHEN p_forma_calculo_difal = 'D' AND coalesce(p_aliquota_icms_interno, 0) < 100 THEN
               round((coalesce(p_valor_mercadoria, 0)
                      - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100)
                     / (1 - coalesce(p_aliquota_icms_interno, 0) / 100), 2)
             ELSE round(coalesce(p_valor_mercadoria, 0), 2)
           END
$$;
