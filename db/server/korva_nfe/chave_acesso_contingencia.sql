-- The public 36-digit security code of an NF-e printed in FS-DA contingency:
-- the recipient's state code (99 abroad), the emission form, the recipient's
-- CNPJ/CPF in 14 digits (zeros abroad), the total in cents in 14 digits,
-- 1/2 whether own ICMS and ICMS-ST are charged (no ST is kept: 2), the day of issue, and a
-- modulus-11 check digit (weights 2 to 9 from the right; remainder 0 or 1
-- gives 0). Null when the invoice does not exist.
CREATE OR REPLACE FUNCTION korva_nfe.chave_acesso_contingencia(p_id_nota_fiscal numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_corpo  varchar;
    v_soma   integer := 0;
    v_peso   integer := 2;
    v_resto  integer;
BEGIN
    SELECT lpad(CASE WHEN coalesce(d.id_pais, 1058) <> 1058 THEN '99'
                     ELSE coalesce(CASE upper(d.uf)
                            WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14'
                            WHEN 'PA' THEN '15' WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21'
                            WHEN 'PI' THEN '22' WHEN 'CE' THEN '23' WHEN 'RN' THEN '24' WHEN 'PB' THEN '25'
                            WHEN 'PE' THEN '26' WHEN 'AL' THEN '27' WHEN 'SE' THEN '28' WHEN 'BA' THEN '29'
                            WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33' WHEN 'SP' THEN '35'
                            WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50'
                            WHEN 'MT' THEN '51' WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END, '99') END, 2, '0')
           || coalesce(n.forma_emissao, 5)::integer::text
           || lpad(CASE WHEN coalesce(d.id_pais, 1058) <> 1058 THEN ''
                        ELSE coalesce(korva.so_numero(d.cpf_cnpj), '') END, 14, '0')
           || lpad(round(coalesce(n.valor_total, 0) * 100)::bigint::text, 14, '0')
           || CASE WHEN coalesce((SELECT sum(i.valor_icms) FROM korva_nfe.item_nota i
                                   WHERE i.id_nota_fiscal = n.id_nota_fiscal), 0) > 0 THEN '1' ELSE '2' END
           -- The items keep no ICMS-ST value: never charged here.
           || '2'
           || to_char(coalesce(n.data_emissao, current_date), 'DD')
      INTO v_corpo
      FROM korva_nfe.nota_fiscal n
      LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
     WHERE n.id_nota_fiscal = p_id_nota_fiscal;
    IF v_corpo IS NULL THEN
        RETURN NULL;
    END IF;
    FOR i IN REVERSE length(v_corpo)..1 LOOP
        v_soma := v_soma + substr(v_corpo, i, 1)::integer * v_peso;
        v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
    END LOOP;
    v_resto := v_soma % 11;
    RETURN (v_corpo || CASE WHEN v_resto < 2 THEN 0 ELSE 11 - v_resto END)::varchar;
END
$$;
