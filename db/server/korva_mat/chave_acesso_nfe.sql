-- The 44-digit access key of an invoice the company issues: state code,
-- emission year and month (YYMM), company CNPJ in 14 digits, model 55,
-- series in 3 digits, number in 9, the invoice key in 9 and a modulus-11
-- check digit (weights 2 to 9 from the right; remainder 0 or 1 gives 0).
-- p_tipo 'S' reads the outgoing invoice, 'E' and 'EG' the incoming one.
-- Null when the invoice or its company does not exist.
CREATE OR REPLACE FUNCTION korva_mat.chave_acesso_nfe(p_sequencial numeric, p_tipo varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_corpo varchar;
    v_soma  integer := 0;
    v_peso  integer := 2;
    v_resto integer;
BEGIN
    IF upper(p_tipo) = 'S' THEN
        SELECT lpad(coalesce(korva.codigo_uf_ibge(e.uf), '00'), 2, '0')
               || to_char(coalesce(s.data_saida, korva.agora()), 'YYMM')
               || lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0') || '55'
               || lpad(right(coalesce(nullif(korva.so_numero(s.serie), ''), '1'), 3), 3, '0')
               || lpad(right(coalesce(s.nota_saida, 0)::bigint::text, 9), 9, '0')
               || lpad(right(s.sequencial_nota_saida::bigint::text, 9), 9, '0')
          INTO v_corpo
          FROM korva_mat.nota_saida s
          JOIN korva_fis.empresa e ON e.codigo_empresa = s.codigo_empresa
         WHERE s.sequencial_nota_saida = p_sequencial;
    ELSIF upper(p_tipo) IN ('E', 'EG') THEN
        SELECT lpad(coalesce(korva.codigo_uf_ibge(e.uf), '00'), 2, '0')
               || to_char(coalesce(n.data_emissao, korva.agora()), 'YYMM')
               || lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0') || '55'
               || lpad(right(coalesce(nullif(korva.so_numero(n.serie), ''), '1'), 3), 3, '0')
               || lpad(right(coalesce(n.nota_entrada, 0)::bigint::text, 9), 9, '0')
               || lpad(right(n.sequencial_nota_entrada::bigint::text, 9), 9, '0')
          INTO v_corpo
          FROM korva_mat.nota_entrada n
          JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
         WHERE n.sequencial_nota_entrada = p_sequencial;
    END IF;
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
