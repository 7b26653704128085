-- One text of a stored CT-e by an XPath in the CT-e namespace (prefix "c"),
-- e.g. '//c:infCte/c:emit/c:CNPJ/text()'. A leading byte-order mark is
-- skipped; a text that is not well-formed XML gives NULL instead of failing
-- the listing that reads it.
CREATE OR REPLACE FUNCTION korva_fis.valor_xml_cte(p_xml text, p_caminho text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_texto text := ltrim(p_xml, chr(65279));
BEGIN
    IF v_texto IS NULL OR NOT xml_is_well_formed_document(v_texto) THEN
        RETURN NULL;
    END IF;
    RETURN (xpath(p_caminho, xmlparse(DOCUMENT v_texto),
                  ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1]::text;
END
$$;
