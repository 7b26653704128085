-- An amount in Portuguese words, as the duplicates print it: "mil, duzentos e
-- trinta e quatro reais e cinquenta centavos". Taken at two decimals (half
-- away from zero); a negative amount starts with "menos".
CREATE OR REPLACE FUNCTION korva.extenso(p_valor numeric)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v         numeric := round(abs(coalesce(p_valor, 0)), 2);
    inteiro   numeric := trunc(v);
    centavos  integer := ((v - trunc(v)) * 100)::integer;
    nomes_s   varchar[] := ARRAY['', 'mil', 'milhão', 'bilhão', 'trilhão'];
    nomes_p   varchar[] := ARRAY['', 'mil', 'milhões', 'bilhões', 'trilhões'];
    grupos    integer[] := ARRAY[]::integer[];
    partes    varchar[] := ARRAY[]::varchar[];
    g integer;
    i integer;
    texto     varchar := '';
    resto     numeric;
BEGIN
    resto := inteiro;
    WHILE resto > 0 LOOP
        grupos := grupos || (resto % 1000)::integer;
        resto := trunc(resto / 1000);
    END LOOP;
    FOR i IN REVERSE coalesce(array_length(grupos, 1), 0) .. 1 LOOP
        g := grupos[i];
        CONTINUE WHEN g = 0;
        IF i = 1 THEN
            partes := partes || korva.extenso_centena(g);
        ELSIF i = 2 THEN
            partes := partes || CASE WHEN g = 1 THEN 'mil' ELSE korva.extenso_centena(g) || ' mil' END;
        ELSE
            partes := partes || (korva.extenso_centena(g) || ' ' || CASE WHEN g = 1 THEN nomes_s[i] ELSE nomes_p[i] END);
        END IF;
    END LOOP;
    IF array_length(partes, 1) IS NOT NULL THEN
        -- The last group is joined by "e" when it is below a hundred or a round hundred.
        IF array_length(partes, 1) > 1 AND grupos[1] > 0 AND (grupos[1] < 100 OR grupos[1] % 100 = 0) THEN
            texto := array_to_string(partes[1:array_length(partes, 1) - 1], ', ') || ' e ' || partes[array_length(partes, 1)];
        ELSE
            texto := array_to_string(partes, ', ');
        END IF;
        IF inteiro % 1000000 = 0 AND inteiro >= 1000000 THEN
            texto := texto || ' de';
        END IF;
        texto := texto || CASE WHEN inteiro = 1 THEN ' real' ELSE ' reais' END;
    END IF;
    IF centavos > 0 THEN
        IF texto <> '' THEN
            texto := texto || ' e ';
        END IF;
        texto := texto || korva.extenso_centena(centavos) || CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END;
    END IF;
    IF texto = '' THEN
        texto := 'zero reais';
    END IF;
    IF coalesce(p_valor, 0) < 0 THEN
        texto := 'menos ' || texto;
    END IF;
    RETURN texto;
END
$$;
