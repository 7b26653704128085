-- XML files of the recipient documents, kept as received.
CREATE TABLE korva_fis.mde_xmlnfe (
    id_mde_xmlnfe  numeric PRIMARY KEY,
    chave          varchar(44) NOT NULL,
    arquivo_xml    text,
    -- The name the file came with, offered when the XML is exported.
    arquivo_zip_nome varchar(200),
    -- A CT-e's issuer and total, read by XPath in the CT-e namespace once, when
    -- the XML is stored (trigger mde_xmlnfe_dados_cte), so that listings do not
    -- parse every document again.
    cte_cnpj_emitente    text,
    cte_nome_emitente    text,
    cte_valor_prestacao  text
);

CREATE INDEX mde_xmlnfe_chave ON korva_fis.mde_xmlnfe (chave, id_mde_xmlnfe);
CREATE SEQUENCE korva_fis.sq_mde_xmlnfe;
