-- Stand-in: refuses a write dated in a closed fiscal period of the company
-- (an ICMS assessment covering the date with its closing date set).
CREATE OR REPLACE PROCEDURE pkg_fechamento.fechado(p_codigo_empresa numeric, p_data timestamp, p_tabela varchar,
                                                   p_id numeric, p_operacao varchar)
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM korva_fis.apuracao_icms a
                WHERE a.codigo_empresa = p_codigo_empresa AND a.data_fechamento IS NOT NULL
                  AND p_data::date BETWEEN a.data_inicial AND a.data_final) THEN
        RAISE EXCEPTION 'Período fiscal de % fechado para a empresa %! (%, %)',
            to_char(p_data, 'MM/YYYY'), p_codigo_empresa, p_tabela, p_id;
    END IF;
END;
$$;
