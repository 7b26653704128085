-- XML files of the recipient documents, kept as received.
CREATE TABLE korva_fis.mde_xmlnfe (
    id_mde_xmlnfe  numeric PRIMARY KEY,
    chave          varchar(44) NOT NULL,
    arquivo_xml    text
);

CREATE INDEX mde_xmlnfe_chave ON korva_fis.mde_xmlnfe (chave, id_mde_xmlnfe);
CREATE SEQUENCE korva_fis.sq_mde_xmlnfe;
