-- A state registration as the NF-e takes it: 'ISENTO' when it has no digits
-- (or says ISENTO); a rural producer of SP keeps its 'P' and 12 digits;
-- otherwise its digits alone.
CREATE OR REPLACE FUNCTION korva.completar_ie(p_ie varchar, p_uf varchar, p_tipo_pessoa varchar)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_digitos varchar := coalesce(korva.so_numero(p_ie), '');
BEGIN
    IF v_digitos = '' THEN
        RETURN 'ISENTO';
    END IF;
    IF upper(trim(p_uf)) = 'SP' AND upper(trim(p_tipo_pessoa)) = 'P' THEN
        RETURN 'P' || lpad(v_digitos, 12, '0');
    END IF;
    RETURN v_digitos;
END
$$;
