-- Reads a stored CT-e's issuer and total when its XML is written; any other
-- document (or text that is not XML) leaves them empty.
CREATE OR REPLACE FUNCTION korva_fis.mde_xmlnfe_dados_cte()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.cte_cnpj_emitente := korva_fis.valor_xml_cte(NEW.arquivo_xml, '//c:infCte/c:emit/c:CNPJ/text()');
    NEW.cte_nome_emitente := korva_fis.valor_xml_cte(NEW.arquivo_xml, '//c:infCte/c:emit/c:xNome/text()');
    NEW.cte_valor_prestacao := korva_fis.valor_xml_cte(NEW.arquivo_xml, '//c:infCte/c:vPrest/c:vTPrest/text()');
    RETURN NEW;
END
$$;

CREATE OR REPLACE TRIGGER mde_xmlnfe_dados_cte
    BEFORE INSERT OR UPDATE OF arquivo_xml ON korva_fis.mde_xmlnfe
    FOR EACH ROW EXECUTE FUNCTION korva_fis.mde_xmlnfe_dados_cte();
