-- Stand-in: the voucher's title numbers, in order, separated by ", ".
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.retorna_titulos_comprovante(p_id numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(numero_titulo, ', ' ORDER BY numero_titulo)
      FROM korva_fis.comprovante_retencao_iva_titulo
     WHERE id_relacionamento_retencao_iva = p_id
$$;
