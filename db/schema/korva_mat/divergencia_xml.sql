-- Divergences the tax authority reported for documents imported from XML, by
-- company and day of import.
CREATE TABLE korva_mat.divergencia_xml (
    data_importacao       date NOT NULL,
    usuario_importacao    varchar(30),
    chave_nfe             varchar(44),
    codigo_empresa        numeric NOT NULL,
    codigo_retorno_sefaz  numeric
);

CREATE INDEX divergencia_xml_empresa_data ON korva_mat.divergencia_xml (codigo_empresa, data_importacao);
