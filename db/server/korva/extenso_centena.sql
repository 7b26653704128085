-- The words of a number from 0 to 999 (empty for 0), for korva.extenso.
CREATE OR REPLACE FUNCTION korva.extenso_centena(p_n integer)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    unidades  varchar[] := ARRAY['um','dois','três','quatro','cinco','seis','sete','oito','nove','dez',
                                 'onze','doze','treze','quatorze','quinze','dezesseis','dezessete','dezoito','dezenove'];
    dezenas   varchar[] := ARRAY['dez','vinte','trinta','quarenta','cinquenta','sessenta','setenta','oitenta','noventa'];
    centenas  varchar[] := ARRAY['cento','duzentos','trezentos','quatrocentos','quinhentos','seiscentos',
                                 'setecentos','oitocentos','novecentos'];
    c integer := p_n / 100;
    r integer := p_n % 100;
    partes varchar[] := ARRAY[]::varchar[];
BEGIN
    IF p_n = 0 THEN
        RETURN '';
    END IF;
    IF p_n = 100 THEN
        RETURN 'cem';
    END IF;
    IF c > 0 THEN
        partes := partes || centenas[c];
    END IF;
    IF r > 0 THEN
        IF r < 20 THEN
            partes := partes || unidades[r];
        ELSE
            partes := partes || dezenas[r / 10];
            IF r % 10 > 0 THEN
                partes := partes || unidades[r % 10];
            END IF;
        END IF;
    END IF;
    RETURN array_to_string(partes, ' e ');
END
$$;
