-- A title's next nosso número (geranossonumero) and the number it got, in one
-- call: a boleto run numbers its titles one by one and needs the number back.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.gera_nosso_numero_titulo(p_sequencial_titulo_receber numeric)
RETURNS varchar
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_numero varchar;
BEGIN
    CALL pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber);
    SELECT numero_titulo_banco INTO v_numero
      FROM korva_fin.titulo_receber
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
    RETURN v_numero;
END
$$;
